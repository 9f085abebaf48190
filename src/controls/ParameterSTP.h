#pragma once
// The setup parameter canvas of the setup window's riff page: the shared parameter canvas
// design (ParameterCanvas) as it stands, its value-entry pop-up serving the "STP" lists.
#include "controls/ParameterCanvas.h"

class ParameterSTP : public ParameterCanvas {
public:
    explicit ParameterSTP(QWidget* parent = nullptr);
};
