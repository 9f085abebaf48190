// The pattern and intonation selectors on the whole editor and the simulated instrument, with real
// mouse and key events: the arpeggiator's Shift Pattern and Velocity Pattern controls and the
// program-common "Intonation" control open them; a row click applies the object to the control
// it was opened for (edit buffer, parameter message, the instrument's copy), a slot without an
// object too; "SELECT NONE " applies none and closes; the views, the library panel, the
// row menu's paste (asked first over a stored object), a pattern written through the save
// dialog, and notes from the instrument reaching the shift selector's hidden editor.
#include "app/CommandModule.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LibControl.h"
#include "controls/PopupMenu.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpPanel.h"
#include "editors/ccseq/CCSSelect.h"
#include "editors/master/New_MasterControls.h"
#include "editors/patterns/PattShiftControl.h"
#include "editors/select/ArpSelect.h"
#include "editors/select/ObjectSelectMenu.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/PatternSelectors.h"
#include "editors/write/WriteObj.h"
#include "model/EditBufferTestImages.h"
#include "controls/LCDClass.h"
#include "support/SimulatedInstrument.h"
#include "support/WhileOpen.h"
#include "editors/write/WritePresets.h"
#include "model/Arp_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjectClipboards.h"
#include "model/Program_Banks_Module.h"
#include "model/StepPattern.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"

#include <QApplication>
#include <functional>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

constexpr int kChannel = 1; // the musician's channel 2

platform::ByteBuffer pattern(const std::string& name, const std::vector<Int>& steps)
{
    return StepPattern::image(name, steps.data(), Int(steps.size()));
}

platform::ByteBuffer table(const std::string& name)
{
    std::string n = name;
    n.resize(20, '\0');
    platform::ByteBuffer image = platform::ByteBuffer::fromString(n);
    image.append(platform::ByteBuffer(24));
    for (std::size_t i = 20; i < image.size(); ++i)
        image.setByte(i, int(i % 100));
    return image;
}

// An arpeggiator block in classic mode, its shift mode on "pattern" and its velocity on
// "pattern", so both pattern controls are shown.
platform::ByteBuffer arpBlock()
{
    platform::ByteBuffer b = editbuftest::classicArpBlock();
    b.setByte(18, 6);  // velocity: pattern
    b.setByte(26, 1);  // shift mode: pattern
    b.setByte(41, 0);  // classic
    return b;
}

void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A click on the grid row that lists id (scrolled into view first).
bool clickRow(QvrGridControl& grid, Int id, Qt::MouseButton button = Qt::LeftButton)
{
    for (Int r = 0; r < grid.getRows(); ++r) {
        if (grid.rowValue(r) != id)
            continue;
        grid.SetValue(id, true);
        grid.setRow(-1);
        const QPoint p(int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (r - grid.IndexTop) * grid.RowHeight + 10));
        mouse(&grid, QEvent::MouseButtonPress, p, button);
        mouse(&grid, QEvent::MouseButtonRelease, p, button);
        return grid.GetValue() == id;
    }
    return false;
}

std::vector<Int> listed(const QvrGridControl& grid)
{
    std::vector<Int> ids;
    for (Int r = 0; r < grid.getRows(); ++r)
        ids.push_back(grid.rowValue(r));
    return ids;
}

class PatternSelectorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        D::MtnOBJ->Patt_Shift[4100].CopyFrom(pattern("Rise And Fall", {0, 4, 7, 12, 7, 4}));
        D::MtnOBJ->Patt_Shift[4101].CopyFrom(pattern("Octaves", {0, 12, -12, 24}));
        D::MtnOBJ->Patt_Shift[12].CopyFrom(pattern("Basic Climb", {0, 1, 2, 3}));
        D::MtnOBJ->Patt_Vel[4200].CopyFrom(pattern("Accent Four", {40, -20, -20, -20, 30, -10, -10, -10}));
        D::MtnOBJ->Patt_Vel[4201].CopyFrom(pattern("Soft Ramp", {-40, -30, -20, -10}));
        D::MtnOBJ->Patt_Int[3].CopyFrom(table("Just Major"));
        D::MtnOBJ->Patt_Int[5].CopyFrom(table("Pythagorean"));
        D::MtnOBJ->Patt_Int[200].CopyFrom(table("Beyond The Tables"));
        CommandModule::Select_ProgramChannel(kChannel);
        ASSERT_TRUE(testsupport::settle()) << "the channel's requests and their answers";
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QApplication::processEvents();
        Win_Manage_Module::Mtn_Mode = 0;
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    MtnProgClass& editBuffer(int ch) { return Program_Banks_Module::MtnEDIT[std::size_t(ch)](); }

    // The arpeggiator window on the channel's program, its block received from the instrument.
    ArpEdit& arpWindow()
    {
        sim().arpBlocks[kChannel] = arpBlock();
        ArpEdit::open(Arp_Module::kProgram);
        ArpEdit& w = ArpEdit::instance();
        w.Event_Activate();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return editBuffer(kChannel).DAT_ARP == sim().arpBlocks[kChannel]; }));
        EXPECT_TRUE(w.control(15)->Visible);
        EXPECT_TRUE(w.control(21)->Visible);
        return w;
    }
    // A musician's click on an arpeggiator control's value field.
    void clickArpControl(ArpEdit& w, Int p)
    {
        QvrVirPRGCont& c = *w.control(p);
        testsupport::HostDriver(*w.ArpX()).click(c, int(c.width) - 20, int(c.Height) / 2 + 6);
        QApplication::processEvents();
    }
    // The last parameter message the instrument took.
    testsupport::SimulatedInstrument::ParameterMessage last()
    {
        return sim().parameterMessages.empty() ? testsupport::SimulatedInstrument::ParameterMessage{-1, -1, -1, -1, -1, -1, -1}
                                               : sim().parameterMessages.back();
    }

    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(PatternSelectorsTest, TheShiftPatternControlOpensItsSelectorAndARowSetsTheArpeggiator)
{
    ArpEdit& arp = arpWindow();
    clickArpControl(arp, 15);
    PatShiftEdit* w = PatShiftEdit::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(D::PatShiftEdit_win, 1);
    EXPECT_EQ(w->windowTitle(), "Shift Pattern Select");
    EXPECT_EQ(w->DomX, 9);
    EXPECT_EQ(w->Grid->Heading, "Found:");
    EXPECT_EQ(listed(*w->Grid), (std::vector<Int>{12, 4100, 4101}));
    EXPECT_FALSE(w->PSC->isVisible());
    // Once active, the window itself holds the keyboard focus, so that typed keys reach it.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w->isActiveWindow(); }));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w);
    // The relayout of the form size: whole rows, OK and "SELECT NONE " a row above it.
    EXPECT_EQ(w->Grid->height(), 444);
    EXPECT_EQ(w->ExitC->geometry().topLeft(), QPoint(300, 432));
    EXPECT_EQ(w->ButSelNone->y(), 402);

    sim().parameterMessages.clear();
    ASSERT_TRUE(clickRow(*w->Grid, 4100));
    EXPECT_EQ(w->Cur_Obj, 4100);
    EXPECT_EQ(w->MBn, 32);
    EXPECT_EQ(w->MPr, 4);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, kChannel)[15], 4100);
    const auto m = last();
    EXPECT_EQ(m.channel, kChannel);
    EXPECT_EQ(m.msgClass, 1);
    EXPECT_EQ(m.address2, 6);
    EXPECT_EQ(m.parameter, 29);
    EXPECT_EQ(m.value, 4100);
    EXPECT_EQ(sim().arpBlocks[kChannel].uint16(44), 4100);
    EXPECT_EQ(editBuffer(kChannel).DAT_ARP.uint16(44), 4100);
    // An arrow key chooses the next row at once.
    ctl::key(*w->Grid, Qt::Key_Down);
    EXPECT_EQ(sim().arpBlocks[kChannel].uint16(44), 4101);

    // The view button steps Found, A...Z, All, User.
    ctl::click(*w->ButView, 10, 8);
    EXPECT_EQ(w->Grid->Heading, "Sorted A...Z:");
    EXPECT_EQ(w->ButView->Caption, "A...Z");
    EXPECT_EQ(listed(*w->Grid), (std::vector<Int>{12, 4101, 4100}));
    ctl::click(*w->ButView, 10, 8);
    EXPECT_EQ(w->Grid->Heading, "All Patterns:");
    EXPECT_EQ(w->ButView->Caption, "All");
    EXPECT_EQ(w->Grid->getRows(), 8191);
    // A slot without a pattern is applied like any other: the arpeggiator takes its ID.
    ASSERT_TRUE(clickRow(*w->Grid, 4102));
    EXPECT_EQ(w->Cur_Obj, 4102);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().arpBlocks[kChannel].uint16(44) == 4102; }));
    EXPECT_EQ(last().value, 4102);
    ctl::click(*w->ButView, 10, 8);
    EXPECT_EQ(w->Grid->Heading, "User:");
    EXPECT_EQ(listed(*w->Grid), (std::vector<Int>{4100, 4101}));
    ctl::click(*w->ButView, 10, 8);
    EXPECT_EQ(w->Grid->Heading, "Found:");

    // "SELECT NONE " sets no pattern and closes the window.
    ctl::click(*w->ButSelNone, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(PatShiftEdit::existing(), nullptr);
    EXPECT_EQ(D::PatShiftEdit_win, 0);
    EXPECT_EQ(sim().arpBlocks[kChannel].uint16(44), 0);
    EXPECT_EQ(last().value, 0);
}

