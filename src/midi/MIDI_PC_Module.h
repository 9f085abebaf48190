#pragma once
// The second port layer, shaped after the Windows multimedia MIDI interface: one device object per
// role (instrument input, output, control-keyboard input), opened and closed whole. It runs on the
// same platform transport as the layer in use; it serves a configuration in which MacModule::MACX
// is false. Where that interface connects the keyboard's input straight to the output, this layer
// passes the keyboard's messages through itself.
#include "midi/MidiInputHandlers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MIDI_PC_Module {

using Int = int64_t;

// The output device: made at each opening; it stays in its role, closed, after a failed opening
// or a closing.
struct MyWindowsMIDIOutputMBS {
    int device = -1;
};

// Made at every listing; counts and describes the devices.
extern bool MIDI_PC_CLIENT;
extern std::unique_ptr<MyWindowsMIDIInputMBS> MIDI_PC_INPUT_IN;
extern std::unique_ptr<MyWindowsMIDIOutputMBS> MIDI_PC_OUTPUT_OUT;
extern std::unique_ptr<MyWindowsMIDIKeyboardMBS> MIDI_PC_INPUT_KBD;

void GetDeviceNamesPC();
Int NumberOfMidiInputDevices();
Int NumberOfMidiOutputDevices();

void MIDI_IN_PC_ACTIVATE();
void MIDI_OUT_PC_ACTIVATE();
void MIDI_KBD_PC_ACTIVATE();
void MIDI_IN_PC_DEACTIVATE();
void MIDI_OUT_PC_DEACTIVATE();
void MIDI_KBD_PC_DEACTIVATE();

// The senders' way out: nothing goes out while no output device is open.
void SendData(const std::string& data);
void SendMessage(Int status, Int data1, Int data2);
// The keyboard's pass-through to the output device (well-formed messages only).
void KeyboardThru(const std::string& bytes);

// Saves the MIDI settings, then closes the three devices.
void KillMIDI_PC();

// The periodic call of the client; the transport needs none.
void Idle();

} // namespace MIDI_PC_Module
