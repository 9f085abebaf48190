/*
 * Draws a row of like controls, one per column of Cwspace pixels, and turns mouse, wheel and key
 * input into value changes. CntType picks the kind for the whole row, and most methods branch on
 * it. Input sets CUR, the column being worked on, then stores the new value in mValue and reports
 * it through ValueChanged; SetValue is what renews the label and nValue, the value last labelled.
 * Initialize has to run before the first paint of a kind with a value field, because it prepares
 * LabP along with the layout and scale.
 */
#include "controls/ParControlRow.h"
#include "platform/Exceptions.h"

#include "platform/EventLoop.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ParameterArt.h"
#include "controls/ParameterCanvas.h"
#include "controls/Visual_Par_Module.h"
#include "model/MtnClass.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

ParControlRow::ParControlRow(QWidget* parent) : QWidget(parent), ControlIndex(CanvasSupport::kLoneControl)
{
    setFocusPolicy(Qt::ClickFocus);
    // Without tracking, moves with no button held would not arrive, and both Pop_Cnt and the
    // wheel's msX depend on them.
    setMouseTracking(true);
    resize(944, 114);
}

// Type 69 is a percentage with any negative value read as "PRG". Type 116 is a level offset by 96,
// so 96 gives "0 dB", 90 gives "-6 dB" and only -1 gives "PRG". Other types show the bare number.
std::string ParControlRow::setupLabel(Int type, Int value)
{
    if (type == 69)
        return value < 0 ? "PRG" : std::to_string(value) + "%";
    if (type == 116)
        return value == -1 ? "PRG" : std::to_string(value - 96) + " dB";
    return std::to_string(value);
}

// A bevel wins over the host's eraser. With neither, LabP stays as it was, and ValueLab raises if
// it is still null.
void ParControlRow::valueBackground()
{
    if (HasBevel) {
        LabP = ParameterCanvas::bevel(ValueLabWidth, 14);
    } else if (MakeEraser) {
        MakeEraser(ValueLabWidth, 14);
    }
}

void ParControlRow::Initialize()
{
    BUFF = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    BUFF.fill(Qt::transparent);
    LayParCntColor = QColor(232, 232, 232);
    LayParLabColor = QColor(187, 243, 253);
    LayParCaptionColor = QColor(203, 203, 203);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    // The event loop has a turn after each entry.
    {
        platform::LongLoop loop;
        // NumbOfControls is the index of the last column, not a count, hence the inclusive test;
        // kSlots keeps the loop inside the arrays.
        for (Int i = 0; i <= NumbOfControls && i < kSlots; ++i) {
            // A marker that ordinary values differ from, so the first SetValue of a column counts
            // as a change and writes its label.
            nValue[static_cast<std::size_t>(i)] = -999;
            loop.yield();
        }
    }
    const Int n = static_cast<Int>(Caption.size());
    switch (CntType) {
    case 0: {
        LabP = ParameterCanvas::bevel(ValueLabWidth, 18);
        QPainter p(&LabP);
        p.drawImage(LabP.width() - 14, 5, ParameterArt::picture("SmallArr.png"));
        // Centres the caption by estimate, at 5.5 pixels per byte: with CWidth 80 and six letters,
        // trunc(80 - 33) / 2 = 23. The other kinds reckon with 5 pixels.
        CapLeft = static_cast<Int>(std::trunc(CWidth - n * 5.5)) / 2;
        break;
    }
    case 1:
        SetMinMax(Min, Max, false);
        break;
    case 3:
        SetMinMax(Min, Max, false);
        valueBackground();
        KnLeft = (CWidth - 50) / 2;
        CapLeft = (CWidth - n * 5) / 2;
        break;
    case 4:
        SetMinMax(Min, Max, false);
        KnTop = 16;
        KnLeft = (CWidth - 19) / 2;
        // The slider's scale is worked out from KnTop, so this must follow the assignment of 16
        // above. In a row 114 pixels high SliderZone becomes 114 - 16 - 16 = 82 and the thumb's
        // travel 114 - 16 - 59 = 39.
        SetMinMax(Min, Max, false);
        CapLeft = (CWidth - n * 5) / 2;
        valueBackground();
        break;
    case 5:
        valueBackground();
        KnLeft = 0;
        CapLeft = static_cast<Int>(std::trunc(CWidth - n * 5.5)) / 2;
        // Align 0 puts the value field under the caption, Align 1 at the column's right edge;
        // press() tests against the same KnLeft and KnTop.
        if (Align == 0) {
            KnLeft = 0;
            KnTop = 13;
        } else if (Align == 1) {
            KnLeft = CWidth - ValueLabWidth;
            KnTop = 0;
        }
        break;
    case 6:
        CapLeft = (CWidth - n * 5) / 2;
        break;
    default:
        break;
    }
}

