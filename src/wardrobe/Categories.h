/*
 * Holds the numbering that the figures, the wardrobe panels and the asset check share: which slots
 * and panel frames belong to a category, and which frame of a figure's clip shows an item.
 */
#pragma once

#include <array>
#include <string>

namespace velmira {

inline constexpr int kGirlCount = 4;
inline constexpr int kNothingWorn = 1;  // the frame of a category clip before its items
inline constexpr int kEmptyPanelFrame = 10;
inline constexpr int kDressPageCount = 4;
inline constexpr int kDressesPerPage = 4;

struct Category {
    const char* name;  // of the figure's clip
    int firstSlot;
    int lastSlot;
    int panelFrame;

    // Slots are numbered through the whole panel, items within their category from frame 2. Dress
    // slot 12 gives 1 + 1 + 12 - 10 = 4.
    constexpr int itemOf(int slot) const { return kNothingWorn + 1 + slot - firstSlot; }
    constexpr int lastItem() const { return itemOf(lastSlot); }
};

inline constexpr Category kHair{"e1", 1, 9, 1};
// Sixteen slots make four pages of four, on frames 2 to 5, which is why the shoes begin at frame
// 6.
inline constexpr Category kDresses{"e2", 10, 25, 2};
inline constexpr Category kShoes{"e3", 26, 34, 6};
inline constexpr Category kNecklaces{"e4", 35, 43, 7};
inline constexpr Category kHeld{"e5", 44, 52, 8};
inline constexpr Category kHeadwear{"e6", 53, 61, 9};
// The order matters: button b1 opens the first entry, b2 the second, and so on.
inline constexpr std::array kCategories{kHair, kDresses, kShoes, kNecklaces, kHeld, kHeadwear};

inline constexpr std::array<const char*, kDressPageCount> kPageArrows{"right", "right2", "right3", "right4"};

inline std::string numbered(const char* prefix, int number) {
    return std::string(prefix).append(std::to_string(number));
}

}  // namespace velmira
