// The stored program's image: layout and offsets, names and flags, the fixed sections raw and
// packed, parameters by number, references and dependency lists, modulation boxes.
#include "model/Declaration_Module.h"
#include "midi/NRPN_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"
#include "platform/LoopbackTransport.h"
#include "support/SimulatedInstrument.h"

#include "ProgramTestImages.h"
#include "ProgramTestMidi.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using programtest::makeProgram;

namespace {

// The fixture puts a fresh MtnClass into the global store before each test, so a template program
// or key map stored by one test cannot change what the next one reads. SetUp resets nothing else:
// a test that changes other globals, such as the current channel, has to put them back itself.
class StoredProgram : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>()); }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
};

// Builds an image of exactly the given size and patches single bytes in it. The images need not be
// whole programs: a test makes them just long enough, or one byte too short, for the field it
// reads. Offsets must lie below the size.
ObjProgramClass withBytes(std::size_t size, std::initializer_list<std::pair<std::size_t, int>> bytes)
{
    ObjProgramClass p;
    p.CopyFrom(ByteBuffer(size));
    for (auto [offset, value] : bytes)
        p.DATA.setByte(offset, value);
    return p;
}

} // namespace

TEST_F(StoredProgram, InfoOffsetFollowsTheLayerCountWithNoSpacerAfterThe32ndLayer)
{
    // Layers start at 249 and take 318 bytes each; up to 31 layers one spacer byte follows them.
    // One layer gives 249 + 318 + 1 = 568 and 31 give 249 + 9858 + 1 = 10108, but 32 give 249 +
    // 10176 = 10425, without the extra byte.
    for (auto [count, offset] : std::vector<std::pair<int, int64_t>>{{0, 250}, {1, 568}, {31, 10108}, {32, 10425}}) {
        // 300 bytes are enough because the offset is worked out from the layer count in byte 60
        // alone; the result may lie far past the end of the image.
        ObjProgramClass p = withBytes(300, {{60, count}});
        EXPECT_EQ(p.OF_Info(), offset) << count;
    }
    EXPECT_EQ(ObjProgramClass::OF_Layer(3), 249 + 3 * 318);
}

TEST_F(StoredProgram, EmptyAndShortImagesAnswerNeutralValues)
{
    ObjProgramClass empty;
    EXPECT_FALSE(empty.OK());
    EXPECT_EQ(empty.FUN_Layer_Count(), 0);
    EXPECT_EQ(empty.CatM(), 0);
    EXPECT_EQ(empty.CatS(), 0);
    EXPECT_FALSE(empty.Zuvon());
    EXPECT_FALSE(empty.GlobalsON());
    EXPECT_TRUE(empty.GET_Common().empty());
    EXPECT_TRUE(empty.EXPORT_Layer(0).empty());
    EXPECT_TRUE(empty.GET_Info().empty());
    EXPECT_EQ(empty.Len_ARP(), 0);
    // The pad length is 22 even without an image, whereas the arpeggiator length just above drops
    // to 0.
    EXPECT_EQ(empty.Len_PAD(), 22);
    // Setters on a program without an image must do nothing: they neither throw nor create one, so
    // OK() stays false afterwards.
    empty.ReCatM(3);
    empty.Set_GlobalsON(true);
    empty.Change_Layer_Count(4);
    EXPECT_FALSE(empty.OK());

    // The name field is bytes 0 to 19, so an image of 19 bytes has no complete name and reads as
    // empty.
    EXPECT_EQ(withBytes(19, {{0, 'A'}}).Name(), "");
    // The organ marker is byte 157 with the value 120. An image of 157 bytes ends just before it
    // and so is no organ program, and a neighbouring value such as 121 does not count either.
    EXPECT_FALSE(withBytes(157, {}).Zuvon());
    EXPECT_TRUE(withBytes(158, {{157, 120}}).Zuvon());
    EXPECT_FALSE(withBytes(158, {{157, 121}}).Zuvon());
}

