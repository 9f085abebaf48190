#include "controls/ZoneSumClass.h"

#include "model/Declaration_Module.h"
#include "controls/ButtonArt.h"
#include "controls/CanvasSupport.h"
#include "controls/KeyRangePicture.h"
#include "controls/ProgramCategoryNames.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ZoneSumClass::ZoneSumClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(kWidth, kHeight);
}

void ZoneSumClass::Open()
{
    if (!LabP.isNull())
        return;
    LabP = ButtonArt::bevel(32, 14);
    IMG = QImage(imageSize(), QImage::Format_ARGB32_Premultiplied);
    IMG.fill(Qt::transparent);
}

void ZoneSumClass::showEvent(QShowEvent*) { Open(); }

void ZoneSumClass::SetZone(const std::array<Int, 5>& values)
{
    Open();
    const Int P = 256 * values[0] + values[1];
    std::string name, category;
    if (P >= StoreArray<ObjProgramClass>::size()) {
        // Past the store's IDs the number stands in the name's place, with no category.
        name = std::to_string(P);
    } else if (P >= 0) {
        const ObjProgramClass& prg = Declaration_Module::MtnOBJ->Program[P];
        name = prg.Name();
        // CatM reads the image; an empty or short image has no category.
        try {
            category = ProgramCategoryNames::mainCategory(prg.CatM());
        } catch (const platform::RuntimeException&) {
            category.clear();
        }
    }
    Drawn now{P, name, category, "Chn: " + std::to_string(values[4]), values[2], values[3], mBnPr};
    // A zone told again as it is drawn (a change of the multi elsewhere) keeps its picture: drawn
    // again it would come out the same, pixel for pixel.
    if (drawn_ && *drawn_ == now && pictureAsDrawn())
        return;
    IMG.fill(QColor(25, 26, 28));
    mProgName = std::move(name);
    mCatM = std::move(category);
    mChan = now.channel;
    Chan = values[4] - 1;
    KeyL = MvalueL = values[2];
    KeyR = MvalueR = values[3];
    QPainter p(&IMG);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawZone(p, P);
    p.end();
    drawn_ = std::move(now);
    ++drawings_;
    zoneDrawn();
    reDraw(false);
}

void ZoneSumClass::drawZone(QPainter& p, Int P)
{
    // The upper row: the display with number, name, category and channel.
    p.drawImage(QRectF(1, 0, 334, 18), ButtonArt::picture("LCD_pic.jpg"), QRectF(0, 0, 160, 38));
    p.setPen(QColor(211, 211, 211));
    p.drawLine(333, 2, 333, 14);
    p.drawLine(2, 16, 332, 16);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(0, 1, 0, 16);
    p.drawLine(335, 1, 335, 16);
    p.drawLine(1, 0, 334, 0);
    p.drawLine(1, 17, 334, 17);
    p.setPen(QColor(234, 234, 234));
    p.setFont(CanvasSupport::arial(11, true));
    p.drawText(QPointF(4, 13), QString::fromStdString(mBnPr));
    p.drawText(QPointF(90, 13), QString::fromStdString(mProgName));
    p.setFont(CanvasSupport::arial(11, false));
    p.drawText(QPointF(55, 13), QString::number(P));
    p.setFont(CanvasSupport::arial(10, false));
    p.drawText(QPointF(294, 13), QString::fromStdString(mChan));
    p.setPen(QColor(211, 211, 211));
    p.drawText(QPointF(210, 13), QString::fromStdString(mCatM));
    // The lower row: the key range between the names of its ends.
    p.drawImage(kKeysLeft, kKeysTop, KeyRangePicture::build(KeyL, KeyR));
    p.drawImage(0, 19, LabP);
    p.drawImage(304, 19, LabP);
    p.setFont(CanvasSupport::arial(11, false));
    p.setPen(QColor(255, 255, 240));
    p.drawText(QPointF(3, 30), QString::fromStdString(KeyRangePicture::noteName(KeyL)));
    p.drawText(QPointF(307, 30), QString::fromStdString(KeyRangePicture::noteName(KeyR)));
}

void ZoneSumClass::reDraw(bool) { update(); }

void ZoneSumClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!IMG.isNull())
        p.drawImage(0, 0, IMG);
    if (mDown) {
        const int W = width(), H = height();
        CanvasSupport::pressedFrame(p, W, H, H - 1);
    }
}

void ZoneSumClass::mousePressEvent(QMouseEvent* e)
{
    if (CanvasSupport::isContextual(e)) {
        if (Pop)
            Pop();
        e->ignore();
        return;
    }
    mDown = true;
    reDraw(false);
    e->accept();
}

void ZoneSumClass::mouseReleaseEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    // The sunken frame always comes back up: a release outside, or one that ends a contextual
    // click, raises nothing.
    const bool pressed = mDown;
    mDown = false;
    reDraw(false);
    if (pressed && x >= 0 && x <= width() && y >= 0 && y <= height() && Click)
        Click();
}
