// The program and multi write dialogs on the whole editor and the simulated instrument, driven by
// real mouse and key events: opened from the main window's WRITE button and from the Edit menu's
// Write, an ID picked by click, keys and typing, a name typed, Write pressed; the instrument then
// holds the program (or multi) under that ID with that name, and the editor has read it back. Off
// line each Write that needs the instrument is refused at once and the dialog stays.
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"
#include "app/TMAIN.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/MainFunctions.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/LateListComboBox.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/write/WriteCommands.h"
#include "editors/write/WritePRG.h"
#include "controls/PBarClass.h"
#include "editors/write/WriteAlg.h"
#include "editors/write/WritePresets.h"
#include "editors/write/WriteSTP.h"
#include "model/WriteDestination.h"
#include "support/LoopTurns.h"
#include "midi/IOClass.h"
#include "midi/Master_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/ObjectModule.h"
#include "midi/PendingWrite.h"
#include "midi/Write_Module.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"
#include "model/MtnClass.h"
#include "support/ArrangementImages.h"
#include "model/ObjectNameTexts.h"
#include "support/BusyMachine.h"
#include "support/JourneyHelpers.h"
#include "support/SearchTurns.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/StoredObject.h"
#include "support/EditorOnSimulator.h"
#include "support/ListRows.h"
#include "support/SampleLibrary.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"
#include "WriteDialogTabs.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include <algorithm>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;

namespace {

using Int64 = int64_t;

std::string msg(testsupport::SimulatedInstrument& sim, std::initializer_list<int> bytes, const std::string& tail = {})
{
    std::string m = sim.header();
    for (int b : bytes)
        m.push_back(char(b));
    m += tail;
    m.push_back(char(0xF7));
    return m;
}

std::string nameField(const std::string& name)
{
    std::string n = name.substr(0, 16);
    n.resize(18, '\0');
    return n;
}

// The name field the instrument holds and answers for a name it was sent: padded with blanks.
std::string heldField(const std::string& name)
{
    std::string n = name.substr(0, 16);
    n.resize(20, ' ');
    return n;
}

std::vector<std::string> sentSince(testsupport::SimulatedInstrument& sim, std::size_t from)
{
    const auto& all = sim.received();
    return {all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end()};
}

// Where a message lies among those sent, or -1.
int indexOf(const std::vector<std::string>& sent, const std::string& m)
{
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (sent[i] == m)
            return int(i);
    return -1;
}

using ctl::typeInto;

// The user picks the third main category of a program write dialog by keys.
void pickTheThirdMainCategory(WritePRG& d)
{
    d.CatMainMenu->setFocus();
    d.CatMainMenu->setCurrentIndex(0);
    ctl::key(*d.CatMainMenu, Qt::Key_Down);
    ctl::key(*d.CatMainMenu, Qt::Key_Down);
}

// Whether the instrument's edit buffer of channel 1 holds the main category cat.
bool instrumentsEditBufferHoldsMainCategory(testsupport::SimulatedInstrument& sim, int cat)
{
    ObjProgramClass p;
    p.CopyFrom(sim.editPrograms[0]);
    return p.CatM() == cat;
}

std::string trimmed(std::string name)
{
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
        name.pop_back();
    return name;
}

// A stored program the instrument's edit buffer holds later in a test: another name than
// opening's and a main category set, not the third (the one the tests choose) and, where
// otherCategory, not opening's either; the last such of stored, or nullptr.
const ObjProgramClass* laterProgram(const TMAIN_Module::IdNames& stored, const ObjProgramClass& opening,
                                    bool otherCategory)
{
    const ObjProgramClass* later = nullptr;
    for (const auto& [id, unused] : stored) {
        const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(id)];
        if (p.CatM() >= 1 && p.CatM() != 3 && (!otherCategory || p.CatM() != opening.CatM()) &&
            trimmed(p.Name()) != trimmed(opening.Name()))
            later = &p;
    }
    return later;
}

using testsupport::clickButton;

namespace rows = testsupport::listrows;

using testsupport::WhileOpen;

class WriteDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        D::CUR_CHANNEL = 0;
        W::Mtn_Mode = 0;
        WriteCommands::install();
        testsupport::addSampleLibrary();
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        // Channel 1 edits the factory's first program, here and on the instrument.
        auto& sim = editor.sim();
        Program_Banks_Module::MtnEDIT[0]().CopyFrom_Obj(D::MtnOBJ->Program[1]);
        Program_Banks_Module::MtnEDIT[0]().Origin.read();
        sim.editPrograms[0] = D::MtnOBJ->Program[1].DATA;
    }
    void TearDown() override
    {
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        TMAIN_Module::setOpener("write-program", nullptr);
        TMAIN_Module::setOpener("write-multi", nullptr);
    }
    // Multi mode, the instrument's edit multi the first multi the store holds; false when it holds
    // none.
    bool inMultiModeOnAStoredMulti()
    {
        W::Mtn_Mode = 1;
        for (Int64 m = 1; m < 8192; ++m)
            if (D::MtnOBJ->Multi[std::size_t(m)].OK()) {
                editor.sim().editMulti = D::MtnOBJ->Multi[std::size_t(m)].DATA;
                return true;
            }
        return false;
    }
    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

TEST_F(WriteDialogs, WriteButtonStoresTheEditedProgramUnderATypedIdAndName)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 4100;
    ASSERT_FALSE(D::MtnOBJ->Program[5000].OK());
    std::size_t opened = 0;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        EXPECT_TRUE(W::Write_Prog_ON);
        EXPECT_EQ(d.windowTitle(), "Write Program");
        EXPECT_EQ(rows::count(*d.BankList), 4096);
        // Opened on the channel's program: row 4, caption and field agree.
        EXPECT_EQ(rows::selected(*d.BankList), 4);
        EXPECT_EQ(d.DestID->text(), "As ID# 4100");
        EXPECT_EQ(d.EFT->text(), "4100");
        EXPECT_EQ(rows::text(*d.BankList, 0, 0), "4096");
        EXPECT_EQ(d.NameText->text().toStdString(), Program_Banks_Module::MtnEDIT[0]->ProgramName());
        // The opening asked for the edit buffer's common part.
        EXPECT_GE(indexOf(sim.received(), msg(sim, {2, 0, 0, 0, 0, 0, 0})), 0);
        opened = sim.received().size();

        // Typing moves the choice only once the number reaches the user area.
        d.EFT->setFocus();
        ctl::key(*d.EFT, Qt::Key_A, QString(), Qt::ControlModifier);
        ctl::key(*d.EFT, Qt::Key_5, "5");
        EXPECT_EQ(d.heldId(), 4100);
        typeInto(*d.EFT, "5000");
        EXPECT_EQ(d.heldId(), 5000);
        EXPECT_EQ(rows::selected(*d.BankList), 904);
        EXPECT_EQ(d.DestID->text(), "As ID# 5000");
        typeInto(*d.NameText, "My Pad");
        clickButton(*d.WriteB);
    });
    clickButton(*bank->mButWRITE);
    ASSERT_TRUE(user.ran());
    // The editor follows the write once the instrument has confirmed it.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    EXPECT_FALSE(WritePRG::isOpen());
    EXPECT_FALSE(W::Write_Prog_ON);

    // Save-as, change-program and the fetch of the stored program, in that order.
    const auto sent = sentSince(sim, opened);
    const int saveAs = indexOf(sent, msg(sim, {2, 39, 8, 0, 0, 0, 17}, nameField("My Pad")));
    const int change = indexOf(sent, msg(sim, {0x20, 0, 39, 8}));
    ASSERT_GE(saveAs, 0);
    EXPECT_GT(change, saveAs);
    EXPECT_GT(int(sent.size()), change + 1); // the fetch follows
    // The instrument holds the channel's program under 5000 with that name, and so does the store.
    ASSERT_TRUE(sim.transferObjects.count({138, 5000}));
    EXPECT_EQ((sim.transferObjects[{138, 5000}].name), heldField("My Pad"));
    ASSERT_TRUE(D::MtnOBJ->Program[5000].OK());
    EXPECT_EQ(trimmed(D::MtnOBJ->Program[5000].Name()), "My Pad");
    EXPECT_EQ(D::CUR_Prg[0], 5000);
    ASSERT_FALSE(sim.programChanges.empty());
    EXPECT_EQ(sim.programChanges.back(), std::make_pair(0, 5000));
    // The main window lists the user programs, the new one among them.
    QvrPrgGridControl& grid = *bank->PRGGrid;
    bool listed = false;
    for (Int64 r = 0; r < grid.getRows(); ++r)
        listed = listed || grid.rowValue(r) == 5000;
    EXPECT_TRUE(listed);
    EXPECT_EQ(grid.rowValue(0) >= 4096, true);
}

TEST_F(WriteDialogs, EditMenuWriteOpensTheDialogAndAClickAndKeysPickTheRow)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 12; // a factory program: the proposal is the first free user ID
    D::MtnOBJ->Program[4096].CopyFrom(D::MtnOBJ->Program[1].DATA);
    W::FRMcur = 1;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        EXPECT_EQ(d.heldId(), 4097);
        EXPECT_EQ(rows::text(*d.BankList, 0, 1).toStdString(), D::MtnOBJ->Program[4096].Name());
        EXPECT_EQ(rows::text(*d.BankList, 1, 2), "-----------"); // no program there
        // A click on row 3, then Down twice.
        QTableView& list = *d.BankList;
        list.scrollToTop();
        ASSERT_TRUE(rows::click(list, 3, 1));
        EXPECT_EQ(d.heldId(), 4099);
        EXPECT_EQ(d.EFT->text(), "4099");
        ctl::key(list, Qt::Key_Down);
        ctl::key(list, Qt::Key_Down);
        EXPECT_EQ(d.heldId(), 4101);
        EXPECT_EQ(d.DestID->text(), "As ID# 4101");
        // A list left without a selection changes nothing else.
        list.clearSelection();
        EXPECT_EQ(rows::selected(list), -1);
        EXPECT_EQ(d.heldId(), 4101);
        EXPECT_EQ(d.EFT->text(), "4101");
        EXPECT_EQ(d.DestID->text(), "As ID# 4101");
        typeInto(*d.NameText, "Keys");
        // Return presses Write.
        ctl::key(*d.NameText, Qt::Key_Return, "\r");
    });
    App::instance().menuItemChosen("EditWrite");
    ASSERT_TRUE(user.ran());
    // The editor follows the write once the instrument has confirmed it.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(sim.transferObjects.count({138, 4101}));
    EXPECT_EQ(trimmed(D::MtnOBJ->Program[4101].Name()), "Keys");
}

