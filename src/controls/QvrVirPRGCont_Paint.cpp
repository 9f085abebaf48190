// Repaint, LED, value-field bevel and caption; the drawbar with its shadow; the host's glass;
// the meter and dot scale beside a vertical slider; the button faces.
#include "controls/QvrVirPRGCont.h"

#include "controls/PicturePainter.h"

#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"
#include "platform/Exceptions.h"

#include <QPainter>

#include <cmath>
#include <limits>

using namespace controls;

namespace {

// The face words of the button kind by (domain, parameter) and value 0, 1, 2. The FM data
// (901) has the layer's faces.
struct FaceRow {
    int64_t domainType;
    int64_t index;
    const char* faces[3];
};
constexpr FaceRow kFaces[] = {
    {901, 275, {"Main", "Sub", nullptr}},
    {901, 292, {"Post", "Pre", nullptr}},
    {901, 293, {"Post", "Pre", nullptr}},
    {901, 2, {"Auto", "Main", "Sub"}},
    {901, 3, {"Prg", "Post", "Pre"}},
    {709, 275, {"Main", "Sub", nullptr}},
    {709, 292, {"Post", "Pre", nullptr}},
    {709, 293, {"Post", "Pre", nullptr}},
    {709, 2, {"Auto", "Main", "Sub"}},
    {709, 3, {"Prg", "Post", "Pre"}},
    {701, 83, {"Main", "Sub", nullptr}},
    {701, 95, {"Main", "Sub", nullptr}},
    {701, 107, {"Main", "Sub", nullptr}},
    {701, 186, {"Post", "Pre", nullptr}},
    {701, 187, {"Post", "Pre", nullptr}},
    {701, 2, {"Auto", "Main", "Sub"}},
    {701, 3, {"Prg", "Post", "Pre"}},
};

const char* faceWord(int64_t domainType, int64_t index, int64_t value)
{
    if (value < 0 || value > 2)
        return nullptr;
    for (const auto& row : kFaces)
        if (row.domainType == domainType && row.index == index)
            return row.faces[value];
    return nullptr;
}

// The drawbar's offsets for the nine steps of the 0..8 range.
constexpr float kDrawbarY[9] = {-3, -14, -25, -36, -46, -55, -67, -78, -91};

// A value field of w x h: the display picture in a bevel.
QImage bevelPicture(int w, int h, const QImage& display)
{
    QImage field(w, h, QImage::Format_ARGB32_Premultiplied);
    // A field of no width or height is an empty picture: nothing to draw on it.
    if (field.isNull())
        return field;
    field.fill(QColor(0x10, 0x14, 0x18));
    QPainter p(&field);
    if (!display.isNull()) {
        if (w < 160)
            p.drawImage(QPointF(0, 0), display);
        else
            p.drawImage(QRectF(0, 0, w, h), display, QRectF(0, 0, 160, h));
    }
    p.setPen(QColor(0x61, 0x61, 0x61));
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(0, h - 1, w, h - 1);
    p.drawLine(w - 1, 0, w - 1, h);
    p.end();
    // Opaque throughout (laid on a fill): kept without alpha, so mounting it under a value text
    // is a copy of lines rather than a blend (the pixels stay the same).
    field.convertTo(QImage::Format_RGB32);
    return field;
}

} // namespace

void QvrVirPRGCont::Repaint()
{
    switch (CntType) {
    case 0:
    case 5: ValueLab(ValueLabel); break;
    case 1: PaintLed(); break;
    case 2:
        PaintSlidH_Hesta();
        ValueLab(ValueLabel);
        break;
    case 3:
        PaintKnob_Hesta();
        ValueLab(ValueLabel);
        break;
    case 4:
        PaintSlidV_Hesta();
        ValueLab(ValueLabel);
        break;
    case 77:
        PaintDrawBar();
        ValueLab(ValueLabel);
        break;
    case 11:
        // A button draws its value's face here too. Left undrawn, a button painted by its host
        // before any value refresh showed no face at all, and after the host fetched another
        // channel's or layer's value it kept the face of the value it no longer holds. While it
        // is held it keeps its pressed face.
        if (ButtonHeld)
            PicDn();
        else
            PicUp();
        break;
    default: break;
    }
}

