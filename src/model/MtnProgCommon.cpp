// The program's common part: its 133-byte image, the values decoded from it into the common
// value table, the collection of edited values back into the image, and the packed form (name
// field and 7-bit packed image) in which it travels.
#include "model/MtnProgClass.h"

#include "model/MacModule.h"
#include "midi/MIDI_codec_Module.h"
#include "platform/Exceptions.h"

namespace {

using Int = MtnProgClass::Int;

Int signedByte(uint8_t b) { return b > 127 ? Int(b) - 256 : Int(b); }
int storedSigned(Int v) { return static_cast<int>(v < 0 ? v + 256 : v); }
Int bit(uint8_t b, int k) { return (b >> k) & 1; }

} // namespace

void MtnProgClass::Unpack_Common(const std::string& data)
{
    const std::string field = data.substr(0, 20);
    platform::ByteBuffer image;
    if (data.size() > 20)
        image = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data.substr(20)));
    // A common part that does not carry the whole image is refused before anything changes: a
    // short one would leave the buffer with this program's name and image and the last
    // program's values past the point its decoding failed at; a longer one (like a short one)
    // would move every part after it in the stored program image, which holds the common part
    // at a fixed 133 bytes, and the organ segment and layers would be read back from the wrong
    // bytes.
    if (image.size() != kCommonSize)
        throw platform::FormatException("a program common part must hold " + std::to_string(kCommonSize) +
                                        " bytes, not " + std::to_string(image.size()));
    const auto zero = field.find('\0');
    pName = zero == std::string::npos ? field : field.substr(0, zero);
    DAT_C = image;
    SetCommonEXP();
}

void MtnProgClass::SetCommonEXP()
{
    const platform::ByteBuffer& c = DAT_C;
    P_VersionMj = c.byte(31);
    P_VersionMn = c.byte(32);
    ProgramLayerNo = c.byte(35);
    ProgramCatM = c.byte(5);
    ProgramCatS = c.byte(6);
    ID_Insert = c.uint16(84);
    ID_Aux1 = c.uint16(96);
    ID_Aux2 = c.uint16(108);
    Zuvon = c.byte(132) == 120;
    CMN_E[8] = c.uint16(7);
    for (int n = 40; n <= 52; ++n)
        CMN_E[n] = c.byte(n);
    CMN_E[52] = c.byte(52) % 2;
    CMN_E[55] = signedByte(c.byte(55));
    CMN_E[58] = signedByte(c.byte(58));
    CMN_E[57] = c.byte(57);
    for (int n = 61; n <= 79; ++n)
        CMN_E[n] = c.byte(n);
    CMN_E[84] = ID_Insert;
    CMN_E[96] = ID_Aux1;
    CMN_E[108] = ID_Aux2;
    CMN_E[83] = bit(c.byte(83), 0);
    CMN_E[176] = bit(c.byte(83), 1);
    CMN_E[177] = bit(c.byte(83), 2);
    CMN_E[86] = c.byte(86) % 128;
    CMN_E[87] = c.byte(87) % 128;
    CMN_E[186] = c.byte(86) / 128;
    CMN_E[187] = c.byte(87) / 128;
    CMN_E[90] = c.byte(90);
    CMN_E[91] = c.byte(91);
    CMN_E[95] = c.byte(95) % 2;
    CMN_E[107] = c.byte(107) % 2;
    CMN_E[37] = signedByte(c.byte(37));
    CMN_E[53] = signedByte(c.byte(53));
    CMN_E[38] = c.byte(38);
    const uint8_t flags = c.byte(36);
    CMN_E[100] = bit(flags, 2);
    GlobalsON = CMN_E[100] != 0;
    CMN_E[102] = bit(flags, 0);
    CMN_E[103] = bit(flags, 4);
    CMN_E[104] = bit(flags, 1);
    CMN_E[105] = bit(flags, 3);
    CMN_E[199] = bit(flags, 7);
}

