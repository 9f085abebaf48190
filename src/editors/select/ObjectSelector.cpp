#include "editors/select/ObjectSelector.h"

#include "editors/shell/WindowKeyEvent.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/LibControl.h"
#include "controls/PopupMenu.h"
#include "controls/QvrGridControl.h"
#include "editors/select/ObjectSelectMenu.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "model/Win_Manage_Module.h"
#include "platform/EventLoop.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace D = Declaration_Module;
using Int = ObjectSelector::Int;

namespace {
constexpr QRgb kManagerText = 0xEEC68A;
} // namespace

ObjectSelector::ObjectSelector(Int typeCode, const std::string& allHeading, QColor background, QvrGridBase* list)
    // A dialog to the window system: X11 tells the window manager which window a window stands
    // for only for a dialog (a plain window carries no transient parent), and without it a click
    // on a window behind raised that window over the one the selector was opened from.
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
      background_(background), libraryColour_(background), typeCode_(typeCode), allHeading_(allHeading)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Movable modal: the pick belongs to the slot the window was opened for.
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);

    if (list) {
        List = list;
        List->setParent(this);
    } else {
        Grid = new QvrGridControl(this);
        List = Grid;
    }
    List->HeadHeight = 24;
    List->RowHeight = 20;
    List->DisplayType = 2;
    List->TextSize = 12;
    List->setFocusPolicy(Qt::StrongFocus);
    List->ValueChanged = [this](Int value, Int) { Grid_ValueChanged(value); };
    List->Double_Click = [this] { close(); };
    List->GetCaption = [this](Int value, Int column) { return rowCaption(value, column); };
    List->Pop = [this](Int value, Int, Int x, Int y) { Grid_Pop(value, x, y); };

    ExitC = makeButton("OK", QRect(0, 0, 52, 18), 11, 5);
    ExitC->Click = [this] { close(); };

    // "MANAGER" reads in the scheme's white in a new window, in its own colour once the panel
    // has been closed again (ShowLib).
    ButLib = makeButton("MANAGER", QRect(10, 2, 70, 18), 10, 93);
    ButLib->Click = [this] { ShowLib(!libraryOpen()); };

    ButView = makeButton("Found", QRect(0, 0, 62, 18), 10, 92);
    ButView->Click = [this] {
        const QPoint below = ButView->mapToGlobal(QPoint(0, ButView->height()));
        const Int view = SearchObjPop(below.x(), below.y());
        if (view > 0)
            GridShow_Type(view);
    };


    // An object of this kind written through the save dialog of minor objects: every ID is
    // listed and the written one is chosen, as a pick in the list would (followsWrites).
    storeViews_ = std::make_unique<StoredObjectViews::Views>();
    storeViews_->objectWritten = [this](Int type, Int id) {
        if (!followsWrites || type != typeCode_ || !isVisible())
            return;
        GridShow_Type(kAll);
        SelectObject(id);
    };
    storeRegistration_ = std::make_unique<ViewRegistration<StoredObjectViews::Views>>(storeViews_.get());
}

ObjectSelector::~ObjectSelector() = default;

QWidget* ObjectSelector::opener() const { return platform::boxOwner(this); }

void ObjectSelector::setVisible(bool visible)
{
    if (visible && !isVisible())
        platform::openOver(*this, opener());
    QWidget::setVisible(visible);
}

void ObjectSelector::managerOpensElsewhere()
{
    ButLib->Click = [] {
        platform::notice("This list has no library manager: \"MANAGER\" in the preset selector opens it.");
    };
}

Button_Class* ObjectSelector::makeButton(const char* caption, QRect at, int fontSize, Int scheme)
{
    auto* b = new Button_Class(this);
    b->Caption = caption;
    b->FontSize = fontSize;
    b->TextColor = QColor(255, 255, 255);
    b->RC = b->GC = b->BC = 35;
    b->setGeometry(at);
    b->setFocusPolicy(Qt::NoFocus);
    b->OpenMe = [b, scheme] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(scheme);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
        b->resize(b->width(), static_cast<int>(s.height));
    };
    return b;
}

