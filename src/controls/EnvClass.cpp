/*
 * Turns stored times and levels into pixel places (XX, YY), copies those into the outline XY, and
 * renders the outline with its grid, handles and readout. The setters do the first two steps at
 * once, while Paint_Me(true) only asks for the third, which runs at the next paint. Initialize has
 * to come before the values, because the setters use the scales it works out. A drag works from
 * the values kept at the press and goes through the same setters, then reports each change to the
 * owner.
 */
#include "controls/EnvClass.h"

#include "controls/EnvelopeLook.h"

#include <QPainter>
#include <QPolygon>

EnvClass::EnvClass(QWidget* parent) : EnvelopeWidget(parent)
{
    resize(446, 100);
}

void EnvClass::Initialize(Int left, Int top, Int width, Int height)
{
    layOut(left, top, width, height, 6, 7);
    // MaxY has to be set before this: at 200 a stored level of 130 reads as 30 %, at 100 or less a
    // level reads as it is stored.
    LevelOffset = MaxY > 100 ? 100 : 0;
    SetValueY(0, LevelOffset);
    // Runs after SetValueY because the outline's start copies YY[0] here, 45 in a picture 91 high
    // with MaxY 200.
    setCorners();
}

void EnvClass::setCorners()
{
    XY[1] = -1;
    XY[2] = EHeight + 2;
    XY[3] = -1;
    XY[4] = YY[0];
    XY[19] = EWidth + 2;
    XY[20] = EHeight + 2;
    XY[21] = EWidth + 2;
    XY[22] = EHeight + 2;
}

std::string EnvClass::readout(std::size_t d) const
{
    return EnvelopeLook::timeText(ValueX[d]) + " , " + EnvelopeLook::percentText(ValueY[d] - LevelOffset);
}

void EnvClass::SetValueX(Int i, Int t)
{
    if (i <= 0 || i > 12)
        return;
    ValueX[size_t(i)] = t;
    for (int k = 1; k <= 10; ++k)
        XX[size_t(k)] = Int(double(XX[size_t(k - 1)]) + double(ValueX[size_t(k)]) * double(ScaleX));
    // XY holds x and y in turn from index 1, with two corner points first: point 1 is XY[5] and
    // XY[6], point 7 is XY[17] and XY[18].
    for (int k = 1; k <= 7; ++k)
        XY[size_t(2 * k + 3)] = XX[size_t(k)];
}

void EnvClass::SetValueY(Int i, Int l)
{
    if (l > MaxY || l < 0 || i < 0 || i > 12)
        return;
    ValueY[size_t(i)] = l;
    for (int k = 0; k <= 10; ++k)
        YY[size_t(k)] = Int(double(EHeight - 3) - double(ValueY[size_t(k)]) * double(ScaleY));
    for (int k = 1; k <= 7; ++k)
        XY[size_t(2 * k + 4)] = YY[size_t(k)];
    // Carries the outline on level from the last point to beyond the right edge.
    XY[20] = YY[7];
}

void EnvClass::Paint_Me(bool refresh)
{
    if (renderedAtItsPaint(refresh))
        return;
    if (SLF.isNull())
        return;
    ++renderings_;
    QPainter p(&SLF);
    const int W = int(EWidth), H = int(EHeight);
    p.fillRect(0, 0, W, H, EnvColor_B);
    p.setPen(EnvColor_G);
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 2, W - 1, H - 5);
    // Three lines quarter the grid: a height of 91 gives steps of 21 and lines at 23, 44 and 65.
    const int g = (H - 4) / 4;
    for (int k = 1; k <= 3; ++k)
        p.drawLine(1, k * g + 2, W, k * g + 2);
    const QColor C = AltCol ? EnvColor_FA : EnvColor_F;
    QPolygon poly;
    for (int k = 1; k <= 11; ++k)
        poly << QPoint(int(XY[size_t(2 * k - 1)]), int(XY[size_t(2 * k)]));
    p.setPen(Qt::NoPen);
    p.setBrush(C);
    p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 7; ++k) {
        p.setPen(C);
        p.drawLine(int(XX[size_t(k)]), 0, int(XX[size_t(k)]), int(YY[size_t(k)]));
    }
    // Background lines cut the filled body into its segments; the outline is drawn after them so
    // that they leave no gaps in it.
    p.setPen(EnvColor_B);
    for (int k = 1; k <= 7; ++k)
        p.drawLine(int(XX[size_t(k)]), int(YY[size_t(k)]), int(XX[size_t(k)]), H);
    p.setPen(EnvColor_D);
    p.drawPolygon(poly);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(EnvColor_D);
    // The handles: a dot in the 4 x 4 square from two pixels left of and above each point.
    for (Int k = 0; k <= NumberOfLines + 1 && k <= 10; ++k)
        if (Box[size_t(k)])
            p.drawEllipse(QRectF(double(XX[size_t(k)]) - 2, double(YY[size_t(k)]) - 2, 4, 4));
    p.setRenderHint(QPainter::Antialiasing, false);
    if (Down && DownIndex >= 0 && DownIndex <= 12) {
        const size_t d = size_t(DownIndex);
        p.setFont(EnvelopeLook::readoutFont());
        p.setPen(Qt::white);
        const std::string text = readout(d);
        // Near the right edge the label goes left of the point: drawn right of it, the picture's
        // edge would cut the values off.
        const int tw = p.fontMetrics().horizontalAdvance(QString::fromStdString(text));
        int x = int(XX[d]) + 5;
        if (readoutKeptInside && x + tw > W - 2)
            x = std::max(2, int(XX[d]) - 5 - tw);
        p.drawText(QPoint(x, YY[d] < 15 ? 15 : int(YY[d])), QString::fromStdString(text));
    }
    EnvelopeLook::glass(p, 0, 0, W, H, 46);
    p.end();
}

bool EnvClass::Event_MouseDown(Int x, Int y) { return takeHandle(x, y, true); }

void EnvClass::Event_MouseDrag(Int x, Int y)
{
    if (!DragOn)
        return;
    const Int d = DownIndex;
    bool timeChanged = false;
    if (x != xxx) {
        xxx = x;
        Int t = DValX + (x - CurrentX);
        if (t > MaxX)
            t = MaxX;
        if (t < 0)
            t = 0;
        if (t == ValueX[size_t(d)])
            return;
        SetValueX(d, t);
        timeChanged = true;
        // Called once the time is stored, so a handler that reads ValueX finds the new one.
        if (ValueChangedX)
            ValueChangedX(d, ValueX[size_t(d)]);
    }
    if (y == yyy) {
        Paint_Me(true);
        return;
    }
    // A step that moved the time shows it even when the level stays: without the repaint the
    // point would stay drawn where it was while its time had moved.
    if (SkipY[size_t(d)]) {
        if (timeChanged)
            Paint_Me(true);
        return;
    }
    yyy = y;
    // Widget y grows downwards, so moving up raises the level: 100 taken at y 50 becomes 112 at y
    // 38.
    Int l = DvalY + (CurrentY - y);
    if (l > MaxY)
        l = MaxY;
    if (l < 0)
        l = 0;
    if (l == ValueY[size_t(d)]) {
        if (timeChanged)
            Paint_Me(true);
        return;
    }
    SetValueY(d, l);
    if (ValueChangedY)
        ValueChangedY(d, ValueY[size_t(d)]);
    Paint_Me(true);
}
