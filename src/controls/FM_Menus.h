#pragma once
// The value menus of the FM page controls: opened at the mouse position moved by (dx, dy), the
// choice handed to the control (FMControl::PutValue) like any edit of it; a dismissed menu
// changes nothing. Label type 567 opens the control-source menu, 222 the source-layer list, any
// other the list of the control's values with their texts.
#include <cstdint>

namespace FM_Module {

using Int = int64_t;

// The menu of the FM data control `number` (QVR_FM), or of the source layer (131, QVR_LFM) for
// kind 222. A control whose value the instrument takes no message for ("Crossfade") opens no
// menu: a message tells the user it cannot be changed from the editor.
void FM_ShowMenu(Int kind, Int channel, Int layer, Int number, Int dx, Int dy);
// The control-source menu of the layer image's FM value `number` (QVR_LFM); any kind but 567
// shows nothing.
void FML_ShowMenu(Int kind, Int channel, Int layer, Int number, Int dx, Int dy);
// The list of values from..to captioned for the current channel and layer; 999 when dismissed.
Int PopMenuFMPar(Int kind, Int from, Int to, Int x, Int y);
// "None" and the current program's other layers; to is not used; 999 when dismissed.
Int PopMenuFMSourceLayer(Int kind, Int from, Int to, Int x, Int y);

} // namespace FM_Module
