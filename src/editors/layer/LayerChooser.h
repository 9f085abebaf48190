#pragma once
// The layer chooser of the layer window's bar: "Layer n" with arrows; a click on the left or
// right third steps down or up, the wheel steps too, and each change within the range is
// reported. SetMinMax and SetValue report nothing.
#include <QWidget>

#include <cstdint>
#include <functional>

class LayerChooser : public QWidget {
public:
    using Int = int64_t;
    explicit LayerChooser(QWidget* parent);
    void SetMinMax(Int minimum, Int maximum);
    // Refuses only values below the minimum, so a layer beyond the count is still shown.
    void SetValue(Int v);
    Int value() const { return value_; }
    Int minimum() const { return min_; }
    Int maximum() const { return max_; }
    std::function<void(Int)> onValueChanged;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void step(Int d);
    Int value_ = 0, min_ = 0, max_ = 0;
};
