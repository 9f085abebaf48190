// The stored FX chain: base position, box walk, chain base, boxes and FX info block; the
// bank-file chunk and transfer; box tables from the algorithm catalogue, single settings and
// their parameter messages; decoding of the modulation records.
#include "model/Declaration_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/FXPresetNames.h"
#include "model/MtnClass.h"
#include "model/ObjFXChainClass.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include "ProgramTestMidi.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

// Index of the byte 20 that marks the base: 20 name bytes, then 5, 6, 0, 0, put it at 24. From the
// marker on, base byte k lies at image byte kBase - 2 + k.
constexpr std::size_t kBase = 24; // base position p of the fixture chains

// A chain with boxes of the given value counts (algorithm 100 + i, preset 4000 + i), the given
// modulation records and an FX info block of two entries.
ByteBuffer chainImage(std::initializer_list<int> valueCounts, const std::string& name = "Chain")
{
    std::string n = name;
    n.resize(20, '\0');
    ByteBuffer image = ByteBuffer::fromString(n);
    image.append(ByteBuffer::fromBytes({5, 6, 0, 0, 20}));
    // The first of these bytes is base byte 3, image byte 25, so index i here is base byte i + 3:
    // the records at 47 start at base byte 50 and the box count at 348 is base byte 351.
    ByteBuffer base(349); // base bytes 3-351
    for (std::size_t i = 0; i < 47; ++i)
        base.setByte(i, static_cast<int>(i + 1)); // LFO, ASR and function settings
    for (std::size_t r = 0; r < 30; ++r)
        base.setByte(47 + 10 * r, 255); // every record unused
    base.setByte(348, static_cast<int>(valueCounts.size()));
    image.append(base);
    int i = 0;
    for (int count : valueCounts) {
        // A box is an 8-byte head (preset at 0, algorithm at 4, value count at 6) followed by two
        // bytes per value.
        ByteBuffer box(8);
        box.setUInt16(0, 4000 + i);
        box.setUInt16(4, 100 + i);
        box.setUInt16(6, count);
        // Value k holds k + 1, so a reader that is off by one value shows up in the number it
        // returns.
        for (int k = 0; k < count; ++k) {
            box.append(uint8_t(0));
            box.append(static_cast<uint8_t>(k + 1));
        }
        image.append(box);
        ++i;
    }
    // Version 256, then two entries. The first has number 3, value 127 and a text of length 4 that
    // counts its closing 13; the second has number 4, value -1 and no text. That makes 4 + 12 + 8
    // = 24 bytes.
    image.append(ByteBuffer::fromBytes({1, 0, 0, 2, 0, 0, 0, 3, 0, 127, 0, 4, 'a', 'b', 'c', 13,
                                        0, 0, 0, 4, 0xFF, 0xFF, 0, 0}));
    return image;
}

// The chain code reaches the store, the send spool and the algorithm catalogue through globals, so
// SetUp gives each test new ones and no queue or stored chain carries over.
class StoredChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        ObjectModule::Chunk_Size_OUT = 1024;
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
    }
    // The globals outlive the fixture; Cur_Chain and SendSpoolON go back to their idle values here
    // because SetUp does not set them.
    void TearDown() override
    {
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        FXALGModule::FX_Alg_Obj.reset();
        ObjectModule::Cur_Chain = 0;
    }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
};

} // namespace

TEST_F(StoredChain, BasePositionIsTheFirstTwentyAfterTwoZeros)
{
    ObjFXChainClass c;
    c.CopyFrom(chainImage({}));
    EXPECT_EQ(c.OFS_BASE(), 24);
    // With zeros everywhere else, bytes 18 and 19 serve as the two zeros before the marker at 20.
    ByteBuffer image(30);
    image.setByte(20, 20);
    c.CopyFrom(image);
    EXPECT_EQ(c.OFS_BASE(), 20); // looks back into the name's last two bytes
    ByteBuffer none(30);
    c.CopyFrom(none);
    // 0 stands for "no marker found", and also for an object without an image; the readers then
    // count base bytes from there.
    EXPECT_EQ(c.OFS_BASE(), 0);
    // The marker is the last of 25 bytes, so the search has to include the final byte.
    ByteBuffer last(25);
    last.setByte(24, 20);
    last.setByte(20, 1);
    last.setByte(21, 1);
    c.CopyFrom(last);
    EXPECT_EQ(c.OFS_BASE(), 24);
    EXPECT_EQ(ObjFXChainClass().OFS_BASE(), 0);
}