TEST_F(WriteDialogs, TheListFollowsANameTheInstrumentAnswersWhileTheDialogIsOpen)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 4100;
    D::MtnOBJ->Program[4102].CopyFrom(testsupport::programImage("Before", 0, 0, 0, {}, 3));
    const platform::ByteBuffer answered = testsupport::programImage("Answered", 0, 0, 0, {}, 4);
    sim.transferObjects[{138, 4102}] = {"Answered", answered.mid(20, answered.size() - 20)};
    std::size_t opened = 0;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        ASSERT_EQ(rows::text(*d.BankList, 6, 1).trimmed(), "Before");
        ASSERT_TRUE(rows::click(*d.BankList, 6, 1));
        ASSERT_EQ(d.heldId(), 4102);
        const QString typed = d.NameText->text();
        const rows::RowsTold told(*d.BankList);
        // The instrument answers for the listed ID (a read of the stored program).
        ObjectModule::I_O_I().REQUEST_ROM_ONE(138, 4102, 4102, 0, 0);
        ASSERT_TRUE(testsupport::pumpUntil([] {
            return trimmed(D::MtnOBJ->Program[4102].Name()) == "Answered" && !ObjectModule::I_O_I().Receive_ON;
        }));
        opened = sim.received().size();
        // The list is told of the row, which shows the new name; the choice stays.
        EXPECT_TRUE(testsupport::pumpUntil([&] { return told.told(6); }));
        EXPECT_EQ(told.resets(), 0);
        EXPECT_EQ(rows::text(*d.BankList, 6, 1).trimmed(), "Answered");
        EXPECT_EQ(rows::selected(*d.BankList), 6);
        EXPECT_EQ(d.heldId(), 4102);
        EXPECT_EQ(d.EFT->text(), "4102");
        EXPECT_EQ(d.NameText->text(), typed);
        clickButton(*d.CancelB);
    });
    clickButton(*bank->mButWRITE);
    ASSERT_TRUE(user.ran());
    // Nothing was written after the read.
    for (const std::string& m : sentSince(sim, opened))
        EXPECT_NE(uint8_t(m.front()), 0xF0);
}

// One change of the store is one tell to the open dialog's list, however many notices it comes
// through: a program the instrument answers (the transfer's list change and the received program)
// and a deletion it confirms (the list change and the deletion).
TEST_F(WriteDialogs, OneChangeOfTheStoreIsToldToTheOpenListOnce)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 4100;
    D::MtnOBJ->Program[4102].CopyFrom(testsupport::programImage("Before", 0, 0, 0, {}, 3));
    D::MtnOBJ->Program[4103].CopyFrom(testsupport::programImage("Going", 0, 0, 0, {}, 3));
    const platform::ByteBuffer answered = testsupport::programImage("Answered", 0, 0, 0, {}, 4);
    sim.transferObjects[{138, 4102}] = {"Answered", answered.mid(20, answered.size() - 20)};
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        ASSERT_TRUE(rows::click(*d.BankList, 6, 1));
        {
            const rows::RowsTold told(*d.BankList);
            ObjectModule::I_O_I().REQUEST_ROM_ONE(138, 4102, 4102, 0, 0);
            ASSERT_TRUE(testsupport::pumpUntil([&] { return told.told(6) && !ObjectModule::I_O_I().Receive_ON; }));
            testsupport::settle();
            EXPECT_EQ(told.times(6), 1);
            EXPECT_EQ(rows::text(*d.BankList, 6, 1).trimmed(), "Answered");
        }
        {
            const rows::RowsTold told(*d.BankList);
            Master_Module::DeleteConfirmed(2, 4103);
            ASSERT_TRUE(testsupport::pumpUntil([&] { return told.told(7); }));
            testsupport::settle();
            EXPECT_EQ(told.times(7), 1);
            EXPECT_TRUE(rows::text(*d.BankList, 7, 1).trimmed().isEmpty());
        }
        EXPECT_EQ(rows::selected(*d.BankList), 6);
        EXPECT_EQ(d.heldId(), 4102);
        clickButton(*d.CancelB);
    });
    clickButton(*bank->mButWRITE);
    ASSERT_TRUE(user.ran());
}

TEST_F(WriteDialogs, CancelEscapeAndAnIdOutsideTheUserAreaSendNothing)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 4200;
    std::size_t opened = 0;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        opened = sim.received().size();
        typeInto(*d.EFT, "300");
        EXPECT_EQ(d.heldId(), 4200); // below the range: the choice stays
        clickButton(*d.WriteB);
        EXPECT_TRUE(d.isVisible());
        typeInto(*d.EFT, "9999");
        EXPECT_EQ(d.EFT->text(), "8191");
        EXPECT_EQ(rows::selected(*d.BankList), 4095);
        ctl::key(d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()); // Escape is not Cancel
        typeInto(*d.EFT, "");
        ctl::key(*d.EFT, Qt::Key_Backspace);
        clickButton(*d.WriteB); // an empty field: nothing
        EXPECT_TRUE(d.isVisible());
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
    // No SysEx at all: no save-as, no program change, no fetch (the main window, active again,
    // only tells the instrument its mode by parameter message).
    for (const std::string& m : sentSince(sim, opened))
        EXPECT_NE(uint8_t(m.front()), 0xF0);
    EXPECT_FALSE(W::Write_Prog_ON);
    EXPECT_FALSE(WritePRG::exists()); // a closed dialog is gone; the next opening starts afresh
}

// Return presses the button that has the focus: Tab from the ID field past Write to Cancel, then
// Return, closes the dialog and writes nothing.
TEST_F(WriteDialogs, ReturnOnCancelReachedWithTabCancelsAndWritesNothing)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 4200;
    std::size_t opened = 0;
    bool reached = false;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        opened = sim.received().size();
        reached = testsupport::events::tabToAndReturn(d, d.EFT, d.CancelB);
        ASSERT_TRUE(reached);
        EXPECT_FALSE(d.isVisible()) << "Return on Cancel left the dialog open";
        if (d.isVisible())
            clickButton(*d.CancelB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
    for (const std::string& m : sentSince(sim, opened))
        EXPECT_NE(uint8_t(m.front()), 0xF0) << "something was written";
    EXPECT_FALSE(PendingWrite::waiting());
    EXPECT_FALSE(W::Write_Prog_ON);
}

// Tab goes from field to field round the program and the multi dialog and never moves the
// destination nor scrolls the list sideways; a letter typed once Tab has reached the name goes
// into the name, and Return then writes to the ID chosen before the Tabs.
TEST_F(WriteDialogs, TabGoesFromFieldToFieldAndReturnWritesToTheChosenId)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 4100;
    const auto typeAfterTabs = [](WriteDialogFrame& d) {
        writetabs::tabsKeepTheChoice(d, d.windowTitle().toStdString().c_str());
        for (int i = 0; i < 20 && d.focusWidget() != d.NameText; ++i)
            testsupport::events::keyPress(d.focusWidget(), Qt::Key_Tab, "\t");
        ASSERT_EQ(d.focusWidget(), d.NameText);
        d.NameText->selectAll();
        for (const char c : std::string("Tabbed"))
            testsupport::events::keyPress(d.NameText, Qt::Key(QChar(c).toUpper().unicode()), QString(QChar(c)));
        EXPECT_EQ(d.NameText->text(), "Tabbed");
        testsupport::events::keyPress(d.NameText, Qt::Key_Return, "\r");
    };
    WhileOpen<WritePRG> program([&](WritePRG& d) {
        ASSERT_EQ(d.heldId(), 4100);
        typeAfterTabs(d);
    });
    W::Write_Program();
    ASSERT_TRUE(program.ran());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(sim.transferObjects.count({138, 4100}));
    EXPECT_EQ((sim.transferObjects[{138, 4100}].name), heldField("Tabbed"));
    EXPECT_FALSE(sim.transferObjects.count({138, 4101}));

    ASSERT_TRUE(inMultiModeOnAStoredMulti());
    Int64 proposed = 0;
    WhileOpen<WriteSTP> multi([&](WriteSTP& d) {
        proposed = d.heldId();
        typeAfterTabs(d);
    });
    TMAIN_Module::open("write-multi");
    ASSERT_TRUE(multi.ran());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(sim.transferObjects.count({155, proposed})) << proposed;
    EXPECT_EQ((sim.transferObjects[{155, proposed}].name), heldField("Tabbed"));
    EXPECT_FALSE(sim.transferObjects.count({155, proposed + 1}));
}

TEST_F(WriteDialogs, NameAndCategoriesFollowTheInstrumentAndAMenuChangeReachesItsEditBuffer)
{
    auto& sim = editor.sim();
    // The instrument's edit buffer holds another program than the editor's.
    const auto stored = TMAIN_Module::storedPrograms(2, 4095);
    ASSERT_FALSE(stored.empty());
    const ObjProgramClass& other = D::MtnOBJ->Program[std::size_t(stored.back().first)];
    sim.editPrograms[0] = other.DATA;
    const std::string instrumentName = trimmed(other.Name());
    ASSERT_NE(instrumentName, Program_Banks_Module::MtnEDIT[0]->ProgramName());
    D::CUR_Prg[0] = 4300;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        ASSERT_TRUE(testsupport::pumpUntil([&] { return trimmed(d.NameText->text().toStdString()) == instrumentName; }));
        const Int64 catM = other.CatM();
        EXPECT_EQ(d.CatMainMenu->currentIndex(), int(std::max<Int64>(catM, 1) - 1));
        EXPECT_EQ(d.CatSubMenu->itemText(0), "--------");
        // The user picks the third main category: the edit buffer on the instrument gets it.
        pickTheThirdMainCategory(d);
        EXPECT_EQ(d.CatMainMenu->currentIndex(), 2);
        EXPECT_EQ(d.C_pCat, 3);
        EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramCatM, 3);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentsEditBufferHoldsMainCategory(sim, 3); }));
        EXPECT_EQ(trimmed(d.NameText->text().toStdString()), instrumentName); // the name stays as it was
        clickButton(*d.WriteB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
    // The editor follows the write once the instrument has confirmed it.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(D::MtnOBJ->Program[4300].OK());
    EXPECT_EQ(D::MtnOBJ->Program[4300].CatM(), 3);
}

