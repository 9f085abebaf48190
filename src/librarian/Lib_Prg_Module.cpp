#include "librarian/Lib_Prg_Module.h"

namespace Lib_Prg_Module {

bool LIB_PRG_On = false;

std::string F_Collect_Library_Program()
{
    // The library's programs are collected here once the program librarian keeps them.
    return {};
}

} // namespace Lib_Prg_Module
