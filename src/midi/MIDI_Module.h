#pragma once
// The MIDI state the whole editor shares (port lists, chosen ports, the switches of the MIDI
// settings file, the last SysEx sent, the connection start-up step) and the few primitives
// through which every other part talks to the instrument.
//
// Everything sent is checked first: a SysEx message must run from F0 to F7 with only data bytes
// (0..7F) between, and a channel message must have a status byte and data bytes; anything else
// is refused (nothing sent, nothing echoed, a warning in the log) and the primitive answers false.
#include <cstdint>
#include <string>
#include <vector>

namespace MIDI_Module {

using Int = int64_t;

// ---- Ports ------------------------------------------------------------------------------
// Entries 1..64 of the name arrays are used (port at list position p has its name in entry p+1);
// entry 0 never. The arrays always hold 65 entries.
inline constexpr int kMaxPorts = 64;
extern Int MIDIPORT_IN_COUNT;
extern std::vector<std::string> MIDIPORT_IN_NAME;
extern Int MIDIPORT_OUT_COUNT;
extern std::vector<std::string> MIDIPORT_OUT_NAME;

// List positions (from 0) of the chosen instrument input, output and control-keyboard input;
// negative means none.
extern Int MIDI_IN_NUMBER;
extern Int MIDI_OUT_NUMBER;
extern Int MIDI_KBD_NUMBER;
// Display names of the ports chosen for the three roles; they carry the choice between runs.
extern std::string MIDI_IN_STRING;
extern std::string MIDI_OUT_STRING;
extern std::string MIDI_KBD_STRING;

// The control keyboard is switched on (MIDI setup window); kept in no file.
extern bool MC_Enabled;

// ---- Switches of the MIDI settings file (lines 6..23) ---------------------------------------
extern bool MI_ClockOn; // Windows path: instrument short messages F0..F7 are passed on
extern bool MI_Update;
extern bool VF_SysexOn, VF_CCOn, VF_ClockOn, VF_NoteOn, VF_PRGOn;
extern bool VFO_CCOn, VFO_ClockOn, VFO_NoteOn, VFO_SysexOn;
extern bool MC_CCOn, MC_PrgOn, MC_ClockOn, MC_NoteOn;
extern bool MC_SysexOn; // the control keyboard's SysEx is passed on to the instrument
extern bool VFO_MIDIINOn, VF_Update;

// ---- Sending ----------------------------------------------------------------------------
// The last message handed to Send_sysex and accepted, whole. Callers reuse it right after a send.
extern std::string SysexSend;

// Step of the connection start-up sequence: 0, 101 (polled), 202, 303, 404.
extern Int ON_START_Sequence;

// Sends one complete SysEx message (F0 ... F7) as one packet and keeps it in SysexSend (also
// when no output is open). A malformed message is refused: false, nothing sent, SysexSend kept.
// True when the message was accepted (whether or not a port was open to carry it).
bool Send_sysex(const std::string& data);

// Sends one channel or system message given as status and two data values; only the bytes its
// status defines go out (a program change is two bytes). Controllers (B0..BF) and program changes
// (C0..CF) are also echoed to the editor's own input handling (Accept_CC / Accept_PC).
// False (nothing sent, nothing echoed) when status is not 80..FF or a data value not 0..7F.
bool Send_CC(Int status, Int data1, Int data2);

// F0, manufacturer, family, model, device: read afresh at every call.
std::string SYSEX_HEADER();

// The universal identity request F0 7E 7F 06 01 F7.
std::string identityRequest();

// Starts the identification of the instrument: "Not Connected" in the MIDI setup window,
// step 101, off line, identity request sent.
void POLL();

// The connection status last reported for the MIDI setup window's status line (the window shows
// it when it is made later).
enum class Connection { Unknown, OffLine, OnLine };
extern Connection ConnectionReported;
extern std::string ConnectionText;

// All Notes Off on the 16 channels.
void Set_Silence();

// Records whether the instrument counts as connected (Global_Module::offline, which in spite of
// its name is true when connected).
void Set_OnOffLine(bool connected);

// Reads ("R") or writes ("W") the MIDI settings file "tmtnmed.ini"; any other mode does nothing.
// Returns false when a write failed (the old file is then kept).
bool ReadWriteMIDI(const std::string& mode);

// The MIDI settings file's name and its path beside the application.
inline constexpr const char* kMidiSettingsFileName = "tmtnmed.ini";
std::string midiSettingsPath();

// ---- Checks (shared with the input side) ----------------------------------------------------
// True for F0, data bytes 00..7F only, F7 at the end, at least two bytes.
bool isWellFormedSysex(const std::string& data);
// Number of bytes a message with this status carries (1..3); 0 for a data byte or F0/F7.
int messageLength(int status);
// The bytes of a channel or system message: as many as its status defines; empty for a bad status.
std::string channelMessageBytes(Int status, Int data1, Int data2);

// Resets every global to its start-of-run value (tests, restart).
void resetState();

} // namespace MIDI_Module
