#include "editors/program/New_ProgramModule.h"

#include "controls/ControlSlots.h"
#include "editors/program/ProgCommExtraModule.h"

#include "model/ViewHub.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "editors/organ/Zv_BoundsModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"
#include "tables/LayerBoundsModule.h"
#include "model/VP_Module.h"
#include "midi/Write_Module.h"

#include <memory>
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <new>
#include <string>

namespace New_ProgramModule {

LayerCache PRG_LAY{};
std::array<std::array<Int, kCommonSlots>, kChannels> PRG_COM{};
std::array<std::array<Int, kOrganCacheSlots>, kChannels> PRG_Zuv{};
LayerLimit PRG_LAY_MIN_2{}, PRG_LAY_MAX_2{}, PRG_LAY_MIN_218{}, PRG_LAY_MAX_218{}, PRG_LAY_MAX_278{}, PRG_LAY_MAX_279{};
std::array<Int, kChannels> PRG_COM_MAX_86{}, PRG_COM_MAX_87{}, PRG_Zuv_MAX_8{};
bool Initialize_QVRLAY_STD_OK = false;
bool Initialize_QVRLAY_Zuv_OK = false;

namespace {

// One control set (stable objects: a rebuild resets each control in place).
template <int N>
using ControlSet = controls::ControlSlots<N>;

ControlSet<kLayerSlots> g_layer;
ControlSet<kCommonSlots> g_common;
ControlSet<kOrganSlots> g_organ;
// The key target before the mouse has been over any control: made anew by each build.
std::unique_ptr<QvrVirPRGCont> g_blankKeyTarget;

auto layerAt = [](int slot) { return g_layer.at(slot); };
auto commonAt = [](int slot) { return g_common.at(slot); };

void setGroups(QvrVirPRGCont* (*at)(Int), std::initializer_list<Int> indexes, Int group, const char* set)
{
    for (Int s : indexes) {
        QvrVirPRGCont* c = at(s);
        if (!c)
            throw platform::NilObjectException(std::string("no control ") + set + "(" + std::to_string(s) + ")");
        c->Group = group;
    }
}
void setLayerGroups(std::initializer_list<Int> indexes, Int group) { setGroups(&QVRLAY, indexes, group, "QVRLAY"); }
void setCommonGroups(std::initializer_list<Int> indexes, Int group) { setGroups(&QVRCOM, indexes, group, "QVRCOM"); }

void checkChannel(Int channel)
{
    if (channel < 0 || channel >= kChannels)
        throw platform::OutOfBoundsException("channel " + std::to_string(channel));
}
void checkIndex(Int index, Int size, const char* what)
{
    if (index < 0 || index >= size)
        throw platform::OutOfBoundsException(std::string(what) + " " + std::to_string(index));
}

// The program-level modulators that "Globals" shows, and the layer controls they replace.
constexpr Int kProgramModulators[] = {61, 62, 63, 64, 65, 68, 78, 69, 79, 67, 77, 72, 73, 71, 75, 74};
constexpr Int kReplacedLayerControls[] = {91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 117, 121, 115, 119, 123};

// The standard group codes of the shared controls.
void writeStandardGroups()
{
    setCommonGroups({84, 86, 87, 90, 91, 96, 108, 176, 177, 83, 95, 107, 186, 187}, 122);
    descriptors::applyRows(std::span(&descriptors::globalsRow(), 1), commonAt);
    setCommonGroups({72, 73, 71, 75, 74}, 124);
    setCommonGroups({68, 78, 69, 79, 67, 77}, 120);
    setCommonGroups({61, 62}, 117);
    setCommonGroups({63, 64, 65}, 118);
    setLayerGroups({112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123}, 351);
    setLayerGroups({86, 87}, 317);
    setLayerGroups({88, 89, 90}, 319);
    setLayerGroups({91, 92}, 317);
    setLayerGroups({93, 94, 95}, 321);
    setLayerGroups({96, 97, 98, 99, 100}, 359);
    setLayerGroups({101, 102, 103, 104, 105}, 362);
}

// The organ window's group codes of the same controls.
void writeOrganGroups()
{
    setCommonGroups({83, 84, 86, 87, 90, 91, 95, 96, 107, 108, 176, 177, 186, 187}, 121);
    setCommonGroups({71, 72, 73, 74, 75}, 123);
    setCommonGroups({67, 68, 69, 77, 78, 79}, 119);
    setCommonGroups({61, 62}, 115);
    setCommonGroups({63, 64, 65}, 116);
    setLayerGroups({112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123}, 349);
    setLayerGroups({86, 87, 91, 92}, 311);
    setLayerGroups({88, 89, 90}, 313);
    setLayerGroups({93, 94, 95}, 315);
    setLayerGroups({96, 97, 98, 99, 100}, 357);
    setLayerGroups({101, 102, 103, 104, 105}, 361);
}

// Controls read their values and limits from the caches; their events go to the dispatch of the
// program pages, which logs until the pages' handlers are installed.
class ProgramDomain : public controls::ParameterDomain {
public:
    explicit ProgramDomain(Int domainType) : domainType_(domainType) {}

