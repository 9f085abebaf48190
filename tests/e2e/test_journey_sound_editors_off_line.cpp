// The sound editors with no instrument answering, by mouse on the whole editor: once the editor
// knows it is off line, nothing waits on "Receiving" and no chain of boxes follows. What can be
// done with the editor's copy happens at once (the layer mixer and the layer arrangement open on
// the edit buffer, the FX modulation window closes); what needs the instrument (adding an FM
// layer, inserting an FX box) is refused with one line in the notice window.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/PopupMenu.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/FXWin.h"
#include "editors/shell/Openers.h"
#include "editors/midi/M_REC_SM.h"
#include "editors/layer/LRARR.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/LRMAKE.h"
#include "editors/layer/LayMix.h"
#include "editors/program/PrgCOMM.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/WhileOpen.h"
#include "editors/midi/ProgressDialog.h"
#include "editors/midi/ReceivingWindow.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

using testsupport::clickButton;

class SoundEditorsOffLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.sim().setSilent(true);
        editor.start();
        // The identity request went unanswered: the editor knows it is off line.
        InstrumentPresence::answerTimedOut();
        ASSERT_TRUE(InstrumentPresence::offLine());
        D::CUR_CHANNEL = 0;
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        clickButton(*bank->FrameView_prg->button("All Programs"));
        QvrPrgGridControl& grid = *bank->PRGGrid;
        ctl::click(grid, 100, int(grid.HeadHeight + grid.RowHeight / 2)); // program 1
        clickButton(*bank->ButEDIT);
        ASSERT_TRUE(PrgCOMM::isOpen());
        ASSERT_TRUE(testsupport::settle()) << "the window's opening never finished";
        testsupport::shownMessages().clear();
        testsupport::setMessageAnswer(0);
    }
    void TearDown() override
    {
        PopupMenu::setPopper({});
        Layer_Menu_Module::setChooser({});
        if (TMAIN* w = TMAIN::existing()) {
            w->JustQuit = true;
            delete static_cast<QWidget*>(w);
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }

    // Runs a user's action and checks that it neither waited nor opened a modal box; returns the
    // lines the notice window showed.
    // Afterwards too: no wait runs out into a box (the instrument's answer would have come).
    void noBoxFollows()
    {
        const int modalBefore = testsupport::modalBoxesShown();
        const std::size_t said = testsupport::shownMessages().size();
        EXPECT_TRUE(testsupport::settle());
        testsupport::pumpFor(6000); // longer than any wait for an answer: none may run out
        EXPECT_EQ(testsupport::modalBoxesShown(), modalBefore) << testsupport::shownMessages().back();
        EXPECT_EQ(testsupport::shownMessages().size(), said) << testsupport::shownMessages().back();
    }
    std::vector<std::string> atOnce(const char* what, const std::function<void()>& action)
    {
        SCOPED_TRACE(what);
        testsupport::shownMessages().clear();
        const int modalBefore = testsupport::modalBoxesShown();
        // A wait for the instrument shows a receiving or progress window.
        testsupport::ShowWatch<ReceivingWindow> receiving;
        testsupport::ShowWatch<ProgressDialog> progress;
        action();
        EXPECT_EQ(receiving.shown() + progress.shown(), 0) << "it waited for an answer";
        EXPECT_TRUE(testsupport::settle()) << "what the action deferred never finished";
        testsupport::pumpFor(100); // a moment in which no modal box may open
        EXPECT_EQ(testsupport::modalBoxesShown(), modalBefore) << "a modal box opened";
        return testsupport::shownMessages();
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

TEST_F(SoundEditorsOffLine, TheLayerMixerAndTheLayerArrangementOpenAtOnceOnTheEditorsCopy)
{
    const auto said = atOnce("layer mixer", [] { clickButton(*PrgCOMM::instance().ButC(8)); });
    EXPECT_TRUE(LayMix::isOpen());
    EXPECT_LE(said.size(), 1u);
    EXPECT_FALSE(M_REC_SM::exists() && M_REC_SM::existing()->isVisible()) << "it shows a receive window";

    // The layer mix window through its own opener (no menu or button of the editor opens it).
    atOnce("layer level mix", [] { TMAIN_Module::open("layer-mix", 0, 0); });
    ASSERT_TRUE(LRMAKE::isOpen());
    const auto arranged = atOnce("layer arrangement", [] { clickButton(*LRMAKE::existing()->ButC(2)); });
    EXPECT_TRUE(LRARR::isOpen());
    EXPECT_LE(arranged.size(), 1u);
    EXPECT_FALSE(M_REC_SM::exists() && M_REC_SM::existing()->isVisible()) << "it shows a receive window";
    noBoxFollows();
}

TEST_F(SoundEditorsOffLine, AddingAnFmLayerIsRefusedWithOneLine)
{
    const Int layers = Program_Banks_Module::MtnEDIT[0]().ProgramLayerNo;
    Layer_Menu_Module::setChooser([](const Layer_Menu_Module::Menu&, Int, Int) -> std::optional<Int> { return 2; });
    const auto said = atOnce("add an FM layer", [] { clickButton(*PrgCOMM::instance().ButC(6)); });
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], InstrumentPresence::offLineText("adding a layer"));
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramLayerNo, layers);
    noBoxFollows();
}
