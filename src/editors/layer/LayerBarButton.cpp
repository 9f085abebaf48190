/*
 * Paints a push button by hand and turns mouse events into callbacks. The setters and mouse
 * handlers change state and ask for a repaint; the paint compares that state with the look of the
 * stored face and draws a new face only when they differ. A left press arms the button through
 * down_, and a left release counts only while it is armed.
 */
#include "editors/layer/LayerBarButton.h"

#include "controls/CanvasSupport.h"
#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>

LayerBarButton::LayerBarButton(QWidget* parent, int index, const QString& caption)
    : QWidget(parent), index_(index), caption_(caption)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void LayerBarButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void LayerBarButton::setTextColor(QColor c)
{
    text_ = c;
    update();
}

void LayerBarButton::setFontSize(int px)
{
    fontPx_ = px;
    update();
}

void LayerBarButton::paintEvent(QPaintEvent*)
{
    // The face is drawn once per look and copied by every paint.
    const FaceKey key{size(), down_, base_.rgba(), text_.rgba(), fontPx_, caption_};
    // The null test forces the first drawing. Whatever drawFace comes to depend on must also go
    // into FaceKey, or the old face stays on screen.
    if (face_.isNull() || !(key == faceKey_)) {
        // At least 1 by 1, since an image of size zero is null and cannot be painted on.
        face_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        face_.fill(Qt::transparent);
        QPainter f(&face_);
        drawFace(f);
        faceKey_ = key;
    }
    QPainter p(this);
    p.drawImage(0, 0, face_);
}

void LayerBarButton::drawFace(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor top = down_ ? base_.darker(130) : base_.lighter(160);
    g.setColorAt(0, top);
    g.setColorAt(1, down_ ? base_.darker(110) : base_);
    p.setBrush(g);
    p.setPen(QColor(10, 10, 10));
    p.drawRoundedRect(r, 3, 3);
    QFont f("Arial");
    f.setPixelSize(fontPx_);
    p.setFont(f);
    p.setPen(text_);
    p.drawText(rect().translated(0, down_ ? 1 : 0), Qt::AlignCenter, caption_);
}

void LayerBarButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    down_ = true;
    update();
}

void LayerBarButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !down_)
        return;
    // Disarmed before the callback runs, so the button does not stay pressed while onClick works.
    down_ = false;
    update();
    if ((anyRelease_ || rect().contains(CanvasSupport::pixelAt(e).point())) && onClick)
        platform::guardEvent("bar button", [this] { onClick(*this); });
}

void LayerBarButton::enterEvent(QEnterEvent*)
{
    if (onEnter)
        platform::guardEvent("bar button", [this] { onEnter(*this); });
}

void LayerBarButton::leaveEvent(QEvent*)
{
    if (onExit)
        platform::guardEvent("bar button", [this] { onExit(*this); });
}
