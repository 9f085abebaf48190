#include "editors/kit/TKitProp.h"

#include "controls/CanvasSupport.h"
#include "controls/ParameterKIT.h"
#include "controls/PopupMenu.h"
#include "editors/kit/TKitCon.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "tables/KitParameterPages.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

enum Column { ColNo, ColIndex, ColParameter, ColLayer, ColMin, ColMax, ColActive };

// Sizes of the form's type are points on a 72-dpi screen, so pixels here.
void setTextSize(QWidget* w, int size)
{
    QFont f = w->font();
    f.setPixelSize(size);
    w->setFont(f);
}

QLabel* label(QWidget* parent, const char* text, int x, int y, int w, int h)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(x, y, w, h);
    setTextSize(l, 10);
    // Black on the panel's mid grey, whatever look the rest of the editor has.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

QLineEdit* field(QWidget* parent, int x, int y, int w, int h, int size)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(x, y, w, h);
    setTextSize(e, size);
    // Black on white, whatever look the rest of the editor has.
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    e->setPalette(pal);
    return e;
}

QPushButton* button(QWidget* parent, const char* text, int x, int y)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setGeometry(x, y, 105, 22);
    b->setFocusPolicy(Qt::NoFocus);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    b->setFont(f);
    return b;
}

QString number(kit::Int v) { return QString::number(v); }

// A cell being typed into takes the typed text at every change, so its row is looked up and
// written into the control while the user types. The editor keeps what the user types in the
// meantime: the list rewriting the cell (a typed index put as its plain number) shows once the
// cell is left.
class TypedCells final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* model = const_cast<QAbstractItemModel*>(index.model());
            const QPersistentModelIndex cell(index);
            connect(line, &QLineEdit::textEdited, line, [model, cell](const QString& text) {
                if (cell.isValid())
                    model->setData(cell, text, Qt::EditRole);
            });
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (editor->property(kFilled).toBool())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
        editor->setProperty(kFilled, true);
    }

private:
    static constexpr const char* kFilled = "typedCellFilled";
};

} // namespace

