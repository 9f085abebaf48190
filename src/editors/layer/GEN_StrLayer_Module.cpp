/*
 * Holds the mixer's caption and range tables and runs the parameter chooser on top of them.
 * LoadTLYRLabels copies the static tables into the arrays, and the chooser then takes its captions
 * from those arrays, so it has to be loaded first or the entries come up blank.
 */
#include "editors/layer/GEN_StrLayer_Module.h"

#include "model/Program_Banks_Module.h"
#include "controls/PopupMenu.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"
#include "tables/LayerMixerTables.h"

namespace GEN_StrLayer_Module {

std::array<Int, 5> PARAMLAY{};
std::array<std::string, 501> LR_Label{};
std::array<Int, 501> LR_Min{};
std::array<Int, 501> LR_Max{};
bool LoadTLAYLabels_OK = false;

void LoadTLYRLabels()
{
    if (LoadTLAYLabels_OK)
        return;
    // Set ahead of the loop; from here on further calls leave the arrays alone, including captions
    // changed since. The loop needs kLastNumber to be at most 500, the last index of the arrays.
    LoadTLAYLabels_OK = true;
    for (Int n = 0; n <= LayerMixerTables::kLastNumber; ++n) {
        const auto i = static_cast<std::size_t>(n);
        LR_Label[i] = LayerMixerTables::label(n);
        LR_Min[i] = LayerMixerTables::minimum(n);
        LR_Max[i] = LayerMixerTables::maximum(n);
    }
}

namespace {
bool valid(Int n) { return n >= 0 && n <= 500; }
} // namespace

std::string label(Int n) { return valid(n) ? LR_Label[static_cast<std::size_t>(n)] : std::string(); }
Int minimum(Int n) { return valid(n) ? LR_Min[static_cast<std::size_t>(n)] : 0; }
Int maximum(Int n) { return valid(n) ? LR_Max[static_cast<std::size_t>(n)] : 0; }

Int PopLayParNo(Int channel, Int /*column*/, Int x, Int y)
{
    // Only the sixteen channels have an edit buffer: another fails with the out-of-bounds failure,
    // a buffer not made yet with the nil-object failure.
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("no program edit buffer for channel " + std::to_string(channel));
    auto& buffer = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    if (!buffer)
        throw platform::NilObjectException("no program edit buffer for channel " + std::to_string(channel));
    const bool globals = buffer().GlobalsON;
    // Each entry is captioned as the caption table holds it at this moment.
    MenuTree::Node menu = LayerMixerTables::parameterChooser(globals);
    // Captions are replaced two levels down, in the entries of the submenus; an entry without a
    // tag, or with one outside 0..500, keeps the caption it was built with.
    for (MenuTree::Node& sub : menu.children)
        for (MenuTree::Node& entry : sub.children)
            if (entry.tag && valid(*entry.tag))
                entry.caption = LR_Label[static_cast<std::size_t>(*entry.tag)];
    const std::optional<Int> chosen = PopupMenu::choose(menu, x, y);
    if (!chosen || !valid(*chosen))
        return -1;
    return *chosen;
}

FavouriteHooks& favourites()
{
    // Built on the first call and shared by later ones. A hook nobody has assigned is an empty
    // std::function, which throws when called, so test it first.
    static FavouriteHooks hooks;
    return hooks;
}

} // namespace GEN_StrLayer_Module
