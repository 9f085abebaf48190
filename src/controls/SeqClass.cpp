/*
 * Shows and edits step columns of note, velocity, duration and beat cells, with an optional
 * counter bar above and a scroll strip below. InitializeMe has to run first, since hit tests,
 * limits and painting all read the ranges, row tops and pictures it sets up. A press stores its
 * step, row and place in members that the following drags work from, while the wheel uses the last
 * pointer place. Cell edits pass through setValue, which clamps, stores, reports and draws the
 * value. Each paint of an active grid rebuilds BUFF from the tables and copies it to the screen.
 */
#include "controls/SeqClass.h"
#include "platform/Exceptions.h"

#include "controls/CanvasSupport.h"
#include "controls/QvrVirPRGCont.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/EventLoop.h"

namespace {

using Int = SeqClass::Int;

const QColor kBackground(20, 22, 24);
const QColor kFrame(65, 65, 65);
const QColor kText(245, 245, 245);

// The cast cuts toward zero, so 27.8 gives 27 but -0.5 gives 0; code that needs the next lower
// number for a negative input has to floor first, as getCol does.
Int toInt(double v) { return static_cast<Int>(v); }

// The cells' font and its widths, made once per scale: every cell paints a value text.
struct CellFont {
    float scale = -1;
    QFont font;
    std::unique_ptr<QFontMetricsF> metrics;
};
const CellFont& cellFont(float scale)
{
    // One cache serves all grids: a call with another scale rebuilds it in place, so a reference
    // returned earlier then shows the new font and widths.
    static CellFont f;
    if (f.scale != scale || !f.metrics) {
        f.scale = scale;
        f.font = CanvasSupport::arial(std::max<Int>(1, toInt(11 * scale)));
        f.metrics = std::make_unique<QFontMetricsF>(f.font);
    }
    return f;
}
double cellTextWidth(const CellFont& f, const std::string& text) { return f.metrics->horizontalAdvance(QString::fromStdString(text)); }

} // namespace

SeqClass::SeqClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Brings moves with no button held, which mouseMoveEvent passes on so that the pointer place
    // is known before a wheel turn.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

SeqClass::~SeqClass() = default;

// ---- Layout -----------------------------------------------------------------------------------

void SeqClass::InitializeMe(float scale, bool edit, bool withBar, bool activate)
{
    // Comes before SpaceH is computed: while SpaceH is still 0, ResizeMe returns at once and this
    // call only sets the flag.
    ActivateMe(activate, width(), height());
    ScaleX = scale;
    BOX_on.fill(false);
    EditON = edit;
    hasBar = withBar;
    SpaceH = toInt(scale * 36);
    CapHeight = toInt(scale * 14);
    NumOfSteps = 1;
    Min[kNote] = -127, Max[kNote] = 127;
    Min[kVel] = -128, Max[kVel] = 127;
    Min[kDur] = 0, Max[kDur] = 100;
    Min[kBeat] = 1, Max[kBeat] = 64;
    ColSel = -1;
    if (!withBar) {
        Tops[0] = Tops[1] = Tops[2] = 0;
        Tops[3] = CapHeight + 14;
    } else {
        Tops[0] = 0;
        Tops[1] = CapHeight + 50;
        Tops[2] = Tops[1] + 2;
        Tops[3] = Tops[2] + CapHeight;
    }
    // From here an even entry begins a band and the next odd one ends it, with 16 pixels between
    // bands up to Tops[12], the scroll strip. At scale 1 without the bar, CapHeight is 14, so
    // Tops[4] is 30, Tops[5] is 30 + 254 + 14 + 1 = 299 and Tops[6] is 315.
    Tops[4] = Tops[3] + 2;
    Tops[5] = Tops[4] + 2 * Max[kNote] + CapHeight + 1;
    Tops[6] = Tops[5] + 16;
    Tops[7] = Tops[6] + Max[kVel] + CapHeight + 1;
    Tops[8] = Tops[7] + 16;
    Tops[9] = Tops[8] + 2 * CapHeight + 1;
    Tops[10] = Tops[9] + 16;
    Tops[11] = Tops[10] + 2 * CapHeight + 1;
    Tops[12] = Tops[11] + 16;
    resize(width(), int(Tops[12] + 18));
    // Every step's values to 0 (no check, no event), a turn of the event loop after each step.
    {
        platform::LongLoop loop;
        for (std::size_t s = 0; s < std::size_t(kSteps); ++s) {
            // The beat's 0 lies below its minimum of 1 and could not come in through ValidateVal;
            // cellText relies on that to leave an unset beat without text.
            ValueNOTE[s] = ValueVEL[s] = ValueDUR[s] = ValueBEAT[s] = 0;
            if (loop.accepted())
                loop.yield();
        }
    }
    Step_Left = 0;
    ScrollValue = 0;
    BOX_Left[0] = 207, BOX_Width[0] = 100, BOX_Caption[0] = "Box A";
    BOX_Left[1] = BOX_Left[0] + BOX_Width[0] + 2, BOX_Width[1] = 100, BOX_Caption[1] = "Box B";
    for (int i = 0; i <= 12; ++i) {
        // Every entry of Tops was written afresh above, so running the layout again does not scale
        // a row top twice.
        Tops[i] = toInt(Tops[i] * ScaleX);
        BOX_Left[i] = toInt(BOX_Left[i] * ScaleX);
        BOX_Width[i] = toInt(BOX_Width[i] * ScaleX);
    }
    // Made after the scaling, because drawCell copies the whole picture to Tops[r] and it has to
    // fill its band exactly.
    for (Int r : {kNote, kVel, kDur, kBeat})
        PIC[r] = QImage(int(SpaceH), int(Tops[r + 1] - Tops[r]), QImage::Format_ARGB32_Premultiplied);
    MakeLabels();
    if (BUFF.size() != size()) {
        // At least one pixel each way: an image of zero width or height would be null, and the
        // drawing methods return without drawing on a null BUFF.
        BUFF = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
        BUFF.fill(kBackground);
    }
    update();
}