// Range means different things by kind: for a knob (3) the whole span of values, for a slider (4)
// the values per pixel of travel, for instance 127 / 39 = 3.26. Kind 1 ignores the arguments and
// is held to 0 and 1. Call it again after changing the height, KnTop or CWidth, since the results
// are stored.
void ParControlRow::SetMinMax(Int min, Int max, bool redraw)
{
    Min = min;
    Max = max;
    Offset = CWidth / 2 - ValueLabWidth / 2;
    if (CntType == 1) {
        Min = 0;
        Max = 1;
    } else if (CntType == 3) {
        Range = static_cast<float>(max - min);
    } else if (CntType == 4) {
        SliderZone = height() - KnTop - 16;
        const Int travel = height() - KnTop - 59;
        // A row too short for the thumb's travel gets no scale rather than a division by zero.
        Range = travel > 0 ? static_cast<float>(static_cast<double>(max - min) / static_cast<double>(travel)) : 0.0f;
    }
    if (redraw)
        reDraw(false);
}

// The first eight pixels of a column belong to no control. With Cwspace 60, x 67 gives -1 and x 68
// gives column 1.
ParControlRow::Int ParControlRow::FindIndex(Int x) const
{
    if (Cwspace <= 0 || x < 0)
        return -1;
    const Int c = x / Cwspace;
    if (x - c * Cwspace <= 7)
        return -1;
    // The column under x, whether or not a control stands there: a caller that needs one checks
    // the column against NumbOfControls.
    return c;
}

// Takes a value from the host without reporting it back, so a host may call it from within
// ValueChanged without starting a loop.
void ParControlRow::SetValue(Int index, Int value)
{
    if (!valid(index))
        return;
    const auto i = static_cast<std::size_t>(index);
    mValue[i] = value;
    // mValue is already stored at this point. A value below Min therefore moves the control but
    // keeps the old label, and an unchanged one costs no repaint.
    if (value < Min || nValue[i] == value)
        return;
    nValue[i] = value;
    switch (ParamType) {
    case 0: ValueLabel[i] = std::to_string(value); break;
    case 1: ValueLabel[i] = std::to_string(value) + " dB"; break;
    // A column marked in dBt shows percent; the rest show a level offset by 96, where 100 reads "4
    // dB" and 0 reads "OFF".
    case 2:
        if (dBt[i] != 0)
            ValueLabel[i] = std::to_string(value) + " %";
        else
            ValueLabel[i] = value == 0 ? "OFF" : std::to_string(value - 96) + " dB";
        break;
    case 3: ValueLabel[i] = setupLabel(CaptionType == 69 ? 69 : 116, value); break;
    default: break;
    }
    reDrawRect(index * Cwspace, 0, Cwspace, height(), false);
}

// Offers the value to the host and stores nothing here: the column shows it only once the host
// sets it, for example with SetValue. Values outside Min to Max are dropped, not clamped.
void ParControlRow::PutValue(Int index, Int value)
{
    if (!valid(index) || value < Min || value > Max)
        return;
    if (ValueChanged)
        ValueChanged(index, value);
    reDrawRect(index * Cwspace, 0, Cwspace, height(), false);
}

