/*
 * Holds the editor's control tables for a program's layer and common domains as compile-time
 * arrays of ControlDescriptor and hands them out by page. Small constexpr helpers fill in the
 * columns that a table's rows share and put the arguments into the record's field order, so a
 * table line states only what varies. The arrays are private to an unnamed namespace, and most
 * accessors at the end return spans over them without copying. The algorithm blocks and info-page
 * rows are generated by loops at compile time. The FX routing rows depend on a style, so they are
 * completed on request and returned as an array by value.
 */
#include "tables/ProgramDescriptors.h"

namespace descriptors {

// Scans in order and returns the first row whose index matches; xIndex plays no part, so 76 in the
// output table finds "Output" and not slot 302, which has 76 as its xIndex. The pointer leads into
// the storage behind the span: it lasts for the static tables, but an array from fxRoutingRows
// must be kept in a variable while the pointer is in use. Search one domain's rows at a time,
// since slot 84 is "Pan Table" in the layer domain and "Insert FX" in the common one.
const ControlDescriptor* findRow(std::span<const ControlDescriptor> rows, int index)
{
    // The loop variable has to be a reference. With a copy, the returned address would point at a
    // local that ends with the iteration.
    for (const ControlDescriptor& r : rows)
        if (r.index == index)
            return &r;
    // An empty span ends here too, so a caller must test for null unless it knows that the row
    // exists, as globalsRow does.
    return nullptr;
}

namespace {

// One-letter names keep the table lines short, and the unnamed namespace keeps them from clashing
// with other source files. L and C fill the domain type column, which separates the layer's slot
// numbers from the common ones.
constexpr int L = kDomainLayer;
constexpr int C = kDomainCommon;
constexpr int T = kProgramTpn;
// Goes into the paramType column where plain rows have 0, for example in slot 14 with its range 0
// to 998.
constexpr int S = kParamTypeSource;

// ---- LAYER page: the columns of its table; every row Domain 0, Param 0, Group 323, Align 1,
// with a caption, visible, BackStyle 0.
constexpr ControlDescriptor layerRow(int index, const char* caption, int min, int max, int paramType, int cntType,
                                     int valueLabWidth, bool hasBevel, int sliderSize, int left, int top, int width,
                                     int height)
{
    // The initialiser is positional: slot, geometry, visible, backStyle, then xIndex, caption,
    // domain type, range, domain, paramType, param, group and the columns for the control's look.
    // Nearly all of these are integers, so two swapped values would still compile and only show as
    // a misplaced or wrongly ranged control. The helper's own parameters come in another order,
    // with the geometry last. The same holds for most helpers below.
    return {index, left, top, width, height, true, 0,
            index, caption, L, min, max, 0, paramType, 0, group::kLayerPage, T,
            cntType, valueLabWidth, 1, hasBevel, true, sliderSize};
}

// Slots 12 to 27 run on from the key map rows 0 to 9 and the velocity rows 10 and 11. The left
// column starts at 70 and steps down by 23 (14, 37, 60 and so on to 175); "Trigger" shares its
// first line, starting at 239 where "PB Mode" ends at 70 + 140 = 210. Slot 22 is the one row in
// these tables whose paramType is neither 0 nor S.
constexpr ControlDescriptor kLayerPage[] = {
    layerRow(12, "PB Mode", 0, 2, 0, 0, 60, false, 0, 70, 14, 140, 24),
    layerRow(13, "Trigger", 0, 1, 0, 0, 70, false, 0, 239, 14, 116, 24),
    layerRow(14, "Delay Control", 0, 998, S, 0, 120, false, 0, 70, 37, 200, 24),
    layerRow(15, "Min Delay", 0, 255, 0, 2, 60, true, 160, 70, 60, 286, 24),
    layerRow(16, "Max Delay", 0, 255, 0, 2, 60, true, 160, 70, 83, 286, 24),
    layerRow(17, "Enable", 0, 998, S, 0, 120, false, 0, 70, 106, 200, 24),
    layerRow(18, "Enable Sense", 0, 1, 0, 0, 100, false, 0, 70, 129, 200, 24),
    layerRow(19, "Enable Min", -127, 127, 0, 2, 35, true, 140, 70, 152, 286, 24),
    layerRow(20, "Enable Max", -127, 127, 0, 2, 35, true, 140, 70, 175, 286, 24),
    layerRow(21, "Opaque", 0, 1, 0, 1, 120, false, 0, 380, 14, 110, 17),
    layerRow(22, "Sustain Pedal", 0, 3, 621, 0, 40, false, 0, 380, 60, 110, 16),
    layerRow(23, "Sostenuto Pedal", 0, 1, 0, 1, 120, false, 0, 380, 83, 110, 16),
    layerRow(24, "Freeze Pedal", 0, 1, 0, 1, 120, false, 0, 380, 106, 110, 16),
    layerRow(25, "Ignore Release", 0, 1, 0, 1, 120, false, 0, 380, 129, 110, 16),
    layerRow(26, "Hold Through Att", 0, 1, 0, 1, 120, false, 0, 380, 152, 110, 16),
    layerRow(27, "Hold Until Decay ", 0, 1, 0, 1, 120, false, 0, 380, 175, 110, 16),
};

// ---- KEYMAP page: Domain 0, Param 0, Align 1, with a caption, visible, BackStyle 0.
constexpr ControlDescriptor keymapRow(int index, const char* caption, int min, int max, int paramType, int group,
                                      int cntType, int valueLabWidth, bool hasBevel, int sliderSize, int left, int top,
                                      int width, int height)
{
    // Unlike the layer page, the group is an argument here, because one row of the page belongs to
    // a group of its own.
    return {index, left, top, width, height, true, 0,
            index, caption, L, min, max, 0, paramType, 0, group, T,
            cntType, valueLabWidth, 1, hasBevel, true, sliderSize};
}

constexpr int KM = group::kKeymapPage;
// Slot order is not screen order: "Timbre Shift" is slot 7 but sits at top 128, between "XPose" at
// 105 and "KeyTrack" at 151. "Stereo" has its own group, so selecting rows by KM alone leaves it
// out. The tracking ranges differ on purpose of the parameter, 120 either way for key and 123 for
// velocity, and should not be evened out.
constexpr ControlDescriptor kKeymapPage[] = {
    keymapRow(0, "Key Map 1", 0, 5120, 0, KM, 0, 170, false, 0, 20, 27, 230, 22),
    keymapRow(1, "Key Map 2", 0, 5120, 0, KM, 0, 170, false, 0, 20, 50, 230, 22),
    keymapRow(2, "XPose", -128, 127, 0, KM, 2, 80, true, 140, 20, 105, 300, 22),
    keymapRow(3, "KeyTrack", -120, 120, 0, KM, 2, 80, true, 140, 20, 151, 300, 22),
    keymapRow(4, "Vel Track", -123, 123, 0, KM, 2, 80, true, 140, 20, 174, 300, 22),
    keymapRow(5, "Alt Method", 0, 1, 0, KM, 0, 120, false, 0, 290, 73, 199, 22),
    keymapRow(6, "Stereo", 0, 1, 0, group::kStereoSwitch, 1, 120, false, 0, 93, 7, 70, 18),
    keymapRow(7, "Timbre Shift", -60, 60, 0, KM, 2, 80, true, 140, 20, 128, 300, 22),
    keymapRow(8, "Playback Mode", 0, 3, 0, KM, 0, 120, false, 0, 290, 27, 199, 22),
    keymapRow(9, "Alt Control", 0, 998, S, KM, 0, 120, false, 0, 290, 50, 199, 22),
};

// ---- OUTPUT page (and the output level 76): Domain 0, Param 0, visible.
constexpr ControlDescriptor outputRow(int index, int xIndex, const char* caption, int min, int max, int paramType,
                                      int group, int cntType, int valueLabWidth, int align, bool hasBevel,
                                      bool hasCaption, int sliderSize, int left, int top, int width, int height,
                                      int backStyle)
{
    // The one helper that takes xIndex separately; the others write the slot number into both
    // fields.
    return {index, left, top, width, height, true, backStyle,
            xIndex, caption, L, min, max, 0, paramType, 0, group, T,
            cntType, valueLabWidth, align, hasBevel, hasCaption, sliderSize};
}

constexpr int OP = group::kOutputPage;
// Slots 76 and 302 are two controls with the same xIndex, 76, and the same range, -96 to 24, in
// different groups. Their distinct index values let findRow tell them apart; a change to one range
// needs the same change in the other. Slot 76 is in the DSP page's group although it is listed
// here, so code that gathers that page by group must look at this table as well as dspPageRows.
constexpr ControlDescriptor kOutputPage[] = {
    outputRow(76, 76, "Output", -96, 24, 0, group::kDspPage, 4, 50, 0, true, true, 120, 24, 10, 60, 183, 0),
    outputRow(79, 79, "Pan 1", -64, 64, 0, OP, 3, 60, 0, false, true, 0, 144, 16, 60, 80, 2),
    outputRow(80, 80, "Pan 2", -64, 64, 0, OP, 3, 60, 0, false, true, 0, 206, 16, 60, 80, 2),
    outputRow(83, 83, "Cross Fade", 0, 998, S, OP, 0, 100, 1, false, true, 0, 280, 84, 171, 24, 0),
    outputRow(84, 84, "Pan Table", 0, 9, 0, OP, 0, 100, 1, false, true, 0, 280, 39, 171, 24, 0),
    outputRow(85, 85, "XFade Sense", 0, 1, 0, OP, 0, 100, 1, false, true, 0, 280, 107, 171, 24, 0),
    outputRow(275, 275, "Out Main/Sub", 0, 1, 0, OP, 11, 0, 0, false, false, 0, 30, 30, 34, 11, 0),
    outputRow(302, 76, "Level", -96, 24, 0, OP, 4, 50, 0, true, true, 120, 82, 16, 60, 183, 0),
    outputRow(320, 320, "Pan Mode", 0, 3, 0, OP, 0, 100, 1, false, true, 0, 280, 16, 171, 24, 0),
    outputRow(323, 323, "Out Gain", -96, 48, 0, OP, 3, 40, 1, false, true, 140, 144, 110, 60, 80, 2),
    outputRow(325, 325, "Out Pan Mode", 0, 1, 0, OP, 0, 80, 1, false, true, 0, 280, 160, 171, 24, 0),
    outputRow(326, 326, "Out Pan", -64, 64, 0, OP, 3, 40, 1, false, true, 140, 206, 110, 60, 80, 2),
};

// ---- DSP page: Domain 0, Param 0, Group 365, Align 0, no bevel, with a caption, SliderSize 0,
// visible. Two kinds of row.
enum class DspKind { Knob, Source };
// Derives every column that depends on the kind of control from one argument, so a row cannot mix
// a knob's size with a source selector's paramType.
constexpr ControlDescriptor dspRow(int index, const char* caption, DspKind kind, int min, int max, int left, int top)
{
    const bool knob = kind == DspKind::Knob;
    // A knob becomes 74 x 78 with CntType 3, paramType 0 and BackStyle 2; a source becomes 110 x
    // 40 with CntType 0, paramType S and BackStyle 0. So slot 212 ends at 460 + 110 = 570, and
    // slot 213 begins at 572.
    return {index, left, top, knob ? 74 : 110, knob ? 78 : 40, true, knob ? 2 : 0,
            index, caption, L, min, max, 0, knob ? 0 : S, 0, group::kDspPage, T,
            knob ? 3 : 0, knob ? 90 : 110, 0, false, true, 0};
}

constexpr auto K = DspKind::Knob;
constexpr auto SRC = DspKind::Source;
// Two strips share the page: slots 210 to 217 start at top 174, slots 218 to 228 at top 30.
// Neighbours are 2 apart, so a knob moves the next control on by 76 (308 to 384) and a source by
// 112 (460 to 572). In each strip "Source 2" sits 44 below "Source 1" and has the same left.
// Captions repeat between the strips, so only the slot number identifies a row.
constexpr ControlDescriptor kDspPage[] = {
    dspRow(210, "KeyTrack", K, -120, 120, 308, 174),
    dspRow(211, "Vel Track", K, -123, 123, 384, 174),
    dspRow(212, "Source 1", SRC, 0, 998, 460, 174),
    dspRow(213, "Depth", K, -123, 123, 572, 174),
    dspRow(214, "Depth Ctl", SRC, 0, 998, 648, 174),
    dspRow(215, "Min Depth", K, -123, 123, 760, 174),
    dspRow(216, "Max Depth", K, -123, 123, 836, 174),
    dspRow(217, "Source 2", SRC, 0, 998, 460, 218),
    dspRow(218, "Coarse", K, 0, 127, 80, 30),
    dspRow(219, "Fine", K, -100, 100, 156, 30),
    dspRow(220, "KeyTrack", K, -120, 120, 308, 30),
    dspRow(221, "Vel Track", K, -123, 123, 384, 30),
    dspRow(222, "Source 1", SRC, 0, 998, 460, 30),
    dspRow(223, "Depth", K, -123, 123, 572, 30),
    dspRow(224, "Depth Ctl", SRC, 0, 998, 648, 30),
    dspRow(225, "Min Depth", K, -123, 123, 760, 30),
    dspRow(226, "Max Depth", K, -123, 123, 836, 30),
    dspRow(227, "Source 2", SRC, 0, 998, 460, 74),
    dspRow(228, "Output", K, -100, 100, 232, 30),
};

// ---- ASR page: Domain 0, Min 0, Param 0, Align 0, Top 27, BackStyle 2, with a caption.
constexpr ControlDescriptor asrRow(int index, const char* caption, int max, int paramType, int group, int cntType,
                                   int valueLabWidth, bool hasBevel, int sliderSize, int left, int width, int height)
{
    // Min and top are written in here, which lets a table line give just the max, the left edge
    // and the size.
    return {index, left, 27, width, height, true, 2,
            index, caption, L, 0, max, 0, paramType, 0, group, T,
            cntType, valueLabWidth, 0, hasBevel, true, sliderSize};
}

// The second ASR repeats the first one 506 further right: "Delay" moves from 60 to 566 and "Mode"
// from 390 to 896. Slots go up by 5 in the same order, 86 to 91 for "Trigger". The three times of
// each ASR have a group of their own, while trigger and mode of both share the page's group.
constexpr ControlDescriptor kAsrPage[] = {
    asrRow(86, "Trigger", 998, S, group::kAsrPage, 0, 110, true, 0, 270, 110, 32),
    asrRow(87, "Mode", 2, 0, group::kAsrPage, 0, 72, true, 0, 390, 72, 32),
    asrRow(88, "Delay", 249, 0, group::kAsr1Times, 3, 60, false, 2, 60, 60, 80),
    asrRow(89, "Attack", 249, 0, group::kAsr1Times, 3, 60, false, 2, 130, 60, 80),
    asrRow(90, "Release", 249, 0, group::kAsr1Times, 3, 60, false, 2, 200, 60, 80),
    asrRow(91, "Trigger", 998, S, group::kAsrPage, 0, 110, true, 0, 776, 110, 32),
    asrRow(92, "Mode", 2, 0, group::kAsrPage, 0, 72, true, 0, 896, 72, 32),
    asrRow(93, "Delay", 249, 0, group::kAsr2Times, 3, 60, false, 2, 566, 60, 80),
    asrRow(94, "Attack", 249, 0, group::kAsr2Times, 3, 60, false, 2, 636, 60, 80),
    asrRow(95, "Release", 249, 0, group::kAsr2Times, 3, 60, false, 2, 706, 60, 80),
};

// ---- LFO pages: Domain 0, Param 0, with a caption. (Also the program LFO, with Domain 701.)
constexpr ControlDescriptor lfoRow(int domainType, int index, const char* caption, int min, int max, int paramType,
                                   int param, int group, int cntType, int valueLabWidth, int align, bool hasBevel,
                                   int sliderSize, int left, int top, int width, int height, int backStyle)
{
    // The domain type is an argument because the program's LFO rows are built by this helper too,
    // with C in place of L.
    return {index, left, top, width, height, true, backStyle,
            index, caption, domainType, min, max, 0, paramType, param, group, T,
            cntType, valueLabWidth, align, hasBevel, true, sliderSize};
}

constexpr int LF1 = group::kLfo1Page;
constexpr int LF2 = group::kLfo2Page;
// Both LFOs use the same coordinates and are told apart by group and slot, the second LFO's slots
// being 5 higher. "Min Rate" reaches down to -4 while "Max Rate" starts at 0, so the two ranges
// are not interchangeable.
constexpr ControlDescriptor kLfoPages[] = {
    lfoRow(L, 96, "Min Rate", -4, 184, 0, 0, LF1, 3, 70, 0, false, 0, 70, 27, 70, 77, 2),
    lfoRow(L, 97, "Max Rate", 0, 184, 0, 0, LF1, 3, 70, 0, false, 0, 150, 27, 70, 77, 2),
    lfoRow(L, 98, "Rate Control", 0, 998, S, 0, LF1, 0, 120, 1, false, 0, 237, 80, 202, 24, 0),
    lfoRow(L, 99, "Shape", 0, 59, 0, 0, LF1, 0, 120, 1, false, 0, 237, 27, 202, 24, 0),
    lfoRow(L, 100, "Phase", 0, 3, 0, 0, LF1, 2, 50, 1, true, 100, 237, 50, 202, 24, 0),
    lfoRow(L, 101, "Min Rate", -4, 184, 0, 0, LF2, 3, 70, 0, false, 100, 70, 27, 70, 77, 2),
    lfoRow(L, 102, "Max Rate", 0, 184, 0, 0, LF2, 3, 70, 0, false, 100, 150, 27, 70, 77, 2),
    lfoRow(L, 103, "Rate Control", 0, 998, S, 0, LF2, 0, 120, 1, false, 0, 237, 80, 202, 24, 0),
    lfoRow(L, 104, "Shape", 0, 59, 0, 0, LF2, 0, 120, 1, false, 0, 237, 27, 202, 24, 0),
    lfoRow(L, 105, "Phase", 0, 3, 0, 0, LF2, 2, 50, 1, true, 100, 237, 50, 202, 24, 0),
};

// ---- FUNCTIONS page cells: no caption, Min 0, CntType 0, ValueLabWidth 130, Align 1, no bevel,
// SliderSize 0, 130 x 18, BackStyle 0.
constexpr ControlDescriptor functionRow(int domainType, int group, int index, int max, int paramType, int param,
                                        int left, int top)
{
    // Serves the layer cells and the program cells alike, so a change of cell size here moves both
    // in step. Both must stay the same size, since the program cells take the places of layer
    // cells.
    return {index, left, top, 130, 18, true, 0,
            index, "", domainType, 0, max, 0, paramType, param, group, T,
            0, 130, 1, false, true, 0};
}

constexpr int FN = group::kFunctionPage;
// A grid of three columns by four functions, stored column by column. For column c and function r,
// both from 0, the slot is 112 + 4c + r, the left 270 + 150c and the top 39 + 38r: c = 2, r = 1
// gives slot 121 at 570, 77. The third column has the smaller max, 69 against 998. Only the first
// cell of each column carries a param other than 0.
constexpr ControlDescriptor kFunctionPage[] = {
    functionRow(L, FN, 112, 998, S, 36, 270, 39),
    functionRow(L, FN, 113, 998, S, 0, 270, 77),
    functionRow(L, FN, 114, 998, S, 0, 270, 115),
    functionRow(L, FN, 115, 998, S, 0, 270, 153),
    functionRow(L, FN, 116, 998, S, 37, 420, 39),
    functionRow(L, FN, 117, 998, S, 0, 420, 77),
    functionRow(L, FN, 118, 998, S, 0, 420, 115),
    functionRow(L, FN, 119, 998, S, 0, 420, 153),
    functionRow(L, FN, 120, 69, 0, 39, 570, 39),
    functionRow(L, FN, 121, 69, 0, 0, 570, 77),
    functionRow(L, FN, 122, 69, 0, 0, 570, 115),
    functionRow(L, FN, 123, 69, 0, 0, 570, 153),
};

// ---- AMP ENVELOPE CONTROLS page: no caption, Domain 0, Group 347, no bevel, SliderSize 0.
constexpr ControlDescriptor envelopeRow(int index, int min, int max, int paramType, int param, int cntType,
                                        int valueLabWidth, int align, int left, int top, int width, int height,
                                        int backStyle)
{
    // Domain type and group are constant, but the size is an argument because the page mixes 80 x
    // 80 controls with 130 x 24 ones.
    return {index, left, top, width, height, true, backStyle,
            index, "", L, min, max, 0, paramType, param, group::kEnvelopeControls, T,
            cntType, valueLabWidth, align, false, true, 0};
}

// Five columns of four rows, stored column by column, so the slot is 124 + 4c + r with c and r
// from 0: c = 3, r = 2 gives slot 138. Rows are 85 apart. The column at left 530 holds low
// selectors, which start 30 below the knobs of their row, at 60 beside 30. The bottom row has
// wider ranges than the 43 either way above it: 120, or 100 for slot 131.
constexpr ControlDescriptor kEnvelopeControls[] = {
    envelopeRow(124, -43, 43, 0, 0, 3, 80, 0, 260, 30, 80, 80, 2),
    envelopeRow(125, -43, 43, 0, 0, 3, 80, 0, 260, 115, 80, 80, 2),
    envelopeRow(126, -43, 43, 0, 0, 3, 80, 0, 260, 200, 80, 80, 2),
    envelopeRow(127, -120, 120, 0, 0, 3, 80, 0, 260, 285, 80, 80, 2),
    envelopeRow(128, -43, 43, 0, 0, 3, 80, 0, 350, 30, 80, 80, 2),
    envelopeRow(129, -43, 43, 0, 0, 3, 80, 0, 350, 115, 80, 80, 2),
    envelopeRow(130, -43, 43, 0, 0, 3, 80, 0, 350, 200, 80, 80, 2),
    envelopeRow(131, -100, 100, 0, 0, 3, 80, 0, 350, 285, 80, 80, 2),
    envelopeRow(132, -43, 43, 0, 0, 3, 80, 0, 440, 30, 80, 80, 2),
    envelopeRow(133, -43, 43, 0, 0, 3, 80, 0, 440, 115, 80, 80, 2),
    envelopeRow(134, -43, 43, 0, 0, 3, 80, 0, 440, 200, 80, 80, 2),
    envelopeRow(135, -120, 120, 0, 0, 3, 80, 0, 440, 285, 80, 80, 2),
    envelopeRow(136, 0, 998, 0, S, 0, 130, 1, 530, 60, 130, 24, 0),
    envelopeRow(137, 0, 998, 0, S, 0, 130, 1, 530, 145, 130, 24, 0),
    envelopeRow(138, 0, 998, 0, S, 0, 130, 1, 530, 230, 130, 24, 0),
    envelopeRow(139, 0, 998, 0, S, 0, 130, 1, 530, 315, 130, 24, 0),
    envelopeRow(140, -43, 43, 0, 0, 3, 80, 0, 670, 30, 80, 80, 2),
    envelopeRow(141, -43, 43, 0, 0, 3, 80, 0, 670, 115, 80, 80, 2),
    envelopeRow(142, -43, 43, 0, 0, 3, 80, 0, 670, 200, 80, 80, 2),
    envelopeRow(143, -120, 120, 0, 0, 3, 80, 0, 670, 285, 80, 80, 2),
};

// ---- LAYER FX page: Domain 0, Param 0, with a caption.
constexpr ControlDescriptor layerFxRow(int index, const char* caption, int min, int max, int paramType, int group,
                                       int cntType, int valueLabWidth, int align, bool hasBevel, int sliderSize,
                                       int left, int top, int width, int height, int backStyle)
{
    // BackStyle and align are arguments here, since knobs, selectors and small switches stand side
    // by side on this page.
    return {index, left, top, width, height, true, backStyle,
            index, caption, L, min, max, 0, paramType, 0, group, T,
            cntType, valueLabWidth, align, hasBevel, true, sliderSize};
}

constexpr int FX = group::kLayerFxPage;
// The controls for Aux 1 and Aux 2 form two columns about 265 apart: the sends are at 25 and 290,
// the switches at 120 and 385. The "Mod:" rows end at 1000, not at the 998 of source rows on other
// layer pages. "Layer FX Mode:" has its own group, so a search by FX does not return it.
constexpr ControlDescriptor kLayerFxPage[] = {
    layerFxRow(277, "Insert Chain", 0, 8191, 0, FX, 0, 160, 1, false, 0, 25, 60, 244, 24, 0),
    layerFxRow(278, "Aux 1 Send", 0, 120, 0, FX, 3, 40, 1, false, 140, 25, 96, 70, 80, 2),
    layerFxRow(279, "Aux 2 Send", 0, 120, 0, FX, 3, 40, 1, false, 140, 290, 96, 70, 80, 2),
    layerFxRow(280, "Layer FX Mode:", 0, 2, 0, group::kLayerFxMode, 0, 150, 1, false, 0, 25, 30, 244, 24, 0),
    layerFxRow(281, "From:", 0, 31, 0, FX, 0, 100, 1, false, 0, 281, 30, 159, 24, 0),
    layerFxRow(282, "Mod:", 0, 1000, S, FX, 0, 130, 1, true, 50, 25, 179, 170, 20, 0),
    layerFxRow(283, "Mod:", 0, 1000, S, FX, 0, 130, 1, true, 50, 290, 179, 170, 20, 0),
    layerFxRow(290, "Type", 0, 1, 0, FX, 0, 40, 1, true, 0, 96, 154, 80, 20, 0),
    layerFxRow(291, "Type", 0, 1, 0, FX, 0, 40, 1, true, 0, 362, 154, 80, 20, 0),
    layerFxRow(292, "Aux 1 Pre / Post", 0, 1, 0, FX, 11, 0, 0, false, 0, 120, 130, 34, 11, 0),
    layerFxRow(293, "Aux 2 Pre / Post", 0, 1, 0, FX, 11, 0, 0, false, 0, 385, 130, 34, 11, 0),
};

// ---- Algorithm blocks: block 0's rows; block b adds 100*b to the slot and 250*b to Left.
// Domain 5, Param 0, Group 379, Align 0, no bevel, with a caption, SliderSize 0.
constexpr ControlDescriptor blockRow(int index, const char* caption, int min, int max, int paramType, int cntType,
                                     int valueLabWidth, int left, int top, int width, int height, int backStyle)
{
    // These rows carry domain 5, where the other layer rows carry 0.
    return {index, left, top, width, height, true, backStyle,
            index, caption, L, min, max, 5, paramType, 0, group::kAlgorithmBlocks, T,
            cntType, valueLabWidth, 0, false, true, 0};
}

// The template for all blocks; an edit here reaches every block. Its rightmost control ends at 188
// + 60 = 248, inside the 250 by which blocks are spaced, so a wider control would run into the
// next block. The slots jump from 410 to 413, so a row's position is not its slot minus 400:
// "Output" is at position 11.
constexpr ControlDescriptor kBlock0[] = {
    blockRow(400, "Coarse", 0, 127, 0, 3, 90, 5, 30, 60, 78, 2),
    blockRow(401, "Fine", -100, 100, 0, 3, 90, 66, 30, 60, 78, 2),
    blockRow(402, "KeyTrack", -120, 120, 0, 3, 90, 127, 30, 60, 78, 2),
    blockRow(403, "Vel Track", -123, 123, 0, 3, 90, 188, 30, 60, 78, 2),
    blockRow(404, "Source 1", 0, 998, S, 0, 100, 19, 122, 100, 40, 0),
    blockRow(405, "Depth", -123, 123, 0, 3, 90, 159, 122, 60, 78, 2),
    blockRow(406, "Depth Ctl", 0, 998, S, 0, 100, 19, 256, 100, 40, 0),
    blockRow(407, "Min Depth", -123, 123, 0, 3, 90, 127, 214, 60, 78, 2),
    blockRow(408, "Max Depth", -123, 123, 0, 3, 90, 188, 214, 60, 78, 2),
    blockRow(409, "Source 2", 0, 998, S, 0, 100, 19, 214, 100, 40, 0),
    blockRow(410, "Pad", -100, 100, 0, 3, 90, 5, 310, 60, 78, 2),
    blockRow(413, "Output", -100, 100, 0, 3, 90, 66, 310, 60, 78, 2),
};

constexpr int kBlockCount = 4;
// Taken from the template, so adding a row there resizes the generated array as well. The cast
// keeps the loop comparisons and index arithmetic in int.
constexpr int kBlockRows = int(std::size(kBlock0));

// Builds the rows block by block in template order. Block 2, row 3 starts as slot 403 at left 188
// and becomes slot 603 at left 688, stored at position 2 * 12 + 3 = 27. Caption, range and top
// stay as in the template.
constexpr std::array<ControlDescriptor, kBlockCount * kBlockRows> makeAlgorithmBlocks()
{
    std::array<ControlDescriptor, kBlockCount * kBlockRows> rows{};
    for (int b = 0; b < kBlockCount; ++b) {
        for (int i = 0; i < kBlockRows; ++i) {
            // A copy is needed, because the template is constexpr and has to stay at block 0's
            // values for the next pass.
            ControlDescriptor r = kBlock0[i];
            r.index += 100 * b;
            // xIndex moves together with index; otherwise the "Coarse" rows of all blocks would
            // keep 400 there and could not be told apart by it.
            r.xIndex += 100 * b;
            r.left += 250 * b;
            rows[b * kBlockRows + i] = r;
        }
    }
    return rows;
}
// Computed during compilation, so the table is complete before any code runs and the accessor can
// be called even from another file's static initialisers.
constexpr auto kAlgorithmBlocks = makeAlgorithmBlocks();

// ---- Program common: pitch-bend ranges and program output. ParamType 0, Param 0, Group 112,
// with a caption, BackStyle 1 (the editor colour).
constexpr ControlDescriptor commonOutputRow(int index, const char* caption, int min, int max, int domain,
                                            int cntType, int valueLabWidth, int align, bool hasBevel, int sliderSize,
                                            int left, int top, int width, int height)
{
    // Here the domain is an argument: the two bend ranges use 1, the output rows 0.
    return {index, left, top, width, height, true, 1,
            index, caption, C, min, max, domain, 0, 0, group::kCommonWindow, T,
            cntType, valueLabWidth, align, hasBevel, true, sliderSize};
}

// The pitch-bend rows are flat sliders under each other at left 450, tops 48 and 70. "Out Pan
// Mode" stands above them and ends at 8 + 35 = 43, which leaves 5 free before the first slider.
constexpr ControlDescriptor kCommonOutput[] = {
    commonOutputRow(37, "Pitch Bend Range Up", -123, 123, 1, 5, 70, 1, true, 50, 450, 48, 187, 17),
    commonOutputRow(53, "Pitch Bend Range Dn", -123, 123, 1, 5, 70, 1, true, 140, 450, 70, 187, 17),
    commonOutputRow(55, "Out Gain", -96, 24, 0, 3, 40, 1, false, 140, 318, 8, 60, 80),
    commonOutputRow(57, "Out Pan Mode", 0, 1, 0, 0, 80, 0, false, 0, 450, 8, 80, 35),
    commonOutputRow(58, "Out Pan", -64, 64, 0, 3, 40, 1, false, 140, 380, 8, 60, 80),
};

// ---- Program ASR (in the places of layer ASR 2): Min 0, Align 0, Top 27, BackStyle 2.
constexpr ControlDescriptor commonAsrRow(int index, const char* caption, int max, int paramType, int param, int group,
                                         int cntType, int valueLabWidth, bool hasBevel, int sliderSize, int left,
                                         int width, int height)
{
    // Has the same constant top, align and BackStyle as asrRow, which the shared screen places
    // depend on, but sets the common domain type.
    return {index, left, 27, width, height, true, 2,
            index, caption, C, 0, max, 0, paramType, param, group, T,
            cntType, valueLabWidth, 0, hasBevel, true, sliderSize};
}

// Left, width and height equal those of layer slots 91 to 95, for example 776 for "Trigger" in
// slots 61 and 91. If one table's layout moves, the other has to follow.
constexpr ControlDescriptor kCommonAsr[] = {
    commonAsrRow(61, "Trigger", 998, 0, S, group::kCommonAsr, 0, 110, true, 0, 776, 110, 32),
    commonAsrRow(62, "Mode", 2, 0, 0, group::kCommonAsr, 0, 72, true, 0, 896, 72, 32),
    commonAsrRow(63, "Delay", 249, 0, 0, group::kCommonAsrTimes, 3, 60, false, 2, 566, 60, 80),
    commonAsrRow(64, "Attack", 249, 0, 0, group::kCommonAsrTimes, 3, 60, false, 2, 636, 60, 80),
    commonAsrRow(65, "Release", 249, 0, 0, group::kCommonAsrTimes, 3, 60, false, 2, 706, 60, 80),
};

// ---- Program functions 2 and 4 (in the places of layer functions 2 and 4).
constexpr int CF = group::kCommonFunctions;
// Tops 77 and 153 are the second and fourth lines of the layer grid. The slots do not follow its
// column order: 67 is in the column at 570, 68 at 270 and 69 at 420, so look rows up by slot and
// not by position.
constexpr ControlDescriptor kCommonFunctions[] = {
    functionRow(C, CF, 67, 69, S, 0, 570, 77),
    functionRow(C, CF, 68, 998, S, 0, 270, 77),
    functionRow(C, CF, 69, 998, S, 0, 420, 77),
    functionRow(C, CF, 77, 69, S, 0, 570, 153),
    functionRow(C, CF, 78, 998, S, 0, 270, 153),
    functionRow(C, CF, 79, 998, S, 0, 420, 153),
};

// ---- Program LFO (in the places of layer LFO 2).
constexpr int CL = group::kCommonLfo;
// The coordinates match those of slots 101 to 105, but the order differs: this list begins with
// "Rate Control", the layer's with "Min Rate". Code that pairs the two lists has to match captions
// or places, not positions.
constexpr ControlDescriptor kCommonLfo[] = {
    lfoRow(C, 71, "Rate Control", 0, 998, 0, S, CL, 0, 120, 1, false, 0, 237, 80, 202, 24, 0),
    lfoRow(C, 72, "Min Rate", -4, 184, 0, 0, CL, 3, 70, 0, false, 0, 70, 27, 70, 77, 2),
    lfoRow(C, 73, "Max Rate", 0, 184, 0, 0, CL, 3, 70, 0, false, 0, 150, 27, 70, 77, 2),
    lfoRow(C, 74, "Phase", 0, 3, 0, 0, CL, 2, 50, 1, true, 100, 237, 50, 202, 24, 0),
    lfoRow(C, 75, "Shape", 0, 59, 0, 0, CL, 0, 120, 1, false, 0, 237, 27, 202, 24, 0),
};

// ---- Program FX routing. BackStyle kStyled stands for the style's value.
constexpr int kStyled = -1;
// The group written here is only a filler. fxRoutingRows replaces it in every row before a caller
// sees the row.
constexpr ControlDescriptor fxRow(int index, const char* caption, int min, int max, int domain, int paramType,
                                  int cntType, int valueLabWidth, int align, bool hasBevel, bool hasCaption,
                                  int sliderSize, int left, int top, int width, int height, int backStyle)
{
    return {index, left, top, width, height, true, backStyle,
            index, caption, C, min, max, domain, paramType, 0, 0 /* style */, T,
            cntType, valueLabWidth, align, hasBevel, hasCaption, sliderSize};
}

// Fourteen rows in three parts that start near lefts 38, 304 and 578, for the insert, Aux 1 and
// Aux 2. Slot numbers are not in ascending order, and fxRoutingRows keeps this order in its
// result. Rows with a BackStyle of 0 or 1 look the same in both styles; those with kStyled depend
// on the style. The raw table must not be handed out, since -1 is only a marker.
constexpr ControlDescriptor kFxRouting[] = {
    fxRow(84, "Insert FX", 0, 8191, 1, 0, 0, 170, 1, true, false, 50, 38, 21, 170, 20, 1),
    fxRow(83, "Insert Output Main/Sub", 0, 1, 0, 0, 11, 0, 0, false, true, 0, 170, 48, 34, 11, 0),
    fxRow(96, "Aux 1", 0, 8191, 1, 0, 0, 170, 1, false, false, 50, 304, 21, 170, 20, 1),
    fxRow(86, "Send", 0, 120, 0, 0, 3, 40, 1, true, true, 140, 484, 15, 60, 80, kStyled),
    fxRow(90, "Mod:", 0, 1000, 1, S, 0, 130, 1, true, true, 50, 304, 75, 170, 20, kStyled),
    fxRow(176, "Type", 0, 1, 0, 0, 0, 40, 1, true, true, 50, 304, 50, 80, 20, kStyled),
    fxRow(95, "Aux 1 Output Main/Sub", 0, 1, 0, 0, 11, 0, 0, false, true, 0, 397, 54, 34, 11, 0),
    fxRow(186, "Aux 1 Output Pre/Post", 0, 1, 0, 0, 11, 0, 0, false, true, 0, 436, 54, 34, 11, 0),
    fxRow(108, "Aux 2", 0, 8191, 1, 0, 0, 170, 1, false, false, 50, 578, 21, 170, 20, 1),
    fxRow(87, "Send", 0, 120, 0, 0, 3, 40, 1, true, true, 140, 757, 16, 60, 80, kStyled),
    fxRow(91, "Mod:", 0, 1000, 1, 0, 0, 130, 1, true, true, 50, 577, 75, 170, 20, kStyled),
    fxRow(177, "Type", 0, 1, 0, 0, 0, 40, 1, true, true, 0, 577, 50, 80, 20, kStyled),
    fxRow(107, "Aux 2 Output Main/Sub", 0, 1, 0, 0, 11, 0, 0, false, true, 0, 671, 54, 34, 11, 1),
    fxRow(187, "Aux 2 Output Pre/Post", 0, 1, 0, 0, 11, 0, 0, false, true, 0, 710, 54, 34, 11, 1),
};
// Ties the table to the array size that fxRoutingRows returns. Without it a fifteenth row would be
// dropped silently, and with thirteen rows the copy loop would read past the end of the table.
static_assert(std::size(kFxRouting) == 14);

// ---- The layer set's own rows (algorithm, velocity and key zone, the three envelopes):
// Domain 0, ParamType 0, Param 0.
constexpr ControlDescriptor ownRow(int index, const char* caption, int min, int max, int group, int cntType,
                                   int valueLabWidth, int align, bool hasBevel, bool hasCaption, int sliderSize,
                                   int left, int top, int width, int height, bool visible, int backStyle)
{
    // Visible is an argument here, because some rows of this set are hidden.
    return {index, left, top, width, height, visible, backStyle,
            index, caption, L, min, max, 0, 0, 0, group, T,
            cntType, valueLabWidth, align, hasBevel, hasCaption, sliderSize};
}

// Envelope rows: SliderSize 0, visible.
constexpr ControlDescriptor envRow(int index, const char* caption, int min, int max, int group, int cntType,
                                   int valueLabWidth, int align, bool hasBevel, bool hasCaption, int left, int top,
                                   int width, int height, int backStyle)
{
    // Passes slider size 0 and visible true for the envelope tables, so their lines need two
    // arguments fewer than ownRow.
    return ownRow(index, caption, min, max, group, cntType, valueLabWidth, align, hasBevel, hasCaption, 0, left, top,
                  width, height, true, backStyle);
}

// "Alg ID" starts at 1, so 0 is outside its range, while "Alt Input" includes 0.
constexpr ControlDescriptor kAlgorithmRows[] = {
    ownRow(300, "Alg ID", 1, 8191, 301, 0, 80, 1, true, true, 160, 64, 32, 134, 22, true, 0),
    ownRow(301, "Alt Input", 0, 32, 301, 0, 80, 1, false, true, 0, 64, 64, 134, 22, true, 0),
};
// The amplitude envelope's seventh level, kept out of kAmpEnvelope because it has another group
// and control type and a place of its own, with a negative top. Code that wants all seven levels
// needs this table in addition to envelopeRows(0).
constexpr ControlDescriptor kAmpLevel7Row[] = {
    ownRow(144, "", 0, 100, 331, 5, 55, 1, false, false, 0, 577, -61, 55, 18, true, 0),
};
// The two key zone rows are hidden and lie at a negative top, yet they still supply the 0 to 120
// range for their slots. The velocity limits run from 0 to 7, not to 127.
constexpr ControlDescriptor kVelocityKeyZoneRows[] = {
    ownRow(10, "Hi Velocity", 0, 7, 377, 0, 60, 0, true, true, 0, 880, 5, 73, 32, true, 0),
    ownRow(11, "Low Velocity", 0, 7, 377, 0, 60, 0, true, true, 0, 880, 42, 73, 32, true, 0),
    ownRow(106, "Key Zone Hi", 0, 120, 375, 0, 40, 1, false, true, 140, 320, -52, 60, 13, false, 0),
    ownRow(107, "Key Zone Low", 0, 120, 375, 0, 40, 1, false, true, 140, 382, -52, 60, 13, false, 0),
};

// Each envelope takes 16 slots: 28 to 43 here, then 44 to 59 and 60 to 75. Time k, from 0, is slot
// 28 + 16e + k for envelope e and stands at left 20 + 70k, with its level 7 slots higher and 82
// lower on the page. This envelope has six such levels, from 0 to 100, and slot 41 is "Mode" where
// the others have their seventh level, in 57 and 73. The loop rows line up again at 42, 58 and 74.
constexpr ControlDescriptor kAmpEnvelope[] = {
    envRow(28, "Attack 1", 0, 255, 327, 3, 60, 0, false, true, 20, 36, 60, 80, 2),
    envRow(29, "Attack 2", 0, 255, 327, 3, 60, 0, false, true, 90, 36, 60, 80, 2),
    envRow(30, "Attack 3", 0, 255, 327, 3, 60, 0, false, true, 160, 36, 60, 80, 2),
    envRow(31, "Decay 1", 0, 255, 327, 3, 60, 0, false, true, 230, 36, 60, 80, 2),
    envRow(32, "Release 1", 0, 255, 327, 3, 60, 0, false, true, 300, 36, 60, 80, 2),
    envRow(33, "Release 2", 0, 255, 327, 3, 60, 0, false, true, 370, 36, 60, 80, 2),
    envRow(34, "Release 3", 0, 255, 327, 3, 60, 0, false, true, 440, 36, 60, 80, 2),
    envRow(35, "", 0, 100, 329, 3, 60, 0, false, true, 20, 118, 60, 80, 2),
    envRow(36, "", 0, 100, 329, 3, 60, 0, false, true, 90, 118, 60, 80, 2),
    envRow(37, "", 0, 100, 329, 3, 60, 0, false, true, 160, 118, 60, 80, 2),
    envRow(38, "", 0, 100, 329, 3, 60, 0, false, true, 230, 118, 60, 80, 2),
    envRow(39, "", 0, 100, 329, 3, 60, 0, false, true, 300, 118, 60, 80, 2),
    envRow(40, "", 0, 100, 329, 3, 60, 0, false, true, 370, 118, 60, 80, 2),
    envRow(41, "Mode", 0, 1, 333, 0, 65, 1, true, true, 155, 9, 100, 22, 0),
    envRow(42, "Loop", 0, 6, 325, 0, 65, 1, true, true, 276, 9, 100, 22, 0),
    envRow(43, "", 0, 31, 325, 0, 50, 1, true, false, 386, 9, 50, 22, 0),
};

// Levels here run from -100 to 100, unlike those of the amplitude envelope, and all seven are in
// the table. Times, levels and loop controls have separate groups, 337, 339 and 335, so each set
// can be selected by itself.
constexpr ControlDescriptor kEnvelope2[] = {
    envRow(44, "Attack 1", 0, 255, 337, 3, 60, 0, false, true, 20, 36, 60, 80, 2),
    envRow(45, "Attack 2", 0, 255, 337, 3, 60, 0, false, true, 90, 36, 60, 80, 2),
    envRow(46, "Attack 3", 0, 255, 337, 3, 60, 0, false, true, 160, 36, 60, 80, 2),
    envRow(47, "Decay 1", 0, 255, 337, 3, 60, 0, false, true, 230, 36, 60, 80, 2),
    envRow(48, "Release 1", 0, 255, 337, 3, 60, 0, false, true, 300, 36, 60, 80, 2),
    envRow(49, "Release 2", 0, 255, 337, 3, 60, 0, false, true, 370, 36, 60, 80, 2),
    envRow(50, "Release 3", 0, 255, 337, 3, 60, 0, false, true, 440, 36, 60, 80, 2),
    envRow(51, "", -100, 100, 339, 3, 60, 0, false, true, 20, 118, 60, 80, 2),
    envRow(52, "", -100, 100, 339, 3, 60, 0, false, true, 90, 118, 60, 80, 2),
    envRow(53, "", -100, 100, 339, 3, 60, 0, false, true, 160, 118, 60, 80, 2),
    envRow(54, "", -100, 100, 339, 3, 60, 0, false, true, 230, 118, 60, 80, 2),
    envRow(55, "", -100, 100, 339, 3, 60, 0, false, true, 300, 118, 60, 80, 2),
    envRow(56, "", -100, 100, 339, 3, 60, 0, false, true, 370, 118, 60, 80, 2),
    envRow(57, "", -100, 100, 339, 3, 60, 0, false, true, 440, 118, 60, 80, 2),
    envRow(58, "Loop", 0, 6, 335, 0, 65, 1, true, true, 276, 9, 100, 22, 0),
    envRow(59, "", 0, 31, 335, 0, 50, 1, true, false, 386, 9, 50, 22, 0),
};

// Same layout as the second envelope with slots 16 higher. Its level rows repeat the captions of
// the time rows, so "Attack 1" is both slot 60 and slot 67; the slot or group must decide which is
// meant.
constexpr ControlDescriptor kEnvelope3[] = {
    envRow(60, "Attack 1", 0, 255, 343, 3, 60, 0, false, true, 20, 36, 60, 80, 2),
    envRow(61, "Attack 2", 0, 255, 343, 3, 60, 0, false, true, 90, 36, 60, 80, 2),
    envRow(62, "Attack 3", 0, 255, 343, 3, 60, 0, false, true, 160, 36, 60, 80, 2),
    envRow(63, "Decay 1", 0, 255, 343, 3, 60, 0, false, true, 230, 36, 60, 80, 2),
    envRow(64, "Release 1", 0, 255, 343, 3, 60, 0, false, true, 300, 36, 60, 80, 2),
    envRow(65, "Release 2", 0, 255, 343, 3, 60, 0, false, true, 370, 36, 60, 80, 2),
    envRow(66, "Release 3", 0, 255, 343, 3, 60, 0, false, true, 440, 36, 60, 80, 2),
    envRow(67, "Attack 1", -100, 100, 345, 3, 60, 0, false, true, 20, 118, 60, 80, 2),
    envRow(68, "Attack 2", -100, 100, 345, 3, 60, 0, false, true, 90, 118, 60, 80, 2),
    envRow(69, "Attack 3", -100, 100, 345, 3, 60, 0, false, true, 160, 118, 60, 80, 2),
    envRow(70, "Decay 1", -100, 100, 345, 3, 60, 0, false, true, 230, 118, 60, 80, 2),
    envRow(71, "Release 1", -100, 100, 345, 3, 60, 0, false, true, 300, 118, 60, 80, 2),
    envRow(72, "Release 2", -100, 100, 345, 3, 60, 0, false, true, 370, 118, 60, 80, 2),
    envRow(73, "Release 3", -100, 100, 345, 3, 60, 0, false, true, 440, 118, 60, 80, 2),
    envRow(74, "Loop", 0, 6, 341, 0, 65, 1, true, true, 276, 9, 93, 22, 0),
    envRow(75, "", 0, 31, 341, 0, 50, 1, true, false, 386, 9, 50, 22, 0),
};

// ---- The program-common set's own rows (song, drum remap, mono and portamento, the sliders
// window's controller rows, "Globals"). ParamType 0.
constexpr ControlDescriptor commonOwnRow(int index, const char* caption, int left, int top, int width, int height,
                                         bool visible, int backStyle, int min, int max, int domain, int param,
                                         int group, int cntType, int valueLabWidth, int align, bool hasBevel,
                                         bool hasCaption, int sliderSize)
{
    // This helper takes its arguments nearly in the record's own order, with the geometry right
    // after the caption. A line copied from another table would have its range read as a position,
    // so rows must be rearranged when they move between tables.
    return {index, left, top, width, height, visible, backStyle,
            index, caption, C, min, max, domain, 0, param, group, T,
            cntType, valueLabWidth, align, hasBevel, hasCaption, sliderSize};
}

// Slots 41 to 49 are nine equal sliders, 50 apart from left 172, whose param is the number in the
// caption: slot 43 has 22 in both. Their range starts at -1, one below the lowest controller
// value. Several rows, such as "Portamento Rate" and "Legato Play", have visible set to false but
// can be found like the others. globalsRow relies on slot 100 being in this table.
constexpr ControlDescriptor kCommonOwn[] = {
    commonOwnRow(8, "Song", -630, 8, 200, 35, false, 1, 1, 8191, 0, 0, 110, 0, 200, 0, true, true, 140),
    commonOwnRow(38, "Portamento Rate", 130, 72, 175, 17, false, 1, 0, 127, 1, 0, 110, 5, 80, 1, true, true, 140),
    commonOwnRow(40, "Drum Remap", 556, 8, 80, 35, true, 1, 0, 2, 0, 0, 110, 0, 80, 0, false, true, 0),
    commonOwnRow(41, "6", 172, 22, 40, 174, true, 0, -1, 127, 99, 6, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(42, "13", 222, 22, 40, 174, true, 0, -1, 127, 99, 13, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(43, "22", 272, 22, 40, 174, true, 0, -1, 127, 99, 22, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(44, "23", 322, 22, 40, 174, true, 0, -1, 127, 99, 23, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(45, "24", 372, 22, 40, 174, true, 0, -1, 127, 99, 24, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(46, "25", 422, 22, 40, 174, true, 0, -1, 127, 99, 25, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(47, "26", 472, 22, 40, 174, true, 0, -1, 127, 99, 26, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(48, "27", 522, 22, 40, 174, true, 0, -1, 127, 99, 27, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(49, "28", 572, 22, 40, 174, true, 0, -1, 127, 99, 28, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(50, "Mod Wh", 28, 22, 50, 174, true, 0, -1, 127, 99, 7, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(51, "Breath", 91, 22, 50, 174, true, 0, -1, 127, 99, 7, 114, 4, 40, 0, true, true, 120),
    commonOwnRow(52, "Switch 2", 28, 200, 71, 19, true, 0, 0, 1, -1, 7, 114, 1, 75, 1, true, true, 120),
    commonOwnRow(100, "Globals", 30, 3, 70, 17, true, 1, 0, 1, 1, 0, 100, 1, 120, 1, false, true, 0),
    commonOwnRow(102, "Monophonic", 130, 3, 90, 17, true, 1, 0, 1, 1, 0, 102, 1, 120, 1, false, true, 0),
    commonOwnRow(103, "Legato Play", 230, 3, 80, 17, false, 1, 0, 1, 1, 0, 110, 1, 120, 1, false, true, 0),
    commonOwnRow(104, "Portamento", 130, 49, 90, 17, false, 1, 0, 1, 1, 0, 104, 1, 120, 1, false, true, 0),
    commonOwnRow(105, "Attack", 230, 49, 80, 17, false, 1, 0, 1, 1, 0, 110, 1, 120, 1, false, true, 0),
    commonOwnRow(199, "Mono Sample XFade", 130, 26, 130, 17, true, 1, 0, 1, 1, 0, 200, 1, 120, 1, false, true, 0),
};

// ---- The info-page rows 200-300: one hidden slider per virtual parameter, domain 799.
constexpr std::array<ControlDescriptor, 101> makeInfoPageRows()
{
    // All 101 elements are overwritten: i = 0 gives slot 200 and i = 100 gives slot 300. They
    // differ only in index and xIndex. The 799 goes into the domain type column, so these slots do
    // not clash with layer slots such as 210; the domain column holds 1.
    std::array<ControlDescriptor, 101> rows{};
    for (int i = 0; i < 101; ++i)
        rows[i] = {200 + i, 0, 0, 340, 36, false, 1,
                   200 + i, "VP", 799, -1, 127, 1, 0, 0, 125, T,
                   2, 40, 1, true, true, 200};
    return rows;
}
constexpr auto kInfoPageRows = makeInfoPageRows();

} // namespace

// This span and those below refer to arrays that live as long as the program, so callers may keep
// them, and pointers found in them, without owning anything. The element type is const, which
// keeps the shared tables unchanged.
std::span<const ControlDescriptor> layerPageRows() { return kLayerPage; }
std::span<const ControlDescriptor> keymapPageRows() { return kKeymapPage; }
std::span<const ControlDescriptor> outputPageRows() { return kOutputPage; }
std::span<const ControlDescriptor> dspPageRows() { return kDspPage; }
std::span<const ControlDescriptor> asrPageRows() { return kAsrPage; }
std::span<const ControlDescriptor> lfoPageRows() { return kLfoPages; }
std::span<const ControlDescriptor> functionPageRows() { return kFunctionPage; }
std::span<const ControlDescriptor> envelopeControlRows() { return kEnvelopeControls; }
std::span<const ControlDescriptor> layerFxPageRows() { return kLayerFxPage; }
// Gives 48 rows, 12 for each of the four blocks, with block 0 first.
std::span<const ControlDescriptor> algorithmBlockRows() { return kAlgorithmBlocks; }
std::span<const ControlDescriptor> commonOutputRows() { return kCommonOutput; }
std::span<const ControlDescriptor> commonAsrRows() { return kCommonAsr; }
std::span<const ControlDescriptor> commonFunctionRows() { return kCommonFunctions; }
std::span<const ControlDescriptor> commonLfoRows() { return kCommonLfo; }
std::span<const ControlDescriptor> commonOwnRows() { return kCommonOwn; }
std::span<const ControlDescriptor> infoPageRows() { return kInfoPageRows; }
// Dereferences the lookup without a test, so slot 100 must stay in kCommonOwn; removing or
// renumbering it would make this read through a null pointer. The reference leads to the static
// row and stays valid.
const ControlDescriptor& globalsRow() { return *findRow(kCommonOwn, 100); }
std::span<const ControlDescriptor> layerAlgorithmRows() { return kAlgorithmRows; }
std::span<const ControlDescriptor> ampLevel7Rows() { return kAmpLevel7Row; }
std::span<const ControlDescriptor> velocityKeyZoneRows() { return kVelocityKeyZoneRows; }
// Counts envelopes from 0: 0 is the amplitude envelope, and 1 and 2 select kEnvelope2 and
// kEnvelope3.
std::span<const ControlDescriptor> envelopeRows(int envelope)
{
    switch (envelope) {
    case 0: return kAmpEnvelope;
    case 1: return kEnvelope2;
    case 2: return kEnvelope3;
    // Any other number, negative ones included, yields an empty span, so a loop over the result
    // does nothing and findRow returns null.
    default: return {};
    }
}

// Returns a fresh array because group and BackStyle depend on the style, which a span over one
// constant table could not express. The caller owns the result and has to keep it alive while it
// uses spans or pointers into it.
std::array<ControlDescriptor, 14> fxRoutingRows(int style)
{
    // Just 1 selects the organ variant; every other value, 0 and negative numbers included, gets
    // the common one.
    const bool organ = style == 1;
    std::array<ControlDescriptor, 14> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Works on a copy, so the marker stays in the table for the next call, which may ask for
        // the other style.
        ControlDescriptor r = kFxRouting[i];
        r.group = organ ? group::kFxRoutingOrgan : group::kFxRoutingCommon;
        // Replaces the marker only: slot 86 becomes 0 for organ and 1 otherwise, while slot 83
        // keeps its 0 and slot 107 its 1 in both styles. No -1 is left in the result.
        if (r.backStyle == kStyled)
            r.backStyle = organ ? 0 : 1;
        rows[i] = r;
    }
    return rows;
}

} // namespace descriptors