// Copies Min and Max into the four controls, so InitializeMe has to come first. A second call
// replaces the controls and destroys the old ones, which leaves pointers to them dangling.
void SeqClass::InitializePar(Int domain)
{
    Domain = domain;
    static const char* kCaptions[] = {"Seq Note", "Seq Vel", "Seq Dur", "Seq Beat"};
    std::unique_ptr<QvrVirPRGCont>* rows[] = {&SQN_PAR, &SQV_PAR, &SQD_PAR, &SQB_PAR};
    const Int codes[] = {kNote, kVel, kDur, kBeat};
    for (int i = 0; i < 4; ++i) {
        auto c = std::make_unique<QvrVirPRGCont>();
        // Arpeggiator step messages: segment 6, index 34 (note) to 37 (beat).
        c->SetCont(34 + i, kCaptions[i], Min[size_t(codes[i])], Max[size_t(codes[i])], domain, 470, 6, 0, 34 + i, 0);
        *rows[i] = std::move(c);
    }
}

void SeqClass::ActivateMe(bool on, Int w, Int h)
{
    Activated = on;
    if (!on)
        return;
    const Int left = x();
    // The left edge is added because ResizeMe takes it off again. With left 100, a column of 36
    // and w 1000, ResizeMe gets 1100 and fits 1000 / 36 = 27 columns.
    if (48 * SpaceH + left < w)
        ResizeMe(left + 48 * SpaceH, h);
    else
        ResizeMe(left + w, h);
}

void SeqClass::ResizeMe(Int w, Int h)
{
    (void)h;
    if (SpaceH == 0)
        return;
    const Int columns = toInt(double(w - x()) / double(SpaceH));
    if (columns < 0)
        return;
    // The width becomes a whole number of columns, 972 pixels for 27 columns of 36, so no column
    // is cut at the right edge.
    resize(int(std::max<Int>(1, columns * SpaceH)), height());
    Step_Left = 0;
    drawScroll(true);
    // The new buffer starts blank; the update below leads to a paint, and PaintBUFF fills it
    // again.
    BUFF = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    BUFF.fill(kBackground);
    update();
}

void SeqClass::UpdateMe(const platform::ByteBuffer&)
{
    {
        platform::LongLoop loop;
        for (Int s = 0; s < NumOfSteps; ++s)
            if (loop.accepted())
                loop.yield();
    }
    // Setting the same count still raises Changed_StepNum, and it brings the scroll position and
    // the counter up to date.
    SetStepNum(NumOfSteps);
}

