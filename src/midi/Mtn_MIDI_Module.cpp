// The incoming-MIDI dispatcher and the controller follow-up.
#include "midi/Mtn_MIDI_Module.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/ProgramSelection.h"
#include "model/Win_Manage_Module.h"
#include "model/CCS_Module.h"
#include "midi/FIFOClass.h"
#include "midi/Master_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/ReceiveHooks.h"
#include "midi/IncomingViews.h"
#include "midi/ClockWin.h"
#include "tables/OrganValueTexts.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"
#include "platform/Timer.h"
#include "midi/Key_Piano_Module.h"

#include <QtGlobal>

namespace Mtn_MIDI_Module {

Int Accept_Note = 0;
ColClass PRMC;
Int GLOBAL_CHANNEL = 0;
Int LocalON = 0;
std::string MINM;
std::array<Int, 17> MIDI_Pr{};
std::array<Int, 17> MIDI_bn{};
std::array<std::array<Int, 128>, 16> CC_DATA{};
std::array<Int, 21> CNT_Slider{};
std::array<Int, 21> CNT_Knob{};
std::array<Int, 21> CNT_Button{};

namespace {

Int g_refusedProgramChanges = 0;

Int byteAt(const platform::ByteBuffer& buffer, std::size_t i) { return i < buffer.size() ? buffer.byte(i) : 0; }
Int byteAt(const std::string& text, std::size_t i) { return i < text.size() ? uint8_t(text[i]) : 0; }

bool pianoListens(Int channel)
{
    return Key_Piano_Module::VPiano_Win > 0 && channel == Key_Piano_Module::MIDI_CH;
}

using IncomingViews::Views;

// Tells every window that follows incoming MIDI and answers this member.
template <class F, class... Args>
void tell(F Views::*member, Args... args)
{
    IncomingViews::views(); // the older single table takes part too
    tellAll(member, args...);
}

void deliverSysEx(std::string& message)
{
    MINM = message;
    // Before start-up has made the dispatcher (or after a failed one) a message would have
    // nowhere to go; a fresh dispatcher takes it as start-up's would.
    if (!Mtn_MIDI_Declarations_Module::FIFO)
        Mtn_MIDI_Declarations_Module::Reset_FIFO();
    Mtn_MIDI_Declarations_Module::DeliveryScope scope;
    Mtn_MIDI_Declarations_Module::FIFO->Receive(platform::ByteBuffer::fromString(message));
}

void noteOn(Int channel, Int note, Int velocity)
{
    if (Declaration_Module::NoteCatch_Win == 1)
        tell(&Views::noteCatch, note);
    if (Declaration_Module::VeloCatch_Win == 1)
        tell(&Views::veloCatch, velocity);
    if (Accept_Note > 0 || Declaration_Module::WhatPlay_Win > 0)
        Accept_NT(channel, note, velocity);
    if (pianoListens(channel))
        tell(&Views::pianoNoteOn, note);
    if (Declaration_Module::PatShiftEdit_win == 1)
        tell(&Views::shiftPatternKey, note);
    if (Declaration_Module::ArpSelect_win)
        tell(&Views::arpPresetKey, note);
}

} // namespace

SysExAssembly& Assembly()
{
    static SysExAssembly assembly(SysExAssembly::kMaxMessageSize, "instrument SysEx");
    return assembly;
}

Int RefusedProgramChanges() { return g_refusedProgramChanges; }

void SysexFilter(const std::string& packet)
{
    if (packet.empty())
        return;
    const Int first = byteAt(packet, 0);
    const Int channel = first % 16;
    if (first == 0xF0 || first < 0x80 || first == 0xF7) {
        // Every message that completed is handed on, one by one; a handler failing on one does
        // not lose the ones after it.
        for (std::string& message : Assembly().Add(packet))
            platform::guardEvent("SysEx message", [&] { deliverSysEx(message); });
        return;
    }
    // A status byte ends a SysEx whose pieces are still coming; real time comes between them.
    if (first < 0xF8)
        Assembly().Cut();
    // A channel message cut short carries no value to act on: it is ignored, not read as 0.
    const std::size_t length = first >= 0xC0 && first <= 0xDF ? 2 : first < 0xF0 ? 3 : 1;
    if (packet.size() < length)
        return;
    if (first >= 0x90 && first <= 0x9F) {
        noteOn(channel, byteAt(packet, 1), byteAt(packet, 2));
    } else if (first >= 0x80 && first <= 0x8F) {
        if (pianoListens(channel))
            tell(&Views::pianoNoteOff, byteAt(packet, 1));
    } else if (first >= 0xB0 && first <= 0xBF) {
        Accept_CC(platform::ByteBuffer::fromString(packet));
    } else if (first >= 0xC0 && first <= 0xCF) {
        Accept_PC(platform::ByteBuffer::fromString(packet));
    } else if (first >= 0xE0 && first <= 0xEF) {
        if (pianoListens(channel))
            tell(&Views::pianoPitchWheel, byteAt(packet, 2));
    }
    // Key and channel pressure, system common and real time: nothing.
}

void Accept_CC(const platform::ByteBuffer& buffer)
{
    const Int status = byteAt(buffer, 0);
    const Int controller = byteAt(buffer, 1);
    const Int value = byteAt(buffer, 2);
    // Controller 0 is ignored everywhere. A controller message cut short, with another status or
    // with a byte of 128 or more is none: its missing value would be taken as 0 and set the
    // controller, another message (a note, a program change) would set a controller of its channel
    // from its own bytes, a controller past 127 would stand for no entry of the cache, and a value
    // of 128 or more, kept and shown, would go back out with the controller as a status byte
    // (another message to the instrument).
    if (buffer.size() < 3 || status < 0xB0 || status > 0xBF || controller == 0 || controller > 127 || value > 127)
        return;
    const Int channel = status % 16;
    Update_CC(channel, controller, value);
    if (controller == 1 && pianoListens(channel))
        tell(&Views::pianoModWheel, value);
}

void Accept_PC(const platform::ByteBuffer& buffer)
{
    const Int status = byteAt(buffer, 0);
    // A buffer with another status, cut short or with a program byte of 128 or more is no program
    // change: another message would select a program on its channel from its own bytes, and a
    // byte past 127 would add a bank to the number and select a program of the next bank.
    if (status < 0xC0 || status > 0xCF || buffer.size() < 2 || byteAt(buffer, 1) > 127)
        return;
    const Int channel = status % 16;
    MIDI_Pr[channel] = byteAt(buffer, 1);
    const Int program = MIDI_bn[channel] * 128 + MIDI_Pr[channel];
    if (channel != Declaration_Module::CUR_CHANNEL || Win_Manage_Module::Mtn_Mode != 0) {
        // Not taken here: the instrument's channel now plays another program than the channel's
        // edit buffer holds, and a write of that buffer sends it whole first (the save-as stores
        // what the channel plays). In program mode the program is taken once the channel is shown.
        // Until then the channel's button and current program name what its buffer holds, with a
        // box up (another channel's question) or not: the question over unsaved edits and the read
        // of a program the store does not hold as played come when the channel is chosen.
        if (Win_Manage_Module::Mtn_Mode == 0 && program < 8192)
            InstrumentPresence::playedWhileNotShown(std::size_t(channel), program);
        else
            InstrumentPresence::setPlaysAnother(std::size_t(channel), true);
        return;
    }
    if (program >= 8192) {
        // A bank of 64 or more names no stored program.
        ++g_refusedProgramChanges;
        qWarning("program change to %lld on channel %lld names no program; ignored", (long long)program,
                 (long long)channel + 1);
        return;
    }
    // Unsaved edits of the channel's buffer are not dropped unasked: the question comes after the
    // input handling, and the buffer takes the program only when they may go.
    if (ReceiveHooks::playedOverEdits(channel, program))
        return;
    ProgramSelection::Select_Prg_Program(channel, program);
    // The instrument plays it now: the channel's edit buffer takes it, as it takes a program
    // chosen in the main list.
    Master_Module::takePlayedProgram(channel, program);
}

void Accept_NT(Int channel, Int note, Int velocity)
{
    PRMC.Add(channel, note, velocity);
    ClockWin::instance().TimerNTO->setMode(platform::Timer::Mode::Single);
}

void Update_CC(Int channel, Int controller, Int value)
{
    // The caches hold 16 channels of 128 controllers: any other number would be written outside
    // them.
    if (channel < 0 || channel > 15 || controller < 0 || controller > 127)
        return;
    if (controller == 32) {
        MIDI_bn[channel] = value;
        return;
    }
    CC_DATA[channel][controller] = value;
    IncomingViews::views();
    const auto* ccChannel = firstWith(&Views::ccControlsChannel);
    if (Declaration_Module::CC_Control_Win && ccChannel && (*ccChannel)() == channel) {
        UpdateControls_Vor(controller, value);
        tell(&Views::ccControlsStat, channel, controller, value);
    }
    if (CCS_Module::ccsWin_ON && channel == Declaration_Module::CUR_CHANNEL)
        tell(&Views::ccsFireIndicator, controller, value);
    if (Declaration_Module::ZuvWin_win && channel == Declaration_Module::CUR_CHANNEL)
        UpdateZuvwin_Blm(controller, value);
}

void UpdateControls_Vor(Int controller, Int value)
{
    if (!Declaration_Module::CC_Control_Win)
        return;
    const std::array<const std::array<Int, 21>*, 3> tables{&CNT_Slider, &CNT_Knob, &CNT_Button};
    for (int kind = 0; kind < 3; ++kind) {
        for (Int i = 0; i <= 8; ++i) {
            if ((*tables[kind])[i] == controller) {
                tell(&Views::ccControlsMove, kind, i, value);
                return;
            }
        }
    }
}

Int Drawbar_8_Value_Get(Int value)
{
    static constexpr Int kFirstOfStep[9] = {0, 14, 28, 42, 56, 70, 84, 100, 114};
    Int step = 0;
    for (Int i = 0; i < 9; ++i)
        if (value >= kFirstOfStep[i])
            step = i;
    return step;
}

Int VibChorSelect_get(Int value) { return Zuv_Module::VibChorSelect_get(value); }

void UpdateZuvwin_Blm(Int controller, Int value)
{
    const Int channel = Declaration_Module::CUR_CHANNEL;
    for (Int i = 0; i <= 8; ++i)
        if (controller == CNT_Slider[i])
            UpdateZuvDrawBar(72 + i, value);
    IncomingViews::views();
    const auto* assigned = firstWith(&Views::organAssigned);
    const auto* setValue = firstWith(&Views::organSetValue);
    if (!assigned || !setValue)
        return;
    struct Switch {
        Int parameter;
        int rule; // 0 on/off at 64, 1 vibrato/chorus select, 2 the value itself
    };
    static constexpr Switch kSwitches[] = {{43, 0}, {46, 0}, {45, 0}, {44, 0}, {9, 0},
                                           {68, 0}, {69, 0}, {70, 1}, {12, 2}};
    for (const Switch& s : kSwitches) {
        if (!(*assigned)(controller, s.parameter))
            continue;
        const Int stored = s.rule == 0 ? (value < 64 ? 0 : 1) : s.rule == 1 ? VibChorSelect_get(value) : value;
        (*setValue)(channel, s.parameter, stored);
        tell(&Views::organRepaint, s.parameter, false);
    }
}

void UpdateZuvDrawBar(Int parameter, Int value)
{
    const Int channel = Declaration_Module::CUR_CHANNEL;
    IncomingViews::views();
    const auto* organValue = firstWith(&Views::organValue);
    const auto* setValue = firstWith(&Views::organSetValue);
    if (!organValue || !setValue)
        return;
    const Int steps = (*organValue)(channel, 8);
    if (steps == 1)
        (*setValue)(channel, parameter, Drawbar_8_Value_Get(value));
    else if (steps == 0)
        (*setValue)(channel, parameter, value);
    // A drawbar scale the editor does not know stores nothing; the drawbar is still repainted
    // from the value it holds.
    tell(&Views::organRepaint, parameter, MacModule::MACX);
}

void set_cc_controllers_Vor()
{
    static constexpr Int kSliders[9] = {12, 13, 22, 23, 24, 25, 26, 27, 28};
    static constexpr Int kKnobs[9] = {71, 73, 72, 79, 14, 17, 18, 3, 9};
    static constexpr Int kButtons[9] = {80, 81, 82, 83, 85, 86, 87, 89, 90};
    for (int i = 0; i < 9; ++i) {
        CNT_Slider[i] = kSliders[i];
        CNT_Knob[i] = kKnobs[i];
        CNT_Button[i] = kButtons[i];
    }
}

} // namespace Mtn_MIDI_Module

namespace NewMLTModule {
bool RecMLT_ON = false;
void Handle_Err_Multi(const platform::ByteBuffer&) {}
} // namespace NewMLTModule
