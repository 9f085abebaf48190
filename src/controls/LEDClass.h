#pragma once
// A push-on, push-off LED (the mute and solo LEDs of the layer windows). The colour type picks
// one of the shared LED picture sets (Visual_Par_Module), the value the picture; the set's third picture shows while held. A click
// toggles the value (0 -> 1, anything else -> 0) and raises Click; SetValue raises nothing.
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

class LEDClass : public QWidget {
public:
    using Int = int64_t;
    explicit LEDClass(QWidget* parent = nullptr);

    Int Value = 0;
    Int Typex = 5; // 0 red, 1 yellow, 2 green, 3 pink, 4 yellow (solo), 5 red (mute)
    bool mDown = false;

    std::function<void(Int value)> Click;

    void SetValue(Int value);
    void reDraw(bool erase);
    void PicUP(QPainter& p);
    void PicDN(QPainter& p);
    // The picture a paint shows now (held or by the value); a null picture for an unknown one.
    const QImage& shownPicture() const;
    // Picture index of the LED set of a colour type; nullptr outside 0..5 and 0..2.
    static const QImage* picture(Int type, Int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
};
