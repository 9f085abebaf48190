// Mouse, wheel, key and focus input forwarded by the host, and the value pop-up.
#include "controls/QvrVirPRGCont.h"

#include "midi/Speech_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "platform/Exceptions.h"

#include <QCursor>
#include <QPainter>

using namespace controls;

namespace {
int64_t labWidth(const QImage& lab) { return lab.isNull() ? 0 : lab.width(); }
int64_t labHeight(const QImage& lab) { return lab.isNull() ? 0 : lab.height(); }
} // namespace

// The shared pointer to the control under the mouse is cleared only when it names this one; left
// set, it would point at a destroyed object, and with ACT_READY still true keys would go on being
// accepted.
QvrVirPRGCont::~QvrVirPRGCont()
{
    if (QVRACT == this) {
        QVRACT = nullptr;
        ACT_READY = false;
    }
}

// The position comes in the host's coordinates and is made relative to the control first. A
// contextual press returns before Cur_X and Cur_Y are stored, so it leaves the start of an earlier
// press as it was.
bool QvrVirPRGCont::EH_MouseDown(Int channel, Int layer, Int x, Int y, bool contextual)
{
    x -= Left;
    y -= Top;
    if (contextual) {
        CEXE_RightClick(channel, layer, xIndex, mValue);
        return false;
    }
    // Drag and release decide by where the press began, not only by where the pointer is now, so
    // the start is kept for them.
    Cur_X = x;
    Cur_Y = y;
    const bool needsLab = CntType == 0 || CntType == 2 || CntType == 5;
    if (needsLab && LabP.isNull())
        // The value field was never built (no look preset ran): the press stops here, the host's
        // event with it; the press position stays.
        throw platform::NilObjectException("press on control " + std::to_string(xIndex) + " \"" + caption +
                                           "\" without a value field (no look preset)");
    switch (CntType) {
    case 0:
        if (Align == 0) {
            // The last two arguments lead from the press to the field's lower left corner. With a
            // field 18 high, a press at y 20 gives 18 + 14 - 20 = 12, so 12 px further down.
            if (y >= 14)
                CEXE_Show_Menu(channel, layer, xIndex, mValue, -x, labHeight(LabP) + 14 - y);
        } else if (Align == 1) {
            if (x >= width - labWidth(LabP))
                CEXE_Show_Menu(channel, layer, xIndex, mValue, (width - labWidth(LabP)) - x, labHeight(LabP) - y);
        }
        return false;
    // The lamp only accepts the press here; its value flips in EH_MouseUp, and only if the release
    // is on the lamp too.
    case 1: return x >= KnLeft && x <= KnLeft + 19 && y >= KnTop && y <= KnTop + 12;
    case 5: {
        const bool inField = x >= KnLeft && x <= KnLeft + labWidth(LabP) && (Align == 1 ? x > KnLeft : y > KnTop);
        if (!inField)
            return false;
        // The starting value and the starting x are the base from which EH_MouseDrag counts, so a
        // drag does not add up its own earlier steps.
        BackValue = mValue;
        KnobIndex = x;
        return true;
    }
    case 3: {
        if (x < KnLeft || x > KnLeft + 50)
            return false;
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
        // DragON tells the two parts of the control apart: false for a press on the value text,
        // which EH_MouseUp may answer with the pop-up, true for one that may drag the thumb.
        DragON = false;
        if (x > CapLeft && x < CapLeft + labWidth(LabP))
            return true;
        DragON = true;
        if (x < KnLeft || y < KnTop)
            return false;
        // DownB moves the thumb by one pixel. It is set after this drawing, so the shift shows
        // from the next one on.
        PaintSlidH_Hesta();
        DownB = 1;
        return true;
    case 4:
    case 77:
        if (y < KnTop)
            return false;
        if (y <= KnTop + SliderZone) {
            if (CntType == 4)
                PaintSlidV_Hesta();
            else
                PaintDrawBar();
            DownB = 1;
        }
        return true;
    case 11: PicDn(); return true;
    default: return false;
    }
}

// A dragged value: above Max becomes Max, then below Min becomes Min.
QvrVirPRGCont::Int QvrVirPRGCont::atMaxThenMin(Int v) const
{
    // With Max below Min the second test has the last word and Min comes out; std::clamp would be
    // undefined for such a range.
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    return v;
}

void QvrVirPRGCont::EH_MouseDrag(Int channel, Int layer, Int x, Int y)
{
    x -= Left;
    y -= Top;
    Int v = 0;
    switch (CntType) {
    case 3: {
        // A press at 64 or lower down belongs to the value text, which EH_MouseUp answers with the
        // pop-up, so it never turns the knob.
        if (Cur_Y >= 64)
            return;
        const Int mode = Win_Manage_Module::Pref_Control[2];
        if (mode == 1) {
            v = atMaxThenMin(GetValueK(x, y) + Min);
            // At either end the knob ignores a jump into the other half, so crossing the gap in
            // its travel does not flip it. With 0..127 (half 63.5) and nValue 127, a result of 10
            // is dropped while 100 passes.
            const double half = (static_cast<double>(Max) + static_cast<double>(Min)) / 2.0;
            if (nValue == Max && static_cast<double>(v) < half)
                return;
            if (nValue == Min && static_cast<double>(v) > half)
                return;
            break;
        }
        if (mode != 0)
            return;
        // Pixels per step: short ranges need a longer drag. For 0..10 it is 15, so 30 px up adds
        // 2. Up and right both raise the value, and each axis is truncated by itself: 10 px up
        // with 10 px right adds nothing.
        const Int d = (Max - Min < 91 && Max < 15) ? 15 : ((Max - Min < 91 && Max < 60) ? 2 : 1);
        v = BackValue - truncToInt(static_cast<double>(y - Cur_Y) / d) + truncToInt(static_cast<double>(x - Cur_X) / d);
        v = atMaxThenMin(v);
        if (v == mValue)
            return;
        break;
    }
    case 2:
        if (!DragON)
            return;
        v = GetValueH(x - KnLeft);
        break;
    case 4:
    case 77:
        if (Cur_Y > Height - 14)
            return;
        v = GetValueV(y - KnTop);
        break;
    case 5:
        if (x == Cur_X && y == Cur_Y)
            return;
        // Once the pointer has moved, the stored press position is put far off the control, so the
        // release counts as the end of a drag even when it comes back to the starting point. Each
        // pixel is one step: from 40, pressed at x 12 and now at 20, the value is 48.
        Cur_X = 10000;
        Cur_Y = 10000;
        v = BackValue + (x - KnobIndex);
        break;
    default: return;
    }
    v = atMaxThenMin(v);
    if (v == nValue)
        return;
    mValue = v;
    CEXE_ValueChanged(channel, layer, xIndex, v);
}

void QvrVirPRGCont::EH_MouseUp(Int channel, Int layer, Int x, Int y)
{
    x -= Left;
    y -= Top;
    // Cleared before the sliders are redrawn below, so the thumb is painted back at its resting
    // place.
    DownB = 0;
    switch (CntType) {
    case 3:
        // The pop-up needs both press and release in the value strip; a turn of the knob that ends
        // there does not open it.
        if (Cur_Y >= 64 && y >= 64 && y < 76 && x >= 1 && x < width)
            CEXE_PopCnt(channel, layer, xIndex, mValue);
        return;
    case 5:
        if (x == Cur_X && y == Cur_Y)
            CEXE_PopCnt(channel, layer, xIndex, mValue);
        else
            CEXE_MouseUp(channel, layer, xIndex, mValue);
        return;
    case 1:
        if (!(x >= KnLeft && x <= KnLeft + 19 && y >= KnTop && y <= KnTop + 12)) {
            PaintLed();
            return;
        }
        // Any value other than Min counts as lit and goes back to Min.
        mValue = mValue == Min ? Max : Min;
        CEXE_ValueChanged(channel, layer, xIndex, mValue);
        return;
    case 2:
        if (LabP.isNull())
            throw platform::NilObjectException("release on control " + std::to_string(xIndex) + " \"" + caption +
                                               "\" without a value field (no look preset)");
        if (CapLeft < Cur_X && x < CapLeft + LabP.width() && y >= 1 && y < Height && !DragON)
            CEXE_PopCnt(channel, layer, xIndex, mValue);
        PaintSlidH_Hesta();
        return;
    case 4:
    case 77:
        if (Cur_Y > Height - 14 && y < Height && x >= 1 && x < width)
            CEXE_PopCnt(channel, layer, xIndex, mValue);
        if (CntType == 4)
            PaintSlidV_Hesta();
        else
            PaintDrawBar();
        return;
    case 11:
        // PicUp clears this flag only when it has a face to draw, and Repaint shows the pressed
        // face while the flag is set.
        ButtonHeld = false; // the release ends the pressed face, whatever it does
        if (x < 0 || x > width || y < 0 || y > Height) {
            PicUp();
            return;
        }
        // Three-state buttons go 0, 1, 2 and round to 0; the others swap between 0 and 1, any
        // nonzero value going to 0.
        if (Max == 2) {
            if (mValue == 0)
                mValue = 1;
            else if (mValue == 1)
                mValue = 2;
            else if (mValue == 2)
                mValue = 0;
        } else {
            mValue = mValue == 0 ? 1 : 0;
        }
        CEXE_ValueChanged(channel, layer, xIndex, mValue);
        return;
    default: return;
    }
}

bool QvrVirPRGCont::EH_MouseWheel(Int channel, Int layer, Int /*x*/, Int /*y*/, Int delta)
{
    if (ParamType == 567)
        return true;
    // The preference says which way the value the musician sees goes: a control that shows its
    // maximum minus what it holds (a drawbar) steps what it holds the other way. Stepped by what
    // it holds, "Scroll Down to Increase values" would lower the number the drawbar shows.
    const Int p = Win_Manage_Module::Pref_Control[0] * (showsMaxMinusValue() ? -1 : 1);
    // Only the sign of delta counts, not its size. With a preference of 1, a positive delta on a
    // drawbar steps the held value by -1, which raises the number shown.
    if (delta < 0)
        Increment(channel, layer, -p);
    else if (delta > 0)
        Increment(channel, layer, p);
    return false;
}

bool QvrVirPRGCont::EH_KeyDown(Int channel, Int layer, const std::string& key)
{
    // Keys act only while ACT_READY is set, as EH_MouseMove does. Only the first byte is looked
    // at, and the key is answered with true whether or not it did something.
    if (key.empty() || !ACT_READY)
        return true;
    switch (static_cast<unsigned char>(key[0])) {
    case 3:
    case 13: CEXE_PopCnt(channel, layer, xIndex, mValue); break;
    case 28:
    case 31: Increment(channel, layer, -1); break;
    case 29:
    case 30: Increment(channel, layer, 1); break;
    default: break;
    }
    return true;
}

void QvrVirPRGCont::EH_MouseMove(Int, Int, Int, Int)
{
    // A hidden control must not take the place of the active one.
    if (!Visible)
        return;
    QVRACT = this;
    ACT_READY = true;
}

void QvrVirPRGCont::EH_GotFocus(Int, Int) { InFocus(); }
void QvrVirPRGCont::EH_LostFocus(Int, Int) { Outfocus(); }

void QvrVirPRGCont::InFocus()
{
    if (Speech_Module::SpeechON) {
        if (CntType == 1)
            Speech_Module::Talk(mValue == 0 ? HelpTag + " OFF" : (mValue == 1 ? HelpTag + " ON" : std::string()));
        else
            Speech_Module::Talk(caption + " " + ValueLabel);
    }
    // The frame itself is drawn by the host over the picture (paintFocusFrame), so it is whole
    // and lies only where this control has the focus: drawn into the picture, which every host
    // showing the control copies, it would mark the control focused in a window where it is not,
    // and a refresh of the value would wipe it while the focus stays.
}

void QvrVirPRGCont::paintFocusFrame(QPainter& painter, const QvrVirPRGCont& control)
{
    // The rectangle is one less than the size each way because a one-pixel outline covers one
    // pixel more than it is given: 60 wide at Left 10 marks pixels 10 to 69. Below 2 px there is
    // no outline to draw.
    if (control.width < 2 || control.Height < 2)
        return;
    painter.save();
    painter.setPen(QColor(0x00, 0xFF, 0xFF));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(static_cast<int>(control.Left), static_cast<int>(control.Top), static_cast<int>(control.width - 1),
                     static_cast<int>(control.Height - 1));
    painter.restore();
}

void QvrVirPRGCont::Outfocus() { Repaint(); }

// The request carries the control's own mValue, not the value passed in, and the pop-up is placed
// by the cursor's screen position.
void QvrVirPRGCont::CEXE_PopCnt(Int channel, Int layer, Int, Int)
{
    Int w = 0;
    switch (CntType) {
    case 0: w = ValueLabWidth + 10; break;
    case 1: return;
    case 2:
    case 3:
    case 4:
    case 5:
    case 77: w = ValueLabWidth + 40; break;
    default: w = 0; break;
    }
    // Narrow fields, and kinds without a width of their own, get 100: a type 0 field of 30 gives
    // 40 and so 100, while a knob's field of 46 gives 86 and keeps it.
    if (w < 50)
        w = 100;
    PopupRequest req;
    req.channel = channel;
    req.layer = layer;
    req.value = mValue;
    const QPoint pos = QCursor::pos();
    req.x = pos.x();
    req.y = pos.y();
    req.width = w;
    req.modal = popmode_modal;
    if (!valuePopup()) {
        logLine("value pop-up not available for control " + std::to_string(xIndex));
        return;
    }
    valuePopup()(*this, req);
}
