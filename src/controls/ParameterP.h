#pragma once
// The on-screen piano's vertical wheel (pitch or modulation): a track picture with a thumb,
// holding 0..127. Dragging, the mouse wheel and the up / down keys change it and raise
// ValueChanged; SetValue (a value from the instrument) redraws without raising anything.
#include <QWidget>

#include <cstdint>
#include <functional>

class ParameterP : public QWidget {
public:
    using Int = int64_t;
    static constexpr Int kModulation = 30;
    static constexpr Int kPitch = 31;

    ParameterP(Int kind, QWidget* parent = nullptr);

    Int Value = 0;
    Int Min = 0, Max = 127;
    Int CntType;
    std::function<void()> ValueChanged;
    // The mouse was released after a press on the wheel (the piano springs the pitch wheel back).
    std::function<void()> Released;

    void SetMinMax(Int min, Int max);
    void Increment(Int delta);
    void SetValue(Int value);
    // The thumb's top edge for the present value.
    double thumbTop() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    Int mValue = -99;
    float Range = 1;
    bool pressed_ = false;
};
