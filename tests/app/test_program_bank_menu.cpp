// The program list's bank menu and bank view on the main window and the simulated instrument: the
// items offered for factory, user and empty IDs, the commands chosen from the real pop-up with the
// keyboard, and the bank view listing a bank's IDs and selecting its first program.
#include "model/Declaration_Module.h"
#include "app/TMAIN.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/MainFunctions.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "controls/ControlEvents.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/layer/RenWin.h"
#include "editors/layer/Copy_Module.h"
#include "midi/Master_Module.h"
#include "model/MtnClass.h"
#include "platform/ByteBuffer.h"
#include "support/EditorOnSimulator.h"
#include "support/PaintCounter.h"
#include "support/SampleLibrary.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
namespace M = Menu_Module;

namespace {

using Int64 = int64_t;

std::vector<std::string> captions(const std::vector<M::MenuItem>& items)
{
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i.caption);
    return out;
}

std::vector<Int64> tags(const std::vector<M::MenuItem>& items)
{
    std::vector<Int64> out;
    for (const auto& i : items)
        out.push_back(i.tag);
    return out;
}

// Presses keys on the next pop-up menu once it is shown, and keeps what it offered. The menu is
// looked for every few milliseconds for as long as a busy machine may take to show it.
class MenuKeys {
public:
    explicit MenuKeys(std::vector<int> keys) : keys_(std::move(keys))
    {
        since_.start();
        arm();
    }
    QStringList offered;
    std::vector<bool> enabled;
    bool ran = false;

private:
    void arm()
    {
        QTimer::singleShot(5, &context_, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible()) {
                if (since_.elapsed() < 30000)
                    arm();
                return;
            }
            ran = true;
            for (QAction* a : menu->actions()) {
                offered << (a->isSeparator() ? QString("-") : a->text());
                enabled.push_back(a->isEnabled());
            }
            for (int k : keys_)
                ctl::key(*menu, k);
            if (QApplication::activePopupWidget() == menu)
                menu->close();
        });
    }
    std::vector<int> keys_;
    QObject context_;
    QElapsedTimer since_;
};

class ProgramBankMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        testsupport::addSampleLibrary();
        D::CUR_CHANNEL = 0;
        W::Mtn_Mode = 0;
        D::MtnOBJ->Program[4100].CopyFrom(D::MtnOBJ->Program[10].DATA);
        Copy_Module::Copy_Program[0].clear();
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        TMAIN_Module::Org_User_Prg(*bank); // the user view: 4100 is the first row
    }
    void TearDown() override
    {
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        Copy_Module::Copy_Program[0].clear();
    }
    // A contextual click on the name of the list's first row.
    void rightClickFirstRowName()
    {
        QvrPrgGridControl& grid = *bank->PRGGrid;
        ctl::click(grid, int(grid.ColWidth[0] + grid.ColWidth[1] + 20), int(grid.HeadHeight + grid.RowHeight / 2),
                   Qt::RightButton);
    }
    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

TEST_F(ProgramBankMenu, ItemsFollowTheIdRangeTheSlotAndTheClipboard)
{
    const std::string name10 = D::MtnOBJ->Program[10].Name();
    const auto rom = M::programMenuItems(10);
    EXPECT_EQ(captions(rom), (std::vector<std::string>{"Copy  10  " + name10, "Add to Program Library", "-",
                                                        "Info Page 10  " + name10, "Program Properties"}));
    EXPECT_EQ(tags(rom), (std::vector<Int64>{1, 10, 0, 9, 11}));

    const std::string user = "(4100)  " + D::MtnOBJ->Program[4100].Name();
    const auto full = M::programMenuItems(4100);
    EXPECT_EQ(captions(full),
              (std::vector<std::string>{"Copy " + user, "Paste/Write Program", "Rename " + user, "-",
                                        "Load/Write Program from File", "Save " + user + " As...",
                                        "Add to Program Library", "-", "Delete " + user, "-", "Info Page" + user,
                                        "Program Properties"}));
    EXPECT_EQ(tags(full), (std::vector<Int64>{1, 0, 6, 0, 4, 3, 10, 0, 5, 0, 9, 11}));
    EXPECT_FALSE(full[1].enabled);

    // Something copied: the paste item names it and can be chosen.
    Copy_Module::Copy_Program[0] = "Warm Strings        and the rest of the program";
    const auto empty = M::programMenuItems(4200);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0].caption, "Paste/Write: Warm Strings        ");
    EXPECT_EQ(empty[0].tag, 2);
    EXPECT_TRUE(empty[0].enabled);
    EXPECT_EQ(empty[1].caption, "Load/Write Program from File");

    // No menu for ID 0, IDs above 8191 and empty factory slots.
    EXPECT_TRUE(M::programMenuItems(0).empty());
    EXPECT_TRUE(M::programMenuItems(8192).empty());
    Int64 emptyRom = 1;
    while (D::MtnOBJ->Program[std::size_t(emptyRom)].OK())
        ++emptyRom;
    ASSERT_LT(emptyRom, 4096);
    EXPECT_TRUE(M::programMenuItems(emptyRom).empty());
}

