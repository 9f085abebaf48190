// The program librarian window on the simulated instrument, driven by real clicks, drags, pop-up
// menus and its menu bar: copy, paste and move between bank, library and categories; rename,
// delete and clear with Yes, No and Cancel; the bank sorted into the library; library files
// saved and loaded; the instrument refusing or not answering in the middle of a move. At the end
// of each the editor's store, the library and the instrument agree.
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/QvrGridControl.h"
#include "controls/RenameContainer.h"
#include "editors/layer/RenWin.h"
#include "app/mainwin/MainFunctions.h"
#include "files/Default_Module.h"
#include "files/ObjectDataFiles.h"
#include "files/ProgramLibraryFile.h"
#include "librarian/Prg_LIB.h"
#include "platform/Exceptions.h"
#include "midi/InstrumentPresence.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/FileDialogs.h"
#include "platform/FileSet.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"
#include "platform/Files.h"
#include "support/ArrangementImages.h"
#include "support/CloseDuringTurns.h"
#include "support/EditorOnSimulator.h"
#include "support/LoaderRig.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace L = Lib_Prg_Module;
using platform::ByteBuffer;
using controltest::click;

namespace {

ByteBuffer program(const std::string& name, int category, int seed)
{
    ByteBuffer b = testsupport::programImage(name, 0, 0, 0, {}, seed);
    b.setByte(30, category);
    return b;
}

// A point on a row; successive points move across the first two columns, so two clicks in a row
// are never taken for a double click.
QPoint rowAt(const QvrGridControl& g, int row)
{
    static int turn = 0;
    return QPoint(20 + 40 * (turn++ % 4), int(g.HeadHeight + g.RowHeight * row + 10));
}

class ProgramLibrarian : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        L::ClearLibrary();
        L::Cur_LPrgCat = 0;
        Write_Module::SpoolTimeoutMs = 400;
        // The user bank begins with four programs, the instrument holding the same.
        for (int i = 0; i < 4; ++i) {
            const ByteBuffer image = program("User " + std::to_string(i + 1), 3 + i % 2, 10 + i);
            D::MtnOBJ->Program[4096 + i].CopyFrom(image);
        }
        platform::setFileDialogHandler([this](const platform::FileDialogRequest&) -> std::optional<std::string> {
            if (dialogAnswer.empty())
                return std::nullopt;
            return dialogAnswer;
        });
        Prg_LIB::menuRunner() = [this](const Prg_LIB::MenuEntries& m) -> Prg_LIB::Int {
            offered = m.captions;
            for (std::size_t i = 0; i < m.captions.size(); ++i)
                if (m.captions[i].rfind(choose, 0) == 0 && !choose.empty())
                    return m.codes[i];
            return -1;
        };
        Prg_LIB::instance().Show_Me();
        w = &Prg_LIB::instance();
        ASSERT_TRUE(w->isVisible());
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        Write_Module::SpoolTimeoutMs = 8000;
        if (Prg_LIB* open = Prg_LIB::existing())
            open->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Prg_LIB::menuRunner() = {};
        platform::setFileDialogHandler({});
        L::ClearLibrary();
    }
    void showUserBank()
    {
        click(w->ButBankF, QPoint(5, 5));
        ASSERT_EQ(w->LibCur_objBank, 1);
    }
    // The library's first category given `count` programs, "<name> 1" on, their values from
    // `firstValue` on; shown beside the user bank.
    void showTheLibraryBesideTheUserBank(const std::string& name, int count, int firstValue)
    {
        for (int i = 0; i < count; ++i) {
            ObjProgramClass p;
            p.DATA = program(name + " " + std::to_string(i + 1), 0, firstValue + i);
            L::AddPresetToLibLg(p, 0);
        }
        w->Libra_DisplayCat(0);
        showUserBank();
    }
    void selectRows(QvrGridControl* g, int first, int last)
    {
        // A range: a press and a drag with Shift held (the grid's range selection).
        g->setRow(-1);
        if (last == first) {
            click(g, rowAt(*g, first));
            return;
        }
        controltest::press(g, rowAt(*g, first), Qt::LeftButton, Qt::ShiftModifier);
        controltest::drag(g, rowAt(*g, last), Qt::ShiftModifier);
        controltest::release(g, rowAt(*g, last));
    }
    void popUp(QvrGridControl* g, int row, const std::string& item)
    {
        choose = item;
        click(g, rowAt(*g, row), Qt::RightButton);
    }
    const ByteBuffer& stored(int id) { return D::MtnOBJ->Program[id].DATA; }
    bool instrumentHolds(int id, const ByteBuffer& image)
    {
        const auto it = editor.sim().transferObjects.find({138, id});
        return it != editor.sim().transferObjects.end() && it->second.data == image.mid(20, image.size() - 20);
    }

    testsupport::EditorOnSimulator editor;
    Prg_LIB* w = nullptr;
    std::string choose;
    std::vector<std::string> offered;
    std::string dialogAnswer;
};

TEST_F(ProgramLibrarian, OpensOnTheRomBankBesideTheCurrentCategory)
{
    EXPECT_EQ(w->windowTitle(), "Vorlan Programs Manager");
    EXPECT_EQ(L::Win_Lib, 1);
    EXPECT_EQ(w->PRGGrid->Heading, "ROM Bank");
    EXPECT_EQ(w->PRGGrid->Rows, 4095);
    EXPECT_EQ(w->ButBankF->Caption, "ROM Bank");
    EXPECT_FALSE(w->menuItem("mnuBankPaste")->isVisible());
    EXPECT_FALSE(w->menuItem("mnuBankPaste")->isEnabled());
    EXPECT_FALSE(w->menuItem("mnuLibPaste")->isEnabled());
    EXPECT_EQ(w->CatNu[0]->text(), "-");
    showUserBank();
    EXPECT_EQ(w->PRGGrid->Rows, 4096);
    EXPECT_EQ(w->PRGGrid_GetCaption(4097, 1), "User 2");
    EXPECT_TRUE(w->menuItem("mnuBankPaste")->isVisible());
    EXPECT_EQ(w->menuItem("MidiTransmitUserBank")->text(), "Send USER Bank");
    EXPECT_TRUE(w->menuItemChosen("midimidisetup"));
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(L::Win_Lib, 0);
}

TEST_F(ProgramLibrarian, SavingTheUserBankSuggestsTheBankNameOfTheBankShown)
{
    std::string suggested = "?";
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
        suggested = r.suggestedName;
        return std::nullopt;
    });
    showUserBank();
    EXPECT_TRUE(w->menuItemChosen("mnuBankSaveUserBank"));
    EXPECT_EQ(suggested, "ROM Bank 2");
}

// The category names and counts are drawn in their own colours and sizes (the current category's
// name larger and bold), over the window's ground.
TEST_F(ProgramLibrarian, CategoryNamesAndCountsShowInTheirLook)
{
    struct Look {
        QLabel* label;
        int pixels;
        bool bold;
        QColor colour;
    };
    for (const Look& l : {Look{w->CatN[0], 13, true, QColor(0xE2, 0xE2, 0xE2)},
                          Look{w->CatN[1], 12, false, QColor(0xE2, 0xE2, 0xE2)},
                          Look{w->CatNu[1], 11, false, QColor(0xC0, 0xC0, 0xC0)}}) {
        EXPECT_EQ(l.label->font().pixelSize(), l.pixels);
        EXPECT_EQ(l.label->font().bold(), l.bold);
        l.label->setText(l.bold ? "WWWW" : "(8888)");
        const QImage shot = w->grab(l.label->geometry().translated(w->centralWidget()->pos())).toImage();
        int inText = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
            {
                const QColor c = shot.pixelColor(x, y);
                inText += std::abs(c.red() - l.colour.red()) <= 12 && std::abs(c.green() - l.colour.green()) <= 12 &&
                          std::abs(c.blue() - l.colour.blue()) <= 12;
            }
        EXPECT_GT(inText, 3) << l.label->text().toStdString();
    }
}

