// The modulation rows of the FX page module: build, chain applier, row follow-ups, menus, and
// the rows' paths of the value dispatch, the value menus and the refresh.
#include "editors/fx/New_FXModuleMods.h"
#include "editors/fx/New_FXModule.h"

#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "controls/Modul_Menus.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirFXMCont.h"
#include "editors/fx/FXHostPages.h"
#include "editors/fx/FXMODCon.h"
#include "editors/fx/FXMODWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FXChainViews.h"
#include "model/FXModRowCaches.h"
#include "model/ViewHub.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "platform/Timer.h"

#include <QCursor>

namespace New_FXModule {

std::array<std::unique_ptr<QvrVirFXMCont>, 151> QVRFXM;

namespace {

constexpr Int kNoChoice = 999;

// One column of a row: its place in the table, the cell's rectangle, range and look.
struct CellRow {
    Int base, column;
    const char* caption;
    Int left, topOffset, width, height;
    bool visible;
    Int min, max, kind, valueWidth, align;
    bool bevel;
};
// In the order the cells are built: box, parameter, source, adjust, depth.
constexpr CellRow kCells[] = {
    {0, 501, "", 16, 24, 180, 24, true, -1, -1, 0, 180, 1, true},
    {30, 502, "Parameter", 16, 56, 120, 36, false, 0, 2, 0, 120, 0, true},
    {90, 504, "Source", 146, 56, 120, 36, false, 0, 255, 0, 120, 0, true},
    {60, 503, "Adjust", 276, 10, 70, 80, false, 0, 2, 3, 100, 1, false},
    {120, 505, "Depth", 348, 10, 70, 80, false, 0, 2, 3, 100, 1, false},
};

FXChainClass* editedChain()
{
    const Int n = ObjectModule::Cur_Chain;
    if (n < 0 || n >= Declaration_Module::kFXChainSlots)
        return nullptr;
    auto& ref = Declaration_Module::MtnChain[std::size_t(n)];
    return ref ? &ref() : nullptr;
}

bool rowOk(Int row) { return row >= 0 && row < kModRows; }

// The box's number of parameters and algorithm, 0 for a box the chain does not hold.
Int parameterCount(const FXChainClass& chain, Int box)
{
    return box >= 0 && box < FXChainClass::kBoxes ? chain.NoOfBoxParam[std::size_t(box)] : 0;
}
Int algorithmOf(const FXChainClass& chain, Int box)
{
    return box >= 0 && box < FXChainClass::kBoxes ? chain.FXAlg[std::size_t(box)] : 0;
}

FXMODWin* openWindow()
{
    return Declaration_Module::FXMODWin_Win == 1 ? FXMODWin::existing() : nullptr;
}

FunctionControls& functionTable()
{
    static FunctionControls table;
    return table;
}

// The one deferred chain request.
struct ChainRequest {
    platform::Timer timer{nullptr, 100, platform::Timer::Mode::Off};
    bool pending = false;
    bool viaTransferWindow = false;
};
ChainRequest& chainRequest()
{
    static ChainRequest* request = [] {
        auto* r = new ChainRequest; // lives for the run, like the other shared timers
        r->timer.setAction([] { flushChainRequest(); });
        return r;
    }();
    return *request;
}

} // namespace

QvrVirFXMCont* modControl(Int index)
{
    return index >= 0 && index < kModControls ? QVRFXM[std::size_t(index)].get() : nullptr;
}

void Initialize_QVRFXM()
{
    // Each cell is made whole (placed, given its identity and its look) before it goes into the
    // table, and the event loop gets a turn after each: a page drawn at a turn finds every cell
    // complete, the rows up to this one fresh and the others as they were.
    platform::LongLoop loop;
    for (const CellRow& c : kCells) {
        for (Int r = 0; r < kModRows; ++r) {
            auto cell = std::make_unique<QvrVirFXMCont>();
            cell->InitBounds(c.left, 100 * r + c.topOffset, c.width, c.height, c.visible, 2);
            cell->InitParams(r, c.caption, controls::kFxModulation, c.min, c.max, 0, 5555, 0, c.column, 7, 1111);
            cell->InitApear(c.kind, c.valueWidth, c.align, c.bevel, true, 0);
            QVRFXM[std::size_t(c.base + r)] = std::move(cell);
            loop.yield();
        }
    }
}

void APL_FXMOD(const platform::ByteBuffer& image)
{
    FXChainClass* chain = editedChain();
    if (!chain)
        throw platform::OutOfBoundsException("modulation rows: no FX chain being edited");
    if (image.size() <= FXChainClass::kBoxCountOffset)
        throw platform::FormatException("modulation rows: a chain image of " + std::to_string(image.size()) +
                                        " bytes has no box count; nothing changed");
    const Int boxes = image.byte(FXChainClass::kBoxCountOffset);
    MOD_NOB = boxes - 1;
    // The 30 rows are applied in one go, without yielding between them: a timer's action (the
    // modulation page's repaint, a deferred request or send that reads the rows) would otherwise
    // meet the tables half applied, some rows of the new chain and some of the old.
    for (Int r = 0; r < kModRows; ++r) {
        const auto i = std::size_t(r);
        if (QvrVirFXMCont* box = modControl(r))
            box->SetMinMax(-1, MOD_NOB);
        // A record naming a box the chain does not hold targets nothing.
        const Int named = chain->ModExists[i];
        if (named < 0 || named >= boxes || named >= FXChainClass::kBoxes) {
            MOD_BoxNum[i] = -1;
            MOD_BoxFXID[i] = 0;
        } else {
            MOD_BoxNum[i] = named;
            MOD_BoxFXID[i] = algorithmOf(*chain, named);
        }
        QVR_FXM[i] = MOD_BoxNum[i];
        const bool inUse = MOD_BoxNum[i] != -1;
        if (inUse) {
            if (QvrVirFXMCont* p = modControl(r + 30))
                p->SetMinMax(0, parameterCount(*chain, MOD_BoxNum[i]) - 1);
            QVR_FXM[i + 30] = chain->ModNo[i];
        }
        MOD_ParPerBox[i] = QVR_FXM[i + 30];
        if (inUse) {
            if (QvrVirFXMCont* a = modControl(r + 60))
                a->MFX_SetParam_X(MOD_BoxFXID[i], MOD_ParPerBox[i]);
            QVR_FXM[i + 60] = chain->ModAdj[i];
            if (QvrVirFXMCont* d = modControl(r + 120))
                d->MFX_SetParam_D(MOD_BoxFXID[i], MOD_ParPerBox[i]);
            QVR_FXM[i + 120] = chain->ModDph[i];
        }
        QVR_FXM[i + 90] = chain->ModSrc[i];
    }
}

void MOD_ChangeBox(Int row, Int box)
{
    if (!rowOk(row))
        throw platform::OutOfBoundsException("modulation row " + std::to_string(row));
    const auto i = std::size_t(row);
    FXChainClass* chain = editedChain();
    MOD_BoxNum[i] = box;
    bool visible = false;
    if (box < 0) {
        MOD_BoxFXID[i] = 0;
    } else {
        if (!chain)
            throw platform::OutOfBoundsException("modulation row " + std::to_string(row + 1) +
                                                 ": no FX chain being edited");
        MOD_BoxFXID[i] = algorithmOf(*chain, box);
        if (QvrVirFXMCont* p = modControl(row + 30)) {
            p->SetMinMax(0, parameterCount(*chain, box) - 1);
            QVR_FXM[i + 30] = p->Min;
        } else {
            QVR_FXM[i + 30] = 0;
        }
        chain->UpdChain(52 + 10 * row, QVR_FXM[i + 30], 0);
        MOD_ParPerBox[i] = QVR_FXM[i + 30];
        visible = true;
    }
    if (FXMODWin* w = openWindow())
        for (Int k : {30, 60, 90, 120})
            w->FXMOD->Par_SetVisibleF(row + k, visible, true);
    MOD_ChangeParamA(row);
    MOD_ChangeParamD(row);
    // 0.2 s for the instrument to take the writes, then the chain again, on a timer: a blocking
    // wait would hold the keyboard's notes and every window (see the header).
    requestChainSoon(200, true);
}

namespace {
void renewKnob(Int row, Int offset, Int field, bool depth)
{
    if (!rowOk(row) || MOD_BoxNum[std::size_t(row)] <= -1)
        return;
    QvrVirFXMCont* knob = modControl(row + offset);
    FXChainClass* chain = editedChain();
    if (!knob || !chain)
        return;
    const auto i = std::size_t(row);
    knob->nValue = -999;
    if (depth)
        knob->MFX_SetParam_D(MOD_BoxFXID[i], MOD_ParPerBox[i]);
    else
        knob->MFX_SetParam_X(MOD_BoxFXID[i], MOD_ParPerBox[i]);
    QVR_FXM[i + std::size_t(offset)] = knob->Min;
    chain->UpdChain(field + 10 * row, knob->Min, 0);
}
} // namespace

void MOD_ChangeParamA(Int row) { renewKnob(row, 60, 54, false); }
void MOD_ChangeParamD(Int row) { renewKnob(row, 120, 58, true); }

// The two row menus are filled without letting other events run between items: a handler run
// there could change the chain or the rows while the menu is built from them.
Int MOD_PopFXBoxes(Int last, Int x, Int y)
{
    MenuTree::Node menu = MenuTree::Node::submenu("");
    menu.add(MenuTree::Node::leaf("NONE", -1));
    FXChainClass* chain = editedChain();
    for (Int k = 0; k <= last && k < FXChainClass::kBoxes; ++k) {
        const std::string name = chain ? chain->FXBOXNAME[std::size_t(k)] : std::string();
        menu.add(MenuTree::Node::leaf("Box " + std::to_string(k + 1) + ":  " + name, k));
    }
    const auto chosen = PopupMenu::choose(menu, x, y);
    return chosen ? *chosen : kNoChoice;
}

Int MOD_PopFXParam(Int algorithm, Int last, Int x, Int y)
{
    MenuTree::Node menu = MenuTree::Node::submenu("");
    controls::FxCatalogue* catalogue = controls::fxCatalogue();
    for (Int k = 0; k <= last; ++k) {
        std::string name;
        if (catalogue)
            if (auto rec = catalogue->parameter(algorithm, k))
                name = rec->name;
        menu.add(MenuTree::Node::leaf(name, k));
    }
    const auto chosen = PopupMenu::choose(menu, x, y);
    return chosen ? *chosen : kNoChoice;
}

void FXM_ValueChanged(QvrVirFXMCont& control, Int, Int box, Int index, Int value, Int exceptionCode)
{
    if (control.Group != 7)
        return;
    if (!rowOk(index))
        throw platform::OutOfBoundsException("modulation row " + std::to_string(index));
    const Int r = index;
    const auto i = std::size_t(r);
    // The chain is looked up at its write, after the cache took the value.
    auto write = [r](Int position, Int v, Int code) {
        FXChainClass* chain = editedChain();
        if (!chain)
            throw platform::OutOfBoundsException("modulation row " + std::to_string(r + 1) +
                                                 ": no FX chain being edited");
        chain->UpdChain(position, v, code);
    };
    switch (control.Param_FXM) {
    case 501:
        QVR_FXM[i] = value;
        write(50 + 10 * r, value + 1, 0);
        MOD_ChangeBox(r, value);
        break;
    case 502:
        if (MOD_BoxNum[i] < 0)
            return;
        QVR_FXM[i + 30] = value;
        write(52 + 10 * r, value, 0);
        MOD_ParPerBox[i] = value;
        MOD_ChangeParamA(r);
        MOD_ChangeParamD(r);
        break;
    case 503:
        if (MOD_BoxNum[i] < 0)
            return;
        QVR_FXM[i + 60] = value;
        write(54 + 10 * r, value, exceptionCode);
        break;
    case 504:
        if (MOD_BoxNum[i] < 0)
            return;
        QVR_FXM[i + 90] = value;
        write(56 + 10 * r, value, 0);
        requestChainSoon(200, true);
        break;
    case 505:
        if (MOD_BoxNum[i] < 0)
            return;
        QVR_FXM[i + 120] = value;
        write(58 + 10 * r, value, exceptionCode);
        break;
    default: return;
    }
    FXMM_Update(control, box, r);
}

bool FXMOD_RowMenu(Int columnCode, Int max, Int index, Int dx, Int dy)
{
    if (!rowOk(index))
        throw platform::OutOfBoundsException("modulation row " + std::to_string(index));
    const QPoint at = QCursor::pos();
    const Int x = at.x() + dx, y = at.y() + dy;
    Int chosen = kNoChoice;
    QvrVirFXMCont* target = nullptr;
    switch (columnCode) {
    case 501:
        chosen = MOD_PopFXBoxes(MOD_NOB, x, y);
        target = modControl(index);
        break;
    case 502:
        chosen = MOD_PopFXParam(MOD_BoxFXID[std::size_t(index)], max, x, y);
        target = modControl(index + 30);
        break;
    case 504:
        chosen = Modul_Module::PopMenuModFX(x, y);
        target = modControl(index + 90);
        break;
    default: break;
    }
    if (target) {
        if (chosen == kNoChoice)
            return false;
        target->PutValue(0, 0, chosen);
    }
    return true;
}

void FXM_ShowMenu(QvrVirFXMCont& control, Int chain, Int box, Int index, Int dx, Int dy)
{
    // A function, LFO or ASR control of this class has the layer value menus of the page class.
    if (control.Group != 7) {
        FX_ShowMenu(control, chain, box, index, dx, dy);
        return;
    }
    if (FXMOD_RowMenu(control.Param_FXM, control.Max, index, dx, dy))
        FXMM_Update(control, chain, index);
}

void FXMM_Update(QvrVirFXMCont& control, Int box, Int index)
{
    refreshFxControl(control.Group, control.Param_FXM, box, index);
}

void FXModRow_Update(Int columnCode, Int row)
{
    FXMODWin* w = openWindow();
    if (!w || !rowOk(row))
        return;
    switch (columnCode) {
    case 501: w->FXMOD->Par_SetValueFXM(row, true); break;
    case 502:
        w->FXMOD->Par_SetValueFXM(30 + row, true);
        if (MOD_BoxNum[std::size_t(row)] >= 0)
            for (Int k : {30, 60, 90, 120})
                w->FXMOD->Par_SetVisibleF(k + row, true, true);
        break;
    case 503: w->FXMOD->Par_SetValueFXM(60 + row, true); break;
    case 504: w->FXMOD->Par_SetValueFXM(90 + row, true); break;
    case 505: w->FXMOD->Par_SetValueFXM(120 + row, true); break;
    default: break;
    }
}

void setFunctionControls(FunctionControls controls) { functionTable() = std::move(controls); }

QvrVirPRGCont* functionControl(Int index)
{
    const auto& lookup = functionTable().control;
    return lookup ? lookup(index) : nullptr;
}

void rebuildFunctionControls()
{
    if (const auto& rebuild = functionTable().rebuild)
        rebuild();
}

void applyFunctionPage(Int page, const platform::ByteBuffer& image)
{
    if (const auto& apply = functionTable().apply)
        apply(page, image);
}

void FXModPages_SetValueF(Int group, Int index)
{
    FXMODWin* w = openWindow();
    if (!w)
        return;
    if (group == 3) {
        w->FXFUN->Par_SetValueF(index);
    } else if (group == 5) {
        // Only the page that shows the control: the LFO page 4-8 and 12-16, the ASR page 20-23,
        // 25, 28-31 and 33.
        const bool lfo = (index >= 4 && index <= 8) || (index >= 12 && index <= 16);
        const bool asr = (index >= 20 && index <= 23) || index == 25 || (index >= 28 && index <= 31) || index == 33;
        if (lfo)
            w->FX_LFO->Par_SetValueF(index);
        else if (asr)
            w->FX_ASR->Par_SetValueF(index);
    }
}

void requestChainSoon(int ms, bool viaTransferWindow)
{
    ChainRequest& r = chainRequest();
    r.viaTransferWindow = r.viaTransferWindow || viaTransferWindow;
    // A request already waiting goes out at the later of the two times.
    if (!r.pending || ms > r.timer.period())
        r.timer.setPeriod(std::max(ms, 0));
    r.pending = true;
    r.timer.setMode(platform::Timer::Mode::Single);
}

bool chainRequestPending() { return chainRequest().pending; }

void flushChainRequest()
{
    ChainRequest& r = chainRequest();
    if (!r.pending)
        return;
    r.pending = false;
    r.timer.setMode(platform::Timer::Mode::Off);
    const bool transfer = r.viaTransferWindow;
    r.viaTransferWindow = false;
    if (transfer)
        if (const auto* open = firstWith(&FXChainViews::Views::openTransferWindow)) {
            (*open)(0, 0, 0);
            return;
        }
    DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

void install()
{
    if (!QVRFXM[0])
        Initialize_QVRFXM();
    FXChainViews::views().applyModulation = [](const platform::ByteBuffer& image) { APL_FXMOD(image); };
    auto& hooks = controls::fxModRowHooks();
    hooks.valueChanged = [](QvrVirFXMCont& c, Int chain, Int box, Int index, Int value, Int code) {
        FXM_ValueChanged(c, chain, box, index, value, code);
    };
    hooks.showMenu = [](QvrVirFXMCont& c, Int index, Int dx, Int dy) { FXM_ShowMenu(c, 0, 0, index, dx, dy); };
}

} // namespace New_FXModule