std::string ObjectSelector::viewCaption(Int view, const std::string& allHeading)
{
    switch (view) {
    case kFound: return "Found";
    case kSorted: return "Sorted A...Z";
    case kAll: return allHeading;
    case kUser: return "User";
    default: return {};
    }
}

std::string ObjectSelector::shortViewCaption(Int view)
{
    switch (view) {
    case kSorted: return "A...Z";
    case kAll: return "All";
    default: return viewCaption(view, {});
    }
}

std::string ObjectSelector::viewHeading(Int view) const
{
    switch (view) {
    case kFound: return "Found:";
    case kSorted: return "Sorted A...Z:";
    case kAll: return allHeading_;
    case kUser: return "User:";
    default: return {};
    }
}

Int ObjectSelector::SearchObjPop(Int x, Int y)
{
    MenuTree::Node root;
    root.add(MenuTree::Node::leaf("Found", kFound));
    root.add(MenuTree::Node::leaf("Sorted A...Z", kSorted));
    root.add(MenuTree::Node::leaf("All Patterns:", kAll));
    root.add(MenuTree::Node::leaf("User", kUser));
    const auto chosen = PopupMenu::choose(root, x, y);
    return chosen ? *chosen : -1;
}

void ObjectSelector::GridShow_Type(Int view)
{
    if (view < kFound || view > kUser)
        return;
    GridMode = view;
    if (view == kAll) {
        List->ChangeMode(0, {}, StoredObjectLists::kLastId, viewHeading(view));
    } else {
        StoredObjectLists::Rows rows;
        if (D::MtnOBJ)
            rows = StoredObjectLists::list(*D::MtnOBJ, typeCode_, view == kSorted, view == kUser ? 4096 : 1,
                                          listLast);
        std::vector<Int> ids;
        if (fillYields) {
            platform::LongLoop turns;
            ids = StoredObjectLists::gridIds(rows, &turns);
        } else {
            ids = StoredObjectLists::gridIds(rows);
        }
        List->ChangeMode(1, ids, Int(rows.size()), viewHeading(view));
    }
    List->setRow(-1);
    ButView->SetCaption(buttonCaption(view));
    ButView->reDraw(false);
    List->PaintMe();
}

void ObjectSelector::selectRowOf(Int id)
{
    for (Int r = 0; r < List->getRows(); ++r)
        if (List->rowValue(r) == id) {
            List->setRow(r);
            List->PaintMe();
            return;
        }
}

std::string ObjectSelector::rowCaption(Int id, Int column) const
{
    if (column == 0)
        return std::to_string(id);
    if (column == 1 && D::MtnOBJ && id >= 0 && id <= StoredObjectLists::kLastId && MtnClass::HasType(typeCode_))
        return D::MtnOBJ->ObjectOf(typeCode_, id).Name();
    return {};
}

void ObjectSelector::Grid_ValueChanged(Int value)
{
    if (value >= 0)
        SelectObject(value);
}

void ObjectSelector::Grid_Pop(Int value, Int x, Int y)
{
    // The grid applied the clicked row first.
    const Int id = value >= 1 ? value : Cur_Obj;
    const QPoint at = List->mapToGlobal(QPoint(int(x), int(y)));
    if (ObjectSelectMenu::PopSubObjEdit(typeCode_, id, at.x(), at.y()) == ObjectSelectMenu::kPaste)
        pasted(id);
}

void ObjectSelector::pasted(Int id)
{
    // The menu has already sent the pasted object under this ID; sending it again here would
    // write the instrument's slot twice.
    List->PaintMe();
    SelectObject(id);
}