TEST_F(StoredProgram, GlobalsFlagKeepsTheOtherBits)
{
    EXPECT_TRUE(withBytes(62, {{61, 4}}).GlobalsON());
    EXPECT_FALSE(withBytes(62, {{61, 11}}).GlobalsON());
    // The flag is the bit worth 4 in byte 61. Setting it turns 11 into 15, clearing it turns 15
    // into 11 and 255 into 251; the other seven bits must survive.
    for (auto [before, on, after] : std::vector<std::tuple<int, bool, int>>{{11, true, 15}, {15, false, 11}, {255, false, 251}}) {
        ObjProgramClass p = withBytes(62, {{61, before}});
        p.Set_GlobalsON(on);
        EXPECT_EQ(p.DATA.byte(61), after);
    }
}

TEST_F(StoredProgram, PutCopyAndNewProgram)
{
    ObjProgramClass p;
    // PUT takes the rear part first and the front part second, so the image starts with the second
    // argument.
    p.PUT(ByteBuffer::fromBytes({4, 5, 6}), ByteBuffer::fromBytes({1, 2, 3}));
    EXPECT_EQ(p.DATA, ByteBuffer::fromBytes({1, 2, 3, 4, 5, 6}));
    ByteBuffer source = ByteBuffer::fromBytes({9, 9});
    p.CopyFrom(source);
    // Changing the source after CopyFrom must not reach the program, which shows that it holds its
    // own bytes.
    source.setByte(0, 1);
    EXPECT_EQ(p.DATA.byte(0), 9);

    // Without a template in the store the built-in initial program stands in.
    p.NEW_Program();
    EXPECT_EQ(p.Name(), "INITIAL");
    EXPECT_TRUE(p.Complete());
    EXPECT_EQ(p.FUN_Layer_Count(), 1);

    // With one, NEW_Program copies it and renames it only.
    ObjProgramClass model = makeProgram(2, false, 4);
    // Slot 2047 of the store is where NEW_Program looks for its template.
    store().Program[2047] = model;
    p.NEW_Program();
    EXPECT_EQ(p.Name(), "INITIAL");
    // INITIAL has 7 characters, so the remaining 13 of the 20 name bytes must be zero, with
    // nothing left of the template's own name. From byte 20 on, the copy equals the template.
    EXPECT_EQ(p.DATA.stringValue(7, 13), std::string(13, '\0'));
    EXPECT_EQ(p.DATA.mid(20, p.DATA.size() - 20), model.DATA.mid(20, model.DATA.size() - 20));

    // A damaged one (cut inside its layers) is not copied: its sections would run past its end.
    store().Program[2047].CopyFrom(model.DATA.mid(0, 400));
    // The template now ends at byte 400, inside layer 0 (bytes 249 to 566), though its count still
    // says two layers. NEW_Program has to notice this and use the built-in image instead.
    p.NEW_Program();
    EXPECT_TRUE(p.Complete());
    EXPECT_EQ(p.DATA, [] {
        ObjProgramClass initial;
        initial.CopyFrom(ObjProgramClass::InitialImage());
        return initial.DATA;
    }());
}

TEST_F(StoredProgram, CommonPartExportsAndImportsWithTheStamps)
{
    ObjProgramClass p = makeProgram(2);
    // The block is the 20 name bytes as they are, then the packed common part, then the closing
    // 0xF7: 173 bytes with the terminator at index 172.
    const ByteBuffer exported = p.EXPORT_Common();
    ASSERT_EQ(exported.size(), 173u);
    EXPECT_EQ(exported.byte(172), 0xF7);
    EXPECT_EQ(exported.mid(0, 20), p.DATA.mid(0, 20));

    ObjProgramClass q = makeProgram(2, false, 9);
    // The stamp bytes 20 to 29 are spoiled first, so the check below can only pass if the import
    // itself writes them.
    q.DATA.setStringValue(20, "XXXXXXXXXX");
    q.IMPORT_Common(exported);
    EXPECT_EQ(q.DATA.mid(0, 20), p.DATA.mid(0, 20));
    EXPECT_EQ(q.GET_Common(), p.GET_Common());
    EXPECT_EQ(q.DATA.stringValue(20, 10), std::string("Mtn") + char(4) + char(5) + "Mtn" + char(3) + char(3));

    // A cut-short transfer block is refused and the program keeps its common part.
    const ByteBuffer before = q.DATA;
    // The length has to be checked before anything is written: the comparison after both refused
    // calls expects the image unchanged, the name included.
    EXPECT_THROW(q.IMPORT_Common(exported.mid(0, 100)), platform::FormatException);
    EXPECT_THROW(q.SET_Common("x", ByteBuffer(100)), platform::FormatException);
    EXPECT_EQ(q.DATA, before);
}

