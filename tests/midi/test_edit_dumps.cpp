// Edit-buffer dumps: each part of an edit object sent at once to the instrument's edit buffer,
// brought up to date first, and (where asked) applied as if the instrument had sent it back.
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/ClockWin.h"
#include "midi/DataReq_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Sent_Module.h"
#include "midi/Write_Module.h"
#include "model/FXChainClass.h"
#include "model/MtnProgClass.h"
#include "support/ReceiveTestBench.h"
#include "platform/Notice.h"
#include "platform/Timer.h"

#include <QLabel>

#include "model/EditBufferTestImages.h"
#include "platform/Exceptions.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/StoredObjectViews.h"
#include "support/LoopTurns.h"

using platform::ByteBuffer;
using platform::bytesToString;
using namespace editbuftest;

namespace {

class EditDumps : public testsupport::ReceiveTestBench {
protected:
    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        for (auto& p : Program_Banks_Module::MtnEDIT)
            p.create();
        MtnProgClass& p = Program_Banks_Module::MtnEDIT[3]();
        p.Unpack_Common(commonPart("Grand", commonImage(2)));
        p.Set_Layer(0, layerImage(0));
        p.Set_Layer(1, layerImage(1));
        p.Origin.read(); // the instrument gave it whole
    }
    void TearDown() override
    {
        for (auto& p : Program_Banks_Module::MtnEDIT)
            p.clear();
        ReceiveTestBench::TearDown();
    }
    MtnProgClass& program() { return Program_Banks_Module::MtnEDIT[3](); }
    std::string fields(std::size_t i) const { return sent().at(i).substr(5, 7); }
};

} // namespace

TEST_F(EditDumps, CommonPartIsCollectedPackedAndSent)
{
    Sent_Module::Send_Edit_ProgCom(3, "", 1, false);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(fields(0), bytesToString({2, 0, 0, 3, 0, 0, 1}));
    EXPECT_EQ(sent()[0].substr(12), program().PackCommon());
    EXPECT_EQ(uint8_t(sent()[0].back()), 0xF7);
}

TEST_F(EditDumps, BlocksWithoutDataSendNothingAndTheArpeggiatorGoesWithSubIndexOne)
{
    Sent_Module::Send_Edit_Prog_Info(3, ByteBuffer(), 3, false);
    Sent_Module::Send_Edit_FXBase_Info(0, "", 1, false);
    EXPECT_TRUE(sent().empty());
    Sent_Module::Send_Edit_Prog_Arp(3, ByteBuffer::fromBytes({1, 2, 0xF7}), 1, false);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(fields(0), bytesToString({2, 0, 0, 3, 6, 1, 1}));
    Sent_Module::Send_Edit_Prog_VPS(3, ByteBuffer::fromBytes({1, 2, 0xF7}), 3, false);
    EXPECT_EQ(fields(1), bytesToString({2, 0, 0, 3, 5, 0, 3}));
}

