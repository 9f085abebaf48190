#pragma once
// The random musician's actions on the object windows: the FX chain selector and the FX chain
// editor reached from Program Common's FX page, the key map selector and the algorithm bank
// reached from the layer window, the object loader (File > Load) on a file the stage wrote into
// the test's own folder, and a receive (MIDI > Receive Data > ...) carried through to its end.
// Each is real mouse and key events on the shown window; each window with a loop of its own is
// looked at (what it shows against the edit buffer, the store, the simulated instrument's copy)
// before the musician closes it, so a fault there fails the action that met it.
//
// The stage (`prepareObjects`) gives the instrument what these windows fetch: an insert chain
// per channel told apart by its values, user programs, a multi and a chain to receive, key maps;
// and it writes the loader's file into the test's scratch folder.
#include <string>

class QWidget;

namespace testsupport {

class EditorOnSimulator;
class RandomMusician;

namespace musicianobjects {

// What the object windows need of the stage; called by the stage once the editor started.
void prepareObjects(EditorOnSimulator& editor, bool onInstrument);

// A modal window one of these actions works in while its loop runs: the musician's own closing
// of modal windows leaves it alone.
bool inHand(const QWidget* window);

// ---- The actions (rows of the musician's table); each says what it did, or nothing ----------
// Program Common's FX page, the insert or an aux chain control: the chain selector; another
// chain picked from its list, or EDIT and a box control turned in the chain editor.
std::string chainSelector(RandomMusician& m);
// On the instrument: the chain editor opened from the chain selector's EDIT with the
// instrument's dumps held, its "Receiving" window closed by Escape before the chain came whole,
// and the chain editor looked at before the dumps come late.
std::string chainReadCutShort(RandomMusician& m);
// On the instrument: the chain editor's Write of its chain under a user ID, the instrument falling
// silent at the read back after it confirmed the write, then unplugged or left silent until the
// editor goes off line: the cut said once; at the return the chain asked for again, the store
// holding it, and the Save FX Chain list (the Write dialog opened again) naming it.
std::string chainWriteReadBackCut(RandomMusician& m);
// Off line: a command of the chain editor (Receive FX, its modulation window's Receive and Write,
// Write, a box's preset selector and Edit menu, the box import window), on the insert or an aux
// chain: it does its work on the editor's copy or says in one line that it needs the instrument,
// leaving the chain and its changed mark as they were.
std::string chainEditorCommandOffLine(RandomMusician& m);
// The layer window's key map control: the key map selector, a category and a key map picked.
std::string keyMapSelector(RandomMusician& m);
// A row clicked in the key map selector already open (its layer on the current channel).
std::string keyMapRow(RandomMusician& m);
// The layer window's algorithm control: the algorithm bank, an algorithm picked.
std::string algorithmBank(RandomMusician& m);
// The layer window's "Edit Alg Wiring": the algorithm window, a stage's inputs button clicked.
std::string algorithmWindow(RandomMusician& m);
// File > Load: the object loader on the stage's file, sent to its original places or not.
std::string objectLoader(RandomMusician& m);
// MIDI > Receive Data > Programs / Multi / FX Chains over the range the instrument holds, the run
// carried through to its end.
std::string receiveRun(RandomMusician& m);

// ---- The checks (rows of the musician's check table) ------------------------------------------
// The key map selector open: its layer exists on the current channel's program.
std::string keyMapSelectorShown(RandomMusician& m);

// The algorithm window open: its inputs buttons against the algorithm it edits, and on the
// instrument against the instrument's algorithm of the current layer.
std::string algorithmWindowShown(RandomMusician& m);

// The object loader open on programs: its list names the file's programs as the file holds them.
std::string objectLoaderShown(RandomMusician& m);

} // namespace musicianobjects
} // namespace testsupport
