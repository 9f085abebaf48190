#pragma once
// The FM part of one FM layer of a program edit buffer: the algorithm, the FM layer settings, the
// pitch envelope, six operators, and the amp, output and miscellaneous settings, kept as the
// instrument's own bytes in one 2000-byte block. Each field lies at a fixed byte offset (an
// operator's at base + 128 n); the offset functions name them. The edit buffer holds one object
// per layer slot 0..7 (MtnProgClass::FM); a layer at index 8 or above has no FM data.
//
// How a field is stored follows from its control's descriptor row (tables/FMDescriptors.h): one
// byte, a signed byte, a byte holding the value + 7 (operator detune), and for an operator's
// frequency one byte in ratio mode or two bytes (high byte at 206 + 128 n) in fixed mode, by the
// mode byte of that operator in this block, so every layer's frequency reads in its own form.
//
// Every edit goes through Set_FM_Parameter: stored, the open FM page told (FM_Update, through
// ProgramViews), sent as an FM parameter message (midi/FM_NRPN.h).
#include "platform/ByteBuffer.h"

#include <cstdint>

class FM_Class {
public:
    using Int = int64_t;
    static constexpr std::size_t kBlockSize = 2000;
    // A received FM part must hold every field the editor reads (the last is at 1053).
    static constexpr std::size_t kFieldsEnd = 1054;
    // The layer slots that have FM data (0..7).
    static constexpr Int kLayerBlocks = 8;

    FM_Class();

    // The layer's FM data block: kBlockSize bytes, or the length of a longer part received.
    platform::ByteBuffer DATA;

    // ---- Offsets ----------------------------------------------------------------------------
    // Operator fields, n = 0..5.
    static constexpr Int fm_main_Level(Int n) { return 215 + 128 * n; }
    static constexpr Int fm_main_Freq_ms(Int n) { return 207 + 128 * n; }
    static constexpr Int fm_main_Mode(Int n) { return 203 + 128 * n; }
    static constexpr Int fm_main_R1(Int n) { return 243 + 128 * n; }
    static constexpr Int fm_main_R2(Int n) { return 247 + 128 * n; }
    static constexpr Int fm_main_R3(Int n) { return 251 + 128 * n; }
    static constexpr Int fm_main_R4(Int n) { return 255 + 128 * n; }
    static constexpr Int fm_main_L1(Int n) { return 227 + 128 * n; }
    static constexpr Int fm_main_L2(Int n) { return 231 + 128 * n; }
    static constexpr Int fm_main_L3(Int n) { return 235 + 128 * n; }
    static constexpr Int fm_main_L4(Int n) { return 239 + 128 * n; }
    static constexpr Int fm_main_RatioFine(Int n) { return 211 + 128 * n; }
    static constexpr Int fm_main_RatioCoarse(Int n) { return 206 + 128 * n; }
    static constexpr Int fm_oper_00_WaveForm(Int n) { return 307 + 128 * n; }
    static constexpr Int fm_oper_01_InputSource(Int n) { return 291 + 128 * n; }
    static constexpr Int fm_oper_02_Detune(Int n) { return 219 + 128 * n; }
    static constexpr Int fm_oper_03_KeyVelSens(Int n) { return 263 + 128 * n; }
    static constexpr Int fm_oper_04_KeyRateScale(Int n) { return 259 + 128 * n; }
    static constexpr Int fm_oper_05_AM_Sensitiv(Int n) { return 267 + 128 * n; }
    static constexpr Int fm_oper_06_BreakPoint(Int n) { return 271 + 128 * n; }
    static constexpr Int fm_oper_07_LeftDepth(Int n) { return 275 + 128 * n; }
    static constexpr Int fm_oper_08_LeftCurve(Int n) { return 283 + 128 * n; }
    static constexpr Int fm_oper_09_RightDepth(Int n) { return 279 + 128 * n; }
    static constexpr Int fm_oper_10_RightCurve(Int n) { return 287 + 128 * n; }
    static constexpr Int fm_oper_11_Level_Source1(Int n) { return 298 + 128 * n; }
    static constexpr Int fm_oper_12_Level_Depth(Int n) { return 299 + 128 * n; }
    static constexpr Int fm_oper_13_Level_Source2(Int n) { return 303 + 128 * n; }
    static constexpr Int fm_oper_14_Level_DepthCntl(Int n) { return 300 + 128 * n; }
    static constexpr Int fm_oper_15_Level_MinDpt(Int n) { return 301 + 128 * n; }
    static constexpr Int fm_oper_16_Level_MaxDpt(Int n) { return 302 + 128 * n; }
    static constexpr Int fm_oper_17_Freq_Source1(Int n) { return 292 + 128 * n; }
    static constexpr Int fm_oper_18_Freq_Depth(Int n) { return 293 + 128 * n; }
    static constexpr Int fm_oper_19_Freq_Source2(Int n) { return 297 + 128 * n; }
    static constexpr Int fm_oper_20_Freq_DepthCntl(Int n) { return 294 + 128 * n; }
    static constexpr Int fm_oper_21_Freq_MinDpt(Int n) { return 295 + 128 * n; }
    static constexpr Int fm_oper_22_Freq_MaxDpt(Int n) { return 296 + 128 * n; }
    // Fixed fields.
    static constexpr Int fm_main_Alg() { return 11; }
    static constexpr Int fm_layer_11_PitchEG_L1() { return 67; }
    static constexpr Int fm_layer_12_PitchEG_L2() { return 71; }
    static constexpr Int fm_layer_13_PitchEG_L3() { return 75; }
    static constexpr Int fm_layer_14_PitchEG_L4() { return 79; }
    static constexpr Int fm_layer_15_PitchEG_R1() { return 83; }
    static constexpr Int fm_layer_16_PitchEG_R2() { return 87; }
    static constexpr Int fm_layer_17_PitchEG_R3() { return 91; }
    static constexpr Int fm_layer_18_PitchEG_R4() { return 95; }
    static constexpr Int fm_amp_00_Adjust() { return 1001; }
    static constexpr Int fm_amp_01_VelTrack() { return 1002; }
    static constexpr Int fm_amp_02_KeyTrack() { return 1003; }
    static constexpr Int fm_amp_03_Source1() { return 1004; }
    static constexpr Int fm_amp_04_Depth() { return 1005; }
    static constexpr Int fm_amp_05_Source2() { return 1006; }
    static constexpr Int fm_amp_06_DepthCtl() { return 1007; }
    static constexpr Int fm_amp_07_MinDepth() { return 1008; }
    static constexpr Int fm_amp_08_MaxDepth() { return 1009; }
    static constexpr Int fm_out_00_Pan() { return 1050; }
    static constexpr Int fm_out_01_Crossfade() { return 1051; }
    static constexpr Int fm_out_02_CrossfadeSens() { return 1052; }
    static constexpr Int fm_out_03_PanMode() { return 1053; }
    static constexpr Int fm_misc_00_PanTable() { return 1040; }
    static constexpr Int fm_misc_01_DrumRemap() { return 1041; }
    static constexpr Int fm_misc_02_ExclusiveZone() { return 1042; }

