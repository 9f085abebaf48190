#pragma once
// The channels that played a stored program when another one is stored under its ID (a write
// from a channel, the librarian's writes into the bank). The instrument's channels go on playing
// what they hold; the windows say so.
#include <cstdint>

class ObjProgramClass;

namespace WrittenOver {

using Int = int64_t;

// A channel (0-15) that plays a program none of the store's IDs holds (a library program sent to
// it, or the program it played written over) plays no stored ID: its displays, its button and
// the channel mixer name what its buffer holds.
void playsNoStoredID(Int channel);
// A program none of the store's IDs holds (a library program, a copy of a channel that plays no
// stored ID) goes on the channel (0-15): into the instrument's edit buffer (on line; off line
// nothing goes out and nothing of it is sent later) and into the editor's, unedited, and the
// channel plays no stored ID. The caller has asked about the channel's unsaved edits. True when
// it was sent. A program naming more layers than a program holds changes nothing (said once).
bool putUnstoredProgram(Int channel, ObjProgramClass& program);
// The program under id (1-8191) was written over. A channel (in multi mode a zone) that played it
// unedited goes on playing its buffer: where that is not the program now stored, the channel
// plays no stored ID, so its displays name what it plays and a later pick of id brings the
// program now stored. A channel with unsaved edits keeps them and its ID. The channels program
// mode keeps aside in multi mode are told too.
void leaveTheID(Int id);

} // namespace WrittenOver