// The box-only send stores nothing, so it sends any box whose part is a data byte; the storing
// send takes boxes 0-15 and fails on another after making its chain current.
TEST_F(EditDumps, FXBoxSendsTakeTheBoxesTheyCanAddress)
{
    const std::string box("\x01\x02\xF7", 3);
    ObjectModule::Cur_Chain = 0;
    Sent_Module::Send_Edit_FXChainBox_JS(35, 20, box, 1);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(fields(0), bytesToString({13, 0, 0, 0, 36, 35, 1}));
    EXPECT_EQ(ObjectModule::Cur_Chain, 35);
    EXPECT_THROW(Sent_Module::Send_Edit_FXChainBox_JS(35, 112, box, 1), platform::OutOfBoundsException);
    EXPECT_THROW(Sent_Module::Send_Edit_FXChainBox_JS(35, -16, box, 1), platform::OutOfBoundsException); // part 0
    ObjectModule::Cur_Chain = 0;
    EXPECT_THROW(Sent_Module::Send_Edit_FXChainBox(34, 16, box, 1, false), platform::OutOfBoundsException);
    EXPECT_EQ(ObjectModule::Cur_Chain, 34);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(EditDumps, ALayerIsStoredAndSentPacked)
{
    const ByteBuffer image = layerImage(7);
    Sent_Module::Send_Edit_Layer(3, 1, image, 1);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(fields(0), bytesToString({2, 0, 0, 3, 1, 1, 1}));
    EXPECT_EQ(sent()[0].substr(12), packed(image));
    EXPECT_EQ(program().LAY_X[1].MLbL, image);
    EXPECT_THROW(Sent_Module::Send_Edit_Layer(16, 0, image, 1), platform::OutOfBoundsException);
}

TEST_F(EditDumps, ALayerResentAfterItsAlgorithmIsNoErrorReply)
{
    // Mode 5 re-sends the layer's collected image; its echo is the editor's own message, not an
    // error reply of the instrument, so nothing is reported and a run waiting for a reply goes on.
    QLabel status;
    platform::Timer closing(nullptr, 1000);
    fifo->StartRec(300, 0, 0, &status, nullptr, &closing);
    Sent_Module::Send_Edit_Layer(3, 1, ByteBuffer(), 5);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(fields(0), bytesToString({2, 0, 0, 3, 1, 1, 5}));
    EXPECT_EQ(sent()[0].substr(12), program().PackLayer(1));
    EXPECT_FALSE(platform::noticeOpen()) << platform::noticeText();
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_EQ(fifo->RecType, 300);
    EXPECT_TRUE(status.text().isEmpty()) << status.text().toStdString();
}

TEST_F(EditDumps, RenamesGoThroughTheEditBuffer)
{
    Write_Module::Change_ProgNameEdit(3, "Bright Grand Piano Long");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(fields(0), bytesToString({2, 0, 0, 3, 0, 0, 1}));
    EXPECT_EQ(program().pName.substr(0, 16), "Bright Grand Pia");
    // Held as the instrument's edit buffer holds the name it was sent: 16 bytes, then blanks.
    EXPECT_EQ(program().pName, "Bright Grand Pia    ");
    EXPECT_TRUE(program().UnsavedEdits);
    // The same name again is no new name, so no edit; another one is.
    program().UnsavedEdits = false;
    Write_Module::Change_ProgNameEdit(3, "Bright Grand Piano Long");
    EXPECT_FALSE(program().UnsavedEdits);
    Write_Module::Change_ProgNameEdit(3, "Soft Grand");
    EXPECT_TRUE(program().UnsavedEdits);
    EXPECT_EQ(program().pName, "Soft Grand          ");
    ASSERT_EQ(sent().size(), 3u);
    Write_Module::Change_ProgCatMEdit(3, 4);
    EXPECT_EQ(program().ProgramCatM, 4);
    EXPECT_EQ(sent().size(), 4u);
}

TEST_F(EditDumps, ARenameSendsTheNameZeroPaddedAndTheSameNameIsNoEdit)
{
    // The common part goes out with the typed name, its field filled with zero bytes, however
    // the buffer holds the name afterwards.
    Write_Module::Change_ProgNameEdit(3, "Soft Grand");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].substr(12, 20), std::string("Soft Grand") + std::string(10, '\0'));
    EXPECT_EQ(program().pName, "Soft Grand          ");
    // A buffer whose name field came zero-padded, given the same name again: no edit.
    program().Unpack_Common(commonPart("Grand", commonImage(2)));
    program().UnsavedEdits = false;
    Write_Module::Change_ProgNameEdit(3, "Grand");
    EXPECT_FALSE(program().UnsavedEdits);
    EXPECT_EQ(sent().at(1).substr(12, 20), std::string("Grand") + std::string(15, '\0'));
}

TEST_F(EditDumps, TheDeferredCommonSendCoversABurstOfEdits)
{
    // Armed for channel 3 while another channel is current: the dump still goes to channel 3.
    Declaration_Module::CUR_CHANNEL = 5;
    ClockWin& clock = ClockWin::instance();
    for (int i = 0; i < 3; ++i)
        clock.StartPrgCOMM_snd(3);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sent().empty(); }));
    // No deferred send is left armed: nothing more can go out.
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(fields(0), bytesToString({2, 0, 0, 3, 0, 0, 1}));
}