TEST_F(StoredChain, BoxWalkBaseBoxesAndInfoBlock)
{
    ObjFXChainClass c;
    c.CopyFrom(chainImage({10, 0, 4}));
    c.Set_Par_Obj();
    EXPECT_EQ(c.Box_Count, 3);
    // A box takes 8 + 2 * count bytes: 10 values give 28, none gives 8, and 4 give 16.
    EXPECT_EQ(c.Box_Len(0), 28);
    EXPECT_EQ(c.Box_Len(1), 8);
    EXPECT_EQ(c.Box_Len(2), 16);
    // The boxes start right after the box count, at kBase + 350; box 0 is 28 bytes long, which
    // puts box 1 at kBase + 378. Another 8 + 16 bytes lead to the info block at kBase + 402.
    EXPECT_EQ(c.Box_Offset(1), static_cast<int64_t>(kBase + 378));
    EXPECT_EQ(c.OFF_INFO, static_cast<int64_t>(kBase + 402));
    EXPECT_EQ(c.FUN_Box_Count(), 3);

    const ByteBuffer base = c.GET_BASE();
    // 352 bytes of base plus 16 two-byte preset numbers. The two zeros before the marker are left
    // out: byte 0 is the 5 from image byte 20, byte 2 the marker itself.
    ASSERT_EQ(base.size(), 384u);
    EXPECT_EQ(base.byte(0), 5);
    EXPECT_EQ(base.byte(2), 20);
    EXPECT_EQ(base.byte(351), 3);
    EXPECT_EQ(base.uint16(352), 4000);
    EXPECT_EQ(base.uint16(356), 4002);
    // Three boxes use bytes 352 to 357; the unused preset slots are filled with zeros.
    EXPECT_EQ(base.mid(358, 26), ByteBuffer(26));
    EXPECT_EQ(c.GET_MODS(), base.mid(50, 300));

    // The box comes without its preset number, which the base carries, so its fields sit two bytes
    // lower than in the image: algorithm at 2, value count at 4.
    const ByteBuffer box = c.GET_BOX(1);
    EXPECT_EQ(box.size(), 6u);
    EXPECT_EQ(box.uint16(2), 101);
    EXPECT_EQ(box.uint16(4), 0);
    EXPECT_THROW(c.GET_BOX(3), platform::OutOfBoundsException);

    EXPECT_EQ(c.VP_Version(), 256);
    EXPECT_EQ(c.VP_Item_Count_FX(), 2);
    EXPECT_EQ(c.VP_fx_Cnt_No(0), 3);
    EXPECT_EQ(c.VP_fx_Cnt_Val(0), 127);
    // The value is signed: 0xFFFF reads as -1.
    EXPECT_EQ(c.VP_fx_Cnt_Val(1), -1);
    // The closing 13 is counted in the stored length but is not part of the returned text.
    EXPECT_EQ(c.VP_fx_String(0), "abc");
    EXPECT_EQ(c.VP_fx_String(1), "");
    // An index at or past the entry count gives 0 instead of reading on.
    EXPECT_EQ(c.VP_fx_Cnt_No(2), 0);
    EXPECT_EQ(c.z_Len_Info(), 4 + 12 + 8);
    EXPECT_EQ(c.z_GET_INFO().size(), 24u);
    // Without an info block after the boxes, the block's bytes are read past the image's end.
    ObjFXChainClass bare;
    bare.CopyFrom(c.DATA.mid(0, kBase + 402));
    EXPECT_THROW(bare.z_GET_INFO(), platform::OutOfBoundsException);
    // The offset was set by the call that just failed: the walk over the boxes succeeds, and the
    // failure comes later, when the block itself is read.
    EXPECT_EQ(bare.OFF_INFO, static_cast<int64_t>(kBase + 402));
    EXPECT_THROW(bare.z_Len_Info(), platform::OutOfBoundsException);
    EXPECT_EQ(c.GET_INFO(), c.DATA.mid(kBase + 402, 24));
    // An index past the last box gives 0 here, whereas GET_BOX throws for it.
    EXPECT_EQ(c.FXID(3), 0);

    // Each box is named by its preset in the store, as every FX box is labelled.
    store().FX_Box[4001].CopyFrom(ByteBuffer::fromString("Warm Plate" + std::string(10, '\0')));
    // Box 1 uses preset 4001, which has a name in the store; box 0 uses 4000, which is not stored,
    // and so gets an empty name.
    EXPECT_EQ(c.FXBOXNAME(1), "Warm Plate");
    EXPECT_EQ(c.FXBOXNAME(0), "");
    EXPECT_EQ(c.FXBOXNAME(1), FXPresetNamesModule::FXPresetName(4001));
}

