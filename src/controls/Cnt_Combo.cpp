#include "controls/Cnt_Combo.h"

namespace controls {

bool Cnt_Combo::Set_Me(QvrVirPRGCont* control, Int channel, Int layer, Int value)
{
    if (!control || !buildFor(*control, channel, layer, value))
        return false;
    if (!StandAlone && Win) {
        resize(Win->width(), height());
        Win->show();
        Win->activateWindow();
        setFocus();
        clearEditText();
    }
    return true;
}

void Cnt_Combo::closeHost()
{
    if (Win)
        Win->close();
}

} // namespace controls
