#pragma once
// The narrow seam between a parameter control and the rest of the editor.
//
// A control never calls a page module directly. It works out, by its DomainType, Group and
// parameter number, which page-module call its event stands for (the Route) and hands that call
// to the ParameterDomain registered for its DomainType. Values it shows come from the same
// domain (readValue / readLimit), value texts from the LabelProvider, FX parameter records from
// the FxCatalogue, and value pop-ups from the ValuePopup hook. Anything not installed answers
// with a logged no-op, so controls and hosts work and are tested before their page modules.
//
// A page module plugs in like this (once, when it builds its controls):
//
//   class MasterDomain : public controls::ParameterDomain {
//       void route(QvrVirPRGCont& c, const controls::RouteCall& call) override {
//           switch (call.route) {
//           case controls::Route::MST_ValueChanged: MST_ValueChanged(call.param, call.value); break;
//           case controls::Route::MST_ShowMenu: MST_ShowMenu(c, call.param, call.dx, call.dy); break;
//           default: break; // the empty hooks
//           }
//       }
//       std::optional<Int> readValue(const QvrVirPRGCont&, const controls::ValueQuery& q) override {
//           if (q.source != controls::Source::Master || !Declaration_Module::MtnMASTER) return std::nullopt;
//           return Declaration_Module::MtnMASTER->read_Master(q.index);
//       }
//   };
//   controls::setDomain(controls::kMaster, std::make_shared<MasterDomain>());
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QvrVirPRGCont;

