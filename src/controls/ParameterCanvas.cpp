/*
 * One widget acts as a menu box (CntType 0), LED switch (1), horizontal slider (2), knob (3),
 * vertical slider (4) or draggable number box (5). Open() runs the layout once, before the first
 * painting, and the positions it sets serve both drawing and hit tests. Mouse events pass through
 * press, drag and release, which share the press position and start value. A user's change is
 * stored in mValue and sent out through ValueChanged, while SetValue() also updates nValue, the
 * value on show, against which drags are compared. Painting goes straight through Repaint() or
 * through a kept picture that is redrawn when its key changes.
 */
#include "controls/ParameterCanvas.h"

#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ParameterArt.h"
#include "controls/ParameterSeams.h"
#include "controls/Visual_Par_Module.h"
#include "controls/WidgetCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <bit>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

ParameterCanvas::ParameterCanvas(QWidget* parent) : QWidget(parent), ControlIndex(CanvasSupport::kLoneControl)
{
    // Pixels the control leaves unpainted let the parent show through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ParameterCanvas::setValue(Int v)
{
    mValue = v;
    SetValue(v);
}

void ParameterCanvas::setValueQ(Int v)
{
    mValue = v;
    SetValue(v);
    // SetValue() has already limited mValue, so listeners get the value held, not the one passed
    // in; they are called even when nothing changed.
    if (ValueChanged)
        ValueChanged(mValue);
}

void ParameterCanvas::reDraw(bool) { WidgetCanvas::repaint(*this); }

QImage ParameterCanvas::bevel(Int w, Int h) { return Visual_Par_Module::f_DrawBevelGlobal(w, h); }

void ParameterCanvas::makeMenuBox()
{
    LabP = bevel(ValueLabWidth, 18);
    QPainter p(&LabP);
    // The arrow is painted into LabP itself, so ValueLab() places box and arrow as one image.
    p.drawImage(LabP.width() - 14, 5, ParameterArt::picture("SmallArr.png"));
}

void ParameterCanvas::Open()
{
    // showEvent, paintEvent and keptFace all call this, whichever comes first. Later calls must
    // not reset colours set in the meantime; they also don't pick up a changed Caption or CntType.
    if (opened_)
        return;
    opened_ = true;
    LayParCntColor = QColor(232, 232, 232);
    LayParLabColor = QColor(187, 243, 253);
    LayParCaptionColor = QColor(203, 203, 203);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    // A marker for "nothing shown yet": the next SetValue() finds a difference and goes on, even
    // if it brings the value already held.
    nValue = -999;
    layOut();
}

void ParameterCanvas::showEvent(QShowEvent*)
{
    Open();
}

void ParameterCanvas::layOut()
{
    const Int W = width();
    const Int n = static_cast<Int>(Caption.size());
    // The text width is estimated at 5.5 pixels per character, without font metrics: W = 100 and 7
    // characters give 61.5, cut to 61, then 30.
    auto centredCaption = [&] { return static_cast<Int>(std::trunc(W - 5.5 * n)) / 2; };
    switch (CntType) {
    case 6:
        CapLeft = centredCaption();
        break;
    case 0:
        makeMenuBox();
        CapLeft = centredCaption();
        break;
    case 1: {
        SetMinMax(Min, Max, false);
        const Int w = ledWidth();
        if (Align == 0) {
            KnTop = 15;
            // The LED's left edge lands on the middle of the control and the caption is centred
            // over the LED. With W = 60, w = 20 and 4 characters, KnLeft is 30 and CapLeft is 40 -
            // 11 = 29.
            KnLeft = static_cast<Int>(std::trunc((W + w) / 2.0 - w / 2.0));
            CapLeft = static_cast<Int>(std::trunc((W + w) / 2.0 - static_cast<Int>(std::trunc(5.5 * n)) / 2));
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = W - w;
        }
        break;
    }
    case 3:
        SetMinMax(Min, Max, false);
        if (HasBevel)
            LabP = bevel(ValueLabWidth, 14);
        KnLeft = (W - 50) / 2;
        CapLeft = (W - 5 * n) / 2;
        break;
    case 2:
        SetMinMax(Min, Max, false);
        if (HasBevel) {
            LabP = bevel(ValueLabWidth, 14);
        } else {
            // The shared value surface the control picks with BackValue.
            LabP = QImage(static_cast<int>(std::max<Int>(1, ValueLabWidth)), 14, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so it is cleared in case there is no surface to
            // draw.
            LabP.fill(Qt::transparent);
            if (const QImage* surface = Visual_Par_Module::surface(BackValue)) {
                QPainter p(&LabP);
                p.drawImage(0, 0, *surface);
            }
        }
        // Placed from the right edge: slider, a gap of 4, then the value box, whose left edge is
        // CapLeft. W = 200, SliderSize = 120 and ValueLabWidth = 40 give KnLeft = 80 and CapLeft =
        // 36.
        KnLeft = W - SliderSize;
        CapLeft = KnLeft - ValueLabWidth - 4;
        KnTop = Align == 0 ? 13 : 0;
        break;
    case 4:
        KnTop = 14;
        KnLeft = (W - 19) / 2;
        // KnTop has to be set before this call, because SetMinMax() derives the track length from
        // it.
        SetMinMax(Min, Max, false);
        CapLeft = (W - 5 * n) / 2;
        if (HasBevel)
            LabP = bevel(ValueLabWidth, 14);
        break;
    case 5:
        if (HasBevel) {
            LabP = bevel(ValueLabWidth, 14);
        } else {
            LabP = QImage(static_cast<int>(std::max<Int>(1, ValueLabWidth)), 14, QImage::Format_ARGB32_Premultiplied);
            LabP.fill(Qt::black);
        }
        CapLeft = centredCaption();
        // For this type KnLeft and KnTop place the value box: below the caption for Align 0, at
        // the right edge for Align 1.
        if (Align == 0) {
            KnLeft = 0;
            KnTop = 13;
        } else if (Align == 1) {
            KnLeft = W - ValueLabWidth;
            KnTop = 0;
        }
        break;
    default:
        break;
    }
}

ParameterCanvas::Int ParameterCanvas::ledWidth() const { return Visual_Par_Module::ledSwitchSize().width(); }
ParameterCanvas::Int ParameterCanvas::ledHeight() const { return Visual_Par_Module::ledSwitchSize().height(); }

// Sets the limits and the scale that goes with them. Range has two meanings: the whole span for a
// knob, but value units per pixel of thumb travel for the sliders. The held value is not limited
// here; that happens at the next SetValue().
void ParameterCanvas::SetMinMax(Int min, Int max, bool redraw)
{
    Min = min;
    Max = max;
    Offset = width() / 2 - ValueLabWidth / 2;
    switch (CntType) {
    case 1:
        // A switch has two states, whatever limits the caller passed.
        Min = 0;
        Max = 1;
        break;
    case 3:
        Range = static_cast<float>(Max - Min);
        break;
    case 4: {
        const VSliderRules rules = vSlider();
        SliderZone = height() - KnTop - rules.belowTrack;
        const Int travel = SliderZone - rules.untravelled;
        // With no room to travel Range becomes 0, which the thumb offset methods test for before
        // dividing.
        Range = travel > 0 ? static_cast<float>(static_cast<double>(Max - Min) / static_cast<double>(travel)) : 0.0f;
        break;
    }
    case 2: {
        SliderZone = SliderSize;
        // The thumb is 43 pixels long, so it can move by the rest: SliderSize 170 leaves 127, and
        // limits 0 to 127 give a Range of 1.
        const Int travel = SliderSize - 43;
        Range = travel > 0 ? static_cast<float>(static_cast<double>(Max - Min) / static_cast<double>(travel)) : 0.0f;
        break;
    }
    default:
        break;
    }
    if (redraw)
        reDraw(false);
}

ParameterCanvas::Int ParameterCanvas::clampToRange(Int v) const
{
    // std::clamp is undefined when the limits are reversed, so the value passes through unchanged.
    if (Max < Min)
        return v;
    return std::clamp(v, Min, Max);
}

bool ParameterCanvas::SetValue(Int v)
{
    // A value outside the range (a stored image, a stale host) is shown at the range's end. Kept
    // as it came, one below the range would leave the previous value on show while the control
    // holds another, one above it would put the thumb off its track, and neither could be
    // stepped back into the range (every step from there lands outside it too).
    v = clampToRange(v);
    mValue = v;
    // mValue is already stored at this point, so a repeated value still brings it back in line
    // with nValue; just the redraw is skipped.
    if (v == nValue)
        return true;
    nValue = v;
    if (CntType == 1) {
        ValueLabel = v > 0 ? "ON" : "OFF";
        return true;
    }
    if (CntType != 6)
        reDraw(false);
    return true;
}

// Takes the pop-up's choice. A value outside the limits is dropped, not limited, and neither
// mValue nor nValue is written here: the redraw shows what the ValueChanged handler has set.
void ParameterCanvas::PutValue(Int v)
{
    if (v < Min || v > Max)
        return;
    if (ValueChanged)
        ValueChanged(v);
    reDraw(false);
}

void ParameterCanvas::Increment(Int step)
{
    const Int n = mValue + step;
    // A step past an end is dropped whole, not shortened: at 9 in a range of 0 to 10, a step of 5
    // leaves 9.
    if (n < Min || n > Max || n == mValue)
        return;
    mValue = n;
    if (CntType != -1 && CntType != 6 && ValueChanged)
        ValueChanged(n);
}

// Stores and announces a dragged value without a range test, so callers limit it first. nValue
// keeps the old value until SetValue() is called.
void ParameterCanvas::report(Int v)
{
    mValue = v;
    if (ValueChanged)
        ValueChanged(v);
}

ParameterCanvas::Int ParameterCanvas::GetValueH(Int px) const
{
    const double t = std::trunc(px - 20.5);
    // With Min = 0 and Range = 0.5, px = 120 gives 99 steps and the value 49. A px left of the
    // grip point gives less than Min, which drag() limits.
    return Min + static_cast<Int>(std::floor(t * static_cast<double>(Range)));
}

ParameterCanvas::Int ParameterCanvas::GetValueV(Int py) const
{
    const double t = std::trunc(static_cast<double>(py) - vSlider().grip);
    // Counted down from Max, because y grows downward and the top of the track stands for the
    // highest value.
    return Max - static_cast<Int>(std::floor(t * static_cast<double>(Range)));
}

// Unlike GetValueH and GetValueV, this returns a distance from Min, and drag() adds Min. Range 145
// with a travel of 100 degrees gives 145 / 290 * 100 = 50.
ParameterCanvas::Int ParameterCanvas::GetValueK(Int x, Int y) const
{
    const Int c = width() / 2;
    // The centre names no angle: the shown value stays. Counted as the start of the travel, a
    // circular drag passing over the centre pixel would send the range's minimum.
    if (x == c && y == c)
        return nValue - Min;
    return static_cast<Int>(std::trunc(Range / 290.0f * CanvasSupport::knobTravel(x, y, c)));
}

// Pixels of linear drag per unit, chosen by Max alone: 15 for Max = 10, 2 for Max = 50, 1 for Max
// = 127, so short ranges don't race.
ParameterCanvas::Int ParameterCanvas::knobDivisor() const { return Max < 15 ? 15 : (Max < 60 ? 2 : 1); }

double ParameterCanvas::knobAngle() const
{
    if (Range == 0)
        return 0;
    const float perUnit = 290.0f / Range;
    // Min maps to 0 and Max to 290 degrees; in a range of 0 to 100 the value 50 gives 290 - 50 *
    // 2.9 = 145.
    return 290.0f - (Range - static_cast<float>(mValue - Min)) * perUnit;
}

double ParameterCanvas::thumbOffsetH() const
{
    // Dividing by units per pixel gives pixels: with limits 0 to 100 and Range 0.5, the value 50
    // puts the thumb 100 pixels along.
    return Range == 0 ? 0.0 : static_cast<double>(mValue - Min) / static_cast<double>(Range);
}

double ParameterCanvas::thumbOffsetV() const
{
    // Measured from Max, so the highest value has offset 0, at the top.
    return Range == 0 ? 0.0 : static_cast<double>(Max - mValue) / static_cast<double>(Range);
}

void ParameterCanvas::PopCnt(Int x, Int y) { openValuePopup(x, y, window()); }

void ParameterCanvas::openValuePopup(Int x, Int y, QWidget* window)
{
    if (CntType == 1)
        return;
    const bool box = CntType == 0 || (CntType >= 2 && CntType <= 5);
    const Int f = box ? ValueLabWidth + 40 : 0;
    ParameterSeams::PopupRequest r;
    r.code = popupCode();
    r.index = popupIndex();
    r.width = f;
    // x and y are relative to this control; adding its own position makes them relative to its
    // parent. For box types f - ValueLabWidth comes to 40, for the others to -ValueLabWidth.
    r.left = x + this->x() + f - ValueLabWidth;
    r.top = y + this->y();
    // The pop-up may outlive the control (its window closed meanwhile).
    r.apply = [self = QPointer<ParameterCanvas>(this)](Int v) {
        if (self)
            self->PutValue(v);
    };
    describeForPopup(r);
    // Set after describeForPopup(), which fills in window() and would otherwise overwrite the
    // window passed in.
    r.window = window;
    ParameterSeams::showValuePopup(r);
}

void ParameterCanvas::describeForPopup(ParameterSeams::PopupRequest& r) const
{
    r.min = Min;
    r.max = Max;
    r.value = mValue;
    r.param = Param;
    r.domain = Domain;
    r.mixP = MixP;
    r.cntType = CntType;
    r.valueLabWidth = ValueLabWidth;
    r.window = window();
}

// ---- input ----

bool ParameterCanvas::press(Int x, Int y)
{
    // The result decides whether the gesture goes on: mousePressEvent keeps it in pressTaken_, and
    // after false no drag or release follows.
    switch (CntType) {
    case 0:
        if (Align == 0 && y < 14)
            return false;
        if (Align == 1 && x < width() - LabP.width())
            return false;
        if (ShowMenu)
            ShowMenu();
        return false;
    case 1:
        // The switch waits for release(), which tests the same rectangle, so sliding off before
        // letting go cancels the click.
        return x >= KnLeft && x <= KnLeft + ledWidth() && y >= KnTop && y <= KnTop + ledHeight();
    case 5:
        if ((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)) {
            // The start value and start x from which drag() computes. Types 2 and 4 must not store
            // a start value here, since for them BackValue picks the label surface.
            BackValue = mValue;
            KnobIndex = x;
            return true;
        }
        return false;
    case 3: {
        // Mode 1 turns the knob by the pointer's angle and needs no start value; mode 0 is a
        // linear drag measured from the value at the press.
        const Int mode = Win_Manage_Module::Pref_Control[2];
        if (mode == 1)
            return true;
        if (mode == 0) {
            BackValue = mValue;
            sValue = y;
            return true;
        }
        return false;
    }
    case 2:
        if (x < KnLeft || y < KnTop)
            return false;
        reDraw(false);
        DownB = 1;
        return true;
    case 4:
        if (y < KnTop)
            return false;
        // A press below the track is accepted without pushing the thumb down, so that release()
        // can open the pop-up from the value strip.
        if (y > KnTop + SliderZone)
            return true;
        reDraw(false);
        // Shifts the thumb one pixel right and down in later paintings, until release() clears it.
        DownB = 1;
        return true;
    default:
        return false;
    }
}

void ParameterCanvas::drag(Int x, Int y)
{
    switch (CntType) {
    case 3: {
        // Cur_Y still holds the press position: a gesture begun on the value label below the face
        // must not turn the knob.
        if (Cur_Y > 63)
            return;
        const Int mode = Win_Manage_Module::Pref_Control[2];
        if (mode == 1) {
            const Int v = clampToRange(GetValueK(x, y) + Min);
            const double mid = (Max + Min) / 2.0;
            // Stops a jump across the gap between the two end stops. At 100 in a range of 0 to
            // 100, a pointer that slips past the end and yields 3 is ignored, as 3 is below the
            // middle, 50.
            if (v == nValue || (nValue == Max && v < mid) || (nValue == Min && v > mid))
                return;
            report(v);
        } else if (mode == 0) {
            const double d = static_cast<double>(knobDivisor());
            // Up and right both raise the value. With a divisor of 1, moving 10 up and 5 right
            // adds 15. Working from the press point rather than the last move keeps rounding from
            // adding up.
            Int v = BackValue - static_cast<Int>(std::trunc((y - Cur_Y) / d)) - static_cast<Int>(std::trunc(-(x - Cur_X) / d));
            v = clampToRange(v);
            // mValue is tested too, because report() leaves nValue alone and the same value would
            // otherwise be sent again with each small move.
            if (v == nValue || v == mValue)
                return;
            report(v);
        }
        return;
    }
    case 2: {
        const Int v = clampToRange(GetValueH(x - KnLeft));
        if (v != nValue)
            report(v);
        return;
    }
    case 4: {
        if (Cur_Y > height() - vSlider().valueStrip)
            return;
        const Int v = clampToRange(GetValueV(y - KnTop));
        if (v != nValue)
            report(v);
        return;
    }
    case 5: {
        // A move event without real movement must not spoil a click, which release() recognises by
        // the unchanged position.
        if (x == Cur_X && y == Cur_Y)
            return;
        // An impossible position marks the gesture as a drag, so release() opens no pop-up even if
        // the pointer returns to where it started.
        Cur_X = Cur_Y = 10000;
        const Int v = clampToRange(BackValue + (x - KnobIndex));
        if (v != nValue)
            report(v);
        return;
    }
    default:
        return;
    }
}

void ParameterCanvas::release(Int x, Int y)
{
    // Cleared before the redraws below so that they paint the thumb in its raised position.
    DownB = 0;
    switch (CntType) {
    case 3:
        // The pop-up opens when both the press and the release fall on the value label under the
        // knob.
        if (Cur_Y > 63 && y > 63 && y < 76 && x > 0 && x < width() && Pop_Cnt)
            Pop_Cnt();
        return;
    case 5:
        if (x == Cur_X && y == Cur_Y && Pop_Cnt)
            Pop_Cnt();
        return;
    case 1:
        if (x >= KnLeft && x <= KnLeft + ledWidth() && y >= KnTop && y <= KnTop + ledHeight())
            Increment(mValue < 1 ? 1 : -1);
        else
            reDraw(false);
        return;
    case 2:
        reDraw(false);
        return;
    case 4:
        if (Cur_Y > height() - vSlider().valueStrip && y < height() && x > 0 && x < width() && Pop_Cnt)
            Pop_Cnt();
        reDraw(false);
        return;
    default:
        return;
    }
}

void ParameterCanvas::wheel(int deltaDown)
{
    if (ControlIndex == -1)
        return;
    const Int p = Win_Manage_Module::Pref_Control[0];
    // The step follows the sign of deltaDown; near an end, Increment() drops a step that would
    // overshoot.
    if (deltaDown < 0)
        Increment(-p);
    else if (deltaDown > 0)
        Increment(p);
}

void ParameterCanvas::mousePressEvent(QMouseEvent* e)
{
    // Cleared first, so a contextual press, which returns early, can't leave an earlier gesture
    // active.
    pressTaken_ = false;
    if (CanvasSupport::isContextual(e)) {
        if (Right_Click)
            Right_Click();
        e->ignore();
        return;
    }
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const int64_t x = at.x, y = at.y;
    Cur_X = x;
    Cur_Y = y;
    pressTaken_ = press(x, y);
    if (pressTaken_)
        e->accept();
    else
        e->ignore();
}

void ParameterCanvas::mouseMoveEvent(QMouseEvent* e)
{
    if (!pressTaken_ || e->buttons() == Qt::NoButton)
        return;
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const int64_t x = at.x, y = at.y;
    drag(x, y);
}

void ParameterCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (!pressTaken_)
        return;
    // Cleared before release(), which may call out to Pop_Cnt; moves that arrive meanwhile are
    // then not taken for a drag.
    pressTaken_ = false;
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const int64_t x = at.x, y = at.y;
    release(x, y);
}

void ParameterCanvas::wheelEvent(QWheelEvent* e)
{
    // Left ignored, so Qt offers the event to the parent as well, even when the value was stepped.
    e->ignore();
    const int down = CanvasSupport::wheelDown(e);
    wheel(down);
}

// ---- painting ----

void ParameterCanvas::paintEvent(QPaintEvent*)
{
    Open();
    QPainter p(this);
    if (keepFace_)
        paintFace(p);
    else
        Repaint(p);
}

void ParameterCanvas::faceKey(std::vector<Int>& numbers, std::string& texts) const
{
    // The state the kept picture is compared by; a change in one of these values makes keptFace()
    // draw again. Range goes in by its bits, so small fractions are not lost, and LabP by its
    // cache key instead of its pixels.
    numbers = {mValue,
               Min,
               Max,
               CntType,
               width(),
               height(),
               static_cast<Int>(devicePixelRatioF() * 1000),
               KnLeft,
               KnTop,
               CapLeft,
               Align,
               SliderZone,
               static_cast<Int>(SliderColor.rgba()),
               static_cast<Int>(LayParCaptionColor.rgba()),
               static_cast<Int>(LayParCntColor.rgba()),
               static_cast<Int>(LayParLabColor.rgba()),
               LayParCntFontSize,
               HasBevel ? 1 : 0,
               Offset,
               ValueLabWidth,
               DownB,
               KnobType,
               static_cast<Int>(LabP.cacheKey()),
               static_cast<Int>(std::bit_cast<int32_t>(Range))};
    texts = Caption;
    // The zero byte keeps the two texts apart: without it "AB" with "C" would equal "A" with "BC".
    texts += '\0';
    texts += ValueLabel;
}

const QImage* ParameterCanvas::keptFace()
{
    if (!keepFace_)
        return nullptr;
    // The layout must exist before the key is taken, since it sets many of the keyed fields.
    Open();
    faceKey(keyNumbers_, keyTexts_);
    if (face_.isNull() || keyNumbers_ != faceNumbers_ || keyTexts_ != faceTexts_) {
        const qreal ratio = devicePixelRatioF();
        // The picture is drawn again in place while the size stays.
        if (face_.size() != size() * ratio || face_.devicePixelRatio() != ratio) {
            face_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            // The image is sized in device pixels, but the ratio lets Repaint() keep logical
            // coordinates: 80 x 60 at ratio 2 is stored as 160 x 120.
            face_.setDevicePixelRatio(ratio);
        }
        face_.fill(Qt::transparent);
        QPainter g(&face_);
        Repaint(g);
        g.end();
        // Kept as the drawing left it (the caption and value text it stored).
        faceKey(faceNumbers_, faceTexts_);
    }
    return &face_;
}

// Call this with keepFace_ set; otherwise keptFace() returns null, which is dereferenced here.
void ParameterCanvas::paintFace(QPainter& painter) { painter.drawImage(QPoint(0, 0), *keptFace()); }

void ParameterCanvas::Repaint(QPainter& g)
{
    switch (CntType) {
    case 0:
    case 5:
        SetCaption(g, Caption);
        ValueLab(g, ValueLabel);
        break;
    case 1:
        SetCaption(g, Caption);
        PaintLed(g);
        break;
    case 2:
        SetCaption(g, Caption);
        PaintSlidH(g);
        ValueLab(g, ValueLabel);
        break;
    case 3:
        SetCaption(g, Caption);
        PaintKnob(g);
        ValueLab(g, ValueLabel);
        break;
    case 4:
        SetCaption(g, Caption);
        PaintSlidV(g);
        ValueLab(g, ValueLabel);
        break;
    default:
        break;
    }
}

void ParameterCanvas::SetCaption(QPainter& g, const std::string& text)
{
    Caption = text;
    g.setFont(CanvasSupport::arial(11));
    g.setPen(LayParCaptionColor);
    const QString t = QString::fromStdString(text);
    // The y values are text baselines. Types 3 and 4 ignore Align; the others draw no caption
    // unless it is 0 or 1.
    switch (CntType) {
    case 0:
    case 1:
    case 5:
    case 6:
        if (Align == 0)
            g.drawText(QPointF(static_cast<double>(CapLeft), 8), t);
        else if (Align == 1)
            g.drawText(QPointF(0, 13), t);
        break;
    case 2:
        if (Align == 0)
            g.drawText(QPointF(static_cast<double>(CapLeft + 5), 8), t);
        else if (Align == 1)
            g.drawText(QPointF(0, 13), t);
        break;
    case 3:
    case 4:
        g.drawText(QPointF(static_cast<double>(CapLeft), 8), t);
        break;
    default:
        break;
    }
}

void ParameterCanvas::ValueLab(QPainter& g, const std::string& text)
{
    ValueLabel = text;
    const Int n = static_cast<Int>(text.size());
    // Centres the text at an estimated 6 pixels per character: width 40 and 3 characters give (40
    // - 18) / 2 = 11.
    const Int x0 = static_cast<Int>(std::trunc((ValueLabWidth - 6.0 * n) / 2));
    const QString t = QString::fromStdString(text);
    if (CntType == 0) {
        g.setFont(CanvasSupport::arial(11));
        g.setPen(LayParLabColor);
        if (Align == 0) {
            g.drawImage(0, 14, LabP);
            g.drawText(QPointF(5, 27), t);
        } else if (Align == 1) {
            const int bx = width() - LabP.width();
            g.drawImage(bx, 0, LabP);
            g.drawText(QPointF(bx + 5, 13), t);
        }
        return;
    }
    if (CntType < 2 || CntType > 5)
        return;
    g.setFont(CanvasSupport::arial(LayParCntFontSize));
    g.setPen(LayParCntColor);
    switch (CntType) {
    case 2:
        g.drawImage(static_cast<int>(CapLeft), static_cast<int>(KnTop + 2), LabP);
        g.drawText(QPointF(std::trunc(CapLeft + (ValueLabWidth - 6.0 * n) / 2), static_cast<double>(KnTop + 13)), t);
        break;
    case 3:
        if (HasBevel)
            g.drawImage(QPointF((width() - LabP.width()) / 2.0, 63), LabP);
        g.drawText(QPointF(static_cast<double>(Offset + x0), 74), t);
        break;
    case 4:
        if (HasBevel) {
            g.drawImage(QPointF((width() - LabP.width()) / 2.0, height() - 14), LabP);
        } else if (const QImage* surface = Visual_Par_Module::surface(BackValue)) {
            // The shared value surface the control picks with BackValue.
            g.drawImage(0, height() - 14, *surface);
        }
        g.drawText(QPointF(static_cast<double>(Offset + x0), height() - 3), t);
        break;
    case 5:
        g.drawImage(static_cast<int>(KnLeft), static_cast<int>(KnTop + 2), LabP);
        g.drawText(QPointF(static_cast<double>(KnLeft + x0), static_cast<double>(KnTop + 13)), t);
        break;
    default:
        break;
    }
}

const QImage& ParameterCanvas::sliderTrack(bool horizontal)
{
    const QImage& c = ParameterArt::picture(horizontal ? "slidHP_C.bmp" : "slidVP_C.bmp");
    const QImage& start = ParameterArt::picture(horizontal ? "slidHP_L.bmp" : "slidVP_T.bmp");
    const QImage& end = ParameterArt::picture(horizontal ? "slidHP_R.bmp" : "slidVP_B.bmp");
    // The track is rebuilt when its direction, length, colour or one of the slice images changes;
    // the thumb is not part of it, so moving the thumb reuses the track.
    const std::array<qint64, 6> key = {horizontal ? 1 : 0, SliderZone, static_cast<qint64>(SliderColor.rgba64()),
                                       c.cacheKey(), start.cacheKey(), end.cacheKey()};
    if (!track_.isNull() && key == trackKey_)
        return track_;
    const int along = static_cast<int>(SliderZone);
    track_ = horizontal ? QImage(along, 19, QImage::Format_ARGB32_Premultiplied)
                        : QImage(19, along, QImage::Format_ARGB32_Premultiplied);
    track_.fill(SliderColor);
    QPainter p(&track_);
    for (Int i = 20; i <= SliderZone - 20; ++i)
        horizontal ? p.drawImage(static_cast<int>(i), 7, c) : p.drawImage(7, static_cast<int>(i), c);
    // The caps go on after the repeated slice because the end cap shares its first pixel. For
    // SliderZone = 120 the slice fills 20 to 100, and the caps cover 15 to 19 and 100 to 104.
    horizontal ? p.drawImage(15, 7, start) : p.drawImage(7, 15, start);
    horizontal ? p.drawImage(along - 20, 7, end) : p.drawImage(7, along - 20, end);
    trackKey_ = key;
    return track_;
}

void ParameterCanvas::PaintSlidH(QPainter& g)
{
    if (SliderZone <= 0)
        return;
    // A copy, so that the thumb is painted on B and the kept track stays bare for the next
    // painting.
    QImage B = sliderTrack(true);
    QPainter p(&B);
    p.drawImage(QPointF(thumbOffsetH() + 1 + DownB, 1.0 + DownB), ParameterArt::thumbH());
    p.end();
    g.drawImage(static_cast<int>(KnLeft), static_cast<int>(KnTop), B);
}

void ParameterCanvas::PaintSlidV(QPainter& g)
{
    if (SliderZone <= 0)
        return;
    QImage B = sliderTrack(false);
    QPainter p(&B);
    p.drawImage(QPointF(1.0 + DownB, thumbOffsetV() + 1 + DownB), ParameterArt::thumbV());
    p.end();
    g.drawImage(static_cast<int>(KnLeft), static_cast<int>(KnTop), B);
    paintSliderScale(g);
}

void ParameterCanvas::paintSliderScale(QPainter& g)
{
    const double y0 = KnTop + 23;
    // Sixteen steps over the track less 40 pixels: SliderZone = 200 gives a step of 10, with the
    // middle mark at KnTop + 103.
    const float s = static_cast<float>(SliderZone - 40) / 16.0f;
    const double x = static_cast<double>(KnLeft + 19);
    g.setPen(QColor(224, 224, 224));
    for (int j = 1; j <= 14; ++j)
        g.drawLine(QPointF(x, y0 + j * s), QPointF(x + 3, y0 + j * s));
    for (int j : {0, 4, 12, 15})
        g.drawLine(QPointF(x, y0 + j * s), QPointF(x + 6, y0 + j * s));
    g.setPen(QColor(255, 167, 79));
    // Drawn last, so the coloured middle mark covers the grey tick at step 8.
    g.drawLine(QPointF(x, y0 + 8 * s), QPointF(x + 6, y0 + 8 * s));
}

void ParameterCanvas::PaintKnob(QPainter& g)
{
    const double angle = knobAngle();
    KnobIndex = ParameterArt::knobFrame(angle);
    // The 46-pixel face spans y 14 to 60 and so stays clear of the value label at 63.
    ParameterArt::paintKnob(g, KnobType, KnLeft, 14, angle);
}

void ParameterCanvas::PaintLed(QPainter& g)
{
    // Without an image for this value just the caption appears.
    if (const QImage* led = Visual_Par_Module::led(Visual_Par_Module::kLedRed, mValue))
        g.drawImage(static_cast<int>(KnLeft), static_cast<int>(KnTop), *led);
}