TEST_F(PatternSelectorsTest, TheVelocitySelectorShowsTheChosenPatternAndItsLibraryPanel)
{
    ArpEdit& arp = arpWindow();
    clickArpControl(arp, 21);
    PatVelEdit* w = PatVelEdit::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Velocity Pattern Select");
    EXPECT_TRUE(w->PSC->isVisible());
    EXPECT_EQ(w->PSC->pattern().type(), 164);
    EXPECT_EQ(w->Grid->height(), 384);
    EXPECT_EQ(w->size(), QSize(843, 428));
    EXPECT_EQ(w->ExitC->geometry().topLeft(), QPoint(783, 388));
    EXPECT_EQ(w->ButSelNone->y(), 388);

    ASSERT_TRUE(clickRow(*w->Grid, 4200));
    EXPECT_EQ(last().parameter, 7);
    EXPECT_EQ(last().value, 4200);
    EXPECT_EQ(sim().arpBlocks[kChannel].uint16(10), 4200);
    EXPECT_EQ(w->PSC->pattern().length(), 8);
    EXPECT_EQ(w->PSC->pattern().value(0), 40);
    EXPECT_EQ(w->PSC->pattern().value(4), 30);
    EXPECT_EQ(w->PSC->pattern().id(), 4200);
    // A long pattern is loaded into the editor; the window keeps its size and its layout.
    D::MtnOBJ->Patt_Vel[4202].CopyFrom(pattern("Long Line", std::vector<Int>(40, 10)));
    w->GridShow_Type(ObjectSelector::kFound);
    ASSERT_TRUE(clickRow(*w->Grid, 4202));
    EXPECT_EQ(w->PSC->pattern().length(), 40);
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(843, 428));
    EXPECT_EQ(w->ExitC->geometry().topLeft(), QPoint(783, 388));
    EXPECT_EQ(w->PSC->geometry(), QRect(197, 2, 1039, 386));

    // The view button opens the view menu.
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(2); });
    ctl::click(*w->ButView, 10, 8);
    EXPECT_EQ(w->Grid->Heading, "Sorted A...Z:");
    EXPECT_EQ(w->ButView->Caption, "Sorted A...Z");
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(); });
    ctl::click(*w->ButView, 10, 8);
    EXPECT_EQ(w->Grid->Heading, "Sorted A...Z:");

    // MANAGER covers the window with the library panel; "Close" brings list and editor back.
    EXPECT_EQ(w->ButLib->TextColor, QColor(255, 255, 255)) << "white in a new window";
    ctl::click(*w->ButLib, 10, 8);
    EXPECT_TRUE(w->LibC->isVisible());
    EXPECT_EQ(w->LibC->geometry(), QRect(0, 0, w->width(), w->height()));
    EXPECT_FALSE(w->PSC->isVisible());
    EXPECT_FALSE(w->Grid->isVisible());
    EXPECT_EQ(w->ButLib->Caption, "Close");
    w->resize(900, 500);
    QApplication::processEvents();
    EXPECT_EQ(w->LibC->geometry(), QRect(0, 0, 900, 500));
    ctl::click(*w->ButLib, 10, 8);
    EXPECT_FALSE(w->LibC->isVisible());
    EXPECT_TRUE(w->PSC->isVisible());
    EXPECT_TRUE(w->Grid->isVisible());
    EXPECT_EQ(w->ButLib->Caption, "MANAGER");
    EXPECT_EQ(w->ButLib->TextColor, QColor(0xEE, 0xC6, 0x8A));

    // In song mode there is no arpeggiator to set: a choice is only recorded.
    Win_Manage_Module::Mtn_Mode = 2;
    const std::size_t sent = sim().parameterMessages.size();
    ASSERT_TRUE(clickRow(*w->Grid, 4200));
    EXPECT_EQ(sim().parameterMessages.size(), sent);
    EXPECT_EQ(w->PSC->pattern().id(), 4202);
    EXPECT_EQ(w->Cur_Obj, 4200);
    EXPECT_EQ(w->MBn, 32);
    EXPECT_EQ(w->MPr, 104);
    Win_Manage_Module::Mtn_Mode = 0;

    // "SELECT NONE ": no pattern; the editor keeps what it shows.
    ctl::click(*w->ButSelNone, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(sim().arpBlocks[kChannel].uint16(10), 0);
    EXPECT_EQ(PatVelEdit::existing(), nullptr);
    EXPECT_EQ(D::PatVelEdit_win, 0);
}

