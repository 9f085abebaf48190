// The control-source menu: the instrument's sources by kind, its physical controls and MIDI.
#include "model/ChannelMenus.h"
#include "tables/Modul_Module.h"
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

// "Data+MPr" offers the note-level 117, which the name table calls "Data+MP".
constexpr std::array<GroupRow, 71> kGroups{{
    {"WHEEL", "Mod Wheel", 1},
    {"WHEEL", "Pitch Wheel", 35},
    {"WHEEL", "MPrs+MW", 253},
    {"WHEEL", "PB Rate", 124, F},
    {"WHEEL", "Bi-Mw1", 36},
    {"WHEEL", "Abs Pw1", 37},
    {"KEY / NOTE", "Key St", 97, F},
    {"KEY / NOTE", "Key Num", 98, F},
    {"KEY / NOTE", "B Key Num", 99, F},
    {"KEY / NOTE", "G Key Num", 129},
    {"KEY / NOTE", "G Low Key", 131},
    {"KEY / NOTE", "G Hi Key", 132},
    {"KEY / NOTE", "Note St", 96, F},
    {"CONTROLLERS", "Breath", 2},
    {"CONTROLLERS", "Foot", 4},
    {"CONTROLLERS", "Port Time", 5},
    {"CONTROLLERS", "Data", 6},
    {"CONTROLLERS", "Volume", 7},
    {"CONTROLLERS", "Balance", 8},
    {"CONTROLLERS", "Pan", 10},
    {"CONTROLLERS", "Expression", 11},
    {"CONTROLLERS", "Sustain", 64},
    {"CONTROLLERS", "Port Switch", 65},
    {"CONTROLLERS", "Legato Switch", 68},
    {"CONTROLLERS", "FX Depth", 91},
    {"CONTROLLERS", "Channel St", 32},
    {"CONTROLLERS", "Volume Ctl", 43},
    {"CONTROLLERS", "Balance Ctl", 44},
    {"CONTROLLERS", "Pan Ctl", 45},
    {"CONTROLLERS", "Channel Cnt", 46},
    {"CONTROLLERS", "Data+MPr", 117},
    {"VELOCITY", "G Attack Velocity", 130},
    {"VELOCITY", "Attack Velocity", 100, F},
    {"VELOCITY", "Inv Attack Velocity", 101, F},
    {"VELOCITY", "Release Velocity", 104, F},
    {"VELOCITY", "B-A Velocity", 105, F},
    {"PRESSURE", "M Pressure", 33},
    {"PRESSURE", "BM Pressure", 34},
    {"PRESSURE", "P Pressure", 102, F},
    {"PRESSURE", "BP Pressure", 103, F},
    {"RANDOM", "G Rand 1", 62},
    {"RANDOM", "G Rand 2", 63},
    {"RANDOM", "Rand V1", 108, F},
    {"RANDOM", "Rand V2", 109, F},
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
    {"CLOCK", "Tempo", 55},
    {"CLOCK", "A Clk4", 47},
    {"CLOCK", "~AClk4", 48},
    {"CLOCK", "BClk4", 49},
    {"CLOCK", "~BCkl4", 50},
    {"CLOCK", "A CLk2", 51},
    {"CLOCK", "~A Ckl2", 52},
    {"CLOCK", "BCkl2", 53},
    {"CLOCK", "~BCkl2", 54},
    {"CLOCK", "AClock", 56},
    {"CLOCK", "~A Clk", 57},
    {"CLOCK", "BClock", 58},
    {"CLOCK", "~ Bckl", 59},
}};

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
