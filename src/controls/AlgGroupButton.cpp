/*
 * Draws a small push button whose face shows how four blocks are grouped, and tells its host about
 * presses and releases. A press or release sets the down state, composes face and grouping picture
 * into a buffer and repaints before the host's callback runs. Painting composes that buffer
 * afresh, so it shows the current state. The pictures are made in code on first request and kept
 * in a cache shared by the buttons.
 */
#include "controls/AlgGroupButton.h"

#include "controls/CanvasSupport.h"
#include "model/AlgWiring.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <map>

namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 16;

QImage face(bool pressed)
{
    // The image starts uninitialised; the sixteen full-width lines below set every pixel, so the
    // opaque face later hides whatever the buffer held.
    QImage img(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    for (int y = 0; y < kHeight; ++y) {
        const int v = pressed ? 30 + y : 78 - 2 * y;
        p.setPen(QColor(v, v, v + 2));
        p.drawLine(0, y, kWidth - 1, y);
    }
    p.setPen(pressed ? QColor(12, 12, 12) : QColor(120, 120, 124));
    p.drawLine(0, 0, kWidth - 1, 0);
    p.drawLine(0, 0, 0, kHeight - 1);
    p.setPen(pressed ? QColor(90, 90, 94) : QColor(14, 14, 16));
    p.drawLine(0, kHeight - 1, kWidth - 1, kHeight - 1);
    p.drawLine(kWidth - 1, 0, kWidth - 1, kHeight - 1);
    return img;
}

// Four block cells in a row; joined blocks share one box.
QImage groupingPicture(int64_t grouping)
{
    QImage img(46, 12, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    constexpr int cell = 11, gap = 1;
    for (const AlgWiring::Box& b : AlgWiring::boxesOf(grouping)) {
        // A box with first 1 and joined 1 starts at 12 and is 2 x 11 + 1 = 23 wide, the gap
        // between its cells filled in.
        const int left = b.first * (cell + gap);
        const int width = (b.joined + 1) * cell + b.joined * gap;
        p.fillRect(left, 0, width, 12, QColor(0x2E, 0x9A, 0xC8));
        p.setPen(QColor(0x0B, 0x0B, 0x0B));
        p.drawRect(left, 0, width - 1, 11);
        p.setPen(QColor(0xA8, 0xE4, 0xF8));
        p.drawLine(left + 1, 1, left + width - 2, 1);
    }
    return img;
}

} // namespace

std::string AlgGroupButton::groupingPictureName(Int grouping)
{
    // The index reads as three bits, each joining a block to the next, and the digits are box
    // sizes: 5 sets bits 0 and 2, giving 22.
    static const char* const names[8] = {"AlgBlock1111.bmp", "AlgBlock211.bmp", "AlgBlock121.bmp", "AlgBlock31.bmp",
                                         "AlgBlock112.bmp",  "AlgBlock22.bmp",  "AlgBlock13.bmp",  "AlgBlock4.bmp"};
    return grouping >= 0 && grouping < 8 ? names[grouping] : std::string();
}

const QImage& AlgGroupButton::picture(const std::string& name)
{
    static std::map<std::string, QImage> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return it->second;
    QImage img;
    if (name == "AlgBlockUp.bmp")
        img = face(false);
    else if (name == "AlgBlockDn.bmp")
        img = face(true);
    else
        for (Int g = 0; g < 8; ++g)
            if (name == groupingPictureName(g))
                img = groupingPicture(g);
    // An unknown name is cached too, as a null picture. Map entries stay put, so returned
    // references survive later additions.
    return cache.emplace(name, img).first->second;
}

AlgGroupButton::AlgGroupButton(Int grouping_, QWidget* parent)
    : QWidget(parent), grouping(grouping_), buffer_(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kWidth, kHeight);
    buffer_.fill(Qt::transparent);
}

void AlgGroupButton::DrawAB(bool refresh)
{
    {
        // The inner scope ends this painter before repaint(), which at once runs paintEvent and
        // opens another on the same buffer.
        QPainter b(&buffer_);
        b.drawImage(0, 0, picture(down_ ? "AlgBlockDn.bmp" : "AlgBlockUp.bmp"));
        const QImage& g = picture(groupingPictureName(grouping));
        if (!g.isNull())
            b.drawImage(2, 2, g);
    }
    if (refresh)
        repaint();
}

void AlgGroupButton::paintEvent(QPaintEvent*)
{
    // False here, since a repaint from inside painting would recurse.
    DrawAB(false);
    QPainter p(this);
    p.drawImage(0, 0, buffer_);
}

void AlgGroupButton::mousePressEvent(QMouseEvent*)
{
    // Whichever mouse button presses it; a contextual click is a press like any other.
    down_ = true;
    DrawAB(true);
    if (Pressed)
        Pressed();
}

void AlgGroupButton::mouseReleaseEvent(QMouseEvent* e)
{
    // With two mouse buttons held, the first release ends the press and the second does nothing.
    if (!down_)
        return;
    down_ = false;
    DrawAB(true);
    if (Released) {
        const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
        // Raised wherever the pointer was let go, even outside the button; the host gets the
        // position to judge by.
        Released(at.x, at.y);
    }
}