TEST_F(PatternSelectorsTest, TheIntonationControlOpensItsSelectorForTheProgramOnTheChannel)
{
    PrgCOMM& common = PrgCOMM::instance();
    common.show();
    ASSERT_TRUE(testsupport::settle()) << "the program window's own requests";
    QvrVirPRGCont* control = New_ProgramModule::QVRCOM(400);
    ASSERT_NE(control, nullptr);
    testsupport::HostDriver(common.CMN_Com()).click(*control, int(control->width / 2), int(control->Height / 2));
    QApplication::processEvents();
    PatIntEdit* w = PatIntEdit::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Intonation Select");
    EXPECT_EQ(w->ModeX, 701);
    EXPECT_EQ(w->Channel, kChannel);
    EXPECT_EQ(D::PatIntEdit_win, 1);
    // Tables end at 132: one stored above is not listed, and the User view is empty.
    EXPECT_EQ(listed(*w->Grid), (std::vector<Int>{3, 5}));
    EXPECT_EQ(w->Grid->height(), 364);
    EXPECT_EQ(w->ExitC->geometry().topLeft(), QPoint(324, 360));

    sim().parameterMessages.clear();
    ASSERT_TRUE(clickRow(*w->Grid, 5));
    EXPECT_EQ(editBuffer(kChannel).CMN_E[400], 5);
    EXPECT_EQ(last().channel, kChannel);
    EXPECT_EQ(last().value, 5);
    for (int i = 0; i < 3; ++i)
        ctl::click(*w->ButView, 10, 8);
    EXPECT_EQ(w->Grid->Heading, "User:");
    EXPECT_EQ(w->Grid->getRows(), 0);
    // Escape closes and keeps the choice; keys other than the closing ones leave it open.
    ctl::key(*w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(PatIntEdit::existing(), nullptr);
    EXPECT_EQ(editBuffer(kChannel).CMN_E[400], 5);

    // A fresh opening shows "Found:" again; "SELECT NONE " sends 0 and keeps the record.
    testsupport::HostDriver(common.CMN_Com()).click(*control, int(control->width / 2), int(control->Height / 2));
    QApplication::processEvents();
    w = PatIntEdit::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Grid->Heading, "Found:");
    ASSERT_TRUE(clickRow(*w->Grid, 3));
    // An ID past the control's range is recorded and not taken by the control.
    sim().parameterMessages.clear();
    w->SelectObject(9000);
    EXPECT_EQ(w->Cur_Obj, 9000);
    EXPECT_EQ(w->MBn, 70);
    EXPECT_EQ(w->MPr, 40);
    EXPECT_EQ(editBuffer(kChannel).CMN_E[400], 3);
    EXPECT_TRUE(sim().parameterMessages.empty());
    ctl::click(*w->ButSelNone, 10, 8);
    EXPECT_EQ(editBuffer(kChannel).CMN_E[400], 0);
    EXPECT_EQ(last().value, 0);
    QApplication::processEvents();
    EXPECT_EQ(PatIntEdit::existing(), nullptr);
}