TEST_F(ProgramLibrarian, CopiedBankProgramsPasteIntoTheLibraryAndBackIntoTheBankOnYes)
{
    showUserBank();
    selectRows(w->PRGGrid, 0, 1);
    popUp(w->PRGGrid, 0, "Copy: ");
    EXPECT_EQ(offered.front(), "Copy: 4096 User 1 ... 4097 User 2");
    ASSERT_EQ(w->LIB_COPY.size(), 2u);
    EXPECT_TRUE(w->menuItem("mnuLibPaste")->isEnabled());

    // Into the empty current category: its menu holds only the paste item.
    popUp(w->LIBGrid, 0, "Paste ");
    EXPECT_EQ(offered, (std::vector<std::string>{"Paste User 1 ... User 2"}));
    ASSERT_EQ(L::LIB_PRG_SIZE[0], 2);
    EXPECT_EQ(L::Entry(0, 0).CatM(), 0);
    EXPECT_EQ(w->CatNu[0]->text(), "(2)");
    EXPECT_TRUE(L::LIB_PRG_On);
    // The bank programs name categories 3 and 4, so they differ from their copies in category 0
    // and a second paste adds them again; copies taken from the category itself are held.
    EXPECT_TRUE(w->menuItemChosen("mnuLibPaste"));
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 4);
    selectRows(w->LIBGrid, 0, 1);
    const std::size_t saidBefore = testsupport::shownMessages().size();
    const int noticesBefore = platform::noticeCount();
    w->CopyFromLibrary();
    // A copy says nothing: the clipboard holds the two, which the Paste items offer.
    EXPECT_EQ(testsupport::shownMessages().size(), saidBefore);
    EXPECT_EQ(platform::noticeCount(), noticesBefore);
    ASSERT_EQ(w->LIB_COPY.size(), 2u);
    EXPECT_TRUE(w->menuItemChosen("mnuLibPaste"));
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 4);
    selectRows(w->PRGGrid, 0, 1);
    w->CopyFromBank();

    // The clipboard into the bank at 4098: No and Cancel change nothing anywhere, Yes writes both.
    click(w->PRGGrid, rowAt(*w->PRGGrid, 2));
    const ByteBuffer before = stored(4098);
    for (int answer : {1, 2}) {
        testsupport::setMessageAnswer(answer);
        w->menuItemChosen("mnuBankPaste");
        EXPECT_EQ(stored(4098), before);
        EXPECT_FALSE(instrumentHolds(4098, stored(4096)));
    }
    EXPECT_EQ(testsupport::shownMessages().back(), "Write/Replace Programs: User 3...User 4 in the Bank?");
    testsupport::setMessageAnswer(0);
    w->menuItemChosen("mnuBankPaste");
    // The store holds each as the instrument does: its name padded with blanks.
    EXPECT_EQ(stored(4098), testsupport::heldImage(stored(4096)));
    EXPECT_EQ(stored(4099), testsupport::heldImage(stored(4097)));
    EXPECT_TRUE(instrumentHolds(4098, stored(4096)));
    EXPECT_TRUE(instrumentHolds(4099, stored(4097)));
    EXPECT_EQ(w->PRGGrid_GetCaption(4099, 1), testsupport::heldName("User 2"));
}

TEST_F(ProgramLibrarian, APasteStopsAtTheEndOfTheBankAndOneProgramIsNamedWithItsReplacement)
{
    showUserBank();
    D::MtnOBJ->Program[8190].CopyFrom(program("Last But One", 2, 60));
    D::MtnOBJ->Program[8191].CopyFrom(program("Last", 2, 61));
    selectRows(w->PRGGrid, 0, 2);
    w->CopyFromBank();
    ASSERT_EQ(w->LIB_COPY.size(), 3u);
    // Three programs from 8190: the question names 8191 as the last, and two are written.
    w->PRGGrid->SetValue(8190, true);
    testsupport::setMessageAnswer(0);
    w->menuItemChosen("mnuBankPaste");
    EXPECT_EQ(testsupport::shownMessages().back(), "Write/Replace Programs: Last But One...Last in the Bank?");
    EXPECT_EQ(stored(8190), testsupport::heldImage(stored(4096)));
    EXPECT_EQ(stored(8191), testsupport::heldImage(stored(4097)));
    EXPECT_TRUE(instrumentHolds(8191, stored(4097)));
    // One program: named with the program it replaces.
    w->Bank_DisplayAllx(1); // back to the top of the bank
    selectRows(w->PRGGrid, 3, 3);
    w->CopyFromBank();
    w->PRGGrid->SetValue(4096, true);
    w->menuItemChosen("mnuBankPaste");
    EXPECT_EQ(testsupport::shownMessages().back(), "Write/Replace Program: User 1 with User 4?");
    EXPECT_EQ(w->PRGGrid_GetCaption(4096, 1), testsupport::heldName("User 4"));
    EXPECT_TRUE(instrumentHolds(4096, stored(4099)));
}

TEST_F(ProgramLibrarian, TheFactoryBankIsNeverWritten)
{
    selectRows(w->PRGGrid, 0, 0);
    ByteBuffer factory = program("Grand", 1, 3);
    D::MtnOBJ->Program[1].CopyFrom(factory);
    w->CopyFromBank();
    ASSERT_EQ(w->LIB_COPY.size(), 1u);
    // The copy says nothing.
    EXPECT_TRUE(testsupport::shownMessages().empty());
    w->PRGGrid->SetValue(300, true);
    w->menuItemChosen("mnuBankPaste");
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Writing to ROM BANK is disabeld.");
    EXPECT_EQ(editor.sim().transferObjects.count({138, 300}), 0u);
    // The bank menu of the ROM bank offers no paste, rename or delete.
    w->Bank_DisplayAllx(0); // back to the top of the bank
    selectRows(w->PRGGrid, 0, 0);
    D::MtnOBJ->Program[1].CopyFrom(factory); // the selection asked the instrument for program 1
    popUp(w->PRGGrid, 0, "");
    EXPECT_EQ(offered, (std::vector<std::string>{"Copy: 1 Grand", "Select All", "-", "-", "Program Property"}));
}

TEST_F(ProgramLibrarian, DraggingMovesBetweenBankLibraryAndCategories)
{
    QMimeData* dragged = nullptr;
    const auto keep = QvrGridBase::dragStarter;
    QvrGridBase::dragStarter = [&](QvrGridBase&, QMimeData* data) { dragged = data; };
    auto dropOn = [&](QWidget* target) {
        ASSERT_NE(dragged, nullptr);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dragged, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dragged, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        delete dragged;
        dragged = nullptr;
    };
    showUserBank();
    selectRows(w->PRGGrid, 0, 3);
    controltest::press(w->PRGGrid, rowAt(*w->PRGGrid, 1)); // a press on a selected row drags
    controltest::release(w->PRGGrid, rowAt(*w->PRGGrid, 1));
    dropOn(w->LIBGrid);
    // Each program lands in the category its own byte names (3 or 4).
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 2);
    EXPECT_EQ(L::LIB_PRG_SIZE[4], 2);
    EXPECT_EQ(w->CatNu[3]->text(), "(2)");

    // Category 3 shown; its two programs dragged onto category 7's name leave 3 for 7.
    click(w->CatN[3], QPoint(5, 5));
    EXPECT_EQ(L::Cur_LPrgCat, 3);
    selectRows(w->LIBGrid, 0, 1);
    controltest::press(w->LIBGrid, rowAt(*w->LIBGrid, 0));
    controltest::release(w->LIBGrid, rowAt(*w->LIBGrid, 0));
    dropOn(w->CatN[7]);
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 0);
    ASSERT_EQ(L::LIB_PRG_SIZE[7], 2);
    EXPECT_EQ(L::Entry(7, 0).CatM(), 7);
    EXPECT_EQ(L::Entry(7, 0).Name(), "User 1");

    // With the empty category 3 shown, a drop on a category does nothing; with category 7 shown,
    // bank programs dropped on a category's count label go to that category.
    auto dragBankRow = [&] {
        selectRows(w->PRGGrid, 0, 0);
        controltest::press(w->PRGGrid, rowAt(*w->PRGGrid, 0));
        controltest::release(w->PRGGrid, rowAt(*w->PRGGrid, 0));
    };
    ASSERT_EQ(w->LIBGrid->Rows, 0);
    dragBankRow();
    dropOn(w->CatNu[12]);
    EXPECT_EQ(L::LIB_PRG_SIZE[12], 0);
    click(w->CatN[7], QPoint(5, 5));
    ASSERT_EQ(w->LIBGrid->Rows, 2);
    dragBankRow();
    dropOn(w->CatNu[12]);
    EXPECT_EQ(L::LIB_PRG_SIZE[12], 1);
    EXPECT_EQ(L::LIB_PRG_SIZE[7], 2);
    QvrGridBase::dragStarter = keep;
}

