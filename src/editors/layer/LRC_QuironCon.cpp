/*
 * Builds a page of four block columns once in the constructor, then shows a layer's algorithm on
 * it whenever DisplayFunction runs. DisplayFunction selects the block functions in shared tables,
 * derives ranges and use flags from them, loads the field values, and only then sets visibility
 * and badges, so its order matters. Mouse input is hit-tested against the hosted controls before
 * the badges, and the press records its target in Cur_Cnt or Cur_CC with gesture_ set if it was
 * taken. Drags and releases rely on that record instead of testing again, while the wheel relies
 * on the position of the last move made without a button.
 */
#include "editors/layer/LRC_QuironCon.h"
#include "platform/Exceptions.h"

#include "controls/CanvasSupport.h"
#include "model/Declaration_Module.h"
#include "controls/ControlDomains.h"
#include "controls/ControlDrawing.h"
#include "controls/Graphics_Module.h"
#include "controls/WidgetPictures.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/AlgFieldRanges.h"
#include "editors/layer/AlgSourceBadges.h"
#include "model/ModToVP_module.h"
#include "editors/program/New_ProgramModule.h"
#include "model/Alg_Fun_Module.h"
#include "model/AlgControl.h"
#include "tables/LayerBoundsModule.h"
#include "model/VP_Module.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <optional>

