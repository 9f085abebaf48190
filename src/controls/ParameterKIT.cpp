#include "controls/ParameterKIT.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
ParameterKIT::BindingDriver& driver()
{
    static ParameterKIT::BindingDriver d;
    return d;
}
ParameterKIT::BindingReader& reader()
{
    static ParameterKIT::BindingReader r;
    return r;
}
} // namespace

ParameterKIT::ParameterKIT(QWidget* parent) : ParameterCanvas(parent)
{
    ValueChanged = [this](Int v) { valueChanged(v); };
    // A panel shows a hundred of these: each keeps its face (caption and value shaped once)
    // until what it shows changes.
    keepFace_ = true;
    applyStartingProperties();
}

void ParameterKIT::setBindingDriver(BindingDriver d) { driver() = std::move(d); }

void ParameterKIT::setBindingReader(BindingReader r) { reader() = std::move(r); }

bool ParameterKIT::followBindings()
{
    if (!reader())
        return false;
    const Int count = content.bindingCount();
    for (Int i = 0; i < count; ++i) {
        const kit::Binding& b = content.bindings[static_cast<size_t>(i)];
        const Int parameter = b.parameter.toInt();
        if (b.active.toInt() <= 0 || b.parameter.empty() || parameter < 0)
            continue;
        const std::optional<Int> held = reader()(parameter, b.layer.toInt());
        if (!held)
            continue;
        const Int low = b.low.toInt(), high = b.high.toInt();
        // A control whose value already sends what the parameter holds keeps it: where several
        // values send the same, the step from one to the next must not be undone.
        if (kit::bindingValue(Min, Max, low, high, mValue) == *held)
            return false;
        const std::optional<Int> v = kit::controlValueFor(Min, Max, low, high, *held);
        if (!v || *v == mValue)
            return false;
        SetValue(*v);
        return true;
    }
    return false;
}

void ParameterKIT::Increment(Int step)
{
    followBindings();
    // The shared canvas keeps kind 6 from reporting a step (another control's kind there); in the
    // kit it is one more undrawn kind, and a step of it drives its bindings like any other.
    if (CntType == 6) {
        const Int n = mValue + step;
        if (n < Min || n > Max || n == mValue)
            return;
        mValue = n;
        valueChanged(n);
        reDraw(false);
        return;
    }
    const Int before = mValue;
    ParameterCanvas::Increment(step);
    if (mValue != before)
        reDraw(false); // every kind, the undrawn ones included
}

void ParameterKIT::applyStartingProperties()
{
    resize(59, 100);
    HasBevel = true;
    SliderSize = 100;
    ValueLabWidth = 100;
    SliderColor = QColor(20, 20, 22);
    Align = 0;
    KnobType = 0;
}

void ParameterKIT::Init()
{
    Caption = content.caption;
    Min = content.min.toInt();
    Max = content.max.toInt();
    CntType = content.kind.toInt();
    opened_ = false;
    Open();
    // The layout sets the range only for the LED, the sliders and the knob; a panel or a value
    // box whose range was narrowed past its value would keep it outside, where no step brings it
    // back (every step from there lands outside too). So every kind's value is brought into the
    // new range here, without a report.
    SetMinMax(Min, Max, false);
    // A control whose value does not send what its bound parameter holds would, at its first
    // step, send the parameter from where it stands to wherever the control's value maps (the end
    // of its range for a new control): the edit made elsewhere would be lost. So the control
    // takes the value that maps onto the parameter, shown and not reported.
    followBindings();
}

void ParameterKIT::SetMinMax(Int min, Int max, bool redraw)
{
    ParameterCanvas::SetMinMax(min, max, false);
    if (CntType == 1 || CntType == 2 || CntType == 3 || CntType == 4) {
        content.min = kit::KitValue::integer(Min);
        content.max = kit::KitValue::integer(Max);
    }
    if (mValue < Min)
        mValue = Min;
    if (mValue > Max)
        mValue = Max;
    if (redraw)
        reDraw(false);
}

void ParameterKIT::valueChanged(Int v)
{
    SetValue(v);
    if (ValueChange)
        ValueChange(v);
    driveBindings(v);
}