// A drag over a category name lights it white and keeps its size and weight: the current
// category stays larger and bold while the drag passes, and every name is grey again after.
TEST_F(ProgramLibrarian, ADragOverACategoryNameLightsItInItsOwnSize)
{
    showUserBank();
    ASSERT_EQ(L::Cur_LPrgCat, 0);
    selectRows(w->PRGGrid, 0, 0);
    QMimeData* dragged = nullptr;
    const auto keep = QvrGridBase::dragStarter;
    QvrGridBase::dragStarter = [&](QvrGridBase&, QMimeData* data) { dragged = data; };
    controltest::press(w->PRGGrid, rowAt(*w->PRGGrid, 0));
    controltest::release(w->PRGGrid, rowAt(*w->PRGGrid, 0));
    QvrGridBase::dragStarter = keep;
    ASSERT_NE(dragged, nullptr);
    struct Case {
        int category;
        int pixels;
        bool bold;
    };
    for (const Case& c : {Case{0, 13, true}, Case{5, 12, false}}) {
        SCOPED_TRACE(c.category);
        QLabel* name = w->CatN[std::size_t(c.category)];
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dragged, Qt::LeftButton, {});
        QApplication::sendEvent(name, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
        EXPECT_EQ(name->font().pixelSize(), c.pixels);
        EXPECT_EQ(name->font().bold(), c.bold);
        QDragLeaveEvent leave;
        QApplication::sendEvent(name, &leave);
        EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(0xE2, 0xE2, 0xE2));
        EXPECT_EQ(name->font().pixelSize(), c.pixels);
        EXPECT_EQ(name->font().bold(), c.bold);
    }
    delete dragged;
}

// DragProgram keeps a copy of each program that holds an image, up to its 1001 places, and
// refuses one without an image.
TEST_F(ProgramLibrarian, DragProgramKeepsCopiesOfProgramsWithAnImageOnly)
{
    ASSERT_EQ(w->DRAG_LIB_Count, 0);
    const ObjProgramClass empty;
    EXPECT_FALSE(w->DragProgram(empty));
    EXPECT_EQ(w->DRAG_LIB_Count, 0);

    ObjProgramClass given;
    given.CopyFrom(program("Dragged", 2, 5));
    EXPECT_TRUE(w->DragProgram(given));
    ASSERT_EQ(w->DRAG_LIB_Count, 1);
    ASSERT_EQ(w->DRAG_LIB.size(), 1u);
    given.CopyFrom(program("Changed", 3, 6)); // the copy is the window's own
    EXPECT_EQ(w->DRAG_LIB[0].DATA, program("Dragged", 2, 5));

    for (Prg_LIB::Int n = 1; n < Prg_LIB::kDragLibSlots; ++n)
        ASSERT_TRUE(w->DragProgram(given)) << n;
    EXPECT_EQ(w->DRAG_LIB_Count, 1001);
    EXPECT_FALSE(w->DragProgram(given));
    EXPECT_EQ(w->DRAG_LIB_Count, 1001);
    EXPECT_EQ(w->DRAG_LIB.size(), 1001u);
}

TEST_F(ProgramLibrarian, NoToAMoveIntoTheBankChangesNothingAndAMoveButtonUsesTheChosenCategory)
{
    showTheLibraryBesideTheUserBank("Lib", 3, 40);
    click(w->PRGGrid, rowAt(*w->PRGGrid, 1)); // 4097
    selectRows(w->LIBGrid, 0, 1);
    const ByteBuffer before = stored(4097);
    testsupport::setMessageAnswer(1); // No
    click(w->MoveToBankBut, QPoint(10, 40));
    EXPECT_EQ(testsupport::shownMessages().back(), "Write/Replace Programs:  User 2...User 3  in the Bank?");
    EXPECT_EQ(stored(4097), before);
    EXPECT_EQ(w->PRGGrid_GetCaption(4097, 1), "User 2");

    // A press in the button's column chooses the row under it; its drag goes on choosing, also
    // beside the column. A press outside the column and its drag choose nothing.
    const int column = w->MoveToCatBut->x() + 5;
    ctl::press(*w->Content, column, w->CatNu[3]->y() + 5);
    EXPECT_EQ(w->Cur_MoveTo, 3);
    ctl::drag(*w->Content, column + 40, w->CatNu[6]->y() + 5);
    EXPECT_EQ(w->Cur_MoveTo, 6);
    ctl::release(*w->Content, column + 40, w->CatNu[6]->y() + 5);
    ctl::press(*w->Content, column + 40, w->CatNu[2]->y() + 5);
    ctl::drag(*w->Content, column, w->CatNu[4]->y() + 5);
    EXPECT_EQ(w->Cur_MoveTo, 6);
    ctl::release(*w->Content, column, w->CatNu[4]->y() + 5);

    // A press on category 9's count label chooses the target of the move-to-category button.
    click(w->CatNu[9], QPoint(5, 5));
    EXPECT_EQ(w->Cur_MoveTo, 9);
    EXPECT_EQ(w->MoveToCatBut->y(), w->CatNu[9]->y());
    click(w->MoveToCatBut, QPoint(5, 5));
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 1);
    EXPECT_EQ(L::LIB_PRG_SIZE[9], 2);
    EXPECT_EQ(L::Entry(0, 0).Name(), "Lib 3");
}

TEST_F(ProgramLibrarian, TheInstrumentRefusingOrSilentInAMoveIsReportedWithWhatDidNotArrive)
{
    showTheLibraryBesideTheUserBank("Move", 3, 50);
    const ByteBuffer old4097 = stored(4097), old4098 = stored(4098);
    editor.sim().transferRefusals[{138, 4097}] = 4;
    click(w->PRGGrid, rowAt(*w->PRGGrid, 0));
    selectRows(w->LIBGrid, 0, 2);
    testsupport::setMessageAnswer(0);
    w->Move_LibToBank();
    EXPECT_EQ(stored(4096), testsupport::heldImage(L::Entry(0, 0).DATA));
    EXPECT_TRUE(instrumentHolds(4096, L::Entry(0, 0).DATA));
    EXPECT_EQ(stored(4097), old4097);
    EXPECT_EQ(stored(4098), old4098);
    const std::string& report = testsupport::shownMessages().back();
    EXPECT_NE(report.find("refused"), std::string::npos) << report;
    EXPECT_NE(report.find("not written: program 4097 \"Move 2\", program 4098 \"Move 3\"."), std::string::npos) << report;

    // Silent: nothing is confirmed, so the store keeps its programs and the report names them.
    editor.sim().transferRefusals.clear();
    editor.sim().setSilent(true);
    click(w->PRGGrid, rowAt(*w->PRGGrid, 2));
    selectRows(w->LIBGrid, 1, 2);
    w->Move_LibToBank();
    editor.sim().setSilent(false);
    EXPECT_EQ(stored(4098), old4098);
    EXPECT_NE(testsupport::shownMessages().back().find("program 4098 \"Move 2\", program 4099 \"Move 3\""),
              std::string::npos)
        << testsupport::shownMessages().back();
}