// A name typed and a category chosen in the open dialog stay until Write or Cancel: the
// instrument's answer for another channel's program, and a later answer for the dialog's own
// channel, leave them as the user left them (before anything was typed, the answer to the
// opening shows its name).
TEST_F(WriteDialogs, ANameTypedAndACategoryChosenStayWhenProgramsArriveLater)
{
    auto& sim = editor.sim();
    const auto stored = TMAIN_Module::storedPrograms(2, 4095);
    ASSERT_GE(stored.size(), 3u);
    const ObjProgramClass& opening = D::MtnOBJ->Program[std::size_t(stored.back().first)];
    const ObjProgramClass& otherChannel = D::MtnOBJ->Program[std::size_t(stored[stored.size() - 2].first)];
    // The instrument's edit buffer later holds a program of another main category than the one chosen.
    const ObjProgramClass* later = laterProgram(stored, opening, false);
    ASSERT_NE(later, nullptr);
    const std::string openingName = trimmed(opening.Name());
    const std::string otherName = trimmed(otherChannel.Name());
    const std::string laterName = trimmed(later->Name());
    ASSERT_NE(openingName, Program_Banks_Module::MtnEDIT[0]->ProgramName());
    sim.editPrograms[0] = opening.DATA;
    sim.editPrograms[1] = otherChannel.DATA;
    D::CUR_Prg[0] = 4300;
    auto editName = [](int channel) {
        const auto& edit = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
        return edit ? trimmed(edit->ProgramName()) : std::string();
    };
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        ASSERT_TRUE(testsupport::pumpUntil([&] { return trimmed(d.NameText->text().toStdString()) == openingName; }));
        d.NameText->setFocus();
        typeInto(*d.NameText, "Typed Here");
        ASSERT_EQ(d.NameText->text(), "Typed Here");

        // Channel 2's program arrives.
        ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 1));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editName(1) == otherName; }));
        EXPECT_EQ(d.NameText->text(), "Typed Here");

        // The user picks the third main category; the instrument has it in its edit buffer.
        pickTheThirdMainCategory(d);
        ASSERT_EQ(d.CatMainMenu->currentIndex(), 2);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentsEditBufferHoldsMainCategory(sim, 3); }));

        // The channel's own program arrives again, changed on the instrument meanwhile.
        sim.editPrograms[0] = later->DATA;
        ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editName(0) == laterName; }));
        EXPECT_EQ(d.NameText->text(), "Typed Here");
        EXPECT_EQ(d.CatMainMenu->currentIndex(), 2);
        EXPECT_EQ(d.C_pCat, 3);
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
}

// What the dialog shows is what is written: a category chosen there before the channel's
// program came again from the instrument with another one is the written program's, as the
// typed name is.
TEST_F(WriteDialogs, TheChosenCategoryIsWrittenAfterTheChannelsProgramArrivesAgain)
{
    auto& sim = editor.sim();
    const auto stored = TMAIN_Module::storedPrograms(2, 4095);
    ASSERT_GE(stored.size(), 2u);
    const ObjProgramClass& opening = D::MtnOBJ->Program[std::size_t(stored.back().first)];
    const ObjProgramClass* later = laterProgram(stored, opening, false);
    ASSERT_NE(later, nullptr);
    const std::string openingName = trimmed(opening.Name());
    const std::string laterName = trimmed(later->Name());
    sim.editPrograms[0] = opening.DATA;
    D::CUR_Prg[0] = 4300;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        ASSERT_TRUE(testsupport::pumpUntil([&] { return trimmed(d.NameText->text().toStdString()) == openingName; }));
        d.NameText->setFocus();
        typeInto(*d.NameText, "Chosen");
        pickTheThirdMainCategory(d);
        ASSERT_EQ(d.CatMainMenu->currentIndex(), 2);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentsEditBufferHoldsMainCategory(sim, 3); }));
        sim.editPrograms[0] = later->DATA;
        ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0));
        ASSERT_TRUE(testsupport::pumpUntil(
            [&] { return trimmed(Program_Banks_Module::MtnEDIT[0]->ProgramName()) == laterName; }));
        ASSERT_EQ(d.CatMainMenu->currentIndex(), 2);
        clickButton(*d.WriteB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(D::MtnOBJ->Program[4300].OK());
    EXPECT_EQ(trimmed(D::MtnOBJ->Program[4300].Name()), "Chosen");
    EXPECT_EQ(D::MtnOBJ->Program[4300].CatM(), 3);
    ASSERT_TRUE(sim.transferObjects.count({138, 4300}));
    ObjProgramClass written;
    written.CopyFrom(sim.editPrograms[0]);
    EXPECT_EQ(written.CatM(), 3);
}

// Cancel gives the edit buffer back the categories it held before the menus changed them, but
// a program the instrument answered for the channel since keeps its own.
TEST_F(WriteDialogs, CancelLeavesTheCategoriesOfAProgramThatArrivedAfterTheMenusChanged)
{
    auto& sim = editor.sim();
    const auto stored = TMAIN_Module::storedPrograms(2, 4095);
    ASSERT_GE(stored.size(), 2u);
    const ObjProgramClass& opening = D::MtnOBJ->Program[std::size_t(stored.back().first)];
    const ObjProgramClass* later = laterProgram(stored, opening, true);
    ASSERT_NE(later, nullptr);
    const std::string openingName = trimmed(opening.Name());
    const std::string laterName = trimmed(later->Name());
    sim.editPrograms[0] = opening.DATA;
    D::CUR_Prg[0] = 4300;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        ASSERT_TRUE(testsupport::pumpUntil([&] { return trimmed(d.NameText->text().toStdString()) == openingName; }));
        pickTheThirdMainCategory(d);
        ASSERT_EQ(d.CatMainMenu->currentIndex(), 2);
        sim.editPrograms[0] = later->DATA;
        ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0));
        ASSERT_TRUE(testsupport::pumpUntil(
            [&] { return trimmed(Program_Banks_Module::MtnEDIT[0]->ProgramName()) == laterName; }));
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramCatM, later->CatM());
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramCatS, later->CatS());
    // Nothing was sent to put another program's categories on it.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !PendingWrite::waiting(); }));
    ObjProgramClass held;
    held.CopyFrom(sim.editPrograms[0]);
    EXPECT_EQ(held.CatM(), later->CatM());
}

// The dialog writes the channel it opened for: its menus, its Write and its Cancel stay with
// that channel's edit buffer though the current channel changes while it is open.
TEST_F(WriteDialogs, TheDialogKeepsToItsChannelWhenTheCurrentChannelChanges)
{
    const auto& edit0 = Program_Banks_Module::MtnEDIT[0];
    const auto& edit1 = Program_Banks_Module::MtnEDIT[1];
    ASSERT_TRUE(edit0 && edit1);
    const auto stored = TMAIN_Module::storedPrograms(2, 4095);
    ASSERT_FALSE(stored.empty());
    const ObjProgramClass& second = D::MtnOBJ->Program[std::size_t(stored.back().first)];
    auto& sim = editor.sim();
    sim.editPrograms[1] = second.DATA;
    const Int64 before0 = edit0->ProgramCatM;
    ASSERT_NE(before0, 3);
    D::CUR_CHANNEL = 1;
    D::CUR_Prg[1] = 4300;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        ASSERT_TRUE(testsupport::pumpUntil(
            [&] { return trimmed(d.NameText->text().toStdString()) == trimmed(second.Name()); }));
        D::CUR_CHANNEL = 0; // the current channel changes while the dialog is open
        pickTheThirdMainCategory(d);
        ASSERT_EQ(d.CatMainMenu->currentIndex(), 2);
        EXPECT_EQ(edit1->ProgramCatM, 3);
        EXPECT_EQ(edit0->ProgramCatM, before0);
        d.NameText->setFocus();
        d.NameText->selectAll();
        typeInto(*d.NameText, "Channel Two");
        clickButton(*d.WriteB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(D::MtnOBJ->Program[4300].OK());
    EXPECT_EQ(trimmed(D::MtnOBJ->Program[4300].Name()), "Channel Two");
    EXPECT_EQ(D::MtnOBJ->Program[4300].CatM(), 3);
    EXPECT_EQ(edit0->ProgramCatM, before0);
    D::CUR_CHANNEL = 0;
}

// A key the full name field refuses types nothing: a rename from elsewhere still shows.
TEST_F(WriteDialogs, AKeyTheFullNameFieldRefusedLeavesTheNameFollowingTheProgram)
{
    const std::string full = "Sixteen Chars Ok";
    ASSERT_EQ(full.size(), 16u);
    Write_Module::Change_ProgNameEdit(0, full);
    D::CUR_Prg[0] = 4300;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        ASSERT_TRUE(testsupport::pumpUntil([&] { return d.NameText->text().toStdString() == full; }));
        d.NameText->setFocus();
        d.NameText->end(false);
        ctl::key(*d.NameText, Qt::Key_Z, "z");
        ASSERT_EQ(d.NameText->text().toStdString(), full);
        Write_Module::Change_ProgNameEdit(0, "Renamed Later");
        ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0));
        ASSERT_TRUE(testsupport::pumpUntil(
            [&] { return trimmed(Program_Banks_Module::MtnEDIT[0]->ProgramName()) == "Renamed Later"; }));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return d.NameText->text() == "Renamed Later"; }));
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
}

