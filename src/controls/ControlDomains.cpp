/*
 * Holds the connection points between the controls and the rest of the editor: the domains by
 * type, the label provider, the FX catalogue and the pop-up hook. Each lives in a function's
 * static that is created on first use, so installing one works even during static initialisation
 * elsewhere. The setters replace what a slot holds, and the getters hand out pointers or
 * references into it without sharing ownership. Until something is installed, labels still answer
 * with plain numbers, while a domain or the catalogue reads as null.
 */
#include "controls/ControlDomains.h"

#include "model/MacModule.h"
#include "controls/ControlLog.h"
#include "model/ExtraCommonTexts.h"

#include <map>

namespace controls {

// A plain pointer: it does not become null by itself when the control it points to is deleted.
QvrVirPRGCont* QVRACT = nullptr;
bool ACT_READY = false;

const char* routeName(Route route)
{
    // There is no default case, so compilers can warn when a new Route has no name here. The final
    // "?" answers a value outside the enumeration.
    switch (route) {
    case Route::None: return "None";
    case Route::LAYR_ValueChanged: return "LAYR_ValueChanged";
    case Route::LAYR_ValueChangedM: return "LAYR_ValueChangedM";
    case Route::ARP_ValueChanged: return "ARP_ValueChanged";
    case Route::EXTRA_ValueChanged: return "EXTRA_ValueChanged";
    case Route::PCMN_ValueChanged: return "PCMN_ValueChanged";
    case Route::ZuvL_ValueChanged: return "ZuvL_ValueChanged";
    case Route::MST_ValueChanged: return "MST_ValueChanged";
    case Route::STP_ValueChanged: return "STP_ValueChanged";
    case Route::FX_ValueChanged: return "FX_ValueChanged";
    case Route::Send_NRPN_VPT: return "Send_NRPN_VPT";
    case Route::FX_ShowMenu: return "FX_ShowMenu";
    case Route::FXSelect_ShowMe: return "FXSelect_ShowMe";
    case Route::LAYR_ShowMenu: return "LAYR_ShowMenu";
    case Route::ARP_ShowMenu: return "ARP_ShowMenu";
    case Route::EXTRA_ShowMenu: return "EXTRA_ShowMenu";
    case Route::PCMN_ShowMenu: return "PCMN_ShowMenu";
    case Route::ZuvL_ShowMenu: return "ZuvL_ShowMenu";
    case Route::MST_ShowMenu: return "MST_ShowMenu";
    case Route::ProgSelect_ShowMe: return "ProgSelect_ShowMe";
    case Route::STP_ShowMenu: return "STP_ShowMenu";
    case Route::LAYR_Par_MouseUp: return "LAYR_Par_MouseUp";
    case Route::FX_Par_MouseUp: return "FX_Par_MouseUp";
    case Route::PCMN_Par_MouseUp: return "PCMN_Par_MouseUp";
    case Route::ZuvL_Par_MouseUp: return "ZuvL_Par_MouseUp";
    case Route::MST_Par_MouseUp: return "MST_Par_MouseUp";
    case Route::STP_Par_MouseUp: return "STP_Par_MouseUp";
    case Route::LAYR_RightClick: return "LAYR_RightClick";
    case Route::FX_RightClick: return "FX_RightClick";
    case Route::PCMN_RightClick: return "PCMN_RightClick";
    case Route::ZuvL_RightClick: return "ZuvL_RightClick";
    case Route::MST_RightClick: return "MST_RightClick";
    case Route::STP_RightClick: return "STP_RightClick";
    }
    return "?";
}

namespace {
std::map<Int, std::shared_ptr<ParameterDomain>>& registry()
{
    static std::map<Int, std::shared_ptr<ParameterDomain>> domains;
    return domains;
}
std::shared_ptr<LabelProvider>& labelSlot()
{
    // Starts with the plain-number provider and is never set to null, which is what lets labels()
    // dereference it unchecked.
    static std::shared_ptr<LabelProvider> slot = std::make_shared<LabelProvider>();
    return slot;
}
std::shared_ptr<FxCatalogue>& catalogueSlot()
{
    static std::shared_ptr<FxCatalogue> slot;
    return slot;
}
ValuePopup& popupSlot()
{
    static ValuePopup slot;
    return slot;
}
} // namespace

void setDomain(Int domainType, std::shared_ptr<ParameterDomain> d)
{
    // Null erases the entry instead of storing an empty pointer, so an entry that is found always
    // has an object behind it.
    if (d)
        registry()[domainType] = std::move(d);
    else
        registry().erase(domainType);
}

// Returns null for an unregistered type. The registry keeps the ownership: after setDomain or
// clearDomains drops the entry, the pointer is good only if someone else still shares the object,
// so look it up again rather than keep it.
ParameterDomain* domain(Int domainType)
{
    auto it = registry().find(domainType);
    return it == registry().end() ? nullptr : it->second.get();
}

void clearDomains() { registry().clear(); }

std::string LabelProvider::Let_Layer_Label(Int, Int, Int, Int value) { return std::to_string(value); }
std::string LabelProvider::Let_PrgCommon_Label(Int, Int param, Int value)
{
    // The extra common parameters' texts need no table of the instrument's.
    if (ExtraCommonTexts::isExtraParameter(param)) {
        std::string text = ExtraCommonTexts::label(param, value);
        if (!text.empty())
            return text;
    }
    return std::to_string(value);
}
std::string LabelProvider::Let_AlgMod_Label(Int, Int, Int value) { return std::to_string(value); }
std::string LabelProvider::Let_Zuv_Label(Int, Int, Int value) { return std::to_string(value); }
std::string LabelProvider::Let_MASTER_Label(Int, Int value) { return std::to_string(value); }
std::string LabelProvider::Let_Setup_Label(Int, Int value) { return std::to_string(value); }
std::string LabelProvider::Let_Arp_Label(Int, Int value) { return std::to_string(value); }
std::string LabelProvider::Let_FX_VALUELAB(Int, Int, Int value) { return std::to_string(value); }
std::string LabelProvider::Let_FXMOD_VALUELAB(Int, Int, Int, Int, Int value, Int) { return std::to_string(value); }
// Empty means that the mixer does not offer the parameter, so this default offers none.
std::string LabelProvider::LR_Label(Int) { return {}; }
std::string LabelProvider::PEPASR(Int value) { return std::to_string(value); }
// A value of 50 gives "50 %".
std::string LabelProvider::PEPPERCENT(Int value) { return std::to_string(value) + " %"; }
std::string LabelProvider::PEPSONGNAMEclean(Int songId) { return std::to_string(songId); }

void setLabelProvider(std::shared_ptr<LabelProvider> l)
{
    // Null brings back the default provider rather than emptying the slot. References obtained
    // from labels() earlier may dangle after this call.
    labelSlot() = l ? std::move(l) : std::make_shared<LabelProvider>();
}

LabelProvider& labels() { return *labelSlot(); }

void setFxCatalogue(std::shared_ptr<FxCatalogue> catalogue) { catalogueSlot() = std::move(catalogue); }
FxCatalogue* fxCatalogue() { return catalogueSlot().get(); }

void setValuePopup(ValuePopup popup) { popupSlot() = std::move(popup); }
// The hook may be empty, and calling an empty std::function throws std::bad_function_call, so test
// it before the call. The reference is to the slot itself and shows a later setValuePopup too.
const ValuePopup& valuePopup() { return popupSlot(); }

Int valueFontSize() { return MacModule::MACX ? 10 : 11; }

} // namespace controls
