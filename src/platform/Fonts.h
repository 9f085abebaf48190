#pragma once
// The editor's one typeface, at a size in pixels: window layouts are given in pixels, so text
// measures the same on every screen.
#include <QFont>

namespace platform {

inline QFont sansFont(int pixels, bool bold = false)
{
    QFont f("Arial");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace platform