// The algorithm dialog saves the layer it opened for, though the current channel and layer
// change while it is open.
TEST_F(WriteDialogs, TheAlgorithmDialogSavesTheLayerItOpenedFor)
{
    D::CUR_CHANNEL = 1;
    D::CUR_LAYER = 1;
    Int64 savedChannel = -1, savedLayer = -1;
    const auto installed = Write_Module::AlgorithmSavedAs;
    Write_Module::AlgorithmSavedAs = [&](Int64 channel, Int64 layer, Int64 id) {
        savedChannel = channel;
        savedLayer = layer;
        if (installed)
            installed(channel, layer, id);
    };
    WhileOpen<WriteAlg> user([&](WriteAlg& d) {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        clickButton(*d.WriteB);
    });
    WriteAlg::instance().ShowMe(0, WriteAlg::kWriteEdited);
    Write_Module::AlgorithmSavedAs = installed;
    ASSERT_TRUE(user.ran());
    EXPECT_EQ(savedChannel, 1);
    EXPECT_EQ(savedLayer, 1);
}

TEST_F(WriteDialogs, NamesReachTheInstrumentAsAtMostSixteenSevenBitBytes)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 4400;
    std::size_t opened = 0;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        opened = sim.received().size();
        d.NameText->setText(QString::fromUtf8("Crème brûlée Ωmega pad"));
        clickButton(*d.WriteB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
    const auto sent = sentSince(sim, opened);
    ASSERT_FALSE(sent.empty());
    const std::string& saveAs = sent.front();
    ASSERT_EQ(saveAs.size(), 13u + 18u);
    for (std::size_t i = 1; i + 1 < saveAs.size(); ++i)
        EXPECT_LT(uint8_t(saveAs[i]), 0x80) << i;
    EXPECT_EQ(saveAs.substr(12, 16), std::string("Creme brulee ?me").substr(0, 16));
}

TEST_F(WriteDialogs, ALongerGivenNameShowsWholeWhileTypingStopsAtSixteen)
{
    const std::string given = "Twenty byte name xy";
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        EXPECT_EQ(d.NameText->text().toStdString(), given);
        // Typed at its end, a character more is refused; one less is taken.
        d.NameText->setFocus();
        d.NameText->end(false);
        ctl::key(*d.NameText, Qt::Key_Z, "z");
        EXPECT_EQ(d.NameText->text().toStdString(), given);
        ctl::key(*d.NameText, Qt::Key_Backspace);
        EXPECT_EQ(d.NameText->text().toStdString(), given.substr(0, given.size() - 1));
        typeInto(*d.NameText, "abcdefghijklmnopqrst");
        EXPECT_EQ(d.NameText->text(), "abcdefghijklmnop");
        clickButton(*d.CancelB);
    });
    EXPECT_FALSE(WritePRG::instance().ShowMe(4100, 987, given, 1, 0).written);
    EXPECT_TRUE(user.ran());

    // A loader takes the given name's first 20 bytes into the object it sends.
    std::string twenty = given;
    twenty.resize(20, '\0');
    WhileOpen<WritePRG> program([&](WritePRG& d) { clickButton(*d.WriteB); });
    EXPECT_EQ(WritePRG::instance().ShowMe(4100, 987, given, 1, 0).name, twenty);
    EXPECT_TRUE(program.ran());
    WhileOpen<WriteSTP> multi([&](WriteSTP& d) { clickButton(*d.WriteB); });
    EXPECT_EQ(WriteSTP::instance().ShowMe(0, 988, given, 0).name, twenty);
    EXPECT_TRUE(multi.ran());
}

TEST_F(WriteDialogs, UsageListsTheMultiZonesPlayingTheChosenProgram)
{
    // The sample multi 5 plays program 4500 on its second zone.
    ObjMultiClass& multi5 = D::MtnOBJ->Multi[5];
    ASSERT_TRUE(multi5.OK());
    ASSERT_GE(multi5.FUN_Zone_Count(), 2);
    multi5.Change_Zone_Prg(1, 4500);
    const Int64 played = 4500, multi = 5;
    D::CUR_Prg[0] = 4096;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        EXPECT_EQ(d.height(), WritePRG::kClosedHeight);
        clickButton(*d.MoreB);
        EXPECT_EQ(d.height(), WritePRG::kUsageHeight);
        // The usage of a program no multi plays: the caption and an empty list.
        EXPECT_TRUE(d.StatCap1->text().endsWith(" is used in Setups:"));
        EXPECT_TRUE(d.EditF->toPlainText().isEmpty());
        // Typing the played program's ID repeats the search: the multi's zone is listed.
        typeInto(*d.EFT, QString::number(played));
        EXPECT_TRUE(d.EditF->toPlainText().contains(QString("%1").arg(multi, 4, 10, QChar('0'))));
        EXPECT_TRUE(d.EditF->toPlainText().contains("Zone 2")) << d.EditF->toPlainText().toStdString();
        EXPECT_TRUE(d.StatCap1->text().startsWith(QString::number(played) + "   "));
        // The search moved the bar one step every 16 multis, up to the last.
        EXPECT_EQ(d.pbAR->VAlue, 8191 / 16);
        // "Refresh" searches again, with a turn of the event loop after every multi and every
        // zone: a timer due at once runs on the turn after the first multi, with the bar at its
        // first step.
        {
            const int64_t zones = testsupport::storedMultiZones();
            ASSERT_GE(zones, 2);
            const auto run = testsupport::runSearchWithTurns([&] { clickButton(*d.RefreshB); }, [&] { return d.pbAR->VAlue; });
            EXPECT_EQ(run.barAtFirstTurn, 0);
            EXPECT_GE(run.turns, 8191 + zones);
            EXPECT_EQ(d.pbAR->VAlue, 8191 / 16);
        }
        clickButton(*d.MoreB);
        EXPECT_EQ(d.height(), WritePRG::kClosedHeight);
        // Opening the usage part searches first and then grows the window.
        {
            const auto run = testsupport::runSearchWithTurns([&] { clickButton(*d.MoreB); }, [&] { return d.height(); });
            EXPECT_EQ(run.barAtFirstTurn, WritePRG::kClosedHeight);
            EXPECT_EQ(d.height(), WritePRG::kUsageHeight);
        }
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    EXPECT_TRUE(user.ran());
}

// The dialog's destination is the ID last chosen, whether typed, clamped or clicked; a typed
// number below the user area leaves it as it was.
TEST_F(WriteDialogs, TheProgramDialogsDestinationFollowsEveryChoice)
{
    D::CUR_Prg[0] = 4100;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        EXPECT_EQ(d.C_PrgNo, 4100);
        struct Case {
            QString typed;
            Int64 destination;
        };
        for (const Case& c : {Case{"4096", 4096}, Case{"4095", 4096}, Case{"9000", 8191}, Case{"abc", 8191},
                              Case{"5000", 5000}}) {
            d.EFT->setText(c.typed);
            EXPECT_EQ(d.C_PrgNo, c.destination) << c.typed.toStdString();
            EXPECT_EQ(d.C_PrgNo, d.heldId()) << c.typed.toStdString();
        }
        d.BankList->selectRow(7);
        EXPECT_EQ(d.C_PrgNo, 4103);
        EXPECT_EQ(d.DestID->text(), "As ID# 4103");
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
}

