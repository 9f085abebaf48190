// The layer map table's entries.
#include "model/LayerMap.h"

#include <initializer_list>

namespace Program_Banks_Module {

// Builds a lookup from a layer parameter number to an image byte offset. The array starts at zero,
// and configLayerMap then writes runs of offsets through store, plus two loops where the offset
// follows from the number. No stored offset is 0, so a 0 entry marks a number that got none.
std::array<int64_t, kLayerMapSize> LMN{};

namespace {

// Entries first, first + 1, ... take the offsets in turn.
void store(int first, std::initializer_list<int> offsets)
{
    int n = first;
    // There is no bounds check, so first plus the list length must stay within kLayerMapSize.
    for (int offset : offsets)
        LMN[n++] = offset;
}

} // namespace

void configLayerMap()
{
    store(0, {142, 138});
    store(2, {132, 134, 135, 141});
    store(6, {7, 146, 159, 145});
    store(10, {4, 4, 7, 7});
    store(14, {10, 11, 12});
    store(17, {5, 7, 1, 9, 7});
    store(22, {6, 6, 6, 6, 6, 6});
    store(28, {85, 87, 89, 91, 93, 95, 97});
    store(35, {84, 86, 88, 90, 92, 94});
    store(41, {62, 83, 83});
    store(44, {101, 103, 105, 107, 109, 111, 113});
    store(51, {100, 102, 104, 106, 108, 110, 112});
    store(58, {99, 99});
    store(60, {117, 119, 121, 123, 125, 127, 129});
    store(67, {116, 118, 120, 122, 124, 126, 128});
    store(74, {115, 115});
    store(76, {208});
    store(79, {221, 209});
    store(83, {13, 19, 8});
    store(86, {22, 23, 24, 25, 26, 28, 29, 30, 31, 32});
    store(96, {43, 44, 42, 46, 45, 49, 50, 48, 52, 51});
    store(106, {2, 3});
    store(112, {35, 39, 55, 59, 36, 40, 56, 60, 34, 38, 54, 58});
    store(124, {63, 68, 72, 77, 64, 69, 73, 78});
    store(132, {65});
    store(135, {79});
    store(136, {66, 70, 74, 80, 67, 71, 75, 81});
    store(144, {96});
    store(185, {163});
    store(201, {185});
    for (int n = 210; n <= 217; ++n)
        LMN[n] = n;
    // These numbers sit 70 bytes lower in the image: 218 maps to 148 and 227 to 157.
    for (int n = 218; n <= 227; ++n)
        LMN[n] = n - 70;
    store(228, {161});
    store(233, {229});
    store(249, {251});
    store(299, {158, 160, 131});
    store(320, {220});
    store(323, {223});
    store(325, {225, 226});
}

} // namespace Program_Banks_Module
