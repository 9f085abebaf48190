// Where a control's value changes, menu requests, releases and contextual clicks go, by its
// DomainType and Group; and the refresher and value-text painter of each domain.
#include "controls/QvrVirPRGCont.h"

#include "controls/ControlLog.h"
#include "midi/ObjectModule.h"

using namespace controls;

namespace {

// Turns a control's events into RouteCall records and hands them to the module registered for the
// control's DomainType. The CEXE_ methods fill in a record, choose its route by domain, and for
// some domains by Group or parameter, and pass it to deliver, which drops it when the route is
// None or logs it when no module exists. SetValue and ValueLab work the other way: they store the
// new value or text in the control first, then call the refresher or painter of its domain.
void deliver(QvrVirPRGCont& c, const RouteCall& call)
{
    if (call.route == Route::None)
        return;
    ParameterDomain* d = controls::domain(c.DomainType);
    if (!d) {
        logLine(std::string(routeName(call.route)) + " for control " + std::to_string(c.xIndex) + " \"" + c.caption +
                "\": no page module for domain " + std::to_string(c.DomainType) + " yet; nothing done");
        return;
    }
    d->route(c, call);
}

RouteCall valueCall(QvrVirPRGCont& c, int64_t channel, int64_t layer, int64_t param, int64_t value, bool send)
{
    // A domain without a case below keeps the route that RouteCall starts with, as nothing else
    // here sets one.
    RouteCall call;
    call.channel = channel;
    call.layer = layer;
    call.param = param;
    call.value = value;
    switch (c.DomainType) {
    case kLayer:
        if (c.Group == 379) {
            call.route = Route::LAYR_ValueChangedM;
            call.block = c.MixP;
            // Removes the block's offset so that the field number is relative to its block: with
            // MixP 2, param 605 gives 605 - 200 - 400 = 5.
            call.field = param - 100 * c.MixP - 400;
        } else {
            call.route = Route::LAYR_ValueChanged;
        }
        break;
    case kCommon:
        call.route = c.Group == 470 ? Route::ARP_ValueChanged
                                    : (c.Group == 480 ? Route::EXTRA_ValueChanged : Route::PCMN_ValueChanged);
        break;
    case kOrganLayer:
        call.route = Route::ZuvL_ValueChanged;
        // Of all the domains, this one alone passes the send flag on; elsewhere the argument has
        // no effect.
        call.send = send;
        break;
    case kMaster: call.route = Route::MST_ValueChanged; break;
    case kSetup: call.route = c.Group == 470 ? Route::ARP_ValueChanged : Route::STP_ValueChanged; break;
    case kFxBox:
        call.route = Route::FX_ValueChanged;
        call.chain = ObjectModule::Cur_Chain;
        call.box = c.BoxNo;
        call.exceptionCode = 0;
        break;
    case kFxModulation:
        call.route = Route::FX_ValueChanged;
        call.chain = ObjectModule::Cur_Chain;
        call.box = c.BoxNo;
        // The code is worked out from the stored mValue, not from the value argument, and is 0
        // unless Param is 503 or 505.
        call.exceptionCode = c.FXM_Exceptions();
        break;
    case kInfoPage: call.route = Route::Send_NRPN_VPT; break;
    default: break;
    }
    return call;
}

} // namespace

void QvrVirPRGCont::CEXE_ValueChanged(Int channel, Int layer, Int param, Int value)
{
    // BlockDragSend holds back the send flag here, while CEXE_ValueChanging always passes true.
    deliver(*this, valueCall(*this, channel, layer, param, value, !BlockDragSend));
}

void QvrVirPRGCont::CEXE_ValueChanging(Int channel, Int layer, Int param, Int value)
{
    deliver(*this, valueCall(*this, channel, layer, param, value, true));
}

void QvrVirPRGCont::CEXE_Show_Menu(Int channel, Int layer, Int param, Int value, Int dx, Int dy)
{
    RouteCall call;
    call.channel = channel;
    call.layer = layer;
    call.param = param;
    call.value = value;
    call.dx = dx;
    call.dy = dy;
    switch (DomainType) {
    case kFxModulation:
        // As the page module expects it: chain 0 and box 0 (the modulation rows name their box
        // in their own cells), unlike the value change, which carries Cur_Chain and BoxNo.
        call.route = Route::FX_ShowMenu;
        break;
    case kLayer:
        // Both tests must hold: parameter 277 in another group still opens the ordinary layer
        // menu.
        if (Group == 363 && param == 277) {
            call.route = Route::FXSelect_ShowMe;
            call.mode = 504;
        } else {
            call.route = Route::LAYR_ShowMenu;
        }
        break;
    case kCommon:
        call.route = Group == 470 ? Route::ARP_ShowMenu : (Group == 480 ? Route::EXTRA_ShowMenu : Route::PCMN_ShowMenu);
        break;
    case kOrganLayer: call.route = Route::ZuvL_ShowMenu; break;
    case kMaster: call.route = Route::MST_ShowMenu; break;
    case kSetup:
        if (Group == 43 && param == 93) {
            call.route = Route::ProgSelect_ShowMe;
            call.key = "Szone";
        } else {
            call.route = Group == 470 ? Route::ARP_ShowMenu : Route::STP_ShowMenu;
        }
        break;
    case kFxBox:
        call.route = Route::FX_ShowMenu;
        call.chain = ObjectModule::Cur_Chain;
        call.box = BoxNo;
        break;
    // The remaining domains, the info page among them, have no menu, so the request ends without a
    // log line.
    default: return;
    }
    deliver(*this, call);
}

