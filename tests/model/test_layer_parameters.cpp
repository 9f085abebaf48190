// The layer object: parameters read by number from the 318-byte layer image, the layer map
// table, decoding into the layer parameter table, edits written back into the image, names and
// packing.
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/LayerIntClass.h"
#include "model/LayerMap.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using Int = LayerIntClass::Int;

// Gives a full-size image of zeros with the listed offset and value pairs set, so a test names
// just the bytes it cares about.
platform::ByteBuffer imageWith(std::initializer_list<std::pair<int, int>> bytes)
{
    platform::ByteBuffer image(LayerIntClass::kImageSize);
    for (auto [offset, value] : bytes)
        image.setByte(offset, value);
    return image;
}

// Leaves CUR_LAYER at 99 after it returns. A test that wants decoding must call SETLayer itself
// with the layer that is current, since DAT_L is not filled from the image here.
LayerIntClass layerWith(std::initializer_list<std::pair<int, int>> bytes)
{
    LayerIntClass layer;
    Declaration_Module::CUR_LAYER = 99; // no decode
    layer.SETLayer(0, imageWith(bytes));
    return layer;
}

// The layer map is filled and layer 0 made current before each test. The second matters because
// layerWith and several tests change the current layer.
class LayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Program_Banks_Module::configLayerMap();
        Declaration_Module::CUR_LAYER = 0;
    }
};

// ---- Reading by parameter number -------------------------------------------------------------

struct ReadCase {
    // A parameter number, the image bytes to set as offset and value, and the value lprm must
    // give. Bytes not listed are 0.
    Int parameter;
    std::vector<std::pair<int, int>> bytes;
    Int expected;
};

