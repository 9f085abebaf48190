#include "controls/VIMSearchCombo.h"

#include <QAbstractItemView>
#include <QCompleter>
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
    if (lineEdit())
        lineEdit()->installEventFilter(this);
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

bool VIMSearchCombo::reportTypedPosition()
{
    bool ok = false;
    const qlonglong n = currentText().trimmed().toLongLong(&ok);
    if (!ok || n < 1 || n > count())
        return false;
    report(int(n - 1));
    return true;
}

bool VIMSearchCombo::eventFilter(QObject* watched, QEvent* event)
{
    const bool ours = watched == this || watched == lineEdit();
    if (ours && byNumber_ && isVisible()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                reportTypedPosition();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && watched == lineEdit()) {
            reportTypedPosition();
        }
    }
    return QComboBox::eventFilter(watched, event);
}
