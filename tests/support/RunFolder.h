#pragma once
// The folder a test or benchmark program writes its scratch folders into, made at the first call
// and removed when the program ends (removeRunFolder() for a program that ends by _Exit).
//
// A program started by another test program (a child killed on purpose, a death test, a
// benchmark's own run) makes its folder inside its parent's, which the environment names: what
// a killed child could not remove goes with the parent's folder, so no run leaves folders behind
// in the system's temporary folder. A parent's folder this program cannot write into (a child
// run as another user) gives way to one of its own there.
#include <QString>

namespace testsupport {

QString runFolder();
void removeRunFolder();

} // namespace testsupport
