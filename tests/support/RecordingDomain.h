/*
 * Gives control tests a domain and a label source with predictable answers. A test fills the
 * public maps, a control reads through readValue, readLimit and control, and its changes come in
 * through route. What route stores, readValue finds again only because both set the same unused
 * coordinates to zero, so their two switches must change together. The label class stands apart
 * from this: it writes its arguments into the text and gives an empty string for the gaps a test
 * chooses.
 */
#pragma once
// A page module stand-in for control tests: records every routed call, answers value reads
// from a map it holds (and, like a page, stores a changed value there so the next paint shows
// it), and lends controls by parameter number.
#include "controls/ControlDomains.h"
#include "controls/QvrVirPRGCont.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace testsupport {

class RecordingDomain : public controls::ParameterDomain {
public:
    struct Call {
        controls::Route route;
        controls::RouteCall args;
        // Borrowed: the address tells which control made the call, and may be followed only while
        // that control lives.
        const QvrVirPRGCont* control;
    };
    std::vector<Call> calls;
    // (source, channel, layer, index, box) -> value
    std::map<std::tuple<int, int64_t, int64_t, int64_t, int64_t>, int64_t> values;
    std::map<controls::Limit, int64_t> limits;
    // Borrowed pointers; the domain never deletes them, so the test keeps the controls alive.
    std::map<int64_t, QvrVirPRGCont*> lent;
    // When false, route still records the call but leaves values alone, so the next read gives the
    // old value.
    bool storeChanges = true;

    static std::tuple<int, int64_t, int64_t, int64_t, int64_t> key(controls::Source s, int64_t channel, int64_t layer,
                                                                    int64_t index, int64_t box = 0)
    {
        return {static_cast<int>(s), channel, layer, index, box};
    }
    void set(controls::Source s, int64_t channel, int64_t layer, int64_t index, int64_t value, int64_t box = 0)
    {
        values[key(s, channel, layer, index, box)] = value;
    }

    void route(QvrVirPRGCont& control, const controls::RouteCall& call) override
    {
        // Recorded before anything can return, so calls also holds the routes that store nothing.
        calls.push_back({call.route, call, &control});
        if (!storeChanges)
            return;
        using controls::Route;
        using controls::Source;
        switch (call.route) {
        case Route::LAYR_ValueChanged: set(Source::PRG_LAY, call.channel, call.layer, call.param, call.value); break;
        // Common values belong to the channel, so the layer is dropped: a change on channel 2,
        // layer 3, parameter 40 is stored under (PRG_COM, 2, 0, 40, 0), the key readValue builds
        // for any layer of channel 2.
        case Route::PCMN_ValueChanged: set(Source::PRG_COM, call.channel, 0, call.param, call.value); break;
        case Route::ZuvL_ValueChanged: set(Source::PRG_Zuv, call.channel, 0, call.param, call.value); break;
        case Route::MST_ValueChanged: set(Source::Master, 0, 0, call.param, call.value); break;
        // Here the layer is kept and the channel dropped, the reverse of the case for PRG_COM.
        case Route::STP_ValueChanged: set(Source::Setup, 0, call.layer, call.param, call.value); break;
        case Route::ARP_ValueChanged: set(Source::ARP_VAL, 0, 0, call.param, call.value); break;
        default: break;
        }
    }

    std::optional<int64_t> readValue(const QvrVirPRGCont&, const controls::ValueQuery& q) override
    {
        using controls::Source;
        int64_t channel = q.channel, layer = q.layer, box = 0;
        switch (q.source) {
        case Source::PRG_LAY:
        case Source::LayerPedal: break;
        case Source::PRG_COM:
        case Source::PRG_Zuv: layer = 0; break;
        case Source::Setup: channel = 0; break;
        // The one source whose box counts. No route stores under it, so a test puts such values in
        // with set and its last argument.
        case Source::QVR_FXR:
            channel = layer = 0;
            box = q.box;
            break;
        default: channel = layer = 0; break;
        }
        auto it = values.find(key(q.source, channel, layer, q.index, box));
        // A key never stored gives no value, which a control can tell from a stored 0.
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }
    std::optional<int64_t> readLimit(controls::Limit l, int64_t, int64_t) override
    {
        auto it = limits.find(l);
        // The explicit optional gives both branches a common type; nullopt and a plain int64_t
        // have none. The two unnamed arguments are ignored, so one limit answers for all of them.
        return it == limits.end() ? std::nullopt : std::optional<int64_t>(it->second);
    }
    QvrVirPRGCont* control(int64_t index) override
    {
        auto it = lent.find(index);
        return it == lent.end() ? nullptr : it->second;
    }

    std::string lastRoute() const { return calls.empty() ? std::string() : controls::routeName(calls.back().route); }
};

// Labels that show which function made them: "L:<param>:<value>" and so on.
class TaggedLabels : public controls::LabelProvider {
public:
    std::string Let_Layer_Label(int64_t, int64_t, int64_t p, int64_t v) override { return gap(p, v, "L"); }
    std::string Let_PrgCommon_Label(int64_t, int64_t p, int64_t v) override { return gap(p, v, "C"); }
    std::string Let_AlgMod_Label(int64_t b, int64_t f, int64_t v) override
    {
        // Empty only when the field and the value are both listed: with field 3 and value 5 as
        // gaps, block 1 gives "" for 3 and 5 but "A1:3:6" for 3 and 6.
        return gapFields.count(f) && gapValues.count(v) ? std::string()
                                                        : "A" + std::to_string(b) + ":" + std::to_string(f) + ":" +
                                                              std::to_string(v);
    }
    std::string Let_Zuv_Label(int64_t, int64_t k, int64_t v) override { return "Z" + std::to_string(k) + ":" + std::to_string(v); }
    std::string Let_MASTER_Label(int64_t c, int64_t v) override { return "M" + std::to_string(c) + ":" + std::to_string(v); }
    std::string Let_Setup_Label(int64_t c, int64_t v) override { return "S" + std::to_string(c) + ":" + std::to_string(v); }
    std::string Let_Arp_Label(int64_t c, int64_t v) override { return "R" + std::to_string(c) + ":" + std::to_string(v); }
    std::string Let_FX_VALUELAB(int64_t d, int64_t u, int64_t v) override
    {
        return "F" + std::to_string(d) + "/" + std::to_string(u) + ":" + std::to_string(v);
    }
    // The third and fourth arguments do not show in the label, so a test cannot check them through
    // it.
    std::string Let_FXMOD_VALUELAB(int64_t a, int64_t c, int64_t, int64_t, int64_t v, int64_t e) override
    {
        return "X" + std::to_string(a) + "/" + std::to_string(c) + ":" + std::to_string(v) + "e" + std::to_string(e);
    }
    std::string LR_Label(int64_t d) override { return mixer.count(d) ? std::string() : "mix" + std::to_string(d); }

    // Parameters whose values in gapValues have no label (a source list with holes).
    std::set<int64_t> gapParams, gapValues, gapFields, mixer;

private:
    std::string gap(int64_t p, int64_t v, const char* tag)
    {
        // The value set is shared by all listed parameters, and by the fields of Let_AlgMod_Label;
        // a gap cannot be given to one parameter alone.
        if (gapParams.count(p) && gapValues.count(v))
            return {};
        return std::string(tag) + std::to_string(p) + ":" + std::to_string(v);
    }
};

} // namespace testsupport
