// The program properties window: a stored program's display captions, its structure and the
// multi zones that play it, Reset scanning the multis again, a library program without a search,
// and the program list's "Program Properties" opening it.
#include "controls/Button_Class.h"
#include "controls/PBarClass.h"
#include "platform/EventLoop.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "editors/layer/RenWin.h"
#include "editors/program/ProgProp.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ViewHub.h"
#include "support/ArrangementImages.h"
#include "support/SearchTurns.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QTimer>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using testsupport::WhileOpen;

namespace {

class ProgramProperties : public ::testing::Test {
protected:
    void SetUp() override
    {
        D::MtnOBJ.reset(std::make_unique<MtnClass>());
        ProgProp::install();
        store().FXXChain[4200].CopyFrom(testsupport::chainImage("Big Hall", 2));
        store().Program[4100].CopyFrom(testsupport::programImage("Pad Stack", 4200, 0, 0, {{1, 0, 0}}, 4));
        store().Multi[4400].CopyFrom(testsupport::multiImage("Live Set", {4101, 4100}));
    }
    MtnClass& store() { return D::MtnOBJ(); }
};

TEST_F(ProgramProperties, AStoredProgramShowsItsNameStructureAndTheZonesThatPlayIt)
{
    WhileOpen<ProgProp> look([&](ProgProp& w) {
        EXPECT_EQ(w.windowTitle(), "Properties");
        EXPECT_EQ(D::ProgProp_Win, 1);
        EXPECT_EQ(w.LCD->Caption[0], "4100   Pad Stack");
        // The name line: 280 x 20 at the display's corner, 14 points, centred, not bold, white.
        EXPECT_EQ(w.LCD->CapWidth[0], 280);
        EXPECT_EQ(w.LCD->FontSize[0], 14);
        EXPECT_FALSE(w.LCD->Bold[0]);
        EXPECT_TRUE(w.LCD->Centered[0]);
        EXPECT_EQ(w.LCD->TextColors[0], QColor(255, 255, 255));
        EXPECT_EQ(w.EditF->toPlainText().toStdString(), "4400  Live Set:  Zone 2\n");
        EXPECT_NE(w.EditP->toPlainText().toStdString().find("FX Insert: 4200 Big Hall"), std::string::npos);
        EXPECT_EQ(w.ExitO->height(), 20);
        EXPECT_EQ(w.ResetB->height(), 18);
        EXPECT_EQ(w.LAstChecked, 4100);
        // The search, the first one too, moved the window's bar one step every 16 multis.
        EXPECT_EQ(w.pbAR->VAlue, 8191 / 16);

        // A multi stored since is listed at the next search: the store is read every time.
        store().Multi[4401].CopyFrom(testsupport::multiImage("Duo", {4100}));
        store().Program[4100].DisplayProgramProperty(4100);
        EXPECT_EQ(w.EditF->toPlainText().toStdString(), "4400  Live Set:  Zone 2\n4401  Duo:  Zone 1\n");
        // A deleted one is gone at Reset.
        store().Multi.clear(4400);
        controltest::click(w.ResetB, QPoint(5, 5));
        EXPECT_EQ(w.EditF->toPlainText().toStdString(), "4401  Duo:  Zone 1\n");
        controltest::click(w.ExitO, QPoint(5, 5));
    });
    store().Program[4100].DisplayProgramProperty(4100);
    EXPECT_TRUE(look.ran());
    EXPECT_EQ(D::ProgProp_Win, 0);
}

// The window takes the program's ID, and all five display lines, before the where-used search
// turns the event loop: a Reset pressed during the search asks for the program being shown.
TEST_F(ProgramProperties, TheWindowNamesTheProgramBeforeItsSearchTurnsTheEventLoop)
{
    store().Program[4102].CopyFrom(testsupport::programImage("Lead", 4200, 0, 0, {{1, 0, 0}}, 4));
    int64_t seenDuringSearch = -1;
    WhileOpen<ProgProp> look([&](ProgProp& w) {
        w.LCD->Caption[4] = "left over";
        QObject guard;
        QTimer::singleShot(0, &guard, [&] { seenDuringSearch = w.LAstChecked; });
        platform::setYieldEnabled(true);
        store().Program[4102].DisplayProgramProperty(4102);
        platform::setYieldEnabled(false);
        EXPECT_EQ(w.LCD->Caption[4], "");
        controltest::click(w.ExitO, QPoint(5, 5));
    });
    store().Program[4100].DisplayProgramProperty(4100);
    EXPECT_TRUE(look.ran());
    EXPECT_EQ(seenDuringSearch, 4102);
}

TEST_F(ProgramProperties, ALibraryProgramShowsItsNameAloneAndResetChangesNothing)
{
    ObjProgramClass library;
    library.CopyFrom(store().Program[4100].DATA);
    WhileOpen<ProgProp> look([&](ProgProp& w) {
        EXPECT_EQ(w.LCD->Caption[0], "Pad Stack");
        EXPECT_TRUE(w.EditF->toPlainText().isEmpty());
        controltest::click(w.ResetB, QPoint(5, 5));
        EXPECT_EQ(w.LCD->Caption[0], "Pad Stack");
        w.resize(900, 700);
        EXPECT_EQ(w.EditF->geometry(), QRect(321, 26, 245, 322));
        // The texts in their sizes: the zones 11, the structure 10, the caption above the zones 11.
        for (auto [widget, size] : std::vector<std::pair<QWidget*, int>>{{w.EditF, 11}, {w.EditP, 10}, {w.StatCap1, 11}}) {
            widget->ensurePolished();
            EXPECT_EQ(widget->font().pixelSize(), size);
        }
        w.reject();
    });
    library.DisplayProgramProperty(0);
    EXPECT_TRUE(look.ran());
    // A program without data shows nothing.
    ObjProgramClass().DisplayProgramProperty(5);
    EXPECT_FALSE(ProgProp::existing() && ProgProp::existing()->isVisible());
}

// The display's first line gives the rename box its name: the number and its three spaces, an
// organ program's "-Zuv-" and the blanks around go.
TEST(ProgramPropertiesName, TheNameComesFromTheDisplaysFirstLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"4100   Pad Stack", "Pad Stack"}, {"12   Tonewheel-Zuv-", "Tonewheel"}, {"Pad Stack", "Pad Stack"},
        {"4100   Pad  ", "Pad"},           {"7   2001 Strings", "2001 Strings"}, {"", ""},
    };
    for (const auto& [caption, name] : cases)
        EXPECT_EQ(ProgProp::NameFromCaption(caption), name) << caption;
}

