/*
 * Describes the page in two independent steps that share only the canvas index. groupLayout turns
 * an index into a title, a height and the control numbers to host; arrange turns a scroll position
 * into tops and visibility. Neither keeps state between calls. The distances in arrange are the
 * group heights written out again (190 and 130, mostly plus a gap of 4), so a height changed in
 * groupLayout needs the matching distance changed as well.
 */
#include "model/FMPageLayout.h"

#include "model/FM_Class.h"

#include <algorithm>

namespace fmpage {

namespace {

using F = FM_Class;

std::vector<Int> mainOperator(Int op)
{
    return {F::fm_main_Level(op), F::fm_main_Mode(op), F::fm_main_Freq_ms(op), F::fm_main_R1(op),
            F::fm_main_L1(op),    F::fm_main_R2(op),   F::fm_main_L2(op),      F::fm_main_R3(op),
            F::fm_main_L3(op),    F::fm_main_R4(op),   F::fm_main_L4(op),      F::fm_main_RatioFine(op)};
}

std::vector<Int> operatorGroup(Int op)
{
    return {F::fm_oper_00_WaveForm(op),       F::fm_oper_01_InputSource(op),    F::fm_oper_02_Detune(op),
            F::fm_oper_03_KeyVelSens(op),     F::fm_oper_04_KeyRateScale(op),   F::fm_oper_05_AM_Sensitiv(op),
            F::fm_oper_06_BreakPoint(op),     F::fm_oper_07_LeftDepth(op),      F::fm_oper_08_LeftCurve(op),
            F::fm_oper_09_RightDepth(op),     F::fm_oper_10_RightCurve(op),     F::fm_oper_11_Level_Source1(op),
            F::fm_oper_12_Level_Depth(op),    F::fm_oper_13_Level_Source2(op),  F::fm_oper_14_Level_DepthCntl(op),
            F::fm_oper_15_Level_MinDpt(op),   F::fm_oper_16_Level_MaxDpt(op),   F::fm_oper_17_Freq_Source1(op),
            F::fm_oper_18_Freq_Depth(op),     F::fm_oper_19_Freq_Source2(op),   F::fm_oper_20_Freq_DepthCntl(op),
            F::fm_oper_21_Freq_MinDpt(op),    F::fm_oper_22_Freq_MaxDpt(op)};
}

// Left, width and the title's position and size keep the defaults of GroupLayout.
GroupLayout titled(std::string caption, int height, bool layerImage, std::vector<Int> numbers)
{
    GroupLayout g;
    g.caption = std::move(caption);
    g.height = height;
    g.layerImage = layerImage;
    g.numbers = std::move(numbers);
    return g;
}

// Slot k of the stack lies this far below slot k - 1: an operator's two groups touch, a gap of
// 4 follows every pair and every later group.
int step(int k) { return (k % 2 == 1 && k <= 11) ? 190 : 194; }

} // namespace

bool isCanvas(int index) { return index == kMainCanvas || (index >= 0 && index < kStacked); }

GroupLayout mainOperatorLayout(Int op) { return titled("OP " + std::to_string(op + 1), 190, false, mainOperator(op)); }

GroupLayout operatorLayout(Int op) { return titled("", 190, false, operatorGroup(op)); }

GroupLayout groupLayout(int index)
{
    if (index >= 0 && index <= 11) {
        // Two neighbouring canvases share an operator: 6 and 7 both give op 3, the even one titled
        // "OP 4".
        const Int op = index / 2;
        return index % 2 == 0 ? mainOperatorLayout(op) : operatorLayout(op);
    }
    switch (index) {
    case kMainCanvas: return titled("FM", 85, false, {F::fm_main_Alg()});
    case kLayerCanvas:
        // FM data numbers in hosting order, which is not numeric order; sorting them would
        // rearrange the group.
        return titled("FM LAYER", 190, false, {27, 167, 19, 23, 51, 55, 59, 39, 35, 107, 155, 43, 47, 111, 159});
    case kPitchEnvelopeCanvas:
        return titled("PITCH EG", 190, false,
                      {F::fm_layer_11_PitchEG_L1(), F::fm_layer_12_PitchEG_L2(), F::fm_layer_13_PitchEG_L3(),
                       F::fm_layer_14_PitchEG_L4(), F::fm_layer_15_PitchEG_R1(), F::fm_layer_16_PitchEG_R2(),
                       F::fm_layer_17_PitchEG_R3(), F::fm_layer_18_PitchEG_R4()});
    case kInputCanvas:
        return titled("FM ALT INPUT", 130, true, {131, 186, 189, 188, 190, 191, 195, 192, 193, 194});
    // The layerImage flag decides what a number means: 167 here is a layer image number, while 167
    // in the FM layer group is an FM data number.
    case kKeyLevelCanvas: return titled("KEYMAP LEVEL", 130, true, {164, 167, 166, 168, 169, 173, 170, 171, 172});
    case kKeyPitchCanvas:
        return titled("KEYMAP PITCH", 130, true, {148, 151, 149, 161, 152, 153, 157, 154, 155, 156});
    case kAmpCanvas:
        return titled("FM AMP", 190, false,
                      {F::fm_amp_00_Adjust(), F::fm_amp_01_VelTrack(), F::fm_amp_02_KeyTrack(), F::fm_amp_03_Source1(),
                       F::fm_amp_04_Depth(), F::fm_amp_05_Source2(), F::fm_amp_06_DepthCtl(), F::fm_amp_07_MinDepth(),
                       F::fm_amp_08_MaxDepth()});
    case kOutputCanvas:
        return titled("OUTPUT", 190, false,
                      {F::fm_out_00_Pan(), F::fm_out_01_Crossfade(), F::fm_out_02_CrossfadeSens(), F::fm_out_03_PanMode(),
                       F::fm_misc_00_PanTable(), F::fm_misc_01_DrumRemap(), F::fm_misc_02_ExclusiveZone()});
    default: return {};
    }
}

std::array<Placement, kStacked> arrange(int position, int pageHeight, int mainTop, int mainHeight)
{
    position = std::clamp(position, 0, kLastPosition);
    // Slots exist for canvases 0..14 only; 15..18 are placed relative to the canvas before them.
    // With the default main group the first tops are 89, 279, 473 and 663.
    std::array<int, 15> slot{};
    slot[0] = mainTop + mainHeight + 4;
    for (int k = 1; k < 15; ++k)
        slot[std::size_t(k)] = slot[std::size_t(k - 1)] + step(k);
    std::array<Placement, kStacked> out{};
    // The lower bound is what hides the canvases put away at top 0, since slot[0] lies below the
    // main group. A top equal to the page height still counts as shown.
    const auto shown = [&](int top) { return top <= pageHeight && top >= slot[0]; };
    if (position == kLastPosition) {
        // The amp and output groups in front; everything before them is put away.
        out[kAmpCanvas] = {slot[0], shown(slot[0])};
        // The other canvases keep the value-initialized placement: top 0, not visible.
        out[kOutputCanvas] = {slot[0] + 194, shown(slot[0] + 194)};
        return out;
    }
    // Each position moves two canvases on. Position 6 gives front 12, so canvas 12 stands at 89,
    // 13 at 279 and 14 at 473, and 0..11 are put away.
    const int front = 2 * position;
    for (int i = 0; i < 15; ++i) {
        const int top = i < front ? 0 : slot[std::size_t(i - front)];
        out[std::size_t(i)] = {top, shown(top)};
    }
    // The 130-high input groups follow the alternative input, whether that is shown or not;
    // then the amp and the output group.
    const auto follow = [&](int canvas, int gap) {
        // Position 7 has canvas 14 at 89, so 15..18 stand at 223, 357, 491 and 685. At position 8
        // canvas 14 is put away at 0, and they stand at 134, 268, 402 and 596.
        const int top = out[std::size_t(canvas - 1)].top + gap;
        out[std::size_t(canvas)] = {top, top <= pageHeight};
    };
    // These calls must stay in ascending order, because each reads the top the previous one has
    // just written.
    follow(kKeyLevelCanvas, 134);
    follow(kKeyPitchCanvas, 134);
    follow(kAmpCanvas, 134);
    follow(kOutputCanvas, 194);
    return out;
}

} // namespace fmpage
