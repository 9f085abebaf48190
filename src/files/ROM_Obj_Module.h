#pragma once
// The built-in store: a separate object store holding the factory algorithms and FX chains of
// the bundle ("Vorlan_Alg Data.dat", "Vorlan_FX Chain Data.dat"), built once per process on the
// first opening of a loader panel and only read afterwards. The loaders compare imported
// algorithms and FX chains with it to flag the factory ones.
#include <memory>
#include <string>

class MtnClass;

namespace ROM_Obj_Module {

extern std::unique_ptr<MtnClass> rom_OBJECT;
extern bool rom_OBJECT_intialized;

// Builds and fills the store on the first call; later calls do nothing. The flag is set before
// the files are read, so a failed read is not repeated in this process.
void Initialize_ROM_Obj();

// The built-in store; raises NilObjectException before Initialize_ROM_Obj has run.
const MtnClass& store();

// What the filling found missing or damaged, one sentence a line; empty when both files loaded.
const std::string& LoadReport();

// Forgets the store (tests only).
void resetForTests();

} // namespace ROM_Obj_Module
