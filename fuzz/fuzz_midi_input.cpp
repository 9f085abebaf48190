// The MIDI input side must take any bytes: instrument packets, control-keyboard packets (which
// pass through to the instrument) and the MIDI settings file. Whatever comes in, everything that
// goes out is a well-formed message, and keyboard SysEx stays within its cap.
#include "FuzzSupport.h"

#include "model/MacModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputHandlers.h"
#include "platform/Files.h"
#include "platform/MidiTransport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

// Feeds one input to the MIDI side three ways and traps when a rule breaks. The bytes are cut into
// packets, which go first to an instrument port object and then to a keyboard one; afterwards the
// same bytes, uncut, are read as the settings file. Whatever is sent meanwhile reaches the
// transport defined here, which reports every port open and checks each message instead of passing
// it on. That transport and the input sinks are installed once and serve all later runs.
class CheckingTransport : public platform::MidiTransport {
public:
    bool available() const override { return true; }
    std::string errorText() const override { return {}; }
    std::vector<std::string> inputNames() override { return {"In"}; }
    std::vector<std::string> outputNames() override { return {"Out"}; }
    bool openInput(platform::MidiInputRole, int) override { return true; }
    void closeInput(platform::MidiInputRole) override {}
    bool openOutput(int) override { return true; }
    void closeOutput() override {}
    bool outputOpen() const override { return true; }
    bool inputOpen(platform::MidiInputRole) const override { return true; }
    bool send(const std::string& m) override
    {
        if (m.empty())
            __builtin_trap();
        // Without the cast, a signed char would make 0xF0 read as -16 and miss the SysEx branch.
        int status = uint8_t(m[0]);
        if (status == 0xF0) {
            if (!MIDI_Module::isWellFormedSysex(m) || m.size() > MIDIInPortKbdClass::kMaxSysexLength)
                __builtin_trap();
        } else if (int(m.size()) != MIDI_Module::messageLength(status)) {
            __builtin_trap();
        } else {
            // Starts after the status byte; 90 40 80 traps on its last byte.
            for (std::size_t i = 1; i < m.size(); ++i)
                if (uint8_t(m[i]) >= 0x80)
                    __builtin_trap();
        }
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    static bool once = [] {
        platform::setMidiTransport(std::make_unique<CheckingTransport>());
        MacModule::MACX = true;
        MidiInput::sinks().sysexFilter = [](const std::string&) {};
        MidiInput::sinks().acceptCC = [](const platform::ByteBuffer& b) {
            if (b.size() < 3)
                __builtin_trap();
        };
        MidiInput::sinks().acceptPC = [](const platform::ByteBuffer& b) {
            if (b.size() < 2)
                __builtin_trap();
        };
        return true;
    }();
    (void)once;
    std::string all(reinterpret_cast<const char*>(data), size);

    // Packets: a length byte, then that many bytes.
    PacketList packets;
    // A length beyond the end is cut by substr: 05 F0 7E gives one two-byte packet, and i then
    // passes the end. A zero length gives an empty packet.
    for (std::size_t i = 0; i < all.size();) {
        std::size_t n = uint8_t(all[i++]);
        packets.push_back(all.substr(i, n));
        i += n;
    }
    // Set on every run because it outlives the run; odd sizes turn it on, even ones off.
    MIDI_Module::MC_SysexOn = size % 2 == 1;
    MIDIInPortInClass instrument;
    instrument.Event_Read(packets);
    MIDIInPortKbdClass keyboard;
    keyboard.Event_Read(packets);
    // send() sees only what went out, so what is still held is measured here.
    if (keyboard.VMIDIMes.Pending().size() > MIDIInPortKbdClass::kMaxSysexLength)
        __builtin_trap();

    platform::writeWholeFile(MIDI_Module::midiSettingsPath(), all);
    MIDI_Module::ReadWriteMIDI("R");
    if (MIDI_Module::MIDI_IN_STRING.size() > 1024)
        __builtin_trap();
    return 0;
}