// With the arpeggiator window closed a pick reaches no control: nothing is sent and the data keep
// what they held. The window shows no applied value of its own: the list marks the pick it
// records and the velocity editor the stored pattern picked.
TEST_F(PatternSelectorsTest, APickWithTheArpeggiatorClosedChangesNothingAndTheWindowsShowWhatTheDataHold)
{
    ArpEdit& arp = arpWindow();
    clickArpControl(arp, 15);
    PatShiftEdit* shift = PatShiftEdit::existing();
    ASSERT_NE(shift, nullptr);
    ASSERT_TRUE(clickRow(*shift->Grid, 4100));
    ASSERT_EQ(sim().arpBlocks[kChannel].uint16(44), 4100);
    ctl::click(*shift->ExitC, 10, 8);
    clickArpControl(arp, 21);
    PatVelEdit* velocity = PatVelEdit::existing();
    ASSERT_NE(velocity, nullptr);
    ASSERT_TRUE(clickRow(*velocity->Grid, 4200));
    ASSERT_EQ(sim().arpBlocks[kChannel].uint16(10), 4200);
    ctl::click(*velocity->ExitC, 10, 8);
    QApplication::processEvents();
    ASSERT_EQ(PatVelEdit::existing(), nullptr);

    // The selectors reopen on the channel's arpeggiator, which is then closed.
    ASSERT_TRUE(PatternSelectors::openForArpeggiator(15, Arp_Module::kProgram, kChannel, 0));
    arp.close();
    QApplication::processEvents();
    ASSERT_FALSE(D::ArpEdit_ON);
    shift = PatShiftEdit::existing();
    ASSERT_NE(shift, nullptr);
    const std::size_t sent = sim().parameterMessages.size();
    ASSERT_TRUE(clickRow(*shift->Grid, 4101));
    EXPECT_EQ(sim().parameterMessages.size(), sent);
    EXPECT_EQ(sim().arpBlocks[kChannel].uint16(44), 4100);
    EXPECT_EQ(editBuffer(kChannel).DAT_ARP.uint16(44), 4100);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, kChannel)[15], 4100);
    EXPECT_EQ(shift->Cur_Obj, 4101);
    EXPECT_EQ(shift->Grid->GetValue(), 4101);
    EXPECT_FALSE(shift->PSC->isVisible());
    ctl::click(*shift->ExitC, 10, 8);
    QApplication::processEvents();

    ASSERT_TRUE(PatternSelectors::openForArpeggiator(21, Arp_Module::kProgram, kChannel, 0));
    velocity = PatVelEdit::existing();
    ASSERT_NE(velocity, nullptr);
    ASSERT_TRUE(clickRow(*velocity->Grid, 4201));
    EXPECT_EQ(sim().parameterMessages.size(), sent);
    EXPECT_EQ(sim().arpBlocks[kChannel].uint16(10), 4200);
    EXPECT_EQ(editBuffer(kChannel).DAT_ARP.uint16(10), 4200);
    EXPECT_EQ(velocity->Cur_Obj, 4201);
    EXPECT_EQ(velocity->Grid->GetValue(), 4201);
    EXPECT_EQ(velocity->PSC->pattern().id(), 4201);
    EXPECT_EQ(velocity->PSC->pattern().length(), 4);
    EXPECT_EQ(velocity->PSC->pattern().value(0), -40);
    EXPECT_EQ(velocity->PSC->pattern().value(3), -10);

    // The arpeggiator window, opened again, shows the patterns the channel still has.
    ctl::click(*velocity->ExitC, 10, 8);
    QApplication::processEvents();
    ArpEdit::open(Arp_Module::kProgram);
    ArpEdit& again = ArpEdit::instance();
    again.Event_Activate();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer(kChannel).DAT_ARP == sim().arpBlocks[kChannel]; }));
    EXPECT_EQ(again.control(15)->mValue, 4100);
    EXPECT_EQ(again.control(21)->mValue, 4200);
}

