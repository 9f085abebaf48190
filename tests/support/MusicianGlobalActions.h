#pragma once
// The random musician's edits in the Global Settings window (a row of its tables in
// RandomMusician.cpp): the window opened from the Mode menu where it is not open, then Tune or
// Transpose on its first page, or the tempo on its MIDI page, turned by the wheel; on the
// instrument now and then while it has gone silent or been unplugged, and back once the edits are
// made. Checked after: the editor keeps each value turned, and on the instrument (back on line)
// the instrument's own global settings hold it, also those turned while it did not answer.
#include <string>

namespace testsupport {

class RandomMusician;

namespace musicianglobal {

// A musician's run starts: nothing an earlier run turned is left to check.
void newRun();

// Action row.
std::string editGlobalSettings(RandomMusician& m);

// Check row: what the last global edit left.
std::string theGlobalEdit(RandomMusician& m);

// What the global settings hold that the instrument has not heard, as the musician knows it: a
// setting it turned (and changed) while the instrument did not answer, not heard since (on the
// instrument: one whose value the instrument's own sections do not hold), and
// whether the global settings' (masterFX: the master FX's) section changed since the instrument
// was last heard, by any road (a key in the window in front too).
bool turnedWhileUnheard(RandomMusician& m);
// The same, or turned at all in this run: what the editor sent may still wait for an answer after
// it when the instrument goes away (the editor keeps it until then).
bool turnedLately();
bool changedSinceHeard(bool masterFX);
// After every action's checks: on line, the instrument has heard what was turned; while it is
// away, the settings turned take the values the editor holds.
void noteWhetherHeard(RandomMusician& m);
// The instrument is brought back (it may answer, and fall away again).
void instrumentBack();

} // namespace musicianglobal
} // namespace testsupport
