// The program-common controls' events: a value is cached per channel (with the limits and
// visibility it drives), applied once through the program-common apply routine, and redrawn in
// the window its control's Group names.
#include "editors/program/New_ProgramModule.h"

#include "model/Declaration_Module.h"
#include "editors/program/ProgramPageAccess.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/DumpReq_Module.h"
#include "platform/Exceptions.h"

namespace New_ProgramModule {

namespace {

namespace H = ProgramPageHooks;
namespace D = Declaration_Module;

void apply(Int channel, Int parameter, Int value)
{
    H::call(H::hooks().COM_Parameter, "the program-common apply routine", channel, parameter, value);
}

// The layer parameter whose value menu a program-level modulator borrows; 0 for none.
Int layerTwin(Int parameter)
{
    switch (parameter) {
    case 61: return 91;
    case 67:
    case 77: return 120;
    case 68:
    case 69:
    case 78:
    case 79: return 112;
    case 71: return 103;
    case 75: return 104;
    default: return 0;
    }
}

void redraw(bool open, const std::function<void(Int)>& target, const char* what, Int parameter)
{
    if (open)
        H::call(target, what, parameter);
}

} // namespace

void PCMN_ValueChanged(Int channel, Int parameter, Int value)
{
    // Through the setter, so a user edit moves the send maxima (176, 177) and the modulators'
    // visibility (100) just as received data does: written past it, a send switched to percent
    // would keep the decibel top of 120 until a program arrived, and a level the percent send
    // cannot take (101..120) could be set and sent.
    PRG_COM_SET(channel, parameter, value);
    // A new send type clears its send level (86, 87): in the cache, the edit buffer and the
    // instrument alike, after the type itself. Cleared in the cache alone, the window would show
    // 0 while the edit buffer kept the old level, and a write would store a level no longer shown.
    const bool sendType = parameter == 176 || parameter == 177;
    if (sendType)
        PRG_COM_SET(channel, parameter - 90, 0);
    apply(channel, parameter, value);
    if (sendType)
        apply(channel, parameter - 90, 0);
    PCMN_Update(channel, parameter);
    if (sendType)
        PCMN_Update(channel, parameter - 90);
}

void PCMN_ShowMenu(Int channel, Int parameter, Int x, Int y)
{
    QvrVirPRGCont* c = QVRCOM(parameter);
    if (!c)
        throw platform::NilObjectException("no program-common control " + std::to_string(parameter));
    const Int v = PRG_COM[access::channel(channel)][access::index(parameter, kCommonSlots, "parameter")];
    if (c->Min == 0 && c->Max == 1) {
        c->PutValue(channel, 0, v == 0 ? 1 : 0);
        return;
    }
    if (c->Min == 0 && c->Max == 2) {
        if (v >= 0 && v <= 2)
            c->PutValue(channel, 0, (v + 1) % 3);
        return;
    }
    auto& h = H::hooks();
    switch (parameter) {
    case 84: H::call(h.FXSelect_ShowMe, "the FX chain selector", 503, channel, 0, v); return;
    case 96: H::call(h.FXSelect_ShowMe, "the FX chain selector", 501, channel, 0, v); return;
    case 108: H::call(h.FXSelect_ShowMe, "the FX chain selector", 502, channel, 0, v); return;
    case 8: H::call(h.SongSelect_ShowMe, "the song selector", std::string("PRGR"), channel, 0, 0, 0); return;
    case 90:
    case 91: {
        // The control-source list opens at the pointer itself.
        auto r = H::call<std::optional<Int>>(h.PopMenuLayerPar, "the layer value menu", D::CUR_LAYER, 14, c->Min,
                                             c->Max, H::cursor());
        if (r)
            c->PutValue(channel, 0, *r);
        return;
    }
    default: break;
    }
    if (const Int twin = layerTwin(parameter)) {
        const QvrVirPRGCont* l = QVRLAY(twin);
        if (!l)
            throw platform::NilObjectException("no layer control " + std::to_string(twin));
        const H::ScreenPoint p = H::cursor();
        auto r = H::call<std::optional<Int>>(h.PopMenuLayerPar, "the layer value menu", D::CUR_LAYER, twin, l->Min,
                                             l->Max, H::ScreenPoint{p.x + x, p.y + y});
        if (r)
            c->PutValue(channel, 0, *r);
    }
}

void PCMN_Update(Int /*channel*/, Int parameter)
{
    const QvrVirPRGCont* c = QVRCOM(parameter);
    if (!c)
        throw platform::NilObjectException("no program-common control " + std::to_string(parameter));
    auto& h = H::hooks();
    switch (c->Group) {
    case 100:
        PRGGLB_SET_L();
        DumpReq_Module::ASK_PROGRAM_COMM(0, D::CUR_CHANNEL);
        redraw(D::PrgCOMM_Win, h.programCommonWindow, "the program-common window", parameter);
        break;
    case 101:
        PRGGLB_SET_K();
        DumpReq_Module::ASK_PROGRAM_COMM(0, D::CUR_CHANNEL);
        redraw(D::ZuvWin_win, h.organWindowCommon, "the organ window", parameter);
        break;
    case 102:
    case 104:
    case 110:
    case 112:
    case 122:
    case 200: redraw(D::PrgCOMM_Win, h.programCommonWindow, "the program-common window", parameter); break;
    case 111:
    case 113:
    case 115:
    case 116:
    case 119:
    case 121:
    case 123: redraw(D::ZuvWin_win, h.organWindowCommon, "the organ window", parameter); break;
    case 114: redraw(D::Slid_Win == 1, h.slidersWindow, "the sliders window", parameter); break;
    case 117:
    case 118:
    case 120:
    case 124: redraw(D::LAYR_Win, h.layerWindowCommon, "the layer window", parameter); break;
    default: break;
    }
}

void PCMN_Par_MouseUp(Int, Int, Int) {}
void PCMN_RightClick(Int, Int) {}

} // namespace New_ProgramModule
