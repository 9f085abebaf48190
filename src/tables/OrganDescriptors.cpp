/*
 * Holds the constant rows that give the organ window's controls their position, caption, range,
 * value-text kind and panel group, and computes the window's layout. Small constexpr helpers fill
 * in the columns that a panel's rows share, and the accessors hand the tables out as spans. The
 * rest is built on each call: organDspRows patches a copy of the standard DSP page, and
 * organPanelRects stacks the panels one under another. organRowTops reads those rectangles, so it
 * follows a layout change by itself.
 */
#include "tables/OrganDescriptors.h"

#include "tables/ProgramDescriptors.h"

#include <cstring>

namespace descriptors {

namespace {

constexpr int T = kProgramTpn;
constexpr int O = kDomainOrgan;

// ---- EQ: knobs 60 x 80 on brushed metal, group 255 ----
constexpr ControlDescriptor eqRow(int index, const char* caption, int min, int max, int kind, int left, int top)
{
    // The index fills two fields, and the rows written out by hand below repeat it in the same
    // way; change the two together.
    return {index, left, top, 60, 80, true, 2, index, caption, O, min, max, 0, 0, kind, kGroupOrganEq, T,
            3, 60, 1, false, true, 0};
}
// Four bands, each with gain above frequency and width to their right. The first and last band
// take their width from 64 and 65, outside the run 28-37, so an index cannot be computed from the
// band number. Kind 2 with 0 to 127 covers exactly the inputs for which Zuv_25088_Frq has a
// frequency, and kind 3 doubles the value, so a width of -64 reads "-128 ST".
constexpr ControlDescriptor kEq[] = {
    eqRow(28, "Gain", -120, 120, 1, 35, 30),  eqRow(29, "Freq", 0, 127, 2, 35, 122),
    eqRow(64, "Width", -64, 64, 3, 99, 78),   eqRow(30, "Gain", -120, 120, 1, 180, 30),
    eqRow(31, "Freq", 0, 127, 2, 180, 122),   eqRow(32, "Width", -64, 64, 3, 244, 78),
    eqRow(33, "Gain", -120, 120, 1, 325, 30), eqRow(34, "Freq", 0, 127, 2, 325, 122),
    eqRow(35, "Width", -64, 64, 3, 389, 78),  eqRow(36, "Gain", -120, 120, 1, 472, 30),
    eqRow(37, "Freq", 0, 127, 2, 472, 122),   eqRow(65, "Width", -64, 64, 3, 535, 78),
};

// ---- Drawbars 72-80 (16' to 1', 54 pixels apart) and the knobs under them ----
constexpr std::array<ControlDescriptor, 9> makeDrawbars()
{
    std::array<ControlDescriptor, 9> rows{};
    // Index and left edge step together: k = 8 gives index 80 at left 608.
    for (int k = 0; k < 9; ++k)
        rows[k] = {72 + k, 176 + 54 * k, 29, 40, 164, true, 0, 72 + k, "", O, 0, 8, 0, 0, 25, kGroupDrawbars, T,
                   77, 30, 0, true, true, 120};
    return rows;
}
constexpr auto kDrawbars = makeDrawbars();

constexpr std::array<ControlDescriptor, 9> makeDrawbarKnobs()
{
    std::array<ControlDescriptor, 9> rows{};
    // The top, 193, is where the drawbars end (29 + 164), so a change to their top or height has
    // to be repeated here. Starting 6 further left and being 10 wider keeps each knob roughly
    // centred under its drawbar.
    for (int k = 0; k < 9; ++k)
        rows[k] = {14 + k, 170 + 54 * k, 193, 50, 80, true, 2, 14 + k, "", O, -12, 127, 0, 0, 10, kGroupDrawbars, T,
                   3, 48, 1, false, true, 0};
    return rows;
}
constexpr auto kDrawbarKnobs = makeDrawbarKnobs();

constexpr ControlDescriptor kDrawbarSettings[] = {
    {7, -413, 38, 65, 33, false, 0, 7, "Mode", O, 0, 1, 0, 0, 22, kGroupDrawbars, T, 0, 65, 0, false, true, 0},
    {8, 33, 38, 65, 33, true, 0, 8, "Steps", O, 0, 1, 0, 0, 23, kGroupDrawbars, T, 0, 65, 0, false, true, 0},
};

// ---- Miscellaneous panel, group 323 ----
constexpr ControlDescriptor miscRow(int index, const char* caption, int min, int max, int kind, int cntType,
                                    int valueLabWidth, int left, int top, int width, int height, int backStyle)
{
    // The parameters put caption and range first and geometry last, while the row wants geometry
    // right after the index. Nearly all of them are plain ints, so a swapped pair would still
    // compile.
    return {index, left, top, width, height, true, backStyle, index, caption, O, min, max, 0, 0, kind,
            kGroupOrganMisc, T, cntType, valueLabWidth, 1, false, true, 0};
}
// Ranges fit the texts of their kind: Leak Mode 0 to 5 matches the six entries of kLeakModes, and
// a larger max would offer values without a text. Leakage runs from "-96 dB" at 0 to "0 dB" at
// 127, where -0.115 is truncated.
constexpr ControlDescriptor kMisc[] = {
    miscRow(5, "PreAmp Response", 0, 1, 0, 1, 120, 100, 27, 124, 24, 0),
    miscRow(12, "Leakage", 0, 127, 4, 3, 60, 250, 30, 60, 80, 2),
    miscRow(24, "Vol Adj", -96, 96, 8, 3, 60, 330, 30, 60, 80, 2),
    miscRow(67, "Leak Mode", 0, 5, 5, 0, 60, 1100, 60, 135, 24, 0),
    miscRow(68, "Speed Control", 0, 1, 6, 0, 60, 410, 30, 170, 24, 0),
    miscRow(69, "Vib Chor Control", 0, 1, 0, 1, 120, 410, 60, 120, 24, 0),
    miscRow(70, "Vib Chor Sel", 0, 5, 7, 0, 60, 410, 90, 170, 24, 0),
    miscRow(87, "Vantor Pedal", 0, 3, 9, 0, 100, 630, 30, 170, 24, 0),
};
// These are layer controls: 22 and 23 here are not the organ controls 22 (a drawbar knob) and 23
// (Wheel Vol Map). An index identifies a control only together with its domain.
constexpr ControlDescriptor kMiscLayer[] = {
    {22, 380, 60, 110, 16, true, 0, 22, "Sus Pedal", kDomainLayer, 0, 3, 0, 621, 0, kGroupOrganMisc, T, 0, 40, 1,
     false, true, 0},
    {23, 380, 83, 110, 16, true, 0, 23, "Sos Pedal", kDomainLayer, 0, 1, 0, 0, 0, kGroupOrganMisc, T, 1, 120, 1,
     false, true, 0},
};

// ---- Percussion and key click, group 253 ----
constexpr ControlDescriptor percRow(int index, const char* caption, int min, int max, int kind, int cntType,
                                    int valueLabWidth, int align, bool bevel, int left, int top, int width,
                                    int height, int backStyle)
{
    return {index, left, top, width, height, true, backStyle, index, caption, O, min, max, 0, 0, kind,
            kGroupPercussion, T, cntType, valueLabWidth, align, bevel, true, 0};
}
constexpr ControlDescriptor knob(int index, const char* caption, int min, int max, int kind, int left, int top,
                                 int width, int height)
{
    // In the rows written out in this file, cntType 3 goes with backStyle 2, and the other types
    // with 0.
    return percRow(index, caption, min, max, kind, 3, 50, 0, false, left, top, width, height, 2);
}
constexpr ControlDescriptor choice(int index, const char* caption, int min, int max, int kind, int valueLabWidth,
                                   int top)
{
    // Left, width and height are fixed so that the choices form one column and only top varies.
    return percRow(index, caption, min, max, kind, 0, valueLabWidth, 1, false, 28, top, 152, 24, 0);
}
// Rows 52-55, 56-59 and 60-63 are three columns of four knobs, 79 apart, with a caption on the top
// knob only. Limits follow the kinds: kind 24 reads "0 dB" at 192 and has no text above it, kind
// 16 counts tenths, so 240 reads "24.0 dB", and kind 18 has " None" at 0, which Steel Bar allows
// and the two harmonics, starting at 1, do not.
constexpr ControlDescriptor kPercussion[] = {
    percRow(9, "Key Click   On/Off", 0, 1, 26, 1, 120, 1, false, 630, 56, 120, 24, 0),
    knob(40, "Pitch", 1, 120, 0, 870, 172, 78, 78),
    knob(41, "Volume", 0, 192, 24, 620, 93, 78, 78),
    knob(42, "Decay", 0, 255, 20, 670, 172, 78, 78),
    percRow(43, "Percussion On/Off", 0, 1, 26, 1, 120, 1, false, 28, 33, 129, 24, 0),
    choice(44, "Harmonic", 0, 1, 14, 60, 106),
    choice(45, "Decay", 0, 1, 6, 60, 81),
    choice(46, "Volume", 0, 1, 13, 60, 56),
    choice(47, "Steel Bar", 0, 9, 18, 90, 285),
    choice(48, "Low Harm", 1, 9, 18, 90, 233),
    choice(49, "High Harm", 1, 9, 18, 90, 258),
    knob(50, "Vel Track", 0, 100, 15, 720, 93, 78, 78),
    knob(51, "Vel Attack", 0, 100, 15, 74, 142, 60, 80),
    knob(52, "Perc Level", 0, 240, 16, 283, 14, 60, 80),
    knob(53, "", 0, 240, 16, 283, 93, 60, 80),
    knob(54, "", 0, 240, 16, 283, 172, 60, 80),
    knob(55, "", 0, 240, 16, 283, 251, 60, 80),
    knob(56, "Decay Time", 0, 255, 17, 359, 14, 64, 80),
    knob(57, "", 0, 255, 17, 359, 93, 64, 80),
    knob(58, "", 0, 255, 17, 359, 172, 64, 80),
    knob(59, "", 0, 255, 17, 359, 251, 64, 80),
    knob(60, "Org Level", -120, 120, 16, 439, 14, 60, 80),
    knob(61, "", -120, 120, 16, 439, 93, 60, 80),
    knob(62, "", -120, 120, 16, 439, 172, 60, 80),
    knob(63, "", -120, 120, 16, 439, 251, 60, 80),
    knob(66, "Retrig Thresh", 0, 192, 24, 820, 93, 78, 78),
    percRow(81, "Note Attack", 0, 2, 21, 0, 70, 1, true, 630, 275, 150, 24, 0),
    percRow(82, "Note Release", 0, 1, 21, 0, 70, 1, true, 630, 302, 150, 24, 0),
    knob(83, "Random", 0, 100, 15, 770, 172, 78, 78),
};

// ---- Tone wheel (organ layout of the shared controls) ----
constexpr ControlDescriptor kToneWheelOrgan[] = {
    {3, -1570, 62, 170, 24, true, 0, 3, "Num of Tone Wheels", O, 24, 91, 0, 0, 0, kGroupToneWheel, T, 5, 60, 1, true,
     true, 140},
    {85, 120, 88, 270, 24, true, 0, 85, "Lower XPose", O, -128, 127, 0, 0, 10, kGroupToneWheel, T, 2, 50, 1, true, true,
     140},
    {13, 16, 147, 170, 24, true, 0, 13, "Organ Map", O, 0, 3, 0, 0, 11, kGroupToneWheel, T, 0, 80, 1, false, true, 0},
    {23, 16, 171, 170, 24, true, 0, 23, "Wheel Vol Map", O, 0, 3, 0, 0, 12, kGroupToneWheel, T, 0, 80, 1, false, true,
     0},
    {25, 21, 61, 60, 80, true, 2, 25, "Upper Vol", O, -96, 24, 0, 0, 8, kGroupToneWheel, T, 3, 60, 1, false, true, 0},
};
// Upper XPose lines up under the organ's Lower XPose, with the same left edge and size and a top
// of 110 after 88. The two ranges are equally long but shifted by 40.
constexpr ControlDescriptor kToneWheelLayer[] = {
    {0, 16, 31, 307, 24, true, 0, 0, "Upper Tonewheel Keymap", kDomainLayer, 0, 999, 0, 0, 0, kGroupToneWheel, T, 0,
     170, 1, false, true, 0},
    {2, 120, 110, 270, 24, true, 0, 2, "Upper XPose", kDomainLayer, -168, 87, 0, 0, 0, kGroupToneWheel, T, 2, 50, 1,
     true, true, 140},
};
// These rows carry groups 101 and 111 instead of kGroupToneWheel, and the group decides which
// panel repaints a changed value.
constexpr ControlDescriptor kToneWheelCommon[] = {
    {100, 185, 8, 75, 17, true, 0, 100, "Globals", kDomainCommon, 0, 1, 1, 0, 0, 101, T, 1, 120, 1, false, true, 0},
    {37, 220, 147, 160, 17, true, 0, 37, "Bend Range Up", kDomainCommon, -123, 123, 1, 0, 0, 111, T, 5, 70, 1, true,
     true, 50},
    {53, 220, 171, 160, 17, true, 0, 53, "Bend Range Dn", kDomainCommon, -123, 123, 1, 0, 0, 111, T, 5, 70, 1, true,
     true, 140},
};

// ---- Output ----
constexpr ControlDescriptor kOutputLayer[] = {
    {76, 16, 60, 60, 183, true, 0, 76, "Level", kDomainLayer, -96, 24, 0, 0, 0, 113, T, 4, 50, 0, true, true, 120},
};
constexpr ControlDescriptor kOutputCommon[] = {
    {55, 104, 60, 60, 80, true, 2, 55, "Out Gain", kDomainCommon, -96, 24, 0, 0, 0, 113, T, 3, 40, 1, false, true, 0},
    {57, 116, 150, 106, 35, true, 0, 57, "OutPan Mode", kDomainCommon, 0, 1, 0, 0, 0, 113, T, 0, 100, 0, false, true,
     0},
    {58, 164, 60, 60, 80, true, 2, 58, "Out Pan", kDomainCommon, -64, 64, 0, 0, 0, 113, T, 3, 40, 1, false, true, 0},
};

} // namespace

// The spans refer to constant arrays with static storage, so they stay valid for the whole run.
std::span<const ControlDescriptor> organEqRows() { return kEq; }
std::span<const ControlDescriptor> organDrawbarRows() { return kDrawbars; }
std::span<const ControlDescriptor> organDrawbarKnobRows() { return kDrawbarKnobs; }
std::span<const ControlDescriptor> organDrawbarSettingRows() { return kDrawbarSettings; }
std::span<const ControlDescriptor> organMiscRows() { return kMisc; }
std::span<const ControlDescriptor> organMiscLayerRows() { return kMiscLayer; }
std::span<const ControlDescriptor> organPercussionRows() { return kPercussion; }
std::span<const ControlDescriptor> organToneWheelOrganRows() { return kToneWheelOrgan; }
std::span<const ControlDescriptor> organToneWheelLayerRows() { return kToneWheelLayer; }
std::span<const ControlDescriptor> organToneWheelCommonRows() { return kToneWheelCommon; }
std::span<const ControlDescriptor> organOutputLayerRows() { return kOutputLayer; }
std::span<const ControlDescriptor> organOutputCommonRows() { return kOutputCommon; }

std::array<ControlDescriptor, 19> organDspRows()
{
    // The standard page's rows, with what the organ layer does differently.
    std::array<ControlDescriptor, 19> rows{};
    const auto standard = dspPageRows();
    for (std::size_t i = 0; i < rows.size() && i < standard.size(); ++i) {
        // Works on a copy, so the standard page keeps its own captions, ranges and group.
        ControlDescriptor r = standard[i];
        r.group = kGroupOrganDsp;
        // Matching on the index instead of the position keeps each change on its control if the
        // standard rows are reordered. A row without a case changes only its group.
        switch (r.index) {
        case 210: r.caption = "Key Track"; r.min = -100; r.max = 100; break;
        case 211: case 213: case 215: case 216: r.min = -96; r.max = 96; break;
        case 218: r.min = -128; r.max = 127; break;
        case 220: r.caption = "Key Track"; break;
        case 228: r.caption = "Hz"; break;
        default: break;
        }
        rows[i] = r;
    }
    return rows;
}

// Assignment order matters, because each panel is placed from rectangles already filled in. Placed
// too early, a panel would read a zero rectangle and land at top 4. Heights add up downwards:
// rectangle 0 ends at 272, so rectangle 2 starts at 276 and rectangle 3 at 387.
std::array<OrganRect, kOrganRects> organPanelRects()
{
    std::array<OrganRect, kOrganRects> r{};
    constexpr int64_t margin = 4, firstTop = 62, gap = 4, full = 1004;
    auto below = [&](int above) { return r[above].top + r[above].height + gap; };
    r[0] = {margin, firstTop, 500, 210};
    // Takes what rectangle 0 leaves of the full width: left 508, width 500, ending at 1008 like
    // the full-width panels.
    r[1] = {r[0].width + margin + gap, r[0].top, full - r[0].width - gap, 210};
    r[2] = {margin, below(0), full, 107};
    r[3] = {margin, below(2), 260, 280};
    // The drawbar panel starts where the output panel ends.
    r[4] = {r[3].width + margin, r[3].top, full - r[3].width - gap, 280};
    // From here the numbers leave screen order: 10, 11 and 9 stand between 3 and 5.
    r[10] = {margin, below(3), full, 350};
    r[11] = {margin, below(10), full, 132};
    r[9] = {margin, below(11), full, 270};
    r[5] = {margin, below(9), full, 130};
    r[6] = {margin, below(5), 500, 130};
    r[7] = {r[6].width + margin + gap, r[6].top, full - r[6].width - gap, 130};
    // below(6) would give the same top, since 6 and 7 share top and height.
    r[8] = {margin, below(7), full, 196};
    return r;
}

std::array<int64_t, kOrganRects> organRowTops()
{
    const auto r = organPanelRects();
    std::array<int64_t, kOrganRects> y{};
    // Maps each row to one rectangle in screen order. Where two panels stand side by side one is
    // enough, as they share a top: row 2 uses 4 for 3 and 4, row 7 uses 7 for 6 and 7. Row 3 reads
    // rectangle 10 and gets 671. A panel moved to another place in the stack needs its entry moved
    // here too.
    constexpr int kRowRect[9] = {0, 2, 4, 10, 11, 9, 5, 7, 8};
    for (int row = 0; row < 9; ++row)
        y[static_cast<std::size_t>(row)] = r[static_cast<std::size_t>(kRowRect[row])].top;
    return y;
}

} // namespace descriptors