    void route(QvrVirPRGCont& control, const controls::RouteCall& call) override
    {
        using controls::Route;
        const Int ch = call.channel, l = call.layer, p = call.param, v = call.value;
        switch (call.route) {
        case Route::LAYR_ValueChanged: LAYR_ValueChanged(ch, l, p, v); return;
        case Route::LAYR_ValueChangedM: LAYR_ValueChangedM(ch, l, call.block, call.field, v); return;
        case Route::LAYR_ShowMenu: LAYR_ShowMenu(ch, l, p, call.dx, call.dy); return;
        case Route::LAYR_Par_MouseUp: LAYR_Par_MouseUp(ch, l, p, v); return;
        case Route::LAYR_RightClick: LAYR_RightClick(ch, l, p); return;
        case Route::FXSelect_ShowMe:
            ProgramPageHooks::call(ProgramPageHooks::hooks().FXSelect_ShowMe, "the FX chain selector", call.mode, ch,
                                   l, v);
            return;
        case Route::PCMN_ValueChanged: PCMN_ValueChanged(ch, p, v); return;
        case Route::PCMN_ShowMenu: PCMN_ShowMenu(ch, p, call.dx, call.dy); return;
        case Route::PCMN_Par_MouseUp: PCMN_Par_MouseUp(ch, p, v); return;
        case Route::PCMN_RightClick: PCMN_RightClick(ch, p); return;
        case Route::ZuvL_ValueChanged: ZuvL_ValueChanged(ch, p, v, call.send); return;
        case Route::ZuvL_ShowMenu: ZuvL_ShowMenu(ch, p, call.dx, call.dy); return;
        case Route::ZuvL_Par_MouseUp: ZuvL_Par_MouseUp(ch, p, v); return;
        case Route::ZuvL_RightClick: ZuvL_RightClick(ch, p); return;
        case Route::Send_NRPN_VPT:
            ProgramPageHooks::call(ProgramPageHooks::hooks().Send_NRPN_VPT, "the info page's sender", ch, p, v);
            return;
        case Route::EXTRA_ValueChanged: ProgCommExtraModule::EXTRA_ValueChanged(control, ch, l, p, v); return;
        case Route::EXTRA_ShowMenu: ProgCommExtraModule::EXTRA_ShowMenu(control, l, p, call.dx, call.dy); return;
        default:
            // The arpeggiator (Group 470) has a page module of its own.
            if (control.Group == 470)
                if (auto* arp = controls::domain(controls::kArpeggiatorGroup)) {
                    arp->route(control, call);
                    return;
                }
            controls::logLine(std::string("program pages: ") + controls::routeName(call.route) + " of control " +
                              std::to_string(control.xIndex) + " belongs to another page");
            return;
        }
    }

