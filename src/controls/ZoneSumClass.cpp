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
    IMG = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    IMG.fill(Qt::transparent);
}

void ZoneSumClass::showEvent(QShowEvent*) { Open(); }

void ZoneSumClass::SetZone(const std::array<Int, 5>& values)
{
    Open();
    const Int P = 256 * values[0] + values[1];
    IMG.fill(QColor(25, 26, 28));
    mProgName.clear();
    mCatM.clear();
    if (P >= 0 && P < StoreArray<ObjProgramClass>::size() && Declaration_Module::MtnOBJ) {
        const ObjProgramClass& prg = Declaration_Module::MtnOBJ->Program[P];
        mProgName = prg.Name();
        // CatM reads the image; an empty or short image has no category.
        try {
            mCatM = ProgramCategoryNames::mainCategory(prg.CatM());
        } catch (const platform::RuntimeException&) {
            mCatM.clear();
        }
    }
    mChan = "Chn: " + std::to_string(values[4]);
    Chan = values[4] >= 1 && values[4] <= 16 ? values[4] - 1 : -1;
    // One line: the display with bank, number, name, category and channel; then the lowest
    // key, the keyboard with the zone lit and the highest key.
    QPainter p(&IMG);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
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
    p.drawText(QPointF(4, base), QString::fromStdString(mBnPr));
    p.drawText(QPointF(90, base), QString::fromStdString(mProgName));
    p.setFont(CanvasSupport::arial(11, false));
    p.drawText(QPointF(55, base), QString::number(P));
    p.setFont(CanvasSupport::arial(10, false));
    p.drawText(QPointF(kChannelLeft, base), QString::fromStdString(mChan));
    p.setPen(QColor(211, 211, 211));
    p.drawText(QPointF(kCategoryLeft, base), QString::fromStdString(mCatM));
    KeyL = MvalueL = values[2];
    KeyR = MvalueR = values[3];
    const int keysTop = (kHeight - KeyRangePicture::kHeight) / 2;
    const int labelTop = (kHeight - LabP.height()) / 2;
    p.drawImage(kKeysLeft, keysTop, KeyRangePicture::build(KeyL, KeyR));
    p.drawImage(kKeysLeft - LabP.width() - 2, labelTop, LabP);
    p.drawImage(kKeysLeft + KeyRangePicture::kWidth + 1, labelTop, LabP);
    p.setFont(CanvasSupport::arial(11, false));
    p.setPen(QColor(255, 255, 240));
    p.drawText(QPointF(kKeysLeft - LabP.width() + 1, base - 1), QString::fromStdString(KeyRangePicture::noteName(KeyL)));
    p.drawText(QPointF(kKeysLeft + KeyRangePicture::kWidth + 4, base - 1),
               QString::fromStdString(KeyRangePicture::noteName(KeyR)));
    p.end();
    filled_ = IMG;
    reDraw(false);
}

QRect ZoneSumClass::markRect(Int note)
{
    const int keysTop = (kHeight - KeyRangePicture::kHeight) / 2;
    return QRect(kKeysLeft + int(KeyRangePicture::xLeft(note)), keysTop + 11, 2, 7);
}

void ZoneSumClass::SetKeyNoteSm(Int note, bool redraw)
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

void ZoneSumClass::ResetKeyNoteSm(Int note, bool redraw)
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

void ZoneSumClass::ResetKeys()
{
    for (Int n = 0; n < 128; ++n)
        if (KeysOn[std::size_t(n)]) {
            ResetKeyNoteSm(n, false);
            KeysOn[std::size_t(n)] = false;
        }
    update();
}

void ZoneSumClass::reDraw(bool) { update(); }

void ZoneSumClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!IMG.isNull())
        p.drawImage(0, 0, IMG);
    if (mDown) {
        const int W = width(), H = height();
        p.setPen(QColor(128, 128, 128));
        p.drawLine(1, 0, W - 1, 0);
        p.drawLine(0, 1, 0, H - 1);
        p.setPen(QColor(204, 204, 204));
        p.drawLine(1, H - 1, W - 1, H - 1);
        p.drawLine(W - 1, 1, W - 1, H);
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
    const double x = std::floor(e->position().x()), y = std::floor(e->position().y());
    // The sunken frame always comes back up: a release outside, or one that ends a contextual
    // click, raises nothing.
    const bool pressed = mDown;
    mDown = false;
    reDraw(false);
    if (pressed && x >= 0 && x <= width() && y >= 0 && y <= height() && Click)
        Click();
}