TEST_F(LayerTest, ParametersReadTheirBytesInTheirForm)
{
    // Worked rows: key map bytes 1 and 44 give 1 * 256 + 44 = 300. Transpose byte 254 is -2, and
    // the shift of 12 makes 10; pitch 5 less 12 is -7. LFO rates read as stored up to 184, and
    // from 185 on as the byte less 189, so 185 gives -4 and 255 gives 66. Enable Min reads both
    // 128 and 129 as -63, so its byte cannot be recovered from the value alone.
    const ReadCase cases[] = {
        // first and last rows of the parameter list, and each kind of field
        {0, {{142, 1}, {143, 44}}, 300},            // 16-bit key map
        {1, {{138, 0x20}, {139, 1}}, 8193},
        {2, {{132, 254}, {146, 12}}, 10},           // transpose plus timbre shift
        {218, {{148, 5}, {146, 12}}, -7},           // pitch coarse minus timbre shift
        {3, {{134, 200}}, -56},                     // signed
        {5, {{141, 32}}, 1},
        {6, {{7, 165}}, 1},                         // byte 7 = 165: bits 7, 5, 2, 0
        {12, {{7, 165}}, 1},
        {13, {{7, 165}}, 1},
        {18, {{7, 165}}, 1},
        {21, {{7, 165}}, 0},
        {8, {{159, 0xFF}}, 3},                      // bits 1..2
        {10, {{4, 0}}, 7},                          // Hi Velocity inverted
        {10, {{4, 63}}, 0},
        {11, {{4, 63}}, 7},
        {22, {{6, 0}}, 1},                          // pedals: 1 when the bit is 0
        {22, {{6, 2}}, 0},
        {24, {{6, 8}}, 0},
        {25, {{6, 1}}, 1},
        {27, {{6, 32}}, 1},
        {19, {{1, 0}}, 64},                         // Enable Min
        {19, {{1, 63}}, 127},
        {19, {{1, 64}}, -127},
        {19, {{1, 128}}, -63},
        {19, {{1, 129}}, -63},
        {19, {{1, 192}}, 0},
        {19, {{1, 255}}, 63},
        {20, {{9, 0}}, 127},                        // Enable Max
        {20, {{9, 1}}, -127},
        {20, {{9, 127}}, -1},
        {20, {{9, 128}}, 0},
        {20, {{9, 129}}, 0},
        {20, {{9, 255}}, 126},
        {96, {{43, 184}}, 184},                     // LFO min rate
        {96, {{43, 185}}, -4},
        {96, {{43, 188}}, -1},
        {101, {{49, 189}}, 0},
        {101, {{49, 255}}, 66},
        {28, {{85, 249}}, 249},                     // envelopes: first and last of each run
        {34, {{97, 7}}, 7},
        {35, {{84, 0xF6}}, -10},
        {40, {{94, 3}}, 3},
        {144, {{96, 0x80}}, -128},
        {43, {{83, 0xF8}}, 31},
        {42, {{83, 0xF8}}, 0},
        {75, {{115, 0x0F}}, 1},
        {74, {{115, 0x0F}}, 7},
        {76, {{208, 0xFA}}, -6},
        {320, {{220, 0x60}}, 3},
        {84, {{19, 0xFF}}, 15},
        {85, {{8, 0x10}}, 1},
        {88, {{24, 10}}, 10},
        {95, {{32, 249}}, 249},
        {106, {{2, 36}}, 36},
        {107, {{3, 96}}, 96},
        {112, {{35, 9}}, 9},
        {123, {{58, 4}}, 4},
        {136, {{66, 200}}, 200},                    // control sources are unsigned
        {137, {{70, 1}, {74, 2}}, 1},
        {138, {{70, 1}, {74, 2}}, 2},
        {143, {{81, 0xFF}}, -1},
        {164, {{164, 200}}, -56},                   // DSP block fields
        {177, {{177, 3}}, 3},
        {265, {{265, 0xFE}}, -2},
        {210, {{210, 0x81}}, -127},
        {217, {{217, 0x81}}, 129},
        {222, {{152, 7}}, 7},
        {228, {{161, 0x9C}}, -100},
        {275, {{275, 7}}, 1},
        {290, {{275, 2}}, 1},
        {291, {{275, 4}}, 1},
        {277, {{276, 0x10}, {277, 5}}, 4101},
        {278, {{278, 200}}, 72},
        {292, {{278, 200}}, 1},
        {293, {{279, 0x80}}, 1},
        {281, {{281, 3}}, 3},
        {300, {{158, 1}, {159, 255}, {160, 44}}, 300}, // byte 159 takes no part
        {301, {{131, 9}}, 9},
        {326, {{226, 0xC0}}, -64},
    };
    for (const auto& c : cases) {
        LayerIntClass layer;
        platform::ByteBuffer image(LayerIntClass::kImageSize);
        for (auto [o, v] : c.bytes)
            image.setByte(o, v);
        // Layer 5 is not the current one, so nothing is decoded and lprm has to take its value
        // straight from the image.
        layer.SETLayer(5, image);
        EXPECT_EQ(layer.lprm(c.parameter), c.expected) << "parameter " << c.parameter;
    }
}

TEST_F(LayerTest, NamedAccessorsAreTheParameterNumbers)
{
    // Byte 279 holds two fields: in 0x85 the top bit gives parameter 293 its 1 and the low bits
    // give parameter 279 its 5.
    LayerIntClass layer = layerWith({{142, 1}, {143, 44}, {7, 165}, {146, 12}, {132, 254}, {148, 5}, {279, 0x85}});
    EXPECT_EQ(layer.lprm_000_KeyMap1(), 300);
    EXPECT_EQ(layer.lprm_006_KM_Stereo(), 1);
    EXPECT_EQ(layer.lprm_002_xpose(), 10);
    EXPECT_EQ(layer.lprm_218_Pitch(), -7);
    EXPECT_EQ(layer.lprm_295_LFX_PP(), 1); // parameter 293
    EXPECT_EQ(layer.lprm_279_LFX_Aux2(), 5);
    EXPECT_THROW(layer.lprm(133), platform::OutOfBoundsException); // no field
    EXPECT_THROW(layer.lprm(500), platform::OutOfBoundsException);
}

