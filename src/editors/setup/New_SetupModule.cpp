// The setup control tables and their builders.
#include "editors/setup/New_SetupModule.h"

#include "controls/QvrVirPRGCont.h"
#include "editors/setup/SetupPageHooks.h"
#include "platform/EventLoop.h"

#include <vector>
#include "tables/AuxFXDescriptors.h"
#include "tables/SetupDescriptors.h"

#include <algorithm>
#include <array>
#include <span>

namespace New_SetupModule {

Table MLT_ZONE, MLT_COMM, MLT_RIFF, MLT_MFX, MLT_MEQ, MLT_CNT;
SwitchTable MLT_SW;
bool MultiFX_ON = false;
bool Initialized_QVRSTP_ini_Ribbon = false;

SetupPageHooks& pageHooks()
{
    static SetupPageHooks hooks;
    return hooks;
}

namespace {

std::function<void()>& fxEditorTables()
{
    static std::function<void()> step;
    return step;
}

// The build's turns of the event loop: after each control made (after each field of all the
// trigger keys or of all the pads), paint and timer events run so the windows stay responsive
// while the tables are built (MIDI input waits until the build ends).
platform::LongLoop* buildLoop = nullptr;

template <class T>
void make(T& table, Int n)
{
    table.make(n);
    if (buildLoop)
        buildLoop->yield();
}

// The same field of several controllers made together, with one turn after them.
void makeAcross(SwitchTable& table, Int field, Int first, Int count)
{
    for (Int i = 0; i < count; ++i)
        table.make(first + 100 * i + field);
    if (buildLoop)
        buildLoop->yield();
}

template <class T>
void makeRange(T& table, Int first, Int last)
{
    for (Int n = first; n <= last; ++n)
        make(table, n);
}

template <class T>
void makeRanges(T& table, std::span<const descriptors::NumberRange> ranges)
{
    for (const auto& r : ranges)
        makeRange(table, r.first, r.last);
}

template <class T>
void describe(T& table, const char* name, std::span<const descriptors::SetContRow> rows)
{
    for (const auto& r : rows)
        table.ref(r.index, name).SetCont(r.index, r.caption, r.min, r.max, descriptors::kDomainSetup, r.group,
                                          r.segment, r.instance, r.parameter, r.param);
}

void placeBounds(QvrVirPRGCont& c, const descriptors::PlacementRow& r)
{
    c.InitBounds(r.left, r.top, r.width, r.height, r.visible, r.backStyle);
}

void placeLooks(QvrVirPRGCont& c, const descriptors::PlacementRow& r)
{
    c.InitApear(r.cntType, r.valueLabWidth, r.align, r.hasBevel, r.hasCaption, r.sliderSize);
}

template <class T>
void place(T& table, const char* name, std::span<const descriptors::PlacementRow> rows)
{
    for (const auto& r : rows) {
        QvrVirPRGCont& c = table.ref(r.index, name);
        placeBounds(c, r);
        placeLooks(c, r);
    }
}

template <class T>
void apply(T& table, const char* name, std::span<const descriptors::ControlDescriptor> rows)
{
    descriptors::applyRows(rows, [&](int index) -> QvrVirPRGCont* { return &table.ref(index, name); });
}

} // namespace

void setFXEditorTables(std::function<void()> step) { fxEditorTables() = std::move(step); }

void Initialize_QVRSTP()
{
    // A rebuild makes the ribbon controls anew, back to a control's defaults: were the mark left
    // set, the ribbon page would show blank controls with no range or message address from then
    // on. Cleared, they are described again when the ribbon page next shows.
    Initialized_QVRSTP_ini_Ribbon = false;
    platform::LongLoop loop;
    struct Turns {
        explicit Turns(platform::LongLoop& l) { buildLoop = l.accepted() ? &l : nullptr; }
        ~Turns() { buildLoop = nullptr; }
    } turns(loop);
    Initialize_QVRST_ini_IF_Common();
    Initialize_QVRST_effect();
    // The FX chain editor's box and modulation control tables are built here, third.
    if (fxEditorTables())
        fxEditorTables()();
    Initialize_QVRST_meq();
    Initialize_QVRSTP_ini_Zone();
    Initialize_QVRSTP_ini_Wheels();
    Initialize_QVRSTP_ini_Pressure();
    Initialize_QVRSTP_ini_PedalCC();
    Initialize_QVRSTP_ini_Sliders_Vor();
    Initialize_QVRSTP_ini_Knobs_Vor();
    Initialize_QVRSTP_ini_PedalSW_Vor();
    Initialize_QVRSTP_ini_KeySW();
    Initialize_QVRSTP_ini_Switches_Vor();
    Initialize_QVRSTP_ini_Pads();
    Initialize_QVRSTP_ini_Riff();
    installDomain();
}

void Initialize_QVRST_ini_IF_Common()
{
    // A new control in each slot of the two ranges (a turn of the event loop after each).
    makeRanges(MLT_COMM, descriptors::commonNumbers());
    const auto rows = descriptors::commonRows();
    const auto at = [](int index) -> QvrVirPRGCont* { return &MLT_COMM.ref(index, "MLT_COMM"); };
    const auto row = [&](int index) -> const descriptors::ControlDescriptor& { return descriptors::rowFor(rows, index); };
    // The hidden rows' bounds first, then the aux FX channel whole, then the hidden rows'
    // parameters and looks, then the common page's five, each whole, in this order.
    descriptors::applyBounds(row(1020), at);
    descriptors::applyBounds(row(1021), at);
    make(MLT_MFX, 1022);
    apply(MLT_MFX, "MLT_MFX", std::span(&descriptors::setupAuxFXChannelRow(), 1));
    descriptors::applyBounds(row(1016), at);
    for (int n : {1016, 1020, 1021})
        descriptors::applyParams(row(n), at);
    for (int n : {1016, 1020, 1021})
        descriptors::applyLook(row(n), at);
    for (int n : {1024, 1026, 1025, 1027, 1029}) {
        descriptors::applyBounds(row(n), at);
        descriptors::applyParams(row(n), at);
        descriptors::applyLook(row(n), at);
    }
}

void Initialize_QVRST_effect()
{
    // Made block by block (the override block with its six undescribed numbers second), then
    // the channels' entries channel after channel, each whole, then the overrides in pairs:
    // both bounds, both parameters, both looks.
    for (const auto& [first, last] : {std::pair{3000, 3015}, {3162, 3175}, {3100, 3115}, {3200, 3215}, {3300, 3315},
                                      {3400, 3415}, {3500, 3515}, {3600, 3615}, {3700, 3715}})
        makeRange(MLT_MFX, first, last);
    const auto rows = descriptors::setupFXRows();
    const auto at = [](int index) -> QvrVirPRGCont* { return &MLT_MFX.ref(index, "MLT_MFX"); };
    for (const auto& r : rows)
        if (r.index < 3162 || r.index > 3175)
            apply(MLT_MFX, "MLT_MFX", std::span(&r, 1));
    for (const auto& [a, b] : {std::pair{3167, 3169}, {3162, 3164}, {3171, 3173}, {3174, 3175}}) {
        const auto& ra = descriptors::rowFor(rows, a);
        const auto& rb = descriptors::rowFor(rows, b);
        descriptors::applyBounds(ra, at);
        descriptors::applyBounds(rb, at);
        descriptors::applyParams(ra, at);
        descriptors::applyParams(rb, at);
        descriptors::applyLook(ra, at);
        descriptors::applyLook(rb, at);
    }
}

void Initialize_QVRST_meq()
{
    makeRange(MLT_MEQ, 2189, 2284);
    // In three passes over the table: every rectangle, then every set of parameters, then every
    // look.
    const auto rows = descriptors::setupEQRows();
    std::vector<int> order;
    for (const auto& r : rows)
        order.push_back(r.index);
    descriptors::applyRowsInPasses(rows, std::span<const int>(order),
                                   [](int index) -> QvrVirPRGCont* { return &MLT_MEQ.ref(index, "MLT_MEQ"); });
}

void Initialize_QVRSTP_ini_Zone()
{
    makeRanges(MLT_ZONE, descriptors::zoneNumbers());
    describe(MLT_ZONE, "MLT_ZONE", descriptors::zoneRows());
}

void Initialize_QVRSTP_ini_Wheels() { makeRange(MLT_CNT, 0, 27); }
void Initialize_QVRSTP_ini_Pressure() { makeRange(MLT_CNT, 30, 37); }
void Initialize_QVRSTP_ini_PedalCC() { makeRange(MLT_CNT, 80, 97); }

void Initialize_QVRSTP_ini_Sliders_Vor()
{
    makeRange(MLT_CNT, 40, 77);
    makeRange(MLT_CNT, 140, 187);
}

void Initialize_QVRSTP_ini_Knobs_Vor()
{
    makeRange(MLT_CNT, 190, 277);
    // The knobs' descriptors, knob after knob (its seven fields), with a turn after each knob.
    const auto rows = descriptors::knobRows();
    for (std::size_t first = 0; first < rows.size(); first += 7) {
        describe(MLT_CNT, "MLT_CNT", rows.subspan(first, std::min<std::size_t>(7, rows.size() - first)));
        if (buildLoop)
            buildLoop->yield();
    }
}

void Initialize_QVRSTP_ini_PedalSW_Vor()
{
    for (int base : {500, 600, 700, 1700})
        makeRange(MLT_SW, base, base + 28);
}

// The trigger keys and the pads are made field by field: a field's entry of every key (pad), then
// a turn of the event loop, then the next field's.
void Initialize_QVRSTP_ini_KeySW()
{
    for (Int field = 0; field <= 30; ++field)
        makeAcross(MLT_SW, field, 1800, 12);
}

void Initialize_QVRSTP_ini_Switches_Vor()
{
    for (int base : {100, 200, 300, 400, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600})
        makeRange(MLT_SW, base, base + 28);
}

void Initialize_QVRSTP_ini_Pads()
{
    for (Int field = 0; field <= 28; ++field)
        makeAcross(MLT_SW, field, 3000, 16);
}

void Initialize_QVRSTP_ini_Riff()
{
    makeRanges(MLT_RIFF, descriptors::riffNumbers());
    describe(MLT_RIFF, "MLT_RIFF", descriptors::riffRows());
}

void Initialize_QVRSTP_ini_Ribbon()
{
    if (Initialized_QVRSTP_ini_Ribbon)
        return;
    // Marked before the build: a build that fails is not tried again at the next showing.
    Initialized_QVRSTP_ini_Ribbon = true;
    const auto at = [](int index) -> QvrVirPRGCont* { return &MLT_COMM.ref(index, "MLT_COMM"); };
    // Each section's three settings: their bounds, then their descriptors, then their looks.
    const auto settings = descriptors::ribbonSettingRows();
    for (int n = 1; n <= 3; ++n) {
        const int first = 1003 + 4 * (n - 1);
        for (int k = 0; k < 3; ++k)
            descriptors::applyBounds(descriptors::rowFor(settings, first + k), at);
        for (int k = 0; k < 3; ++k)
            descriptors::applyParams(descriptors::rowFor(settings, first + k), at);
        for (int k = 0; k < 3; ++k)
            descriptors::applyLook(descriptors::rowFor(settings, first + k), at);
    }
    // Each section's assignment fields in the same passes, in the orders of the panel, with a turn
    // of the event loop after each section.
    const auto fields = descriptors::ribbonAssignmentRows();
    const auto places = descriptors::ribbonAssignmentPlacement();
    const auto fieldRow = [&](int index) -> const descriptors::SetContRow& {
        return *std::find_if(fields.begin(), fields.end(), [index](const auto& r) { return r.index == index; });
    };
    const auto placeRow = [&](int index) -> const descriptors::PlacementRow& {
        return *std::find_if(places.begin(), places.end(), [index](const auto& r) { return r.index == index; });
    };
    platform::LoopTurns turns(nullptr);
    for (int n = 1; n <= 3; ++n) {
        const int b = 10 * (10 + n);
        for (int offset : {0, 2, 3, 6, 4, 5})
            placeBounds(MLT_COMM.ref(b + offset, "MLT_COMM"), placeRow(b + offset));
        for (int offset : {0, 2, 3, 4, 5, 6})
            describe(MLT_COMM, "MLT_COMM", std::span(&fieldRow(b + offset), 1));
        for (int offset : {0, 2, 3, 6, 4, 5})
            placeLooks(MLT_COMM.ref(b + offset, "MLT_COMM"), placeRow(b + offset));
        turns.yield();
    }
}

void Initialize_QVRSTP_IF_Zone()
{
    // The strip's controls are placed in this order (a missing control ends the placement there,
    // and those before it keep theirs): 2 and 3 whole, the bounds of the middle block, then its
    // looks, 37 and 38 whole, and "Single Pad", described again with its place, last.
    constexpr std::array<int, 19> kBoundsOrder{4, 11, 12, 13, 14, 17, 18, 21, 19, 26, 28, 31, 33, 36, 34, 35, 93, 5, 95};
    constexpr std::array<int, 19> kLooksOrder{4, 11, 12, 13, 14, 17, 18, 19, 21, 26, 28, 31, 33, 36, 34, 35, 93, 5, 95};
    const auto rows = descriptors::zoneStripPlacement();
    auto row = [&](int n) -> const descriptors::PlacementRow& {
        return *std::find_if(rows.begin(), rows.end(), [n](const auto& r) { return r.index == n; });
    };
    auto bounds = [&](int n) { placeBounds(MLT_ZONE.ref(n, "MLT_ZONE"), row(n)); };
    auto looks = [&](int n) { placeLooks(MLT_ZONE.ref(n, "MLT_ZONE"), row(n)); };
    auto whole = [&](int n) { place(MLT_ZONE, "MLT_ZONE", std::span(&row(n), 1)); };
    whole(2);
    whole(3);
    for (int n : kBoundsOrder)
        bounds(n);
    for (int n : kLooksOrder)
        looks(n);
    whole(37);
    whole(38);
    for (const auto& r : descriptors::zoneRows())
        if (r.index == 96)
            describe(MLT_ZONE, "MLT_ZONE", std::span(&r, 1));
    whole(96);
}

void Initialize_QVRSTP_IF_riff()
{
    // In passes: the bounds of a run of rows, then their looks (the first thirteen rows, then
    // 274-275, 276, the five key entries, and each outside entry alone).
    const std::span<const descriptors::PlacementRow> rows = descriptors::riffPagePlacement();
    const std::size_t runs[] = {13, 2, 1, 5, 1, 1, 1, 1, 1, 1, 1};
    std::size_t first = 0;
    for (std::size_t n : runs) {
        const std::span<const descriptors::PlacementRow> run = rows.subspan(first, std::min(n, rows.size() - first));
        for (const auto& r : run)
            placeBounds(MLT_RIFF.ref(r.index, "MLT_RIFF"), r);
        for (const auto& r : run)
            placeLooks(MLT_RIFF.ref(r.index, "MLT_RIFF"), r);
        first += run.size();
    }
    // Rows past the runs (none in the table) are placed one by one.
    place(MLT_RIFF, "MLT_RIFF", rows.subspan(first));
}

bool SelectOverrideChain(Int mode, Int chain)
{
    if (mode != 601 && mode != 602)
        return false;
    MLT_MFX.ref(mode == 601 ? 3162 : 3164, "MLT_MFX").PutValue(0, 0, chain);
    return true;
}

void FinishMakeNRPNS() {}

} // namespace New_SetupModule
