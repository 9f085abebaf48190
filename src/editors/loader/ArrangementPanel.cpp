/*
 * Keeps a dependency table on screen and the arrangement behind it in step: ticks and clicks in
 * the table become changes to the arrangement's rows, and showRows redraws the table from those
 * rows afterwards. For a derived class, beginGathering hides the list and install takes ownership
 * of a new arrangement, sets ImpType and shows the list again. ImpType then decides which column
 * answers a click. The static helpers at the end read and write arrangement files and need no
 * panel.
 */
#include "editors/loader/ArrangementPanel.h"

#include "controls/DependencyTable.h"
#include "controls/LCDClass.h"
#include "editors/loader/DestinationOptionsMenu.h"
#include "files/ArrangementFiles.h"
#include "files/Xel_FileM_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"

#include <set>

namespace D = Declaration_Module;
using Int = ArrangementPanel::Int;

// The one Hooks object is created on the first call and shared by every panel, so a member set
// through any of them holds for all.
ArrangementPanel::Hooks& ArrangementPanel::hooks()
{
    static Hooks h;
    return h;
}

ArrangementPanel::ArrangementPanel(QWidget* parent, QRect display, QRect list) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    LCD = new LCDClass(this);
    LCD->setGeometry(display);
    DepList = new DependencyTable(this);
    DepList->setGeometry(list);
    DepList->hide();
    DepList->CheckToggled = [this](int row, bool on) { boxToggled(row, on); };
    DepList->CellClick = [this](int row, int column) { cellClicked(row, column); };
}

// Five pixels stay free below the list. With the list at y 58, a height of 300 gives 237, while a
// height of 50 would give -13 and is held at 0.
void ArrangementPanel::ResizeMe() { DepList->resize(DepList->width(), std::max(0, height() - DepList->y() - 5)); }

void ArrangementPanel::resizeEvent(QResizeEvent*) { ResizeMe(); }