TEST_F(StoredProgram, OrganSegmentAndLayersRoundTripPacked)
{
    ObjProgramClass p = makeProgram(3, true);
    EXPECT_TRUE(p.Zuvon());
    const ByteBuffer organ = p.EXPORT_Zuv();
    const ByteBuffer layer = p.EXPORT_Layer(2);
    // Packing adds one byte for each started group of seven, and 0xF7 closes the block. The 92
    // organ bytes become 92 + 14 + 1 = 107, and the 318 layer bytes become 318 + 46 + 1 = 365.
    EXPECT_EQ(organ.size(), 107u);
    EXPECT_EQ(layer.size(), 365u);
    EXPECT_EQ(layer.byte(364), 0xF7);

    ObjProgramClass q = makeProgram(3, false, 5);
    EXPECT_FALSE(q.Zuvon());
    // The organ marker is the first byte of the segment, so importing the segment is what turns q
    // into an organ program; no separate flag needs setting.
    q.IMPORT_Zuv(organ);
    q.IMPORT_Layer(2, layer);
    EXPECT_TRUE(q.Zuvon());
    EXPECT_EQ(q.GET_Zuv(), p.GET_Zuv());
    EXPECT_EQ(q.GET_Layer(2), p.GET_Layer(2));
    // The two programs come from different seeds, so layer 1 still differing shows that the import
    // touched layer 2 only.
    EXPECT_NE(q.GET_Layer(1), p.GET_Layer(1));

    const ByteBuffer before = q.DATA;
    EXPECT_THROW(q.IMPORT_Layer(1, layer.mid(0, 300)), platform::FormatException);
    EXPECT_THROW(q.IMPORT_Zuv(ByteBuffer::fromBytes({1, 2, 0xF7})), platform::FormatException);
    // The block has the right size of 318 bytes, so it is the layer number 40 that is refused
    // here, with a different exception from the one for a short block.
    EXPECT_THROW(q.SET_Layer(40, ByteBuffer(318)), platform::OutOfBoundsException);
    EXPECT_EQ(q.DATA, before);
}

TEST_F(StoredProgram, PlaceholderAndBlankLayerNamesReadAsTheKeyMapName)
{
    std::string keyMap = "Grand Piano";
    keyMap.resize(24, '\0');
    store().KeyMap[300].CopyFrom(ByteBuffer::fromString(keyMap));
    // Two kinds of name count as "no name": the placeholder text and twenty blanks. Both make the
    // layer take the name of its key map.
    for (const std::string& name : {std::string("LayerNameHere0123456"), std::string(20, ' ')}) {
        ObjProgramClass p = makeProgram(1);
        p.ReName_Layer(0, ByteBuffer::fromString(name));
        const std::size_t layer = 249;
        // The key map ID stands in layer bytes 142 and 143, high byte first: 1 * 256 + 44 = 300,
        // the key map filled above.
        p.DATA.setByte(layer + 142, 1);
        p.DATA.setByte(layer + 143, 44);
        EXPECT_EQ(p.Name_Layer(0), "Grand Piano");
        // GET_Layer hands out a copy with the key map's name filled in at bytes 290 to 309, padded
        // with zeros to 20. Code that needs the stored name has to read DATA.
        EXPECT_EQ(p.GET_Layer(0).stringValue(290, 20), "Grand Piano" + std::string(9, '\0'));
        EXPECT_EQ(p.DATA.stringValue(layer + 290, 20), name); // the image keeps its own name
        // A key map ID the store cannot hold leaves the layer's own name.
        p.DATA.setByte(layer + 142, 255);
        // With 255 as the high byte the ID is 255 * 256 + 44 = 65324, which is beyond the store,
        // so the lookup is given up without an exception.
        EXPECT_EQ(p.Name_Layer(0), name);
    }
    ObjProgramClass p = makeProgram(1);
    p.ReName_Layer(0, ByteBuffer::fromString("abc"));
    EXPECT_EQ(p.DATA.stringValue(249 + 290, 20), "abc" + std::string(17, '\0'));
    // A name longer than the field is cut to 20 characters; otherwise it would run into the layer
    // bytes behind it.
    p.ReName_Layer(0, ByteBuffer::fromString(std::string(30, 'z')));
    EXPECT_EQ(p.Name_Layer(0), std::string(20, 'z'));
}

