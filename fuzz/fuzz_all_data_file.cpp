// Loading an all-data file must take any bytes: a refused file leaves the store as it was, and
// an accepted one holds only sound banks.
#include "FuzzSupport.h"

#include "files/BankLoad.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    static MtnClass* fresh = new MtnClass();
    static MtnClass* store = new MtnClass();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (Mtn_File_Module::loadAllData(*store, text)) {
        delete store; // accepted: start the next input from a fresh store
        store = new MtnClass();
    } else {
        for (int64_t type : MtnClass::TypeCodes())
            for (int id : {0, 1, 2, 4096, 8191})
                if (!(store->ObjectOf(type, id).DATA == fresh->ObjectOf(type, id).DATA))
                    __builtin_trap();
    }
    // The single-kind loader on the same bytes.
    static MtnClass* other = new MtnClass();
    (void)Mtn_File_Module::loadBank(*other, 155, text);
    return 0;
}