TKitProp::TKitProp(TKitCon* canvas, QWidget* parent) : QWidget(parent), canvas_(canvas)
{
    resize(914, 137);
    setMouseTracking(true);
    ListP_ = new QTableWidget(0, 7, this);
    ListP_->setObjectName(QStringLiteral("ListP"));
    ListP_->setGeometry(264, 5, 523, 122);
    setTextSize(ListP_, 12);
    ListP_->setHorizontalHeaderLabels({"No.", "Index", "Parameter", "Layer", "Min", "Max", "Active"});
    const int widths[] = {40, 50, 200, 50, 40, 60, 50};
    for (int c = 0; c < 7; ++c)
        ListP_->setColumnWidth(c, widths[c]);
    ListP_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListP_->horizontalHeader()->setSectionsClickable(false);
    ListP_->setSortingEnabled(false);
    ListP_->verticalHeader()->hide();
    ListP_->verticalHeader()->setDefaultSectionSize(18);
    ListP_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListP_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListP_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    ListP_->setItemDelegate(new TypedCells(ListP_));
    // The list lies open on the panel's mid grey, its cells in black.
    {
        QPalette pal = ListP_->palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Text, Qt::black);
        ListP_->setPalette(pal);
    }

    label(this, "Caption:", 13, 43, 45, 15);
    label(this, "Min:", 13, 91, 29, 18);
    label(this, "Max:", 13, 108, 29, 18);
    CaptionT_ = field(this, 54, 40, 104, 18, 10);
    MinT_ = field(this, 54, 89, 43, 18, 11);
    MaxT_ = field(this, 54, 109, 43, 18, 11);
    label(this, "Type:", 13, 66, 37, 15);
    TypeT_ = new QComboBox(this);
    TypeT_->setGeometry(54, 63, 104, 18);
    setTextSize(TypeT_, 10);
    for (const char* k : kit::kKindNames)
        TypeT_->addItem(QString::fromLatin1(k));
    LeftT_ = field(this, 130, 89, 40, 18, 11);
    TopT_ = field(this, 130, 109, 40, 18, 11);
    WidthT_ = field(this, 215, 89, 40, 18, 11);
    HeightT_ = field(this, 215, 109, 40, 18, 11);
    label(this, "Left:", 105, 91, 30, 15);
    label(this, "Top:", 105, 108, 29, 18);
    label(this, "Width:", 176, 93, 38, 15); // as wide as "Height:", so the colon shows
    label(this, "Height:", 176, 109, 38, 15);
    TypePar_ = new QComboBox(this);
    TypePar_->setGeometry(13, 17, 171, 15);
    setTextSize(TypePar_, 10);
    // 13 high, so the line of text at 10 is not cut at its foot.
    Stat_ = label(this, "Use Alt+Shift to move controls with mouse", 6, 0, 255, 13);
    PushAdd_ = button(this, "<- Add Parameter", 797, 9);
    PushA_ = button(this, "Add Control", 797, 66);
    PushO_ = button(this, "Hide", 797, 104);

    connect(CaptionT_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (gon_ || !current())
            return;
        // The new text only: the control's look is laid out again at its next rebuild.
        current()->content.caption = t.toStdString();
        current()->Caption = current()->content.caption;
        current()->reDraw(false);
    });
    // The edited end is the field's number; the other end is the control's own.
    auto rangeEdited = [this](bool minimum) {
        ParameterKIT* c = current();
        if (gon_ || !c)
            return;
        const kit::Int typed = kit::leadingInteger((minimum ? MinT_ : MaxT_)->text().toStdString());
        c->SetMinMax(minimum ? typed : c->Min, minimum ? c->Max : typed, false);
        c->content.min = kit::KitValue::integer(c->Min);
        c->content.max = kit::KitValue::integer(c->Max);
        c->reDraw(false);
    };
    connect(MinT_, &QLineEdit::textChanged, this, [rangeEdited] { rangeEdited(true); });
    connect(MaxT_, &QLineEdit::textChanged, this, [rangeEdited] { rangeEdited(false); });
    for (QLineEdit* e : {LeftT_, TopT_, WidthT_, HeightT_})
        connect(e, &QLineEdit::textChanged, this, [this, e] { geometryEdited(e); });
    connect(TypeT_, &QComboBox::currentIndexChanged, this, [this](int i) { kindChosen(i); });
    connect(TypePar_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            fill(i);
    });
    ListP_->viewport()->installEventFilter(this);
    connect(ListP_, &QTableWidget::cellClicked, this, [this](int r, int c) { cellClicked(r, c); });
    connect(ListP_, &QTableWidget::cellChanged, this, [this](int r, int c) { cellChanged(r, c); });
    connect(PushAdd_, &QPushButton::clicked, this, [this] { AddParam(); });
    connect(PushA_, &QPushButton::clicked, this, [this] { canvas_->AddControl(); });
    connect(PushO_, &QPushButton::clicked, this, [this] {
        hide();
        if (hidden)
            hidden();
    });
}

ParameterKIT* TKitProp::current() const { return canvas_->ParK(PIndex); }

void TKitProp::ShowMe(Int n)
{
    const Int c = canvas_->CntCount;
    if (n < 0 || n > c - 1)
        return;
    PIndex = n;
    {
        const QSignalBlocker block(TypePar_);
        TypePar_->clear();
        for (Int k = 1; k <= c; ++k)
            TypePar_->addItem(QStringLiteral("Control No. %1").arg(k));
        TypePar_->setCurrentIndex(static_cast<int>(n));
    }
    fill(n);
}