TEST_F(StoredProgram, CommonParametersDecodeAsTheirFieldsSay)
{
    ObjProgramClass p = makeProgram(1);
    struct Case {
        int64_t parameter;
        int64_t value;
        std::vector<std::pair<std::size_t, int>> bytes;
        int64_t readsBack;
    };
    // What reads back can differ from what was written. Parameter 40 stores -5 as 255 and reads
    // -1, and 52 stores -1 as 255 and reads 1, while 55 keeps a signed 16-bit number: -6 becomes
    // 255, 250 and reads -6 again. Parameter 37 is one signed byte: -123 + 256 = 133.
    const std::vector<Case> cases = {
        {84, 8191, {{109, 31}, {110, 255}}, 8191},
        {84, 0, {{109, 0}, {110, 0}}, 0},
        {40, -5, {{65, 255}}, -1},
        {40, 2, {{65, 2}}, 2},
        {52, -1, {{77, 255}}, 1},
        {55, -6, {{79, 255}, {80, 250}}, -6},
        {55, 20, {{79, 0}, {80, 20}}, 20},
        {37, -123, {{62, 133}}, -123},
        {765, 4, {{60, 4}}, 4},
    };
    for (const Case& c : cases) {
        p.PAR_SET_Common(c.parameter, c.value);
        for (auto [offset, value] : c.bytes)
            EXPECT_EQ(p.DATA.byte(offset), value) << c.parameter << "@" << offset;
        EXPECT_EQ(p.PAR_GET_Common(c.parameter), c.readsBack) << c.parameter;
    }
    EXPECT_EQ(p.PAR_GET_Common(35), 4);

    // 228 is binary 1110 0100. Parameters 100 and 102 read bits 2 and 0 directly, but 103 and 105
    // are stored inverted in bits 4 and 3: a clear bit reads as 1. Writing 0 to 103 therefore sets
    // bit 4, giving 244, and writing 0 to 105 sets bit 3, giving 236.
    p.DATA.setByte(61, 228);
    EXPECT_EQ(p.PAR_GET_Common(100), 1);
    EXPECT_EQ(p.PAR_GET_Common(102), 0);
    EXPECT_EQ(p.PAR_GET_Common(103), 1);
    EXPECT_EQ(p.PAR_GET_Common(105), 1);
    p.PAR_SET_Common(103, 0);
    EXPECT_EQ(p.DATA.byte(61), 244);
    p.DATA.setByte(61, 228);
    p.PAR_SET_Common(105, 0);
    EXPECT_EQ(p.DATA.byte(61), 236);
    p.DATA.setByte(61, 228);
    p.PAR_SET_Common(103, 1);
    p.PAR_SET_Common(105, 1);
    EXPECT_EQ(p.DATA.byte(61), 228);

    // 251 is binary 1111 1011. Parameter 177 reads 0 although bits 3 to 7 are set, and writing 0
    // to it clears them too, leaving only bits 0 and 1, hence 3. Parameter 176 owns bit 1 alone,
    // so clearing it gives 249.
    p.DATA.setByte(108, 251);
    EXPECT_EQ(p.PAR_GET_Common(83), 1);
    EXPECT_EQ(p.PAR_GET_Common(176), 1);
    EXPECT_EQ(p.PAR_GET_Common(177), 0);
    p.PAR_SET_Common(177, 0);
    EXPECT_EQ(p.DATA.byte(108), 3);
    p.DATA.setByte(108, 251);
    p.PAR_SET_Common(176, 0);
    EXPECT_EQ(p.DATA.byte(108), 249);

    // One byte holds two parameters: 86 is the lower seven bits and 186 the top bit. 133 is 128 +
    // 5; writing 100 to 86 keeps the top bit and gives 228, and clearing 186 then leaves 100.
    p.DATA.setByte(111, 133);
    EXPECT_EQ(p.PAR_GET_Common(86), 5);
    EXPECT_EQ(p.PAR_GET_Common(186), 1);
    p.PAR_SET_Common(86, 100);
    EXPECT_EQ(p.DATA.byte(111), 228);
    p.PAR_SET_Common(186, 0);
    EXPECT_EQ(p.DATA.byte(111), 100);

    const ByteBuffer before = p.DATA;
    p.PAR_SET_Common(39, 7);
    EXPECT_EQ(p.DATA, before);
    EXPECT_EQ(p.PAR_GET_Common(39), 0);
    // Common parameters are read only from an image of at least 152 bytes. With 151 the answer is
    // 0, even though byte 30, which holds parameter 5, is there.
    EXPECT_EQ(withBytes(151, {{30, 9}}).PAR_GET_Common(5), 0);
    EXPECT_EQ(withBytes(152, {{30, 9}}).PAR_GET_Common(5), 9);
}

