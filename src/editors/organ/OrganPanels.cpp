/*
 * Supplies what the shared panel build asks of each organ panel: its rectangle, its list of
 * controls, its captions and, for the drawbars and the DSP page, extra artwork on the skin.
 * OrganPanel::open takes these in a fixed order: place, list, makeSkin, then decorate once the
 * controls have taken their glass. Many captions and the drawbar rail are positioned from the
 * controls' own coordinates, so the control sets must exist before a panel opens. Later value
 * changes arrive through the Par_SetValue methods, which redraw single controls.
 */
#include "editors/organ/OrganPanels.h"

#include "controls/Graphics_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/organ/Zv_BoundsModule.h"
#include "editors/program/New_ProgramModule.h"
#include "platform/Exceptions.h"
#include "tables/OrganDescriptors.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace organpanels {

namespace B = Zv_BoundsModule;

// Entry k belongs to organ parameter 72 + k, so 8' at index 2 labels drawbar 74; the order must
// follow the drawbars.
const char* const kFootages[9] = {"16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'"};

namespace {

// The entry must be a valid index in all four bounds arrays, which are read in parallel.
QRect rectOf(int entry)
{
    const auto i = static_cast<std::size_t>(entry);
    return QRect(static_cast<int>(B::ZvC_L[i]), static_cast<int>(B::ZvC_T[i]), static_cast<int>(B::ZvC_W[i]),
                 static_cast<int>(B::ZvC_H[i]));
}

// Both ends are included: 28 to 37 gives ten entries. A last below first gives an empty list.
std::vector<Entry> organRange(Int first, Int last)
{
    std::vector<Entry> out;
    for (Int n = first; n <= last; ++n)
        out.push_back({Set::Organ, n});
    return out;
}

void append(std::vector<Entry>& to, const std::vector<Entry>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Without a control the answer is 0, so a caption placed from it moves towards the panel's left
// edge and building the skin goes on.
int leftOf(Int organParameter)
{
    const QvrVirPRGCont* c = controlOf(Set::Organ, organParameter);
    return c ? static_cast<int>(c->Left) : 0;
}
int topOf(Int organParameter)
{
    const QvrVirPRGCont* c = controlOf(Set::Organ, organParameter);
    return c ? static_cast<int>(c->Top) : 0;
}

} // namespace

// ---- Tone wheel ----

QRect ZvC_ToneWhCon::place() const { return QRect(4, y(), 394, 210); }

std::vector<Entry> ZvC_ToneWhCon::list() const
{
    return {{Set::Layer, 0},  {Set::Layer, 2},  {Set::Organ, 13},  {Set::Organ, 23}, {Set::Organ, 25},
            {Set::Organ, 85}, {Set::Common, 37}, {Set::Common, 53}, {Set::Common, 100}};
}

void ZvC_ToneWhCon::decorate(QImage& skin) const
{
    drawText(skin, QStringLiteral("TONE WHEEL"), 26, 21, 12, true, captionColour());
}

// ---- EQ ----

QRect ZvC_EQCon::place() const { return QRect(398, y(), 610, 210); }

std::vector<Entry> ZvC_EQCon::list() const
{
    auto out = organRange(28, 37);
    out.push_back({Set::Organ, 64});
    out.push_back({Set::Organ, 65});
    return out;
}

// Positions here are skin positions. shownSkin afterwards moves the picture two pixels left, so a
// separator drawn 15 pixels left of a control shows 17 pixels left of it.
void ZvC_EQCon::decorate(QImage& skin) const
{
    const int y = topOf(28) - 8;
    const std::pair<const char*, Int> bands[] = {{"Low Shelf", 28}, {"Para Mid", 30}, {"Para Mid", 33}, {"High Shelf", 36}};
    for (const auto& [text, gain] : bands)
        drawText(skin, QString::fromLatin1(text), leftOf(gain) + 10, y, 11, false, captionColour());
    // Made only after the titles: drawText opens its own painter on the same image, and an image
    // takes one active painter at a time.
    QPainter p(&skin);
    p.setPen(QColor(0x72, 0x72, 0x72));
    for (Int gain : {30, 33, 36})
        p.drawLine(leftOf(gain) - 15, y, leftOf(gain) - 15, 180);
}

// ---- Drawbars ----

QRect ZvC_DrawBarCon::place() const { return rectOf(4); }

std::vector<Entry> ZvC_DrawBarCon::list() const
{
    auto out = organRange(72, 80);
    out.push_back({Set::Organ, 7});
    out.push_back({Set::Organ, 8});
    append(out, organRange(14, 22));
    return out;
}

// The picture is kept for the run by panel kind, size and metal picture, so it may depend only on
// things that stay the same throughout the run.
QImage ZvC_DrawBarCon::makeSkin(int w, int h) const
{
    QImage pic = OrganPanel::makeSkin(w, h);
    // The drawbars' rail: a dark strip 176 high from 26 pixels left of the first drawbar, rounded
    // there, running on past the panel's right edge (it is cut there), with a slot behind each
    // drawbar.
    const int g = leftOf(72);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    // The right edge works out at w + 16. That is more than the corner radius of 8, so the rounded
    // right-hand corners fall outside the picture.
    const QRectF rail(g - 26, 22, (w + 16) - (g - 26), 176);
    QLinearGradient shade(rail.topLeft(), rail.bottomLeft());
    shade.setColorAt(0, QColor(0x1E, 0x1A, 0x16));
    shade.setColorAt(0.5, QColor(0x2C, 0x26, 0x20));
    shade.setColorAt(1, QColor(0x16, 0x13, 0x10));
    p.setPen(QColor(0x0A, 0x08, 0x06));
    p.setBrush(shade);
    p.drawRoundedRect(rail, 8, 8);
    p.setPen(QColor(0x4A, 0x42, 0x38));
    p.drawLine(QPointF(rail.left() + 8, rail.top() + 1), QPointF(rail.right() - 8, rail.top() + 1));
    for (int k = 0; k < 9; ++k) {
        // Slots stand at a fixed step of 54 from drawbar 72, while the footages follow each
        // drawbar's own Left; a changed spacing must be made here too. The slot's middle, x + 20,
        // is the middle of the 40 pixels the footage is centred in.
        const int x = g + 54 * k;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x08, 0x07, 0x06));
        p.drawRoundedRect(QRectF(x + 12, 27, 16, 168), 3, 3);
    }
    return pic;
}

