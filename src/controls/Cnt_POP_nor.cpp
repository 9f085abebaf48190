#include "controls/Cnt_POP_nor.h"

#include "controls/Cnt_Combo.h"

#include <QPointer>

namespace controls {

namespace {
QPointer<Cnt_POP_nor>& slot()
{
    static QPointer<Cnt_POP_nor> window;
    return window;
}
} // namespace

Cnt_POP_nor::Cnt_POP_nor() : ValuePopupWindow(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, QSize(10, 18))
{
    Combo->setFocusPolicy(Qt::StrongFocus);
}

Cnt_POP_nor& Cnt_POP_nor::instance()
{
    if (!slot() || slot()->closed())
        slot() = new Cnt_POP_nor();
    return *slot();
}

bool Cnt_POP_nor::exists() { return slot() && !slot()->closed(); }

} // namespace controls