Int SeqClass::visibleColumns() const { return SpaceH > 0 ? toInt(double(width()) / double(SpaceH)) : 0; }

void SeqClass::SetStepNum(Int n)
{
    // Stored as given: the limits 1 to kMaxCount are applied by the drag and the wheel before they
    // reach this method.
    NumOfSteps = n;
    if (Changed_StepNum)
        Changed_StepNum(n);
    // Once all steps fit, the view returns to the first one. With 27 columns, going from 40 steps
    // to 20 resets the scroll, while going from 40 to 35 keeps it.
    if (SpaceH > 0 && double(n) <= double(width()) / double(SpaceH))
        Step_Left = 0;
    setScroll(Step_Left);
    Draw_StepNo_Cntr(true);
}

void SeqClass::reDraw(bool) { update(); }
void SeqClass::reDrawRect(Int left, Int top, Int w, Int h, bool) { update(QRect(int(left), int(top), int(w), int(h))); }

// ---- Hit tests --------------------------------------------------------------------------------

Int SeqClass::getCol(Int x) const
{
    if (SpaceH <= 0)
        return -1;
    Int c = toInt(std::floor(double(x) / double(SpaceH)));
    // A pointer left of the grid counts as the first visible column, so a drag that leaves on that
    // side keeps a valid step.
    if (c < 0)
        c = 0;
    const Int s = c + Step_Left;
    // With columns of 36 and Step_Left 5, x 80 lies in column 2 and gives step 7; a place past the
    // last step gives -1, which callers take as no step.
    return s > NumOfSteps - 1 ? -1 : s;
}

Int SeqClass::getRow(Int y, Int x) const
{
    // Both ends count, so the pixel row at Tops[r + 1] still belongs to the band. The gaps between
    // bands and the step numbers fall through to 0, which callers take as no row.
    for (Int r : {kNote, kVel, kDur, kBeat})
        if (y >= Tops[r] && y <= Tops[r + 1])
            return r;
    if (y >= Tops[12] && y <= Tops[12] + 18)
        return kScroll;
    // Without the bar Tops[1] is 0, so no y passes and neither the counter nor a box can be hit. A
    // box is coded as 100 plus its index, which Event_MouseDown takes off again.
    if (y >= 0 && y < Tops[1]) {
        if (x > 39 && x <= 197)
            return kCounter;
        if (x >= BOX_Left[0] && x <= BOX_Left[0] + BOX_Width[0])
            return 100;
        if (x >= BOX_Left[1] && x <= BOX_Left[1] + BOX_Width[1])
            return 101;
    }
    return 0;
}

// ---- Values -----------------------------------------------------------------------------------

std::array<Int, SeqClass::kSteps>* SeqClass::table(Int row)
{
    switch (row) {
    case kNote: return &ValueNOTE;
    case kVel: return &ValueVEL;
    case kDur: return &ValueDUR;
    case kBeat: return &ValueBEAT;
    default: return nullptr;
    }
}

const std::array<Int, SeqClass::kSteps>* SeqClass::table(Int row) const
{
    // Casting away const only reuses the switch above; the pointer goes back as const, so callers
    // cannot write through it.
    return const_cast<SeqClass*>(this)->table(row);
}

Int SeqClass::value(Int row, Int step) const
{
    const auto* t = table(row);
    // Reading is lenient where writing is not: a row without a table or a step outside it reads as
    // 0, while ValidateVal raises for such a step.
    return t && step >= 0 && step < kSteps ? (*t)[size_t(step)] : 0;
}

void SeqClass::raiseChanged(Int row, Int step, Int v)
{
    // Whatever is not note, velocity or duration goes to Changed_Beat, so the row has to be a
    // value row; ValidateVal makes sure of that before calling.
    const auto& event = row == kNote ? Changed_Note : row == kVel ? Changed_Vel : row == kDur ? Changed_Dur : Changed_Beat;
    if (event)
        event(step, v);
}

