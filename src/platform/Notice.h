#pragma once
// The notice: one window for what the user should see but that must not stop the editor (what
// the instrument reports while MIDI input is handled, a refusal of what needs the instrument).
// It is shown alongside, with no event loop of its own, in front of the window the user works in
// and modal to that window (platform::keepInFrontOf), so that window takes no input and nothing
// opens over it until the notice is answered; the rest of the editor goes on. It is reused: a notice shown
// while one is open updates that window and counts, so a flood of replies makes one window that
// says how many came, never a pile of boxes.
//
// While MIDI input is handled (ModalBoxesHeld, set by the transport around every delivery) no
// modal box opens: messageBox and askBox show their text as a notice instead (askBox answers its
// default button), so a box can never run a nested event loop that takes the next reply.
#include <functional>
#include <string>

class QWidget;

namespace platform {

// Shows text in the notice window (opened when needed, raised otherwise).
void notice(const std::string& text);

// The notice window's state: open, its latest text and how many notices it has counted.
bool noticeOpen();
const std::string& noticeText();
int noticeCount();
// What the window shows: the latest text, and the count when there was more than one.
std::string noticeCaption();
// The window while it is open (screenshots), else nullptr.
QWidget* noticeWindow();
// Closes the window; the next notice opens a fresh one.
void closeNotice();

// Observes every notice (tests record them): the text and the window's count after it.
using NoticeObserver = std::function<void(const std::string& text, int count)>;
void setNoticeObserver(NoticeObserver observer);

// While one of these lives, modal boxes are held back (shown as notices).
class ModalBoxesHeld {
public:
    ModalBoxesHeld();
    ~ModalBoxesHeld();
    ModalBoxesHeld(const ModalBoxesHeld&) = delete;
    ModalBoxesHeld& operator=(const ModalBoxesHeld&) = delete;
};
bool modalBoxesHeld();

} // namespace platform
