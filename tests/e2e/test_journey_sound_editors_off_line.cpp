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
#include "controls/FxbButtonClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/WinCopyFXBox.h"
#include "editors/select/FXSelect.h"
#include "editors/shell/Openers.h"
#include "editors/midi/M_REC_SM.h"
#include "editors/layer/LRARR.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/LRMAKE.h"
#include "editors/layer/LayMix.h"
#include "editors/program/PrgCOMM.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "midi/ObjectModule.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "model/ObjFXChainClass.h"
#include "tables/FX_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/InsertChainChooser.h"
#include "support/MenuClicks.h"
#include "support/JourneyHelpers.h"
#include "support/CopyFXBoxClicks.h"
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

// The chain editor opened on the insert chain of a program that chooses no stored chain (the
// instrument never sent one): the rack shows one empty box. Edit > Import FX Box, a box of a
// stored chain, OK: the box is the chain's first, in the editor's copy and on the rack, and the
// chain counts as changed. (The import once sent the box but kept the chain's count of no boxes,
// so the rack then showed none at all.)
TEST_F(SoundEditorsOffLine, AFXBoxImportedIntoAnEmptyChainBecomesItsFirstBox)
{
    const MtnProgClass& program = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_FALSE(program.ID_Insert >= 1 && program.ID_Insert < MtnClass::kSlots &&
                 D::MtnOBJ->FXXChain[std::size_t(program.ID_Insert)].OK())
        << "program 1 chooses a stored insert chain";
    // The box to import: box 2 of stored chain 1.
    ObjFXChainClass& source = D::MtnOBJ->FXXChain[1];
    ASSERT_TRUE(source.OK());
    ASSERT_GE(source.FUN_Box_Count(), 2);
    source.Set_Par_Obj();
    const platform::ByteBuffer box = source.GET_BOX(1);
    const Int preset = source.Box_IDno(1);
    ASSERT_GE(box.size(), 4u);
    const Int algorithm = box.uint16(2);

    FXSelect* selector = testsupport::openInsertChainChooser();
    ASSERT_NE(selector, nullptr);
    struct Seen {
        Int boxesBefore = -1, boxes = -1, mapBoxes = -1, rackAlgorithm = -1, id = -1;
        bool rackShown = false, changed = false, imported = false, sameImage = false;
        std::vector<std::string> said;
    } seen;
    bool opened = false;
    testsupport::WhileOpen<FXWin> edit([&](FXWin& w) {
        FXChainClass& chain = D::MtnChain[std::size_t(ObjectModule::Cur_Chain)]();
        seen.boxesBefore = chain.NoOfBoxes();
        testsupport::shownMessages().clear();
        testsupport::whenShown<WinCopyFXBox>(
            [&](WinCopyFXBox& d) {
                testsupport::chooseFirstChainsSecondBox(d);
                clickButton(*d.ExitC);
            },
            opened);
        seen.imported = testsupport::chooseFromPopup([&] { clickButton(*w.ButC[1]); }, "Import FX Box");
        ASSERT_TRUE(testsupport::settle());
        seen.said = testsupport::shownMessages();
        seen.boxes = chain.NoOfBoxes();
        seen.id = chain.FXID[0];
        seen.sameImage = chain.DAT_X[0].size() >= box.size() && chain.DAT_X[0].mid(0, box.size()).toString() == box.toString();
        seen.mapBoxes = w.ChainMap->NoOfFX;
        seen.rackShown = w.FXRack[0]->isVisible();
        seen.rackAlgorithm = w.FXRack[0]->RACKID;
        seen.changed = FX_Module::FXCHANGED;
        FX_Module::FXCHANGED = false; // closes without the save question
        clickButton(*w.ExitC);
    });
    clickButton(*selector->ButEDIT);
    ASSERT_TRUE(edit.ran()) << "the chain editor never opened";
    ASSERT_TRUE(seen.imported) << "no Import FX Box in the chain's Edit menu";
    ASSERT_TRUE(opened) << "the box import window never opened";
    EXPECT_EQ(seen.boxesBefore, 0);
    EXPECT_EQ(seen.boxes, 1) << "the imported box is not in the chain";
    EXPECT_TRUE(seen.sameImage) << "box 1 of the chain is not the imported box";
    EXPECT_EQ(seen.id, preset);
    EXPECT_EQ(seen.mapBoxes, 1);
    EXPECT_TRUE(seen.rackShown) << "the rack shows no box";
    EXPECT_EQ(seen.rackAlgorithm, algorithm);
    EXPECT_TRUE(seen.changed);
    EXPECT_TRUE(seen.said.empty()) << seen.said.front();
    if (FXSelect* s = FXSelect::existing())
        s->close();
    noBoxFollows();
}
