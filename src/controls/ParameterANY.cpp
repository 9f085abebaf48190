#include "controls/ParameterANY.h"

#include "controls/AddedFun_Module.h"
#include "controls/ControlPictures.h"
#include "controls/PlayPictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr QRgb kBack = 0xFF151515;
constexpr QRgb kMarks = 0xFFBFBFBF;

QFont arial(int points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(points);
    f.setBold(bold);
    return f;
}
} // namespace

ParameterANY::ParameterANY(Int kind, Int index, QWidget* parent) : ParameterCanvas(parent)
{
    // The control paints its whole face, the ground included.
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CntType = kind;
    ControlIndex = index;
    Min = 0;
    Max = 127;
    SliderColor = QColor::fromRgb(0xFF141416);
    switch (kind) {
    case kKnob: resize(50, 70); break;
    case kSlider: resize(50, 186); break;
    default: resize(50, 24); break;
    }
    // Laid out now, so the host's range and values meet the control's geometry.
    Open();
    keepFace_ = true;
}

void ParameterANY::faceKey(std::vector<Int>& numbers, std::string& texts) const
{
    ParameterCanvas::faceKey(numbers, texts);
    numbers.push_back(mDown ? 1 : 0);
    numbers.push_back(ControlPictures::generation());
    texts += '\0';
    if (GetCaption)
        texts += GetCaption();
    texts += '\0';
    if (GetLabel)
        texts += GetLabel();
}

void ParameterANY::layOut()
{
    if (CntType == kButton)
        return; // drawn whole from its face
    ParameterCanvas::layOut();
    if (CntType == kSlider)
        KnLeft = (width() - 36) / 2; // the grooved strip is 36 wide
}

void ParameterANY::resizeEvent(QResizeEvent*)
{
    layOut();
}

bool ParameterANY::SetValue(Int v)
{
    // Refused whole: held and not shown, the next wheel step would start from a value the
    // control never showed.
    if (v < Min || v > Max)
        return false;
    return ParameterCanvas::SetValue(v);
}

void ParameterANY::holdValue(Int v)
{
    if (v >= Min && v <= Max)
        mValue = v;
}

void ParameterANY::Toggle()
{
    report(mValue == 0 ? std::min<Int>(1, Max) : 0);
}

bool ParameterANY::press(Int x, Int y)
{
    if (CntType != kButton)
        return ParameterCanvas::press(x, y);
    // Every press flips the button, wherever it lands.
    Toggle();
    mDown = true;
    reDraw(false);
    return true;
}

void ParameterANY::drag(Int x, Int y)
{
    if (CntType != kButton)
        ParameterCanvas::drag(x, y);
}

void ParameterANY::release(Int x, Int y)
{
    if (CntType != kButton) {
        ParameterCanvas::release(x, y);
        return;
    }
    DownB = 0;
    mDown = false;
    reDraw(false);
}

// ---- Painting ----

void ParameterANY::Repaint(QPainter& g)
{
    // The control draws into a picture of its own, filled with the ground once, when it is made
    // at its size; each painter then fills only its own area, so an area none of them paints
    // keeps what was drawn there last (a slider whose host gives no caption any more keeps the
    // one it showed).
    const qreal ratio = devicePixelRatioF();
    if (picture_.size() != size() * ratio || picture_.devicePixelRatio() != ratio) {
        picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(QColor::fromRgb(kBack));
        captionBold_ = false;
    }
    {
        QPainter b(&picture_);
        if (CntType == kKnob) {
            PaintKnob(b);
            ValueLab(b, GetCaption ? GetCaption() : std::string());
        } else if (CntType == kSlider) {
            PaintSlidV_Hesta(b);
            SetCaption(b, GetLabel ? GetLabel() : std::string());
            ValueLab(b, GetCaption ? GetCaption() : std::string());
        } else {
            if (mValue > 0 || mDown)
                Draw_Hesta_Dn(b);
            else
                Draw_Hesta_Up(b);
        }
    }
    g.drawImage(QPoint(0, 0), picture_);
}

void ParameterANY::PaintKnob(QPainter& g)
{
    g.fillRect(QRect(0, 0, width(), 50), QColor::fromRgb(kBack));
    AddedFun_Module::Paint_Knob(g, KnobType, KnLeft, 0, static_cast<float>(knobAngle()));
}

