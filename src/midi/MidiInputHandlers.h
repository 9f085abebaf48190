#pragma once
// The receivers of the MIDI that the ports deliver: the instrument's input and the control
// keyboard's input, for both port layers. A packet is a text of bytes; a packet list is what one
// read event brings (the transport delivers one complete message per call, SysEx joined, so a list
// usually holds one packet).
#include "midi/SysExAssembly.h"
#include "platform/ByteBuffer.h"
#include "platform/MidiTransport.h"

#include <functional>

#include <cstdint>
#include <string>
#include <vector>

using PacketList = std::vector<std::string>;

// The instrument's input on the port layer in use.
class MIDIInPortInClass {
public:
    // Every packet goes whole to the incoming dispatcher; controllers and program changes packed
    // behind a leading controller are also handed on by themselves.
    void Event_Read(const PacketList& packets);
    void readMore(const std::string& rest);
};

// The control keyboard's input: passes notes, controllers, program changes and system messages
// through to the instrument, and its SysEx too when that is switched on (MC_SysexOn).
class MIDIInPortKbdClass {
public:
    // A keyboard SysEx message longer than this is dropped whole: a device on the keyboard port
    // cannot flood the instrument or the editor's memory.
    static constexpr std::size_t kMaxSysexLength = 65536;

    void Event_Read(const PacketList& packets);
    void SysFilt(const std::string& packet);

    // The keyboard's SysEx messages being joined (a longer one is dropped whole, with its rest,
    // and the log says so once; a status byte between the pieces ends one unfinished).
    static constexpr const char* kSysexWhat = "control keyboard SysEx";
    SysExAssembly VMIDIMes{kMaxSysexLength, kSysexWhat};
    std::string MinmV; // the last complete one passed on
};

// The instrument's input on the Windows-shaped path: short messages and SysEx buffers.
class MyWindowsMIDIInputMBS {
public:
    void Event_DeviceData(int64_t unused1, int64_t status, int64_t data1, int64_t data2, int64_t unused2);
    void Event_DeviceLongData(int64_t unused, const std::string& message);
    void DeviceLongError(int64_t code, const std::string& text) {}
};

// The control keyboard on the Windows-shaped path: its notes show on the on-screen piano; the
// pass-through to the instrument is made by the port layer.
class MyWindowsMIDIKeyboardMBS {
public:
    void Event_DeviceData(int64_t unused1, int64_t status, int64_t data1, int64_t data2, int64_t unused2);
};

namespace MidiInput {

// Where the handlers hand what they receive: the incoming dispatcher's SysexFilter, Accept_CC and
// Accept_PC. Tests put recorders here; resetSinks() restores the dispatcher.
struct Sinks {
    std::function<void(const std::string& packet)> sysexFilter;
    std::function<void(const platform::ByteBuffer& buffer)> acceptCC;
    std::function<void(const platform::ByteBuffer& buffer)> acceptPC;
};
Sinks& sinks();
void resetSinks();

// The transport's input handler: hands each delivered message to the receiver of its role on the
// port layer in use. Both port layers install it.
void deliver(platform::MidiInputRole role, const std::string& bytes);
// Makes deliver the transport's input handler, each input joining no SysEx longer than the
// SysEx assembly of its role takes (the instrument's, the control keyboard's).
void install(platform::MidiTransport& transport);

} // namespace MidiInput
