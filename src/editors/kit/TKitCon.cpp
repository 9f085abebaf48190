#include "editors/kit/TKitCon.h"

#include "controls/CanvasSupport.h"
#include "controls/PopupMenu.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TKitCon::TKitCon(QWidget* parent) : QWidget(parent)
{
    // Member 0 is part of the canvas from the start.
    MakeNew();
}

ParameterKIT* TKitCon::ParK(Int index) const
{
    if (index < 0 || index >= static_cast<Int>(members_.size()))
        return nullptr;
    return members_[static_cast<size_t>(index)];
}

TKitCon::Int TKitCon::indexOf(const ParameterKIT* control) const
{
    const auto it = std::find(members_.begin(), members_.end(), control);
    return it == members_.end() ? -1 : static_cast<Int>(it - members_.begin());
}

ParameterKIT* TKitCon::MakeNew()
{
    auto* c = new ParameterKIT(this);
    c->ControlIndex = static_cast<Int>(members_.size());
    c->setObjectName(QStringLiteral("ParK%1").arg(members_.size()));
    c->MouseIn = [this, c] {
        if (showInPanel)
            showInPanel(indexOf(c));
    };
    c->Right_Click = [this, c] { rightClick(c); };
    c->ShowMenu = [this, c] { showValueMenu(c); };
    members_.push_back(c);
    c->show();
    return c;
}

void TKitCon::resetToFresh(ParameterKIT* c, bool withoutBindings)
{
    c->content.caption = "Untitled";
    c->content.min = kit::KitValue::integer(0);
    c->content.max = kit::KitValue::integer(100);
    c->content.kind = kit::KitValue::integer(3);
    if (withoutBindings)
        c->content.count = kit::KitValue::integer(0);
    c->Init();
}

void TKitCon::Open()
{
    resetToFresh(members_.front(), false);
    GEN_StrLayer_Module::LoadTLYRLabels();
    CntCount = 1;
}

void TKitCon::AddControl()
{
    const Int k = CntCount;
    ParameterKIT* c = ParK(k);
    if (!c) {
        while (!ParK(k))
            c = MakeNew();
    }
    resetToFresh(c, true);
    c->move(cell(k));
    c->show();
    c->update();
    CntCount = k + 1;
    resize(width(), static_cast<int>(std::trunc(CntCount / 10.0 * 100 + 200)));
    if (heightChanged)
        heightChanged();
    if (showInPanel)
        showInPanel(k);
}

void TKitCon::SetControl(Int index)
{
    // A negative index names no member that could be made: making members until it exists would
    // never end.
    if (index < 0)
        return;
    while (!ParK(index))
        MakeNew();
    ParameterKIT* c = ParK(index);
    c->setGeometry(QRect(cell(index), QSize(100, 100)));
    c->show();
}

void TKitCon::DelControl(Int index)
{
    // The only control stays. An index of no control in use deletes nothing: taken through,
    // it would hide the last control of the template, one the user did not ask to delete.
    if (CntCount <= 1 || index < 0 || index >= CntCount)
        return;
    for (Int k = index; k <= CntCount - 2; ++k) {
        ParameterKIT* c = ParK(k);
        c->hide();
        c->content.copyFrom(ParK(k + 1)->content);
        c->Init();
        c->show();
    }
    ParK(CntCount - 1)->hide();
    --CntCount;
}

void TKitCon::CopyControl(Int index)
{
    const ParameterKIT* c = ParK(index);
    if (!c)
        return;
    CopyKit_ = std::make_unique<kit::KitContent>();
    CopyKit_->copyFrom(c->content);
}

void TKitCon::PasteControl()
{
    if (!CopyKit_)
        return;
    AddControl();
    ParameterKIT* c = ParK(CntCount - 1);
    c->content.copyFrom(*CopyKit_);
    c->Init();
    c->reDraw(false);
}

void TKitCon::CarbonOne(const ParameterKIT& source, ParameterKIT& target) { target.content.copyFrom(source.content); }

