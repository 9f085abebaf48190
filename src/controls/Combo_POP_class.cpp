#include "controls/Combo_POP_class.h"

namespace controls {

bool Combo_POP_class::Set_QvrVir(QvrVirPRGCont* control, Int channel, Int layer, Int value)
{
    if (!control || !buildFor(*control, channel, layer, value))
        return false;
    if (ConForm)
        resize(ConForm->width(), height());
    setFocus();
    clearEditText();
    return true;
}

void Combo_POP_class::closeHost()
{
    if (ConForm)
        ConForm->hide();
}

} // namespace controls
