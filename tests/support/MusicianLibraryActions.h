#pragma once
// The random musician's hands on the library side of the editor, its rename boxes and the
// window system's close box: picks from the librarian's library list and its categories, drags
// between the bank list, the library list and the category names (press on a selected row,
// moves, release over the target), a name typed into a rename box (the main display's, the
// librarian's bank and library boxes) and confirmed by Return or abandoned by Escape, and a
// window closed as its close box closes it (modal ones by Escape). With the checks that the
// librarian's lists and the renamed program's name show what the store, the channels' buffers
// and the instrument hold.
#include <QPoint>

#include <cstdint>
#include <string>

class QvrGridBase;
class QWidget;

namespace testsupport {

class RandomMusician;

namespace library {

// A musician's run starts: nothing of an earlier run's last action is left to check.
void newRun();

// Actions: each says what it did, or nothing when it cannot be done now.
std::string pickFromLibraryList(RandomMusician& m);
std::string dragBetweenLists(RandomMusician& m);
std::string renameProgram(RandomMusician& m);
// The same with the box chosen among those that rename the stored user program (off line the
// main display's) and the name confirmed by Return, when storedAndConfirmed.
std::string renameAProgram(RandomMusician& m, bool storedAndConfirmed);
// The user bank's program picked from the main list for the current channel (the stored program a
// rename box renames); true when the channel then plays it.
bool pickTheUserProgram();

// A press on a selected row of a list, which starts the list's drag; then the drag carried to
// the target (its point `at`), as a window system's drag manager carries it. Empty when no row
// shows in sight there; else "dropped", "the drop refused" or "pressed, no drag started".
std::string dragRow(QvrGridBase& grid, int64_t row, QWidget& target, QPoint at);

// Checks: each says what is wrong, or nothing.
// The librarian's library side: the list shows the current category's programs (its count, its
// heading), every category's count label its count, the current category's name alone bold.
std::string libraryLists(RandomMusician& m);
// After a rename: the name confirmed is the program's everywhere it is shown (the store, the
// main list and display, the librarian's lists, Program Common, the buffer of every channel
// that plays it unedited, on the instrument its stored copy); an abandoned one changed nothing.
std::string renamedEverywhere(RandomMusician& m);

// A window closed as the window manager's close box closes it: the close asked of the window's
// own window-system window, which asks the widget as a spontaneous close. False when the widget
// has no such window (never shown).
bool closeByCloseBox(QWidget& window);
// A modal window closed as a musician closes it: Escape, and its close box when Escape left it
// open. Says how it went.
std::string closeModal(QWidget& modal);

} // namespace library

} // namespace testsupport
