#include "controls/ZoneSummaryClass.h"

#include "controls/ButtonArt.h"
#include "controls/CanvasSupport.h"
#include "controls/KeyRangePicture.h"
#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kNameColour(0xFF, 0xFF, 0xF0);
} // namespace

ZoneSummaryClass::ZoneSummaryClass(QWidget* parent) : ZoneSumClass(parent) { resize(kWidth, kHeight); }

void ZoneSummaryClass::drawZone(QPainter& p, Int P)
{
    // One line, 23 rows on black: the zone's number, the display (336 x 23 at 20, 0) with the
    // program's number, name and category and the MIDI channel; then the lowest key, the
    // keyboard with the zone lit and the highest key. Every text stands on baseline 13.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, kWidth, kHeight, Qt::transparent);
    p.fillRect(0, 0, kWidth, kImageHeight, Qt::black);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect lcd(kDisplayLeft, 0, kDisplayWidth, kImageHeight);
    p.drawImage(lcd.adjusted(1, 1, -1, -1), ButtonArt::picture("LCD_pic.jpg"), QRectF(0, 0, 160, 38));
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(lcd.adjusted(0, 0, -1, -1));
    const int base = 13;
    if (Index >= 0) {
        // The zone's number and its point, one-digit numbers a little further in.
        p.setFont(CanvasSupport::arial(11, false));
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.drawText(QPointF(Index <= 8 ? 7 : 1, base), QString::number(Index + 1) + ".");
    }
    p.setFont(CanvasSupport::arial(11, true));
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawText(QPointF(kNameLeft, base), QString::fromStdString(mProgName));
    p.setFont(CanvasSupport::arial(11, false));
    p.drawText(QPointF(kNumberLeft, base), QString::number(P));
    p.setFont(CanvasSupport::arial(10, false));
    p.drawText(QPointF(kChannelLeft, base), QString::fromStdString(mChan));
    p.setPen(QColor(0xE9, 0xE9, 0xE9));
    p.drawText(QPointF(kCategoryLeft, base), QString::fromStdString(mCatM));
    p.drawImage(kKeysLeft, kKeysTop, KeyRangePicture::build(KeyL, KeyR));
    p.drawImage(kLowLabelLeft, kLabelTop, LabP);
    p.drawImage(kHighLabelLeft, kLabelTop, LabP);
    p.setFont(CanvasSupport::arial(11, false));
    p.setPen(kNameColour);
    p.drawText(QPointF(kLowLabelLeft + 3, 12), QString::fromStdString(KeyRangePicture::noteName(KeyL)));
    p.drawText(QPointF(kHighLabelLeft + 3, 12), QString::fromStdString(KeyRangePicture::noteName(KeyR)));
}

void ZoneSummaryClass::zoneDrawn()
{
    // The flags of notes marked before stay: the next ResetKeys restores their places from this
    // fill and clears them.
    filled_ = IMG;
    drawnOn_ = false;
    drawnIndex_ = Index;
}

QRect ZoneSummaryClass::markRect(Int note)
{
    return QRect(kKeysLeft + int(KeyRangePicture::xLeft(note)), kMarkTop, 2, kMarkHeight);
}

void ZoneSummaryClass::SetKeyNoteSm(Int note, bool redraw)
{
    // A note outside 0-127 raises (OutOfBoundsException); a row never filled is marked on its
    // blank picture.
    if (note < 0 || note > 127)
        throw platform::OutOfBoundsException("no note " + std::to_string(note));
    Open();
    KeysOn[std::size_t(note)] = true;
    drawnOn_ = true;
    // The mark takes the colour the row's drawing ended with: that of the key names.
    QPainter p(&IMG);
    p.fillRect(markRect(note), kNameColour);
    p.end();
    if (redraw)
        update(markRect(note));
}

void ZoneSummaryClass::ResetKeyNoteSm(Int note, bool redraw)
{
    if (note < 0 || note > 127)
        throw platform::OutOfBoundsException("no note " + std::to_string(note));
    // A row never filled has no content of a fill to put back under the mark.
    if (IMG.isNull() || filled_.isNull())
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

void ZoneSummaryClass::mousePressEvent(QMouseEvent* e)
{
    pressed_ = false;
    if (CanvasSupport::isContextual(e)) {
        if (Pop)
            Pop();
        e->ignore();
        return;
    }
    if (!IMG.isNull()) {
        const int w = width(), h = height();
        QPainter p(&IMG);
        CanvasSupport::pressedFrame(p, w, h, h - 2);
        drawnOn_ = true;
    }
    pressed_ = true;
    update();
    e->accept();
}

void ZoneSummaryClass::mouseReleaseEvent(QMouseEvent* e)
{
    if (!pressed_)
        return;
    pressed_ = false;
    const int w = width(), h = height();
    if (!IMG.isNull()) {
        QPainter p(&IMG);
        p.setPen(QColor(0x0B, 0x13, 0x1A));
        p.drawLine(1, h - 2, w - 1, h - 2);
    }
    update();
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    if (at.x >= 0 && at.x <= w && at.y >= 0 && at.y <= h && Click)
        Click();
}
