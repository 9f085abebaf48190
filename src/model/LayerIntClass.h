#pragma once
// One layer of a program as the instrument sends it: the 318-byte layer image, read and written
// parameter by parameter (by layer parameter number), decoded into the layer parameter table
// that the layer pages show, with the layer's algorithm image and the FM input values that an
// FM layer keeps in the image.
//
// Edits reach the image: SetParameter writes the layer parameter table entry AND the image field,
// so a layer edited in the editor is saved, copied and sent as edited (nothing waits for the
// instrument to send the layer back).
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <string>

class LayerIntClass {
public:
    using Int = int64_t;

    static constexpr std::size_t kImageSize = 318;      // a layer image
    static constexpr std::size_t kAlgImageSize = 24;    // a layer's algorithm image
    static constexpr int kTableSize = 501;              // layer parameter numbers 0..500
    // An organ program's first layer holds its "Upper XPose" plus this in "XPose" (parameter 2):
    // 40 there is no transposition.
    static constexpr Int kOrganXposeOffset = 40;

    LayerIntClass() { Constructor(); }
    // A new empty image; the tables keep their values.
    void Constructor();

    // ---- The image ------------------------------------------------------------------------
    platform::ByteBuffer MLbL;                 // the layer image (0 bytes until one is stored)
    std::array<Int, kTableSize> DAT_L{};       // layer parameter table, by parameter number
    std::array<Int, 31> PED_VALUE{};           // pedal states 22..27 shown by the pedal controls
    Int LayerTag = 0;                          // image byte 0, set by the decoder

    // Stores a copy of the image; when layer is the current layer, decodes it into DAT_L,
    // PED_VALUE, LayerTag and, with shownRows, the modulation boxes (rows shared by all channels,
    // so only the program being shown writes them). An image is 318 bytes, or empty (the slot
    // then holds no layer); any other size raises FormatException and changes nothing.
    void SETLayer(Int layer, const platform::ByteBuffer& image, bool shownRows = true);
    // Decodes the whole image (as layer `layer` of the program being shown) into DAT_L, PED_VALUE,
    // LayerTag and the modulation boxes, so what the pages show is read from the image whatever
    // another channel's program decoded there before; a slot without a whole image is left alone.
    void DecodeShown(Int layer);
    // The image object itself (not a copy).
    platform::ByteBuffer& Collect_Layer(Int layer) { return MLbL; }
    // The image 7-bit packed with the closing F7 (whatever the layer number).
    std::string PackLayer(Int layer) const;
    // The layer's name (bytes 290..309 up to the first byte <= 20), or key map 1's name when
    // the stored name is the placeholder or starts with a blank. Empty for an image < 100 bytes.
    std::string Layer_Name() const;
    // Writes the name, cut or zero-filled to 20 bytes, into bytes 290..309.
    void RenameLayer(const std::string& name);
    void PrintLMNv() {}

    // ---- Parameters by number -----------------------------------------------------------------
    // The value of layer parameter n read from the image, as the decoder puts it into DAT_L.
    // Raises OutOfBoundsException for a number without a field or an image too short.
    Int lprm(Int n) const;
    // The layer's value of parameter n whether or not its table was decoded (only the current
    // layer's is): read from a whole image where n has a field, else the table's entry. 0 for a
    // number outside 0..500.
    Int valueOf(Int n) const;
    // True when layer parameter n has a field in the image.
    static bool hasField(Int n);
    // The byte(s) holding parameter n (high byte first for 16-bit fields); {-1, -1} for none.
    static std::array<int, 2> fieldBytes(Int n);
    // An edit of layer parameter n: DAT_L(n) (and the pedal state for 22..27) takes the value and
    // the image field is rewritten in its stored form, other bits of shared bytes kept. A value
    // that already reads back from the image leaves the image untouched, so carried encodings
    // survive. Returns true when the image holds the field (false: only DAT_L changed).
    bool SetParameter(Int n, Int value);

