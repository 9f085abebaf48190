// Off line (no instrument answered), every write and transfer that needs the instrument says so at
// once in one line, with nothing sent and nothing changed: Program Common's Write keeps its dialog
// open with the typed name; the FX chain editor's Write says it in its status line too, and its
// "Receive FX" says it instead of doing nothing; "Send to original locations" of a loaded
// arrangement opens no write dialog and leaves the main window's list as it was.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/fx/FXWin.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/loader/SelectLoad.h"
#include "editors/loader/SetupLoader.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/FXSelect.h"
#include "editors/write/WriteFX.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WriteSTP.h"
#include "midi/InstrumentPresence.h"
#include "midi/PendingWrite.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/InsertChainChooser.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "support/WhileOpen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;
using testsupport::clickWidget;

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class OffLineWrites : public ::testing::Test {
protected:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.sim().setSilent(true);
        editor.start();
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::noAnswer(); },
                                           InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
        ASSERT_TRUE(testsupport::settle());
        platform::closeNotice();
        testsupport::shownMessages().clear();
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }
    std::size_t sent() { return editor.sim().received().size(); }
    // The one line said since the last clear, or "" when there was not exactly one.
    static std::string theOneLine()
    {
        const auto& shown = testsupport::shownMessages();
        return shown.size() == 1 ? shown.front() : std::string();
    }
    MtnProgClass& editBuffer() { return Program_Banks_Module::MtnEDIT[0](); }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

// The line says what stays as it was: the channel's program, and its edit only where it holds one
// (a wheel turn on Program Common's control 53).
TEST_F(OffLineWrites, ProgramCommonsWriteIsRefusedAtOnceAndTheDialogKeepsTheTypedName)
{
    clickWidget(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    for (const bool edited : {false, true}) {
    SCOPED_TRACE(edited ? "after an edit" : "with no edit");
    if (edited) {
        QvrVirPRGCont& c = *New_ProgramModule::QVRCOM(53);
        ASSERT_TRUE(c.Visible);
        testsupport::HostDriver(PrgCOMM::instance().CMN_Com()).wheel(c, int(c.width / 2), int(c.Height / 2), 1);
        ASSERT_TRUE(editBuffer().UnsavedEdits);
    } else {
        ASSERT_FALSE(editBuffer().UnsavedEdits);
    }
    const std::string name = editBuffer().ProgramName();
    const Int program = D::CUR_Prg[0];
    bool stayed = false;
    std::string line, typed;
    std::size_t sentAfter = 0, sentBefore = 0;
    bool waits = true;
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        d.NameText->selectAll();
        testsupport::typeText(*d.NameText, "My Pad");
        testsupport::shownMessages().clear();
        sentBefore = sent();
        clickWidget(*d.WriteB);
        // Right after the click: one line, nothing sent, nothing waits, the dialog still open.
        line = theOneLine();
        sentAfter = sent();
        waits = PendingWrite::waiting();
        stayed = d.isVisible();
        typed = d.NameText->text().toStdString();
        if (d.isVisible())
            clickWidget(*d.CancelB);
    });
    clickWidget(*PrgCOMM::instance().ButC(5)); // "Write"
    ASSERT_TRUE(write.ran());
    EXPECT_EQ(line.rfind("No instrument answered: writing program ", 0), 0u) << line;
    const std::string kept = edited ? "Channel 1 keeps its program and your edit." : "Channel 1 keeps its program.";
    EXPECT_TRUE(contains(line, "Nothing was written. " + kept)) << line;
    EXPECT_EQ(sentAfter, sentBefore);
    EXPECT_FALSE(waits);
    EXPECT_TRUE(stayed) << "the dialog closed";
    EXPECT_EQ(typed, "My Pad");
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(PendingWrite::waiting());
    EXPECT_EQ(editBuffer().ProgramName(), name);
    EXPECT_EQ(D::CUR_Prg[0], program);
    }
}

