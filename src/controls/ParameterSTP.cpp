#include "controls/ParameterSTP.h"

// The riff page's controls take no keyboard focus: they are set by mouse, wheel and the
// value-entry pop-up.
ParameterSTP::ParameterSTP(QWidget* parent) : ParameterCanvas(parent) { setFocusPolicy(Qt::NoFocus); }