void ParControlRow::Increment(Int index, Int step)
{
    if (!valid(index))
        return;
    const auto i = static_cast<std::size_t>(index);
    const Int n = mValue[i] + step;
    // A percent column ends at 100 whatever the row's Max is.
    const Int top = dBt[i] == 1 ? 100 : Max;
    // A step that would pass an end is refused whole: at 126 with a top of 127, a step of 2 leaves
    // 126.
    if (n < Min || n > top || n == mValue[i])
        return;
    mValue[i] = n;
    // mValue is stored before the host hears of it, so a host that reads the row in the callback
    // finds the new value. Kind -1 changes silently.
    if (CntType != -1 && ValueChanged)
        ValueChanged(index, n);
    reDraw(false);
}

// Scales the knob's travel, 290 for a full turn, to 100 percent or to the row's Range. A travel of
// 200 gives 68 in a percent column and 87 with a Range of 127. The result counts from zero; drag()
// adds Min and clamps.
ParControlRow::Int ParControlRow::GetValueK(Int index, Int x, Int y) const
{
    const Int c = CWidth / 2;
    const float a = CanvasSupport::knobTravel(x, y, c);
    const bool percent = valid(index) && dBt[static_cast<std::size_t>(index)] == 1;
    const float factor = percent ? 100.0f / 290.0f : Range / 290.0f;
    return static_cast<Int>(std::trunc(a * factor));
}

// Inverse of the thumb's place, with y counted from KnTop and 20.5 the distance to the thumb's
// middle. With Max 127 and Range 3.26, y 30 gives trunc(9.5) = 9 pixels, floor(29.3) = 29 and so
// 98. Above the travel the result exceeds Max, so the caller has to clamp.
ParControlRow::Int ParControlRow::GetValueV(Int y) const
{
    return Max - static_cast<Int>(std::floor(std::trunc(y - 20.5) * static_cast<double>(Range)));
}

void ParControlRow::reDraw(bool) { update(); }

void ParControlRow::reDrawRect(Int x, Int y, Int w, Int h, bool)
{
    update(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
}

// ---- input ----

QRect ParControlRow::ledRect(Int index) const
{
    // The LED a column draws (its column's left + 19, KnTop), its edges included: the press and
    // the release test that same place. Tested at KnLeft for every column instead, only the LED
    // of the column standing there could ever be switched.
    const QSize led = Visual_Par_Module::ledSwitchSize();
    return QRect(static_cast<int>(index * Cwspace + 19), static_cast<int>(KnTop), led.width() + 1, led.height() + 1);
}

// Needs a valid CUR, as it indexes without a check. nValue is left alone: it follows when the host
// answers with SetValue.
void ParControlRow::report(Int v)
{
    mValue[static_cast<std::size_t>(CUR)] = v;
    if (ValueChanged)
        ValueChanged(CUR, v);
}

// Returns true when the moves and the release that follow belong to this row. On false the event
// is passed on, yet CUR may stay set, and the arrow keys then act on that column.
bool ParControlRow::press(Int x, Int y, bool contextual)
{
    CUR = FindIndex(x);
    if (CUR == -1)
        return false;
    // A press right of the last control is on none: taken, it would edit a column the row does
    // not show and hand that value to the host as an edit of a control that is not there.
    if (!valid(CUR)) {
        CUR = -1;
        return false;
    }
    const auto i = static_cast<std::size_t>(CUR);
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
        // The press only claims the mouse; release() does the switching, and only if the pointer
        // is still on the LED.
        return ledRect(CUR).contains(static_cast<int>(x), static_cast<int>(y));
    case 5:
        if ((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)) {
            BackValue[i] = mValue[i];
            // For this kind KnobIndex holds the x where the drag began. Knob rows use the same
            // field for the picture frame, but a row has a single kind, so the two don't meet.
            KnobIndex = x;
            return true;
        }
        return false;
    case 3:
    case 6: {
        // The band of the FX name box. ClickFX marks the press as a click on it, which stops
        // drag() from turning the knob.
        if (ifAux == 13 && y > 13 && y < 23) {
            ClickFX = true;
            return true;
        }
        // Preference 1 drags the knob in a circle and needs no starting point; 0 drags in a
        // straight line from the values saved here. Any other setting refuses the press.
        const Int mode = Win_Manage_Module::Pref_Control[2];
        if (mode == 1)
            return true;
        if (mode == 0) {
            Cur_X = x;
            Cur_Y = y;
            sValue = y;
            BackValue[i] = mValue[i];
            return true;
        }
        return false;
    }
    case 4: {
        if (y < KnTop || y > KnTop + SliderZone)
            return false;
        // A contextual click moves the value one step towards the pointer and starts no drag. With
        // KnTop 16, Max 127, Range 3.26 and value 98 the thumb's top is 9 + 16 = 25 and its middle
        // 45.5, so y 45 steps up and y 46 steps down.
        if (contextual) {
            const double thumbTop = (Range != 0 ? std::trunc((Max - mValue[i]) / static_cast<double>(Range) + 1) : 1) + KnTop;
            Increment(CUR, thumbTop + 20.5 > y ? 1 : -1);
            return false;
        }
        reDraw(false);
        // Shifts the thumb by one pixel while it is held. Setting it after reDraw is fine, because
        // update() only schedules the paint.
        DownB = 1;
        return true;
    }
    default:
        return false;
    }
}