// True asks the caller to redraw the cell; false means that the table already held the clamped
// value.
bool SeqClass::ValidateVal(Int row, Int step, Int v)
{
    auto* t = table(row);
    if (!t)
        return true;
    // Clamping comes before the comparison: a velocity of 127 pushed to 140 becomes 127 again, so
    // no event is raised and nothing is drawn.
    v = std::min(std::max(v, Min[size_t(row)]), Max[size_t(row)]);
    // A step outside the tables raises before anything is stored.
    if (step < 0 || step >= kSteps)
        throw platform::OutOfBoundsException("no arpeggiator step " + std::to_string(step));
    if ((*t)[size_t(step)] == v)
        return false;
    (*t)[size_t(step)] = v;
    // Raised after the value is stored, so a handler that reads the step back finds the new value.
    raiseChanged(row, step, v);
    return true;
}

// Does not look at Activated: on an inactive grid the value is still stored and reported, and only
// drawCell holds back. setValue is the way in that refuses an inactive grid.
void SeqClass::store(Int row, Int step, Int v)
{
    if (ValidateVal(row, step, v))
        drawCell(row, step, true);
}

void SeqClass::setValue(Int row, Int step, Int v)
{
    if (Activated)
        store(row, step, v);
}

// ---- Input ------------------------------------------------------------------------------------

bool SeqClass::Event_MouseDown(Int x, Int y)
{
    // The result tells mousePressEvent whether later moves belong to a drag; false makes them do
    // nothing until the next press.
    if (!Activated)
        return false;
    if (!EditON) {
        if (EditClick)
            EditClick();
        return false;
    }
    const Int col = getCol(x), row = getRow(y, x);
    // The place of the press is the anchor from which note and velocity drags measure their
    // distance.
    CurX = x;
    CurY = y;
    if (col < 0 || row < 1)
        return false;
    cStep = col;
    cTypeX = row;
    if (row >= 100) {
        BOX_Action(row - 100);
        return false;
    }
    if (row == kNote || row == kVel || row == kDur || row == kBeat) {
        // The lowest CapHeight pixels of the velocity row carry its number; a press there sets the
        // velocity to 0 and starts no drag.
        if (row == kVel && y > Tops[7] - CapHeight) {
            setValue(kVel, col, 0);
            return false;
        }
        // Only note and velocity drags read this starting value; duration and beat take theirs
        // from the pointer's place alone.
        bValue = row == kVel ? ValueVEL[size_t(col)] : ValueNOTE[size_t(col)];
        if (ColSel >= 0) {
            const Int old = ColSel;
            // Cleared before the redraw, since drawCell compares the step with ColSel and would
            // otherwise paint the old column as selected again.
            ColSel = -1;
            drawColumn(old, true);
        }
        drawColumn(cStep, true);
        return true;
    }
    return row == kCounter || row == kScroll;
}

void SeqClass::Event_MouseDrag(Int x, Int y)
{
    if (!Activated || !EditON)
        return;
    switch (cTypeX) {
    case kNote:
    case kVel: {
        // When the owner's callback says yes, the drag writes into whichever column is under the
        // pointer; otherwise it stays with the pressed step, however far the pointer strays
        // sideways.
        if (drawSteps && drawSteps()) {
            const Int c = getCol(x);
            if (c < 0)
                return;
            cStep = c;
        }
        // Two pixels make one unit, upward for more: a press at y 200 on value 10, dragged to y
        // 180, gives 10 + 20 / 2 = 20. It is worked out from the press each time, so rounding does
        // not add up over many moves.
        setValue(cTypeX, cStep, toInt(double(bValue) + double(CurY - y) / 2.0));
        return;
    }
    case kDur:
    // The value is the distance in pixels from the cell's left edge. For step 7 with Step_Left 5
    // and columns of 36 the edge is at 72, so x 100 gives 28. The pointer may leave the cell, and
    // ValidateVal holds the result within the row's range.
    case kBeat: setValue(cTypeX, cStep, x - (cStep - Step_Left) * SpaceH); return;
    case kCounter: {
        // At x 138 this is 99 / 3.2916667, about 30.08, and so 30 steps.
        float n = float(x - 39) / 3.2916667f;
        n = std::min(std::max(n, 1.0f), float(kMaxCount));
        counterTo(toInt(n));
        return;
    }
    case kScroll: DragScroll(x); return;
    default: return;
    }
}

void SeqClass::BOX_Action(Int i)
{
    if (!Activated || !hasBar)
        return;
    // Whether the box is on is all a press reads: a box has no action.
    (void)BOX_on.at(size_t(i));
}

