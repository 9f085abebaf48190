#include "controls/Cnt_POP_mod.h"

#include "controls/Cnt_Combo.h"

#include <QPointer>

namespace controls {

namespace {
QPointer<Cnt_POP_mod>& slot()
{
    static QPointer<Cnt_POP_mod> window;
    return window;
}
} // namespace

Cnt_POP_mod::Cnt_POP_mod()
    : ValuePopupWindow(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, QSize(20, 20))
{
    setWindowModality(Qt::ApplicationModal);
    Combo->setAttribute(Qt::WA_MacShowFocusRect, false);
    Combo->setToolTip(QStringLiteral("Press Enter to apply change"));
}

Cnt_POP_mod& Cnt_POP_mod::instance()
{
    if (!slot() || slot()->closed())
        slot() = new Cnt_POP_mod();
    return *slot();
}

bool Cnt_POP_mod::exists() { return slot() && !slot()->closed(); }

} // namespace controls
