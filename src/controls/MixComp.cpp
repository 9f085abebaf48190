#include "controls/MixComp.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlPictures.h"
#include "controls/MixerPictures.h"
#include "model/MixerImage.h"
#include "model/Win_Manage_Module.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

using Int = int64_t;

struct Place {
    Int left, top, width, height, kind;
};
// Kinds: 0 a switch (LED, PRE/POST or out of view), 2 chain box, 3 knob, 4 fader.
constexpr std::array<Place, MixComp::kControls> kPlaces{{{36, 4, 14, 10, 0},
                                                         {2, 34, 54, 12, 2},
                                                         {-1009, 51, 17, 11, 0},
                                                         {2, 70, 54, 12, 2},
                                                         {2, 88, 54, 44, 3},
                                                         {-1009, 163, 17, 11, 0},
                                                         {15, 163, 30, 11, 0},
                                                         {2, 195, 54, 12, 2},
                                                         {2, 213, 54, 44, 3},
                                                         {-991, 275, 17, 11, 0},
                                                         {15, 288, 30, 11, 0},
                                                         {2, 322, 54, 44, 3},
                                                         {18, 408, 19, 156, 4}}};

bool isKnob(int c) { return c == 4 || c == 8 || c == 11; }
bool isChain(int c) { return c == 1 || c == 3 || c == 7; }
bool isSwitch(int c) { return c == 0 || c == 2 || c == 5 || c == 6 || c == 9 || c == 10; }

bool inside(const QvrVirPRGCont& c, Int x, Int y)
{
    return c.Left < x && x < c.Left + c.width && c.Top < y && y < c.Top + c.Height;
}

// A text size of n is n pixels, as everywhere in the editor.
QFont arial(int size)
{
    QFont f("Arial");
    f.setPixelSize(size);
    return f;
}

// A face with a text on it (a value box, a PRE/POST button, a chain box), size `size`, as `draw`
// paints it at the origin, its text cut at the face's edge: drawn once a run for each key and
// laid as a copy after that. Only a face whose ground covers its place whole is kept (it comes
// out the same over whatever lies under it); for another one (a null picture) `draw` paints in
// place.
const QImage& keptFace(const QString& key, QSize size, const QImage& ground, QRect groundPart,
                       const std::function<void(QPainter&)>& draw)
{
    static QHash<QString, QImage> kept;
    if (auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    if (kept.size() >= 1024)
        kept.clear();
    QImage face;
    if (groundPart.size() == size && controls::everyPixelOpaque(ground.copy(groundPart))) {
        face = QImage(size, QImage::Format_RGB32);
        face.fill(Qt::black);
        QPainter p(&face);
        draw(p);
    }
    return *kept.insert(key, face);
}

// The face kept for key laid at `at`, or drawn there, cut at its edge, when it cannot be kept.
void layFace(QPainter& p, QPoint at, const QString& key, QSize size, const QImage& ground, QRect groundPart,
             const std::function<void(QPainter&)>& draw)
{
    const QImage& face = keptFace(key, size, ground, groundPart, draw);
    if (!face.isNull()) {
        p.drawImage(at, face);
        return;
    }
    p.save();
    p.translate(at);
    p.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
    draw(p);
    p.restore();
}

} // namespace

// ---- the strip's controls ----------------------------------------------------------------------

bool MixStripControl::EH_MouseDown(Int, Int, Int x, Int y, bool)
{
    // Any button presses a control: a right click is a click like another.
    if (!strip)
        return false;
    MixComp& s = *strip;
    const int c = static_cast<int>(xIndex);
    s.X_onMouseDown = x;
    s.Y_onMouseDown = y;
    s.DownCntr = c;
    s.DragOn = false;
    if (CntType == 3 || CntType == 4) {
        s.DragOn = true;
        s.bValue = s.Par_Value[static_cast<std::size_t>(c)];
    } else {
        pressed = c == 0 || c == 6 || c == 10 || isChain(c);
    }
    return true;
}

void MixStripControl::EH_MouseDrag(Int, Int, Int x, Int y)
{
    if (!strip || !strip->DragOn)
        return;
    MixComp& s = *strip;
    const auto c = static_cast<std::size_t>(xIndex);
    if (CntType == 3)
        s.chValue[c] = s.bValue - (y - s.Y_onMouseDown) + (x - s.X_onMouseDown);
    else
        s.chValue[c] = s.GetValueV(y);
    s.Send_Change(static_cast<int>(c));
}

