/*
 * Shows a keyboard with one row per key range below it, and lets the mouse move the two ends of
 * each range. CurIndex, the row last pressed or hovered, decides which range a drag changes and
 * which one shades the keyboard. A press picks a row and an end, the drag writes the end and
 * reports it, and the release hides the pointer. The wheel goes through Increment and the setters,
 * which keep low at or below high by pushing the other end along.
 */
#include "controls/KeyZoneClass.h"

#include "platform/Exceptions.h"

#include "model/Win_Manage_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/WidgetPictures.h"
#include "tables/NoteNames.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Handle position of each semitone within an octave 49 pixels wide.
constexpr int kOffsets[12] = {3, 8, 11, 15, 19, 25, 28, 32, 35, 38, 42, 47};
// A key given to the strip is kept within the MIDI notes: the hosts read the ends back into the
// layer's key-range parameters, and a key outside 0 to 127 would go to the instrument as a data
// byte it cannot take (and would have no note name to show).
int64_t clampKey(int64_t k) { return std::clamp<int64_t>(k, 0, 127); }
} // namespace

KeyZoneClass::KeyZoneClass(QWidget* parent) : QWidget(parent)
{
    // Moves must arrive with no button held: they set the cursor, the current row and the height
    // that the wheel test relies on.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

// The row arrays hold 33 rows: a row outside them fails with the out-of-bounds failure.
void KeyZoneClass::needRow(Int row) const
{
    if (!validRow(row))
        throw platform::OutOfBoundsException("no key range row " + std::to_string(row));
}

// Painting and the mouse tests go by this held count, so a ChannelCount beyond the arrays or below
// zero does no harm there.
KeyZoneClass::Int KeyZoneClass::rows() const { return std::clamp<Int>(ChannelCount, 0, kMaxRows); }

void KeyZoneClass::Initialize()
{
    initialized_ = true;
    // More rows than the 33 the arrays hold would be set up, painted and hit past their ends
    // (memory not the strip's): the count is held to 33.
    ChannelCount = rows();
    PP = 35;
    // Opens the high end of each row to 127, so this has to run before the rows get their ranges.
    // The first show runs it only if nothing has yet.
    for (Int i = 0; i < ChannelCount; ++i)
        ValueR[size_t(i)] = 127;
    resize(596, int(17 * ChannelCount + 42));
}

KeyZoneClass::Int KeyZoneClass::GetPos(Int note)
{
    if (note <= 0)
        return 0;
    if (note >= 127)
        return 521;
    // Note 60 gives 49 x 5 + 3 = 248. The two outermost notes are set apart above: the table would
    // put them at 3 and 522 instead of 0 and 521.
    return 49 * (note / 12) + kOffsets[note % 12];
}

// Reads a widget column as a note, using the last column of each semitone. With PP = 35, x = 283
// gives 248, octave 5, column 3, hence note 60. Points left of the keyboard count as note 0, those
// beyond its right end as 127.
KeyZoneClass::Int KeyZoneClass::noteAt(Int x) const
{
    Int xp = x - PP;
    if (xp < 0)
        xp = 0;
    const Int octave = xp / 49;
    const Int d = xp % 49;
    static constexpr int upper[12] = {5, 9, 13, 16, 21, 26, 30, 33, 36, 40, 44, 48};
    Int semitone = 0;
    while (semitone < 11 && d > upper[semitone])
        ++semitone;
    return std::min<Int>(12 * octave + semitone, 127);
}

std::string KeyZoneClass::noteName(Int note) { return NoteNames::keyName(note); }

// Takes the high end first. It neither compares the ends nor raises a callback.
void KeyZoneClass::SetValueLR(Int row, Int high, Int low)
{
    needRow(row);
    ValueR[size_t(row)] = clampKey(high);
    ValueL[size_t(row)] = clampKey(low);
    reDraw(false);
}

void KeyZoneClass::SetValueL(Int row, Int key)
{
    needRow(row);
    const size_t r = size_t(row);
    ValueL[r] = clampKey(key);
    if (ValueL[r] == mValueL[r] && ValueR[r] == mValueR[r])
        return;
    mValueL[r] = ValueL[r];
    // A low end moved past the high one takes it along: with 40 to 60, setting low to 70 makes the
    // range 70 to 70. Only the pushed end is reported here; reporting the low end is left to the
    // caller, as Increment does.
    if (ValueR[r] < ValueL[r]) {
        SetValueR(row, ValueL[r]);
        if (ValueChangedR)
            ValueChangedR(row);
    }
    reDraw(false);
}

void KeyZoneClass::SetValueR(Int row, Int key)
{
    needRow(row);
    const size_t r = size_t(row);
    ValueR[r] = clampKey(key);
    if (ValueL[r] == mValueL[r] && ValueR[r] == mValueR[r])
        return;
    mValueR[r] = ValueR[r];
    // The mirror case: with 40 to 60, setting high to 30 pulls low down to 30 and reports low.
    if (ValueR[r] < ValueL[r]) {
        SetValueL(row, ValueR[r]);
        if (ValueChangedL)
            ValueChangedL(row);
    }
    reDraw(false);
}

void KeyZoneClass::reDraw(bool) { update(); }

void KeyZoneClass::Repaint(QPainter& p)
{
    PaintPiano(p);
    for (Int i = 0; i < rows(); ++i)
        PaintRange(p, i);
}

void KeyZoneClass::PaintRange(QPainter& p, Int i)
{
    const size_t r = size_t(i);
    const int pp = int(PP);
    p.save();
    p.translate(0, int(40 + 17 * i));
    p.setClipRect(0, 0, 526 + 2 * pp, 16);
    p.fillRect(pp, 0, 526, 16, QColor(0x48, 0x48, 0x48));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(pp, 0, 525, 15);
    // Kept beyond this call, because PaintPiano shades the keyboard from these stored positions.
    PoLValue[r] = PP + GetPos(ValueL[r]);
    PoRValue[r] = PP + GetPos(ValueR[r]);
    const int l = int(PoLValue[r]), rr = int(PoRValue[r]);
    auto box = [&](int x, int y, int w, int h, QColor c) {
        p.fillRect(x, y, w, h, c);
        p.setPen(Qt::black);
        // A one-pixel outline covers one column and row more than the size given, hence the minus
        // 1.
        p.drawRect(x, y, w - 1, h - 1);
    };
    box(l, 6, rr - l + 4, 6, QColor(0xA2, 0xA2, 0xA2));
    box(l, 0, 6, 16, QColor(0x7F, 0x7F, 0x7F));
    box(rr, 0, 5, 16, QColor(0x7F, 0x7F, 0x7F));
    p.fillRect(0, 0, 33, 15, Qt::black);
    p.fillRect(pp + 528, 0, 33, 15, Qt::black);
    p.setFont(CanvasSupport::plain(11));
    p.setPen(QColor(0xF7, 0xF7, 0xF7));
    p.drawText(QPoint(3, 12), QString::fromStdString(noteName(ValueL[r])));
    p.drawText(QPoint(pp + 531, 12), QString::fromStdString(noteName(ValueR[r])));
    // Undoes the row's shift and clip; the keyboard is drawn in widget coordinates and would
    // otherwise be cut off.
    p.restore();
    // The keyboard again, so its shading follows the handle positions just stored.
    PaintPiano(p);
}

void KeyZoneClass::PaintPiano(QPainter& p)
{
    QImage N(526, 36, QImage::Format_ARGB32_Premultiplied);
    N.fill(Qt::transparent);
    QPainter n(&N);
    const QImage& normal = WidgetPictures::picture("OctaveSM12");
    const QImage& shaded = WidgetPictures::picture("OctaveSM12D");
    for (int x = 0; x <= 490; x += 49)
        n.drawImage(x, 0, normal);
    // With no current row these limits leave nothing to shade. Otherwise columns before a and from
    // b on are shaded: a low end of 60 is stored as 283, so a is 248.
    Int a = 0, b = 526;
    if (CurIndex >= 0 && CurIndex < kMaxRows) {
        a = PoLValue[size_t(CurIndex)] - 35;
        b = PoRValue[size_t(CurIndex)] - 35;
    }
    // Keys outside the current range come from the shaded octave.
    for (int x = 0; x <= 490; x += 49) {
        if (a > 0) {
            n.save();
            n.setClipRect(0, 0, int(a), 36);
            n.drawImage(x, 0, shaded);
            n.restore();
        }
        n.save();
        n.setClipRect(int(b), 0, 526 - int(b), 36);
        n.drawImage(x, 0, shaded);
        n.restore();
    }
    n.end();
    p.drawImage(35, 0, N);
}

// Returns whether a drag may start. The row becomes current even when the press misses both
// handles.
bool KeyZoneClass::Event_MouseDown(Int x, Int y)
{
    if (y < 40)
        return false;
    const Int row = (y - 40) / 17;
    if (row > rows() - 1)
        return false;
    CurIndex = row;
    const Int pl = GetPos(ValueL[size_t(row)]);
    const Int pr = GetPos(ValueR[size_t(row)]);
    if (pl == pr) {
        // Both handles lie on one spot, so a press anywhere in the row takes one. At 127 only the
        // low end has room to move; elsewhere the high end is taken, which can then be dragged up.
        HL = ValueR[size_t(row)] == 127 ? 0 : 1;
        return true;
    }
    if (PP + pl < x && x < PP + pl + 6) {
        HL = 0;
        return true;
    }
    if (PP + pr < x && x < PP + pr + 6) {
        HL = 1;
        return true;
    }
    return false;
}

void KeyZoneClass::Event_MouseDrag(Int x, Int)
{
    if (!validRow(CurIndex))
        return;
    const size_t r = size_t(CurIndex);
    const Int note = noteAt(x);
    // Moves within one key do nothing, so callbacks and repaints come once per key reached.
    if (note == NN)
        return;
    NN = note;
    if (HL == 1) {
        // A drag cannot push the other end, unlike the setters: a note beyond it is ignored and
        // the end stays where it was.
        if (note < ValueL[r])
            return;
        // Stored before the callback, so the host can read the new end from the row it is told
        // about.
        ValueR[r] = note;
        if (nValueR[r] != note && ValueChangedR)
            ValueChangedR(CurIndex);
        nValueR[r] = note;
    } else {
        if (note > ValueR[r])
            return;
        ValueL[r] = note;
        if (nValueL[r] != note && ValueChangedL)
            ValueChangedL(CurIndex);
        nValueL[r] = note;
    }
    reDraw(false);
    if (ZonePointer)
        ZonePointer(true, this->x() + PP + GetPos(note));
}

void KeyZoneClass::Event_MouseUp()
{
    if (ZonePointer)
        ZonePointer(false, PP);
    reDraw(false);
}

bool KeyZoneClass::overEnd(Int x) const
{
    if (!validRow(CurIndex))
        return false;
    const Int pl = GetPos(ValueL[size_t(CurIndex)]);
    const Int pr = GetPos(ValueR[size_t(CurIndex)]);
    // Repeats the hit test of Event_MouseDown, so the resize cursor shows where a press would take
    // a handle. Equal ends answer at every x for the same reason.
    return pl == pr || (PP + pl < x && x < PP + pl + 6) || (PP + pr < x && x < PP + pr + 6);
}

void KeyZoneClass::Event_MouseMove(Int x, Int y)
{
    msY = y;
    setCursor(overEnd(x) ? Qt::SizeHorCursor : Qt::ArrowCursor);
    // Hovering selects a row only where there are several; the repaint then shades the keyboard
    // for the newly current one.
    if (rows() >= 2 && y >= 40) {
        const Int row = (y - 40) / 17;
        if (row != CurIndex && row <= rows() - 1) {
            CurIndex = row;
            reDraw(false);
        }
    }
}

// The row must be valid, as it indexes the arrays unchecked here; the wheel handler tests it
// first. A step that leaves 0 to 127 is refused whole: 125 plus 4 stays 125. If the step pushes
// the other end, that end is reported before this one.
void KeyZoneClass::Increment(bool low, bool high, Int row, Int step)
{
    const size_t r = size_t(row);
    if (low) {
        const Int n = ValueL[r] + step;
        if (n >= 0 && n <= 127) {
            SetValueL(row, n);
            if (ValueChangedL)
                ValueChangedL(row);
        }
    }
    if (high) {
        const Int n = ValueR[r] + step;
        if (n >= 0 && n <= 127) {
            SetValueR(row, n);
            if (ValueChangedR)
                ValueChangedR(row);
        }
    }
}

bool KeyZoneClass::Event_MouseWheel(Int x, Int y, Int, Int dy)
{
    // The row is the one of the last mouse move. A turn over another row, or above the rows (the
    // strip shown or laid out anew with other rows under a resting pointer keeps the move of its
    // old place), would change, and send, the key range of a layer the musician is not pointing
    // at: it is refused.
    if (msY < 40)
        return false;
    const Int row = (msY - 40) / 17;
    if (row > rows() - 1)
        return false;
    if (y < 40 || (y - 40) / 17 != row)
        return false;
    if (dy == 0)
        return false;
    const Int pref = Win_Manage_Module::Pref_Control[0];
    const Int step = dy > 0 ? pref : -pref;
    const double half = width() / 2.0;
    // The left half moves the low end and the right half the high one. The exact middle belongs to
    // the low end: in a width of 596, x = 298 is low and 299 is high.
    if (x >= 0 && double(x) <= half)
        Increment(true, false, row, step);
    else if (double(x) >= half && x <= width())
        Increment(false, true, row, step);
    return false;
}

void KeyZoneClass::showEvent(QShowEvent*)
{
    if (!initialized_)
        Initialize();
}

void KeyZoneClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Repaint(p);
}

void KeyZoneClass::mousePressEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    tracking_ = Event_MouseDown(pt.x, pt.y);
}

void KeyZoneClass::mouseMoveEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    // A drag needs both a press that took a handle and a button still held; any other move counts
    // as hovering.
    if (tracking_ && e->buttons() != Qt::NoButton)
        Event_MouseDrag(pt.x, pt.y);
    else
        Event_MouseMove(pt.x, pt.y);
}

void KeyZoneClass::mouseReleaseEvent(QMouseEvent*)
{
    // A release after a press that took no handle has no pointer to hide.
    if (!tracking_)
        return;
    tracking_ = false;
    Event_MouseUp();
}

void KeyZoneClass::wheelEvent(QWheelEvent* e)
{
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    // Qt's sign is turned round, so a turn away from the user lowers the key. The event is ignored
    // afterwards, which lets the parent widget have it too.
    const int dy = -e->angleDelta().y();
    Event_MouseWheel(pt.x, pt.y, 0, dy);
    e->ignore();
}
