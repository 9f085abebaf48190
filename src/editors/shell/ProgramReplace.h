#pragma once
// The one question before a channel's edit buffer takes another program. Every path that puts a
// program on a channel (the main window's lists, the librarian's bank list and library, the
// program chooser, the loaders, the channel mixer's Load, a multi zone's program control) asks
// it here, so unsaved edits are never dropped unasked and the answer means the same everywhere.
#include <cstdint>
#include <vector>

namespace ProgramReplace {

using Int = int64_t;

// While the channel's (0-15) edit buffer holds unsaved edits, asks Write / Discard / Cancel.
// Write opens the program write dialog for that channel and keeps the program; Discard lets the
// new program come in; Cancel keeps everything. True when the new program may come in (at once
// when nothing is edited). Where the instrument plays another program on the channel than its
// buffer holds (its panel or keyboard changed it) and no question over that is coming, Write and
// Cancel also send the kept buffer back to the channel, as the question over that change would.
bool mayReplace(Int channel);
// The same question for each of the channels in turn, before any of them changes: true only
// when every one may take its new program; the first that keeps its edits ends the asking.
bool mayReplaceAll(const std::vector<Int>& channels);
// Whether the channel's edit buffer holds unsaved edits of program id, the channel's current one:
// choosing that program again keeps them (it already plays), so nothing is asked or brought.
bool editing(Int channel, Int id);
// A program change of the instrument reaches the same question (ReceiveHooks::
// programPlayedOverEdits, installed at the start): on the next turn of the event loop, once for
// the last program the channel was changed to while the box was up. Discard lets the played
// program into the buffer; Write and Cancel keep the edits: the instrument's channel goes back to
// the editor's ID for it and the buffer is sent whole to it (before the write dialog opens), so
// the instrument plays what the windows show again, under the number the edit belongs to (answered
// while the instrument is away, both go at its return, the edit made before it was last heard
// too). A
// change that comes while the write dialog is up is asked once more after the dialog has closed
// and its write is decided (the write itself stores the edit, PendingWrite::saveProgramAs): a
// write that stored the edit leaves nothing to ask, and the program played last comes in, the
// instrument's channel put back on it.
// Until the question is answered no parameter message of the channel's program goes
// (InstrumentPresence::questionComing): an edit meanwhile belongs to the program the windows show.
void installPlayedProgramQuestion();
// The records of the changes the instrument made over edits (the program last played on each
// channel, the changes counted, a question on its way): a run's own, forgotten at every start.
void clearRecords();
bool recordsClear();

} // namespace ProgramReplace
