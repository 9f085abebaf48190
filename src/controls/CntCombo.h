#pragma once
// The parameter-set value combo of the value-entry window (CntCnt): keyed by a parameter-set code
// ("LMX" a layer-mix control's layer parameter, "STP" a setup riff-page control, "FXC" plain
// numbers, "MAFX" one knob of a send-knob row, "FXMST" no list), it lists every value text of
// that parameter and hands the chosen value back to the canvas control that opened it.
#include "controls/ParameterSetControl.h"
#include "controls/ValueComboBox.h"

#include <QPointer>

#include <string>

namespace controls {

class CntCombo : public ValueComboBox {
public:
    // A typed text takes the first entry that begins with it.
    explicit CntCombo(QWidget* parent = nullptr) : ValueComboBox(parent) { matching = ValueList::Matching::FirstBeginning; }

    std::string TyPeX;              // the parameter-set code of the list
    QPointer<QWidget> TheForm;      // the window of the calling control
    QPointer<QWidget> Host;         // the value-entry window (shown and closed unless StandAlone)
    // The calling control, one reference per kind; an opener sets its own and clears the others.
    ParameterSetControl* PLMP = nullptr;   // a layer-mixer or layer-arrangement control
    ParameterSetControl* PLMIX = nullptr;  // a layer-mix window control
    ParameterSetControl* PSTP = nullptr;   // a setup riff-page control
    KnobRow* ParArr = nullptr;             // a row of send knobs ("MAFX")

    // Builds the list for code and parameter number, recording the calling window. True only when
    // a list was built and StandAlone is set; not StandAlone, it shows the host itself and
    // answers false. Nothing built: false and nothing shown.
    bool SetMe(const std::string& code, Int number, QWidget* window);
    // The same, keeping the recorded window.
    bool Set_Me(const std::string& code, Int number);
    // Applies the entry that matches the current text (or the picked row).
    void ChangeValue() { confirm(); }
    // True when the last SetMe built a list (shown or handed to the owner).
    bool built() const { return built_; }

protected:
    void apply(Int value) override;
    void closeHost() override;

private:
    ParameterSetControl* layerMixCaller() const { return PLMP ? PLMP : PLMIX; }
    bool build(const std::string& code, Int number);
    bool built_ = false;
};

} // namespace controls
