/*
 * Keeps three segment times as a chain of pixel places and renders them as a filled outline whose
 * base and peak heights are fixed. Initialize has to run first, since it sets the scales and the
 * picture. SetValueX then moves the outline's points, and a drag goes through it before reporting
 * the time and asking for a repaint. The rendering waits until the base class calls
 * Paint_Me(false).
 */
#include "controls/EnvASRClass.h"

#include "controls/EnvelopeLook.h"

#include <QPainter>
#include <QPolygon>

EnvASRClass::EnvASRClass(QWidget* parent) : EnvelopeWidget(parent)
{
    MaxX = 249;
    MaxY = 100;
    NumberOfLines = 3;
    resize(205, 48);
}

void EnvASRClass::Initialize(Int left, Int top, Int width, Int height)
{
    layOut(left, top, width, height, 3, 3);
    // Slot 4 lies outside the three drawn segments; what the call does for the picture is work out
    // XX again with the new scale, so times stored before the layout get their places.
    SetValueX(4, 300);
    SetValueY(0, 0);
    SetValueY(1, 0);
    SetValueY(2, 100);
    const Int B = EHeight - 10;
    XY[1] = 0;
    XY[2] = EHeight + 3;
    XY[3] = 0;
    XY[4] = B;
    XY[6] = B;
    XY[8] = 2;
    XY[10] = B;
    XY[11] = EWidth;
    XY[12] = B;
    XY[13] = EWidth;
    XY[14] = EHeight + 3;
}

void EnvASRClass::SetValueX(Int i, Int t)
{
    if (i <= 0 || i > 12)
        return;
    ValueX[size_t(i)] = t;
    // Each place builds on the one before, so a longer segment pushes the later ones right. In a
    // picture 196 wide, three times of 249 end at 63, 126 and 189, the fraction cut off at each
    // step.
    for (int k = 1; k <= 3; ++k)
        XX[size_t(k)] = Int(double(XX[size_t(k - 1)]) + double(ValueX[size_t(k)]) * double(ScaleX));
    XY[5] = XX[1];
    XY[7] = XX[2];
    XY[9] = XX[3];
}

void EnvASRClass::SetValueY(Int i, Int l)
{
    if (l > MaxY || l < 0 || i < 0 || i > 12)
        return;
    // Levels reach only YY, which sets the readout's height; the outline's heights in XY come from
    // Initialize.
    ValueY[size_t(i)] = l;
    for (int k = 0; k <= 10; ++k)
        YY[size_t(k)] = Int(double(EHeight - 3) - double(ValueY[size_t(k)]) * double(ScaleY));
}

void EnvASRClass::Paint_Me(bool refresh)
{
    if (renderedAtItsPaint(refresh))
        return;
    if (SLF.isNull())
        return;
    ++renderings_;
    QPainter p(&SLF);
    const int W = int(EWidth), H = int(EHeight), B = H - 10;
    p.fillRect(0, 0, W, H, EnvColor_B);
    const QColor C = AltCol ? EnvColor_FA : EnvColor_F;
    const QColor D = AltCol ? EnvColor_DA : EnvColor_D;
    QPolygon poly;
    for (int k = 1; k <= 7; ++k)
        poly << QPoint(int(XY[size_t(2 * k - 1)]), int(XY[size_t(2 * k)]));
    p.setPen(Qt::NoPen);
    p.setBrush(C);
    p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);
    p.setPen(C);
    p.drawLine(int(XX[1]), 0, int(XX[1]), B);
    p.drawLine(int(XX[3]), 0, int(XX[3]), B);
    p.setPen(D);
    p.drawPolygon(poly);
    p.drawLine(int(XX[2]), 2, int(XX[2]), H);
    p.setPen(EnvColor_B);
    p.drawLine(int(XX[1]), B, int(XX[1]), H);
    p.drawLine(int(XX[3]), B, int(XX[3]), H);
    if (Down && DownIndex >= 0 && DownIndex <= 12) {
        const size_t d = size_t(DownIndex);
        p.setFont(EnvelopeLook::readoutFont());
        p.setPen(Qt::white);
        const QString text = QString::fromStdString(EnvelopeLook::timeText(ValueX[d]));
        const int tw = p.fontMetrics().horizontalAdvance(text);
        int x = int(XX[d]) + 5;
        // Right of the end, unless it would run off the picture (a late release end at 189 of
        // 196 would show none of it): then left of the end.
        if (x + tw > W - 2)
            x = std::max(2, int(XX[d]) - 5 - tw);
        p.drawText(QPoint(x, YY[d] < 15 ? 15 : int(YY[d])), text);
    }
    EnvelopeLook::glass(p, 0, 0, W, H, 46);
    p.end();
}

// The levels are fixed: a handle is taken by its time alone.
bool EnvASRClass::Event_MouseDown(Int x, Int y) { return takeHandle(x, y, false); }

void EnvASRClass::Event_MouseDrag(Int x, Int)
{
    if (!DragOn)
        return;
    if (x == xxx) {
        Paint_Me(true);
        return;
    }
    xxx = x;
    // Counted from where the drag began, not from the last move: a time of 40 taken at x 100 is 52
    // at x 112.
    Int t = DValX + (x - CurrentX);
    if (t > MaxX)
        t = MaxX;
    if (t < 0)
        t = 0;
    if (t == ValueX[size_t(DownIndex)])
        return;
    SetValueX(DownIndex, t);
    if (ValueChangedX)
        ValueChangedX(DownIndex, ValueX[size_t(DownIndex)]);
    Paint_Me(true);
}
