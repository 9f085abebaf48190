#include "controls/MasterValueMenu.h"

#include "model/MasterValueTexts.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QString>

namespace Mtn_MIDI_MODE_Module {

std::optional<int64_t> PopUPMidModes(int64_t code, int64_t first, int64_t last, int64_t x, int64_t y)
{
    const auto items = ValueMenuItems(code, first, last);
    QMenu menu;
    for (const ValueMenuItem& item : items) {
        // A value text is shown as it stands: "&" is not a shortcut marker here.
        QAction* action = menu.addAction(QString::fromStdString(item.caption).replace('&', "&&"));
        action->setData(QVariant::fromValue<qlonglong>(item.value));
    }
    const QAction* chosen = menu.exec(QPoint(static_cast<int>(x), static_cast<int>(y)));
    if (!chosen)
        return std::nullopt;
    return static_cast<int64_t>(chosen->data().toLongLong());
}

} // namespace Mtn_MIDI_MODE_Module
