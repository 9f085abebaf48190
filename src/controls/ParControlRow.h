#pragma once
// A row of like parameter controls side by side in one canvas (the aux-FX send knobs): control
// i owns the column from x = i x Cwspace; each column shows the row's caption, the control, its
// value text and, on a knob row with FX captions, the name of the FX chain it sends to.
// NumbOfControls is the index of the last control (the per-control arrays hold 17).
#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class ParControlRow : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kSlots = 17;
    explicit ParControlRow(QWidget* parent = nullptr);

    std::array<Int, kSlots> mValue{};
    std::string Caption;
    float Range = 0;
    std::array<std::string, kSlots> ValueLabel;
    Int CntType = 3;
    Int ValueLabIndex = 0;
    Int SliderZone = 0;
    Int Offset = 0;
    Int KnobIndex = 0;
    Int KnLeft = 0, CapLeft = 0;
    QImage LabP;
    Int Align = 0;
    Int KnTop = 0;
    std::array<Int, kSlots> BackValue{};
    Int SliderSize = 100;
    bool HasBevel = false;
    std::array<Int, kSlots> nValue{};
    Int ValueLabWidth = 50;
    QColor LayParCaptionColor, LayParCntColor, LayParLabColor;
    Int LayParCntFontSize = 11;
    Int DownB = 0;
    Int NumbOfControls = 15;
    Int CUR = 0;
    Int msX = 0; // x of the last mouse move; the wheel takes its control from it
    Int CWidth = 52;
    Int Cwspace = 59;
    Int ParamType = 3;
    bool HasBottom = true;
    Int ifAux = 13;
    bool ClickFX = false;
    std::array<Int, kSlots> dBt{};
    Int Min = -1, Max = 100;
    Int sValue = 0;
    bool HadTop = true;
    Int CurMov = 0;
    Int IndexShown = -1;
    std::array<Int, kSlots> FXVal{};
    Int AuxNo = 1;
    Int KnobType = 0;
    Int Cur_X = 0, Cur_Y = 0;
    QColor SliderColor = QColor(20, 20, 22);
    Int CaptionType = 0;
    bool hasFx = true;
    Int ControlIndex;

    std::function<void(Int index, Int value)> ValueChanged;
    std::function<void()> ShowMenu;
    std::function<void(Int width, Int height)> MakeEraser;
    std::function<void(Int index)> Click_FX;
    std::function<void(Int index)> Pop_Cnt;

    void Initialize();
    void SetMinMax(Int min, Int max, bool redraw);
    void SetValue(Int index, Int value);
    void PutValue(Int index, Int value);
    void Increment(Int index, Int step);
    // The control under a canvas x: -1 in the first eight pixels of a column and right of the
    // last control.
    Int FindIndex(Int x) const;
    Int GetValueK(Int index, Int x, Int y) const;
    Int GetValueV(Int y) const;
    void reDraw(bool erase = false);
    void reDrawRect(Int x, Int y, Int w, Int h, bool erase = false);
    void DrawALL(QPainter& g);
    void DrawOne(QPainter& g, Int index) { Repaint(g, index); }
    // The knob angle 0-290 of a control's value.
    double knobAngle(Int index) const;
    // The whole row as the last paint drew it.
    const QImage& buffer() const { return BUFF; }

    // Setup value texts: type 69 "PRG" below 0 else the value and "%"; type 116 "PRG" for -1
    // else value - 96 and " dB".
    static std::string setupLabel(Int type, Int value);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    bool valid(Int index) const { return index >= 0 && index <= NumbOfControls && index < kSlots; }
    bool press(Int x, Int y, bool contextual);
    void drag(Int x, Int y);
    void release(Int x, Int y);
    void Repaint(QPainter& g, Int index);
    void SetCaption(QPainter& g, Int index, const std::string& caption);
    void SetFXCaption(QPainter& g, Int index, Int chain);
    void PaintKnob(QPainter& g, Int index);
    void PaintSlidV(QPainter& g, Int index);
    void PaintLed(QPainter& g, Int index);
    void ValueLab(QPainter& g, Int index, const std::string& text);
    QRect ledRect(Int index) const;
    void valueBackground();
    void report(Int v);

    QImage BUFF;
    Int gwidth = 0, gHeight = 0;
    bool pressTaken_ = false;
};