    // DSP block fields: field 14 is the block's normalised function code; 0..10 and 13 the
    // signed value bytes from the block's first value byte.
    Int lprm_164_Mod_A_Box(Int field) const { return blockField(0, field); }
    Int lprm_186_Mod_B_Box(Int field) const { return blockField(1, field); }
    Int lprm_230_Mod_C_Box(Int field) const { return blockField(2, field); }
    Int lprm_252_Mod_D_Box(Int field) const { return blockField(3, field); }

#define LAYER_PARAMETER_ACCESSORS(X)                                                               \
    X(lprm_000_KeyMap1, 0) X(lprm_001_Keymap2, 1) X(lprm_002_xpose, 2) X(lprm_003, 3) X(lprm_004, 4)  \
    X(lprm_005, 5) X(lprm_006_KM_Stereo, 6) X(lprm_007, 7) X(lprm_008, 8) X(lprm_009, 9)             \
    X(lprm_010, 10) X(lprm_011, 11) X(lprm_012_PBmode, 12) X(lprm_013_Trig, 13)                     \
    X(lprm_014_DlyCont, 14) X(lprm_015_MinDly, 15) X(lprm_016_MaxDly, 16) X(lprm_017_Enable, 17)   \
    X(lprm_018, 18) X(lprm_019, 19) X(lprm_020, 20) X(lprm_021_Opaque, 21) X(lprm_022, 22)           \
    X(lprm_023, 23) X(lprm_024, 24) X(lprm_025, 25) X(lprm_026, 26) X(lprm_027, 27)                  \
    X(lprm_028_AMPENV, 28) X(lprm_029_AMPENV, 29) X(lprm_030_AMPENV, 30) X(lprm_031_AMPENV, 31)     \
    X(lprm_032_AMPENV, 32) X(lprm_033_AMPEN, 33) X(lprm_034_AMPENV, 34) X(lprm_035_AMPENV, 35)      \
    X(lprm_036_AMPENV, 36) X(lprm_037_AMPENV, 37) X(lprm_038_AMPENV, 38) X(lprm_039_AMPENV, 39)     \
    X(lprm_040_AMPEN, 40) X(lprm_144_AMPENV, 144) X(lprm_041, 41) X(lprm_042_AMPENV, 42)           \
    X(lprm_043_AMPENV, 43) X(lprm_044_ENV2, 44) X(lprm_045_ENV2, 45) X(lprm_046_ENV2, 46)           \
    X(lprm_047_ENV2, 47) X(lprm_048_ENV2, 48) X(lprm_049_ENV2, 49) X(lprm_050_ENV2, 50)             \
    X(lprm_051_ENV2, 51) X(lprm_052_ENV2, 52) X(lprm_053_ENV2, 53) X(lprm_054_ENV2, 54)             \
    X(lprm_055_ENV2, 55) X(lprm_056_ENV2, 56) X(lprm_057_ENV2, 57) X(lprm_058_ENV, 58)              \
    X(lprm_059_ENV, 59) X(lprm_060_ENV3, 60) X(lprm_061_ENV3, 61) X(lprm_062_ENV3, 62)              \
    X(lprm_063_ENV3, 63) X(lprm_064_ENV3, 64) X(lprm_065_ENV3, 65) X(lprm_066_ENV3, 66)             \
    X(lprm_067_ENV3, 67) X(lprm_068_ENV3, 68) X(lprm_069_ENV3, 69) X(lprm_070_ENV3, 70)             \
    X(lprm_071_ENV3, 71) X(lprm_072_ENV3, 72) X(lprm_073_ENV3, 73) X(lprm_074_ENV3, 74)             \
    X(lprm_075_ENV3, 75) X(lprm_076_Level, 76) X(lprm_079_Pan1, 79) X(lprm_080_Pan2, 80)            \
    X(lprm_320_PanMode, 320) X(lprm_083_CrossFade, 83) X(lprm_084_PanT, 84)                         \
    X(lprm_085_Xfadesens, 85) X(lprm_323_outgain, 323) X(lprm_325_OutPanMode, 325)                  \
    X(lprm_326_OutPan, 326) X(lprm_086_ASR, 86) X(lprm_087_ASR, 87) X(lprm_088_ASR, 88)             \
    X(lprm_089_ASR, 89) X(lprm_090_ASR, 90) X(lprm_091_ASR, 91) X(lprm_092_ASR, 92)                 \
    X(lprm_093_ASR, 93) X(lprm_094_ASR, 94) X(lprm_095_ASR, 95) X(lprm_096, 96) X(lprm_097, 97)     \
    X(lprm_098, 98) X(lprm_099, 99) X(lprm_100, 100) X(lprm_101, 101) X(lprm_102, 102)              \
    X(lprm_103, 103) X(lprm_104, 104) X(lprm_105, 105) X(lprm_106_KeyZoneL, 106)                    \
    X(lprm_107_KeyZoneR, 107) X(lprm_112_Funct, 112) X(lprm_113_Funct, 113) X(lprm_114_Funct, 114) \
    X(lprm_115_Funct, 115) X(lprm_116_Funct, 116) X(lprm_117_Funct, 117) X(lprm_118_Funct, 118)    \
    X(lprm_119_Funct, 119) X(lprm_120_Funct, 120) X(lprm_121_Funct, 121) X(lprm_122_Funct, 122)    \
    X(lprm_123_Funct, 123) X(lprm_124_EnvCntl, 124) X(lprm_125_EnvCntl, 125)                        \
    X(lprm_126_EnvCntl, 126) X(lprm_127_EnvCntl, 127) X(lprm_128_EnvCntl, 128)                      \
    X(lprm_129_EnvCntl, 129) X(lprm_130_EnvCntl, 130) X(lprm_131_EnvCntl, 131)                      \
    X(lprm_132_EnvCntl, 132) X(lprm_135_EnvCnt, 135) X(lprm_136_EnvCnt, 136)                        \
    X(lprm_137_EnvCnt, 137) X(lprm_138_EnvCnt, 138) X(lprm_139_EnvCnt, 139)                         \
    X(lprm_140_EnvCnt, 140) X(lprm_141_EnvCnt, 141) X(lprm_142_EnvCnt, 142)                         \
    X(lprm_143_EnvCnt, 143) X(lprm_210_DSPMC_LevKeyTr, 210) X(lprm_211_DSPMC_LevVelTr, 211)        \
    X(lprm_212_DSPMC_Source1, 212) X(lprm_213_DSPMC_0, 213) X(lprm_214_DSPMC_0, 214)                \
    X(lprm_215_DSPMC_LevMin, 215) X(lprm_216_DSPMC_LevMax, 216) X(lprm_217_DSPMC_0, 217)            \
    X(lprm_218_Pitch, 218) X(lprm_219_DSPMC_PitKeyTr, 219) X(lprm_220_DSPMC_PitKeyTr, 220)         \
    X(lprm_221_DSPMC_PitKeyTr, 221) X(lprm_223, 223) X(lprm_224, 224)                               \
    X(lprm_225_DSPMC_PitMin, 225) X(lprm_226_DSPMC_PitMax, 226) X(lprm_227, 227) X(lprm_228, 228)   \
    X(lprm_275_LFX_Output, 275) X(lprm_290_LFX_Aux1, 290) X(lprm_291_LFX_Aux2, 291)                 \
    X(lprm_277_LFX_Insert, 277) X(lprm_278_LFX_Aux1, 278) X(lprm_292_LFX_PP, 292)                   \
    X(lprm_279_LFX_Aux2, 279) X(lprm_295_LFX_PP, 293) X(lprm_280_LFX_mode, 280)                     \
    X(lprm_281_LFX_LayerNo, 281) X(lprm_282_LFX_Aux1Mod, 282) X(lprm_283_LFX_Aux2Mod, 283)         \
    X(lprm_300, 300) X(lprm_301, 301)

#define LAYER_DECLARE_ACCESSOR(name, number) Int name() const { return lprm(number); }
    LAYER_PARAMETER_ACCESSORS(LAYER_DECLARE_ACCESSOR)
#undef LAYER_DECLARE_ACCESSOR

