// The FX modulation source menu: the same tree on every call.
#include "tables/Modul_Module.h"
#include "tables/SourceMenuRows.h"
#include "tables/NumberNames.h"

#include <array>

namespace Modul_Module {

namespace {

using MenuTree::GroupRow;
using MenuTree::Node;
using MenuTree::TopRow;

constexpr std::array<TopRow, 24> kTop{{
    {"OFF", 0},
    {"ON", 127},
    {"Vorlan SLIDERS", {}},
    {"Vorlan KNOBS", {}},
    {"Vorlan SWITCHES", {}},
    {"WHEEL", {}},
    {"PEDAL", {}},
    {"KEY / NOTE", {}},
    {"CONTROLLERS", {}},
    {"VELOCITY", {}},
    {"PRESSURE", {}},
    {"RANDOM", {}},
    {"ENVELOPE", {}},
    {"LFO", {}},
    {"FUNCTIONS", {}},
    {"CLOCK", {}},
    {"MIDI", {}},
    {"G Phase 1", 60},
    {"G Phase 2", 61},
    {"V Trig 1", 106},
    {"V Trig 2", 107},
    {"Atk State", 125},
    {"Roll Off", 252},
    {"Slider 9+Switch 9", 254},
}};

// The rows only this menu has, after the shared ones: the physical controls, the pedals and the
// FX chain's own envelopes, LFOs and functions. "Switch 5" to "Switch 9" return the numbers the
// instrument's switches send (85, 86, 87, 89, 90, as the physical-control sources give them):
// numbered 84 to 87 and 89 as the switches' captions run, "Switch 5" would set a number no switch
// sends and "Switch 6" to "Switch 9" the number of the switch before, so the effect would follow
// another control than the one chosen.
constexpr std::array<GroupRow, 52> kOwn{{
    {"Vorlan SLIDERS", "Slider 1", 12},
    {"Vorlan SLIDERS", "Slider 2", 13},
    {"Vorlan SLIDERS", "Slider 3", 22},
    {"Vorlan SLIDERS", "Slider 4", 23},
    {"Vorlan SLIDERS", "Slider 5", 24},
    {"Vorlan SLIDERS", "Slider 6", 25},
    {"Vorlan SLIDERS", "Slider 7", 26},
    {"Vorlan SLIDERS", "Slider 8", 27},
    {"Vorlan SLIDERS", "Slider 9", 28},
    {"Vorlan KNOBS", "Knob 1", 71},
    {"Vorlan KNOBS", "Knob 2", 73},
    {"Vorlan KNOBS", "Knob 3", 72},
    {"Vorlan KNOBS", "Knob 4", 79},
    {"Vorlan KNOBS", "Knob 5", 14},
    {"Vorlan KNOBS", "Knob 6", 17},
    {"Vorlan KNOBS", "Knob 7", 18},
    {"Vorlan KNOBS", "Knob 8", 3},
    {"Vorlan KNOBS", "Knob 9", 9},
    {"Vorlan SWITCHES", "Variation SW", 29},
    {"Vorlan SWITCHES", "Switch 1", 80},
    {"Vorlan SWITCHES", "Switch 2", 81},
    {"Vorlan SWITCHES", "Switch 3", 82},
    {"Vorlan SWITCHES", "Switch 4", 83},
    {"Vorlan SWITCHES", "Switch 5", 85},
    {"Vorlan SWITCHES", "Switch 6", 86},
    {"Vorlan SWITCHES", "Switch 7", 87},
    {"Vorlan SWITCHES", "Switch 8", 89},
    {"Vorlan SWITCHES", "Switch 9", 90},
    {"WHEEL", "Data + Mpr", 41},
    {"PEDAL", "Frez Pedal", 69},
    {"PEDAL", "Sos Pedal", 66},
    {"PEDAL", "Soft Pedal", 67},
    {"PEDAL", "Soft Pedal + MW", 255},
    {"CONTROLLERS", "Data+MP", 117},
    {"ENVELOPE", "FX ASR 1", 110},
    {"ENVELOPE", "ASR 2", 111},
    {"ENVELOPE", "FX ASR 2", 38},
    {"ENVELOPE", "AMP ENV", 120},
    {"ENVELOPE", "ENV 2", 121},
    {"ENVELOPE", "ENV 3", 122},
    {"ENVELOPE", "Loop St", 123},
    {"ENVELOPE", "Release State", 126},
    {"LFO", "FX LFO 1", 114},
    {"LFO", "FX LFO 1 PH", 115},
    {"LFO", "LFO 2", 116},
    {"LFO", "FX LFO 2", 40},
    {"FUNCTIONS", "FX FUN 1", 112},
    {"FUNCTIONS", "FUN 2", 113},
    {"FUNCTIONS", "FX FUN 3", 118},
    {"FUNCTIONS", "FUN 4", 119},
    {"FUNCTIONS", "FX FUN 2", 39},
    {"FUNCTIONS", "FX FUN 4", 42},
}};
constexpr auto kGroups = MenuTree::joined(SourceMenuRows::kShared, kOwn);

} // namespace

Node ModFXMenu_Vor()
{
    return MenuTree::buildMenu(kTop, kGroups, true, [](Node& root, const TopRow& row) {
        if (row.caption != "MIDI")
            return false;
        Node& midi = root.add(Node::submenu("MIDI"));
        for (Int n = 1; n <= 95; ++n)
            midi.add(Node::leaf(NumberNames::midiTwoDigits(n), n));
        return true;
    });
}

} // namespace Modul_Module
