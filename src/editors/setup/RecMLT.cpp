#include "editors/setup/RecMLT.h"

#include "editors/layer/Copy_Module.h"
#include "editors/setup/SetupWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"

#include <QPointer>

namespace {
int g_giveUpMs = 4000;

std::string zoneText(RecMLT::Int zone) { return "Copying Zone " + std::to_string(zone + 1); }
} // namespace

RecMLT::RecMLT() { attachWindow(this, {}); }

void RecMLT::setGiveUpTime(int ms) { g_giveUpMs = ms; }
int RecMLT::giveUpTime() { return g_giveUpMs; }

void RecMLT::copyToClipboard(Int zone)
{
    // The zone number comes with the instrument's reply: one past the sixteen zones would read
    // past the multi's image.
    if (zone < 0 || zone >= MultiClass::kMaxZones || !Program_Banks_Module::MtnSET)
        return;
    MultiClass& m = Program_Banks_Module::MtnSET();
    Copy_Module::Copy_Zone_Fun(MultiClass::ZoneName(zone), m.EXPORT_ZONE(zone).toString());
}

void RecMLT::ShowMe(Int kind, Int zone, Int extra)
{
    if (!finished_)
        return; // one request at a time
    // Off line nothing comes back: the zone copy takes the editor's own copy at once.
    if (InstrumentPresence::offLine()) {
        if (kind == kCopyZone)
            copyToClipboard(zone);
        else
            InstrumentPresence::refuseOffLine("requesting the multi");
        return;
    }
    Mtn_MIDI_Declarations_Module::Reset_FIFO();
    FlagX = kind;
    Exchange_A = zone;
    Exchange_B = extra;
    finished_ = false;
    NewMLTModule::RecMLT_ON = true;
    ReceiveHooks::setupTransferReceived = [](int part, int z) { RecMLT::ifOpen([&](RecMLT& w) { w.received(part, z); }); };
    // The instrument answered with a refusal (its line already shown): the window stays with its
    // text until the user closes it, and nothing is copied. A refusal is an answer, so the
    // give-up time stops: it would otherwise say that nothing answered and take the editor off
    // line. It may come before the window has shown.
    ReceiveHooks::setupTransferRefused = [] {
        if (RecMLT* w = RecMLT::existing())
            w->refused();
    };
    startGiveUp(g_giveUpMs);
    if (kind == kCopyZone) {
        setStatus(zoneText(zone));
        DumpReq_Module::ASK_SETUP_ZONE(0, zone);
    } else {
        if (kind == kRequestMulti)
            setStatus("Requesting Multi...");
        DumpReq_Module::ASK_SETUP_BASE(0);
    }
    QPointer<RecMLT> self(this);
    if (finished_)
        return; // answered before the window could show
    show();
    if (self && !finished_)
        exec();
    if (self)
        finish();
}

void RecMLT::received(int part, int zone)
{
    if (finished_)
        return;
    if (part == 0) {
        setStatus("Received Multi Base...");
        if (FlagX == kMultiWithFX)
            DumpReq_Module::ASK_SETUP_FX(0);
    } else if (part == 2 && FlagX == kCopyZone) {
        Exchange_A = zone;
        Action();
    }
}

void RecMLT::refused()
{
    if (!finished_)
        stopGiveUp();
}

void RecMLT::Action()
{
    if (FlagX == kCopyZone && !finished_) {
        copyToClipboard(Exchange_A);
        // The multi window's activation when this window has gone asks for nothing again.
        SetupWin::ifOpen([](SetupWin& w) { w.Set_No_Dump(true); });
    }
    finish();
}

void RecMLT::gaveUp(RunWatchdog::Left left)
{
    const std::string what = status();
    const bool copy = FlagX == kCopyZone;
    const Int zone = Exchange_A;
    finish();
    // Said once, in the notice window; after a silence the editor works off line from now on.
    // The copy is what the editor holds of the zone.
    InstrumentPresence::waitLeft(what.empty() ? std::string("multi") : what, left);
    if (copy)
        copyToClipboard(zone);
}

void RecMLT::finish()
{
    if (finished_)
        return;
    finished_ = true;
    stopGiveUp();
    NewMLTModule::RecMLT_ON = false;
    ReceiveHooks::setupTransferReceived = nullptr;
    ReceiveHooks::setupTransferRefused = nullptr;
    forgetInstance();
    goAway();
}
