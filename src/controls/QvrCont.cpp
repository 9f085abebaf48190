// The pads control's set-up, display path and input: the shared control's behaviour with the
// pads' own value texts, look and routing.
#include "controls/QvrCont.h"

#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "controls/PadValuePopup.h"
#include "controls/PicturePainter.h"

#include <QCursor>
#include <QPainter>

using namespace controls;

QvrCont::~QvrCont()
{
    // The value pop-up opened for this box, and whoever else kept it, forget it.
    Cnt_STPOP_nor::controlGone(*this);
    if (const auto& gone = controls::padControlHooks().controlGone)
        gone(*this);
}

void QvrCont::InitParams(Int index, const std::string& cap, Int domainType, Int min, Int max, Int domain, Int spare,
                         Int paramType, Int param, Int group, Int instance)
{
    QvrVirPRGCont::InitParams(index, cap, domainType, min, max, domain, spare, paramType, param, group, instance);
    Instance = instance;
}

void QvrCont::applyLookOfDomain() { InitCOM(); }

// ---- display ----------------------------------------------------------------------------------

void QvrCont::SetValue(Int value)
{
    mValue = value;
    if (value < Min || value == nValue)
        return;
    nValue = value;
    if (paintRefreshFace(false))
        PaintValLab();
}

void QvrCont::ValueLab(const std::string& /*text*/)
{
    // The text always follows the value: the LED's ON/OFF and a button's word are set by their
    // painters.
    if (CntType != 1 && CntType != 11)
        ValueLabel = getLabel(mValue);
    // A drawbar keeps its text but draws none: this family has no drawbar face to put it on.
    if (CntType == 77)
        return;
    paintValueText(false, false);
}

void QvrCont::Repaint()
{
    switch (CntType) {
    case 0:
    case 2:
    case 4:
    case 5: PaintValLab(); break;
    case 1: PaintLed(); break;
    case 3:
        PaintKnob_Hesta();
        PaintValLab();
        break;
    default: break;
    }
}

void QvrCont::SetCaption(const std::string& text)
{
    if (CntType != 5 || Align != 0) {
        QvrVirPRGCont::SetCaption(text);
        return;
    }
    caption = text;
    if (!HasCaption)
        return;
    needImage("caption");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    p.setFont(controlFont(11));
    p.setPen(rgb(LayParCaptionColor));
    drawTextAt(p, static_cast<double>(CapLeft), 8, caption);
}

const QImage& QvrCont::f_ImageX(Int, Int)
{
    Repaint();
    return ImageQ;
}

QvrCont::Int QvrCont::getValue(Int, Int) { return mValue; }

std::string QvrCont::ValueText(Int, Int) { return ValueLabel; }

// ---- input ------------------------------------------------------------------------------------

bool QvrCont::EH_MouseDown(Int channel, Int layer, Int x, Int y, bool contextual)
{
    if (PopSelect())
        return true;
    // A contextual press takes no gesture, a value box's included: the drag and release after
    // it would run on the previous ordinary press's point and start value, so a right click
    // could move the value from an old base or open the value pop-up where the last left click
    // happened to be.
    // The drawbar geometry takes no press in this family.
    if (CntType == 77)
        return false;
    if (CntType == 0 && !contextual && !LabP.isNull()) {
        // A pads panel opens its value menu at the value label's left edge, 20 pixels below the
        // control's top, whatever the height of its value field.
        const Int lx = x - Left, ly = y - Top;
        Cur_X = lx;
        Cur_Y = ly;
        const bool onLabel = Align == 0 ? ly >= 14 : (Align == 1 && lx >= width - LabP.width());
        if (onLabel) {
            const QPoint pointer = QCursor::pos();
            Show_Menu(pointer.x() - lx + width - ValueLabWidth, pointer.y() - ly + 20);
        }
        return false;
    }
    return QvrVirPRGCont::EH_MouseDown(channel, layer, x, y, contextual);
}

bool QvrCont::EH_KeyDown(Int channel, Int layer, const std::string& key)
{
    // The keys a host that gives focus hands on: the left and down arrows step down by one, the
    // right and up arrows up by one; Enter, Return and every other key do nothing. Every key is
    // taken.
    if (key.empty())
        return true;
    switch (static_cast<unsigned char>(key[0])) {
    case 28:
    case 31: Increment(channel, layer, -1); break;
    case 29:
    case 30: Increment(channel, layer, 1); break;
    default: break;
    }
    return true;
}

// A pointer moving over a pads control does nothing: the pads panels give no control the keys.
void QvrCont::EH_MouseMove(Int, Int, Int, Int) {}

void QvrCont::CEXE_ValueChanged(Int, Int, Int, Int value) { Value_Changed(value, true); }

void QvrCont::CEXE_ValueChanging(Int, Int, Int, Int value) { Value_Changed(value, true); }

void QvrCont::CEXE_Show_Menu(Int, Int, Int, Int, Int dx, Int dy)
{
    const QPoint pointer = QCursor::pos();
    Show_Menu(pointer.x() + dx, pointer.y() + dy);
}

void QvrCont::CEXE_MouseUp(Int, Int, Int, Int) {}

void QvrCont::CEXE_RightClick(Int, Int, Int, Int) {}

void QvrCont::CEXE_PopCnt(Int, Int, Int, Int)
{
    // Only a value box clicked without moving asks for the pads value pop-up.
    if (CntType != 5)
        return;
    if (const auto& popup = padControlHooks().valuePopup) {
        popup(*this);
        return;
    }
    const QPoint pointer = QCursor::pos();
    Show_Menu(pointer.x(), pointer.y());
}
