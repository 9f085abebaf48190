#include "controls/ParameterANY.h"

#include "controls/AddedFun_Module.h"
#include "controls/ControlPictures.h"
#include "controls/PlayPictures.h"
#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr QRgb kBack = 0xFF151515;
constexpr QRgb kCaption = 0xFFCBCBCB;
constexpr QRgb kCount = 0xFFE8E8E8;
constexpr QRgb kMarks = 0xFFBFBFBF;

QFont arial(int points, bool bold, bool italic = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
} // namespace

ParameterANY::ParameterANY(Int kind, Int index, QWidget* parent) : QWidget(parent), CntType(kind), Index(index)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    switch (kind) {
    case kKnob: resize(50, 70); break;
    case kSlider: resize(50, 186); break;
    default: resize(50, 24); break;
    }
    Init();
}

void ParameterANY::Init()
{
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    BUFF.fill(QColor::fromRgb(kBack));
    nValue = -999;
    if (CntType == kKnob) {
        SetMinMax(Min, Max, false);
        KnLeft = (width() - 50) / 2;
    } else if (CntType == kSlider) {
        KnTop = 14;
        KnLeft = (width() - 36) / 2;
        SetMinMax(Min, Max, false);
    }
}

void ParameterANY::resizeEvent(QResizeEvent*)
{
    if (BUFF.size() != size())
        Init();
}

void ParameterANY::SetMinMax(Int min, Int max, bool redraw)
{
    Min = min;
    Max = std::max(min, max);
    if (CntType == kKnob) {
        Range = float(std::max<Int>(1, Max - Min));
    } else if (CntType == kSlider) {
        SliderZone = height() - KnTop - 26;
        Range = float(double(Max - Min) / double(std::max<Int>(1, height() - KnTop - 42)));
    }
    if (redraw)
        update();
}

bool ParameterANY::SetValue(Int v)
{
    if (v < Min || v > Max)
        return false;
    mValue = v;
    if (v == nValue)
        return true;
    nValue = v;
    update();
    return true;
}

void ParameterANY::holdValue(Int v)
{
    if (v >= Min && v <= Max)
        mValue = v;
}

void ParameterANY::PutValue(Int v)
{
    if (v < Min || v > Max)
        return;
    if (ValueChanged)
        ValueChanged(v);
    update();
}

void ParameterANY::Increment(Int step)
{
    const Int v = mValue + step;
    if (v < Min || v > Max || v == mValue)
        return;
    mValue = v;
    if (ValueChanged)
        ValueChanged(v);
}

void ParameterANY::Toggle()
{
    mValue = mValue == 0 ? std::min<Int>(1, Max) : 0;
    if (ValueChanged)
        ValueChanged(mValue);
}

ParameterANY::Int ParameterANY::GetValueK(Int x, Int y) const
{
    const Int c = width() / 2;
    const double dx = double(x - c), dy = double(y - c);
    double e = 0;
    if (x == c && y == c)
        return nValue - Min; // the centre names no angle: keep the value
    const float a = dy != 0 ? float(std::atan(dx / dy) * 57.295828) : 0.0f;
    if (x > c)
        e = y < c ? 180 - a : y == c ? 270 : 360 - a;
    else if (x == c)
        e = y < c ? 180 : 0;
    else
        e = y > c ? -a : y < c ? 180 - a : 90;
    const double g = std::clamp(e - 35.0, 0.0, 290.0);
    const float k = Range / 290.0f;
    return Int(std::trunc(k * float(g)));
}

ParameterANY::Int ParameterANY::GetValueV(Int p) const
{
    return Max - Int(std::floor(double(Int(p - 7)) * double(Range)));
}

void ParameterANY::mousePressEvent(QMouseEvent* e)
{
    taken_ = false;
    if (e->button() == Qt::RightButton || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier))) {
        if (Right_Click)
            Right_Click();
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    const Int x = Int(e->position().x()), y = Int(e->position().y());
    Cur_X = x;
    Cur_Y = y;
    if (CntType == kButton) {
        Toggle();
        mDown = true;
        taken_ = true;
        update();
    } else if (CntType == kKnob) {
        const Int mode = Win_Manage_Module::Pref_Control[2];
        if (mode == 1) {
            taken_ = true;
        } else if (mode == 0) {
            BackValue = mValue;
            taken_ = true;
        }
    } else if (CntType == kSlider) {
        if (y < KnTop)
            return;
        taken_ = true;
        if (y > KnTop + SliderZone)
            return;
        DownB = 1;
        update();
    }
}