void QvrVirPRGCont::Show_Menu(Int channel, Int layer, Int x, Int y)
{
    const Int lw = LabP.isNull() ? 0 : LabP.width();
    const Int lh = LabP.isNull() ? 0 : LabP.height();
    // The offsets run from the click to the far edge of the control less the label picture, and to
    // the label's bottom. With width 200, a 60 x 20 label and a click at (10, 5), dx is 130 and dy
    // is 15; a null label counts as 0 x 0, giving 190 and -5.
    CEXE_Show_Menu(channel, layer, xIndex, mValue, width - lw - x, lh - y);
}

void QvrVirPRGCont::CEXE_MouseUp(Int channel, Int layer, Int param, Int value)
{
    RouteCall call;
    call.channel = channel;
    call.layer = layer;
    call.param = param;
    call.value = value;
    switch (DomainType) {
    case kLayer: call.route = Route::LAYR_Par_MouseUp; break;
    case kFxModulation: call.route = Route::FX_Par_MouseUp; break;
    case kCommon: call.route = Route::PCMN_Par_MouseUp; break;
    case kOrganLayer: call.route = Route::ZuvL_Par_MouseUp; break;
    case kMaster: call.route = Route::MST_Par_MouseUp; break;
    case kSetup: call.route = Route::STP_Par_MouseUp; break;
    // Effect boxes and the info page have no release route. Group plays no part here, unlike in
    // value changes and menus.
    default: return;
    }
    deliver(*this, call);
}

void QvrVirPRGCont::CEXE_RightClick(Int channel, Int layer, Int param, Int /*value*/)
{
    // Runs before the domain is looked at, so it also happens for domains whose click is then
    // dropped.
    PROPERT();
    RouteCall call;
    call.channel = channel;
    call.layer = layer;
    call.param = param;
    switch (DomainType) {
    case kLayer: call.route = Route::LAYR_RightClick; break;
    case kFxModulation: call.route = Route::FX_RightClick; break;
    case kCommon: call.route = Route::PCMN_RightClick; break;
    case kOrganLayer: call.route = Route::ZuvL_RightClick; break;
    case kMaster: call.route = Route::MST_RightClick; break;
    case kSetup: call.route = Route::STP_RightClick; break;
    default: return;
    }
    deliver(*this, call);
}

void QvrVirPRGCont::SetValue(Int channel, Int layer, Int value)
{
    // Stored before the refresher runs, because the refreshers are not given the value as an
    // argument. No range check is made here; getValue adjusts Min and Max before it calls this.
    mValue = value;
    switch (DomainType) {
    case kLayer: SetValueLAY(channel, layer); break;
    case kFxModulation: SetValueFXF(); break;
    case kFxBox: SetValueFXR(); break;
    case kCommon:
        if (Group == 470)
            SetValueARP();
        else
            SetValueCOM(channel);
        break;
    case kOrganLayer: SetValueZuv(channel); break;
    case kMaster: SetValueMST(); break;
    case kSetup:
        if (Group == 470)
            SetValueARP();
        else
            SetValueSTP();
        break;
    case kInfoPage: SetValueVIR(channel); break;
    default: break;
    }
}

void QvrVirPRGCont::ValueLab(const std::string& text)
{
    // The text is kept even when painting is deferred: f_ImageX compares ValueLabel with the face
    // it last drew, and would miss a changed text otherwise.
    ValueLabel = text;
    // f_ImageX raises this flag while it reads the value, since its own repaint then draws face
    // and text once.
    if (faceDeferred)
        return;
    switch (DomainType) {
    case kFxModulation: ValueLabFXF(); break;
    case kLayer: ValueLabPRG(); break;
    case kFxBox: ValueLabFXR(); break;
    case kCommon: ValueLabCOM(); break;
    case kOrganLayer: ValueLabZuv(); break;
    case kMaster: ValueLabMST(); break;
    case kSetup: ValueLabSTP(); break;
    default: break;
    }
}
