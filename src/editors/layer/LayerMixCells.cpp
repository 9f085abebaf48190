#include "editors/layer/LayerMixCells.h"

#include "app/WindowKeyEvent.h"
#include "app/Win_Manage_Windows.h"
#include "controls/ControlLog.h"
#include "controls/ParameterLAY.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LayerLabels.h"
#include "editors/layer/LayerMenus.h"
#include "editors/layer/Layer_Module.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "tables/LayerMixerTables.h"

#include <QKeyEvent>

#include <algorithm>

namespace LayerMixCells {

namespace D = Declaration_Module;

MtnProgClass* currentProgram()
{
    const Int ch = D::CUR_CHANNEL;
    if (ch < 0 || ch >= static_cast<Int>(Program_Banks_Module::MtnEDIT.size()))
        return nullptr;
    auto& b = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(ch)];
    return b ? &b() : nullptr;
}

Int layerCount()
{
    const MtnProgClass* program = currentProgram();
    return program ? std::clamp<Int>(program->ProgramLayerNo, 0, 32) : 0;
}

Int layerValue(Int row, Int p)
{
    MtnProgClass* program = currentProgram();
    if (!program || row < 0 || row >= MtnProgClass::kLayerSlots || p < 0 || p > LayerMixerTables::kLastNumber)
        return 0;
    return program->LAY_X[static_cast<std::size_t>(row)].valueOf(p);
}

bool globalsGuarded(Int p) { return (p >= 91 && p <= 95) || (p >= 101 && p <= 105); }

bool globalsOn()
{
    const MtnProgClass* program = currentProgram();
    return program && program->GlobalsON;
}

bool editApplies(Int p) { return p != 301 && !(globalsGuarded(p) && globalsOn()); }

bool appliesInFxMode(Int p, Int m)
{
    if (p == 281)
        return m != 0 && m != 1;
    if (LayerMixerTables::isAuxSend(p))
        return m == 1;
    if (LayerMixerTables::isOwnFx(p))
        return m != 0 && m != 2;
    return true;
}

std::optional<std::pair<Int, Int>> auxSendRange(Int p, Int row)
{
    const Int type = layerValue(row, p == 278 ? 290 : 291);
    if (type == 0)
        return std::pair<Int, Int>{0, 120};
    if (type == 1)
        return std::pair<Int, Int>{0, 100};
    return std::nullopt;
}

void putLayerValue(Int p, Int row, Int v)
{
    QvrVirPRGCont* c = New_ProgramModule::QVRLAY(p);
    if (!c) {
        controls::logLine("layer mix: layer parameter " + std::to_string(p) + " has no layer control");
        return;
    }
    // The control is the layer window's, showing the current layer: an edit of another row's
    // layer leaves it showing what it showed.
    const Int shown = c->mValue;
    c->PutValue(D::CUR_CHANNEL, row, v);
    if (row != D::CUR_LAYER)
        c->mValue = shown;
}

void chooseValue(Int p, Int row, Int x, Int y, Int value)
{
    auto& h = ProgramPageHooks::hooks();
    if (p == 277) {
        ProgramPageHooks::call(h.FXSelect_ShowMe, "the FX chain selector", 504, D::CUR_CHANNEL, row, value);
        return;
    }
    if (p == 300) {
        ProgramPageHooks::call(h.AlgBank_ShowMe, "the algorithm bank", row);
        return;
    }
    // The menu is built for the row's own layer, so its texts are that layer's.
    const auto choice =
        Layer_Module::PopMenuLayerPar(row, p, LayerMixerTables::minimum(p), LayerMixerTables::maximum(p), x, y);
    if (!choice)
        return;
    if (globalsGuarded(p) && globalsOn())
        return;
    putLayerValue(p, row, *choice);
}

void showValue(ParameterLAY& control, Int row, Int value)
{
    const Int p = control.ParamType;
    std::string text;
    if (control.Domain == 99) {
        text = GEN_StrLayer_Module::label(value);
    } else if (control.CntType != 1) {
        text = Layer_Module::Let_Layer_LabelX(row, p, value);
        if (text.empty())
            text = Layer_Module::Let_Layer_Label(D::CUR_CHANNEL, row, p, value);
    }
    control.SetValue(value);
    if (control.ValueLabel != text) {
        control.ValueLabel = text;
        control.update();
    }
}

std::optional<bool> controlKey(int code, ParameterLAY* target, const std::function<void(ParameterLAY&)>& popup)
{
    switch (code) {
    case 3:
    case 13:
        if (target)
            popup(*target);
        return false;
    case 28:
    case 31:
        if (target)
            target->Increment(-1);
        return true;
    case 29:
    case 30:
        if (target)
            target->Increment(1);
        return true;
    default:
        return std::nullopt;
    }
}

void keyPress(QWidget& window, QKeyEvent* e, std::initializer_list<int> own, const std::function<bool(int code)>& handler)
{
    const int code = Win_Manage_Module::keyCode(e->key(), e->text().toStdString());
    const bool mine = std::find(own.begin(), own.end(), code) != own.end();
    if (mine ? handler(code) : WindowKeyEvent::handle(&window, 0, 0, e))
        e->accept();
    else
        e->ignore();
}

} // namespace LayerMixCells