void ZvC_DrawBarCon::decorate(QImage& skin) const
{
    drawText(skin, QStringLiteral("DRAWBARS"), leftOf(8), 21, 12, true, captionColour());
    // Used only for measuring, so it must match the font drawText builds from the arguments below,
    // or the footages would sit off centre.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    f.setBold(true);
    f.setItalic(true);
    const QFontMetrics m(f);
    for (int k = 0; k < 9; ++k) {
        const QString text = QString::fromLatin1(kFootages[k]);
        // A text 20 pixels wide starts 10 pixels right of the drawbar's left edge.
        const int x = leftOf(72 + k) + (40 - m.horizontalAdvance(text)) / 2;
        drawText(skin, text, x, 17, 10, true, QColor(0x00, 0xAB, 0xDF), true);
    }
}

void ZvC_DrawBarCon::Par_SetVisibleK(Int parameter, bool visible)
{
    // Only a control of this panel: another panel's control shown here would stand at its
    // rectangle where the panel holds none, and hidden here, the skin would cover this panel's
    // own controls in that place.
    if (!lists(Set::Organ, parameter))
        return;
    QvrVirPRGCont& c = New_ProgramModule::organControl(parameter);
    // Set before the repaint, which draws the place according to this flag.
    c.Visible = visible;
    // Hidden, the skin shows in its place; shown, the control with its current value, also when
    // it was shown already.
    repaintArea(QRect(static_cast<int>(c.Left), static_cast<int>(c.Top), static_cast<int>(c.width),
                      static_cast<int>(c.Height)));
}

// ---- Percussion and key click ----

QRect ZvC_PercCon::place() const
{
    // The bounds give left, width and height only. The top stays where the widget already is,
    // because the window moves the panel vertically when it arranges its rows.
    const QRect r = rectOf(10);
    return QRect(r.left(), y(), r.width(), r.height());
}

std::vector<Entry> ZvC_PercCon::list() const
{
    std::vector<Entry> out{{Set::Organ, 9}};
    append(out, organRange(40, 63));
    for (Int n : {66, 81, 82, 83})
        out.push_back({Set::Organ, n});
    return out;
}

void ZvC_PercCon::decorate(QImage& skin) const
{
    drawText(skin, QStringLiteral("Percussion"), 24, 22, 12, true, captionColour());
    drawText(skin, QStringLiteral("Key Click"), 620, 22, 12, true, captionColour());
    const char* const rows[4] = {"Loud+Fast ->", "Loud+Slow ->", "Soft+Fast ->", "Soft+Slow ->"};
    // All four labels share the x taken from 52, but each baseline follows its own control, 52 to
    // 55: a top of 100 gives a baseline of 150.
    for (int k = 0; k < 4; ++k)
        drawText(skin, QString::fromLatin1(rows[k]), leftOf(52) - 70, topOf(52 + k) + 50, 11, false,
                 QColor(229, 229, 229));
}

