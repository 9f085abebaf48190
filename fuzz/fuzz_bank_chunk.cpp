// The chunk searches and the bank check must take any bytes: no read outside the text, and a
// bank that the check accepts holds ascending chunks that lie inside the text.
#include "FuzzSupport.h"

#include "files/BankParser.h"
#include "tables/Mtn_File_Module.h"

#include <cstdint>
#include <string>

using namespace Mtn_File_Module;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    std::string text(reinterpret_cast<const char*>(data), size);

    (void)GET_DATA_FROM_FILE("Prog*Dat*>", "<Prog*Dat*", text);
    (void)Get_ID_Nu_File(text, "Set**Dat*>");
    (void)Get_File_Bank_No(text);
    (void)U_Format_DATA(text);
    PosInString = 0;
    for (int id = 1; id <= 64; ++id) {
        std::string n = objectNumber(id);
        (void)GET_DATA_FROM_FILE_fast("Song*Dat*>" + n, "<Song*Dat*" + n, text);
        if (PosInString < 0 || PosInString > static_cast<int64_t>(size))
            __builtin_trap();
    }

    for (const BankKind& kind : kBankKinds) {
        std::optional<BankLayout> layout = bankLayout(kind.typeCode);
        if (!layout)
            continue;
        ParsedBank bank = parseBank(text, *layout);
        if (!bank.ok())
            continue;
        int last = 0;
        for (const BankChunk& chunk : bank.chunks) {
            // Ascending, in range, and every body lies inside the text.
            if (chunk.id <= last || chunk.id > 8191 || chunk.body.data() < text.data() ||
                chunk.body.data() + chunk.body.size() > text.data() + text.size())
                __builtin_trap();
            last = chunk.id;
        }
        if (bank.end > text.size())
            __builtin_trap();
    }
    ParsedBank user = parseBank(text, userProgramBankLayout());
    (void)user;
    return 0;
}
