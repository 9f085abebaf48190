#pragma once
// The controller control of the controllers window: a knob (CntType 3), a vertical slider (4)
// or an on/off button (5) holding one value in Min..Max. The mouse and the wheel change it and
// raise ValueChanged; the host stores the value back with SetValue (which repaints when the
// shown value differs) and sends it. A slider asks its host for its caption (GetLabel) and the
// text of its value box (GetCaption; empty shows the number).
//
// Values stay in Min..Max: SetValue refuses (stores nothing for) a value outside the range.
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class ParameterANY : public QWidget {
public:
    using Int = int64_t;
    static constexpr Int kKnob = 3;
    static constexpr Int kSlider = 4;
    static constexpr Int kButton = 5;

    ParameterANY(Int kind, Int index, QWidget* parent = nullptr);

    Int Min = 0, Max = 127;
    Int CntType;
    Int Index;
    std::string Caption;
    Int Channel = 0;
    Int CCNumber = 0;
    Int KnobType = 0;
    QRgb SliderColor = 0xFF141416;

    std::function<void(Int value)> ValueChanged;
    std::function<void()> Right_Click, Pop_Cnt;
    std::function<std::string()> GetCaption, GetLabel;

    Int Value() const { return mValue; }
    // The value shown now.
    Int shownValue() const { return nValue; }
    void SetMinMax(Int min, Int max, bool redraw);
    // Stores v as the held value and repaints when it differs from the shown one; v outside
    // Min..Max is refused (false) and changes nothing.
    bool SetValue(Int v);
    // Holds v without drawing it; the next SetValue(Value()) shows it (the host's deferred refresh).
    void holdValue(Int v);
    void PutValue(Int v);
    void Increment(Int step);
    void Toggle();

    // Geometry the painters use.
    Int KnLeft = 0, KnTop = 0, SliderZone = 0;
    float Range = 1;
    Int DownB = 0;
    bool mDown = false;

    // The control drawn now (its backing picture after a repaint).
    QImage render();
    // Knob value for a pointer point (circular mode), before Min is added.
    Int GetValueK(Int x, Int y) const;
    // Slider value for a pointer row p counted from KnTop.
    Int GetValueV(Int p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Init();
    void Repaint(QPainter& g);
    void PaintKnob(QPainter& g);
    void PaintSlidV_Hesta(QPainter& g);
    void Indic_SliderHestaV(QPainter& g, Int zone);
    void SetCaption(QPainter& g);
    void ValueLab(QPainter& g);
    void PaintBox(QPainter& g);
    void Draw_Hesta(QPainter& g, bool pressed);

    Int mValue = 0;
    Int nValue = -999;
    Int BackValue = 0;
    Int Cur_X = 0, Cur_Y = 0;
    bool taken_ = false;
    QImage BUFF;
};