namespace {

// A request of the off-line responder is built as for the instrument and never sent.
TEST_F(EditDumps, OffLineProgramCommonRequestIsBuiltButNotSent)
{
    const std::size_t before = sent().size();
    DataReq_Module::GDT_PROGRAM_COMM(0, 4);
    EXPECT_EQ(Off_Line_Module::LastRequest(),
              MIDI_Module::SYSEX_HEADER() + bytesToString({0x02, 0, 0, 4, 0, 0, 0, 0xF7}));
    // A stored program asks with the stored-program slot, the ID in two 7-bit bytes.
    DataReq_Module::GDT_PROGRAM_COMM(4097, 4);
    EXPECT_EQ(Off_Line_Module::LastRequest(),
              MIDI_Module::SYSEX_HEADER() + bytesToString({0x02, 32, 1, 32, 0, 0, 0, 0xF7}));
    // Whatever it is handed, the responder answers nothing.
    Off_Line_Module::Get_OFFLINE(false, "not a request");
    EXPECT_EQ(sent().size(), before);
}

// The zone strip drawn from a setup edit object: the zones it has, at most 16, each filled.
TEST_F(EditDumps, OffLineZoneStripShowsTheSetupsZonesAndFillsEach)
{
    std::vector<int64_t> strip;
    StoredObjectViews::views().zoneStrip = [&](int64_t last) { strip.push_back(last); };
    StoredObjectViews::views().zoneTile = [&](int64_t z, const std::array<int64_t, 5>& v) {
        strip.push_back(100 * (z + 1) + v[4]);
    };
    for (auto [zones, shown] : std::vector<std::pair<int, int>>{{0, -1}, {3, 2}, {16, 15}}) {
        std::vector<multitest::Zone> list;
        for (int z = 0; z < zones; ++z)
            list.push_back(multitest::makeZone(z % 16, {}, {}));
        MultiClass setup;
        setup.DATA = multitest::makeImage(list);
        ASSERT_TRUE(setup.Calculate_Offsets()) << zones;
        strip.clear();
        Off_Line_Module::SetV_SetupSum(setup);
        std::vector<int64_t> expected{shown};
        for (int z = 0; z <= shown; ++z)
            expected.push_back(100 * (z + 1) + setup.ZoneSumValues(z)[4]);
        EXPECT_EQ(strip, expected) << zones << " zones";
    }
    StoredObjectViews::clear();
}

// Each zone filled gives a turn of the event loop, whether a main window shows the strip or not.
TEST_F(EditDumps, OffLineZoneStripGivesATurnAfterEveryZone)
{
    std::vector<multitest::Zone> list;
    for (int z = 0; z < 3; ++z)
        list.push_back(multitest::makeZone(z, {}, {}));
    MultiClass setup;
    setup.DATA = multitest::makeImage(list);
    ASSERT_TRUE(setup.Calculate_Offsets());
    StoredObjectViews::clear();
    EXPECT_EQ(testsupport::turnsDuring([&] { Off_Line_Module::SetV_SetupSum(setup); }), 3);
}

} // namespace

TEST_F(EditDumps, ChainInfoAndBaseWithoutStoreGoToTheChainBeingEdited)
{
    const Sent_Module::Int saved = ObjectModule::Cur_Chain;
    Declaration_Module::MtnChain[2].create();
    Declaration_Module::MtnChain[5].create();
    ObjectModule::Cur_Chain = 2;
    const std::string info = bytesToString({1, 2, 3, 0xF7});
    Sent_Module::Send_Edit_FXBase_Info(5, info, 1, false);
    Sent_Module::Send_Edit_FXBase_JS(5, info, 1);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(fields(0), bytesToString({13, 0, 0, 0, 4, 2, 1}));
    EXPECT_EQ(fields(1), bytesToString({13, 0, 0, 0, 0, 2, 1}));
    EXPECT_FALSE(Declaration_Module::MtnChain[2]().DAT_FVP.empty());
    EXPECT_TRUE(Declaration_Module::MtnChain[5]().DAT_FVP.empty());
    Declaration_Module::MtnChain[2].clear();
    Declaration_Module::MtnChain[5].clear();
    ObjectModule::Cur_Chain = saved;
}
