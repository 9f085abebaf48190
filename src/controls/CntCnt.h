#pragma once
// The value-entry window of the canvas parameter controls (layer mixer, layer-arrangement and
// layer-mix windows, setup riff page): one borderless line over the control holding a CntCombo.
// Return or Enter hands the chosen value back to the control; Escape closes it applying nothing;
// losing activation hides it and, 100 ms later, brings the control's window back to the front.
#include "controls/ParameterSetControl.h"
#include "platform/SingleWindow.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>

namespace controls {

class CntCombo;

// The single instance through the window pattern: instance() makes it hidden, and anew once
// the combo has closed the last one; exists() is false from its closing on.
class CntCnt : public QWidget, public SingleWindow<CntCnt> {
    friend class SingleWindow<CntCnt>;

public:
    using Int = int64_t;

    CntCombo* Combo = nullptr;
    QTimer Timer1;

    // Opens the window (already sized and placed by the opener) for code and parameter number;
    // window is the one the calling control sits in. Stays hidden when no list is built.
    void ShowMe(const std::string& code, Int number, QWidget* window);
    void Show_Me(const std::string& code, Int number);

    // The opener of a canvas control: places the window over it (x, y the control window's own
    // screen position), records the control and opens the list ("LMX" with the layer parameter,
    // "STP" with the control's index). A control of drawing kind 1 (LED) opens nothing.
    enum class CallerKind { LayerMixer, LayerMix, Setup };
    static void openOver(ParameterSetControl& control, CallerKind kind, Int number, Int x, Int y, QWidget* window);
    // The place and width openOver gives the window. Kinds without a value text of their own
    // (other than 0 and 2 to 5) get width 0, which the window's smallest size turns into 10.
    struct Placement { Int left = 0, top = 0, width = 0; };
    static Placement placement(const ParameterSetControl& control, Int x, Int y);
    // The same at a place already worked out (nothing for an LED; a width below the window's
    // smallest opens at that).
    static void openAt(ParameterSetControl& control, CallerKind kind, Int number, Placement at, QWidget* window);

    bool Event_KeyDown(const std::string& key);
    void Event_Deactivate();
    void Timer1_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CntCnt();
    void present();
    static void openWith(ParameterSetControl& control, CallerKind kind, Int number, Placement at, QWidget* window);
};

} // namespace controls
