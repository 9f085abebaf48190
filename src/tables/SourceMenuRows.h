#pragma once
// The submenus that the control-source menu and the FX modulation source menu share, row for
// row: the wheels, keys and notes, the MIDI controllers, velocity, pressure, random and clock
// sources. A row marked fullOnly is left out of the control-source menu's reduced (globals
// only) form; the FX menu is always full. Each menu adds its own rows after these, so a submenu
// both fill lists the shared rows first.
#include "tables/MenuTree.h"

#include <array>

namespace SourceMenuRows {

inline constexpr bool F = true; // left out of the reduced menu

inline constexpr std::array<MenuTree::GroupRow, 56> kShared{{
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

} // namespace SourceMenuRows
