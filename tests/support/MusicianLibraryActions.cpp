#include "support/MusicianLibraryActions.h"

#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonFrame.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/RenameContainer.h"
#include "editors/layer/RenWin.h"
#include "editors/program/PrgCOMM.h"
#include "librarian/Prg_LIB.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/MenuClicks.h"
#include "support/MusicianBasics.h"
#include "support/RandomMusician.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace D = Declaration_Module;
namespace L = Lib_Prg_Module;
using Int = int64_t;

namespace testsupport::library {

namespace {

// The stored program a varied stage keeps in the user bank (the only bank whose programs take a
// new name).
constexpr Int kUserProgram = 4096;

std::string shown(const std::string& name) { return ObjectNames::shownName(name); }
using musicianbasics::bank;
using musicianbasics::multiMode;
using musicianbasics::current;
using musicianbasics::editBuffer;

// The librarian, opened by its button in the main window when it is not open.
Prg_LIB* librarian()
{
    Prg_LIB* lib = Prg_LIB::existing();
    if (!lib || !lib->isVisible()) {
        ctl::click(*bank().mButLIB, bank().mButLIB->width() / 2, bank().mButLIB->height() / 2);
        lib = Prg_LIB::existing();
    }
    return lib && lib->isVisible() ? lib : nullptr;
}

// The y of a row of a list in sight, -1 when it is scrolled away.
int rowY(const QvrGridBase& grid, Int row)
{
    const Int shownRows = (grid.height() - grid.HeadHeight) / std::max<Int>(grid.RowHeight, 1);
    if (row < grid.IndexTop || row >= grid.IndexTop + shownRows || row >= grid.getRows())
        return -1;
    return int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + 10);
}

// A press place in a row's name column that is never within a double click's reach of the last
// one (nor of the musician's row clicks, which move across the column in other steps).
int pressX(const QvrGridBase& grid)
{
    static int turn = 0;
    return int(grid.ColWidth[0]) + 30 + 45 * (turn++ % 3);
}

// A click on a row of a list (its name column, or its third column: "SEND" in the library list).
bool clickRow(QvrGridBase& grid, Int row, bool thirdColumn = false)
{
    const int y = rowY(grid, row);
    if (y < 0)
        return false;
    const int x = thirdColumn ? int(grid.ColWidth[0] + grid.ColWidth[1] + 15) : pressX(grid);
    ctl::click(grid, x, y);
    QApplication::processEvents();
    return true;
}

// The drag the window system carries once a press started it: the drag enters the widgets
// under the pointer as it moves (the list it left from, then the target) and is dropped on the
// target at the release. Offscreen, Qt's own drag manager drops nothing, so the musician's hand
// delivers what a window system's drag manager delivers. Says whether the target took the drop.
bool carryDrag(const QMimeData& data, QWidget& from, QPoint fromAt, QWidget& target, QPoint at)
{
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    {
        QDragEnterEvent enter(fromAt, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&from, &enter);
        QDragMoveEvent move(fromAt + QPoint(0, 3), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&from, &move);
        QDragLeaveEvent leave;
        QApplication::sendEvent(&from, &leave);
    }
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(&target, &leave);
        return false;
    }
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

} // namespace

std::string dragRow(QvrGridBase& grid, Int row, QWidget& target, QPoint at)
{
    const int x = pressX(grid), y = rowY(grid, row);
    if (y < 0)
        return {};
    std::unique_ptr<QMimeData> dragged;
    const auto keep = QvrGridBase::dragStarter;
    QvrGridBase::dragStarter = [&dragged](QvrGridBase&, QMimeData* data) { dragged.reset(data); };
    ctl::press(grid, x, y);
    QvrGridBase::dragStarter = keep;
    if (!dragged) {
        ctl::release(grid, x, y);
        return "pressed, no drag started";
    }
    const bool taken = carryDrag(*dragged, grid, QPoint(x, y), target, at);
    QApplication::processEvents();
    return taken ? "dropped" : "the drop refused";
}

