#pragma once
// The arpeggiator panel: the parameter controls 1..23 of one domain (701 a program, 713 a zone),
// placed in two columns and laid out by mode, the key-zone bar standing for the key zone's two
// controls, the preset display ("Edited Arp", or the stored preset shown), and the buttons
// "Copy From" (programs only), "Mode" (the step grid's slider or draw mode) and "Receive".
//
// Operating "Mode" or "Number Steps" asks the instrument for the arpeggiator again 200 ms later
// (the step layout follows the instrument's answer). On a zone panel "Mode" cannot be changed: a
// press says so in the window's title and changes and sends nothing.
#include "controls/ControlHost.h"

#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class Button_Class;
class LCDClass;
class QLabel;
class QvrVirPRGCont;
class ZoneKeyClass;

class ArpPanel : public ControlHost {
public:
    static constexpr int kWidth = 812;
    static constexpr int kRequestMs = 200;

    explicit ArpPanel(QWidget* parent);
    ~ArpPanel() override;

    // Builds the controls of the domain anew; only "Mode" is visible until the first layout.
    void Initilize(Int domain);
    Int ModeX = 701;

    // Control of parameter n (1..23, 22 the preset number, never placed), or nullptr.
    QvrVirPRGCont* control(Int n) const;
    // Repaints control n with its current value when it is visible.
    void Par_SetValueS(Int n);
    void Par_SetVisibleS(Int n, bool visible);
    // The mode layout by the value of "Mode" in values (-1 off, 0 classic, 1 step sequencer;
    // any other mode is shown in the classic layout).
    void UpdateARP(const std::array<Int, 24>& values);
    // The three layouts, by the values UpdateARP was last given: off, classic, step sequencer.
    void Mode_0();
    void Mode_1();
    void Mode_2();
    // The two steps of Initilize: the controls made and given their parameters (a turn of the
    // event loop after each of the 51 slots), then placed and given their looks.
    void Initialize_QVRPRG_ini_Arp(Int domain);
    void Initialize_QVRPRG_IF_Arp(Int domain);
    // The number of the visible parameter control strictly containing the point, or -1.
    Int FindControl(Int x, Int y) const;
    // Every visible control and the title drawn anew; a rectangle of the panel repainted.
    void PaintBUFF() { repaintAll(); }
    void reDrawRect(Int x, Int y, Int w, Int h, bool erase);
    // Into view (110, 270, 786 x 420) and out of it (50, -1001, 20 x 10); nothing calls them.
    void RestoreMe();
    void HideMe();
    // Arms the request (single shot, 200 ms).
    void Changed_StepNumber();
    // Asks the instrument for the panel's arpeggiator now (the program's or the zone's).
    void Request();

    ZoneKeyClass* ParKZ = nullptr;
    QLabel* KeyLab = nullptr;
    LCDClass* aLCD = nullptr;
    Button_Class* ButWRITE = nullptr;
    Button_Class* ButCOPY = nullptr;
    Button_Class* ButMD = nullptr;
    Button_Class* ButRQ = nullptr;
    QTimer TimerReqArp;
    Int Cur_Cnt = 0;

    // "Copy From" opens the copy window; the preset display closes it before the chooser opens.
    std::function<void()> copyFrom;
    std::function<void()> copyClose;
    // The window's own title ("Arp Settings - Zone 2"), which the panel's refusal line on the
    // window's title gives back when the press ends.
    std::function<QString()> ownTitle;

protected:
    void paintOverlay(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showModeMenu();
    void placeLimitOption(bool stepMode);
    void presetWheel(QWheelEvent* e);
    std::array<Int, 24> values_{}; // what the layouts read (UpdateARP's values)
    void setTitle(const QString& text);
    bool zoneModePress_ = false;
    std::array<std::unique_ptr<QvrVirPRGCont>, 24> par_;
};
