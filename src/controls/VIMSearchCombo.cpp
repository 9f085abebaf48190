#include "controls/VIMSearchCombo.h"

#include "midi/Speech_Module.h"
#include "model/MtnClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "platform/EventLoop.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <optional>
#include <string>

namespace {

// Shown, and nothing it sits in is being put away: a window that closes, or is torn down, is
// marked hidden before it takes the focus from the box, while the box still counts as visible.
bool steadilyShown(const QWidget& box)
{
    for (const QWidget* w = &box; w; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return box.isVisible();
}

} // namespace

VIMSearchCombo::VIMSearchCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    setStyleSheet("QComboBox { background: rgb(20,22,24); color: rgb(230,230,230); border: 1px solid "
                  "rgb(90,90,90); font-size: 12px; padding-left: 3px; }"
                  "QComboBox QAbstractItemView { background: rgb(20,22,24); color: white; }");
    // An entry picked from the list is reported in both searches; Return in the number search
    // takes the typed position instead (the event filter, which sees it first).
    connect(this, &QComboBox::activated, this, [this](int index) { report(index); });
    installEventFilter(this);
    if (lineEdit()) {
        lineEdit()->installEventFilter(this);
        // The box reports what leaving it finds itself, once: the combo box's own matching of
        // the text when editing ends would report the row a second time.
        QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
        // A typed text equal to a whole row (letter case ignored) is that row, before Return. Only
        // what the user types is matched: a row picked from the list sets the text too, and
        // matching that text would first report the first row of that name, so of two programs
        // with one name the other one would be put on the channel before the one picked.
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { reportFound(t); });
    }
    hide();
}

void VIMSearchCombo::PREPARESEARCH(const MtnClass* store, Int typeCode, bool byNumber)
{
    hide();
    byNumber_ = byNumber;
    const unsigned fill = ++fills_;
    const QPointer<VIMSearchCombo> self(this);
    // Filling the box must not report a pick.
    blockSignals(true);
    clear();
    // The box searches the programs or the multis; a search of any other kind lists nothing, and
    // the box stays hidden.
    if (typeCode != ObjProgramClass::kKind.typeCode && typeCode != ObjMultiClass::kKind.typeCode) {
        blockSignals(false);
        return;
    }
    if (store) {
        platform::LongLoop loop;
        for (Int id = 1; id < MtnClass::kSlots; ++id) {
            const StoredObject& o = store->ObjectOf(typeCode, id);
            if (o.OK()) {
                const std::string text = byNumber ? std::to_string(id) + " " + o.Name() : o.Name();
                addItem(QString::fromStdString(text), QVariant::fromValue<qlonglong>(id));
            }
            loop.yield();
            // Something run in the turn removed the box or filled it anew: this fill is over.
            if (!self || fills_ != fill)
                return;
        }
    }
    setCurrentIndex(-1);
    clearEditText();
    blockSignals(false);
    show();
    setFocus();
}

void VIMSearchCombo::report(int row)
{
    if (row < 0 || row >= count() || !SearchResult)
        return;
    const QVariant id = itemData(row);
    if (id.isValid() && id.toLongLong() > 0)
        SearchResult(Int(id.toLongLong()));
}

int VIMSearchCombo::FindSelected(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    // A box that is not shown, because a fill is under way or its window is closing or being
    // torn down (the focus leaves it then), gives no turns: nothing may run under a window that
    // is going.
    std::optional<platform::LongLoop> loop;
    if (steadilyShown(*this))
        loop.emplace();
    const QPointer<const VIMSearchCombo> self(this);
    const unsigned fill = fills_;
    const int rows = count();
    for (int row = 0; row < rows; ++row) {
        if (itemText(row).compare(text, Qt::CaseInsensitive) == 0)
            return row;
        if (loop) {
            loop->yield();
            // The box went, was filled anew or put away in the turn: nothing is found.
            if (!self || fills_ != fill || !steadilyShown(*this))
                return -1;
        }
    }
    return -1;
}

void VIMSearchCombo::reportFound(const QString& text)
{
    const QPointer<VIMSearchCombo> self(this);
    const int row = FindSelected(text);
    if (self)
        report(row);
}

VIMSearchCombo::Int VIMSearchCombo::leadingNumber(const QString& text)
{
    // The digits at the head of the text, as typed or as an auto-completed "12 Piano" row
    // carries them; a text without them counts as 0.
    Int n = 0;
    for (QChar c : text) {
        if (!c.isDigit() || n > 100000)
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

bool VIMSearchCombo::reportTypedPosition()
{
    const Int n = leadingNumber(currentText().trimmed());
    if (n < 1 || n > count())
        return false;
    report(int(n - 1));
    return true;
}

bool VIMSearchCombo::eventFilter(QObject* watched, QEvent* event)
{
    const QPointer<VIMSearchCombo> self(this);
    const bool ours = watched == this || watched == lineEdit();
    // A drop-down or completion list opening takes the focus for a moment: the box is not left.
    const bool left = event->type() == QEvent::FocusOut &&
                      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (ours && byNumber_ && isVisible()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                reportTypedPosition();
                return true;
            }
        } else if (left) {
            reportTypedPosition();
        }
    } else if (ours && isVisible()) {
        if (left)
            reportFound(currentText());
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                report(currentIndex()); // the row chosen in the list, if any; the key goes on
        }
    }
    // The box (and with it its text field) went while a search gave the event loop its turns:
    // the event has no one left to go to.
    if (!self)
        return true;
    if (ours && event->type() == QEvent::FocusIn)
        Speech_Module::Talk(currentText().toStdString());
    return QComboBox::eventFilter(watched, event);
}