namespace {

// The first selected row of a list in sight, -1 none.
Int selectedRowInSight(const QvrGridBase& grid)
{
    for (Int r = grid.IndexTop; r < grid.getRows(); ++r) {
        if (rowY(grid, r) < 0)
            break;
        if (grid.isSelected(r))
            return r;
    }
    return -1;
}

// The library list showing programs, as a musician finds them: with the category shown empty, a
// click on the first category's name that holds programs; with the library empty, the channel's
// program (highlighted in the bank list) dragged into it first. False when it still shows none.
bool showLibraryPrograms(Prg_LIB& lib)
{
    if (lib.LIBGrid->getRows() > 0)
        return true;
    auto firstFilled = [] {
        for (Int c = 0; c < Prg_LIB::kCategories; ++c)
            if (L::LIB_PRG_SIZE[std::size_t(c)] > 0)
                return c;
        return Int(-1);
    };
    if (firstFilled() < 0) {
        if (lib.LibCur_objBank == 1 && selectedRowInSight(*lib.PRGGrid) < 0)
            ctl::click(*lib.ButBankF, 20, 10);
        const Int row = selectedRowInSight(*lib.PRGGrid);
        if (row < 0 || dragRow(*lib.PRGGrid, row, *lib.LIBGrid, QPoint(60, 60)) != "dropped")
            return false;
    }
    const Int c = firstFilled();
    if (c < 0)
        return false;
    QLabel& name = *lib.CatN[std::size_t(c)];
    ctl::click(name, 5, name.height() / 2);
    return lib.LIBGrid->getRows() > 0;
}

// A name typed by keys into a field whose text is selected: the typing replaces it.
void typeName(QLineEdit& field, const std::string& name)
{
    field.setFocus();
    field.selectAll();
    for (const char c : name) {
        const QString t(QChar::fromLatin1(c));
        const auto k = Qt::Key(std::toupper(uint8_t(c))); // Qt's keys of letters, digits, space: ASCII
        events::keyPress(&field, k, t);
        events::keyRelease(&field, k, t);
    }
}

void pressKey(QWidget& w, Qt::Key key, const char* text)
{
    events::keyPress(&w, key, QString::fromLatin1(text));
    events::keyRelease(&w, key, QString::fromLatin1(text));
}

// The last rename an action made or abandoned, for the check after it.
struct Rename {
    enum class Kind { None, Stored, Library } kind = Kind::None;
    Int id = 0;                  // the stored program's ID
    Int category = 0, entry = 0; // the library entry
    std::string before, typed;   // the names shown before and typed
    bool confirmed = false;
    // Written to the bank through the instrument (off line it says it could not, and the store
    // keeps the name).
    bool throughTheInstrument = false;
    std::string where;
};
Rename& lastRename()
{
    static Rename r;
    return r;
}

std::string trimmedName(const std::string& name)
{
    std::string s = shown(name);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    return s;
}

// The main window's list on All Programs, and a click on the row of the stored user program:
// the current channel takes it (a question may come first).
bool pickUserProgram()
{
    BankCont& b = bank();
    ctl::click(*b.FrameView_prg->button("All Programs"), 10, 10);
    if (!clickRowOf(*b.PRGGrid, kUserProgram, 25))
        return false;
    QApplication::processEvents();
    settle();
    return D::CUR_Prg[std::size_t(current())] == kUserProgram;
}

} // namespace

void newRun() { lastRename() = {}; }

bool pickTheUserProgram() { return pickUserProgram(); }

// ---- Actions -----------------------------------------------------------------------------------

std::string pickFromLibraryList(RandomMusician& m)
{
    Prg_LIB* lib = librarian();
    if (!lib)
        return {};
    const int what = m.pick(3);
    if (what == 0) {
        // A category's name: the list shows its programs.
        const Int c = m.pick(Prg_LIB::kCategories);
        QLabel& name = *lib->CatN[std::size_t(c)];
        ctl::click(name, 5, name.height() / 2);
        return "the librarian's category " + std::to_string(c) + " (\"" + name.text().toStdString() + "\")";
    }
    QvrGridBase& list = *lib->LIBGrid;
    if (!showLibraryPrograms(*lib))
        return {};
    const Int shownRows = std::min<Int>(list.getRows(), (list.height() - list.HeadHeight) / list.RowHeight);
    if (shownRows <= 0)
        return {};
    const Int row = list.IndexTop + m.pick(int(shownRows));
    const bool send = what == 2 && m.switches().libraryProgramSent;
    const std::string name = trimmedName(list.GetCaption ? list.GetCaption(row + 1, 1) : std::string());
    if (send && current() >= 0 && current() < 16 && multiMode())
        m.pickedZone[std::size_t(current())] = true;
    if (!clickRow(list, row, send))
        return {};
    return "the librarian's library list, row " + std::to_string(row + 1) + " (\"" + name + "\")" +
           (send ? ", SEND" : "");
}

