// The FX-box clipboard: the edits of the chain base copy (records cleared or renumbered, preset
// IDs), the messages of paste, exchange and import with their keys, and refusals that send
// nothing.
#include "support/SimulatedInstrument.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "midi/InstrumentIds.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/ObjectModule.h"
#include "model/FXBoxObjClass.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

class FXBoxClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = 0;
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(); // the editor makes it at start-up
        Declaration_Module::MtnChain[2].create();
        ObjectModule::Cur_Chain = 2;
        // Chain 2 with 6 boxes; records 0, 5, 29 target box 2, record 1 box 3, record 7 has 200,
        // record 8 box 1, record 9 box 4, record 10 box 7; the others are not in use.
        ByteBuffer base(500);
        base.setByte(351, 6);
        for (int r = 0; r < 30; ++r) {
            base.setByte(50 + 10 * r, 0xFF);
            base.setByte(51 + 10 * r, 0xFF);
        }
        for (auto [r, box] : {std::pair{0, 2}, {5, 2}, {29, 2}, {1, 3}, {8, 1}, {9, 4}, {10, 7}}) {
            base.setByte(50 + 10 * r, 0);
            base.setByte(51 + 10 * r, box);
            base.setByte(52 + 10 * r, 0x12);
        }
        base.setByte(51 + 70, 200);
        std::string name = "Chorus Chain";
        name.resize(20, '\0');
        chain().SetChain(name + MIDI_codec_Module::Data_Pack(base).toString(), 2);
        sim.transport().clearSent();
    }
    void TearDown() override
    {
        MIDI_OSX_Module::KillMIDI_OSX();
        FXALGModule::FX_Alg_Obj.reset();
    }
    FXChainClass& chain() { return Declaration_Module::MtnChain[2](); }
    const std::vector<std::string>& sent() { return sim.transport().sent(); }
    testsupport::SimulatedInstrument sim;
};

