// The transport primitives: everything the editor sends to the instrument goes through here.
#include "midi/MIDI_Module.h"
#include "midi/MonitorTap.h"

#include "midi/InstrumentPresence.h"
#include "model/MacModule.h"
#include "model/Global_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/MidiWindows.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/Model_Module.h"
#include "midi/MidiInputHandlers.h"
#include "platform/ByteBuffer.h"

#include <QtGlobal>

namespace MIDI_Module {

Int MIDIPORT_IN_COUNT = 0;
// One entry more than kMaxPorts, so that kMaxPorts itself is a valid index.
std::vector<std::string> MIDIPORT_IN_NAME(kMaxPorts + 1);
Int MIDIPORT_OUT_COUNT = 0;
std::vector<std::string> MIDIPORT_OUT_NAME(kMaxPorts + 1);
Int MIDI_IN_NUMBER = 0;
Int MIDI_OUT_NUMBER = 0;
Int MIDI_KBD_NUMBER = 0;
std::string MIDI_IN_STRING;
std::string MIDI_OUT_STRING;
std::string MIDI_KBD_STRING;
bool MC_Enabled = false;

bool MI_ClockOn = false;
bool MI_Update = false;
bool VF_SysexOn = false, VF_CCOn = false, VF_ClockOn = false, VF_NoteOn = false, VF_PRGOn = false;
bool VFO_CCOn = false, VFO_ClockOn = false, VFO_NoteOn = false, VFO_SysexOn = false;
bool MC_CCOn = false, MC_PrgOn = false, MC_ClockOn = false, MC_NoteOn = false;
bool MC_SysexOn = false;
bool VFO_MIDIINOn = false, VF_Update = false;

// The last SysEx handed to the transport; a refused one leaves it unchanged.
std::string SysexSend;
Int ON_START_Sequence = 0;

Connection ConnectionReported = Connection::Unknown;
std::string ConnectionText;

void resetState()
{
    MIDIPORT_IN_COUNT = MIDIPORT_OUT_COUNT = 0;
    // Refilled at full size rather than cleared, so the same indexes stay valid after a reset.
    MIDIPORT_IN_NAME.assign(kMaxPorts + 1, std::string());
    MIDIPORT_OUT_NAME.assign(kMaxPorts + 1, std::string());
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDI_KBD_STRING.clear();
    MC_Enabled = false;
    MI_ClockOn = MI_Update = false;
    VF_SysexOn = VF_CCOn = VF_ClockOn = VF_NoteOn = VF_PRGOn = false;
    VFO_CCOn = VFO_ClockOn = VFO_NoteOn = VFO_SysexOn = false;
    MC_CCOn = MC_PrgOn = MC_ClockOn = MC_NoteOn = false;
    MC_SysexOn = false;
    VFO_MIDIINOn = VF_Update = false;
    SysexSend.clear();
    ON_START_Sequence = 0;
    ConnectionReported = Connection::Unknown;
    ConnectionText.clear();
    InstrumentPresence::reset();
}

bool isWellFormedSysex(const std::string& data)
{
    // The casts matter where char is signed: there F0 reads as -16 and would never equal 0xF0. The
    // shortest message accepted is F0 F7.
    if (data.size() < 2 || uint8_t(data.front()) != 0xF0 || uint8_t(data.back()) != 0xF7)
        return false;
    // Checks the bytes between the two ends. Two messages joined into one string fail here,
    // because the first one's F7 lies inside.
    for (std::size_t i = 1; i + 1 < data.size(); ++i)
        if (uint8_t(data[i]) >= 0x80)
            return false;
    return true;
}

// Counts the status byte as well. Returns 0 for a value that is no status byte and for F0 and F7,
// which have no fixed length.
int messageLength(int status)
{
    if (status < 0x80 || status > 0xFF || status == 0xF0 || status == 0xF7)
        return 0;
    if (status < 0xF0) {
        // Drops the channel: 0x95 becomes 0x90 and takes three bytes, 0xC3 becomes 0xC0 and takes
        // two.
        int kind = status & 0xF0;
        return (kind == 0xC0 || kind == 0xD0) ? 2 : 3;
    }
    switch (status) {
    case 0xF1: // time code quarter frame
    case 0xF3: // song select
        return 2;
    case 0xF2: // song position
        return 3;
    default: // tune request, real-time messages, undefined system bytes
        return 1;
    }
}

std::string channelMessageBytes(Int status, Int data1, Int data2)
{
    std::string bytes;
    // Tested before the narrowing to int below, which could otherwise turn a large 64-bit value
    // into a valid-looking status.
    if (status < 0x80 || status > 0xFF)
        return bytes;
    int n = messageLength(static_cast<int>(status));
    if (n >= 1)
        bytes.push_back(char(status & 0xFF));
    // Unlike Send_CC, this cuts data down to seven bits instead of refusing it: 200 becomes 72. F0
    // and F7 have length 0 and give an empty string.
    if (n >= 2)
        bytes.push_back(char(data1 & 0x7F));
    if (n >= 3)
        bytes.push_back(char(data2 & 0x7F));
    return bytes;
}

bool Send_sysex(const std::string& data)
{
    if (!isWellFormedSysex(data)) {
        // A byte >= 80 inside, or a missing F0/F7, would reach the instrument as something else
        // than the message its caller meant: nothing of it goes out.
        qWarning("SysEx refused (%zu bytes): it must run from F0 to F7 with data bytes only between",
                 data.size());
        return false;
    }
    if (MacModule::MACX)
        MIDI_OSX_Module::MSBMIDIActionOutSYX(data);
    else
        MIDI_PC_Module::SendData(data);
    // Reached only by messages that passed the check, so SysexSend and the monitor show what was
    // handed over. True means just that; no result of the transport is looked at.
    SysexSend = data;
    MonitorTap::sentSysex(data);
    return true;
}

// Carries any short message, not only controllers: the keyboard player sends its notes through it
// and records a note only when this returns true. Both data values are checked even when the
// status uses one, so a program change needs a valid data2, such as 0.
bool Send_CC(Int status, Int data1, Int data2)
{
    // A data value from 128 up would reach the instrument as a status byte, and F0/F7 would open
    // or close a SysEx: another message than the caller meant, so nothing goes out.
    if (status < 0x80 || status > 0xFF || status == 0xF0 || status == 0xF7 || data1 < 0 || data1 > 0x7F ||
        data2 < 0 || data2 > 0x7F) {
        qWarning("MIDI message refused: status %lld data %lld %lld", (long long)status, (long long)data1,
                 (long long)data2);
        return false;
    }
    if (MacModule::MACX)
        MIDI_OSX_Module::MSBMIDIActionOutCC(status, data1, data2);
    else
        MIDI_PC_Module::SendMessage(status, data1, data2);
    MonitorTap::sentShort(status, data1, data2);

    // Local echo: the editor's own controllers and program changes update the same views as
    // those coming from the instrument.
    if (status >= 0xB0 && status <= 0xCF) {
        // The echo has three bytes for a program change too, the last being data2 as passed in.
        platform::ByteBuffer echo(3);
        echo.setByte(0, static_cast<uint8_t>(status));
        echo.setByte(1, static_cast<uint8_t>(data1));
        echo.setByte(2, static_cast<uint8_t>(data2));
        if (status <= 0xBF)
            MidiInput::sinks().acceptCC(echo);
        else
            MidiInput::sinks().acceptPC(echo);
    }
    return true;
}

// Gives only the five opening bytes. The caller has to add the body and the closing F7 before
// Send_sysex will accept the message. The masks keep each id below 0x80, which the same check
// demands.
std::string SYSEX_HEADER()
{
    std::string h;
    h.push_back(char(0xF0));
    h.push_back(char(InstrumentIds::kManufacturerId & 0x7F));
    h.push_back(char(Model_Module::Family_ID & 0x7F));
    h.push_back(char(Model_Module::Model_ID & 0x7F));
    h.push_back(char(Model_Module::Device_ID & 0x7F));
    return h;
}

// The universal identity request; 7F in the device place addresses every device, so no model id
// has to be known beforehand.
std::string identityRequest() { return platform::bytesToString({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}); }

void POLL()
{
    MidiWindows::reportOffLine();
    ON_START_Sequence = 101;
    Set_OnOffLine(false);
    // The request is fixed and well formed, so Send_sysex does not refuse it. It also replaces the
    // text in SysexSend.
    Send_sysex(identityRequest());
    InstrumentPresence::identityAsked();
}

void Set_Silence()
{
    // 176 is 0xB0, so the statuses run from 0xB0 to 0xBF, with controller 123, All Notes Off. As
    // controllers, all sixteen are also echoed to acceptCC.
    for (int channel = 0; channel < 16; ++channel)
        Send_CC(176 + channel, 123, 0);
}

void Set_OnOffLine(bool connected) { Global_Module::offline = connected; }

} // namespace MIDI_Module
