#pragma once
// The "Controls" window: the program's controller sliders and an "OK" button. Escape or "OK"
// closes it; Return, Enter and the arrows go to the control under the mouse; any other key plays
// its note.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>

class Button_Class;
class CMN_Sliders;

class SlidWin : public QWidget, public SingleWindow<SlidWin> {
    friend class SingleWindow<SlidWin>;

public:
    using Int = int64_t;
    // Repaints a slider of the window (group 114 controls only).
    void Par_SetValueC(Int parameter);
    CMN_Sliders& sliders() { return *CMN_Slid; }
    Button_Class& okButton() { return *ExitC; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;

private:
    SlidWin();
    void activated();
    CMN_Sliders* CMN_Slid;
    Button_Class* ExitC;
};
