// The organ controls' events and the organ values: the per-channel organ cache with its drawbar
// limit, the drawbar scale, received organ segments decoded into the cache, and the organ
// parameters coupled to virtual parameters of the program's info page.
#include "editors/program/New_ProgramModule.h"

#include "model/Declaration_Module.h"
#include "controls/ControlLog.h"
#include "editors/program/ProgramPageAccess.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/DumpReq_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "tables/OrganValueTexts.h"

namespace New_ProgramModule {

namespace {

namespace H = ProgramPageHooks;
namespace D = Declaration_Module;

// Bytes 0..87 of an organ segment are what the organ controls read.
constexpr std::size_t kOrganBytesRead = 88;

Int& organValue(Int channel, Int parameter)
{
    return PRG_Zuv[access::channel(channel)][access::index(parameter, kOrganCacheSlots, "organ parameter")];
}

Int signedByte(int b) { return b > 127 ? b - 256 : b; }

// The switches coupled to virtual parameters, in the order they are tested.
constexpr Int kCoupledSwitches[] = {43, 46, 45, 44, 9, 68, 69};
bool isCoupledSwitch(Int p)
{
    for (Int s : kCoupledSwitches)
        if (s == p)
            return true;
    return false;
}

// The control of the virtual parameter that drives organ parameter p on the channel's program.
QvrVirPRGCont* virtualControl(Int channel, Int p)
{
    const auto m = H::call<std::optional<Int>>(H::hooks().VP_Zuv_Map, "the info page's organ map", channel, p);
    if (!m)
        return nullptr;
    // An entry the program's table does not hold carries nothing: the organ parameter stands
    // alone, so its edits go out as organ messages rather than to a virtual parameter that the
    // instrument does not have.
    if (*m < 0 || *m >= access::editBuffer(channel).VP_Item_Count_VP())
        return nullptr;
    QvrVirPRGCont* c = QVRCOM(200 + *m);
    if (!c)
        controls::logLine("organ coupling: no virtual-parameter control " + std::to_string(200 + *m));
    return c;
}

// The decoding shared by both appliers, for the bytes that are not coupled; `coupled` fills the
// coupled parameters at the places the decoding order gives them.
template <typename Coupled>
void decodeSegment(Int ch, const platform::ByteBuffer& seg, Coupled coupled)
{
    // Checked whole first: decoded up to where a short segment ends, the cache would hold the
    // new program's first values and the last program's others, shown as one program.
    if (seg.size() < kOrganBytesRead)
        throw platform::FormatException("an organ segment of " + std::to_string(seg.size()) +
                                        " bytes is too short; nothing applied");
    access::channel(ch);
    auto byte = [&](Int n) { return static_cast<int>(seg.byte(static_cast<std::size_t>(n))); };
    auto plain = [&](Int n) { organValue(ch, n) = byte(n); };
    auto sgn = [&](Int n) { organValue(ch, n) = signedByte(byte(n)); };
    auto range = [](Int a, Int b, auto f) {
        for (Int n = a; n <= b; ++n)
            f(n);
    };
    range(28, 37, sgn);
    range(64, 65, sgn);
    sgn(85);
    sgn(25);
    plain(3);
    plain(13);
    plain(23);
    organValue(ch, 7) = byte(7) == 255 ? 1 : 0;
    PRG_Zuv_SET(ch, 8, byte(8) == 255 ? 1 : 0);
    coupled.drawbars();
    range(14, 22, sgn);
    organValue(ch, 5) = byte(5) == 255 ? 0 : 1;
    coupled.switches();
    sgn(24);
    sgn(87);
    coupled.percussion();
    range(60, 63, sgn);
    coupled.afterPercussion();
    plain(66);
    range(81, 83, plain);
}

} // namespace

// ---- Cache and drawbar scale ----

void PRG_Zuv_SET(Int channel, Int parameter, Int value)
{
    organValue(channel, parameter) = value;
    if (parameter == 8)
        PRG_Zuv_MAX_8[access::channel(channel)] = value == 0 ? 127 : 8;
}

Int Drawbar_8_Value_Set(Int position)
{
    static constexpr Int kLevel[8] = {0, 21, 35, 49, 63, 77, 92, 107};
    return position >= 0 && position < 8 ? kLevel[position] : 127;
}

Int Drawbar_8_Value_Get(Int level) { return Mtn_MIDI_Module::Drawbar_8_Value_Get(level); }

Int VibChorSelect_set(Int selection) { return Zuv_Module::VibChorSelect_set(selection); }

// ---- Received organ segments ----

void APL_ZuvLayer(Int ch, const platform::ByteBuffer& seg)
{
    struct {
        Int ch;
        const platform::ByteBuffer& seg;
        int byte(Int n) const { return seg.byte(static_cast<std::size_t>(n)); }
        void drawbars() const
        {
            const Int flag = PRG_Zuv[static_cast<std::size_t>(ch)][8];
            for (Int n = 72; n <= 80; ++n) {
                if (flag == 1)
                    organValue(ch, n) = 8 - Drawbar_8_Value_Get(byte(n));
                else if (flag == 0)
                    organValue(ch, n) = 127 - byte(n);
            }
        }
        void switches() const
        {
            for (Int n : {12, 67, 68, 69, 70})
                organValue(ch, n) = byte(n);
        }
        void percussion() const
        {
            for (Int n = 40; n <= 59; ++n)
                organValue(ch, n) = byte(n);
        }
        void afterPercussion() const
        {
            if (byte(9) == 255)
                organValue(ch, 9) = 1;
            else if (byte(9) == 0)
                organValue(ch, 9) = 0;
        }
    } coupled{ch, seg};
    decodeSegment(ch, seg, coupled);
}

void APL_ZuvLayer_VP(Int ch, const platform::ByteBuffer& seg)
{
    struct {
        Int ch;
        const platform::ByteBuffer& seg;
        // The value of the virtual parameter mapped to p, or nothing (the entry keeps its value).
        std::optional<Int> mapped(Int p) const
        {
            if (const QvrVirPRGCont* c = virtualControl(ch, p))
                return c->mValue;
            return std::nullopt;
        }
        void onOff(Int p) const
        {
            if (auto v = mapped(p))
                organValue(ch, p) = *v < 64 ? 0 : 1;
        }
        void drawbars() const
        {
            const Int flag = PRG_Zuv[static_cast<std::size_t>(ch)][8];
            for (Int n = 72; n <= 80; ++n) {
                auto v = mapped(n);
                if (!v)
                    continue;
                if (flag == 1)
                    organValue(ch, n) = Drawbar_8_Value_Get(*v);
                else if (flag == 0)
                    organValue(ch, n) = *v;
            }
        }
        void switches() const
        {
            if (auto v = mapped(12))
                organValue(ch, 12) = *v;
            organValue(ch, 67) = seg.byte(67);
            onOff(68);
            onOff(69);
            if (auto v = mapped(70))
                organValue(ch, 70) = Mtn_MIDI_Module::VibChorSelect_get(*v);
            onOff(9);
            for (Int p : {43, 44, 45, 46})
                onOff(p);
        }
        void percussion() const
        {
            for (Int n : {40, 41, 42, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59})
                organValue(ch, n) = seg.byte(static_cast<std::size_t>(n));
        }
        void afterPercussion() const {}
    } coupled{ch, seg};
    decodeSegment(ch, seg, coupled);
}

// ---- Coupled organ parameters ----

bool ZuvL_ValueChanged_VPT(Int channel, Int parameter, Int value)
{
    organValue(channel, parameter) = value;
    const bool drawbar = parameter >= 72 && parameter <= 80;
    if (!drawbar && !isCoupledSwitch(parameter) && parameter != 70 && parameter != 12)
        return false;
    QvrVirPRGCont* vp = virtualControl(channel, parameter);
    if (!vp)
        return false; // no virtual parameter drives it: an ordinary organ edit
    MtnProgClass& program = access::editBuffer(channel);
    if (drawbar) {
        const Int flag = organValue(channel, 8);
        if (flag == 1)
            vp->PutValue(channel, 0, Drawbar_8_Value_Set(value));
        else if (flag == 0)
            vp->PutValue(channel, 0, value);
        // The program's organ segment keeps the drawbar too (so saving or copying the program
        // carries it); the virtual parameter's message is the one sent.
        if (program.DAT_K.size() > static_cast<std::size_t>(parameter))
            program.UpDateZuv(parameter, value, false);
    } else {
        const Int virtualValue =
            parameter == 70 ? VibChorSelect_set(value) : parameter == 12 ? value : (value == 0 ? 0 : 127);
        vp->PutValue(channel, 0, virtualValue);
        program.UpDateZuv(parameter, value, true);
    }
    ZuvL_Update(channel, parameter);
    return true;
}

// ---- Organ control dispatch ----

void ZuvL_ValueChanged(Int channel, Int parameter, Int value, bool send)
{
    if (ZuvL_ValueChanged_VPT(channel, parameter, value))
        return;
    organValue(channel, parameter) = value;
    // A value stored without its message is not left unsent: the organ window sends it shortly
    // (or it goes at once without one). Left unsent, a value reported only as changed (a click,
    // a key on a control that holds back its drag's messages) would stay in the edit buffer and
    // never reach the instrument, which would play the older value while a write stored the new.
    const auto& defer = H::hooks().organDeferSend;
    const bool deferred = !send && defer;
    access::editBuffer(channel).UpDateZuv(parameter, value, !deferred);
    ZuvL_Update(channel, parameter);
    if (deferred)
        defer(channel, parameter);
}

void ZuvL_ShowMenu(Int channel, Int parameter, Int x, Int y)
{
    QvrVirPRGCont* c = QVRZuv(parameter);
    if (!c)
        throw platform::NilObjectException("no organ control " + std::to_string(parameter));
    if (c->Min == 0 && c->Max == 1) {
        c->PutValue(channel, 0, organValue(channel, parameter) != 0 ? 0 : 1);
        return;
    }
    const H::ScreenPoint p = H::cursor();
    auto r = H::call<std::optional<Int>>(H::hooks().PopMenuZuvPar, "the organ value menu", c->Param, c->Min, c->Max,
                                         H::ScreenPoint{p.x + x, p.y + y});
    if (r)
        c->PutValue(channel, 0, *r);
}

void ZuvL_Update(Int channel, Int parameter)
{
    const QvrVirPRGCont* c = QVRZuv(parameter);
    if (!c)
        throw platform::NilObjectException("no organ control " + std::to_string(parameter));
    auto& h = H::hooks();
    auto redraw = [&] {
        if (D::ZuvWin_win)
            H::call(h.organWindowOrgan, "the organ window", parameter);
    };
    if (c->Group == 253) {
        if (D::ZuvWin_win)
            H::call(h.organPercussionPanel, "the organ percussion panel", parameter);
        return;
    }
    if (parameter == 8) {
        // The drawbars re-ranged one by one, the event loop getting a turn after each.
        const bool continuous = organValue(channel, 8) == 0;
        platform::LongLoop loop;
        for (Int n = 72; n <= 80; ++n) {
            QvrVirPRGCont* bar = QVRZuv(n);
            if (!bar)
                throw platform::NilObjectException("no organ control " + std::to_string(n));
            bar->SetMinMax(0, continuous ? 127 : 8);
            loop.yield();
        }
    }
    if (parameter == 7 || parameter == 8)
        DumpReq_Module::ASK_PROGRAM_Zuv(0, channel);
    redraw();
}

void ZuvL_Par_MouseUp(Int, Int, Int) {}
void ZuvL_RightClick(Int, Int) {}

} // namespace New_ProgramModule