    // ---- Values -----------------------------------------------------------------------------
    // The value of the field at an FM data number, in its storage form. The layer names the
    // layer this object belongs to. A number no FM control edits raises NilObjectException, a
    // layer outside 0..7 OutOfBoundsException. The form is taken from the field's descriptor row,
    // which exists from the start: taken from its FM control, a read or write of FM data before the
    // FM page's controls were first made (a part received, a value text asked for) would fail.
    Int FM_Value_get(Int layer, Int index) const;

    // An edit of the field at index: stores the value, tells the open FM page and, with send,
    // sends it. A mode edit that switches between ratio and fixed frequency also resets the
    // operator's frequency to 0 (stored and sent before the mode) and, for the shown layer, sets
    // the frequency control's form. A field the instrument takes no message for ("Crossfade")
    // is refused when send is set: nothing is stored, the views hear fmValueNotSent. An
    // operator's "Freq Depth" is kept within -123..123, the steps the instrument can be sent.
    // True when the value was stored and, with send, sent.
    bool Set_FM_Parameter(Int channel, Int layer, Int index, Int value, bool send);

    // The frequency-mode rule of operator group - 400, for kind 2 on the shown layer: the
    // operator's "Frequency" control takes kind 4 and range 0..63 in ratio mode or kind 333 and
    // 0..399 in fixed mode, its "Ratio Fine" is shown in ratio mode only; the open page redraws
    // both. Any other layer or kind changes nothing. send is the edit's own flag (the frequency
    // reset is Set_FM_Parameter's).
    void Par_Exemptions_FM_main(Int layer, Int group, Int kind, bool send);
    // Runs the rule for all six operators of the layer (before the page shows it).
    void ApplyModeRules(Int layer);

    // A received FM part: kept when it holds at least kFieldsEnd bytes (one shorter than the
    // block is padded with zeros to it, a longer one keeps its length), refused otherwise with
    // nothing changed. True when kept.
    bool ApplyData(Int layer, const platform::ByteBuffer& block);

    // ---- Builders of the FM page controls (FM_Module::QVR_FM / QVR_LFM) -----------------------
    static void Initialize_FM_Main();
    static void Initialize_FM_Oper();
    static void Initialize_FM_Layer();
    static void Initialize_FM_PitchEG();
    static void Initialize_FM_Amp();
    static void Initialize_FM_Amp_OutMisc();
    static void Initialize_FM_InputSource();
    static void Initialize_FM_InputKeyLevel();
    static void Initialize_FM_InputKeyPitch();

private:
    void FM_Value_set(Int layer, Int index, Int value);
    // A layer without an FM data block fails out of bounds.
    static void checkLayer(Int layer);
    void FM_Update(Int channel, Int layer, Int index);
};
