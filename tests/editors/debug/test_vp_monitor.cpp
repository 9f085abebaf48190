// The virtual parameter monitor: Start walks the stored programs a second at a time, lists a
// program's entries and shows it in the Info window; Compare says whether the listed descriptions
// agree with the info page's; closing the window ends the walk, and it never closes an Info window over
// descriptions not sent.
#include "editors/debug/DebNewVP.h"
#include "editors/debug/DebugWindows.h"
#include "editors/info/VinfoP.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiInputHandlers.h"
#include "midi/Model_Module.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/MacModule.h"
#include "model/MtnClass.h"
#include "model/PVP_Class.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "support/EditorPorts.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "controls/ControlEvents.h"
#include "controls/Button_Class.h"
#include "controls/RenameContainer.h"
#include "controls/VptGridControl.h"

#include "model/ProgramTestImages.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using testsupport::pumpFor;
using testsupport::pumpUntil;

namespace {

void click(QWidget* w) { ctl::click(*w, w->width() / 2, w->height() / 2); }

class VPMonitor : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetEditorState();
        testsupport::connectEditorPorts(sim);
        ASSERT_FALSE(HasFailure());
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        VP_Module::Initialize_INFOVP();
        // The channel's edit buffer, which the Info window shows, as the started editor has it.
        Program_Banks_Module::MtnEDIT[0].create();
        Declaration_Module::CUR_CHANNEL = 0;
        DebNewVP::counter() = 209;
    }
    void TearDown() override
    {
        // Each test starts on a window of its own: the monitor and the Info window it opened go.
        delete DebNewVP::existing();
        delete VinfoP::existing();
        sim.transport().setInputHandler(nullptr);
        testsupport::resetEditorState();
    }
    testsupport::TempFolders folders;
    testsupport::SimulatedInstrument sim;
};

} // namespace

TEST_F(VPMonitor, StartListsTheNextStoredProgramsTableAndShowsItInTheInfoWindow)
{
    // Program 211 holds three table entries; 210 is empty.
    Declaration_Module::MtnOBJ->Program[211] = programtest::makeProgram(1);
    ASSERT_TRUE(DebugWindows::open("DebugVPMonitor"));
    DebNewVP& w = DebNewVP::instance();
    EXPECT_EQ(w.windowTitle(), "Untitled");
    EXPECT_EQ(w.LIST->columnCount(), 1);
    EXPECT_EQ(w.LIST->rowCount(), 0);
    pumpFor(1100); // longer than the walk's step of a second, which must not run yet
    EXPECT_EQ(DebNewVP::counter(), 209) << "nothing moves before Start";

    click(w.BevelButton1);
    EXPECT_EQ(w.BevelButton1->text(), "Start");
    ASSERT_TRUE(pumpUntil([&] { return w.LIST->rowCount() > 0; }, 30000));
    EXPECT_EQ(w.Status->text(), "") << "a step of the walk says nothing";
    // Pressed again, the walk goes on.
    click(w.BevelButton1);
    EXPECT_EQ(w.BevelButton1->text(), "Start");
    EXPECT_TRUE(w.Timer1->isActive());
    w.Timer1->stop();
    EXPECT_EQ(DebNewVP::counter(), 211);

    // Number, control id, description, value, subsystem, MIDI controller, as the table holds them.
    ASSERT_EQ(w.LIST->rowCount(), 3);
    ASSERT_EQ(w.LIST->columnCount(), DebNewVP::kColumns);
    EXPECT_FALSE(w.LIST->horizontalHeader()->isVisibleTo(w.LIST));
    EXPECT_EQ(w.LIST->columnWidth(2), 100);
    EXPECT_EQ(w.LIST->columnWidth(4), 60);
    const auto cell = [&](int r, int c) { return w.LIST->item(r, c)->text().toStdString(); };
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 1), "20");
    EXPECT_EQ(cell(0, 3), "255");
    EXPECT_EQ(cell(0, 4), "Global");
    EXPECT_EQ(cell(0, 5), "70");
    EXPECT_EQ(cell(1, 4), "Synth");
    EXPECT_EQ(cell(2, 1), "22");
    EXPECT_EQ(cell(2, 3), "42");

    ASSERT_TRUE(VinfoP::isOpen());
    EXPECT_NE(VinfoP::existing()->windowTitle().indexOf("(0211 "), -1) << VinfoP::existing()->windowTitle().toStdString();

    click(w.CompareButton);
    EXPECT_TRUE(w.windowTitle() == "OK 211" || w.windowTitle().startsWith("BAD  211 "))
        << w.windowTitle().toStdString();

    // Opened, the list has its own size; resized, it is the window's size and the button keeps its place.
    EXPECT_EQ(w.LIST->geometry(), QRect(0, 0, 638, 347));
    w.resize(900, 600);
    ASSERT_TRUE(pumpUntil([&] { return w.LIST->height() == 600; })) << "the list keeps height " << w.LIST->height();
    EXPECT_EQ(w.LIST->geometry(), QRect(0, 0, 900, 600));
    EXPECT_EQ(w.BevelButton1->pos(), QPoint(709, 85));
}

