#include "support/SimLayerAddresses.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

namespace testsupport::simlayer {

namespace {

// One instance of a segment: the setting of each parameter slot from 0, separated by spaces.
// A number is a layer parameter number ("s" after it: the value wraps above 127), "-" an empty
// slot, "P" a packed or translated value.
struct InstanceRow {
    int segment;
    int index;
    const char* slots;
};

constexpr InstanceRow kInstances[] = {
    {1, 0, "19 - - 106 107 P 17 - P - 20 14 15 16 83 - - 24 P 25 22 23 26 27 21 18"}, // layer page
    {2, 0, "84"},                                                                    // pan table
    {3, 0, "86 87 88 89 90"},                                                        // ASR 1
    {3, 1, "91 92 93 94 95"},                                                        // ASR 2
    {4, 0, "120 112 116"},                                                           // function 1
    {4, 1, "121 113 117"},                                                           // function 2
    {4, 2, "122 114 118"},                                                           // function 3
    {4, 3, "123 115 119"},                                                           // function 4
    {5, 0, "98 96 97 100 99"},                                                       // LFO 1
    {5, 1, "103 101 102 105 104"},                                                   // LFO 2
    {6, 0, "41 124 128 132 136s 140 125 129 137s 141 126 130 138s 142"},             // envelope control
    {7, 0, "127 131 135 139s 143"},                                                  // impact row
    {9, 0, "P 35 28s 36 29s 37 30s 38 31s 39 32s 40 33s 144 34s"},                   // amplitude envelope
    {9, 1, "P 51 44s 52 45s 53 46s 54 47s 55 48s 56 49s 57 50s"},                    // envelope 2
    {9, 2, "P 67 60s 68 61s 69 62s 70 63s 71 64s 72 65s 73 66s"},                    // envelope 3
    {10, 0, "301 2 - 3 4 - - 1 - P 0 - 9 7 - 218 219 220 221 222 223 224 225 226 227 P 300 228"}, // key map, pitch
    {11, 0, "- 76 80 210 211 212 213 214 215 216 217 - - 323 325 326 - 79 P"},       // level and output
    {11, 1, "334 164 165 166 167 168s 169 170s 171 172 173s 174 177"},               // algorithm block 1
    {11, 2, "354 186 187 188 189 190s 191 192s 193 194 195s 196 199"},               // algorithm block 2
    {11, 3, "374 230 231 232 233 234s 235 236s 237 238 239s 240 243"},               // algorithm block 3
    {11, 4, "394 252 253 254 255 256s 257 258s 259 260 261s 262 265"},               // algorithm block 4
    {12, 0, "P 277 P P 280 281 282 283"},                                            // layer FX
};

using Address = std::tuple<int, int, int>;

const std::map<Address, Decoded>& layout()
{
    static const std::map<Address, Decoded> table = [] {
        std::map<Address, Decoded> t;
        for (const InstanceRow& row : kInstances) {
            std::istringstream in(row.slots);
            std::string word;
            for (int parameter = 0; in >> word; ++parameter) {
                Decoded d;
                if (word == "-")
                    continue;
                if (word == "P") {
                    d.slot = Slot::Packed;
                } else {
                    d.slot = Slot::Setting;
                    d.wraps = word.back() == 's';
                    d.number = std::stoi(d.wraps ? word.substr(0, word.size() - 1) : word);
                }
                t[{row.segment, row.index, parameter}] = d;
            }
        }
        return t;
    }();
    return table;
}

// A packed value's place in the layer image: the value's bits under the mask go to the byte.
struct PackedBits {
    int segment, index, parameter, byte, mask;
};

constexpr PackedBits kPacked[] = {
    {1, 0, 5, 4, 0xFF},     // the velocity limits with the byte's free bits
    {1, 0, 8, 7, 0xAF},     // PB mode, enable sense, opaque, stereo, layer trigger
    {1, 0, 8, 8, 0x10},     // cross-fade sense
    {10, 0, 9, 141, 0x20},  // the alternate method
    {10, 0, 25, 159, 0xFF}, // the playback mode with the byte's free bits
    {9, 0, 0, 83, 0xFF},    // each envelope's loop and loop count
    {9, 1, 0, 99, 0xFF},
    {9, 2, 0, 115, 0xFF},
    {11, 0, 18, 220, 0x60}, // the pan mode
    {12, 0, 0, 275, 0x07},  // the layer FX output and the two aux types
    {12, 0, 2, 278, 0xFF},  // each aux send with its pre/post switch
    {12, 0, 3, 279, 0xFF},
};

constexpr int kPitchBendMode[3] = {1, 2, 0}; // the instrument's 0, 1, 2 as the image keeps them

} // namespace

bool applyPacked(int segment, int index, int parameter, int value, bool organ, platform::ByteBuffer& image)
{
    auto put = [&](int byte, int mask, int v) {
        if (image.size() > std::size_t(byte))
            image.setByte(std::size_t(byte), uint8_t((image.byte(std::size_t(byte)) & ~mask) | (v & mask)));
    };
    if (segment == 1 && index == 0 && parameter == 18) {
        put(7, 0x03, value >= 0 && value <= 2 ? kPitchBendMode[value] : value);
        return true;
    }
    if (organ && segment == 10 && index == 0 && parameter == 15) {
        put(148, 0xFF, value);
        return true;
    }
    bool any = false;
    for (const PackedBits& p : kPacked)
        if (p.segment == segment && p.index == index && p.parameter == parameter) {
            put(p.byte, p.mask, value);
            any = true;
        }
    return any;
}

Decoded decode(int segment, int index, int parameter)
{
    const auto& t = layout();
    const auto it = t.find({segment, index, parameter});
    return it == t.end() ? Decoded{} : it->second;
}

} // namespace testsupport::simlayer

namespace testsupport::simlayer {

std::vector<int> settingNumbers()
{
    std::vector<int> out;
    for (const auto& entry : layout())
        if (entry.second.slot == Slot::Setting)
            out.push_back(entry.second.number);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace testsupport::simlayer
