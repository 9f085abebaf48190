// FX chain replies: the edited chain's base, boxes and info block stored into its edit object;
// a run over stored FX chains keeps each whole chain in the object store; replies about a stored
// chain outside a run ask for its boxes one by one.
#include "support/ReceiveTestBench.h"

#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "model/EditBufferTestImages.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "model/FXBoxObjClass.h"
#include "midi/FXTransferView.h"
#include "model/FX_menu_Module.h"
#include "model/New_FXModule.h"
#include "midi/Error_Handlers.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"

#include <array>

#include <QLabel>
#include <QProgressBar>

using platform::ByteBuffer;
using testsupport::pumpUntil;

namespace {

std::string body(const ByteBuffer& image)
{
    const std::string p = MIDI_codec_Module::Data_Pack(image).toString();
    return p.substr(0, p.size() - 1);
}

// A chain base as the edit chain holds it: header, 20 at byte 2, box count at 351, preset IDs.
ByteBuffer chainBase(int boxes)
{
    ByteBuffer b = editbuftest::pattern(384, 4);
    b.setByte(0, 1);
    b.setByte(1, 2);
    b.setByte(2, 20);
    b.setByte(351, boxes);
    for (int i = 0; i < 16; ++i)
        b.setUInt16(352 + 2 * i, i < boxes ? 600 + i : 0);
    return b;
}

// A box image: preset-independent part of a box (algorithm, parameter count, values).
ByteBuffer box(int i)
{
    ByteBuffer b(2 + 2 + 2 + 2 * 4);
    b.setUInt16(2, 40 + i); // algorithm
    b.setUInt16(4, 4);      // parameter count
    for (int k = 0; k < 4; ++k)
        b.setUInt16(6 + 2 * k, 100 * i + k);
    return b;
}

class ReceiveFX : public testsupport::ReceiveRunBench {
protected:
    void SetUp() override
    {
        ReceiveRunBench::SetUp();
        for (auto& c : Declaration_Module::MtnChain)
            c.create();
        ObjectModule::Cur_Chain = 0;
        Declaration_Module::FXMODWin_Win = 0;
        Declaration_Module::FXSelect_Win = 0;
    }
    std::string named(const std::string& name, const ByteBuffer& base)
    {
        std::string field = name;
        field.resize(20, ' ');
        return field + body(base);
    }
};

TEST_F(ReceiveFX, StoredChainRunKeepsTheWholeChainInTheStore)
{
    const ByteBuffer base = chainBase(2);
    sim->dumps[{13, 7, 32, 0, 0}] = named("Hall Verb", base);
    sim->dumps[{13, 7, 32, 16, 0}] = body(box(0));
    sim->dumps[{13, 7, 32, 17, 0}] = body(box(1));
    fifo->StartRec(501, 0, 7, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));

    ObjFXChainClass& stored = Declaration_Module::MtnOBJ().FXXChain[7];
    ASSERT_TRUE(stored.OK());
    EXPECT_EQ(stored.Name(), "Hall Verb           ");
    EXPECT_EQ(stored.FUN_Box_Count(), 2);
    // The image: name, header, marker, base bytes 2 to 351, then each box behind its preset ID.
    ByteBuffer expected = ByteBuffer::fromString(std::string("Hall Verb") + std::string(11, ' '));
    expected.append(base.mid(0, 2));
    expected.append(ByteBuffer(2));
    expected.append(base.mid(2, 350));
    for (int i = 0; i < 2; ++i) {
        ByteBuffer id(2);
        id.setUInt16(0, 600 + i);
        expected.append(id);
        expected.append(box(i));
    }
    EXPECT_EQ(stored.DATA, expected);
    EXPECT_EQ(sent().size(), 3u); // base, box 0, box 1

    // A stored chain's base or box under an ID the store has no chain for fails where its name
    // is read, and nothing more is asked for.
    sim->transport().clearSent();
    fifo->RecType = 13;
    const std::string reply = std::string(11, '\0') + named("Far Away", base);
    EXPECT_THROW(fifo->ReceiveROM_FXChain(reply, 9000, 13, 0, 0, 1), platform::OutOfBoundsException);
    EXPECT_THROW(fifo->ReceiveROM_FXChainBox(std::string(11, '\0') + body(box(0)), 9000, 13, 16, 0, 1),
                 platform::OutOfBoundsException);
    EXPECT_TRUE(sent().empty());
    // A box of a chain whose base did not come whole follows the store's count: a stored image
    // that ends before its count (a damaged file) has no further box.
    Declaration_Module::MtnOBJ().FXXChain[20].CopyFrom(ByteBuffer(100));
    EXPECT_NO_THROW(fifo->ReceiveROM_FXChainBox(std::string(11, '\0') + body(box(0)), 20, 13, 16, 0, 1));
    EXPECT_EQ(countSent(request(13, 20, 32, 17, 0)), 0);
}