TEST_F(LayerTest, EveryNamedAccessorReadsItsParameter)
{
    // An image where every byte differs, so each accessor's value names its field.
    platform::ByteBuffer image(LayerIntClass::kImageSize);
    // 37 is odd, so the pattern runs through all 256 byte values before it repeats. Two offsets
    // share a value when they lie 256 apart.
    for (std::size_t k = 0; k < image.size(); ++k)
        image.setByte(k, static_cast<int>((k * 37 + 11) & 0xFF));
    LayerIntClass layer;
    layer.SETLayer(9, image);
    int count = 0;
// Expanded once for each entry of the accessor list. It checks that the parameter has a field,
// that the named accessor and lprm agree, and counts the entry for the totals below.
#define CHECK_ACCESSOR(name, number)                                                                \
    EXPECT_TRUE(LayerIntClass::hasField(number)) << #name;                                          \
    EXPECT_EQ(layer.name(), layer.lprm(number)) << #name;                                           \
    ++count;
    LAYER_PARAMETER_ACCESSORS(CHECK_ACCESSOR)
#undef CHECK_ACCESSOR
    EXPECT_EQ(count, 171);
    // Every parameter with a field but the DSP block fields and 222 has a named accessor.
    int withField = 0;
    for (Int n = 0; n < LayerIntClass::kTableSize; ++n)
        withField += LayerIntClass::hasField(n);
    // 171 named accessors, 12 fields in each of the 4 DSP blocks and parameter 222 make 220. A
    // field added without an accessor, or the reverse, shows up here.
    EXPECT_EQ(withField, count + 4 * 12 + 1);
}

TEST_F(LayerTest, BlockAccessorsGiveFieldsAndNormalisedFunctionCode)
{
    // Element 14 is a block's function code after normalisation, which differs by block: 5 in
    // block A reads 2, 0 in B reads 60, 11 in C reads 51, and 77 in D stays 77. The other elements
    // are plain signed fields, so 200 reads -56.
    LayerIntClass layer = layerWith({{163, 5}, {164, 200}, {185, 0}, {229, 11}, {251, 77}, {252 + 13, 3}});
    EXPECT_EQ(layer.lprm_164_Mod_A_Box(14), 2);
    EXPECT_EQ(layer.lprm_164_Mod_A_Box(0), -56);
    EXPECT_EQ(layer.lprm_186_Mod_B_Box(14), 60);
    EXPECT_EQ(layer.lprm_230_Mod_C_Box(14), 51);
    EXPECT_EQ(layer.lprm_252_Mod_D_Box(14), 77);
    EXPECT_EQ(layer.lprm_252_Mod_D_Box(13), 3);
}

// ---- Layer map table ------------------------------------------------------------------------

