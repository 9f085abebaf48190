#include "editors/layer/AlgFunctionMenu.h"

#include "model/Declaration_Module.h"
#include "controls/PopupMenu.h"
#include "editors/layer/AlgBlockEdit.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LRC_QuironCon.h"
#include "midi/DumpReq_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/Alg_Fun_Module.h"

#include <QPointer>

namespace AlgFunctionMenu {

namespace {

namespace D = Declaration_Module;

// Keeps the layer window's activation from asking for the layer while the menu works. Opened from
// the algorithm window there may be no layer window yet: it is made (hidden), so the chosen
// function is shown on its page when it opens.
class NoDumpWhile {
public:
    NoDumpWhile() : window_(&LAYR::instance()) { window_->NoDump = true; }
    ~NoDumpWhile()
    {
        if (window_)
            window_->NoDump = false;
    }
    LAYR* window() const { return window_.data(); }

private:
    QPointer<LAYR> window_;
};

} // namespace

std::optional<Int> PopMenuAlgFun(Int block, Int x, Int y)
{
    // A block outside 0..3 names no function (its lookups are empty): no menu is shown.
    NoDumpWhile guard;
    const AlgFunctionTables::FunctionMenu menu = AlgFunctionTables::functionMenu(Alg_Fun_Module::wiring(), block);
    if (menu.empty)
        return std::nullopt;
    const std::optional<Int> tag = PopupMenu::choose(menu.root, x, y);
    const std::optional<Int> code = tag ? menu.codeOf(*tag) : std::nullopt;
    if (!code)
        return std::nullopt;
    const Int channel = D::CUR_CHANNEL, layer = D::CUR_LAYER;
    AlgBlockEdit::LAY_Mod_Parameter(block, 14, channel, layer, *code);
    if (LAYR* w = guard.window(); w && w->algorithmPage)
        w->algorithmPage->DisplayFunction(channel, layer);
    DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    DumpReq_Module::ASK_ALG(0, channel, layer);
    return code;
}

void install()
{
    ReceiveHooks::layerWindowLayerAlgorithm = [](int64_t channel, int64_t layer) {
        if (LAYR* w = LAYR::existing(); w && w->algorithmPage)
            w->algorithmPage->DisplayFunction(channel, layer);
    };
}

} // namespace AlgFunctionMenu