TEST_F(StoredProgram, EveryCommonParameterRowWritesItsOwnBytesOnly)
{
    // Each row: the image byte(s) set before, the value written, the bytes after, what reads back.
    // Numbers between the rows (60, 80, 101, 178) read 0 and write nothing.
    struct Case {
        int64_t parameter;
        std::vector<std::pair<std::size_t, int>> before;
        int64_t value;
        std::vector<std::pair<std::size_t, int>> after;
        int64_t readsBack;
    };
    // Rows with bytes set beforehand check that neighbours sharing a byte survive: 87 and 187
    // split byte 112 into seven bits and a top bit, so 120 over 0x80 gives 0xF8. A value too large
    // for one byte loses its upper part: 300 is stored as 300 - 256 = 44.
    const std::vector<Case> cases = {
        {5, {}, 12, {{30, 12}}, 12},
        {6, {}, 300, {{31, 44}}, 44},
        {8, {}, 4100, {{32, 16}, {33, 4}}, 4100},
        {38, {}, 200, {{63, 200}}, 200},
        {51, {}, -2, {{76, 255}}, -1},
        {53, {}, -12, {{78, 244}}, -12},
        {57, {}, 3, {{82, 3}}, 3},
        {58, {}, -64, {{83, 192}}, -64},
        {61, {}, 250, {{86, 250}}, 250},
        {79, {}, 7, {{104, 7}}, 7},
        {87, {{112, 0x80}}, 120, {{112, 0xF8}}, 120},
        {90, {}, 9, {{115, 9}}, 9},
        {91, {}, 10, {{116, 10}}, 10},
        {95, {{120, 0xFE}}, 1, {{120, 0xFF}}, 1},
        {96, {}, 65535, {{121, 255}, {122, 255}}, 65535},
        {102, {{61, 0xE4}}, 1, {{61, 0xE5}}, 1},
        {104, {{61, 0xE4}}, 1, {{61, 0xE6}}, 1},
        {100, {{61, 0xFF}}, 0, {{61, 0xFB}}, 0},
        {107, {{132, 0x11}}, 0, {{132, 0x10}}, 0},
        {108, {}, 513, {{133, 2}, {134, 1}}, 513},
        {187, {{112, 0x05}}, 1, {{112, 0x85}}, 1},
    };
    for (const Case& c : cases) {
        ObjProgramClass p = makeProgram(1);
        for (auto [offset, value] : c.before)
            p.DATA.setByte(offset, value);
        // The expected image is a full copy with just the listed bytes changed, so a stray write
        // anywhere in the program fails the row.
        ByteBuffer expected = p.DATA;
        for (auto [offset, value] : c.after)
            expected.setByte(offset, value);
        p.PAR_SET_Common(c.parameter, c.value);
        EXPECT_EQ(p.DATA, expected) << c.parameter;
        EXPECT_EQ(p.PAR_GET_Common(c.parameter), c.readsBack) << c.parameter;
    }
    for (int64_t gap : {60, 80, 101, 178}) {
        ObjProgramClass p = makeProgram(1);
        // Filling bytes 25 to 156 with a non-zero pattern makes a gap number that reads some
        // common byte by mistake show up. The loop stops before 157, the organ marker.
        for (std::size_t i = 25; i < 157; ++i)
            p.DATA.setByte(i, 0x5A);
        const ByteBuffer before = p.DATA;
        EXPECT_EQ(p.PAR_GET_Common(gap), 0) << gap;
        p.PAR_SET_Common(gap, 3);
        EXPECT_EQ(p.DATA, before) << gap;
    }
}

