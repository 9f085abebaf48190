// The refreshers of each domain (draw the face for a new value, work out its value text) and
// the value-text painters, and the value-text query ValueText.
#include "controls/QvrVirPRGCont.h"
#include "platform/Exceptions.h"

#include "controls/PicturePainter.h"

#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/MasterClass.h"
#include "controls/Visual_Par_Module.h"
#include "platform/Exceptions.h"

#include <QPainter>

using namespace controls;

// Compares mValue, the value received, with nValue, the value last taken up for showing. The
// refreshers that call this return at once on false, so a repeated value costs no painting and no
// label lookup. The message about a value below Min is also tied to a change: the same low value
// sent twice is logged once.
bool QvrVirPRGCont::refreshGate()
{
    // A value below the range is still shown as it came (the thumb or knob at the end of its
    // travel, the text of the value received), so the control never pretends nothing arrived:
    // a refresh that stopped there would leave the value shown before on the control (after a
    // program change, the other program's), a reading of something the instrument no longer holds.
    if (mValue < Min && mValue != nValue)
        logLine("control " + std::to_string(xIndex) + " \"" + caption + "\" received " + std::to_string(mValue) +
                ", below its minimum " + std::to_string(Min));
    if (mValue == nValue)
        return false;
    // Taken over before the caller paints, so face and text code sees the same number in nValue
    // and mValue.
    nValue = mValue;
    return true;
}

// Draws the face that goes with CntType and tells the caller whether to go on to the value text.
// False comes back for kind 11 alone, whose picture is its whole display; kinds without a case
// draw nothing here but still get their text.
bool QvrVirPRGCont::paintRefreshFace(bool withDrawbar)
{
    // With the face deferred nothing is drawn, yet the answer matches what the switch would give,
    // so the value text is still worked out for each kind but 11.
    if (faceDeferred)
        return CntType != 11;
    switch (CntType) {
    case 1:
        PaintLed();
        ValueLabel = mValue > 0 ? "ON" : "OFF";
        return true;
    case 2: PaintSlidH_Hesta(); return true;
    case 3: PaintKnob_Hesta(); return true;
    case 4: PaintSlidV_Hesta(); return true;
    // The drawbar face is painted just for callers that ask for it, SetValueCOM and SetValueZuv.
    // The others get true as well, so their text is refreshed although no face was drawn.
    case 77:
        if (withDrawbar)
            PaintDrawBar();
        return true;
    case 11: PicUp(); return false;
    default: return true;
    }
}

void QvrVirPRGCont::SetValueLAY(Int channel, Int layer)
{
    if (!refreshGate())
        return;
    if (!paintRefreshFace(false))
        return;
    // Domain picks the label table. A Domain without a case leaves the text as it was, although
    // the face has already been redrawn and the value counts as shown.
    switch (Domain) {
    case 0: ValueLab(labels().Let_Layer_Label(channel, layer, xIndex, mValue)); break;
    // The label table wants an index counted from the start of the block for MixP, and each block
    // is 100 wide, starting at 400. With MixP 1 and xIndex 507 the index is 507 - 100 - 400 = 7.
    case 5: ValueLab(labels().Let_AlgMod_Label(MixP, xIndex - 100 * MixP - 400, mValue)); break;
    case -1: ValueLab(std::to_string(mValue)); break;
    default: break;
    }
}

// Records the value without drawing or labelling anything. Unlike refreshGate, it passes over a
// value below Min in silence, and nValue then keeps what it held.
void QvrVirPRGCont::SetValueVIR(Int)
{
    if (mValue >= Min && mValue != nValue)
        nValue = mValue;
}

