#pragma once
// What the key and velocity range catch windows share: a frameless window opened in the middle of
// the screen that takes the parameter-message class cache back to 0 when it is activated and
// closes 200 ms after it lost the focus without applying anything (coming back within that time
// does not stop it); its OK (apply, then close) and Cancel buttons; the incoming-MIDI hook a
// window fills with what it catches.
#include "midi/IncomingViews.h"
#include "model/ViewHub.h"

#include <QTimer>
#include <QWidget>

class Button_Class;

class CatchWindow : public QWidget {
public:
    // Applies the caught range to what the window was opened for.
    virtual void CloseMe() = 0;

    Button_Class* ButOK = nullptr;
    Button_Class* ButCancel = nullptr;
    QTimer Timer1;

protected:
    CatchWindow(int width, int height);
    // A button of the catch windows' look: light grey text until it opens, then the scheme's.
    Button_Class* makeButton(const char* caption, int left, int top);
    // OK applies and closes, Cancel closes.
    void connectButtons();
    void showCentred();
    // Leaves the single-window slot (the window is closing).
    virtual void forget() = 0;

    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    IncomingViews::Views incoming_;

private:
    bool wasActive_ = false;
    ViewRegistration<IncomingViews::Views> incomingReg_{&incoming_};
};
