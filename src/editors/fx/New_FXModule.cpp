#include "editors/fx/New_FXModule.h"

#include "controls/ControlLog.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/FXWinAccess.h"
#include "editors/fx/New_FXModuleMods.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include <array>
#include <memory>
#include <new>

namespace New_FXModule {

namespace {

namespace D = Declaration_Module;

constexpr Int kBoxRows = 17, kBuiltBoxes = 16, kParameters = kBoxParameters;
constexpr Int kBoxWidth = 80, kBoxHeight = 78;
constexpr Int kGroupBox = 1, kGroupFunction = 3, kGroupLfoAsr = 5;

std::array<std::array<std::unique_ptr<QvrVirPRGCont>, kParameters>, kBoxRows> g_box;
std::array<std::unique_ptr<QvrVirPRGCont>, kFunctionControls> g_fun;

// A fresh control in the slot; an existing one is reset in place so pointers stay valid.
QvrVirPRGCont& fresh(std::unique_ptr<QvrVirPRGCont>& slot)
{
    if (slot) {
        QvrVirPRGCont* p = slot.get();
        p->~QvrVirPRGCont();
        new (p) QvrVirPRGCont();
    } else {
        slot = std::make_unique<QvrVirPRGCont>();
    }
    return *slot;
}

FXChainClass& currentChain()
{
    const Int chain = ObjectModule::Cur_Chain;
    if (chain < 0 || chain >= D::kFXChainSlots)
        throw platform::OutOfBoundsException("FX chain position " + std::to_string(chain));
    return D::MtnChain[static_cast<std::size_t>(chain)]();
}

// ---- the function, LFO and ASR rows ----
struct FunRow {
    Int index;
    const char* caption;
    Int min, max, left, top, width, height, backStyle, paramType, param, group, cntType, labWidth, align;
    bool bevel;
    Int sliderSize;
};

std::vector<FunRow> functionRows()
{
    std::vector<FunRow> rows;
    // Function generators 1-4 in rows 50 apart: input a (112-115), input b (116-119), function
    // (120-123), set up in index order.
    for (Int k = 0; k < 4; ++k)
        rows.push_back({112 + k, "", 0, 998, 170, 26 + 50 * k, 130, 18, 1, 567, 36 + 4 * k, kGroupFunction, 0, 130, 1,
                        false, 0});
    for (Int k = 0; k < 4; ++k)
        rows.push_back({116 + k, "", 0, 998, 330, 26 + 50 * k, 130, 18, 1, 567, 37 + 4 * k, kGroupFunction, 0, 130, 1,
                        false, 0});
    for (Int k = 0; k < 4; ++k)
        rows.push_back({120 + k, "", 0, 69, 480, 26 + 50 * k, 130, k == 0 ? 20 : 18, 1, 0, 35 + 4 * k, kGroupFunction, 0,
                        130, 1, false, 0});
    return rows;
}

std::vector<FunRow> lfoRows()
{
    std::vector<FunRow> rows;
    for (Int k = 0; k < 2; ++k) {
        const Int i = 8 * k, dy = 100 * k;
        rows.push_back({4 + i, "Rate Control", 0, 998, 250, 50 + dy, 196, 24, 2, 567, 98, kGroupLfoAsr, 0, 120, 1, false, 0});
        rows.push_back({5 + i, "Min Rate", 0, 184, 86, 24 + dy, 70, 77, 2, 0, 96, kGroupLfoAsr, 3, 60, 0, false, 100});
        rows.push_back({6 + i, "Max Rate", 0, 184, 166, 24 + dy, 70, 77, 2, 0, 97, kGroupLfoAsr, 3, 60, 0, false, 100});
        rows.push_back({7 + i, "Phase", 0, 3, 470, 20 + dy, 196, 24, 2, 0, 100, kGroupLfoAsr, 2, 50, 1, true, 100});
        rows.push_back({8 + i, "Shape", 0, 59, 250, 20 + dy, 196, 24, 2, 0, 99, kGroupLfoAsr, 0, 120, 1, false, 0});
    }
    return rows;
}

std::vector<FunRow> asrRows()
{
    std::vector<FunRow> rows;
    for (Int k = 0; k < 2; ++k) {
        const Int i = 8 * k, dy = 90 * k, p = 5 * k;
        rows.push_back({20 + i, "Trigger", 0, 998, 80, 23 + dy, 110, 32, 2, 567, 86 + p, kGroupLfoAsr, 0, 110, 0, true, 0});
        rows.push_back({21 + i, "Mode", 0, 2, 80, 59 + dy, 72, 32, 2, 0, 87 + p, kGroupLfoAsr, 0, 72, 0, true, 0});
        rows.push_back({22 + i, "Delay", 0, 249, 240, 25 + dy, 60, 80, 2, 0, 88 + p, kGroupLfoAsr, 3, 60, 0, false, 0});
        rows.push_back({23 + i, "Attack", 0, 249, 310, 25 + dy, 60, 80, 2, 0, 89 + p, kGroupLfoAsr, 3, 60, 0, false, 0});
        rows.push_back({25 + i, "Release", 0, 249, 380, 25 + dy, 60, 80, 2, 0, 90 + p, kGroupLfoAsr, 3, 60, 0, false, 0});
    }
    return rows;
}

void setUp(const std::vector<FunRow>& rows)
{
    for (const FunRow& r : rows)
        g_fun[std::size_t(r.index)]->InitBounds(r.left, r.top, r.width, r.height, true, r.backStyle);
    for (const FunRow& r : rows)
        g_fun[std::size_t(r.index)]->InitParams(r.index, r.caption, controls::kFxModulation, r.min, r.max, 0, 5555,
                                                r.paramType, r.param, r.group, 1111);
    for (const FunRow& r : rows)
        g_fun[std::size_t(r.index)]->InitApear(r.cntType, r.labWidth, r.align, r.bevel, true, r.sliderSize);
}

// Every value change sent or written into the chain marks it changed, also one made with the
// keys or a value menu, which no press on the rack marks: unmarked, closing the editor asked
// nothing and the edit was left unwritten.
void markChanged() { FX_Module::FXCHANGED = true; }

// ---- the domains ----
class FxDomain : public controls::ParameterDomain {
public:
    void route(QvrVirPRGCont& c, const controls::RouteCall& call) override
    {
        using controls::Route;
        switch (call.route) {
        case Route::FX_ValueChanged:
            FX_ValueChanged(c, call.chain, call.box, call.param, call.value, call.exceptionCode);
            return;
        case Route::FX_ShowMenu:
            FX_ShowMenu(c, call.chain, call.box, call.param, call.dx, call.dy);
            return;
        default: return; // the empty release and contextual-click hooks
        }
    }
    std::optional<Int> readValue(const QvrVirPRGCont& c, const controls::ValueQuery& q) override
    {
        using controls::Source;
        switch (q.source) {
        case Source::QVR_FXR: {
            const Int box = c.BoxNo;
            if (box < 0 || box >= kBoxes || q.index < 0 || q.index >= kBoxParameters)
                return std::nullopt;
            return QVR_FXR[std::size_t(box)][std::size_t(q.index)];
        }
        case Source::QVR_FXF:
            if (q.index < 0 || q.index >= kFunctionControls)
                return std::nullopt;
            return QVR_FXF[std::size_t(q.index)];
        default: return std::nullopt;
        }
    }
};

class CatalogueAdapter : public controls::FxCatalogue {
public:
    std::optional<controls::FxParameter> parameter(Int algorithm, Int index) override
    {
        const FX_Alg_Class* cat = FXALGModule::FX_Alg_Obj.get();
        if (!cat || index < 0 || index >= cat->recordCount(algorithm))
            return std::nullopt;
        controls::FxParameter p;
        p.name = cat->get_Param_Name(algorithm, index);
        p.min = cat->get_Param_Min(algorithm, index);
        p.max = cat->get_Param_Max(algorithm, index);
        p.displayType = cat->get_Param_DisplayType(algorithm, index);
        p.unitType = cat->get_Param_UnitType(algorithm, index);
        return p;
    }
};

} // namespace

QvrVirPRGCont* QVRFXR(Int box, Int parameter)
{
    if (box < 0 || box >= kBoxRows || parameter < 0 || parameter >= kParameters)
        return nullptr;
    return g_box[std::size_t(box)][std::size_t(parameter)].get();
}

QvrVirPRGCont* QVRFXF(Int index)
{
    if (index < 0 || index >= kFunctionControls)
        return nullptr;
    return g_fun[std::size_t(index)].get();
}

Cell boxCell(Int p)
{
    auto x = [](Int k) { return 28 + 80 * k; };
    if (p < 10)
        return {x(p + 2), 14};
    // Rows of thirteen from slot 10: the row's first two slots share the left-most cell.
    const Int row = (p - 10) / 13 + 1;
    const Int first = 10 + 13 * (row - 1);
    const Int k = p == first ? 0 : p - first - 1;
    return {x(k), 14 + 90 * row};
}

void Initialize_QVRFX()
{
    // Made, set up and placed without letting events run between, as the function controls are:
    // a rack drawn mid-build would find box controls with no size, domain or place yet.
    for (Int b = 0; b < kBuiltBoxes; ++b) {
        for (Int p = 0; p < kParameters; ++p) {
            QvrVirPRGCont& c = fresh(g_box[std::size_t(b)][std::size_t(p)]);
            c.InitFXR(b, p, kBoxWidth, kBoxHeight);
            const Cell cell = boxCell(p);
            c.Left = cell.left;
            c.Top = cell.top;
        }
    }
    Initialize_QVRFXM();
    InitializeQVRFXF();
}

void InitializeQVRFXF()
{
    // Made and set up in one go, without letting events run between: a page drawn in between
    // would find controls with no size and no domain yet.
    for (Int i = 4; i <= 33; ++i)
        fresh(g_fun[std::size_t(i)]);
    for (Int i = 112; i <= 123; ++i)
        fresh(g_fun[std::size_t(i)]);
    setUp(functionRows());
    setUp(lfoRows());
    setUp(asrRows());
}

namespace {
// A base too short for the settings is refused before any of them is taken: read as far as it
// goes, the pages would show part of this chain's settings beside part of the one before.
void needBase(const platform::ByteBuffer& base)
{
    if (base.size() < 50)
        throw platform::FormatException("FX chain base of " + std::to_string(base.size()) +
                                        " bytes has no function, LFO and ASR settings");
}
} // namespace

void APL_FX_LFO(const platform::ByteBuffer& base)
{
    needBase(base);
    for (Int i : {4, 5, 6, 7, 8, 12, 13, 14, 15, 16})
        QVR_FXF[std::size_t(i)] = base.byte(std::size_t(i));
}

void APL_FX_ASR(const platform::ByteBuffer& base)
{
    needBase(base);
    for (Int i : {20, 21, 22, 23, 25, 28, 29, 30, 31, 33})
        QVR_FXF[std::size_t(i)] = base.byte(std::size_t(i));
}

void APL_FXFUN(const platform::ByteBuffer& base)
{
    needBase(base);
    for (Int k = 1; k <= 4; ++k) {
        QVR_FXF[std::size_t(111 + k)] = base.byte(std::size_t(32 + 4 * k));
        QVR_FXF[std::size_t(115 + k)] = base.byte(std::size_t(33 + 4 * k));
        QVR_FXF[std::size_t(119 + k)] = base.byte(std::size_t(31 + 4 * k));
    }
}

std::optional<std::pair<Int, Int>> boxAddress(Int chain, Int layer)
{
    if (chain >= 0 && chain <= 31)
        return std::pair<Int, Int>{8, layer};
    if (chain == 32)
        return std::pair<Int, Int>{7, 0};
    if (chain == 33)
        return std::pair<Int, Int>{7, 1};
    if (chain == 35)
        return std::pair<Int, Int>{7, 3};
    return std::nullopt;
}

void FX_ValueChanged(QvrVirPRGCont& control, Int chain, Int box, Int index, Int value, Int)
{
    switch (control.Group) {
    case kGroupBox: {
        if (box < 0 || box >= kBoxes || index < 0 || index >= kBoxParameters)
            throw platform::OutOfBoundsException("FX box " + std::to_string(box) + " parameter " +
                                                 std::to_string(index));
        const auto address = boxAddress(chain, D::CUR_LAYER);
        if (!address) {
            // A chain without a message address cannot take the edit: the control goes back to
            // the value the instrument holds, so it never shows a value that was not sent.
            controls::logLine("FX chain " + std::to_string(chain) + " has no parameter address; box " +
                              std::to_string(box + 1) + " parameter " + std::to_string(index) + " not sent");
            FXM_Update(control, box, index);
            return;
        }
        QVR_FXR[std::size_t(box)][std::size_t(index)] = value;
        // Every edit marks the chain changed: unmarked, closing the editor would leave the edited
        // chain unwritten without asking.
        markChanged();
        NRPN_Module::Send_NRPN_ChainAny(D::CUR_CHANNEL, address->first, address->second, 4, box, index, value);
        FXM_Update(control, box, index);
        return;
    }
    case kGroupFunction:
        if (index < 0 || index >= kFunctionControls)
            throw platform::OutOfBoundsException("FX function control " + std::to_string(index));
        QVR_FXF[std::size_t(index)] = value;
        currentChain().UpdChain(control.Param, value, 0);
        markChanged();
        FXM_Update(control, box, index);
        return;
    case kGroupLfoAsr:
        if (index < 0 || index >= kFunctionControls)
            throw platform::OutOfBoundsException("FX LFO or ASR control " + std::to_string(index));
        QVR_FXF[std::size_t(index)] = value;
        currentChain().UpdChain(index, value, 0);
        markChanged();
        FXM_Update(control, box, index);
        return;
    default: return;
    }
}

void FX_ShowMenu(QvrVirPRGCont& control, Int chain, Int, Int index, Int dx, Int dy)
{
    if (control.Group == 7) {
        // A modulation-row control of this class has the same menus as the rows' own cells.
        if (FXMOD_RowMenu(control.Param, control.Max, index, dx, dy))
            FXM_Update(control, chain, index);
        return;
    }
    auto& pop = ProgramPageHooks::hooks().PopMenuLayerPar;
    Int layer = 0, parameter = 0;
    if (control.Group == kGroupFunction) {
        if (index < 112 || index > 123)
            return;
        parameter = index;
    } else if (control.Group == kGroupLfoAsr) {
        layer = D::CUR_LAYER;
        parameter = control.Param;
    } else {
        return; // box parameters have no value menu
    }
    if (!pop) {
        controls::logLine("the layer value menus are not installed");
        return;
    }
    ProgramPageHooks::ScreenPoint at = ProgramPageHooks::cursor();
    at.x += dx;
    at.y += dy;
    const auto chosen = pop(layer, parameter, control.Min, control.Max, at);
    if (chosen && *chosen != 999)
        control.PutValue(0, 0, *chosen);
}

void FXM_Update(QvrVirPRGCont& control, Int box, Int n) { refreshFxControl(control.Group, control.Param, box, n); }

void refreshFxControl(Int group, Int columnCode, Int box, Int n)
{
    switch (group) {
    case kGroupBox:
        FXWinAccess::redrawBoxParameter(box, n);
        return;
    case kGroupFunction:
    case kGroupLfoAsr:
        // The FX modulation window's page that shows it, while the window is open.
        FXModPages_SetValueF(group, n);
        return;
    case 7: // a modulation row's cell
        FXModRow_Update(columnCode, n);
        return;
    default: return;
    }
}

void FX_Par_MouseUp(Int, Int, Int, Int) {}
void FX_RightClick(Int, Int, Int) {}

void installDomains()
{
    auto domain = std::make_shared<FxDomain>();
    controls::setDomain(controls::kFxBox, domain);
    controls::setDomain(controls::kFxModulation, domain);
    controls::setFxCatalogue(std::make_shared<CatalogueAdapter>());
    FunctionControls functions;
    functions.control = [](Int index) { return QVRFXF(index); };
    functions.rebuild = [] { InitializeQVRFXF(); };
    functions.apply = [](Int page, const platform::ByteBuffer& image) {
        // 1 the LFOs, 2 the functions, 3 the ASRs.
        if (page == 1)
            APL_FX_LFO(image);
        else if (page == 2)
            APL_FXFUN(image);
        else if (page == 3)
            APL_FX_ASR(image);
    };
    setFunctionControls(std::move(functions));
}

} // namespace New_FXModule