namespace {

namespace D = Declaration_Module;
namespace F = AlgSourceBadges;
namespace T = AlgFunctionTables;
using Int = ControlHost::Int;

constexpr int kPageRow = 13;
// The fields hosted for each block. Twelve for each of four blocks fill the 48 entries of CntP
// exactly, so a change here must change that array's size too.
constexpr std::array<Int, 12> kFields{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
// Fields shown only while their use flag is set. The other three hosted fields, 4, 6 and 9, are
// the source boxes, which DisplayFunction shows whenever the block has a function.
constexpr std::array<Int, 9> kShownByUse{0, 1, 2, 3, 5, 7, 8, 10, 13};

// The last two digits of a parameter number are the field and the hundreds give the block: 506 is
// field 6 of the second block, so it is a source box, while 505 is not.
bool isSourceBox(Int n)
{
    const Int f = n % 100;
    return n >= 400 && n <= 799 && (f == 4 || f == 6 || f == 9);
}

// Blocks are numbered 0 to 3, and any other number falls through to the last table, so callers
// must stay in range.
ModToVP_module::BoxTable& boxOf(int block)
{
    switch (block) {
    case 0: return ModToVP_module::Mod_A_Box;
    case 1: return ModToVP_module::Mod_B_Box;
    case 2: return ModToVP_module::Mod_C_Box;
    default: return ModToVP_module::Mod_D_Box;
    }
}

// On macOS Qt reports the Control key as MetaModifier, so a Control-click counts as a right click.
bool contextualClick(const QMouseEvent* e)
{
    return e->button() == Qt::RightButton || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
}

} // namespace

LRC_QuironCon::LRC_QuironCon(QWidget* parent) : ControlHost(parent)
{
    // A block value a control changes comes back through the page's repaint of it
    // (Par_SetValueALG): the page draws nothing of its own after a press, drag, release, wheel
    // turn or key.
    setInputDrawing(InputDrawing::Nothing);
    Event_Open();
}

Int LRC_QuironCon::channel() const { return D::CUR_CHANNEL; }
Int LRC_QuironCon::layer() const { return D::CUR_LAYER; }

void LRC_QuironCon::Event_Open()
{
    // The size has to be set first, because MakeBackGround draws a picture of the widget's current
    // width and height.
    setGeometry(LayerBoundsModule::LC_L[kPageRow], LayerBoundsModule::LC_T[kPageRow], LayerBoundsModule::LC_W[kPageRow],
                LayerBoundsModule::LC_H[kPageRow]);
    MakeBackGround();

    std::size_t i = 0;
    // Block by block, so field position i of block b lands at CntP[12 * b + i]. FindControl
    // searches in this same order.
    for (Int b = 0; b < 4; ++b)
        for (Int f : kFields)
            CntP[i++] = 400 + 100 * b + f;
    std::vector<QvrVirPRGCont*> list;
    for (Int n : CntP)
        list.push_back(New_ProgramModule::QVRLAY(n));
    setControls(list);
    glaze(Pic);

    // The badge row is placed relative to field 10 of the first block, so that control must exist
    // by now or existingControl throws.
    const Int top = existingControl(410).Top + 96;
    for (int k = 0; k < 12; ++k) {
        QvrCCont& b = CC_Cnt[static_cast<std::size_t>(k)];
        b = QvrCCont(0);
        // Three badges to a column: badge 7 is the second of the third block, at 20 + 250 * 2 + 70
        // * 1 = 590.
        const Int left = 20 + 250 * (k / 3) + 70 * (k % 3);
        b.InitBounds(left, top, 70, 80, false, 2);
        b.InitParams(0, 0);
        b.InitApear(3, 100, 1, false, true, 0);
        // Badges start hidden; Display_CC shows one once its source turns out to be a MIDI
        // controller.
        b.Visible = false;
    }
    // Drawn once, with its skin.
    setSkin(Pic);
}

void LRC_QuironCon::MakeBackGround()
{
    // The same at every opening of the layer window: drawn once a run and shared.
    const QSize size(width(), height());
    Pic = Graphics_Module::keptGroupGround(QStringLiteral("algorithm block page"), size, [](QPainter& p) {
        // The grooves between the knob, source, depth, pad/output and badge rows.
        for (int y : {110, 202, 294, 392}) {
            p.setPen(QColor(0, 0, 0));
            p.drawLine(0, y, 1004, y);
            p.setPen(QColor(0x57, 0x5C, 0x63));
            p.drawLine(0, y + 1, 1004, y + 1);
        }
        // The block columns.
        p.setPen(QColor(0, 0, 0));
        for (int x : {251, 501, 751})
            p.drawLine(x, 2, x, 508);
    });
}

QvrVirPRGCont* LRC_QuironCon::hostedControl(Int parameter) const { return New_ProgramModule::QVRLAY(parameter); }

Int LRC_QuironCon::FindControl(Int x, Int y) const
{
    for (Int n : CntP) {
        const QvrVirPRGCont* c = hostedControl(n);
        if (!c)
            throw platform::NilObjectException("no layer control " + std::to_string(n));
        // Both edges are excluded: a control at Left 20 with width 70 is hit from x = 21 to 89.
        // Where two controls overlap, the one earlier in CntP wins.
        if (c->Visible && c->Left < x && x < c->Left + c->width && c->Top < y && y < c->Top + c->Height)
            return n;
    }
    return -1;
}

bool LRC_QuironCon::fieldInUse(int block, int field) const
{
    if (block < 0 || block > 3 || field < 0 || field > 15)
        return false;
    // Answers from the copy taken by the last DisplayFunction, not from the shared flags, which
    // may since describe other functions.
    return fieldOn_[static_cast<std::size_t>(block)][static_cast<std::size_t>(field)];
}

// ---- Showing the layer's algorithm ----

void LRC_QuironCon::DisplayFun(int block, Int /*layer*/)
{
    if (block < 0 || block > 3)
        return;
    // Ranges and use flags of the block's fields from the unit codes of its row: the block's own
    // range operation, with its row.
    static constexpr std::array<void (*)(Int, Int), 4> kRanges{
        &Alg_Fun_Module::Let_AlgModMinMax0, &Alg_Fun_Module::Let_AlgModMinMax1,
        &Alg_Fun_Module::Let_AlgModMinMax2, &Alg_Fun_Module::Let_AlgModMinMax3};
    for (Int f : kFields)
        kRanges[static_cast<std::size_t>(block)](block, f);
}

void LRC_QuironCon::DisplayFunction(Int channel, Int layer)
{
    // Checked before anything is touched, so a bad channel or layer leaves the page as it was. The
    // layer must fit both the control cache and the box tables.
    if (layer < 0 || layer >= New_ProgramModule::kCacheLayers ||
        layer >= static_cast<Int>(ModToVP_module::Mod_A_Box.size()) || channel < 0 || channel >= 16)
        throw platform::OutOfBoundsException("channel " + std::to_string(channel) + ", layer " + std::to_string(layer));
    // The rows of the four blocks for the layer's functions under the current algorithm.
    std::array<Int, 4> codes{};
    // Entry 14 of a block's row is the code of its function; the lower entries read below are
    // field values.
    for (int b = 0; b < 4; ++b)
        codes[static_cast<std::size_t>(b)] = boxOf(b)[static_cast<std::size_t>(layer)][14];
    Alg_Fun_Module::configure(codes);
    for (int b = 0; b < 4; ++b)
        DisplayFun(b, layer);
    auto& flags = Alg_Fun_Module::Tables.DSPCntOn;
    for (int b = 0; b < 4; ++b) {
        const auto bi = static_cast<std::size_t>(b);
        const Int base = 400 + 100 * b;
        mainCaption_[bi] = Alg_Fun_Module::Tables.DSPType[bi][0];
        // An empty caption marks a block without a function: its flags are cleared and all its
        // controls end up hidden.
        const bool none = mainCaption_[bi].empty();
        const auto& box = boxOf(b);
        for (Int f = 0; f <= 10; ++f) {
            const auto fi = static_cast<std::size_t>(f);
            // Reset for used and unused fields alike, so a field the new algorithm leaves out does
            // not keep the number of the layer shown before.
            existingControl(base + f).nValue = -999;
            if (none)
                flags[bi][fi] = false;
            if (flags[bi][fi])
                New_ProgramModule::PRG_LAY_SET(channel, layer, base + f, box[static_cast<std::size_t>(layer)][fi]);
        }
        // Field 13 lies outside the 0 to 10 loop, so its flag and value are handled separately.
        if (none)
            flags[bi][13] = false;
        // These ignore the use flags, so a source box can be visible while fieldInUse answers
        // false for it.
        for (Int f : {4, 6, 9})
            Par_SetVisibleL(base + f, !none);
        if (flags[bi][13])
            New_ProgramModule::PRG_LAY_SET(channel, layer, base + 13, box[static_cast<std::size_t>(layer)][13]);
        for (Int f : kShownByUse)
            Par_SetVisibleL(base + f, flags[bi][static_cast<std::size_t>(f)]);
        // Copied last, after the flags of an empty block have been cleared.
        fieldOn_[bi] = flags[bi];
    }
    // The labels are painted by the overlay and belong to no control, so repainting the controls
    // does not cover them.
    for (int b = 0; b < 4; ++b)
        repaintArea(labelRect(b));
    // The badges follow the sources the layer holds: a control's painted value is the one it
    // last showed, which is stale while the page is out of sight (its repaint waits until shown).
    for (int k = 0; k < 12; ++k) {
        const Int n = F::badgeParameter(k);
        // Called for all twelve, because this also hides badges left from the previous layer.
        Display_CC(channel, n, existingControl(n).getValue(channel, layer));
    }
}

QvrVirPRGCont& LRC_QuironCon::existingControl(Int parameter) const
{
    QvrVirPRGCont* c = hostedControl(parameter);
    if (!c)
        throw platform::NilObjectException("no layer control " + std::to_string(parameter));
    return *c;
}

void LRC_QuironCon::Par_SetVisibleL(Int parameter, bool visible)
{
    QvrVirPRGCont* c = &existingControl(parameter);
    c->Visible = visible;
    // Lays the background at its place, then the control's picture when shown.
    repaintControl(c);
}

void LRC_QuironCon::Par_SetValueALG(Int parameter)
{
    QvrVirPRGCont* c = &existingControl(parameter);
    if (!c->Visible)
        return;
    repaintControl(c);
    Display_CC(D::CUR_CHANNEL, parameter, c->getValue(channel(), layer()));
}

// ---- Badges ----

QRect LRC_QuironCon::badgeRect(int index) const
{
    const QvrCCont& b = CC_Cnt[static_cast<std::size_t>(index)];
    return QRect(int(b.Left), int(b.Top), int(b.width), int(b.Height));
}

void LRC_QuironCon::Display_CC(Int channel, Int parameter, Int source)
{
    // Parameters without a badge end here, which lets Par_SetValueALG pass any parameter number.
    const int index = F::badgeOf(parameter);
    if (index < 0)
        return;
    if (!F::isMIDIModControl(source)) {
        CC_SetVisible(index, false);
        return;
    }
    QvrCCont& b = CC_Cnt[static_cast<std::size_t>(index)];
    b.CC_CH = D::CUR_CHANNEL;
    b.CC_NO = source;
    const std::string name = VP_Module::get_ModControl(channel, source, false);
    if (b.caption != name)
        b.SetCaption(name);
    // Called even if the badge is already visible, since it also repaints the area and so brings
    // up a changed caption.
    CC_SetVisible(index, true);
}

void LRC_QuironCon::CC_SetVisible(int index, bool visible)
{
    if (index < 0 || index >= 12)
        throw platform::OutOfBoundsException("badge " + std::to_string(index));
    CC_Cnt[static_cast<std::size_t>(index)].Visible = visible;
    repaintArea(badgeRect(index));
}

// Only asks for a repaint and sets no value; the badge's own drag handler runs before it.
void LRC_QuironCon::CC_SetValue(int index)
{
    if (index < 0 || index >= 12)
        throw platform::OutOfBoundsException("badge " + std::to_string(index));
    if (!CC_Cnt[static_cast<std::size_t>(index)].Visible)
        return;
    repaintArea(badgeRect(index));
}

int LRC_QuironCon::Find_CC(Int x, Int y)
{
    // Every search forgets the current badge, even one that finds something, so the caller must
    // store the result itself.
    Cur_CC = -1;
    for (int i = 0; i < 12; ++i) {
        const QvrCCont& b = CC_Cnt[static_cast<std::size_t>(i)];
        if (b.Visible && b.Left < x && x < b.Left + b.width && b.Top < y && y < b.Top + b.Height)
            return i;
    }
    return -1;
}

// ---- Painting ----

void LRC_QuironCon::paintOverlay(QPainter& p)
{
    for (QvrCCont& b : CC_Cnt)
        if (b.Visible)
            p.drawImage(QPoint(int(b.Left), int(b.Top)), b.f_ImageX());
    p.save();
    p.setFont(controls::controlFont(12, true));
    p.setPen(controls::rgb(0xD8D8D8));
    const QFontMetrics fm(p.font());
    for (int i = 0; i < 4; ++i) {
        const QRect r = labelRect(i);
        const QString text = controls::toQt(mainCaption_[static_cast<std::size_t>(i)]);
        if (text.isEmpty())
            continue;
        p.save();
        // A caption wider than the label is cut at its edges, so it never paints outside the area
        // that DisplayFunction repaints.
        p.setClipRect(r, Qt::IntersectClip);
        // Centres the text: 60 pixels wide in the first label gives 10 + (100 - 60) / 2 = 30. At
        // 120 pixels x becomes 0 and both ends are clipped.
        const int x = r.left() + (r.width() - fm.horizontalAdvance(text)) / 2;
        p.drawText(QPoint(x, r.top() + 12), text);
        p.restore();
    }
    p.restore();
}

// ---- Mouse ----

void LRC_QuironCon::mousePressEvent(QMouseEvent* event)
{
    catchUp();
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    const bool contextual = contextualClick(event);
    // Cleared before the hit test, so a press on empty ground cannot let later drags reach the
    // previous target.
    gesture_ = false;
    const Int n = FindControl(pos.x(), pos.y());
    if (n >= 0) {
        Cur_Cnt = n;
        QvrVirPRGCont* c = hostedControl(n);
        gesture_ = c->EH_MouseDown(channel(), layer(), pos.x(), pos.y(), contextual);
        inputHandled(c, Forwarded::Press, gesture_);
        // A press the control declines is left unaccepted, and Qt then offers it to the parent
        // widget.
        event->setAccepted(gesture_);
        return;
    }
    // Must be cleared before a badge can take the press, because drags look at Cur_Cnt first.
    Cur_Cnt = -1;
    const int k = Find_CC(pos.x(), pos.y());
    if (k < 0) {
        event->ignore();
        return;
    }
    Cur_CC = k;
    QvrCCont& b = CC_Cnt[static_cast<std::size_t>(k)];
    // Badges take positions relative to their own corner, unlike hosted controls, which get page
    // positions: x = 600 on the badge at 590 is passed as 10.
    gesture_ = b.EH_MouseDown(pos.x() - b.Left, pos.y() - b.Top, contextual);
    event->setAccepted(gesture_);
}

void LRC_QuironCon::mouseMoveEvent(QMouseEvent* event)
{
    catchUp();
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton)) {
        if (!gesture_)
            return;
        if (Cur_Cnt >= 0) {
            QvrVirPRGCont* c = hostedControl(Cur_Cnt);
            c->EH_MouseDrag(channel(), layer(), pos.x(), pos.y());
            inputHandled(c, Forwarded::Drag, true);
        } else if (Cur_CC >= 0) {
            QvrCCont& b = CC_Cnt[static_cast<std::size_t>(Cur_CC)];
            b.EH_MouseDrag(pos.x() - b.Left, pos.y() - b.Top);
            CC_SetValue(Cur_CC);
        }
        return;
    }
    // Reached only with neither the left nor the right button down, so a drag leaves the wheel's
    // position where it was before the press.
    msX = pos.x();
    msY = pos.y();
    const Int n = FindControl(pos.x(), pos.y());
    if (n < 0)
        controls::ACT_READY = false;
    else
        hostedControl(n)->EH_MouseMove(channel(), layer(), pos.x(), pos.y());
}

