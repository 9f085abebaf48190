#pragma once
// The factory presets shipped in the bundle's resources: one bank file per object kind
// ("Vorlan_*.dat") and "FXPresetData.dat". They are made from this set by the generator
// (tests/files/test_factory_presets.cpp, run with VORLAN_WRITE_FACTORY_PRESETS=1).
//
// The set is small and plain: program 1 and program 2047 (the template every new program is
// copied from) as single-layer programs with neutral, zeroed parameters; every other kind's file
// is a valid, empty bank.
#include "platform/ByteBuffer.h"

#include <string>
#include <utility>
#include <vector>

class MtnClass;

namespace FactoryPresets {

// A complete single-layer program image: name, stamps, common part with layer count 1, a zeroed
// organ segment and layer, and empty info, virtual-parameter, arpeggiator and pad blocks.
platform::ByteBuffer initialProgramImage(const std::string& name);

// The store the factory files are written from.
void fill(MtnClass& store);

// File name and content of every factory file, in a fixed order.
std::vector<std::pair<std::string, std::string>> files();

} // namespace FactoryPresets