// Besides its own face and text, a change of control 102 or 104 decides which related controls are
// visible. That step comes last and is reached just when the value changed and Domain is neither
// -1 nor 99.
void QvrVirPRGCont::SetValueCOM(Int channel)
{
    if (!refreshGate())
        return;
    if (!paintRefreshFace(true))
        return;
    if (Domain == -1) {
        ValueLab(std::to_string(mValue));
        return;
    }
    // In this domain a negative value means that nothing is chosen: -1 reads NONE, while 0 is an
    // ordinary value and reads 0.
    if (Domain == 99) {
        ValueLab(mValue < 0 ? std::string("NONE") : std::to_string(mValue));
        return;
    }
    ValueLab(labels().Let_PrgCommon_Label(channel, xIndex, mValue));
    if (xIndex != 102 && xIndex != 104)
        return;
    ParameterDomain* page = controls::domain(DomainType);
    // The page module's common controls are all made at start-up: one it does not have (or no
    // page module at all) raises where the rule reaches it.
    auto other = [&](Int index) -> QvrVirPRGCont& {
        QvrVirPRGCont* c = page ? page->control(index) : nullptr;
        if (!c)
            throw platform::NilObjectException("mono/portamento rule: program-common control " +
                                               std::to_string(index) + " does not exist");
        return *c;
    };
    auto show = [&](Int index, bool visible) { other(index).Visible = visible; };
    // Reads the other control's mValue, the value it received, so the rule does not depend on that
    // control having been drawn yet.
    auto valueOf = [&](Int index) -> Int { return other(index).mValue; };
    // Controls 105 and 38 are to be visible just when 102 and 104 both hold 1. Each branch looks
    // at the other control, so the order of arrival does not matter: 102 = 1 while 104 holds 0
    // hides the pair, and a later 104 = 1 finds 102 at 1 and shows it. Values other than 0 and 1
    // change no visibility.
    if (xIndex == 102) {
        if (mValue == 0) {
            for (Int i : {103, 104, 105, 199, 38})
                show(i, false);
        } else if (mValue == 1) {
            for (Int i : {103, 104, 199})
                show(i, true);
            // Showing 104 again does not bring back its dependants by itself: they follow the
            // value 104 still holds from before it was hidden.
            const bool porta = valueOf(104) == 1;
            show(105, porta);
            show(38, porta);
        }
    } else {
        if (mValue == 0) {
            show(105, false);
            show(38, false);
        } else if (mValue == 1) {
            const bool mono = valueOf(102) == 1;
            show(105, mono);
            show(38, mono);
        }
    }
}

// Picks the organ-layer controls whose text runs against their value. SetValueZuv then writes Max
// - mValue, so with Max 8 a stored 3 reads 5 and a stored 8 reads 0. The text therefore depends on
// Max being up to date.
bool QvrVirPRGCont::showsMaxMinusValue() const
{
    return DomainType == controls::kOrganLayer && (Domain == 99 || Param == 25);
}

void QvrVirPRGCont::SetValueZuv(Int channel)
{
    if (!refreshGate())
        return;
    // The answer of paintRefreshFace is left aside here, and kind 11 never reaches it. In this
    // domain a kind 11 control thus keeps its picture and still has its value text worked out,
    // unlike in the other refreshers.
    if (CntType != 11)
        paintRefreshFace(true);
    // A Domain of -1 is tested first, so such a control shows its plain number even if Param 25
    // would otherwise reverse it.
    if (Domain == -1)
        ValueLab(std::to_string(mValue));
    else if (showsMaxMinusValue())
        ValueLab(std::to_string(Max - mValue));
    else
        ValueLab(labels().Let_Zuv_Label(channel, Param, mValue));
}

void QvrVirPRGCont::SetValueMST()
{
    if (!refreshGate())
        return;
    if (!paintRefreshFace(false))
        return;
    // Group decides between the master and the setup label table; both are searched by Param, not
    // by xIndex. A group without a case ends here with its text untouched.
    switch (Group) {
    case 31:
    case 32:
    case 33:
    case 34:
    case 35: ValueLab(labels().Let_MASTER_Label(Param, mValue)); break;
    case 1:
    case 3:
    case 5:
    case 7:
    case 23:
    case 27: ValueLab(labels().Let_Setup_Label(Param, mValue)); break;
    case -1: ValueLab(std::to_string(mValue)); break;
    default: return;
    }
    // Master parameter 205 is the pad velocity map, not the user level: each new value shown
    // takes the user level again from the edit section's user type, as the edit-section reply
    // does, so the map's value never becomes the user level.
    if (Group == 32 && xIndex == 205 && Declaration_Module::MtnMASTER)
        Global_Module::Change_Advanced_type(Declaration_Module::MtnMASTER().r_MASTER_EDIT_UserType());
}

void QvrVirPRGCont::SetValueSTP()
{
    if (!refreshGate())
        return;
    if (!paintRefreshFace(false))
        return;
    ValueLab(Group == -1 ? std::to_string(mValue) : labels().Let_Setup_Label(Param, mValue));
}