TEST_F(WriteDialogs, TheProgramAndMultiDialogsStandInTheirForms)
{
    D::CUR_Prg[0] = 4096;
    struct Place {
        QWidget* w;
        QRect at;
    };
    WhileOpen<WritePRG> program([&](WritePRG& d) {
        const Place places[] = {
            {d.DestCap, {13, 9, 75, 20}},      {d.EFT, {257, 8, 80, 22}},          {d.BankList, {13, 38, 324, 162}},
            {d.DestID, {373, 9, 157, 20}},     {d.NameCap, {373, 35, 166, 16}},    {d.NameText, {373, 55, 222, 22}},
            {d.CatMainCap, {373, 81, 166, 16}}, {d.CatMainMenu, {373, 101, 224, 20}}, {d.CatSubCapA, {373, 130, 166, 16}},
            {d.CatSubMenu, {373, 151, 224, 20}}, {d.WriteB, {527, 185, 70, 20}},  {d.CancelB, {450, 185, 70, 20}},
            {d.MoreB, {373, 185, 70, 20}},     {d.pbAR, {13, 222, 525, 6}},        {d.StatCap1, {13, 226, 327, 20}},
            {d.EditF, {13, 247, 324, 234}},    {d.RefreshB, {373, 247, 70, 20}},
        };
        for (const Place& p : places)
            EXPECT_EQ(p.w->geometry(), p.at) << p.at.x() << "," << p.at.y();
        EXPECT_EQ(d.EditF->palette().color(QPalette::Base), QColor(215, 215, 215));
        EXPECT_EQ(d.WriteB->nextInFocusChain(), d.CancelB);
        EXPECT_EQ(d.CancelB->nextInFocusChain(), d.MoreB);
        EXPECT_EQ(d.CatSubMenu->nextInFocusChain(), d.CatMainMenu);
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    EXPECT_TRUE(program.ran());

    W::Mtn_Mode = 1;
    WhileOpen<WriteSTP> multi([&](WriteSTP& d) {
        EXPECT_EQ(d.DestID->geometry(), QRect(373, 0, 157, 20));
        EXPECT_EQ(d.NameCap->geometry(), QRect(373, 20, 166, 20));
        EXPECT_EQ(d.NameText->geometry(), QRect(373, 44, 222, 22));
        EXPECT_EQ(d.CancelB->geometry(), QRect(446, 180, 70, 20));
        EXPECT_EQ(d.WriteB->geometry(), QRect(525, 180, 70, 20));
        // Tab goes Write, Cancel, the list, the name, the typed ID.
        std::vector<QWidget*> tabs{d.WriteB};
        for (QWidget* w = d.WriteB->nextInFocusChain(); w != d.WriteB && tabs.size() < 10; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&d) && w->isEnabled())
                tabs.push_back(w);
        EXPECT_EQ(tabs, (std::vector<QWidget*>{d.WriteB, d.CancelB, d.BankList, d.NameText, d.EFT}));
        // The captions, the chosen ID and the name at 12, the list and the buttons at 11, the
        // typed ID in the system's own size.
        EXPECT_EQ(d.DestCap->font().pixelSize(), 12);
        EXPECT_EQ(d.NameText->font().pixelSize(), 12);
        EXPECT_EQ(d.BankList->font().pixelSize(), 11);
        EXPECT_EQ(d.WriteB->font().pixelSize(), 11);
        EXPECT_EQ(d.EFT->font(), QApplication::font(d.EFT));
        clickButton(*d.CancelB);
    });
    TMAIN_Module::open("write-multi");
    EXPECT_TRUE(multi.ran());
}

// The category menus build their lists when they first pop up, not at the dialog's opening;
// their rows and keys serve as before.
TEST_F(WriteDialogs, TheCategoryMenusBuildTheirListsOnlyWhenTheyPopUp)
{
    D::CUR_Prg[0] = 4100;
    WhileOpen<WritePRG> program([&](WritePRG& d) {
        EXPECT_FALSE(controls::LateListComboBox::listBuilt(*d.CatMainMenu));
        EXPECT_FALSE(controls::LateListComboBox::listBuilt(*d.CatSubMenu));
        EXPECT_GT(d.CatMainMenu->count(), 1);
        d.CatMainMenu->showPopup();
        EXPECT_TRUE(controls::LateListComboBox::listBuilt(*d.CatMainMenu));
        EXPECT_EQ(d.CatMainMenu->view()->font(), d.CatMainMenu->font());
        d.CatMainMenu->hidePopup();
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    EXPECT_TRUE(program.ran());
}

// The chosen ID stands in dark blue (light blue on a dark window), drawn as a label styled by a
// sheet drew it; no field of the dialog carries a style sheet, which would build a style of its
// own with every dialog opened.
TEST_F(WriteDialogs, TheChosenIdStandsInItsColourAndNoFieldCarriesAStyleSheet)
{
    D::CUR_Prg[0] = 4100;
    WhileOpen<WritePRG> program([&](WritePRG& d) {
        for (QWidget* w : d.findChildren<QWidget*>())
            EXPECT_TRUE(w->styleSheet().isEmpty()) << w->metaObject()->className();
        const bool darkWindow = d.palette().color(QPalette::Window).lightness() < 128;
        QLabel sheeted(d.DestID->text(), &d);
        sheeted.setGeometry(d.DestID->geometry());
        sheeted.setFont(d.DestID->font());
        sheeted.setStyleSheet(darkWindow ? "color: rgb(150, 190, 255);" : "color: rgb(0, 0, 64);");
        sheeted.show();
        const QImage shown = d.DestID->grab().toImage(), wanted = sheeted.grab().toImage();
        EXPECT_EQ(shown, wanted);
        const QColor ink = darkWindow ? QColor(150, 190, 255) : QColor(0, 0, 64);
        bool inked = false;
        for (int y = 0; y < shown.height() && !inked; ++y)
            for (int x = 0; x < shown.width() && !inked; ++x)
                inked = QColor(shown.pixel(x, y)).rgb() == ink.rgb();
        EXPECT_TRUE(inked);
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    EXPECT_TRUE(program.ran());
}

// Disabled, or on the other window colour, the chosen ID stands as the sheeted label stood.
TEST_F(WriteDialogs, TheChosenIdKeepsTheSheetsColourDisabledAndOnEitherWindow)
{
    D::CUR_Prg[0] = 4100;
    WhileOpen<WritePRG> program([&](WritePRG& d) {
        const bool darkWindow = d.palette().color(QPalette::Window).lightness() < 128;
        QLabel sheeted(d.DestID->text(), &d);
        sheeted.setGeometry(d.DestID->geometry().translated(0, 200));
        sheeted.setFont(d.DestID->font());
        sheeted.setStyleSheet(darkWindow ? "color: rgb(150, 190, 255);" : "color: rgb(0, 0, 64);");
        sheeted.show();
        d.DestID->setEnabled(false);
        sheeted.setEnabled(false);
        EXPECT_EQ(d.DestID->grab().toImage(), sheeted.grab().toImage());
        d.DestID->setEnabled(true);
        sheeted.setEnabled(true);
        d.activateWindow();
        EXPECT_EQ(d.DestID->palette().color(QPalette::Inactive, QPalette::WindowText),
                  d.DestID->palette().color(QPalette::Active, QPalette::WindowText));
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    EXPECT_TRUE(program.ran());
}

// A channel on no stored ID (a library program sent to it) is offered an ID to write to, and the
// dialog, cancelled, leaves it on no stored ID.
TEST_F(WriteDialogs, WriteProgramInSongModeDoesNothingAndProgramZeroIsOfferedAnIDItDoesNotTake)
{
    W::Mtn_Mode = 2;
    W::Write_Program();
    EXPECT_FALSE(WritePRG::exists());
    W::Mtn_Mode = 0;
    D::CUR_Prg[0] = 0;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        EXPECT_GE(d.heldId(), 4096);
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    EXPECT_TRUE(user.ran());
    EXPECT_EQ(D::CUR_Prg[0], 0);
}

TEST_F(WriteDialogs, MultiWriteStoresTheEditMultiUnderTheFirstFreeIdAndTheListShowsIt)
{
    auto& sim = editor.sim();
    ASSERT_TRUE(inMultiModeOnAStoredMulti());
    D::MtnOBJ->Multi[4096].CopyFrom(sim.editMulti);
    D::MtnOBJ->Multi[4097].CopyFrom(sim.editMulti);
    std::size_t opened = 0;
    WhileOpen<WriteSTP> user([&](WriteSTP& d) {
        EXPECT_TRUE(W::Write_Set_ON);
        EXPECT_EQ(d.windowTitle(), "Write Multi");
        EXPECT_EQ(d.heldId(), 4098);
        EXPECT_EQ(rows::selected(*d.BankList), 2);
        EXPECT_EQ(d.DestID->text(), "As ID# 4098");
        opened = sim.received().size();
        typeInto(*d.NameText, "Live Set");
        clickButton(*d.WriteB);
    });
    TMAIN_Module::open("write-multi");
    ASSERT_TRUE(user.ran());
    // The editor follows the write once the instrument has confirmed it.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    EXPECT_FALSE(W::Write_Set_ON);
    const auto sent = sentSince(sim, opened);
    const int saveAs = indexOf(sent, msg(sim, {11, 32, 2, 0, 0, 0, 17}, nameField("Live Set")));
    const int change = indexOf(sent, msg(sim, {0x11, 32, 2}));
    ASSERT_GE(saveAs, 0);
    EXPECT_GT(change, saveAs);
    EXPECT_EQ(sim.currentMulti, 4098);
    ASSERT_TRUE(sim.transferObjects.count({155, 4098}));
    ASSERT_TRUE(D::MtnOBJ->Multi[4098].OK());
    EXPECT_EQ(trimmed(D::MtnOBJ->Multi[4098].Name()), "Live Set");
    // The multi list shows the user view with the written multi in it and no row selected.
    EXPECT_EQ(bank->SpGrid->ModeX, 1);
    EXPECT_EQ(bank->SpGrid->GetValue(), -1) << "a row is selected";
    EXPECT_NE(std::find(bank->SpGrid->UAU.begin(), bank->SpGrid->UAU.end(), 4098), bank->SpGrid->UAU.end());
}

TEST_F(WriteDialogs, CategoriesOutsideTheMenusOpenOnTheirNearestRowsAndLoadersOpenAtTheIdTheyPass)
{
    const struct {
        Int64 mode, id, catM, catS;
        int mainRow, subRow;
        Int64 held;
    } cases[] = {
        {2, 4500, 0, 0, 0, 0, 4500},     // main category 0 shows the first
        {2, 4500, 13, 0, 12, 0, 4500},   // the last main category is the last row
        {2, 4500, 1, 1, 0, 1, 4500},     // a listed sub-category is selected
        {2, 4500, 1, 200, 0, 0, 4500},   // an unknown sub-category shows "--------"
        {2, 4500, 250, 3, 0, 0, 4500},   // a main category above the table still opens
        {987, 6000, 1, 0, 0, 0, 6000},   // the loaders' dialogs open at the ID they pass
        {988, 6000, 1, 0, 0, 0, 6000},
    };
    // The instrument stays quiet, so its edit buffer's common part does not replace what was given.
    editor.sim().setSilent(true);
    ASSERT_FALSE(Program_Banks_Module::categorySub(1, 1).empty());
    ASSERT_FALSE(Program_Banks_Module::categoryMain(13).empty());
    ASSERT_TRUE(Program_Banks_Module::categoryMain(14).empty());
    for (const auto& c : cases) {
        WhileOpen<WritePRG> user([&](WritePRG& d) {
            EXPECT_EQ(d.CatMainMenu->count(), 13);
            EXPECT_EQ(d.CatMainMenu->currentIndex(), c.mainRow) << c.catM;
            EXPECT_EQ(d.CatSubMenu->currentIndex(), c.subRow) << c.catS;
            EXPECT_EQ(d.CatSubMenu->itemText(0), "--------");
            EXPECT_EQ(d.heldId(), c.held) << c.mode;
            clickButton(*d.CancelB);
        });
        const WriteChoice choice = WritePRG::instance().ShowMe(c.id, c.mode, "Name", c.catM, c.catS);
        EXPECT_TRUE(user.ran());
        EXPECT_FALSE(choice.written);
    }
    // A loader's Write hands the choice back and sends nothing.
    auto& sim = editor.sim();
    std::size_t opened = 0;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        opened = sim.received().size();
        typeInto(*d.EFT, "4200");
        clickButton(*d.WriteB);
    });
    const WriteChoice choice = WritePRG::instance().ShowMe(6000, 987, "Loaded Program", 1, 0);
    ASSERT_TRUE(user.ran());
    EXPECT_TRUE(choice.written);
    EXPECT_EQ(choice.id, 4200);
    ASSERT_EQ(choice.name.size(), 20u);
    EXPECT_EQ(choice.name.substr(0, 14), "Loaded Program");
    EXPECT_EQ(choice.name[14], '\0');
    for (const std::string& m : sentSince(sim, opened))
        EXPECT_NE(uint8_t(m.front()), 0xF0);
}

TEST_F(WriteDialogs, AWriteThatNoInstrumentAnswersOrThatIsRefusedKeepsTheChannelsProgramAndItsEdit)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 1;
    TMAIN_Module::Select_Program(0, 1);
    // An edit the musician made: layer 1's level.
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_GE(edit.ProgramLayerNo, 1);
    edit.Store_LayerParameter(0, 76, 101);
    const platform::ByteBuffer edited = edit.Render_Obj();
    const std::string shown = bank->LCD_prg->Caption[0];
    const auto changes = sim.programChanges.size();

    struct Case {
        const char* what;
        std::function<void()> answer; // what the instrument does once the save-as went out
        const char* told;
    };
    const Case cases[] = {
        {"no answer", [] {}, "No instrument answered: program 5000 was not written. Channel 1 keeps its program and your edit."},
        {"another answer, not the write's", [] { MIDI_Module::POLL(); },
         "The instrument did not confirm the write: program 5000 was not written. Channel 1 keeps its program and your edit."},
        {"refused", [&] { sim.send(msg(sim, {2, 39, 8, 0, 0, 0, 3})); },
         "The instrument did not store program 5000 (error 3). Channel 1 keeps its program and your edit."},
    };
    // The instrument takes the save-as but stores nothing and does not acknowledge it.
    sim.editPrograms.erase(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::closeNotice();
        WhileOpen<WritePRG> user([&](WritePRG& d) {
            typeInto(*d.EFT, "5000");
            clickButton(*d.WriteB);
        });
        clickButton(*bank->mButWRITE);
        ASSERT_TRUE(user.ran());
        ASSERT_TRUE(PendingWrite::waiting());
        c.answer();
        // The watchdog's own time, not a shortcut.
        ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }, PendingWrite::kTimeoutMs + testsupport::kBusyMachineMs));
        EXPECT_EQ(D::CUR_Prg[0], 1);
        EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().Render_Obj(), edited);
        EXPECT_EQ(bank->LCD_prg->Caption[0], shown);
        EXPECT_EQ(sim.programChanges.size(), changes);
        EXPECT_FALSE(D::MtnOBJ->Program[5000].OK());
        ASSERT_TRUE(platform::noticeOpen());
        EXPECT_NE(platform::noticeText().find(c.told), std::string::npos) << platform::noticeText();
    }
}

