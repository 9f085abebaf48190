#include "editors/program/New_ProgramModule.h"

#include "tables/VP_Module.h"

// The control tables are built here once the program pages exist.
namespace New_ProgramModule {

// Also gives every channel its info-page object, which the modulation names and menus read.
void Initialize_QVRCOM() { VP_Module::Initialize_INFOVP(); }
void Initialize_QVRLAY() {}
void Initialize_QVRZuv() {}

} // namespace New_ProgramModule
