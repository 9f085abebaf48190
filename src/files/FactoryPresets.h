#pragma once
// The factory presets shipped in the bundle's resources: one bank file per object kind
// ("Vorlan_*.dat") and "FXPresetData.dat". They are made from this set by the generator
// (tests/files/test_factory_presets.cpp, run with VORLAN_WRITE_FACTORY_PRESETS=1).
//
// The set is small and plain, and the editor's own, not the instrument's: program 1, an FM
// program 2 (its one layer an FM layer), an organ program 3 and program 2047 (the template every
// new program is copied from), each with one layer of neutral, zeroed parameters; multi 1 with
// one zone playing program 1 on channel 1; the sixteen algorithm templates, which are also algorithms 1-16; an FX
// preset for each algorithm of the FX catalogue (FactoryCatalogue) and a few FX chains built of
// them; every other kind's file is a valid, empty bank. The files also hold the six catalogue
// files and the sixteen algorithm template files.
#include "platform/ByteBuffer.h"

#include <string>
#include <utility>
#include <vector>

class MtnClass;

namespace FactoryPresets {

// A complete single-layer program image: name, stamps, common part with layer count 1, a zeroed
// organ segment and layer, and empty info, virtual-parameter, arpeggiator and pad blocks.
platform::ByteBuffer initialProgramImage(const std::string& name);
// The same with its layer an FM layer, and as an organ program.
platform::ByteBuffer initialFMProgramImage(const std::string& name);
platform::ByteBuffer initialOrganProgramImage(const std::string& name);
// A multi of one zone: channel 1, every key and velocity, the given program.
platform::ByteBuffer initialMultiImage(const std::string& name, int program);

// The 24-byte algorithm image of the template of a grouping (0-7) whose output stage takes one
// input (N) or two (S): the groups in series from the voice input, each group's input fed by
// the previous group's output.
platform::ByteBuffer templateImage(int grouping, bool twoInputs);
// The text of a template file: the algorithm chunk with its image packed.
std::string templateText(int grouping, bool twoInputs);
// Factory FX chain images: name, base with every modulation record unused, the boxes (FX
// presets of the given algorithms), an empty FX info block.
platform::ByteBuffer fxChainImage(const std::string& name, const std::vector<int>& algorithms);

// The store the factory files are written from.
void fill(MtnClass& store);

// File name and content of every factory file, in a fixed order.
std::vector<std::pair<std::string, std::string>> files();

} // namespace FactoryPresets