void MixStripControl::EH_MouseUp(Int, Int, Int x, Int y)
{
    if (!strip)
        return;
    MixComp& s = *strip;
    s.DragOn = false;
    pressed = false;
    const int c = static_cast<int>(xIndex);
    if (!inside(*this, x, y))
        return; // released elsewhere: the click is cancelled
    if (isSwitch(c)) {
        auto& v = s.Par_Value[static_cast<std::size_t>(c)];
        v = v == 0 ? 1 : 0;
        s.ValueChanged_Hesta(c, v);
        s.raise(MixComp::kToggled, c);
    } else if (isChain(c)) {
        s.raise(MixComp::kChainClicked, c);
    }
}

bool MixStripControl::EH_MouseWheel(Int, Int, Int, Int, Int delta)
{
    if (!strip || (CntType != 3 && CntType != 4) || delta == 0)
        return false;
    // One step a notch, in the direction the wheel preference sets, as on every other control.
    const Int p = Win_Manage_Module::Pref_Control[0] < 0 ? -1 : 1;
    const auto c = static_cast<std::size_t>(xIndex);
    strip->chValue[c] = strip->Par_Value[c] + (delta > 0 ? p : -p);
    strip->Send_Change(static_cast<int>(c));
    return false;
}

const QImage& MixStripControl::f_ImageX(Int, Int)
{
    static const QImage none;
    return none;
}

Int MixStripControl::getValue(Int, Int) { return strip ? strip->Par_Value[static_cast<std::size_t>(xIndex)] : mValue; }

// ---- the strip ---------------------------------------------------------------------------------

MixComp::MixComp(QWidget* parent) : ControlHost(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A press shows only the strip's own pressed looks (the LED, the PRE face, a chain box's
    // sunken frame): no control takes a focus frame.
    setFramesFocus(false);
    Initialize_MIX();
    // A new strip shows the 0 each control holds (the pan knob centred, the fader at 0 dB, the
    // value boxes reading 0), not the foot of each range with empty value boxes: that look would
    // disagree with the value a drag starts from, and a delivered 0, equal to the value last
    // applied, would never put it right.
    for (int c = 0; c < kControls; ++c) {
        if (c == 12)
            MoveSlider(c, 0);
        else
            KnobIndex[static_cast<std::size_t>(c)] = GetValueK(c, 0);
        Caption[static_cast<std::size_t>(c)] = isKnob(c) || c == 12 ? valueText(c, 0) : std::string();
    }
    std::vector<QvrVirPRGCont*> list;
    for (MixStripControl& k : controls_)
        list.push_back(&k);
    setControls(list);
    resize(58, 584);
}

MixComp::~MixComp() { releaseControls(); }

void MixComp::Initialize_MIX()
{
    for (int c = 0; c < kControls; ++c) {
        MixStripControl& k = controls_[static_cast<std::size_t>(c)];
        const Place& pl = kPlaces[static_cast<std::size_t>(c)];
        const auto range = MixerImage::rangeOf(c);
        k.strip = this;
        k.xIndex = c;
        k.Param = MixerImage::kParameters[static_cast<std::size_t>(c)];
        Par_kIndex[static_cast<std::size_t>(c)] = k.Param;
        k.Left = pl.left;
        k.Top = pl.top;
        k.width = pl.width;
        k.Height = pl.height;
        k.Visible = true;
        k.CntType = pl.kind;
        if (isKnob(c) || c == 12) {
            SetMinMax(c, range.min, range.max);
        } else {
            k.Min = range.min;
            k.Max = range.max;
        }
    }
}

void MixComp::SetMinMax(int c, Int minimum, Int maximum)
{
    MixStripControl& k = control(c);
    k.Min = minimum;
    k.Max = maximum;
    if (c != 12)
        return;
    SliderZone = k.Height;
    SliderRange = static_cast<float>(static_cast<double>(maximum - minimum) / static_cast<double>(k.Height - THUMBSize));
    MoveSlider(c, minimum);
}

void MixComp::MoveSlider(int c, Int value) { KnobIndex[static_cast<std::size_t>(c)] = thumbOffset(value); }

void MixComp::ValueChanged_Blm(int, Int) {}
void MixComp::ValueChanged_Bvs(int, Int) {}
void MixComp::ValueChanged_Lumo(int, Int) {}

MixStripControl& MixComp::control(int c) { return controls_.at(static_cast<std::size_t>(c)); }
const MixStripControl& MixComp::control(int c) const { return controls_.at(static_cast<std::size_t>(c)); }
Int MixComp::Min(int c) const { return control(c).Min; }
Int MixComp::Max(int c) const { return control(c).Max; }

