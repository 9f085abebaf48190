/*
 * Collects note marks in an off-screen image that painting merely copies to the widget. Open must
 * come first: set_Left and Reset raise without the image.
 */
#include "controls/NoteIndClass.h"

#include "platform/Exceptions.h"

#include <QPainter>

namespace {
const QColor kBack(26, 26, 26);
const QColor kMark(0, 255, 255);
// Pixel offset of each of the twelve semitones within its 25-pixel octave.
constexpr int kOffset[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
} // namespace

NoteIndClass::NoteIndClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(378, 5);
}

NoteIndClass::Int NoteIndClass::notePosition(Int note)
{
    // Note 61 gives 5 * 25 + 3 = 128. A negative remainder has no table entry and adds nothing, so
    // -13 gives -25.
    Int r = note % 12;
    return (note / 12) * 25 + (r >= 0 ? kOffset[r] : 0);
}

void NoteIndClass::Open()
{
    // An existing image is kept, so showing the strip again loses no marks, and a later resize
    // doesn't change the image or mHeight.
    if (!BUFF.isNull())
        return;
    mHeight = height();
    BUFF = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    BUFF.fill(kBack);
}

void NoteIndClass::showEvent(QShowEvent*) { Open(); }

void NoteIndClass::set_Left(Int note)
{
    if (BUFF.isNull())
        throw platform::NilObjectException("note strip not open");
    Key_Left = note;
    Int x = notePosition(note);
    // Key_Left is already updated here, even for a note whose column lies outside the image.
    if (x < 0 || x >= BUFF.width())
        return;
    QPainter p(&BUFF);
    p.fillRect(static_cast<int>(x), 0, 2, static_cast<int>(mHeight), kMark);
    reDrawRect(x, 0, 2, mHeight, false);
}

void NoteIndClass::Reset()
{
    if (BUFF.isNull())
        throw platform::NilObjectException("note strip not open");
    BUFF.fill(kBack);
    reDraw(false);
}

void NoteIndClass::reDraw(bool) { update(); }

void NoteIndClass::reDrawRect(Int x, Int y, Int w, Int h, bool)
{
    update(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
}

void NoteIndClass::paintEvent(QPaintEvent*)
{
    if (BUFF.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}
