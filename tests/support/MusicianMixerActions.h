#pragma once
// The random musician's hands on the channel mixer's Copy and Paste (rows of its tables in
// RandomMusician.cpp): a channel copied and pasted onto another channel (in multi mode onto
// another zone's strip), or all channels copied and pasted to all; now and then the channel
// copied first takes a library program (Librarian > Edit Program From Lib) and has it edited on
// its strip, a program under no stored ID whose edit nothing but its buffer holds. Each pick from
// the tool's menu is made by keys. The quit question is asked after the paste (and declined).
// Checked after: a strip that took a pasted program under no stored ID that held unsaved edits
// holds them as unsaved edits of its own, and the quit question names its channel.
#include <string>

namespace testsupport {

class RandomMusician;

namespace musicianmixer {

// A musician's run starts: nothing an earlier run copied or pasted is left to check.
void newRun();

// Action row.
std::string copyAndPaste(RandomMusician& m);

// Check row: what the last paste left.
std::string thePaste(RandomMusician& m);

} // namespace musicianmixer
} // namespace testsupport
