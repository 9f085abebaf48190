/*
 * Draws a two-picture push button and reports clicks. The mouse handlers set Down and ask for a
 * repaint; PaintMe then builds the whole face afresh from Style, Down, Caption and ForeColor, so
 * nothing drawn is kept between paints. A release within the bounds goes through Clicked to
 * Changed, after Down is cleared. The first show resets the look and only then raises OpenMe.
 */
#include "controls/MSButton.h"

#include "controls/CanvasSupport.h"
#include "controls/WidgetPictures.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

QFont captionFont()
{
    QFont f("Arial");
    f.setPixelSize(11);
    return f;
}

// Shifts every channel by the amount, brighter for positive amounts.
void brighten(QImage& img, int amount)
{
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a == 0)
                continue;
            // At amount -30 a pixel of alpha 128 shifts by -15. The clamp to 0..a keeps each
            // colour within its alpha, as the premultiplied format requires.
            const int add = amount * a / 255; // premultiplied: scale the shift with the coverage
            line[x] = qRgba(std::clamp(qRed(c) + add, 0, a), std::clamp(qGreen(c) + add, 0, a),
                            std::clamp(qBlue(c) + add, 0, a), a);
        }
    }
}

} // namespace

MSButton::MSButton(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void MSButton::SetCaption(const std::string& caption)
{
    Caption = caption;
    reDraw(false);
}

void MSButton::reDraw(bool) { update(); }

void MSButton::Clicked()
{
    if (Changed)
        Changed();
}

int MSButton::captionX() const
{
    const QFontMetricsF m(captionFont());
    // A 35-pixel caption on a 60-pixel button starts at 12; one wider than the button starts left
    // of 0 and is cut at both ends.
    return int((double(float(width())) - m.horizontalAdvance(QString::fromStdString(Caption))) / 2.0);
}

void MSButton::PaintMe(QPainter& g)
{
    const char* left = Style == 16 ? "msButtSlvL" : Style == 18 ? "msButtSlvL18" : nullptr;
    const char* right = Style == 16 ? "msButtSlvR" : Style == 18 ? "msButtSlvR18" : nullptr;
    if (!left)
        return;
    // At least 1 x 1, since a painter cannot open on an empty image.
    QImage face(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    // The brightening is laid on the empty face, under the two pictures: the released face shows
    // them as they are, the pressed one 30 darker.
    brighten(face, 15);
    {
        QPainter p(&face);
        p.drawImage(0, 0, WidgetPictures::picture(left));
        p.drawImage(width() - 10, 0, WidgetPictures::picture(right));
    }
    if (Down)
        brighten(face, -30);
    g.drawImage(0, 0, face);
    g.setFont(captionFont());
    g.setPen(ForeColor);
    g.drawText(QPoint(captionX(), topOffset + FontSize), QString::fromStdString(Caption));
}

void MSButton::showEvent(QShowEvent*)
{
    if (opened_)
        return;
    // Set before OpenMe runs, so a show caused by the host's handler does not raise it again. The
    // resets below replace a colour or offset set before the first show; those set in OpenMe last.
    opened_ = true;
    ForeColor = Qt::black;
    topOffset = 0;
    Down = false;
    if (OpenMe)
        OpenMe();
}

void MSButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintMe(p);
}

void MSButton::mousePressEvent(QMouseEvent*)
{
    Down = true;
    reDraw(false);
}

void MSButton::mouseReleaseEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    Down = false;
    reDraw(false);
    if (pt.x > 0 && pt.x <= width() && pt.y >= 0 && pt.y <= height())
        Clicked();
}