TEST_F(StoredChain, AChainCutShortIsRefusedByTheWalk)
{
    ObjFXChainClass c;
    c.CopyFrom(chainImage({10, 0, 4}));
    c.Set_Par_Obj();
    ObjFXChainClass cut;
    // Box 2 starts at kBase + 386, so this cut falls four bytes into its head, before the value
    // count at 6.
    cut.CopyFrom(c.DATA.mid(0, kBase + 390));
    EXPECT_THROW(cut.Set_Par_Obj(), platform::FormatException);
    EXPECT_EQ(cut.Box_Count, 0);
    // Box 0 is complete, yet it is refused too: GET_BOX walks the whole chain before it takes a
    // box out.
    EXPECT_THROW(cut.GET_BOX(0), platform::FormatException);
    EXPECT_THROW(cut.GET_INFO(), platform::FormatException);

    // An empty chain leaves an earlier walk's count; the z walk clears it.
    c.CopyFrom(ByteBuffer());
    c.Set_Par_Obj();
    EXPECT_EQ(c.Box_Count, 3);
    c.z_Set_Par_Obj();
    EXPECT_EQ(c.Box_Count, 0);
    EXPECT_EQ(c.OFF_INFO, 0);
    // On an empty chain these two return an empty block, while FUN_Box_Count throws.
    EXPECT_TRUE(c.GET_BASE().empty());
    EXPECT_TRUE(c.GET_INFO().empty());
}

