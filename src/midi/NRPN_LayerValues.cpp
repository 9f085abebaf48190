// Which number and value a layer edit sends: several small settings share one byte of the layer
// image on the instrument and travel as one packed value rebuilt from the parameter table.
#include "midi/NRPN_Module.h"

#include "platform/ByteBuffer.h"

namespace NRPN_Module {

namespace {

Int at(std::span<const Int> t, Int n) { return n >= 0 && n < static_cast<Int>(t.size()) ? t[n] : 0; }
// A layer whose image has not come yet (made by the editor, not read) has no bytes to keep: its
// packed value takes none, so the edit still reaches the instrument rather than stopping unsent.
Int imageByte(const platform::ByteBuffer& image, std::size_t k) { return k < image.size() ? image.byte(k) : 0; }
Int minus256AboveMax(Int v) { return v > 127 ? v - 256 : v; }

bool isBlockSignedField(Int n)
{
    switch (n) {
    case 168: case 170: case 173: case 190: case 192: case 195:
    case 234: case 236: case 239: case 256: case 258: case 261:
        return true;
    default:
        return false;
    }
}

Int packedStereo(std::span<const Int> t)
{
    // Bit 6 carries nothing: no setting of the layer lives there.
    return at(t, 12) + 4 * at(t, 18) + 8 * at(t, 21) + 16 * at(t, 85) + 32 * at(t, 6) + 128 * at(t, 13);
}

} // namespace

LayerSend Layer_Send_Value(Int number, Int value, std::span<const Int> t, const platform::ByteBuffer& image,
                           bool organ)
{
    switch (number) {
    case 10:
    case 11:
        return {10, 64 * (imageByte(image, 4) / 64) + 8 * at(t, 11) + 7 - at(t, 10)};
    case 6:
    case 13:
    case 85:
        return {6, packedStereo(t)};
    case 12:
    case 18:
    case 21:
        // Only organ programs come here; the others send these through the pedal sender.
        return {6, packedStereo(t)};
    case 8: {
        Int b = imageByte(image, 159);
        return {8, 8 * (b / 8) + (b % 2) + 2 * at(t, 8)};
    }
    case 42:
    case 43:
        return {number, at(t, 42) + 8 * at(t, 43)};
    case 58:
    case 59:
        return {number, at(t, 58) + 8 * at(t, 59)};
    case 74:
    case 75:
        return {number, at(t, 74) + 8 * at(t, 75)};
    case 275:
    case 290:
    case 291:
        return {275, at(t, 275) + 2 * at(t, 290) + 4 * at(t, 291)};
    case 278:
    case 292:
        return {278, at(t, 278) + 128 * at(t, 292)};
    case 279:
    case 293:
        return {279, at(t, 279) + 128 * at(t, 293)};
    case 320:
        return {320, 32 * at(t, 320)};
    case 2:
        return {2, at(t, 2)};
    case 218:
        return {218, organ ? at(t, 7) + at(t, 218) : at(t, 218)};
    case 5:
        return {5, value == 1 ? 32 : value};
    default:
        break;
    }
    if (organ) {
        if (number == 19) {
            Int e = at(t, 19);
            if (e >= -128 && e <= -64)
                return {19, value + 191};
            if (e >= -63 && e <= 63)
                return {19, value + 192};
            if (e >= 64 && e <= 127)
                return {19, value - 64};
            return {19, value};
        }
        if (number == 20) {
            Int e = at(t, 20);
            if (e >= 0 && e <= 126)
                return {20, value + 129};
            if (e == 127)
                return {20, 0};
            if (e >= -127 && e <= -1)
                return {20, value + 128};
            return {20, value};
        }
        return {number, value};
    }
    if ((number >= 136 && number <= 139) || isBlockSignedField(number))
        return {number, minus256AboveMax(value)};
    return {number, value};
}

} // namespace NRPN_Module