TEST_F(StoredProgram, OrganParametersStoreTheirOwnCodingAndSendOnTheCurrentChannel)
{
    // The simulated instrument belongs to this object, so the reference taken from it is valid
    // only as long as the object lives.
    programtest::OpenOutput midi;
    testsupport::SimulatedInstrument& sim = midi.sim;
    NRPN_Module::Set_Zuv_NRPN();
    Declaration_Module::CUR_CHANNEL = 2;
    ObjProgramClass p = makeProgram(1, true);
    // The last argument chooses whether the change is also sent. Parameter 5 is stored inverted, 0
    // as 255 and 1 as 0; parameter 7 stores 2 as 0; parameter 24 is a signed byte, -96 + 256 =
    // 160.
    p.PAR_SET_Zuv(5, 0, false);
    EXPECT_EQ(p.PAR_GET_Zuv(5), 255);
    p.PAR_SET_Zuv(5, 1, false);
    EXPECT_EQ(p.PAR_GET_Zuv(5), 0);
    p.PAR_SET_Zuv(7, 2, false);
    EXPECT_EQ(p.PAR_GET_Zuv(7), 0);
    p.PAR_SET_Zuv(24, -96, false);
    EXPECT_EQ(p.PAR_GET_Zuv(24), 160);
    const ByteBuffer before = p.DATA;
    p.PAR_SET_Zuv(3, 50, false);
    EXPECT_EQ(p.DATA, before);

    // A parameter with a message address goes out with the stored value.
    int64_t withAddress = -1;
    // Looks for the first of parameters 7, 8 and 9 whose address is not zero, because only such a
    // parameter can show the message going out.
    for (int64_t n = 0; n < 92 && withAddress < 0; ++n)
        if (NRPN_Module::NR_Zuv_S[n] + NRPN_Module::NR_Zuv_P[n] != 0 && (n == 7 || n == 8 || n == 9))
            withAddress = n;
    ASSERT_GE(withAddress, 0);
    {
        const std::size_t sent = sim.received().size();
        p.PAR_SET_Zuv(withAddress, 1, true);
        EXPECT_EQ(p.PAR_GET_Zuv(withAddress), 255);
        ASSERT_GT(sim.received().size(), sent);
        // Value 255 + 8192 = 8447: upper 7 bits 65, lower 127.
        const std::string last = sim.received().back();
        // The status byte is 0xB0 plus the current channel, here 2. The cast is needed because
        // char may be signed, and 0xB2 would then compare as a negative number.
        EXPECT_EQ(uint8_t(last[0]), 0xB2);
        EXPECT_EQ(uint8_t(last[2]), 127);
    }
    // The channel is global and the fixture does not reset it, so it is put back for the tests
    // that follow.
    Declaration_Module::CUR_CHANNEL = 0;
}

