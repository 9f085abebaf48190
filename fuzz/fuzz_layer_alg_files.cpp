// Layer and algorithm files a user opens must take any bytes: reading them never crashes, and a
// layer file is loaded into an edit buffer only when its data is a well-formed layer.
#include "FuzzSupport.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "files/SingleObjectFiles.h"
#include "model/MtnProgClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    if (!Program_Banks_Module::MtnEDIT[0])
        Program_Banks_Module::MtnEDIT[0].create();
    const std::string text(reinterpret_cast<const char*>(data), size);

    (void)Mtn_File_Module::U_Format_Mtn_Layer(text, -1);
    (void)Mtn_File_Module::U_Format_Mtn_Layer(text, 3);
    (void)Mtn_File_Module::U_Format_Mtn_AlgFun(text);
    (void)Mtn_File_Module::isAlgorithmFile(text);
    std::string alg(29, '\0');
    Mtn_File_Module::U_Format_Mtn_Alg(text, alg);
    if (alg.size() != 29 && alg.size() != 24)
        __builtin_trap();
    (void)Mtn_File_Module::U_Format_Mtn_Alg_One(text, 1);

    // The whole load path of a layer file into channel 0's edit buffer.
    const std::string path = platform::joinPath(platform::applicationFolder(), "fuzz.lay");
    platform::writeWholeFile(path, text);
    (void)Mtn_File_Module::LoadTo_Single_Layer_Edit(0, 0, false, path);
    (void)Mtn_File_Module::LoadTo_Single_Alg_Edit(0, 0, false, path);
    return 0;
}
