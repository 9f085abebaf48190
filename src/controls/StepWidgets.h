#pragma once
// The four rows of a step-pattern editor, each one cell of StepSize pixels per step: the value
// sliders (bars up or down from a zero line), the step LEDs, the value captions and the up or
// down arrows. They hold what they show; the hosting panel keeps the pattern and hears the
// user's edits through the callbacks. A row holds 48 steps: a step outside 0..47 given to any of
// its operations raises platform::OutOfBoundsException, as the caller's to respect; so does the
// painting of more columns than that.
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace stepwidgets {

using Int = int64_t;
constexpr Int kStepSize = 21;
constexpr Int kMaxCols = 48;

class StepRow : public QWidget {
public:
    explicit StepRow(QWidget* parent);
    Int cols() const { return cols_; }
    virtual void ChangeCols(Int count);
    // Cols = count (not checked) and the width count x StepSize.
    // The step under x, within 0..Cols-1.
    Int stepAt(double x) const;

protected:
    Int cols_ = 1;
};

class SliderGroupClass : public StepRow {
public:
    explicit SliderGroupClass(QWidget* parent);
    Int Min = -127;
    Int Max = 127;
    Int grmode = 0;  // 0 a drag edits the pressed step, 1 the step under the pointer
    Int X_From = 0;
    Int X_To = 0;
    std::function<void(Int step, Int value)> ValueChanged;
    std::function<void(Int step)> MouseMoveAct;

    Int value(Int step) const;
    void SetValue(Int step, Int value);
    void Increment(Int step, Int delta);
    void SetToFrom(Int from, Int to);
    void Initialize();  // the range from Min and Max; the marked range becomes all steps
    void ChangeCols(Int count) override;
    // The value a drag to y gives, and the signed height of the bar of a value.
    Int valueAtY(double y) const;
    Int barHeight(Int value) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    float range() const;
    float scaleY() const;
    std::array<Int, kMaxCols> value_{};
    Int curSlid_ = 0;
    bool pressed_ = false;
};

class PatGridClass : public StepRow {
public:
    explicit PatGridClass(QWidget* parent);
    Int state(Int step) const;
    void SetValue(Int step, Int state);
    std::function<void(Int step)> Click;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    std::array<Int, kMaxCols> lit_{};
};

class SlidLabClass : public StepRow {
public:
    explicit SlidLabClass(QWidget* parent);
    void SetCaption(Int step, const std::string& text);
    std::string caption(Int step) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<std::string, kMaxCols> text_{};
};

class SlidButClass : public StepRow {
public:
    SlidButClass(QWidget* parent, bool down);
    std::function<void(Int step)> Click;
    std::function<void(Int step)> MouseUpAct;
    Int pressedStep() const { return pressed_ ? curBut_ : -1; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    bool down_;
    bool pressed_ = false;
    Int curBut_ = 0;
};

} // namespace stepwidgets