std::string dragBetweenLists(RandomMusician& m)
{
    Prg_LIB* lib = librarian();
    if (!lib)
        return {};
    // 0 bank list to library list, 1 bank list to a category's name, 2 library list to the bank
    // list, 3 library list to a category's name.
    const int route = m.pick(4);
    if (route == 2 && !m.switches().libraryDropOntoTheBank)
        return {};
    QvrGridBase& bankList = *lib->PRGGrid;
    QvrGridBase& libList = *lib->LIBGrid;
    std::string what;
    if (route >= 2) {
        // A row of the library list clicked (its name column), then pressed again to drag it.
        if (!showLibraryPrograms(*lib))
            return {};
        const Int shownRows = std::min<Int>(libList.getRows(), (libList.height() - libList.HeadHeight) / libList.RowHeight);
        if (shownRows <= 0)
            return {};
        const Int row = libList.IndexTop + m.pick(int(shownRows));
        if (!clickRow(libList, row))
            return {};
        what = "library row " + std::to_string(row + 1);
        if (route == 2) {
            // The bank list's row the programs go to: on the user bank (its button shows the
            // other bank), one of its first rows clicked.
            if (lib->LibCur_objBank == 0 && m.chance(70))
                ctl::click(*lib->ButBankF, 20, 10);
            const Int target = m.pick(4);
            if (!(lib = Prg_LIB::existing()) || !lib->isVisible() || !clickRow(bankList, target))
                return {};
            what += " onto " + std::string(lib->LibCur_objBank == 0 ? "ROM" : "user") + " bank row " +
                    std::to_string(bankList.rowValue(target));
            // The click picked the bank row for the channel, which may have asked first. A write
            // that a question of the two clicks led to is looked at now, before the drop writes
            // over the row (the program written may be the one it writes over).
            settle();
            m.checkWriteNow();
            if (!(lib = Prg_LIB::existing()) || !lib->isVisible())
                return what + " (the librarian went)";
        }
    } else {
        what = "bank program";
    }
    QvrGridBase& from = route >= 2 ? libList : bankList;
    // The channel's program, highlighted in the bank list, is the one dragged from it: on the
    // user bank the musician first turns to the bank that holds it.
    if (route < 2 && selectedRowInSight(from) < 0 && lib->LibCur_objBank == 1)
        ctl::click(*lib->ButBankF, 20, 10);
    const Int row = selectedRowInSight(from);
    if (row < 0)
        return {};
    QWidget* target = nullptr;
    QPoint at(8, 8);
    std::string onto;
    if (route == 0) {
        target = &libList;
        at = QPoint(60, 60);
        onto = "the library list";
    } else if (route == 2) {
        target = &bankList;
        at = QPoint(60, 60);
        onto = "the bank list";
    } else {
        const Int c = m.pick(Prg_LIB::kCategories);
        target = lib->CatN[std::size_t(c)];
        at = QPoint(5, target->height() / 2);
        onto = "category " + std::to_string(c) + "'s name";
    }
    if (route < 2)
        what += " " + std::to_string(from.rowValue(row)) + " (\"" +
                trimmedName(from.GetCaption ? from.GetCaption(from.rowValue(row), 1) : std::string()) + "\")";
    const std::string done = dragRow(from, row, *target, at);
    if (done.empty())
        return {};
    return "the librarian: " + what + " dragged to " + onto + ", " + done;
}

std::string renameProgram(RandomMusician& m) { return renameAProgram(m, false); }

