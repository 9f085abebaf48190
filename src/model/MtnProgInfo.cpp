// The info page and the virtual-parameter table of the program: held as the instrument stores
// them, moved in and out in their transport form (a 4-byte length header before the block, all
// 7-bit packed), and read entry by entry.
#include "model/MtnProgClass.h"

#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/ProgramViews.h"
#include "model/VPTClass.h"
#include "platform/Exceptions.h"

namespace {

using Int = MtnProgClass::Int;

// The block of a transport-form payload: the unpacked bytes after the 4-byte header. A block
// shorter than its header says is refused (a truncated part); a payload of 4 bytes or fewer is
// an empty block.
platform::ByteBuffer blockOf(const std::string& payload, const char* what)
{
    const platform::ByteBuffer all = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(payload));
    if (all.empty())
        return {};
    // A part cut inside its header, or shorter than its header says, is a truncated part: taken,
    // its entries would be read past its end, and every dump and file of the program would carry
    // a header stating more than the block holds, so what follows it would be read as its rest.
    // It is refused and the block held before kept.
    if (all.size() < 4 || all.size() - 4 < all.uint16(2))
        throw platform::FormatException(std::string(what) + " is shorter than its header says");
    if (all.size() == 4)
        return {};
    const std::size_t claimed = all.uint16(2);
    // Bytes past the stated length belong to no entry: kept, they would shift every part that
    // follows the block in the stored program image.
    return all.mid(4, claimed);
}

std::string transportForm(const platform::ByteBuffer& block)
{
    platform::ByteBuffer whole = platform::ByteBuffer::fromBytes(
        {0, 0, static_cast<int>(block.size() / 256 % 256), static_cast<int>(block.size() % 256)});
    whole.append(block);
    return MIDI_codec_Module::Data_Pack(whole).toString();
}

} // namespace

bool MtnProgClass::TransportBlockComplete(const std::string& payload)
{
    // Complete only when it holds what it announces: the 4-byte header and the block it states.
    // A part without its header (a lone septet unpacks to nothing) is not an empty block.
    const platform::ByteBuffer all = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(payload));
    return all.size() >= 4 && all.size() - 4 >= all.uint16(2);
}

void MtnProgClass::Unpack_Info(const std::string& payload) { DAT_I = blockOf(payload, "the info page"); }
std::string MtnProgClass::Pack_Info() const { return transportForm(DAT_I); }

platform::ByteBuffer MtnProgClass::InfoEntries() const { return VPTClass::infoEntries(DAT_I); }
void MtnProgClass::Unpack_VPTB(const std::string& payload)
{
    DAT_VPS = blockOf(payload, "the virtual parameter table");
}
std::string MtnProgClass::Pack_VPS() const { return transportForm(DAT_VPS); }

MtnProgClass::Int MtnProgClass::VP_Version_IP() const { return DAT_I.uint16(0); }
MtnProgClass::Int MtnProgClass::VP_Item_Count_IP() const { return DAT_I.uint16(2); }
MtnProgClass::Int MtnProgClass::VP_Version_VP() const { return DAT_VPS.uint16(0); }
MtnProgClass::Int MtnProgClass::VP_Item_Count_VP() const { return DAT_VPS.uint16(2); }

MtnProgClass::Int MtnProgClass::VP_vp_subsystem(Int n) const
{
    return n >= 0 && n < VP_Item_Count_VP() ? DAT_VPS.byte(static_cast<std::size_t>(4 + 4 * n)) : 0;
}

MtnProgClass::Int MtnProgClass::VP_vp_control_id(Int n) const
{
    return n >= 0 && n < VP_Item_Count_VP() ? DAT_VPS.byte(static_cast<std::size_t>(5 + 4 * n)) : 0;
}

MtnProgClass::Int MtnProgClass::VP_vp_midi_cc(Int n) const
{
    return n >= 0 && n < VP_Item_Count_VP() ? DAT_VPS.byte(static_cast<std::size_t>(7 + 4 * n)) : 0;
}

MtnProgClass::Int MtnProgClass::VP_ip_Cnt_No(Int n) const
{
    const Int count = VP_Item_Count_IP();
    std::size_t s = 4;
    for (Int i = 0; i < count; ++i) {
        if (i == n)
            return DAT_I.uint16(s + 2);
        s += 8 + DAT_I.uint16(s + 6);
    }
    return 0;
}

std::string MtnProgClass::VP_ip_String(Int n) const
{
    const Int count = VP_Item_Count_IP();
    std::size_t s = 4;
    for (Int i = 0; i < count; ++i) {
        const std::size_t length = DAT_I.uint16(s + 6);
        if (i == n) {
            const std::size_t from = s + 8;
            const std::size_t have = from < DAT_I.size() ? std::min(length, DAT_I.size() - from) : 0;
            std::string text = have ? DAT_I.stringValue(from, have) : std::string();
            if (!text.empty() && static_cast<uint8_t>(text.back()) < 15)
                text.pop_back();
            return text;
        }
        s += 8 + length;
    }
    return {};
}

MtnProgClass::Int MtnProgClass::VP_ip_Cnt_Val(Int n) const
{
    // The value of entry n (as the stored program reads it), not the first entry's for every n,
    // which would give every later entry a value that is not its own. Above 127 means none.
    const Int count = VP_Item_Count_IP();
    std::size_t s = 4;
    for (Int i = 0; i < count; ++i) {
        if (i == n) {
            const Int v = DAT_I.uint16(s + 4);
            return v > 127 ? -1 : v;
        }
        s += 8 + DAT_I.uint16(s + 6);
    }
    return 0;
}

MtnProgClass::Int MtnProgClass::VP_MostCount() const { return std::max(VP_Item_Count_IP(), VP_Item_Count_VP()); }

void MtnProgClass::Display_VPT(Int channel)
{
    if (!Zuvon)
        return;
    ProgramViews* views = ProgramViews::current();
    if (views)
        views->applyOrganLayerVP(channel, DAT_K);
    if (Declaration_Module::ZuvWin_win && channel == Declaration_Module::CUR_CHANNEL && views) {
        views->organDisplayLayer(LAY_X[0].DAT_L);
        views->organDisplayZv();
    }
}