void ParameterKIT::driveBindings(Int v)
{
    const Int count = content.bindingCount();
    for (Int i = 0; i < count; ++i) {
        const kit::Binding& b = content.bindings[static_cast<size_t>(i)];
        const Int parameter = b.parameter.toInt();
        if (b.active.toInt() <= 0 || b.parameter.empty() || parameter < 0)
            continue;
        const Int value = kit::bindingValue(Min, Max, b.low.toInt(), b.high.toInt(), v);
        if (driver())
            driver()(parameter, b.layer.toInt(), value);
    }
}

void ParameterKIT::mousePressEvent(QMouseEvent* e)
{
    if (MouseIn)
        MouseIn();
    if (e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier)) {
        e->ignore();
        return;
    }
    // A drag from here (a linear knob, a value box) starts where the parameter stands.
    followBindings();
    ParameterCanvas::mousePressEvent(e);
}

void ParameterKIT::release(Int x, Int y)
{
    Moving = false;
    // A value box's drag that moved (the press point is no longer where it was) ends with the
    // value it reached; one that never moved asks for the value pop-up instead.
    const bool draggedBox = CntType == 5 && !(x == Cur_X && y == Cur_Y);
    ParameterCanvas::release(x, y);
    if (draggedBox && Mouse_UP)
        Mouse_UP(mValue);
}

void ParameterKIT::FocusOut()
{
    InFocus = false;
    reDraw(false);
}

void ParameterKIT::FocusSet(bool on)
{
    if (InFocus == on)
        return;
    InFocus = on;
    update();
}

void ParameterKIT::paintEvent(QPaintEvent* e)
{
    ParameterCanvas::paintEvent(e);
    if (!InFocus)
        return;
    QPainter p(this);
    p.setPen(QColor(128, 0, 255));
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void ParameterKIT::Repaint(QPainter& g)
{
    // The value area shows the value; a menu box shows it as its menu does, counted from 1.
    ValueLabel = std::to_string(CntType == 0 ? mValue + 1 : mValue);
    ParameterCanvas::Repaint(g);
}

void ParameterKIT::SetCaption(QPainter& g, const std::string& text)
{
    // Every paint of the face starts on a clear picture with the caption (Repaint), so the
    // caption laid from its own clear picture leaves the same pixels.
    const qreal ratio = g.device() ? g.device()->devicePixelRatioF() : devicePixelRatioF();
    std::vector<Int> numbers = {CntType, Align, CapLeft, width(), height(), static_cast<Int>(ratio * 1000),
                                static_cast<Int>(LayParCaptionColor.rgba())};
    if (captionLayer_.isNull() || numbers != captionNumbers_ || text != captionText_) {
        captionLayer_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        captionLayer_.setDevicePixelRatio(ratio);
        captionLayer_.fill(Qt::transparent);
        QPainter q(&captionLayer_);
        q.setRenderHints(g.renderHints());
        ParameterCanvas::SetCaption(q, text);
        q.end();
        captionInk_ = controls::inkOf(captionLayer_);
        captionNumbers_ = std::move(numbers);
        captionText_ = text;
    }
    Caption = text;
    // The painter is left as the caption's drawing leaves it.
    g.setFont(CanvasSupport::arial(11));
    g.setPen(LayParCaptionColor);
    if (!captionInk_.isEmpty())
        g.drawImage(QPointF(captionInk_.topLeft()) / ratio, captionLayer_, captionInk_);
}

void ParameterKIT::ValueLab(QPainter& g, const std::string& text)
{
    if (CntType == 0 && Align == 1) {
        // A menu box beside its caption: the first two controls of a template show their
        // value in bold.
        ValueLabel = text;
        const int bx = width() - LabP.width();
        g.drawImage(bx, 0, LabP);
        g.setFont(CanvasSupport::arial(11, ControlIndex == 0 || ControlIndex == 1));
        g.setPen(LayParLabColor);
        g.drawText(QPointF(bx + 5, 13), QString::fromStdString(text));
        return;
    }
    if (CntType != 3) {
        ParameterCanvas::ValueLab(g, text);
        return;
    }
    ValueLabel = text;
    g.fillRect(2, 63, width() - 4, 15, QColor(21, 21, 21));
    g.setFont(CanvasSupport::arial(LayParCntFontSize));
    g.setPen(LayParCntColor);
    const Int n = static_cast<Int>(text.size());
    const Int shift = static_cast<Int>(std::trunc((ValueLabWidth - 6.0 * n) / 2));
    g.drawText(QPointF(static_cast<double>(Offset + shift), 74), QString::fromStdString(text));
}
