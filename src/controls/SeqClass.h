#pragma once
// The arpeggiator's step grid: one 36-pixel column per step with four value rows (note -127..127,
// velocity -128..127, duration 0..100, beat 1..64 shown as "1/n"), the step numbers above them
// and a scroll bar below when the steps do not all fit. Everything is drawn into an off-screen
// picture; an edit repaints only the changed cell and invalidates only its rectangle.
//
// Editing: a press on a value row takes the drag. Note and velocity follow the vertical distance
// from the press, one unit per two pixels, counted from the pressed step's value (in draw mode
// every step under the pointer takes that value); duration and beat follow the pointer's distance
// from the column's left edge, one unit per pixel. A press on the velocity cell's value strip sets
// it to 0. The wheel steps the value under the last pointer position. Every stored change raises
// its row's event with the step (0-based) and the clamped value; the grid never reads or writes
// an image itself.
//
// The optional top bar (a step counter and two boxes) is laid out but the arpeggiator window
// builds the grid without it.
#include "platform/ByteBuffer.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QvrVirPRGCont;

class SeqClass : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kSteps = 65;      // value table entries (steps 0..64)
    static constexpr int kMaxCount = 48;   // the counter's and the wheel's largest step count
    enum Row : Int { kCounter = 1, kNote = 4, kVel = 6, kDur = 8, kBeat = 10, kScroll = 12 };

    explicit SeqClass(QWidget* parent = nullptr);
    ~SeqClass() override;

    // Lays the grid out afresh: one step, every value 0, first visible step 0.
    void InitializeMe(float scale, bool edit, bool withBar, bool activate);
    // The row descriptors of a domain (701 a program, 713 a zone): four new controls (SQN_PAR,
    // SQV_PAR, SQD_PAR, SQB_PAR) with the captions, group 470 and the addresses 34..37 by which
    // the window sends the rows. The grid reads nothing from them.
    void InitializePar(Int domain);
    // Fits the width to the whole columns between the grid's left edge and w.
    void ResizeMe(Int w, Int h);
    void ActivateMe(bool on, Int w, Int h);
    // Not clamped; callers keep it within 1..48.
    void SetStepNum(Int n);
    // One step's value (clamped to the row's range); a step outside 0..64 raises
    // OutOfBoundsException before anything is stored.
    void set_NOTE(Int step, Int v) { store(kNote, step, v); }
    void set_VEL(Int step, Int v) { store(kVel, step, v); }
    void set_DUR(Int step, Int v) { store(kDur, step, v); }
    void set_BEAT(Int step, Int v) { store(kBeat, step, v); }
    // Reads nothing of the block: a turn of the event loop for each step, then the step count
    // again, as SetStepNum(NumOfSteps).
    void UpdateMe(const platform::ByteBuffer& block);
    // A press on a box of the top bar: reads whether the box is on and does nothing else.
    void BOX_Action(Int i);
    void ScaleMe(float scale) { ScaleX = scale; }
    void reDraw(bool erase = false);
    void reDrawRect(Int left, Int top, Int width, Int height, bool erase = false);

    // Hit tests: the step under x (-1 right of the last step), the row code under y.
    Int getCol(Int x) const;
    Int getRow(Int y, Int x) const;
    Int getLeft() const { return -Step_Left * SpaceH; }
    Int get_ScrollThumbWidth() const;
    Int visibleColumns() const;
    // A row's value of a step (0 for a row code without values).
    Int value(Int row, Int step) const;
    // The text a step's cell shows: its value ("1/8" in the beat row), nothing while it holds no
    // value of the row's range.
    std::string cellText(Int row, Int step) const;

    // Rebuilds the whole buffer from the model.
    void PaintBUFF();
    const QImage& buffer() const { return BUFF; }

    // Events (skipped while unset).
    std::function<void()> EditClick;
    std::function<void(Int step, Int value)> Changed_Note, Changed_Vel, Changed_Dur, Changed_Beat;
    std::function<void(Int count)> Changed_StepNum;
    // Draw mode: a note or velocity drag sets every step under the pointer (the window's
    // "Mode" menu); false when unset.
    std::function<bool()> drawSteps;
    // The wheel step (preferences); 1 when unset.
    std::function<Int(int deltaDown)> wheelStep;

    Int SpaceH = 0;
    std::array<Int, 17> Tops{};
    Int Step_Left = 0;
    std::array<Int, kSteps> ValueNOTE{}, ValueVEL{}, ValueDUR{}, ValueBEAT{};
    Int cStep = 0, cTypeX = 0;
    std::array<Int, 13> Min{}, Max{};
    std::array<QImage, 13> PIC;
    Int NumOfSteps = 0;
    Int ScrollValue = 0;
    Int CurX = 0, CurY = 0;
    Int ColSel = -1;
    std::array<Int, 13> BOX_Left{}, BOX_Width{};
    std::array<std::string, 13> BOX_Caption;
    std::array<bool, 13> BOX_on{};
    float ScaleX = 1.0f;
    Int CapHeight = 0;
    bool EditON = false;
    bool hasBar = false;
    bool Activated = false;
    Int bValue = 0;
    Int msX = 0, msY = 0;
    Int Domain = 0;
    std::unique_ptr<QvrVirPRGCont> SQN_PAR, SQV_PAR, SQD_PAR, SQB_PAR;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

public:
    // The framework-independent handlers (coordinates in the grid's pixels).
    bool Event_MouseDown(Int x, Int y);
    void Event_MouseDrag(Int x, Int y);
    bool Event_MouseWheel(Int dy);
    void Event_MouseMove(Int x, Int y)
    {
        msX = x;
        msY = y;
    }

    void drawNOTE(Int step, bool refresh) { drawCell(kNote, step, refresh); }
    void drawVEL(Int step, bool refresh) { drawCell(kVel, step, refresh); }
    void drawDUR(Int step, bool refresh) { drawCell(kDur, step, refresh); }
    void drawBEAT(Int step, bool refresh) { drawCell(kBeat, step, refresh); }

private:
    std::array<Int, kSteps>* table(Int row);
    const std::array<Int, kSteps>* table(Int row) const;
    bool stepAtPointer(Int step);
    bool ValidateVal(Int row, Int step, Int v);
    void store(Int row, Int step, Int v);
    void setValue(Int row, Int step, Int v);
    void raiseChanged(Int row, Int step, Int v);
    void drawCell(Int row, Int step, bool refresh);
    void drawColumn(Int step, bool refresh);
    void drawHead(Int step, bool refresh);
    void drawScroll(bool refresh);
    void setScroll(Int v);
    void DragScroll(Int x);
    void Draw_StepNo_Cntr(bool refresh);
    void Draw_Box(Int i, bool refresh);
    void MakeLabels();
    void counterTo(Int n);

    QImage BUFF;
    QImage LabNote, LabVel, LabDur, LabBeat;
    bool taken_ = false;
};