void SeqClass::counterTo(Int n)
{
    // Moves within the same count end here, so they raise no event and repaint nothing.
    if (n == NumOfSteps)
        return;
    SetStepNum(n);
    if (Changed_StepNum)
        Changed_StepNum(n);
}

bool SeqClass::Event_MouseWheel(Int dy)
{
    // Without wheelStep only the sign of dy counts, so a strong turn still moves by one.
    return stepAtPointer(wheelStep ? wheelStep(int(dy)) : (dy > 0 ? 1 : dy < 0 ? -1 : 0));
}

// True only when an active grid leaves the turn unused, because editing is off or the pointer is
// over a step's column but on no row; a turn that changes a value returns false.
bool SeqClass::stepAtPointer(Int step)
{
    if (!Activated)
        return false;
    if (!EditON)
        return true;
    const Int col = getCol(msX), row = getRow(msY, msX);
    if (col < 0)
        return false;
    if (row < 1)
        return true;
    cStep = col;
    cTypeX = row;
    const bool valueRow = row == kNote || row == kVel || row == kDur || row == kBeat;
    if (valueRow) {
        if (ColSel >= 0) {
            const Int old = ColSel;
            ColSel = -1;
            drawColumn(old, true);
        }
        drawColumn(cStep, true);
    }
    // Over the scroll strip or a box v is worked out but goes nowhere, so the wheel changes
    // nothing there.
    Int v = valueRow ? value(row, col) : row == kCounter ? NumOfSteps : 0;
    v += step;
    if (valueRow)
        setValue(row, cStep, v);
    else if (row == kCounter)
        counterTo(std::min<Int>(std::max<Int>(v, 1), kMaxCount));
    return false;
}

void SeqClass::mousePressEvent(QMouseEvent* e)
{
    const auto p = CanvasSupport::pixelAt(e);
    taken_ = Event_MouseDown(p.x, p.y);
    e->accept();
}

void SeqClass::mouseMoveEvent(QMouseEvent* e)
{
    const auto p = CanvasSupport::pixelAt(e);
    if (e->buttons() != Qt::NoButton) {
        // After a refused press, such as the one that resets a velocity, moving with the button
        // held must not edit.
        if (taken_)
            Event_MouseDrag(p.x, p.y);
        return;
    }
    Event_MouseMove(p.x, p.y);
}

void SeqClass::mouseReleaseEvent(QMouseEvent* e)
{
    // The grid has no release handling: a drag ends with the press's last value.
    taken_ = false;
    const auto p = CanvasSupport::pixelAt(e);
    // Moves with a button held do not reach Event_MouseMove, so the pointer place is brought up to
    // date here.
    Event_MouseMove(p.x, p.y);
}

void SeqClass::wheelEvent(QWheelEvent* e)
{
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    // The turn works where the pointer is: the last move is stale once the grid is laid out or
    // scrolled anew under a resting pointer, and would step a cell the musician is not pointing at.
    Event_MouseMove(at.x, at.y);
    const int down = CanvasSupport::wheelDown(e);
    // wheelStep takes the downward movement; without it a turn away from the user raises.
    const Int dy = wheelStep ? down : -down;
    Event_MouseWheel(dy);
    // Nothing behind the grid scrolls: the turn ends here either way.
    e->accept();
}

// ---- Scrolling --------------------------------------------------------------------------------

Int SeqClass::get_ScrollThumbWidth() const
{
    if (NumOfSteps <= 0 || SpaceH <= 0)
        return width();
    const float w = float(width());
    // The thumb's share of the width is the visible share of the steps: 360 pixels over 20 columns
    // of 36, 720 in all, give 180. With fewer steps than fit it comes out wider than the grid, so
    // callers check for hidden steps first.
    return toInt(w * (w / float(NumOfSteps * SpaceH)));
}

// Takes v unchecked and keeps Step_Left and ScrollValue equal; the repaint it asks for redraws
// every visible column from the new first step.
void SeqClass::setScroll(Int v)
{
    Step_Left = v;
    ScrollValue = v;
    reDraw(false);
}

void SeqClass::DragScroll(Int x)
{
    if (!Activated || !EditON)
        return;
    const Int range = NumOfSteps - visibleColumns();
    Int p = 0;
    // If all steps fit, p stays 0; the check also keeps the division by range away from zero.
    if (range > 0) {
        const Int thumb = get_ScrollThumbWidth();
        const float perStep = float(width() - thumb) / float(range);
        p = toInt((float(x - CurX) + float(thumb) / 2.0f) / perStep);
        // The largest position leaves the last step in the last whole column, so no empty columns
        // are scrolled in.
        p = std::max<Int>(0, std::min(p, range));
    }
    if (p != ScrollValue) {
        ScrollValue = p;
        setScroll(p);
    }
}

