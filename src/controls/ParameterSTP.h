#pragma once
// The setup parameter canvas of the setup window's riff page: the shared parameter canvas
// design (ParameterCanvas) as it stands, its value-entry pop-up serving the "STP" lists. One
// placed outside a control set (index -1) takes no wheel.
#include "controls/ParameterCanvas.h"

class ParameterSTP : public ParameterCanvas {
public:
    explicit ParameterSTP(QWidget* parent = nullptr);
};