std::string renameAProgram(RandomMusician& m, bool storedAndConfirmed)
{
    if (m.onInstrument() && !m.switches().renameOnTheInstrument)
        return {};
    Rename r;
    // 0 and 3 the main display's box (off line the only one whose rename needs no instrument),
    // 1 the librarian's bank box, 2 its library box.
    const int where = !storedAndConfirmed ? m.pick(4) : m.onInstrument() && m.chance(50) ? 1 : 0;
    QLineEdit* field = nullptr;
    QPointer<QWidget> box; // the rename box closed by Escape is deleted on the next turn
    if (where == 0 || where == 3) {
        // The main display's name line, in program mode, over a user program.
        if (multiMode() || !bank().LCD_prg->isVisible())
            return {};
        // A channel holding an edit is left alone: the pick would ask first, and its answer (a
        // write among them) would be an action of its own.
        if (const MtnProgClass* held = editBuffer(current());
            D::CUR_Prg[std::size_t(current())] != kUserProgram && held && held->UnsavedEdits)
            return {};
        if (D::CUR_Prg[std::size_t(current())] != kUserProgram && !pickUserProgram())
            return {};
        const MtnProgClass* p = editBuffer(current());
        if (!p || p->UnsavedEdits)
            return {}; // the display names the edit, the store renames the stored program
        ctl::click(*bank().LCD_prg, 40, 30);
        RenWin* w = RenWin::existing();
        if (!w || !w->isVisible())
            return {};
        field = w->RenText;
        box = w;
        r.kind = Rename::Kind::Stored;
        r.id = kUserProgram;
        r.where = "the main display's rename box";
    } else {
        Prg_LIB* lib = librarian();
        if (!lib)
            return {};
        if (where == 1) {
            // The bank list's user program: Bank > Rename.
            if (lib->LibCur_objBank == 0)
                ctl::click(*lib->ButBankF, 20, 10);
            QvrGridBase& list = *lib->PRGGrid;
            if (!clickRow(list, 0))
                return {};
            settle();
            if (!(lib = Prg_LIB::existing()) || !lib->isVisible() || list.GetValue() != kUserProgram)
                return {};
            if (!chooseFromMenu(*lib->menuBar(), "BankMenu", "mnuBankRename"))
                return {};
            if (InstrumentPresence::offLine() && !lib->RenameCon->isVisible()) {
                // Off line the bank's rename is refused at once, before its box: the name and the
                // way out are drawn all the same, so a recorded path goes on as it was recorded.
                (void)m.pick(100);
                (void)m.pick(3);
                return "the librarian's bank rename, refused off line";
            }
            r.kind = Rename::Kind::Stored;
            r.id = kUserProgram;
            r.where = "the librarian's bank rename box";
            r.throughTheInstrument = true;
        } else {
            QvrGridBase& list = *lib->LIBGrid;
            if (!showLibraryPrograms(*lib))
                return {};
            const Int shownRows = std::min<Int>(list.getRows(), (list.height() - list.HeadHeight) / list.RowHeight);
            if (shownRows <= 0)
                return {};
            const Int row = list.IndexTop + m.pick(int(shownRows));
            if (!clickRow(list, row) || !chooseFromMenu(*lib->menuBar(), "LibrarianMenu", "mnuLibRename"))
                return {};
            r.kind = Rename::Kind::Library;
            r.category = L::Cur_LPrgCat;
            r.entry = row;
            r.where = "the librarian's library rename box, row " + std::to_string(row + 1);
        }
        if (!lib->RenameCon->isVisible())
            return {};
        field = lib->RenameCon->field();
        box = lib->RenameCon;
    }
    r.before = r.kind == Rename::Kind::Stored ? trimmedName(D::MtnOBJ->Program[std::size_t(r.id)].Name())
                                              : trimmedName(L::Entry(r.category, r.entry).Name());
    r.typed = "Take " + std::to_string(m.pick(100));
    typeName(*field, r.typed);
    const int how = storedAndConfirmed ? 0 : m.pick(3); // Return, Escape, or the box abandoned otherwise
    std::string said;
    if (how == 0) {
        pressKey(*field, Qt::Key_Return, "\r");
        r.confirmed = true;
        said = "Return";
    } else if (how == 1) {
        pressKey(*field, Qt::Key_Escape, "\x1b");
        said = "Escape";
        QApplication::processEvents();
    }
    if (!r.confirmed) {
        // A box still up is left as a musician leaves it: the rename box over the main display by
        // another window coming to the front (it hides, renaming nothing), the librarian's by its
        // Cancel button.
        if (auto* ren = dynamic_cast<RenWin*>(box.data()); ren && RenWin::existing() == ren && ren->isVisible()) {
            TMAIN::instance().activateWindow();
            pumpUntil([] { return !RenWin::existing() || !RenWin::existing()->isVisible(); });
            said += said.empty() ? "the main window to the front" : ", the main window to the front";
        } else if (Prg_LIB* lib = Prg_LIB::existing(); lib && lib->isVisible() && lib->RenameCon->isVisible()) {
            Button_Class& cancel = *lib->RenameCon->cancelButton();
            ctl::click(cancel, cancel.width() / 2, cancel.height() / 2);
            said += said.empty() ? "Cancel" : ", Cancel";
        }
    }
    lastRename() = r;
    return r.where + ": \"" + r.typed + "\", " + said;
}

