#include "controls/Cnt_POP_nor.h"

#include "controls/Cnt_Combo.h"

namespace controls {

Cnt_POP_nor::Cnt_POP_nor() : ValuePopupWindow(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, QSize(10, 18))
{
    attachWindow(this);
    Combo->setFocusPolicy(Qt::StrongFocus);
}

void Cnt_POP_nor::closeEvent(QCloseEvent* event)
{
    // On its way out (deleted later): the next opening makes a fresh window.
    forgetInstance();
    QWidget::closeEvent(event);
}

} // namespace controls