void TKitProp::fill(Int index)
{
    ParameterKIT* c = canvas_->ParK(index);
    if (!c)
        return;
    PIndex = index;
    // The control shown here is framed on the canvas, and only that one.
    for (Int k = 0; ParameterKIT* other = canvas_->ParK(k); ++k)
        other->FocusSet(k == index);
    gon_ = true;
    const QSignalBlocker blockList(ListP_);
    CaptionT_->setText(QString::fromStdString(c->content.caption));
    const std::string lo = c->content.min.toText(), hi = c->content.max.toText();
    MinT_->setText(lo.empty() ? QStringLiteral("0") : QString::fromStdString(lo));
    MaxT_->setText(hi.empty() ? QStringLiteral("100") : QString::fromStdString(hi));
    if (lo.empty())
        c->content.min = kit::KitValue::integer(0);
    if (hi.empty())
        c->content.max = kit::KitValue::integer(100);
    showGeometry();
    ListP_->setRowCount(0);
    const kit::Int kind = c->content.kind.toInt();
    TypeT_->setCurrentIndex(kind >= 0 && kind < static_cast<kit::Int>(kit::kKindNames.size()) ? static_cast<int>(kind) : -1);
    const Int count = c->content.bindingCount();
    ListP_->setRowCount(static_cast<int>(count));
    for (Int i = 0; i < count; ++i) {
        const kit::Binding& b = c->content.bindings[static_cast<size_t>(i)];
        const int r = static_cast<int>(i);
        setCell(r, ColNo, number(i + 1));
        // A binding without a parameter number (a template file's empty cell) drives nothing:
        // it shows as "no parameter chosen", -1 with no caption, not as parameter 0's name.
        const std::string param = b.parameter.empty() ? "-1" : b.parameter.toText();
        setCell(r, ColIndex, QString::fromStdString(param));
        setCell(r, ColParameter, QString::fromStdString(GEN_StrLayer_Module::label(b.parameter.empty() ? -1 : b.parameter.toInt())));
        setCell(r, ColLayer, number(b.layer.toInt() + 1));
        setCell(r, ColMin, QString::fromStdString(b.low.toText()));
        setCell(r, ColMax, QString::fromStdString(b.high.toText()));
        auto* active = new QTableWidgetItem;
        active->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        active->setCheckState(b.active.toInt() == 1 ? Qt::Checked : Qt::Unchecked);
        ListP_->setItem(r, ColActive, active);
    }
    SetParControl(index);
    gon_ = false;
}

void TKitProp::SetParControl(Int index)
{
    ParameterKIT* c = canvas_->ParK(index);
    if (!c)
        return;
    c->content.caption = CaptionT_->text().toStdString();
    c->Caption = c->content.caption;
    c->content.min = kit::KitValue::text(MinT_->text().toStdString());
    c->content.max = kit::KitValue::text(MaxT_->text().toStdString());
    const auto measure = [](const QLineEdit* field) {
        return static_cast<int>(kit::leadingInteger(field->text().toStdString()));
    };
    c->setGeometry(measure(LeftT_), measure(TopT_), std::max(0, measure(WidthT_)), std::max(0, measure(HeightT_)));
    c->content.kind = kit::KitValue::integer(TypeT_->currentIndex());
    for (int row = 0; row < ListP_->rowCount(); ++row)
        writeRow(*c, row);
    c->Init();
    c->reDraw(false);
}

void TKitProp::showGeometry()
{
    ParameterKIT* c = current();
    if (!c)
        return;
    const bool was = gon_;
    gon_ = true;
    LeftT_->setText(number(c->x()));
    TopT_->setText(number(c->y()));
    WidthT_->setText(number(c->width()));
    HeightT_->setText(number(c->height()));
    gon_ = was;
}

void TKitProp::setCell(int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (column == ColIndex || column == ColMin || column == ColMax)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    ListP_->setItem(row, column, item);
}

void TKitProp::geometryEdited(QLineEdit* field)
{
    ParameterKIT* c = current();
    if (gon_ || !c)
        return;
    // The field's own measure only: the control may have been moved on the canvas since the
    // panel showed it, and the other fields then still say where it was.
    const int v = static_cast<int>(kit::leadingInteger(field->text().toStdString()));
    QRect g = c->geometry();
    if (field == LeftT_)
        g.moveLeft(v);
    else if (field == TopT_)
        g.moveTop(v);
    else if (field == WidthT_)
        g.setWidth(std::max(0, v));
    else
        g.setHeight(std::max(0, v));
    c->setGeometry(g);
    c->reDraw(false);
}

void TKitProp::kindChosen(int index)
{
    ParameterKIT* c = current();
    if (gon_ || !c)
        return;
    c->content.kind = kit::KitValue::integer(index);
    canvas_->SetControl(PIndex);
    c->Init();
    c->reDraw(false);
    // The geometry fields keep the numbers they showed: the next edit of one of them writes its
    // own measure only.
}

