#pragma once
// The random musician's writes and sound edits (rows of its tables in RandomMusician.cpp):
// - a write carried through: Edit > Write (or Program Common's Write, or the replace question's
//   Write) with a destination chosen in the dialog's list by a click or the arrow keys, the
//   fields gone through by Tab, a stray Escape (which the write dialogs leave alone) and the
//   write confirmed by Return or the Write button (or, Tab on to Cancel, Return cancelling it);
//   programs in program mode, multis in multi mode. Checked after: the store, the list the main
//   window shows (and the librarian's) and the simulated instrument hold the written program or
//   multi under that ID byte for byte, and its buffer is no longer marked edited; off line the
//   editor said once that it needs the instrument and changed nothing;
// - an edit in the arpeggiator window, on the pads page or in the CC step sequencer (a wheel or a
//   drag on one of their controls or steps), the window opened first when it is not: checked
//   after, the edited value is in the channel's buffer, shown, and (on the instrument) in the
//   instrument's copy.
#include <string>
#include <utility>
#include <vector>

class ControlHost;
class QvrVirPRGCont;
class QLineEdit;
class QWidget;

namespace testsupport {

class RandomMusician;

namespace musicianwrite {

// The field's text selected, then name typed over it key by key.
void typeName(QLineEdit& field, const std::string& name);

// A new musician's run: what an earlier run's last write or sound edit left is forgotten (a run
// that ended at another check's failure left it unchecked).
void newRun();

// Action rows.
std::string writeToADestination(RandomMusician& m);
std::string writeFromTheReplaceQuestion(RandomMusician& m);
std::string editASoundPart(RandomMusician& m);
// A wheel or drag on a control or step of the arpeggiator window open on the current channel.
std::string editInTheArpeggiatorWindow(RandomMusician& m);

// On the instrument in multi mode, with Program Common open: two zones edited, then the multi
// written through the dialog, the instrument's dumps held over the write and the zones sent again
// after it or not; and a zone's program written, edited, the edit given up at the zone display's
// key, multi mode left and entered again.
std::string writeTheMultiOverZoneEdits(RandomMusician& m);
std::string zoneEditGivenUpAcrossModes(RandomMusician& m);

// Check rows: what the last write, and the last sound edit, left.
std::string theWrite(RandomMusician& m);
std::string theSoundEdit(RandomMusician& m);

// While one of these rows drives a write dialog the musician's own closers leave it alone.
bool drivesWriteDialog();
// While the replace question's row plays, the question is answered Write.
bool answersWrite();
// While a row gives an edit up, a question over it is answered Discard.
bool answersDiscard();

// The parameter controls a window's control hosts show whole, each with its host.
std::vector<std::pair<ControlHost*, QvrVirPRGCont*>> shownControlsOf(QWidget& window);

} // namespace musicianwrite
} // namespace testsupport
