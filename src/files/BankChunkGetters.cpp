/*
 * Cuts the data of one object's chunk out of LoadedDATA by searching for its start and end keys.
 * The getters all go through getChunk and share the position GETINCX, so the order of calls
 * matters: IDs are asked for in ascending order, with CutReadPart in between to shorten the text.
 */
#include "files/BankChunkGetters.h"

#include "files/Load_Obj_from_File_Module.h"

#include <algorithm>
#include <string_view>

namespace Load_Obj_from_File_Module {

Int GETINCX = 0;
Int HalfWay = 0;

namespace {

std::string fourDigits(Int n)
{
    std::string s = std::to_string(n);
    return s.size() >= 4 ? s : std::string(4 - s.size(), '0') + s;
}

std::string getChunk(std::string_view start, std::string_view end, Int n, bool saveEnd)
{
    const std::string& text = LoadedDATA;
    const std::string key = std::string(start) + fourDigits(n);
    const std::string endKey = std::string(end) + fourDigits(n);
    // Positions count from 1; the end key is searched from 15 bytes after the saved position.
    const std::size_t from = GETINCX > 0 ? std::size_t(GETINCX - 1) : 0;
    const std::size_t endFrom = std::size_t(std::max<Int>(GETINCX, 0)) + 14;
    const std::size_t fs = from <= text.size() ? text.find(key, from) : std::string::npos;
    const std::size_t fe = endFrom <= text.size() ? text.find(endKey, endFrom) : std::string::npos;
    const Int s = fs == std::string::npos ? 0 : Int(fs) + 1;
    const Int e = fe == std::string::npos ? 0 : Int(fe) + 1;
    GETINCX = saveEnd ? e : s;
    // A key is a 10-byte marker and four digits, 14 bytes. With FX***Data>0005abc<FX***Data0005 at
    // the start of the text, s is 1 and e is 18, so the 3 bytes from offset 14 are returned. An
    // empty body (e = s + 14) gives the same empty text as a missing chunk.
    if (s > 0 && e > s + 14)
        return text.substr(std::size_t(s - 1 + 14), std::size_t(e - s - 14));
    return {};
}

} // namespace

// Saving the end key's position lets the next search skip this program's body, but asking for the
// same ID again at once finds nothing unless the text repeats it further on.
std::string GET_PROGRAMDATA(Int n) { return getChunk("Prog*Dat*>", "<Prog*Dat*", n, true); }
std::string GET_SETUPDATA(Int n) { return getChunk("Set**Dat*>", "<Set**Dat*", n, false); }
std::string GET_FXCHAINDATA(Int n) { return getChunk("FX***Data>", "<FX***Data", n, false); }
std::string GET_SONGDATA(Int n) { return getChunk("Song*Dat*>", "<Song*Dat*", n, false); }
std::string GET_KEYMAPDATA(Int n) { return getChunk("KeyM*Dat*>", "<KeyM*Dat*", n, false); }
std::string GET_ALGDATA(Int n) { return getChunk("Alg**Data>", "<Alg**Data", n, false); }
std::string GET_PATVELDATA(Int n) { return getChunk("PatV*Dat*>", "<PatV*Dat*", n, false); }
std::string GET_PATSHIFTDATA(Int n) { return getChunk("PatS*Dat*>", "<PatS*Dat*", n, false); }
std::string GET_PATINTDATA(Int n) { return getChunk("IntT*Dat*>", "<IntT*Dat*", n, false); }
std::string GET_FXPRESETDATA(Int n) { return getChunk("FXps*Dat*>", "<FXps*Dat*", n, false); }
std::string GET_ARPPRESETDATA(Int n) { return getChunk("Arp *Dat*>", "<Arp *Dat*", n, false); }
std::string GET_CCSPRESETDATA(Int n) { return getChunk("CCS *Dat*>", "<CCS *Dat*", n, false); }

void CutReadPart()
{
    if (GETINCX < HalfWay || HalfWay <= 1000)
        return;
    // With HalfWay at 5000, 4899 bytes go and position 5000 becomes 101, so what stands at the
    // saved position is kept. The 1000 limit above also keeps this count positive.
    LoadedDATA.erase(0, std::size_t(HalfWay - 101));
    HalfWay = Int(LoadedDATA.size() / 2);
    GETINCX = 0;
}

} // namespace Load_Obj_from_File_Module