void TKitCon::NewProject()
{
    for (Int k = 1; k < CntCount; ++k)
        if (ParameterKIT* c = ParK(k))
            c->hide();
    ParameterKIT* first = ParK(0);
    first->hide();
    resetToFresh(first, true);
    first->show();
    CntCount = 1;
    // Left on the old design, the panel would write it back into the control it holds: an edit
    // of one row of its binding list stores every row it still shows.
    if (showInPanel)
        showInPanel(0);
}

TKitCon::Int TKitCon::KitPopMenu(const std::vector<std::string>& entries, Int x, Int y)
{
    MenuTree::Node root = MenuTree::Node::submenu("");
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& t = entries[i];
        if (t.empty())
            continue;
        if (t == "-")
            root.add(MenuTree::Node::submenu("-"));
        else
            root.add(MenuTree::Node::leaf(t, static_cast<Int>(i))).asWritten = true;
    }
    const std::optional<int64_t> chosen = PopupMenu::choose(root, x, y);
    return chosen ? *chosen : -1;
}

void TKitCon::rightClick(ParameterKIT* c)
{
    const Int index = indexOf(c);
    if (index < 0)
        return;
    std::vector<std::string> entries(4);
    entries[2] = "Copy ";
    entries[3] = index == 0 ? "Delete" : "Delete ";
    const QPoint at = mapToGlobal(c->pos() + QPoint(100, 0));
    const Int chosen = KitPopMenu(entries, at.x(), at.y());
    if (chosen == 2)
        CopyControl(index);
    else if (chosen == 3)
        DelControl(index);
}

void TKitCon::showValueMenu(ParameterKIT* c)
{
    // One entry per value of the range, shown counted from 1, at the entry of the value; the menu
    // has room for the values 0 to 1000. A range reaching below 0 or past 1000 would put entries
    // out of those bounds, fail there and show no menu at all: it is offered as far as it lies
    // within 0..1000. A range that starts above 0 offers its own values.
    const Int lo = std::max<Int>(0, c->Min);
    const Int hi = std::min<Int>(1000, c->Max);
    if (hi < lo)
        return;
    std::vector<std::string> entries(static_cast<size_t>(hi + 1));
    for (Int v = lo; v <= hi; ++v)
        entries[static_cast<size_t>(v)] = std::to_string(v + 1);
    const QPoint at = mapToGlobal(c->pos());
    const Int chosen = KitPopMenu(entries, at.x(), at.y());
    if (chosen >= 0) {
        c->valueChanged(chosen);
        c->reDraw(false);
    }
}

void TKitCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(20, 22, 24));
}

void TKitCon::mousePressEvent(QMouseEvent* e)
{
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::AltModifier;
    if ((e->modifiers() & both) != both) {
        e->ignore();
        return;
    }
    const QPoint at = CanvasSupport::pixelAt(e).point();
    for (Int k = 0; k < CntCount; ++k) {
        ParameterKIT* c = ParK(k);
        if (!c)
            continue;
        const QRect g = c->geometry();
        if (g.left() < at.x() && at.x() < g.left() + g.width() && g.top() < at.y() && at.y() < g.top() + g.height()) {
            Cur_TK = k;
            Cur_X_ = at.x() - g.left();
            Cur_Y_ = at.y() - g.top();
            MovePark_ = true;
            c->Moving = true;
            c->update();
            e->accept();
            return;
        }
    }
    e->ignore();
}

void TKitCon::mouseMoveEvent(QMouseEvent* e)
{
    if (!MovePark_)
        return;
    if (ParameterKIT* c = ParK(Cur_TK)) {
        const QPoint at = CanvasSupport::pixelAt(e).point();
        c->move(at.x() - static_cast<int>(Cur_X_), at.y() - static_cast<int>(Cur_Y_));
    }
}

void TKitCon::mouseReleaseEvent(QMouseEvent* e)
{
    if (!MovePark_)
        return;
    MovePark_ = false;
    if (ParameterKIT* c = ParK(Cur_TK)) {
        c->Moving = false;
        const QPoint at = CanvasSupport::pixelAt(e).point();
        c->move(std::max(0, at.x() - static_cast<int>(Cur_X_)), std::max(0, at.y() - static_cast<int>(Cur_Y_)));
        c->update();
    }
}