TEST_F(LayerTest, LayerMapTableEntriesAndEdges)
{
    using Program_Banks_Module::LMN;
    const std::pair<int, int> entries[] = {
        {0, 142},   {1, 138},   {2, 132},   {5, 141},   {6, 7},     {9, 145},   {10, 4},    {13, 7},
        {14, 10},   {16, 12},   {17, 5},    {19, 1},    {21, 7},    {22, 6},    {27, 6},    {28, 85},
        {34, 97},   {35, 84},   {40, 94},   {41, 62},   {43, 83},   {44, 101},  {57, 112},  {58, 99},
        {59, 99},   {60, 117},  {73, 128},  {75, 115},  {76, 208},  {79, 221},  {80, 209},  {83, 13},
        {85, 8},    {86, 22},   {90, 26},   {91, 28},   {95, 32},   {96, 43},   {98, 42},   {105, 51},
        {106, 2},   {107, 3},   {112, 35},  {119, 60},  {120, 34},  {123, 58},  {124, 63},  {131, 78},
        {132, 65},  {135, 79},  {136, 66},  {143, 81},  {144, 96},  {185, 163}, {201, 185}, {210, 210},
        {217, 217}, {218, 148}, {227, 157}, {228, 161}, {233, 229}, {249, 251}, {299, 158}, {300, 160},
        {301, 131}, {320, 220}, {323, 223}, {325, 225}, {326, 226},
        // numbers without an entry
        {77, 0},    {78, 0},    {81, 0},    {82, 0},    {108, 0},   {111, 0},   {133, 0},   {134, 0},
        {145, 0},   {184, 0},   {186, 0},   {209, 0},   {229, 0},   {298, 0},   {302, 0},   {327, 0},
        {500, 0},
    };
    for (auto [n, offset] : entries)
        EXPECT_EQ(LMN[n], offset) << "entry " << n;
    // The total catches an entry that was set by mistake under a number the list above does not
    // mention. An entry of 0 means none.
    int set = 0;
    for (auto e : LMN)
        set += e != 0;
    EXPECT_EQ(set, 165);
}

TEST_F(LayerTest, LayerMapAgreesWithTheParameterFields)
{
    // Every parameter that has both a map entry and an image field names the same byte. Entry
    // 233 is the exception: the map points it at block C's function code (229), while the number
    // is also block C's field 3 (byte 233); the decoder reads neither through the map.
    using Program_Banks_Module::LMN;
    for (int n = 0; n < Program_Banks_Module::kLayerMapSize; ++n) {
        // Parameter 300 is left out because its two bytes come from two map entries: 299 gives the
        // high byte at 158 and 300 the low byte at 160. They are compared after the loop.
        if (LMN[n] == 0 || !LayerIntClass::hasField(n) || n == 300 || n == 233)
            continue;
        EXPECT_EQ(LayerIntClass::fieldBytes(n)[0], LMN[n]) << "parameter " << n;
    }
    EXPECT_EQ(LayerIntClass::fieldBytes(300)[0], LMN[299]);
    EXPECT_EQ(LayerIntClass::fieldBytes(300)[1], LMN[300]);
}

// ---- Decoding -------------------------------------------------------------------------------

TEST_F(LayerTest, StoringAnotherLayerKeepsTheTable)
{
    LayerIntClass layer;
    // Layer 2 is current while layer 3 is stored. The image must arrive, but the 55 in the table
    // stays and LayerTag stays 0 although byte 0 holds 9.
    Declaration_Module::CUR_LAYER = 2;
    layer.DAT_L[7] = 55;
    layer.SETLayer(3, imageWith({{0, 9}, {146, 12}}));
    EXPECT_EQ(layer.Collect_Layer(3).byte(146), 12);
    EXPECT_EQ(layer.DAT_L[7], 55);
    EXPECT_EQ(layer.LayerTag, 0);
}

