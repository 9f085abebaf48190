#pragma once
// The program edit buffers: one MtnProgClass per MIDI channel 0..15, made once at start-up when
// the object model is created; slot 16 stays empty. Also the program category names, the bank
// names and the small pick menus (category, layer, zone) that lists and editors pop up.
#include "platform/ObjectRef.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class MtnProgClass;
class MultiClass;

namespace Program_Banks_Module {

using Int = int64_t;

extern std::array<ObjectRef<MtnProgClass>, 17> MtnEDIT;
// The setup (multi) edit object.
extern ObjectRef<MultiClass> MtnSET;
// The program edit buffer of MIDI channel 0..15, or nullptr (another channel, or not made yet).
MtnProgClass* editBufferOf(Int channel);

// Category names: main category 0-256, sub-category (main 0-30, sub 0-256). Category bytes come
// from instrument data, so every reader goes through the two look-ups below: a main past the
// sub-category table has no sub-category names (empty); any other number outside the tables
// raises platform::OutOfBoundsException.
constexpr Int kMainCategories = 257;
constexpr Int kSubMains = 31;
constexpr Int kSubCategories = 257;
extern std::array<std::string, kMainCategories> CategoryPrg_M;
extern std::array<std::array<std::string, kSubCategories>, kSubMains> CategoryPrg_S;
std::string categoryMain(Int main);
std::string categorySub(Int main, Int sub);
// Writes the category table (clears nothing that it does not write).
void loadCategories();

// "ROM Bank 1".."ROM Bank 8" for 0-7, "USER Bank 1".."USER Bank 8" for 8-15, else empty.
std::string BankNameLG(Int bank);
// "ROM Bank" for 0, "USER Bank" for any other value.
std::string BankNameLGx(Int kind);

// The items of the pick menus, (text, tag) each, built apart from showing them; the menus
// themselves are shown by src/app/Program_Banks_Menus.h.
using MenuItems = std::vector<std::pair<std::string, Int>>;
MenuItems catMainItems();
MenuItems countedItems(const std::string& word, Int count);

} // namespace Program_Banks_Module

// The model is created by Mtn_Program_Setup_Module::InitializeMtnClass (src/app/).
