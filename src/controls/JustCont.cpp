/*
 * Draws a captioned drop-down box for a layer or zone number and turns presses and wheel turns
 * into value changes. A press builds a list from the edited program or setup, and the choice goes
 * through PutValue to the host, which is expected to answer with SetValue. The wheel goes through
 * Increment, which stores the new value itself. Colours and the box picture come from Init, which
 * the first show, paint or plain press runs if it has not run yet.
 */
#include "controls/JustCont.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ParameterArt.h"
#include "controls/ParameterCanvas.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "platform/Exceptions.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

std::function<JustCont::Int(const std::vector<std::string>&, QPoint)> JustCont::chooseFromList =
    [](const std::vector<std::string>& items, QPoint at) -> JustCont::Int {
    if (items.empty())
        return -1;
    // Each entry carries its index as data, so the result does not depend on the text. A menu
    // closed without a choice yields a null action and so -1.
    QMenu menu;
    for (std::size_t i = 0; i < items.size(); ++i)
        menu.addAction(QString::fromStdString(items[i]))->setData(static_cast<int>(i));
    QAction* chosen = menu.exec(at);
    return chosen ? chosen->data().toInt() : -1;
};

JustCont::JustCont(QWidget* parent) : QWidget(parent), ControlIndex(CanvasSupport::kLoneControl)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(90, 20);
}

void JustCont::Init()
{
    opened_ = true;
    LayParCntColor = QColor(232, 232, 232);
    LayParLabColor = QColor(187, 243, 253);
    LayParCaptionColor = QColor(203, 203, 203);
    // Makes the next SetValue count as a change: a value of 0 would otherwise equal the initial
    // nValue and leave the label unbuilt.
    nValue = -999;
    // The box must exist before the arrow is painted on it, and a later DrawBevel replaces the
    // picture, arrow included.
    DrawBevel(ValueLabWidth, 18);
    {
        QPainter p(&LabP);
        p.drawImage(LabP.width() - 14, 5, ParameterArt::picture("SmallArr.png"));
    }
    // Centres the caption by an estimate of 5.5 pixels a character: four characters in a width of
    // 90 give (90 - 22) / 2 = 34. It uses the caption and width of this moment.
    CapLeft = static_cast<Int>(std::trunc(width() - 5.5 * static_cast<double>(Caption.size()))) / 2;
}

void JustCont::DrawBevel(Int w, Int h) { LabP = ParameterCanvas::bevel(static_cast<int>(w), static_cast<int>(h)); }

// The offset is cut to a whole pixel before scaling: px = 50 gives 29, so with Range 1 the result
// is Min + 29. The result is not limited to the bounds.
JustCont::Int JustCont::GetValueH(Int px) const
{
    const double t = std::trunc(static_cast<double>(px) - 20.5);
    return Min + static_cast<Int>(std::floor(t * static_cast<double>(Range)));
}

// Counts down from Max, so a smaller py, higher up, gives a larger value.
JustCont::Int JustCont::GetValueV(Int py) const
{
    const double t = std::trunc(static_cast<double>(py) - 20.5);
    return Max - static_cast<Int>(std::floor(t * static_cast<double>(Range)));
}

// Scales the knob's travel by Range / 290: a travel of 145 with Range 127 gives 63.5, cut to 63.
// Unlike the two mappings above, it does not add Min.
JustCont::Int JustCont::GetValueK(Int x, Int y) const
{
    const Int c = width() / 2;
    // The centre names no angle: it counts as the start of the travel.
    if (x == c && y == c)
        return 0;
    return static_cast<Int>(std::trunc(Range / 290.0f * CanvasSupport::knobTravel(x, y, c)));
}

void JustCont::showEvent(QShowEvent*)
{
    if (!opened_)
        Init();
}

std::string JustCont::label(Int v) const
{
    switch (CommandType) {
    case 0: return std::to_string(v);
    case 1: return "Layer " + std::to_string(v + 1);
    case 2: return "Zone " + std::to_string(v + 1);
    default: return {};
    }
}

int JustCont::boxLeft() const { return Align == 1 ? width() - LabP.width() : 0; }

// Sets the value without telling the host; setValueQ does the same and then raises ValueChanged.
void JustCont::setValue(Int v)
{
    mValue = v;
    SetValue(v);
}

void JustCont::setValueQ(Int v)
{
    setValue(v);
    if (ValueChanged)
        ValueChanged(mValue);
}

// Leaves mValue as it is, even outside the new bounds. Call it before SetValue, which tests the
// new value against Min.
void JustCont::SetMinMax(Int min, Int max, bool redraw)
{
    Min = min;
    Max = max;
    if (redraw)
        reDraw(false);
}

void JustCont::SetValue(Int v)
{
    mValue = v;
    // The value is already stored here, so one below Min is kept but gets no new label or repaint.
    // Max is not tested.
    if (v < Min || v == nValue)
        return;
    nValue = v;
    if (CommandType >= 0 && CommandType <= 2)
        ValueLabel = label(v);
    reDraw(false);
}

// Reports the choice but does not store it: mValue changes only when the host answers with
// SetValue. A value out of bounds is dropped silently.
void JustCont::PutValue(Int v)
{
    if (v < Min || v > Max)
        return;
    if (ValueChanged)
        ValueChanged(v);
    reDraw(false);
}

