/*
 * Shows one layer as a wide tile with name, gain, envelopes, key zone, key maps and mute and solo
 * marks. The Set_ methods store a value, draw its part into BUFF through drawArea() and ask for a
 * repaint of that rectangle. A paint goes through compose() and Pic_Up(), which build the whole
 * tile in BUFF again from f_MakeLayer(). The mouse handlers split the tile into a mute box, a solo
 * box and a click area starting at column 70.
 */
#include "controls/ButtonLayerClass.h"

#include "model/Declaration_Module.h"
#include "controls/ButtonArt.h"
#include "controls/CanvasSupport.h"
#include "controls/Visual_Par_Module.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
const QColor kStrip(0x14, 0x16, 0x18);

// Both boxes are in tile coordinates with their edges included, and lie over the marks drawn at
// (20, 20) and (45, 20). Columns 33 to 44 belong to neither.
bool inMuteBox(double x, double y) { return x >= 20 && x <= 32 && y >= 21 && y <= 29; }
bool inSoloBox(double x, double y) { return x >= 45 && x <= 56 && y >= 21 && y <= 29; }

// Sizes below 1 are raised to 1, so a width such as W - 20 on a narrow tile still gives an image
// that can be painted on.
QImage newPicture(int w, int h)
{
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}
} // namespace

ButtonLayerClass::ButtonLayerClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends move events only while a button is held, and the tooltips of
    // mouseMoveEvent() would not follow a hovering pointer.
    setMouseTracking(true);
    resize(854, 34);
    AX1 = asrPoints(0, 0, 0, 1);
    AX2 = asrPoints(0, 0, 0, 0);
}

void ButtonLayerClass::Open()
{
    if (opened_)
        return;
    opened_ = true;
    // Only a small starting buffer: compose() replaces it with one of the tile's size.
    BUFF = newPicture(10, 10);
    EnvColor_F = QColor(0x2D, 0x38, 0x40);
    EnvColor_D = QColor(0x79, 0x91, 0xA2);
    BG = newPicture(20, 20);
    LabP[0] = ButtonArt::bevel(50, 14);
}

void ButtonLayerClass::showEvent(QShowEvent*) { Open(); }

void ButtonLayerClass::drawArea(const QImage& pic, Int x, Int y)
{
    // A setter may run before the first show, when there is no buffer to draw into yet. Parts that
    // fall outside the small starting buffer are clipped.
    if (BUFF.isNull())
        Open();
    QPainter p(&BUFF);
    p.drawImage(static_cast<int>(x), static_cast<int>(y), pic);
    p.end();
    reDrawRect(x, y, pic.width(), pic.height(), false);
}

void ButtonLayerClass::Set_KeyZone(Int low, Int high)
{
    KeyL = low;
    KeyR = high;
    drawArea(f_SetKeyZone(), 465, 8);
}

void ButtonLayerClass::Set_NameCap(const std::string& text)
{
    // A text that starts with three spaces counts as no name, and the name of the first key map
    // takes its place. That name is set by Set_KeyMap(0, ...), which therefore has to run first.
    // An empty text does not match and stays empty.
    CapName = text.compare(0, 3, "   ") == 0 ? mCapName : text;
    drawArea(f_SetNameCap(), 75, 9);
}

void ButtonLayerClass::Set_Gain(const std::string& text)
{
    CapGain = text;
    drawArea(f_SetGain(), 385, 15);
}

// Turns times into seven x, y points after an unused leading 0, so the pairs start at index 1. One
// unit is 70 / 738, about 0.095 pixels, and each x is cut to a whole number before the next is
// added. Delay 100, attack 200 and release 300 give x1 = 10, x2 = 28 and x3 = 56: flat at y 12 up
// to 10, peak at 28, back at 12 by 56, then level to 68.
std::array<ButtonLayerClass::Int, 15> ButtonLayerClass::asrPoints(Int delay, Int attack, Int release, Int peakY)
{
    const double k = static_cast<double>(70.0f / 738.0f);
    Int x1 = static_cast<Int>(std::trunc(1 + static_cast<double>(delay) * k));
    Int x2 = static_cast<Int>(std::trunc(static_cast<double>(x1) + static_cast<double>(attack) * k));
    Int x3 = static_cast<Int>(std::trunc(static_cast<double>(x2) + static_cast<double>(release) * k));
    return {0, 1, 16, 1, 12, x1, 12, x2, peakY, x3, 12, 68, 12, 68, 16};
}