TEST_F(ReceiveFX, StoredChainBaseInARunOfAnotherKindIsMeasuredAndShownOnTheProgressOnly)
{
    // An algorithm run is under way when stored chain bases come.
    sim->setSilent(true);
    fifo->StartRec(200, 0, 0, &label, &bar, &closing);
    sim->transport().clearSent();
    label.setText("Algorithms");
    struct Case {
        int id;
        std::string data; // its buffer text is 12 bytes longer
        int progress;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {7, std::string(288, '\x01'), 7, {}},                                     // the older dump's 300 bytes
        {9, std::string(287, '\x01'), 7, {"Expected size : 300 Received: 299"}}, // said; the progress stays
        {11, named("Hall", chainBase(2)), 11, {}},                                // a whole base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        testsupport::shownMessages().clear();
        fifo->Receive(dump(13, c.id, 32, 0, 0, 1, c.data));
        EXPECT_EQ(bar.value(), c.progress);
        EXPECT_EQ(testsupport::shownMessages(), c.said);
        EXPECT_EQ(fifo->RecType, 200) << "the algorithm run goes on";
        EXPECT_EQ(label.text().toStdString(), "Algorithms");
        EXPECT_TRUE(sent().empty()) << "nothing is asked for";
        EXPECT_FALSE(Declaration_Module::MtnOBJ().FXXChain[c.id].OK()) << "nothing is kept";
    }
}

// A stored chain reply that names ID 0, the ID of the edit buffer in every request, asks for
// nothing: box 0 of "chain 0" would be asked for from the chain being edited.
TEST_F(ReceiveFX, AStoredChainReplyOfIdZeroAsksForNothing)
{
    sim->setSilent(true);
    fifo->StartRec(501, 0, 7, &label, &bar, &closing);
    sim->transport().clearSent();
    fifo->Receive(dump(13, 0, 32, 0, 0, 1, named("Chain Zero", chainBase(1))));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ReceiveFX, EditChainRepliesLandInTheEditObject)
{
    sim->setSilent(true);
    fifo->Receive(dump(13, 0, 0, 0, 0, 1, named("Edit Chain", chainBase(1))));
    FXChainClass& chain = Declaration_Module::MtnChain[0]();
    EXPECT_EQ(chain.NoOfBoxes(), 1);
    fifo->Receive(dump(13, 0, 0, 16, 0, 1, body(box(0))));
    EXPECT_EQ(chain.DAT_X[0], box(0));
    // A box the chain has no place for fails where it is stored.
    for (FIFOClass::Int n : {-1, 16}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(fifo->Receive_Edit_FX_ChainBox(body(box(0)), n), platform::FormatException);
    }
    EXPECT_TRUE(sent().empty()); // the FX modulation window is closed: no info request
    Declaration_Module::FXMODWin_Win = 1;
    fifo->Receive(dump(13, 0, 0, 0, 0, 1, named("Edit Chain", chainBase(1))));
    EXPECT_EQ(sent(), std::vector<std::string>{request(13, 0, 0, 4, 0)});
}

TEST_F(ReceiveFX, StoredChainOutsideARunAsksForItsBoxes)
{
    // The store's chain has three boxes: the base asks for box 0, each box for the next.
    Declaration_Module::MtnOBJ().FXXChain[12].CopyFrom([&] {
        ByteBuffer image = ByteBuffer::fromString(std::string(20, 'n'));
        const ByteBuffer base = chainBase(3);
        image.append(base.mid(0, 2));
        image.append(ByteBuffer(2));
        image.append(base.mid(2, 350));
        for (int i = 0; i < 3; ++i) {
            image.append(ByteBuffer(2));
            image.append(box(i));
        }
        return image;
    }());
    sim->setSilent(true);
    fifo->Receive(dump(13, 12, 32, 0, 0, 1, std::string(40, '\x01')));
    fifo->Receive(dump(13, 12, 32, 16, 0, 1, body(box(0))));
    fifo->Receive(dump(13, 12, 32, 17, 0, 1, body(box(1))));
    fifo->Receive(dump(13, 12, 32, 18, 0, 1, body(box(2))));
    EXPECT_EQ(sent(), (std::vector<std::string>{request(13, 12, 32, 16, 0), request(13, 12, 32, 17, 0),
                                                request(13, 12, 32, 18, 0)}));
    fifo->Receive(dump(13, 12, 32, 5, 0, 1, "x"));
    EXPECT_EQ(fifo->ZoneNo, -11);
}

