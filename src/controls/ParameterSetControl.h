#pragma once
// What the parameter-set value combo (CntCombo) and the list builders need of the canvas
// parameter controls of the layer mixers and the setup riff page, of a row of auxiliary FX send
// knobs and of an FX output routing button. Those widgets implement these small interfaces;
// the pop-ups never include them.
#include <cstdint>
#include <string>
#include <vector>

namespace controls {

// A canvas parameter control (a layer-mix control, a layer-arrangement control or a setup
// riff-page control).
class ParameterSetControl {
public:
    using Int = int64_t;
    virtual ~ParameterSetControl() = default;

    Int mValue = 0;
    Int Min = 0;
    Int Max = 0;
    Int Param = 0;       // the setup parameter number of its value texts (setup controls)
    Int Domain = 0;      // value-text kind; 5 a DSP-block field
    Int MixP = 0;        // the DSP block when Domain is 5
    bool DB_ON = false;  // levels shown in dB rather than percent
    Int CntType = 0;     // drawing kind: 1 LED, 0 and 2..5 with a value text
    Int ValueLabWidth = 0;
    Int Left = 0;
    Int Top = 0;

    // Stores the value when it lies in Min..Max and reports it as a drag of the control would.
    virtual void PutValue(Int value) = 0;
};

// A row of auxiliary FX send knobs.
class KnobRow {
public:
    using Int = int64_t;
    virtual ~KnobRow() = default;

    Int Min = 0;
    Int Max = 0;
    Int ParamType = 0;                // 0 number, 1 dB, 2 level (dB or %), 3 level with "PRG"
    std::vector<Int> mValue;          // per knob
    std::vector<std::string> ValueLabel;
    std::vector<Int> dBt;             // per knob: not 0 = shown in percent

    virtual void PutValue(Int knob, Int value) = 0;
};

// An FX output routing button.
struct RoutingButton {
    int64_t TypeX = 0;  // 0 Main/Sub, 1 Post/Pre, 2 Auto/Main/Sub, 3 Prg/Post/Pre
    int64_t Value = 0;
    std::string ValueLabel;
};

} // namespace controls
