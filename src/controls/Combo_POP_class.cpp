/*
 * Fits the value list to its container: the combo box takes the container's width once the list is
 * built, and closing means hiding the container.
 */
#include "controls/Combo_POP_class.h"

#include "platform/Exceptions.h"

namespace controls {

bool Combo_POP_class::Set_QvrVir(QvrVirPRGCont* control, Int channel, Int layer, Int value)
{
    if (!control)
        throw platform::NilObjectException("value combo box: no control");
    if (!buildFor(*control, channel, layer, value))
        return false;
    // Checked after the build, so a control without a value list returns false even with no
    // container.
    if (!ConForm)
        throw platform::NilObjectException("value combo box: no container");
    resize(ConForm->width(), height());
    setFocus();
    clearEditText();
    return true;
}

void Combo_POP_class::closeHost()
{
    if (!ConForm)
        throw platform::NilObjectException("value combo box: no container");
    ConForm->hide();
}

} // namespace controls
