#pragma once
// What the key and velocity range catch windows share: a frameless window opened in the middle of
// the screen that takes the parameter-message class cache back to 0 when it is activated and
// closes 200 ms after it lost the focus without applying anything (coming back within that time
// does not stop it); its OK (apply, then close) and Cancel buttons; the incoming-MIDI hook a
// window fills with what it catches, and the flag that tells the incoming-MIDI side to use it.
#include "midi/IncomingViews.h"
#include "model/ViewHub.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>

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
    ~CatchWindow() override;
    // The flag the incoming-MIDI side tests before handing the window what is played: 1 from the
    // window's activation until it closes, so a window shown but not yet in front hears nothing.
    void catchWhileActive(int64_t* flag) { catchFlag_ = flag; }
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
    void stopCatching();

    int64_t* catchFlag_ = nullptr;
    // This window raised the flag and has not lowered it yet.
    bool catching_ = false;
    ViewRegistration<IncomingViews::Views> incomingReg_{&incoming_};
};