void TKitProp::writeRow(int row)
{
    if (ParameterKIT* c = current())
        writeRow(*c, row);
}

void TKitProp::writeRow(ParameterKIT& control, int row)
{
    ParameterKIT* c = &control;
    if (row < 0 || row >= kit::kBindingSlots)
        return;
    const int rows = std::min(ListP_->rowCount(), kit::kBindingSlots);
    const int before = static_cast<int>(c->content.bindingCount());
    c->content.count = kit::KitValue::integer(rows);
    const auto store = [this, c](int r) {
        const auto text = [this, r](int column) {
            const QTableWidgetItem* item = ListP_->item(r, column);
            return item ? item->text().toStdString() : std::string();
        };
        kit::Binding& b = c->content.bindings[static_cast<size_t>(r)];
        b.parameter = kit::KitValue::text(text(ColIndex));
        // The list counts layers from 1. The layer is held to the 32 a program has: a template
        // file's layer cell beyond them (or no number) would send to a layer that does not exist.
        b.layer = kit::KitValue::integer(std::clamp<kit::Int>(kit::leadingInteger(text(ColLayer)) - 1, 0, 31));
        b.low = kit::KitValue::text(text(ColMin));
        b.high = kit::KitValue::text(text(ColMax));
        const QTableWidgetItem* active = ListP_->item(r, ColActive);
        b.active = kit::KitValue::integer(active && active->checkState() == Qt::Checked ? 1 : 0);
    };
    // Rows added but never written come into use with the count: they get their own cells, so a
    // binding a slot past the old count still held (from a longer list, or a copied control)
    // never comes back unseen.
    for (int r = before; r < rows; ++r)
        if (r != row)
            store(r);
    store(row);
    // A new binding shows at once where its parameter stands.
    if (c->followBindings())
        c->reDraw(false);
}

void TKitProp::AddParam()
{
    const int rows = ListP_->rowCount();
    if (rows >= kit::kBindingSlots) {
        Stat_->setText(QStringLiteral("A control holds at most %1 bindings.").arg(kit::kBindingSlots));
        return;
    }
    const QSignalBlocker block(ListP_);
    ListP_->setRowCount(rows + 1);
    setCell(rows, ColNo, number(rows + 1));
    setCell(rows, ColIndex, QStringLiteral("-1"));
    setCell(rows, ColParameter, QString());
    setCell(rows, ColLayer, QStringLiteral("1"));
    setCell(rows, ColMin, QStringLiteral("0"));
    setCell(rows, ColMax, QStringLiteral("100"));
    auto* active = new QTableWidgetItem;
    active->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    active->setCheckState(Qt::Checked);
    ListP_->setItem(rows, ColActive, active);
    // The row reaches the control with its first edit; until then another selection drops it.
}

TKitProp::Int TKitProp::PopLayParInx(Int x, Int y)
{
    // The caption table is filled here too (once in a run): unfilled, the menu would offer 164
    // entries without a word on them.
    GEN_StrLayer_Module::LoadTLYRLabels();
    MenuTree::Node root = MenuTree::Node::submenu("");
    // Every caption shows as it stands: "    NONE " with its blanks, set off from the pages.
    root.add(MenuTree::Node::leaf(std::string(KitParameterPages::kNoneCaption), KitParameterPages::kNone)).asWritten = true;
    for (const KitParameterPages::Page& page : KitParameterPages::pages()) {
        MenuTree::Node& sub = root.add(MenuTree::Node::submenu(std::string(page.caption)));
        for (int64_t n : page.parameters)
            sub.add(MenuTree::Node::leaf(GEN_StrLayer_Module::label(n), n)).asWritten = true;
    }
    const std::optional<int64_t> chosen = PopupMenu::choose(root, x, y);
    return chosen ? *chosen : -1;
}

