#include "model/Program_Banks_Module.h"

#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <string>

namespace Program_Banks_Module {

std::array<ObjectRef<MtnProgClass>, 17> MtnEDIT;

MtnProgClass* editBufferOf(Int channel)
{
    return channel >= 0 && channel < 16 ? MtnEDIT[std::size_t(channel)].get() : nullptr;
}

ObjectRef<MultiClass> MtnSET;
std::array<std::string, kMainCategories> CategoryPrg_M;
std::array<std::array<std::string, kSubCategories>, kSubMains> CategoryPrg_S;

namespace {

struct CategoryRow {
    const char* main;
    std::array<const char*, 5> subs; // sub-categories 1.., null ends
};

// One row per main category 0-13, in table order.
constexpr std::array<CategoryRow, 14> kCategories{{
    {"-----------", {}},
    {"PIANO", {"German", "Japanese", "Triple"}},
    {"E. PIANO", {"77 Tavish", "73 Tavish", "Pimbly"}},
    {"CLAV", {"Clavier", "Harpsichord", "Celeste"}},
    {"ORGAN", {"B3", "British Combo", "Italian Combo", "Pipe"}},
    {"STRINGS", {"Mellotron"}},
    {"PAD", {}},
    {"SYNTH", {"Poly", "Lead", "Bass"}},
    {"BRASS / WIND", {}},
    {"ENSEMBLE", {"Mellotron"}},
    {"HYBRID", {}},
    {"GUITAR / BASS", {"Bass", "Guitar"}},
    {"DRUM / PERC", {"Drums", "Perc"}},
    {"MISC", {}},
}};

} // namespace

// A number outside the table is the out-of-bounds failure: a program's category byte (0-255)
// always names an entry.
std::string categoryMain(Int main)
{
    if (main < 0 || main >= kMainCategories)
        throw platform::OutOfBoundsException("main category " + std::to_string(main));
    return CategoryPrg_M[std::size_t(main)];
}

// The sub-category table holds mains 0-30 only, while a program's main category byte (from the
// instrument or a file) goes to 255: such a main has no sub-category names, and the text is
// empty. Failing there would end the program's display half-way (Display_Common asks before it
// takes the channel's organ flag and common values), the windows left showing the program before.
// Any other number outside the table is the out-of-bounds failure.
std::string categorySub(Int main, Int sub)
{
    if (main >= kSubMains)
        return {};
    if (main < 0 || sub < 0 || sub >= kSubCategories)
        throw platform::OutOfBoundsException("sub-category " + std::to_string(main) + "/" + std::to_string(sub));
    return CategoryPrg_S[std::size_t(main)][std::size_t(sub)];
}

void loadCategories()
{
    for (std::size_t m = 0; m < kCategories.size(); ++m) {
        CategoryPrg_M[m] = kCategories[m].main;
        for (std::size_t s = 0; s < kCategories[m].subs.size() && kCategories[m].subs[s]; ++s)
            CategoryPrg_S[m][s + 1] = kCategories[m].subs[s];
    }
}

std::string BankNameLG(Int bank)
{
    if (bank >= 0 && bank <= 7)
        return "ROM Bank " + std::to_string(bank + 1);
    if (bank >= 8 && bank <= 15)
        return "USER Bank " + std::to_string(bank - 7);
    return {};
}

std::string BankNameLGx(Int kind) { return kind == 0 ? "ROM Bank" : "USER Bank"; }

// The pick menus give the event loop a turn after each item they take in (when no other long
// loop is yielding): repaints and timers run; user input and received MIDI wait for the long loop
// to end, so nothing opens a second menu or changes the table under a list half made.
MenuItems catMainItems()
{
    MenuItems items;
    platform::LongLoop loop;
    for (Int i = 0; i <= 127 && !CategoryPrg_M[std::size_t(i)].empty(); ++i) {
        items.emplace_back(CategoryPrg_M[std::size_t(i)], i);
        loop.yield();
    }
    return items;
}

MenuItems countedItems(const std::string& word, Int count)
{
    MenuItems items;
    platform::LongLoop loop;
    for (Int i = 0; i < count; ++i) {
        items.emplace_back(word + std::to_string(i + 1), i);
        loop.yield();
    }
    return items;
}

} // namespace Program_Banks_Module