    std::optional<Int> readValue(const QvrVirPRGCont& c, const controls::ValueQuery& q) override
    {
        if (q.source == controls::Source::ARP_VAL)
            if (auto* arp = controls::domain(controls::kArpeggiatorGroup))
                return arp->readValue(c, q);
        if (q.channel < 0 || q.channel >= kChannels || q.index < 0)
            return std::nullopt;
        const auto ch = static_cast<size_t>(q.channel);
        switch (q.source) {
        case controls::Source::PRG_LAY:
            if (q.layer < 0 || q.layer >= kCacheLayers || q.index >= kLayerSlots)
                return std::nullopt;
            return PRG_LAY[ch][static_cast<size_t>(q.layer)][static_cast<size_t>(q.index)];
        case controls::Source::PRG_COM:
            if (q.index >= kCommonSlots)
                return std::nullopt;
            return PRG_COM[ch][static_cast<size_t>(q.index)];
        case controls::Source::PRG_Zuv:
            if (q.index >= kOrganCacheSlots)
                return std::nullopt;
            return PRG_Zuv[ch][static_cast<size_t>(q.index)];
        case controls::Source::LayerPedal: {
            // The pedal controls show the edit buffer's pedal table, which the dispatch writes.
            const auto& program = Program_Banks_Module::MtnEDIT[ch];
            if (!program)
                throw platform::NilObjectException("the edit buffer of channel " + std::to_string(q.channel) +
                                                   " holds no program: its pedal values cannot be read");
            if (q.layer < 0 || q.layer >= MtnProgClass::kLayerSlots || q.index < 22 || q.index > 27)
                return std::nullopt;
            return program->LAY_X[static_cast<size_t>(q.layer)].PED_VALUE[static_cast<size_t>(q.index)];
        }
        default:
            return std::nullopt;
        }
    }

    std::optional<Int> readLimit(controls::Limit limit, Int channel, Int layer) override
    {
        if (channel < 0 || channel >= kChannels)
            return std::nullopt;
        const auto ch = static_cast<size_t>(channel);
        auto perLayer = [&](const LayerLimit& t) -> std::optional<Int> {
            if (layer < 0 || layer >= kCacheLayers)
                return std::nullopt;
            return t[ch][static_cast<size_t>(layer)];
        };
        switch (limit) {
        case controls::Limit::PRG_LAY_MIN_2: return perLayer(PRG_LAY_MIN_2);
        case controls::Limit::PRG_LAY_MAX_2: return perLayer(PRG_LAY_MAX_2);
        case controls::Limit::PRG_LAY_MIN_218: return perLayer(PRG_LAY_MIN_218);
        case controls::Limit::PRG_LAY_MAX_218: return perLayer(PRG_LAY_MAX_218);
        case controls::Limit::PRG_LAY_MAX_278: return perLayer(PRG_LAY_MAX_278);
        case controls::Limit::PRG_LAY_MAX_279: return perLayer(PRG_LAY_MAX_279);
        case controls::Limit::PRG_COM_MAX_87: return PRG_COM_MAX_87[ch];
        case controls::Limit::PRG_Zuv_MAX_8: return PRG_Zuv_MAX_8[ch];
        }
        return std::nullopt;
    }