TEST_F(ReceiveFX, ReducedDispatchIgnoresInfoBlocksAndPresets)
{
    int presetReplies = 0;
    ReceiveHooks::fxPresetReplyListener = [&](const std::string&) { ++presetReplies; };
    const std::string info = body(editbuftest::pattern(12, 1));
    fifo->Receive_OFF(dump(13, 0, 0, 4, 0, 1, info));
    fifo->Receive_OFF(dump(12, 5, 0, 0, 0, 1, "abc"));
    EXPECT_TRUE(Declaration_Module::MtnChain[0]().DAT_FVP.empty());
    EXPECT_EQ(presetReplies, 0);
    fifo->Receive(dump(13, 0, 0, 4, 0, 1, info));
    fifo->Receive(dump(12, 5, 0, 0, 0, 1, "abc"));
    EXPECT_FALSE(Declaration_Module::MtnChain[0]().DAT_FVP.empty());
    EXPECT_EQ(presetReplies, 1);
}

TEST_F(ReceiveFX, StoredProgramCommonShowsTheStoresProgramForTheCurrentChannel)
{
    std::vector<std::string> captions;
    int gridRepaints = 0;
    ReceiveHooks::programListRepaint = [&] { ++gridRepaints; };
    ReceiveHooks::currentProgramShown = [&](const std::vector<std::string>& c, int64_t, int64_t) { captions = c; };
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_Prg[0] = 1025;
    Declaration_Module::VinfoP_Win = 0;
    sim->setSilent(true);
    fifo->Receive(dump(2, 1026, 32, 0, 0, 1, std::string(40, 'x')));
    EXPECT_EQ(gridRepaints, 1);
    EXPECT_TRUE(captions.empty());
    fifo->Receive(dump(2, 1025, 32, 0, 0, 1, std::string(40, 'x')));
    EXPECT_EQ(gridRepaints, 2);
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions[0], "1025   "); // the store's program, which has no image: no name
    EXPECT_EQ(captions[3], "Layers: 0");
    EXPECT_TRUE(sent().empty());
    Declaration_Module::VinfoP_Win = 1;
    fifo->Receive(dump(2, 1025, 32, 0, 0, 1, std::string(40, 'x')));
    EXPECT_EQ(sent(), std::vector<std::string>{request(2, 1025, 32, 4, 0)});
    Declaration_Module::VinfoP_Win = 0;
}

// ---- The FX transfer window's actions ---------------------------------------------------------

// Stands in for the FX transfer window: records what the dispatcher asks of it.
class FakeTransfer : public FXTransferView {
public:
    Int flag = 0, a = 0, b = 0;
    std::vector<std::string> status;
    int actions = 0, closes = 0;
    std::vector<std::array<Int, 3>> started;
    Int FlagX() const override { return flag; }
    void SetFlagX(Int code) override { flag = code; }
    Int Exchange_A() const override { return a; }
    Int Exchange_B() const override { return b; }
    void SetStatus(const std::string& text) override { status.push_back(text); }
    void Action() override { ++actions; }
    void Close() override { ++closes; }
    void ReceiveFX(Int code, Int x, Int y) override { started.push_back({code, x, y}); }
    void SendModInfo(Int) override {}
};

class FXTransfer : public ReceiveFX {
protected:
    FakeTransfer window;
    void SetUp() override
    {
        ReceiveFX::SetUp();
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(); // the editor makes it at start-up
        New_FXModule::RecFX_ON = true;
        FXTransferView::install(&window);
        Declaration_Module::CUR_CHANNEL = 0;
        sim->setSilent(true);
        fifo->Receive(dump(13, 0, 0, 0, 0, 1, named("Chain", chainBase(3))));
        window.status.clear();
        sim->transport().clearSent();
    }
    void TearDown() override
    {
        FXTransferView::install(nullptr);
        New_FXModule::RecFX_ON = false;
        FX_menu_Module::Copy_FXBox.reset();
        FX_menu_Module::Exchange_FXBox.reset();
        FXALGModule::FX_Alg_Obj.reset();
        ReceiveFX::TearDown();
    }
    void boxReply(int n) { fifo->Receive(dump(13, 0, 0, 16 + n, 0, 1, body(box(n)))); }
};

