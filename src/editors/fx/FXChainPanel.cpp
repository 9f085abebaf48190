/*
 * Draws a chain of effect boxes, joined by white lines, into the off-screen image buff_, and turns
 * mouse positions back into box indexes. Drawing, caption refresh and hit testing share slotOf for
 * the box corners, and NoOfFX as the count. paintEvent rebuilds the image when its size differs
 * from the widget's, and otherwise only copies it.
 */
#include "editors/fx/FXChainPanel.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"
#include "platform/Exceptions.h"
#include "tables/FX_Module.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kBack(0x14, 0x16, 0x18);
}

FXChainPanel::FXChainPanel(QWidget* parent) : QWidget(parent) {}

const QImage& FXChainPanel::slotPicture()
{
    static const QImage pic = [] {
        QImage img(56, 18, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 18);
        g.setColorAt(0, QColor(0xC8, 0xD8, 0xDC));
        g.setColorAt(1, QColor(0x86, 0x9C, 0xA4));
        p.setBrush(g);
        p.setPen(QColor(0x30, 0x3A, 0x40));
        p.drawRoundedRect(QRectF(0.5, 0.5, 55, 17), 3, 3);
        p.setPen(QColor(0xF0, 0xF8, 0xFA));
        p.drawLine(QPointF(3, 1.5), QPointF(53, 1.5));
        return img;
    }();
    return pic;
}

QPoint FXChainPanel::slotOf(Int k)
{
    // Eight boxes fit in the first row: box 3 lands at (200, 8), box 9 at (80, 38).
    return k < 8 ? QPoint(int(k * 60 + 20), 8) : QPoint(int((k - 8) * 60 + 20), 38);
}

std::vector<QRect> FXChainPanel::connector(Int n)
{
    if (n <= 0)
        return {};
    if (n <= 8)
        return {QRect(0, 16, int(n * 60 + 20), 2)};
    // Past eight boxes the line runs right, drops, returns to the left edge and enters the second
    // row; for n = 10 the last piece is 140 wide.
    return {QRect(0, 16, 580, 2), QRect(578, 16, 2, 15), QRect(0, 31, 580, 2), QRect(0, 31, 2, 16),
            QRect(0, 47, int((n - 8) * 60 + 20), 2)};
}

void FXChainPanel::drawBox(QPainter& g, Int k)
{
    const QPoint at = slotOf(k);
    g.drawImage(at, slotPicture());
    g.setPen(Qt::black);
    g.setFont(controls::controlFont(10));
    if (k < 0 || k >= Int(FX_Module::ChainMapCaption.size()))
        throw platform::OutOfBoundsException("chain map box " + std::to_string(k));
    const std::string& caption = FX_Module::ChainMapCaption[std::size_t(k)];
    controls::drawTextAt(g, at.x() + 10, at.y() + 12, caption);
}

void FXChainPanel::DrawChain(QPainter& g, Int n)
{
    // Stored before the test for zero, so an emptied chain also stops taking hits in FindBev.
    NoOfFX = n;
    if (NoOfFX == 0)
        return;
    // Lines go down first, so the box pictures cover them.
    for (const QRect& r : connector(NoOfFX))
        g.fillRect(r, Qt::white);
    for (Int k = 0; k < NoOfFX; ++k)
        drawBox(g, k);
}

void FXChainPanel::setChain(Int n)
{
    if (!buff_.isNull()) {
        buff_.fill(kBack);
        QPainter p(&buff_);
        DrawChain(p, n);
    } else {
        // Before the first paint there is no image; the count alone is enough for paintEvent to
        // draw the chain.
        NoOfFX = n;
    }
    reDraw(false);
}

void FXChainPanel::SetCaption(Int k)
{
    if (k < 0 || k >= NoOfFX || buff_.isNull())
        return;
    QPainter p(&buff_);
    drawBox(p, k);
    const QPoint at = slotOf(k);
    update(QRect(at.x() + 10, at.y() + 2, 50, 20));
}

void FXChainPanel::reDraw(bool) { update(); }

FXChainPanel::Int FXChainPanel::FindBev(Int x, Int y) const
{
    for (Int k = 0; k < NoOfFX; ++k) {
        const QPoint at = slotOf(k);
        // The bounds are exclusive and wider than the 56 pixel picture: box 0 takes x 21 to 79 and
        // y 9 to 25.
        if (x > at.x() && x < at.x() + 60 && y > at.y() && y < at.y() + 18)
            return k;
    }
    return -1;
}

void FXChainPanel::paintEvent(QPaintEvent*)
{
    if (buff_.size() != size()) {
        buff_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        buff_.fill(kBack);
        QPainter b(&buff_);
        DrawChain(b, NoOfFX);
    }
    QPainter p(this);
    p.drawImage(QPoint(0, 0), buff_);
}

void FXChainPanel::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = CanvasSupport::pixelAt(e).point();
    taken_ = false;
    const Int k = FindBev(pos.x(), pos.y());
    if (k < 0) {
        e->ignore();
        return;
    }
    if (CanvasSupport::isContextual(e)) {
        // The position is passed in the parent's coordinates.
        if (PopUp)
            PopUp(k, pos.x() + x(), pos.y() + y());
        return;
    }
    taken_ = true;
}

void FXChainPanel::mouseReleaseEvent(QMouseEvent* e)
{
    if (!taken_)
        return;
    taken_ = false;
    const QPoint pos = CanvasSupport::pixelAt(e).point();
    // The box under the release is the one reported; a release off the boxes reports none.
    const Int k = FindBev(pos.x(), pos.y());
    if (k >= 0 && Click)
        Click(k);
}
