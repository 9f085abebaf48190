#pragma once
// The zone velocity-range bar: a 130-pixel column with the range as a band (higher velocities
// further up) and two label boxes, the top and bottom handles, each dragging its end one step
// per pixel; the wheel nudges the end under the pointer; a press on the caption raises Click.
#include <QImage>
#include <QWidget>

class QPainter;

#include <cstdint>
#include <functional>
#include <string>

class ZoneVelClass : public QWidget {
public:
    using Int = int64_t;
    explicit ZoneVelClass(QWidget* parent = nullptr);

    // A new bar holds the range 0-0 until its host sets the zone's.
    Int VelB = 0, VelT = 0;
    bool TOne = false;
    Int mValueT = 0, mValueB = 0;
    Int BackValue = 0, knobindex = 0, nValue = 0;
    std::string Caption = "Vel Zone";
    QImage LabP;
    std::string BorT;
    Int ControlIndex;

    std::function<void()> Click;
    std::function<void()> Pop;
    std::function<void(Int)> ValueChangedT;
    std::function<void(Int)> ValueChangedB;

    void Set_Zone(Int bottom, Int top);
    void reDraw(bool erase = false);
    void Open();
    // The 20 x 130 column picture of the current range.
    QImage f_SetVelZone() const;
    // Left end of a number centred over a label box by a fixed width of 6 pixels a character.
    static Int numberLeft(const std::string& text);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    // Paints the bar for the range bottom..top (storing it, as a paint passes the range it shows).
    void Set_VelZone(QPainter& p, Int bottom, Int top);
    void drag(Int y);
    void hover(Int y);
    // The end whose box holds y: "T", "B" or none.
    static std::string endAt(Int y);
    bool pressed_ = false;
};