TEST_F(PatternSelectorsTest, APasteOverAStoredPatternIsSentOnceWithNoQuestion)
{
    ArpEdit& arp = arpWindow();
    clickArpControl(arp, 15);
    PatShiftEdit* w = PatShiftEdit::existing();
    ASSERT_NE(w, nullptr);
    std::vector<std::string> shown;
    std::optional<int64_t> answer = 1;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) {
        shown.clear();
        for (const auto& c : root.children)
            shown.push_back(c.caption);
        return answer;
    });
    ASSERT_TRUE(clickRow(*w->Grid, 4101, Qt::RightButton)); // Copy "Octaves"
    EXPECT_EQ(shown, (std::vector<std::string>{"Copy Octaves", "-", "Delete Octaves"}));
    ASSERT_NE(ObjectClipboards::held(163), nullptr);

    // The paste the user chose over "Rise And Fall": nothing asked, written once, shown in the
    // list and applied again.
    answer = 2;
    sim().transferObjects.clear();
    const std::size_t asked = testsupport::shownMessages().size();
    ASSERT_TRUE(clickRow(*w->Grid, 4100, Qt::RightButton));
    EXPECT_EQ(testsupport::shownMessages().size(), asked);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->Patt_Shift[4100].Name() == testsupport::heldName("Octaves"); }, 30000));
    EXPECT_EQ(sim().transferObjects.count({163, 4100}), 1u);
    EXPECT_EQ(w->rowCaption(4100, 1), testsupport::heldName("Octaves")); // as the instrument holds it
    EXPECT_EQ(sim().arpBlocks[kChannel].uint16(44), 4100);

    // A paste into an empty slot: its menu is that of any slot.
    ctl::click(*w->ButView, 10, 8);
    ctl::click(*w->ButView, 10, 8); // All
    ASSERT_TRUE(clickRow(*w->Grid, 4110, Qt::RightButton));
    EXPECT_EQ(shown, (std::vector<std::string>{"Copy ", "Paste Octaves", "-", "Delete "}));
    EXPECT_EQ(testsupport::shownMessages().size(), asked);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->Patt_Shift[4110].OK(); }, 30000));
}

