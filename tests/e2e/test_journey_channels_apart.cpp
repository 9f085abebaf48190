// Channels kept apart, on the simulated instrument, by mouse and keys and by the instrument's own
// replies: a program arriving for another channel (alone, or with the channel mixer's receive of
// all sixteen) leaves the current channel's program windows as they are, while one arriving for
// the current channel still decides which of them may stay; and after a multi-mode session the
// main window's list heading, channel buttons and program display name program mode's channel
// again.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/Button_Class.h"
#include "controls/ButtonChanClass.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/layer/LAYR.h"
#include "editors/midi/M_REC.h"
#include "editors/mixer/MixerP.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/PrgCOMM.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "midi/Mix_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/MenuClicks.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;
using platform::ByteBuffer;
using testsupport::chooseFromMenu;

namespace {

constexpr int kOther = 3; // the musician's channel 4

using testsupport::clickButton;

// A dump reply of a channel's edit program part as the instrument sends it.
std::string programReply(testsupport::SimulatedInstrument& sim, int channel, int part, const std::string& data)
{
    std::string r = sim.header() + platform::bytesToString({2, 0, 0, channel, part, 0, 1});
    r += data;
    r.push_back(char(0xF7));
    return r;
}

std::string commonData(const std::string& name, bool organ)
{
    return editbuftest::commonPart(name, organ ? editbuftest::organCommonImage() : editbuftest::commonImage(1, 5));
}

class ChannelsApart : public ::testing::Test {
protected:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        // What the program windows and the replies ask for next is answered: the info page of
        // every channel and the organ part of an organ program.
        for (int ch = 0; ch < 16; ++ch) {
            sim().dumps[{2, 0, ch, 4, 0}] = editbuftest::withHeader(editbuftest::infoBlock({{1, 2, 3, "Cutoff"}}));
            sim().dumps[{2, 0, ch, 2, 0}] = editbuftest::packed(editbuftest::organSegment());
        }
        ASSERT_TRUE(editor.identify());
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        ASSERT_TRUE(testsupport::settle());
    }
    void TearDown() override
    {
        Setup_Menu_Module::setRunner({});
        testsupport::EditorOnSimulator::closeWindows();
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    static MtnProgClass& editBuffer(int channel) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }
    static std::string commonCaption() { return PrgCOMM::instance().LCD().Caption[0]; }

    // EDIT on channel 1's program, then Mode > PROGRAM EDIT > Layer.
    void openProgramWindows()
    {
        clickButton(*bank->ButEDIT);
        ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
        ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        ASSERT_TRUE(LAYR::isOpen() && D::LAYR_Win);
        ASSERT_TRUE(testsupport::settle());
    }
    // The instrument sends a channel's common part on its own, as after a change on its panel;
    // returns once the channel's edit buffer holds it and what it asked for has come.
    void arrives(int channel, const std::string& name, bool organ)
    {
        sim().send(programReply(sim(), channel, 0, commonData(name, organ)));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer(channel).ProgramName().rfind(name, 0) == 0; }));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::Zuv_MODE[std::size_t(channel)], organ);
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

// ---- A program for another channel ------------------------------------------------------------

TEST_F(ChannelsApart, AProgramForAnotherChannelLeavesTheCurrentChannelsWindowsAsTheyAre)
{
    openProgramWindows();
    const std::string shown = commonCaption();
    ASSERT_FALSE(shown.empty());

    // Channel 4's program arrives, an organ or a standard one: channel 4's edit buffer takes it,
    // and channel 1's windows stay, showing channel 1's program.
    for (bool organ : {true, false}) {
        SCOPED_TRACE(organ ? "an organ program" : "a standard program");
        const std::string name = organ ? "Other Organ" : "Other Piano";
        arrives(kOther, name, organ);
        EXPECT_TRUE(PrgCOMM::isOpen());
        EXPECT_TRUE(LAYR::isOpen());
        EXPECT_EQ(commonCaption(), shown);
        EXPECT_EQ(D::CUR_CHANNEL, 0);
    }

    // An organ program for channel 1 itself still takes the program-common and layer windows away.
    arrives(0, "Own Organ", true);
    EXPECT_FALSE(PrgCOMM::isOpen());
    EXPECT_FALSE(LAYR::isOpen());

    // EDIT now opens the organ window on it; a standard program for channel 4 leaves it open.
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return ZuvWin::isOpen() && D::ZuvWin_win; }));
    ASSERT_TRUE(testsupport::settle());
    arrives(kOther, "Plain Again", false);
    EXPECT_TRUE(ZuvWin::isOpen());
    EXPECT_FALSE(PrgCOMM::isOpen());
}