// ---- Checks ------------------------------------------------------------------------------------

std::string libraryLists(RandomMusician&)
{
    Prg_LIB* lib = Prg_LIB::existing();
    if (!lib || !lib->isVisible())
        return {};
    const Int c = L::Cur_LPrgCat;
    if (c < 0 || c >= Prg_LIB::kCategories)
        return "the library's current category is " + std::to_string(c);
    const Int held = L::LIB_PRG_SIZE[std::size_t(c)];
    if (lib->LIBGrid->getRows() != held)
        return "the librarian's library list shows " + std::to_string(lib->LIBGrid->getRows()) + " programs, category " +
               std::to_string(c) + " holds " + std::to_string(held);
    for (Int k = 0; k < Prg_LIB::kCategories; ++k) {
        const Int n = L::LIB_PRG_SIZE[std::size_t(k)];
        const QString wanted = n > 0 ? QString("(%1)").arg(n) : QString("-");
        if (lib->CatNu[std::size_t(k)]->text() != wanted)
            return "the librarian's count of category " + std::to_string(k) + " says \"" +
                   lib->CatNu[std::size_t(k)]->text().toStdString() + "\", it holds " + std::to_string(n);
        if (lib->CatN[std::size_t(k)]->font().bold() != (k == c))
            return "the librarian's category name " + std::to_string(k) + " is " +
                   (k == c ? "not bold, though current" : "bold, though category " + std::to_string(c) + " is current");
    }
    // Each row of the list in sight names its entry.
    for (Int r = lib->LIBGrid->IndexTop; r < held && rowY(*lib->LIBGrid, r) >= 0; ++r) {
        const std::string shownName = trimmedName(lib->LIBGrid_GetCaption(r + 1, 1));
        const std::string own = trimmedName(L::Entry(c, r).Name());
        if (shownName != own)
            return "the librarian's library row " + std::to_string(r + 1) + " says \"" + shownName + "\", the entry is \"" +
                   own + "\"";
    }
    return {};
}