// A pattern deleted from the row menu, once the instrument has deleted it, leaves the open
// selector listing every slot, the emptied one among them.
TEST_F(PatternSelectorsTest, ADeletedPatternLeavesTheSelectorListingEverySlot)
{
    ArpEdit& arp = arpWindow();
    clickArpControl(arp, 15);
    PatShiftEdit* w = PatShiftEdit::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Grid->Heading, "Found:");
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) {
        return std::optional<int64_t>(ObjectSelectMenu::kDelete);
    });
    testsupport::setMessageAnswer(1); // "Yes"
    ASSERT_TRUE(clickRow(*w->Grid, 4101, Qt::RightButton));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !D::MtnOBJ->Patt_Shift[4101].OK(); }, 30000));
    EXPECT_EQ(w->Grid->Heading, "All Patterns:");
    EXPECT_EQ(w->ButView->Caption, "All");
    EXPECT_EQ(w->Grid->getRows(), 8191);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(); });
}

TEST_F(PatternSelectorsTest, NotesFromTheInstrumentReachTheHiddenEditorsOfTheSelectorsWhenTheirKeysAreOn)
{
    ArpEdit& arp = arpWindow();
    clickArpControl(arp, 15);
    PatShiftEdit* w = PatShiftEdit::existing();
    ASSERT_NE(w, nullptr);
    const Int before = w->PSC->pattern().value(0);
    // Key entry off: a note changes nothing.
    sim().send(std::string("\x90\x48\x64", 3));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0; })) << "the note arrives";
    testsupport::pumpFor(50); // and nothing may come of it a while later
    EXPECT_EQ(w->PSC->pattern().value(0), before);
    // Key entry on: note 72 enters +8 into the current step.
    w->PSC->ButF[5]->Click(); // the panel is hidden in this window: its button is pressed from code
    ASSERT_TRUE(w->PSC->acceptArpKey());
    sim().send(std::string("\x90\x48\x64", 3));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w->PSC->pattern().value(0) == 8; }, 30000));
    EXPECT_FALSE(w->PSC->isVisible());
    w->close();
    QApplication::processEvents();
    // A closed selector is not built again by a note.
    sim().send(std::string("\x90\x40\x64", 3));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0; })) << "the note arrives";
    testsupport::pumpFor(50); // and nothing may come of it a while later
    EXPECT_EQ(PatShiftEdit::existing(), nullptr);

    // The arpeggiator preset selector's hidden editor takes notes the same way.
    ArpSelect& presets = ArpSelect::instance();
    presets.ShowArpSelect(701, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(D::ArpSelect_win);
    presets.PSC->ButF[5]->Click(); // the panel is hidden in this window: its button is pressed from code
    sim().send(std::string("\x90\x3C\x64", 3));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return presets.PSC->pattern().value(0) == -4; }, 30000));
    EXPECT_FALSE(presets.PSC->isVisible());
}

TEST_F(PatternSelectorsTest, APatternWrittenFromTheVelocityEditorIsListedAndChosen)
{
    ArpEdit& arp = arpWindow();
    clickArpControl(arp, 21);
    PatVelEdit* w = PatVelEdit::existing();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(clickRow(*w->Grid, 4200));
    w->PSC->SetValue(1, 25);
    // The write dialog stores the edited pattern under a new ID; the selector lists every ID and
    // applies the written one.
    D::MtnOBJ->Patt_Vel[4300].CopyFrom(w->PSC->RenderPattern());
    tellAll(&StoredObjectViews::Views::objectWritten, Int(164), Int(4300));
    EXPECT_EQ(w->Grid->Heading, "All Patterns:");
    EXPECT_EQ(w->Cur_Obj, 4300);
    EXPECT_EQ(sim().arpBlocks[kChannel].uint16(10), 4300);
    EXPECT_EQ(w->PSC->pattern().value(1), 25);
}