// The box count and the info-block readers read the image as it stands: a field past its end
// (no image at all, an image ending before its box count or inside its info block) fails.
TEST_F(StoredChain, CountAndInfoReadersFailOutsideTheImage)
{
    ObjFXChainClass whole;
    whole.CopyFrom(chainImage({10, 0, 4}));
    const std::size_t info = kBase + 402; // the info block: 1 0, 0 2, entry 0 (3, 127, "abc" 13), entry 1
    ObjFXChainClass c;
    EXPECT_THROW(c.FUN_Box_Count(), platform::OutOfBoundsException);
    c.CopyFrom(ByteBuffer(100)); // no base marker: the count is byte 349
    EXPECT_THROW(c.FUN_Box_Count(), platform::OutOfBoundsException);
    // With base position 0 the count is at 0 - 2 + 351 = 349, the last byte of a 350-byte image,
    // so this is the shortest image that can be read without a marker.
    c.CopyFrom(ByteBuffer(350));
    EXPECT_EQ(c.FUN_Box_Count(), 0);

    ObjFXChainClass empty;
    EXPECT_THROW(empty.VP_Version(), platform::OutOfBoundsException);
    EXPECT_THROW(empty.VP_Item_Count_FX(), platform::OutOfBoundsException);
    EXPECT_THROW(empty.VP_fx_Cnt_No(0), platform::OutOfBoundsException);
    EXPECT_THROW(empty.VP_fx_String(0), platform::OutOfBoundsException);

    c.CopyFrom(whole.DATA.mid(0, info)); // no info block
    EXPECT_THROW(c.VP_Version(), platform::OutOfBoundsException);
    c.CopyFrom(whole.DATA.mid(0, info + 2)); // version only
    EXPECT_EQ(c.VP_Version(), 256);
    EXPECT_THROW(c.VP_Item_Count_FX(), platform::OutOfBoundsException);
    // The entry readers check the index against the entry count first, so a missing count makes
    // them fail as well.
    EXPECT_THROW(c.VP_fx_Cnt_Val(0), platform::OutOfBoundsException);
    // 4 bytes of block head, 8 bytes of entry head and 2 letters make 14. The numbers of entry 0
    // are still complete, and entry 1 would start at 16.
    c.CopyFrom(whole.DATA.mid(0, info + 14)); // entry 0's text cut after two letters
    EXPECT_EQ(c.VP_fx_Cnt_No(0), 3);
    EXPECT_EQ(c.VP_fx_Cnt_Val(0), 127);
    EXPECT_THROW(c.VP_fx_String(0), platform::OutOfBoundsException);
    EXPECT_THROW(c.VP_fx_Cnt_No(1), platform::OutOfBoundsException);
    EXPECT_EQ(c.VP_fx_Cnt_No(2), 0); // no entry 2: nothing is read
}

TEST_F(StoredChain, NameAndRename)
{
    ObjFXChainClass c;
    c.CopyFrom(chainImage({}, "Ten Letter"));
    EXPECT_EQ(c.Name(), "Ten Letter");
    c.ReName(ByteBuffer::fromString(std::string(25, 'x')));
    // Names longer than 20 bytes are cut, so the bytes behind the name field are not overwritten.
    EXPECT_EQ(c.Name(), std::string(20, 'x'));
    c.ReName(ByteBuffer::fromString("abcde"));
    // A shorter name is padded with zeros over the whole field; otherwise the old x's would show
    // after "abcde".
    EXPECT_EQ(c.DATA.stringValue(0, 20), "abcde" + std::string(15, '\0'));
    ObjFXChainClass empty;
    // Renaming an object without an image does not create one.
    empty.ReName(ByteBuffer::fromString("abc"));
    EXPECT_FALSE(empty.OK());
}

TEST_F(StoredChain, ChunkRoundTripAndRefusals)
{
    ObjFXChainClass empty;
    // The frame around an empty image: an outer tag with the four-digit ID (14 characters) and an
    // inner tag (10) on either side, 48 characters in all.
    EXPECT_EQ(empty.Format_FXC(7), "FX***Data>0007FX*-*Data><FX*-*Data<FX***Data0007");
    ObjFXChainClass c;
    ByteBuffer image = chainImage({3, 2});
    // Bytes 60 to 69 are settings in the base, so the box count and the boxes stay valid. A reader
    // that stopped at the first closing tag would lose the rest of the image.
    image.setStringValue(60, "<FX*-*Data"); // bytes of the closing tag inside the image
    image.setByte(70, 0xF7);
    c.CopyFrom(image);
    const std::string chunk = c.Format_FXC(4096);
    EXPECT_EQ(chunk.size(), image.size() + 48);
    ObjFXChainClass back;
    // Dropping 14 characters at both ends removes the outer tags and leaves the inner ones; the
    // reader takes this form and the whole chunk alike.
    back.U_Format_FXC(ByteBuffer::fromString(chunk.substr(14, chunk.size() - 28)));
    EXPECT_EQ(back.DATA, image);
    ObjFXChainClass whole;
    whole.U_Format_FXC(ByteBuffer::fromString(chunk));
    EXPECT_EQ(whole.DATA, image);

    const ByteBuffer before = back.DATA;
    // An empty body and a chunk with another tag are passed over without an error, and the image
    // held before stays.
    back.U_Format_FXC(ByteBuffer::fromString("FX*-*Data><FX*-*Data"));
    back.U_Format_FXC(ByteBuffer::fromString("FXCh*Data>" + std::string(200, 'x') + "<FXCh*Data"));
    EXPECT_EQ(back.DATA, before);
    // The 300 characters do include the closing tag planted in the image, at 14 + 10 + 60 = 84,
    // but it must not be taken for the real end. The failure leaves the old image in place.
    EXPECT_THROW(back.U_Format_FXC(ByteBuffer::fromString(chunk.substr(0, 300))), platform::FormatException);
    EXPECT_EQ(back.DATA, before);
}