std::string renamedEverywhere(RandomMusician& m)
{
    const Rename r = lastRename();
    lastRename() = {};
    if (r.kind == Rename::Kind::None)
        return {};
    const bool renamed = r.confirmed && (m.onInstrument() || !r.throughTheInstrument);
    const std::string wanted = renamed ? trimmedName(r.typed) : r.before;
    const std::string how = r.confirmed ? "confirmed" : "abandoned";
    if (r.kind == Rename::Kind::Library) {
        if (r.entry >= L::LIB_PRG_SIZE[std::size_t(r.category)])
            return "after the rename " + how + " in " + r.where + " category " + std::to_string(r.category) +
                   " no longer holds the entry";
        const std::string now = trimmedName(L::Entry(r.category, r.entry).Name());
        if (now != wanted)
            return "after the rename \"" + r.typed + "\" " + how + " in " + r.where + " the entry is \"" + now + "\"";
        Prg_LIB* lib = Prg_LIB::existing();
        if (lib && lib->isVisible() && L::Cur_LPrgCat == r.category) {
            const std::string row = trimmedName(lib->LIBGrid_GetCaption(r.entry + 1, 1));
            if (row != wanted)
                return "after the rename " + how + " in " + r.where + " the library list says \"" + row + "\"";
        }
        return {};
    }
    const ObjProgramClass& stored = D::MtnOBJ->Program[std::size_t(r.id)];
    const std::string who = "program " + std::to_string(r.id);
    if (trimmedName(stored.Name()) != wanted)
        return "after the rename \"" + r.typed + "\" " + how + " in " + r.where + " the store names " + who + " \"" +
               trimmedName(stored.Name()) + "\"";
    if (!renamed)
        return {};
    auto says = [&](const std::string& what, const std::string& text) -> std::string {
        if (text.find(wanted) == std::string::npos)
            return "after the rename of " + who + " to \"" + wanted + "\" " + what + " says \"" + text + "\"";
        return {};
    };
    // The lists that show the stored program, and the channels that play it unedited.
    const std::string mainRow = bank().PRGGrid->GetCaption ? bank().PRGGrid->GetCaption(r.id, 1) : std::string();
    if (std::string s = says("the main window's list", mainRow); !s.empty())
        return s;
    if (Prg_LIB* lib = Prg_LIB::existing(); lib && lib->isVisible() && lib->LibCur_objBank == 1)
        if (std::string s = says("the librarian's bank list", lib->PRGGrid_GetCaption(r.id, 1)); !s.empty())
            return s;
    for (Int ch = 0; ch < 16; ++ch) {
        const MtnProgClass* p = editBuffer(ch);
        // In multi mode each zone's own buffer, where the edit multi names the program (or an ID
        // the store holds none under, which left the buffer as it was).
        if (!p || D::CUR_Prg[std::size_t(ch)] != r.id || p->UnsavedEdits)
            continue;
        if (multiMode()) {
            MultiClass* multi = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
            if (!multi || !multi->Calculate_Offsets() || ch >= multi->read_ZONE_COUNT())
                continue;
            const Int named = multi->read_ZONE_Common_Program(ch);
            if (named != r.id && named >= 1 && named < MtnClass::kSlots && D::MtnOBJ->Program[std::size_t(named)].OK())
                continue;
        }
        const std::string channel = "channel " + std::to_string(ch + 1);
        if (trimmedName(p->ProgramName()) != wanted)
            return "after the rename of " + who + " to \"" + wanted + "\" " + channel + ", which plays it unedited, holds \"" +
                   trimmedName(p->ProgramName()) + "\" in its buffer";
        if (ch == current() && !multiMode())
            if (std::string s = says("the main display", bank().LCD_prg->Caption[0]); !s.empty())
                return s;
        if (ch == current() && PrgCOMM::isOpen() && !p->Zuvon)
            if (std::string s = says("Program Common", PrgCOMM::instance().LCD().Caption[0]); !s.empty())
                return s;
    }
    if (m.onInstrument()) {
        const auto held = m.editor().sim().objects.find({2, int(r.id)});
        if (held == m.editor().sim().objects.end())
            return "after the rename of " + who + " the instrument holds no program under its ID";
        ObjProgramClass theirs;
        theirs.CopyFrom(held->second);
        if (trimmedName(theirs.Name()) != wanted)
            return "after the rename of " + who + " to \"" + wanted + "\" the instrument names it \"" +
                   trimmedName(theirs.Name()) + "\"";
    }
    return {};
}

// ---- Closing -----------------------------------------------------------------------------------

bool closeByCloseBox(QWidget& window)
{
    QWindow* handle = window.window()->windowHandle();
    if (!handle)
        return false;
    // What a window manager's close box delivers: a close asked of the window-system window,
    // which asks the widget (a spontaneous close) and closes it if it agrees.
    QCloseEvent close;
    QApplication::sendEvent(handle, &close);
    return true;
}

namespace {
// VORLAN_MUSICIAN_TRACE=1 says how each modal window went, as the actions are said.
std::string traced(const std::string& line)
{
    if (std::getenv("VORLAN_MUSICIAN_TRACE"))
        std::fprintf(stderr, "musician     %s\n", line.c_str());
    return line;
}
} // namespace

std::string closeModal(QWidget& modal)
{
    const std::string title = modal.windowTitle().toStdString();
    QPointer<QWidget> w(&modal);
    QWidget* target = modal.focusWidget() ? modal.focusWidget() : &modal;
    pressKey(*target, Qt::Key_Escape, "\x1b");
    QApplication::processEvents();
    if (!w || !w->isVisible())
        return traced("closed the window \"" + title + "\" it opened, by Escape");
    closeByCloseBox(*w);
    QApplication::processEvents();
    if (!w || !w->isVisible())
        return traced("closed the window \"" + title + "\" it opened, by its close box");
    w->close();
    return traced("closed the window \"" + title + "\" it opened");
}

} // namespace testsupport::library
