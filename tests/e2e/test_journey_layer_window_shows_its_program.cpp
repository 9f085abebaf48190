// The layer window shows the program it shows, by mouse and keys on the whole editor: a program
// that arrives for another channel leaves the controls of channel 1's program as they are, the
// title names the ID and name the channel's program comes under while the window stays open, and
// a block function chosen on the ALG page's diagram is named in the diagram at once and after the
// page was left, off line and on the simulated instrument.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "controls/AlgClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/RenWin.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/write/WritePRG.h"
#include "midi/PendingWrite.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "support/LayerEdits.h"
#include "support/EditorOnSimulator.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "support/WhileOpen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

void clickButton(QWidget& b) { ctl::click(b, b.width() / 2, b.height() / 2); }

class LayerWindowJourney : public ::testing::Test {
protected:
    void start(bool instrument)
    {
        if (instrument) {
            D::CUR_CHANNEL = 0;
            D::CUR_LAYER = 0;
            editor.start();
            ASSERT_TRUE(editor.identify());
            TMAIN::instance().showMe();
        } else {
            ASSERT_TRUE(editor.startOffLine());
        }
        testsupport::shownMessages().clear();
    }
    // EDIT, then Mode > PROGRAM EDIT > Layer on channel 1's first layer.
    LAYR& openLayerWindow()
    {
        clickButton(*TMAIN::instance().BankCnt->ButEDIT);
        D::CUR_LAYER = 0;
        EXPECT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        EXPECT_TRUE(LAYR::exists() && D::LAYR_Win);
        testsupport::settle();
        return LAYR::instance();
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }

    testsupport::EditorOnSimulator editor;
};

class DiagramJourney : public LayerWindowJourney, public ::testing::WithParamInterface<bool> {};

using testsupport::onBlock;

} // namespace

// ---- A program for another channel ----------------------------------------------------------------

TEST_F(LayerWindowJourney, AProgramArrivingForAnotherChannelLeavesTheShownProgramsControls)
{
    start(true);
    LAYR& w = openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(D::Zuv_MODE[0]);
    ASSERT_FALSE(Program_Banks_Module::MtnEDIT[0]().GlobalsON);

    // Channel 4's common part, as the instrument sends it: a program with program-level
    // modulators, and the factory organ program.
    struct Arrival {
        const char* what;
        Int program;
        bool globals;
    };
    const Arrival arrivals[] = {{"program-level modulators", 1, true}, {"an organ program", 3, false}};
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.what);
        ObjProgramClass p;
        p.CopyFrom(D::MtnOBJ->Program[std::size_t(a.program)].DATA);
        if (a.globals)
            p.Set_GlobalsON(true);
        const int slot = 3;
        std::string reply = editor.sim().header() + platform::bytesToString({2, 0, 0, slot, 0, 0, 1});
        reply += p.EXPORT_Common().toString();
        if (uint8_t(reply.back()) != 0xF7)
            reply.push_back(char(0xF7));
        editor.sim().send(reply);
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            const MtnProgClass& other = Program_Banks_Module::MtnEDIT[slot]();
            return other.Zuvon == p.Zuvon() && other.GlobalsON == a.globals;
        })) << "the reply was not taken";
        testsupport::settle();

        // The shared controls stay as channel 1's standard program needs them: the standard
        // layout, the layer's own second ASR and LFO on the pages.
        EXPECT_EQ(D::CUR_CHANNEL, 0);
        EXPECT_TRUE(New_ProgramModule::Initialize_QVRLAY_STD_OK);
        EXPECT_EQ(New_ProgramModule::QVRLAY(0)->caption.find("Tonewheel"), std::string::npos);
        EXPECT_EQ(New_ProgramModule::QVRLAY(2)->caption, "XPose");
        EXPECT_EQ(New_ProgramModule::QVRLAY(2)->Min, -128);
        for (Int n : {91, 93, 101})
            EXPECT_TRUE(New_ProgramModule::QVRLAY(n)->Visible) << n;
        for (Int n : {61, 63, 71})
            EXPECT_FALSE(New_ProgramModule::QVRCOM(n)->Visible) << n;
        // The window of channel 1 stays, showing its own program's pages.
        ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
        EXPECT_FALSE(w.pages->LRC_ASRP->showsProgramSet());
        clickButton(*w.ButCT(4)); // "ASR - LFO"
        const QvrVirPRGCont& asr2 = *New_ProgramModule::QVRLAY(93);
        EXPECT_EQ(w.pages->LRC_ASRP->FindControl(asr2.Left + asr2.width / 2, asr2.Top + asr2.Height / 2), 93);
    }
}

// ---- The title follows the channel's program ------------------------------------------------------