TEST_F(WriteDialogs, CancelPutsBackTheCategoriesTheMenusChanged)
{
    auto& sim = editor.sim();
    auto& edit = Program_Banks_Module::MtnEDIT[0]();
    const std::string instrumentName = trimmed(D::MtnOBJ->Program[1].Name());
    Int64 before = -1;
    D::CUR_Prg[0] = 4300;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        // Once the instrument's common part has arrived, the menus show its categories.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return trimmed(d.NameText->text().toStdString()) == instrumentName; }));
        before = edit.ProgramCatM;
        d.CatMainMenu->setFocus();
        ctl::key(*d.CatMainMenu, Qt::Key_Down);
        EXPECT_EQ(edit.ProgramCatM, std::max<Int64>(before, 1) + 1); // at once, in the edit buffer
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            ObjProgramClass p;
            p.CopyFrom(sim.editPrograms[0]);
            return p.CatM() == edit.ProgramCatM;
        }));
        clickButton(*d.CancelB);
    });
    W::Write_Program();
    ASSERT_TRUE(user.ran());
    EXPECT_EQ(edit.ProgramCatM, before);
    EXPECT_FALSE(D::MtnOBJ->Program[4300].OK());
    // The instrument's edit buffer gets its category back too.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        ObjProgramClass p;
        p.CopyFrom(sim.editPrograms[0]);
        return p.CatM() == before;
    }));
}

TEST_F(WriteDialogs, InALoadersModeTheMenusChangeOnlyTheChoice)
{
    auto& edit = Program_Banks_Module::MtnEDIT[0]();
    edit.ProgramCatM = 2;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        EXPECT_EQ(d.heldId(), 4096);
        d.CatMainMenu->setFocus();
        ctl::key(*d.CatMainMenu, Qt::Key_Down);
        d.CatSubMenu->setFocus();
        ctl::key(*d.CatSubMenu, Qt::Key_Down);
        EXPECT_EQ(edit.ProgramCatM, 2);
        clickButton(*d.WriteB);
    });
    const WriteChoice choice = WritePRG::instance().ShowMe(12, 988, "Loaded", 4, 0);
    ASSERT_TRUE(user.ran());
    EXPECT_TRUE(choice.written);
    EXPECT_EQ(choice.mainCategory, 5);
    EXPECT_EQ(choice.subCategory, 1);
    EXPECT_EQ(edit.ProgramCatM, 2);
}

// A loader's dialog writes its file's program: the channel's program arriving meanwhile leaves
// its name and categories alone, before anything was typed too.
TEST_F(WriteDialogs, InALoadersModeAProgramArrivingLeavesTheNameAndMenus)
{
    auto& sim = editor.sim();
    const auto stored = TMAIN_Module::storedPrograms(2, 4095);
    ASSERT_FALSE(stored.empty());
    const ObjProgramClass& arriving = D::MtnOBJ->Program[std::size_t(stored.back().first)];
    ASSERT_NE(arriving.CatM(), 4);
    const std::string arrivingName = trimmed(arriving.Name());
    sim.editPrograms[0] = arriving.DATA;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0));
        ASSERT_TRUE(testsupport::pumpUntil(
            [&] { return trimmed(Program_Banks_Module::MtnEDIT[0]->ProgramName()) == arrivingName; }));
        EXPECT_EQ(d.NameText->text(), "Loaded");
        EXPECT_EQ(d.CatMainMenu->currentIndex(), 3);
        clickButton(*d.WriteB);
    });
    const WriteChoice choice = WritePRG::instance().ShowMe(12, 988, "Loaded", 4, 0);
    ASSERT_TRUE(user.ran());
    EXPECT_TRUE(choice.written);
    EXPECT_EQ(trimmed(choice.name), "Loaded");
    EXPECT_EQ(choice.mainCategory, 4);
}

TEST_F(WriteDialogs, AMultiWriteRefusedOrUnansweredChangesNothingAndItsNameGoesAsSevenBitBytes)
{
    auto& sim = editor.sim();
    W::Mtn_Mode = 1;
    sim.editMulti = {}; // the instrument takes the save-as but stores nothing and does not answer
    const Int64 current = D::CUR_SetNo;
    const int currentThere = sim.currentMulti;
    struct Case {
        const char* what;
        std::function<void()> answer;
        const char* told;
    };
    const Case cases[] = {
        // The multi holds no edit: only it is kept.
        {"no answer", [] {}, "No instrument answered: multi 5000 was not written. The current multi is kept."},
        {"refused", [&] { sim.send(msg(sim, {11, 39, 8, 0, 0, 0, 3})); },
         "The instrument did not store multi 5000 (error 3). The current multi is kept."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::closeNotice();
        std::size_t opened = 0;
        WhileOpen<WriteSTP> user([&](WriteSTP& d) {
            opened = sim.received().size();
            typeInto(*d.EFT, "5000");
            d.NameText->setText(QString::fromUtf8("S\u00e8te \u03a9 Live"));
            clickButton(*d.WriteB);
        });
        TMAIN_Module::open("write-multi");
        ASSERT_TRUE(user.ran());
        ASSERT_TRUE(PendingWrite::waiting());
        EXPECT_GE(indexOf(sentSince(sim, opened), msg(sim, {11, 39, 8, 0, 0, 0, 17}, nameField("Sete ? Live"))), 0);
        c.answer();
        ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }, PendingWrite::kTimeoutMs + testsupport::kBusyMachineMs));
        EXPECT_FALSE(D::MtnOBJ->Multi[5000].OK());
        EXPECT_EQ(D::CUR_SetNo, current);
        EXPECT_EQ(sim.currentMulti, currentThere);
        ASSERT_TRUE(platform::noticeOpen());
        EXPECT_NE(platform::noticeText().find(c.told), std::string::npos) << platform::noticeText();
    }
}

// Off line each Write the instrument carries out is refused at once in one line that says nothing
// was written; the dialog stays open with its choice, nothing is sent and nothing waits.
namespace {

struct OffLineRefusal {
    std::string line;
    bool stayed = false, waits = true;
    std::size_t sentBefore = 0, sentAfter = 0;
};

template <class Dialog>
OffLineRefusal refusedWrite(testsupport::SimulatedInstrument& sim, const std::function<void()>& open)
{
    OffLineRefusal r;
    bool ran = false;
    WhileOpen<Dialog> dialog([&](Dialog& d) {
        ran = true;
        platform::closeNotice();
        testsupport::shownMessages().clear();
        r.sentBefore = sim.received().size();
        EXPECT_TRUE(InstrumentPresence::offLine());
        clickButton(*d.WriteB);
        r.sentAfter = sim.received().size();
        r.line = testsupport::shownMessages().size() == 1 ? testsupport::shownMessages().front() : std::string();
        r.waits = PendingWrite::waiting();
        r.stayed = d.isVisible();
        if (d.isVisible())
            clickButton(*d.CancelB);
    });
    open();
    EXPECT_TRUE(ran) << "the dialog did not open";
    return r;
}

} // namespace

