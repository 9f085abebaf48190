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

void LateListComboBox::changeEvent(QEvent* event)
{
    // Before the box is first shown nothing of it has been measured at the old font: the change
    // waits for the list, which takes it when it is built.
    if (event->type() == QEvent::FontChange && !listBuilt() && !testAttribute(Qt::WA_WState_Polished)) {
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
