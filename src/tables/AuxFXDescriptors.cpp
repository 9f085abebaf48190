/*
 * Builds the descriptor tables of the auxiliary-FX, EQ and compressor controls on first request
 * and hands out read-only views of them. Each accessor keeps its table in a function-local static,
 * filled once by its builder, so the views stay valid until the program shuts down. The builders
 * turn compact family and look tables into full descriptors through row(), which supplies the
 * fields that are the same everywhere. Per-channel captions are pointers into one shared set of
 * strings, so that set must outlive the rows and never change.
 */
#include "tables/AuxFXDescriptors.h"

#include <array>
#include <string>
#include <vector>

namespace descriptors {

namespace {

constexpr int kTpn = 1111;

// Captions that name a channel: kept for the whole run so the rows can point at them.
struct ChannelCaptions {
    // Indexed by channel from 0, while the texts count from 1: aux1[0] is "AUX 1 chn 1" and
    // out[15] is "Out  16", with two spaces.
    std::array<std::string, 16> number, aux1, aux2, out;
    ChannelCaptions()
    {
        for (int n = 0; n < 16; ++n) {
            const std::string c = std::to_string(n + 1);
            number[n] = c;
            aux1[n] = "AUX 1 chn " + c;
            aux2[n] = "AUX 2 chn " + c;
            out[n] = "Out  " + c;
        }
    }
};
// Hands out a reference because the rows store c_str() pointers into these strings; pointers taken
// from a temporary copy would dangle as soon as the builder returned.
const ChannelCaptions& captions()
{
    static const ChannelCaptions c;
    return c;
}

// Fills the descriptor by position, so the argument order here and the member order of
// ControlDescriptor must stay in step. The index goes in twice, the two fields after max are 0 and
// kTpn follows the group. Most arguments are plain ints, so the compiler does not notice two of
// them swapped.
ControlDescriptor row(int index, int left, int top, int width, int height, bool visible, int backStyle,
                      const char* caption, int domainType, int min, int max, int param, int group, int cntType,
                      int valueLabWidth, int align, bool hasBevel, int sliderSize, bool hasCaption = true)
{
    return ControlDescriptor{index, left, top, width, height, visible, backStyle, index, caption, domainType, min,
                             max, 0, 0, param, group, kTpn, cntType, valueLabWidth, align, hasBevel, hasCaption,
                             sliderSize};
}

std::vector<ControlDescriptor> buildMaster()
{
    const ChannelCaptions& cap = captions();
    std::vector<ControlDescriptor> rows;
    constexpr int M = kDomainMaster;
    for (int c = 0; c < 16; ++c)
        rows.push_back(row(3000 + c, 9 + 59 * c, 7, 40, 32, true, 1, cap.number[c].c_str(), M, 0, 1, 100, 7, 0,
                           40, 0, false, 0));
    // The send points and levels are shown by the window's own rows and buttons: their controls
    // carry the range and texts, and are the key target while the pointer is over their knob or
    // button, so they are visible, though no host draws them; they stand where the channel's
    // allocation entry stands.
    struct Family {
        // Here param stands before group, while the Family used by buildSetup() has group before
        // param; a row copied from one table to the other needs the two exchanged.
        int base, min, max, param, group, valueLabWidth;
        const std::array<std::string, 16>& caption;
    };
    const Family families[] = {{3100, 0, 2, 117, 13, 40, cap.number},
                               {3200, 0, 2, 117, 21, 40, cap.number},
                               {3300, -1, 127, 116, 11, 50, cap.aux1},
                               {3400, -1, 127, 116, 19, 50, cap.aux2}};
    // Goes family by family, giving 3100 to 3115 and then 3200 to 3215, whereas buildSetup() goes
    // channel by channel.
    for (const Family& f : families)
        for (int c = 0; c < 16; ++c)
            rows.push_back(row(f.base + c, 9 + 59 * c, 7, 40, 32, true, 1, f.caption[c].c_str(), M, f.min, f.max,
                               f.param, f.group, 0, f.valueLabWidth, 0, false, 0));
    // The trailing false clears hasCaption although a caption text is given; in this table only
    // this row and 3173 do so.
    rows.push_back(row(3171, 466, 102, 34, 11, true, 1, "AUX 1 Override Chain Output", M, 0, 2, 122, 25, 0, 180, 1,
                       false, 0, false));
    rows.push_back(row(3173, 531, 250, 34, 11, true, 1, "AUX 2 Override Chain Output", M, 0, 2, 122, 29, 0, 180, 1,
                       false, 0, false));
    // The hosted controls, in the window's coordinates.
    rows.push_back(row(3167, 131, 73, 99, 24, true, 1, "Override", M, 0, 2, 102, 23, 0, 40, 1, false, 0));
    // The hosted controls come in pairs with the same caption, param and range. The index and the
    // group tell them apart: 23 for the upper one, 27 for the one 148 pixels below.
    rows.push_back(row(3169, 131, 221, 99, 24, true, 1, "Override", M, 0, 2, 102, 27, 0, 40, 1, false, 0));
    rows.push_back(row(3162, 244, 73, 218, 24, true, 1, "Chain", M, 0, 8191, 101, 23, 0, 180, 1, true, 0));
    rows.push_back(row(3164, 244, 221, 218, 24, true, 1, "Chain", M, 0, 8191, 101, 27, 0, 180, 1, true, 0));
    rows.push_back(row(3174, 531, 73, 204, 24, true, 1, "Mod Override", M, 0, 255, 103, 23, 0, 130, 1, true, 0));
    rows.push_back(row(3175, 531, 221, 204, 24, true, 1, "Mod Override", M, 0, 255, 103, 27, 0, 130, 1, true, 0));
    // Two per-channel sets no window hosts and the master object keeps nothing for (groups 9
    // and 15): an edit of them is written nowhere and sends nothing.
    for (int c = 0; c < 16; ++c)
        rows.push_back(row(3500 + c, 9 + 59 * c, 7, 40, 32, true, 1, cap.aux1[c].c_str(), M, -1, 127, 100, 9, 0, 40,
                           0, false, 0));
    for (int c = 0; c < 16; ++c)
        rows.push_back(row(3600 + c, 9 + 59 * c, 7, 40, 32, true, 0, cap.aux2[c].c_str(), M, -1, 127, 100, 15, 0, 40,
                           0, false, 0));
    return rows;
}

// Each table row sets either caption or fixed and leaves the other null. caption is tested first,
// and a row with neither would hand on a null caption.
struct Family {
    int base, min, max, group, param, valueLabWidth;
    const std::array<std::string, 16>* caption; // nullptr: the fixed caption
    const char* fixed;
};

std::vector<ControlDescriptor> buildSetup()
{
    const ChannelCaptions& cap = captions();
    constexpr int S = kDomainSetup;
    const Family families[] = {
        {3000, 0, 1, 13, 100, 40, &cap.number, nullptr},    {3100, 0, 2, 19, 117, 40, &cap.number, nullptr},
        {3200, 0, 2, 25, 117, 40, &cap.number, nullptr},    {3300, -1, 100, 17, 69, 50, nullptr, "AUX 1"},
        {3400, -1, 100, 23, 69, 50, nullptr, "AUX 2"},      {3500, -1, 127, 15, 100, 40, &cap.aux1, nullptr},
        {3600, -1, 127, 21, 100, 40, &cap.aux2, nullptr},   {3700, -1, 127, 46, 100, 40, &cap.out, nullptr},
    };
    std::vector<ControlDescriptor> rows;
    // The outer loop runs over channels, so the rows come as 3000, 3100 and so on to 3700, then
    // 3001, 3101; an index cannot be turned into a row position by subtracting 3000.
    for (int n = 0; n < 16; ++n)
        for (const Family& f : families) {
            // Every channel's entries are visible: the page shows as many as the multi has zones,
            // and a hidden entry could not be clicked or take keys there.
            // The allocation entries stand over the send knobs of their zone (59 pixels apart,
            // as the knobs are), so the sixteenth zone's entry lies inside the page too.
            const char* caption = f.caption ? (*f.caption)[n].c_str() : f.fixed;
            // For n = 15 the allocation entry covers 894 to 934, and the other entries of that
            // channel 909 to 949.
            const int left = f.base == 3000 ? 9 + 59 * n : 9 + 60 * n;
            rows.push_back(row(f.base + n, left, 7, 40, 32, true, 1, caption, S, f.min, f.max, f.param, f.group, 0,
                               f.valueLabWidth, 0, false, 0));
        }
    // The group numbers differ from the master's: 27 is the first override set here but the second
    // one there, so a group identifies a set only together with its domain. This Override also has
    // two values, the master's three.
    rows.push_back(row(3167, 70, 72, 50, 32, true, 1, "Override", S, 0, 1, 102, 27, 0, 50, 0, false, 0));
    rows.push_back(row(3169, 70, 238, 50, 32, true, 1, "Override", S, 0, 1, 102, 31, 0, 50, 0, false, 0));
    rows.push_back(row(3162, 130, 72, 160, 32, true, 1, "Chain", S, 0, 8191, 101, 27, 0, 160, 0, true, 0));
    rows.push_back(row(3164, 130, 238, 160, 32, true, 1, "Chain", S, 0, 8191, 101, 31, 0, 160, 0, true, 0));
    rows.push_back(row(3171, 300, 72, 50, 32, true, 1, "Output", S, 0, 2, 122, 29, 0, 50, 0, false, 1));
    rows.push_back(row(3173, 300, 238, 50, 32, true, 1, "Output", S, 0, 2, 122, 33, 0, 50, 0, false, 1));
    rows.push_back(row(3174, 370, 72, 130, 32, true, 1, "Mod Override", S, 0, 255, 103, 27, 0, 130, 0, true, 0));
    rows.push_back(row(3175, 370, 238, 130, 32, true, 1, "Mod Override", S, 0, 255, 103, 31, 0, 130, 0, true, 0));
    return rows;
}

// EQ and compressor looks.
struct EqRow {
    int index;
    const char* caption;
    int min, max, param, group;
    // Selects the whole knob look in buildEq(): control type 3, bevel, align 1 and slider size
    // 140.
    bool knob;
    int valueLabWidth, left, top, width, height;
};
// Group 9 is the EQ, 5 the compressor and 11 the routing row. Ranges belong to the single row and
// not to its caption: Freq starts at -11 in 2193, 2199 and 2203 but at 0 in 2209 and 2215. The
// compressor repeats a block of six, Attack to MakeUp, three times, each 12 indices and 210 pixels
// after the last: Attack is 2245 at 273, 2257 at 483 and 2269 at 693.
constexpr EqRow kEqRows[] = {
    {2189, "In/Out", 0, 1, 104, 9, false, 50, 22, 38, 50, 32},
    {2191, "Gain", -127, 48, 107, 9, true, 52, 119, 26, 60, 80},
    {2193, "Freq", -11, 127, 108, 9, true, 60, 119, 111, 60, 80},
    {2195, "Out Gain", -127, 48, 107, 9, true, 52, 32, 89, 60, 80},
    {2197, "Gain", -127, 48, 107, 9, true, 52, 205, 26, 60, 80},
    {2199, "Freq", -11, 127, 108, 9, true, 60, 205, 111, 60, 80},
    {2201, "Gain", -127, 48, 107, 9, true, 52, 293, 26, 60, 80},
    {2203, "Freq", -11, 127, 108, 9, true, 60, 293, 111, 60, 80},
    {2205, "Width", 0, 151, 109, 9, true, 45, 357, 74, 60, 80},
    {2207, "Gain", -127, 48, 107, 9, true, 52, 444, 26, 60, 80},
    {2209, "Freq", 0, 127, 108, 9, true, 60, 444, 111, 60, 80},
    {2211, "Width", 0, 151, 109, 9, true, 45, 507, 74, 60, 80},
    {2213, "Gain", -127, 48, 107, 9, true, 52, 594, 26, 60, 80},
    {2215, "Freq", 0, 127, 108, 9, true, 60, 594, 111, 60, 80},
    {2217, "Width", 0, 150, 109, 9, true, 45, 657, 74, 60, 80},
    {2231, "In/Out", 0, 1, 104, 5, false, 50, 22, 45, 50, 32},
    {2233, "SC Input", 0, 2, 105, 5, false, 70, 22, 87, 70, 32},
    {2235, "Fdbk Com Prs", 0, 1, 104, 5, false, 50, 22, 135, 70, 32},
    {2237, "Out Gain", -128, 48, 107, 5, true, 52, 115, 25, 70, 80},
    {2239, "ComPrsChar", 0, 2, 106, 5, false, 70, 186, 25, 70, 32},
    {2241, "Crossover 1", -11, 127, 108, 5, true, 60, 115, 111, 70, 80},
    {2243, "Crossover 2", -11, 127, 108, 5, true, 60, 186, 111, 70, 80},
    {2245, "Attack", 0, 254, 110, 5, true, 60, 273, 26, 60, 80},
    {2247, "Release", 0, 255, 111, 5, true, 60, 337, 26, 60, 80},
    {2249, "Smth", 0, 254, 110, 5, true, 60, 401, 26, 60, 80},
    {2251, "Ratio", 0, 89, 112, 5, true, 60, 273, 111, 60, 80},
    {2253, "Threshold", -127, 0, 107, 5, true, 52, 337, 111, 60, 80},
    {2255, "MakeUp", -128, 48, 107, 5, true, 52, 401, 111, 60, 80},
    {2257, "Attack", 0, 254, 110, 5, true, 60, 483, 26, 60, 80},
    {2259, "Release", 0, 255, 111, 5, true, 60, 547, 26, 60, 80},
    {2261, "Smth", 0, 254, 110, 5, true, 60, 611, 26, 60, 80},
    {2263, "Ratio", 0, 89, 112, 5, true, 60, 483, 111, 60, 80},
    {2265, "Threshold", -127, 0, 107, 5, true, 52, 547, 111, 60, 80},
    {2267, "MakeUp", -128, 48, 107, 5, true, 52, 611, 111, 60, 80},
    {2269, "Attack", 0, 254, 110, 5, true, 60, 693, 26, 60, 80},
    {2271, "Release", 0, 255, 111, 5, true, 60, 757, 26, 60, 80},
    {2273, "Smth", 0, 254, 110, 5, true, 60, 821, 26, 60, 80},
    {2275, "Ratio", 0, 89, 112, 5, true, 60, 693, 111, 60, 80},
    {2277, "Threshold", -127, 0, 107, 5, true, 52, 757, 111, 60, 80},
    {2279, "MakeUp", -128, 48, 107, 5, true, 52, 821, 111, 60, 80},
    {2282, "Order", 0, 1, 113, 11, false, 120, 323, 3, 182, 21},
    {2283, "Bypass", 0, 1, 114, 11, false, 140, 535, 3, 210, 21},
    {2284, "Mode", 0, 1, 115, 11, false, 90, 140, 3, 132, 21},
};

std::vector<ControlDescriptor> buildEq()
{
    std::vector<ControlDescriptor> rows;
    for (const EqRow& r : kEqRows) {
        const bool routing = r.group == 11;
        const bool visible = !(r.index == 2282 || r.index == 2283);
        // Three looks result. Gain 2191 is a knob: back style 0, type 3, align 1, bevel, slider
        // 140. In/Out 2189 is neither knob nor routing and gets 0 for all of these. Mode 2284 is
        // routing: back style 1 and align 1, but type 0 and no bevel.
        rows.push_back(row(r.index, r.left, r.top, r.width, r.height, visible, routing ? 1 : 0, r.caption,
                           kDomainSetup, r.min, r.max, r.param, r.group, r.knob ? 3 : 0, r.valueLabWidth,
                           r.knob || routing ? 1 : 0, r.knob, r.knob ? 140 : 0));
    }
    return rows;
}

} // namespace

std::span<const ControlDescriptor> masterFXRows()
{
    // Built on the first call, which C++ makes safe against concurrent first calls. The vector is
    // const, so the span's addresses do not move.
    static const std::vector<ControlDescriptor> rows = buildMaster();
    return rows;
}

std::span<const ControlDescriptor> setupFXRows()
{
    static const std::vector<ControlDescriptor> rows = buildSetup();
    return rows;
}

const ControlDescriptor& setupAuxFXChannelRow()
{
    static const ControlDescriptor r =
        row(1022, 20, 410, 194, 22, true, 1, "AUX FX Channel", kDomainSetup, 0, 15, 60, 3, 0, 100, 1, false, 0);
    return r;
}

// These are the numbers from 3162 to 3175 for which buildSetup() makes no row, so a row added
// there for one of them means taking it out here. The array is static because the returned span
// only points at it.
std::span<const int> setupFXUndescribed()
{
    static constexpr int numbers[] = {3163, 3165, 3166, 3168, 3170, 3172};
    return numbers;
}

std::span<const ControlDescriptor> setupEQRows()
{
    static const std::vector<ControlDescriptor> rows = buildEq();
    return rows;
}

} // namespace descriptors
