// The slider and knob looks: a vertical fader with its tick scale (or meter), a horizontal
// fader, and a filmstrip knob whose pointer follows the value over 290 degrees.
#include "controls/QvrVirPRGCont.h"
#include "platform/Exceptions.h"

#include "controls/PicturePainter.h"

#include "controls/AddedFun_Module.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"
#include "platform/Exceptions.h"

#include <QPainter>

#include <algorithm>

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

// The shared pictures a look draws, in the order it draws them: the first one missing fails
// as a nil object before the look is blitted (the work picture it was drawing goes unused).
void needPictures(std::initializer_list<const char*> names, int64_t index)
{
    for (const char* n : names)
        if (ControlPictures::picture(n).isNull())
            throw platform::NilObjectException(std::string("slider picture missing: ") + n + " (control " +
                                               std::to_string(index) + ")");
}

// A track longer than 8192 px, far past any screen a window can stand on: its body is laid one
// tile per pixel of it, so a 64-bit length would keep the window from answering for as long as
// that takes (and past a picture's largest size no work picture can be made for it at all).
// Refused with a line in the log.
constexpr int64_t kLongestTrack = 8192;

} // namespace

void QvrVirPRGCont::PaintSlidV_Hesta()
{
    needImage("vertical slider");
    if (SliderZone > kLongestTrack) {
        logLine("vertical slider " + std::to_string(xIndex) + " has a track too long to draw (" +
                std::to_string(SliderZone) + " px)");
        return;
    }
    if (SliderZone >= 22)
        needPictures({"slidVP_C.bmp"}, xIndex);
    needPictures({"slidVP_T.bmp", "slidVP_B.bmp", "Zud_HestaTmb_V"}, xIndex);
    // A track of no length makes an empty work picture: nothing of the body shows.
    QImage work(36, static_cast<int>(std::max<int64_t>(SliderZone, 0)), QImage::Format_ARGB32_Premultiplied);
    work.fill(rgb(SliderColor));
    if (!work.isNull()) {
        QPainter w(&work);
        const QImage& body = ControlPictures::picture("slidVP_C.bmp");
        for (int64_t y = 12; y <= SliderZone - 10; ++y)
            w.drawImage(QPointF(15, static_cast<double>(y)), body);
        w.drawImage(QPointF(15, 5), ControlPictures::picture("slidVP_T.bmp"));
        w.drawImage(QPointF(15, static_cast<double>(SliderZone - 10)), ControlPictures::picture("slidVP_B.bmp"));
        w.drawImage(QPointF(0, thumbOffset(Max - mValue, Range) + 1 + static_cast<double>(DownB)),
                    ControlPictures::picture("Zud_HestaTmb_V"));
    }
    if (!work.isNull()) {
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
    needImage("tick scale");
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
    needImage("horizontal slider");
    if (SliderZone > kLongestTrack) {
        logLine("horizontal slider " + std::to_string(xIndex) + " has a track too long to draw (" +
                std::to_string(SliderZone) + " px)");
        return;
    }
    if (SliderZone >= 40)
        needPictures({"slidHP_C.bmp"}, xIndex);
    needPictures({"slidHP_L.bmp", "slidHP_R.bmp", "Zud_HestaTmb_V"}, xIndex);
    // A track of no length makes an empty work picture: nothing of the slider shows.
    QImage work(static_cast<int>(std::max<int64_t>(SliderZone, 0)), 19, QImage::Format_ARGB32_Premultiplied);
    if (work.isNull())
        return;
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
    Range = static_cast<float>(Max - Min);
    // No span (Max equal to Min): the knob rests at its start.
    const float angle = AddedFun_Module::knobAngle(mValue, Min, Max);
    KnobIndex = truncToInt(static_cast<double>(angle) / 5.3);
    KnLeft = (width - 46) / 2;
    needImage("knob");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    // The knob's box takes the metal at the box's own place in the picture (KnLeft, 14), not at
    // the control's place on the page: every knob of the same width stands on the same patch.
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    // The pictures in the order the knob is drawn: stamp, skin (on the metal), shadow. The first
    // one missing fails as a nil object, what was drawn before it staying.
    const QImage& stamp = ControlPictures::picture("Knob_Lumo_Stamp.png");
    const QRectF box(coord(KnLeft), 14, 50, 54);
    auto missing = [&](const char* what) {
        return platform::NilObjectException(std::string("knob picture missing: ") + what + " (control " +
                                            std::to_string(xIndex) + ")");
    };
    if (stamp.isNull())
        throw missing("Knob_Lumo_Stamp.png");
    if (BackStyle == 2 && metal.isNull()) {
        p.drawImage(box.topLeft(), stamp);
        throw missing("BlackBrushedAluminum.png");
    }
    if (ControlPictures::picture("Knob_Shadow").isNull()) {
        p.drawImage(box.topLeft(), stamp);
        if (BackStyle == 2)
            p.drawImage(box, metal, box);
        else
            p.fillRect(box, QColor(20, 22, 24));
        throw missing("Knob_Shadow");
    }
    AddedFun_Module::paintKnob(p, KnobType, KnLeft, angle, BackStyle == 2 ? metal : QImage(),
                               QRectF(coord(KnLeft), 14, 50, 54));
}