TEST_F(ChannelsApart, AProgramArrivingForAnyChannelNamesItselfOnThatChannelsButton)
{
    // The instrument's edit programs of channel 4 and of channel 1 arrive under names the store
    // does not hold: each channel's button in the main window's channel bar names what its
    // channel now holds, the other buttons as they were.
    const std::string untouched = bank->SETCHANNEL->ChanBut(5)->Caption();
    for (int channel : {kOther, 0}) {
        const std::string name = channel == 0 ? "Own Arrival" : "Other Arrival";
        arrives(channel, name, false);
        char number[8];
        std::snprintf(number, sizeof number, "%02d", channel + 1);
        const std::string expected =
            std::string(number) + ":  " + std::to_string(D::CUR_Prg[std::size_t(channel)]) + "   " + name;
        EXPECT_EQ(bank->SETCHANNEL->ChanBut(channel)->Caption().substr(0, expected.size()), expected);
    }
    EXPECT_EQ(bank->SETCHANNEL->ChanBut(5)->Caption(), untouched);
}

TEST_F(ChannelsApart, TheChannelMixersReceiveLeavesTheCurrentChannelsWindowsWhenAnotherHoldsAnOrgan)
{
    for (int ch = 0; ch < 16; ++ch)
        sim().dumps[{2, 0, ch, 0, 0}] = commonData("Mix " + std::to_string(ch + 1), ch == kOther);
    openProgramWindows();

    // Mode > PROGRAM EDIT > Channel Mixer: all sixteen channels are asked for, channel 4 an organ.
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(D::Zuv_MODE[kOther]);
    EXPECT_FALSE(D::Zuv_MODE[0]);
    EXPECT_TRUE(PrgCOMM::isOpen());
    EXPECT_TRUE(LAYR::isOpen());
    // The program-common window shows channel 1's program as the mixer brought it.
    EXPECT_NE(commonCaption().find("Mix 1"), std::string::npos) << commonCaption();
    MixerP::instance().close();
}

// ---- The main window after multi mode ---------------------------------------------------------

TEST_F(ChannelsApart, AfterMultiModeTheMainWindowNamesProgramModesChannelAgain)
{
    constexpr int kReceived = 4096;
    const ByteBuffer image = D::MtnOBJ->Program[1].DATA;
    sim().transferObjects[{138, kReceived}] = {image.mid(0, 18).toString(), image.mid(20, image.size() - 20)};
    QvrPrgGridControl& list = *bank->PRGGrid;
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_EQ(list.Heading, "Channel: 1");
    const std::string program = bank->LCD_prg->Caption[0];

    // MULTI, the multi opened with a double click, Edit > Duplicate Zone 1: zone 2 is current.
    clickButton(*bank->ButMLT);
    QvrGridControl& multis = *bank->SpGrid;
    testsupport::events::doubleClick(&multis, QPoint(60, int(multis.HeadHeight + multis.RowHeight / 2)));
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    Setup_Menu_Module::setRunner([](const std::vector<Setup_Menu_Module::Item>&, Int, Int) {
        return std::optional<Int>(1000);
    });
    clickButton(*SetupWin::existing()->ButtM(1));
    Setup_Menu_Module::setRunner({});
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 2);
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    ASSERT_TRUE(testsupport::settle());

    // MIDI > Receive Data > Programs, one program: the lists are refreshed meanwhile.
    QAction* receive = MenuBars::item(MenuBarAppBlm::instance(), "ReceiveProgramBank");
    ASSERT_NE(receive, nullptr);
    bool started = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(M_REC::exists());
        M_REC& d = M_REC::instance();
        for (QLineEdit* field : {d.E_From, d.E_To}) {
            ctl::key(*field, Qt::Key_A, QString(), Qt::ControlModifier);
            for (QChar c : QString::number(kReceived))
                ctl::key(*field, 0, QString(c));
        }
        clickButton(*d.StartCom);
        started = true;
    });
    receive->trigger();
    ASSERT_TRUE(started);
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::MtnOBJ->Program[kReceived].OK(); }));
    ASSERT_TRUE(testsupport::settle());

    // PROGRAM (the multi's edit discarded): channel 1 is current, and the main window says so.
    testsupport::setMessageAnswer(0);
    clickButton(*bank->ButPRG);
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(list.Heading, "Channel: 1");
    for (Int ch = 0; ch < 16; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(bank->SETCHANNEL->ChanBut(ch)->Selected, ch == 0);
    }
    EXPECT_EQ(bank->LCD_prg->Caption[0], program);
    EXPECT_EQ(list.GetValue(), D::CUR_Prg[0]);
}