void QvrVirPRGCont::PROPERT() {}

void QvrVirPRGCont::PaintLed()
{
    const QImage& off = ControlPictures::picture("iLed_Oval_White_OFF.png");
    const QImage& on = ControlPictures::picture("iLed_Oval_White_ON.png");
    const QImage& lamp = mValue == Min ? off : on;
    if (lamp.isNull())
        throw platform::NilObjectException("the LED picture of control " + std::to_string(xIndex) + " cannot be opened");
    if (ImageQ.isNull())
        throw platform::NilObjectException("the LED of control " + std::to_string(xIndex) + " has no picture");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    // The lamp's edges are blended: it goes on the glass it stands on, never on the lamp of the
    // value shown before, nor on itself when a value's refresh and the whole redraw both lay it
    // (one place for both lamps, so both lie on the same ground).
    const QPoint at(icoord(KnLeft), icoord(KnTop));
    layGround(p, QRect(at, on.size().expandedTo(off.size())));
    p.drawImage(at, lamp);
}

void QvrVirPRGCont::layGround(QPainter& p, QRect place)
{
    // A picture put in place from outside (of another size) is a new ground too.
    if (ImageQ.size() != groundSize_)
        newGround();
    place &= ImageQ.rect();
    if (place.isEmpty())
        return;
    for (const GroundPatch& g : grounds_)
        if (g.place == place) {
            p.save();
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(place.topLeft(), g.pixels);
            p.restore();
            return;
        }
    // Nothing was drawn here since the ground was laid: these are its pixels.
    grounds_.push_back({place, ImageQ.copy(place)});
}

void QvrVirPRGCont::newGround()
{
    grounds_.clear();
    groundSize_ = ImageQ.size();
}

void QvrVirPRGCont::DrawBevel(Int w64, Int h64)
{
    // A size no picture can have (none, or beyond memory) makes an empty field. One beyond a
    // picture's coordinates does too: cut down to them it would wrap round to another size.
    constexpr int64_t kCoordinates = std::numeric_limits<int>::max();
    const bool fits = w64 > 0 && h64 > 0 && w64 <= kCoordinates && h64 <= kCoordinates;
    const int w = fits ? static_cast<int>(w64) : 0;
    const int h = fits ? static_cast<int>(h64) : 0;
    const QImage& display = ControlPictures::picture("LCD_pic.jpg");
    if (display.isNull()) {
        // The new field stays, blank; the display picture is missing.
        LabP = bevelPicture(w, h, QImage());
        throw platform::NilObjectException("the display picture of control " + std::to_string(xIndex) +
                                           " cannot be opened");
    }
    // The field of a size is the same for every control of that size, and a control set laid out
    // again (an organ program after a standard one) gives hundreds of controls theirs.
    LabP = keptPicture(QStringLiteral("value field"), QSize(w, h), display.cacheKey(),
                       [&] { return bevelPicture(w, h, display); });
}

void QvrVirPRGCont::SetCaption(const std::string& text)
{
    caption = text;
    if (!HasCaption)
        return;
    if (ImageQ.isNull())
        throw platform::NilObjectException("the caption of control " + std::to_string(xIndex) + " has no picture");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    const QFont f = controlFont(11);
    p.setFont(f);
    p.setPen(rgb(LayParCaptionColor));
    switch (CntType) {
    case 0:
    case 1:
    case 100:
        if (Align == 0)
            drawTextAt(p, CapLeft, 8, caption);
        else if (Align == 1)
            drawTextAt(p, 0, 13, caption);
        break;
    case 2:
        if (Align == 0)
            drawTextAt(p, CapLeft + 5, 8, caption);
        else if (Align == 1)
            drawTextAt(p, 0, 13, caption);
        break;
    case 3:
    case 4:
    case 77: drawTextAt(p, CapLeft, 8, caption); break;
    case 5:
        if (Align == 0) {
            CapLeft = truncToInt((static_cast<double>(width) - textWidth(f, caption)) / 2.0);
            drawTextAt(p, CapLeft, 8, caption);
        } else if (Align == 1) {
            drawTextAt(p, 0, 13, caption);
        }
        break;
    default: break;
    }
}

