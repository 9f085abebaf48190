#pragma once
// The value texts the parameter controls show, taken from the value-text tables and the layer
// and program-common text rules. Installed once at start-up (ValueTextWiring::install); the
// domains without tables of their own yet keep the plain number of the default provider.
#include "controls/ControlDomains.h"

class EditorLabels : public controls::LabelProvider {
public:
    using Int = controls::Int;
    std::string Let_Layer_Label(Int channel, Int layer, Int param, Int value) override;
    std::string Let_PrgCommon_Label(Int channel, Int param, Int value) override;
    std::string Let_AlgMod_Label(Int block, Int field, Int value) override;
    std::string Let_Zuv_Label(Int channel, Int kind, Int value) override;
    std::string PEPASR(Int value) override;
    std::string PEPPERCENT(Int value) override;
    std::string PEPSONGNAMEclean(Int songId) override;
    std::string Let_MASTER_Label(Int code, Int value) override;
    std::string Let_Setup_Label(Int code, Int value) override;
    std::string Let_Arp_Label(Int code, Int value) override;
    std::string Let_FX_VALUELAB(Int displayType, Int unitType, Int value) override;
    std::string Let_FXMOD_VALUELAB(Int algorithm, Int column, Int displayType, Int unitType, Int value,
                                   Int exceptionCode) override;
};
