#pragma once
// The chunk getters of the bank texts: the data of the chunk of one object ID, searched in
// Load_Obj_from_File_Module::LoadedDATA from the saved position GETINCX on, for readers that ask
// for IDs in ascending order (the FX algorithm catalogue's parameter loader reads its bank text
// this way). A chunk is start marker, the ID as four digits, the data, end marker, the same digits.
#include <cstdint>
#include <string>

namespace Load_Obj_from_File_Module {

using Int = int64_t;

// Saved search position, a byte position counted from 1 (0: from the first byte), and half the
// current text's length, from which a reader may cut away the part already read.
extern Int GETINCX;
extern Int HalfWay;

// Each returns the data between the four digits of the start key and the end key, or an empty
// text when the chunk is not found from the saved position; GETINCX becomes the start key's
// position (the end key's for programs), 0 when that key is absent.
std::string GET_PROGRAMDATA(Int n);
std::string GET_SETUPDATA(Int n);
std::string GET_FXCHAINDATA(Int n);
std::string GET_SONGDATA(Int n);
std::string GET_KEYMAPDATA(Int n);
std::string GET_ALGDATA(Int n);
std::string GET_PATVELDATA(Int n);
std::string GET_PATSHIFTDATA(Int n);
std::string GET_PATINTDATA(Int n);
std::string GET_FXPRESETDATA(Int n);
std::string GET_ARPPRESETDATA(Int n);
std::string GET_CCSPRESETDATA(Int n);

// The cut a reader makes after each ID: once the saved position has reached HalfWay (and
// HalfWay is above 1000), the text before 100 bytes ahead of HalfWay is dropped, HalfWay
// becomes half the new length and the next search starts from the first byte.
void CutReadPart();

} // namespace Load_Obj_from_File_Module
