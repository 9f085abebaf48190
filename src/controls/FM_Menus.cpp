#include "controls/FM_Menus.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/Modul_Menus.h"
#include "controls/PopupMenu.h"
#include "midi/FM_NRPN.h"
#include "model/FMControls.h"
#include "model/MtnProgClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "tables/FMDescriptors.h"
#include "tables/FMValueMenus.h"

#include <QCursor>

namespace FM_Module {

namespace {

namespace D = Declaration_Module;
namespace fd = fmdescriptors;

QPoint at(Int dx, Int dy) { return QCursor::pos() + QPoint(int(dx), int(dy)); }

// The value list for one operator's control: the ratio text joins that operator's fine ratio,
// not the first operator's, which would put another operator's fine part into every entry.
Int popValues(Int kind, Int from, Int to, Int x, Int y, Int op)
{
    const Int channel = D::CUR_CHANNEL, layer = D::CUR_LAYER;
    return PopupMenu::popUp(
        FMValueMenu(from, to, [&](Int v) { return Let_Layer_Label_FM(channel, layer, kind, v, op); }), x, y);
}

Int operatorOf(const FMControl& c)
{
    const Int op = c.Group - fd::kGroupOperatorMain;
    return op >= 0 && op < fd::kOperators ? op : 0;
}

void apply(FMControl& c, Int channel, Int layer, Int choice)
{
    if (choice != MenuTree::kNoChoice)
        c.PutValue(channel, layer, choice);
}

// The control a menu is for: a number without one fails with the nil-object failure.
FMControl& control(FMControl* c, const char* array, Int number)
{
    if (!c)
        throw platform::NilObjectException(std::string("no FM control ") + std::to_string(number) + " in " + array);
    return *c;
}

} // namespace

void FM_ShowMenu(Int kind, Int channel, Int layer, Int number, Int dx, Int dy)
{
    if (kind == fd::kKindSourceLayer) {
        FMControl& c = control(QVR_LFM(number), "QVR_LFM", number);
        const QPoint p = at(dx, dy);
        apply(c, channel, layer, PopMenuFMSourceLayer(kind, c.Min, c.Max, p.x(), p.y()));
        return;
    }
    FMControl& c = control(QVR_FM(number), "QVR_FM", number);
    // A value the instrument takes no message for opens no menu and says so: changed here, it
    // would show a setting the instrument never got, the editor's copy and the instrument's apart.
    if (!hasAddress(number)) {
        platform::messageBox("\"" + c.caption +
                             "\" is not sent to the instrument, so the editor does not change it.");
        return;
    }
    const QPoint p = at(dx, dy);
    if (kind == fd::kKindSource)
        apply(c, channel, layer, Modul_Module::PopMenuModContol(D::CUR_CHANNEL, p.x(), p.y(), false));
    else
        apply(c, channel, layer, popValues(kind, c.Min, c.Max, p.x(), p.y(), operatorOf(c)));
}

void FML_ShowMenu(Int kind, Int channel, Int layer, Int number, Int dx, Int dy)
{
    if (kind != fd::kKindSource)
        return;
    FMControl& c = control(QVR_LFM(number), "QVR_LFM", number);
    const QPoint p = at(dx, dy);
    apply(c, channel, layer, Modul_Module::PopMenuModContol(D::CUR_CHANNEL, p.x(), p.y(), false));
}

Int PopMenuFMPar(Int kind, Int from, Int to, Int x, Int y) { return popValues(kind, from, to, x, y, 0); }

Int PopMenuFMSourceLayer(Int kind, Int from, Int, Int x, Int y)
{
    const Int channel = D::CUR_CHANNEL, layer = D::CUR_LAYER;
    // The layer count is the current channel's program's: a channel outside 0-15 fails with the
    // out-of-bounds failure, one without its edit buffer with the nil-object failure.
    if (channel < 0 || channel >= 16)
        throw platform::OutOfBoundsException("no program edit buffer on channel " + std::to_string(channel));
    if (!Program_Banks_Module::MtnEDIT[std::size_t(channel)])
        throw platform::NilObjectException("no program edit buffer on channel " + std::to_string(channel));
    const Int count = Program_Banks_Module::MtnEDIT[std::size_t(channel)]().ProgramLayerNo;
    return PopupMenu::popUp(
        FMSourceLayerMenu(from, count, layer, [&](Int v) { return Let_Layer_Label_FM(channel, layer, kind, v, 0); }),
        x, y);
}

} // namespace FM_Module
