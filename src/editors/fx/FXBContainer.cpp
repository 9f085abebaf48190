#include "editors/fx/FXBContainer.h"

#include "editors/fx/FXRackCon.h"

FXBContainer::FXBContainer(QWidget* parent) : QWidget(parent)
{
    // Its own ground is none: the window's shows through between the panels.
    resize(1138, 518);
    for (int i = 0; i < kSlots; ++i) {
        auto* panel = new FXRackCon(this);
        panel->setObjectName(QString("FXRack%1").arg(i, 2, 10, QChar('0')));
        // The later slots get their places from the window before it shows them.
        panel->setGeometry(0, i < 5 ? i * kPitch : 0, 1000, 100);
        panel->setVisible(i == 0);
        slots_[std::size_t(i)] = panel;
    }
}