void SeqClass::drawScroll(bool refresh)
{
    if (!Activated || !EditON || BUFF.isNull())
        return;
    QPainter g(&BUFF);
    const QRect band(0, int(Tops[12]), width(), 18);
    const Int visible = visibleColumns();
    if (visible < NumOfSteps) {
        ScrollValue = Step_Left;
        g.fillRect(band, Qt::black);
        const Int thumb = get_ScrollThumbWidth();
        // With width 360, a thumb of 180 and 10 hidden steps, each step moves the thumb 18 pixels;
        // position 5 draws it at 92, the 2 being its inset from the edge.
        const float at = float(ScrollValue) * (float(width() - thumb) / float(NumOfSteps - visible)) + 2.0f;
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(81, 81, 81));
        g.drawRoundedRect(QRectF(at, double(Tops[12] + 4), double(thumb - 4), 10.0), 3, 3);
    } else {
        // Wipes a thumb left from a time when there were more steps.
        g.fillRect(band, kBackground);
    }
    if (refresh)
        update(band);
}

// ---- Top bar ----------------------------------------------------------------------------------

void SeqClass::Draw_StepNo_Cntr(bool refresh)
{
    if (!Activated || !EditON || !hasBar || BUFF.isNull())
        return;
    QPainter g(&BUFF);
    g.fillRect(QRect(1, int(Tops[0]), 39, int(CapHeight)), QColor(64, 64, 64));
    const QFont f = CanvasSupport::arial(11);
    g.setFont(f);
    g.setPen(kText);
    const std::string text = std::to_string(NumOfSteps);
    g.drawText(QPointF((38 - CanvasSupport::textWidth(f, text)) / 2, double(Tops[0] + 11)), QString::fromStdString(text));
    const QRect track(41, int(Tops[0]), 158, int(CapHeight));
    g.fillRect(track, Qt::black);
    g.fillRect(QRectF(40 + double(float(NumOfSteps) * 3.0833333f), 3, 10, double(CapHeight - 6)), QColor(157, 79, 0));
    // Covers the track but not the number box; SetStepNum has already asked for the whole grid
    // through setScroll.
    if (refresh)
        update(track);
}

void SeqClass::Draw_Box(Int i, bool refresh)
{
    // InitializeMe switches all boxes off, so a box is drawn only if its flag is set after the
    // layout.
    if (i < 0 || i > 12 || !Activated || !BOX_on[size_t(i)] || !hasBar || BUFF.isNull())
        return;
    QPainter g(&BUFF);
    const QRect box{int(BOX_Left[size_t(i)]), int(Tops[0]), int(BOX_Width[size_t(i)]), int(CapHeight)};
    g.fillRect(box, Qt::black);
    g.setPen(QColor(41, 41, 41));
    g.drawRect(box.adjusted(0, 0, -1, -1));
    const QFont f = CanvasSupport::arial(11);
    g.setFont(f);
    g.setPen(QColor(228, 228, 228));
    const std::string& text = BOX_Caption[size_t(i)];
    const Int left = toInt((double(BOX_Width[size_t(i)]) - CanvasSupport::textWidth(f, text)) / 2) + BOX_Left[size_t(i)];
    g.drawText(QPointF(double(left), double(Tops[0] + 11)), QString::fromStdString(text));
    if (refresh)
        update(box);
}

// ---- Painting ---------------------------------------------------------------------------------

void SeqClass::MakeLabels()
{
    // Each label is drawn once into its own small picture, since every paint puts it over the
    // finished columns.
    auto make = [](const char* text) {
        QImage img(50, 12, QImage::Format_ARGB32_Premultiplied);
        img.fill(kBackground);
        QPainter g(&img);
        g.setFont(CanvasSupport::arial(10));
        g.setPen(QColor(215, 215, 215));
        g.drawText(QPointF(2, 10), QString::fromLatin1(text));
        return img;
    };
    LabNote = make("Note:");
    LabVel = make("Velocity:");
    LabDur = make("Duration:");
    LabBeat = make("Beat:");
}