// An organ parameter number reads image byte 157 + n, also outside the organ segment's 0-91.
TEST_F(StoredProgram, AnOrganParameterNumberReadsItsImageByteWhereverItLies)
{
    ObjProgramClass p = makeProgram(1, true);
    ASSERT_GT(p.DATA.size(), 257u);
    p.DATA.setByte(156, 0x33);
    p.DATA.setByte(257, 0x44);
    // The number is a plain distance from byte 157: -1 gives byte 156 and 100 gives byte 257. -158
    // would be byte -1, before the image, and answers 0.
    EXPECT_EQ(p.PAR_GET_Zuv(-1), 0x33);
    EXPECT_EQ(p.PAR_GET_Zuv(100), 0x44);
    EXPECT_EQ(p.PAR_GET_Zuv(-158), 0);
}

TEST_F(StoredProgram, ReferencesAndDependencyLists)
{
    ObjProgramClass p = makeProgram(2);
    p.Change_Insert(0);
    p.Change_AUX1(4097);
    p.Change_AUX2(4097);
    p.Change_LayInsert(0, 4097);
    p.Change_LayInsert(1, 0);
    // The list runs insert, aux 1, aux 2, then the layers in order. ID 0 is left out, and repeated
    // IDs stay in, so 4097 appears three times.
    EXPECT_EQ(p.Get_ObjDep_PrgFX(), (std::vector<int64_t>{4097, 4097, 4097}));
    p.Change_Insert(8192);
    p.Change_LayInsert(1, 300);
    // Switching the effect of layer 1 off does not take its ID off the list: 300 is still expected
    // below. The program's insert 8192, however, is left out just as 0 is.
    p.DATA.setByte(249 + 318 + 280, 0);
    EXPECT_FALSE(p.FUN_FX_Layer_ON(1));
    EXPECT_EQ(p.Get_ObjDep_PrgFX(), (std::vector<int64_t>{4097, 4097, 4097, 300}));
    p.Change_Insert(4660);
    EXPECT_EQ(p.DATA.byte(109), 18);
    EXPECT_EQ(p.DATA.byte(110), 52);
    EXPECT_EQ(p.PAR_GET_Common(84), 4660);

    ObjProgramClass q = makeProgram(3);
    const int64_t ids[] = {1024, 1025, 9000};
    for (int i = 0; i < 3; ++i)
        q.Change_LayAlg(i, ids[i]);
    // Algorithm IDs up to 1024 are not listed; 1025 is the first here that is.
    EXPECT_EQ(q.Get_ObjDep_PrgAlg(), (std::vector<int64_t>{1025, 9000}));
    // The two bytes of the algorithm ID are not adjacent: layer byte 158 holds the high part and
    // 160 the low part, 7 * 256 + 208 = 2000. Byte 159 between them has to keep its value.
    q.DATA.setByte(249 + 159, 77);
    q.Change_LayAlg(0, 2000);
    EXPECT_EQ(q.DATA.byte(249 + 158), 7);
    EXPECT_EQ(q.DATA.byte(249 + 159), 77);
    EXPECT_EQ(q.DATA.byte(249 + 160), 208);
    EXPECT_EQ(q.FUN_Alg_Layer_ID(0), 2000);

    // In these cases the bit worth 32 in layer byte 17 decides; 33 shows that a further low bit
    // does not matter.
    for (auto [byte17, fm] : std::vector<std::pair<int, bool>>{{32, true}, {33, true}, {16, false}, {64, false}}) {
        q.DATA.setByte(249 + 17, byte17);
        EXPECT_EQ(q.is_FM(0), fm) << byte17;
    }
    EXPECT_TRUE(ObjProgramClass().Get_ObjDep_PrgFX().empty());
    EXPECT_FALSE(ObjProgramClass().is_FM(0));
}