TEST_F(ProgramBankMenu, RenameChosenWithTheKeyboardOpensTheRenameBoxOnTheClickedProgram)
{
    auto& sim = editor.sim();
    const std::size_t before = sim.received().size();
    MenuKeys keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}); // Copy, then Rename (Paste is disabled)
    rightClickFirstRowName();
    ASSERT_TRUE(keys.ran);
    ASSERT_GE(keys.offered.size(), 12);
    EXPECT_TRUE(keys.offered[0].startsWith("Copy (4100)"));
    EXPECT_FALSE(keys.enabled[1]);
    // The click made the program current on the channel, and the menu renamed that one.
    EXPECT_EQ(D::CUR_Prg[0], 4100);
    bool changed = false;
    for (std::size_t i = before; i < sim.received().size(); ++i)
        changed = changed || sim.received()[i] == sim.header() + std::string("\x20\x00\x20\x04\xF7", 5);
    EXPECT_TRUE(changed);
    ASSERT_TRUE(RenWin::isOpen());
    EXPECT_EQ(RenWin::existing()->PrNo, 4100);
    RenWin::existing()->close();
}

TEST_F(ProgramBankMenu, CopyFetchesTheProgramPasteWritesItAndTheOtherItemsGoToTheirOpeners)
{
    auto& sim = editor.sim();
    std::string name = D::MtnOBJ->Program[4100].Name();
    name.resize(18, '\0');
    const platform::ByteBuffer& image = D::MtnOBJ->Program[4100].DATA;
    sim.transferObjects[{138, 4100}] = {name, image.mid(20, image.size() - 20)};
    {
        MenuKeys keys({Qt::Key_Down, Qt::Key_Return}); // Copy
        rightClickFirstRowName();
        ASSERT_TRUE(keys.ran);
    }
    // The program came from the instrument into the clipboard.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Copy_Module::Copy_Program[0].empty(); }));
    EXPECT_EQ(Copy_Module::Copy_Program[0].substr(0, 6), D::MtnOBJ->Program[4100].Name().substr(0, 6));
    {
        // The real menu shows the paste caption whole: the 20 bytes of the copied name, its
        // padding blanks included.
        MenuKeys keys({Qt::Key_Escape});
        rightClickFirstRowName();
        ASSERT_TRUE(keys.ran);
        ASSERT_GE(keys.offered.size(), 2);
        EXPECT_EQ(keys.offered[1].toStdString(), "Paste/Write: " + Copy_Module::Copy_Program[0].substr(0, 20));
    }
    // The paste item now names it; pasting onto the empty 4200 writes it there.
    const auto items = M::programMenuItems(4200);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].tag, 2);
    M::HandlerPopUpInBank(2, 4200);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transferObjects.count({138, 4200}) > 0; }, 30000));
    EXPECT_TRUE(D::MtnOBJ->Program[4200].OK());

    std::vector<std::string> opened;
    for (const char* n : {"program-file-save", "program-file-load", "info", "library-add-program", "program-properties"})
        TMAIN_Module::setOpener(n, [&opened, k = std::string(n)](Int64, Int64) { opened.push_back(k); });
    for (Int64 tag : {3, 4, 9, 10, 11})
        M::HandlerPopUpInBank(tag, 4100);
    M::HandlerPopUpInBank(7, 4100); // no such command
    EXPECT_EQ(opened, (std::vector<std::string>{"program-file-save", "program-file-load", "info", "library-add-program",
                                                "program-properties"}));
    for (const char* n : {"program-file-save", "program-file-load", "info", "library-add-program", "program-properties"})
        TMAIN_Module::setOpener(n, nullptr);
}

