#pragma once
// The table files of an FX catalogue capture, in the names and layouts of the catalogue files the
// editor's bundle holds (tables/FXALGModule.h), written into the editor's preferences folder:
//   "FXAlg_ParamNum.bin"       the capture's parameter-count table as it stands
//   "FXAlg_Categories.bin"     1501 four-byte category codes (4 blanks where none is captured)
//   "FXAlg_Names.bin"          1501 twenty-byte names (20 blanks where none is captured)
//   "FXAlg_ParOffset.bin"      1500 pairs of parameter offsets (IDs 0-1499)
//   "FXAlg_ParametersDat.bin"  per algorithm with parameter records 0-50: "<FXP" + number
//                              (three digits at least) + for each record its number in two
//                              digits and the record + ">FXP" + number
//   "FX_Preset_Names.bin"      1501 twenty-byte preset names (20 blanks where none is captured)
//   "FXAlg_Names.dat"          for the developer: per named algorithm its ID in five digits, a
//                              blank, the name, the count and second offset in two digits at
//                              least, the category
//   "FXAlgPreset_Names.bin"    for the developer: the captured preset names again, as in
//                              "FX_Preset_Names.bin"
// A name or category that is not exactly its size is written as blanks, and the blanks are put
// into the capture's table too.
//
// Each file is written whole through a temporary name, then read back from the disk by the
// catalogue's own reader and checked against what was captured; the answer says what happened.
// The running catalogue is never touched: the editor reads its catalogue from the bundle.
#include "midi/FXCatalogueCapture.h"

#include <string>

class FX_Alg_Class;

namespace FXCatalogueFiles {

std::string paramCounts(const FXCapture::Capture& c);
std::string categories(FXCapture::Capture& c);
std::string names(FXCapture::Capture& c);
std::string offsets(const FXCapture::Capture& c);
std::string parameters(const FXCapture::Capture& c);
std::string presetNames(FXCapture::Capture& c);
std::string namesList(const FXCapture::Capture& c);

enum class File { ParamCounts, Categories, Names, Offsets, Parameters, PresetNames, NamesList, AlgPresetNames };
const char* fileName(File f);

struct SaveResult {
    bool ok = false;   // written and read back as captured
    std::string text;  // one sentence for the window's status line
};

// Builds the file from the capture, writes it and reads it back.
SaveResult save(FXCapture::Capture& c, File f);
// What the catalogue's reader makes of a written file's text, checked against the capture:
// empty when it reads back what was captured, else what differs.
std::string readBackDifference(const FXCapture::Capture& c, File f, const std::string& text);
// The same check against a catalogue reader already made; the overload above makes one from the
// bundle's files with that one file's text in place of its own, as a saved file is read.
std::string readBackDifference(const FXCapture::Capture& c, File f, const FX_Alg_Class& reader);

} // namespace FXCatalogueFiles