std::vector<TemplateFile::Record> TKitCon::panelRecords() const
{
    std::vector<TemplateFile::Record> out;
    for (Int k = 0; k < CntCount; ++k) {
        const ParameterKIT* c = ParK(k);
        TemplateFile::Record r;
        r.content = c->content;
        r.left = c->x();
        r.top = c->y();
        r.width = c->width();
        r.height = c->height();
        out.push_back(std::move(r));
    }
    return out;
}

void TKitCon::applyPanel(const std::vector<TemplateFile::Record>& panel)
{
    for (size_t n = 0; n < panel.size(); ++n) {
        while (!ParK(static_cast<Int>(n)))
            MakeNew();
        ParameterKIT* c = ParK(static_cast<Int>(n));
        const TemplateFile::Record& r = panel[n];
        c->hide();
        c->content = r.content;
        c->setGeometry(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width), static_cast<int>(r.height));
        c->Init();
        c->show();
    }
    // Members past the panel are spares.
    for (Int k = static_cast<Int>(panel.size()); k < static_cast<Int>(members_.size()); ++k)
        members_[static_cast<size_t>(k)]->hide();
    CntCount = static_cast<Int>(panel.size());
    if (CntCount == 0) {
        // A panel always shows at least one control to work on.
        CntCount = 1;
        resetToFresh(ParK(0), true);
        ParK(0)->show();
    }
    int bottom = static_cast<int>(std::trunc(CntCount / 10.0 * 100 + 200));
    for (Int k = 0; k < CntCount; ++k)
        bottom = std::max(bottom, ParK(k)->geometry().bottom() + 20);
    resize(width(), bottom);
    if (heightChanged)
        heightChanged();
    if (showInPanel)
        showInPanel(0);
}

namespace {
// The open or save dialog of template files.
std::optional<std::string> chooseTemplate(bool save)
{
    platform::FileDialogRequest request;
    request.save = save;
    request.title = save ? "Save Template" : "Load Template";
    request.typeName = TemplateFile::fileType().name;
    request.extension = TemplateFile::fileType().extension;
    return platform::chooseFile(request);
}
} // namespace

TKitCon::FileResult TKitCon::Kit_Load_As()
{
    const std::optional<std::string> chosen = chooseTemplate(false);
    xFileName.clear();
    if (!chosen || chosen->empty())
        return FileResult::Cancelled;
    // A chosen file that is no template by its name, one gone since the dialog or one too short
    // to hold a control is refused with a message that says why: let go without a word, a load
    // the user asked for would look, once the dialog has closed, like one that worked.
    if (!TemplateFile::hasExtension(*chosen)) {
        platform::messageBox("\"" + *chosen + "\" is not a template file (its name does not end in .mtt).");
        return FileResult::Failed;
    }
    std::string error;
    const std::optional<std::vector<TemplateFile::Record>> loaded = TemplateFile::load(*chosen, error);
    if (!loaded) {
        platform::messageBox("The template \"" + *chosen + "\" was not loaded. " + error);
        return FileResult::Failed;
    }
    // A template of no controls is refused: taken, it would leave the controls on the canvas
    // shown while the panel counted none of them, so the next save would write nothing of them
    // and the next added control would be laid over the first of them: the panel the user
    // built would be lost.
    if (loaded->empty()) {
        platform::messageBox("The template \"" + *chosen + "\" holds no controls; nothing was loaded.");
        return FileResult::Failed;
    }
    xFileName = *chosen;
    applyPanel(*loaded);
    return FileResult::Done;
}

TKitCon::FileResult TKitCon::Kit_Save_As()
{
    const std::optional<std::string> chosen = chooseTemplate(true);
    xFileName.clear();
    if (!chosen || chosen->empty())
        return FileResult::Cancelled;
    const std::string path = TemplateFile::withExtension(*chosen);
    // The dialog asked about the name it showed; a name with ".mtt" added may be another file.
    if (!platform::mayReplace(*chosen, path))
        return FileResult::Cancelled;
    std::string error;
    if (!TemplateFile::save(path, panelRecords(), error)) {
        platform::messageBox("The template was not saved. " + error);
        return FileResult::Failed;
    }
    xFileName = path;
    return FileResult::Done;
}