// Works on the column of the press, even when the pointer has since left it.
void ParControlRow::drag(Int x, Int y)
{
    if (!valid(CUR))
        return;
    const auto i = static_cast<std::size_t>(CUR);
    switch (CntType) {
    case 3: {
        if (ClickFX)
            return;
        const Int mode = Win_Manage_Module::Pref_Control[2];
        if (mode == 1) {
            // The pointer is made relative to this column and to the knob's top, which lies ifAux
            // lower, before its travel is measured.
            Int v = GetValueK(CUR, x - Cwspace * CUR, y - ifAux) + Min;
            if (dBt[i] == 1) {
                v = std::clamp<Int>(v, 0, 100);
                // Stops the knob from leaping across the gap between its ends: standing at 100, a
                // pointer that crosses over and yields 3 is ignored until it comes back to 50 or
                // more.
                if (v == nValue[i] || (nValue[i] == 100 && v < 50) || (nValue[i] == 0 && v > 50))
                    return;
            } else {
                // std::clamp needs its upper bound not below the lower one; the inner max
                // guarantees that when Max is less than Min, and the value then settles at Min.
                v = std::clamp(v, Min, std::max(Min, Max));
                const double mid = (Max + Min) / 2.0;
                if (v == nValue[i] || (nValue[i] == Max && v < mid) || (nValue[i] == Min && v > mid))
                    return;
            }
            report(v);
        } else if (mode == 0) {
            // Pixels per step: 15 for a Max under 15, 2 for a Max under 60, otherwise 1. Up and
            // right both raise the value: from 40 with a Max of 100, ten pixels up and five right
            // give 40 + 10 + 5 = 55.
            const double d = Max < 15 ? 15 : (Max < 60 ? 2 : 1);
            Int v = BackValue[i] - static_cast<Int>(std::trunc((y - Cur_Y) / d)) - static_cast<Int>(std::trunc(-(x - Cur_X) / d));
            if (dBt[i] == 1) {
                if (v > Max)
                    v = 100;
                if (v < Min)
                    v = 0;
                // A level on the fixed 0-100 scale never goes past 100, also in a row whose
                // range reaches higher (the rotary drag holds it there too): held only to the
                // row's Max, a linear drag would send the instrument a level above 100 percent.
                v = std::min<Int>(v, 100);
            } else {
                v = std::clamp(v, Min, std::max(Min, Max));
            }
            // Comparing with mValue too avoids reporting the same value again when the host hasn't
            // yet answered with SetValue.
            if (v == nValue[i] || v == mValue[i])
                return;
            report(v);
        }
        return;
    }
    case 4: {
        const Int v = std::clamp(GetValueV(y - KnTop), Min, std::max(Min, Max));
        if (v != nValue[i])
            report(v);
        return;
    }
    case 5: {
        // Two pixels sideways make one step, counted from the value at the press: 11 pixels right
        // of the start adds trunc(5.5) = 5.
        const Int v = std::clamp(BackValue[i] + static_cast<Int>(std::trunc((x - KnobIndex) / 2.0)), Min, std::max(Min, Max));
        if (v != nValue[i])
            report(v);
        return;
    }
    default:
        return;
    }
}

