#pragma once
// The rows of the CC step sequencer's controls: the shared settings (lane 4) and the seven
// settings each lane has (control number = parameter + lane). Place, range, label type and look
// of each; the preset and the step count lie above their panel and are never seen (the window
// has its own preset display and length bar).
#include <array>
#include <cstdint>

namespace CCSControlRows {

using Int = int64_t;

struct Row {
    Int parameter;
    const char* caption;
    Int min, max;
    Int labelType;
    Int kind; // 0 value text, 1 LED, 2 horizontal slider
    Int valueWidth, align;
    bool bevel;
    Int sliderSize;
    Int left, top, width, height;
};

inline constexpr Int kSharedLane = 4;
inline constexpr Int kLanes = 4;

// Shared settings, in the order they are built.
inline constexpr std::array<Row, 6> kShared{{
    {0, "CC Seq Preset", 0, 127, 331, 0, 100, 0, false, 0, 14, -400, 100, 34},
    {27, "Number of Steps", 0, 63, 332, 0, 80, 1, false, 0, 14, -500, 200, 34},
    {15, "State", 0, 7, 337, 1, 50, 1, false, 0, 200, 4, 50, 24},
    {31, "MIDI Dest.", 0, 7, 333, 0, 100, 1, false, 0, 260, 4, 160, 20},
    {35, "Sync", 0, 4, 337, 0, 100, 1, true, 160, 440, 4, 140, 20},
    {23, "Note Value", 1, 127, 338, 2, 44, 1, true, 160, 300, 23, 270, 24},
}};

// Lane settings of lane 0, in the order they are built; lane L adds L to the control number.
inline constexpr std::array<Row, 7> kLane{{
    {55, "Seq State", 0, 1, 337, 1, 60, 1, false, 0, 14, 7, 72, 24},
    {63, "Mode", 0, 16, 341, 0, 120, 1, true, 160, 94, 7, 160, 24},
    {59, "MIDI CC", 0, 95, 336, 0, 130, 1, false, 0, 14, 34, 220, 24},
    {75, "Scale Mod", 0, 95, 336, 0, 130, 1, true, 160, 14, 61, 220, 24},
    {67, "Scale", 0, 200, 334, 2, 44, 1, true, 160, 14, 88, 250, 24},
    {79, "Add Mod", 0, 95, 336, 0, 130, 1, true, 160, 14, 115, 220, 24},
    {71, "Add", -127, 127, 335, 2, 44, 1, true, 160, 14, 142, 250, 24},
}};

// The panels' lists, in their order: a lane panel's (lane-0 parameter numbers) and the top strip's.
inline constexpr std::array<Int, 7> kLanePanel{67, 71, 59, 55, 75, 79, 63};
inline constexpr std::array<Int, 5> kSharedPanel{27, 15, 31, 23, 35};

} // namespace CCSControlRows