void ButtonLayerClass::Set_ASR(Int d1, Int a1, Int r1, Int d2, Int a2, Int r2)
{
    // The two curves differ in peak height by one row, 1 for the first and 0 for the second, as in
    // the constructor.
    AX1 = asrPoints(d1, a1, r1, 1);
    AX2 = asrPoints(d2, a2, r2, 0);
    drawArea(f_SetASR(), 755, 5);
}

void ButtonLayerClass::Set_KeyMap(Int line, Int id)
{
    // The tile has two key-map lines; the store is asked for the name of a key map above 0.
    if (line != 0 && line != 1)
        throw platform::OutOfBoundsException("key-map line " + std::to_string(line) + " outside 0..1");
    std::string name;
    // All checks come before the first assignment, so an exception leaves the captions as they
    // were.
    if (id > 0) {
        if (!Declaration_Module::MtnOBJ)
            throw platform::NilObjectException("no object store to name key map " + std::to_string(id));
        if (id >= StoreArray<ObjKeyMapClass>::size())
            throw platform::OutOfBoundsException("key map " + std::to_string(id) + " outside the store");
        name = Declaration_Module::MtnOBJ->KeyMap[id].Name();
    }
    // Key map 12 named "Strings" reads "12 Strings"; an id of 0 or less empties the line.
    CapKeyMap[static_cast<std::size_t>(line)] = id > 0 ? std::to_string(id) + " " + name : std::string();
    if (line == 0)
        mCapName = id > 0 ? name : std::string();
    drawArea(f_SetKeyMap(line), 235, 6 + 12 * line);
}

void ButtonLayerClass::HideMe()
{
    hide();
    // Moves the tile off to the left and shrinks it to 5 columns, too narrow for paintEvent() to
    // draw; the vertical place and height stay for ShowMe().
    setGeometry(-100, y(), 5, height());
}

void ButtonLayerClass::ShowMe()
{
    // The size is restored before show(), so the tile does not appear 5 columns wide first.
    setGeometry(30, y(), 854, height());
    show();
}

void ButtonLayerClass::Set_Mute(Int value)
{
    // Stored even when the tile is hidden, so that drawMarks() uses the right state at the next
    // paint. PopMute is not raised here.
    Mute = value;
    if (CanvasSupport::explicitlyHidden(this))
        return;
    if (const QImage* mark = Visual_Par_Module::led(Visual_Par_Module::kLedMute, value))
        drawArea(*mark, 20, 20);
}

void ButtonLayerClass::Set_Solo(Int value)
{
    Solo = value;
    if (CanvasSupport::explicitlyHidden(this))
        return;
    if (const QImage* mark = Visual_Par_Module::led(Visual_Par_Module::kLedSolo, value))
        drawArea(*mark, 45, 20);
}

void ButtonLayerClass::reDraw(bool) { update(); }

