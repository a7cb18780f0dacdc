#pragma once

#include <array>
#include <string>

#include "display/SymbolLibrary.h"
#include "wardrobe/DressingRoom.h"

namespace velmira {

// One girl's wardrobe panel: a frame for each category, four for the dresses, and an empty one.
class Chenar : public Clip {
protected:
    using FirstPageXs = std::array<double, kDressesPerPage>;

    Chenar(const SymbolLibrary& library, DressingRoom& room, int fata, FirstPageXs firstPageXs);

private:
    void enterCategory(const Category& category);
    void enterRochiiPage(int page);
    void layOutFirstPage();
    void nextFrameRochii(int page, Clip& arrow);
    void wireSlot(int n, int item, const std::string& category);
    Clip& slot(int n) const;

    DressingRoom& room;
    int fata;
    FirstPageXs firstPageXs;
};

struct Chenar1 : Chenar {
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