// Off line the library's SEND would put the program on the channel while its dump went nowhere:
// it is refused at once in one line, and the channel keeps the program it plays.
TEST_F(ProgramLibrarian, ALibraryProgramSentOffLineIsRefusedAtOnceAndTheChannelKeepsItsProgram)
{
    ObjProgramClass p;
    p.DATA = program("Library Lead", 0, 60);
    L::AddPresetToLibLg(p, 0);
    w->Libra_DisplayCat(0);
    const auto playing = D::CUR_Prg[0];
    const std::string name = Program_Banks_Module::MtnEDIT[0]().ProgramName();
    // Unplugged: the ports went and the instrument answers nothing.
    editor.sim().setSilent(true);
    InstrumentPresence::portsGone("Vorlan Synth", false);
    ASSERT_TRUE(InstrumentPresence::offLine());
    testsupport::shownMessages().clear();
    QvrGridControl& list = *w->LIBGrid;
    click(&list, QPoint(int(list.ColWidth[0] + list.ColWidth[1] + 15), int(list.HeadHeight + list.RowHeight * 0 + 10)));
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"No instrument answered: sending a library program to channel 1 needs the instrument."});
    EXPECT_EQ(D::CUR_Prg[0], playing);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramName(), name);
    editor.sim().setSilent(false);
}

// A library file whose program names more layers than a program holds: the library reads it as
// the file holds it, and its SEND puts it on no channel. One notice says so; the channel keeps
// its program and nothing goes to the instrument (a dump of it would fail part-way).
TEST_F(ProgramLibrarian, ALibraryProgramNamingMoreLayersThanAProgramHoldsGoesToNoChannel)
{
    ObjProgramClass many;
    many.DATA = program("Many Layers", 0, 61);
    many.DATA.setByte(60, 40);
    L::AddPresetToLibLg(many, 0);
    const std::string file = editor.folders().path("many.vorlan_prl");
    dialogAnswer = file;
    w->menuItemChosen("mnuLibSave");
    ASSERT_TRUE(platform::fileExists(file));
    testsupport::setMessageAnswer(1); // No: started anew
    w->Libra_NewLibrary();
    ASSERT_EQ(L::TotalPrograms(), 0);
    click(w->Libbut[1], QPoint(5, 5));
    ASSERT_EQ(L::TotalPrograms(), 1);
    w->Libra_DisplayCat(0);

    const auto playing = D::CUR_Prg[0];
    const std::string name = Program_Banks_Module::MtnEDIT[0]().ProgramName();
    const int layers = int(Program_Banks_Module::MtnEDIT[0]().ProgramLayerNo);
    const std::size_t sent = editor.sim().received().size();
    testsupport::shownMessages().clear();
    QvrGridControl& list = *w->LIBGrid;
    click(&list, QPoint(int(list.ColWidth[0] + list.ColWidth[1] + 15), int(list.HeadHeight + list.RowHeight * 0 + 10)));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"Program \"Many Layers\" was not put into the edit buffer of channel 1: it names "
                                       "40 layers; a program holds at most 32."});
    EXPECT_EQ(D::CUR_Prg[0], playing);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramName(), name);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramLayerNo, layers);
    EXPECT_EQ(editor.sim().received().size(), sent);
}

// The form's content is 901 x 566 and can be made no smaller than 200 x 100 and no larger than
// 1000 x 3200; the menu bar lies above it.
TEST_F(ProgramLibrarian, TheContentKeepsItsOwnSizeAndLimitsBelowTheMenuBar)
{
    const int menu = w->menuBar()->height();
    struct Case {
        QSize asked, content;
    };
    for (const Case& c : {Case{{901, 566}, {901, 566}}, Case{{100, 50}, {200, 100}}, Case{{1600, 5000}, {1000, 3200}}}) {
        w->resize(c.asked.width(), c.asked.height() + menu);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return w->Content->size() == c.content; }))
            << c.asked.width() << " x " << c.asked.height() << " gives " << w->Content->width() << " x "
            << w->Content->height();
    }
}

// The window's form: 21 category names, 21 counts and the category marker are its labels; what
// the window says goes to a notice.
TEST_F(ProgramLibrarian, TheFormHoldsItsOwnLabelsAndTheRenameOfAnEmptyProgramSaysWhy)
{
    EXPECT_EQ(w->Content->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 43);
    showUserBank();
    D::MtnOBJ->Program[4100].Constructor();
    click(w->PRGGrid, rowAt(*w->PRGGrid, 4));
    ASSERT_EQ(w->PRGGrid->GetValue(), 4100);
    testsupport::shownMessages().clear();
    w->menuItemChosen("mnuBankRename");
    EXPECT_FALSE(w->RenameCon->isVisible());
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"Program 4100 is empty: there is no name to change."});
}

TEST_F(ProgramLibrarian, RenameDeleteAndClearAndTheDeletedRowsCloseUp)
{
    showUserBank();
    selectRows(w->PRGGrid, 0, 3);
    w->Load_LibFromBank(1); // OK: each into its own category
    ASSERT_EQ(L::LIB_PRG_SIZE[3], 2);
    w->Load_LibFromBank(1); // a second sort adds nothing
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 2);
    // Cancel files every program under the current category: its copies there carry category 0,
    // the bank programs 3 and 4, so a second sort adds them again.
    testsupport::setMessageAnswer(1);
    w->Load_LibFromBank(1);
    ASSERT_EQ(L::LIB_PRG_SIZE[0], 4);
    EXPECT_EQ(L::Entry(0, 3).CatM(), 0);
    w->Load_LibFromBank(1);
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 8);
    testsupport::setMessageAnswer(0);
    EXPECT_TRUE(L::LIB_PRG_On);
    click(w->CatN[3], QPoint(5, 5));

    // Rename a library program through the rename panel.
    click(w->LIBGrid, rowAt(*w->LIBGrid, 1));
    w->menuItemChosen("mnuLibRename");
    ASSERT_TRUE(w->RenameCon->isVisible());
    w->RenameCon->field()->setText("Renamed In The Library!!");
    click(w->RenameCon->okButton(), QPoint(5, 5));
    EXPECT_EQ(L::Entry(3, 1).Name(), "Renamed In The Libra"); // 20 bytes at most
    EXPECT_FALSE(instrumentHolds(4098, L::Entry(3, 1).DATA));

    // Rename a bank program: written to the instrument, the store takes it when confirmed.
    click(w->PRGGrid, rowAt(*w->PRGGrid, 0));
    w->menuItemChosen("mnuBankRename");
    w->RenameCon->field()->setText("Stage Piano");
    click(w->RenameCon->okButton(), QPoint(5, 5));
    EXPECT_EQ(D::MtnOBJ->Program[4096].Name(), "Stage Piano         "); // as the instrument holds it
    EXPECT_TRUE(instrumentHolds(4096, stored(4096)));

    // Delete and Clear Category ask nothing. Deleting rows 2 to 4 of seven keeps 0, 1, 5 and 6
    // in their order; a delete with no current row does nothing.
    for (int i = 0; i < 5; ++i) {
        ObjProgramClass extra;
        extra.DATA = program("Extra " + std::to_string(i), 3, 70 + i);
        L::AddPresetToLibLg(extra, 3);
    }
    w->Libra_DisplayCat(3);
    ASSERT_EQ(L::LIB_PRG_SIZE[3], 7);
    std::vector<std::string> names;
    for (int i : {0, 1, 5, 6})
        names.push_back(L::Entry(3, i).Name());
    testsupport::shownMessages().clear();
    w->menuItemChosen("mnuLibDelete");
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 7);
    selectRows(w->LIBGrid, 2, 4);
    w->menuItemChosen("mnuLibDelete");
    ASSERT_EQ(L::LIB_PRG_SIZE[3], 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(L::Entry(3, i).Name(), names[std::size_t(i)]);
    EXPECT_EQ(w->CatNu[3]->text(), "(4)");
    EXPECT_TRUE(testsupport::shownMessages().empty());
    w->LIBGrid->SelectAll();
    popUp(w->LIBGrid, 0, "Cut ");
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 0); // cut: the programs are on the clipboard
    EXPECT_EQ(w->LIB_COPY.size(), 4u);
    EXPECT_EQ(w->CatNu[3]->text(), "-");
    EXPECT_EQ(w->LIBGrid->Rows, 0);
    w->Libra_DisplayCat(4);
    ASSERT_GT(L::LIB_PRG_SIZE[4], 0);
    w->menuItemChosen("mnuLibClearCat");
    EXPECT_EQ(L::LIB_PRG_SIZE[4], 0);
    EXPECT_EQ(w->CatNu[4]->text(), "-");
    EXPECT_TRUE(testsupport::shownMessages().empty());
    // A category outside the library's 21 is the out-of-bounds failure.
    for (const int64_t c : {int64_t(-1), int64_t(21)})
        EXPECT_THROW(w->Libra_ClearCat(c), platform::OutOfBoundsException) << c;
}