namespace controls {

using Int = int64_t;

// The domain codes a control knows.
enum DomainCode : Int {
    kCommon = 701,       // program common (Group 470 arpeggiator, 480 extra parameters)
    kFxModulation = 703, // FX modulation rows, functions, LFOs, ASRs
    kFxBox = 705,        // FX box parameters
    kOrganLayer = 707,
    kLayer = 709,
    kMaster = 711,
    kSetup = 713,        // setup (multi); Group 470 the zone's arpeggiator
    kInfoPage = 799,
    // Not a DomainType: the arpeggiator's page module (Group 470), to which the program (701)
    // and setup (713) domains hand their arpeggiator controls' calls and ARP_VAL reads.
    kArpeggiatorGroup = 470,
};

// The page-module call an event of a control stands for.
enum class Route {
    None,
    // value changes (also the deferred organ delivery)
    LAYR_ValueChanged,   // channel, layer, param, value
    LAYR_ValueChangedM,  // channel, layer, block, field, value
    ARP_ValueChanged,    // control, layer (zone), param, value
    EXTRA_ValueChanged,  // channel, control, layer, param, value
    PCMN_ValueChanged,   // channel, param, value
    ZuvL_ValueChanged,   // channel, param, value, send
    MST_ValueChanged,    // param, value
    STP_ValueChanged,    // control, zone, param, value
    FX_ValueChanged,     // control, chain, box, param, value, exception code
    Send_NRPN_VPT,       // channel, param, value, flag 1
    // menus
    FX_ShowMenu,         // control, chain, box, param, dx, dy
    FXSelect_ShowMe,     // mode 504, channel, layer, value (current chain)
    LAYR_ShowMenu,       // channel, layer, param, dx, dy
    ARP_ShowMenu,        // control, layer, param, dx, dy
    EXTRA_ShowMenu,      // control, layer, param, dx, dy
    PCMN_ShowMenu,       // channel, param, dx, dy
    ZuvL_ShowMenu,       // channel, param, dx, dy
    MST_ShowMenu,        // control, param, dx, dy
    ProgSelect_ShowMe,   // "Szone", zone, value (current program)
    STP_ShowMenu,        // control, zone, param, dx, dy
    // releases and contextual clicks
    LAYR_Par_MouseUp, FX_Par_MouseUp, PCMN_Par_MouseUp, ZuvL_Par_MouseUp, MST_Par_MouseUp, STP_Par_MouseUp,
    LAYR_RightClick, FX_RightClick, PCMN_RightClick, ZuvL_RightClick, MST_RightClick, STP_RightClick,
};
const char* routeName(Route route);

// One routed call with every argument its page-module call takes; fields a route does not use stay 0.
struct RouteCall {
    Route route = Route::None;
    Int channel = 0;
    Int layer = 0;  // the layer, the setup zone, or the page's second index
    Int param = 0;
    Int value = 0;
    Int dx = 0, dy = 0;     // menu offset from the mouse position
    Int block = 0, field = 0; // algorithm-block controls
    Int chain = 0, box = 0;   // FX controls
    Int exceptionCode = 0;    // FX modulation adjust/depth cells
    Int mode = 0;             // FX chain selector mode (504)
    bool send = true;         // organ layer: send to the instrument now
    std::string key;          // program selector caller key ("Szone")
};

// Where a control's value lives.
enum class Source {
    PRG_LAY,    // (channel, layer, index)
    PRG_COM,    // (channel, index)
    PRG_Zuv,    // (channel, index)
    ARP_VAL,    // (index)
    Master,     // read_Master(index)
    Setup,      // r_MULTI_PAR_VALUE(group, zone, index)
    QVR_FXR,    // (box, index)
    QVR_FXM,    // (index) = row + 30 × column
    QVR_FXF,    // (index)
    LayerPedal, // the edit buffer's pedal table of (channel, layer), index 22..27
    MOD_BoxFXID // (row): the FX algorithm a modulation row targets
};
struct ValueQuery {
    Source source = Source::PRG_LAY;
    Int channel = 0, layer = 0, index = 0, group = 0, box = 0;
};
// Per-channel limits some parameters follow.
enum class Limit { PRG_LAY_MIN_2, PRG_LAY_MAX_2, PRG_LAY_MIN_218, PRG_LAY_MAX_218, PRG_LAY_MAX_278,
                   PRG_LAY_MAX_279, PRG_COM_MAX_87, PRG_Zuv_MAX_8 };

// What the page module of one domain offers its controls. Only route() is required.
class ParameterDomain {
public:
    virtual ~ParameterDomain() = default;
    // Applies one routed call (store, send, refresh views; or open the menu/selector).
    virtual void route(QvrVirPRGCont& control, const RouteCall& call) = 0;
    // The value a control stands for; nullopt when the store has no such entry (an index out of
    // its bounds): the control's read then fails out of bounds. A store or edit object that is
    // not there fails as a nil object here.
    virtual std::optional<Int> readValue(const QvrVirPRGCont&, const ValueQuery&) { return std::nullopt; }
    virtual std::optional<Int> readLimit(Limit, Int /*channel*/, Int /*layer*/) { return std::nullopt; }
    // Another control of the same page module by parameter number (the mono/portamento rules
    // show and hide their dependants); nullptr when there is none.
    virtual QvrVirPRGCont* control(Int /*index*/) { return nullptr; }
};

// The registry, keyed by DomainType. Installing replaces; nullptr removes.
void setDomain(Int domainType, std::shared_ptr<ParameterDomain> domain);
ParameterDomain* domain(Int domainType);
void clearDomains();

// The value-to-text functions the controls call. Every default answers the plain number
// (LR_Label the empty text), so a control shows something before the tables exist.
class LabelProvider {
public:
    virtual ~LabelProvider() = default;
    virtual std::string Let_Layer_Label(Int channel, Int layer, Int param, Int value);
    virtual std::string Let_PrgCommon_Label(Int channel, Int param, Int value);
    virtual std::string Let_AlgMod_Label(Int block, Int field, Int value);
    virtual std::string Let_Zuv_Label(Int channel, Int kind, Int value);
    virtual std::string Let_MASTER_Label(Int code, Int value);
    virtual std::string Let_Setup_Label(Int code, Int value);
    virtual std::string Let_Arp_Label(Int code, Int value);
    virtual std::string Let_FX_VALUELAB(Int displayType, Int unitType, Int value);
    virtual std::string Let_FXMOD_VALUELAB(Int algorithm, Int column, Int displayType, Int unitType, Int value,
                                           Int exceptionCode);
    // The mixer caption of layer parameter d (0..500); empty when the mixer does not offer it.
    virtual std::string LR_Label(Int d);
    // Envelope times in seconds, percentages ("n %"), and the list form of a song's name (empty
    // for a song without a name), as the value pop-ups list them.
    virtual std::string PEPASR(Int value);
    virtual std::string PEPPERCENT(Int value);
    virtual std::string PEPSONGNAMEclean(Int songId);
};
void setLabelProvider(std::shared_ptr<LabelProvider> labels);
LabelProvider& labels();

// One parameter record of the FX algorithm catalogue.
struct FxParameter {
    std::string name;
    Int min = 0, max = 0, displayType = 0, unitType = 0;
};
class FxCatalogue {
public:
    virtual ~FxCatalogue() = default;
    // nullopt for an algorithm or parameter the catalogue does not hold.
    virtual std::optional<FxParameter> parameter(Int algorithm, Int index) = 0;
};
void setFxCatalogue(std::shared_ptr<FxCatalogue> catalogue);
FxCatalogue* fxCatalogue();

// The value pop-up (normal or modal): lists the control's value texts and applies a choice with
// the control's PutValue. x, y are the screen position of its top-left corner.
struct PopupRequest {
    Int channel = 0, layer = 0, value = 0, x = 0, y = 0, width = 0;
    bool modal = false;
};
using ValuePopup = std::function<void(QvrVirPRGCont&, const PopupRequest&)>;
void setValuePopup(ValuePopup popup);
const ValuePopup& valuePopup();

// The control last under the pointer (the target of keys) and whether one is under it now.
extern QvrVirPRGCont* QVRACT;
extern bool ACT_READY;

// The value-text size of the look presets (points used as pixels): 10 when MACX is set.
Int valueFontSize();

} // namespace controls
