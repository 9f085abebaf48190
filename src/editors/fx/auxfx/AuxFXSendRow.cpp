/*
 * Sets up a ParControlRow from a SendRow description and wires its callbacks straight to the send
 * controls, so a turned knob writes to its control and not to the row.
 */
#include "editors/fx/auxfx/AuxFXSendRow.h"

#include "controls/ControlDomains.h"
#include "controls/ParControlRow.h"
#include "controls/QvrVirPRGCont.h"

#include <QImage>

namespace auxfx {

ParControlRow* makeSendRow(QWidget* parent, const SendRow& sendRow, const std::function<void(ParControlRow&)>& ownLook)
{
    auto* row = new ParControlRow(parent);
    row->setGeometry(sendRow.place);
    row->Caption = "Send";
    row->CntType = 3;
    row->NumbOfControls = 15;
    row->Min = -1;
    row->Max = sendRow.max;
    row->ParamType = 3;
    row->ifAux = 13;
    row->CWidth = 52;
    row->Cwspace = 59;
    row->ValueLabWidth = 50;
    row->HasBevel = false;
    row->HadTop = true;
    row->HasBottom = true;
    row->AuxNo = sendRow.auxNo;
    row->hasFx = sendRow.hasFx;
    // The row's callbacks outlive this call, so they hold their own copy of the lookup and not a
    // reference to sendRow.
    auto control = sendRow.control;
    row->ValueChanged = [control](Int n, Int v) { control(n).PutValue(0, 0, v); };
    row->Pop_Cnt = [control](Int n) {
        control(n).EH_MouseMove(0, 0, -1, -1);
        controls::ACT_READY = true;
    };
    const QColor eraser = sendRow.eraser;
    row->MakeEraser = [row, eraser](Int w, Int h) {
        QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
        image.fill(eraser);
        row->LabP = image;
    };
    // Runs after the shared defaults, so it can replace them; a callback it assigns, such as
    // ValueChanged, would replace the one set above.
    if (ownLook)
        ownLook(*row);
    row->Initialize();
    return row;
}

} // namespace auxfx