Int MixComp::GetValueK(int c, Int v) const
{
    const float range = static_cast<float>(Max(c) - Min(c));
    if (range <= 0)
        return 0;
    const float f = 290.0f / range;
    float x = 290.0f - (range - static_cast<float>(v - Min(c))) * f;
    x = x / 5.3f;
    if (x > 53)
        x = 54;
    if (x < 0)
        x = 0;
    return static_cast<Int>(std::trunc(x));
}

Int MixComp::GetValueV(Int y) const
{
    const Int t = static_cast<Int>(std::trunc(static_cast<double>(y - kPlaces[12].top) - THUMBSize / 2.0));
    return Max(12) - static_cast<Int>(std::trunc(static_cast<float>(t) * SliderRange));
}

Int MixComp::thumbOffset(Int v) const
{
    if (SliderRange <= 0)
        return 1;
    return static_cast<Int>(std::trunc(static_cast<float>(Max(12) - v) / SliderRange)) + 1;
}

std::string MixComp::valueText(int c, Int v) const
{
    if (c == 4 || c == 8)
        return std::to_string(v) + " %";
    if (c == 12)
        return std::to_string(v) + " dB";
    return std::to_string(v);
}

std::string MixComp::prePostCaption(int c) const
{
    const auto i = static_cast<std::size_t>(c);
    if (controls_[i].pressed)
        return "PRE";
    return Par_Value[i] != 0 ? "POST" : "PRE";
}

int MixComp::litLeds(Int gain)
{
    if (gain < -90)
        return 0;
    return std::min<int>(11, static_cast<int>(std::trunc((static_cast<double>(gain) + 96.0) / 12.0)) + 1);
}

QRect MixComp::drawRect(int c) const
{
    const Place& p = kPlaces.at(static_cast<std::size_t>(c));
    if (p.left < 0)
        return {};
    if (isKnob(c))
        return {2, int(p.top), 54, 46 + 11};
    if (c == 6 || c == 10)
        return {int(p.left) - 4, int(p.top), 38, 14};
    if (c == 12)
        return {2, int(p.top), 56, int(SliderZone) + 13};
    return {int(p.left), int(p.top), int(p.width), int(p.height)};
}

void MixComp::ValueChanged_Hesta(int c, Int value)
{
    // A control number outside the strip's thirteen names no control: reading its range would
    // run past the table.
    if (c < 0 || c >= kControls)
        return;
    const auto i = static_cast<std::size_t>(c);
    const Int v = std::clamp(value, Min(c), Max(c));
    if (v == Par_mValue[i])
        return;
    Par_mValue[i] = v;
    Par_Value[i] = v;
    control(c).mValue = v;
    if (isKnob(c)) {
        KnobIndex[i] = GetValueK(c, v);
        Caption[i] = valueText(c, v);
    } else if (c == 12) {
        MoveSlider(c, v);
        Caption[i] = valueText(c, v);
    } else if (isChain(c)) {
        Caption[i] = chainName ? chainName(v) : std::to_string(v);
    }
    const QRect r = drawRect(c);
    if (!r.isEmpty() && !(drawnLooks_[i] == lookOf(c)))
        repaintArea(r);
}

MixComp::Look MixComp::lookOf(int c) const
{
    const auto i = static_cast<std::size_t>(c);
    return {Par_Value[i], KnobIndex[i], Caption[i], controls_[i].pressed, true};
}

void MixComp::Send_Change(int c)
{
    const auto i = static_cast<std::size_t>(c);
    chValue[i] = std::clamp(chValue[i], Min(c), Max(c));
    if (chValue[i] != Par_Value[i])
        raise(kDragged, c);
}

void MixComp::raise(Int kind, int c)
{
    CallType = kind;
    Param = c;
    if (QvrMixCompAct)
        QvrMixCompAct(*this);
}

void MixComp::mousePressEvent(QMouseEvent* event)
{
    // A press where no control lies is not taken: no control is the pressed one.
    if (!controlAt(CanvasSupport::pixelAt(event).point()))
        DownCntr = -1;
    ControlHost::mousePressEvent(event);
}

void MixComp::inputHandled(QvrVirPRGCont* control, Forwarded event, bool taken)
{
    if (event != Forwarded::Press && event != Forwarded::Release)
        return;
    if (event == Forwarded::Press && !taken)
        return;
    // Drawn only where the press or the release changed what the control shows and nothing drew
    // it yet: a toggle's release has drawn the new value, its pressed look gone, already.
    const int c = static_cast<int>(control->xIndex);
    if (c < 0 || c >= kControls || drawnLooks_[static_cast<std::size_t>(c)] == lookOf(c))
        return;
    controlHandled(control);
}