    QvrVirPRGCont* control(Int index) override
    {
        switch (domainType_) {
        case controls::kLayer: return QVRLAY(index);
        case controls::kCommon: return QVRCOM(index);
        case controls::kOrganLayer: return QVRZuv(index);
        default: return nullptr;
        }
    }

private:
    Int domainType_;
};

} // namespace

void makeCommonControls(Int first, Int last)
{
    if (first < 0 || last >= kCommonSlots || first > last)
        throw platform::OutOfBoundsException("program-common slots " + std::to_string(first) + ".." +
                                             std::to_string(last));
    g_common.makeRange(first, last);
}

QvrVirPRGCont* QVRLAY(Int slot) { return g_layer.at(slot); }
QvrVirPRGCont* QVRCOM(Int slot) { return g_common.at(slot); }
QvrVirPRGCont* QVRZuv(Int slot) { return g_organ.at(slot); }
QvrVirPRGCont& layerControl(Int slot) { return g_layer.ref(slot, "QVRLAY"); }
QvrVirPRGCont& commonControl(Int slot) { return g_common.ref(slot, "QVRCOM"); }
QvrVirPRGCont& organControl(Int slot) { return g_organ.ref(slot, "QVRZuv"); }

void Initialize_QVRCOM()
{
    using namespace LayerBoundsModule;
    g_blankKeyTarget = std::make_unique<QvrVirPRGCont>();
    controls::QVRACT = g_blankKeyTarget.get();
    g_common.makeRange(0, 300);
    Switch_FXCom_ControlStype(0, commonAt);
    Initialize_commonCOMM(commonAt);
    Initialize_commonLFO(commonAt);
    descriptors::setKnobType(commonAt, 72, 1);
    descriptors::setKnobType(commonAt, 73, 1);
    Initialize_commonASR(commonAt);
    Initialize_commonFUN(commonAt);
    // The intonation map, key and arpeggiator preset (400-402).
    ProgCommExtraModule::Initialize_commonEXTRA();
    descriptors::applyRows(descriptors::commonOwnRows(), commonAt);
    for (int ch = 0; ch < kChannels; ++ch) {
        PRG_COM_MAX_86[ch] = commonControl(86).Max;
        PRG_COM_MAX_87[ch] = commonControl(87).Max;
    }
    // Every channel's info-page object, which the modulation names and menus read.
    VP_Module::Initialize_INFOVP();
    descriptors::applyRows(descriptors::infoPageRows(), commonAt);
}

void Initialize_QVRLAY()
{
    using namespace LayerBoundsModule;
    // Every control is made anew in the standard layout, so neither layout flag may say that the
    // organ layout is in place (after a restart it would otherwise block the next organ program).
    Initialize_QVRLAY_STD_OK = true;
    Initialize_QVRLAY_Zuv_OK = false;
    // Built without yielding to the event loop between the controls: a paint or timer handled in
    // such a turn would meet a set only part-made, failing on a slot not yet made (at start-up)
    // or setting a control of the last run that is about to be replaced (at a restart). The same
    // holds for the block numbers and the limit tables below.
    g_layer.makeRange(0, 340);
    for (Int block = 0; block < 4; ++block)
        g_layer.makeRange(400 + 100 * block, 413 + 100 * block);

    Initialize_LayerLayer(layerAt);
    Initialize_LayerKeymap(layerAt);
    Initialize_LayerASR(layerAt);
    // The builder's own rows, block by block, each block in three passes.
    descriptors::applyRowsInThreePasses(descriptors::layerAlgorithmRows(), layerAt);
    descriptors::applyRowsInThreePasses(descriptors::envelopeRows(0), layerAt);
    descriptors::applyRowsInThreePasses(descriptors::ampLevel7Rows(), layerAt);
    descriptors::applyRowsInThreePasses(descriptors::envelopeRows(1), layerAt);
    descriptors::applyRowsInThreePasses(descriptors::envelopeRows(2), layerAt);
    Initialize_LayerLFO(layerAt);
    descriptors::applyRowsInThreePasses(descriptors::velocityKeyZoneRows(), layerAt);
    Initialize_LayerFUN(layerAt);
    Initialize_LayerECNT(layerAt);
    Initialize_LayerOUT(layerAt);
    Initialize_LayerLFX(layerAt);
    descriptors::setKnobType(layerAt, 278, 1);
    descriptors::setKnobType(layerAt, 279, 1);
    descriptors::setKnobType(layerAt, 323, 1);
    descriptors::setKnobType(layerAt, 326, 2);
    Initialize_LayerQuiron(layerAt);
    Initialize_LayerDSP(layerAt);
    // Function choices of the four algorithm blocks: their changes re-caption the blocks.
    layerControl(185).Group = 303;
    layerControl(201).Group = 305;
    layerControl(233).Group = 307;
    layerControl(249).Group = 309;
    for (Int block = 1; block < 4; ++block) {
        for (Int field = 0; field <= 10; ++field)
            layerControl(400 + 100 * block + field).MixP = block;
        layerControl(413 + 100 * block).MixP = block;
    }
    const QvrVirPRGCont& coarse = layerControl(218);
    const Int max278 = layerControl(278).Max;
    const Int max279 = layerControl(279).Max;
    for (int ch = 0; ch < kChannels; ++ch)
        for (int layer = 0; layer < 32; ++layer) {
            PRG_LAY_MIN_218[ch][layer] = coarse.Min;
            PRG_LAY_MAX_218[ch][layer] = coarse.Max;
            PRG_LAY_MAX_278[ch][layer] = max278;
            PRG_LAY_MAX_279[ch][layer] = max279;
        }
}

void Initialize_QVRZuv()
{
    // Built without yielding, like the layer set: an event handled in such a turn would meet an
    // organ set only part-made (failing on a slot not yet made, or setting a control of the last
    // run about to be replaced) or a channel whose drawbars have no limit yet.
    g_organ.makeRange(0, 100);
    Zv_BoundsModule::Initialize_zv_EQ();
    Zv_BoundsModule::Initialize_zv_DrawBars();
    Zv_BoundsModule::Initialize_zv_Misc();
    Zv_BoundsModule::Initialize_zv_Perc();
    for (int ch = 0; ch < kChannels; ++ch)
        PRG_Zuv_MAX_8[ch] = organControl(72).Max;
}

void Initialize_QVRLAY_STD()
{
    using namespace LayerBoundsModule;
    if (Initialize_QVRLAY_STD_OK)
        return;
    Initialize_commonCOMM(commonAt);
    Initialize_LayerKeymap(layerAt);
    Initialize_LayerLayer(layerAt);
    Initialize_LayerOUT(layerAt);
    Initialize_LayerDSP(layerAt);
    writeStandardGroups();
    // Set only once the whole layout is in place: set first, a failure above would leave the
    // shared controls half in the organ layout (organ captions, ranges and groups on the layer
    // pages) with the flag saying the standard one is done, and no later program would lay them
    // out again.
    Initialize_QVRLAY_STD_OK = true;
    Initialize_QVRLAY_Zuv_OK = false;
}

void Initialize_QVRLAY_Zuv()
{
    if (Initialize_QVRLAY_Zuv_OK)
        return;
    Zv_BoundsModule::Initialize_zv_Output();
    Zv_BoundsModule::Initialize_zv_ToneWheel();
    Zv_BoundsModule::Initialize_zv_DSP();
    writeOrganGroups();
    // Set only once the whole layout is in place: set first, a failure above would leave the
    // shared controls half in the organ layout with the flag saying it is done, and no later
    // organ program would lay them out again.
    Initialize_QVRLAY_Zuv_OK = true;
    Initialize_QVRLAY_STD_OK = false;
}

namespace {

// The program-level modulators or the layer's own ones, as the program's "Globals" switch says.
void showGlobals(bool on)
{
    for (Int i : kProgramModulators)
        commonControl(i).Visible = on;
    for (Int i : kReplacedLayerControls)
        layerControl(i).Visible = !on;
}

// The builders have made both shared sets.
bool sharedSetsMade() { return QVRLAY(0) && QVRCOM(0); }

bool isCurrentChannel(Int channel) { return channel == Declaration_Module::CUR_CHANNEL; }

} // namespace

void LayOutForShownProgram()
{
    const Int channel = Declaration_Module::CUR_CHANNEL;
    if (channel < 0 || channel >= kChannels || !sharedSetsMade())
        return;
    const auto ch = static_cast<size_t>(channel);
    if (Declaration_Module::Zuv_MODE[ch])
        Initialize_QVRLAY_Zuv();
    else
        Initialize_QVRLAY_STD();
    // The switch as the pages read it: the edit buffer's (the cache's value where there is none).
    const auto& program = Program_Banks_Module::MtnEDIT[ch];
    showGlobals(program ? program.get()->GlobalsON : PRG_COM[ch][100] == 1);
}

void PRG_COM_SET(Int channel, Int parameter, Int value)
{
    checkChannel(channel);
    checkIndex(parameter, kCommonSlots, "program-common parameter");
    const auto ch = static_cast<size_t>(channel);
    PRG_COM[ch][static_cast<size_t>(parameter)] = value;
    switch (parameter) {
    case 100:
        // The shared controls show the current channel's program; another channel's switch is
        // only kept, for when that channel is shown. Applied at once, a program received for a
        // channel in the background would hide or show modulators of the channel on screen, whose
        // pages would then show, and edit, the set its own program does not use.
        if (isCurrentChannel(channel))
            showGlobals(value == 1);
        break;
    case 176:
    case 177: {
        Int& max = parameter == 176 ? PRG_COM_MAX_86[ch] : PRG_COM_MAX_87[ch];
        if (value == 0)
            max = 120;
        else if (value == 1)
            max = 100;
        break;
    }
    default:
        break;
    }
}

void PRG_LAY_SET(Int channel, Int layer, Int parameter, Int value)
{
    checkChannel(channel);
    checkIndex(layer, kCacheLayers, "layer");
    checkIndex(parameter, kLayerSlots, "layer parameter");
    const auto ch = static_cast<size_t>(channel);
    const auto l = static_cast<size_t>(layer);
    auto& cache = PRG_LAY[ch][l];
    cache[static_cast<size_t>(parameter)] = value;
    switch (parameter) {
    case 76:
        cache[302] = value; // the OUTPUT page's second view of the level
        break;
    case 7: {
        // "XPose" (and, on standard programs, "Coarse") plus "Timbre Shift" stays in -128..127.
        PRG_LAY_MIN_2[ch][l] = -128 - value;
        PRG_LAY_MAX_2[ch][l] = 127 - value;
        if (Declaration_Module::Zuv_MODE[ch]) {
            PRG_LAY_MIN_218[ch][l] = -128;
            PRG_LAY_MAX_218[ch][l] = 127;
            break;
        }
        PRG_LAY_MIN_218[ch][l] = -128 - value;
        PRG_LAY_MAX_218[ch][l] = 127 - value;
        if (value + cache[218] > 127)
            cache[218] = 127 - value;
        if (value + cache[218] < -128)
            cache[218] = -128 - value;
        break;
    }
    case 290:
    case 291: {
        Int& max = parameter == 290 ? PRG_LAY_MAX_278[ch][l] : PRG_LAY_MAX_279[ch][l];
        if (value == 0)
            max = 120;
        else if (value == 1)
            max = 100;
        break;
    }
    default:
        break;
    }
}

Int commonShown(Int parameter, Int value) { return parameter == 53 ? -value : value; }

void APL_PrgCom(Int channel, const std::array<Int, 403>& v)
{
    checkChannel(channel);
    // Only the program the windows show lays the shared controls out: another channel's
    // program leaves them as the shown one needs them. Laid out for a program received in the
    // background, an organ program would put the organ layout's captions, ranges and groups on
    // the standard program on screen (and a standard one the reverse on an organ program).
    if (isCurrentChannel(channel))
        LayOutForShownProgram();
    auto set = [&](std::initializer_list<Int> params) {
        for (Int p : params)
            PRG_COM_SET(channel, p, v[static_cast<size_t>(p)]);
    };
    set({8, 37, 38, 40});
    PRG_COM_SET(channel, 53, commonShown(53, v[53]));
    set({55, 57, 58, 83, 84, 86, 87, 90, 91, 95, 96, 102, 103, 104, 105, 199, 107, 108, 176, 177, 186, 187, 100});
    set({61, 62, 63, 64, 65, 71, 72, 73, 74, 75, 67, 68, 69, 77, 78, 79});
    // Controller rows: values above 128 mean no controller ("NONE").
    for (Int p = 41; p <= 51; ++p)
        PRG_COM_SET(channel, p, v[static_cast<size_t>(p)] > 128 ? -1 : v[static_cast<size_t>(p)]);
    set({52});
}

void APL_StdLayer(Int channel, Int layer, const std::array<Int, 501>& v)
{
    checkChannel(channel);
    // A layer of the shown program may be shown on its own (the layer window opening on it),
    // without a common part since the channel's kind changed: left to the common part, it would
    // be shown in the layout of the kind shown before, with that kind's captions and ranges.
    if (isCurrentChannel(channel))
        LayOutForShownProgram();
    auto set = [&](Int p) { PRG_LAY_SET(channel, layer, p, v[static_cast<size_t>(p)]); };
    auto setRange = [&](Int first, Int last) {
        for (Int p = first; p <= last; ++p)
            set(p);
    };
    // The timbre shift first, so the ranges of "XPose" and "Coarse" follow it.
    set(7);
    setRange(0, 76);
    if (Declaration_Module::Zuv_MODE[static_cast<size_t>(channel)])
        PRG_LAY_SET(channel, layer, 2, v[2] - LayerIntClass::kOrganXposeOffset);
    for (Int p : {79, 80})
        set(p);
    setRange(83, 90);
    setRange(91, 95);
    setRange(101, 105);
    setRange(96, 100);
    for (Int p : {106, 107, 280, 281, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 320, 323, 325, 326})
        set(p);
    setRange(112, 144);
    for (Int p : {300, 301, 218})
        set(p);
    setRange(210, 217);
    setRange(219, 228);
}

void installDomains()
{
    for (Int d : {Int(controls::kCommon), Int(controls::kLayer), Int(controls::kOrganLayer)})
        controls::setDomain(d, std::make_shared<ProgramDomain>(d));
    // The virtual-parameter controls (200-300) send through the info page; the info page's own
    // editor may register a domain of its own, which is kept.
    if (!controls::domain(controls::kInfoPage))
        controls::setDomain(controls::kInfoPage, std::make_shared<ProgramDomain>(controls::kInfoPage));
}

void ProgramCacheViews::applyStdLayer(Int channel, Int layer, const std::array<Int, 501>& values)
{
    APL_StdLayer(channel, layer, values);
}
void ProgramCacheViews::applyProgramCommon(Int channel, const std::array<Int, 403>& values)
{
    APL_PrgCom(channel, values);
}
// A segment too short to decode is refused with the cache unchanged; the edit buffer's display
// goes on with its other steps.
void ProgramCacheViews::applyOrganLayer(Int channel, const platform::ByteBuffer& segment)
{
    try {
        APL_ZuvLayer(channel, segment);
    } catch (const platform::FormatException& e) {
        controls::logLine(std::string("organ segment of channel ") + std::to_string(channel) + ": " + e.what());
    }
}
void ProgramCacheViews::applyOrganLayerVP(Int channel, const platform::ByteBuffer& segment)
{
    try {
        APL_ZuvLayer_VP(channel, segment);
    } catch (const platform::FormatException& e) {
        controls::logLine(std::string("organ segment of channel ") + std::to_string(channel) + ": " + e.what());
    }
}

void installProgramViews()
{
    // The caches hear of every program shown, beside whatever windows are open.
    static ProgramCacheViews views;
    ViewHub<ProgramViews>::get().add(&views);
    // An algorithm saved under a new ID becomes the layer's algorithm through the layer page's
    // algorithm control, which takes only an ID within its range and then sends it as any edit.
    Write_Module::AlgorithmSavedAs = [](Int channel, Int layer, Int id) {
        if (QvrVirPRGCont* c = QVRLAY(300))
            c->PutValue(channel, layer, id);
    };
}

namespace {
// Every value of a channel table, one row at a time (the layer cache is too big for a copy).
template <typename Row, typename F>
bool everyRow(std::array<Row, kChannels>& table, F&& f)
{
    for (Row& row : table) {
        if constexpr (std::is_same_v<Row, std::array<std::array<Int, kLayerSlots>, kCacheLayers>>) {
            for (auto& layer : row)
                if (!f(layer))
                    return false;
        } else if (!f(row)) {
            return false;
        }
    }
    return true;
}
} // namespace

void clearValues()
{
    const auto zero = [](auto& row) {
        row.fill(0);
        return true;
    };
    everyRow(PRG_LAY, zero);
    everyRow(PRG_COM, zero);
    everyRow(PRG_Zuv, zero);
    PRG_LAY_MIN_2 = PRG_LAY_MAX_2 = PRG_LAY_MIN_218 = PRG_LAY_MAX_218 = PRG_LAY_MAX_278 = PRG_LAY_MAX_279 = {};
    PRG_COM_MAX_86 = PRG_COM_MAX_87 = PRG_Zuv_MAX_8 = {};
}

bool valuesClear()
{
    const auto zero = [](const auto& row) { return std::all_of(row.begin(), row.end(), [](Int v) { return v == 0; }); };
    return everyRow(PRG_LAY, zero) && everyRow(PRG_COM, zero) && everyRow(PRG_Zuv, zero);
}

void resetAll()
{
    g_layer.clear();
    g_common.clear();
    g_organ.clear();
    clearValues();
    Initialize_QVRLAY_STD_OK = false;
    Initialize_QVRLAY_Zuv_OK = false;
    if (controls::QVRACT == g_blankKeyTarget.get())
        controls::QVRACT = nullptr;
}

} // namespace New_ProgramModule
