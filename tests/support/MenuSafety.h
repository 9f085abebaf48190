#pragma once
// A pop-up menu a failing test leaves open must not hang the run: it is closed after as long as
// a busy machine may take for any test step, and the guard ends with the menu's closing, so it
// never reaches a menu opened later.
#include <QMenu>
#include <QTimer>

namespace testsupport {

inline constexpr int kMenuLeftOpenMs = 30000;

inline void closeIfLeftOpen(QMenu& menu)
{
    auto* guard = new QTimer(&menu);
    guard->setSingleShot(true);
    QObject::connect(guard, &QTimer::timeout, &menu, &QMenu::close);
    QObject::connect(&menu, &QMenu::aboutToHide, guard, &QObject::deleteLater);
    guard->start(kMenuLeftOpenMs);
}

} // namespace testsupport