TEST_F(LayerTest, DecodingTheCurrentLayerFillsTableBoxesAndPedals)
{
    LayerIntClass layer;
    Declaration_Module::CUR_LAYER = 3;
    // Marks a table entry that decoding must leave alone: with byte 9 at 128 the decoder writes
    // nothing to entry 20, although lprm(20) reads that byte as 0. Box element 11 gets a mark for
    // the same purpose.
    layer.DAT_L[20] = 42;
    ModToVP_module::Mod_A_Box[3][11] = 77;
    // Bytes 132 and 146 give -2 + 12 = 10, and 148 gives 5 - 12 = -7. The value 200 stands twice,
    // to tell the signed envelope byte 92 (-56) from the unsigned control source 66 (200). Bytes
    // 158 and 160 join to 300.
    auto image = imageWith({{0, 9},    {146, 12}, {132, 254}, {148, 5},  {9, 128},  {6, 64},   {17, 0},
                            {90, 10},  {92, 200}, {66, 200},  {164, 255}, {177, 3}, {163, 5},  {158, 1},
                            {160, 44}, {22, 7},   {32, 9}});
    layer.SETLayer(3, image);
    image.setByte(146, 0); // the caller's buffer is not the layer's
    EXPECT_EQ(layer.LayerTag, 9);
    EXPECT_EQ(layer.DAT_L[7], 12);
    EXPECT_EQ(layer.DAT_L[2], 10);
    EXPECT_EQ(layer.DAT_L[218], -7);
    EXPECT_EQ(layer.DAT_L[20], 42); // byte 128 carries no value
    // The pedal keeps its full state in PED_VALUE, here 2 from bit 6 of byte 6, while DAT_L holds
    // just on or off.
    EXPECT_EQ(layer.PED_VALUE[22], 2);
    EXPECT_EQ(layer.DAT_L[22], 1);
    EXPECT_EQ(layer.DAT_L[38], 10);
    EXPECT_EQ(layer.DAT_L[39], -56);
    EXPECT_EQ(layer.DAT_L[136], 200);
    EXPECT_EQ(layer.DAT_L[300], 300);
    EXPECT_EQ(layer.DAT_L[86], 7);
    EXPECT_EQ(layer.DAT_L[95], 9);
    EXPECT_EQ(ModToVP_module::Mod_A_Box[3][0], -1);
    EXPECT_EQ(ModToVP_module::Mod_A_Box[3][13], 3);
    EXPECT_EQ(ModToVP_module::Mod_A_Box[3][11], 77);
    EXPECT_EQ(ModToVP_module::Mod_A_Box[3][14], 2);
    EXPECT_EQ(layer.Collect_Layer(3).byte(146), 12);
}

TEST_F(LayerTest, SustainPedalStates)
{
    struct Case { int b6, b17; Int state, onOff; };
    // Bit 1 of byte 6 switches the pedal off and wins over the other two, as the last case shows.
    // With it clear, bit 6 of byte 6 gives state 2, bit 2 of byte 17 gives state 3, and neither
    // gives 1.
    const Case cases[] = {{2, 0, 0, 0}, {0, 0, 1, 1}, {64, 0, 2, 1}, {0, 4, 3, 1}, {66, 4, 0, 0}};
    for (const auto& c : cases) {
        LayerIntClass layer;
        layer.SETLayer(0, imageWith({{6, c.b6}, {17, c.b17}}));
        EXPECT_EQ(layer.PED_VALUE[22], c.state) << c.b6 << "/" << c.b17;
        EXPECT_EQ(layer.DAT_L[22], c.onOff);
    }
}

TEST_F(LayerTest, ImagesOfTheWrongSizeAreRefusedBeforeDecoding)
{
    LayerIntClass layer;
    // A good image first, so that each refusal can be seen to leave both the stored image and the
    // decoded table as they were. An empty buffer is no error: it clears the slot.
    layer.SETLayer(0, imageWith({{146, 12}}));
    for (std::size_t size : {1u, 317u, 319u, 400u}) {
        EXPECT_THROW(layer.SETLayer(0, platform::ByteBuffer(size)), platform::FormatException);
        EXPECT_EQ(layer.MLbL.size(), LayerIntClass::kImageSize);
        EXPECT_EQ(layer.DAT_L[7], 12);
    }
    layer.SETLayer(0, platform::ByteBuffer()); // an empty slot
    EXPECT_TRUE(layer.MLbL.empty());
}

// ---- Edits reach the image ---------------------------------------------------------------------