TEST_F(StoredChain, TransferQueuesTheImageWithoutItsNameAndMirrorsIt)
{
    ObjFXChainClass c;
    c.CopyFrom(chainImage({2}, "Hall"));
    c.Spool_Object(12, true);
    ASSERT_EQ(Write_Module::SendSpool->Count(), 3u);
    EXPECT_EQ(Write_Module::SendSpool->KindOf(0), 156);
    EXPECT_EQ(Write_Module::SendSpool->DescriptionOf(1), "FX Chain: 0012 Hall");
    EXPECT_EQ(store().FXXChain[12].DATA, testsupport::heldImage(c.DATA));
    // Sending the same unchanged chain to the same ID again adds nothing to the queue.
    c.Spool_Object(12, true);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 3u);

    c.Spool_Object_USER(13);
    // The user variant fills mDATA and leaves DATA empty, so the slot does not count as holding a
    // chain.
    EXPECT_FALSE(store().FXXChain[13].OK());
    EXPECT_EQ(store().FXXChain[13].mDATA, c.DATA);
    // The chain is queued before the store is reached: for an ID the store lacks the queuing
    // stands and the record fails.
    const std::size_t queued = Write_Module::SendSpool->Count();
    EXPECT_THROW(c.Spool_Object_USER(8192), platform::OutOfBoundsException);
    EXPECT_EQ(Write_Module::SendSpool->Count(), queued + 3);
    EXPECT_TRUE(c.PACK_Box(0).empty());

    // A new spool lets the counts below start from zero.
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    ObjFXChainClass().Spool_Object(14, false);
    ObjFXChainClass().Spool_Edit(14, 0);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
    // An edit is one message, closed by the end-of-exclusive byte 0xF7, whereas Spool_Object
    // queued three.
    c.Spool_Edit(14, 0);
    ASSERT_EQ(Write_Module::SendSpool->Count(), 1u);
    EXPECT_EQ(uint8_t(Write_Module::SendSpool->MessageOf(0).back()), 0xF7);
    EXPECT_EQ(Write_Module::SendSpool->DescriptionOf(0), "Program: 0014 Hall");

    // Sent on a spool the caller did not make: there is none to start.
    Write_Module::SendSpool.reset();
    // Even an object without an image fails, so the spool is needed before the image is looked at.
    EXPECT_THROW(ObjFXChainClass().Send_ROM(15, false), platform::NilObjectException);
}

