#include "controls/VIMSearchCombo.h"

#include "midi/Speech_Module.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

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
        // A typed text equal to a whole row (letter case ignored) is that row, before Return.
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { report(FindSelected(t)); });
    }
    hide();
}

VIMSearchCombo::Rows VIMSearchCombo::searchRows(const std::vector<std::pair<Int, std::string>>& objects, bool withNumber)
{
    Rows out;
    out.reserve(objects.size());
    for (const auto& [id, name] : objects)
        out.emplace_back(withNumber ? std::to_string(id) + " " + name : name, id);
    return out;
}

void VIMSearchCombo::PREPARESEARCH(const Rows& rows, bool byNumber)
{
    byNumber_ = byNumber;
    // Filling the box must not report a pick.
    blockSignals(true);
    clear();
    for (const auto& [text, id] : rows)
        addItem(QString::fromStdString(text), QVariant::fromValue<qlonglong>(id));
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
    for (int row = 0; row < count(); ++row)
        if (itemText(row).compare(text, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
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
            report(FindSelected(currentText()));
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                report(currentIndex()); // the row chosen in the list, if any; the key goes on
        }
    }
    if (ours && event->type() == QEvent::FocusIn)
        Speech_Module::Talk(currentText().toStdString());
    return QComboBox::eventFilter(watched, event);
}