void JustCont::Increment(Int step)
{
    const Int n = mValue + step;
    if (n < Min || n > Max || n == mValue)
        return;
    // Stored before the report, so a host that reads Value() in its handler finds the new number.
    // A step that would pass a bound has already been refused whole.
    mValue = n;
    if (ValueChanged)
        ValueChanged(n);
    reDraw(false);
}

void JustCont::reDraw(bool) { update(); }

void JustCont::ValueLab(QPainter& g, const std::string& text)
{
    ValueLabel = text;
    g.setPen(LayParLabColor);
    if (Align == 1) {
        // Bold for the first two of a control set, and for a chooser standing alone.
        g.setFont(CanvasSupport::arial(11, ControlIndex < 2));
        const int x = boxLeft();
        g.drawImage(x, 0, LabP);
        g.drawText(QPointF(x + 5, 13), QString::fromStdString(text));
    } else if (Align == 0) {
        g.setFont(CanvasSupport::arial(11, false));
        g.drawImage(0, 14, LabP);
        g.drawText(QPointF(5, 27), QString::fromStdString(text));
    }
}

void JustCont::SetCaption(QPainter& g, const std::string& caption)
{
    Caption = caption;
    // A count without labels keeps the stored label.
    if (CommandType >= 0 && CommandType <= 2)
        ValueLab(g, label(Value()));
    g.setFont(CanvasSupport::arial(11, false));
    g.setPen(LayParCaptionColor);
    if (Align == 1)
        g.drawText(QPointF(0, 13), QString::fromStdString(Caption));
    else if (Align == 0)
        g.drawText(QPointF(static_cast<double>(CapLeft), 8), QString::fromStdString(Caption));
}

void JustCont::Repaint(QPainter& g)
{
    // The box with the label of the shown value, the caption, then the box once more: where the
    // caption reaches the box, the box covers it.
    SetCaption(g, Caption);
    // SetCaption has just refreshed ValueLabel for command types 0 to 2; for others this is the
    // one time the box is drawn, with the stored label.
    ValueLab(g, ValueLabel);
}

void JustCont::paintEvent(QPaintEvent*)
{
    if (CntType != 0)
        return;
    if (!opened_)
        Init();
    QPainter g(this);
    Repaint(g);
}

void JustCont::SetMenus(Int dx, Int dy) { SetMenus(dx, dy, QCursor::pos()); }

void JustCont::SetMenus(Int dx, Int dy, QPoint mouse)
{
    Int n = 0;
    std::string word;
    const Int channel = Declaration_Module::CUR_CHANNEL;
    if (CommandType == 1) {
        word = "Layer ";
        // The channel is checked before it indexes the edit buffers, and the buffer before it is
        // read; either failure leaves by exception with no list shown.
        if (channel < 0 || channel >= 16)
            throw platform::OutOfBoundsException("no program edit buffer on channel " + std::to_string(channel));
        if (!Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)])
            throw platform::NilObjectException("no program edit buffer on channel " + std::to_string(channel));
        n = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)]->ProgramLayerNo;
    } else if (CommandType == 2) {
        word = "Zone ";
        if (!Program_Banks_Module::MtnSET)
            throw platform::NilObjectException("no setup being edited");
        n = Program_Banks_Module::MtnSET->read_ZONE_COUNT();
    } else {
        return;
    }
    std::vector<std::string> items;
    // Entries are named from 1 while the choice counts from 0: picking "Zone 3" passes 2 to
    // PutValue, the same numbering label() uses.
    for (Int i = 1; i <= n; ++i)
        items.push_back(word + std::to_string(i));
    const QPoint at = mouse + QPoint(static_cast<int>(dx), static_cast<int>(dy));
    const Int choice = chooseFromList ? chooseFromList(items, at) : -1;
    if (choice >= 0)
        PutValue(choice);
}

void JustCont::mousePressEvent(QMouseEvent* e)
{
    // Done first so that every return below leaves the event ignored, and Qt offers the press to
    // the parent widget too.
    e->ignore();
    if (CanvasSupport::isContextual(e)) {
        if (Right_Click)
            Right_Click();
        return;
    }
    if (!opened_)
        Init();
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    Cur_X = x;
    Cur_Y = y;
    if (CntType != 0)
        return;
    // Only the box opens the list. With Align 0 the caption takes the 14 rows above it; with Align
    // 1 it lies to the left of the box.
    if (Align == 0 && y < 14)
        return;
    if (Align == 1 && x < width() - LabP.width())
        return;
    if (ShowMenu && ShowMenu())
        return;
    // The offsets lead from the press to the box's lower left corner. In a control 90 wide with a
    // box of 80 x 18, a press at (30, 5) gives dx = 10 - 30 = -20 and dy = 18 - 5 = 13.
    const Int dx = Align == 1 ? width() - LabP.width() - x : -x;
    const Int dy = Align == 1 ? LabP.height() - y : LabP.height() + 14 - y;
    // The mouse as it is at the press, moved just below the box.
    SetMenus(dx, dy, e->globalPosition().toPoint());
}

void JustCont::wheelEvent(QWheelEvent* e)
{
    e->ignore();
    // A control index of -1 switches the wheel off.
    if (ControlIndex == -1)
        return;
    const int down = CanvasSupport::wheelDown(e);
    const Int p = Win_Manage_Module::Pref_Control[0];
    if (down < 0)
        Increment(-p);
    else if (down > 0)
        Increment(p);
}
