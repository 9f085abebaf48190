#pragma once
// The incoming-MIDI dispatcher: assembles SysEx messages for the receive dispatcher and routes
// notes, controllers, program changes and pitch bend to the editor's caches and open views.
// Nothing here sends MIDI.
#include "platform/ColClass.h"
#include "midi/SysExAssembly.h"
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <string>

namespace Mtn_MIDI_Module {

using Int = int64_t;

// One incoming packet or short message, dispatched by its first byte. SysEx that arrives in
// several texts is joined here; each complete, well-formed message goes to the receive
// dispatcher, synchronously. A message with a status byte other than real time ends a SysEx still
// being joined (its pieces so far are dropped).
void SysexFilter(const std::string& packet);
// A buffer that begins with a control change: status, controller, value. A missing byte
// counts as 0.
void Accept_CC(const platform::ByteBuffer& buffer);
// A buffer that begins with a program change: status, program number.
void Accept_PC(const platform::ByteBuffer& buffer);

// Received note-ons (channel, note, velocity), oldest first; the MIDI setup window's note timer
// drains it.
extern ColClass PRMC;
// Queues one received note-on and arms the MIDI setup window's note timer.
void Accept_NT(Int channel, Int note, Int velocity);

// ---- Controller follow-up --------------------------------------------------------------------
// Controller 32 sets the channel's bank number; any other controller the cache and the
// following windows (controllers window, CC sequencer indicators, organ window).
void Update_CC(Int channel, Int controller, Int value);
// Moves the first control of the controllers window that sends the controller.
void UpdateControls_Vor(Int controller, Int value);
// The organ window's follow-up for the current channel: drawbars from the front-panel sliders,
// switches from the controllers the info page assigns.
void UpdateZuvwin_Blm(Int controller, Int value);
// Stores one drawbar (organ parameter 72-80) of the current channel and repaints it.
void UpdateZuvDrawBar(Int parameter, Int value);
// Fills the tables of the controller numbers of the instrument's sliders, knobs and buttons.
void set_cc_controllers_Vor();

// Drawbar position 0-8 of a controller value 0-127.
Int Drawbar_8_Value_Get(Int value);
// Vibrato/chorus select 0-5 of a controller value 0-127.
Int VibChorSelect_get(Int value);

// ---- State -----------------------------------------------------------------------------------
// The SysEx assembly of the instrument's input (a message too long is dropped, and logged once).
SysExAssembly& Assembly();
// The last complete SysEx message handed to the receive dispatcher.
extern std::string MINM;
// Last program number and last controller-32 value received per channel (index 16 spare).
extern std::array<Int, 17> MIDI_Pr;
extern std::array<Int, 17> MIDI_bn;
// Last value of each controller on each channel.
extern std::array<std::array<Int, 128>, 16> CC_DATA;
// Controller numbers of the controllers window's sliders, knobs and buttons (0-8 used).
extern std::array<Int, 21> CNT_Slider;
extern std::array<Int, 21> CNT_Knob;
extern std::array<Int, 21> CNT_Button;

// Where received notes are shown: 1 program-common window, 2 setup window, 3 multi mode, 0 none.
extern Int Accept_Note;

// Global channel and local-control values; kept in the settings file, read by nothing else.
extern Int GLOBAL_CHANNEL;
extern Int LocalON;

// Program changes whose bank makes a number outside the object store (8192 or more) select
// nothing; this counts them (for tests and the log).
Int RefusedProgramChanges();

} // namespace Mtn_MIDI_Module

namespace NewMLTModule {
// True while the multi receive window is open.
extern bool RecMLT_ON;
// Acknowledgements reaching the multi receive window need nothing more.
void Handle_Err_Multi(const platform::ByteBuffer& reply);
} // namespace NewMLTModule
