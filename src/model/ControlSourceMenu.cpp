// The control-source menu: the instrument's sources by kind, its physical controls and MIDI.
#include "model/ChannelMenus.h"
#include "tables/Modul_Module.h"
#include "tables/SourceMenuRows.h"
#include "model/VP_Module.h"

#include <array>

namespace Modul_Module {

namespace {

using MenuTree::GroupRow;
using MenuTree::Node;
using MenuTree::TopRow;

constexpr bool F = true;  // left out of the reduced (globals only) menu

// The root's entries. The five physical-control submenus are filled by the channel's lookup.
constexpr std::array<TopRow, 24> kTop{{
    {"OFF", 0},
    {"ON", 127},
    {"-ON", 128},
    {"Vorlan SLIDERS", {}},
    {"Vorlan KNOBS", {}},
    {"Vorlan SWITCHES", {}},
    {"Vorlan PEDALS", {}},
    {"MIDI", {}},
    {"WHEEL", {}},
    {"KEY / NOTE", {}},
    {"CONTROLLERS", {}},
    {"VELOCITY", {}},
    {"PRESSURE", {}},
    {"RANDOM", {}},
    {"ENVELOPE", {}},
    {"LFO", {}},
    {"FUNCTIONS", {}},
    {"CLOCK", {}},
    {"G Phase 1", 60},
    {"G Phase 2", 61},
    {"V Trig 1", 106, F},
    {"V Trig 2", 107, F},
    {"Atk State", 125, F},
    {"Roll Off", 252, F},
}};

// The rows only this menu has, after the shared ones: the layer's own envelopes, LFOs and
// functions. "Data+MPr" offers the note-level 117, which the name table calls "Data+MP".
constexpr std::array<GroupRow, 15> kOwn{{
    {"CONTROLLERS", "Data+MPr", 117},
    {"ENVELOPE", "ASR 1", 110, F},
    {"ENVELOPE", "ASR 2", 111},
    {"ENVELOPE", "AMP ENV", 120},
    {"ENVELOPE", "ENV 2", 121, F},
    {"ENVELOPE", "ENV 3", 122, F},
    {"ENVELOPE", "Loop St", 123, F},
    {"ENVELOPE", "Release State", 126, F},
    {"LFO", "LFO 1", 114, F},
    {"LFO", "LFO 1 PH", 115, F},
    {"LFO", "LFO 2", 116},
    {"FUNCTIONS", "FUN 1", 112, F},
    {"FUNCTIONS", "FUN 2", 113},
    {"FUNCTIONS", "FUN 3", 118, F},
    {"FUNCTIONS", "FUN 4", 119},
}};
constexpr auto kGroups = MenuTree::joined(SourceMenuRows::kShared, kOwn);

} // namespace

Node ModContolMenu_Vor(Int channel, bool globalsOnly)
{
    Node knobs = Node::submenu("Vorlan KNOBS");
    Node sliders = Node::submenu("Vorlan SLIDERS");
    Node switches = Node::submenu("Vorlan SWITCHES");
    Node pedals = Node::submenu("Vorlan PEDALS");
    Node midi = Node::submenu("MIDI");
    VP_Module::VP_ModPop_Sources_Hesta(channel, knobs, sliders, switches, pedals, midi);
    return MenuTree::buildMenu(kTop, kGroups, !globalsOnly, [&](Node& root, const TopRow& row) {
        for (Node* physical : {&sliders, &knobs, &switches, &pedals, &midi})
            if (physical->caption == row.caption) {
                root.add(std::move(*physical));
                return true;
            }
        return false;
    });
}

} // namespace Modul_Module
