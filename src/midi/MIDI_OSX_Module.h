#pragma once
// The port layer in use: one output and two inputs (the instrument's and the control keyboard's)
// on the platform's MIDI transport. It lists the ports under their display names, reconnects at
// start-up the ports whose names the MIDI settings file saved, connects one port at a time when
// the user chooses, sends, and saves and closes everything at shut-down.
//
// The "client" is the transport: it exists when the machine has a MIDI system. Without one the
// layer lists no ports, connects nothing and every send goes nowhere; the editor works off line.
#include "midi/MidiInputHandlers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MIDI_OSX_Module {

using Int = int64_t;

// The input receivers; made anew at every start of the layer.
extern std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
extern std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
// A MIDI client exists: the layer was started on a machine with a MIDI system, and not yet shut
// down.
extern bool clientOpen;

// The message shown (in the log) when the machine has no MIDI system.
inline constexpr const char* kNoClientText = "Couldn't create a MIDI Client...";

void Initialize_MIDI_OSX();
void GetDeviceNamesOSX();
void MSBSetupDestinations();
void MSBSetupSources();
// The name of the device connected to the port the system lists at that index (a destination, or
// a source), or empty text. The MIDI systems the transport runs on (ALSA, JACK through RtMidi)
// give no port's connection list: the name is empty there, and a port is listed under its system
// name alone.
std::string MSBGetDeviceNames(bool destination, int systemIndex);

// "MIDI system: JACK", or "No MIDI system" and why: what the setup window shows.
std::string systemText();

// The platform's current numbers of destinations and sources, as the listing counts them
// (at most 64 each). A MIDI system that was missing is looked for again first, and when it is
// found the saved ports are connected again.
Int NumberOfDestinations();
Int NumberOfSources();

void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();

// The port watch, once a second from the layer's start to its shut-down (a timer of ClockWin):
// when the chosen ports leave the listing (the instrument unplugged) the editor goes off line and
// says so once; when they are listed again they are opened again by name and the instrument is
// polled; while off line with the ports there, the instrument is polled every few seconds.
// Without it an unplugged instrument would leave every send and request going nowhere while the
// editor still shows itself connected, and a replugged one would stay unconnected until a restart.
inline constexpr int kWatchMs = 1000;
inline constexpr int kPollLooks = 3;
void WatchPorts_Action();
// Lists the ports again and opens the chosen ones again by name (the MIDI setup window's "MIDI
// PORT CONNECTIONS", which then lists them and polls the instrument).
void ReconnectChosenPorts();

void MSBMIDIActionOutSYX(const std::string& data);
void MSBMIDIActionOutCC(Int status, Int data1, Int data2);

// Saves the MIDI settings, then closes the ports; the instrument counts as not having answered
// from then on. A failed save does not stop the closing.
void KillMIDI_OSX();

} // namespace MIDI_OSX_Module
