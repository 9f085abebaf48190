// The further parts of a program dump: arpeggiator, extra block, pads, the FM data of one layer
// and the CC step sequencer data, each stored as it arrives and shown in its open window.
#include "model/MtnProgClass.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/FM_Class.h"
#include "model/CCS_Class.h"
#include "midi/MIDI_codec_Module.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"

namespace {

platform::ByteBuffer unpacked(const std::string& payload)
{
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(payload));
}

} // namespace

void MtnProgClass::Unpack_Arp(const std::string& payload)
{
    const platform::ByteBuffer all = unpacked(payload);
    DAT_ARP = all.size() > 4 ? all.mid(4, all.size() - 4) : platform::ByteBuffer();
    Display_Arp();
}

void MtnProgClass::Display_Arp()
{
    // The window shows and edits the shown program's arpeggiator: laid out from another
    // channel's block it would show, and send edits for, settings that are not the ones it edits.
    if (Declaration_Module::ArpEdit_ON && isShownProgram())
        if (ProgramViews* views = ProgramViews::current())
            views->arpeggiatorArrange(DAT_ARP);
}

void MtnProgClass::Unpack_Extra(const std::string& payload)
{
    DAT_EX = unpacked(payload);
    Display_Extra();
}

void MtnProgClass::Display_Extra()
{
    if (!Declaration_Module::PrgCOMM_Win)
        return;
    // The open window is handed the extra block: before the first has arrived there is none.
    if (!DAT_EX)
        throw platform::NilObjectException("no extra block");
    if (ProgramViews* views = ProgramViews::current())
        views->showExtra(*DAT_EX);
}

void MtnProgClass::Unpack_Pads(const std::string& payload)
{
    DAT_PAD = unpacked(payload);
    Display_Pads();
}

void MtnProgClass::Display_Pads()
{
    // The pads panel reads the current channel's buffer, whichever buffer took the part: any
    // pads part makes the open window read it again.
    if (Declaration_Module::PrgCOMM_Win)
        if (ProgramViews* views = ProgramViews::current())
            views->showPads(DAT_PAD);
}

FM_Class* MtnProgClass::FM(Int layer)
{
    return layer >= 0 && layer < Int(L_FM.size()) ? L_FM[std::size_t(layer)].get() : nullptr;
}

const FM_Class* MtnProgClass::FM(Int layer) const
{
    return layer >= 0 && layer < Int(L_FM.size()) ? L_FM[std::size_t(layer)].get() : nullptr;
}

bool MtnProgClass::Unpack_FM(Int, Int layer, const std::string& payload)
{
    // Only layers 0 to 7 have an FM object: a part for another layer fails (out of bounds past
    // the objects, nil for the empty ninth) and nothing is stored.
    if (layer < 0 || layer >= Int(L_FM.size()))
        throw platform::OutOfBoundsException("FM layer " + std::to_string(layer));
    FM_Class* fm = L_FM[std::size_t(layer)].get();
    if (!fm)
        throw platform::NilObjectException("layer " + std::to_string(layer) + " has no FM data");
    if (!fm->ApplyData(layer, unpacked(payload)))
        return false;
    // Only the shown program's current layer is drawn again (another channel's data leaves the
    // page as it was). The operators' mode rules run first: the FM controls read and write a
    // frequency in the one- or two-byte form of the mode last stored through them, so a block
    // received with another mode would have its frequency read and written in the wrong form.
    if (Declaration_Module::LAYR_Win && isShownProgram() && layer == Declaration_Module::CUR_LAYER) {
        fm->ApplyModeRules(layer);
        if (ProgramViews* views = ProgramViews::current())
            views->fmPageDisplay(layer);
    }
    return true;
}

void MtnProgClass::Unpack_CCS(Int channel, const std::string& payload, bool zoneBlocks)
{
    if (!CC_S)
        throw platform::NilObjectException("no CC sequencer data");
    CC_S->ApplyCCSData(unpacked(payload), zoneBlocks ? channel : -1);
}

bool MtnProgClass::is_FML(Int layer) const
{
    const platform::ByteBuffer& image = layerAt(layer).MLbL;
    if (image.size() < 18)
        return false;
    return (image.byte(17) / 32) % 2 == 1;
}
