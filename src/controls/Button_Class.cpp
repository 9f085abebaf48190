/*
 * Runs a button whose look follows its state: setters and mouse events change fields and ask for a
 * repaint, and the paint alone decides whether a face must be drawn. It goes through keptFace,
 * which compares a key of everything visible with the button's own last face, then with the faces
 * shared by all buttons, and draws only when both miss. Drawing picks a released or pressed look
 * by Style. The first show raises OpenMe once, which is the host's moment to set the look up.
 */
#include "controls/Button_Class.h"

#include <algorithm>
#include <vector>

#include "midi/Speech_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ListButtonFace.h"
#include "controls/WidgetCanvas.h"
#include "platform/Exceptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

Button_Class::Button_Class(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // With this policy neither a click nor Tab gives the button focus, so keyPressEvent runs only
    // when code hands it the focus.
    setFocusPolicy(Qt::NoFocus);
}

// Changes the look only: Click is not raised, so a host can set the toggle from inside its own
// Click handler without a loop.
void Button_Class::SetValue(bool value)
{
    mValue = value;
    reDraw(false);
}

void Button_Class::InFocus() { Speech_Module::Talk(Caption); }

void Button_Class::SetCaption(const std::string& text)
{
    Caption = text;
    reDraw(false);
}

void Button_Class::PicUP() { reDraw(false); }

void Button_Class::reDraw(bool) { WidgetCanvas::repaint(*this); }

void Button_Class::Open()
{
    if (opened_)
        return;
    // Set before the callback, so that an OpenMe which leads back here does not run a second time.
    opened_ = true;
    if (OpenMe)
        OpenMe();
}

void Button_Class::showEvent(QShowEvent*)
{
    Open();
}

void Button_Class::enterEvent(QEnterEvent*)
{
    if (MouseEnter)
        MouseEnter();
}

void Button_Class::leaveEvent(QEvent*)
{
    if (MouseExit)
        MouseExit();
}

// A button whose mValue is set already shows the pressed face, so holding the mouse on it changes
// nothing visible.
QImage Button_Class::face() { return (mValue || mDown) ? Pic_Dn() : Pic_UP(); }

QImage Button_Class::Pic_UP()
{
    // The 102 test has to come before the fall-through to Belmar, which takes every other style
    // from 100 up.
    if (Style == 102)
        return Draw_Hesta(false);
    if (Style < 100)
        return Draw_Normal_Up();
    return Draw_Belmar(false);
}

QImage Button_Class::Pic_Dn()
{
    if (Style == 102)
        return Draw_Hesta(true);
    if (Style < 100)
        return Draw_Normal_Dn();
    return Draw_Belmar(true);
}

// Truncates towards zero: width 101 and text 40 give 30.5, so 30. Text wider than the button gives
// a negative left, and the caption is cut on both sides.
int Button_Class::normalCaptionLeft() const
{
    if (NotCentered)
        return 6;
    double w = CanvasSupport::textWidth(CanvasSupport::arial(FontSize, Bold), Caption);
    return static_cast<int>(std::trunc((width() - w) / 2));
}

// Measures without Bold because the looks that use it draw their caption in the plain weight.
int Button_Class::centredCaptionLeft(Int size) const
{
    double w = CanvasSupport::textWidth(CanvasSupport::arial(size, false), Caption);
    return static_cast<int>(std::trunc((width() - w) / 2));
}

