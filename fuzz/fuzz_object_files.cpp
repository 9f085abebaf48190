// The other object files a user opens must take any bytes as well: an FX chain file, the user
// bank sections of an all-data file read by the object loader, a user program bank file (its
// programs copied, or read where they stand in the shared text), and a program bank imported into
// the program library. Nothing may crash or overrun; an import only ever appends to categories
// the library has.
#include "FuzzSupport.h"

#include "files/BankLoaders.h"
#include "files/Check_Obj_Module.h"
#include "files/LibraryImport.h"
#include "files/UserBanks.h"
#include "files/Xel_FileM_Module.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"

#include <cstdint>
#include <memory>
#include <string>

FUZZ_REUSE_FREED_MEMORY()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    // The editor makes its FX algorithm catalogue at start-up; a chain's boxes are read through it.
    if (!FXALGModule::FX_Alg_Obj)
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
    const std::string text(reinterpret_cast<const char*>(data), size);

    // An FX chain file, read and checked as the load does before anything is sent.
    {
        FXChainClass chain;
        try {
            chain.U_Format_FXC(text);
            (void)Check_Obj_Module::Check_FXChain(&chain);
        } catch (const platform::RuntimeException&) {
            // refused with a reason: what the load reports
        }
    }

    // The user bank sections (one store for all runs: a store is large to make).
    static MtnClass* store = new MtnClass();
    static const MtnClass* reference = new MtnClass();
    std::string error;
    (void)Load_Obj_from_File_Module::LoadTo_USER_Program_All(*store, *reference, text, &error);
    (void)Load_Obj_from_File_Module::LoadTo_USER_Setup_All(*store, *reference, text, &error);
    (void)Load_Obj_from_File_Module::LoadTo_USER_FXChain_All(*store, *reference, text, &error);
    (void)Load_Obj_from_File_Module::LoadTo_USER_Alg_All(*store, *reference, text, &error);

    // A user program bank file: the same programs whether copied or read in the text, and a
    // refused bank stores nothing.
    {
        auto copied = std::make_unique<MtnClass>();
        auto shared = std::make_unique<MtnClass>();
        const auto sharedText = std::make_shared<const std::string>(text);
        const bool a = Mtn_File_Module::loadUserProgramBank(*copied, text, &error);
        const bool b = Mtn_File_Module::loadUserProgramBank(*shared, sharedText, &error);
        if (a != b)
            __builtin_trap();
        for (int id = 1; id <= 8191; ++id) {
            const platform::ByteBuffer& x = copied->Program[id].DATA;
            if (!(x == shared->Program[id].DATA) || (!a && !x.empty()) || (id < 4096 && !x.empty()))
                __builtin_trap();
        }
    }

    // A program bank into the library.
    Xel_FileM_Module::FILEMANData = text;
    Mtn_File_Module::ProgramLibraryAccess library;
    library.currentCategory = [] { return int64_t(3); };
    library.append = [](int64_t category, const platform::ByteBuffer&) {
        if (category < 0 || category >= Mtn_File_Module::kLibraryCategories)
            __builtin_trap();
        return true;
    };
    library.refreshCounts = [] {};
    library.displayCategory = [](int64_t) {};
    (void)Mtn_File_Module::LoadTo_Bank_Program_Data_To_Lib(library);
    return 0;
}
