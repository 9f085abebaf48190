#include "midi/MIDI_OSX_Module.h"
#include "platform/Sentences.h"

#include "midi/ClockWin.h"
#include "midi/InstrumentPresence.h"
#include "midi/MidiWindows.h"
#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/PortNames.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/MidiTransport.h"
#include "platform/Timer.h"

#include <QPointer>
#include <QTimer>
#include <QtGlobal>

namespace MIDI_OSX_Module {

std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
bool clientOpen = false;

namespace {

using platform::MidiInputRole;

platform::MidiTransport& transport() { return platform::midiTransport(); }

// Between Initialize_MIDI_OSX and KillMIDI_OSX.
bool layerRunning = false;

void logSystem()
{
    if (transport().available())
        qInfo("MIDI system in use: %s", transport().systemName().c_str());
    else
        // No MIDI system on this machine: the editor starts without ports and works off line.
        qWarning("%s %s", kNoClientText, transport().errorText().c_str());
}

void reconnectSavedPorts();

// ---- The port watch ----
// The chosen ports (the names saved or last chosen) were all listed at the watch's last look.
bool chosenListed = false;
// Looks of the watch in a row that found the ports there and the editor off line.
int offLineLooks = 0;
QPointer<platform::Timer> watchTimer;

std::vector<std::string> systemOutputs();
std::vector<std::string> systemInputs();

bool listed(const std::string& chosen, const std::vector<std::string>& system)
{
    if (chosen.empty())
        return true;
    for (const std::string& name : PortNames::listPorts(system, MIDI_Module::kMaxPorts).names)
        if (PortNames::sameName(chosen, name))
            return true;
    return false;
}

bool chosenPortsListed()
{
    using namespace MIDI_Module;
    if (!transport().available() || (MIDI_IN_STRING.empty() && MIDI_OUT_STRING.empty()))
        return false;
    return listed(MIDI_IN_STRING, systemInputs()) && listed(MIDI_OUT_STRING, systemOutputs());
}

std::string chosenNames()
{
    using namespace MIDI_Module;
    if (MIDI_IN_STRING.empty() || MIDI_OUT_STRING.empty() || MIDI_IN_STRING == MIDI_OUT_STRING)
        return MIDI_IN_STRING.empty() ? MIDI_OUT_STRING : MIDI_IN_STRING;
    return MIDI_IN_STRING + ", " + MIDI_OUT_STRING;
}

// The chosen ports are opened again by name (they came back, or the user asked).
void reopen()
{
    GetDeviceNamesOSX();
    reconnectSavedPorts();
    chosenListed = chosenPortsListed();
    offLineLooks = 0;
}

// The same, and the instrument is asked who it is.
void reopenAndPoll()
{
    reopen();
    MIDI_Module::POLL();
}

// A MIDI system that was missing or went away is looked for again; when one is found, the
// ports saved by name are connected again.
void lookForSystem()
{
    if (!layerRunning || transport().available() || !transport().retry())
        return;
    logSystem();
    clientOpen = true;
    reopenAndPoll();
    // The setup window refills its lists and polls the instrument, after the listing that
    // found the system has finished.
    if (const auto& later = MidiWindows::hooks().displayDevicesLaterIfExists)
        later();
}

// The MIDI system stopped under the editor. Its ports are closed (by the transport); the saved
// port names stay, so the ports connect again when the system is back, and nothing the editor
// holds is touched. The user is told, and the instrument counts as off line.
void onSystemLost(const std::string& why)
{
    clientOpen = false;
    chosenListed = false;
    qWarning("MIDI connection lost: %s", why.c_str());
    platform::messageBox(platform::afterColon("MIDI connection lost", why) +
                         ".\nThe editor keeps everything it holds, and connects the instrument's ports again when "
                         "the MIDI system is back.");
    // Off line from now on; the box above has told it.
    InstrumentPresence::portsGone(chosenNames(), false);
    if (const auto& display = MidiWindows::hooks().displayDevices)
        display();
}

// The system's index of each listed port, in list order (the endpoints of the last listing).
std::vector<int> realDestinations;
std::vector<int> realSources;

std::vector<std::string> systemOutputs() { return transport().available() ? transport().outputNames() : std::vector<std::string>{}; }
std::vector<std::string> systemInputs() { return transport().available() ? transport().inputNames() : std::vector<std::string>{}; }

// One direction of the listing. An empty listing leaves the names of an earlier one in place.
void setup(bool destinations, const std::vector<std::string>& system, Int& count, std::vector<std::string>& table,
           std::vector<int>& real)
{
    PortNames::Listing l = PortNames::listPorts(system, MIDI_Module::kMaxPorts);
    real = l.indices;
    count = static_cast<Int>(l.names.size());
    if (count == 0)
        return;
    if (count == MIDI_Module::kMaxPorts && system.size() > std::size_t(MIDI_Module::kMaxPorts))
        qWarning("%zu MIDI ports found; only the first %d are listed", system.size(), MIDI_Module::kMaxPorts);
    table.resize(MIDI_Module::kMaxPorts + 1);
    for (Int p = 0; p < count; ++p)
        table[std::size_t(p + 1)] =
            PortNames::displayName(l.names[std::size_t(p)], MSBGetDeviceNames(destinations, l.indices[std::size_t(p)]));
}

bool validPosition(Int number, Int count) { return number >= 0 && number < count; }

// The system's index of the port listed at a position, found again by its name when ports came
// or went since the listing; -1 when it is gone. The system numbers its ports anew as they come
// and go: opened by its old index, a role would be connected to whichever device now has it.
int systemIndex(Int position, const std::vector<int>& real, const std::string& listedName,
                const std::vector<std::string>& system)
{
    if (position < 0 || position >= Int(real.size()))
        return -1;
    int index = real[std::size_t(position)];
    if (index >= 0 && index < int(system.size()) && system[std::size_t(index)] == listedName)
        return index;
    for (std::size_t i = 0; i < system.size(); ++i)
        if (system[i] == listedName)
            return int(i);
    return -1;
}

// Connects a role to the port at a list position. A negative position clears the role and its
// saved name; a position past the last listed port connects nothing and keeps the saved name (it
// names no port: reading the name table there would read past the ports listed, and the role
// would be saved under a name left from an earlier listing).
void activateInput(MidiInputRole role, Int number, std::string& savedName)
{
    transport().closeInput(role);
    if (number < 0) {
        savedName.clear();
        return;
    }
    if (!validPosition(number, MIDI_Module::MIDIPORT_IN_COUNT))
        return;
    const std::string& name = MIDI_Module::MIDIPORT_IN_NAME[std::size_t(number + 1)];
    int index = systemIndex(number, realSources, name, systemInputs());
    if (index < 0 || !transport().openInput(role, index))
        qWarning("MIDI input %s could not be opened", name.c_str());
    savedName = name;
}

} // namespace

Int NumberOfDestinations()
{
    lookForSystem();
    return Int(PortNames::listPorts(systemOutputs(), MIDI_Module::kMaxPorts).names.size());
}

Int NumberOfSources()
{
    lookForSystem();
    return Int(PortNames::listPorts(systemInputs(), MIDI_Module::kMaxPorts).names.size());
}

std::string systemText()
{
    if (transport().available())
        return "MIDI system: " + transport().systemName();
    const std::string why = transport().errorText();
    const std::string lead = "no MIDI system";
    if (why.compare(0, lead.size(), lead) == 0)
        return "No MIDI system" + why.substr(lead.size());
    return platform::afterColon("No MIDI system", why);
}

std::string MSBGetDeviceNames(bool /*destination*/, int /*systemIndex*/)
{
    // The transport has no connection list of a port to read.
    const std::optional<std::string> connections;
    return PortNames::connectedDeviceName(connections, [](int32_t) { return std::optional<std::string>(); });
}

void MSBSetupDestinations()
{
    setup(true, systemOutputs(), MIDI_Module::MIDIPORT_OUT_COUNT, MIDI_Module::MIDIPORT_OUT_NAME, realDestinations);
}

void MSBSetupSources()
{
    setup(false, systemInputs(), MIDI_Module::MIDIPORT_IN_COUNT, MIDI_Module::MIDIPORT_IN_NAME, realSources);
}

void GetDeviceNamesOSX()
{
    lookForSystem();
    MSBSetupDestinations();
    MSBSetupSources();
}

void Initialize_MIDI_OSX()
{
    MIDI_Module::ReadWriteMIDI("R");
    MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>();
    logSystem();
    // Without a MIDI system the user is told once at start-up; the editor goes on off line.
    if (!transport().available())
        platform::messageBox(kNoClientText);
    MidiInput::install(transport());
    transport().setLostHandler(&onSystemLost);
    clientOpen = transport().available();
    layerRunning = true;
    GetDeviceNamesOSX();
    reconnectSavedPorts();
    chosenListed = chosenPortsListed();
    offLineLooks = 0;
    if (!watchTimer)
        watchTimer = ClockWin::instance().addTimer(kWatchMs, &WatchPorts_Action);
    watchTimer->setMode(platform::Timer::Mode::Multiple);
}

void WatchPorts_Action()
{
    if (!layerRunning)
        return;
    lookForSystem();
    if (!transport().available())
        return; // the loss was told when the system stopped
    const bool listedNow = chosenPortsListed();
    if (chosenListed && !listedNow) {
        chosenListed = false;
        InstrumentPresence::portsGone(chosenNames(), true);
        return;
    }
    if (!chosenListed && listedNow) {
        reopenAndPoll();
        if (const auto& later = MidiWindows::hooks().displayDevicesLaterIfExists)
            later();
        return;
    }
    // Off line with the ports there: the instrument is asked now and then, so it is back on line
    // by itself once it answers again.
    if (listedNow && InstrumentPresence::offLine()) {
        if (++offLineLooks >= kPollLooks) {
            offLineLooks = 0;
            InstrumentPresence::askWhetherBack();
        }
    } else {
        offLineLooks = 0;
    }
}

void ReconnectChosenPorts()
{
    if (layerRunning)
        reopen();
}

namespace {

// Finds the saved port names in the listing and connects them (of equal names the last wins).
// An empty saved name is a role the user left without a port: a port the system lists under an
// empty name would otherwise match it, and that role would be connected again at every start.
void reconnectSavedPorts()
{
    using namespace MIDI_Module;
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = -1;
    for (Int p = 0; p < MIDIPORT_IN_COUNT; ++p) {
        const std::string& name = MIDIPORT_IN_NAME[std::size_t(p + 1)];
        if (!MIDI_IN_STRING.empty() && PortNames::sameName(MIDI_IN_STRING, name))
            MIDI_IN_NUMBER = p;
        if (!MIDI_KBD_STRING.empty() && PortNames::sameName(MIDI_KBD_STRING, name))
            MIDI_KBD_NUMBER = p;
    }
    for (Int p = 0; p < MIDIPORT_OUT_COUNT; ++p)
        if (!MIDI_OUT_STRING.empty() && PortNames::sameName(MIDI_OUT_STRING, MIDIPORT_OUT_NAME[std::size_t(p + 1)]))
            MIDI_OUT_NUMBER = p;

    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE();
}

} // namespace

void MIDI_OUT_OSX_ACTIVATE()
{
    MIDI_OUT_OSX_DEACTIVATE();
    // What is at the other end now knows no earlier parameter address: the next parameter
    // message carries its full address (sent short, it would change whichever parameter the
    // device at the other end last had addressed).
    NRPN_Module::Reset_NRPNs();
    Int number = MIDI_Module::MIDI_OUT_NUMBER;
    if (number < 0) {
        MIDI_Module::MIDI_OUT_STRING.clear();
        return;
    }
    if (!validPosition(number, MIDI_Module::MIDIPORT_OUT_COUNT))
        return;
    const std::string& name = MIDI_Module::MIDIPORT_OUT_NAME[std::size_t(number + 1)];
    int index = systemIndex(number, realDestinations, name, systemOutputs());
    if (index < 0 || !transport().openOutput(index))
        qWarning("MIDI output %s could not be opened", name.c_str());
    MIDI_Module::MIDI_OUT_STRING = name;
}

void MIDI_IN_OSX_ACTIVATE()
{
    activateInput(MidiInputRole::Instrument, MIDI_Module::MIDI_IN_NUMBER, MIDI_Module::MIDI_IN_STRING);
}

void MIDI_KBD_OSX_ACTIVATE()
{
    activateInput(MidiInputRole::Keyboard, MIDI_Module::MIDI_KBD_NUMBER, MIDI_Module::MIDI_KBD_STRING);
}

void MIDI_OUT_OSX_DEACTIVATE() { transport().closeOutput(); }
void MIDI_IN_OSX_DEACTIVATE() { transport().closeInput(MidiInputRole::Instrument); }
void MIDI_KBD_OSX_DEACTIVATE() { transport().closeInput(MidiInputRole::Keyboard); }

void MSBMIDIActionOutSYX(const std::string& data) { transport().send(data); }

void MSBMIDIActionOutCC(Int status, Int data1, Int data2)
{
    // As many bytes as the status carries: a third byte after a two-byte message (a program
    // change) would be taken under running status as a second program change, to data2.
    transport().send(MIDI_Module::channelMessageBytes(status, data1, data2));
}

void KillMIDI_OSX()
{
    // A failed save is told, never hidden; the closing goes on.
    if (!MIDI_Module::ReadWriteMIDI("W"))
        platform::messageBox(platform::notSavedText("The MIDI settings", MIDI_Module::midiSettingsPath()));
    // The ports are closed before the client goes, never after: closing a port of a client
    // already gone would use what the client's closing freed.
    MIDI_OUT_OSX_DEACTIVATE();
    MIDI_IN_OSX_DEACTIVATE();
    MIDI_KBD_OSX_DEACTIVATE();
    transport().setInputHandler(nullptr);
    transport().setLostHandler(nullptr);
    // Nothing can answer through closed ports: the connection flag goes with them, so a restart
    // starts as unanswered as a first start until its own poll is answered (kept, it would show
    // the instrument connected before anything answered).
    MIDI_Module::Set_OnOffLine(false);
    clientOpen = false;
    layerRunning = false;
    if (watchTimer)
        watchTimer->setMode(platform::Timer::Mode::Off);
}

} // namespace MIDI_OSX_Module
