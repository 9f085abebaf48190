#pragma once
// How many pixels two pictures hold differently: the tests' check that a kept or partly drawn
// picture shows what a whole drawing shows.
#include <QImage>
#include <QRect>

namespace testsupport {

// The pixels of area that differ between a and b (area must lie inside both).
inline int pixelsApart(const QImage& a, const QImage& b, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The same over the whole pictures; -1 when their sizes differ.
inline int pixelsApart(const QImage& a, const QImage& b)
{
    return a.size() == b.size() ? pixelsApart(a, b, a.rect()) : -1;
}

} // namespace testsupport
