#pragma once
// The multi window's common page: the settings of the whole multi (Zuv channel, clock source,
// pads control) and its tempo, as whole beats per minute and hundredths on two sliders, with a
// large readout. The controls are the multi's common controls (New_SetupModule::MLT_COMM); an
// edit goes through them to the setup dispatch, which stores, sends and calls back here.
//
// With the external clock the two tempo sliders and the readout are hidden: the instrument
// follows the clock it receives.
#include "controls/ControlHost.h"

#include <string>

class SetupCommonCon : public ControlHost {
public:
    static constexpr int kWidth = 786, kHeight = 400;
    explicit SetupCommonCon(QWidget* parent = nullptr);
    ~SetupCommonCon() override;

    // The zone the window shows (the page's values are the multi's own).
    Int ZIndex = 0;

    void UpdateCM();
    void RestoreMe();
    void HideMe();
    // The tempo controls from the multi, shown by the clock source.
    void DisplayTEMPO();
    // One hosted control drawn again from the multi (and the readout for the tempo and clock).
    void Par_SetValueS(Int param);
    void Par_SetVisibleS(Int param, bool visible);

    // The readout's text: whole BPM, a point and two digits of hundredths ("120.05"); empty for
    // the external clock.
    static std::string tempoText(Int bpm, Int hundredths);
    std::string readout() const;
    static QRect readoutArea() { return QRect(100, 162, 160, 24); }

protected:
    void paintOverlay(QPainter& painter) override;

private:
    bool hosts(Int param) const;
};