    // Setters of single fields; they write the image only.
    void lprm_000s_KeyMap1(Int id);
    void lprm_001s_Keymap2(Int id);
    void lprm_003s(Int value);
    void lprm_004s(Int value);
    void lprm_005s(Int value);
    void lprm_007s(Int value);

    // ---- Algorithm image ------------------------------------------------------------------------
    std::array<Int, 51> A{};                   // algorithm image bytes 0..23, rest 0
    std::array<Int, 5> NoIns{};                // input flags of stages 0..3, output mode at 4
    std::array<Int, 4> NoOuts{};               // output flags of blocks 1..4
    Int AlgType = 0;                           // grouping type 0..7
    std::array<Int, 51> AP{};
    std::array<std::array<Int, 2>, 5> ConnectIN{}; // stage 0..4 by input A (0) / B (1)

    // Decodes an algorithm image of exactly 24 bytes; any other size raises FormatException and
    // changes nothing.
    void UnPackAlg(const platform::ByteBuffer& image);
    // The 29-byte packed algorithm part (28 septets and F7); converts the properties in place.
    std::string PackAlg();
    // The packed algorithm part of the shared diagram model.
    std::string MakeAlg();
    void AdjConUnpk();
    void AdjConPk();
    // Source renumbering image -> diagram (AIxx) and diagram -> image (AOxx), one per grouping.
    Int AI00(Int n) const { return renumber(0, n, true); }
    Int AI01(Int n) const { return renumber(1, n, true); }
    Int AI02(Int n) const { return renumber(2, n, true); }
    Int AI03(Int n) const { return renumber(3, n, true); }
    Int AI04(Int n) const { return renumber(4, n, true); }
    Int AI05(Int n) const { return renumber(5, n, true); }
    Int AI06(Int n) const { return renumber(6, n, true); }
    Int AI07(Int n) const { return renumber(7, n, true); }
    Int AO00(Int n) const { return renumber(0, n, false); }
    Int AO01(Int n) const { return renumber(1, n, false); }
    Int AO02(Int n) const { return renumber(2, n, false); }
    Int AO03(Int n) const { return renumber(3, n, false); }
    Int AO04(Int n) const { return renumber(4, n, false); }
    Int AO05(Int n) const { return renumber(5, n, false); }
    Int AO06(Int n) const { return renumber(6, n, false); }
    Int Ao07(Int n) const { return renumber(7, n, false); }