void QvrVirPRGCont::SetValueARP()
{
    if (!refreshGate())
        return;
    if (!paintRefreshFace(false))
        return;
    // Below its range the arpeggiator holds nothing of this setting yet (nothing came): no text
    // is made up for it.
    ValueLab(mValue < Min ? std::string() : labels().Let_Arp_Label(Param, mValue));
}

void QvrVirPRGCont::SetValueFXF()
{
    if (!refreshGate())
        return;
    if (!paintRefreshFace(false))
        return;
    if (Group == 7) {
        // Zero stands in when there is no page module or it has no answer. The label is then still
        // worked out, with algorithm 0, and the log tells why it may not fit the box.
        Int algorithm = 0;
        ParameterDomain* page = controls::domain(DomainType);
        ValueQuery q;
        q.source = Source::MOD_BoxFXID;
        q.index = xIndex;
        auto a = page ? page->readValue(*this, q) : std::nullopt;
        if (a)
            algorithm = *a;
        else
            logLine("FX modulation row " + std::to_string(xIndex) + ": the algorithm of its box is not known");
        ValueLab(labels().Let_FXMOD_VALUELAB(algorithm, Param, Display_Type, Unit_type, mValue, FXM_Exceptions()));
    } else if (Group == 3) {
        // Groups 3 and 5 share the layer label table with channel and layer fixed at 0, but group
        // 3 looks up by xIndex and group 5 by Param. Mixing up the two keys would fetch another
        // parameter's text.
        ValueLab(labels().Let_Layer_Label(0, 0, xIndex, mValue));
    } else if (Group == 5) {
        ValueLab(labels().Let_Layer_Label(0, 0, Param, mValue));
    }
}

// Does not go through paintRefreshFace, so faceDeferred has no say here: a changed value is drawn
// at once. A modulated control gets its badge and returns before any text is made.
void QvrVirPRGCont::SetValueFXR()
{
    if (!refreshGate())
        return;
    if (FXMoD) {
        const QImage& badge = ControlPictures::picture("FXModup.bmp");
        if (badge.isNull())
            throw platform::NilObjectException("the FX modulation badge of control " + std::to_string(xIndex) +
                                               " cannot be opened");
        if (ImageQ.isNull())
            throw platform::NilObjectException("the FX modulation badge of control " + std::to_string(xIndex) +
                                               " has no picture to go on");
        // Opened after both pictures have been checked, so a missing one raises before anything is
        // painted on ImageQ.
        PicturePainter draw(ImageQ, redrawPainter_);
        QPainter& p = draw.painter();
        // The badge's corners are blended: it goes on the metal, never on the badge drawn for
        // the value before.
        layGround(p, QRect(QPoint(15, 27), badge.size()));
        p.drawImage(QPointF(15, 27), badge);
        return;
    }
    // The knob is the one kind whose face is redrawn for a new value here; for the others just the
    // text changes.
    if (CntType == 3)
        PaintKnob_Hesta();
    ValueLab(labels().Let_FX_VALUELAB(Display_Type, Unit_type, mValue));
}

// ---- value-text painters ------------------------------------------------------------------

void QvrVirPRGCont::mountBackground(QPainter& p, double x, double y, const char* what)
{
    // The text given in what goes into the message alone, to tell which kind of control was being
    // painted when its field was found missing.
    if (LabP.isNull())
        throw platform::NilObjectException(std::string(what) + ": control " + std::to_string(xIndex) +
                                           " has no value field (LabP)");
    p.drawImage(QPointF(coord(x), coord(y)), LabP);
}

// True means that field and text are both drawn; false means that nothing was touched and the
// caller must do both steps itself. A centred field easily lands between pixels: width 75 and
// field width 50 give 12.5, which is refused, while width 76 gives 13 and passes.
bool QvrVirPRGCont::layFieldAndText(QPainter& p, double fieldX, double fieldY, double x, double baseline)
{
    // The value field replaces what lies under it only when it has no alpha (DrawBevel's) and
    // sits on whole pixels; otherwise the caller mounts it and draws the text as two steps.
    if (LabP.isNull() || LabP.hasAlphaChannel() || fieldX != std::floor(fieldX) || fieldY != std::floor(fieldY) ||
        std::abs(fieldX) > 100000 || std::abs(fieldY) > 100000)
        return false;
    // The limit of 100000 keeps these casts within int. NaN and infinity do not get this far
    // either: the first fails the whole-pixel test, the second the limit.
    drawFieldText(p, LabP, LabP.rect(), QPoint(int(fieldX), int(fieldY)), x, baseline, ValueLabel);
    return true;
}

