#include "platform/Miscellaneous.h"

#include "platform/Exceptions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Miscellaneous {

int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum)
{
    if (value < minimum)
        return minimum;
    return maximum < value ? maximum : value;
}

Position centredPosition(int64_t availableWidth, int64_t availableHeight, int64_t width, int64_t height)
{
    const auto half = [](int64_t free) { return static_cast<int64_t>(static_cast<double>(free) / 2.0); };
    return {AssertSize(half(availableWidth - width), 0, availableWidth),
            AssertSize(half(availableHeight - height), 0, availableHeight)};
}

void CenterWithSize(QWidget* window)
{
    if (!window)
        throw platform::NilObjectException("no window to centre");
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen known (none attached yet) there is no area to read: a common one stands in,
    // where reading the missing screen would crash.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const Position pos = centredPosition(area.width(), area.height(), window->width(), window->height());
    window->show();
    window->move(static_cast<int>(pos.left), static_cast<int>(pos.top));
}

} // namespace Miscellaneous
