// The program librarian as a musician meets it: the LIBRARIAN button of the main window opens it,
// its MIDI menu receives the user bank from the instrument, its Librarian menu sorts the bank into
// the library's categories, programs move between categories with the move button and with the
// lists' pop-up menus, two of them go back into empty places of the bank, the library is saved as
// a file, and after a quit and a start in the same folders the library, the bank and the file are
// all found again, agreeing with the instrument.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "controls/Button_Class.h"
#include "controls/ButtonFrame.h"
#include "controls/LCDClass.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/write/WritePRG.h"
#include "controls/ControlLog.h"
#include "controls/ControlEvents.h"
#include "controls/QvrGridControl.h"
#include "editors/midi/M_REC.h"
#include "files/Default_Module.h"
#include "files/ProgramLibraryFile.h"
#include "librarian/Prg_LIB.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "platform/Files.h"
#include "support/ArrangementImages.h"
#include "support/LoaderRig.h"
#include "support/WhileOpen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace D = Declaration_Module;
namespace L = Lib_Prg_Module;
using platform::ByteBuffer;
using testsupport::WhileOpen;

namespace {

constexpr int kFirstUser = 4096;

struct BankProgram {
    int id;
    const char* name;
    int category;
};
// The instrument's user bank: two pianos, two pads, two basses.
const BankProgram kBank[] = {{4096, "Grand Hall", 3}, {4097, "Bright Keys", 3}, {4098, "Warm Pad", 5},
                             {4099, "Glass Pad", 5},  {4100, "Deep Bass", 8},   {4101, "Pluck Bass", 8}};

// A program as the instrument names it: its name padded with blanks to 20 characters.
ByteBuffer imageOf(const BankProgram& p)
{
    std::string name = p.name;
    name.resize(20, ' ');
    ByteBuffer b = testsupport::programImage(name, 0, 0, 0, {}, p.id % 50);
    b.setByte(30, p.category);
    return b;
}

// Points on a grid's rows; successive points move across the name columns, so two clicks in a
// row are never taken for a double click.
QPoint rowAt(const QvrGridControl& g, int row)
{
    static int turn = 0;
    return QPoint(20 + 40 * (turn++ % 4), int(g.HeadHeight + g.RowHeight * row + 10));
}

class LibrarianJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls::clearLog();
        for (const BankProgram& p : kBank) {
            const ByteBuffer image = imageOf(p);
            editor.sim().transferObjects[{138, p.id}] = {image.mid(0, 18).toString(), testsupport::bodyOf(image)};
        }
        startEditor();
    }
    void TearDown() override
    {
        Write_Module::SpoolTimeoutMs = 8000;
        closeWindows();
        L::ClearLibrary();
    }

    void startEditor()
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        Write_Module::SpoolTimeoutMs = 1000;
        TMAIN::instance().showMe();
    }
    void closeWindows()
    {
        if (Prg_LIB* open = Prg_LIB::existing())
            open->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
    }
    // What a new start of the program has: nothing of the last run in memory, only its files.
    void quitAndStartAgain()
    {
        closeWindows();
        editor.quit();
        L::ClearLibrary();
        L::Cur_LPrgCat = 0;
        startEditor();
    }

    // The main window's LIBRARIAN button.
    Prg_LIB& openLibrarian()
    {
        Button_Class& button = *TMAIN::instance().BankCnt->mButLIB;
        ctl::click(button, button.width() / 2, button.height() / 2);
        Prg_LIB* w = Prg_LIB::existing();
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }
    void showUserBank(Prg_LIB& w)
    {
        if (w.LibCur_objBank == 0)
            ctl::click(*w.ButBankF, 5, 5);
        ASSERT_EQ(w.LibCur_objBank, 1);
    }
    // A range of rows: a press and a drag with Shift held, or one click.
    void selectRows(QvrGridControl& g, int first, int last)
    {
        g.setRow(-1);
        if (first == last) {
            controltest::click(&g, rowAt(g, first));
            return;
        }
        controltest::press(&g, rowAt(g, first), Qt::LeftButton, Qt::ShiftModifier);
        controltest::drag(&g, rowAt(g, last), Qt::ShiftModifier);
        controltest::release(&g, rowAt(g, last));
    }
    // A right click on a row and the pop-up menu's item of that caption.
    void popUp(QvrGridControl& g, int row, const std::string& caption)
    {
        testsupport::ChoosePopupItem item(caption);
        controltest::click(&g, rowAt(g, row), Qt::RightButton);
        EXPECT_TRUE(item.ran()) << caption;
    }
    // The librarian's MIDI menu, "Receive USER Bank", the range typed, Start pressed; returns when
    // the dialog has closed.
    void receiveUserBank(Prg_LIB& w, int from, int to)
    {
        QAction* item = w.menuItem("MidiReceiveUserBank");
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isVisible());
        EXPECT_EQ(item->text(), "Receive USER Bank");
        bool started = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(M_REC::exists());
            M_REC& d = M_REC::instance();
            EXPECT_EQ(d.E_From->text(), "4096");
            for (auto [field, value] : {std::pair{d.E_From, from}, std::pair{d.E_To, to}}) {
                ctl::key(*field, Qt::Key_A, QString(), Qt::ControlModifier);
                testsupport::typeText(*field, std::to_string(value));
            }
            ctl::click(*d.StartCom, 5, 5);
            started = true;
        });
        item->trigger();
        ASSERT_TRUE(started);
        EXPECT_FALSE(M_REC::exists() && M_REC::instance().isVisible());
    }

    // The names in a category, in their order.
    std::vector<std::string> namesIn(int category)
    {
        std::vector<std::string> names;
        for (int i = 0; i < L::LIB_PRG_SIZE[std::size_t(category)]; ++i)
            names.push_back(ObjectNames::shownName(L::Entry(category, i).Name()));
        return names;
    }
    std::map<int, std::vector<std::string>> library()
    {
        std::map<int, std::vector<std::string>> all;
        for (int c = 0; c < Prg_LIB::kCategories; ++c)
            if (L::LIB_PRG_SIZE[std::size_t(c)] > 0)
                all[c] = namesIn(c);
        return all;
    }
    bool instrumentHolds(int id, const ByteBuffer& image)
    {
        const auto it = editor.sim().transferObjects.find({138, id});
        return it != editor.sim().transferObjects.end() && it->second.data == testsupport::bodyOf(image);
    }

    testsupport::EditorOnSimulator editor;
    testsupport::FileAnswers files;
};

