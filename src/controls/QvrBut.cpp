/*
 * Draws a push button through a kept picture and reports clicks through a callback. The caption
 * and value setters and the mouse handlers only change fields and ask for a repaint; the next
 * paint compares a key of those fields with the one the picture was drawn from and redraws on a
 * difference. A public field written directly is picked up the same way, but asks for no repaint
 * itself.
 */
#include "controls/QvrBut.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

QvrBut::QvrBut(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(36, 14);
}

void QvrBut::Initialize(const std::string& caption, Int command, const QColor& back, const QColor& backDown,
                        const QColor& fore, const QColor& upFrame, const QColor& downFrame, Int style)
{
    Value = false;
    Caption = caption;
    CommandFlag = command;
    Down = false;
    BackColor = back;
    BackColorDn = backDown;
    ForeColor = fore;
    UpFrame = upFrame;
    DnFrame = downFrame;
    Style = style;
    // A new QImage holds undefined pixels, so it is cleared before PaintMe can lay it.
    if (style == 9) {
        BackGround = QImage(10, 10, QImage::Format_ARGB32_Premultiplied);
        BackGround.fill(Qt::transparent);
    }
    SetJustific(36, 12);
}

// PaintMe reads neither value, so no repaint is asked for and the key leaves them out.
void QvrBut::SetJustific(Int justification, Int fontSize)
{
    Justific = justification;
    FontSize = fontSize;
}

void QvrBut::SetCaption(const std::string& text)
{
    Caption = text;
    reDraw(false);
}

void QvrBut::SetValue(bool on, const QColor& onBack, const QColor& onFore)
{
    BackColorOn = onBack;
    ForeColorOn = onFore;
    Value = on;
    reDraw(false);
}

// The erase flag has no effect; update() queues the paint, so several changes in a row can share
// one.
void QvrBut::reDraw(bool) { update(); }

void QvrBut::PaintMe(QPainter& g)
{
    const int W = width(), H = height();
    g.setFont(CanvasSupport::arial(9, false));
    const QString text = QString::fromStdString(Caption);
    if (Style == 0) {
        g.setRenderHint(QPainter::Antialiasing, false);
        // Pressed wins over on: the frame colours swap sides and the caption moves one pixel right
        // and one up.
        if (Down) {
            g.setPen(Qt::NoPen);
            g.setBrush(BackColorDn);
            g.drawRoundedRect(QRectF(0, 0, W, H), 2, 2);
            g.setBrush(Qt::NoBrush);
            g.setPen(DnFrame);
            g.drawLine(1, 0, W - 1, 0);
            g.drawLine(0, 1, 0, H - 1);
            g.setPen(UpFrame);
            g.drawLine(1, H - 1, W - 1, H - 1);
            g.drawLine(W - 1, 1, W - 1, H - 1);
            g.setPen(ForeColor);
            g.drawText(QPointF(static_cast<double>(leftOffset + 1), static_cast<double>(topOffset + 9)), text);
            return;
        }
        g.fillRect(1, 1, W - 2, H - 2, Value ? BackColorOn : BackColor);
        g.setPen(Value ? ForeColorOn : ForeColor);
        g.drawText(QPointF(static_cast<double>(leftOffset), static_cast<double>(topOffset + 10)), text);
        g.setPen(UpFrame);
        g.drawLine(1, 0, W - 1, 0);
        g.drawLine(0, 1, 0, H - 1);
        g.setPen(DnFrame);
        g.drawLine(1, H - 1, W - 1, H - 1);
        g.drawLine(W - 1, 1, W - 1, H - 1);
    } else if (Style == 9) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 0, 0));
        g.drawRoundedRect(QRectF(0, 0, W, H), 1, 1);
        g.setBrush(QColor(192, 192, 192));
        g.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 1, 1);
        g.drawImage(2, 2, BackGround);
    }
}

// A field that PaintMe starts to read must be added here too, or a change to it would leave the
// old picture showing. The background counts by its cacheKey, which changes when the image is
// altered.
QvrBut::FaceKey QvrBut::faceKey() const
{
    return {size(),
            devicePixelRatioF(),
            Caption,
            Value,
            Down,
            Style,
            leftOffset,
            topOffset,
            {BackColorOn.rgba(), ForeColorOn.rgba(), BackColorDn.rgba(), DnFrame.rgba(), ForeColor.rgba(),
             UpFrame.rgba(), BackColor.rgba()},
            BackGround.cacheKey()};
}

const QImage& QvrBut::keptFace()
{
    FaceKey key = faceKey();
    if (face_.isNull() || !(key == faceKey_)) {
        // The opacity test runs only after a redraw and its result is remembered, so an unsuitable
        // picture is not made again at each paint.
        face_ = controls::drawnPicture(size(), key.ratio, [this](QPainter& p) { PaintMe(p); });
        faceKept_ = controls::everyPixelOpaqueOrClear(face_);
        faceKey_ = std::move(key);
        ++drawings_;
    }
    static const QImage none;
    return faceKept_ ? face_ : none;
}

void QvrBut::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& face = keptFace();
    if (face.isNull())
        PaintMe(p);
    else
        p.drawImage(0, 0, face);
}

void QvrBut::mousePressEvent(QMouseEvent* e)
{
    Down = true;
    reDraw(false);
    e->accept();
}

void QvrBut::mouseReleaseEvent(QMouseEvent* e)
{
    Down = false;
    reDraw(false);
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    // At 36 by 14, a release at (10, 4) delivers x 10 and y -10, while one on column 0 or row 0
    // delivers nothing.
    if (x > 0 && x < width() && y > 0 && y < height() && QvrButAct)
        QvrButAct(CommandFlag, x, y - height());
}