TEST_F(VPMonitor, AnEmptyProgramClosesTheInfoWindowAndTheWalkGoesOn)
{
    Declaration_Module::MtnOBJ->Program[210] = programtest::makeProgram(1);
    DebugWindows::open("DebugVPMonitor");
    DebNewVP& w = DebNewVP::instance();
    w.Timer1_Action();
    ASSERT_TRUE(VinfoP::isOpen());
    EXPECT_EQ(w.LIST->rowCount(), 3);
    w.Timer1_Action(); // 211 is empty
    ASSERT_TRUE(pumpUntil([] { return !VinfoP::isOpen(); })) << "the Info window stays open";
    EXPECT_FALSE(VinfoP::isOpen());
    EXPECT_EQ(w.LIST->rowCount(), 3) << "the list keeps the last program";
    EXPECT_EQ(DebNewVP::counter(), 211);

    // Past the last stored program the walk stops by itself.
    DebNewVP::counter() = MtnClass::kSlots - 1;
    click(w.BevelButton1);
    w.Timer1_Action();
    EXPECT_EQ(w.BevelButton1->text(), "Start");
    EXPECT_NE(w.Status->text().indexOf("Past the last"), -1);
}

TEST_F(VPMonitor, EachStoredProgramGetsANewInfoWindowAndUnsentDescriptionsStopTheWalk)
{
    Declaration_Module::MtnOBJ->Program[210] = programtest::makeProgram(1);
    Declaration_Module::MtnOBJ->Program[211] = programtest::makeProgram(1);
    Declaration_Module::MtnOBJ->Program[212] = programtest::makeProgram(1);
    // The Info window shows the channel's edit buffer: it holds a page of those programs.
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    edit.DAT_I = Declaration_Module::MtnOBJ->Program[211].GET_Info();
    edit.DAT_VPS = Declaration_Module::MtnOBJ->Program[211].GET_VPS();
    DebugWindows::open("DebugVPMonitor");
    DebNewVP& w = DebNewVP::instance();
    w.Timer1_Action();
    ASSERT_TRUE(VinfoP::isOpen());
    QPointer<VinfoP> first = VinfoP::existing();
    ASSERT_NE(first->windowTitle().indexOf("(0210 "), -1) << first->windowTitle().toStdString();

    // The next stored program closes that window and opens a new one for itself.
    w.Timer1_Action();
    ASSERT_TRUE(VinfoP::isOpen());
    VinfoP* second = VinfoP::existing();
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(first.isNull() || !first->isVisible()) << "the first Info window stays open";
    EXPECT_NE(second->windowTitle().indexOf("(0211 "), -1) << second->windowTitle().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return first.isNull(); })) << "the closed Info window stays";
    EXPECT_TRUE(VinfoP::isOpen()) << "the new Info window went with the old one";
    // The rest of the editor (the dump replies the new window asked for) sees it open.
    EXPECT_EQ(Declaration_Module::VinfoP_Win, 1) << "the old Info window took the new one's open count";

    // A description renamed and not sent keeps the window: the walk stops before closing it.
    ctl::click(*second->grid(), 140, 18);
    ASSERT_TRUE(second->renamePanel()->isVisible());
    ctl::key(*second->renamePanel()->field(), Qt::Key_A, "x");
    ctl::click(*second->renamePanel()->okButton(), 5, 5);
    ASSERT_TRUE(second->hasUnsentChanges());
    QPointer<VinfoP> kept = second;
    w.Timer1_Action();
    EXPECT_EQ(DebNewVP::counter(), 211);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_NE(w.Status->text().indexOf("not sent"), -1) << w.Status->text().toStdString();
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(VinfoP::existing(), kept.data());
}

TEST(VPMonitorCompare, DescriptionsCompareWithoutEndSpacesOrCaseAndTheFirstDifferenceIsNamed)
{
    VPTClass m;
    m.PVP.Item_Count_IP = 3;
    m.PVP.Item_Count_VP = 3;
    m.PVP.MostCount = 3;
    for (int i = 0; i < 3; ++i) {
        m.ip_Cnt_No[std::size_t(i)] = 20 + i;
        m.PVP.vp_control_id[std::size_t(i)] = 20 + i;
        m.PVP.vp_subsystem[std::size_t(i)] = 1;
    }
    m.ip_String = {"Swell", "Drawbar 1", "Leak"};
    m.PVP.vp_DescriptionSh = {" SWELL ", "drawbar 1", "Leak"};
    EXPECT_EQ(DebNewVP::compareTitle(m.PVP, m, 7), "OK 7");
    m.PVP.vp_DescriptionSh[1] = "Drawbar 2";
    m.PVP.vp_DescriptionSh[2] = "Other";
    EXPECT_EQ(DebNewVP::compareTitle(m.PVP, m, 7), "BAD  7 1");
    m.PVP.MostCount = 0;
    EXPECT_EQ(DebNewVP::compareTitle(m.PVP, m, 7), "OK 7");

    // Rows the table does not fill show the number and the description only; a subsystem
    // outside 0-12 shows no name.
    PVP_Class v;
    v.Item_Count_VP = 1;
    v.MostCount = 2;
    v.vp_subsystem[0] = 13;
    v.vp_DescriptionSh[1] = "Extra";
    const auto rows = DebNewVP::listRows(v);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][4], "");
    EXPECT_EQ(rows[1], (DebNewVP::Row{"2", "", "Extra", "", "", ""}));
}
