// Program-common parameter messages (class 1) and their address table.
#include "midi/NRPN_Module.h"

#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"

#include <string>

namespace NRPN_Module {

namespace {

struct CommonRow {
    int first, last, segment, index, param0, paramStep; // parameter = param0 + paramStep * (n - first)
};

// In the order of the instrument's program-common address table.
constexpr CommonRow kCommonRows[] = {
    {5, 6, 0, 0, 0, 1},
    {8, 8, 0, 0, 2, 0},       // Song
    {9, 9, 0, 0, 3, 0},
    {34, 53, 1, 0, 0, 1},
    {55, 55, 1, 0, 20, 0},    // Out Gain
    {56, 56, 1, 0, 0, 0},     // the address of 34
    {57, 59, 1, 0, 21, 1},    // Out Pan Mode, Out Pan
    {61, 65, 2, 0, 0, 1},     // program ASR
    {67, 68, 3, 0, 0, 1},     // program function blocks
    {71, 75, 4, 0, 0, 1},     // program LFO
    {77, 79, 3, 1, 0, 1},     // program function blocks
    {83, 83, 5, 0, 0, 0},     // Insert Output Main/Sub (combined)
    {84, 85, 5, 0, 1, 0},     // Insert FX
    {86, 91, 5, 0, 2, 1},     // sends, Mod
    {95, 95, 5, 1, 0, 0},     // Aux 1 Output Main/Sub (combined)
    {96, 97, 5, 1, 1, 0},     // Aux 1
    {98, 103, 5, 1, 2, 1},
    {107, 107, 5, 2, 0, 0},   // Aux 2 Output Main/Sub (combined)
    {108, 109, 5, 2, 1, 0},   // Aux 2
    {110, 115, 5, 2, 2, 1},
    {1102, 1102, 1, 0, 24, 0}, // Monophonic
    {1103, 1103, 1, 0, 27, 0}, // Legato Play
    {1104, 1104, 1, 0, 25, 0}, // Portamento
    {1105, 1105, 1, 0, 26, 0}, // Attack
    {1199, 1199, 1, 0, 28, 0}, // Mono Sample XFade
};

Int at(std::span<const Int> E, Int n) { return n >= 0 && n < static_cast<Int>(E.size()) ? E[n] : 0; }
// A program whose common image has not come yet (made by the editor, not read) has no bits to
// keep: the combined value takes none, so the edit still reaches the instrument rather than
// stopping unsent.
Int imageByte(const platform::ByteBuffer& b, std::size_t k) { return k < b.size() ? b.byte(k) : 0; }

// "Legato Play" and "Attack" go out inverted: the table holds the two switch positions only.
Int inverted(Int v)
{
    static constexpr Int kInversion[] = {1, 0};
    if (v < 0 || v > 1)
        throw platform::OutOfBoundsException("switch value " + std::to_string(v) + " outside the inversion table");
    return kInversion[v];
}

} // namespace

std::array<Int, 3> Get_Prog_NRPN(Int number)
{
    for (const auto& r : kCommonRows)
        if (number >= r.first && number <= r.last)
            return {r.segment, r.index, r.param0 + r.paramStep * (number - r.first)};
    return {0, 0, 0};
}

bool Send_NRPN_Prg_Data(Int channel, Int address1, Int number, Int value, std::span<const Int> E,
                        const platform::ByteBuffer& commonImage, bool* askCommon)
{
    if (askCommon)
        *askCommon = false;
    Int lookup = number;
    Int sent = value;
    switch (number) {
    case 53: sent = -value; break;
    case 83: case 176: case 177: lookup = 83; sent = at(E, 83) + 2 * at(E, 176) + 4 * at(E, 177); break;
    case 86: case 186: lookup = 86; sent = at(E, 86) + 128 * at(E, 186); break;
    case 87: case 187: lookup = 87; sent = at(E, 87) + 128 * at(E, 187); break;
    case 95: sent = (imageByte(commonImage, 95) & ~Int(1)) + at(E, 95); break;
    case 107: sent = (imageByte(commonImage, 107) & ~Int(1)) + at(E, 107); break;
    case 100: lookup = 36; sent = at(E, 100); break;
    case 102: lookup = 1102; sent = at(E, 102); break;
    case 103: lookup = 1103; sent = inverted(at(E, 103)); break;
    case 104: lookup = 1104; sent = at(E, 104); break;
    case 105: lookup = 1105; sent = inverted(at(E, 105)); break;
    case 199: lookup = 1199; sent = at(E, 199); break;
    default: break;
    }
    auto a = Get_Prog_NRPN(lookup);
    if (a[0] + a[2] == 0)
        return false;
    if (!Send_NRPN_Any(channel, 1, address1, a[0], a[1], a[2], sent))
        return false;
    if (askCommon && (number == 102 || number == 104))
        *askCommon = true;
    return true;
}

} // namespace NRPN_Module
