#include "midi/MIDI_PC_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/PortNames.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/MidiTransport.h"

#include <QtGlobal>

namespace MIDI_PC_Module {

bool MIDI_PC_CLIENT = false;
std::unique_ptr<MyWindowsMIDIInputMBS> MIDI_PC_INPUT_IN;
std::unique_ptr<MyWindowsMIDIOutputMBS> MIDI_PC_OUTPUT_OUT;
std::unique_ptr<MyWindowsMIDIKeyboardMBS> MIDI_PC_INPUT_KBD;

namespace {
using platform::MidiInputRole;
platform::MidiTransport& transport() { return platform::midiTransport(); }
// The system's index of each listed device, in list order.
std::vector<int> g_inputIndex, g_outputIndex;

std::vector<std::string> systemInputs() { return transport().available() ? transport().inputNames() : std::vector<std::string>{}; }
std::vector<std::string> systemOutputs() { return transport().available() ? transport().outputNames() : std::vector<std::string>{}; }

void list(const std::vector<std::string>& system, Int& count, std::vector<std::string>& table, std::vector<int>& index)
{
    // The names as the system gives them, but for the editor's own ports, which ALSA and JACK list
    // beside the others: chosen as the instrument's, they would feed the editor's messages back to
    // its own input (every request answered by itself, a SysEx sent round for ever).
    PortNames::Listing l = PortNames::listPorts(system, MIDI_Module::kMaxPorts);
    index = l.indices;
    count = Int(l.names.size());
    table.resize(MIDI_Module::kMaxPorts + 1);
    for (Int i = 0; i < count; ++i)
        table[std::size_t(i + 1)] = l.names[std::size_t(i)];
}

int device(Int position, const std::vector<int>& index)
{
    return position >= 0 && position < Int(index.size()) ? index[std::size_t(position)] : -1;
}
} // namespace

Int NumberOfMidiInputDevices() { return Int(PortNames::listPorts(systemInputs(), MIDI_Module::kMaxPorts).names.size()); }
Int NumberOfMidiOutputDevices() { return Int(PortNames::listPorts(systemOutputs(), MIDI_Module::kMaxPorts).names.size()); }

void GetDeviceNamesPC()
{
    MIDI_PC_CLIENT = true;
    MidiInput::install(transport());
    list(systemInputs(), MIDI_Module::MIDIPORT_IN_COUNT, MIDI_Module::MIDIPORT_IN_NAME, g_inputIndex);
    list(systemOutputs(), MIDI_Module::MIDIPORT_OUT_COUNT, MIDI_Module::MIDIPORT_OUT_NAME, g_outputIndex);
}

void MIDI_IN_PC_ACTIVATE()
{
    MIDI_IN_PC_DEACTIVATE();
    Int n = MIDI_Module::MIDI_IN_NUMBER;
    if (n < 0)
        return; // the saved name stays
    // A new device object each opening; one that fails to open (a device past the list among
    // them) stays in its role, unopened, and the saved name stays.
    MIDI_PC_INPUT_IN = std::make_unique<MyWindowsMIDIInputMBS>();
    if (!transport().openInput(MidiInputRole::Instrument, device(n, g_inputIndex)))
        return;
    MIDI_Module::MIDI_IN_STRING = MIDI_Module::MIDIPORT_IN_NAME[std::size_t(n + 1)];
}

void MIDI_OUT_PC_ACTIVATE()
{
    MIDI_OUT_PC_DEACTIVATE();
    Int n = MIDI_Module::MIDI_OUT_NUMBER;
    if (n < 0)
        return;
    // A device that fails to open stays in its role: the senders hand it what they send, which
    // goes nowhere, and the saved name stays.
    MIDI_PC_OUTPUT_OUT = std::make_unique<MyWindowsMIDIOutputMBS>(MyWindowsMIDIOutputMBS{int(n)});
    if (!transport().openOutput(device(n, g_outputIndex)))
        return;
    MIDI_Module::MIDI_OUT_STRING = MIDI_Module::MIDIPORT_OUT_NAME[std::size_t(n + 1)];
}

void MIDI_KBD_PC_ACTIVATE()
{
    Int n = MIDI_Module::MIDI_KBD_NUMBER;
    if (n < 0 || n == MIDI_Module::MIDI_IN_NUMBER)
        return; // the device is the instrument's input, already open
    MIDI_KBD_PC_DEACTIVATE();
    MIDI_PC_INPUT_KBD = std::make_unique<MyWindowsMIDIKeyboardMBS>();
    if (!transport().openInput(MidiInputRole::Keyboard, device(n, g_inputIndex)))
        return;
    MIDI_Module::MIDI_KBD_STRING = MIDI_Module::MIDIPORT_IN_NAME[std::size_t(n + 1)];
}

// Closing a role closes its device object, which stays in the role, closed, until the next
// opening replaces it.
void MIDI_IN_PC_DEACTIVATE()
{
    if (MIDI_PC_INPUT_IN)
        transport().closeInput(MidiInputRole::Instrument);
}

void MIDI_OUT_PC_DEACTIVATE()
{
    if (MIDI_PC_OUTPUT_OUT)
        transport().closeOutput();
}

void MIDI_KBD_PC_DEACTIVATE()
{
    if (MIDI_PC_INPUT_KBD)
        transport().closeInput(MidiInputRole::Keyboard);
}

// On the shared transport the open output is the output device, whichever layer opened it.
bool outputDevice() { return MIDI_PC_OUTPUT_OUT || transport().outputOpen(); }

void SendData(const std::string& data)
{
    if (outputDevice())
        transport().send(data);
}

void SendMessage(Int status, Int data1, Int data2)
{
    if (outputDevice())
        transport().send(MIDI_Module::channelMessageBytes(status, data1, data2));
}

void KeyboardThru(const std::string& bytes)
{
    if (!outputDevice() || bytes.empty())
        return;
    int f = uint8_t(bytes[0]);
    if (f == 0xF0) {
        // The transport delivers a SysEx joined: one too long is one message dropped, said once.
        if (bytes.size() > MIDIInPortKbdClass::kMaxSysexLength)
            logSysExTooLong(MIDIInPortKbdClass::kSysexWhat, MIDIInPortKbdClass::kMaxSysexLength);
        else if (MIDI_Module::isWellFormedSysex(bytes))
            transport().send(bytes);
        return;
    }
    int n = MIDI_Module::messageLength(f);
    if (n == 0 || bytes.size() < std::size_t(n))
        return;
    for (int i = 1; i < n; ++i)
        if (uint8_t(bytes[std::size_t(i)]) >= 0x80)
            return;
    transport().send(bytes.substr(0, std::size_t(n)));
}

void KillMIDI_PC()
{
    // A failed save is told, never hidden; the closing goes on.
    if (!MIDI_Module::ReadWriteMIDI("W"))
        platform::messageBox(platform::notSavedText("The MIDI settings", MIDI_Module::midiSettingsPath()));
    MIDI_IN_PC_DEACTIVATE();
    MIDI_OUT_PC_DEACTIVATE();
    MIDI_KBD_PC_DEACTIVATE();
}

void Idle() {}

} // namespace MIDI_PC_Module
