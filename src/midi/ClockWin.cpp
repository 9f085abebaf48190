#include "midi/ClockWin.h"
#include "midi/RunWatchdog.h"

#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/IOClass.h"
#include "midi/MidiWindows.h"
#include "midi/Master_Module.h"
#include "midi/ObjectModule.h"
#include "midi/PendingWrite.h"
#include "midi/Sent_Module.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"

namespace {
ClockWin* g_instance = nullptr;
}

ClockWin& ClockWin::instance()
{
    if (!g_instance)
        g_instance = new ClockWin();
    return *g_instance;
}

bool ClockWin::exists() { return g_instance != nullptr; }

platform::Timer* ClockWin::make(int periodMs, void (ClockWin::*action)())
{
    auto* t = new platform::Timer(this, periodMs, platform::Timer::Mode::Off);
    t->setAction([this, action] { (this->*action)(); });
    return t;
}

ClockWin::ClockWin()
{
    Setup_AFX_tm = make(100, &ClockWin::Setup_AFX_tm_Action);
    Master_AFX_tm = make(100, &ClockWin::Master_AFX_tm_Action);
    PrgCOMM_snd = make(300, &ClockWin::PrgCOMM_snd_Action);
    A_ALG = make(100, &ClockWin::A_ALG_Action);
    A_CPL = make(100, &ClockWin::A_CPL_Action);
    A_CSZ = make(100, &ClockWin::A_CSZ_Action);
    TW_Cancel_DnlCick = make(500, &ClockWin::TW_Cancel_DnlCick_Action);
    TimerRR = new RunWatchdog::Run(RunWatchdog::Kind::Transfer, 1000, [this](RunWatchdog::Left left) { TimerRR_Action(left); },
                                   {false, this});
    DeleteWatch = new RunWatchdog::Run(RunWatchdog::Kind::Delete, 3000,
                                       [](RunWatchdog::Left left) { Master_Module::DeleteTimedOut(left); }, {false, this});
    // The actions of these are the MIDI setup window's (MIDI_IO::TimerNote_Action ...), reached
    // through the hooks it installs, so arming a timer never makes the window.
    using Action = std::function<void()> MidiWindows::Hooks::*;
    auto shared = [this](int periodMs, Action action) {
        auto* t = new platform::Timer(this, periodMs, platform::Timer::Mode::Off);
        t->setAction([action] {
            if (const auto& f = MidiWindows::hooks().*action)
                f();
        });
        return t;
    };
    TimerNote = shared(10, &MidiWindows::Hooks::TimerNote_Action);
    TimerNTO = shared(10, &MidiWindows::Hooks::TimerNTO_Action);
    TimerNT = shared(1000, &MidiWindows::Hooks::TimerNT_Action);
    SpeakTmr = shared(10, &MidiWindows::Hooks::SpeakTmr_Action);
    SearchForIF = shared(1000, &MidiWindows::Hooks::SearchForIF_Action);
    WinMIDITimer = shared(100, &MidiWindows::Hooks::WinMIDITimer_Action);
    PrgCOMM_Dreq = make(50, &ClockWin::PrgCOMM_Dreq_Action);
}

platform::Timer* ClockWin::addTimer(int periodMs, std::function<void()> action)
{
    auto* t = new platform::Timer(this, periodMs, platform::Timer::Mode::Off);
    t->setAction(std::move(action));
    return t;
}

void ClockWin::stopAll()
{
    for (platform::Timer* t : findChildren<platform::Timer*>(Qt::FindDirectChildrenOnly))
        t->setMode(platform::Timer::Mode::Off);
    PrgCOMM_snd_channels.fill(false);
    PrgCOMM_Dreq_channels.fill(false);
    RunWatchdog::stopAll();
}

void ClockWin::Setup_AFX_tm_Action() { Sent_Module::Send_Edit_SetupFX("", 1, false); }
void ClockWin::Master_AFX_tm_Action() { Sent_Module::Send_Edit_MasterFX("", 1, false); }
void ClockWin::PrgCOMM_snd_Action()
{
    const auto channels = PrgCOMM_snd_channels;
    PrgCOMM_snd_channels.fill(false);
    for (Int ch = 0; ch < 16; ++ch)
        if (channels[static_cast<size_t>(ch)] && !InstrumentPresence::refuseNotKnown(std::size_t(ch), "the change was not sent"))
            Sent_Module::Send_Edit_ProgCom(ch, "", 1, false);
}

void ClockWin::PrgCOMM_Dreq_Action()
{
    const auto channels = PrgCOMM_Dreq_channels;
    PrgCOMM_Dreq_channels.fill(false);
    for (Int ch = 0; ch < 16; ++ch)
        if (channels[static_cast<size_t>(ch)]) {
            DumpReq_Module::ASK_PROGRAM_COMM(0, ch);
            DumpReq_Module::ASK_SUMMARY_PROGRAM(0, ch);
        }
}

