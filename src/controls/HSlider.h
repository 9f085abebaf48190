#pragma once
// The small horizontal slider of the function pages: a dark sunken track with a groove and a
// thumb, an integer value in Min..Max changed by dragging, the wheel and a contextual click that
// steps one towards the click. Every user change is reported through Change.
#include <QWidget>

#include <cstdint>
#include <functional>

class HSlider : public QWidget {
    Q_OBJECT

public:
    using Int = int64_t;
    explicit HSlider(QWidget* parent = nullptr);

    Int mValue = 0;
    Int mMin = 0;
    Int mMax = 0;
    float Range = 0;
    Int nValue = 0;

    std::function<void(Int value)> Change;

    // The bounds; each recomputes the scale from the width at that moment.
    void setMin(Int v);
    void setMax(Int v);
    Int Min() const { return mMin; }
    Int Max() const { return mMax; }
    Int Value() const { return mValue; }
    void setValue(Int v) { SetValue(v); }
    void SetValue(Int v);
    void Increment(Int step);
    Int GetValueS(Int x) const;
    void reDraw(bool erase);
    void PaintSlidH(QPainter& p);
    // The thumb's left edge.
    double thumbX() const;

    bool Event_MouseDown(Int x, Int y, bool contextual);
    void Event_MouseDrag(Int x, Int y);
    bool Event_MouseWheel(Int dx, Int dy);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    void updateRange();
    bool tracking_ = false;
};