void ParControlRow::release(Int x, Int y)
{
    DownB = 0;
    if (CntType == 3 || CntType == 6) {
        // The click counts only if it both began and ended at the height of the name box; CUR is
        // still the column of the press.
        if (ifAux == 13 && y > 13 && y < 23 && ClickFX && Click_FX)
            Click_FX(CUR);
        ClickFX = false;
    } else if (CntType == 1) {
        // With the range held to 0 and 1, one step down or up toggles the switch, and Increment
        // reports it.
        if (valid(CUR) && ledRect(CUR).contains(static_cast<int>(x), static_cast<int>(y)))
            Increment(CUR, mValue[static_cast<std::size_t>(CUR)] > 0 ? -1 : 1);
        else
            reDraw(false);
    } else if (CntType == 4) {
        // DownB is 0 again, so this paint puts the thumb back in its resting place.
        reDraw(false);
    }
    ClickFX = false;
}

void ParControlRow::mousePressEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const int64_t x = at.x, y = at.y;
    // Cleared first because press() can call the host, for example to open a menu; mouse events
    // arriving meanwhile then find no drag to continue.
    pressTaken_ = false;
    pressTaken_ = press(x, y, CanvasSupport::isContextual(e));
    if (pressTaken_)
        e->accept();
    else
        e->ignore();
}

void ParControlRow::mouseMoveEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const int64_t x = at.x, y = at.y;
    // With a button down the hover state stays put, so msX keeps the place of the last move made
    // without a button, which is the one the wheel goes by.
    if (e->buttons() != Qt::NoButton) {
        if (pressTaken_)
            drag(x, y);
        return;
    }
    msX = x;
    const Int index = FindIndex(x);
    if (index >= 0 && index <= NumbOfControls) {
        IndexShown = index;
        // Called on each move within a control, not just on entering it.
        if (Pop_Cnt)
            Pop_Cnt(index);
    }
}

void ParControlRow::mouseReleaseEvent(QMouseEvent* e)
{
    if (!pressTaken_)
        return;
    // Reset before release(), which may call the host, so that the drag is already over if further
    // mouse events come in.
    pressTaken_ = false;
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const int64_t x = at.x, y = at.y;
    release(x, y);
}

void ParControlRow::wheelEvent(QWheelEvent* e)
{
    // Ignored on every path, even when a value is stepped, so the turn also goes on to the parent
    // widget.
    e->ignore();
    if (ControlIndex == -1)
        return;
    // The control is the one of the last mouse move (none before the first move: x 0 is in no
    // control).
    CUR = FindIndex(msX);
    if (CUR == -1)
        return;
    // A turn right of the last control steps none (Increment leaves a column without a control
    // alone), as a press there does.
    if (!valid(CUR)) {
        CUR = -1;
        return;
    }
    // A turn where that control is not (the row shown or laid out anew under a resting pointer
    // keeps the move of its old place) would change, and send, a send level the musician is not
    // pointing at: it is refused.
    if (FindIndex(CanvasSupport::pixelAt(e).x) != CUR)
        return;
    const int down = CanvasSupport::wheelDown(e);
    // This preference gives both size and direction of a wheel step: a negative number reverses
    // the wheel, and 0 makes Increment do nothing.
    const Int dir = Win_Manage_Module::Pref_Control[0];
    if (down < 0)
        Increment(CUR, -dir);
    else if (down > 0)
        Increment(CUR, dir);
}

void ParControlRow::keyPressEvent(QKeyEvent* e)
{
    e->ignore();
    // CUR comes from the last press or wheel turn, so a control must have been picked that way
    // first. The event stays ignored even when a key changes the value.
    if (CntType < 1 || CntType > 4 || CUR == -1)
        return;
    const int code = CanvasSupport::keyCode(e);
    if (code == 28 || code == 30)
        Increment(CUR, -1);
    else if (code == 29 || code == 31)
        Increment(CUR, 1);
}

// ---- painting ----