void MixComp::controlHandled(QvrVirPRGCont* control)
{
    const QRect r = drawRect(static_cast<int>(control->xIndex));
    if (!r.isEmpty())
        repaintArea(r);
}

void MixComp::paintBackground(QPainter& painter)
{
    // Black, the strip picture and the black band at the foot of the strip: one ground for every
    // strip of a size, kept for the run and laid as a copy.
    // What the ground covers no longer shows the controls' looks drawn there.
    const QRect area = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : rect();
    for (int c = 0; c < kControls; ++c)
        if (area.intersects(drawRect(c)))
            drawnLooks_[static_cast<std::size_t>(c)].drawn = false;
    const QImage& picture = MixerPictures::picture("MixChan");
    const QSize size = this->size();
    painter.drawImage(QPoint(0, 0), controls::keptPicture(QStringLiteral("mixer strip ground"), size, picture.cacheKey(), [&] {
        QImage ground(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&ground);
        p.fillRect(ground.rect(), QColor(0, 0, 0));
        p.drawImage(QPoint(0, 0), picture);
        p.fillRect(0, size.height() - 10, size.width(), 10, QColor(0, 0, 0));
        p.end();
        return controls::opaqueWithoutAlpha(std::move(ground));
    }));
}

void MixComp::paintOverlay(QPainter& painter) { PaintMe_Hesta(painter); }

void MixComp::PaintMe_Blm(QPainter&) {}
void MixComp::PaintMe_Lumo(QPainter&) {}
void MixComp::PaintMe_Bvs(QPainter&) {}

void MixComp::PaintMe_Hesta(QPainter& painter)
{
    // A repaint of a part (a changed value, a press) draws only the controls that reach into it.
    // The order: the LED, the PRE/POST buttons, the knobs with their value boxes, the fader, the
    // FX chain boxes.
    static constexpr int kOrder[] = {0, 6, 10, 4, 8, 11, 12, 1, 3, 7, 2, 5, 9};
    const QRect area = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : rect();
    for (int c : kOrder) {
        if (!area.intersects(drawRect(c).adjusted(-8, -8, 8, 8)))
            continue;
        paintControl(painter, c);
        // A control drawn only in part keeps no look: the rest of it shows an older one. One
        // whose place the area does not reach (only its margin) keeps the look it shows.
        auto& look = drawnLooks_[static_cast<std::size_t>(c)];
        if (area.contains(drawRect(c)))
            look = lookOf(c);
        else if (area.intersects(drawRect(c)))
            look.drawn = false;
    }
}

// A PRE/POST button at a control's place (x, y): the face's top-left 38 x 12 from 4 pixels to
// the left, the caption centred on it in Arial 9, light blue raised, grey pressed.
void MixComp::drawPrePost(QPainter& p, Int x, Int y, const std::string& text, bool down)
{
    const QImage& face = MixerPictures::picture(down ? "PP_Button_dn" : "PP_Button_up");
    const QString t = QString::fromStdString(text);
    layFace(p, QPoint(int(x) - 4, int(y)), QStringLiteral("prepost|%1|%2|%3").arg(face.cacheKey()).arg(int(down)).arg(t),
            QSize(38, 12), face, QRect(0, 0, 38, 12), [&](QPainter& q) {
                q.drawImage(QPoint(0, 0), face, QRect(0, 0, 38, 12));
                q.setFont(arial(9));
                q.setPen(down ? QColor(0x80, 0x80, 0x80) : QColor(0x64, 0xCD, 0xFF));
                const int w = QFontMetrics(q.font()).horizontalAdvance(t);
                q.drawText(QPoint((38 - w) / 2, 10), t);
            });
}

void MixComp::draw_PP_up(QPainter& p, Int x, Int y, const std::string& text) { drawPrePost(p, x, y, text, false); }
void MixComp::draw_PP_dn(QPainter& p, Int x, Int y, const std::string& text) { drawPrePost(p, x, y, text, true); }