TEST_F(FXBoxClipboard, BaseEdits)
{
    FXBoxObjClass clip;
    // Without a base copy every edit of it fails as a missing object does.
    EXPECT_THROW(clip.ResetMOD(0), platform::NilObjectException);
    EXPECT_THROW(clip.SetMOD(0, ByteBuffer(10)), platform::NilObjectException);
    EXPECT_THROW(clip.GetBASEMODno(0), platform::NilObjectException);
    EXPECT_THROW(clip.SetBASEMODno(0, 1), platform::NilObjectException);
    EXPECT_THROW(clip.SetNewFID(0, 1), platform::NilObjectException);
    clip.Base = chain().DAT_C;
    clip.HasBase = true;
    clip.Base.setByte(79, 0x11);
    clip.Base.setByte(90, 0x22);
    clip.ResetMOD(3);
    EXPECT_EQ(clip.Base.mid(80, 10).toString(), platform::bytesToString({255, 255, 255, 255, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(clip.Base.byte(79), 0x11);
    EXPECT_EQ(clip.Base.byte(90), 0x22);
    clip.Base.setByte(51, 128);
    EXPECT_EQ(clip.GetBASEMODno(0), -1);
    clip.Base.setByte(51, 5);
    EXPECT_EQ(clip.GetBASEMODno(0), 5);
    clip.SetBASEMODno(2, 7);
    EXPECT_EQ(clip.Base.byte(71), 7);
    clip.SetNewFID(2, 1234);
    EXPECT_EQ(clip.Base.byte(356), 4);
    EXPECT_EQ(clip.Base.byte(357), 210);
    clip.SetNewFID(15, 300);
    EXPECT_EQ(clip.Base.byte(382), 1);
    EXPECT_EQ(clip.Base.byte(383), 44);

    // Record and box numbers are not checked: each lands where its offset falls in the copy, and
    // fails (out of bounds) only past the copy's ends; a short record fails at its end, the bytes
    // taken before staying.
    clip.ResetMOD(30);
    EXPECT_EQ(clip.Base.mid(350, 10).toString(), platform::bytesToString({255, 255, 255, 255, 0, 0, 0, 0, 0, 0}));
    clip.SetNewFID(16, 0x1234);
    EXPECT_EQ(clip.Base.uint16(384), 0x1234);
    EXPECT_THROW(clip.ResetMOD(-6), platform::OutOfBoundsException);
    EXPECT_THROW(clip.SetNewFID(-200, 1), platform::OutOfBoundsException);
    EXPECT_THROW(clip.SetNewFID(100, 1), platform::OutOfBoundsException);
    EXPECT_THROW(clip.SetMOD(4, platform::ByteBuffer::fromString("\x01\x02\x03")), platform::OutOfBoundsException);
    EXPECT_EQ(clip.Base.mid(90, 4).toString(), platform::bytesToString({1, 2, 3, 0}));
    clip.SetMOD(4, platform::ByteBuffer::fromString(std::string(10, '\x07')));
    EXPECT_EQ(clip.Base.mid(90, 10).toString(), std::string(10, '\x07'));
}

TEST_F(FXBoxClipboard, PasteClearsTheRecordsOfItsBoxAndSendsBoxThenBase)
{
    FXBoxObjClass clip;
    clip.DATAX[0] = ByteBuffer(300);
    clip.DATAX[0].setUInt16(2, 55);
    clip.FID[0] = 777;
    clip.ToBX_A = 2;
    clip.Paste_Send_Box();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(clip.Err_Mess_A.toString(), platform::bytesToString({13, 0, 0, 0, 18, 2}));
    for (int r : {0, 5, 29})
        EXPECT_EQ(clip.GetBASEMODno(r), -1) << r;
    EXPECT_EQ(clip.GetBASEMODno(1), 3);
    EXPECT_EQ(clip.Base.byte(51 + 70), 200);
    EXPECT_EQ(clip.Base.uint16(356), 0); // the preset ID only in the next step
    EXPECT_EQ(chain().DAT_X[2], clip.DATAX[0]); // the sender keeps the local chain in step

    clip.Paste_Send_Base();
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(clip.Err_Mess_Base.toString(), platform::bytesToString({13, 0, 0, 0, 0, 2}));
    EXPECT_EQ(clip.Base.uint16(356), 777);
    const std::string& base = sent()[1];
    EXPECT_EQ(base.substr(12, 12), "Chorus Chain");
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(base.substr(32))), clip.Base);
    EXPECT_NE(chain().DAT_C, clip.Base); // the local base waits for the chain to come back

    FXBoxObjClass empty;
    empty.ToBX_A = 3;
    empty.Paste_Send_Box();
    EXPECT_EQ(sent().size(), 2u);
    // The base copy is still taken and its records of the box cleared; only the messages wait.
    EXPECT_TRUE(empty.HasBase);
    EXPECT_EQ(empty.GetBASEMODno(1), -1);
    EXPECT_EQ(empty.GetBASEMODno(8), 1);
    EXPECT_TRUE(empty.Err_Mess_A.empty());
}

// A paste into a box whose preset ID lies past the end of the chain's base stops before its first
// message: the box would reach the instrument and the base naming its preset could not follow.
TEST_F(FXBoxClipboard, PasteStopsWhereTheBaseEndsBeforeTheBoxsPresetId)
{
    chain().DAT_C = ByteBuffer(360);
    FXBoxObjClass clip;
    clip.DATAX[0] = ByteBuffer(300);
    clip.ToBX_A = 5;
    EXPECT_THROW(clip.Paste_Send_Box(), platform::OutOfBoundsException);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(clip.Err_Mess_A.empty());
}

// A box pasted into the place after the chain's last box is counted by the base sent after it; one
// pasted over a box the chain holds leaves the count.
TEST_F(FXBoxClipboard, PasteAfterTheLastBoxCountsIt)
{
    for (const auto [box, count] : {std::pair{6, 7}, {2, 6}}) {
        FXBoxObjClass clip;
        clip.DATAX[0] = ByteBuffer(300);
        clip.FID[0] = 777;
        clip.ToBX_A = box;
        clip.Paste_Send_Box();
        clip.Paste_Send_Base();
        EXPECT_EQ(clip.Base.byte(FXChainClass::kBoxCountOffset), count) << box;
        EXPECT_EQ(MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(sent().back().substr(32))), clip.Base) << box;
    }
}