namespace {

QImage newPicture(int w, int h)
{
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

QImage Button_Class::Draw_Normal_Up()
{
    const int W = width(), H = height();
    QImage img = newPicture(W, H);
    QPainter p(&img);
    ListButtonFace::released(p, W, H, RC, GC, BC, HasPicture ? H : 20);
    if (HasPicture) {
        // A host that sets HasPicture must supply Image before the first paint, or drawing the
        // face throws.
        if (Image.isNull())
            throw platform::NilObjectException("picture button without a picture");
        p.drawImage(QPointF((W - Image.width()) / 2.0, (H - Image.height()) / 2.0), Image);
    } else {
        p.setFont(CanvasSupport::arial(FontSize, Bold));
        p.setPen(TextColor);
        p.drawText(QPointF(normalCaptionLeft(), FontSize + 2), QString::fromStdString(Caption));
    }
    return img;
}

QImage Button_Class::Draw_Normal_Dn()
{
    const int W = width(), H = height();
    QImage img = newPicture(W, H);
    QPainter p(&img);
    ListButtonFace::pressed(p, W, H, RC, GC, BC);
    if (HasPicture) {
        if (Image.isNull())
            throw platform::NilObjectException("picture button without a picture");
        // Picture and caption both move one pixel right and down against the released face, which
        // makes the press visible.
        p.drawImage(QPointF((W - Image.width()) / 2.0 + 1, (H - Image.height()) / 2.0 + 1), Image);
    } else {
        p.setFont(CanvasSupport::arial(FontSize, Bold));
        p.setPen(TextColor);
        p.drawText(QPointF(normalCaptionLeft() + 1, FontSize + 3), QString::fromStdString(Caption));
    }
    return img;
}

// Any new field that a drawing method reads must be added here; otherwise keptFace goes on showing
// the old face after it changes. The picture counts only while HasPicture is set, so swapping an
// unused Image costs no redraw.
Button_Class::FaceKey Button_Class::faceKey() const
{
    return {mValue || mDown, Bold, NotCentered, HasPicture, Style, FontSize, RC, GC, BC, TextColor.rgba(),
            HasPicture ? Image.cacheKey() : 0, size(), Caption};
}

// The faces drawn lately by any button, by what they are drawn from: a window opened again (a
// selector's column of category buttons) shows faces drawn before as they were.
std::vector<Button_Class::SharedFace>& Button_Class::sharedFaces()
{
    static std::vector<SharedFace> faces;
    return faces;
}

// The reference returned is to this button's own member, so its contents change with a later call
// that finds a new key.
const QImage& Button_Class::keptFace()
{
    const FaceKey key = faceKey();
    if (faceCache_.isNull() || !(key == faceCacheKey_)) {
        auto& shared = sharedFaces();
        const auto found = std::find_if(shared.begin(), shared.end(), [&key](const SharedFace& f) { return f.key == key; });
        if (found != shared.end()) {
            // QImage shares its pixels between copies, so taking a shared face is cheap.
            faceCache_ = found->face;
            faceCacheKey_ = key;
            return faceCache_;
        }
        faceCache_ = face();
        faceCacheKey_ = key;
        // A face without a see-through pixel is kept without its alpha, so a paint copies it.
        if (faceCache_.hasAlphaChannel() && !faceCache_.isNull()) {
            bool opaque = true;
            for (int y = 0; y < faceCache_.height() && opaque; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(faceCache_.constScanLine(y));
                for (int x = 0; x < faceCache_.width() && opaque; ++x)
                    opaque = qAlpha(row[x]) == 255;
            }
            if (opaque && (faceCache_.format() == QImage::Format_ARGB32_Premultiplied ||
                           faceCache_.format() == QImage::Format_ARGB32))
                faceCache_ = faceCache_.convertToFormat(QImage::Format_RGB32);
        }
        // Drops the face added first, however often it was used since. Buttons showing it are
        // unaffected, as each holds its own copy. The new face is stored after the alpha check, so
        // other buttons receive the converted form.
        if (shared.size() >= 256)
            shared.erase(shared.begin());
        shared.push_back({key, faceCache_});
    }
    return faceCache_;
}

void Button_Class::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, keptFace());
}

void Button_Class::mousePressEvent(QMouseEvent* e)
{
    mDown = true;
    reDraw(false);
    e->accept();
}

void Button_Class::mouseReleaseEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    CurX = at.x;
    CurY = at.y;
    mDown = false;
    reDraw(false);
    // Qt sends the release to the widget that took the press even if the pointer has left it, so
    // letting go outside cancels the click. The pressed state and CurX, CurY are settled first, so
    // the handler sees the button released.
    if (CurX >= 0 && CurX <= width() && CurY >= 0 && CurY <= height() && Click)
        Click();
}

void Button_Class::keyPressEvent(QKeyEvent* e)
{
    int code = CanvasSupport::keyCode(e);
    if (code == 13 || code == 3) {
        if (Click)
            Click();
        e->accept();
        return;
    }
    bool handled = false;
    if (Key_Down) {
        std::string key = CanvasSupport::keyText(e);
        handled = Key_Down(key);
    }
    // An ignored key event travels on to the parent widget, so keys the button has no use for
    // still reach the window.
    if (handled)
        e->accept();
    else
        e->ignore();
}
