#pragma once
// One page of the global settings window: a group panel with its caption that hosts a fixed list
// of master controls (New_MasterModule::MSTPAR). The page keeps no values: every control reads
// its value from the master object when it is drawn. The Main 1 and Audio I/O pages hand a click
// on their two value boxes to the window, which opens its value pop-up beside the control; a
// drag on those boxes still changes the value as on any value box.
//
// The MIDI page adds the tempo readout between its rows and its two tempo sliders, and the
// Audio I/O page shows "Analog In FX Chain", "FX Ctl" and "FX Dest" only while "Analog In FX" is on.
#include "controls/ControlHost.h"

#include <functional>
#include <string>
#include <vector>

class MasterPage : public ControlHost {
public:
    enum class Kind { Main1, Main2, Midi, Audio };

    MasterPage(Kind kind, QWidget* parent = nullptr);
    ~MasterPage() override;

    Kind kind() const { return kind_; }
    const std::string& caption() const { return caption_; }
    // The master parameter numbers hosted, in hit-test and painting order.
    const std::vector<Int>& CntP() const { return cntP_; }
    bool hosts(Int p) const;
    // The controls whose click opens the window's value pop-up (4, 6 / 503, 505).
    bool isPopupControl(Int p) const;

    // Raised with the master parameter number of a clicked pop-up control.
    std::function<void(MasterPage& page, Int p)> PopCombo;

    // One control drawn again from the master object (an edit): only that control's place,
    // and the tempo readout for 400 / 401; on the Audio I/O page "Analog In FX" shows or hides
    // its three followers first. Any master control is drawn so, listed here or not; a number of
    // no control raises platform::NilObjectException.
    void Par_SetValue(Int p);
    // Every control drawn again from the master object (received settings).
    void reDrawAll();

    // The tempo readout: whole beats, a point and two digits of hundredths ("120.05"). A tempo
    // below the slowest the instrument keeps (nothing came from it yet) reads "--.--": read as
    // it stands, "0.00" would show as set a tempo the instrument never has.
    static std::string tempoText(Int bpm, Int hundredths);
    static constexpr Int kSlowestTempo = 20;
    // What the readout shows now, from the editor's copy of the global settings.
    std::string shownTempo() const;
    static QRect tempoArea() { return QRect(80, 376, 100, 20); }

protected:
    void paintOverlay(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyAnalogInFX();

    Kind kind_;
    std::string caption_;
    std::vector<Int> cntP_;
    std::vector<Int> popups_;
    // The pop-up value box being pressed.
    QvrVirPRGCont* box_ = nullptr;
};
