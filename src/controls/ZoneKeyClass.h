#pragma once
// The zone key-range bar: the keyboard picture with the range lit between two label boxes with
// the note names of the ends. Each box is the handle that drags its end (one key per pixel);
// the wheel nudges the end under the pointer; a press on the keyboard raises Click.
#include <QImage>
#include <QWidget>

class QPainter;

#include <cstdint>
#include <functional>
#include <string>

class ZoneKeyClass : public QWidget {
public:
    using Int = int64_t;
    explicit ZoneKeyClass(QWidget* parent = nullptr);

    // Both ends start at 0; the hosts set the range they show with Set_Zone.
    Int KeyL = 0, KeyR = 0;
    Int mValueR = 0, nValue = 0, mValueL = 0;
    Int knobindex = 0, BackValue = 0;
    bool Rone = false;
    QImage LabP;
    std::string LorR;
    // Position in a control set; a bar standing alone keeps kLoneControl and wheels.
    Int ControlIndex;

    std::function<void()> Click;
    std::function<void()> Pop;
    std::function<void(Int)> ValueChangedL;
    std::function<void(Int)> ValueChangedR;
    std::function<void(Int x, Int y)> MoveL;
    std::function<void(Int x, Int y)> MoveR;

    void PutValue(Int which, Int value);
    void Set_Zone(Int low, Int high);
    void reDraw(bool erase = false);
    void Open();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    // Paints the bar for the range low..high (storing it, as a paint passes the range it shows).
    void Set_KeyZone(QPainter& p, Int low, Int high);
    void drag(Int x);
    void hover(Int x, Int y);
    // The end whose box holds x: "L", "R" or none.
    static std::string endAt(Int x);
    bool pressed_ = false;
};
