#pragma once
// The extra FX box window ("Effect"): one more box panel, in extra mode, showing every parameter
// row of one box of the chain being edited, and an OK button. The box's rack panel and this panel
// share the box's controls. Declaration_Module::FXMore_Win is 1 while it is open.
#include "platform/SingleWindow.h"

#include <QWidget>

class Button_Class;
class FXRackCon;

class FXMore : public QWidget, public SingleWindow<FXMore> {
    friend class SingleWindow<FXMore>;

public:
    FXRackCon* FXRack = nullptr;
    Button_Class* ExitOK = nullptr;
    // Shows the window (after its panel was given a box) and brings it to the front.
    void showMore();
    // Coming to the front: the focus, the whole address for the next parameter message, and
    // the window the value pop-ups come back to.
    void Event_Activate();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    FXMore();
};
