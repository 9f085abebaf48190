/*
 * Holds a table of FX algorithms and a table of their parameters, and turns them into the byte
 * layouts the editor reads: box images, preset images, parameter records and the six catalogue
 * files. The algorithm number joins the two tables: parametersOf collects an algorithm's rows, and
 * boxImage and files() build on it, so row order decides the order of values and records alike.
 * Presets are numbered by table position instead. The tables are constant and no other state is
 * kept, so images and files are built afresh on every call.
 */
#include "files/FactoryCatalogue.h"

#include "tables/FXALGModule.h"

#include <cstdio>

namespace FactoryCatalogue {

namespace {

// Algorithm number, category code, name.
const std::vector<Algorithm> kAlgorithms = {
    {1, "Rvrb", "Hall Reverb"},
    {2, "Rvrb", "Plate Reverb"},
    {3, "Rvrb", "Room Reverb"},
    {4, "GRvb", "Gated Reverb"},
    {5, "Chor", "Stereo Chorus"},
    {6, "Chor", "Vibrato Chorus"},
    {7, "Flng", "Flanger"},
    {8, "Flng", "Through-Zero Flanger"},
    {9, "Phsr", "Phaser"},
    {10, "PLFO", "Stereo Phaser"},
    {11, "Trem", "Tremolo"},
    {12, "Trem", "Tempo Tremolo"},
    {13, "Pan ", "Auto Panner"},
    {14, "Ster", "Stereo Image"},
    {15, "Zuva", "Rotary Speaker"},
    {16, "Zuvb", "Rotary Cabinet"},
    {17, "Dly ", "Tempo Delay"},
    {18, "Dly ", "Stereo Delay"},
    {19, "FDly", "Long Delay"},
    {20, "Dist", "Overdrive"},
    {21, "Dist", "Fuzz"},
    {22, "Cmpr", "Compressor"},
    {23, "CmpX", "Multiband Comp"},
    {24, "Enhc", "Enhancer"},
    {25, "Enhc", "Exciter"},
    {26, "Filt", "Resonant Filter"},
    {27, "Filt", "Envelope Filter"},
    {28, "Freq", "Pitch Shifter"},
    {29, "Freq", "Frequency Shifter"},
    {30, "Guit", "Amp Simulator"},
    {31, "GLvb", "Spring Reverb"},
    {32, "EQ  ", "Parametric EQ"},
    {33, "EQ  ", "Graphic EQ"},
    {34, "CRvb", "Chorus + Reverb"},
    {35, "DlyR", "Delay + Reverb"},
    {36, "CDly", "Chorus + Delay"},
    {600, "Rvrb", "Vintage Plate"},
};

// Algorithm, name, minimum, maximum, default, display type, unit type.
const std::vector<Parameter> kParameters = {
    {1, "Wet/Dry", 0, 100, 30, 0, 8},
    {1, "Decay Time", 0, 45, 22, 61, 0},
    {1, "Room Size", 0, 80, 50, 13, 11},
    {1, "Pre-Delay", 0, 250, 200, 16, 5},
    {1, "HF Damping", 0, 144, 60, 78, 15},
    {1, "Envelope", 0, 26, 0, 54, 0},
    {1, "Early Level", -24, 0, -6, 0, 1},
    {2, "Wet/Dry", 0, 100, 25, 1, 8},
    {2, "Reverb Time", 0, 250, 120, 60, 10},
    {2, "Plate Size", 0, 80, 40, 12, 11},
    {2, "Pre-Delay", 0, 250, 5, 72, 5},
    {2, "Diffusion", 0, 100, 70, 0, 7},
    {2, "Low Cut", -100, 100, 10, 51, 2},
    {2, "Decay Rate", 0, 255, 120, 45, 15},
    {3, "Level", 0, 100, 80, 1, 7},
    {3, "Room Type", 0, 7, 2, 95, 0},
    {3, "Room Type B", 0, 7, 0, 98, 0},
    {3, "Booth", 0, 7, 1, 62, 0},
    {3, "Room Depth", 0, 100, 40, 14, 11},
    {3, "Reflections", -224, 224, 60, 96, 0},
    {3, "Room Width", 0, 100, 12, 11, 11},
    {4, "Gate Room", 0, 7, 0, 99, 0},
    {4, "Gate Booth", 0, 7, 3, 100, 0},
    {4, "Envelope", 0, 1, 0, 124, 0},
    {4, "Gate Time", -300, 300, 120, 92, 10},
    {4, "Hold", -500, 500, 10, 45, 10},
    {4, "Order", 0, 1, 0, 97, 0},
    {5, "Wet/Dry", 0, 100, 50, 0, 8},
    {5, "Rate", -127, 127, 40, 47, 2},
    {5, "Depth", -300, 300, 50, 45, 7},
    {5, "Delay", -100, 100, 30, 14, 5},
    {5, "LFO Shape", 1, 6, 1, 64, 0},
    {5, "LFO Phase", 0, 240, 60, 23, 9},
    {5, "Feedback", -100, 100, 0, 15, 0},
    {6, "Mode", 0, 5, 3, 48, 0},
    {6, "Rate", -127, 127, 60, 47, 19},
    {6, "LFO Config", 0, 2, 0, 65, 0},
    {6, "LFO Mode", 0, 3, 1, 80, 0},
    {6, "Spread", 0, 120, 30, 24, 9},
    {6, "Order", 0, 1, 0, 70, 0},
    {7, "Rate", -255, 255, 25, 25, 2},
    {7, "Depth", -300, 300, 60, 46, 7},
    {7, "Delay", -100, 100, 5, 21, 5},
    {7, "Feedback", -100, 100, 40, 42, 19},
    {7, "LFO Shape", 0, 1, 0, 101, 0},
    {7, "Order", 0, 1, 0, 76, 0},
    {8, "Manual", -200, 200, 20, 46, 5},
    {8, "Sweep", -189, 189, 60, 46, 4},
    {8, "Into Delay", 0, 1, 0, 77, 0},
    {8, "Into 4-Tap", 0, 1, 0, 67, 0},
    {8, "Into Shaper", 0, 1, 0, 88, 0},
    {8, "Into Pitch", 0, 1, 0, 89, 0},
    {9, "Rate", 0, 127, 30, 47, 2},
    {9, "Stages", 0, 2, 2, 103, 0},
    {9, "Response", 0, 1, 0, 125, 0},
    {9, "Phase", -120, 120, 0, 85, 9},
    {9, "Resonance", 0, 200, 80, 8, 7},
    {9, "Centre", -100, 100, 0, 11, 2},
    {10, "Rate", 0, 255, 20, 16, 0},
    {10, "Depth", 0, 100, 60, 0, 7},
    {10, "Stereo Phase", 0, 359, 90, 122, 9},
    {10, "Sweep Phase", 0, 120, 45, 24, 9},
    {11, "Rate", 0, 127, 50, 47, 2},
    {11, "Depth", 0, 100, 50, 0, 7},
    {11, "Shape", 1, 6, 5, 64, 0},
    {11, "Channels", 0, 2, 2, 104, 0},
    {11, "Sync", 0, 1, 0, 50, 0},
    {12, "Tempo", 30, 250, 120, 53, 0},
    {12, "Depth", 0, 100, 70, 1, 7},
    {12, "Beat", 0, 254, 24, 90, 26},
    {12, "Swing", 0, 50, 0, 27, 8},
    {13, "Rate", 0, 127, 40, 47, 2},
    {13, "Width", 0, 100, 100, 0, 7},
    {13, "Direction", 0, 1, 0, 119, 0},
    {13, "Motion", 0, 2, 0, 123, 0},
    {13, "Speed", 1, 2, 1, 118, 0},
    {13, "Input", 0, 2, 0, 113, 0},
    {14, "Width", 0, 50, 50, 27, 7},
    {14, "Input", 0, 2, 0, 114, 0},
    {14, "Delay Left", 0, 255, 0, 0, 25},
    {14, "Delay Right", 0, 255, 12, 1, 25},
    {14, "Fine Delay", 0, 100, 0, 13, 25},
    {14, "Offset", -100, 100, 0, 21, 25},
    {15, "Speed", 1, 2, 1, 118, 0},
    {15, "Acceleration", 0, 2, 0, 123, 0},
    {15, "Horn Level", -12, 12, 0, 27, 1},
    {15, "Drum Level", -48, 48, 0, 22, 1},
    {15, "Mic Distance", 0, 100, 30, 1, 12},
    {15, "Mic Spread", 0, 50, 20, 27, 12},
    {15, "Horn Rotation", 0, 1, 0, 119, 0},
    {16, "Cabinet", 0, 7, 0, 81, 0},
    {16, "Drive", -24, 24, 0, 0, 1},
    {16, "Speed Ratio", 1, 8, 2, 0, 19},
    {16, "Horn Rate", 0, 200, 100, 41, 19},
    {16, "Drum Rate", 0, 100, 50, 55, 19},
    {16, "Order", 0, 1, 0, 86, 0},
    {17, "Delay Time", 0, 254, 24, 90, 26},
    {17, "Feedback", 0, 100, 35, 0, 7},
    {17, "Tempo", 20, 150, 60, 27, 16},
    {17, "Tap", 0, 4, 0, 116, 0},
    {17, "HF Damping", 0, 300, 150, 78, 5},
    {17, "Wet/Dry", 0, 100, 30, 0, 8},
    {18, "Left Time", -300, 300, 150, 58, 5},
    {18, "Right Time", -300, 300, 120, 59, 5},
    {18, "Feedback", 0, 100, 30, 1, 7},
    {18, "Spread", 0, 125, 10, 36, 16},
    {18, "Sync Depth", -127, 127, 0, 91, 26},
    {18, "Order", 0, 1, 0, 68, 0},
    {18, "Chorus Order", 0, 1, 0, 69, 0},
    {19, "Time", 0, 250, 50, 73, 5},
    {19, "Tap 2", 0, 125, 25, 34, 5},
    {19, "Tap 3", 0, 125, 50, 35, 5},
    {19, "Offset", 0, 100, 0, 10, 25},
    {19, "Coarse", 0, 100, 0, 9, 25},
    {19, "Fine Left", 0, 127, 0, 27, 25},
    {19, "Fine Right", 0, 127, 0, 28, 25},
    {19, "Wide Left", 0, 127, 0, 34, 35},
    {19, "Wide Right", 0, 127, 0, 35, 25},
    {20, "Drive", -128, 48, 12, 49, 0},
    {20, "Output", -128, 48, 0, 79, 25},
    {20, "Position", 0, 2, 0, 93, 0},
    {20, "Cabinet", 0, 7, 1, 81, 0},
    {20, "Tone Filter", 0, 3, 0, 87, 0},
    {20, "Tone", -100, 100, 0, 25, 19},
    {21, "Fuzz", 0, 127, 80, 0, 0},
    {21, "Colour", 0, 127, 64, 1, 0},
    {21, "Bias", -100, 100, 0, 15, 0},
    {21, "Gate", 0, 1, 0, 6, 0},
    {21, "Octave", -24, 24, 0, 0, 3},
    {21, "Octave Up", -12, 12, 0, 27, 3},
    {22, "Threshold", -24, 0, -12, 0, 1},
    {22, "Ratio", -89, 89, 20, 36, 14},
    {22, "Attack", -255, 255, 50, 45, 5},
    {22, "Release", -300, 300, 60, 79, 5},
    {22, "Knee", 0, 50, 10, 44, 0},
    {22, "Makeup Gain", 0, 24, 0, 1, 1},
    {22, "Side Chain", 0, 3, 2, 94, 0},
    {22, "SC Width", -10, 10, 0, 3, 0},
    {23, "Low Ratio", -45, 45, 10, 14, 14},
    {23, "Band", 0, 2, 1, 126, 0},
    {23, "Release Rate", -300, 300, 80, 79, 15},
    {23, "Attack Rate", -255, 255, 60, 45, 15},
    {23, "Detect", 0, 1, 0, 111, 0},
    {23, "Crossover", -127, 127, 48, 51, 19},
    {23, "Release", 0, 300, 100, 78, 15},
    {24, "Amount", 0, 100, 50, 0, 7},
    {24, "Frequency", -12, 127, 60, 2, 2},
    {24, "Harmonics", 0, 1, 0, 84, 0},
    {24, "Blend", 0, 100, 50, 16, 0},
    {24, "Drive", -125, 125, 20, 79, 0},
    {24, "Scale", 1, 16, 1, 1, 19},
    {25, "Fine Tune", 0, 100, 0, 4, 0},
    {25, "Detune", -50, 50, 0, 0, 4},
    {25, "Shimmer", -50, 50, 0, 27, 4},
    {25, "Width", 0, 50, 25, 27, 7},
    {26, "Type", 0, 3, 0, 87, 0},
    {26, "Cutoff", -12, 127, 72, 2, 2},
    {26, "Resonance", -100, 100, 20, 12, 19},
    {26, "Env Depth", -127, 127, 0, 19, 0},
    {26, "LFO Rate", 0, 127, 20, 47, 2},
    {26, "LFO Depth", 0, 300, 0, 45, 7},
    {26, "Sweep", -210, 210, 50, 60, 19},
    {27, "Sensitivity", -100, 100, 50, 11, 19},
    {27, "Range", -300, 300, 100, 92, 19},
    {27, "Decay", -189, 189, 40, 46, 10},
    {27, "Attack", -200, 200, 20, 92, 10},
    {27, "Resonance", -127, 127, 30, 47, 19},
    {27, "Scale", -100, 100, 0, 42, 19},
    {27, "Factor", 0, 100, 10, 52, 19},
    {28, "Coarse", -60, 60, 0, 14, 3},
    {28, "Fine", -100, 100, 0, 15, 3},
    {28, "Fine Cents", -100, 100, 0, 15, 4},
    {28, "Detune", -100, 100, 0, 45, 4},
    {28, "Drift", -255, 255, 0, 26, 4},
    {28, "Cents", -50, 50, 0, 0, 4},
    {28, "Pitch Env", -127, 127, 0, 19, 0},
    {29, "Shift", -100, 100, 0, 11, 2},
    {29, "Shift Fine", -100, 100, 0, 75, 19},
    {29, "Glide", -100, 100, 0, 14, 5},
    {29, "Note", 0, 127, 60, 43, 0},
    {29, "Step", 0, 100, 0, 25, 19},
    {29, "Delay", 0, 250, 0, 16, 5},
    {30, "Cabinet", 0, 7, 0, 81, 0},
    {30, "Gain", -128, 48, 12, 49, 0},
    {30, "Bass", -48, 48, 0, 22, 1},
    {30, "Treble", -12, 12, 0, 27, 1},
    {30, "Presence", -24, 24, 0, 0, 1},
    {30, "Gate", 0, 1, 1, 6, 0},
    {30, "Speaker Size", 0, 50, 12, 27, 12},
    {31, "Spring Length", 0, 100, 30, 14, 11},
    {31, "Decay", 0, 45, 15, 61, 0},
    {31, "Tension", 0, 100, 60, 1, 12},
    {31, "Drip", 0, 500, 20, 45, 10},
    {31, "Tone", -189, 189, 40, 46, 4},
    {31, "Mix", 0, 100, 20, 1, 8},
    {32, "Low Gain", -48, 48, 0, 22, 1},
    {32, "Low Freq", -12, 127, 36, 2, 2},
    {32, "Mid Gain", -48, 48, 0, 22, 1},
    {32, "Mid Freq", -12, 127, 64, 2, 2},
    {32, "Mid Q", 0, 200, 100, 41, 19},
    {32, "High Gain", -48, 48, 0, 22, 1},
    {32, "High Freq", -100, 100, 80, 51, 2},
    {33, "Band Gain", -24, 24, 0, 0, 1},
    {33, "Band Width", -100, 100, 20, 11, 19},
    {33, "Output", -96, 0, 0, 1, 1},
    {33, "Pitch Track", 0, 255, 0, 26, 4},
    {33, "Steps", 1, 16, 1, 1, 19},
    {33, "Ratio", 0, 49, 0, 44, 0},
    {34, "Order", 0, 1, 0, 70, 0},
    {34, "Chorus Rate", 0, 127, 40, 47, 2},
    {34, "Reverb Time", 0, 45, 20, 61, 0},
    {34, "Wet/Dry", 0, 100, 40, 0, 8},
    {34, "Ducking", 0, 300, 100, 79, 15},
    {34, "Into 4-Tap", 0, 1, 0, 66, 0},
    {35, "Order", 0, 1, 0, 68, 0},
    {35, "Delay Time", 0, 254, 48, 90, 26},
    {35, "Feedback", 0, 100, 30, 0, 7},
    {35, "Reverb Time", 0, 45, 20, 61, 0},
    {35, "Wet/Dry", 0, 100, 35, 0, 8},
    {35, "Damping", 0, 100, 50, 78, 15},
    {35, "Phase", -120, 120, 0, 85, 9},
    {36, "Into 4-Tap", 0, 1, 0, 66, 0},
    {36, "Chorus Order", 0, 1, 0, 69, 0},
    {36, "Delay Time", 0, 125, 40, 34, 5},
    {36, "Chorus Rate", 0, 127, 40, 47, 2},
    {36, "Feedback", 0, 100, 25, 0, 7},
    {36, "Mix", 0, 100, 50, 0, 8},
    {600, "Wet/Dry", 0, 100, 30, 0, 8},
    {600, "Decay Time", 0, 45, 20, 61, 0},
    {600, "Plate Size", 0, 80, 40, 12, 11},
    {600, "Pre-Delay", 0, 250, 10, 16, 5},
    {600, "Damping", 0, 144, 40, 78, 15},
};

// Stores a value as 16 bits, high byte first, over two bytes that out must already hold. It
// overwrites and does not append, so callers size the string beforehand.
void putWord(std::string& out, std::size_t at, int value)
{
    // Negative values become two's complement: -24 gives 65512, or 0xFFE8, stored as FF E8. The
    // mask keeps the low 16 bits, so values above 32767 share their bytes with negative ones.
    const unsigned v = static_cast<unsigned>(value < 0 ? value + 65536 : value) & 0xFFFF;
    out[at] = static_cast<char>(v >> 8);
    out[at + 1] = static_cast<char>(v & 0xFF);
}

// Fits text to a fixed field: shorter text gets trailing blanks, longer text is cut. "Hall Reverb"
// at width 20 is its 11 characters and 9 blanks. The exact width matters because callers put the
// result into records by replace, where another length would move everything after it.
std::string padded(const char* text, std::size_t width)
{
    std::string out(text);
    out.resize(width, ' ');
    return out;
}

} // namespace

const std::vector<Algorithm>& algorithms() { return kAlgorithms; }
const std::vector<Parameter>& parameters() { return kParameters; }

// Scans the whole table and copies the matching rows in table order. A row's position gives both
// its value's place in a box and its record number in the parameter file, so moving a row changes
// both. An algorithm without rows gives an empty vector.
std::vector<Parameter> parametersOf(int algorithm)
{
    std::vector<Parameter> out;
    for (const Parameter& p : kParameters)
        if (p.algorithm == algorithm)
            out.push_back(p);
    return out;
}

// Algorithm 600 is the 37th row and so becomes preset 37; inserting an algorithm renumbers the
// presets after it. fxChainImage looks the ID up by algorithm number and so follows such a shift.
// The pointers lead into the constant table and stay valid after the returned vector is gone.
std::vector<FXPreset> fxPresets()
{
    std::vector<FXPreset> out;
    int id = 1;
    for (const Algorithm& a : kAlgorithms)
        out.push_back({id++, &a});
    return out;
}

// For algorithm 1 with its seven parameters, 6 header bytes and eight words make 22 bytes: the
// count word is 8, the values fill bytes 6-19 and bytes 20-21 stay 0. A number without parameter
// rows still gives an 8-byte box with a count of 1.
std::string boxImage(int algorithm)
{
    const std::vector<Parameter> ps = parametersOf(algorithm);
    // One value more than the parameters: the box readers leave a box's last value unread.
    std::string box(6 + 2 * (ps.size() + 1), '\0');
    putWord(box, 2, algorithm);
    putWord(box, 4, static_cast<int>(ps.size() + 1));
    // The first default of algorithm 1, 30, goes to bytes 6-7 and the seventh, -6, to bytes 18-19
    // as FF FA.
    for (std::size_t i = 0; i < ps.size(); ++i)
        putWord(box, 6 + 2 * i, ps[i].defaultValue);
    return box;
}

std::string fxPresetImage(const FXPreset& preset)
{
    std::string name(preset.algorithm->name);
    // Zero bytes fill the name here, not blanks as in padded. The length must be exactly 20, since
    // the box follows directly and its algorithm number, at box byte 2, has to land at byte 22.
    name.resize(20, '\0');
    return name + boxImage(preset.algorithm->number);
}

// The record's field order is not the struct's: display and unit type come before the default. For
// "Wet/Dry" of algorithm 1 the words from byte 22 on are 0, 100, 0, 8 and 30. The bytes from 32 to
// the end stay 0.
std::string parameterRecord(int index, const Parameter& p)
{
    std::string record(FX_Alg_Class::kRecordSize, '\0');
    char digits[8];
    // The remainder keeps the number at two digits, so index 100 would read 00 again. With three
    // digits the replace below would insert more than it removes and push every later field one
    // byte on.
    std::snprintf(digits, sizeof digits, "%02d", index % 100);
    record.replace(0, 2, digits);
    record.replace(2, 20, padded(p.name, 20));
    putWord(record, 22, p.minimum);
    putWord(record, 24, p.maximum);
    putWord(record, 26, p.displayType);
    putWord(record, 28, p.unitType);
    putWord(record, 30, p.defaultValue);
    return record;
}

// Builds all six contents in memory and writes nothing to disk. Five are fixed-size tables
// addressed by record number; the parameter file is a run of blocks of varying length.
std::vector<std::pair<std::string, std::string>> files()
{
    // The text tables start as blanks, so numbers the algorithm table leaves out, such as 0 and
    // 37-599, keep blank names and categories.
    std::string names(FX_Alg_Class::kNameSize * kNameRecords, ' ');
    std::string categories(FX_Alg_Class::kCategorySize * kNameRecords, ' ');
    std::string presetNames(FX_Alg_Class::kNameSize * kNameRecords, ' ');
    // Counts and offsets are binary, so they start as zero bytes: an ID without an algorithm has
    // no parameters.
    std::string counts(kCountRecords, '\0');
    std::string offsets(2 * kCountRecords, '\0');
    std::string blocks;
    for (const Algorithm& a : kAlgorithms) {
        // The number is the record index in the name, category, count and offset tables, so it
        // must stay below 1500, the size of counts, although names has one record more. Algorithm
        // 600 has its name at byte 12000, its category at 2400 and its offsets at 1200-1201.
        const std::size_t n = static_cast<std::size_t>(a.number);
        names.replace(FX_Alg_Class::kNameSize * n, FX_Alg_Class::kNameSize, padded(a.name, FX_Alg_Class::kNameSize));
        categories.replace(FX_Alg_Class::kCategorySize * n, FX_Alg_Class::kCategorySize,
                           padded(a.category, FX_Alg_Class::kCategorySize));
        const std::vector<Parameter> ps = parametersOf(a.number);
        // One byte holds the count, which limits an algorithm to 255 parameters. It is the plain
        // number of rows, 7 for algorithm 1, without the closing value that boxImage counts.
        counts[n] = static_cast<char>(ps.size());
        // The box values of every algorithm start with its first parameter.
        offsets[2 * n] = 0;
        offsets[2 * n + 1] = 0;
    }
    // The record index here is the preset ID: "Vintage Plate" sits in record 37 of this table but
    // in record 600 of the names. The name is cut from the preset image, so filled records end in
    // zero bytes while unused ones are blanks.
    for (const FXPreset& preset : fxPresets())
        presetNames.replace(FX_Alg_Class::kNameSize * static_cast<std::size_t>(preset.id), FX_Alg_Class::kNameSize,
                            fxPresetImage(preset).substr(0, FX_Alg_Class::kNameSize));
    // Blocks in ascending algorithm order (the table is in that order).
    for (const Algorithm& a : kAlgorithms) {
        const std::vector<Parameter> ps = parametersOf(a.number);
        // An algorithm without rows gets no block at all, rather than an empty one; its count
        // above is then 0.
        if (ps.empty())
            continue;
        const std::string number = FXALGModule::blockNumber(a.number);
        blocks += "<FXP" + number;
        // Records are numbered from 0 in each block and follow one another without a separator.
        // Algorithm 1 gives records 00 to 06, 7 * 42 = 294 bytes between its marks.
        for (std::size_t i = 0; i < ps.size(); ++i)
            blocks += parameterRecord(static_cast<int>(i), ps[i]);
        blocks += ">FXP" + number;
    }
    return {
        {FXALGModule::kNamesFile, names},           {FXALGModule::kCategoriesFile, categories},
        {FXALGModule::kParamNumFile, counts},       {FXALGModule::kParOffsetFile, offsets},
        {FXALGModule::kPresetNamesFile, presetNames}, {FXALGModule::kParametersFile, blocks},
    };
}

} // namespace FactoryCatalogue