void SeqClass::drawColumn(Int step, bool refresh)
{
    drawNOTE(step, refresh);
    drawVEL(step, refresh);
    drawDUR(step, refresh);
    drawBEAT(step, refresh);
}

void SeqClass::drawHead(Int step, bool refresh)
{
    if (!Activated || BUFF.isNull())
        return;
    QPainter g(&BUFF);
    const Int x = getLeft() + step * SpaceH;
    const QRect r(int(x + 1), int(Tops[2]), int(SpaceH - 2), int(Tops[3] - Tops[2]));
    g.fillRect(r, kBackground);
    const CellFont& f = cellFont(ScaleX);
    const std::string text = std::to_string(step + 1);
    const Int w = toInt(cellTextWidth(f, text) * ScaleX);
    g.setFont(f.font);
    g.setPen(kText);
    g.drawText(QPointF(double(x) + double(SpaceH - w) / 2, double(Tops[2]) + 11.0 * ScaleX), QString::fromStdString(text));
    if (refresh)
        update(r);
}

std::string SeqClass::cellText(Int row, Int step) const
{
    const Int v = value(row, step);
    // Every value stored is held within its row's range, so one below it is the grid's starting
    // 0: nothing of the step came yet. Its cell shows no text, since "1/0" there would show a
    // value that never came (the beat mark still draws as for 1).
    if (row < 0 || row >= Int(Min.size()) || v < Min[size_t(row)])
        return {};
    return row == kBeat ? "1/" + std::to_string(v) : std::to_string(v);
}

void SeqClass::drawCell(Int row, Int step, bool refresh)
{
    if (!Activated || BUFF.isNull())
        return;
    // A step the value tables do not hold raises (OutOfBoundsException).
    if (step < 0 || step >= kSteps)
        throw platform::OutOfBoundsException("no arpeggiator step " + std::to_string(step));
    const Int x = step * SpaceH + getLeft();
    // A column that starts left of the grid is scrolled out of view; its value is already stored
    // and appears when it is scrolled back in.
    if (x < 0)
        return;
    // One picture serves all steps of a row, so every call has to paint it over completely before
    // copying it, or the last cell's drawing would show through.
    QImage& P = PIC[size_t(row)];
    if (P.isNull())
        return;
    const Int h = Tops[size_t(row + 1)] - Tops[size_t(row)];
    const Int H = h - CapHeight;
    const Int v = value(row, step);
    const bool selected = step == ColSel;
    const std::string text = cellText(row, step);

    QPainter p(&P);
    p.fillRect(QRect(0, 0, int(SpaceH), int(h)), selected ? QColor(10, 10, 10) : QColor(0, 0, 0));
    p.setPen(kFrame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, int(SpaceH) - 1, int(h) - 1));
    Int t = H;
    if (row == kNote) {
        const float scale = float(H) / float(Max[kNote] - Min[kNote]);
        // The note's strip slides with its value: 127 puts it at the top and -127 at the bottom.
        // With H 255, a note of 0 gives 255 / 254 * 127 = 127.5 and so t 127. The other rows keep
        // it at H, under their drawing.
        t = toInt(scale * float(Max[kNote] - v));
    }
    const QRect strip(1, int(t), int(SpaceH - 2), int(CapHeight));
    p.fillRect(strip, selected ? QColor(53, 53, 53) : QColor(64, 64, 64));
    if (row == kNote) {
        p.setPen(QColor(140, 140, 140));
        p.drawRect(strip.adjusted(0, 0, -1, -1));
    }
    const CellFont& f = cellFont(ScaleX);
    const Int w = toInt(cellTextWidth(f, text) * ScaleX);
    p.setFont(f.font);
    p.setPen(kText);
    p.drawText(QPointF(double(SpaceH - w) / 2, double(t) + 11.0 * ScaleX), QString::fromStdString(text));

    switch (row) {
    case kVel: {
        const float scale = float(H) / float(Max[kVel]);
        // Halving y0 puts positive values above the middle and negative ones below. With H 128 the
        // middle is 64: velocity 64 gives y0 63 and a bar from 31 to 63, velocity -64 gives y0 192
        // and a bar from 64 to 95.
        const Int y0 = toInt(float(Max[kVel] - v) * scale);
        const Int yb = toInt(double(y0) / 2);
        const Int mid = toInt(double(H) / 2);
        const QRect bar = QRect(QPoint(5, int(std::min(yb, mid))), QPoint(int(SpaceH - 6), int(std::max(yb, mid)) - 1));
        if (yb != mid) {
            p.fillRect(bar, QColor(62, 31, 0));
            p.setPen(QColor(100, 50, 0));
            p.drawRect(bar.adjusted(0, 0, -1, 0));
        }
        p.setPen(QColor(100, 50, 0));
        p.drawLine(3, int(mid), int(SpaceH - 4), int(mid));
        break;
    }
    case kDur: {
        const float scale = float(SpaceH - 2) / float(Max[kDur]);
        // In a column of 36 each unit is 0.34 pixels: 50 gives 36 - 17 = 19. The limits below keep
        // at least 2 pixels visible and hold 100 to 32, inside the frame.
        float bw = float(SpaceH) - float(Max[kDur] - v) * scale;
        if (bw < 2)
            bw = 2;
        if (bw > float(SpaceH - 4))
            bw = float(SpaceH - 4);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0, 62, 91));
        p.setPen(QColor(0, 106, 157));
        p.drawEllipse(QRectF(2, 3.0 * ScaleX, double(bw), 9.0 * ScaleX));
        break;
    }
    case kBeat: {
        // An unset beat holds 0 and would divide by zero. The mark narrows as the value grows: in
        // a column of 36, 4 gives 9 pixels and 64 comes to 0, raised to 1.
        const Int d = v < 1 ? 1 : v;
        Int mw = toInt(double(SpaceH) / double(d));
        if (mw < 1)
            mw = 1;
        const Int mx = toInt(double(SpaceH - mw) / 2);
        const QRect mark(int(mx), int(5 * ScaleX), int(mw), int(6 * ScaleX));
        p.fillRect(mark, QColor(0, 73, 108));
        p.setPen(QColor(0, 128, 192));
        p.setBrush(Qt::NoBrush);
        p.drawRect(mark.adjusted(0, 0, -1, -1));
        break;
    }
    default: break;
    }
    // Painting into the picture has to be finished before it serves as the source for BUFF.
    p.end();

    QPainter g(&BUFF);
    g.drawImage(QPoint(int(x), int(Tops[size_t(row)])), P);
    if (refresh)
        reDrawRect(x, Tops[size_t(row)], P.width(), P.height(), false);
}

