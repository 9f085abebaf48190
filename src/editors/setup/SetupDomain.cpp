// The setup domain (713) of the parameter controls.
#include "editors/setup/New_SetupModule.h"

#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/select/ProgSelect.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"

#include <memory>

namespace New_SetupModule {

namespace {

// Connects the generic parameter controls to the setup: route hands a control's events to the STP
// functions with the call's layer as the zone, and readValue fetches values from the edited multi.
// It holds no state of its own; arpeggiator requests are passed to the domain registered for that
// group.
class SetupDomain : public controls::ParameterDomain {
public:
    void route(QvrVirPRGCont& c, const controls::RouteCall& call) override
    {
        using controls::Route;
        switch (call.route) {
        case Route::STP_ValueChanged: STP_ValueChanged(c, call.layer, call.param, call.value); break;
        case Route::STP_ShowMenu: STP_ShowMenu(c, call.layer, call.param, call.dx, call.dy); break;
        case Route::STP_Par_MouseUp: STP_Par_MouseUp(c, call.layer, call.param, call.value); break;
        case Route::STP_RightClick: STP_RightClick(c, call.layer, call.param); break;
        // The zone program's value menu is the program chooser for that zone.
        case Route::ProgSelect_ShowMe: ProgSelect::instance().ShowMe("Szone", call.layer, call.value); break;
        default:
            // Only group 470 is passed on. Without a registered arpeggiator domain it ends in the
            // log line like any other unserved route.
            if (c.Group == 470)
                if (auto* arp = controls::domain(controls::kArpeggiatorGroup)) {
                    arp->route(c, call);
                    break;
                }
            controls::logLine(std::string(controls::routeName(call.route)) + " of setup control " +
                              std::to_string(c.xIndex) + ": not served here");
            break;
        }
    }

    std::optional<Int> readValue(const QvrVirPRGCont& c, const controls::ValueQuery& q) override
    {
        if (q.source == controls::Source::ARP_VAL)
            if (auto* arp = controls::domain(controls::kArpeggiatorGroup))
                return arp->readValue(c, q);
        // The source is tested before the multi, so a query for another source gets an empty
        // result even when no multi exists, while a setup query then raises. An arpeggiator query
        // with no domain to answer it also ends here.
        if (q.source != controls::Source::Setup)
            return std::nullopt;
        if (!Program_Banks_Module::MtnSET)
            throw platform::NilObjectException("no setup object: the setup's values cannot be read");
        // A zone the multi's tables do not have fails there, to the caller.
        return Program_Banks_Module::MtnSET->r_MULTI_PAR_VALUE(q.group, q.layer, q.index);
    }

    // A bare index is looked up in the MLT_MFX table alone; controls of the other setup tables are
    // not found through this call.
    QvrVirPRGCont* control(Int index) override { return MLT_MFX.at(index); }
};

} // namespace

void installDomain() { controls::setDomain(controls::kSetup, std::make_shared<SetupDomain>()); }

} // namespace New_SetupModule