void MtnProgClass::CollectCommon()
{
    // The image's length is not checked: a short image takes the fields up to its end and fails
    // (out of bounds) at the first byte it lacks.
    platform::ByteBuffer& c = DAT_C;
    for (int n = 40; n <= 52; ++n)
        c.setByte(n, CMN_E[n] < 0 ? 255 : static_cast<int>(CMN_E[n]));
    c.setByte(7, static_cast<int>(CMN_E[8] / 256));
    c.setByte(8, static_cast<int>(CMN_E[8] - (CMN_E[8] / 256) * 256));
    c.setByte(35, static_cast<int>(ProgramLayerNo));
    c.setByte(5, static_cast<int>(ProgramCatM));
    c.setByte(6, static_cast<int>(ProgramCatS));
    c.setByte(54, CMN_E[55] < 0 ? 255 : 0);
    c.setByte(55, storedSigned(CMN_E[55]));
    c.setByte(58, storedSigned(CMN_E[58]));
    c.setByte(37, storedSigned(CMN_E[37]));
    c.setByte(53, storedSigned(CMN_E[53]));
    c.setByte(57, static_cast<int>(CMN_E[57]));
    c.setByte(38, static_cast<int>(CMN_E[38]));
    ID_Insert = CMN_E[84];
    c.setByte(84, static_cast<int>(ID_Insert / 256));
    c.setByte(85, static_cast<int>(ID_Insert - c.byte(84) * 256));
    ID_Aux1 = CMN_E[96];
    c.setByte(96, static_cast<int>(ID_Aux1 / 256));
    c.setByte(97, static_cast<int>(ID_Aux1 - c.byte(96) * 256));
    ID_Aux2 = CMN_E[108];
    c.setByte(108, static_cast<int>(ID_Aux2 / 256));
    c.setByte(109, static_cast<int>(ID_Aux2 - c.byte(108) * 256));
    c.setByte(86, static_cast<int>(CMN_E[86] + CMN_E[186] * 128));
    c.setByte(87, static_cast<int>(CMN_E[87] + CMN_E[187] * 128));
    c.setByte(90, static_cast<int>(CMN_E[90]));
    c.setByte(91, static_cast<int>(CMN_E[91]));
    c.setByte(95, (c.byte(95) / 2) * 2 + static_cast<int>(CMN_E[95]));
    c.setByte(107, (c.byte(107) / 2) * 2 + static_cast<int>(CMN_E[107]));
    c.setByte(83, static_cast<int>(CMN_E[83] + CMN_E[176] * 2 + CMN_E[177] * 4));
    const uint8_t old36 = c.byte(36);
    c.setByte(36, static_cast<int>(CMN_E[102] + CMN_E[104] * 2 + CMN_E[100] * 4 + (CMN_E[105] == 1 ? 8 : 0) +
                                   (CMN_E[103] == 1 ? 16 : 0) + bit(old36, 5) * 32 + bit(old36, 6) * 64 +
                                   CMN_E[199] * 128));
    for (int n = 61; n <= 79; ++n)
        c.setByte(n, static_cast<int>(CMN_E[n]));
}

std::string MtnProgClass::PackCommon() const
{
    std::string field = MacModule::FixName(pName);
    MacModule::NameStrN(field, 20);
    return field + MIDI_codec_Module::Data_Pack(DAT_C).toString();
}

bool MtnProgClass::Store_CommonParameter(Int parameter, Int value)
{
    if (parameter < 0 || parameter >= kCommonEntries)
        throw platform::OutOfBoundsException("program-common parameter " + std::to_string(parameter));
    CMN_E[static_cast<std::size_t>(parameter)] = value;
    NoteEdit();
    if (parameter == 100)
        GlobalsON = value != 0;
    if (DAT_C.size() != kCommonSize)
        return false;
    CollectCommon();
    return true;
}
