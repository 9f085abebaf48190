/*
 * Builds the value list for a control, channel and layer, then shows and focuses its window unless
 * StandAlone leaves that to the owner.
 */
#include "controls/Cnt_Combo.h"

#include "platform/Exceptions.h"

namespace controls {

bool Cnt_Combo::Set_Me(QvrVirPRGCont* control, Int channel, Int layer, Int value)
{
    if (!control)
        throw platform::NilObjectException("value combo box: no control");
    if (!buildFor(*control, channel, layer, value))
        return false;
    if (!StandAlone) {
        if (!Win)
            throw platform::NilObjectException("value combo box: no window");
        resize(Win->width(), height());
        Win->show();
        Win->activateWindow();
        setFocus();
        clearEditText();
    }
    // True means a list was built, whether or not the window was shown here.
    return true;
}

void Cnt_Combo::closeHost()
{
    if (!Win)
        throw platform::NilObjectException("value combo box: no window");
    Win->close();
}

} // namespace controls
