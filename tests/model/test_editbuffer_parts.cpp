// The program edit buffer part by part: the buffer itself, the common part with its decoded
// values, FX and algorithm references, the organ segment, the layer slots, the info page and
// virtual-parameter table, and the further dump parts.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Program_Banks_Module.h"
#include "model/FM_Class.h"
#include "model/CCS_Class.h"
#include "midi/NRPN_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace editbuftest;

namespace {

using Int = MtnProgClass::Int;

// Fixture for the parts that need no MIDI output: each test gets its own buffer p, while the layer
// map and the current layer and channel are static state shared with every other test in the
// process.
class EditBuffer : public ::testing::Test {
protected:
    // Puts the shared statics back to a known start, because a test that moves CUR_CHANNEL would
    // otherwise affect the ones run after it.
    void SetUp() override
    {
        Program_Banks_Module::configLayerMap();
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_CHANNEL = 0;
    }
    // Constructed with the fixture, so before SetUp runs; what SetUp assigns cannot influence its
    // constructor.
    MtnProgClass p;
};

// ---- The buffer --------------------------------------------------------------------------------

TEST_F(EditBuffer, NewBufferIsEmpty)
{
    for (const auto& l : p.LAY_X)
        EXPECT_TRUE(l.MLbL.empty());
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(p.L_FM[i]);
    // Slot 8 can be indexed but holds no object, which is why FurtherParts expects a nil error,
    // not a bounds error, when it unpacks into it.
    EXPECT_FALSE(p.L_FM[8]);
    EXPECT_TRUE(p.CC_S);
    EXPECT_TRUE(p.DAT_C.empty() && p.DAT_K.empty() && p.DAT_I.empty() && p.DAT_VPS.empty() && p.DAT_ARP.empty() &&
                p.DAT_PAD.empty());
    EXPECT_FALSE(p.DAT_EX.has_value());
}

// ProgramName cuts at the first NUL, so "Pad" plus 17 NULs reads "Pad" and a leading NUL reads as
// empty. Rename itself does not shorten: 25 characters stay 25, and the limit applies only when
// packing.
TEST_F(EditBuffer, NamesAndBlockCopies)
{
    p.Rename(std::string("Pad") + std::string(17, '\0'));
    EXPECT_EQ(p.ProgramName(), "Pad");
    p.Rename(std::string(1, '\0') + "x");
    EXPECT_EQ(p.ProgramName(), "");
    p.Rename("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(p.ProgramName().size(), 25u);

    platform::ByteBuffer pads = pattern(22, 4);
    p.CopyFrom_PAD(pads);
    // Changing the source after the copy shows that DAT_PAD owns its bytes and does not alias the
    // caller's buffer.
    pads.setByte(0, 0x99);
    EXPECT_EQ(p.DAT_PAD, pattern(22, 4));

    // Index 32 is the last valid one; 33 is refused.
    EXPECT_THROW(p.SetAlgData(33, "x"), platform::OutOfBoundsException);
    p.SetAlgData(32, "alg");
    EXPECT_EQ(p.Alg_Data[32], "alg");
}

// ---- Common part ---------------------------------------------------------------------------------

TEST_F(EditBuffer, CommonPartUnpacksDecodesAndPacksBackWhole)
{
    const platform::ByteBuffer image = commonImage(3);
    const std::string part = commonPart("Warm Pad", image);
    p.Unpack_Common(part);
    EXPECT_EQ(p.pName, "Warm Pad");
    EXPECT_EQ(p.DAT_C, image);
    EXPECT_EQ(p.ProgramLayerNo, 3);
    EXPECT_EQ(p.ProgramCatM, image.byte(5));
    EXPECT_EQ(p.ID_Insert, image.uint16(84));
    const std::string again = p.PackCommon();
    // 20 name bytes, then the 133-byte image at eight 7-bit bytes per seven (19 x 8 = 152), then
    // the closing F7: 20 + 152 + 1 = 173.
    EXPECT_EQ(again.size(), 173u);
    EXPECT_EQ(again, part);
    // Collecting leaves every byte the values do not own as it arrived.
    p.CMN_E[38] = 1;
    p.CollectCommon();
    const int carried[] = {0, 1, 2, 3, 4, 9, 20, 30, 31, 32, 33, 34, 39, 56, 59, 60, 80, 81, 82, 88, 89, 92, 93, 94,
                           98, 106, 110, 120, 131, 132};
    // Byte 38 is absent from the list because its entry was just edited; the listed bytes must
    // survive a collect even though no entry writes them.
    for (int k : carried)
        EXPECT_EQ(p.DAT_C.byte(k), image.byte(k)) << "byte " << k;
    EXPECT_EQ(p.DAT_C.byte(38), 1);
}

// A refused part must leave the earlier program whole. Name and image are both checked afterwards,
// so the size has to be verified before either is replaced.
TEST_F(EditBuffer, CommonImagesOfTheWrongSizeAreRefused)
{
    p.Unpack_Common(commonPart("Keep", commonImage(2)));
    // One byte short of the 133 that a common image holds.
    EXPECT_THROW(p.Unpack_Common(commonPart("New", pattern(132, 1))), platform::FormatException);
    EXPECT_THROW(p.Unpack_Common("short"), platform::FormatException);
    EXPECT_EQ(p.pName, "Keep");
    EXPECT_EQ(p.DAT_C, commonImage(2));
    // With no image loaded, collecting and decoding raise, but packing still works and yields the
    // zeroed name field and the F7 terminator.
    MtnProgClass fresh;
    EXPECT_THROW(fresh.CollectCommon(), platform::OutOfBoundsException);
    EXPECT_THROW(fresh.SetCommonEXP(), platform::OutOfBoundsException);
    EXPECT_EQ(fresh.PackCommon(), std::string(20, '\0') + char(0xF7));
    // A short image takes the fields up to its end (bytes 40 to 49 here) and fails at its first
    // missing byte.
    fresh.DAT_C = platform::ByteBuffer(50);
    fresh.CMN_E[41] = -1;
    fresh.CMN_E[49] = 7;
    EXPECT_THROW(fresh.CollectCommon(), platform::OutOfBoundsException);
    EXPECT_EQ(fresh.DAT_C.byte(41), 255);
    EXPECT_EQ(fresh.DAT_C.byte(49), 7);
}

// Packing and unpacking treat the name differently: at most 16 characters go out, followed by NULs
// up to byte 20, while all 20 are taken in.
TEST_F(EditBuffer, NameFieldTakesSixteenBytes)
{
    p.Unpack_Common(commonPart("", commonImage(0)));
    const std::pair<std::string, std::string> cases[] = {
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {"", ""},
    };
    for (const auto& [name, kept] : cases) {
        p.Rename(name);
        std::string expected = kept;
        expected.resize(20, '\0');
        EXPECT_EQ(p.PackCommon().substr(0, 20), expected);
    }
    p.Unpack_Common(std::string("ABCDEFGHIJKLMNOPQRST") + packed(commonImage(0)));
    EXPECT_EQ(p.pName.size(), 20u);
}

// One edit and its expected result: the index into CMN_E, the value put there, and the (offset,
// byte) pairs the image must hold after collecting.
struct CollectCase {
    int entry;
    Int value;
    std::vector<std::pair<int, int>> bytes;
};

TEST_F(EditBuffer, CollectingWritesEachValueInItsForm)
{
    // Two-byte values go high byte first, and the entry number is the offset of the low byte for 8
    // and 55 but of the high byte for 84. So 300 at entry 8 gives 1 and 44 (256 + 44), and 4101 at
    // entry 84 gives 16 and 5 (16 x 256 + 5). Negatives are stored as two's complement: -123
    // becomes 133, and -12 becomes 255, 244.
    const CollectCase cases[] = {
        {41, -1, {{41, 255}}},
        {55, -12, {{54, 255}, {55, 244}}},
        {55, 12, {{54, 0}, {55, 12}}},
        {84, 4101, {{84, 16}, {85, 5}}},
        {8, 300, {{7, 1}, {8, 44}}},
        {37, -123, {{37, 133}}},
        {52, 1, {{52, 1}}},
    };
    for (const auto& c : cases) {
        // A fresh buffer per case keeps one edit from showing up in the bytes of the next.
        MtnProgClass b;
        b.Unpack_Common(commonPart("x", commonImage(1)));
        b.CMN_E[c.entry] = c.value;
        b.CollectCommon();
        for (auto [offset, byte] : c.bytes)
            EXPECT_EQ(b.DAT_C.byte(offset), byte) << "entry " << c.entry;
        // Checked before SetCommonEXP decodes the image again, so it is the collect itself that
        // must refresh the property.
        if (c.entry == 84)
            EXPECT_EQ(b.ID_Insert, 4101);
        b.SetCommonEXP();
        // Entry 41 is decoded unsigned, so the -1 stored as 255 comes back as 255; entry 37 is
        // signed and returns -123.
        EXPECT_EQ(b.CMN_E[c.entry], c.entry == 41 ? 255 : c.value);
    }
}

// Several entries can share one byte. Collecting rebuilds it from them, and bits that belong to no
// entry may be lost: 249 at byte 83 comes back as 1, and 3 at byte 52 also as 1.
TEST_F(EditBuffer, FlagBytesDecodeAndCollectBack)
{
    struct Case { int offset, byte, collected; };
    const Case cases[] = {{86, 200, 200}, {36, 96, 96}, {36, 24, 24}, {83, 249, 1}, {52, 3, 1}, {36, 4, 4}};
    for (const auto& c : cases) {
        auto image = commonImage(1);
        image.setByte(c.offset, c.byte);
        MtnProgClass b;
        b.Unpack_Common(commonPart("x", image));
        b.CollectCommon();
        EXPECT_EQ(b.DAT_C.byte(c.offset), c.collected) << "byte " << c.offset << " = " << c.byte;
    }
    auto image = commonImage(1);
    image.setByte(86, 200);
    image.setByte(36, 24);
    image.setByte(95, 7);
    p.Unpack_Common(commonPart("x", image));
    // 200 is 128 + 72: the top bit goes to entry 186 and the remaining 72 stays in entry 86.
    EXPECT_EQ(p.CMN_E[86], 72);
    EXPECT_EQ(p.CMN_E[186], 1);
    // 24 is 16 + 8, two separate flags of byte 36, decoded into entries 105 and 103.
    EXPECT_EQ(p.CMN_E[105], 1);
    EXPECT_EQ(p.CMN_E[103], 1);
    p.CMN_E[95] = 0;
    p.CollectCommon();
    // Clearing entry 95 removes only the lowest bit: 7 becomes 6, and the other two bits stay set.
    EXPECT_EQ(p.DAT_C.byte(95), 6);
}

TEST_F(EditBuffer, OrganMarkerAndGlobals)
{
    // Only the exact value 120 in the last image byte marks an organ program. Its neighbours 119
    // and 121 follow on the same buffer, so unpacking must also clear a flag left by the previous
    // program.
    for (auto [byte, organ] : {std::pair{120, true}, {119, false}, {121, false}}) {
        auto image = commonImage(1);
        image.setByte(132, byte);
        p.Unpack_Common(commonPart("x", image));
        EXPECT_EQ(p.Zuvon, organ);
    }
    auto image = commonImage(1);
    // The bit of value 4 in byte 36 switches the globals; reloading with 0 has to switch them off
    // again.
    image.setByte(36, 4);
    p.Unpack_Common(commonPart("x", image));
    EXPECT_TRUE(p.GlobalsON);
    image.setByte(36, 0);
    p.Unpack_Common(commonPart("x", image));
    EXPECT_FALSE(p.GlobalsON);
}

TEST_F(EditBuffer, CommonEditsReachTheImageAtOnce)
{
    MtnProgClass fresh;
    // Without an image the return value is false, yet the value still takes effect, as GlobalsON
    // shows.
    EXPECT_FALSE(fresh.Store_CommonParameter(100, 1));
    EXPECT_TRUE(fresh.GlobalsON);
    EXPECT_THROW(fresh.Store_CommonParameter(403, 1), platform::OutOfBoundsException);
    p.Unpack_Common(commonPart("x", commonImage(1)));
    // No CollectCommon call is needed on this path: the two bytes and the packed part already
    // carry 4101.
    EXPECT_TRUE(p.Store_CommonParameter(84, 4101));
    EXPECT_EQ(p.DAT_C.byte(84), 16);
    EXPECT_EQ(p.DAT_C.byte(85), 5);
    EXPECT_EQ(p.PackCommon(), commonPart("x", p.DAT_C));
}

// PackCommon reads DAT_C, not CMN_E. Code that assigns an entry directly must call CollectCommon
// before packing, or the edit is left out.
TEST_F(EditBuffer, PackingWithoutCollectingKeepsTheOldByte)
{
    p.Unpack_Common(commonPart("x", commonImage(1)));
    const std::string before = p.PackCommon();
    p.CMN_E[38] = 99;
    EXPECT_EQ(p.PackCommon(), before);
}

// ---- References -----------------------------------------------------------------------------

TEST_F(EditBuffer, ReferencesArePointedEverywhere)
{
    p.Unpack_Common(commonPart("x", commonImage(3)));
    p.Set_Layer(2, layerImage(2));
    p.Set_Layer(0, layerImage(0));
    p.Change_Insert(4101);
    EXPECT_EQ(p.DAT_C.byte(84), 16);
    EXPECT_EQ(p.DAT_C.byte(85), 5);
    EXPECT_EQ(p.CMN_E[84], 4101);
    // Collecting writes entry 84 over the same bytes, so Change_Insert has to update the entry as
    // well; a stale one would undo the change here.
    p.CollectCommon();
    EXPECT_EQ(p.DAT_C.byte(85), 5);
    p.Change_AUX2(0);
    EXPECT_EQ(p.DAT_C.byte(108), 0);
    EXPECT_EQ(p.DAT_C.byte(109), 0);
    // The algorithm ID is split over bytes 158 and 160, and byte 159 between them is not part of
    // it. For 300 they hold 1 and 44, while 159 must keep its earlier value.
    const int b159 = p.LAY_X[2].MLbL.byte(159);
    p.Change_LayAlg(2, 300);
    EXPECT_EQ(p.LAY_X[2].MLbL.byte(158), 1);
    EXPECT_EQ(p.LAY_X[2].MLbL.byte(160), 44);
    EXPECT_EQ(p.LAY_X[2].MLbL.byte(159), b159);
    p.Set_LayerDataEXP(2);
    EXPECT_EQ(p.ID_Alg[2], 300);
    p.Change_LayInsert(0, 4101);
    EXPECT_EQ(p.ID_LayInsert[0], 4101);
    EXPECT_EQ(p.LAY_X[0].MLbL.byte(276), 16);
    EXPECT_THROW(p.Change_LayAlg(33, 1), platform::OutOfBoundsException);

    // The references are read from any image that holds their bytes (up to 277); one that ends
    // before them refers to nothing.
    for (const auto [size, insert, algorithm] : {std::tuple{278, 4101, 258}, {277, 0, 0}}) {
        platform::ByteBuffer image(static_cast<std::size_t>(size));
        image.setByte(158, 0x01);
        image.setByte(159, 0x7F);
        image.setByte(160, 0x02);
        if (size > 277) {
            image.setByte(276, 0x10);
            image.setByte(277, 0x05);
        }
        p.LAY_X[4].MLbL = image;
        // Both start at 9 so that a result of 0 must have been written by Set_LayerDataEXP.
        p.ID_LayInsert[4] = p.ID_Alg[4] = 9;
        p.Set_LayerDataEXP(4);
        EXPECT_EQ(p.ID_LayInsert[4], insert) << size;
        EXPECT_EQ(p.ID_Alg[4], algorithm) << size;
    }
}

// An image that ends between the two bytes of a reference takes the high byte and then raises;
// the property and the value entry already hold the new ID.
TEST_F(EditBuffer, AShortImageTakesAReferencesHighByteAndRaises)
{
    // high and low are the offsets of the reference's two bytes; size ends the image after the
    // high byte and before the low one.
    struct Case { const char* what; int high; int low; std::size_t size; };
    // The algorithm appears twice because of the gap at 159: an image of 159 or 160 bytes still
    // lacks offset 160.
    const Case cases[] = {
        {"insert", 84, 85, 85}, {"aux 1", 96, 97, 97}, {"aux 2", 108, 109, 109},
        {"layer insert", 276, 277, 277}, {"layer algorithm", 158, 160, 159}, {"layer algorithm", 158, 160, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in " + std::to_string(c.size) + " bytes");
        platform::ByteBuffer image(c.size);
        // A value other than 16, the high byte of 4101, so that the write is visible.
        image.setByte(std::size_t(c.high), 7);
        // The layer references start at 158 and the common ones end at 109, so the offset alone
        // tells which image a case concerns.
        const bool layer = c.high >= 150;
        (layer ? p.LAY_X[2].MLbL : p.DAT_C) = image;
        Int held = 0;
        if (c.high == 84) {
            EXPECT_THROW(p.Change_Insert(4101), platform::OutOfBoundsException);
            held = p.ID_Insert;
            EXPECT_EQ(p.CMN_E[84], 4101);
        } else if (c.high == 96) {
            EXPECT_THROW(p.Change_AUX1(4101), platform::OutOfBoundsException);
            held = p.ID_Aux1;
            EXPECT_EQ(p.CMN_E[96], 4101);
        } else if (c.high == 108) {
            EXPECT_THROW(p.Change_AUX2(4101), platform::OutOfBoundsException);
            held = p.ID_Aux2;
            EXPECT_EQ(p.CMN_E[108], 4101);
        } else if (c.high == 276) {
            EXPECT_THROW(p.Change_LayInsert(2, 4101), platform::OutOfBoundsException);
            held = p.ID_LayInsert[2];
        } else {
            EXPECT_THROW(p.Change_LayAlg(2, 4101), platform::OutOfBoundsException);
            held = p.ID_Alg[2];
        }
        // The property keeps the new ID although the call raised; a caller that catches the
        // exception must not take it for the old one.
        EXPECT_EQ(held, 4101);
        // The expected image differs from the input in the high byte alone.
        image.setByte(std::size_t(c.high), 16);
        EXPECT_EQ((layer ? p.LAY_X[2].MLbL : p.DAT_C), image);
    }
}

// ---- Layers ---------------------------------------------------------------------------------

TEST_F(EditBuffer, LayerSlots)
{
    // An empty slot packs to an empty string without even the F7, unlike an empty common part or
    // organ segment.
    EXPECT_EQ(p.PackLayer(4), "");
    auto image = layerImage(1);
    image.setByte(276, 0x10);
    image.setByte(277, 0x05);
    image.setByte(158, 1);
    image.setByte(159, 0x7F);
    image.setByte(160, 2);
    p.Set_Layer(31, image);
    image.setByte(0, 0xEE); // the caller's buffer is not the slot's
    EXPECT_EQ(p.LAY_X[31].MLbL.byte(0), layerImage(1).byte(0));
    EXPECT_EQ(p.ID_LayInsert[31], 4101);
    EXPECT_EQ(p.ID_Alg[31], 258);
    // Filling a slot does not touch the layer count, which comes from the common part.
    EXPECT_EQ(p.ProgramLayerNo, 0);
    const std::string text = p.PackLayer(31);
    // 318 image bytes need 364 seven-bit bytes, and F7 makes 365.
    EXPECT_EQ(text.size(), 365u);
    EXPECT_EQ(p.PackLayer(31), text);
    p.Unpack_Layer(5, text);
    EXPECT_EQ(p.LAY_X[5].MLbL, p.LAY_X[31].MLbL);
    EXPECT_EQ(p.ID_Alg[5], 258);
    EXPECT_THROW(p.Set_Layer(33, layerImage(1)), platform::OutOfBoundsException);
    EXPECT_THROW(p.Unpack_Layer(-1, text), platform::OutOfBoundsException);
}

TEST_F(EditBuffer, ReceivedLayerOfTheWrongSizeIsRefused)
{
    p.Set_Layer(3, layerImage(3));
    // 300 bytes instead of 318; the slot must still hold its earlier image after the exception.
    const std::string shortText = packed(pattern(300, 1));
    EXPECT_THROW(p.Unpack_Layer(3, shortText), platform::FormatException);
    EXPECT_EQ(p.LAY_X[3].MLbL, layerImage(3));
}

// ---- Organ segment --------------------------------------------------------------------------

class OrganSegment : public EditBuffer {
protected:
    // Opens the simulated output and creates a buffer per channel. The sent list is cleared last,
    // so the tests see only what their own calls send.
    void SetUp() override
    {
        // This override hides the base version, so the shared statics are reset only through this
        // explicit call.
        EditBuffer::SetUp();
        MacModule::MACX = true;
        ASSERT_TRUE(sim.transport().openOutput(0));
        NRPN_Module::Reset_NRPNs();
        Mtn_Program_Setup_Module_init();
        sim.transport().clearSent();
    }
    // MtnEDIT is static and outlives the fixture, so its buffers are dropped here to keep them out
    // of later tests.
    void TearDown() override
    {
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
    }
    static void Mtn_Program_Setup_Module_init()
    {
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
    }
    // The reference is valid only between create() in SetUp and clear() in TearDown.
    MtnProgClass& channel(int ch) { return Program_Banks_Module::MtnEDIT[ch](); }
    // The status bytes of what was sent, e.g. {0xB0, 0xB0, ...}.
    std::vector<int> statuses()
    {
        std::vector<int> s;
        for (const auto& m : sim.transport().sent())
            s.push_back(static_cast<uint8_t>(m[0]));
        return s;
    }
    testsupport::SimulatedInstrument sim;
};

TEST_F(OrganSegment, UnpackPackRoundTrip)
{
    const std::string part = packed(organSegment());
    // 92 bytes take 106 seven-bit bytes, plus F7.
    EXPECT_EQ(part.size(), 107u);
    p.Unpack_Zuv(part);
    EXPECT_EQ(p.DAT_K, organSegment());
    EXPECT_EQ(p.PackZuv(), part);
    EXPECT_THROW(p.Unpack_Zuv(packed(pattern(91, 1))), platform::FormatException);
    EXPECT_EQ(p.DAT_K, organSegment());
    MtnProgClass fresh;
    EXPECT_EQ(fresh.PackZuv(), std::string(1, char(0xF7)));
}

TEST_F(OrganSegment, EditsAreStoredInTheirForm)
{
    struct Case { Int parameter, value; int byte; };
    // Parameter 5 is stored inverted (0 gives 255, 1 gives 0), and 8 stores 255 for 1 but 0 for 2.
    // Signed values use two's complement, so -12 is 244 and -3 is 253.
    const Case cases[] = {
        {5, 0, 255}, {5, 1, 0}, {8, 1, 255}, {8, 2, 0}, {85, -12, 244}, {40, 120, 120},
        // parameters outside the groups that store on the instrument's side too
        {3, 91, 91}, {12, 100, 100}, {23, 2, 2}, {47, 9, 9}, {59, 255, 255}, {66, 192, 192}, {70, 5, 5},
        {81, 2, 2}, {83, 100, 100}, {87, -3, 253},
    };
    MtnProgClass& b = channel(0);
    for (const auto& c : cases) {
        b.DAT_K = organSegment();
        b.UpDateZuv(c.parameter, c.value, false);
        EXPECT_EQ(b.DAT_K.byte(c.parameter), c.byte) << "parameter " << c.parameter;
    }
    // Carried bytes stay as they are.
    b.DAT_K = organSegment();
    b.UpDateZuv(71, 5, false);
    EXPECT_EQ(b.DAT_K, organSegment());
    // Covers every edit above: with false as the last argument, UpDateZuv stores without sending.
    EXPECT_TRUE(sim.transport().sent().empty());
}

// The byte stored for a drawbar depends on parameter 8 at the time of the edit, so the mode has to
// be set first. A higher level gives a smaller byte in both modes.
TEST_F(OrganSegment, DrawbarsFollowTheirStepMode)
{
    MtnProgClass& b = channel(0);
    b.DAT_K = organSegment();
    b.UpDateZuv(8, 1, false); // nine-step drawbars
    // The nine steps are not evenly spaced: level 0 to 1 drops 20, from 127 to 107, while 5 to 8
    // drops 49 in three steps.
    const std::pair<Int, int> nine[] = {{8, 0}, {1, 107}, {0, 127}, {5, 49}};
    for (auto [level, byte] : nine) {
        b.UpDateZuv(72, level, false);
        EXPECT_EQ(b.DAT_K.byte(72), byte);
    }
    b.UpDateZuv(8, 0, false);
    b.UpDateZuv(80, 100, false);
    // Outside nine-step mode the level is simply inverted: 127 - 100 = 27.
    EXPECT_EQ(b.DAT_K.byte(80), 27);
}

TEST_F(OrganSegment, AnEditIsSentOnTheBuffersOwnChannel)
{
    channel(3).DAT_K = organSegment();
    // Deliberately different from the edited buffer's channel, so a send that used the current
    // channel would give 0xB0 instead of 0xB3.
    Declaration_Module::CUR_CHANNEL = 0;
    channel(3).UpDateZuv(5, 0, true);
    const auto s = statuses();
    ASSERT_FALSE(s.empty());
    for (int status : s)
        EXPECT_EQ(status, 0xB3);
    // The stored byte is what is sent (255 as 8192 + 255).
    const auto& sent = sim.transport().sent();
    // The last two messages carry the value as 7-bit halves, high half first: 8447 is 65 x 128 +
    // 127.
    const int value = (static_cast<uint8_t>(sent[sent.size() - 2][2]) << 7) + static_cast<uint8_t>(sent.back()[2]);
    EXPECT_EQ(value, 8192 + 255);
    EXPECT_EQ(channel(0).DAT_K.size(), 0u);
}

// The offset must be checked before anything is sent, stored or counted; otherwise instrument and
// buffer would disagree after the exception.
TEST_F(OrganSegment, ParameterOutsideTheSegmentFailsBeforeSendingAndChangesNothing)
{
    MtnProgClass& b = channel(0);
    // A signed byte, a byte just past the end, a drawbar, a flag of an empty segment.
    const std::pair<std::size_t, Int> cases[] = {{40, 85}, {40, 40}, {40, 72}, {0, 5}};
    for (auto [size, parameter] : cases) {
        SCOPED_TRACE(parameter);
        b.DAT_K = pattern(size, 1);
        // Reset for each case, because b is reused and only a cleared flag can show that the
        // refused edit set it.
        b.UnsavedEdits = false;
        const uint64_t edits = b.EditCount;
        EXPECT_THROW(b.UpDateZuv(parameter, 1, true), platform::OutOfBoundsException);
        EXPECT_TRUE(sim.transport().sent().empty());
        EXPECT_EQ(b.DAT_K, pattern(size, 1));
        EXPECT_FALSE(b.UnsavedEdits) << "a refused edit marked the program edited";
        EXPECT_EQ(b.EditCount, edits);
    }
}

// Displaying channel 2 sends nothing while channel 0 is current, and exactly one request once
// channel 2 is.
TEST_F(OrganSegment, DisplayRequestsLayerZeroOnlyForTheCurrentChannel)
{
    channel(2).DAT_K = organSegment();
    Declaration_Module::CUR_CHANNEL = 0;
    channel(2).Display_Zuv(2);
    EXPECT_TRUE(sim.transport().sent().empty());
    Declaration_Module::CUR_CHANNEL = 2;
    channel(2).Display_Zuv(2);
    ASSERT_EQ(sim.transport().sent().size(), 1u);
    const std::string& m = sim.transport().sent()[0];
    // type 2, ID 0 0, slot 2, part 1, sub 0
    EXPECT_EQ(platform::hexString(m.substr(5, 6)), "02 00 00 02 01 00");
}

// ---- Info page and virtual-parameter table ----------------------------------------------------

TEST_F(EditBuffer, InfoAndTableRoundTrip)
{
    const auto info = infoBlock({{1, 2, 255, "Cutoff\x01"}, {3, 4, 5, ""}});
    p.Unpack_Info(withHeader(info));
    EXPECT_EQ(p.DAT_I, info);
    EXPECT_EQ(p.Pack_Info(), withHeader(info));
    EXPECT_EQ(p.VP_Version_IP(), 0x0102);
    EXPECT_EQ(p.VP_Item_Count_IP(), 2);
    EXPECT_EQ(p.VP_ip_Cnt_No(1), 4);
    // The trailing \x01 is not part of the returned text.
    EXPECT_EQ(p.VP_ip_String(0), "Cutoff");
    EXPECT_EQ(p.VP_ip_String(1), "");
    // An index past the last entry yields an empty string or 0 and does not raise.
    EXPECT_EQ(p.VP_ip_String(2), "");
    EXPECT_EQ(p.VP_ip_Cnt_No(2), 0);
    // The value byte is signed: 255 reads as -1, while 127 stays 127.
    EXPECT_EQ(p.VP_ip_Cnt_Val(0), -1);
    EXPECT_EQ(p.VP_ip_Cnt_Val(1), 5); // each index reads its own entry
    EXPECT_EQ(p.VP_ip_Cnt_Val(2), 0);

    p.Unpack_VPTB(withHeader(tableBlock(3)));
    EXPECT_EQ(p.VP_vp_midi_cc(2), 23);
    EXPECT_EQ(p.VP_vp_midi_cc(3), 0);
    EXPECT_EQ(p.VP_vp_subsystem(1), 10);
    EXPECT_EQ(p.VP_vp_control_id(-1), 0);
    // The info page still has two entries here, and the table's three decide the result.
    EXPECT_EQ(p.VP_MostCount(), 3);
    p.Unpack_VPTB(withHeader(tableBlock(5)));
    EXPECT_EQ(p.VP_MostCount(), 5);
}

TEST_F(EditBuffer, EmptyAndTruncatedInfoParts)
{
    p.Unpack_Info("");
    EXPECT_TRUE(p.DAT_I.empty());
    // Four zero bytes are a header announcing length 0, which empties the block just as an empty
    // string does.
    p.Unpack_Info(packed(platform::ByteBuffer(4)));
    EXPECT_TRUE(p.DAT_I.empty());
    const std::string empty = p.Pack_Info();
    // The four header bytes pack into five zero bytes before the F7.
    EXPECT_EQ(empty, std::string(5, '\0') + char(0xF7));
    // The count is read from the block itself, so unlike the per-entry getters it raises when
    // there is none.
    EXPECT_THROW(p.VP_Item_Count_IP(), platform::OutOfBoundsException);

    p.Unpack_Info(withHeader(infoBlock({{1, 2, 127, "a"}})));
    EXPECT_EQ(p.VP_ip_Cnt_Val(0), 127);
    // A part shorter than its header says is refused and the block kept.
    platform::ByteBuffer truncated = platform::ByteBuffer::fromBytes({0, 0, 0, 40, 1, 2, 3});
    EXPECT_THROW(p.Unpack_Info(packed(truncated)), platform::FormatException);
    EXPECT_EQ(p.VP_Item_Count_IP(), 1);

    // What the receiver takes: a part is complete only when it holds what it announces.
    struct Case {
        std::string payload;
        bool complete;
    };
    const Case cases[] = {
        {"", false},                                       // nothing at all
        {std::string(1, '\x05'), false},                  // one septet: no header
        {packed(platform::ByteBuffer(3)), false},          // part of the header
        {packed(truncated), false},                        // shorter than it says
        {packed(platform::ByteBuffer(4)), true},           // an empty block, said so
        {withHeader(infoBlock({{1, 2, 127, "a"}})), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MtnProgClass::TransportBlockComplete(c.payload), c.complete) << platform::hexString(c.payload);
}

// ---- Arpeggiator, extra, pads, FM and CC sequencer -----------------------------------------------

TEST_F(EditBuffer, FurtherParts)
{
    p.Unpack_Arp(packed(platform::ByteBuffer(4)));
    EXPECT_TRUE(p.DAT_ARP.empty());
    p.Unpack_Arp(withHeader(pattern(74, 2)));
    EXPECT_EQ(p.DAT_ARP, pattern(74, 2));
    // Shown in the open program-common window, the extra block must be there.
    Declaration_Module::PrgCOMM_Win = true;
    EXPECT_THROW(p.Display_Extra(), platform::NilObjectException);
    p.Unpack_Extra(packed(pattern(4, 1)));
    // The flag is static and SetUp does not reset it, so it has to be switched off here for the
    // tests that follow.
    Declaration_Module::PrgCOMM_Win = false;
    ASSERT_TRUE(p.DAT_EX.has_value());
    EXPECT_EQ(p.DAT_EX->size(), 4u);
    p.Unpack_Pads(packed(pattern(22, 5)));
    EXPECT_EQ(p.DAT_PAD, pattern(22, 5));

    // An FM part must hold every field the editor reads; it is kept in a whole block.
    EXPECT_FALSE(p.Unpack_FM(0, 3, packed(pattern(FM_Class::kFieldsEnd - 1, 1))));
    EXPECT_EQ(p.L_FM[3]->DATA, FM_Class().DATA);
    EXPECT_TRUE(p.Unpack_FM(0, 3, packed(pattern(FM_Class::kBlockSize, 1))));
    EXPECT_EQ(p.L_FM[3]->DATA, pattern(FM_Class::kBlockSize, 1));
    EXPECT_THROW(p.Unpack_FM(0, 8, packed(pattern(FM_Class::kBlockSize, 1))), platform::NilObjectException);

    // A sequencer part is taken only as a whole block of 1..64 steps (228 + 16 x steps bytes).
    const platform::ByteBuffer ccsBefore = p.CC_S->Data;
    // 150 bytes cannot hold even the 228-byte fixed portion; the part is dropped without an
    // exception and the old data stays.
    p.Unpack_CCS(0, packed(pattern(150, 1)));
    EXPECT_EQ(p.CC_S->Data, ccsBefore);
    platform::ByteBuffer ccsPart(4 + 228 + 16 * 8);
    // The block begins after four leading bytes, and its byte 27 holds the step count, which must
    // agree with the 16 x 8 bytes allotted above.
    ccsPart.setByte(4 + 27, 8);
    p.Unpack_CCS(0, packed(ccsPart));
    // The stored block is 2000 bytes longer than the 356 received, so its size must not be taken
    // for the length of the part.
    EXPECT_EQ(p.CC_S->Data.size(), 228u + 16u * 8u + 2000u);
}

TEST_F(EditBuffer, FMLayerFlag)
{
    // The bit of value 32 in byte 17 decides, whatever the others hold: 96 (64 + 32) and 224 (128
    // + 64 + 32) count as FM, while 31, 64 and 128 do not.
    for (auto [byte, fm] : {std::pair{32, true}, {63, true}, {96, true}, {224, true}, {0, false}, {31, false},
                            {64, false}, {128, false}}) {
        auto image = layerImage(1);
        image.setByte(17, byte);
        p.Set_Layer(1, image);
        EXPECT_EQ(p.is_FML(1), fm) << byte;
    }
    // An empty slot is reported as not FM, whereas an index outside the slots raises.
    EXPECT_FALSE(p.is_FML(2));
    EXPECT_THROW(p.is_FML(33), platform::OutOfBoundsException);
}

} // namespace