// The counterpart of layFieldAndText for a knob without a value field, with the same meaning of
// the result. On false the caller falls back to drawKnobTextStrip.
bool QvrVirPRGCont::layStripAndText(QPainter& p, double x, double baseline)
{
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    // The strip is cut from the metal at the control's own Left, so its grain continues that of
    // the panel around it. Left 120 and width 60 take columns 120 to 179, rows 63 to 77. A strip
    // reaching past the picture's edge is refused below.
    const QRect strip(icoord(Left), 63, icoord(width), 15);
    if (BackStyle != 2 || metal.isNull() || !metal.rect().contains(strip) || strip.isEmpty())
        return false;
    drawFieldText(p, metal, strip, QPoint(0, 63), x, baseline, ValueLabel);
    return true;
}

void QvrVirPRGCont::drawKnobTextStrip(QPainter& p)
{
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    if (BackStyle == 2 && metal.isNull())
        throw platform::NilObjectException("the brushed-metal picture under the value of control " +
                                           std::to_string(xIndex) + " cannot be opened");
    if (BackStyle == 2) {
        p.save();
        // Source mode replaces the pixels instead of blending, so nothing of the former text shows
        // through. The save and restore around it give the caller back its own mode for drawing
        // the new text.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRectF(0, 63, coord(width), 15), metal, QRectF(coord(Left), 63, coord(width), 15));
        p.restore();
    } else {
        p.fillRect(QRectF(0, 63, coord(width), 16), QColor(0x14, 0x16, 0x18));
    }
}