void TKitProp::cellClicked(int row, int column)
{
    const QPoint at = ListP_->mapToGlobal(QPoint(0, 0));
    if (column == ColParameter) {
        const Int chosen = PopLayParInx(at.x() + 100, at.y());
        if (chosen < 0) {
            // Nothing chosen changes nothing, not even which cell the list shows chosen.
            QItemSelectionModel* s = ListP_->selectionModel();
            s->setCurrentIndex(pressCurrent_, QItemSelectionModel::NoUpdate);
            s->select(pressSelection_, QItemSelectionModel::ClearAndSelect);
            return;
        }
        if (chosen == KitParameterPages::kNone) {
            const QSignalBlocker block(ListP_);
            ListP_->removeRow(row);
            if (ParameterKIT* c = current())
                c->content.removeBinding(row);
            return;
        }
        const QSignalBlocker block(ListP_);
        setCell(row, ColIndex, number(chosen));
        setCell(row, ColParameter, QString::fromStdString(GEN_StrLayer_Module::label(chosen)));
        setCell(row, ColMin, number(GEN_StrLayer_Module::minimum(chosen)));
        setCell(row, ColMax, number(GEN_StrLayer_Module::maximum(chosen)));
        writeRow(row);
        return;
    }
    if (column == ColIndex || column == ColMin || column == ColMax) {
        // One click opens the cell for typing; the list's own triggers would want a second click
        // (or a double click) on a cell not yet chosen.
        if (QTableWidgetItem* item = ListP_->item(row, column); item && (item->flags() & Qt::ItemIsEditable))
            ListP_->editItem(item);
    }
    if (column == ColLayer) {
        std::vector<std::string> entries;
        for (int k = 1; k <= 32; ++k)
            entries.push_back("Layer " + std::to_string(k));
        const Int k = TKitCon::KitPopMenu(entries, at.x() + 320, at.y());
        if (k >= 0) {
            const QSignalBlocker block(ListP_);
            setCell(row, ColLayer, number(k + 1));
        }
    }
    writeRow(row);
}

bool TKitProp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListP_->viewport() && event->type() == QEvent::MouseButtonPress) {
        pressSelection_ = ListP_->selectionModel()->selection();
        pressCurrent_ = ListP_->selectionModel()->currentIndex();
    }
    return QWidget::eventFilter(watched, event);
}

void TKitProp::cellChanged(int row, int column)
{
    if (gon_)
        return;
    if (column == ColIndex) {
        const QTableWidgetItem* item = ListP_->item(row, ColIndex);
        const Int n = kit::leadingInteger(item ? item->text().toStdString() : std::string());
        const QSignalBlocker block(ListP_);
        const std::string caption = GEN_StrLayer_Module::label(n);
        if (n >= 0 && n <= 500 && !caption.empty()) {
            setCell(row, ColIndex, number(n));
            setCell(row, ColParameter, QString::fromStdString(caption));
            setCell(row, ColMin, number(GEN_StrLayer_Module::minimum(n)));
            setCell(row, ColMax, number(GEN_StrLayer_Module::maximum(n)));
        } else {
            setCell(row, ColIndex, QStringLiteral("-1"));
            setCell(row, ColParameter, QString());
            setCell(row, ColMin, QStringLiteral("0"));
            setCell(row, ColMax, QStringLiteral("100"));
        }
    }
    writeRow(row);
}

void TKitProp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
}

bool TKitProp::inGrip(QPoint p) const { return p.x() < TypePar_->width() && p.y() < TypePar_->y() - 5; }

void TKitProp::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = CanvasSupport::pixelAt(e).point();
    if (!inGrip(p)) {
        e->ignore();
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    cur_ = mapToParent(p) - pos();
    drag_ON_ = true;
    e->accept();
}

void TKitProp::mouseMoveEvent(QMouseEvent* e)
{
    // While the grip is held the panel stays where it is: it moves once, at the release.
    if (e->buttons() != Qt::NoButton)
        return;
    if (inGrip(CanvasSupport::pixelAt(e).point()))
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

void TKitProp::mouseReleaseEvent(QMouseEvent* e)
{
    // The panel moves by the distance from the press to the release; the closed hand stays until
    // the mouse moves again.
    if (drag_ON_)
        move(mapToParent(CanvasSupport::pixelAt(e).point()) - cur_);
    drag_ON_ = false;
}