void ButtonLayerClass::reDrawRect(Int x, Int y, Int w, Int h, bool)
{
    update(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
}

void ButtonLayerClass::compose()
{
    const int W = width(), H = height();
    // The buffers are made anew only when the size changed; other paints reuse BUFF.
    if (W != gwidth || H != gHeight) {
        BUFF = newPicture(W, H);
        gwidth = W;
        gHeight = H;
        BG = newPicture(W - 20, H);
    }
    Pic_Up();
}

void ButtonLayerClass::drawMarks(QPainter& p) const
{
    // Positions are relative to the face, which goes into the tile at column 10: 10 + 10 = 20 and
    // 35 + 10 = 45, the places Set_Mute() and Set_Solo() draw at.
    if (const QImage* mute = Visual_Par_Module::led(Visual_Par_Module::kLedMute, Mute))
        p.drawImage(10, 20, *mute);
    if (const QImage* solo = Visual_Par_Module::led(Visual_Par_Module::kLedSolo, Solo))
        p.drawImage(35, 20, *solo);
}

void ButtonLayerClass::Pic_Up()
{
    const int W = width(), H = height();
    BG = f_MakeLayer();
    {
        QPainter p(&BG);
        drawMarks(p);
    }
    QPainter p(&BUFF);
    // The side strips are 20 wide and the face is laid over them from column 10, so their outer
    // halves stay in view. In a tile 854 wide these are columns 0 to 9 and 844 to 853.
    p.fillRect(0, 0, 20, H, kStrip);
    p.fillRect(W - 20, 0, 20, H, kStrip);
    p.drawImage(10, 0, BG);
}

// Builds the sunken face: the layer moved by one pixel, light lines at the bottom and right, dark
// ones at the top and left. The tile must be wider than 20, or the corner pixels below would lie
// outside the picture; mousePressEvent() checks this.
void ButtonLayerClass::PicDn()
{
    const int H = height();
    const int pw = width() - 20;
    QImage P = newPicture(pw, H);
    {
        QPainter p(&P);
        p.drawImage(1, 1, f_MakeLayer());
        p.setPen(CanvasSupport::shade(RC, GC, BC, 96));
        p.drawLine(1, H - 1, pw - 2, H - 1);
        p.drawLine(pw - 1, 1, pw - 1, H - 2);
        p.setPen(CanvasSupport::shade(RC, GC, BC, -96));
        p.drawLine(0, 1, 0, H - 2);
        p.drawLine(1, 0, pw - 2, 0);
    }
    P.setPixelColor(0, 0, Qt::transparent);
    P.setPixelColor(pw - 1, 0, Qt::transparent);
    P.setPixelColor(0, H - 1, Qt::transparent);
    P.setPixelColor(pw - 1, H - 1, Qt::transparent);
    {
        QPainter p(&P);
        drawMarks(p);
    }
    // BUFF must have the tile's size before the face goes in, or the face would be clipped.
    if (BUFF.width() != width() || BUFF.height() != H)
        compose();
    QPainter b(&BUFF);
    b.drawImage(10, 0, P);
    b.end();
    reDrawRect(10, 0, pw, H, false);
}

void ButtonLayerClass::paintEvent(QPaintEvent*)
{
    if (width() <= 20)
        return;
    compose();
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

void ButtonLayerClass::mousePressEvent(QMouseEvent* e)
{
    // While this is above 0 the tile handles no press; the ignored event goes on to the parent
    // widget.
    if (Declaration_Module::WinCopyLayer_Win > 0) {
        e->ignore();
        return;
    }
    DraG = false;
    // Cleared before the areas are checked, so the release after a press on mute, solo or the
    // context menu does not count as a click.
    MDown = false;
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    if (CanvasSupport::isContextual(e)) {
        if (Pop)
            Pop(static_cast<Int>(x), static_cast<Int>(y));
        e->accept();
        return;
    }
    if (inMuteBox(x, y)) {
        // The new state is set first and then reported, so the handler gets the value after the
        // flip.
        Mute = Mute == 0 ? 1 : 0;
        if (PopMute)
            PopMute(Mute);
        e->accept();
        return;
    }
    if (inSoloBox(x, y)) {
        Solo = Solo == 0 ? 1 : 0;
        if (PopSolo)
            PopSolo(Solo);
        e->accept();
        return;
    }
    if (x >= 70) {
        MDown = true;
        if (width() > 20)
            PicDn();
        e->accept();
        return;
    }
    // What is left is the part before column 70 outside both boxes; the parent gets those presses.
    e->ignore();
}

void ButtonLayerClass::mouseReleaseEvent(QMouseEvent* e)
{
    if (!MDown)
        return;
    reDraw(false);
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    const int W = width(), H = height();
    if (x < 0 || x > W || y < 0 || y > H)
        return;
    // A click may start only at column 70 or beyond but may end further left, as long as it is
    // above the mark rows: a release at (40, 10) counts, one at (40, 25) does not.
    if (y > 20 && x < 70)
        return;
    if (x >= 0 && x <= 20)
        return;
    // The outer 20 columns cancel the click on either side; at width 854 that is from column 834
    // on.
    if (x >= W - 20 && x <= W)
        return;
    if (DraG)
        return;
    if (Click)
        Click();
}

void ButtonLayerClass::mouseMoveEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    if (inMuteBox(x, y))
        setToolTip(QStringLiteral("Mute"));
    else if (inSoloBox(x, y))
        setToolTip(QStringLiteral("Solo"));
    else
        setToolTip(QString());
}
