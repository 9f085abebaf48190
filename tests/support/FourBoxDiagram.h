#pragma once
// Four boxes side by side, 100 pixels wide every 110 from x 4, standing in for the algorithm
// diagram in the algorithm picture's hit test (AlgClass::diagram).
#include "controls/AlgClass.h"

#include <QImage>
#include <QPoint>

namespace testsupport {

class FourBoxDiagram : public AlgDiagram {
public:
    QImage picture() const override
    {
        QImage p(436, 82, QImage::Format_ARGB32_Premultiplied);
        p.fill(Qt::darkGray);
        return p;
    }
    int64_t blockAt(int64_t x, int64_t y) const override
    {
        const int64_t b = (x - 4) / 110;
        return x < 4 || b > 3 || (x - 4) % 110 >= 100 || y < 10 || y > 70 ? -1 : b;
    }
    std::array<bool, 4> blocks() const override { return {true, true, true, true}; }
    // A point inside box b.
    static QPoint onBlock(int b) { return QPoint(4 + 110 * b + 50, 40); }
};

} // namespace testsupport