TEST_F(ProgramLibrarian, LibraryFilesSaveAndLoadAndANewLibraryKeepsAnUnsavedOne)
{
    showUserBank();
    w->Load_LibFromBank(1);
    ASSERT_EQ(L::TotalPrograms(), 4);
    const std::string file = editor.folders().path("mine.vorlan_prl");
    dialogAnswer = file;
    w->menuItemChosen("mnuLibSave");
    ASSERT_TRUE(platform::fileExists(file));

    // Changed after the save (one more program), then a new library,
    // its save dialog cancelled: the library stays.
    {
        ObjProgramClass extra;
        extra.DATA = program("Added Later", 5, 77);
        L::AddPresetToLibLg(extra, 5);
    }
    ASSERT_EQ(L::TotalPrograms(), 5);
    dialogAnswer.clear();
    testsupport::setMessageAnswer(0); // Yes, save
    click(w->Libbut[0], QPoint(5, 5));
    EXPECT_EQ(L::TotalPrograms(), 5);
    testsupport::setMessageAnswer(2); // Cancel
    click(w->Libbut[0], QPoint(5, 5));
    EXPECT_EQ(L::TotalPrograms(), 5);
    testsupport::setMessageAnswer(1); // No: started anew
    click(w->Libbut[0], QPoint(5, 5));
    EXPECT_EQ(L::TotalPrograms(), 0);
    EXPECT_FALSE(L::LIB_PRG_On);
    EXPECT_EQ(w->CatNu[3]->text(), "-");

    dialogAnswer = file;
    click(w->Libbut[1], QPoint(5, 5));
    EXPECT_EQ(L::TotalPrograms(), 4);
    EXPECT_EQ(w->CatNu[3]->text(), "(2)");
    testsupport::shownMessages().clear();
    w->menuItemChosen("mnuLibLoad"); // the same file again: its programs are added again
    EXPECT_EQ(L::TotalPrograms(), 8);
    EXPECT_EQ(w->CatNu[3]->text(), "(4)");
    EXPECT_TRUE(testsupport::shownMessages().empty());
    // An empty library file: said, and the library stays as it is.
    const std::string empty = editor.folders().path("Empty.vorlan_prl");
    ASSERT_TRUE(platform::writeWholeFile(empty, ""));
    dialogAnswer = empty;
    testsupport::shownMessages().clear();
    click(w->Libbut[1], QPoint(5, 5));
    EXPECT_EQ(L::TotalPrograms(), 8);
    EXPECT_EQ(testsupport::shownMessages(),
              (std::vector<std::string>{"The file \"Empty.vorlan_prl\" is empty. Nothing was changed."}));

    // The empty library saves nothing.
    testsupport::setMessageAnswer(1);
    w->Libra_NewLibrary();
    testsupport::shownMessages().clear();
    click(w->Libbut[2], QPoint(5, 5));
    EXPECT_EQ(testsupport::shownMessages(), (std::vector<std::string>{"Nothing in the Library!"}));
}

TEST_F(ProgramLibrarian, ANewLibraryAsksWhenTheLibraryHoldsProgramsAndNotWhenItIsEmpty)
{
    showUserBank();
    w->Load_LibFromBank(1);
    ASSERT_EQ(L::TotalPrograms(), 4);
    const std::string file = editor.folders().path("saved.vorlan_prl");
    dialogAnswer = file;
    click(w->Libbut[2], QPoint(5, 5)); // Save
    ASSERT_TRUE(platform::fileExists(file));
    // Saved just now, the library still holds programs: New asks, and Cancel keeps it.
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(2);
    click(w->Libbut[0], QPoint(5, 5));
    EXPECT_EQ(testsupport::shownMessages(), (std::vector<std::string>{"Save changes to the library?"}));
    EXPECT_EQ(L::TotalPrograms(), 4);
    testsupport::setMessageAnswer(1); // No: started anew
    click(w->Libbut[0], QPoint(5, 5));
    EXPECT_EQ(L::TotalPrograms(), 0);

    // An empty library asks nothing.
    testsupport::shownMessages().clear();
    click(w->Libbut[0], QPoint(5, 5));
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_EQ(L::TotalPrograms(), 0);
}

TEST_F(ProgramLibrarian, TheArrowFilesBankProgramsUnderTheirOwnCategoriesAndAShiftDragChoosesTheRange)
{
    showUserBank();
    click(w->CatN[9], QPoint(5, 5));
    ASSERT_EQ(L::Cur_LPrgCat, 9);
    // A click on the first user program, then a shift-click on the third: the pressed row is
    // both ends of the selection (the row chosen before is let go), and no program is chosen.
    click(w->PRGGrid, rowAt(*w->PRGGrid, 0));
    controltest::click(w->PRGGrid, rowAt(*w->PRGGrid, 2), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(w->PRGGrid->Selected(), (std::vector<int64_t>{4098}));
    // A shift press on the first row dragged to the fourth chooses the four programs.
    controltest::press(w->PRGGrid, rowAt(*w->PRGGrid, 0), Qt::LeftButton, Qt::ShiftModifier);
    controltest::drag(w->PRGGrid, rowAt(*w->PRGGrid, 3), Qt::ShiftModifier);
    controltest::release(w->PRGGrid, rowAt(*w->PRGGrid, 3));
    EXPECT_EQ(w->PRGGrid->Selected(), (std::vector<int64_t>{4096, 4097, 4098, 4099}));
    click(w->MoveToLibBut, QPoint(10, 40));
    // Each goes into the category its own image names (3 and 4), not the shown one; a second
    // move adds nothing.
    EXPECT_EQ(L::LIB_PRG_SIZE[9], 0);
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 2);
    EXPECT_EQ(L::LIB_PRG_SIZE[4], 2);
    EXPECT_EQ(L::Entry(3, 0).Name(), "User 1");
    EXPECT_EQ(w->CatNu[3]->text(), "(2)");
    click(w->MoveToLibBut, QPoint(10, 40));
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 2);
    EXPECT_EQ(L::LIB_PRG_SIZE[4], 2);
    EXPECT_EQ(w->LIBGrid->Rows, 0);
}

