#pragma once
// A small lamp that toggles on a click and reports its new state (0 or 1); SetValue sets it
// without reporting. Red for mute, yellow for solo.
#include <QColor>
#include <QWidget>

#include <functional>

class LayerLed : public QWidget {
public:
    LayerLed(QWidget* parent, QColor lit);
    int value() const { return value_; }
    void SetValue(int v);
    std::function<void(int)> onClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QColor lit_;
    int value_ = 0;
};