TEST_F(WriteDialogs, OffLineEachWriteTheInstrumentCarriesOutIsRefusedAtOnceAndTheDialogStays)
{
    auto& sim = editor.sim();
    ASSERT_TRUE(testsupport::settle());
    sim.setSilent(true);
    InstrumentPresence::waitTimedOut("a test's wait");
    ASSERT_TRUE(InstrumentPresence::offLine());
    W::Mtn_Mode = 1;
    struct Case {
        const char* what; // the start of the refusal's object
        std::function<OffLineRefusal()> run;
    };
    const Case cases[] = {
        {"multi ", [&] { return refusedWrite<WriteSTP>(sim, [] { TMAIN_Module::open("write-multi"); }); }},
        {"algorithm ", [&] { return refusedWrite<WriteAlg>(sim, [] { WriteAlg::instance().ShowMe(0, WriteAlg::kWriteEdited); }); }},
        {"arp preset ", [&] { return refusedWrite<WriteARP>(sim, [] { WriteARP::instance().ShowWrite(33, "My Arp"); }); }},
        {"CC sequencer preset ", [&] { return refusedWrite<WriteCCS>(sim, [] { WriteCCS::instance().ShowWrite(55, "My Steps"); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OffLineRefusal r = c.run();
        EXPECT_EQ(r.line.rfind(std::string("No instrument answered: writing ") + c.what, 0), 0u) << r.line;
        EXPECT_NE(r.line.find("needs the instrument. Nothing was written."), std::string::npos) << r.line;
        EXPECT_TRUE(r.stayed) << "the dialog closed";
        EXPECT_FALSE(r.waits);
        EXPECT_EQ(r.sentAfter, r.sentBefore);
    }
    platform::closeNotice();
}

// A program and a multi written under a short name: from the instrument's confirmation on, the
// store holds the name field the instrument holds and answers (its dumps, its object transfer),
// byte for byte, before the read back and after it; so no list or file shows another name than
// the instrument's, and the read back changes nothing.
TEST_F(WriteDialogs, AProgramAndAMultiWrittenUnderAShortNameHoldTheInstrumentsNameFieldInTheStore)
{
    auto& sim = editor.sim();
    const std::string held = "My Pad" + std::string(14, ' ');
    const auto nameBytes = [](const platform::ByteBuffer& image) { return image.mid(0, 20).toString(); };
    // The dialog opened by `open` writes under 5000 and the name; the read back is held on the
    // wire until the store has been looked at.
    const auto writeAndCompare = [&](const std::function<void()>& open, int dumpType, int transferType,
                                     const std::function<const StoredObject&()> stored) {
        sim.holdBack([](const std::string& a) { return a.size() > 6 && uint8_t(a[5]) == 0x5A; });
        open();
        ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
        ASSERT_TRUE(stored().OK());
        ASSERT_TRUE(sim.objects.count({dumpType, 5000}));
        EXPECT_EQ(nameBytes(sim.objects[{dumpType, 5000}]), held) << "the instrument's dump";
        EXPECT_EQ((sim.transferObjects[{transferType, 5000}].name), held) << "the instrument's object transfer";
        EXPECT_EQ(nameBytes(stored().DATA), held) << "the store, before the read back";
        sim.holdBack({});
        sim.releaseHeld();
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(nameBytes(stored().DATA), held) << "the store, after the read back";
    };
    const auto drive = [](WriteDialogFrame& d) {
        typeInto(*d.EFT, "5000");
        typeInto(*d.NameText, "My Pad");
        clickButton(*d.WriteB);
    };

    D::CUR_Prg[0] = 4100;
    {
        SCOPED_TRACE("program");
        WhileOpen<WritePRG> dialog([&](WritePRG& d) { drive(d); });
        writeAndCompare([&] { clickButton(*bank->mButWRITE); }, 2, 138,
                        []() -> const StoredObject& { return D::MtnOBJ->Program[5000]; });
        EXPECT_TRUE(dialog.ran());
    }
    W::Mtn_Mode = 1;
    sim.editMulti = D::MtnOBJ->Multi[1].OK() ? D::MtnOBJ->Multi[1].DATA : D::MtnOBJ->Multi[2].DATA;
    ASSERT_GE(sim.editMulti.size(), 20u);
    {
        SCOPED_TRACE("multi");
        WhileOpen<WriteSTP> dialog([&](WriteSTP& d) { drive(d); });
        writeAndCompare([] { TMAIN_Module::open("write-multi"); }, 11, 155,
                        []() -> const StoredObject& { return D::MtnOBJ->Multi[5000]; });
        EXPECT_TRUE(dialog.ran());
    }
}

// After a program's write its channel plays the stored program: the channel's edit buffer holds
// the name as the instrument's channel and the store hold it (padded with blanks), so it renders
// as the store holds the program, and the common part the instrument then sends of the channel
// is the buffer's own program: its layers, arpeggiator and pads are not asked for again. The
// name is shown without the blanks. So too for a written multi and the edit multi.
TEST_F(WriteDialogs, AfterAWriteTheEditBufferAndTheEditMultiHoldTheNameTheInstrumentHolds)
{
    auto& sim = editor.sim();
    const std::string held = "My Pad" + std::string(14, ' ');
    const auto drive = [](WriteDialogFrame& d) {
        typeInto(*d.EFT, "5000");
        typeInto(*d.NameText, "My Pad");
        clickButton(*d.WriteB);
    };
    D::CUR_Prg[0] = 4100;
    {
        WhileOpen<WritePRG> dialog([&](WritePRG& d) { drive(d); });
        clickButton(*bank->mButWRITE);
        ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_TRUE(dialog.ran());
    }
    MtnProgClass& edit = *Program_Banks_Module::MtnEDIT[0];
    ASSERT_TRUE(D::MtnOBJ->Program[5000].OK());
    EXPECT_EQ(D::CUR_Prg[0], 5000);
    EXPECT_FALSE(edit.UnsavedEdits);
    EXPECT_EQ(edit.ProgramName(), held);
    EXPECT_EQ(edit.Render_Obj().mid(0, 20), D::MtnOBJ->Program[5000].DATA.mid(0, 20));
    EXPECT_EQ(ObjectNames::shownName(edit.ProgramName()), "My Pad");

    // The instrument's common part of the channel: nothing more is asked for it.
    sim.transport().clearSent();
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0));
    const std::string commonAsked = DumpReq_Module::requestMessage(0, 2, 0, 0, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return sim.transport().pending() == 0 && !sim.transport().sent().empty();
    }));
    ASSERT_TRUE(testsupport::settle());
    int askedAgain = 0, infoAsked = 0;
    for (const std::string& m : sim.transport().sent()) {
        infoAsked += m == DumpReq_Module::requestMessage(0, 2, 0, 4, 0);
        for (int part : {1, 6, 11})
            for (int sub = 0; sub < 32; ++sub)
                if (m == DumpReq_Module::requestMessage(0, 2, 0, part, sub))
                    ++askedAgain;
    }
    EXPECT_EQ(sim.transport().sent().front(), commonAsked);
    EXPECT_EQ(infoAsked, 1) << "the common part's reply was taken";
    EXPECT_EQ(askedAgain, 0) << "the buffer's layers taken for another program's";
    EXPECT_EQ(edit.ProgramName(), held);

    W::Mtn_Mode = 1;
    sim.editMulti = D::MtnOBJ->Multi[1].OK() ? D::MtnOBJ->Multi[1].DATA : D::MtnOBJ->Multi[2].DATA;
    ASSERT_GE(sim.editMulti.size(), 20u);
    {
        WhileOpen<WriteSTP> dialog([&](WriteSTP& d) { drive(d); });
        TMAIN_Module::open("write-multi");
        ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_TRUE(dialog.ran());
    }
    ASSERT_TRUE(D::MtnOBJ->Multi[5000].OK());
    const MultiClass& multi = *Program_Banks_Module::MtnSET;
    EXPECT_EQ(multi.DATA.mid(0, 20).toString(), held);
    EXPECT_EQ(multi.DATA.mid(0, 20), D::MtnOBJ->Multi[5000].DATA.mid(0, 20));
}

// The instrument answers a name padded with blanks (a program written under "My Pad" comes back
// so): the Write dialog's name field shows the name as the musician typed it, without the blanks,
// so a name can be carried on from its end and the field's 16 bytes are the name's own.
TEST_F(WriteDialogs, TheNameFieldShowsANameTheInstrumentPadsWithBlanksWithoutTheBlanks)
{
    auto& sim = editor.sim();
    const std::string held = "My Pad" + std::string(14, ' ');
    for (std::size_t i = 0; i < held.size(); ++i)
        sim.editPrograms[0].setByte(i, uint8_t(held[i]));
    Program_Banks_Module::MtnEDIT[0]->Rename(held);
    D::CUR_Prg[0] = 4100;
    std::string shown;
    std::string carriedOn;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        // The opening asks for the edit buffer's common part; its answer names the field again.
        ASSERT_TRUE(testsupport::settle());
        shown = d.NameText->text().toStdString();
        d.NameText->setFocus();
        ctl::key(*d.NameText, Qt::Key_End);
        ctl::key(*d.NameText, Qt::Key_Space, " ");
        ctl::key(*d.NameText, Qt::Key_2, "2");
        carriedOn = d.NameText->text().toStdString();
        clickButton(*d.CancelB);
    });
    clickButton(*bank->mButWRITE);
    ASSERT_TRUE(user.ran());
    EXPECT_EQ(shown, "My Pad");
    EXPECT_EQ(carriedOn, "My Pad 2");
}