TEST_F(StoredChain, BoxTablesFromTheCatalogue)
{
    FX_Alg_Class& catalogue = *FXALGModule::FX_Alg_Obj;
    catalogue.fx_alg_param_count.assign(200, '\0');
    catalogue.fx_alg_param_pOffset.assign(400, '\0');
    catalogue.fx_alg_catehories.assign(800, ' ');
    // The catalogue strings are indexed by algorithm: one byte for the parameter count, two for
    // the offset, so the low byte for 100 is at 201, and four for the category, at 400.
    catalogue.fx_alg_param_count[100] = 9;
    catalogue.fx_alg_param_pOffset[201] = 1;
    catalogue.fx_alg_catehories.replace(400, 4, "REVB");
    ObjFXChainClass c;
    c.CopyFrom(chainImage({10, 0}));
    ASSERT_EQ(catalogue.algParCount(100), 9);
    ASSERT_EQ(catalogue.algParOffset(100), 1);
    c.Set_Par_Box(0);
    EXPECT_EQ(c.FXAlg(0), 100);
    EXPECT_EQ(c.NoOfBoxParam(0), 9);
    EXPECT_EQ(c.AlgCat(0), catalogue.algCategory(100));
    EXPECT_EQ(c.ChainMap_Caption(0), c.AlgCat(0));
    // Values 1 to 8 of the box (offset 1, the last value not taken).
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(c.FBX_PAR(0, k), k + 2) << k;
    // Parameter 8 would be value 9, the last of the box's ten, which holds 10; it is left at 0.
    EXPECT_EQ(c.FBX_PAR(0, 8), 0);

    ByteBuffer image = c.DATA;
    // With offset 1, value 2 of the box is parameter 1, hence the shift between these indexes and
    // the ones read below.
    image.setUInt16(c.Box_Offset(0) + 8 + 2 * 2, 32000);
    image.setUInt16(c.Box_Offset(0) + 8 + 2 * 3, 32001);
    image.setUInt16(c.Box_Offset(0) + 8 + 2 * 4, 65535);
    c.CopyFrom(image);
    c.Set_Par_Box(0);
    EXPECT_EQ(c.FBX_PAR(0, 1), 32000);
    // The sign changes above 32000, not above 32767: 32000 stays as it is, 32001 becomes -33535.
    EXPECT_EQ(c.FBX_PAR(0, 2), 32001 - 65536);
    EXPECT_EQ(c.FBX_PAR(0, 3), -1);

    c.Set_Par_Box_src(1);
    EXPECT_EQ(c.FXAlg(1), 101);
    // The catalogue has no parameters for algorithm 101.
    EXPECT_EQ(c.NoOfBoxParam(1), 0);
    EXPECT_THROW(c.Set_Par_Box(31), platform::OutOfBoundsException);
}