void ClockWin::RequestPrgCOMM(Int channel)
{
    if (channel < 0 || channel > 15)
        return;
    PrgCOMM_Dreq_channels[static_cast<size_t>(channel)] = true;
    PrgCOMM_Dreq->setMode(platform::Timer::Mode::Single);
}

void ClockWin::A_ALG_Action()
{
    DumpReq_Module::ASK_ALG(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
}

void ClockWin::A_CPL_Action()
{
    DumpReq_Module::ASK_PROGRAM_LAYER(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    DumpReq_Module::ASK_ALG(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    A_CPL_ON = false;
}

void ClockWin::A_CSZ_Action()
{
    DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_CHANNEL);
    A_CSZ_ON = false;
}

void ClockWin::TW_Cancel_DnlCick_Action() { Declaration_Module::Double_Click_ON = false; }

void ClockWin::StartPrgCOMM_snd(Int channel)
{
    if (Declaration_Module::GONOT || channel < 0 || channel > 15)
        return;
    PrgCOMM_snd_channels[static_cast<size_t>(channel)] = true;
    PrgCOMM_snd->setMode(platform::Timer::Mode::Single);
}

void ClockWin::StartA_ALG()
{
    if (!Declaration_Module::GONOT)
        A_ALG->setMode(platform::Timer::Mode::Single);
}

void ClockWin::LayerSelected()
{
    if (!A_CPL_ON) {
        A_CPL_ON = true;
        DumpReq_Module::ASK_PROGRAM_LAYER(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
        DumpReq_Module::ASK_ALG(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
        return;
    }
    A_CPL->setMode(platform::Timer::Mode::Single);
}

void ClockWin::ZoneSelected()
{
    if (!A_CSZ_ON) {
        A_CSZ_ON = true;
        DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_CHANNEL);
        return;
    }
    A_CSZ->setMode(platform::Timer::Mode::Single);
}

void ClockWin::TimerRR_Action(RunWatchdog::Left left)
{
    IOClass& io = ObjectModule::I_O_I();
    if (!io.RepeatReq)
        return;
    // The run is over: re-arming for it would ask about its last object every second with
    // nothing left to send the request to.
    if (!io.Receive_ON) {
        io.RepeatReq = false;
        return;
    }
    // Said plainly: whether any instrument answered at all, and which object was asked for.
    const std::string object = "object ID# " + std::to_string(io.mOb_ID);
    const std::string nobody = InstrumentPresence::noAnswer() ? std::string(InstrumentPresence::kNoAnswerText) + ". " : "";
    // Where and why the run stopped stays with it, for the window that watches it.
    const auto stopped = [&io](const std::string& why) {
        io.StoppedAt = io.mOb_ID;
        io.StopWhy = why;
    };
    // Only an instrument that spoke meanwhile gets here (a silence stops the run below), so no
    // silence is blamed.
    const auto giveUp = [&io, object, nobody, stopped](bool tell) {
        const std::string text =
            nobody + "The instrument did not send " + object + ", though it said other things; receiving was stopped.";
        stopped(tell ? "the instrument did not send it, though it said other things" : "it was not asked for again");
        const bool watcherTells = io.WatcherTellsStop;
        io.STOP_RECEIVE();
        if (tell)
            PendingWrite::readBackStopped(io.mOb_Type, io.mOb_ID);
        if (tell && !watcherTells)
            platform::notice(text);
    };
    if (io.mOb_Type == nOb_Type && io.mOb_ID == nOb_ID) {
        // The same object again, asked again in this run, and nothing at all came from the
        // instrument since: no instrument answers. The editor works off line from now on (said
        // once), and nobody is asked whether to wait longer. An object remembered from an earlier
        // run was not asked again in this one: the user is asked, as for any object remembered.
        if (left == RunWatchdog::Left::Silent && io.Repeats > 0) {
            // A window that reports the stop says the editor went off line in that one report.
            io.StopTookOffLine = !InstrumentPresence::offLine() && io.WatcherTellsStop;
            stopped("the instrument stopped answering");
            io.STOP_RECEIVE();
            InstrumentPresence::waitTimedOut(object, !io.StopTookOffLine);
            PendingWrite::readBackStopped(io.mOb_Type, io.mOb_ID);
            return;
        }
        // The instrument talks but not about this object: it is not asked forever.
        if (io.Repeats >= kMaxRepeats) {
            giveUp(true);
            return;
        }
        const int answer = platform::askBox(nobody + "Request object ID# " + std::to_string(io.mOb_ID) + " again?",
                                            {"Yes", "No"}, 0, platform::BoxIcon::Question);
        // No ends the run: left waiting for an object nobody asks for again it would hang,
        // showing itself busy until stopped by hand.
        if (answer != 0) {
            giveUp(false);
            return;
        }
    }
    nOb_Type = io.mOb_Type;
    nOb_ID = io.mOb_ID;
    ++io.Repeats;
    io.RepeatReqest();
    io.MES = io.Open_Object(io.mOb_Type, io.mOb_ID);
}
