// The master replies: a section reply of its section's length replaces its image whole; the
// volume/pan reply sets the channel programs. A reply of any other length is not the section:
// it changes nothing (answers false).
#include "model/MixerViews.h"
#include "model/MasterClass.h"

#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ProgramSelection.h"
#include "model/Win_Manage_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_codec_Module.h"

#include <optional>

using Int = MasterClass::Int;

namespace {
platform::ByteBuffer unpacked(const std::string& reply)
{
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(reply));
}

// The section's image when the reply is exactly the section, else nothing.
std::optional<platform::ByteBuffer> section(const std::string& reply, std::size_t length)
{
    platform::ByteBuffer image = unpacked(reply);
    if (image.size() != length)
        return std::nullopt;
    return image;
}
} // namespace

bool MasterClass::SetMM(const std::string& reply)
{
    auto image = section(reply, kMainLength);
    if (!image)
        return false;
    Master_MIDI = reply;
    DAT_M = std::move(*image);
    SectionOrigin[0].read();
    return true;
}

bool MasterClass::SetFX(const std::string& reply)
{
    auto image = section(reply, kFXLength);
    if (!image)
        return false;
    FXData = reply;
    DAT_F = std::move(*image);
    SectionOrigin[1].read();
    if (Declaration_Module::Master_AFX_win > 0 && hooks.fxSectionStored)
        hooks.fxSectionStored();
    return true;
}

bool MasterClass::setEDIT(const std::string& reply)
{
    auto image = section(reply, kEditLength);
    if (!image)
        return false;
    DAT_E = std::move(*image);
    Declaration_Module::CUR_MULTI = byteAt(DAT_E, 2) * 256 + byteAt(DAT_E, 3);
    if (hooks.currentMultiChanged)
        hooks.currentMultiChanged(Declaration_Module::CUR_MULTI);
    SectionOrigin[2].read();
    return true;
}

bool MasterClass::SetMESS(const std::string& reply)
{
    auto image = section(reply, kMessagesLength);
    if (!image)
        return false;
    DAT_MESS = std::move(*image);
    SectionOrigin[5].read();
    return true;
}

bool MasterClass::VolpComplete(const std::string& reply) { return unpacked(reply).size() >= kVolpLength; }

void MasterClass::UnpackVolp()
{
    V = MIDI_codec_Module::Data_DeCode(VolpData, 1);
    // The receiver takes only complete replies (VolpComplete); a short list set by other code
    // leaves the missing records as zeros (volpEntry reads 0 past the end).
    auto signedByte = [](Int v) { return v > 127 ? v - 256 : v; };
    for (int c = 0; c < 16; ++c) {
        std::size_t base = static_cast<std::size_t>(8 * c);
        Int program = volpEntry(base + 2) * 256 + volpEntry(base + 3);
        ChannelProgram[static_cast<std::size_t>(c)] = program;
        Int& id = Declaration_Module::CUR_Prg[static_cast<std::size_t>(c)];
        // A buffer that keeps an unsaved edit while the instrument's panel or keyboard put the
        // channel on another program keeps the edit's ID until the question over it decides: a
        // write or a send back goes to the program the edit belongs to.
        // In multi mode the list is still of MIDI channels, while the IDs are the zones' (entry n
        // is zone n's program, from the multi): the list names none of them and leaves them. Taken
        // over, a zone played "program 0" (or program mode's channel's program): an edit made on
        // it was kept under that ID when multi mode was left, and the return, which looks for the
        // edit of the program the zone plays, dropped it unsaid; the layer window named the zone's
        // program by the channel's number.
        const MtnProgClass* buffer = Program_Banks_Module::editBufferOf(c);
        const bool keptEdit = Win_Manage_Module::Mtn_Mode == 0 && buffer && buffer->holdsEdit() &&
                              InstrumentPresence::playsAnother(static_cast<std::size_t>(c));
        const bool zones = Win_Manage_Module::Mtn_Mode == 1;
        const bool kept = keptEdit || zones || id == program;
        if (!keptEdit && !zones)
            id = program;
        if (hooks.channelProgramChanged)
            hooks.channelProgramChanged(c, id, channelCaption(c, id), kept);
        MasterEnable[static_cast<std::size_t>(c)] = volpEntry(base + 4);
        MasterPan[static_cast<std::size_t>(c)] = signedByte(volpEntry(base + 5));
        MasterVolume[static_cast<std::size_t>(c)] = signedByte(volpEntry(base + 6));
        // No yield here: a window must never see the channels half updated.
    }
    if (hooks.volumePanApplied) {
        hooks.volumePanApplied();
    } else if (Win_Manage_Module::Mtn_Mode == 0 || Win_Manage_Module::Mtn_Mode == 1) {
        // In program and multi mode the current channel shows its new program; not in song mode.
        Int channel = Declaration_Module::CUR_CHANNEL;
        if (channel >= 0 && channel < 16)
            ProgramSelection::Select_Prg_Program(channel, Declaration_Module::CUR_Prg[static_cast<std::size_t>(channel)]);
    }
    // The channel mixer's headers show the channels' programs.
    MixerViews::volumePan(V);
}

std::string MasterClass::PackFX() const { return MIDI_codec_Module::Data_Pack(DAT_F).toString(); }