TEST_F(LibrarianJourney, ReceiveSortMoveWriteBackSaveAndFindItAllAfterAStart)
{
    MtnClass& store = D::MtnOBJ();
    for (const BankProgram& p : kBank)
        ASSERT_FALSE(store.Program[p.id].OK()) << p.id;

    Prg_LIB& w = openLibrarian();
    EXPECT_EQ(w.windowTitle(), "Vorlan Programs Manager");
    showUserBank(w);

    // 1. The user bank from the instrument, byte for byte, shown in the bank list.
    receiveUserBank(w, kFirstUser, 8191);
    for (const BankProgram& p : kBank) {
        ASSERT_TRUE(D::MtnOBJ->Program[p.id].OK()) << p.id;
        EXPECT_EQ(D::MtnOBJ->Program[p.id].DATA, imageOf(p)) << p.id;
        EXPECT_EQ(ObjectNames::shownName(w.PRGGrid_GetCaption(p.id, 1)), p.name);
    }
    EXPECT_FALSE(D::MtnOBJ->Program[4102].OK());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();

    // 2. Librarian → "Load From User Bank Data", OK: each program into its own category.
    testsupport::setMessageAnswer(0);
    ASSERT_TRUE(w.menuItem("mnuLibLoadFromBank"));
    w.menuItem("mnuLibLoadFromBank")->trigger();
    EXPECT_EQ(testsupport::shownMessages().back(), "Sort bank programs into corresponding library categories?");
    const std::map<int, std::vector<std::string>> sorted{
        {3, {"Grand Hall", "Bright Keys"}}, {5, {"Warm Pad", "Glass Pad"}}, {8, {"Deep Bass", "Pluck Bass"}}};
    EXPECT_EQ(library(), sorted);
    for (int c : {3, 5, 8})
        EXPECT_EQ(w.CatNu[std::size_t(c)]->text(), "(2)") << c;
    EXPECT_EQ(w.CatNu[0]->text(), "-");

    // 3. Category 5 shown (a click on its name); both pads chosen; a press on category 12's count
    //    chooses where the move button sends them, and the button moves them there.
    ctl::click(*w.CatN[5], 5, 5);
    ASSERT_EQ(L::Cur_LPrgCat, 5);
    EXPECT_EQ(w.LIBGrid->Rows, 2);
    selectRows(*w.LIBGrid, 0, 1);
    ctl::click(*w.CatNu[12], 5, 5);
    ASSERT_EQ(w.Cur_MoveTo, 12);
    ctl::click(*w.MoveToCatBut, 5, 5);
    EXPECT_EQ(L::LIB_PRG_SIZE[5], 0);
    EXPECT_EQ(w.LIBGrid->Rows, 0);
    ASSERT_EQ(namesIn(12), (std::vector<std::string>{"Warm Pad", "Glass Pad"}));
    EXPECT_EQ(L::Entry(12, 0).CatM(), 12);
    EXPECT_EQ(w.CatNu[12]->text(), "(2)");
    EXPECT_EQ(w.CatNu[5]->text(), "-");

    // 4. The pop-up menus: "Pluck Bass" cut from category 8 and pasted into category 12.
    ctl::click(*w.CatN[8], 5, 5);
    ASSERT_EQ(L::Cur_LPrgCat, 8);
    selectRows(*w.LIBGrid, 1, 1);
    popUp(*w.LIBGrid, 1, "Cut 2 Pluck Bass");
    EXPECT_EQ(namesIn(8), (std::vector<std::string>{"Deep Bass"}));
    ctl::click(*w.CatN[12], 5, 5);
    ASSERT_EQ(L::Cur_LPrgCat, 12);
    selectRows(*w.LIBGrid, 0, 0);
    popUp(*w.LIBGrid, 0, "Paste Pluck Bass");
    ASSERT_EQ(namesIn(12), (std::vector<std::string>{"Warm Pad", "Glass Pad", "Pluck Bass"}));
    EXPECT_EQ(w.CatNu[12]->text(), "(3)");
    EXPECT_EQ(w.CatNu[8]->text(), "(1)");

    // 5. The two pads of category 12 back into the bank at 4104 and 4105, which are empty: the
    //    question answered Yes, the instrument takes both, the store follows its confirmation.
    selectRows(*w.PRGGrid, 8, 8);
    ASSERT_EQ(w.PRGGrid->GetValue(), 4104);
    selectRows(*w.LIBGrid, 0, 1);
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(0);
    ctl::click(*w.MoveToBankBut, 10, 40);
    ASSERT_FALSE(testsupport::shownMessages().empty());
    EXPECT_EQ(testsupport::shownMessages().front().rfind("Write/Replace Programs:", 0), 0u)
        << testsupport::shownMessages().front();
    EXPECT_EQ(testsupport::shownMessages().size(), 1u) << testsupport::shownMessages().back();
    const ByteBuffer warm = L::Entry(12, 0).DATA, glass = L::Entry(12, 1).DATA;
    EXPECT_EQ(D::MtnOBJ->Program[4104].DATA, warm);
    EXPECT_EQ(D::MtnOBJ->Program[4105].DATA, glass);
    EXPECT_TRUE(instrumentHolds(4104, warm));
    EXPECT_TRUE(instrumentHolds(4105, glass));
    EXPECT_EQ(ObjectNames::shownName(w.PRGGrid_GetCaption(4104, 1)), "Warm Pad");
    EXPECT_EQ(D::MtnOBJ->Program[4104].CatM(), 12);
    // The programs received first are still where they were, on both sides.
    for (const BankProgram& p : kBank) {
        EXPECT_EQ(D::MtnOBJ->Program[p.id].DATA, imageOf(p)) << p.id;
        EXPECT_TRUE(instrumentHolds(p.id, imageOf(p))) << p.id;
    }

    // 6. The library saved as a file with the Save button.
    const std::string file = editor.folders().path("My Sounds.vorlan_prl");
    files.answers = {file};
    ctl::click(*w.Libbut[2], 5, 5);
    ASSERT_TRUE(platform::fileExists(file));
    const std::map<int, std::vector<std::string>> arranged{
        {3, {"Grand Hall", "Bright Keys"}}, {8, {"Deep Bass"}}, {12, {"Warm Pad", "Glass Pad", "Pluck Bass"}}};
    ASSERT_EQ(library(), arranged);

    // 7. Quit, start again: the LIBRARIAN button finds the library as it was left, and the bank
    //    holds what the instrument holds.
    quitAndStartAgain();
    ASSERT_EQ(L::TotalPrograms(), 0);
    EXPECT_TRUE(platform::fileExists(Default_Module::PREFER_FOLDER() + L::kLibraryFileName));
    Prg_LIB& again = openLibrarian();
    EXPECT_EQ(library(), arranged);
    EXPECT_EQ(again.CatNu[12]->text(), "(3)");
    EXPECT_EQ(again.CatNu[5]->text(), "-");
    ctl::click(*again.CatN[12], 5, 5);
    EXPECT_EQ(ObjectNames::shownName(again.LIBGrid_GetCaption(3, 1)), "Pluck Bass");
    EXPECT_EQ(L::Entry(12, 0).DATA, warm);
    showUserBank(again);
    for (int id : {4096, 4097, 4098, 4099, 4100, 4101, 4104, 4105}) {
        const auto& held = editor.sim().transferObjects.at({138, id});
        EXPECT_EQ(testsupport::bodyOf(D::MtnOBJ->Program[id].DATA), held.data) << id;
    }
    EXPECT_EQ(ObjectNames::shownName(again.PRGGrid_GetCaption(4105, 1)), "Glass Pad");

    // 8. A new library (not saved again), then the saved file loaded with the Load button: the
    //    same categories and programs.
    testsupport::setMessageAnswer(1); // No
    ctl::click(*again.Libbut[0], 5, 5);
    ASSERT_EQ(L::TotalPrograms(), 0);
    EXPECT_EQ(again.CatNu[12]->text(), "-");
    files.answers = {file};
    testsupport::shownMessages().clear();
    ctl::click(*again.Libbut[1], 5, 5);
    EXPECT_EQ(library(), arranged);
    EXPECT_EQ(again.CatNu[3]->text(), "(2)");
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    // Nothing on the way ended in a hook that is not installed.
    for (const std::string& l : controls::loggedLines())
        EXPECT_EQ(l.find("not installed"), std::string::npos) << l;
}

