#pragma once
// Arrangement files: one program, or one multi, with every object it depends on, each object as
// a chunk under the ID it is to have in the instrument (tables/ArrangementChunks.h).
//
// The readers build a new arrangement from a file's text, or refuse the whole text with the
// reason; nothing is half built and the caller's arrangement stays as it was. The savers render
// the arrangement (its own check runs first and says what is wrong) and write the file through a
// temporary name renamed over the old one.
#include "model/SetupArrangeClass.h"

#include <cstdint>
#include <memory>
#include <string>

class MtnClass;

namespace ArrangementFiles {

using Int = int64_t;

struct FileType {
    int dialogType;
    const char* typeName;
    const char* extension;
};
inline constexpr FileType kProgramArrangement{9, "Vorlan Program Arrangement", ".vorlan_prg"};
inline constexpr FileType kMultiArrangement{14, "Vorlan Multi Arrangement", ".vorlan_mlt"};

// The built-in FX chains and algorithms the arrangements compare with, which the loader panels
// build as they open; raises NilObjectException before any of them has.
const MtnClass* factoryStore();

// A program arrangement from a file's text, built in slot `slot` (the channel the user works on):
// the file's first program with its chains and algorithms; PrgId and SetNo are the ID its chunk
// carries. nullptr, with the reason in *why, when the text holds no program or is damaged.
std::unique_ptr<SetupArrangeClass> ProgramFromText(std::string text, Int slot, std::string* why,
                                                   const MtnClass* factory);
// A multi arrangement from a file's text: the file's first multi and, for each of its zones, the
// program the zone plays with that program's chains and algorithms; SetID is the multi's ID.
std::unique_ptr<SetupArrangeClass> MultiFromText(std::string text, std::string* why, const MtnClass* factory);

// The same from the file at path (the factory store of factoryStore()).
std::unique_ptr<SetupArrangeClass> ProgramFromFile(const std::string& path, Int slot, std::string* why);
std::unique_ptr<SetupArrangeClass> MultiFromFile(const std::string& path, std::string* why);

// Renders and writes. False, with nothing written, when the arrangement holds no program in its
// slot (no multi), fails its check, or the file cannot be written (said in *why).
bool SaveProgram(SetupArrangeClass& arrangement, Int programId, const std::string& path, std::string* why);
bool SaveMulti(SetupArrangeClass& arrangement, Int multiId, const std::string& path, std::string* why);

// The same through the save dialog of the file type, the name suggested; false when cancelled.
bool SaveProgramAs(SetupArrangeClass& arrangement, Int programId, const std::string& suggestedName);
bool SaveMultiAs(SetupArrangeClass& arrangement, Int multiId, const std::string& suggestedName);

} // namespace ArrangementFiles
