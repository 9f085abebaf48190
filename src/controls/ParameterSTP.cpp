#include "controls/ParameterSTP.h"

// The riff page's controls take no keyboard focus: they are set by mouse, wheel and the
// value-entry pop-up. A canvas placed outside a control set has the index -1, so the wheel leaves
// it alone; the riff page gives the members of its sets their index.
ParameterSTP::ParameterSTP(QWidget* parent) : ParameterCanvas(parent)
{
    setFocusPolicy(Qt::NoFocus);
    ControlIndex = -1;
}
