// The slider and knob looks: a vertical fader with its tick scale (or meter), a horizontal
// fader, and a filmstrip knob whose pointer follows the value over 290 degrees.
#include "controls/QvrVirPRGCont.h"
#include "platform/Exceptions.h"

#include "controls/PicturePainter.h"

#include "controls/AddedFun_Module.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"

#include <QPainter>

using namespace controls;

namespace {

// The thumb's offset along the track: (difference) / Range, with no travel (Range 0) putting it
// at the start of the track rather than dividing by zero.
double thumbOffset(int64_t difference, float range)
{
    if (range == 0.0f)
        return 0.0;
    return coord(static_cast<double>(difference) / static_cast<double>(range));
}

// A slider picture that cannot be read raises (NilObjectException) before the strip is drawn.
bool picturesThere(std::initializer_list<const char*> names, int64_t index)
{
    for (const char* n : names)
        if (ControlPictures::picture(n).isNull())
            throw platform::NilObjectException(std::string("slider picture missing: ") + n + " (control " +
                                               std::to_string(index) + ")");
    return true;
}

} // namespace

void QvrVirPRGCont::PaintSlidV_Hesta()
{
    if (!haveImage("vertical slider"))
        return;
    if (SliderZone <= 0 || SliderZone > 8192) {
        logLine("vertical slider " + std::to_string(xIndex) + " has no track (" + std::to_string(SliderZone) + " px)");
        return;
    }
    if (!picturesThere({"slidVP_T.bmp", "slidVP_C.bmp", "slidVP_B.bmp", "Zud_HestaTmb_V"}, xIndex))
        return;
    QImage work(36, static_cast<int>(SliderZone), QImage::Format_ARGB32_Premultiplied);
    work.fill(rgb(SliderColor));
    {
        QPainter w(&work);
        const QImage& body = ControlPictures::picture("slidVP_C.bmp");
        for (int64_t y = 12; y <= SliderZone - 10; ++y)
            w.drawImage(QPointF(15, static_cast<double>(y)), body);
        w.drawImage(QPointF(15, 5), ControlPictures::picture("slidVP_T.bmp"));
        w.drawImage(QPointF(15, static_cast<double>(SliderZone - 10)), ControlPictures::picture("slidVP_B.bmp"));
        w.drawImage(QPointF(0, thumbOffset(Max - mValue, Range) + 1 + static_cast<double>(DownB)),
                    ControlPictures::picture("Zud_HestaTmb_V"));
    }
    {
        PicturePainter draw(ImageQ, redrawPainter_);
        QPainter& p = draw.painter();
        p.drawImage(QPointF(coord(KnLeft), coord(KnTop)), work);
    }
    if (SliderType == 0)
        Indic_SliderHestaV(SliderZone);
    else
        Indic_SliderBlmV();
}

void QvrVirPRGCont::Indic_SliderHestaV(Int /*sliderLength*/)
{
    if (!haveImage("tick scale"))
        return;
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    const QColor tick(0xBF, 0xBF, 0xBF);
    const double x = static_cast<double>(KnLeft + 39);
    const float step = static_cast<float>(SliderZone - 22) / 8.0f;
    float y = static_cast<float>(KnTop + 7);
    const float advance[8] = {step + 1, step, step, step + 1, step + 1, step, step, step + 1};
    for (int mark = 0; mark < 9; ++mark) {
        const bool major = mark == 0 || mark == 4 || mark == 8;
        if (major) {
            p.fillRect(QRectF(x - 1, coord(y), 16, 2), tick);
        } else if (mark == 2 && roundThirdTick()) {
            // The third mark of this family is an oval in the mark's box: its ends taper. Its
            // edges are blended, so it goes on the ground it stands on, never on the oval the
            // picture's last drawing left there.
            layGround(p, QRectF(x, coord(y), 12, 1).toAlignedRect().adjusted(-1, -1, 1, 1));
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(tick);
            p.drawEllipse(QRectF(x, coord(y), 12, 1));
            p.restore();
        } else {
            p.fillRect(QRectF(x, coord(y), 12, 1), tick);
        }
        if (mark < 8)
            y += advance[mark];
    }
}

void QvrVirPRGCont::PaintSlidH_Hesta()
{
    if (!haveImage("horizontal slider"))
        return;
    if (SliderZone <= 0 || SliderZone > 8192) {
        logLine("horizontal slider " + std::to_string(xIndex) + " has no track (" + std::to_string(SliderZone) +
                " px)");
        return;
    }
    if (!picturesThere({"slidHP_L.bmp", "slidHP_C.bmp", "slidHP_R.bmp", "Zud_HestaTmb_V"}, xIndex))
        return;
    QImage work(static_cast<int>(SliderZone), 19, QImage::Format_ARGB32_Premultiplied);
    work.fill(rgb(SliderColor));
    {
        QPainter w(&work);
        const QImage& body = ControlPictures::picture("slidHP_C.bmp");
        for (int64_t x = 20; x <= SliderZone - 20; ++x)
            w.drawImage(QPointF(static_cast<double>(x), 7), body);
        w.drawImage(QPointF(15, 7), ControlPictures::picture("slidHP_L.bmp"));
        w.drawImage(QPointF(static_cast<double>(SliderZone - 20), 7), ControlPictures::picture("slidHP_R.bmp"));
        w.drawImage(QPointF(thumbOffset(mValue - Min, Range) + 1 + static_cast<double>(DownB),
                            3 + static_cast<double>(DownB)),
                    ControlPictures::picture("Zud_HestaTmb_V"));
    }
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    p.drawImage(QPointF(coord(KnLeft), coord(KnTop)), work);
}

void QvrVirPRGCont::PaintKnob_Hesta()
{
    if (!haveImage("knob"))
        return;
    Range = static_cast<float>(Max - Min);
    // No span (Max equal to Min): the knob rests at its start.
    const float angle = AddedFun_Module::knobAngle(mValue, Min, Max);
    KnobIndex = truncToInt(static_cast<double>(angle) / 5.3);
    KnLeft = (width - 46) / 2;
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    // The knob's box takes the metal at the box's own place in the picture (KnLeft, 14), not at
    // the control's place on the page: every knob of the same width stands on the same patch.
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    AddedFun_Module::paintKnob(p, KnobType, KnLeft, angle, BackStyle == 2 ? metal : QImage(),
                               QRectF(coord(KnLeft), 14, 50, 54));
}