void ObjectSelector::standAfter(QWidget* made, QWidget* anchor)
{
    // The stacking order: under the first of the window's widgets that follows the anchor.
    const QObjectList& siblings = children();
    const qsizetype at = siblings.indexOf(anchor);
    for (qsizetype i = at + 1; at >= 0 && i < siblings.size(); ++i)
        if (auto* w = qobject_cast<QWidget*>(siblings[i]); w && w != made) {
            made->stackUnder(w);
            break;
        }
    // The Tab order: the made widget's own focus takers, in their order, right after the last one
    // that stands before the anchor (the window itself when none does).
    const auto takesTab = [](const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); };
    const auto ofMade = [made](const QWidget* w) { return w == made || made->isAncestorOf(w); };
    QWidget* before = anchor;
    while (before != this && (ofMade(before) || !takesTab(before)))
        before = before->previousInFocusChain();
    std::vector<QWidget*> own;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (ofMade(w) && takesTab(w))
            own.push_back(w);
    for (QWidget* w : own) {
        QWidget::setTabOrder(before, w);
        before = w;
    }
}

bool ObjectSelector::libraryOpen() const { return LibC && LibC->isVisible(); }

void ObjectSelector::ShowLib(bool show)
{
    if (show && !LibC) {
        LibC = new LibControl(this);
        LibC->setGeometry(libraryPlace_);
        LibC->hide();
        // Where a panel made with the window stood, just after the view button: the window's own
        // widgets made after it still show over it and follow it in the Tab order.
        standAfter(LibC, ButView);
    }
    if (!show && !LibC) {
        // Never opened: there is nothing to close, and the window stays as it is.
        return;
    }
    libraryShown(show);
    if (show) {
        // The panel keeps its width while hidden (600 as made, then the window's width when it
        // last showed): a window narrower than that is widened to it.
        LibC->setGeometry(0, 0, LibC->width(), height());
        if (width() < LibC->width())
            resize(LibC->width(), height());
        LibC->resize(width(), height());
        LibC->InitializeLib(typeCode_);
        LibC->MeColor = libraryColour_;
        ButLib->TextColor = QColor(255, 255, 255);
        ButLib->SetCaption("Close");
        LibC->ResizeMe();
        LibC->show();
        ButLib->raise();
    } else {
        ButLib->TextColor = QColor::fromRgb(kManagerText);
        ButLib->SetCaption("MANAGER");
        LibC->hide();
        ResizeMe();
    }
    ButLib->reDraw(false);
    update();
}

void ObjectSelector::libraryShown(bool shown)
{
    List->setVisible(!shown);
    ExitC->setVisible(!shown);
    ButView->setVisible(!shown);
}

void ObjectSelector::ResizeMe()
{
    if (libraryOpen()) {
        LibC->setGeometry(0, 0, width(), height());
        LibC->ResizeMe();
        return;
    }
    // A window of fixed size keeps its form.
    if (minimumSize() == maximumSize())
        return;
    // The list takes whole rows down to the foot; "OK" stands 60 pixels from the right edge and
    // 40 from the bottom.
    List->ResizeMe(height() - List->y(), List->width());
    ExitC->move(width() - 60, height() - 40);
}

void ObjectSelector::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        NRPN_Module::NRPN_1 = 0;
    }
    QWidget::changeEvent(e);
}

void ObjectSelector::keyPressEvent(QKeyEvent* e)
{
    if (sharedWindowKeys) {
        if (!WindowKeyEvent::handle(this, 0, 0, e))
            QWidget::keyPressEvent(e);
        return;
    }
    // Keys of their own: Escape closes, the arrows go on to the window, every other key (Return
    // too) plays the computer-keyboard piano.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        QWidget::keyPressEvent(e);
        return;
    default: break;
    }
    if (!e->text().isEmpty() && Win_Manage_Module::PlayNoteON) {
        Win_Manage_Module::PlayNoteON(e->text().toStdString());
        return;
    }
    QWidget::keyPressEvent(e);
}

void ObjectSelector::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
}

void ObjectSelector::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}
