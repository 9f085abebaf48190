/*
 * Reads and edits layer parameters of the current channel's program by row, and sets up and drives
 * the cells that show them. Reads take the value straight from the edit buffer, while
 * putLayerValue sends edits through the parameter's control in the layer window; both use the
 * channel that is current at the moment of the call. chooseValue leads from a cell to a selector
 * or a menu and, for a menu choice, on to putLayerValue. The key and pointer helpers know only
 * codes and callbacks, so each window supplies its own.
 */
#include "editors/layer/LayerMixCells.h"

#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/Win_Manage_Windows.h"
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

#include "controls/LEDClass.h"

#include <QKeyEvent>
#include <QPoint>

#include <algorithm>

namespace LayerMixCells {

namespace D = Declaration_Module;

// Answers null for a channel out of range or without an edit buffer, so the readers below fall
// back to 0 or false instead of throwing.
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
    // Keeps the count usable as a row bound whatever the program holds: 40 becomes 32 and -1
    // becomes 0.
    return program ? std::clamp<Int>(program->ProgramLayerNo, 0, 32) : 0;
}

// A missing program, a row outside the slots and a number outside the table all read as 0, which a
// caller cannot tell from a stored 0.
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

// 301 takes no edit here at all; 92 takes one only while Globals is off, and 96 takes one either
// way.
bool editApplies(Int p) { return p != 301 && !(globalsGuarded(p) && globalsOn()); }

// The first group that matches p decides, and parameters in no group apply in every mode. Mode 0
// refuses all three groups, mode 1 admits aux sends and own FX, mode 2 admits only 281 of them,
// and mode 3 admits 281 and own FX.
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

// The range depends on the row's send type, held in 290 for 278 and in 291 for any other p, so
// call it for the two aux sends only. Type 1 gives 0 to 100; a type other than 0 or 1 has no
// range. Without a program the type reads as 0, which gives 0 to 120.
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
    // Written straight to mValue because another PutValue would send the old value out as a new
    // edit.
    if (row != D::CUR_LAYER)
        c->mValue = shown;
}

void chooseValue(Int p, Int row, Int x, Int y, Int value)
{
    auto& h = ProgramPageHooks::hooks();
    // 277 and 300 have selectors of their own; nothing is written here for them, and the point (x,
    // y) is not used.
    if (p == 277) {
        ProgramPageHooks::call(h.FXSelect_ShowMe, "the FX chain selector", 504, D::CUR_CHANNEL, row, value);
        return;
    }
    if (p == 300) {
        ProgramPageHooks::call(h.AlgBank_ShowMe, "the algorithm bank", row);
        return;
    }
    // The menu is built for the row's own layer, so its texts are that layer's (ASR 2 and LFO 2
    // included: built for the layer editor's current layer, it would offer another layer's texts
    // for the value it writes to this one).
    const auto choice =
        Layer_Module::PopMenuLayerPar(row, p, LayerMixerTables::minimum(p), LayerMixerTables::maximum(p), x, y);
    if (!choice || *choice == 999)
        return;
    // Checked after the menu has closed, so the Globals state at the time of writing counts. A
    // guarded parameter still gets its menu, but the choice is dropped.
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
        // The mixer's text comes first because it takes the aux send types from the edit buffer;
        // where it has no text, the general rule fills in, down to the plain number.
        text = Layer_Module::Let_Layer_LabelX(row, p, value);
        if (text.empty())
            text = Layer_Module::Let_Layer_Label(D::CUR_CHANNEL, row, p, value);
    }
    control.SetValue(value);
    // The extra redraw happens only when the text differs, and after SetValue, so that it finds
    // the new value in place.
    if (control.ValueLabel != text) {
        control.ValueLabel = text;
        control.reDraw(false);
    }
}

// The result has three states: false after a popup code, true after a step code, and empty for a
// code that is not handled here. A null target changes nothing about the result; the code still
// counts as handled, but no popup opens and no value moves.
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

// Codes listed in own go to the handler alone: even when it returns false, the general window
// handling is not tried. An event nobody takes is ignored, which lets Qt offer it to the parent
// widget.
void keyPress(QWidget& window, QKeyEvent* e, std::initializer_list<int> own, const std::function<bool(int code)>& handler)
{
    const int code = WindowKeyEvent::code(e);
    const bool mine = std::find(own.begin(), own.end(), code) != own.end();
    if (mine ? handler(code) : WindowKeyEvent::handle(&window, 0, 0, e))
        e->accept();
    else
        e->ignore();
}

// ---- The cells of a layer's row ----