// Only the digits at the start of the cell count: "12 Piano" gives 12, while an empty cell or one
// starting with a space or letter gives 0.
Int ArrangementPanel::idIn(int row, int column) const
{
    const std::string text = DepList->cellText(row, column);
    Int n = 0;
    for (char c : text) {
        // The size is tested before another digit is added, so a long run of digits cannot
        // overflow: "1234567" stops at 123456.
        if (c < '0' || c > '9' || n > 100000)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

void ArrangementPanel::boxToggled(int row, bool on)
{
    if (!sa_ || row < 0 || std::size_t(row) >= sa_->DepList.Count())
        return;
    // A reference, so the tick lands in the arrangement's own row; ObjEnable below then passes the
    // same state to the object the row stands for.
    DependencyRow& r = sa_->DepList.Row(std::size_t(row));
    r.checked = on;
    sa_->ObjEnable(r.kindTag, r.zoneTag, r.layer(), on);
}

void ArrangementPanel::cellClicked(int row, int column)
{
    if (!sa_ || row < 0 || std::size_t(row) >= sa_->DepList.Count())
        return;
    if (column == DependencyList::NewId && ImpType)
        destinationFor(row);
    else if (column == DependencyList::Status && !ImpType)
        reloadRow(row);
}

void ArrangementPanel::destinationFor(int row)
{
    // The row is checked again here because SelectDestinationID and outside callers arrive without
    // passing through cellClicked.
    if (!sa_ || !D::MtnOBJ || row < 0 || std::size_t(row) >= sa_->DepList.Count())
        return;
    // A copy keeps the values passed to DestObj unchanged while it works on the arrangement that
    // owns the row.
    const DependencyRow r = sa_->DepList.Row(std::size_t(row));
    const Int newId = idIn(row, DependencyList::NewId);
    // A new ID of 40 beside a current ID of 12 gives 40; an empty "New ID" reads as 0 and falls
    // back to 12.
    const Int current = newId > 0 ? newId : idIn(row, DependencyList::CurrentId);
    sa_->DestObj(D::MtnOBJ(), r.kindTag, current, r.zoneTag, r.layer(), row, r.cells[DependencyList::Object]);
    showRows();
}

void ArrangementPanel::SelectDestinationID()
{
    if (!sa_ || DepList->rowCount() == 0)
        return;
    const int row = DepList->selectedRow();
    if (row < 0) {
        platform::messageBox("Select an object from the list!");
        return;
    }
    destinationFor(row);
}

void ArrangementPanel::OptionsCommand(Int tag)
{
    if (sa_ && sa_->ApplyOption(tag, D::MtnOBJ.get()))
        showRows();
}

void ArrangementPanel::OptionMenu(Int x, Int y)
{
    if (const int tag = loader::runDestinationOptionsMenu(this, QPoint(int(x), int(y))))
        OptionsCommand(tag);
}

void ArrangementPanel::beginGathering()
{
    DepList->hide();
    if (optionsShown)
        optionsShown(false);
}

void ArrangementPanel::install(std::unique_ptr<SetupArrangeClass> a, bool fromFile)
{
    // The earlier arrangement is destroyed here, so a pointer taken from SA() before this call
    // must not be used again. The new one must not be null, as it is dereferenced below.
    sa_ = std::move(a);
    ImpType = fromFile;
    // A list gathered from the instrument has its boxes at the right; the next file keeps that.
    if (!fromFile)
        boxRightAligned_ = true;
    // saveMultiArrangement refuses an arrangement whose list is not marked visible, so this also
    // makes it savable.
    sa_->DepList.Visible = true;
    showRows();
    if (optionsShown)
        optionsShown(true);
    DepList->show();
}

void ArrangementPanel::showRows() { DepList->showList(sa_ ? &sa_->DepList : nullptr, boxRightAligned_); }

void ArrangementPanel::reloadObjectOf(int row)
{
    const Int type = SetupArrangeClass::Det_Type(DepList->cellText(row, DependencyList::KindColumn));
    SetupArrangeClass::ReloadObj(type, idIn(row, DependencyList::CurrentId));
}

void ArrangementPanel::reloadUserObjects(bool eachOnce)
{
    std::set<std::pair<Int, Int>> handled;
    platform::LongLoop loop;
    // Both conditions are tested on each pass, so the loop ends by itself if the arrangement or
    // its rows go away during a yield.
    for (int r = 0; sa_ && r < DepList->rowCount(); ++r) {
        const Int type = SetupArrangeClass::Det_Type(DepList->cellText(r, DependencyList::KindColumn));
        const Int id = idIn(r, DependencyList::CurrentId);
        const std::string state = DepList->cellText(r, DependencyList::Status);
        // insert reports true only for a kind and ID not met before, so of two rows naming ID 5 of
        // one kind the second counts as a repeat.
        const bool first = handled.insert({type, id}).second;
        if ((first || !eachOnce) && (state == "USER" || state == "!"))
            SetupArrangeClass::ReloadObj(type, id);
        if (loop.accepted())
            loop.yield();
    }
}

bool ArrangementPanel::saved(bool ok, const std::string& why)
{
    // A file that could not be written is said here: the savers' callers learn only false, and a
    // save the musician asked for would otherwise fail unseen, the file never written. A save that
    // had nothing to write (the arrangement's own check refused it and said why) stays quiet.
    if (!ok && !why.empty() && why != "Nothing was saved.")
        platform::messageBox(why);
    return ok;
}

bool ArrangementPanel::saveMultiArrangement(SetupArrangeClass* a, Int multiId, bool ask, const std::string& path)
{
    if (!a || !a->ObjSet().OK() || !a->DepList.Visible)
        return false;
    if (ask || path.empty())
        return ArrangementFiles::SaveMultiAs(*a, multiId, path);
    std::string why;
    const bool ok = ArrangementFiles::SaveMulti(*a, multiId, path, &why);
    return saved(ok, why);
}

// Both ways of reading leave the text in the shared FILEMANData, which the next read replaces; the
// caller gets a copy. Cancelled, unreadable and empty files all answer with an empty string, so
// the caller cannot tell them apart and needs no message of its own for an empty file.
std::string ArrangementPanel::arrangementText(int dialogType, bool ask, const std::string& path)
{
    namespace X = Xel_FileM_Module;
    std::string shown = path;
    if (ask || path.empty()) {
        if (!X::SetFileDial(dialogType, 1, path))
            return {}; // cancelled (or unreadable, which the dialog says)
        shown = X::FILEMANFileName;
    } else {
        std::string why;
        std::optional<std::string> content = X::readFile(path, dialogType, &why);
        if (!content) {
            platform::messageBox(why);
            return {};
        }
        X::FILEMANData = std::move(*content);
    }
    if (X::FILEMANData.empty())
        platform::messageBox(X::emptyFileMessage(shown));
    return X::FILEMANData;
}