QImage QvrVirPRGCont::f_AddShadow(Int w64, Int h64, Int startGrey, Int steps, Int greyStep)
{
    // A size no picture can have (none, beyond a picture's coordinates, beyond memory) stops the
    // call: cut down to a picture's coordinates it would wrap round to another size.
    constexpr int64_t kCoordinates = std::numeric_limits<int>::max();
    QImage img;
    if (w64 > 0 && h64 > 0 && w64 <= kCoordinates && h64 <= kCoordinates)
        img = QImage(static_cast<int>(w64), static_cast<int>(h64), QImage::Format_ARGB32);
    if (img.isNull())
        throw platform::RuntimeException("a shadow cannot be made at " + std::to_string(w64) + " x " +
                                         std::to_string(h64));
    const int w = img.width();
    const int h = img.height();
    // Black whose opacity is 255 minus the mask grey, row by row. A grey is held to 0..255: a
    // start level or a step outside it would give an opacity outside a byte, which the pixel
    // keeps only in its low bits (a shadow meant to fade would turn solid, or the reverse).
    std::vector<int> grey(static_cast<size_t>(h), static_cast<int>(std::clamp<int64_t>(startGrey, 0, 255)));
    int64_t g = startGrey;
    for (int64_t i = 0; i <= steps; ++i) {
        g = std::min<int64_t>(g + greyStep, 255);
        for (int64_t r = h - steps + i; r < h - steps + i + 2; ++r)
            if (r >= 0 && r < h)
                grey[static_cast<size_t>(r)] = static_cast<int>(std::clamp<int64_t>(g, 0, 255));
    }
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(0, 0, 0, 255 - grey[static_cast<size_t>(y)]);
    }
    return img;
}

void QvrVirPRGCont::PaintDrawBar()
{
    if (ImageQ.isNull())
        throw platform::NilObjectException("the drawbar " + std::to_string(xIndex) + " has no picture");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    p.fillRect(QRect(0, 0, icoord(width), icoord(Height)), QColor(0x16, 0x16, 0x16));
    float y = 0;
    if (Max == 8) {
        if (mValue >= 0 && mValue <= 8)
            y = kDrawbarY[mValue];
    } else if (Max == 127) {
        y = static_cast<float>(-(3.0 + 0.72 * static_cast<double>(mValue)));
    }
    const char* file = nullptr;
    if (xIndex == 72 || xIndex == 73)
        file = "Drawbar_Brown.bmp";
    else if (xIndex == 74 || xIndex == 75 || xIndex == 77 || xIndex == 80)
        file = "Drawbar_White.bmp";
    else if (xIndex == 76 || xIndex == 78 || xIndex == 79)
        file = "Drawbar_Black.bmp";
    if (file) {
        const QImage& bar = ControlPictures::picture(file);
        // The background stays filled, without bar and shadow.
        if (bar.isNull())
            throw platform::NilObjectException(std::string("the drawbar picture ") + file + " cannot be opened");
        p.drawImage(QPointF(6, coord(y)), bar);
    }
    p.drawImage(QPointF(0, 0), f_AddShadow(width, 18, 150, 10, 18));
}

void QvrVirPRGCont::SetParamGlass(const QImage& background)
{
    // A control not laid out yet has no picture to take the glass: the shared layer controls are
    // described when a layer page or an organ program is first shown, and the organ window's
    // panels glaze theirs also before that (its Params button opening the info page does). Stopping
    // here would leave the window the musician asked for unopened; the control has no glass until a
    // window that glazes it is built again after it has been laid out.
    if (!haveImage("glass"))
        return;
    // A glass without a picture raises before anything is drawn: the caption stays as it was.
    if (background.isNull())
        throw platform::NilObjectException("glass without a background picture for control " + std::to_string(xIndex));
    {
        PicturePainter draw(ImageQ, redrawPainter_);
        QPainter& p = draw.painter();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), background, QRectF(coord(Left), coord(Top), coord(width), coord(Height)));
        newGround();
    }
    SetCaption(caption);
}