ParameterLAY& valueCell(ParameterLAY& cell, Int row)
{
    // The parameter number and the limits are not touched here; ControlIndex ties the cell to its
    // row.
    cell.CntType = 3;
    cell.HasCaption = true;
    cell.ValueLabWidth = 100;
    cell.SliderSize = 100;
    cell.ControlIndex = row;
    return cell;
}

ParameterLAY& keyMapBox(ParameterLAY& box, Int slot, Int row)
{
    box.CntType = 0;
    box.Align = 1;
    box.Max = 999;
    // ParamType holds the slot here, not a layer parameter number as showValue expects for its
    // texts.
    box.ParamType = slot;
    box.ValueLabWidth = 170;
    box.ControlIndex = row;
    return box;
}

ParameterLAY& stereoSwitch(ParameterLAY& control, Int row)
{
    // Type 1 makes showValue leave the value text empty, unless the control's Domain is 99.
    control.CntType = 1;
    control.Align = 1;
    control.HasCaption = true;
    control.Max = 1;
    control.ParamType = 6;
    control.ValueLabWidth = 120;
    control.ControlIndex = row;
    return control;
}

namespace {

// The Qt parent owns the lamp, so the returned pointer must not be deleted while the parent is
// going to do it.
LEDClass* rowLed(QWidget* parent, int typex, const QString& tip, int left, int top, std::function<void(Int)> click)
{
    auto* led = new LEDClass(parent);
    led->setGeometry(left, top, 14, 10);
    led->Typex = typex;
    led->setToolTip(tip);
    led->Click = std::move(click);
    return led;
}

// The state of (current channel, row) in one of the layer tables, 0 outside them.
Int stateOf(const Layer_Module::LayerTable& table, Int row)
{
    const Int ch = D::CUR_CHANNEL;
    if (ch < 0 || ch >= Layer_Module::kChannelRows || row < 0 || row >= Layer_Module::kLayers)
        return 0;
    return table[static_cast<std::size_t>(ch)][static_cast<std::size_t>(row)];
}

} // namespace

LEDClass* muteLed(QWidget* parent, Int row, int left, int top, std::function<void(Int)> click)
{
    // Rows count from 0 and the tip from 1, so row 0 reads "Mute Layer 1".
    return rowLed(parent, 5, QStringLiteral("Mute Layer %1").arg(row + 1), left, top, std::move(click));
}

LEDClass* soloLed(QWidget* parent, Int row, int left, int top, std::function<void(Int)> click)
{
    return rowLed(parent, 4, QStringLiteral("Solo Layer %1").arg(row + 1), left, top, std::move(click));
}

void muteClicked(Int row, Int lit, bool exists)
{
    // Mute passes 2 for lit and 1 for unlit, while solo passes 1 and 0, so the two calls cannot
    // share a mapping. A row without a layer changes nothing.
    if (exists)
        Layer_Module::MuteLayer(D::CUR_CHANNEL, row, lit != 0 ? 2 : 1);
}

void soloClicked(Int row, Int lit, bool exists)
{
    if (exists)
        Layer_Module::SoloLayer(D::CUR_CHANNEL, row, lit != 0 ? 1 : 0);
}

Int muteState(Int row) { return stateOf(Layer_Module::MuteL_ON, row); }
Int soloState(Int row) { return stateOf(Layer_Module::SoloL_ON, row); }

void chooseKeyMap(Int slot, Int row, const ParameterLAY& box, const QPoint& at)
{
    ProgramPageHooks::call(ProgramPageHooks::hooks().KeyMSel_ShowMe, "the key map selector", row, false, slot,
                           box.Value(), ProgramPageHooks::ScreenPoint{at.x(), at.y()});
}

// Keeps the bare pointer without owning it: the cell must live as long as shown can be asked for
// its code.
void PointedCells::add(ParameterLAY* cell, Int code, bool namedOnLeaving)
{
    cells_.push_back({cell, code, namedOnLeaving});
}

void PointedCells::follow(const QObject* watched, bool entered, Int& code) const
{
    // A cell added with namedOnLeaving false sets the code when the pointer enters, one added with
    // true when it leaves. Any other event keeps the code as it was.
    for (const Entry& e : cells_)
        if (e.cell == watched && e.namedOnLeaving != entered) {
            code = e.code;
            return;
        }
}

ParameterLAY* PointedCells::shown(Int code) const
{
    // The first entry with the code decides: if its cell is null or hidden the answer is null,
    // even when a later entry has the same code.
    for (const Entry& e : cells_)
        if (e.code == code)
            return e.cell && e.cell->isVisible() ? e.cell : nullptr;
    return nullptr;
}

} // namespace LayerMixCells
