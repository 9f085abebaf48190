#include "controls/AlgClass.h"

#include "controls/CanvasSupport.h"
#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>


AlgDiagram* AlgClass::diagram = nullptr;

AlgClass::AlgClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(464, 90);
}

AlgDiagram& AlgClass::shownDiagram()
{
    if (!diagram)
        throw platform::NilObjectException("no algorithm diagram to show");
    return *diagram;
}

void AlgClass::DisplayAlg()
{
    reDraw(false);
    const std::array<bool, 4> b = shownDiagram().blocks();
    if (SetEvent) {
        // Called by the code that shows an algorithm, not by an event: the host's answer to the
        // new blocks must not break the display that asked for it.
        platform::guardEvent("algorithm picture", [&] { SetEvent(b[1], b[2], b[3]); });
    }
}

void AlgClass::reDraw(bool) { update(); }

void AlgClass::Repaint(QPainter& g)
{
    const int W = width(), H = height();
    g.fillRect(0, 0, W, H, QColor(0x0B, 0x0B, 0x0B));
    g.setPen(QColor(0x30, 0x31, 0x33));
    g.drawLine(1, H - 1, W - 2, H - 1);
    g.drawLine(W - 1, 0, W - 1, H - 1);
    g.setPen(QColor(0x41, 0x42, 0x44));
    g.drawLine(0, H - 2, W - 2, H - 2);
    g.drawLine(W - 2, 0, W - 2, H - 2);
    g.setPen(QColor(0x38, 0x39, 0x36));
    g.drawLine(0, H - 3, W - 3, H - 3);
    g.drawLine(W - 3, 0, W - 3, H - 3);
    g.setPen(QColor(0x13, 0x14, 0x15));
    g.drawLine(0, 0, W, 0);
    g.drawLine(0, 0, 0, H - 1);
    g.setPen(QColor(0, 0, 0));
    g.drawLine(1, 1, W - 2, 1);
    g.drawLine(1, 1, 1, H - 2);
    g.drawLine(2, 2, W - 3, 2);
    g.drawLine(2, 2, 2, H - 3);
    // The diagram last, at its own size: where it reaches the frame it covers it, and the
    // canvas's edges cut what lies beyond them.
    g.drawImage(QPoint(4, 3), shownDiagram().picture());
}

void AlgClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Repaint(p);
}

void AlgClass::mousePressEvent(QMouseEvent* e)
{
    e->ignore();
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    const Int block = shownDiagram().blockAt(x, y);
    if (block >= 0 && ShowMenu)
        ShowMenu(x, block);
}