// Draws ValueLabel as it stands, so the text must be set before the call. Most kinds work out a
// position, try to lay field and text in one step, and otherwise mount the background and draw the
// text over it at the same position. The flag layerPanels changes the captionlike kind 0,
// setupKnob the knob.
void QvrVirPRGCont::paintValueText(bool layerPanels, bool setupKnob)
{
    needImage("value text");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    // Zero without a value field, so the positions can still be computed; mountBackground is what
    // raises if the field is really needed.
    const double lw = LabP.isNull() ? 0.0 : LabP.width();
    // Counts bytes, not characters. The sliders and the setup knob take 6 pixels per byte as the
    // text's width, so a character stored in several bytes shifts the text to the left.
    const int64_t n = byteLength(ValueLabel);
    switch (CntType) {
    case 0: {
        QFont f = controlFont(11);
        p.setFont(f);
        p.setPen(rgb(LayParLabColor));
        if (Align == 0) {
            double x = (lw - textWidth(f, ValueLabel)) / 2.0;
            if (layerPanels)
                x += static_cast<double>(truncToInt((static_cast<double>(width) - lw) / 2.0));
            if (layFieldAndText(p, 0, 14, x, 27))
                return;
            mountBackground(p, 0, 14, "panel");
            drawTextAt(p, x, 27, ValueLabel);
        } else if (Align == 1) {
            if (layerPanels && xIndex < 2)
                f.setBold(true);
            // The painter holds its own copy of the font, so bold set on f has to be handed over
            // again. The same f measures the text below, which keeps the centring true to what is
            // drawn.
            p.setFont(f);
            // The field sits flush with the right edge and the text is centred within it. Width
            // 100, field 60 and text 30 put the field at 40 and the text at 40 + 15 = 55.
            const double x = (static_cast<double>(width) - lw) + (lw - textWidth(f, ValueLabel)) / 2.0;
            if (layFieldAndText(p, static_cast<double>(width) - lw, 0, x, 13))
                return;
            mountBackground(p, static_cast<double>(width) - lw, 0, "panel");
            drawTextAt(p, x, 13, ValueLabel);
        } else if (Align == 2 && layerPanels) {
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0xFF, 0xFF, 0x00));
            // Integer division keeps the field on a whole pixel: width 101 and field 60 give 20,
            // and the text starts at 25. Here the text is not centred but begins 5 pixels inside
            // the field.
            const int64_t x0 = (width - static_cast<int64_t>(lw)) / 2;
            if (layFieldAndText(p, static_cast<double>(x0), 0, static_cast<double>(x0 + 5), 13))
                return;
            mountBackground(p, static_cast<double>(x0), 0, "panel");
            drawTextAt(p, static_cast<double>(x0 + 5), 13, ValueLabel);
        }
        return;
    }
    case 3: {
        const QFont f = controlFont(LayParCntFontSize);
        if (setupKnob) {
            // Without a field under it, the new text would be drawn over the old one (the knob's
            // face ends above the text): the text strip is laid anew as in the other domains.
            if (HasBevel)
                mountBackground(p, (static_cast<double>(width) - lw) / 2.0, 63, "knob");
            else
                drawKnobTextStrip(p);
            p.setFont(f);
            p.setPen(rgb(LayParCntColor));
            // Centred by the estimate of 6 pixels per byte: with ValueLabWidth 50 and three bytes,
            // (50 - 18) / 2 = 16 is added to Offset.
            drawTextAt(p, static_cast<double>(Offset + truncToInt((ValueLabWidth - 6.0 * n) / 2.0)), 74, ValueLabel);
            return;
        }
        const double x = (static_cast<double>(width) - textWidth(f, ValueLabel)) / 2.0;
        p.setFont(f);
        p.setPen(rgb(LayParCntColor));
        // HasBevel decides which one-step way is tried. If it declines, the two steps below use
        // the same x and baseline, so the text does not move between the two ways.
        if (HasBevel ? layFieldAndText(p, (static_cast<double>(width) - lw) / 2.0, 63, x, 74)
                     : layStripAndText(p, x, 74))
            return;
        if (HasBevel)
            mountBackground(p, (static_cast<double>(width) - lw) / 2.0, 63, "knob");
        else
            drawKnobTextStrip(p);
        drawTextAt(p, x, 74, ValueLabel);
        return;
    }
    case 2: {
        p.setFont(controlFont(LayParCntFontSize));
        p.setPen(rgb(LayParCntColor));
        // The truncation takes in CapLeft as well: CapLeft 10, ValueLabWidth 41 and three bytes
        // give 10 + 11.5, cut to 21.
        const double x = static_cast<double>(truncToInt(CapLeft + (ValueLabWidth - 6.0 * n) / 2.0));
        if (layFieldAndText(p, static_cast<double>(CapLeft), static_cast<double>(KnTop + 2), x,
                            static_cast<double>(KnTop + 13)))
            return;
        mountBackground(p, static_cast<double>(CapLeft), static_cast<double>(KnTop + 2), "horizontal slider");
        drawTextAt(p, x, static_cast<double>(KnTop + 13), ValueLabel);
        return;
    }
    case 4:
    case 77: {
        p.setFont(controlFont(LayParCntFontSize));
        p.setPen(rgb(LayParCntColor));
        const double x = static_cast<double>(Offset + truncToInt((ValueLabWidth - 6.0 * n) / 2.0));
        if (HasBevel && layFieldAndText(p, (static_cast<double>(width) - lw) / 2.0, static_cast<double>(Height - 14), x,
                                        static_cast<double>(Height - 3)))
            return;
        if (HasBevel) {
            mountBackground(p, (static_cast<double>(width) - lw) / 2.0, static_cast<double>(Height - 14), "slider");
        } else {
            // Without a bevel the background comes from the shared surfaces, picked by BackValue.
            // The index is checked against the list before the lookup, and an entry without a
            // picture raises an error of its own.
            if (BackValue < 0 || BackValue >= static_cast<Int>(Visual_Par_Module::ContrLabSurf.size()))
                throw platform::OutOfBoundsException("value surface " + std::to_string(BackValue) + " of control " +
                                                     std::to_string(xIndex));
            const QImage* s = Visual_Par_Module::surface(BackValue);
            if (!s)
                throw platform::NilObjectException("value surface " + std::to_string(BackValue) + " of control " +
                                                   std::to_string(xIndex) + " has no picture");
            p.drawImage(QPointF(0, coord(Height - 14)), *s);
        }
        drawTextAt(p, x, static_cast<double>(Height - 3), ValueLabel);
        return;
    }
    case 5: {
        const QFont f = controlFont(LayParCntFontSize);
        p.setFont(f);
        p.setPen(rgb(LayParCntColor));
        // The value box is centred by the measured width, not by the byte estimate: ValueLabWidth
        // 40 and a text of 25 give 7.5, cut to 7, right of KnLeft.
        const double x = static_cast<double>(KnLeft + truncToInt((ValueLabWidth - textWidth(f, ValueLabel)) / 2.0));
        if (layFieldAndText(p, static_cast<double>(KnLeft), static_cast<double>(KnTop + 2), x,
                            static_cast<double>(KnTop + 13)))
            return;
        mountBackground(p, static_cast<double>(KnLeft), static_cast<double>(KnTop + 2), "value box");
        drawTextAt(p, x, static_cast<double>(KnTop + 13), ValueLabel);
        return;
    }
    default: return;
    }
}

