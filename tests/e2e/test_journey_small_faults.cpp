// Small faults a musician met, each by mouse and keys on the whole editor: the info page's Write
// off line says at once in one line that nothing was written and opens no write dialog over it;
// the layer window's Write opens the program write dialog (off line its Write is refused at once,
// on line the program is stored); Global Settings off line shows the values the editor holds, each
// inside its range; and in every question box Return presses the button Tab moved the focus to.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/ControlLog.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/dialogs/MsgWin.h"
#include "editors/global/MasterPage.h"
#include "editors/global/MasterVorlan.h"
#include "editors/info/VinfoP.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/master/New_MasterControls.h"
#include "editors/program/PrgCOMM.h"
#include "editors/write/WritePRG.h"
#include "midi/InstrumentPresence.h"
#include "midi/PendingWrite.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/LayerEdits.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"
#include "tables/MasterPageDescriptors.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;
using testsupport::clickWidget;

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SmallFaults : public ::testing::Test {
protected:
    void startOffLine()
    {
        ASSERT_TRUE(editor.startOffLine());
        begin();
    }
    void startOnLine()
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        // The instrument plays the editor's program on channel 1, so it can store it.
        editor.sim().editPrograms[0] = D::MtnOBJ->Program[std::size_t(D::CUR_Prg[0])].DATA;
        ASSERT_TRUE(editor.identify());
        TMAIN::instance().showMe();
        begin();
    }
    void begin()
    {
        bank = TMAIN::instance().BankCnt;
        ASSERT_TRUE(testsupport::settle());
        platform::closeNotice();
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        if (MasterVorlan* w = MasterVorlan::existing())
            w->close();
        testsupport::EditorOnSimulator::closeWindows();
    }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    MtnProgClass& editBuffer() { return Program_Banks_Module::MtnEDIT[0](); }
    std::size_t sent() { return editor.sim().received().size(); }
    // The one line said since the last clear, or "" when there was not exactly one.
    static std::string theOneLine()
    {
        const auto& shown = testsupport::shownMessages();
        return shown.size() == 1 ? shown.front() : std::string();
    }
    // EDIT, then Mode > PROGRAM EDIT > Layer on channel 1's first layer.
    LAYR& openLayerWindow()
    {
        clickWidget(*bank->ButEDIT);
        D::CUR_LAYER = 0;
        EXPECT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        EXPECT_TRUE(LAYR::exists() && D::LAYR_Win);
        EXPECT_TRUE(testsupport::settle());
        return LAYR::instance();
    }
    // Real question boxes from here on (the test environment records them otherwise, and puts
    // the recording back after the test).
    static void showRealBoxes()
    {
        platform::setMessageHandler({});
        MsgWin::install();
    }
    // Keys pressed and released where the keyboard's input goes: the box's focused button.
    static void pressKeys(MsgWin& box, const std::vector<Qt::Key>& keys)
    {
        for (const Qt::Key k : keys) {
            QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
            const QString text = k == Qt::Key_Return ? QStringLiteral("\r") : k == Qt::Key_Space ? QStringLiteral(" ") : QString();
            testsupport::events::keyPress(focus, k, text);
            if (box.isVisible())
                testsupport::events::keyRelease(focus, k, text);
        }
    }

    testsupport::EditorOnSimulator editor;
    BankCont* bank = nullptr;
};

} // namespace

// ---- The info page's Write off line -------------------------------------------------------------