void ZvC_PercCon::Par_SetValue(Int parameter)
{
    // The lookup comes first so that an unknown number raises; repaintListed alone would pass it
    // over silently.
    if (!New_ProgramModule::organControl(parameter).Visible)
        return;
    repaintListed(Set::Organ, parameter);
}

// Not virtual: it replaces the base method only for callers that hold the panel as a ZvC_PercCon.
void ZvC_PercCon::Par_SetValueK(Int parameter)
{
    if (New_ProgramModule::organControl(parameter).Group == descriptors::kGroupPercussion)
        Par_SetValue(parameter);
}

// Unlike the base's whole repaint, this leaves hidden controls untouched. The window calls it when
// the panel's row comes into view.
void ZvC_PercCon::DisplayMe()
{
    for (Int n = 40; n <= 63; ++n)
        Par_SetValueK(n);
    for (Int n : {9, 66, 81, 82, 83})
        Par_SetValueK(n);
}

// ---- Miscellaneous ----

QRect ZvC_MiscCon::place() const { return rectOf(11); }

std::vector<Entry> ZvC_MiscCon::list() const
{
    std::vector<Entry> out;
    for (Int n : {12, 24, 67, 68, 69, 70, 87, 5})
        out.push_back({Set::Organ, n});
    return out;
}

void ZvC_MiscCon::decorate(QImage& skin) const
{
    drawText(skin, QStringLiteral("Misc."), 20, 22, 12, true, captionColour());
}

// ---- Output ----

QRect ZvC_OutputCon::place() const { return rectOf(3); }

std::vector<Entry> ZvC_OutputCon::list() const
{
    return {{Set::Layer, 76}, {Set::Common, 55}, {Set::Common, 57}, {Set::Common, 58}};
}

void ZvC_OutputCon::decorate(QImage& skin) const
{
    drawText(skin, QStringLiteral("OUTPUT"), 26, 21, 12, true, captionColour());
}

void ZvC_OutputCon::Par_SetValueLL(Int parameter)
{
    if (parameter != 76)
        return;
    repaintListed(Set::Layer, parameter);
}

// Each number is looked up in both sets, whatever set its entry names: 55 is tried as a layer
// control first, then as a common one. The result does not tell which set matched. Edges miss:
// with Left 10 and width 40, x hits from 11 to 49.
Int ZvC_OutputCon::FindControl(Int x, Int y) const
{
    for (Set set : {Set::Layer, Set::Common})
        for (const Entry& e : entries()) {
            const QvrVirPRGCont* c = controlOf(set, e.number);
            if (!c)
                throw platform::NilObjectException("no control " + std::to_string(e.number));
            if (c->Visible && c->Left < x && x < c->Left + c->width && c->Top < y && y < c->Top + c->Height)
                return e.number;
        }
    return -1;
}

// ---- DSP page ----

QRect TRC_DspCon::place() const { return rectOf(9); }

std::vector<Entry> TRC_DspCon::list() const
{
    std::vector<Entry> out;
    for (Int n = 210; n <= 228; ++n)
        out.push_back({Set::Layer, n});
    return out;
}

void TRC_DspCon::Par_SetValueLL(Int index)
{
    // Tested before the lookup, so 0 returns quietly instead of raising.
    if (index == 0)
        return;
    // Called only for its exception on an unknown number; the result is not needed.
    New_ProgramModule::layerControl(index);
    repaintListed(Set::Layer, index);
}

QImage TRC_DspCon::makeSkin(int w, int h) const
{
    QImage pic = OrganPanel::makeSkin(w, h);
    // Drawn into the ground picture, not in decorate, so the controls' glass is taken from a skin
    // that already has the divider.
    Graphics_Module::PunchSectionDivider(pic, 132, 1004);
    return pic;
}

void TRC_DspCon::decorate(QImage& skin) const
{
    // The captions' x of 20 appears at 18 on the panel, since the finished skin is shown two
    // pixels to the left.
    drawText(skin, QStringLiteral("Pitch"), 20, 22, 12, true, captionColour());
    drawText(skin, QStringLiteral("Amp"), 20, 158, 12, true, captionColour());
}

} // namespace organpanels
