#include "support/SimFMAddresses.h"

#include <cstdlib>

namespace testsupport::simfm {

namespace {

constexpr int kOperatorBytes = 128;

Setting inPart(int offset, Take take = Take::Byte) { return {Place::FMPart, offset, take}; }

// Section 0: the algorithm (operator 0, code 0) and each operator's main settings.
Setting mainSetting(int op, int code)
{
    if (code == 0)
        return op == 0 ? inPart(11) : Setting{};
    const int base = kOperatorBytes * op;
    switch (code) {
    case 1: return inPart(base + 203);                  // mode
    case 2: return inPart(base + 206);                  // coarse ratio
    case 3: return inPart(base + 211);                  // fine ratio
    case 4: return inPart(base + 215);                  // output level
    case 6: return inPart(base + 207, Take::Frequency); // frequency
    default: break;
    }
    // Envelope levels 1-4 (101-104), then rates 1-4 (105-108), four bytes apart from 227.
    if (code >= 101 && code <= 108)
        return inPart(base + 227 + 4 * (code - 101));
    return {};
}

// Section 2: the layer-wide FM settings and the pitch envelope.
Setting layerSetting(int op, int code)
{
    if (op != 0)
        return {};
    switch (code) {
    case 1: return inPart(19);   // feedback
    case 2: return inPart(23);   // oscillator key sync
    case 3: return inPart(51);   // amp modulation depth
    case 4: return inPart(55);   // pitch modulation depth
    case 5: return inPart(59);   // pitch modulation sensitivity
    case 6: return inPart(35);   // LFO shape
    case 7: return inPart(43);   // LFO delay
    case 8: return inPart(39);   // LFO speed
    case 9: return inPart(47);   // LFO key sync
    case 10: return inPart(107); // mod wheel to pitch
    case 11: return inPart(111); // mod wheel to amp
    case 12: return inPart(155); // pressure to pitch
    case 13: return inPart(159); // pressure to amp
    case 20: return inPart(167); // detune
    case 21: return inPart(27);  // transpose
    default: break;
    }
    if (code >= 101 && code <= 108) // pitch envelope levels 1-4, then rates 1-4
        return inPart(67 + 4 * (code - 101));
    return {};
}

// Section 3: an operator's own settings. Even codes are its sound settings, odd codes its level
// and frequency modulation.
Setting operatorSetting(int op, int code)
{
    if (op < 0 || op > 5)
        return {};
    const int base = kOperatorBytes * op;
    struct Entry {
        int code, offset;
        Take take;
    };
    static constexpr Entry kEntries[] = {
        {2, 307, Take::Byte},       // waveform
        {4, 291, Take::Byte},       // input source
        {6, 219, Take::PlusSeven},  // detune
        {8, 263, Take::Byte},       // key velocity sensitivity
        {10, 259, Take::Byte},      // key rate scaling
        {12, 267, Take::Byte},      // AM sensitivity
        {14, 271, Take::Byte},      // break point
        {16, 275, Take::Byte},      // left depth
        {18, 283, Take::Byte},      // left curve
        {20, 279, Take::Byte},      // right depth
        {22, 287, Take::Byte},      // right curve
        {1, 298, Take::Byte},       // level source 1
        {3, 299, Take::Byte},       // level depth
        {5, 303, Take::Byte},       // level source 2
        {7, 300, Take::Byte},       // level depth control
        {9, 301, Take::Byte},       // level minimum depth
        {11, 302, Take::Byte},      // level maximum depth
        {13, 292, Take::Byte},      // frequency source 1
        {15, 293, Take::Cents},     // frequency depth
        {17, 297, Take::Byte},      // frequency source 2
        {19, 294, Take::Byte},      // frequency depth control
        {21, 295, Take::Byte},      // frequency minimum depth
        {23, 296, Take::Byte},      // frequency maximum depth
    };
    for (const Entry& e : kEntries)
        if (e.code == code)
            return inPart(base + e.offset, e.take);
    return {};
}

// Section 4: the FM values of the layer image.
Setting inputSetting(int op, int code)
{
    if (op != 0)
        return {};
    if (code == 50)
        return {Place::LayerImage, 131, Take::SourceLayer};
    static constexpr int kKeyPitch[] = {148, 151, 149, 161, 152, 153, 157, 154, 155, 156}; // codes 1-10
    static constexpr int kKeyLevel[] = {164, 167, 166, 168, 169, 173, 170, 171, 172};      // codes 20-28
    static constexpr int kInput[] = {186, 189, 188, 190, 191, 195, 192, 193, 194};         // codes 30-38
    if (code >= 1 && code <= 10)
        return {Place::LayerImage, kKeyPitch[code - 1], Take::Byte};
    if (code >= 20 && code <= 28)
        return {Place::LayerImage, kKeyLevel[code - 20], Take::Byte};
    if (code >= 30 && code <= 38)
        return {Place::LayerImage, kInput[code - 30], Take::Byte};
    return {};
}

// Section 5: amp (codes 20-28, offsets 1001-1009), output and miscellaneous settings.
Setting ampOutSetting(int op, int code)
{
    if (op != 0)
        return {};
    if (code >= 20 && code <= 28)
        return inPart(1001 + code - 20);
    switch (code) {
    case 1: return inPart(1050);  // pan
    case 3: return inPart(1053);  // pan mode
    case 6: return inPart(1052);  // crossfade sense
    case 7: return inPart(1040);  // pan table
    case 10: return inPart(1041); // drum remap
    case 11: return inPart(1042); // exclusive zone
    default: return {};
    }
}

// The cents of a depth step 0..123.
int centsOfStep(int a)
{
    static constexpr int kTop[] = {5300, 5500, 6000, 6500, 6700, 7200};
    if (a >= 118)
        return kTop[a - 118];
    struct Band {
        int last, per, minus;
    };
    static constexpr Band kBands[] = {{20, 1, 0},     {35, 2, 20},     {45, 5, 125},   {55, 10, 350},
                                      {65, 20, 900},  {77, 50, 2850},  {117, 100, 6700}};
    for (const Band& b : kBands)
        if (a <= b.last)
            return b.per * a - b.minus;
    return 0;
}

} // namespace

Setting decode(int section, int op, int code)
{
    switch (section) {
    case 0: return op >= 0 && op <= 5 ? mainSetting(op, code) : Setting{};
    case 2: return layerSetting(op, code);
    case 3: return operatorSetting(op, code);
    case 4: return inputSetting(op, code);
    case 5: return ampOutSetting(op, code);
    default: return {};
    }
}

bool stepOfCents(int cents, int& step)
{
    const int a = std::abs(cents);
    for (int s = 0; s <= 123; ++s)
        if (centsOfStep(s) == a) {
            step = cents < 0 ? -s : s;
            return true;
        }
    return false;
}

} // namespace testsupport::simfm