TEST_F(ProgramLibrarian, TheRenameFieldTakesNoMoreThanANamesTwentyCharacters)
{
    showUserBank();
    struct Case {
        const char* what;
        const char* command;
        QvrGridControl* grid;
    };
    ObjProgramClass p;
    p.DATA = program("Short", 0, 50);
    L::AddPresetToLibLg(p, 0);
    w->Libra_DisplayCat(0);
    const Case cases[] = {{"bank", "mnuBankRename", w->PRGGrid}, {"library", "mnuLibRename", w->LIBGrid}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(c.grid, rowAt(*c.grid, 0));
        w->menuItemChosen(c.command);
        ASSERT_TRUE(w->RenameCon->isVisible());
        QLineEdit& field = *w->RenameCon->field();
        field.selectAll();
        testsupport::typeText(field, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_EQ(field.text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        click(w->RenameCon->okButton(), QPoint(5, 5));
    }
    EXPECT_EQ(D::MtnOBJ->Program[4096].Name(), "ABCDEFGHIJKLMNOP    "); // the instrument keeps 16 bytes
    EXPECT_EQ(L::Entry(0, 0).Name(), "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(ProgramLibrarian, APastedNameIsCleanedAsEveryRenameCleansIt)
{
    // Pasted with Ctrl+V into the rename field: a tab, a line feed, ESC and DEL, accented letters
    // and characters outside ASCII. Each control character and each character without a 7-bit
    // form is one "?"; an accented letter keeps its letter.
    const QString pasted = QString::fromUtf8("Tab\tLF\nEsc\x1B" "Del\x7F" "\xC3\xA9\xE2\x82\xAC\xC3\x9F");
    const std::string cleaned = std::string("Tab?LF?Esc?Del?e??") + std::string(2, '\0');
    ASSERT_EQ(cleaned, RenWin::NameBytes(pasted, 20));
    showUserBank();
    ObjProgramClass p;
    p.DATA = program("Short", 0, 50);
    L::AddPresetToLibLg(p, 0);
    w->Libra_DisplayCat(0);
    struct Case {
        const char* what;
        const char* command;
        QvrGridControl* grid;
    };
    const Case cases[] = {{"bank", "mnuBankRename", w->PRGGrid}, {"library", "mnuLibRename", w->LIBGrid}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(c.grid, rowAt(*c.grid, 0));
        w->menuItemChosen(c.command);
        ASSERT_TRUE(w->RenameCon->isVisible());
        QLineEdit& field = *w->RenameCon->field();
        field.setFocus();
        QApplication::clipboard()->setText(pasted);
        ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
        ctl::key(field, Qt::Key_V, QString(), Qt::ControlModifier);
        ASSERT_EQ(field.text(), pasted);
        click(w->RenameCon->okButton(), QPoint(5, 5));
    }
    EXPECT_EQ(D::MtnOBJ->Program[4096].Name(), cleaned.substr(0, 16) + "    "); // as the instrument holds it
    EXPECT_TRUE(instrumentHolds(4096, stored(4096)));
    EXPECT_EQ(L::Entry(0, 0).Name(), cleaned.substr(0, 18));
}

TEST_F(ProgramLibrarian, TheMainWindowsOpenersReachTheLibraryAndTheLibrarian)
{
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(L::Win_Lib, 0);
    // The program list's "Add to Library" fetches the program from the instrument and files it
    // under its own category.
    editor.sim().transferObjects[{138, 4097}] = {"User 2", stored(4097).mid(20, stored(4097).size() - 20)};
    TMAIN_Module::open("library-add-program", 4097, 0);
    EXPECT_EQ(L::LIB_PRG_SIZE[4], 1);
    EXPECT_EQ(L::Entry(4, 0).Name().rfind("User 2", 0), 0u);
    TMAIN_Module::open("library-add-program", 5000, 0); // the instrument holds nothing there
    int total = 0;
    for (std::size_t c = 0; c < L::LIB_PRG_SIZE.size(); ++c)
        total += int(L::LIB_PRG_SIZE[c]);
    EXPECT_EQ(total, 1);
    // The LIBRARIAN button's opener opens the window on the library in memory.
    TMAIN_Module::open("librarian", 0, 0);
    ASSERT_NE(Prg_LIB::existing(), nullptr);
    EXPECT_TRUE(Prg_LIB::existing()->isVisible());
    EXPECT_EQ(L::Win_Lib, 1);
    EXPECT_EQ(Prg_LIB::existing()->CatNu[4]->text(), "(1)");
}

} // namespace

namespace {

// The library file as the next start would find it ("" when there is none).
std::string libraryFile()
{
    return platform::readWholeFile(Default_Module::PREFER_FOLDER() + L::kLibraryFileName).value_or(std::string());
}

int recordsIn(const std::string& text)
{
    int n = 0;
    for (std::size_t at = text.find("<MtnPr_Lib"); at != std::string::npos; at = text.find("<MtnPr_Lib", at + 1))
        ++n;
    return n;
}

} // namespace

TEST_F(ProgramLibrarian, EachChangeReachesTheLibraryFileSoonWithoutQuittingAndABulkMoveWritesOnce)
{
    // Every write of the library file is one set of one file: its first step is the new file.
    int writes = 0;
    platform::setFileSetStepHook([&](int step) { writes += step == 1; });
    ASSERT_EQ(recordsIn(libraryFile()), 0);

    // A move of four bank programs into the library, each to its own category: one write.
    showUserBank();
    selectRows(w->PRGGrid, 0, 3);
    w->Move_BankToLib();
    ASSERT_EQ(L::TotalPrograms(), 4);
    ASSERT_TRUE(testsupport::pumpUntil([] { return recordsIn(libraryFile()) == 4; }, 10000));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !L::libraryWritePending(); }, 10000));
    EXPECT_EQ(writes, 1);

    // A rename in the library.
    click(w->CatN[3], QPoint(5, 5));
    click(w->LIBGrid, rowAt(*w->LIBGrid, 0));
    w->menuItemChosen("mnuLibRename");
    ASSERT_TRUE(w->RenameCon->isVisible());
    w->RenameCon->field()->setText("Kept At Once");
    click(w->RenameCon->okButton(), QPoint(5, 5));
    EXPECT_TRUE(testsupport::pumpUntil([] { return libraryFile().find("Kept At Once") != std::string::npos; }, 10000));
    EXPECT_TRUE(testsupport::pumpUntil([] { return !L::libraryWritePending(); }, 10000));
    EXPECT_EQ(writes, 2);

    // A delete, answered Yes.
    testsupport::setMessageAnswer(0);
    click(w->LIBGrid, rowAt(*w->LIBGrid, 0));
    w->menuItemChosen("mnuLibDelete");
    ASSERT_EQ(L::TotalPrograms(), 3);
    EXPECT_TRUE(testsupport::pumpUntil([] { return recordsIn(libraryFile()) == 3; }, 10000));
    EXPECT_TRUE(testsupport::pumpUntil([] { return !L::libraryWritePending(); }, 10000));
    EXPECT_EQ(libraryFile().find("Kept At Once"), std::string::npos);

    // What the file holds is the library as the next start reads it.
    L::ClearLibrary();
    ASSERT_TRUE(L::LoadSavedLibrary());
    EXPECT_EQ(L::TotalPrograms(), 3);
    // No temporary file of a write is left beside it.
    for (const char* leftover : {"tmt.mprl.next~", "tmt.mprl.set", "tmt.mprl.saving~", "tmt.mprl.next~.saving~"})
        EXPECT_FALSE(platform::fileExists(Default_Module::PREFER_FOLDER() + leftover)) << leftover;
    platform::setFileSetStepHook(nullptr);
}