void QvrVirPRGCont::ValueLabPRG() { paintValueText(true, false); }
void QvrVirPRGCont::ValueLabFXF() { paintValueText(true, false); }
void QvrVirPRGCont::ValueLabCOM() { paintValueText(false, false); }
void QvrVirPRGCont::ValueLabZuv() { paintValueText(false, false); }
void QvrVirPRGCont::ValueLabMST()
{
    // A master or setup control of the drawbar kind keeps its text in ValueLabel but draws
    // none: those pages have no drawbar face to put it on.
    if (CntType == 77)
        return;
    paintValueText(false, false);
}
void QvrVirPRGCont::ValueLabSTP()
{
    if (CntType == 77)
        return;
    paintValueText(false, true);
}

void QvrVirPRGCont::ValueLabFXR()
{
    // The knob and the value box are the FX box kinds with a value text; the modulated kind
    // (100) shows its badge alone.
    if (CntType != 3 && CntType != 5)
        return;
    // What the kind at hand needs is checked before the painter is opened: metal for the knob, the
    // value field for the box. A failure thus leaves the control's picture as it was.
    if (ImageQ.isNull())
        throw platform::NilObjectException("FX value text: control " + std::to_string(xIndex) + " has no picture");
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    if (CntType == 3 && metal.isNull())
        throw platform::NilObjectException("FX value text: the rack's metal picture of control " +
                                           std::to_string(xIndex) + " cannot be opened");
    if (CntType == 5 && LabP.isNull())
        throw platform::NilObjectException("FX value text: control " + std::to_string(xIndex) +
                                           " has no value field");
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    const QFont f = controlFont(LayParCntFontSize);
    if (CntType == 3) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRectF(0, 63, coord(width), 15), metal, QRectF(coord(Left), 63, coord(width), 15));
        // Back to blending before the text is drawn: in Source mode the soft edges of the letters
        // would replace the metal under them instead of mixing with it.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setFont(f);
        p.setPen(rgb(LayParCntColor));
        drawTextAt(p, static_cast<double>(Offset + truncToInt((ValueLabWidth - 6.0 * byteLength(ValueLabel)) / 2.0)),
                   74, ValueLabel);
    } else {
        p.setFont(f);
        p.setPen(rgb(LayParCntColor));
        p.drawImage(QPointF(coord(KnLeft), coord(KnTop + 2)), LabP);
        drawTextAt(p, static_cast<double>(KnLeft + truncToInt((ValueLabWidth - textWidth(f, ValueLabel)) / 2.0)),
                   static_cast<double>(KnTop + 13), ValueLabel);
    }
}

// ---- the value-text query ---------------------------------------------------------------------

