#pragma once
// Whether a label shows its whole text: the text laid out in the label's own font, wrapped at its
// width when the label wraps, against the room the label has. And whether a widget stands clear
// of its visible siblings, so a label grown to fit covers nothing.
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <climits>
#include <string>

namespace testsupport {

// Empty when the label shows all of its text, otherwise what is missing, for the failure message.
inline std::string textCut(const QLabel& label)
{
    const QRect room = label.contentsRect().marginsRemoved(QMargins(label.margin(), label.margin(), label.margin(),
                                                                    label.margin()));
    const QFontMetrics fm(label.font());
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), flags, label.text());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("\"%1\" needs %2 x %3 pixels, the label has %4 x %5")
        .arg(label.text())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .toStdString();
}

// The visible siblings whose rectangles the widget's rectangle meets, by object name or class.
inline std::string overlappedSiblings(const QWidget& widget)
{
    std::string hit;
    if (!widget.parentWidget())
        return hit;
    for (QObject* o : widget.parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (!other || other == &widget || other->isWindow() || !other->isVisibleTo(widget.parentWidget()))
            continue;
        if (other->geometry().intersects(widget.geometry()))
            hit += (other->objectName().isEmpty() ? std::string(other->metaObject()->className())
                                                  : other->objectName().toStdString()) +
                   " ";
    }
    return hit;
}

} // namespace testsupport