TEST_F(SmallFaults, TheInfoPagesWriteOffLineSaysSoInOneLineAndOpensNoWriteDialog)
{
    startOffLine();
    clickWidget(*bank->ButINFO);
    ASSERT_TRUE(VinfoP::isOpen());
    VinfoP& w = *VinfoP::existing();
    testsupport::ShowWatch<WritePRG> dialogs;
    // Should a dialog open, it is closed again so the journey can go on (and the count says it).
    testsupport::WhileOpen<WritePRG> closeIt([](WritePRG& d) { d.reject(); });
    const std::size_t before = sent();
    clickWidget(*w.functionButton(0)); // "Write"
    EXPECT_EQ(dialogs.shown(), 0) << "a write dialog opened over the refusal";
    const std::string line = theOneLine();
    EXPECT_EQ(line.rfind("No instrument answered: writing the info page of program ", 0), 0u) << line;
    EXPECT_TRUE(contains(line, "Nothing was written.")) << line;
    EXPECT_EQ(sent(), before);
    EXPECT_FALSE(PendingWrite::waiting());
    EXPECT_TRUE(VinfoP::isOpen());
}

// ---- The layer window's Write --------------------------------------------------------------------

TEST_F(SmallFaults, TheLayerWindowsWriteOpensTheProgramWriteDialogWhoseWriteIsRefusedOffLine)
{
    startOffLine();
    LAYR& w = openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    const std::string name = editBuffer().ProgramName();
    const Int program = D::CUR_Prg[0];
    std::string shownName, line;
    bool stayed = false;
    std::size_t sentBefore = 0, sentAfter = 0;
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        shownName = d.NameText->text().toStdString();
        testsupport::shownMessages().clear();
        sentBefore = sent();
        clickWidget(*d.WriteB);
        line = theOneLine();
        sentAfter = sent();
        stayed = d.isVisible();
        if (d.isVisible())
            clickWidget(*d.CancelB);
    });
    clickWidget(*w.ButL(3)); // "Write"
    ASSERT_TRUE(write.ran()) << "the layer window's Write opened no dialog";
    EXPECT_EQ(shownName, name);
    EXPECT_EQ(line.rfind("No instrument answered: writing program ", 0), 0u) << line;
    EXPECT_TRUE(contains(line, "Nothing was written. Channel 1 keeps its program.")) << line;
    EXPECT_EQ(sentAfter, sentBefore);
    EXPECT_TRUE(stayed) << "the dialog closed";
    EXPECT_FALSE(PendingWrite::waiting());
    EXPECT_EQ(D::CUR_Prg[0], program);
    EXPECT_TRUE(LAYR::exists() && D::LAYR_Win);
}

TEST_F(SmallFaults, TheLayerWindowsWriteStoresTheProgramOnTheInstrument)
{
    startOnLine();
    LAYR& w = openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kFree = 5000;
    ASSERT_FALSE(D::MtnOBJ->Program[kFree].OK());
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        d.EFT->setFocus();
        ctl::key(*d.EFT, Qt::Key_A, QString(), Qt::ControlModifier); // select all: typing replaces it
        testsupport::typeText(*d.EFT, std::to_string(kFree));
        ASSERT_EQ(d.heldId(), kFree);
        clickWidget(*d.WriteB);
    });
    clickWidget(*w.ButL(3)); // "Write"
    ASSERT_TRUE(write.ran()) << "the layer window's Write opened no dialog";
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    EXPECT_TRUE((editor.sim().transferObjects.count({138, int(kFree)})));
    EXPECT_TRUE(D::MtnOBJ->Program[kFree].OK());
    EXPECT_EQ(D::CUR_Prg[0], kFree);
}

// ---- Global Settings off line -------------------------------------------------------------------

