/*
 * Shows and edits CC sequencer settings that live in the program edit buffers, not in the
 * controls. For painting, f_ImageX reads the buffer through getValue, renews the text if the value
 * has changed and repaints. For editing, Increment passes an accepted step to CEXE_ValueChanged,
 * which writes it to the buffer. One table, built on the first lookup, owns the controls; a
 * control belongs to no channel and works on whichever one the caller passes.
 */
#include "controls/QvrVirCCSCont.h"

#include "controls/ControlDrawing.h"
#include "controls/ControlPictures.h"
#include "controls/Modul_Menus.h"
#include "controls/PopupMenu.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "tables/CCSControlRows.h"
#include "tables/CCSValueTexts.h"
#include "tables/MenuTree.h"

#include <QCursor>
#include <QPainter>

#include <map>
#include <memory>

using Int = QvrVirCCSCont::Int;
using namespace controls;

CCS_Class* QvrVirCCSCont::dataOf(Int channel)
{
    // Tested before the cast below, which would turn -1 into a huge unsigned index.
    if (channel < 0 || channel > 15)
        return nullptr;
    auto& edit = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    return edit ? edit->CC_S.get() : nullptr;
}

// number is the control's key in the table, param the sequencer's own parameter number. They
// differ for lanes above 0: number 57 is parameter 55 in lane 2.
void QvrVirCCSCont::InitCCS(Int number, const std::string& cap, Int min, Int max, Int labelType, Int param, Int lane)
{
    InitParams(number, cap, CCSControls::kDomain, min, max, 6, 5555, 0, labelType, 0, 0);
    pOffset = param;
    SeqNo = lane;
}

Int QvrVirCCSCont::getValue(Int channel, Int /*layer*/)
{
    const CCS_Class* data = dataOf(channel);
    // Without sequencer data the control reads as Min, so it can still be painted.
    return data ? data->CCS_Value_get(pOffset, SeqNo) : Min;
}

std::string QvrVirCCSCont::ValueText(Int channel, Int layer)
{
    return CCSValueTexts::Let_Label_CCS(Param, getValue(channel, layer));
}

void QvrVirCCSCont::ValueLab(const std::string& text)
{
    ValueLabel = text;
    // Before a picture exists only the text is kept.
    if (ImageQ.isNull())
        return;
    QPainter p(&ImageQ);
    if (CntType == 0) {
        p.setFont(controlFont(11));
        p.setPen(rgb(LayParLabColor));
        const double w = textWidth(p.font(), text);
        const Int lw = LabP.isNull() ? ValueLabWidth : LabP.width();
        if (Align == 0) {
            if (!LabP.isNull())
                p.drawImage(QPointF(0, 14), LabP);
            // Centres the text within a label field that is itself centred: width 40, field 30 and
            // text 20 give 5 + 5 = 10.
            drawTextAt(p, double((width - lw) / 2) + (double(lw) - w) / 2.0, 27, text);
        } else if (Align == 1) {
            if (!LabP.isNull())
                p.drawImage(QPointF(double(width - lw), 0), LabP);
            drawTextAt(p, double(width - lw) + (double(lw) - w) / 2.0, 13, text);
        }
    } else if (CntType == 2) {
        p.setFont(controlFont(LayParCntFontSize));
        p.setPen(rgb(LayParCntColor));
        // The value box is laid anew from the same rectangle of the brushed aluminium.
        const QRect box(icoord(CapLeft), icoord(KnTop + 2), icoord(ValueLabWidth), 14);
        p.drawImage(box.topLeft(), ControlPictures::picture("BlackBrushedAluminum.png"), box);
        // Takes 6 pixels per byte instead of measuring the font: CapLeft 10, box width 35 and 3
        // bytes give 10 + 8.5, cut to 18.
        const double x = std::trunc(double(CapLeft) + (double(ValueLabWidth) - 6.0 * double(byteLength(text))) / 2.0);
        drawTextAt(p, x, double(KnTop + 13), text);
    }
}

void QvrVirCCSCont::Increment(Int channel, Int layer, Int step)
{
    const Int v = mValue + step;
    // A step that leaves the range is dropped whole, not clamped: with a maximum of 127, a step of
    // 5 from 125 changes nothing.
    if (v < Min || v > Max || v == mValue)
        return;
    mValue = v;
    CEXE_ValueChanged(channel, layer, xIndex, v);
}

