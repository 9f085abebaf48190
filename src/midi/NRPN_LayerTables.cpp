// The layer parameter address table: layer parameter number -> (segment, index, parameter).
#include "midi/NRPN_Module.h"

#include "platform/Exceptions.h"

#include <string>

namespace NRPN_Module {

std::array<Int, kLayerTableSize> NR_LAY_S{}, NR_LAY_I{}, NR_LAY_P{};
bool LayerSetNRPN = false;

namespace {

// One row: numbers first..last; index = index0 + indexStep * (n - first),
// parameter = param0 + paramStep * (n - first).
struct LayerRow {
    int first, last, segment, index0, indexStep, param0, paramStep;
};

// In the order of the instrument's address table. Numbers 133 and 134 (decay and release velocity
// track) have no address of their own on the instrument and are deliberately absent: the table
// would otherwise send them to the address of "AMP Env Mode".
constexpr LayerRow kLayerRows[] = {
    {6, 6, 1, 0, 0, 8, 0},           // Stereo
    {10, 11, 1, 0, 0, 5, 0},         // Hi / Low Velocity (one packed value)
    {12, 12, 1, 0, 0, 18, 0},        // PB Mode
    {14, 16, 1, 0, 0, 11, 1},        // Dly Control, Min Delay, Max Delay
    {17, 17, 1, 0, 0, 6, 0},         // Enable
    {18, 18, 1, 0, 0, 25, 0},        // Enable Sense
    {19, 19, 1, 0, 0, 0, 0},         // Enable Min
    {20, 20, 1, 0, 0, 10, 0},        // Enable Max
    {21, 21, 1, 0, 0, 24, 0},        // Opaque
    {22, 22, 1, 0, 0, 20, 0},        // Sus Pedal
    {23, 23, 1, 0, 0, 21, 0},        // Sos Pedal
    {24, 24, 1, 0, 0, 17, 0},        // Frz Pedal
    {25, 25, 1, 0, 0, 19, 0},        // Ign Release
    {26, 26, 1, 0, 0, 22, 0},        // Thr Attack
    {27, 27, 1, 0, 0, 23, 0},        // Hold Until Decay
    {83, 83, 1, 0, 0, 14, 0},        // Cross Fade
    {106, 107, 1, 0, 0, 3, 1},       // key zone low, high
    {84, 84, 2, 0, 0, 0, 0},         // Pan Table
    {86, 90, 3, 0, 0, 0, 1},         // ASR 1
    {91, 95, 3, 1, 0, 0, 1},         // ASR 2
    {112, 115, 4, 0, 1, 1, 0},       // Fun. 1..4 Input a
    {116, 119, 4, 0, 1, 2, 0},       // Fun. 1..4 Input b
    {120, 123, 4, 0, 1, 0, 0},       // Fun. 1..4 Function
    {96, 96, 5, 0, 0, 1, 0},         // LFO 1 Min Rate
    {97, 97, 5, 0, 0, 2, 0},         // LFO 1 Max Rate
    {98, 98, 5, 0, 0, 0, 0},         // LFO 1 Rate Control
    {99, 99, 5, 0, 0, 4, 0},         // LFO 1 Shape
    {100, 100, 5, 0, 0, 3, 0},       // LFO 1 Phase
    {101, 101, 5, 1, 0, 1, 0},       // LFO 2 Min Rate
    {102, 102, 5, 1, 0, 2, 0},       // LFO 2 Max Rate
    {103, 103, 5, 1, 0, 0, 0},       // LFO 2 Rate Control
    {104, 104, 5, 1, 0, 4, 0},       // LFO 2 Shape
    {105, 105, 5, 1, 0, 3, 0},       // LFO 2 Phase
    {41, 41, 6, 0, 0, 0, 0},         // AMP Env Mode
    {124, 124, 6, 0, 0, 1, 0},       // Env Cnt Attack Adjust
    {128, 128, 6, 0, 0, 2, 0},       // Env Cnt Attack KeyTrk
    {132, 132, 6, 0, 0, 3, 0},       // Env Cnt Attack VelTrk
    {136, 136, 6, 0, 0, 4, 0},       // Env Cnt Attack Source
    {140, 140, 6, 0, 0, 5, 0},       // Env Cnt Attack Depth
    {125, 125, 6, 0, 0, 6, 0},       // decay adjust
    {129, 129, 6, 0, 0, 7, 0},       // decay key track
    {137, 137, 6, 0, 0, 8, 0},       // decay source
    {141, 141, 6, 0, 0, 9, 0},       // decay depth
    {126, 126, 6, 0, 0, 10, 0},      // release adjust
    {130, 130, 6, 0, 0, 11, 0},      // release key track
    {138, 138, 6, 0, 0, 12, 0},      // release source
    {142, 142, 6, 0, 0, 13, 0},      // release depth
    {127, 127, 7, 0, 0, 0, 0},       // impact adjust
    {131, 131, 7, 0, 0, 1, 0},       // impact key track
    {135, 135, 7, 0, 0, 2, 0},       // impact velocity track
    {139, 139, 7, 0, 0, 3, 0},       // impact source
    {143, 143, 7, 0, 0, 4, 0},       // impact depth
    {28, 34, 9, 0, 0, 2, 2},         // AMP Env times
    {35, 40, 9, 0, 0, 1, 2},         // AMP Env levels
    {144, 144, 9, 0, 0, 13, 0},      // seventh AMP Env level
    {42, 43, 9, 0, 0, 0, 0},         // AMP Env Loop, Loop X (one packed value)
    {44, 50, 9, 1, 0, 2, 2},         // Env 2 times
    {51, 57, 9, 1, 0, 1, 2},         // Env 2 levels
    {58, 59, 9, 1, 0, 0, 0},         // Env 2 Loop, Loop X
    {60, 66, 9, 2, 0, 2, 2},         // Env 3 times
    {67, 73, 9, 2, 0, 1, 2},         // Env 3 levels
    {74, 75, 9, 2, 0, 0, 0},         // Env 3 Loop, Loop X
    {0, 0, 10, 0, 0, 10, 0},         // Key Map 1
    {1, 1, 10, 0, 0, 7, 0},          // Key Map 2
    {2, 2, 10, 0, 0, 1, 0},          // XPose
    {3, 3, 10, 0, 0, 3, 0},          // KeyTrack
    {4, 4, 10, 0, 0, 4, 0},          // Vel Track
    {5, 5, 10, 0, 0, 9, 0},          // Alt Method
    {7, 7, 10, 0, 0, 13, 0},         // Timbre Shift
    {8, 8, 10, 0, 0, 25, 0},         // Playback Mode
    {9, 9, 10, 0, 0, 12, 0},         // Alt Control
    {218, 227, 10, 0, 0, 15, 1},     // Pitch Coarse .. Pitch Source 2
    {228, 228, 10, 0, 0, 27, 0},     // Pitch Hz
    {300, 300, 10, 0, 0, 26, 0},     // Alg ID#
    {301, 301, 10, 0, 0, 0, 0},      // Alg Alt Input
    {76, 76, 11, 0, 0, 1, 0},        // Level
    {77, 78, 11, 0, 0, 3, 1},        // the addresses of 210 and 211
    {79, 79, 11, 0, 0, 17, 0},       // Pan 1
    {80, 80, 11, 0, 0, 2, 0},        // Pan 2
    {210, 217, 11, 0, 0, 3, 1},      // Level Key Track .. Level Source 2
    {320, 320, 11, 0, 0, 18, 0},     // Pan Mode
    {323, 323, 11, 0, 0, 13, 0},     // Out Gain
    {325, 325, 11, 0, 0, 14, 0},     // Out Pan Mode
    {326, 326, 11, 0, 0, 15, 0},     // Out Pan
    {164, 174, 11, 1, 0, 1, 1},      // block 1 fields 0..10
    {186, 196, 11, 2, 0, 1, 1},      // block 2
    {230, 240, 11, 3, 0, 1, 1},      // block 3
    {252, 262, 11, 4, 0, 1, 1},      // block 4
    {177, 177, 11, 1, 0, 12, 0},     // block 1 field 13
    {199, 199, 11, 2, 0, 12, 0},     // block 2 field 13
    {243, 243, 11, 3, 0, 12, 0},     // block 3 field 13
    {265, 265, 11, 4, 0, 12, 0},     // block 4 field 13
    {334, 334, 11, 1, 0, 0, 0},      // block 1 field 14
    {354, 354, 11, 2, 0, 0, 0},      // block 2 field 14
    {374, 374, 11, 3, 0, 0, 0},      // block 3 field 14
    {394, 394, 11, 4, 0, 0, 0},      // block 4 field 14
    {275, 275, 12, 0, 0, 0, 0},      // layer FX output
    {277, 283, 12, 0, 0, 1, 1},      // Insert Chain .. Aux 2 Mod
};

} // namespace

void Set_Layer_NRPN()
{
    LayerSetNRPN = true;
    for (const auto& r : kLayerRows)
        for (int n = r.first; n <= r.last; ++n) {
            NR_LAY_S[n] = r.segment;
            NR_LAY_I[n] = r.index0 + r.indexStep * (n - r.first);
            NR_LAY_P[n] = r.param0 + r.paramStep * (n - r.first);
        }
}

bool Exception_Env(Int segment, Int index, Int parameter)
{
    return segment == 9 && index >= 0 && index <= 2 && parameter >= 2 && parameter <= 14 && parameter % 2 == 0;
}

namespace {
// Value + 8192, or + 7936 for envelope times above 127, split into halves.
Halves EncodeLayerValue(Int segment, Int index, Int parameter, Int v, bool envelopeRule)
{
    if (envelopeRule && Exception_Env(segment, index, parameter) && v > 127)
        return Split(v, 7936);
    return Split(v);
}
} // namespace

void Send_NRPN_Lay_Ped(Int channel, Int layer, Int number, Int value)
{
    // The tables cover the layer parameter numbers; one outside them is the caller's fault and
    // raises, where reading it would take an address from memory beyond the tables and send it.
    if (number < 0 || number >= kLayerTableSize)
        throw platform::OutOfBoundsException("layer parameter number " + std::to_string(number) +
                                             " outside the address tables");
    Int v = value;
    if (number == 12) {
        if (value == 0)
            v = 2;
        else if (value == 1)
            v = 0;
        else if (value == 2)
            v = 1;
    }
    const Int s = NR_LAY_S[number], i = NR_LAY_I[number], p = NR_LAY_P[number];
    if (s + p == 0)
        return;
    Halves h = EncodeLayerValue(s, i, p, v, true);
    Send_NRPN(channel, 2, layer, s, i, p, h.msb, h.lsb);
}

bool Send_NRPN_Layer_Data(Int channel, Int layer, Int number, Int value, std::span<const Int> t,
                          const platform::ByteBuffer& image, bool organ)
{
    if (!LayerSetNRPN)
        Set_Layer_NRPN();
    if (number < 0 || number >= kLayerTableSize)
        throw platform::OutOfBoundsException("layer parameter number " + std::to_string(number) +
                                             " outside the address tables");
    const bool pedal = (number >= 22 && number <= 27) || (!organ && (number == 12 || number == 18 || number == 21));
    if (pedal) {
        Send_NRPN_Lay_Ped(channel, layer, number, value);
        return true;
    }
    LayerSend send = Layer_Send_Value(number, value, t, image, organ);
    if (send.number < 0 || send.number >= kLayerTableSize)
        return false;
    const Int s = NR_LAY_S[send.number], i = NR_LAY_I[send.number], p = NR_LAY_P[send.number];
    if (s + p == 0)
        return false;
    Halves h = EncodeLayerValue(s, i, p, send.value, !organ);
    Send_NRPN(channel, 2, layer, s, i, p, h.msb, h.lsb);
    return true;
}

} // namespace NRPN_Module