void LRC_QuironCon::mouseReleaseEvent(QMouseEvent* event)
{
    catchUp();
    // The gesture ends here whatever held it; a badge gets no release call, as Cur_Cnt is negative
    // then.
    const bool had = gesture_;
    gesture_ = false;
    if (!had || Cur_Cnt < 0)
        return;
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    QvrVirPRGCont* c = hostedControl(Cur_Cnt);
    c->EH_MouseUp(channel(), layer(), pos.x(), pos.y());
    inputHandled(c, Forwarded::Release, true);
}

void LRC_QuironCon::wheelEvent(QWheelEvent* event)
{
    catchUp();
    // The control is the one under the last mouse move.
    const int dy = event->angleDelta().y();
    const Int n = FindControl(msX, msY);
    if (n < 0 || dy == 0) {
        // Ignored turns go on to the parent widget, which may scroll with them.
        event->ignore();
        return;
    }
    // A turn where that control is not (the blocks shown anew for another algorithm, or the page
    // scrolled or a window opened, under a resting pointer keeps the move of its old place) would
    // change, and send, a block value the musician is not pointing at: it is refused.
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    if (FindControl(pos.x(), pos.y()) != n) {
        event->ignore();
        return;
    }
    // Accepted before the source box test, so a turn over a source box is swallowed and does not
    // reach the parent.
    event->accept();
    // The source boxes choose from a menu; the wheel leaves them alone.
    if (isSourceBox(n))
        return;
    QvrVirPRGCont* c = hostedControl(n);
    // Only the direction counts: angle deltas of 120 and 240 both pass -1, and any negative delta
    // passes 1.
    c->EH_MouseWheel(channel(), layer(), msX, msY, dy < 0 ? 1 : -1);
    inputHandled(c, Forwarded::Wheel, true);
}