TEST_F(ProgramLibrarian, AStartFinishesALibraryWriteThatWasMarkedAndDropsOneThatWasNot)
{
    const std::string folder = Default_Module::PREFER_FOLDER();
    ASSERT_TRUE(platform::createFolder(folder));
    struct Case {
        const char* what;
        bool marked;
        const char* after;
    } cases[] = {{"killed before the mark", false, "the library before"},
                 {"killed after the mark", true, "the library after"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(platform::writeWholeFile(folder + "tmt.mprl", "the library before"));
        ASSERT_TRUE(platform::writeWholeFile(folder + "tmt.mprl.next~", "the library after"));
        if (c.marked)
            ASSERT_TRUE(platform::writeTextLines(folder + "tmt.mprl.set", {"tmt.mprl"}));
        Mtn_File_Module::recoverDataFiles();
        EXPECT_EQ(platform::readWholeFile(folder + "tmt.mprl").value_or(""), c.after);
        EXPECT_FALSE(platform::fileExists(folder + "tmt.mprl.next~"));
        EXPECT_FALSE(platform::fileExists(folder + "tmt.mprl.set"));
    }
}

// Sorting a bank into the library lets the event loop run after every program ID of the bank.
TEST_F(ProgramLibrarian, SortingABankIntoTheLibraryYieldsAfterEveryProgram)
{
    showUserBank();
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    w->Load_LibFromBank(1);
    platform::setYieldEnabled(false);
    EXPECT_GE(turns.count(), 8191 - 4096 + 1) << "one turn per program ID of the user bank";
}

// Building a context menu gives the event loop a turn after every selected row and every entry of
// the menu; pasting into an empty category after every program of the clipboard. The bank kind
// menu over the header row gives none.
TEST_F(ProgramLibrarian, TheContextMenusYieldAfterEveryRowEntryAndPastedProgram)
{
    showUserBank();
    selectRows(w->PRGGrid, 0, 3);
    ASSERT_EQ(w->PRGGrid->Selected().size(), 4u);
    w->CopyFromBank();
    ASSERT_EQ(w->LIB_COPY.size(), 4u);
    auto turnsOf = [&](QvrGridControl* g, const std::string& item) {
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        popUp(g, 0, item);
        platform::setYieldEnabled(false);
        return turns.count();
    };
    // Four selected rows, then the menu's entries.
    const int bank = turnsOf(w->PRGGrid, "");
    ASSERT_FALSE(offered.empty());
    EXPECT_GE(bank, 4 + int(offered.size()));
    // The empty category's one paste item, then the four programs pasted.
    ASSERT_EQ(L::LIB_PRG_SIZE[0], 0);
    EXPECT_GE(turnsOf(w->LIBGrid, "Paste "), 1 + 4);
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 4);
    // The bank kind menu over the header row, two fixed items, gives none.
    offered.clear();
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    click(w->PRGGrid, QPoint(20, 5));
    platform::setYieldEnabled(false);
    EXPECT_EQ(offered, (std::vector<std::string>{"ROM Bank", "USER Bank"}));
    EXPECT_EQ(turns.count(), 0) << "the bank kind menu gave the event loop turns";
}

// Copying, and moving between bank, library and categories, give the event loop a turn after every
// selected row, as the pastes and the context menus do.
TEST_F(ProgramLibrarian, CopiesAndMovesYieldAfterEverySelectedRow)
{
    showUserBank();
    selectRows(w->PRGGrid, 0, 3);
    ASSERT_EQ(w->PRGGrid->Selected().size(), 4u);
    auto turnsOf = [](const std::function<void()>& run) {
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        run();
        platform::setYieldEnabled(false);
        return turns.count();
    };
    EXPECT_GE(turnsOf([&] { w->CopyFromBank(); }), 4) << "copy from the bank";
    EXPECT_EQ(w->LIB_COPY.size(), 4u);
    EXPECT_GE(turnsOf([&] { w->Move_BankToCat(0); }), 4) << "bank into a category";
    EXPECT_GE(turnsOf([&] { w->Move_BankToLib(); }), 4) << "bank into the library";
    ASSERT_EQ(L::LIB_PRG_SIZE[0], 4);
    w->Libra_DisplayCat(0);
    selectRows(w->LIBGrid, 0, 2);
    EXPECT_GE(turnsOf([&] { w->CopyFromLibrary(); }), 3) << "copy from the library";
    EXPECT_EQ(w->LIB_COPY.size(), 3u);
    selectRows(w->PRGGrid, 1, 1); // 4097
    selectRows(w->LIBGrid, 0, 2);
    testsupport::setMessageAnswer(2); // Cancel
    EXPECT_GE(turnsOf([&] { w->Move_LibToBank(); }), 3) << "library into the bank (counting)";
    EXPECT_EQ(testsupport::shownMessages().back(), "Write/Replace Programs:  User 2...User 4  in the Bank?");
    selectRows(w->LIBGrid, 0, 2);
    EXPECT_GE(turnsOf([&] { w->Move_LibToCat(9); }), 3) << "library into another category";
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 1);
    EXPECT_EQ(L::LIB_PRG_SIZE[9], 3);
}

// A write into the bank answered No walks its places, a turn each, and shows the bank again,
// writing nothing; with no store to name the bank's programs from, or a category without a count
// label, the command fails before anything changes.
TEST_F(ProgramLibrarian, ABankWriteAnsweredNoWalksItsPlacesAndAMissingStoreOrCategoryFails)
{
    showTheLibraryBesideTheUserBank("Lib", 3, 40);
    selectRows(w->PRGGrid, 0, 2);
    w->CopyFromBank();
    ASSERT_EQ(w->LIB_COPY.size(), 3u);
    w->PRGGrid->SetValue(4097, true);
    selectRows(w->LIBGrid, 0, 1);
    auto turnsOf = [](const std::function<void()>& run) {
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        run();
        platform::setYieldEnabled(false);
        return turns.count();
    };
    const ByteBuffer before = stored(4097);
    testsupport::setMessageAnswer(1); // No
    EXPECT_GE(turnsOf([&] { w->Paste_ToBank(); }), 3) << "paste of three";
    EXPECT_EQ(testsupport::shownMessages().back(), "Write/Replace Programs: User 2...User 4 in the Bank?");
    // The count of the two rows, then the walk over them.
    EXPECT_GE(turnsOf([&] { w->Move_LibToBank(); }), 4) << "move of two";
    EXPECT_EQ(stored(4097), before);
    EXPECT_FALSE(instrumentHolds(4097, L::Entry(0, 0).DATA));

    for (Prg_LIB::Int c : {-1, 21}) {
        EXPECT_THROW(w->Move_BankToCat(c), platform::OutOfBoundsException) << c;
        EXPECT_THROW(w->Move_LibToCat(c), platform::OutOfBoundsException) << c;
    }
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 3);
    EXPECT_EQ(L::Entry(0, 0).CatM(), 0);
    ObjectRef<MtnClass> none;
    swap(D::MtnOBJ, none);
    EXPECT_THROW(w->Paste_ToBank(), platform::NilObjectException);
    EXPECT_THROW(w->Move_LibToBank(), platform::NilObjectException);
    swap(D::MtnOBJ, none);
}

