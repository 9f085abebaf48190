#include "controls/Cnt_POP_mod.h"

#include "controls/Cnt_Combo.h"

namespace controls {

Cnt_POP_mod::Cnt_POP_mod()
    : ValuePopupWindow(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, QSize(20, 20))
{
    setWindowModality(Qt::ApplicationModal);
    Combo->setAttribute(Qt::WA_MacShowFocusRect, false);
    Combo->setToolTip(QStringLiteral("Press Enter to apply change"));
    attachWindow(this);
}

void Cnt_POP_mod::closeEvent(QCloseEvent* event)
{
    // On its way out (deleted later): the next opening makes a fresh window.
    forgetInstance();
    QWidget::closeEvent(event);
}

} // namespace controls
