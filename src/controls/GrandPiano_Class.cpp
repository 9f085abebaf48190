/*
 * Draws a piano keyboard into an off-screen picture, turns mouse positions into key numbers 0 to
 * 127 and reports them to the host. KON holds which keys show as down, and LastN the key last
 * marked down. A press or a drag calls Key_ON and then marks the key; keys passed in a drag stay
 * down until the button is released, when each gets its Key_OFF. Painting the widget merely copies
 * the picture, so a change is drawn there first and then followed by an update.
 */
#include "controls/GrandPiano_Class.h"

#include "controls/CanvasSupport.h"
#include "controls/PlayPictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QImage& keyPicture(int kind, bool down) { return PlayPictures::picture(PlayPictures::keyPictureName(kind, down)); }
} // namespace

GrandPiano_Class::GrandPiano_Class(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    resize(639, kHeight);
}

// Takes keys from 0 up: key 61 lies five octave widths along, plus the offset of key 1 within its
// octave.
GrandPiano_Class::Int GrandPiano_Class::kLeft(Int n)
{
    return PlayPictures::kOctaveWidth * (n / 12) + PlayPictures::keyOffset(int(n % 12));
}

// The right edge decides, so a key cut off by the widget's edge does not count, though
// Paint_KeyALL draws it; -1 means that no key fits.
GrandPiano_Class::Int GrandPiano_Class::lastWholeKey() const
{
    Int last = -1;
    for (Int n = 0; n <= 127; ++n) {
        const int w = PlayPictures::isBlack(int(n % 12)) ? PlayPictures::kBlackWidth : PlayPictures::kWhiteWidth;
        if (kLeft(n) + w <= width())
            last = n;
    }
    return last;
}

void GrandPiano_Class::drawKey(Int n)
{
    if (BUFF.isNull() || n < 0 || n > 127)
        return;
    QPainter p(&BUFF);
    p.drawImage(int(kLeft(n)), 0, keyPicture(int(n % 12), KON[std::size_t(n)]));
}

void GrandPiano_Class::Paint_KeyALL()
{
    if (BUFF.isNull())
        return;
    QPainter p(&BUFF);
    p.fillRect(QRect(0, 0, BUFF.width(), kStatusTop), QColor::fromRgb(kBackground));
    // White keys first, then black keys over them.
    for (int pass = 0; pass < 2; ++pass)
        for (Int n = 0; n <= 127 && kLeft(n) < width(); ++n)
            if (PlayPictures::isBlack(int(n % 12)) == (pass == 1))
                p.drawImage(int(kLeft(n)), 0, keyPicture(int(n % 12), KON[std::size_t(n)]));
    // Ended here because drawStatus opens its own painter on BUFF, and Qt allows only one at a
    // time.
    p.end();
    drawStatus();
    update();
}

void GrandPiano_Class::Paint_KeyDN(Int n)
{
    if (n < 0 || n > 127)
        return;
    KON[std::size_t(n)] = true;
    LastN = n;
    drawKey(n);
    const QImage& pic = keyPicture(int(n % 12), true);
    update(QRect(int(kLeft(n)), 0, pic.width(), pic.height()));
}

void GrandPiano_Class::Paint_KeyUP(Int n)
{
    if (n < 0 || n > 127)
        return;
    KON[std::size_t(n)] = false;
    // Whichever key goes up, LastN is cleared, so the next press of that key is reported again.
    LastN = -1;
    drawKey(n);
    const QImage& pic = keyPicture(int(n % 12), false);
    update(QRect(int(kLeft(n)), 0, pic.width(), pic.height()));
}

void GrandPiano_Class::drawStatus()
{
    if (BUFF.isNull())
        return;
    QPainter p(&BUFF);
    p.fillRect(QRect(0, kStatusTop, BUFF.width(), kHeight - kStatusTop), QColor::fromRgb(kBackground));
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QColor::fromRgb(kStatusColour));
    p.drawText(10, 105, QString::fromStdString(status_));
}

void GrandPiano_Class::SetParamerStat(const std::string& text)
{
    status_ = text;
    drawStatus();
    update(QRect(0, kStatusTop, width(), kHeight - kStatusTop));
}

GrandPiano_Class::Int GrandPiano_Class::PianoZone(Int x, Int y) const
{
    // Geometry alone: any point of the plane answers the key there, or -1 between keys; past the
    // canvas, in the status strip and above key 127 too (the callers take 0-127 only).
    const Int octave = x / PlayPictures::kOctaveWidth;
    const Int d = x - PlayPictures::kOctaveWidth * octave;
    Int result = -1;
    // Black keys reach down to y 62 and are tried first, as they lie over the white ones; from 63
    // on a white key alone can answer.
    if (y < 63) {
        for (int k : {1, 3, 6, 8, 10}) {
            const int from = PlayPictures::keyOffset(k) - (k == 1 ? 1 : 0);
            if (d >= from && d <= PlayPictures::keyOffset(k) + 10)
                result = 12 * octave + k;
        }
    }
    if (result < 0) {
        for (int k : {0, 2, 4, 5, 7, 9, 11}) {
            if (d >= PlayPictures::keyOffset(k) && d <= PlayPictures::keyOffset(k) + 17) {
                result = 12 * octave + k;
                break;
            }
        }
    }
    return result;
}

bool GrandPiano_Class::playable(Int x, Int y) const { return x >= 0 && x < width() && y >= 0 && y < kStatusTop; }

void GrandPiano_Class::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || (e->modifiers() & Qt::MetaModifier)) {
        e->ignore();
        return;
    }
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    if (!playable(x, y))
        return;
    const Int n = PianoZone(x, y);
    if (n < 0 || n > 127)
        return;
    xqx = x;
    pressed_ = true;
    // This key is already down, so it gets no second Key_ON; pressed_ is set before this so that a
    // drag can still start from it.
    if (n == LastN)
        return;
    if (Key_ON)
        Key_ON(n);
    Paint_KeyDN(n);
}

void GrandPiano_Class::mouseMoveEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    if (!pressed_) {
        const Int n = PianoZone(x, y);
        if (n >= 0 && n <= 127 && Key_Over)
            Key_Over(n);
        return;
    }
    // Only a change of x counts: moving straight down, say from a black key to the white one below
    // it, changes nothing.
    if (!DragMe || x == xqx || !playable(x, y))
        return;
    xqx = x;
    const Int n = PianoZone(x, y);
    if (n == LastN || n < 0 || n > 127)
        return;
    if (Key_ON)
        Key_ON(n);
    Paint_KeyDN(n);
}

void GrandPiano_Class::mouseReleaseEvent(QMouseEvent* e)
{
    if (!pressed_ || e->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    // Walks all the keys and not just LastN, since a drag may have left several down.
    for (Int n = 0; n <= 127; ++n) {
        if (!KON[std::size_t(n)])
            continue;
        if (Key_OFF)
            Key_OFF(n);
        Paint_KeyUP(n);
    }
    xqx = -1;
}

void GrandPiano_Class::resizeEvent(QResizeEvent*)
{
    // The picture follows the canvas, so a wider keyboard shows the keys it plays.
    if (BUFF.size() == size())
        return;
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    BUFF.fill(QColor::fromRgb(kBackground));
    // The new picture holds none of the old drawing, so everything is drawn again from KON and
    // status_.
    Paint_KeyALL();
}

void GrandPiano_Class::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!BUFF.isNull())
        p.drawImage(0, 0, BUFF);
}
