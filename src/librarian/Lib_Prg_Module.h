#pragma once
// The program library kept between runs in the library file "tmt.mprl".
#include <string>

namespace Lib_Prg_Module {

inline constexpr const char* kLibraryFileName = "tmt.mprl";

// True once the library was loaded from its file or changed during the run; the closing
// routine writes the library file only then.
extern bool LIB_PRG_On;
// The whole library in its library-file form; raises on failure.
std::string F_Collect_Library_Program();

} // namespace Lib_Prg_Module