TEST_F(LayerTest, EveryParameterEditReadsBackFromTheImage)
{
    // Values inside each field's range, among them the encoded fields' edges.
    auto valuesFor = [](Int n) -> std::vector<Int> {
        // These fields have encodings that the all-ones probe below would misjudge. Rates, for
        // instance, read 66 from 0xFF although 184 is valid, so values on both sides of the jump
        // are listed by hand.
        switch (n) {
        case 0: case 1: case 277: case 300: return {0, 300, 8191};
        case 19: return {64, 127, -127, -64, -63, 0, 63};
        case 20: return {127, -127, -1, 0, 126};
        case 96: case 101: return {-4, -1, 0, 66, 184};
        case 2: case 218: return {-24, 0, 24};
        default: break;
        }
        const auto bytes = LayerIntClass::fieldBytes(n);
        // All bits set in the field's byte show its form. A negative reading means a signed byte,
        // tested with both signs; otherwise the reading is the highest value. An inverted field
        // reads 0 here, as Hi Velocity does, and is tested with 1 instead.
        LayerIntClass probe = layerWith({{bytes[0], 0xFF}});
        const Int full = probe.lprm(n);
        if (full < 0)
            return {-100, -1, 0, 1, 100};
        return {0, full == 0 ? 1 : full};
    };
    for (Int n = 0; n < LayerIntClass::kTableSize; ++n) {
        if (!LayerIntClass::hasField(n))
            continue;
        for (Int v : valuesFor(n)) {
            // The shared bytes 6, 7 and 275 start with a mix of set and clear bits, so an edit
            // that spills into a neighbour changes the value of some other bit. The shift of 12
            // makes parameters 2 and 218 differ from their raw bytes.
            LayerIntClass layer = layerWith({{146, 12}, {7, 0x55}, {6, 0x2A}, {275, 0xF8}});
            const platform::ByteBuffer before = layer.MLbL;
            ASSERT_TRUE(layer.SetParameter(n, v));
            EXPECT_EQ(layer.lprm(n), v) << "parameter " << n << " value " << v;
            // For pedal 22 the table holds on or off, not the state that was set.
            EXPECT_EQ(layer.DAT_L[n], n == 22 ? (v > 0) : v);
            // Only the field's own bytes change (pedal 22 also uses byte 17).
            const auto bytes = LayerIntClass::fieldBytes(n);
            for (std::size_t k = 0; k < before.size(); ++k)
                if (int(k) != bytes[0] && int(k) != bytes[1] && !(n == 22 && k == 17))
                    ASSERT_EQ(layer.MLbL.byte(k), before.byte(k)) << "parameter " << n << " byte " << k;
        }
    }
}

TEST_F(LayerTest, EditsKeepTheOtherBitsOfSharedBytes)
{
    LayerIntClass layer = layerWith({{7, 165}, {4, 0xC0}});
    // 165 has bit 3 clear, and parameter 21 is that bit, so setting it adds 8 and leaves the
    // byte's other seven parameters alone.
    layer.SetParameter(21, 1);
    EXPECT_EQ(layer.MLbL.byte(7), 165 + 8);
    // Hi Velocity is stored inverted in the low three bits: 7 - 2 = 5. The two top bits, 0xC0,
    // stay, which gives 0xC5.
    layer.SetParameter(10, 2); // Hi Velocity 2 is field 5
    EXPECT_EQ(layer.MLbL.byte(4), 0xC5);
    layer.SetParameter(22, 3);
    EXPECT_EQ(layer.PED_VALUE[22], 3);
    EXPECT_EQ(layer.MLbL.byte(17) & 4, 4);
    // A value that already reads back leaves the byte alone (LFO rate byte 189 reads 0).
    LayerIntClass rate = layerWith({{43, 189}});
    rate.SetParameter(96, 0);
    EXPECT_EQ(rate.MLbL.byte(43), 189);
}

TEST_F(LayerTest, EditOfAnEmptySlotChangesOnlyTheTable)
{
    LayerIntClass layer;
    // False reports that there was no image to write to, yet the table takes the value. A number
    // beyond the table raises instead.
    EXPECT_FALSE(layer.SetParameter(76, -6));
    EXPECT_EQ(layer.DAT_L[76], -6);
    EXPECT_TRUE(layer.MLbL.empty());
    EXPECT_THROW(layer.SetParameter(501, 0), platform::OutOfBoundsException);
}

