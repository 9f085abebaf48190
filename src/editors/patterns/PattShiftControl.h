#pragma once
// The step-pattern editor panel: one shift or velocity pattern of 1 to 48 steps, edited with a
// row of LEDs, up arrows, value sliders, down arrows and captions, under a header with the
// function buttons, the length (typed, or by its small slider), the step readout, the From/To
// range with its octave arrows, and the vertical zoom slider left of the steps.
// The pattern leaves the panel only through Write (RenderPattern and the object write dialog).
#include "controls/StepWidgets.h"
#include "model/StepPattern.h"

#include <QWidget>

#include <functional>
#include <string>

class Button_Class;
class QLabel;
class QLineEdit;
class QSlider;
class QTimer;
class SMSlidVClass;

class PattShiftControl : public QWidget {
public:
    using Int = StepPattern::Int;
    explicit PattShiftControl(QWidget* parent = nullptr);

    // What Write does with the rendered pattern: ID, type, image, name. Without a hook it opens the
    // object write dialog ("Save <kind>").
    using WriteHook = std::function<void(Int id, Int type, const platform::ByteBuffer& image, const std::string& name)>;
    static void setWriteHook(WriteHook hook);

    // --- the pattern's operations
    void SetValue(Int step, Int value);
    void CapStep(Int step);
    void SetPatLen(Int length);
    // Loads a stored pattern's data part; damaged data is refused with a message and changes nothing.
    bool SetPattern(Int id, const platform::ByteBuffer& data, const std::string& name);
    platform::ByteBuffer RenderPattern() { return pattern_.render(); }
    void SetPatType(Int type);
    void SetByKey(Int note);
    void ApplyChord(Int code);
    void ApplyFunction(Int code);

    const StepPattern& pattern() const { return pattern_; }
    bool acceptArpKey() const { return acceptArpKey_; }
    Int currentStep() const { return currentStep_; }
    void setZoom(int position);  // the range becomes -12*position .. 12*position, at most 127
    void setRange(int from, int to);  // the From and To sliders, counted from 1

    // The parts, for the window that hosts the panel and for tests.
    stepwidgets::SliderGroupClass* PatSlid;
    stepwidgets::PatGridClass* PatLed;
    stepwidgets::SlidLabClass* PatLab;
    stepwidgets::SlidButClass* ButUp;
    stepwidgets::SlidButClass* ButDn;
    QLabel* StepNC;
    QLabel* StepVC;
    QLabel* StepsNum;
    QLabel* StatN;
    QLineEdit* EditLEN;
    QSlider* S_From;
    QSlider* S_To;
    // The length slider (1 to 24 steps) under the buttons and the zoom slider left of the steps.
    SMSlidVClass* ScrollL;
    SMSlidVClass* ScrollV;
    // The octave arrows beside the step range: the range up or down by 12.
    QWidget* CanUP;
    QWidget* CanDN;
    Button_Class* ButF[6];
    QTimer* Timer1;
    QTimer* Timer2;

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStep(Int step);
    void arrowPress(Int step, Int direction);
    void arrowRepeat();
    void lengthTyped(const QString& text);
    void buttonClicked(int index);
    void switchKeys();
    void showHint(bool on);

    StepPattern pattern_;
    Int currentStep_ = 0;
    bool typingLength_ = false;
    bool acceptArpKey_ = false;
    Int ort_ = 0;
    Int stepCur_ = 0;
    QLabel* labels_[6]{};
};
