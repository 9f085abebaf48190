#pragma once
// Shared by the value pop-up tests: a label provider whose texts tell which function, code and
// value made them (with a few empty texts for values that must not be listed), and a domain that
// records every routed call.
#include "controls/ControlDomains.h"
#include "controls/QvrVirPRGCont.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace popuptest {

using Int = int64_t;

class TellingLabels : public controls::LabelProvider {
public:
    // (code, value) pairs of Let_PrgCommon_Label / Let_Setup_Label / Let_MASTER_Label /
    // Let_Layer_Label that give an empty text (objects without a name).
    std::set<std::pair<Int, Int>> empty;
    std::set<Int> namedSongs;
    Int lastAlgorithm = -1, lastException = -1;

    std::string pick(const char* fn, Int code, Int v)
    {
        if (empty.count({code, v}))
            return {};
        return std::string(fn) + ":" + std::to_string(code) + ":" + std::to_string(v);
    }
    std::string Let_Layer_Label(Int, Int, Int p, Int v) override { return pick("L", p, v); }
    std::string Let_PrgCommon_Label(Int, Int p, Int v) override { return pick("C", p, v); }
    std::string Let_AlgMod_Label(Int b, Int f, Int v) override
    {
        return "A" + std::to_string(b) + ":" + std::to_string(f) + ":" + std::to_string(v);
    }
    std::string Let_Zuv_Label(Int, Int k, Int v) override { return k == 18 ? " ft" : pick("Z", k, v); }
    std::string Let_MASTER_Label(Int c, Int v) override { return pick("M", c, v); }
    std::string Let_Setup_Label(Int c, Int v) override { return pick("S", c, v); }
    std::string Let_FX_VALUELAB(Int d, Int u, Int v) override
    {
        return std::to_string(v) + " fx" + std::to_string(d) + "/" + std::to_string(u);
    }
    std::string Let_FXMOD_VALUELAB(Int a, Int col, Int, Int, Int v, Int e) override
    {
        lastAlgorithm = a;
        lastException = e;
        return "X" + std::to_string(col) + ":" + std::to_string(v);
    }
    std::string PEPASR(Int v) override { return std::to_string(v) + " s"; }
    std::string PEPPERCENT(Int v) override { return std::to_string(v) + " %"; }
    std::string PEPSONGNAMEclean(Int id) override
    {
        return namedSongs.count(id) ? std::to_string(id) + "  Song" + std::to_string(id) : std::string();
    }
};

class RecordingDomain : public controls::ParameterDomain {
public:
    std::vector<controls::RouteCall> calls;
    std::optional<Int> boxAlgorithm;
    void route(QvrVirPRGCont&, const controls::RouteCall& call) override { calls.push_back(call); }
    std::optional<Int> readValue(const QvrVirPRGCont&, const controls::ValueQuery& q) override
    {
        if (q.source == controls::Source::MOD_BoxFXID)
            return boxAlgorithm;
        return std::nullopt;
    }
};

} // namespace popuptest