TEST_F(PatternSelectorsTest, APresetWrittenFromTheStepEditorIsListedAndChosenInItsOpenSelector)
{
    // The step editor's Write saves arpeggiator and CC-sequencer presets through the save dialog
    // of minor objects too; the open selector of the kind lists every ID and chooses the written
    // one, and a selector of another kind is left as it was.
    struct Case {
        const char* what;
        Int type;
        std::function<ObjectSelector&()> open;
    };
    const Case cases[] = {
        {"arp preset", 168,
         [] () -> ObjectSelector& {
             // A control of range 0-8191 takes the choice, as the arpeggiator panel's does.
             ArpSelect::instance().ShowArpSelect(701, New_MasterModule::MSTPAR(3162));
             return ArpSelect::instance();
         }},
        {"CC sequencer preset", 174,
         [] () -> ObjectSelector& {
             CCSSelect::instance().ShowCCSSelect(0, nullptr);
             return CCSSelect::instance();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectSelector& w = c.open();
        QApplication::processEvents();
        ASSERT_TRUE(w.isVisible());
        ASSERT_NE(w.Grid, nullptr);
        const std::string before = w.Grid->Heading;
        tellAll(&StoredObjectViews::Views::objectWritten, Int(164), Int(4301));
        EXPECT_EQ(w.Grid->Heading, before) << "another kind's write leaves the list";
        EXPECT_NE(w.Cur_Obj, 4301);
        tellAll(&StoredObjectViews::Views::objectWritten, c.type, Int(4300));
        EXPECT_EQ(w.Grid->Heading, "All Presets:");
        EXPECT_EQ(w.Cur_Obj, 4300);
        w.close();
        QApplication::processEvents();
    }
}

TEST_F(PatternSelectorsTest, ThePanelsSaveArpOpensTheArpPresetWriteWithTheShownName)
{
    ArpEdit& arp = arpWindow();
    ArpPanel& panel = *arp.ArpX();
    panel.aLCD->Caption[0] = "Bounce";
    bool shown = false;
    QString name;
    testsupport::whenShown<WriteARP>([&](WriteARP& d) {
        name = d.NameText->text();
        d.CancelB_Action();
    }, shown);
    panel.ButWRITE->Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(name, "Bounce");
}

TEST_F(PatternSelectorsTest, TheLibraryPanelsEditAndMIDIButtonsOpenTheStoredObjectMenus)
{
    ArpEdit& arp = arpWindow();
    clickArpControl(arp, 21);
    PatVelEdit* w = PatVelEdit::existing();
    ASSERT_NE(w, nullptr);
    ctl::click(*w->ButLib, 10, 8);
    ASSERT_TRUE(w->LibC->isVisible());
    LibControl& lib = *w->LibC;
    std::vector<std::string> shown;
    std::optional<int64_t> answer;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) {
        shown.clear();
        for (const auto& c : root.children)
            shown.push_back(c.caption);
        return answer;
    });
    // "Edit" on the bank's chosen pattern: Copy puts it on the velocity patterns' clipboard.
    ASSERT_TRUE(clickRow(*lib.BnGrid, 4201));
    EXPECT_EQ(lib.Cur_obj_Bn, 4201);
    answer = 1;
    ctl::click(*lib.ButEDIT, 10, 8);
    EXPECT_EQ(shown, (std::vector<std::string>{"Copy Soft Ramp", "-", "Delete Soft Ramp"}));
    ASSERT_NE(ObjectClipboards::held(164), nullptr);
    EXPECT_EQ(ObjectClipboards::held(164)->Name(), "Soft Ramp");
    // "MIDI": the kind's receive and send; dismissed, nothing opens.
    answer.reset();
    ctl::click(*lib.ButMIDI, 10, 8);
    EXPECT_EQ(shown, (std::vector<std::string>{"Receive Velocity Pattern Data", "Send Velocity Pattern Data"}));
    EXPECT_EQ(lib.Stat->text().indexOf("not available"), -1);
}
