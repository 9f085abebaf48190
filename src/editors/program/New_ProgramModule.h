#pragma once
// The program editor's parameter control tables.
namespace New_ProgramModule {

// Program-common controls and descriptors; called before Initialize_QVRLAY.
void Initialize_QVRCOM();
// Layer controls and descriptors; called after Initialize_QVRCOM.
void Initialize_QVRLAY();
// Organ-layer controls and descriptors; called after Initialize_QVRLAY.
void Initialize_QVRZuv();

} // namespace New_ProgramModule
