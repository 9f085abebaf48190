#pragma once
// The self-drawn widgets of the CC step sequencer window, each drawing into a picture of its own
// that its paint event only copies:
// - SeqCC_Class, the step editor of one lane: a 28-pixel slot per step with the value as a bar
//   and the step number under it; a drag over the bars sets values, the wheel steps one, a click
//   in the number strip skips a step. Each change is reported at once (StepChanged). Only the
//   steps of the sequence (0 to the last-step index) are shown with values and can be edited.
// - StepScroll_Class, the strip under the lanes that moves the first visible step of all four.
// - ccIndClass, a lane's activity meter (the value of the last matching controller).
// - SQ_ScrollClass, the sequence-length bar: arrows, a track and a 60-pixel thumb with a caption.
#include "platform/ByteBuffer.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SeqCC_Class : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kSlot = 28, kHeight = 170, kStripTop = 157;

    SeqCC_Class(QWidget* parent, Int lane);
    Int lane() const { return lane_; }

    // Fills the step buffer from the data (the handler fills it by reference).
    std::function<void(platform::ByteBuffer& steps)> get_MemValues;
    // The lane's last-step index and highest first step.
    std::function<void(Int last, Int scrollMax)> set_Seq_Scroller;
    // A step the user changed: (step, value 0..127 or 255 skipped).
    std::function<void(Int step, Int value)> StepChanged;
    // An edit gesture begins (before its first change) and ends (after its last).
    std::function<void()> EditStarting;
    std::function<void()> EditDone;

    // A placeholder lane of one step until the first data arrive.
    void InitializeCCS();
    void ResizeMe(Int windowWidth);
    void setMemValues();
    // Takes a step buffer (65 bytes) as shown; sends nothing.
    void SetValueS(const platform::ByteBuffer& steps);
    // Sets one step (clamped, 255 a skip) and reports it when send is set; a step outside the
    // sequence changes nothing.
    void SetValue(Int step, Int value, bool send);
    void setSeq_Length(Int last);
    void setSeq_Scroller();
    void ScrollSetLeft(Int first);
    // The step under x (only steps of the sequence), or -1.
    Int FindIndex(Int x) const;

    // Undo history. undo_Pre takes a snapshot of the steps; undo_Add records it under the
    // gesture's stamp when the steps now differ from it (and forgets what was undone before).
    // undo_Apply puts the newest entry back and undo_Redo the newest undone one; each step they
    // change is reported as an edit (StepChanged), so the data and the instrument follow. Only
    // the steps of the present sequence are put back; its length stays.
    void undo_Pre();
    bool undo_Add(Int stamp);
    void undo_Apply();
    void undo_Redo();
    void undo_ForgetRedo() { redo_.clear(); }
    // Stamp of the newest entry to undo / to redo, -1 when there is none.
    Int undoStamp() const { return undo_.empty() ? -1 : undo_.back().stamp; }
    Int redoStamp() const { return redo_.empty() ? -1 : redo_.back().stamp; }
    static constexpr std::size_t kUndoDepth = 200;

    const platform::ByteBuffer& xValue() const { return xValue_; }
    Int lastStep() const { return xValue_.byte(64); }
    Int Step_Left = 0;
    Int Scroll_Max = 0;
    Int CurrentCnt = -1;
    bool SlidDown = false;
    // The canvas image, brought up to date first.
    const QImage& picture();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    struct Snapshot {
        Int stamp = -1;
        std::array<uint8_t, 64> steps{};
    };
    std::array<uint8_t, 64> presentSteps() const;
    // Makes the steps of the sequence those of `steps`, reporting each one that changes.
    void putBack(const std::array<uint8_t, 64>& steps);
    // Takes the newest entry of `from`, keeps the present steps in `to` and puts the entry back.
    void stepHistory(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
    void set_Scroll_Max();
    void ensureBuffer();
    void draw_Step(Int step, bool refresh);
    void draw_All(bool refresh);

    Int lane_;
    platform::ByteBuffer xValue_;
    QImage buffer_;
    std::optional<std::array<uint8_t, 64>> pre_;
    std::vector<Snapshot> undo_, redo_;
    bool gesture_ = false;
};

class StepScroll_Class : public QWidget {
public:
    using Int = int64_t;
    explicit StepScroll_Class(QWidget* parent);

    std::function<void(Int first)> Scroll_SetLeft;

    // Takes the lanes' last-step index and highest first step when either changed.
    void setSeq_Length(Int last, Int scrollMax);
    void ScrollSetLeft(Int n);
    // Pixels of track per step position (never a division by nothing).
    float scUnit() const;

    Int Step_Left = 0;
    Int Scroll_Max = 0;
    Int SeqLen = 0;
    bool Scroll_Visible = false;
    bool ScrollDown = false;
    const QImage& picture();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    void draw();
    QImage pic_;
};

class ccIndClass : public QWidget {
public:
    using Int = int64_t;
    explicit ccIndClass(QWidget* parent);
    void setValue(Int v);
    Int Value = 0;
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent*) override;
};

class SQ_ScrollClass : public QWidget {
public:
    using Int = int64_t;
    explicit SQ_ScrollClass(QWidget* parent);

    std::function<void()> Changed;
    std::function<std::string()> GetCaption;
    std::function<void(Int direction)> Arrow_Start;
    std::function<void()> Arrow_Stop;
    std::function<void()> On_mouseDown;
    std::function<void()> On_mouseUp;
    std::function<void()> On_mouseWheel;
    std::function<void(Int x, Int y)> Pop_up;

    void SetPosition(Int v, bool notify);
    void Increase(Int d);
    void setBounds(Int left, Int top, Int width, Int height);
    void setSize(Int length);
    // The thumb's start in the bar (18 + offset); without travel the thumb stays at the start.
    Int CalculateTop() const;

    Int Value = 0;
    Int Max = 100;
    Int Orient = 0;
    Int LargeChange = 10;
    Int Down_DEC = 0;
    Int Down_INC = 0;
    bool DragON = false;
    const QImage& picture() const { return pic_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    Int length() const { return Orient == 1 ? width() : height(); }
    float ratio() const;
    void Paint_Me();
    QImage pic_;
    bool captured_ = false;
};
