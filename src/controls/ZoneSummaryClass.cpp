#include "controls/ZoneSummaryClass.h"

#include "controls/ButtonArt.h"
#include "controls/CanvasSupport.h"
#include "controls/KeyRangePicture.h"

#include <QPainter>

ZoneSummaryClass::ZoneSummaryClass(QWidget* parent) : ZoneSumClass(parent) { resize(kWidth, kHeight); }

void ZoneSummaryClass::drawZone(QPainter& p, Int P)
{
    // One line: the display with bank, number, name, category and channel; then the lowest
    // key, the keyboard with the zone lit and the highest key.
    const int lcd = kDisplayWidth, base = 16;
    p.drawImage(QRectF(1, 0, lcd - 2, kHeight - 1), ButtonArt::picture("LCD_pic.jpg"), QRectF(0, 0, 160, 38));
    p.setPen(QColor(211, 211, 211));
    p.drawLine(lcd - 3, 2, lcd - 3, kHeight - 3);
    p.drawLine(2, kHeight - 2, lcd - 4, kHeight - 2);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(0, 1, 0, kHeight - 2);
    p.drawLine(lcd - 1, 1, lcd - 1, kHeight - 2);
    p.drawLine(1, 0, lcd - 2, 0);
    p.drawLine(1, kHeight - 1, lcd - 2, kHeight - 1);
    p.setPen(QColor(234, 234, 234));
    p.setFont(CanvasSupport::arial(11, true));
    if (Index >= 0) {
        // The zone's number and its point, one-digit numbers a little further in.
        p.setFont(CanvasSupport::arial(11, false));
        p.setPen(QColor(192, 192, 192));
        p.drawText(QPointF(Index <= 8 ? 7 : 1, 13), QString::number(Index + 1) + ".");
        p.setPen(QColor(234, 234, 234));
        p.setFont(CanvasSupport::arial(11, true));
    }
    p.drawText(QPointF(90, base), QString::fromStdString(mProgName));
    p.setFont(CanvasSupport::arial(11, false));
    p.drawText(QPointF(55, base), QString::number(P));
    p.setFont(CanvasSupport::arial(10, false));
    p.drawText(QPointF(kChannelLeft, base), QString::fromStdString(mChan));
    p.setPen(QColor(211, 211, 211));
    p.drawText(QPointF(kCategoryLeft, base), QString::fromStdString(mCatM));
    p.drawImage(kKeysLeft, kKeysTop, KeyRangePicture::build(KeyL, KeyR));
    p.drawImage(kLowLabelLeft, kLabelTop, LabP);
    p.drawImage(kHighLabelLeft, kLabelTop, LabP);
    p.setFont(CanvasSupport::arial(11, false));
    p.setPen(QColor(255, 255, 240));
    p.drawText(QPointF(kLowLabelLeft + 3, 12), QString::fromStdString(KeyRangePicture::noteName(KeyL)));
    p.drawText(QPointF(kHighLabelLeft + 3, 12), QString::fromStdString(KeyRangePicture::noteName(KeyR)));
}

void ZoneSummaryClass::zoneDrawn()
{
    filled_ = IMG;
    KeysOn.fill(false);
}

QRect ZoneSummaryClass::markRect(Int note)
{
    return QRect(kKeysLeft + int(KeyRangePicture::xLeft(note)), kMarkTop, 2, kMarkHeight);
}

void ZoneSummaryClass::SetKeyNoteSm(Int note, bool redraw)
{
    if (note < 0 || note > 127 || IMG.isNull())
        return;
    KeysOn[std::size_t(note)] = true;
    QPainter p(&IMG);
    p.fillRect(markRect(note), QColor(0, 255, 255));
    p.end();
    if (redraw)
        update(markRect(note));
}

void ZoneSummaryClass::ResetKeyNoteSm(Int note, bool redraw)
{
    if (note < 0 || note > 127 || IMG.isNull() || filled_.isNull())
        return;
    const QRect r = markRect(note);
    QPainter p(&IMG);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft(), filled_, r);
    p.end();
    if (redraw)
        update();
}

void ZoneSummaryClass::ResetKeys()
{
    for (Int n = 0; n < 128; ++n)
        if (KeysOn[std::size_t(n)]) {
            ResetKeyNoteSm(n, false);
            KeysOn[std::size_t(n)] = false;
        }
    update();
}
