/*
 * Holds the constant descriptor rows of the FM controls: position, caption, range, look and
 * routing for each control number. Small constexpr builders fill in what a kind of control has in
 * common, and perOperator repeats the per-operator rows with shifted numbers and groups, so the
 * tables are complete at compile time. Callers either take a whole block as a span, to set up its
 * controls in order, or ask for one row by number. The lookups go through two pointer indexes, one
 * for FM data and one for the layer image, each filled from the same blocks on first use.
 */
#include "tables/FMDescriptors.h"

#include <array>

namespace fmdescriptors {

namespace {

// One control: the key is the control number and its xIndex; every FM control starts visible,
// with value texts by its kind and operator (Instance) 0.
constexpr ControlDescriptor row(int key, const char* caption, int domainType, int min, int max, int param, int group,
                                int flag, int left, int top, int width, int height, int backStyle, int cntType,
                                int valueLabWidth, int align = 0, bool hasBevel = false, bool hasCaption = true,
                                int sliderSize = 0)
{
    // The values are matched to ControlDescriptor's members by position. Most are plain ints, so a
    // member moved or added in that struct would shift values without a compile error. key is
    // written twice, as index and as xIndex, and flag lands in tpn.
    return {key,   left,   top,  width,   height, true,    backStyle,     key,   caption, domainType, min, max,
            kDomainFMText, 0, param, group, flag,   cntType, valueLabWidth, align, hasBevel, hasCaption, sliderSize};
}

// A per-operator row: the number of operator 0 and the look; the group is added per operator.
struct OperatorRow {
    // Only base differs between operators on the control side: operator n gets the number base +
    // kOperatorStride * n. Position, range and look are shared by all of them, so the same control
    // of different operators has the same rectangle.
    int base;
    const char* caption;
    int min, max, param, flag;
    int left, top, width, height, backStyle, cntType, valueLabWidth, align;
    bool hasBevel, hasCaption;
    int sliderSize;
};

// Writes operator 0's rows in full, then operator 1's, and so on, so N rows become N * kOperators.
// Operator n belongs to group + n; the group given therefore needs kOperators consecutive numbers
// that no other block uses.
template <std::size_t N>
constexpr auto perOperator(const std::array<OperatorRow, N>& rows, int group)
{
    std::array<ControlDescriptor, N * kOperators> out{};
    std::size_t i = 0;
    for (int n = 0; n < kOperators; ++n)
        for (const OperatorRow& r : rows)
            out[i++] = row(r.base + kOperatorStride * n, r.caption, kDomainFMData, r.min, r.max, r.param, group + n,
                           r.flag, r.left, r.top, r.width, r.height, r.backStyle, r.cntType, r.valueLabWidth, r.align,
                           r.hasBevel, r.hasCaption, r.sliderSize);
    return out;
}

// ---- FM common and operator main controls, in creation order -------------------------------

constexpr ControlDescriptor kAlg =
    row(11, "Alg", kDomainFMData, 1, 32, 5, kGroupCommon, 1111, 40, 30, 70, 34, 0, 0, 70);

// On the R and L rows param is 0 and the flag tells the points apart: 1 to 4 for the rates, 5 to 8
// for the levels. Ratio Fine carries 304 both as param and as flag. The bases of Mode (203) and
// Frequency (207) are repeated in isMode and isFrequency below, so they have to change together.
constexpr std::array<OperatorRow, 12> kMainOperator{{
    {215, "Level", 0, 99, 0, 0, 60, 12, 60, 170, 0, 4, 50, 0, true, true, 120},
    {203, "Mode", 0, 1, 2, 0, 156, 12, 70, 34, 0, 0, 70, 0, false, true, 0},
    {207, "Frequency", 0, 99, 4, 0, 150, 70, 80, 80, 2, 3, 70, 0, false, true, 0},
    {211, "Ratio Fine", 0, 199, 304, 304, 140, 156, 100, 24, 0, 2, 10, 1, false, false, 100},
    {243, "R1", 0, 99, 0, 1, 240, 12, 80, 80, 2, 3, 80, 0, false, true, 0},
    {247, "R2", 0, 99, 0, 2, 320, 12, 80, 80, 2, 3, 80, 0, false, true, 0},
    {251, "R3", 0, 99, 0, 3, 400, 12, 80, 80, 2, 3, 80, 0, false, true, 0},
    {255, "R4", 0, 99, 0, 4, 480, 12, 80, 80, 2, 3, 80, 0, false, true, 0},
    {227, "L1", 0, 99, 0, 5, 240, 108, 80, 80, 2, 3, 80, 0, false, true, 0},
    {231, "L2", 0, 99, 0, 6, 320, 108, 80, 80, 2, 3, 80, 0, false, true, 0},
    {235, "L3", 0, 99, 0, 7, 400, 108, 80, 80, 2, 3, 80, 0, false, true, 0},
    {239, "L4", 0, 99, 0, 8, 480, 108, 80, 80, 2, 3, 80, 0, false, true, 0},
}};

constexpr auto kMainOperators = perOperator(kMainOperator, kGroupOperatorMain);

constexpr auto kMain = [] {
    // Puts Alg, which exists once, in front of the operator rows. Callers that walk the span meet
    // it first, and operator n's rows start at 1 + 12 * n.
    std::array<ControlDescriptor, 1 + kMainOperators.size()> out{};
    out[0] = kAlg;
    for (std::size_t i = 0; i < kMainOperators.size(); ++i)
        out[i + 1] = kMainOperators[i];
    return out;
}();

// ---- Operator controls: panels (value box) and knobs ----------------------------------------

constexpr OperatorRow panel(int base, const char* caption, int left, int top, int width, int min, int max, int param)
{
    // A value box is 34 high with its value label as wide as the box, has control type 0 and
    // carries flag 0.
    return {base, caption, min, max, param, 0, left, top, width, 34, 0, 0, width, 0, false, true, 0};
}
constexpr OperatorRow knob(int base, const char* caption, int left, int top, int min, int max, int param)
{
    // A knob is always 80 by 80 with control type 3 and back style 2, and carries flag 1 where a
    // panel carries 0.
    return {base, caption, min, max, param, 1, left, top, 80, 80, 2, 3, 80, 0, false, true, 0};
}

// The source selectors are the rows with range 0 to 998 and 567 in param; paramType stays 0, as
// row sets it for every FM control. The bases must differ from each other and from those in
// kMainOperator, because both tables are spread by the same stride and end up in one index.
constexpr std::array<OperatorRow, 23> kOperator{{
    panel(307, "Waveform", 20, 12, 80, 0, 2, 130),
    panel(291, "Input Source", 20, 72, 80, 0, 2, 101),
    panel(271, "Break Point", 25, 132, 70, 0, 127, 106),
    knob(219, "Detune", 115, 12, -7, 7, 910),
    knob(263, "KeyVel Sensitiv", 115, 108, 0, 7, 0),
    knob(259, "Key Rate Scale", 195, 12, 0, 7, 0),
    knob(267, "AM Sensitiv", 195, 108, 0, 3, 0),
    knob(275, "Left Depth", 275, 12, 0, 99, 0),
    panel(283, "Left Curve", 275, 108, 70, 0, 3, 108),
    knob(279, "Right Depth", 355, 12, 0, 99, 0),
    panel(287, "Right Curve", 355, 108, 70, 0, 3, 108),
    panel(298, "Level Source 1", 445, 12, 100, 0, 998, 567),
    panel(303, "Level Source 2", 445, 72, 100, 0, 998, 567),
    panel(300, "Level Depth Ctl", 445, 132, 100, 0, 998, 567),
    knob(299, "Level Depth", 545, 12, -127, 127, 911),
    knob(301, "Level MinDpt", 545, 108, -127, 127, 911),
    knob(302, "Level MaxDpt", 625, 108, -127, 127, 911),
    panel(292, "Freq Source 1", 725, 12, 100, 0, 998, 567),
    panel(297, "Freq Source 2", 725, 72, 100, 0, 998, 567),
    panel(294, "Freq DepthCtl", 725, 132, 100, 0, 998, 567),
    knob(293, "Freq Depth", 825, 12, -127, 127, 60),
    knob(295, "Freq MinDpt", 825, 108, -127, 127, 60),
    knob(296, "Freq MaxDpt", 905, 108, -127, 127, 60),
}};

constexpr auto kOperators6 = perOperator(kOperator, kGroupOperator);

// ---- FM layer and pitch envelope --------------------------------------------------------------

constexpr ControlDescriptor layerKnob(int key, const char* caption, int left, int top, int width, int min, int max,
                                      int param)
{
    // The width serves as both the control's and the value label's width, which lets long captions
    // have 100 instead of 80; the height stays 80.
    return row(key, caption, kDomainFMData, min, max, param, kGroupLayer, 1, left, top, width, 80, 2, 3, width);
}
constexpr ControlDescriptor layerBox(int key, const char* caption, int left, int top, int width, int min, int max,
                                     int param)
{
    return row(key, caption, kDomainFMData, min, max, param, kGroupLayer, 0, left, top, width, 34, 0, 0, width);
}

// These numbers, like those of the pitch envelope and Alg, lie below 203, the lowest operator
// base, so they cannot meet an operator control whatever the stride adds.
constexpr ControlDescriptor kLayer[] = {
    layerKnob(27, "Transpose", 100, 12, 80, -128, 127, 71),
    layerKnob(167, "Detune", 190, 12, 80, -100, 100, 502),
    layerKnob(19, "Feedback", 100, 108, 80, 0, 7, 0),
    layerBox(23, "Osc Key Sync", 190, 108, 80, 0, 1, 203),
    layerKnob(51, "Amp Mod Depth", 280, 12, 100, 0, 99, 0),
    layerKnob(55, "Pitch Mod Depth", 380, 12, 100, 0, 99, 0),
    layerKnob(59, "Pitch Mod Sens", 380, 108, 100, 0, 7, 0),
    layerKnob(39, "FM LFO Speed", 520, 12, 100, 0, 99, 0),
    layerBox(35, "FM LFO Shape", 520, 108, 100, 0, 4, 208),
    layerKnob(107, "ModWh LFO Pitch", 620, 12, 100, 0, 99, 0),
    layerKnob(155, "Press LFO Pitch", 620, 108, 100, 0, 99, 0),
    layerKnob(43, "FM LFO Delay", 760, 12, 100, 0, 99, 0),
    layerBox(47, "FM LFO Key Sync", 760, 108, 100, 0, 1, 203),
    layerKnob(111, "ModWh LFO->Amp", 870, 12, 100, 0, 99, 0),
    layerKnob(159, "Press LFO->Amp", 870, 108, 100, 0, 99, 0),
};

constexpr ControlDescriptor pitchKnob(int key, const char* caption, int left, int top, int flag)
{
    // The eight controls share range, param and group, so number, caption, position and flag are
    // what tell them apart.
    return row(key, caption, kDomainFMData, 0, 99, 0, kGroupPitchEnvelope, flag, left, top, 80, 80, 2, 3, 80);
}

// Flags follow the operator envelopes: 5 to 8 for the levels in the upper row, 1 to 4 for the
// rates in the lower one.
constexpr ControlDescriptor kPitchEnvelope[] = {
    pitchKnob(67, "Level 1", 100, 12, 5), pitchKnob(71, "Level 2", 190, 12, 6),
    pitchKnob(75, "Level 3", 280, 12, 7), pitchKnob(79, "Level 4", 370, 12, 8),
    pitchKnob(83, "Rate 1", 100, 108, 1), pitchKnob(87, "Rate 2", 190, 108, 2),
    pitchKnob(91, "Rate 3", 280, 108, 3), pitchKnob(95, "Rate 4", 370, 108, 4),
};

// ---- Amp, output and miscellaneous ------------------------------------------------------------

constexpr ControlDescriptor ampKnob(int key, const char* caption, int left, int max, int param)
{
    // Amp knobs start at 0 and sit in one line at top 12; only left, maximum and param vary.
    return row(key, caption, kDomainFMData, 0, max, param, kGroupAmp, 1, left, 12, 80, 80, 2, 3, 80);
}
constexpr ControlDescriptor ampBox(int key, const char* caption, int top)
{
    // The source boxes form one column at left 450, so a caller gives only the top.
    return row(key, caption, kDomainFMData, 0, 998, 567, kGroupAmp, 0, 450, top, 100, 34, 0, 0, 100);
}

// Ranges here start at 0, for example 0 to 192 for Depth, while the Depth rows of the layer image
// run to both sides of 0, such as -96 to 96. Rows cannot be copied between the two without
// adjusting min and max.
constexpr ControlDescriptor kAmp[] = {
    row(1001, "Adjust", kDomainFMData, 0, 120, 51, kGroupAmp, 1, 180, 12, 60, 170, 0, 4, 50, 0, true, true, 120),
    ampKnob(1002, "Vel Track", 260, 192, 51),
    ampKnob(1003, "Key Track", 350, 127, 303),
    ampBox(1004, "Source 1", 12),
    ampKnob(1005, "Depth", 570, 192, 51),
    ampBox(1006, "Source 2", 72),
    ampBox(1007, "Depth Ctl", 132),
    ampKnob(1008, "Min Depth", 660, 120, 51),
    ampKnob(1009, "Max Depth", 750, 120, 51),
};

constexpr ControlDescriptor outBox(int key, const char* caption, int left, int top, int max, int param)
{
    return row(key, caption, kDomainFMData, 0, max, param, kGroupOutput, 0, left, top, 100, 34, 0, 0, 100);
}

// Crossfade carries 567 like the source selectors, but its range ends at 255 rather than 998. The
// rows are not sorted by number; the index finds them by number, so their order matters only to
// callers that walk the span.
constexpr ControlDescriptor kOutMisc[] = {
    row(1050, "Pan", kDomainFMData, 0, 198, 355, kGroupOutput, 1, 130, 12, 80, 80, 2, 3, 80),
    outBox(1051, "Crossfade", 240, 32, 255, 567),
    outBox(1052, "Crossfade Sens", 240, 108, 1, 312),
    outBox(1053, "Pan Mode", 120, 108, 2, 313),
    outBox(1040, "Pan Table", 450, 32, 8, 314),
    outBox(1041, "Drum Remap", 580, 32, 4, 315),
    outBox(1042, "Exclusive Zone", 710, 32, 10, 317),
};

// ---- FM values of the layer image ---------------------------------------------------------------

constexpr ControlDescriptor imageKnob(int key, const char* caption, int group, int left, int size, int min, int max,
                                      int param, int valueLabWidth)
{
    // Uses kDomainLayerImage instead of kDomainFMData, which sets these rows apart from FM data
    // rows with the same number. The label width is given separately because it can exceed the
    // knob: Key Level has 90 on a knob of 80.
    return row(key, caption, kDomainLayerImage, min, max, param, group, 1, left, 30, size, size, 2, 3,
               valueLabWidth);
}
constexpr ControlDescriptor imageBox(int key, const char* caption, int group, int left, int top, int width,
                                     int height)
{
    // Every box made here is a source selector with range 0 to 998; size is a parameter because
    // the Key Pitch boxes are 110 by 40 and the others 100 by 34.
    return row(key, caption, kDomainLayerImage, 0, 998, 567, group, 0, left, top, width, height, 0, 0, width);
}

// Source Layer is the one row here whose minimum is -1, a step below layer 0. The rows are not in
// left-to-right order: Vel Track at 390 comes before Key Track at 310.
constexpr ControlDescriptor kInputSource[] = {
    row(131, "Source Layer", kDomainLayerImage, -1, 31, 222, kGroupInput, 0, 30, 46, 100, 34, 0, 0, 100),
    imageKnob(186, "Adjust", kGroupInput, 150, 80, -96, 48, 51, 80),
    imageKnob(189, "Vel Track", kGroupInput, 390, 80, -127, 127, 51, 80),
    imageKnob(188, "Key Track", kGroupInput, 310, 80, -125, 125, 70, 80),
    imageBox(190, "Source 1", kGroupInput, 480, 30, 100, 34),
    imageKnob(191, "Depth", kGroupInput, 592, 80, -96, 96, 51, 80),
    imageBox(195, "Source 2", kGroupInput, 480, 74, 100, 34),
    imageBox(192, "Depth Cnt", kGroupInput, 672, 30, 100, 34),
    imageKnob(193, "Min Depth", kGroupInput, 784, 80, -96, 96, 51, 80),
    imageKnob(194, "Max Depth", kGroupInput, 864, 80, -96, 96, 51, 80),
};

// Each number is 22 below that of the kInputSource row with the same caption: Adjust is 164
// against 186, Source 2 is 173 against 195. The rectangles are the same too, so the group is what
// separates the two blocks.
constexpr ControlDescriptor kKeyLevel[] = {
    imageKnob(164, "Adjust", kGroupKeyLevel, 150, 80, -96, 48, 51, 90),
    imageKnob(167, "Vel Track", kGroupKeyLevel, 390, 80, -127, 127, 51, 90),
    imageKnob(166, "Key Track", kGroupKeyLevel, 310, 80, -125, 125, 70, 90),
    imageBox(168, "Source 1", kGroupKeyLevel, 480, 30, 100, 34),
    imageKnob(169, "Depth", kGroupKeyLevel, 592, 80, -96, 96, 51, 90),
    imageBox(173, "Source 2", kGroupKeyLevel, 480, 74, 100, 34),
    imageBox(170, "Depth Cnt", kGroupKeyLevel, 672, 30, 100, 34),
    imageKnob(171, "Min Depth", kGroupKeyLevel, 784, 80, -96, 96, 51, 90),
    imageKnob(172, "Max Depth", kGroupKeyLevel, 864, 80, -96, 96, 51, 80),
};

// Numbers are 38 below those in kInputSource where the captions agree, as with Depth, 153 against
// 191. Fine and Fine Hz have no counterpart there, and Fine Hz takes the place at left 310 that
// Key Track has in the other two blocks.
constexpr ControlDescriptor kKeyPitch[] = {
    imageKnob(148, "Adjust", kGroupKeyPitch, 150, 78, -128, 127, 71, 90),
    imageKnob(151, "Vel Track", kGroupKeyPitch, 390, 78, -123, 123, 60, 90),
    imageKnob(149, "Fine", kGroupKeyPitch, 230, 78, -100, 100, 502, 90),
    imageKnob(161, "Fine Hz", kGroupKeyPitch, 310, 78, -100, 100, 3, 90),
    imageBox(152, "Source 1", kGroupKeyPitch, 480, 30, 110, 40),
    imageKnob(153, "Depth", kGroupKeyPitch, 592, 78, -123, 123, 60, 90),
    imageBox(157, "Source 2", kGroupKeyPitch, 480, 74, 110, 40),
    imageBox(154, "Depth Cnt", kGroupKeyPitch, 672, 30, 110, 40),
    imageKnob(155, "Min Depth", kGroupKeyPitch, 784, 78, -123, 123, 60, 90),
    imageKnob(156, "Max Depth", kGroupKeyPitch, 864, 78, -123, 123, 60, 90),
};

template <std::size_t Slots>
struct Index {
    // Slots without a control stay nullptr. The pointers refer to the constexpr tables of this
    // namespace, which live as long as the program; a temporary array must not be added.
    std::array<const ControlDescriptor*, Slots> rows{};
    void add(std::span<const ControlDescriptor> block)
    {
        // The number is used directly as the slot, so each row's index has to be from 0 to Slots -
        // 1; raise the slot count when adding a higher number. If two rows had the same number,
        // the one added later would replace the earlier.
        for (const ControlDescriptor& r : block)
            rows[std::size_t(r.index)] = &r;
    }
    const ControlDescriptor* at(int64_t number) const
    {
        // The sign is tested before the cast, since a negative number would turn into a huge
        // unsigned slot. Out-of-range numbers and unused slots both give nullptr, so callers need
        // one check.
        return number >= 0 && number < int64_t(Slots) ? rows[std::size_t(number)] : nullptr;
    }
};

const Index<kFMDataSlots>& fmIndex()
{
    // Built once, on the first lookup; the language makes concurrent first calls wait until it is
    // complete. A new FM data block has to be added to this list, or fmDataRow will not find its
    // rows.
    static const Index<kFMDataSlots> index = [] {
        Index<kFMDataSlots> i;
        for (auto block : {mainRows(), operatorRows(), layerRows(), pitchEnvelopeRows(), ampRows(), outMiscRows()})
            i.add(block);
        return i;
    }();
    return index;
}

const Index<kLayerImageSlots>& imageIndex()
{
    // Kept apart from the FM data index because the numbers overlap: 167 is Detune in kLayer but
    // Vel Track in kKeyLevel, and 155 is Press LFO Pitch there but Min Depth in kKeyPitch.
    static const Index<kLayerImageSlots> index = [] {
        Index<kLayerImageSlots> i;
        for (auto block : {inputSourceRows(), keyLevelRows(), keyPitchRows()})
            i.add(block);
        return i;
    }();
    return index;
}

bool isOperatorField(int64_t number, int base)
{
    // True when number is base plus a whole count of strides for an existing operator: base itself
    // is operator 0, base + kOperatorStride is operator 1. The d >= 0 test is needed because a
    // number one stride below base also has remainder 0, and its quotient of -1 would pass the
    // last comparison.
    const int64_t d = number - base;
    return d >= 0 && d % kOperatorStride == 0 && d / kOperatorStride < kOperators;
}

} // namespace

// The spans view the static tables without copying, so they stay valid for the whole run and the
// caller has nothing to release.
std::span<const ControlDescriptor> mainRows() { return kMain; }
std::span<const ControlDescriptor> operatorRows() { return kOperators6; }
std::span<const ControlDescriptor> layerRows() { return kLayer; }
std::span<const ControlDescriptor> pitchEnvelopeRows() { return kPitchEnvelope; }
std::span<const ControlDescriptor> ampRows() { return kAmp; }
std::span<const ControlDescriptor> outMiscRows() { return kOutMisc; }
std::span<const ControlDescriptor> inputSourceRows() { return kInputSource; }
std::span<const ControlDescriptor> keyLevelRows() { return kKeyLevel; }
std::span<const ControlDescriptor> keyPitchRows() { return kKeyPitch; }

// Gives nullptr for a number without a control. The number alone does not tell which of the two
// lookups applies; the caller has to know whether it means FM data or the layer image.
const ControlDescriptor* fmDataRow(int64_t number) { return fmIndex().at(number); }
const ControlDescriptor* layerImageRow(int64_t number) { return imageIndex().at(number); }

// Answers for every operator at once, from the Frequency base in kMainOperator, without touching
// the index.
bool isFrequency(int64_t number) { return isOperatorField(number, 207); }
bool isMode(int64_t number) { return isOperatorField(number, 203); }

} // namespace fmdescriptors