void ParameterANY::PaintSlidV_Hesta(QPainter& g)
{
    QImage strip(36, int(std::max<Int>(1, SliderZone)), QImage::Format_ARGB32_Premultiplied);
    strip.fill(SliderColor);
    {
        QPainter s(&strip);
        s.drawImage(11, 0, PlayPictures::picture("Zud_Area.bmp"));
        const double top = 1.0 + double(DownB) + thumbOffsetV();
        s.drawImage(QPointF(1.0 + double(DownB), top), ControlPictures::picture("Zud_HestaTmb_V"));
    }
    g.drawImage(int(KnLeft), int(KnTop), strip);
    Indic_SliderHestaV(g, SliderZone);
}

void ParameterANY::Indic_SliderHestaV(QPainter& g, Int zone)
{
    const float s = float(zone - 22) / 8.0f;
    float y = float(KnTop + 7);
    const QColor c = QColor::fromRgb(kMarks);
    for (int mark = 1; mark <= 9; ++mark) {
        if (mark > 1)
            y += s + ((mark == 2 || mark == 5 || mark == 6 || mark == 9) ? 1.0f : 0.0f);
        const bool isLong = mark == 1 || mark == 5 || mark == 9;
        if (isLong)
            g.fillRect(QRectF(double(KnLeft + 38), double(y), 16, 2), c);
        else
            g.fillRect(QRectF(double(KnLeft + 39), double(y), 12, 1), c);
    }
}

void ParameterANY::SetCaption(QPainter& g, const std::string& text)
{
    if (text.empty())
        return;
    g.fillRect(QRect(0, 0, width(), 12), QColor::fromRgb(kBack));
    // The bold style stays with the picture's drawing from now on: the value text is bold too.
    captionBold_ = true;
    g.setFont(arial(11, true));
    g.setPen(LayParCaptionColor);
    const QString t = QString::fromStdString(text);
    const double w = g.fontMetrics().horizontalAdvance(t);
    g.drawText(QPointF((width() - w) / 2.0, 10), t);
}

void ParameterANY::ValueLab(QPainter& g, const std::string& caption)
{
    const std::string text = caption.empty() ? std::to_string(mValue) : caption;
    g.fillRect(QRect((width() - 40) / 2, height() - 16, 40, 16), Qt::black);
    // A caption once drawn leaves its bold style to the value text.
    g.setFont(arial(int(LayParCntFontSize), captionBold_));
    g.setPen(LayParCntColor);
    const QString t = QString::fromStdString(text);
    const double w = g.fontMetrics().horizontalAdvance(t);
    g.drawText(QPointF((width() - w) / 2.0, height() - 3), t);
}

void ParameterANY::Draw_Hesta(QPainter& g, bool pressed)
{
    const QImage& face = PlayPictures::picture(pressed ? "hesta_rub_1.bmp" : "hesta_rub_0.bmp");
    QImage button(width(), 24, QImage::Format_ARGB32_Premultiplied);
    button.fill(Qt::transparent);
    {
        QPainter b(&button);
        b.drawImage(0, 0, face);
        b.drawImage(QPoint(width() - 24, 0), face, QRect(100, 0, 24, 24));
        b.setFont(arial(11, false));
        b.setPen(QColor::fromRgb(pressed ? 0xFF0080FF : 0xFFA0A0A0));
        const QString t = QString::fromStdString(Caption);
        const double w = b.fontMetrics().horizontalAdvance(t);
        b.drawText(QPointF((width() - w) / 2.0, 15), t);
        // The end masks: black in a mask cuts the button's corner away.
        b.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        auto applyMask = [&](const QImage& mask, int x) {
            QImage alpha(mask.size(), QImage::Format_ARGB32_Premultiplied);
            for (int yy = 0; yy < mask.height(); ++yy)
                for (int xx = 0; xx < mask.width(); ++xx)
                    alpha.setPixel(xx, yy, qGray(mask.pixel(xx, yy)) > 127 ? 0xFFFFFFFF : 0x00000000);
            b.drawImage(x, 0, alpha);
        };
        applyMask(PlayPictures::picture("hesta_rub_maskL.bmp"), 0);
        applyMask(PlayPictures::picture("hesta_rub_maskR.bmp"), width() - 3);
    }
    g.drawImage(0, 0, button);
}