TEST_F(ProgramBankMenu, DeleteAsksAndOnYesRemovesTheProgramFromTheInstrument)
{
    auto& sim = editor.sim();
    sim.transferObjects[{138, 4100}] = {std::string(18, '\0'), D::MtnOBJ->Program[4100].DATA};
    testsupport::setMessageAnswer(1); // "Yes"
    {
        // Copy, Rename, Load, Save, Add, Delete
        MenuKeys keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                       Qt::Key_Return});
        rightClickFirstRowName();
        ASSERT_TRUE(keys.ran);
    }
    ASSERT_FALSE(testsupport::shownMessages().empty());
    EXPECT_EQ(testsupport::shownMessages().back().substr(0, 7), "Delete ");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sim.transferObjects.count({138, 4100}); }));
}

// The program list repaints when the instrument has confirmed a deletion, showing the emptied
// slot; before that answer nothing changes.
TEST_F(ProgramBankMenu, AConfirmedDeleteRepaintsTheProgramList)
{
    auto& sim = editor.sim();
    sim.transferObjects[{138, 4100}] = {std::string(18, '\0'), D::MtnOBJ->Program[4100].DATA};
    ASSERT_TRUE(testsupport::settle());
    testsupport::PaintCounter paints;
    bank->PRGGrid->installEventFilter(&paints);
    testsupport::setMessageAnswer(1); // "Yes"
    Master_Module::COM_Delete_OBJ(138, 4100);
    paints.paints = 0;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !D::MtnOBJ->Program[4100].OK(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_GT(paints.paints, 0);
}

TEST_F(ProgramBankMenu, EveryDeleteQuestionLeavesTheMainWindowsNextActivationWithoutItsModeCommand)
{
    // As the librarian and the object selectors ask, with the main window not in front.
    for (int answer : {0, 1}) {
        main->NoDump = false;
        testsupport::setMessageAnswer(answer); // "Cancel", then "Yes"
        Master_Module::COM_Delete_OBJ(138, 4100);
        EXPECT_TRUE(main->NoDump) << "answer " << answer;
    }
    main->NoDump = false;
    Master_Module::COM_Delete_OBJ(138, 0); // no question, no flag
    EXPECT_FALSE(main->NoDump);
}

TEST_F(ProgramBankMenu, EscapeClosesTheMenuWithoutACommand)
{
    auto& sim = editor.sim();
    MenuKeys keys({Qt::Key_Escape});
    rightClickFirstRowName();
    ASSERT_TRUE(keys.ran);
    const std::size_t after = sim.received().size();
    // Nothing deferred may send a command either: let it run out, then a moment in which no
    // message may come.
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(50);
    EXPECT_EQ(sim.received().size(), after);
    EXPECT_FALSE(RenWin::isOpen());
}

TEST_F(ProgramBankMenu, BankViewListsTheBanksIdsAndSelectsItsFirstProgram)
{
    const struct {
        Int64 bank, first, count;
        const char* heading;
        Int64 selected;
    } cases[] = {{0, 1, 128, "ROM Bank 1", 1},      {5, 641, 128, "ROM Bank 6", 641}, {9, 1153, 128, "USER Bank 2", 1153},
                 {19, 2433, 128, "", 2433},         {32, 4096, 128, "", 4096},        {33, 951, 8, "GM Drum Kits", 951},
                 {21, 2689, 128, "", 0},            {63, 8065, 127, "", 0}};
    auto& sim = editor.sim();
    for (const auto& c : cases) {
        D::CUR_Prg[0] = 77;
        const std::size_t before = sim.received().size();
        TMAIN_Module::BBankClick_prg(*bank, c.bank);
        QvrPrgGridControl& grid = *bank->PRGGrid;
        ASSERT_EQ(grid.getRows(), c.count) << c.bank;
        EXPECT_EQ(grid.rowValue(0), c.first) << c.bank;
        EXPECT_EQ(grid.rowValue(c.count - 1), c.first + c.count - 1) << c.bank;
        EXPECT_EQ(grid.Heading, c.heading) << c.bank;
        if (c.selected == 0) {
            EXPECT_EQ(D::CUR_Prg[0], 77) << c.bank;
            EXPECT_EQ(sim.received().size(), before) << c.bank;
            continue;
        }
        EXPECT_EQ(D::CUR_Prg[0], c.selected) << c.bank;
        std::string change = sim.header();
        for (int b : {0x20, 0, int(c.selected / 128), int(c.selected % 128), 0xF7})
            change.push_back(char(b));
        ASSERT_GT(sim.received().size(), before) << c.bank;
        EXPECT_EQ(sim.received()[before], change) << c.bank;
        EXPECT_EQ(grid.GetValue(), c.selected) << c.bank;
    }
}
