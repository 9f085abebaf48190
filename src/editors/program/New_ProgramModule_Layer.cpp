// The layer controls' events: a value is cached per channel and layer, applied once through the
// layer apply routine (which writes the edit buffer and sends), and the window showing it redraws.
#include "editors/program/New_ProgramModule.h"

#include "model/Declaration_Module.h"
#include "editors/program/ProgramPageAccess.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/NRPN_Module.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <initializer_list>

namespace New_ProgramModule {

namespace {

namespace H = ProgramPageHooks;
namespace D = Declaration_Module;

Int& cached(Int channel, Int layer, Int parameter)
{
    return PRG_LAY[access::channel(channel)][access::index(layer, kCacheLayers, "layer")]
                  [access::index(parameter, kLayerSlots, "layer parameter")];
}

Int& pedal(Int channel, Int layer, Int parameter)
{
    return access::editBuffer(channel).layerAt(layer).PED_VALUE[static_cast<std::size_t>(parameter)];
}

H::ScreenPoint menuAt(Int x, Int y)
{
    const H::ScreenPoint p = H::cursor();
    return {p.x + x, p.y + y};
}

std::optional<Int> layerMenu(Int parameter, Int min, Int max, H::ScreenPoint at)
{
    return H::call<std::optional<Int>>(H::hooks().PopMenuLayerPar, "the layer value menu", D::CUR_LAYER, parameter,
                                       min, max, at);
}

void apply(Int channel, Int layer, Int parameter, Int value)
{
    H::call(H::hooks().LAY_Parameter, "the layer apply routine", channel, layer, parameter, value);
}

bool oneOf(Int v, std::initializer_list<Int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

} // namespace

void LAYR_ValueChanged(Int channel, Int layer, Int parameter, Int value)
{
    // 1. Cache. The pedal controls show the edit buffer's pedal table; "Sustain Pedal" lives only
    //    there, and its pedal message goes at once (the apply routine below sends it again).
    if (parameter == 22) {
        pedal(channel, layer, 22) = value;
        // The pedal sender reads the layer address tables as the layer senders left them: before
        // the first layer message of a run they are empty and this one sends nothing, and the
        // apply routine's sender, which fills them, still sends the value.
        NRPN_Module::Send_NRPN_Lay_Ped(channel, layer, 22, value);
    } else if (parameter >= 23 && parameter <= 27) {
        cached(channel, layer, parameter) = value;
        pedal(channel, layer, parameter) = value;
    } else if (parameter == 301 && value == layer) {
        // A layer may not take its own output as its alternative input: refused, and the
        // control redrawn with the value still in force. The layer compared is the one edited,
        // not the layer window's: compared with the window's, another window's edit of another
        // layer would be refused for naming the window's layer and its own self-reference let
        // through. Nor is the refused value cached: the control would show at its next redraw an
        // input the layer does not have.
        LAYR_Update_STD(channel, layer, parameter);
        return;
    } else {
        cached(channel, layer, parameter) = value;
    }

    // 2. Apply.
    if (parameter == 300) {
        apply(channel, layer, 300, value);
        // The stored algorithm asked for goes to the layer edited: taken for the current layer of
        // the current channel, an edit of another layer would load it into the wrong one.
        if (!Mtn_MIDI_Declarations_Module::FIFO)
            throw platform::NilObjectException("no receive dispatcher");
        Mtn_MIDI_Declarations_Module::FIFO->RequestStoredAlgorithm(value, channel, layer);
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
        DumpReq_Module::ASK_ALG(0, channel, layer);
        LAYR_Update_STD(channel, layer, 300);
        return;
    }
    apply(channel, layer, parameter, value);
    if (D::Zuv_MODE[access::channel(channel)])
        LAYR_Update_Zuv(channel, layer, parameter);
    else
        LAYR_Update_STD(channel, layer, parameter);
}

void LAYR_ValueChangedM(Int channel, Int layer, Int block, Int index, Int value)
{
    H::call(H::hooks().LAY_Mod_Parameter, "the algorithm-block apply routine", block, index, channel, layer, value);
    LAYR_Update_STD(channel, layer, 400 + 100 * block + index);
}

void LAYR_ShowMenu(Int channel, Int layer, Int parameter, Int x, Int y)
{
    QvrVirPRGCont* c = QVRLAY(parameter);
    if (!c)
        throw platform::NilObjectException("no layer control " + std::to_string(parameter));
    if (c->Group == 379) {
        // Every algorithm-block field chooses from the control-source list of "Alt Control".
        if (auto r = layerMenu(9, c->Min, c->Max, menuAt(x, y)))
            c->PutValue(channel, layer, *r);
        return;
    }
    if (c->Min == 0 && c->Max == 1) {
        c->PutValue(channel, layer, cached(channel, layer, parameter) == 0 ? 1 : 0);
        return;
    }
    switch (parameter) {
    case 300:
        H::call(H::hooks().AlgBank_ShowMe, "the algorithm bank", D::CUR_LAYER);
        return;
    case 301:
        if (auto r = layerMenu(301, c->Min, c->Max, menuAt(x, y))) {
            // "NONE" (127) lies outside the control's range, which its own step drops: the
            // direct call applies it. A layer number goes twice, by the step and directly.
            c->PutValue(channel, layer, *r);
            c->mValue = *r;
            LAYR_ValueChanged(channel, layer, 301, *r);
        }
        return;
    case 0:
    case 1:
        H::call(H::hooks().KeyMSel_ShowMe, "the key map selector", D::CUR_LAYER, false, parameter,
                cached(channel, layer, parameter), menuAt(x, y));
        return;
    default:
        if (auto r = layerMenu(parameter, c->Min, c->Max, menuAt(x, y)))
            c->PutValue(channel, layer, *r);
        return;
    }
}

void LAYR_Par_MouseUp(Int /*channel*/, Int /*layer*/, Int parameter, Int value)
{
    auto& h = H::hooks();
    auto x = [&](int graphic, Int segment) {
        H::call(h.envelopeSetValueX, "the envelope graphic", graphic, segment, value);
        H::call(h.envelopePaint, "the envelope graphic", graphic);
    };
    auto y = [&](int graphic, Int point, Int level) {
        H::call(h.envelopeSetValueY, "the envelope graphic", graphic, point, level);
        H::call(h.envelopePaint, "the envelope graphic", graphic);
    };
    if (parameter >= 28 && parameter <= 34)
        x(0, parameter - 27);
    else if (parameter >= 44 && parameter <= 50)
        x(1, parameter - 43);
    else if (parameter >= 60 && parameter <= 66)
        x(2, parameter - 59);
    else if (parameter >= 35 && parameter <= 40)
        y(0, parameter - 34, value);
    else if (parameter == 144)
        y(0, 7, value);
    else if (parameter >= 51 && parameter <= 57)
        y(1, parameter - 50, value + 100);
    else if (parameter >= 67 && parameter <= 73)
        y(2, parameter - 66, value + 100);
}

void LAYR_RightClick(Int, Int, Int) {}

void LAYR_Update_STD(Int /*channel*/, Int layer, Int parameter)
{
    if (layer != D::CUR_LAYER || !D::LAYR_Win)
        return;
    if (!QVRLAY(parameter))
        throw platform::NilObjectException("no layer control " + std::to_string(parameter));
    H::call(H::hooks().layerWindowLayer, "the layer window", parameter);
}

void LAYR_Update_Zuv(Int /*channel*/, Int layer, Int parameter)
{
    if (layer != 0 || !D::ZuvWin_win)
        return;
    const QvrVirPRGCont* c = QVRLAY(parameter);
    if (!c)
        throw platform::NilObjectException("no layer control " + std::to_string(parameter));
    if (oneOf(c->Group, {113, 252, 254, 311, 313, 315, 323, 349, 357, 361}))
        H::call(H::hooks().organWindowLayer, "the organ window", parameter);
}

} // namespace New_ProgramModule