TEST_F(StoredProgram, ArpeggiatorTypeText)
{
    ObjProgramClass p = makeProgram(1);
    // The arpeggiator block moves with the number of layers, so its position is asked of the
    // program and not written as a constant.
    const std::size_t arp = static_cast<std::size_t>(p.OF_ARP());
    EXPECT_EQ(p.get_ARP_Type(), "CLASSIC");
    // Arpeggiator byte 41 selects the type and byte 51 holds the step sequence, stored from 0 but
    // shown from 1 and padded to two places. An unknown type such as 2 gives an empty text.
    p.DATA.setByte(arp + 41, 1);
    p.DATA.setByte(arp + 51, 0);
    EXPECT_EQ(p.get_ARP_Type(), "STEP SEQ  1");
    p.DATA.setByte(arp + 41, 2);
    EXPECT_EQ(p.get_ARP_Type(), "");
    EXPECT_EQ(p.get_ArpType(), 0);
    EXPECT_EQ(ObjProgramClass().get_ARP_Type(), "");
}

TEST_F(StoredProgram, ModulationBoxesReadSignedFieldsAndTheNormalisedFunction)
{
    ObjProgramClass p = makeProgram(3);
    // Box A starts with field 0 at layer byte 164, so field 13 is byte 177. The bytes are signed:
    // 250 reads as -6. Fields such as 11 and 12, or a negative number, answer 0.
    p.DATA.setByte(249 + 164, 250);
    p.DATA.setByte(249 + 177, 5);
    EXPECT_EQ(p.get_Mod_A_Box(0, 0), -6);
    EXPECT_EQ(p.get_Mod_A_Box(0, 13), 5);
    EXPECT_EQ(p.get_Mod_A_Box(0, 11), 0);
    EXPECT_EQ(p.get_Mod_C_Box(0, 12), 0);
    EXPECT_EQ(p.get_Mod_D_Box(0, -1), 0);
    // Field 14 is the function code, and it lies before field 0: layer 2 starts at 249 + 636 =
    // 885, so byte 1048 is its layer byte 163. The code is translated on reading, 5 to 2 and 0 to
    // 60, while 61 stays 61.
    for (auto [code, normal] : std::vector<std::pair<int, int64_t>>{{5, 2}, {0, 60}, {61, 61}}) {
        p.DATA.setByte(752, code); // box B of layer 1
        EXPECT_EQ(p.get_Mod_B_Box(1, 14), normal);
        p.DATA.setByte(1048, code); // box A of layer 2
        EXPECT_EQ(p.get_Mod_A_Box(2, 14), normal);
    }
}

TEST_F(StoredProgram, KeyMapWithoutImageGivesAnEmptyNameAndLayerReadsBeyondTheImageAnswerZero)
{
    ObjProgramClass p = makeProgram(1);
    p.ReName_Layer(0, ByteBuffer::fromString("LayerNameHere0123456"));
    p.DATA.setByte(249 + 142, 0);
    p.DATA.setByte(249 + 143, 77); // key map 77 holds no image
    // A valid key map slot without an image still replaces the placeholder, with twenty zero
    // bytes. That differs from an ID outside the store, which leaves the layer its own name.
    EXPECT_EQ(p.GET_Layer(0).stringValue(290, 20), std::string(20, '\0'));
    EXPECT_EQ(p.Name_Layer(0), std::string(20, '\0'));
    EXPECT_EQ(p.FUN_FX_Layer_ID(5), 0);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(5), 0);
    EXPECT_EQ(p.FUN_FX_Layer_Type(-1), 0);
    EXPECT_EQ(p.CatM_Layer(40), 0);
    // Single-value getters answer 0 for a layer the image does not hold, but fetching the whole
    // layer throws, so callers have to check the layer number first.
    EXPECT_THROW(p.GET_Layer(5), platform::OutOfBoundsException);
}
