/*
 * Holds the controls of three modulation pages and serves their values through the
 * controls::kFxModulation domain. Chain bytes come in through the apply callback and land in
 * values, from which readValue answers the controls. An edit goes the other way: route stores it,
 * writes it to the chain being edited and asks New_FXModule to redraw. The domain and the
 * callbacks are registered globally, so one table at a time can be in use.
 */
#include "support/FXFunctionTable.h"

#include "controls/ControlDomains.h"
#include "controls/QvrVirFXMCont.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/New_FXModuleMods.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FXModRowCaches.h"

namespace testsupport {

namespace {

using Int = FXFunctionTable::Int;

// One control's arguments for InitBounds, InitParams and InitApear, in the order build passes them
// on by name. The index is the control's slot in the table and, for these rows, also its byte in
// the chain image.
struct Row {
    Int index;
    const char* caption;
    Int kind, left, top, w, h, min, max, param, paramType, valueWidth, align;
    bool bevel;
    Int sliderSize, group;
};

// The rows of the LFO, ASR and Functions pages.
constexpr Row kRows[] = {
    {4, "Rate Control", 0, 250, 50, 196, 24, 0, 998, 98, 567, 120, 1, false, 0, 5},
    {5, "Min Rate", 3, 86, 24, 70, 77, 0, 184, 96, 0, 60, 0, false, 100, 5},
    {6, "Max Rate", 3, 166, 24, 70, 77, 0, 184, 97, 0, 60, 0, false, 100, 5},
    {7, "Phase", 2, 470, 20, 196, 24, 0, 3, 100, 0, 50, 1, true, 100, 5},
    {8, "Shape", 0, 250, 20, 196, 24, 0, 59, 99, 0, 120, 1, false, 0, 5},
    {12, "Rate Control", 0, 250, 150, 196, 24, 0, 998, 98, 567, 120, 1, false, 0, 5},
    {13, "Min Rate", 3, 86, 124, 70, 77, 0, 184, 96, 0, 60, 0, false, 100, 5},
    {14, "Max Rate", 3, 166, 124, 70, 77, 0, 184, 97, 0, 60, 0, false, 100, 5},
    {15, "Phase", 2, 470, 120, 196, 24, 0, 3, 100, 0, 50, 1, true, 100, 5},
    {16, "Shape", 0, 250, 120, 196, 24, 0, 59, 99, 0, 120, 1, false, 0, 5},
    {20, "Trigger", 0, 80, 23, 110, 32, 0, 998, 86, 567, 110, 0, true, 0, 5},
    {21, "Mode", 0, 80, 59, 72, 32, 0, 2, 87, 0, 72, 0, true, 0, 5},
    {22, "Delay", 3, 240, 25, 60, 80, 0, 249, 88, 0, 60, 0, false, 2, 5},
    {23, "Attack", 3, 310, 25, 60, 80, 0, 249, 89, 0, 60, 0, false, 2, 5},
    {25, "Release", 3, 380, 25, 60, 80, 0, 249, 90, 0, 60, 0, false, 2, 5},
    {28, "Trigger", 0, 80, 113, 110, 32, 0, 998, 91, 567, 110, 0, true, 0, 5},
    {29, "Mode", 0, 80, 149, 72, 32, 0, 2, 92, 0, 72, 0, true, 0, 5},
    {30, "Delay", 3, 240, 115, 60, 80, 0, 249, 93, 0, 60, 0, false, 2, 5},
    {31, "Attack", 3, 310, 115, 60, 80, 0, 249, 94, 0, 60, 0, false, 2, 5},
    {33, "Release", 3, 380, 115, 60, 80, 0, 249, 95, 0, 60, 0, false, 2, 5},
};

// Null when Cur_Chain is out of range or its slot is empty, so callers must test the result.
FXChainClass* edited()
{
    const Int n = ObjectModule::Cur_Chain;
    if (n < 0 || n >= Declaration_Module::kFXChainSlots || !Declaration_Module::MtnChain[std::size_t(n)])
        return nullptr;
    return &Declaration_Module::MtnChain[std::size_t(n)]();
}

// The chain byte of a function control: type 35 + 4k, input a 36 + 4k, input b 37 + 4k.
Int functionByte(Int index)
{
    // Indices 112 to 115 are inputs a, 116 to 119 inputs b and 120 to 123 types, tested from the
    // highest block down. The second function thus has its type (121) at byte 39, input a (113) at
    // 40 and input b (117) at 41.
    if (index >= 120)
        return 35 + 4 * (index - 120);
    if (index >= 116)
        return 37 + 4 * (index - 116);
    return 36 + 4 * (index - 112);
}

// Acts on groups 3 (the function grid) and 5 (the LFO and ASR rows); calls from other groups have
// no effect.
class Domain : public controls::ParameterDomain {
public:
    explicit Domain(FXFunctionTable& t) : t_(t) {}
    void route(QvrVirPRGCont& c, const controls::RouteCall& call) override
    {
        if (call.route == controls::Route::FX_ValueChanged && (c.Group == 3 || c.Group == 5)) {
            // Stored ahead of the redraw, so that a control reading back through readValue gets
            // the new value.
            t_.values[std::size_t(call.param)] = call.value;
            // A group 3 control carries its chain byte in Param, so control 120 writes byte 35,
            // while for group 5 the index is the byte, so control 22 writes byte 22. With no chain
            // to edit, only the table changes.
            if (FXChainClass* chain = edited())
                chain->UpdChain(c.Group == 3 ? c.Param : call.param, call.value, 0);
            New_FXModule::FXModPages_SetValueF(c.Group, call.param);
        } else if (call.route == controls::Route::FX_ShowMenu && (c.Group == 3 || c.Group == 5)) {
            // Counted before the choice is looked at, so a dismissed menu counts as well.
            ++t_.menusOpened;
            if (t_.menuChoice != 999)
                c.PutValue(0, 0, t_.menuChoice);
        }
    }
    std::optional<Int> readValue(const QvrVirPRGCont&, const controls::ValueQuery& q) override
    {
        switch (q.source) {
        case controls::Source::QVR_FXF:
            if (q.index >= 0 && q.index < 151)
                return t_.values[std::size_t(q.index)];
            return std::nullopt;
        // Modulation row values and their algorithms are kept by New_FXModule, not by this table,
        // so these two queries are passed on.
        case controls::Source::QVR_FXM: return New_FXModule::modValue(q.index);
        case controls::Source::MOD_BoxFXID: return New_FXModule::modRowAlgorithm(q.index);
        default: return std::nullopt;
        }
    }

private:
    FXFunctionTable& t_;
};

} // namespace

FXFunctionTable::FXFunctionTable()
{
    // Built before anything is registered, so the first callback already finds its controls.
    build();
    controls::setDomain(controls::kFxModulation, std::make_shared<Domain>(*this));
    New_FXModule::FunctionControls f;
    f.control = [this](Int i) { return control(i); };
    f.rebuild = [this] { build(); };
    // Page 1 takes the LFO bytes, 3 the ASR bytes and 2 the function bytes; another page number
    // changes nothing. A byte beyond the end of the image leaves the old value standing.
    f.apply = [this](Int page, const platform::ByteBuffer& image) {
        auto copy = [&](Int i, std::size_t byte) {
            if (byte < image.size())
                values[std::size_t(i)] = image.byte(byte);
        };
        if (page == 1)
            for (Int i : {4, 5, 6, 7, 8, 12, 13, 14, 15, 16})
                copy(i, std::size_t(i));
        if (page == 3)
            for (Int i : {20, 21, 22, 23, 25, 28, 29, 30, 31, 33})
                copy(i, std::size_t(i));
        if (page == 2)
            for (Int i = 112; i <= 123; ++i)
                copy(i, std::size_t(functionByte(i)));
    };
    New_FXModule::setFunctionControls(std::move(f));
}

FXFunctionTable::~FXFunctionTable()
{
    // The callbacks capture this and the domain holds a reference to the table, so both are
    // withdrawn before the members are destroyed.
    New_FXModule::setFunctionControls({});
    controls::setDomain(controls::kFxModulation, nullptr);
}

// Can run again through the rebuild callback. Each control is then replaced, which leaves pointers
// obtained earlier from control() dangling, while values is untouched.
void FXFunctionTable::build()
{
    for (const Row& r : kRows) {
        auto c = std::make_unique<QvrVirPRGCont>();
        c->InitBounds(r.left, r.top, r.w, r.h, true, 2);
        c->InitParams(r.index, r.caption, controls::kFxModulation, r.min, r.max, 0, 0, r.paramType, r.param, r.group, 0);
        c->InitApear(r.kind, r.valueWidth, r.align, r.bevel, true, r.sliderSize);
        controls_[std::size_t(r.index)] = std::move(c);
    }
    for (Int n = 1; n <= 4; ++n) {
        for (Int k = 0; k < 3; ++k) {
            // Here n is the function and k the column: input a, input b, type. For n = 2 and k = 1
            // the index is 117, placed at left 330, top 76.
            const Int index = 111 + n + 4 * k;
            const Int left = k == 0 ? 170 : k == 1 ? 330 : 480;
            auto c = std::make_unique<QvrVirPRGCont>();
            c->InitBounds(left, 26 + 50 * (n - 1), 130, (k == 2 && n == 1) ? 20 : 18, true, 2);
            c->InitParams(index, "", controls::kFxModulation, 0, k == 2 ? 69 : 998, 0, 0, k == 2 ? 0 : 567,
                          functionByte(index), 3, 0);
            c->InitApear(0, 130, 1, false, false, 0);
            controls_[std::size_t(index)] = std::move(c);
        }
    }
}

// Null for an index outside the table and for an unused slot such as 9. The table keeps ownership.
QvrVirPRGCont* FXFunctionTable::control(Int index) const
{
    return index >= 0 && index < 151 ? controls_[std::size_t(index)].get() : nullptr;
}

} // namespace testsupport
