#include "midi/MidiInputHandlers.h"
#include "midi/MonitorTap.h"

#include "model/MacModule.h"
#include "midi/IncomingViews.h"
#include "midi/Key_Piano_Module.h"
#include "model/ViewHub.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "platform/ByteBuffer.h"

#include <QtGlobal>

namespace MidiInput {

Sinks& sinks()
{
    static Sinks s = [] {
        Sinks d;
        d.sysexFilter = [](const std::string& p) { Mtn_MIDI_Module::SysexFilter(p); };
        d.acceptCC = [](const platform::ByteBuffer& b) { Mtn_MIDI_Module::Accept_CC(b); };
        d.acceptPC = [](const platform::ByteBuffer& b) { Mtn_MIDI_Module::Accept_PC(b); };
        return d;
    }();
    return s;
}

void resetSinks()
{
    sinks().sysexFilter = [](const std::string& p) { Mtn_MIDI_Module::SysexFilter(p); };
    sinks().acceptCC = [](const platform::ByteBuffer& b) { Mtn_MIDI_Module::Accept_CC(b); };
    sinks().acceptPC = [](const platform::ByteBuffer& b) { Mtn_MIDI_Module::Accept_PC(b); };
}

void install(platform::MidiTransport& transport)
{
    transport.setLargestSysex(platform::MidiInputRole::Instrument, SysExAssembly::kMaxMessageSize);
    transport.setLargestSysex(platform::MidiInputRole::Keyboard, MIDIInPortKbdClass::kMaxSysexLength);
    transport.setInputHandler(&deliver);
}

} // namespace MidiInput

namespace {
int at(const std::string& s, std::size_t i) { return i < s.size() ? uint8_t(s[i]) : 0; }
} // namespace

void MIDIInPortInClass::Event_Read(const PacketList& packets)
{
    for (const std::string& packet : packets) {
        if (packet.empty())
            continue;
        MidiInput::sinks().sysexFilter(packet);
        if ((at(packet, 0) & 0xF0) == 0xB0 && packet.size() >= 4)
            readMore(packet.substr(3));
    }
}

void MIDIInPortInClass::readMore(const std::string& rest)
{
    // Running status is not followed: only messages with their own status byte are picked out.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        int b = at(rest, i);
        if (b < 0x80)
            continue;
        if ((b & 0xF0) == 0xB0 && i + 2 < rest.size())
            MidiInput::sinks().acceptCC(platform::ByteBuffer::fromString(rest.substr(i, 3)));
        else if ((b & 0xF0) == 0xC0 && i + 1 < rest.size())
            MidiInput::sinks().acceptPC(platform::ByteBuffer::fromString(rest.substr(i, 2)));
    }
}

void MIDIInPortKbdClass::Event_Read(const PacketList& packets)
{
    for (const std::string& packet : packets) {
        if (packet.empty())
            continue;
        int f = at(packet, 0);
        if (f == 0xF0 || f == 0xF7 || f < 0x80) {
            // Part of a SysEx message. When SysEx is not passed on only this packet is dropped:
            // the notes that follow it still reach the instrument (a note off dropped with them
            // would leave its note sounding there).
            if (MIDI_Module::MC_SysexOn)
                SysFilt(packet);
            continue;
        }
        if (f < 0xF8)
            VMIDIMes.Cut(); // a status byte ends a SysEx whose pieces are still coming
        bool passed = (f >= 0x80 && f <= 0x9F) || (f >= 0xB0 && f <= 0xCF) || (f >= 0xF1 && f <= 0xFF);
        if (passed) // a data byte the packet lacks is taken as 0; Send_CC sends only what the status needs
            MIDI_Module::Send_CC(f, at(packet, 1), at(packet, 2));
        // polyphonic and channel pressure and pitch bend are not passed through
    }
}

void MIDIInPortKbdClass::SysFilt(const std::string& packet)
{
    // A message without its F0, and the rest of one too long, is never sent.
    VMIDIMes.Add(packet, [this](const std::string& message) {
        MinmV = message;
        MIDI_Module::Send_sysex(MinmV);
    });
}

void MyWindowsMIDIInputMBS::Event_DeviceData(int64_t, int64_t status, int64_t data1, int64_t data2, int64_t)
{
    if (status >= 0xF0 && status <= 0xF7 && !MIDI_Module::MI_ClockOn) {
        // Not passed on; system common still ends a SysEx whose pieces are still coming.
        if (status >= 0xF1 && status <= 0xF6)
            Mtn_MIDI_Module::Assembly().Cut();
        return;
    }
    std::string m;
    m.push_back(char(status & 0xFF));
    m.push_back(char(data1 & 0xFF));
    m.push_back(char(data2 & 0xFF));
    MidiInput::sinks().sysexFilter(m);
}

void MyWindowsMIDIInputMBS::Event_DeviceLongData(int64_t, const std::string& message)
{
    MidiInput::sinks().sysexFilter(message);
}

void MyWindowsMIDIKeyboardMBS::Event_DeviceData(int64_t, int64_t status, int64_t data1, int64_t, int64_t)
{
    // The keyboard's notes on the piano's channel show on the open piano window (the velocity is
    // not looked at); they reach the instrument through the layer's pass-through.
    const int64_t kind = status & 0xF0;
    if ((kind != 0x80 && kind != 0x90) || status > 0xFF)
        return;
    if (Key_Piano_Module::VPiano_Win <= 0 || (status & 0x0F) != Key_Piano_Module::MIDI_CH)
        return;
    IncomingViews::views(); // the older single table takes part too
    tellAll(kind == 0x90 ? &IncomingViews::Views::pianoNoteOn : &IncomingViews::Views::pianoNoteOff,
            IncomingViews::Int(data1));
}

namespace MidiInput {

namespace {
void deliverWindowsShaped(platform::MidiInputRole role, const std::string& bytes)
{
    int f = at(bytes, 0);
    if (role == platform::MidiInputRole::Instrument) {
        if (!MIDI_PC_Module::MIDI_PC_INPUT_IN)
            return;
        // A SysEx, or a piece of one, is long data: its bytes go on whole, never as a short
        // message of their own.
        if (f == 0xF0 || f == 0xF7 || f < 0x80)
            MIDI_PC_Module::MIDI_PC_INPUT_IN->Event_DeviceLongData(0, bytes);
        else
            MIDI_PC_Module::MIDI_PC_INPUT_IN->Event_DeviceData(0, f, at(bytes, 1), at(bytes, 2), 0);
        return;
    }
    if (!MIDI_PC_Module::MIDI_PC_INPUT_KBD)
        return;
    if (f != 0xF0)
        MIDI_PC_Module::MIDI_PC_INPUT_KBD->Event_DeviceData(0, f, at(bytes, 1), at(bytes, 2), 0);
    MIDI_PC_Module::KeyboardThru(bytes);
}
} // namespace

void deliver(platform::MidiInputRole role, const std::string& bytes)
{
    if (bytes.empty())
        return;
    if (role == platform::MidiInputRole::Instrument)
        MonitorTap::received(bytes);
    if (!MacModule::MACX) {
        deliverWindowsShaped(role, bytes);
        return;
    }
    if (role == platform::MidiInputRole::Instrument) {
        if (MIDI_OSX_Module::MIDIOSXPortIN)
            MIDI_OSX_Module::MIDIOSXPortIN->Event_Read({bytes});
    } else if (MIDI_OSX_Module::MIDIOSXPortKbd) {
        MIDI_OSX_Module::MIDIOSXPortKbd->Event_Read({bytes});
    }
}

} // namespace MidiInput