void ParameterANY::mouseMoveEvent(QMouseEvent* e)
{
    if (!taken_)
        return;
    const Int x = Int(e->position().x()), y = Int(e->position().y());
    if (CntType == kKnob && Cur_Y <= 63) {
        Int v = 0;
        if (Win_Manage_Module::Pref_Control[2] == 1) {
            v = std::clamp<Int>(GetValueK(x, y) + Min, Min, Max);
            const double middle = double(Max + Min) / 2.0;
            if (v == nValue || (nValue == Max && double(v) < middle) || (nValue == Min && double(v) > middle))
                return;
        } else {
            const double d = Max < 15 ? 15 : Max < 60 ? 2 : 1;
            v = BackValue - Int(std::trunc(double(y - Cur_Y) / d)) + Int(std::trunc(double(x - Cur_X) / d));
            v = std::clamp<Int>(v, Min, Max);
            if (v == nValue || v == mValue)
                return;
        }
        mValue = v;
        if (ValueChanged)
            ValueChanged(v);
    } else if (CntType == kSlider && Cur_Y <= height() - 14) {
        const Int v = std::clamp<Int>(GetValueV(y - KnTop), Min, Max);
        if (v == nValue)
            return;
        mValue = v;
        if (ValueChanged)
            ValueChanged(v);
    }
}

void ParameterANY::mouseReleaseEvent(QMouseEvent* e)
{
    if (!taken_)
        return;
    taken_ = false;
    DownB = 0;
    const Int x = Int(e->position().x()), y = Int(e->position().y());
    if (CntType == kButton) {
        mDown = false;
        update();
    } else if (CntType == kKnob) {
        if (Cur_Y > 63 && y > 63 && y < 76 && x > 0 && x < width() && Pop_Cnt)
            Pop_Cnt();
    } else if (CntType == kSlider) {
        if (Cur_Y > height() - 14 && y < height() && x > 0 && x < width() && Pop_Cnt)
            Pop_Cnt();
        update();
    }
}

void ParameterANY::wheelEvent(QWheelEvent* e)
{
    const Int step = Win_Manage_Module::Pref_Control[0] < 0 ? -1 : 1;
    const int dy = e->angleDelta().y();
    if (dy > 0)
        Increment(-step);
    else if (dy < 0)
        Increment(step);
    e->accept();
}

// ---- Painting ----

void ParameterANY::PaintKnob(QPainter& g)
{
    const float angle = float(mValue - Min) * 290.0f / Range;
    g.fillRect(QRect(0, 0, width(), 50), QColor::fromRgb(kBack));
    AddedFun_Module::Paint_Knob(g, KnobType, KnLeft, 0, angle);
}

void ParameterANY::PaintSlidV_Hesta(QPainter& g)
{
    QImage strip(36, int(std::max<Int>(1, SliderZone)), QImage::Format_ARGB32_Premultiplied);
    strip.fill(QColor::fromRgb(SliderColor));
    {
        QPainter s(&strip);
        s.drawImage(11, 0, PlayPictures::picture("Zud_Area.bmp"));
        const double top = 1.0 + double(DownB) + double(Max - mValue) / double(Range);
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

void ParameterANY::SetCaption(QPainter& g)
{
    const std::string text = GetLabel ? GetLabel() : std::string();
    if (text.empty())
        return;
    g.fillRect(QRect(0, 0, width(), 12), QColor::fromRgb(kBack));
    g.setFont(arial(11, true));
    g.setPen(QColor::fromRgb(kCaption));
    const QString t = QString::fromStdString(text);
    const double w = g.fontMetrics().horizontalAdvance(t);
    g.drawText(QPointF((width() - w) / 2.0, 10), t);
}

void ParameterANY::ValueLab(QPainter& g)
{
    std::string text = GetCaption ? GetCaption() : std::string();
    if (text.empty())
        text = std::to_string(mValue);
    g.fillRect(QRect((width() - 40) / 2, height() - 16, 40, 16), Qt::black);
    QFont f = arial(MacModule::MACX ? 10 : 11, CntType == kSlider && GetLabel && !GetLabel().empty());
    g.setFont(f);
    g.setPen(QColor::fromRgb(kCount));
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

void ParameterANY::PaintBox(QPainter& g)
{
    g.fillRect(QRect(0, 0, width(), height()), QColor::fromRgb(kBack));
    Draw_Hesta(g, mValue > 0 || mDown);
}

void ParameterANY::Repaint(QPainter& g)
{
    if (CntType == kKnob) {
        PaintKnob(g);
        ValueLab(g);
    } else if (CntType == kSlider) {
        PaintSlidV_Hesta(g);
        SetCaption(g);
        ValueLab(g);
    } else {
        PaintBox(g);
    }
}

QImage ParameterANY::render()
{
    QPainter g(&BUFF);
    Repaint(g);
    g.end();
    return BUFF;
}

void ParameterANY::paintEvent(QPaintEvent*)
{
    render();
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}
