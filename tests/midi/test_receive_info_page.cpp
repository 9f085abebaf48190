// A program's info block and virtual-parameter table arriving for a channel: the channel's
// info-page object decodes them (the edit buffer keeps the same blocks), the open info page is
// told and the table is asked for; a block the object refuses leaves edit buffer and object as
// they were. The FX info of the program's chains is looked up in the store.
#include "midi/MIDI_codec_Module.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "platform/Notice.h"
#include "support/ReceiveTestBench.h"

#include "model/ProgramTestImages.h"

namespace {

using platform::ByteBuffer;

std::string packed(const ByteBuffer& block)
{
    ByteBuffer whole = ByteBuffer::fromBytes({0, 0, int(block.size() / 256), int(block.size() % 256)});
    whole.append(block);
    return MIDI_codec_Module::Data_Pack(whole).toString();
}

class ReceiveInfoPage : public testsupport::ReceiveRunBench {
protected:
    void SetUp() override
    {
        ReceiveRunBench::SetUp();
        VP_Module::Initialize_INFOVP();
        for (auto& m : VP_Module::INFOVP)
            *m = VPTClass();
        ReceiveHooks::infoPageBlockStored = [this](int64_t channel, int part) { told.push_back({channel, part}); };
    }
    void TearDown() override
    {
        Declaration_Module::VinfoP_Win = 0;
        ReceiveRunBench::TearDown();
    }
    void receive(int slot, int part, const ByteBuffer& block)
    {
        std::string m = dump(2, 0, slot, part, 0, 1, packed(block));
        m.pop_back(); // the packed data brings its own F7
        fifo->Receive(m);
    }
    VPTClass& model(int ch) { return *VP_Module::INFOVP[std::size_t(ch)]; }
    std::vector<std::pair<int64_t, int>> told;
};

const ByteBuffer kInfo = ByteBuffer::fromBytes({0, 1, 0, 1, 0, 0, 0, 9, 0, 64, 0, 3, 'A', 'm', 't'});
const ByteBuffer kTable = ByteBuffer::fromBytes({0, 3, 0, 2, 1, 9, 64, 74, 0, 6, 255, 11});

TEST_F(ReceiveInfoPage, TheChannelsObjectDecodesWhatTheEditBufferTook)
{
    receive(3, 4, kInfo);
    EXPECT_TRUE(Program_Banks_Module::MtnEDIT[3]->DAT_I == kInfo);
    EXPECT_EQ(model(3).PVP.Item_Count_IP, 1);
    EXPECT_EQ(model(3).ip_String[0], "Amt");
    EXPECT_EQ(model(0).PVP.Item_Count_IP, 0);
    receive(3, 5, kTable);
    EXPECT_EQ(model(3).PVP.Item_Count_VP, 2);
    EXPECT_EQ(model(3).PVP.MostCount, 2);
    EXPECT_EQ(model(3).Zuv_Control[72], 1) << "control 6 claims the first drawbar";
    EXPECT_EQ(model(3).Description_Info(0), "Amt");
    EXPECT_TRUE(told.empty()) << "no info page is open";
}

TEST_F(ReceiveInfoPage, WhileTheInfoPageIsOpenItIsToldAndTheTableIsAskedFor)
{
    Declaration_Module::VinfoP_Win = 1;
    sim->transport().clearSent();
    receive(2, 4, kInfo);
    EXPECT_EQ(countSent(request(2, 0, 2, 5, 0)), 1);
    receive(2, 5, kTable);
    EXPECT_EQ(told, (std::vector<std::pair<int64_t, int>>{{2, 4}, {2, 5}}));
}

TEST_F(ReceiveInfoPage, ARefusedBlockLeavesEditBufferAndObjectAsTheyWere)
{
    receive(1, 4, kInfo);
    receive(1, 5, kTable);
    // A table announcing more entries than it carries, an info entry running past the block.
    receive(1, 5, ByteBuffer::fromBytes({0, 3, 0, 9, 1, 9, 64, 74}));
    receive(1, 4, ByteBuffer::fromBytes({0, 1, 0, 2, 0, 0, 0, 9, 0, 64, 0, 30, 'x'}));
    EXPECT_TRUE(Program_Banks_Module::MtnEDIT[1]->DAT_VPS == kTable);
    EXPECT_TRUE(Program_Banks_Module::MtnEDIT[1]->DAT_I == kInfo);
    EXPECT_EQ(model(1).PVP.Item_Count_VP, 2);
    EXPECT_EQ(model(1).ip_String[0], "Amt");
}

// Bytes after the last entry, inside the block its header states or past it, are no reason to
// refuse an info block: its entry is read and the edit buffer keeps the stated block.
TEST_F(ReceiveInfoPage, ABlockWithBytesAfterItsLastEntryIsTaken)
{
    const ByteBuffer padded =
        ByteBuffer::fromBytes({0, 1, 0, 1, 0, 0, 0, 9, 0, 64, 0, 5, 76, 101, 118, 101, 108, 0, 0, 0});
    const struct {
        const char* what;
        std::size_t stated;
    } cases[] = {{"three bytes after the entry, counted by the header", 20},
                 {"three bytes past the block the header states", 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model(6) = VPTClass();
        Program_Banks_Module::MtnEDIT[6]->DAT_I = ByteBuffer();
        ByteBuffer whole = ByteBuffer::fromBytes({0, 0, 0, int(c.stated)});
        whole.append(padded);
        std::string m = dump(2, 0, 6, 4, 0, 1, MIDI_codec_Module::Data_Pack(whole).toString());
        m.pop_back();
        fifo->Receive(m);
        EXPECT_FALSE(platform::noticeOpen()) << platform::noticeText();
        EXPECT_TRUE(Program_Banks_Module::MtnEDIT[6]->DAT_I == padded.mid(0, c.stated));
        EXPECT_EQ(model(6).PVP.Version_IP, 1);
        ASSERT_EQ(model(6).PVP.Item_Count_IP, 1);
        EXPECT_EQ(model(6).ip_Cnt_No[0], 9);
        EXPECT_EQ(model(6).ip_Cnt_Val[0], 64);
        EXPECT_EQ(model(6).ip_String[0], "Level");
    }
    // So is a table with bytes past the block its header states.
    ByteBuffer table = ByteBuffer::fromBytes({0, 0, 0, int(kTable.size())});
    table.append(kTable);
    table.append(ByteBuffer::fromBytes({0x55, 0x55, 0x55, 0x55}));
    std::string m = dump(2, 0, 6, 5, 0, 1, MIDI_codec_Module::Data_Pack(table).toString());
    m.pop_back();
    fifo->Receive(m);
    EXPECT_FALSE(platform::noticeOpen()) << platform::noticeText();
    EXPECT_TRUE(Program_Banks_Module::MtnEDIT[6]->DAT_VPS == kTable);
    EXPECT_EQ(model(6).PVP.Item_Count_VP, 2);
}

TEST_F(ReceiveInfoPage, TheProgramsChainsFillTheFXListsAndAMissingOneKeepsItsList)
{
    MtnProgClass& edit = *Program_Banks_Module::MtnEDIT[4];
    store().FXXChain[12].CopyFrom(programtest::chainWithInfo(ByteBuffer::fromBytes({1, 0, 0, 1, 0, 4, 0, 21, 0, 1, 0, 1, 'F'})));
    store().FXXChain[40].CopyFrom(programtest::chainWithInfo(ByteBuffer::fromBytes({1, 0, 0, 1, 0, 3, 0, 22, 0, 1, 0, 1, 'G'})));
    VPTClass& m = model(4);
    m.PVP.Item_Count_FX_aux1 = 7;
    edit.ID_Insert = 12;
    edit.ID_Aux1 = 0;
    edit.ID_Aux2 = 40;
    m.Get_Program_FX_Prg(4);
    EXPECT_EQ(m.PVP.Item_Count_FX_ins, 1);
    EXPECT_EQ(m.PVP.Subsystem_ins, 4);
    EXPECT_EQ(m.fx_ins_String[0], "F");
    EXPECT_EQ(m.PVP.Item_Count_FX_aux1, 7);
    EXPECT_EQ(m.fx_aux2_String[0], "G");
    // A chain ID beyond the store, as a damaged program can carry, is skipped like none.
    edit.ID_Insert = 9000;
    edit.ID_Aux2 = 40;
    m.Get_Program_FX_Prg(4);
    EXPECT_EQ(m.fx_ins_String[0], "F");
    // A channel outside 0-15, a channel without its edit buffer and a lookup without the object
    // store fail, and change nothing.
    edit.ID_Insert = 40;
    for (int64_t channel : {-1, 16, 17})
        EXPECT_THROW(m.Get_Program_FX_Prg(channel), platform::OutOfBoundsException) << channel;
    Program_Banks_Module::MtnEDIT[9].clear();
    EXPECT_THROW(m.Get_Program_FX_Prg(9), platform::NilObjectException);
    Program_Banks_Module::MtnEDIT[9].create();
    EXPECT_EQ(m.fx_ins_String[0], "F");
    Declaration_Module::MtnOBJ.clear();
    EXPECT_THROW(m.Get_Program_FX_Prg(4), platform::NilObjectException);
    EXPECT_EQ(m.fx_ins_String[0], "F");
}

// A chain whose entries run past its info block ends the lookup there: it and the chains after it
// keep their lists, and the caller is not left by an error.
TEST_F(ReceiveInfoPage, ADamagedChainEndsTheLookupAndTheLaterChainsKeepTheirLists)
{
    MtnProgClass& edit = *Program_Banks_Module::MtnEDIT[4];
    store().FXXChain[12].CopyFrom(programtest::chainWithInfo(
        ByteBuffer::fromBytes({0, 1, 0, 3, 0, 4, 0, 9, 0, 64, 0, 5, 'L', 'e', 'v', 'e', 'l', 0, 0, 0})));
    store().FXXChain[40].CopyFrom(programtest::chainWithInfo(ByteBuffer::fromBytes({1, 0, 0, 1, 0, 3, 0, 22, 0, 1, 0, 1, 'G'})));
    VPTClass& m = model(4);
    m.PVP.Item_Count_FX_ins = 5;
    m.PVP.Item_Count_FX_aux2 = 6;
    m.fx_aux2_String[0] = "old";
    edit.ID_Insert = 12;
    edit.ID_Aux1 = 0;
    edit.ID_Aux2 = 40;
    m.Get_Program_FX_Prg(4);
    EXPECT_EQ(m.PVP.Item_Count_FX_ins, 5);
    EXPECT_EQ(m.PVP.Item_Count_FX_aux2, 6);
    EXPECT_EQ(m.fx_aux2_String[0], "old");
}

} // namespace
