#include "controls/LateListComboBox.h"

#include <QEvent>

namespace controls {

LateListComboBox::LateListComboBox(QWidget* parent) : QComboBox(parent) {}

bool LateListComboBox::listBuilt(const QComboBox& box)
{
    for (const QObject* child : box.children())
        if (child->inherits("QComboBoxPrivateContainer"))
            return true;
    return false;
}

bool LateListComboBox::listBuilt() const { return listBuilt(*this); }

QSize LateListComboBox::sizeHint() const
{
    hintMeasured_ = true;
    return QComboBox::sizeHint();
}

void LateListComboBox::changeEvent(QEvent* event)
{
    // Before the box is first shown and measured nothing of it stands at the old font: the change
    // waits for the list, which takes it when it is built. A size hint measured already is kept
    // by Qt until its own handling of the change, which builds the list.
    if (event->type() == QEvent::FontChange && !listBuilt() && !testAttribute(Qt::WA_WState_Polished) &&
        !hintMeasured_) {
        fontWaits_ = true;
        QWidget::changeEvent(event);
        return;
    }
    if (event->type() == QEvent::FontChange)
        fontWaits_ = false;
    QComboBox::changeEvent(event);
}

void LateListComboBox::showPopup()
{
    if (fontWaits_) {
        fontWaits_ = false;
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change); // builds the list at the box's font
    }
    QComboBox::showPopup();
}

} // namespace controls