TEST_F(StoredChain, SettingsAreStoredDecodedAndSent)
{
    programtest::OpenOutput midi;
    Declaration_Module::CUR_CHANNEL = 1;
    Declaration_Module::CUR_LAYER = 6;
    ObjFXChainClass c;
    c.CopyFrom(chainImage({}));
    auto baseByte = [&](std::size_t k) { return c.DATA.byte(kBase - 2 + k); };
    // Gives the last n messages received, or fewer if fewer have arrived.
    auto lastMessages = [&](std::size_t n) {
        const auto& all = midi.sim.received();
        return std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end());
    };

    ObjectModule::Cur_Chain = 4;
    // Offsets from 50 on address the modulation records, ten bytes apiece: 70 is record 2, field
    // 0. The setting is stored as a two-byte word, decoded into the FX_Module tables and sent.
    c.PAR_SET_Chain(70, -1);
    EXPECT_EQ(baseByte(70), 255);
    EXPECT_EQ(baseByte(71), 255);
    EXPECT_EQ(FX_Module::f_Mod_Exists[2], -1);
    std::vector<std::string> sent = lastMessages(7);
    ASSERT_EQ(sent.size(), 7u);
    // Status 0xB1 is a control change on channel index 1, from CUR_CHANNEL. For chain 4,
    // controller 111 carries 6, the value of CUR_LAYER; 113 carries the record and 114 the field.
    EXPECT_EQ(sent[0], platform::bytesToString({0xB1, 110, 8}));
    EXPECT_EQ(sent[1], platform::bytesToString({0xB1, 111, 6}));
    EXPECT_EQ(sent[2], platform::bytesToString({0xB1, 112, 3}));
    EXPECT_EQ(sent[3], platform::bytesToString({0xB1, 113, 2}));
    EXPECT_EQ(sent[4], platform::bytesToString({0xB1, 114, 0}));
    // The value goes out in two 7-bit halves around a midpoint of 8192: -1 gives 8191 = 63 * 128 +
    // 127.
    EXPECT_EQ(sent[5], platform::bytesToString({0xB1, 118, 63}));
    EXPECT_EQ(sent[6], platform::bytesToString({0xB1, 119, 127}));

    c.PAR_SET_Chain(52, 300);
    // 300 = 1 * 256 + 44, high byte first; offset 52 is field 1 of record 0.
    EXPECT_EQ(baseByte(52), 1);
    EXPECT_EQ(baseByte(53), 44);
    EXPECT_EQ(FX_Module::f_Mod_No[0], 300);
    c.PAR_SET_Chain(74, -12);
    EXPECT_EQ(baseByte(74), 255);
    EXPECT_EQ(baseByte(75), 244);
    EXPECT_EQ(FX_Module::f_Mod_Adj[2], -12);
    // 184 - 50 = 134, which is record 13, byte 4, so field 2.
    c.PAR_SET_Chain(184, 5);
    EXPECT_EQ(FX_Module::f_Mod_Adj[13], 5);
    // The last four of the seven messages start at controller 113.
    sent = lastMessages(4);
    EXPECT_EQ(sent[0], platform::bytesToString({0xB1, 113, 13}));
    EXPECT_EQ(sent[1], platform::bytesToString({0xB1, 114, 2}));

    ObjectModule::Cur_Chain = 35;
    // Below the records a setting is a single byte. For chain 35, controller 110 carries 7 instead
    // of 8, and 111 carries 35 - 32 = 3.
    c.PAR_SET_Chain(5, 17);
    EXPECT_EQ(baseByte(5), 17);
    sent = lastMessages(7);
    EXPECT_EQ(sent[0], platform::bytesToString({0xB1, 110, 7}));
    EXPECT_EQ(sent[1], platform::bytesToString({0xB1, 111, 3}));
    EXPECT_EQ(sent[4], platform::bytesToString({0xB1, 114, 0}));

    const std::size_t count = midi.sim.received().size();
    // 59 is the second byte of a two-byte field in record 0, so one byte is stored and nothing is
    // sent. The same holds for offset 4 with chain 34; the count below covers both.
    c.PAR_SET_Chain(59, 1);
    EXPECT_EQ(baseByte(59), 1);
    ObjectModule::Cur_Chain = 34;
    c.PAR_SET_Chain(4, 9);
    EXPECT_EQ(baseByte(4), 9);
    EXPECT_EQ(midi.sim.received().size(), count);
    // An offset past the chain base lands where it falls in the image: stored, nothing sent.
    ObjFXChainClass boxes;
    boxes.CopyFrom(chainImage({10}));
    ASSERT_GT(boxes.DATA.size(), kBase - 2 + 400);
    boxes.PAR_SET_Chain(400, 7);
    EXPECT_EQ(boxes.DATA.byte(kBase - 2 + 400), 7);
    EXPECT_EQ(midi.sim.received().size(), count);

    c.PAR_SET_Chain(25, 77);
    // PAR_GET_Chain has a numbering of its own: 25 reads base byte 15, which holds 13, not the 77
    // just stored at 25, and 120 reads base byte 35. The numbers 50 and 35 give 0.
    EXPECT_EQ(c.PAR_GET_Chain(25), baseByte(15));
    EXPECT_EQ(c.PAR_GET_Chain(120), baseByte(35));
    EXPECT_EQ(c.PAR_GET_Chain(351), c.FUN_Box_Count());
    EXPECT_EQ(c.PAR_GET_Chain(50), 0);
    EXPECT_EQ(c.PAR_GET_Chain(35), 0);
    // TearDown does not restore these two, so later tests would otherwise inherit them.
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
}

