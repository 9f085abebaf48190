#pragma once
// Message boxes. A modal box would stop a headless test, so tests install a handler that
// records the text instead; every text shown is also kept as the last message.
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

// The title of every box and notice: the editor's name, whatever the box asks or says.
inline constexpr const char* kBoxTitle = "Vorlan Editor";
// Shows a modal message box with one OK button. While MIDI input is handled (Notice.h) the text
// goes to the notice window instead, and askBox answers its default button.
void messageBox(const std::string& text);
// The system's alert sound (nothing without a user interface).
void beep();
// How many alert sounds were asked for since start.
int beepCount();
// The desktop's icon a box shows beside its text.
enum class BoxIcon { None, Question };
// Asks a question with the given buttons; returns the index of the button chosen.
int askBox(const std::string& text, const std::vector<std::string>& buttons, int defaultButton = 0,
           BoxIcon icon = BoxIcon::None);

// The window that shows a box (the editor's own message box, installed at start-up); without
// one a plain Qt box shows. It gets the text, the buttons, the default and the icon, and answers
// the index.
using BoxPresenter =
    std::function<int(const std::string& text, const std::vector<std::string>& buttons, int defaultButton, BoxIcon icon)>;
void setBoxPresenter(BoxPresenter presenter);

// The window a box or notice belongs to: the modal window the user works in (or the active
// window when it stands over that modal window: a window kept above it that runs a loop of its
// own), else the active window, else the window that has the keyboard; nullptr when no window of
// ours is in front. `except` (the box itself) is never the answer.
QWidget* boxOwner(const QWidget* except = nullptr);
// How a box is shown: in an event loop of its own (exec: the caller waits for the answer), or
// alongside, the caller going on (the notice).
enum class BoxLoop { Own, Alongside };
// The one place that says where a top-level box stands: in front of the window it belongs to,
// whose window becomes the box's transient parent (so the window system keeps the box above it),
// without the box being its child (an owner that goes away never takes the box with it); and
// modal to it, since every box asks or refuses: a box with a loop of its own to the whole
// application (nothing else runs while the caller waits), a box shown alongside to its window
// (that window takes no input until the box is answered). When the owner is hidden or goes away
// while the box is up, the box moves to the window the owner stood over, else to the window the
// user works in then, so it never stands for a window that is gone. Without an owner the box
// keeps what it had.
void keepInFrontOf(QWidget* box, QWidget* owner, BoxLoop loop = BoxLoop::Own);

// Nobody is there to answer (the editor ends on a request of the system, or its display is
// gone): from then on the text of every box and notice goes to the error output instead, and
// askBox answers its default button.
void setUnattended(bool unattended);
bool unattended();

// Replaces the modal box (tests): the handler gets the text and answers the button index.
using MessageHandler = std::function<int(const std::string& text, const std::vector<std::string>& buttons)>;
void setMessageHandler(MessageHandler handler);
const std::string& lastMessage();
// The icon the last box asked for (None once cleared).
BoxIcon lastBoxIcon();
void clearLastMessage();

} // namespace platform