// Without the flag a program given as bank-file text is read into the window's own buffer, and
// the window shows; with it the buffer stays as it was.
TEST_F(ProgramProperties, AProgramGivenAsTextIsReadIntoTheWindowsOwnBuffer)
{
    MtnProgClass source;
    source.CopyFrom_Obj(store().Program[4100]);
    const std::string text = source.Format_PRG(4100);
    WhileOpen<ProgProp> look([&](ProgProp& w) {
        EXPECT_FALSE(w.ROM);
        ASSERT_NE(w.PCR, nullptr);
        EXPECT_EQ(w.PCR->ProgramName(), source.ProgramName());
        EXPECT_EQ(w.PCR->DAT_C, source.DAT_C);
        w.reject();
    });
    ProgProp::instance().ShowProgramProp(4100, text, false);
    EXPECT_TRUE(look.ran());
    const MtnProgClass* kept = ProgProp::instance().PCR.get();
    WhileOpen<ProgProp> again([&](ProgProp& w) {
        EXPECT_TRUE(w.ROM);
        EXPECT_EQ(w.PCR.get(), kept);
        w.reject();
    });
    ProgProp::instance().ShowProgramProp(0, "not a program", true);
    EXPECT_TRUE(again.ran());
}

// The rename box opens over the display with the shown program's name, for the current
// channel's program, in the display's colours.
TEST_F(ProgramProperties, RenameHereOpensTheBoxOverTheDisplayForTheCurrentProgram)
{
    D::CUR_CHANNEL = 2;
    D::CUR_Prg[2] = 4100;
    WhileOpen<ProgProp> look([&](ProgProp& w) {
        w.RenameProgHere();
        RenWin* box = RenWin::existing();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->FunctionX, "ProgComRom");
        EXPECT_EQ(box->PrNo, 4100);
        EXPECT_EQ(box->RenText->text(), "Pad Stack");
        EXPECT_EQ(box->geometry(), QRect(w.mapToGlobal(w.LCD->geometry().topLeft()), QSize(w.LCD->width(), 25)));
        delete box;
        w.reject();
    });
    store().Program[4100].DisplayProgramProperty(4100);
    EXPECT_TRUE(look.ran());
    D::CUR_CHANNEL = 0;
    D::CUR_Prg[2] = 0;
}

} // namespace

// The search gives the event loop a turn after every multi and every zone, so its bar is seen to
// move: a timer due at once runs on the turn after the first multi, with the bar at its first step.
TEST_F(ProgramProperties, TheSearchTurnsTheEventLoopAfterEveryMultiAndZone)
{
    PBarClass bar;
    bar.show();
    store().Multi[4401].CopyFrom(testsupport::multiImage("Band", {4101, 4102, 4103, 4104, 4105, 4100}));
    std::vector<std::string> lines;
    const auto run = testsupport::runSearchWithTurns(
        [&] { lines = ProgProp::FindProgramInSetups(store(), 4100, &bar); }, [&] { return bar.VAlue; });
    EXPECT_EQ(lines, (std::vector<std::string>{"4400  Live Set:  Zone 2", "4401  Band:  Zone 6"}));
    EXPECT_EQ(run.barAtFirstTurn, 0);
    EXPECT_GE(run.turns, 8191 + 2 + 6);
    EXPECT_EQ(bar.VAlue, 8191 / 16);
}