    // ---- FM input values of an FM layer (byte offset = control number) ------------------------
#define LAYER_FM_ACCESSORS(X)                                                                      \
    X(lprm_FM_186_Inp_Adjust, 186) X(lprm_FM_189_Inp_VelTrack, 189) X(lprm_FM_188_Inp_KeyTrack, 188) \
    X(lprm_FM_190_Inp_Source1, 190) X(lprm_FM_191_Inp_Depth, 191) X(lprm_FM_195_Inp_Source2, 195)  \
    X(lprm_FM_192_Inp_DepthCnt, 192) X(lprm_FM_193_Inp_MinD, 193) X(lprm_FM_194_Inp_MaxD, 194)     \
    X(lprm_FM_164_Lev_Adjust, 164) X(lprm_FM_166_Lev_KeyTrack, 166) X(lprm_FM_167_Lev_VelTrack, 167) \
    X(lprm_FM_168_Lev_Source1, 168) X(lprm_FM_173_Lev_Source2, 173) X(lprm_FM_169_Lev_Depth, 169)  \
    X(lprm_FM_170_Lev_DepthCnt, 170) X(lprm_FM_171_Lev_MinD, 171) X(lprm_FM_172_Lev_MaxD, 172)     \
    X(lprm_FM_148_Pit_Adjust, 148) X(lprm_FM_151_Pit_VelTrack, 151) X(lprm_FM_149_Pit_Fine, 149)   \
    X(lprm_FM_161_Pit_FineHz, 161) X(lprm_FM_152_Pit_Source1, 152) X(lprm_FM_153_Pit_Depth, 153)   \
    X(lprm_FM_157_Pit_Source2, 157) X(lprm_FM_154_Pit_DepthCnt, 154) X(lprm_FM_155_Pit_MinD, 155)  \
    X(lprm_FM_156_Pit_MaxD, 156)

#define LAYER_DECLARE_FM_ACCESSOR(name, offset) Int name() const { return MLbL.byte(offset); }
    LAYER_FM_ACCESSORS(LAYER_DECLARE_FM_ACCESSOR)
#undef LAYER_DECLARE_FM_ACCESSOR

    // The FM value held at byte `control`, signed for a control whose range has negatives.
    // A number that is not one of the 29 FM value controls raises NilObjectException.
    Int FML_Value_get(Int layer, Int control) const;
    void FML_Value_set(Int layer, Int control, Int value);
    void FML_Update(Int channel, Int layer, Int control);
    // The FM page's edit: store, repaint the open FM page, and send when asked.
    void FML_Parameter_set(Int channel, Int layer, Int control, Int value, bool send);

private:
    Int blockField(int block, Int field) const;
    Int renumber(Int type, Int n, bool toDiagram) const;
    void decode(Int layer, bool shownRows);
};