// The fader's level indicator at (x, y): every LED off, then from -90 on one lit LED more for
// each further 12.
void MixComp::Draw_LedIndicator(QPainter& p, Int x, Int y, Int value)
{
    const QImage& column = ControlPictures::picture("led_indicator.bmp");
    const QImage& lit = ControlPictures::picture("led_indic_on.bmp");
    if (!column.isNull())
        p.drawImage(QPoint(int(x), int(y)), column);
    const int n = litLeds(value);
    for (int k = 0; k < n && !lit.isNull(); ++k)
        p.drawImage(QPoint(int(x) + 1, int(y) + 116 - 11 * k), lit);
}

// A value box: the strip picture's value-box ground (54 x 11 at 1, 100), the text centred on
// baseline 11.
void MixComp::ValueCaption(QPainter& p, Int x, Int y, const std::string& text)
{
    const QImage& ground = MixerPictures::picture("MixChan");
    const QString t = QString::fromStdString(text);
    layFace(p, QPoint(int(x), int(y)), QStringLiteral("value|%1|%2").arg(ground.cacheKey()).arg(t), QSize(54, 11), ground,
            QRect(1, 100, 54, 11), [&](QPainter& q) {
        q.drawImage(QPoint(0, 0), ground, QRect(1, 100, 54, 11));
        q.setFont(arial(10));
        q.setPen(QColor(0xEE, 0xEE, 0xEE));
        const int w = QFontMetrics(q.font()).horizontalAdvance(t);
        q.drawText(QPoint((54 - w) / 2, 11), t);
    });
}

// An FX chain name box: the box picture, the name from left 3 on baseline 9.
void MixComp::ValueFXCaption(QPainter& p, Int x, Int y, const std::string& text)
{
    const QImage& box = MixerPictures::picture("MixChanFX");
    const QString t = QString::fromStdString(text);
    layFace(p, QPoint(int(x), int(y)), QStringLiteral("chain|%1|%2").arg(box.cacheKey()).arg(t), box.size(), box, box.rect(),
            [&](QPainter& q) {
        q.drawImage(QPoint(0, 0), box);
        // The name whole, cut at the box's edge.
        q.setClipRect(QRect(QPoint(0, 0), box.size()), Qt::IntersectClip);
        q.setFont(arial(8));
        q.setPen(QColor(0xFF, 0xFF, 0xFF));
        q.drawText(QPoint(3, 9), t);
    });
}

void MixComp::paintControl(QPainter& p, int c)
{
    const auto i = static_cast<std::size_t>(c);
    const Place& pl = kPlaces[i];
    if (pl.left < 0)
        return;
    const int L = int(pl.left), T = int(pl.top);
    const Int v = Par_Value[i];
    const bool down = controls_[i].pressed;
    if (c == 0) {
        p.drawImage(QPoint(L, T), MixerPictures::picture(down ? "IledR2m" : v != 0 ? "ILedR1m" : "IledR0m"));
    } else if (c == 6 || c == 10) {
        if (down)
            draw_PP_dn(p, L, T, prePostCaption(c));
        else
            draw_PP_up(p, L, T, prePostCaption(c));
    } else if (isKnob(c)) {
        const QImage& strip = ControlPictures::picture(c == 11 ? "KnobPan_Filmstrip" : "Knob_Filmstrip");
        const int frame = int(KnobIndex[i]);
        if (!strip.isNull())
            p.drawImage(QRect(L, T, 46, 46), strip,
                        QRect(ControlPictures::kKnobPitch * frame, 0, ControlPictures::kKnobFrame, ControlPictures::kKnobFrame));
        ValueCaption(p, 2, T + 46, Caption[i]);
    } else if (c == 12) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        p.drawRoundedRect(QRectF(L + 3, T + 14, 8, 132), 4, 4);
        p.setRenderHint(QPainter::Antialiasing, false);
        Draw_LedIndicator(p, L + 22, T + 15, v);
        const QImage& thumb = ControlPictures::picture("Zud_HestaTmb_V");
        if (!thumb.isNull())
            p.drawImage(QPoint(L - 10, T + int(KnobIndex[i])), thumb);
        ValueCaption(p, 2, T + int(SliderZone) + 1, Caption[i]);
    } else if (isChain(c)) {
        ValueFXCaption(p, L, T, Caption[i]);
        if (down) {
            const int W = int(pl.width), H = int(pl.height);
            p.setPen(QColor(0, 0, 0));
            p.drawLine(L + 1, T, L + W - 1, T);
            p.drawLine(L, T + 1, L, T + H - 1);
            p.setPen(QColor(0xCC, 0xCC, 0xCC));
            p.drawLine(L + 1, T + H - 1, L + W - 1, T + H - 1);
            p.drawLine(L + W - 1, T + 1, L + W - 1, T + H - 1);
        }
    }
}
