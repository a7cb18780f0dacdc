/*
 * Declares the panel of one girl, with the common behaviour in Chenar and one small subclass for
 * each girl that supplies her number and the layout of her first dress page. The panel changes the
 * figure through the handlers it gets from the DressingRoom, and the rest of its work is done by
 * its frame scripts.
 */
#pragma once

#include <array>
#include <string>

#include "display/SymbolLibrary.h"
#include "wardrobe/DressingRoom.h"

namespace velmira {

// One girl's wardrobe panel: a frame for each category, four for the dresses, and an empty one.
class Chenar : public Clip {
public:
    // The taps on the four pages' arrows.
    void nextFrameRochii(const TapEvent& tap) { turnTo(1, tap.currentTarget); }
    // Each handler names the page it leads to, counted from 0, so the one on the second page asks
    // for 2.
    void nextFrameRochii2(const TapEvent& tap) { turnTo(2, tap.currentTarget); }
    void nextFrameRochii3(const TapEvent& tap) { turnTo(3, tap.currentTarget); }
    // The last page leads back to the first, which closes the circle.
    void nextFrameRochii4(const TapEvent& tap) { turnTo(0, tap.currentTarget); }

protected:
    using FirstPageXs = std::array<double, kDressesPerPage>;

    // The number fata counts from 1 and picks both the symbol and the figure: 2 stands for
    // "Chenar2" and index 1 of girlDressupArray. The room is kept by reference and must outlive
    // the panel.
    Chenar(const SymbolLibrary& library, DressingRoom& room, int fata, FirstPageXs firstPageXs);

private:
    using ArrowHandler = void (Chenar::*)(const TapEvent&);

    // The scripts of frames 1 to 9. The empty frame has nothing to wire.
    void enterCategoryE1() { enterCategory(kHair); }
    // The script takes the page shown, the handler leads to the one after it; the two have to be
    // kept in step.
    void enterRochiiPage1() { enterRochiiPage(0, &Chenar::nextFrameRochii); }
    void enterRochiiPage2() { enterRochiiPage(1, &Chenar::nextFrameRochii2); }
    void enterRochiiPage3() { enterRochiiPage(2, &Chenar::nextFrameRochii3); }
    void enterRochiiPage4() { enterRochiiPage(3, &Chenar::nextFrameRochii4); }
    void enterCategoryE3() { enterCategory(kShoes); }
    void enterCategoryE4() { enterCategory(kNecklaces); }
    void enterCategoryE5() { enterCategory(kHeld); }
    void enterCategoryE6() { enterCategory(kHeadwear); }

    void enterCategory(const Category& category);
    void enterRochiiPage(int page, ArrowHandler turnPage);
    void layOutFirstPage();
    void turnTo(int page, Clip& arrow);
    // Here n is the slot's number in the panel and item the frame it stands for on the figure:
    // dress slot 10 goes with item 2.
    void wireSlot(int n, int item, const std::string& category);
    Clip& slot(int n) const;

    DressingRoom& room;
    int fata;
    // The x positions of slots 10 to 13, the upper pair before the lower.
    FirstPageXs firstPageXs;
};

struct Chenar1 : Chenar {
    // Places slots 10 and 11 at x 50 and 185 in the upper row, 12 and 13 at 48 and 183 in the
    // lower.
    Chenar1(const SymbolLibrary& library, DressingRoom& room) : Chenar(library, room, 1, {50, 185, 48, 183}) {}
};

struct Chenar2 : Chenar {
    Chenar2(const SymbolLibrary& library, DressingRoom& room) : Chenar(library, room, 2, {45, 180, 45, 163}) {}
};

struct Chenar3 : Chenar {
    Chenar3(const SymbolLibrary& library, DressingRoom& room) : Chenar(library, room, 3, {45, 163, 45, 153}) {}
};

struct Chenar4 : Chenar {
    Chenar4(const SymbolLibrary& library, DressingRoom& room) : Chenar(library, room, 4, {45, 180, 45, 178}) {}
};

}  // namespace velmira