TEST_F(StoredChain, ModulationRecordsDecodeIntoTheTables)
{
    ObjFXChainClass c;
    ByteBuffer image = chainImage({1, 1, 1, 1});
    auto record = [&](std::size_t r, std::initializer_list<int> bytes) {
        std::size_t at = kBase - 2 + 50 + 10 * r;
        for (int b : bytes)
            image.setByte(at++, b);
    };
    record(0, {0, 3, 1, 44, 255, 244, 0, 7, 0, 100});
    // The high bytes are chosen to matter: 127 in front of the box number still means a used
    // record, while record 7 with 128 is unused although its low byte names box 3.
    record(5, {127, 1, 0, 2, 128, 0, 127, 200, 255, 200});
    record(7, {128, 3, 1, 44, 255, 200, 0, 0, 0, 0});
    c.CopyFrom(image);
    // Loads the algorithm of box 3, which is 100 + 3 = 103; record 0 names that box and picks the
    // algorithm up from the table.
    c.Set_Par_Box_src(3);
    const std::string text = c.FX_MODX();
    EXPECT_EQ(FX_Module::f_Mod_Exists[0], 3);
    EXPECT_EQ(FX_Module::f_Mod_No[0], 300);
    EXPECT_EQ(FX_Module::f_Mod_Adj[0], -12);
    EXPECT_EQ(FX_Module::f_Mod_Src[0], 7);
    EXPECT_EQ(FX_Module::f_Mod_Dph[0], 100);
    EXPECT_EQ(FX_Module::f_MOD_BoxNum[0], 3);
    EXPECT_EQ(FX_Module::f_MOD_BoxFXID[0], 103);
    EXPECT_EQ(FX_Module::f_Mod_Exists[5], 1);
    // A high byte of 128 or more makes the value low byte - 256: 128, 0 gives -256, and 255, 200
    // gives -56. The source takes the low byte alone, so 127, 200 gives 200.
    EXPECT_EQ(FX_Module::f_Mod_Adj[5], -256);
    EXPECT_EQ(FX_Module::f_Mod_Src[5], 200);
    EXPECT_EQ(FX_Module::f_Mod_Exists[7], -1);
    EXPECT_EQ(FX_Module::f_MOD_BoxNum[7], -1);
    EXPECT_EQ(FX_Module::f_MOD_BoxFXID[7], 0);
    // The other fields of an unused record are still decoded; it is just left out of the text.
    EXPECT_EQ(FX_Module::f_Mod_Adj[7], -56);
    EXPECT_EQ(FX_Module::f_Mod_Exists[29], -1);
    // Used records appear in record order, each led by a line break: box, number, adjustment,
    // source, depth.
    EXPECT_EQ(text, Declaration_Module::NL + "B o x  3 300 -12 7 100" + Declaration_Module::NL + "B o x  1 2 -256 200 -56");

    ObjFXChainClass unused;
    unused.CopyFrom(chainImage({}));
    EXPECT_EQ(unused.FX_MODX(), "");
    EXPECT_THROW(ObjFXChainClass().FX_MODX(), platform::FormatException);

    // A used record naming a box past the algorithm table stops the decoding there, without a text.
    record(9, {0, 31, 0, 1, 0, 0, 0, 0, 0, 0});
    ObjFXChainClass far;
    far.CopyFrom(image);
    EXPECT_THROW(far.FX_MODX(), platform::OutOfBoundsException);
    EXPECT_EQ(FX_Module::f_MOD_BoxNum[5], 1);
    // The box number is written to the table before its algorithm is looked up, so 31 is already
    // there when the lookup throws.
    EXPECT_EQ(FX_Module::f_MOD_BoxNum[9], 31);
}

TEST_F(StoredChain, TheMemberSetChunkIsTheChainChunk)
{
    ObjFXChainClass c;
    c.CopyFrom(chainImage({2}));
    StoredObject& slot = store().ObjectOf(156, 20);
    // Called through the base class, as code that handles stored objects of several kinds does,
    // the chunk must still be the chain's own.
    EXPECT_EQ(static_cast<const StoredObject&>(c).Format_ME(20), c.Format_FXC(20));
    slot.U_Format_ME(ByteBuffer::fromString(c.Format_FXC(20)));
    EXPECT_EQ(slot.DATA, c.DATA);
}