TEST_F(FXBoxClipboard, ExchangeRenumbersRecordsAndSwapsIds)
{
    FXBoxObjClass clip;
    clip.DATAX[0] = ByteBuffer(100);
    clip.DATAX[0].setByte(10, 0xA0);
    clip.DATAX[1] = ByteBuffer(100);
    clip.DATAX[1].setByte(10, 0xB1);
    clip.FID = {10, 11};
    clip.Exchange(1, 4);
    EXPECT_EQ(clip.GetBASEMODno(8), 4);
    EXPECT_EQ(clip.GetBASEMODno(9), 1);
    EXPECT_EQ(clip.GetBASEMODno(10), 7);
    EXPECT_EQ(clip.Base.uint16(354), 11);
    EXPECT_EQ(clip.Base.uint16(360), 10);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(sent()[0].substr(12))), clip.DATAX[1]);
    EXPECT_EQ(clip.Err_Mess_A.toString(), platform::bytesToString({13, 0, 0, 0, 17, 2}));
    clip.Exchange_Send_Box_B();
    EXPECT_EQ(clip.Err_Mess_B.toString(), platform::bytesToString({13, 0, 0, 0, 20, 2}));
    clip.Exchange_Send_Base();
    EXPECT_EQ(clip.Err_Mess_Base.toString(), platform::bytesToString({13, 0, 0, 0, 0, 2}));
    EXPECT_FALSE(FXBoxObjClass::Matches(clip.Err_Mess_A, clip.Err_Mess_Base));
    EXPECT_TRUE(FXBoxObjClass::Matches(clip.Err_Mess_Base, ByteBuffer::fromString(sent()[2].substr(5, 6))));

    FXBoxObjClass half;
    half.DATAX[0] = ByteBuffer(100);
    half.Exchange(2, 3);
    EXPECT_EQ(half.ToBX_A, 2);
    EXPECT_EQ(half.ToBX_B, 3);
    EXPECT_FALSE(half.HasBase);
    EXPECT_EQ(sent().size(), 3u);
}

TEST_F(FXBoxClipboard, ImportSendsBoxAndBaseAtOnceAndKeepsTheLocalChain)
{
    FXBoxObjClass clip;
    clip.DATAX[0] = ByteBuffer(200);
    clip.DATAX[0].setUInt16(2, 9);
    clip.FID[0] = 4321;
    // The box is applied to the editor as its echo would be; that is no word of the instrument.
    Mtn_MIDI_Declarations_Module::Reset_FIFO();
    const unsigned long heard = InstrumentPresence::heardCount();
    clip.SendBox(5);
    EXPECT_EQ(InstrumentPresence::heardCount(), heard);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(uint8_t(sent()[0][9]), 21);
    EXPECT_EQ(uint8_t(sent()[1][9]), 0);
    EXPECT_EQ(chain().DAT_X[5], clip.DATAX[0]);
    EXPECT_EQ(chain().DAT_C, clip.Base);
    EXPECT_EQ(chain().FXID[5], 4321);
    EXPECT_TRUE(clip.Err_Mess_A.empty());

    // A chain whose base ends before the box's preset ID takes nothing (the box would go and
    // its base would not); one whose base reaches it takes the box.
    Declaration_Module::MtnChain[3].create();
    ObjectModule::Cur_Chain = 3;
    const struct {
        std::size_t size;
        FXBoxObjClass::Int box;
        bool taken;
    } rows[] = {{100, 1, false}, {360, 5, false}, {360, 2, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size + row.box);
        Declaration_Module::MtnChain[3]->DAT_C = ByteBuffer(row.size);
        sim.transport().clearSent();
        if (row.taken) {
            clip.SendBox(row.box);
            EXPECT_EQ(sent().size(), 2u);
        } else {
            EXPECT_THROW(clip.SendBox(row.box), platform::OutOfBoundsException);
            EXPECT_EQ(sent().size(), 0u);
        }
    }
}

// The chain's box count in the base sent after an imported box: the place right after the last box
// takes the box in (it was sent and then lost, uncounted); a box inside the chain, or further past
// its end, leaves the count as it was.
TEST_F(FXBoxClipboard, ImportAfterTheLastBoxCountsTheBoxInTheBaseSent)
{
    const struct {
        FXBoxObjClass::Int box;
        int count;
    } rows[] = {{6, 7}, {5, 6}, {0, 6}, {8, 6}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.box);
        SetUp();
        FXBoxObjClass clip;
        clip.DATAX[0] = ByteBuffer(200);
        clip.DATAX[0].setUInt16(2, 9);
        clip.FID[0] = 77;
        clip.SendBox(row.box);
        ASSERT_EQ(sent().size(), 2u);
        const ByteBuffer base = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(sent()[1].substr(12 + 20)));
        ASSERT_GT(base.size(), 351u);
        EXPECT_EQ(base.byte(351), row.count) << "the base the instrument was sent";
        EXPECT_EQ(chain().NoOfBoxes(), row.count) << "the editor's copy";
        EXPECT_EQ(chain().FXID[std::size_t(row.box)], row.count == 7 || row.box < 6 ? 77 : 0);
    }
}

} // namespace