// The layer window is open on the first layer of channel 1's program; the program then comes
// under another ID or name without the window closing.
TEST_F(LayerWindowJourney, TheTitleNamesTheIDAndNameTheChannelsProgramComesUnder)
{
    struct Case {
        const char* what;
        Int program; // channel 1 plays it first (4100: a copy of program 1)
        std::function<void(LAYR&)> change;
        const char* title;
    };
    const Case cases[] = {
        {"written under another ID by the layer window's Write", 1,
         [](LAYR& w) {
             ASSERT_FALSE(D::MtnOBJ->Program[5000].OK());
             testsupport::WhileOpen<WritePRG> write([](WritePRG& d) {
                 d.EFT->setFocus();
                 ctl::key(*d.EFT, Qt::Key_A, QString(), Qt::ControlModifier); // select all: typing replaces it
                 testsupport::typeText(*d.EFT, "5000");
                 ASSERT_EQ(d.heldId(), 5000);
                 testsupport::clickWidget(*d.WriteB);
             });
             clickButton(*w.ButL(3)); // "Write"
             ASSERT_TRUE(write.ran()) << "the layer window's Write opened no dialog";
             ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
             ASSERT_EQ(D::CUR_Prg[0], 5000);
         },
         "5000"},
        {"renamed on the main window's name display", 4100,
         [](LAYR&) {
             ctl::click(*TMAIN::instance().BankCnt->LCD_prg, 20, 28); // the name line
             ASSERT_TRUE(testsupport::pumpUntil([] { return RenWin::isOpen(); }));
             RenWin& box = RenWin::instance();
             box.RenText->selectAll();
             testsupport::typeText(*box.RenText, "Warm Pad");
             ctl::key(*box.RenText, Qt::Key_Return, "\r");
             ASSERT_TRUE(testsupport::pumpUntil([] { return !RenWin::isOpen(); }));
         },
         "4100 Warm Pad"},
    };
    start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D::MtnOBJ->Program[4100].CopyFrom(D::MtnOBJ->Program[1].DATA);
        ASSERT_TRUE(TMAIN_Module::Select_Program(0, c.program));
        testsupport::settle();
        // The instrument plays the editor's program on channel 1, so it can store it.
        editor.sim().editPrograms[0] = D::MtnOBJ->Program[std::size_t(c.program)].DATA;
        LAYR& w = openLayerWindow();
        ASSERT_FALSE(HasFatalFailure());
        const std::string name = ObjectNames::shownName(D::MtnOBJ->Program[1].Name());
        ASSERT_EQ(w.windowTitle().toStdString(), "Layer 1 - Channel 1: " + std::to_string(c.program) + " " + name);
        c.change(w);
        ASSERT_FALSE(HasFatalFailure());
        testsupport::settle();
        ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
        // The ID alone: the program keeps its name.
        const std::string title = std::string(c.title).find(' ') == std::string::npos ? std::string(c.title) + " " + name
                                                                                      : std::string(c.title);
        EXPECT_EQ(w.windowTitle().toStdString(), "Layer 1 - Channel 1: " + title);
        w.close();
        testsupport::settle();
    }
}

// ---- The ALG page's diagram ----------------------------------------------------------------------------

TEST_P(DiagramJourney, TheDiagramNamesTheFunctionChosenForABlock)
{
    start(GetParam());
    LAYR& w = openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    clickButton(*w.ButF(0)); // "ALG"
    ASSERT_EQ(w.ButF(0)->caption(), QStringLiteral("ALG"));
    ASSERT_TRUE(Alg_Fun_Module::AlgCnt);
    AlgClass& picture = *w.pages->AlgC;
    ASSERT_TRUE(picture.isVisible());
    ASSERT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "NONE");
    const QPoint block1 = onBlock(picture, 0);
    ASSERT_GE(block1.x(), 0) << "no box of block 1 in the picture";
    const QImage before = picture.grab().toImage();

    // Block 1's box, then LOPASS from its function menu with the keys.
    QString chosen;
    testsupport::whenMenuOpens([&](QMenu& m) {
        for (QAction* a : m.actions())
            if (a->text() == QStringLiteral("LOPASS")) {
                m.setActiveAction(a);
                chosen = a->text();
            }
        ctl::key(m, Qt::Key_Return);
    });
    ctl::press(picture, block1.x(), block1.y());
    ASSERT_EQ(chosen, QStringLiteral("LOPASS"));
    ASSERT_EQ(ModToVP_module::Mod_A_Box[0][14], 15);
    // The block's controls are there.
    EXPECT_TRUE(New_ProgramModule::QVRLAY(400)->Visible);

    // The diagram names LOPASS at once, after the instrument's replies, and after the page was left.
    auto namesLopass = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(Alg_Fun_Module::AlgCnt);
        EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "LOPASS");
        // The box's caption is drawn anew: the picture's box is no longer as it was with "NONE".
        const QImage shown = picture.grab().toImage();
        int changed = 0;
        for (int x = std::max(0, block1.x() - 40); x < std::min(shown.width(), block1.x() + 40); ++x)
            for (int y = std::max(0, block1.y() - 10); y < std::min(shown.height(), block1.y() + 10); ++y)
                changed += shown.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        EXPECT_GT(changed, 10);
    };
    namesLopass("at once");
    testsupport::settle();
    namesLopass("after the replies");
    clickButton(*w.ButCT(0)); // "KEYMAPS"
    clickButton(*w.ButF(0));  // "ALG"
    namesLopass("after changing pages");
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(OffLineAndOnTheInstrument, DiagramJourney, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "OnTheInstrument" : "OffLine"; });
