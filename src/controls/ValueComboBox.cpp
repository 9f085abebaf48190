#include "controls/ValueComboBox.h"

#include "midi/Speech_Module.h"
#include "controls/ControlDrawing.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

namespace controls {

ValueComboBox::ValueComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // A typed text is a search, never a new row.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    if (completer()) {
        completer()->setCaseSensitivity(Qt::CaseInsensitive);
        completer()->setCompletionMode(QCompleter::InlineCompletion);
    }
    lineEdit()->installEventFilter(this);
    // The stock combo box picks the row whose text the line holds when the line loses the focus
    // (and reports it as a pick): a pop-up that merely loses the focus must apply nothing.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this](int row) { picked(row); });
    connect(this, &QComboBox::editTextChanged, this,
            [this](const QString& t) { textChanged(t); });
}

std::string ValueComboBox::textBytes() const
{
    // What the user typed: the line's completion of it (the rest of the first row beginning with
    // it, shown selected after the typed text) is a hint, never part of the search, so a typed -1
    // finds -1 and not the -128 the line offers first. The list's texts are UTF-8, so the typed
    // text is compared in the same bytes.
    QString typed = currentText();
    if (const QLineEdit* line = lineEdit(); line && line->hasSelectedText() &&
        line->selectionStart() + line->selectedText().size() == typed.size())
        typed.truncate(line->selectionStart());
    const QByteArray b = typed.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

void ValueComboBox::fillRows()
{
    const bool was = BlockMe;
    BlockMe = true;
    {
        QSignalBlocker block(this);
        clear();
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(list.size()));
        for (const std::string& t : list.texts())
            rows.push_back(toQt(t));
        addItems(rows);
        setCurrentIndex(-1);
        clearEditText();
    }
    pickedRow_.reset();
    appliedText_.reset();
    BlockMe = was;
}

void ValueComboBox::ChangeValue(const std::string& text)
{
    if (BlockMe)
        return;
    // The search gives the event loop a turn after each entry it passes, so a long list keeps
    // the other windows drawn.
    platform::LongLoop loop;
    const auto row = list.findIndex(text, matching, [&loop] { loop.yield(); });
    if (!row || list.value(*row) == ValueList::kNoValue)
        return;
    apply(list.value(*row));
    appliedText_ = list.text(*row);
}

void ValueComboBox::confirm()
{
    if (BlockMe)
        return;
    // A row picked from the list applies its own value: searched by its text, a row whose text
    // begins an earlier row's text ("1" after "10") would set the earlier row's value instead.
    if (pickedRow_ && *pickedRow_ >= 0 && static_cast<std::size_t>(*pickedRow_) < list.size() &&
        currentText() == itemText(*pickedRow_)) {
        const Int v = list.value(static_cast<std::size_t>(*pickedRow_));
        if (v != ValueList::kNoValue) {
            apply(v);
            appliedText_ = list.text(static_cast<std::size_t>(*pickedRow_));
        }
        return;
    }
    const std::string typed = textBytes();
    // A text that is no value of the list (out of the range, not a number) is not taken; the
    // musician is told so, as the pop-up closes with the value as it was: closing in silence
    // would look as if the typed value had been taken (typing 99 where 9 is the last value leaves
    // the control at the 9 the typing applied, with no word that 99 was refused).
    // Applied while typing, it stays at what the typing applied last.
    if (typed.find_first_not_of(" \t") != std::string::npos && !list.match(typed, matching)) {
        const std::string& stays = appliedText_ ? *appliedText_ : Caption;
        platform::notice("\"" + typed + "\" is not a value of this control; it stays " +
                         (stays.empty() ? std::string("as it was") : "at " + stays) + ".");
    }
    ChangeValue(typed);
}

bool ValueComboBox::Event_KeyDown(const std::string& key)
{
    const int k = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    if (k == 13 || k == 3) {
        confirm();
        if (StandAlone)
            return true;
        closeHost();
        return false;
    }
    if (k == 27) {
        if (StandAlone)
            return true;
        closeHost();
        return false;
    }
    return false;
}

void ValueComboBox::picked(int row)
{
    if (BlockMe || row < 0 || static_cast<std::size_t>(row) >= list.size())
        return;
    // Applying while typing, the pick's text has already applied the row; otherwise the picked
    // row is what Return or Enter applies.
    pickedRow_ = row;
}

void ValueComboBox::textChanged(const QString& text)
{
    if (BlockMe || text.isEmpty())
        return;
    if (pickedRow_ && (*pickedRow_ >= count() || itemText(*pickedRow_) != text))
        pickedRow_.reset();
    if (applyWhileTyping)
        ChangeValue(textBytes());
    const QByteArray b = text.toLatin1();
    Speech_Module::Talk(std::string(b.constData(), static_cast<std::size_t>(b.size())));
}

void ValueComboBox::step(int delta)
{
    if (count() == 0)
        return;
    int row = currentIndex();
    if (pickedRow_ && *pickedRow_ < count() && itemText(*pickedRow_) == currentText())
        row = *pickedRow_;
    else if (auto i = list.findIndex(textBytes(), matching))
        row = static_cast<int>(*i) - (delta > 0 ? 1 : 0);
    row = std::clamp(row + delta, 0, count() - 1);
    {
        QSignalBlocker block(this);
        setCurrentIndex(row);
        setEditText(itemText(row));
    }
    pickedRow_ = row;
    textChanged(itemText(row));
}

bool ValueComboBox::handleKey(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return: Event_KeyDown(std::string(1, char(13))); return true;
    case Qt::Key_Enter: Event_KeyDown(std::string(1, char(3))); return true;
    case Qt::Key_Escape: Event_KeyDown(std::string(1, char(27))); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (e->modifiers() & Qt::AltModifier)
            return false; // Alt+Down opens the list, as in every combo box
        step(e->key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        step(e->key() == Qt::Key_PageUp ? -10 : 10);
        return true;
    default: return false;
    }
}

bool ValueComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

void ValueComboBox::keyPressEvent(QKeyEvent* event)
{
    // Keys typed into the box reach the combo first (its line is only its focus proxy's helper):
    // the stock combo would hand Return to the line, which takes the first one to accept its own
    // completion, and would pick and apply a row on an arrow.
    if (handleKey(event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ValueComboBox::showPopup()
{
    const QString typed = currentText();
    std::optional<std::size_t> row = list.findIndex(textBytes(), matching);
    if (!row && typed.trimmed().isEmpty()) {
        const auto& vals = list.values();
        auto it = std::find(vals.begin(), vals.end(), OldValue);
        if (it != vals.end())
            row = static_cast<std::size_t>(it - vals.begin());
    }
    // The widest text decides the list's width; measuring the few longest texts is enough.
    std::size_t longest = 0;
    for (const std::string& t : list.texts())
        longest = std::max(longest, t.size());
    int textWidth = 0;
    int measured = 0;
    for (const std::string& t : list.texts()) {
        if (t.size() + 2 < longest)
            continue;
        textWidth = std::max(textWidth, fontMetrics().horizontalAdvance(toQt(t)));
        if (++measured >= 16)
            break;
    }
    view()->setMinimumWidth(textWidth + 40);
    {
        QSignalBlocker block(this);
        if (row)
            setCurrentIndex(static_cast<int>(*row));
        QComboBox::showPopup();
        setEditText(typed);
    }
    if (row)
        view()->scrollTo(view()->model()->index(static_cast<int>(*row), 0), QAbstractItemView::PositionAtCenter);
}

void ValueComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

} // namespace controls