void QvrVirPRGCont::Indic_SliderBlmV()
{
    // A control without its picture, or a meter picture that cannot be read, raises
    // (NilObjectException) at the step that needs it; what was drawn before stays.
    if (ImageQ.isNull())
        throw platform::NilObjectException("the meter of control " + std::to_string(xIndex) + " has no picture");
    const QImage& column = ControlPictures::picture("led_indicator.bmp");
    if (column.isNull())
        throw platform::NilObjectException("the meter picture led_indicator.bmp cannot be opened");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    p.drawImage(QPointF(coord(KnLeft + 41), coord(KnTop)), column);
    const int64_t n = truncToInt(static_cast<double>(mValue) / 12.0);
    if (n < 0)
        return;
    const QImage& lit = ControlPictures::picture("led_indic_on.bmp");
    if (lit.isNull())
        throw platform::NilObjectException("the meter picture led_indic_on.bmp cannot be opened");
    // The segments climb 11 pixels each: from the first that lies wholly above the picture on,
    // every further one does too, and nothing more would show.
    for (int64_t i = 0; i <= n; ++i) {
        const int64_t top = KnTop + 116 - 11 * i;
        if (top + lit.height() <= 0)
            break;
        p.drawImage(QPointF(coord(KnLeft + 42), coord(top)), lit);
    }
}

void QvrVirPRGCont::Indic_SliderDrvV()
{
    // A control without its picture raises (NilObjectException) before anything is drawn.
    if (ImageQ.isNull())
        throw platform::NilObjectException("the dot scale of control " + std::to_string(xIndex) + " has no picture");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    p.setRenderHint(QPainter::Antialiasing);
    const double x = static_cast<double>(KnLeft + 39);
    const float s = static_cast<float>(SliderZone - 35) / 9.0f;
    float y[9];
    y[0] = static_cast<float>(KnTop + 7);
    y[1] = y[0] + s + 1;
    y[2] = y[1] + s;
    y[3] = y[2] + s;
    y[4] = y[3] + s + 1;
    y[5] = y[4] + s + 1;
    y[6] = y[5] + s;
    y[7] = y[6] + s;
    y[8] = y[7] + s + 1;
    for (int k : {1, 2, 3, 5, 6, 7})
        p.fillRect(QRectF(x, coord(y[k]), 3, 3), QColor(0x6C, 0x6C, 0x6C));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xBF, 0xBF, 0xBF));
    for (int k = 0; k < 9; ++k) {
        if (k == 0 || k == 4 || k == 8)
            p.drawEllipse(QRectF(x - 1, coord(y[k]), 5, 5));
        else
            p.drawEllipse(QRectF(x, coord(y[k]), 3, 3));
    }
}

void QvrVirPRGCont::PicUp()
{
    // A state without a face draws nothing; for a state with one, a control without its picture
    // or a face picture that cannot be read raises (NilObjectException) before anything is drawn.
    if (!hasFacesFor(DomainType))
        return;
    const char* word = faceWord(DomainType, xIndex, mValue);
    if (!word)
        return;
    if (ImageQ.isNull())
        throw platform::NilObjectException("button face: control " + std::to_string(xIndex) + " has no picture (InitBounds not called)");
    const QImage& face = ControlPictures::picture(std::string("Com") + word + "up.bmp");
    if (face.isNull())
        throw platform::NilObjectException(std::string("button face missing: Com") + word + "up.bmp");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    p.drawImage(QPointF(0, 0), face);
    ValueLabel = word;
    ButtonHeld = false;
}

void QvrVirPRGCont::PicDn()
{
    // A state without a face draws nothing; for a state with one, a control without its picture
    // or a face picture that cannot be read raises (NilObjectException) before anything is drawn.
    if (!hasFacesFor(DomainType))
        return;
    const char* word = faceWord(DomainType, xIndex, mValue);
    if (!word)
        return;
    if (ImageQ.isNull())
        throw platform::NilObjectException("button face: control " + std::to_string(xIndex) + " has no picture (InitBounds not called)");
    const QImage& face = ControlPictures::picture(std::string("Com") + word + "dn.bmp");
    if (face.isNull())
        throw platform::NilObjectException(std::string("button face missing: Com") + word + "dn.bmp");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    p.drawImage(QPointF(0, 0), face);
    ButtonHeld = true;
}
