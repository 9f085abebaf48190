#include "editors/program/New_ProgramModule.h"

// The control tables are built here once the program pages exist.
namespace New_ProgramModule {

void Initialize_QVRCOM() {}
void Initialize_QVRLAY() {}
void Initialize_QVRZuv() {}

} // namespace New_ProgramModule