TEST_F(SmallFaults, GlobalSettingsOffLineShowsHeldValuesEachInsideItsRange)
{
    startOffLine();
    controls::clearLog();
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModeMenu", "ModeMASTER"));
    MasterVorlan* w = MasterVorlan::existing();
    ASSERT_TRUE(w && w->isVisible());
    ASSERT_TRUE(testsupport::settle());
    for (MasterPage* page : {w->CMN_MST_main1, w->CMN_MST_main2, w->CMN_MST_main3, w->CMN_MST_audio})
        page->grab(); // every control painted as the window shows it

    const MasterClass& held = *D::MtnMASTER;
    for (const descriptors::MasterPageRow& row : descriptors::masterPageRows()) {
        const descriptors::ControlDescriptor& d = row.control;
        SCOPED_TRACE(testing::Message() << d.index << " \"" << d.caption << "\"");
        const Int value = held.read_Master(d.index);
        EXPECT_GE(value, d.min);
        EXPECT_LE(value, d.max);
        QvrVirPRGCont* c = New_MasterModule::MSTPAR(d.index);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->mValue, value);
    }
    // The five boxes that were empty show their value's text.
    for (const Int p : {Int(8), Int(205), Int(10), Int(59), Int(345)}) {
        QvrVirPRGCont* c = New_MasterModule::MSTPAR(p);
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c->ValueLabel.find_first_not_of(' '), std::string::npos) << "control " << p << " shows no text";
    }
    for (const std::string& logged : controls::loggedLines())
        EXPECT_FALSE(contains(logged, "below its minimum")) << logged;
    EXPECT_EQ(held.read_Master(MasterClass::kTempoNumber), MasterClass::kHeldTempo);
}

// ---- Return presses the focused button -----------------------------------------------------------

TEST_F(SmallFaults, TheQuitQuestionAnswersTheButtonTabMovedTheFocusTo)
{
    startOffLine();
    Win_Manage_Module::Pref_StartUp[2] = 0; // "Prompt on exit"
    showRealBoxes();
    struct Case {
        const char* keys;
        std::vector<Qt::Key> pressed;
        bool quits;
    };
    const Case cases[] = {
        {"Return", {Qt::Key_Return}, false},
        {"Tab, Return", {Qt::Key_Tab, Qt::Key_Return}, true},
        {"Tab, Enter", {Qt::Key_Tab, Qt::Key_Enter}, true},
        {"Tab, Tab, Return", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, false},
        {"Tab, Space", {Qt::Key_Tab, Qt::Key_Space}, true},
        {"Tab, Escape", {Qt::Key_Tab, Qt::Key_Escape}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        std::string asked;
        testsupport::WhileOpen<MsgWin> answer([&](MsgWin& box) {
            asked = box.Stat->text().toStdString();
            EXPECT_EQ(box.focusWidget(), box.PushB(1)) << "the focus starts on No";
            pressKeys(box, c.pressed);
        });
        EXPECT_EQ(App::instance().confirmQuit(), c.quits);
        EXPECT_TRUE(answer.ran());
        EXPECT_EQ(asked, "Are you sure you want to exit?");
    }
}

// The Write / Discard / Cancel question before an edited program goes: Tab twice from Cancel
// reaches Discard, and Return discards (the channel takes the program clicked).
TEST_F(SmallFaults, TheEditedProgramsQuestionAnswersTheButtonTabMovedTheFocusTo)
{
    startOffLine();
    openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(testsupport::turnPanOneUp(), 0);
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    clickWidget(*bank->FrameView_prg->button("All Programs"));
    ASSERT_TRUE(testsupport::settle());
    const Int other = D::CUR_Prg[0] == 2 ? 3 : 2;
    showRealBoxes();
    std::string asked, focused;
    testsupport::WhileOpen<MsgWin> answer([&](MsgWin& box) {
        asked = box.Stat->text().toStdString();
        EXPECT_EQ(box.focusWidget(), box.PushB(2)) << "the focus starts on Cancel";
        pressKeys(box, {Qt::Key_Tab, Qt::Key_Tab});
        if (auto* b = qobject_cast<QPushButton*>(box.focusWidget()))
            focused = b->text().toStdString();
        pressKeys(box, {Qt::Key_Return});
    });
    ASSERT_TRUE(testsupport::clickRowOf(*bank->PRGGrid, other));
    ASSERT_TRUE(answer.ran());
    EXPECT_TRUE(contains(asked, "unsaved")) << asked;
    EXPECT_EQ(focused, "Discard");
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[0], other);
    EXPECT_FALSE(editBuffer().UnsavedEdits);
}