TEST_F(FXTransfer, CopyingABoxFillsTheClipboard)
{
    window.flag = FXTransferView::kCopyBox;
    window.a = 1;
    boxReply(1);
    ASSERT_TRUE(FX_menu_Module::Copy_FXBox);
    EXPECT_EQ(FX_menu_Module::Copy_FXBox->DATAX[0], box(1));
    EXPECT_EQ(FX_menu_Module::Copy_FXBox->FID[0], 601);
    EXPECT_EQ(FX_menu_Module::Copy_FXBox->FromBX[0], 1);
    EXPECT_EQ(window.actions, 1);
    EXPECT_EQ(window.status, std::vector<std::string>{"Receiving FX Box: 2"});
}

TEST_F(FXTransfer, MovingTwoBoxesFetchesBothThenActs)
{
    window.flag = FXTransferView::kMoveBoxes;
    window.a = 0;
    window.b = 2;
    FX_menu_Module::Exchange_FXBox = std::make_unique<FXBoxObjClass>();
    fifo->Receive(dump(13, 0, 0, 0, 0, 1, named("Chain", chainBase(3))));
    EXPECT_EQ(window.status.back(), "Base: Chain               ");
    EXPECT_EQ(sent(), std::vector<std::string>{request(13, 0, 0, 16, 0)});
    boxReply(0);
    EXPECT_EQ(sent().back(), request(13, 0, 0, 18, 0));
    EXPECT_EQ(FX_menu_Module::Exchange_FXBox->DATAX[0], box(0));
    EXPECT_EQ(window.actions, 0);
    boxReply(2);
    EXPECT_EQ(FX_menu_Module::Exchange_FXBox->DATAX[1], box(2));
    EXPECT_EQ(FX_menu_Module::Exchange_FXBox->FromBX[1], 2);
    EXPECT_EQ(window.actions, 1);
    EXPECT_EQ(window.closes, 0);
}

TEST_F(FXTransfer, WholeChainEndsOnItsLastBox)
{
    window.flag = FXTransferView::kReceiveChain;
    boxReply(0);
    boxReply(1);
    EXPECT_EQ(window.closes, 0);
    boxReply(2);
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(FXTransfer, PasteAcknowledgementsFollowTheKeptKeys)
{
    auto clip = std::make_unique<FXBoxObjClass>();
    clip->Err_Mess_A = ByteBuffer::fromBytes({13, 0, 0, 0, 17, 0});
    clip->Err_Mess_Base = ByteBuffer::fromBytes({13, 0, 0, 0, 0, 0});
    FX_menu_Module::Copy_FXBox = std::move(clip);
    window.flag = FXTransferView::kPasteBaseSent;
    // An acknowledgement of another message matches nothing; the base's ends the paste.
    fifo->Receive(dump(13, 0, 0, 17, 0, 0));
    EXPECT_TRUE(window.started.empty());
    fifo->Receive(dump(13, 0, 0, 0, 0, 0));
    ASSERT_EQ(window.started.size(), 1u);
    EXPECT_EQ(window.started[0], (std::array<int64_t, 3>{0, 0, 0}));
    // The info block's acknowledgement takes the window's next step.
    window.flag = FXTransferView::kModInfoSent;
    fifo->Receive(dump(13, 0, 0, 4, 0, 0));
    EXPECT_EQ(window.actions, 1);
}

TEST(ErrorHandlers, CompareErrReadsTypeIdSlotPartAndSub)
{
    const ByteBuffer key = ByteBuffer::fromBytes({13, 0, 0, 0, 17, 3});
    auto reply = [](std::initializer_list<int> fields) {
        ByteBuffer r(4);
        r.append(ByteBuffer::fromBytes(fields));
        return r;
    };
    EXPECT_TRUE(Error_Handlers::CompareERR(reply({13, 0, 0, 0, 17, 3, 0}), key));
    EXPECT_TRUE(Error_Handlers::CompareERR(reply({13, 0, 0, 0, 17, 3, 5}), key)); // the mode is not compared
    EXPECT_FALSE(Error_Handlers::CompareERR(reply({13, 0, 0, 0, 17, 4, 0}), key));
    EXPECT_FALSE(Error_Handlers::CompareERR(reply({13, 0, 0, 0, 17, 3, 0}), ByteBuffer()));
    // Read as far as the fields agree: a reply that ends before the header fails there.
    EXPECT_FALSE(Error_Handlers::CompareERR(reply({14}), key));
    EXPECT_THROW(Error_Handlers::CompareERR(reply({13, 0}), key), platform::OutOfBoundsException);
}

} // namespace