std::string QvrVirPRGCont::ValueText(Int channel, Int layer)
{
    // May be null. A read then logs and yields nothing, a limit yields nothing in silence, and the
    // method ends by returning the text the control already has.
    ParameterDomain* page = controls::domain(DomainType);
    // The index is a parameter of its own because it is not xIndex in each case: the modulation
    // grid works out another one.
    auto read = [&](Source source, Int index) -> std::optional<Int> {
        if (!page) {
            logLine("ValueText: no page module for domain " + std::to_string(DomainType));
            return std::nullopt;
        }
        ValueQuery q;
        q.source = source;
        q.channel = channel;
        q.layer = layer;
        q.index = index;
        q.group = Group;
        q.box = BoxNo;
        auto v = page->readValue(*this, q);
        if (!v)
            logLine("ValueText: no stored value for control " + std::to_string(xIndex));
        return v;
    };
    auto limit = [&](Limit l) { return page ? page->readLimit(l, channel, layer) : std::nullopt; };
    // The layer cache is held by channel 0-15 and layer 0-32, the common and organ caches by
    // channel: a channel or layer outside them raises before a range or value is touched.
    const bool byChannel = DomainType == kLayer || DomainType == kOrganLayer || (DomainType == kCommon && Group != 470);
    // A common control of group 470 reads the arpeggiator's values and is exempt: channel 16
    // passes for it but raises for any other common control.
    if (byChannel && (channel < 0 || channel > 15))
        throw platform::OutOfBoundsException("ValueText: control " + std::to_string(xIndex) + " asked for channel " +
                                             std::to_string(channel));
    if (DomainType == kLayer && (layer < 0 || layer > 32))
        throw platform::OutOfBoundsException("ValueText: control " + std::to_string(xIndex) + " asked for layer " +
                                             std::to_string(layer));
    std::optional<Int> v;
    Int ch = channel, ly = layer;
    switch (DomainType) {
    case kLayer: {
        // The range is renewed before the value is read and set, since refreshers judge and label
        // a value by Min and Max. For these two controls both limits must be known; with one
        // missing, the old range stays.
        if (xIndex == 2 || xIndex == 218) {
            auto mn = limit(xIndex == 2 ? Limit::PRG_LAY_MIN_2 : Limit::PRG_LAY_MIN_218);
            auto mx = limit(xIndex == 2 ? Limit::PRG_LAY_MAX_2 : Limit::PRG_LAY_MAX_218);
            if (mn && mx && (*mn != Min || *mx != Max))
                SetMinMax(*mn, *mx);
        } else if (xIndex == 278 || xIndex == 279) {
            // Just the upper limit varies for these two, so the control's own Min is passed back
            // unchanged.
            auto mx = limit(xIndex == 278 ? Limit::PRG_LAY_MAX_278 : Limit::PRG_LAY_MAX_279);
            if (mx && *mx != Max)
                SetMinMax(Min, *mx);
        }
        v = read(Source::PRG_LAY, xIndex);
        break;
    }
    case kCommon:
        if (Group == 470) {
            v = read(Source::ARP_VAL, xIndex);
        } else {
            if (xIndex == 87) {
                auto mx = limit(Limit::PRG_COM_MAX_87);
                if (mx && *mx != Max)
                    SetMinMax(0, *mx);
            }
            v = read(Source::PRG_COM, xIndex);
        }
        break;
    case kOrganLayer:
        // These nine controls share one upper limit. For those shown as Max - mValue a stale Max
        // would give a wrong text: a stored 3 reads 5 with Max 8 but 4 with Max 7.
        if (xIndex >= 72 && xIndex <= 80) {
            auto mx = limit(Limit::PRG_Zuv_MAX_8);
            if (mx && *mx != Max)
                SetMinMax(Min, *mx);
        }
        v = read(Source::PRG_Zuv, xIndex);
        break;
    case kMaster: v = read(Source::Master, xIndex); break;
    case kSetup: v = read(Group == 470 ? Source::ARP_VAL : Source::Setup, xIndex); break;
    case kFxBox:
        v = read(Source::QVR_FXR, xIndex);
        // The FX box value is set under channel and layer 0, whatever the caller passed. The read
        // above has still carried the caller's own channel and layer in its query.
        ch = 0;
        ly = 0;
        break;
    case kFxModulation:
        if (Group == 7) {
            // Outside 501 to 505 there is no column to read, so the present text is returned
            // without a query.
            if (Param < 501 || Param > 505)
                return ValueLabel;
            // Each Param owns a block of 30 rows: row 4 with Param 503 is read at 4 + 30 * 2 = 64.
            v = read(Source::QVR_FXM, xIndex + 30 * (Param - 501));
        } else {
            v = read(Source::QVR_FXF, xIndex);
        }
        break;
    default: return ValueLabel;
    }
    // The text is obtained by setting the stored value on the control, so asking for it can change
    // the control itself. Without a stored value nothing is set and the text from before is
    // returned.
    if (v)
        SetValue(ch, ly, *v);
    return ValueLabel;
}