const QImage& QvrVirCCSCont::f_ImageX(Int channel, Int layer)
{
    mValue = getValue(channel, layer);
    // nValue is the value the text was last made for, so an unchanged value keeps its text. A
    // value below Min also leaves the old text standing.
    if (mValue >= Min && mValue != nValue) {
        nValue = mValue;
        ValueLabel = CCSValueTexts::Let_Label_CCS(Param, mValue);
    }
    Repaint();
    return ImageQ;
}

void QvrVirCCSCont::CEXE_ValueChanged(Int channel, Int /*layer*/, Int /*param*/, Int value)
{
    // The parameter comes from pOffset and SeqNo, not from the argument, which carries the
    // control's number.
    if (CCS_Class* data = dataOf(channel))
        data->Set_CCS_Parameter(channel, pOffset, SeqNo, value, true);
}

void QvrVirCCSCont::CEXE_Show_Menu(Int channel, Int /*layer*/, Int /*param*/, Int /*value*/, Int dx, Int dy)
{
    CCSControls::CCS_ShowMenu(channel, *this, dx, dy);
}

void QvrVirCCSCont::CEXE_MouseUp(Int, Int, Int, Int) {}
void QvrVirCCSCont::CEXE_RightClick(Int, Int, Int, Int) {}
void QvrVirCCSCont::CEXE_PopCnt(Int, Int, Int, Int) {}
bool QvrVirCCSCont::EH_KeyDown(Int, Int, const std::string&) { return true; }
void QvrVirCCSCont::EH_MouseMove(Int, Int, Int, Int) {}

namespace CCSControls {

namespace {

std::map<Int, std::unique_ptr<QvrVirCCSCont>>& table()
{
    static std::map<Int, std::unique_ptr<QvrVirCCSCont>> t;
    return t;
}

void build(const CCSControlRows::Row& r, Int number, Int lane)
{
    auto c = std::make_unique<QvrVirCCSCont>();
    c->InitBounds(r.left, r.top, r.width, r.height, true, 0);
    c->InitCCS(number, r.caption, r.min, r.max, r.labelType, r.parameter, lane);
    c->InitApear(r.kind, r.valueWidth, r.align, r.bevel, true, r.sliderSize);
    // A number that is already present would replace, and destroy, the earlier control.
    table()[number] = std::move(c);
}

} // namespace

void Initialize_CCS()
{
    if (!table().empty())
        return;
    for (const auto& r : CCSControlRows::kShared)
        build(r, r.parameter, CCSControlRows::kSharedLane);
    // Lane controls are numbered parameter + lane, so lane parameters must lie at least kLanes
    // apart or their numbers collide.
    for (Int lane = 0; lane < CCSControlRows::kLanes; ++lane)
        for (const auto& r : CCSControlRows::kLane)
            build(r, r.parameter + lane, lane);
}

QvrVirCCSCont* QVR_CCS(Int number)
{
    Initialize_CCS();
    // find leaves the table alone for an unknown number, where operator[] would insert a null
    // entry.
    auto it = table().find(number);
    return it == table().end() ? nullptr : it->second.get();
}

Int PopMenuCCSPar(Int labelType, Int from, Int to, Int x, Int y)
{
    MenuTree::Node root = MenuTree::Node::submenu("");
    // Each leaf carries its value as the result, so a range must not reach kMenuCancel: that value
    // would read as a dismissal.
    for (Int v = from; v <= to; ++v)
        root.add(MenuTree::Node::leaf(CCSValueTexts::Let_Label_CCS(labelType, v), v));
    const auto chosen = PopupMenu::choose(root, x, y);
    return chosen ? *chosen : CCSValueTexts::kMenuCancel;
}

void CCS_ShowMenu(Int channel, QvrVirCCSCont& control, Int dx, Int dy)
{
    const QPoint at = QCursor::pos() + QPoint(int(dx), int(dy));
    const Int chosen = control.Param == kControlSourceLabel
                           ? Modul_Module::PopMenuModContol(Declaration_Module::CUR_CHANNEL, at.x(), at.y(), false)
                           : PopMenuCCSPar(control.Param, control.Min, control.Max, at.x(), at.y());
    // One test serves both menus, which relies on the control-source menu reporting a dismissal
    // with this same number.
    if (chosen == CCSValueTexts::kMenuCancel)
        return;
    control.PutValue(channel, 0, chosen);
}

// Destroys the controls, so pointers obtained from QVR_CCS end here; the next lookup builds new
// ones.
void reset() { table().clear(); }

} // namespace CCSControls