// The destination list on a full user area as a musician meets it: the rows in view name what
// the store holds, the opening's row is chosen, current and in the middle of the view, the keys
// move the choice row by row, page by page and to the ends, a typed digit goes to the next ID
// that starts with it, a click and a double click choose a row and write nothing, the name stays
// whichever row is chosen, and Write stores where the keys left the choice.
TEST_F(WriteDialogs, TheListsKeysAndClicksMoveTheChoiceAndWriteStoresWhereTheyLeftIt)
{
    auto& sim = editor.sim();
    for (int id = 4096; id < MtnClass::kSlots; ++id)
        D::MtnOBJ->Program[std::size_t(id)].CopyFrom(D::MtnOBJ->Program[std::size_t(1 + id % 100)].DATA);
    D::CUR_Prg[0] = 5000;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        QTableView& list = *d.BankList;
        EXPECT_EQ(rows::count(list), 4096);
        EXPECT_EQ(rows::selected(list), 904);
        EXPECT_EQ(rows::current(list), 904);
        // The opening's row in view.
        const auto [top, bottom] = rows::inView(list);
        EXPECT_LE(top, 904);
        EXPECT_GE(bottom, 904);
        EXPECT_GE(bottom - top, 8) << "rows " << top << " to " << bottom << " in view";
        for (int r = top; r <= bottom; ++r) {
            const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(4096 + r)];
            EXPECT_EQ(rows::text(list, r, 0), QString::number(4096 + r));
            EXPECT_EQ(rows::bytes(list, r, 1), p.Name());
            EXPECT_EQ(rows::bytes(list, r, 2), Program_Banks_Module::categoryMain(p.CatM()));
            EXPECT_EQ(rows::bytes(list, r, 3), Program_Banks_Module::categorySub(p.CatM(), p.CatS()));
        }
        typeInto(*d.NameText, "Where Keys Go");
        const std::size_t opened = sim.received().size();
        const auto chosen = [&](Int64 wanted, const char* how) {
            SCOPED_TRACE(how);
            EXPECT_EQ(d.heldId(), wanted);
            EXPECT_EQ(d.C_PrgNo, wanted);
            EXPECT_EQ(rows::selected(list), wanted - 4096);
            EXPECT_EQ(rows::current(list), wanted - 4096);
            EXPECT_EQ(d.EFT->text(), QString::number(wanted));
            EXPECT_EQ(d.DestID->text(), "As ID# " + QString::number(wanted));
            const auto [t, b] = rows::inView(list);
            EXPECT_TRUE(t <= wanted - 4096 && wanted - 4096 <= b) << "the chosen row is out of sight";
            EXPECT_EQ(d.NameText->text(), "Where Keys Go") << "a row chosen changed the name";
            EXPECT_TRUE(d.isVisible());
        };
        const int page = list.viewport()->height() / list.verticalHeader()->defaultSectionSize();
        ASSERT_GT(page, 1);
        list.setFocus();
        ctl::key(list, Qt::Key_Down);
        chosen(5001, "Down");
        ctl::key(list, Qt::Key_Up);
        ctl::key(list, Qt::Key_Up);
        chosen(4999, "Up twice");
        ctl::key(list, Qt::Key_PageDown);
        chosen(4999 + page, "Page Down");
        ctl::key(list, Qt::Key_PageUp);
        ctl::key(list, Qt::Key_PageUp);
        chosen(4999 - page, "Page Up twice");
        // End and Home go along the row, the list never sideways; with Ctrl to the last and first ID.
        ctl::key(list, Qt::Key_End);
        chosen(4999 - page, "End");
        EXPECT_EQ(list.horizontalScrollBar()->value(), 0);
        ctl::key(list, Qt::Key_Home);
        chosen(4999 - page, "Home");
        ctl::key(list, Qt::Key_End, QString(), Qt::ControlModifier);
        chosen(8191, "Ctrl+End");
        EXPECT_EQ(list.horizontalScrollBar()->value(), 0);
        ctl::key(list, Qt::Key_Home, QString(), Qt::ControlModifier);
        chosen(4096, "Ctrl+Home");
        ctl::key(list, Qt::Key_7, "7");
        chosen(7000, "7 typed");
        ASSERT_TRUE(rows::click(list, 5, 1));
        chosen(4101, "a click on row 5");
        // A click leaves the list where it stands: the double click's second press finds the row
        // the first one chose.
        ASSERT_TRUE(rows::doubleClick(list, 0, 1));
        chosen(4096, "a double click on the top row");
        EXPECT_EQ(sim.received().size(), opened) << "choosing a row sent something";
        ctl::key(list, Qt::Key_End, QString(), Qt::ControlModifier);
        ctl::key(list, Qt::Key_Up);
        chosen(8190, "Ctrl+End, Up");
        clickButton(*d.WriteB);
    });
    clickButton(*bank->mButWRITE);
    ASSERT_TRUE(user.ran());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    EXPECT_GE(indexOf(sim.received(), msg(sim, {2, 8190 / 128, 8190 % 128, 0, 0, 0, 17}, nameField("Where Keys Go"))), 0);
    ASSERT_TRUE(sim.transferObjects.count({138, 8190}));
    EXPECT_EQ(trimmed(D::MtnOBJ->Program[8190].Name()), "Where Keys Go");
}

// The multi dialog's list opens on the first free ID, its row chosen and in view, and its keys
// choose what Write stores under.
TEST_F(WriteDialogs, TheMultiListOpensOnTheFirstFreeIdInViewAndItsKeysChooseTheWrittenId)
{
    auto& sim = editor.sim();
    ASSERT_TRUE(inMultiModeOnAStoredMulti());
    for (int id = 4096; id < 6000; ++id)
        D::MtnOBJ->Multi[std::size_t(id)].CopyFrom(sim.editMulti);
    ASSERT_FALSE(D::MtnOBJ->Multi[6000].OK());
    WhileOpen<WriteSTP> user([&](WriteSTP& d) {
        QTableView& list = *d.BankList;
        EXPECT_EQ(d.heldId(), 6000);
        EXPECT_EQ(rows::selected(list), 6000 - 4096);
        const auto [top, bottom] = rows::inView(list);
        EXPECT_TRUE(top <= 6000 - 4096 && 6000 - 4096 <= bottom) << top << " to " << bottom;
        EXPECT_EQ(rows::bytes(list, 6000 - 4096 - 1, 1), D::MtnOBJ->Multi[5999].Name());
        EXPECT_TRUE(rows::text(list, 6000 - 4096, 1).isEmpty());
        list.setFocus();
        ctl::key(list, Qt::Key_Down);
        ctl::key(list, Qt::Key_Down);
        EXPECT_EQ(d.heldId(), 6002);
        typeInto(*d.NameText, "Keyed Multi");
        clickButton(*d.WriteB);
    });
    TMAIN_Module::open("write-multi");
    ASSERT_TRUE(user.ran());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(sim.transferObjects.count({155, 6002}));
    ASSERT_TRUE(D::MtnOBJ->Multi[6002].OK());
    EXPECT_EQ(trimmed(D::MtnOBJ->Multi[6002].Name()), "Keyed Multi");
    EXPECT_FALSE(D::MtnOBJ->Multi[6000].OK());
}

// The list opens with the proposed row in the middle of the view, and a double click on a row far
// from the middle chooses that row (the list never moves under the pointer): Write stores there.
TEST_F(WriteDialogs, TheOpeningRowStandsCentredAndADoubleClickedRowIsTheOneWritten)
{
    auto& sim = editor.sim();
    D::CUR_Prg[0] = 5000;
    WhileOpen<WritePRG> user([&](WritePRG& d) {
        QTableView& list = *d.BankList;
        ASSERT_EQ(rows::selected(list), 904);
        const auto off = rows::offCentre(list, 904);
        ASSERT_TRUE(off.has_value()) << "the opening's row is out of view";
        EXPECT_LE(std::abs(*off), list.verticalHeader()->defaultSectionSize() / 2 + 1)
            << "the opening's row stands " << *off << " pixels from the middle";
        typeInto(*d.NameText, "Double Clicked");
        rows::showAtTop(list, 3000);
        const auto atTop = rows::inView(list);
        ASSERT_EQ(atTop.first, 3000);
        ASSERT_TRUE(rows::doubleClickWhereItStands(list, 3000, 1));
        EXPECT_EQ(rows::selected(list), 3000);
        EXPECT_EQ(d.heldId(), 4096 + 3000);
        EXPECT_EQ(d.EFT->text(), QString::number(4096 + 3000));
        EXPECT_EQ(rows::inView(list), atTop) << "the list moved under the pointer";
        clickButton(*d.WriteB);
    });
    clickButton(*bank->mButWRITE);
    ASSERT_TRUE(user.ran());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    EXPECT_TRUE(sim.transferObjects.count({138, 4096 + 3000}));
    EXPECT_EQ(trimmed(D::MtnOBJ->Program[4096 + 3000].Name()), "Double Clicked");
}


// The walk to the first free ID gives a turn of the event loop for each ID it passes.
// The search for the first free ID is part of the list's fill, whose pass over the rows gives the
// turns: it gives none of its own.
TEST(WriteDestinationWalk, TheFirstFreeIdIsFoundWithinTheFillsPassWithoutTurnsOfItsOwn)
{
    const auto named = [](Int64 id) { return id < 4100 ? std::string("taken") : std::string(); };
    Int64 found = 0;
    EXPECT_EQ(testsupport::turnsDuring([&] { found = WriteDestination::firstFree(WriteDestination::kUserRange, named); }), 0);
    EXPECT_EQ(found, 4100);
}

// The program write dialog is for the current channel's edit program: a channel without one, or
// no channel, fails, and no dialog opens.
TEST_F(WriteDialogs, WritingAProgramWithoutTheCurrentChannelsEditProgramFails)
{
    const Int64 channel = D::CUR_CHANNEL;
    // A dialog that opens all the same is cancelled, so the test fails rather than waits.
    auto writeFails = [](auto expected, const char* failure) {
        SCOPED_TRACE(failure);
        WhileOpen<WritePRG> opened([](WritePRG& d) { clickButton(*d.CancelB); });
        EXPECT_THROW(W::Write_Program(), decltype(expected));
        EXPECT_FALSE(opened.ran());
    };
    Program_Banks_Module::MtnEDIT[std::size_t(channel)].clear();
    writeFails(platform::NilObjectException(""), "no edit program: a nil object");
    D::CUR_CHANNEL = 16;
    writeFails(platform::OutOfBoundsException(""), "no channel: out of bounds");
    D::CUR_CHANNEL = channel;
    EXPECT_FALSE(WritePRG::exists());
}