// What a grid shows in the name cell of a row, as last painted (the grid's own picture).
QImage nameCell(const QvrGridBase& g, int row)
{
    const int top = int(g.HeadHeight + g.RowHeight * (row - g.IndexTop));
    return g.buffer().copy(QRect(44, top + 2, 150, int(g.RowHeight) - 4));
}

std::set<int64_t> listedIn(const QvrGridBase& g)
{
    std::set<int64_t> ids;
    for (int64_t r = 0; r < g.getRows() && r < int64_t(g.UAU.size()); ++r)
        ids.insert(g.UAU[std::size_t(r)]);
    return ids;
}

TEST_F(LibrarianJourney, ProgramsWrittenIntoTheBankShowAtOnceInTheMainWindowAndTheLibrarian)
{
    Prg_LIB& w = openLibrarian();
    showUserBank(w);
    receiveUserBank(w, kFirstUser, 8191);
    testsupport::setMessageAnswer(0);
    w.menuItem("mnuLibLoadFromBank")->trigger();
    ASSERT_EQ(L::LIB_PRG_SIZE[5], 2);

    // The main window lists the user programs (its USER view).
    BankCont& bank = *TMAIN::instance().BankCnt;
    Button_Class& user = *bank.FrameView_prg->button("USER");
    ctl::click(user, user.width() / 2, user.height() / 2);
    ASSERT_EQ(listedIn(*bank.PRGGrid).count(4096), 1u);
    ASSERT_EQ(listedIn(*bank.PRGGrid).count(4104), 0u);

    // In the librarian: the empty 4104 chosen (only chosen: nothing is on it to play, and the
    // channel and the display keep their program), "Warm Pad" of category 5 moved there, Yes.
    const int64_t playing = D::CUR_Prg[std::size_t(D::CUR_CHANNEL)];
    const std::string shown = bank.LCD_prg->Caption[0];
    selectRows(*w.PRGGrid, 8, 8);
    ASSERT_EQ(w.PRGGrid->GetValue(), 4104);
    ASSERT_EQ(D::CUR_Prg[std::size_t(D::CUR_CHANNEL)], playing);
    EXPECT_EQ(bank.LCD_prg->Caption[0], shown);
    ctl::click(*w.CatN[5], 5, 5);
    selectRows(*w.LIBGrid, 0, 0);
    testsupport::setMessageAnswer(0);
    ctl::click(*w.MoveToBankBut, 10, 40);
    ASSERT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4104].Name()), "Warm Pad");
    EXPECT_EQ(listedIn(*bank.PRGGrid).count(4104), 1u);
    EXPECT_EQ(listedIn(*bank.PRGGrid).count(4096), 1u);
    EXPECT_EQ(bank.LCD_prg->Caption[0], shown);
    // The program written there is the channel's once it is picked.
    ASSERT_TRUE(TMAIN_Module::Select_Program(D::CUR_CHANNEL, 4104));
    EXPECT_EQ(ObjectNames::trimmed(bank.LCD_prg->Caption[0]), "4104   Warm Pad");
    EXPECT_EQ(bank.LCD_prg->Caption[3], "Layers: " + std::to_string(D::MtnOBJ->Program[4104].FUN_Layer_Count()));

    // A program loader's write into 4110 while the channel holds unsaved edits, the question of
    // the edits answered Cancel: the librarian's bank list shows the written program.
    ASSERT_TRUE(TMAIN_Module::Select_Program(D::CUR_CHANNEL, 4096));
    Program_Banks_Module::MtnEDIT[std::size_t(D::CUR_CHANNEL)]->UnsavedEdits = true;
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    const int written = 4110 - kFirstUser, empty = 4112 - kFirstUser;
    ASSERT_EQ(nameCell(*w.PRGGrid, written), nameCell(*w.PRGGrid, empty));
    ProgramLoader& loader = ProgramLoader::instance();
    loader.ShowMeX(D::CUR_CHANNEL, 4097);
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(2); // Cancel: the channel keeps its program and its edits
    WhileOpen<WritePRG> write([&](WritePRG& d) {
        d.EFT->setText("4110");
        testsupport::clickWidget(*d.WriteB);
    });
    testsupport::clickWidget(*loader.ButtF(3));
    ASSERT_TRUE(write.ran());
    ASSERT_TRUE(D::MtnOBJ->Program[4110].OK());
    ASSERT_FALSE(testsupport::shownMessages().empty());
    EXPECT_NE(testsupport::shownMessages().back().find("unsaved edits"), std::string::npos);
    EXPECT_EQ(D::CUR_Prg[std::size_t(D::CUR_CHANNEL)], 4096);
    EXPECT_TRUE(testsupport::pumpUntil(
        [&] { return nameCell(*w.PRGGrid, written) != nameCell(*w.PRGGrid, empty); }));
    loader.close();
}

} // namespace
