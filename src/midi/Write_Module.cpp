#include "midi/Write_Module.h"

#include "model/MacModule.h"
#include "midi/Model_Module.h"
#include "midi/MidiWindows.h"
#include "midi/Opcode_Module.h"

namespace Write_Module {

namespace {
constexpr Int kProgram = 2;
std::string zeros(std::size_t n) { return std::string(n, '\0') + char(0xF7); }
} // namespace

std::string Print_ZeroLayer(Int id, Int layer) { return Model_Module::Dump_Print(id, kProgram, 32, 1, layer, zeros(364), 3); }
std::string Print_ZeroZuv(Int id) { return Model_Module::Dump_Print(id, kProgram, 32, 2, 0, zeros(106), 3); }
std::string Print_Edit_ZeroLayer(Int channel, Int layer, Int mode)
{
    return Model_Module::Dump_Print(0, kProgram, channel, 1, layer, zeros(364), mode);
}
std::string Print_Edit_ZeroZuv(Int channel, Int mode)
{
    return Model_Module::Dump_Print(0, kProgram, channel, 2, 0, zeros(106), mode);
}

std::string SysExName(const std::string& name)
{
    std::string field = MacModule::FixName(name);
    // A byte of 128 or more is no data byte: in the message it would stand as a status byte,
    // ending the dump early and corrupting the name and what follows. Such a byte goes as "?".
    for (char& c : field)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    return field;
}

std::string HeldName(const std::string& sent)
{
    return Opcode_Module::TrimSpaceName(platform::ByteBuffer::fromString(sent.substr(0, 20)));
}

std::string HeldNameOfWritten(const std::string& name) { return HeldName(SysExName(name)); }

platform::ByteBuffer IPVP_Header(const platform::ByteBuffer& block)
{
    return platform::ByteBuffer::fromBytes(
        {0, 0, static_cast<int>(block.size() / 256 % 256), static_cast<int>(block.size() % 256)});
}

} // namespace Write_Module

// The transmit dialog (M_TRN) installs itself through MidiWindows.
void Write_Module::ShowTransmitDialog(int64_t kind)
{
    if (const auto& show = MidiWindows::hooks().showTransmitDialog)
        show(kind);
}