// A close of the window that the event loop delivers during one of the window's turns (the window
// system's close is no user input) waits until the menu or the walk is done: no menu is shown for
// the window, a paste or a sort goes on to its end, and the window closes afterwards. Without
// that, the window and its lists would be gone while the loop and its handler still use them.
TEST_F(ProgramLibrarian, AWindowClosedDuringTheTurnsOfAMenuOrAWalkClosesOnceItIsDone)
{
    const struct {
        const char* what;
        std::function<void()> run;
        bool menuShown;
        int category0; // programs in category 0 afterwards
    } cases[] = {
        {"the bank's context menu",
         [&] {
             selectRows(w->PRGGrid, 0, 3);
             popUp(w->PRGGrid, 0, "Copy: ");
         },
         false, 0},
        {"the empty category's paste menu",
         [&] {
             selectRows(w->PRGGrid, 0, 3);
             w->CopyFromBank();
             popUp(w->LIBGrid, 0, "Paste ");
         },
         false, 0},
        {"the menu bar's paste",
         [&] {
             selectRows(w->PRGGrid, 0, 3);
             w->CopyFromBank();
             w->menuItemChosen("mnuLibPaste");
         },
         false, 4},
        {"sorting the bank into the current category",
         [&] {
             testsupport::setMessageAnswer(1);
             w->Load_LibFromBank(1);
             testsupport::setMessageAnswer(0);
         },
         false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        L::ClearLibrary();
        L::Cur_LPrgCat = 0;
        Prg_LIB::instance().Show_Me();
        w = &Prg_LIB::instance();
        showUserBank();
        offered.clear();
        const testsupport::CloseDuringTurns closing = testsupport::closeDuringTurns(w, c.run);
        EXPECT_TRUE(closing.asked) << "no turn of the event loop";
        EXPECT_FALSE(closing.deletedInALoop) << "the window went while the loop used its lists";
        EXPECT_TRUE(closing.gone) << "the window did not close";
        EXPECT_EQ(!offered.empty(), c.menuShown);
        EXPECT_EQ(L::LIB_PRG_SIZE[0], c.category0);
        EXPECT_EQ(Prg_LIB::existing(), nullptr);
    }
}

// A move from the library into the bank whose window is closed during the turns of its count asks
// nothing and writes nothing: the question and the writes would be for a window no longer there.
TEST_F(ProgramLibrarian, AMoveIntoTheBankWhoseWindowClosesWhileItCountsAsksAndWritesNothing)
{
    showUserBank();
    selectRows(w->PRGGrid, 0, 3);
    w->Move_BankToCat(0);
    w->Libra_DisplayCat(0);
    ASSERT_EQ(L::LIB_PRG_SIZE[0], 4);
    selectRows(w->PRGGrid, 1, 1); // 4097
    selectRows(w->LIBGrid, 0, 2);
    testsupport::shownMessages().clear();
    const testsupport::CloseDuringTurns closing = testsupport::closeDuringTurns(w, [&] { w->Move_LibToBank(); });
    EXPECT_TRUE(closing.asked) << "no turn of the event loop";
    EXPECT_FALSE(closing.deletedInALoop);
    EXPECT_TRUE(closing.gone) << "the window did not close";
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(D::MtnOBJ->Program[4097].Name(), "User 2");
}

// The names of a context menu are read from the library as it is at each row: a turn that moves
// the category's programs (the library grows) leaves no row read through a pointer taken before.
TEST_F(ProgramLibrarian, AContextMenuNamesEachRowFromTheLibraryAsItIsThen)
{
    showUserBank();
    selectRows(w->PRGGrid, 0, 3);
    w->CopyFromBank();
    popUp(w->LIBGrid, 0, "Paste ");
    ASSERT_EQ(L::LIB_PRG_SIZE[0], 4);
    selectRows(w->LIBGrid, 0, 3);
    ASSERT_EQ(w->LIBGrid->Selected().size(), 4u);
    // At the first turn the programs move to new storage; the old storage, kept, is renamed.
    std::vector<ObjProgramClass> moved;
    QTimer::singleShot(0, [&] {
        moved = std::move(L::LIB_PRG[0]);
        L::LIB_PRG[0] = moved;
        for (ObjProgramClass& p : moved)
            p.ReName(ByteBuffer::fromString("Stale"));
    });
    platform::setYieldEnabled(true);
    popUp(w->LIBGrid, 0, "");
    platform::setYieldEnabled(false);
    ASSERT_FALSE(moved.empty()) << "no turn of the event loop";
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "Copy: 1 User 1 ... 4 User 4");
    for (const std::string& caption : offered)
        EXPECT_EQ(caption.find("Stale"), std::string::npos) << caption;
}

// A bank program renamed through the panel is written to the instrument, which keeps 16 bytes of
// a name and pads them with blanks: the store holds the name field the instrument holds and
// answers, so no list shows a name the instrument does not hold and a read back changes no name.
TEST_F(ProgramLibrarian, ARenamedBankProgramHoldsTheNameFieldTheInstrumentHolds)
{
    showUserBank();
    click(w->PRGGrid, rowAt(*w->PRGGrid, 0));
    w->menuItemChosen("mnuBankRename");
    ASSERT_TRUE(w->RenameCon->isVisible());
    QLineEdit& field = *w->RenameCon->field();
    field.selectAll();
    testsupport::typeText(field, "ABCDEFGHIJKLMNOPQRST");
    click(w->RenameCon->okButton(), QPoint(5, 5));
    const auto it = editor.sim().transferObjects.find({138, 4096});
    ASSERT_NE(it, editor.sim().transferObjects.end());
    EXPECT_EQ(it->second.name, "ABCDEFGHIJKLMNOP    ");
    EXPECT_EQ(stored(4096).mid(0, 20).toString(), it->second.name);
    EXPECT_TRUE(instrumentHolds(4096, stored(4096)));
}

// A library program written into the bank is stored as the instrument holds it from the moment
// the instrument confirms it: its short name, zero-padded in the library, padded with blanks.
// No read back follows that would bring the instrument's name field, so the store takes it then.
TEST_F(ProgramLibrarian, ALibraryProgramWrittenIntoTheBankHoldsTheNameFieldTheInstrumentHolds)
{
    ObjProgramClass p;
    p.DATA = program("Short", 0, 70);
    ASSERT_EQ(p.DATA.byte(5), 0); // zero-padded, as the library keeps it
    L::AddPresetToLibLg(p, 0);
    w->Libra_DisplayCat(0);
    showUserBank();
    click(w->PRGGrid, rowAt(*w->PRGGrid, 0));
    selectRows(w->LIBGrid, 0, 0);
    testsupport::setMessageAnswer(0);
    w->Move_LibToBank();
    const auto it = editor.sim().transferObjects.find({138, 4096});
    ASSERT_NE(it, editor.sim().transferObjects.end());
    EXPECT_EQ(it->second.name, "Short               ");
    EXPECT_EQ(stored(4096).mid(0, 20).toString(), it->second.name);
    EXPECT_TRUE(instrumentHolds(4096, p.DATA));
    // The library keeps its own copy as it was.
    EXPECT_EQ(L::Entry(0, 0).DATA, p.DATA);
}

TEST_F(ProgramLibrarian, WithNothingChosenTheRowCommandsStayOfferedAndPastesAndMovesDoNothingWithoutAWord)
{
    showTheLibraryBesideTheUserBank("Lib", 2, 40);
    w->PRGGrid->setRow(-1);
    w->LIBGrid->setRow(-1);
    ASSERT_LT(w->PRGGrid->GetValue(), 1);
    ASSERT_LT(w->LIBGrid->GetValue(), 1);
    w->UpdateMenus();
    for (const char* n : {"mnuLibCopy", "mnuLibCut", "mnuLibDelete", "mnuLibEdit", "mnuLibRename", "mnuBankCopy",
                          "mnuBankEdit", "mnuBankRename", "mnuBankDelete"})
        EXPECT_TRUE(w->menuItem(n)->isEnabled()) << n;

    // A clipboard with a program: pasting into the bank with no place chosen, moving with no row
    // chosen, into the category shown or out of a bank with nothing chosen change nothing and say
    // nothing; pasting what the category holds already adds nothing, and says nothing.
    ObjProgramClass held;
    held.DATA = L::Entry(0, 0).DATA;
    w->LIB_COPY = {held};
    const ByteBuffer before = stored(4097);
    const int notices = platform::noticeCount();
    w->menuItem("mnuBankPaste")->trigger();
    click(w->MoveToBankBut, QPoint(10, 40));
    click(w->MoveToLibBut, QPoint(10, 40));
    w->Move_LibToCat(3);
    w->Move_LibToCat(0);
    w->Paste_ToLib();
    QApplication::processEvents();
    EXPECT_EQ(platform::noticeCount(), notices) << platform::noticeText();
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_EQ(stored(4097), before);
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 2);
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 0);

    // A copy out of the bank with no stored program chosen leaves the clipboard empty.
    w->CopyFromBank();
    EXPECT_TRUE(w->LIB_COPY.empty());
    EXPECT_EQ(platform::noticeCount(), notices) << platform::noticeText();
}