TEST_F(LayerTest, Setters)
{
    LayerIntClass layer = layerWith({{141, 193}});
    layer.lprm_000s_KeyMap1(300);
    EXPECT_EQ(layer.MLbL.byte(142), 1);
    EXPECT_EQ(layer.MLbL.byte(143), 44);
    // Parameter 5 is bit 5 of byte 141: 193 + 32 = 225, and clearing it brings 193 back with the
    // other bits unchanged.
    layer.lprm_005s(1);
    EXPECT_EQ(layer.MLbL.byte(141), 225);
    layer.lprm_005s(0);
    EXPECT_EQ(layer.MLbL.byte(141), 193);
    layer.lprm_007s(-2);
    EXPECT_EQ(layer.MLbL.byte(146), 254);
}

// ---- Name and packing -----------------------------------------------------------------------

TEST_F(LayerTest, NamesAndRenaming)
{
    LayerIntClass layer;
    EXPECT_EQ(layer.Layer_Name(), "");
    layer.SETLayer(0, imageWith({}));
    layer.RenameLayer("Strings");
    EXPECT_EQ(layer.Layer_Name(), "Strings");
    // The name field is the 20 bytes from 290. "Strings" fills 290 to 296, so 297 is the first
    // byte after it and must be zeroed, or a longer earlier name would show through. Longer names
    // are cut, so the 25 letters below end at T.
    EXPECT_EQ(layer.MLbL.byte(297), 0);
    layer.RenameLayer("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(layer.Layer_Name(), "ABCDEFGHIJKLMNOPQRST");
    layer.MLbL.setByte(293, 20); // a byte of 20 or less ends the name
    EXPECT_EQ(layer.Layer_Name(), "ABC");
}

TEST_F(LayerTest, PlaceholderNameBorrowsKeyMapName)
{
    Declaration_Module::MtnOBJ.create();
    std::string keyMap = "Sine";
    keyMap.resize(24, '\0');
    // Key map 300 is the one the layer's bytes 142 and 143 point to. Its image is longer than the
    // 20-byte name field, which the borrowed name needs.
    Declaration_Module::MtnOBJ->KeyMap[300].DATA = platform::ByteBuffer::fromString(keyMap);
    LayerIntClass layer = layerWith({{142, 1}, {143, 44}});
    layer.RenameLayer("LayerNameHere0123456");
    // A borrowed name comes with all 20 bytes of the key map's name field, zeros included, whereas
    // a stored name stops at its first zero. Code that compares names has to allow for the
    // difference.
    EXPECT_EQ(layer.Layer_Name(), std::string("Sine") + std::string(16, '\0'));
    // A stored name that begins with a blank is treated like the placeholder and gives way to the
    // key map's name, as long as the store exists.
    layer.RenameLayer(" blank first");
    EXPECT_EQ(layer.Layer_Name(), std::string("Sine") + std::string(16, '\0'));
    // Without a store the stored name stands.
    Declaration_Module::MtnOBJ.clear();
    EXPECT_EQ(layer.Layer_Name(), " blank first");
}

TEST_F(LayerTest, PackingGives365BytesEndingInF7)
{
    // Sets the first and last image bytes, so that both ends take part in the packing, and the
    // last one with all eight bits. 318 bytes are 2544 bits, which take 364 seven-bit bytes; the
    // closing F7 makes 365.
    LayerIntClass layer = layerWith({{0, 1}, {317, 0xFF}});
    const std::string packed = layer.PackLayer(7);
    EXPECT_EQ(packed.size(), 365u);
    EXPECT_EQ(static_cast<uint8_t>(packed.back()), 0xF7);
    // The number passed to PackLayer does not enter the packed bytes: 7 and 0 give the same
    // string.
    EXPECT_EQ(layer.PackLayer(0), packed);
}

} // namespace
