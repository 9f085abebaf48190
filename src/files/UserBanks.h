#pragma once
// The user banks of an all-data file, read into the object loader's own store: the bank section
// of one kind at a time. IDs 1-4095 are the instrument's factory area, 4096-8191 its user area.
//
// Programs and multis: every object of the factory area is flagged ROM (the instrument holds its
// own there, which cannot be overwritten), and the chunks of the user area are loaded. FX chains
// and algorithms: every chunk is loaded and flagged ROM when its image equals the factory object
// of the same ID in the reference store. ROM is only ever set; objects without a chunk keep their
// content and flag. The section is checked whole first: a damaged section is refused with a
// reason and changes nothing.
#include <string>
#include <string_view>

class MtnClass;

namespace Mtn_File_Module {
struct ParsedBank;
}

namespace Load_Obj_from_File_Module {

// Each answers false (store unchanged, error set when given) for a damaged section.
bool LoadTo_USER_Program_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                             std::string* error = nullptr);
bool LoadTo_USER_Setup_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                           std::string* error = nullptr);
bool LoadTo_USER_FXChain_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                             std::string* error = nullptr);
bool LoadTo_USER_Alg_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                         std::string* error = nullptr);

// The same for the bank of typeCode (138, 155, 156 or 149) read where it stands, in a text the
// caller keeps (an all-data file read whole): nothing of it is copied but the images. bank is
// empty (no bank: programs and multis get their factory flags only) or begins the parse at the
// first opening marker of the kind that it holds; it ends at the bank's closing marker.
bool loadUserBank(MtnClass& store, const MtnClass& reference, int typeCode, std::string_view bank,
                  std::string* error = nullptr);

// The same for a bank the caller has parsed already (its chunk bodies pointing into a text the
// caller keeps); nullptr when the file holds no bank of the kind. A bank that did not parse is
// refused with its parse error.
bool loadParsedBank(MtnClass& store, const MtnClass& reference, int typeCode, const Mtn_File_Module::ParsedBank* bank,
                    std::string* error = nullptr);

} // namespace Load_Obj_from_File_Module