void ParControlRow::paintEvent(QPaintEvent*)
{
    // Compares with the size of the last paint, so resizing is noticed here without a resize
    // handler. The buffer needs no clearing, as the backdrop is drawn over all of it.
    if (width() != gwidth || height() != gHeight || BUFF.isNull()) {
        BUFF = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
        gwidth = width();
        gHeight = height();
    }
    {
        // The inner block ends this painter before BUFF is copied to the widget below. The whole
        // row is redrawn even when only one column was marked for update.
        QPainter b(&BUFF);
        DrawALL(b);
    }
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

void ParControlRow::DrawALL(QPainter& g)
{
    // No turn of the event loop between the columns and lines drawn here: a turn inside a paint
    // could deliver another paint of this row while its buffer is being drawn (one picture
    // painted by two painters at once), so the row is drawn whole in one go.
    g.setFont(CanvasSupport::arial(11));
    // The backdrop at (0, 0); a row larger than the picture gets it repeated (the buffer's pixels
    // outside it would show whatever the new picture held).
    const QImage& back = ParameterArt::picture("BlackBrushedAluminum.png");
    for (int by = 0; by < height(); by += back.height())
        for (int bx = 0; bx < width(); bx += back.width())
            g.drawImage(bx, by, back);
    const int H = height();
    // Columns go before the separators, so anything that spills over a column's edge is crossed by
    // the lines.
    for (Int i = 0; i <= NumbOfControls && i < kSlots; ++i)
        Repaint(g, i);
    g.setPen(QColor(0, 0, 0));
    // Each separator is three lines just left of the next column: with Cwspace 60 grey at 56,
    // black at 57 and lighter grey at 58. At index 0 the first two fall outside the picture, while
    // the lighter line starts at 1 and also closes the last column.
    for (Int j = 0; j <= NumbOfControls; ++j)
        g.drawLine(static_cast<int>(j * Cwspace - 3), 0, static_cast<int>(j * Cwspace - 3), H);
    g.setPen(QColor(100, 100, 100));
    for (Int k = 0; k <= NumbOfControls; ++k)
        g.drawLine(static_cast<int>(k * Cwspace - 4), 0, static_cast<int>(k * Cwspace - 4), H);
    g.setPen(QColor(91, 91, 91));
    for (Int l = 1; l <= NumbOfControls + 1; ++l)
        g.drawLine(static_cast<int>(l * Cwspace - 2), 0, static_cast<int>(l * Cwspace - 2), H);
    g.drawLine(0, 0, 0, H);
    if (HasBottom)
        g.drawLine(0, H - 1, width(), H - 1);
    if (HadTop)
        g.drawLine(0, 0, width(), 0);
}

void ParControlRow::Repaint(QPainter& g, Int index)
{
    SetCaption(g, index, Caption);
    const std::string& label = ValueLabel[static_cast<std::size_t>(index)];
    switch (CntType) {
    case 0:
    case 5:
        ValueLab(g, index, label);
        break;
    case 1:
        PaintLed(g, index);
        break;
    case 3:
        if (ifAux > 0)
            SetFXCaption(g, index, FXVal[static_cast<std::size_t>(index)]);
        // The knob comes before its label, because ValueLab repaints a patch of backdrop that
        // would otherwise wipe out whatever the knob drew there.
        PaintKnob(g, index);
        ValueLab(g, index, label);
        break;
    case 4:
        PaintSlidV(g, index);
        ValueLab(g, index, label);
        break;
    case 6:
        if (ifAux > 0)
            SetFXCaption(g, index, FXVal[static_cast<std::size_t>(index)]);
        break;
    default:
        break;
    }
}

// Also stores the caption, which all columns share. In an LED row the height depends on Align, and
// a value other than 0 or 1 draws no caption.
void ParControlRow::SetCaption(QPainter& g, Int index, const std::string& caption)
{
    Caption = caption;
    g.setFont(CanvasSupport::arial(11));
    g.setPen(LayParCaptionColor);
    Int y = 11;
    if (CntType == 1) {
        if (Align == 0)
            y = 8;
        else if (Align == 1)
            y = KnTop + 5;
        else
            return;
    }
    g.drawText(QPointF(static_cast<double>(index * Cwspace + CapLeft), static_cast<double>(y)), QString::fromStdString(caption));
}

void ParControlRow::SetFXCaption(QPainter& g, Int index, Int chain)
{
    if (!hasFx)
        return;
    FXVal[static_cast<std::size_t>(index)] = chain;
    // The name is drawn into an image of the box's size, so a long one is cut off at 54 pixels and
    // can't run into the next column.
    QImage box(54, 12, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    QPainter p(&box);
    p.drawImage(0, 0, ParameterArt::picture("MixChanFX.png"));
    // The stored chain of that ID names the box (a slot without a chain has no name); an ID the
    // store has no slot for, or no store, fails where the name is read.
    if (!Declaration_Module::MtnOBJ)
        throw platform::NilObjectException("FX caption: no object store");
    if (chain < 0 || chain >= StoreArray<ObjFXChainClass>::size())
        throw platform::OutOfBoundsException("FX caption: chain " + std::to_string(chain));
    const std::string name = Declaration_Module::MtnOBJ->FXXChain[chain].Name();
    QFont f = CanvasSupport::plain(9);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(3, 9), QString::fromStdString(name));
    p.end();
    g.drawImage(static_cast<int>(index * Cwspace), 13, box);
}

// Maps the value to 0 to 290 degrees, so 50 percent gives 290 - 50 * 2.9 = 145. In other columns
// Min gives 0 and Max 290; an empty Range returns 0 and avoids dividing by it.
double ParControlRow::knobAngle(Int index) const
{
    const Int v = mValue[static_cast<std::size_t>(index)];
    if (dBt[static_cast<std::size_t>(index)] == 1)
        return 290.0f - static_cast<float>(100 - v) * 2.9f;
    if (Range == 0)
        return 0;
    return 290.0f - (Range - static_cast<float>(v - Min)) * (290.0f / Range);
}

void ParControlRow::PaintKnob(QPainter& g, Int index)
{
    const double f = knobAngle(index);
    KnobIndex = ParameterArt::knobFrame(f);
    ParameterArt::paintKnob(g, KnobType, index * Cwspace + KnLeft, ifAux + 14, f);
}

void ParControlRow::PaintSlidV(QPainter& g, Int index)
{
    // A row too low for a slider has no area to make an image from.
    if (SliderZone <= 0)
        return;
    const Int v = mValue[static_cast<std::size_t>(index)];
    QImage T(19, static_cast<int>(SliderZone), QImage::Format_ARGB32_Premultiplied);
    T.fill(SliderColor);
    QPainter p(&T);
    const QImage& c = ParameterArt::picture("slidVP_C.bmp");
    // The channel's middle is built by repeating one piece at every row; the top and bottom ends
    // are drawn over it afterwards.
    for (Int y = 20; y <= SliderZone - 20; ++y)
        p.drawImage(7, static_cast<int>(y), c);
    p.drawImage(7, 15, ParameterArt::picture("slidVP_T.bmp"));
    p.drawImage(7, static_cast<int>(SliderZone - 20), ParameterArt::picture("slidVP_B.bmp"));
    // Range is in values per pixel, so the division gives the thumb's distance from the top: value
    // 98 of 127 at 3.26 per pixel is 8.9 pixels down. With no scale the thumb rests at the top.
    const double ty = Range != 0 ? static_cast<double>(Max - v) / static_cast<double>(Range) : 0.0;
    p.drawImage(QPointF(DownB + 1.0, ty + 1 + DownB), ParameterArt::thumbV());
    p.end();
    const Int x = index * Cwspace + KnLeft;
    g.drawImage(static_cast<int>(x), static_cast<int>(KnTop), T);
    const double x0 = static_cast<double>(x + 19);
    const double top = std::trunc(KnTop + 20.5 + 3);
    // The scale has marks one sixteenth of the channel apart, 42 / 16 = 2.6 pixels in a zone of
    // 82. The longer marks and the orange one at step 8 are drawn over the short ones, so their
    // order matters.
    const float s = static_cast<float>(SliderZone - 40) / 16.0f;
    g.setPen(QColor(224, 224, 224));
    for (int k = 1; k <= 14; ++k)
        g.drawLine(QPointF(x0, top + k * s), QPointF(x0 + 3, top + k * s));
    for (int k : {0, 4, 12, 15})
        g.drawLine(QPointF(x0, top + k * s), QPointF(x0 + 6, top + k * s));
    g.setPen(QColor(255, 167, 79));
    g.drawLine(QPointF(x0, top + 8 * s), QPointF(x0 + 6, top + 8 * s));
}

void ParControlRow::PaintLed(QPainter& g, Int index)
{
    // A null pointer means there is no picture for this value, and nothing is drawn. The place
    // must match ledRect(), or clicks would miss the visible LED.
    if (const QImage* led = Visual_Par_Module::led(Visual_Par_Module::kLedRed, mValue[static_cast<std::size_t>(index)]))
        g.drawImage(static_cast<int>(index * Cwspace + 19), static_cast<int>(KnTop), *led);
}

void ParControlRow::ValueLab(QPainter& g, Int index, const std::string& text)
{
    ValueLabel[static_cast<std::size_t>(index)] = text;
    // The value picture is made by Initialize (a bevel, or the host's eraser): a row of a kind that
    // draws it, or takes its size, has nothing to draw without one.
    if (LabP.isNull() && (CntType == 0 || CntType == 3 || CntType == 4 || CntType == 5))
        throw platform::NilObjectException("value field: no value picture (no bevel and no eraser)");
    const Int n = static_cast<Int>(text.size());
    // Centres the text by estimate, at 6 pixels per byte: "-12 dB" in a field of 40 starts at (40
    // - 36) / 2 = 2. Text too long for the field gives a negative start and sticks out on both
    // sides.
    const Int t = static_cast<Int>(std::trunc((ValueLabWidth - n * 6.0) / 2));
    const QString s = QString::fromStdString(text);
    const int lw = LabP.width();
    const int lh = LabP.height();
    switch (CntType) {
    case 0: {
        g.setFont(CanvasSupport::arial(11));
        g.setPen(LayParLabColor);
        if (Align == 0) {
            g.drawImage(0, 14, LabP);
            g.drawText(QPointF(static_cast<double>(index * Cwspace + 5), 27), s);
        } else if (Align == 1) {
            const int x0 = static_cast<int>(index * Cwspace + CWidth - lw);
            g.drawImage(x0, 0, LabP);
            g.drawText(QPointF(x0 + 5, 13), s);
        }
        return;
    }
    case 3: {
        g.setFont(CanvasSupport::arial(LayParCntFontSize));
        g.setPen(LayParCntColor);
        const int x0 = static_cast<int>(std::trunc((CWidth - lw) / 2.0 + index * Cwspace));
        // LabP supplies only the size here. The patch is copied from the same coordinates of the
        // backdrop, so the old label vanishes and the metal grain continues without a seam.
        const QRect area(x0, static_cast<int>(ifAux + 60), lw, lh);
        g.drawImage(area, ParameterArt::picture("BlackBrushedAluminum.png"), area);
        g.drawText(QPointF(static_cast<double>(index * Cwspace + Offset + t), static_cast<double>(ifAux + 72)), s);
        return;
    }
    case 4:
        g.setFont(CanvasSupport::arial(LayParCntFontSize));
        g.setPen(LayParCntColor);
        // The field takes the bottom 15 pixels, which the slider leaves free because SetMinMax
        // subtracts 16 from its zone.
        g.drawImage(QPointF((CWidth - lw) / 2.0 + index * Cwspace, height() - 15), LabP);
        g.drawText(QPointF(static_cast<double>(index * Cwspace + Offset + t), height() - 4.0), s);
        return;
    case 5:
        g.setFont(CanvasSupport::arial(LayParCntFontSize));
        g.setPen(LayParCntColor);
        g.drawImage(static_cast<int>(KnLeft), static_cast<int>(KnTop + 2), LabP);
        g.drawText(QPointF(static_cast<double>(index * Cwspace + KnLeft + t), static_cast<double>(KnTop + 13)), s);
        return;
    default:
        return;
    }
}