void SeqClass::PaintBUFF()
{
    if (!Activated || BUFF.isNull())
        return;
    Int running = 0;
    // Columns past the right edge would fall outside the buffer: they are left out. No event is
    // let through between the steps: a paint taken inside the paint, or a press editing the grid
    // half drawn, would draw over the buffer being built.
    for (Int s = Step_Left; s < NumOfSteps && s < kSteps && running < width(); ++s) {
        drawHead(s, false);
        drawColumn(s, false);
        running += SpaceH;
    }
    {
        // The braces end this painter before drawScroll opens its own on BUFF: Qt allows one
        // active painter per image at a time.
        QPainter g(&BUFF);
        if (running < width())
            g.fillRect(QRect(int(running), 0, int(width() - running), height()), kBackground);
    }
    drawScroll(false);
    Draw_StepNo_Cntr(false);
    Draw_Box(0, false);
    Draw_Box(1, false);
    // Opened after the helpers above have closed theirs, and last so that the labels lie over the
    // columns.
    QPainter g(&BUFF);
    g.drawImage(2, int(Tops[kNote]), LabNote);
    g.drawImage(2, int(Tops[kVel]), LabVel);
    g.drawImage(2, int(Tops[kDur]), LabDur);
    g.drawImage(2, int(Tops[kBeat]), LabBeat);
}

void SeqClass::paintEvent(QPaintEvent*)
{
    QPainter screen(this);
    // An inactive grid shows its ground: it paints its whole area itself (opaque), so leaving it
    // unpainted would show whatever memory lies under it.
    if (!Activated || BUFF.isNull()) {
        screen.fillRect(rect(), kBackground);
        return;
    }
    // Redraws all visible columns whatever area the event names, so changes to the tables show
    // even if no cell was drawn for them.
    PaintBUFF();
    screen.drawImage(0, 0, BUFF);
}
