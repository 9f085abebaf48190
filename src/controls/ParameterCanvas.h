#pragma once
// The shared design of the canvas parameter controls: one integer value shown as a menu box,
// LED switch, horizontal slider, knob, vertical slider or value box (by CntType), with its
// range, scale, pointer-to-value mapping and mouse and wheel handling. ParameterSTP (the setup
// riff page) uses it as it stands; ParameterLAY (the layer-mix windows) changes a few rules.
// The control reports every user change through ValueChanged; the host answers with SetValue.
#include <QColor>
#include <QImage>
#include <QWidget>

#include "controls/ParameterSeams.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ParameterCanvas : public QWidget {
public:
    using Int = int64_t;
    explicit ParameterCanvas(QWidget* parent = nullptr);

    Int mValue = 0;
    Int Min = 0, Max = 0;
    std::string Caption;
    float Range = 0;
    std::string ValueLabel;
    Int Param = 0;
    Int CntType = 0;
    Int ValueLabIndex = 0;
    Int SliderZone = 0;
    Int Offset = 0;
    Int KnobIndex = 0;
    Int KnLeft = 0, KnTop = 0;
    Int CapLeft = 0;
    QImage LabP;
    Int Align = 0;
    Int BackValue = 0;
    Int SliderSize = 0;
    bool HasBevel = false;
    Int nValue = 0;
    Int ValueLabWidth = 0;
    Int ParamType = 0, EQT = 0, MixP = 0, Domain = 0;
    QColor LayParCaptionColor = Qt::black;
    QColor LayParCntColor = Qt::black;
    Int LayParCntFontSize = 0;
    QColor LayParLabColor = Qt::black;
    Int DownB = 0;
    Int sValue = 0;
    Int PARM = 0;
    Int Cur_X = 0, Cur_Y = 0;
    Int KnobType = 0;
    QColor SliderColor = QColor(20, 20, 22);
    // Position in the host's control set; -1 turns the wheel off. A control standing alone
    // keeps kLoneControl and wheels.
    Int ControlIndex;

    std::function<void(Int value)> ValueChanged;
    std::function<void()> ShowMenu;
    std::function<void()> Right_Click;
    std::function<void()> Pop_Cnt;

    Int Value() const { return mValue; }
    void setValue(Int v);
    Int ValueQ() const { return mValue; }
    void setValueQ(Int v);

    // Sets the range and the kind's scale; a slider too short for its thumb or an empty range
    // gets the scale 0 (every position is the range's start) instead of a division by zero.
    virtual void SetMinMax(Int min, Int max, bool redraw);
    // Shows a value without an event; a value outside the range is limited to it. False when
    // the control refused the value and stored nothing (a control kind that keeps no value
    // outside its range).
    virtual bool SetValue(Int v);
    // A value from outside: within the range it is announced and repainted, else dropped.
    virtual void PutValue(Int v);
    // Steps the value within the range and announces it.
    virtual void Increment(Int step);
    void reDraw(bool erase = false);
    // Lays the control out for its kind; the first show calls it.
    void Open();

    Int GetValueH(Int px) const;
    Int GetValueV(Int py) const;
    Int GetValueK(Int x, Int y) const;
    // Opens the value-entry pop-up beside the control; x and y are the host window's place on
    // the screen.
    virtual void PopCnt(Int x, Int y);

    // The face as a paint shows it, drawn again first when what it is drawn from changed; nullptr
    // for a kind that keeps no face (it paints straight into the widget).
    const QImage* keptFace();

    // The value-box picture of a bevel (ridge, dark top-left frame, light bottom-right frame,
    // transparent corners).
    static QImage bevel(Int w, Int h);
    // Knob angle 0-290 of the current value, k = 290 / Range and the angle kept single.
    virtual double knobAngle() const;
    // The thumb's offset along its track.
    double thumbOffsetH() const;
    double thumbOffsetV() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void showEvent(QShowEvent*) override;

    // The kind-by-kind rules the layer-mix control changes.
    virtual void layOut();
    virtual bool press(Int x, Int y);
    virtual void drag(Int x, Int y);
    virtual void release(Int x, Int y);
    virtual void wheel(int deltaDown);
    virtual void Repaint(QPainter& g);
    virtual void SetCaption(QPainter& g, const std::string& text);
    virtual void ValueLab(QPainter& g, const std::string& text);
    virtual const char* popupCode() const { return "STP"; }
    // The index the value-entry pop-up names the control by.
    virtual Int popupIndex() const { return ControlIndex; }
    virtual Int ledWidth() const;
    virtual Int ledHeight() const;

    // The vertical slider's geometry: the rows below its track, the rows of the track the
    // thumb does not travel, the pointer's distance below the thumb's top edge where the value
    // is read (GetValueV), and the height of the value strip at the bottom, whose presses open
    // the value entry instead of dragging.
    struct VSliderRules {
        Int belowTrack;
        Int untravelled;
        double grip;
        Int valueStrip;
    };
    virtual VSliderRules vSlider() const { return {16, 43, 20.5, 14}; }

    // A slider's track without its thumb (its colour, then the track's pictures), kept while
    // its length, colour and pictures stay; a paint copies it and lays the thumb on the copy.
    const QImage& sliderTrack(bool horizontal);
    void PaintSlidH(QPainter& g);
    void PaintSlidV(QPainter& g);
    // The vertical slider's scale right of its track (ticks every sixteenth of the track).
    void paintSliderScale(QPainter& g);
    void PaintKnob(QPainter& g);
    void PaintLed(QPainter& g);
    void makeMenuBox();
    // What the value-entry pop-up builds its list from: range, value, value-text kind, window.
    void describeForPopup(ParameterSeams::PopupRequest& request) const;
    // Opens the value-entry pop-up over the control for the given window.
    void openValuePopup(Int x, Int y, QWidget* window);
    // Reports a value the user chose: stores it and raises ValueChanged.
    void report(Int v);
    // Holds a value the input computed inside the range.
    virtual Int clampToRange(Int v) const;
    Int knobDivisor() const;

    bool opened_ = false;
    bool pressTaken_ = false;

    // A kind whose face follows only what faceKey lists keeps it (keepFace_) as a picture between
    // paints: a paint copies it, and it is drawn again when one of those changed.
    bool keepFace_ = false;
    // The fields the face is drawn from; a kind that draws from more adds them.
    virtual void faceKey(std::vector<Int>& numbers, std::string& texts) const;

private:
    QImage track_;
    std::array<qint64, 6> trackKey_{};
    void paintFace(QPainter& painter);
    QImage face_;
    std::vector<Int> faceNumbers_;
    std::string faceTexts_;
    // The key of now, built in place each time the face is asked for (no allocation once grown).
    std::vector<Int> keyNumbers_;
    std::string keyTexts_;
};
