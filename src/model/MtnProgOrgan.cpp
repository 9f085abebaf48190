// The organ segment of an organ program: 92 bytes, organ parameter n in byte n. Unpacked from and
// packed into its dump form, edited parameter by parameter from the organ window, applied to the
// organ window's values.
#include "model/MtnProgClass.h"

#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NRPN_Module.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"

namespace {

using Int = MtnProgClass::Int;

enum class OrganForm { Carried, Byte, Signed, Flag, InvertedFlag, Drawbar };

OrganForm organForm(Int p)
{
    if (p == 5)
        return OrganForm::InvertedFlag;
    if (p == 7 || p == 8 || p == 9)
        return OrganForm::Flag;
    if ((p >= 14 && p <= 22) || p == 24 || p == 25 || (p >= 28 && p <= 37) || (p >= 60 && p <= 65) || p == 85 ||
        p == 87)
        return OrganForm::Signed;
    if (p >= 72 && p <= 80)
        return OrganForm::Drawbar;
    if (p == 3 || p == 12 || p == 13 || p == 23 || (p >= 40 && p <= 59) || (p >= 66 && p <= 70) ||
        (p >= 81 && p <= 83))
        return OrganForm::Byte;
    return OrganForm::Carried;
}

// The stored byte of a drawbar level: nine-step drawbars (byte 8 = 255) or 128-step drawbars.
int drawbarByte(bool nineStep, Int level)
{
    if (!nineStep)
        return static_cast<int>(127 - level);
    static constexpr int kNineStep[9] = {127, 107, 92, 77, 63, 49, 35, 21, 0};
    return level >= 0 && level <= 8 ? kNineStep[level] : 0;
}

} // namespace

void MtnProgClass::Unpack_Zuv(const std::string& data)
{
    platform::ByteBuffer segment = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data));
    // A segment of another size is refused and the old one kept: the stored program image holds
    // the segment at a fixed 92 bytes, so a short or a longer one would move the layers and
    // every part after it, and they would be read back from the wrong bytes; a short one would
    // also fail the organ window's display of this program (it reads up to byte 87).
    if (segment.size() != kOrganSize)
        throw platform::FormatException("an organ segment must be " + std::to_string(kOrganSize) + " bytes, not " +
                                        std::to_string(segment.size()));
    DAT_K = segment;
}

std::string MtnProgClass::PackZuv() const { return MIDI_codec_Module::Data_Pack(DAT_K).toString(); }

void MtnProgClass::UpDateZuv(Int p, Int v, bool send)
{
    // Every organ parameter with a place in the segment is stored in its own form, so an edit
    // is part of the program when it is saved before the instrument sends the segment again.
    Int sent = v;
    const OrganForm form = organForm(p);
    // A parameter whose place lies past the segment's end is refused before the program counts
    // as edited: a refused edit changes nothing. (A drawbar's place, 72 to 80, lies past byte 8,
    // which says the drawbars' kind.)
    if (form != OrganForm::Carried)
        (void)DAT_K.byte(static_cast<std::size_t>(p));
    NoteEdit();
    switch (form) {
    case OrganForm::InvertedFlag:
        DAT_K.setByte(static_cast<std::size_t>(p), v == 0 ? 255 : 0);
        sent = DAT_K.byte(static_cast<std::size_t>(p));
        break;
    case OrganForm::Flag:
        DAT_K.setByte(static_cast<std::size_t>(p), v == 1 ? 255 : 0);
        sent = DAT_K.byte(static_cast<std::size_t>(p));
        break;
    case OrganForm::Signed:
        DAT_K.setByte(static_cast<std::size_t>(p), static_cast<int>(v < 0 ? v + 256 : v));
        break;
    case OrganForm::Byte:
        DAT_K.setByte(static_cast<std::size_t>(p), static_cast<int>(v));
        break;
    case OrganForm::Drawbar:
        DAT_K.setByte(static_cast<std::size_t>(p), drawbarByte(DAT_K.byte(8) == 255, v));
        break;
    case OrganForm::Carried:
        break;
    }
    // Sent on this buffer's own channel: an edit of another channel's program goes there. Sent on
    // the current channel instead, it would change the organ of whatever program that channel holds.
    if (send)
        NRPN_Module::Send_NRPN_Zuv(ownChannel(), p, sent);
}

void MtnProgClass::Display_Zuv(Int channel)
{
    if (ProgramViews* views = ProgramViews::current())
        views->applyOrganLayer(channel, DAT_K);
    if (channel == Declaration_Module::CUR_CHANNEL)
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, 0);
}