TEST_F(OffLineWrites, TheChainEditorsWriteAndReceiveSayAtOnceThatTheyNeedTheInstrument)
{
    clickWidget(*bank->ButEDIT);
    FXSelect* selector = testsupport::openInsertChainChooser();
    ASSERT_NE(selector, nullptr);
    // "Chorus Hall", chain 1, from the list.
    QvrGridControl& grid = *selector->Grid;
    Int row = -1;
    for (Int r = 0; r < grid.getRows() && row < 0; ++r)
        if (grid.rowValue(r) == 1)
            row = r;
    ASSERT_GE(row, 0);
    ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + 10));
    ASSERT_EQ(editBuffer().ID_Insert, 1);

    struct Said {
        std::string line, status;
        std::size_t sentBefore = 0, sentAfter = 0;
        bool waits = true, stayed = false;
    } write, receive;
    bool wrote = false;
    testsupport::WhileOpen<FXWin> edit([&](FXWin& w) {
        testsupport::WhileOpen<WriteFX> dialog([&](WriteFX& d) {
            testsupport::shownMessages().clear();
            write.sentBefore = sent();
            clickWidget(*d.WriteB);
            write.line = theOneLine();
            write.status = d.Stat->isVisible() ? d.Stat->text().toStdString() : std::string();
            write.sentAfter = sent();
            write.waits = PendingWrite::waiting();
            write.stayed = d.isVisible();
            if (d.isVisible())
                clickWidget(*d.CancelB);
        });
        clickWidget(*w.ButC[7]); // "Write"
        wrote = dialog.ran();
        platform::closeNotice();
        testsupport::shownMessages().clear();
        receive.sentBefore = sent();
        clickWidget(*w.ButC[8]); // "Receive FX"
        receive.line = theOneLine();
        receive.sentAfter = sent();
        platform::closeNotice();
        clickWidget(*w.ExitC); // "OK"
    });
    clickWidget(*selector->ButEDIT);
    ASSERT_TRUE(edit.ran());
    ASSERT_TRUE(wrote);
    EXPECT_TRUE(contains(write.line, InstrumentPresence::kNoAnswerText)) << write.line;
    EXPECT_TRUE(contains(write.line, "writing FX chain")) << write.line;
    EXPECT_TRUE(contains(write.status, InstrumentPresence::kNoAnswerText)) << write.status;
    EXPECT_EQ(write.sentAfter, write.sentBefore);
    EXPECT_FALSE(write.waits);
    EXPECT_TRUE(write.stayed);
    EXPECT_EQ(receive.line, InstrumentPresence::offLineText("receiving the FX chain"));
    EXPECT_EQ(receive.sentAfter, receive.sentBefore);
    if (FXSelect* s = FXSelect::existing())
        s->close();
}

// A multi's and a program's arrangement saved off line, then loaded with "Send to original
// locations": refused at once, no write dialog, the main window's list as it was.
TEST_F(OffLineWrites, SendingALoadedArrangementToItsOriginalLocationsIsRefusedBeforeAnyDialog)
{
    // The save dialog is answered with a file in the test's folder, the open dialog with that file.
    std::string path;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
        if (r.save)
            path = editor.folders().path("Off Line" + r.extension);
        return path;
    });
    auto programListMenu = [&](Int tag) {
        clickWidget(*bank->ButPRG);
        QvrPrgGridControl& list = *bank->PRGGrid;
        ASSERT_TRUE(list.isVisible());
        Menu_Module::setMenuRunner([tag](const std::vector<Menu_Module::MenuItem>&) { return tag; });
        ctl::click(list, int(list.ColWidth[0]) + 20, int(list.HeadHeight + list.RowHeight / 2), Qt::RightButton);
        Menu_Module::setMenuRunner(nullptr);
    };
    auto multiFileMenu = [&](const char* item) {
        clickWidget(*bank->ButMLT);
        testsupport::ChoosePopupItem choose(item);
        clickWidget(*bank->mButFILE);
        ASSERT_TRUE(choose.ran()) << item;
    };
    struct Case {
        const char* name;
        std::function<void()> save, load;
        std::function<Int()> listed;
        const char* refused; // what the one line names
    };
    const std::vector<Case> cases{
        {"multi", [&] { multiFileMenu("Save Multi Arrangement As..."); },
         [&] { multiFileMenu("Load/Write Multi Arrangement from File"); }, [&] { return bank->SpGrid->getRows(); },
         "sending the multi arrangement"},
        {"program", [&] { programListMenu(3); }, [&] { programListMenu(4); },
         [&] { return bank->PRGGrid->getRows(); }, "sending the program arrangement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        path.clear();
        c.save();
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(platform::fileExists(path));
        if (SetupLoader* w = SetupLoader::existing())
            w->close();
        if (ProgramLoader* w = ProgramLoader::existing())
            w->close();
        platform::closeNotice();
        const Int rows = c.listed();
        ASSERT_GT(rows, 0);

        bool multiDialog = false, programDialog = false;
        testsupport::WhileOpen<WriteSTP> multi([&](WriteSTP& d) {
            multiDialog = true;
            d.reject();
        });
        testsupport::WhileOpen<WritePRG> program([&](WritePRG& d) {
            programDialog = true;
            d.reject();
        });
        std::string line;
        std::size_t sentBefore = 0;
        testsupport::WhileOpen<SelectLoad> mode([&](SelectLoad& d) {
            testsupport::shownMessages().clear();
            sentBefore = sent();
            clickWidget(*d.PushB(SelectLoad::kSendToOriginal));
        });
        c.load();
        ASSERT_TRUE(mode.ran());
        // Right after the choice: one line, no write dialog, nothing sent, the list as it was.
        line = theOneLine();
        EXPECT_EQ(line, InstrumentPresence::offLineText(c.refused));
        EXPECT_FALSE(multiDialog || programDialog) << "a write dialog opened";
        EXPECT_EQ(sent(), sentBefore);
        EXPECT_EQ(c.listed(), rows);
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(c.listed(), rows);
        EXPECT_FALSE(multiDialog || programDialog) << "a write dialog opened";
        if (SetupLoader* w = SetupLoader::existing())
            w->close();
        if (ProgramLoader* w = ProgramLoader::existing())
            w->close();
        platform::closeNotice();
    }
    platform::setFileDialogHandler({});
}
