#pragma once
// Message boxes. A modal box would stop a headless test, so tests install a handler that
// records the text instead; every text shown is also kept as the last message.
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

// Shows a modal message box with one OK button. While MIDI input is handled (Notice.h) the text
// goes to the notice window instead, and askBox answers its default button.
void messageBox(const std::string& text);
// The system's alert sound (nothing without a user interface).
void beep();
// Asks a question with the given buttons; returns the index of the button chosen.
int askBox(const std::string& text, const std::vector<std::string>& buttons, int defaultButton = 0);

// The window that shows a box (the editor's own message box, installed at start-up); without
// one a plain Qt box shows. It gets the text, the buttons and the default, and answers the index.
using BoxPresenter = std::function<int(const std::string& text, const std::vector<std::string>& buttons, int defaultButton)>;
void setBoxPresenter(BoxPresenter presenter);

// The window a box or notice belongs to: the modal window the user works in, else the active
// window, else the window that has the keyboard; nullptr when no window of ours is in front.
// `except` (the box itself) is never the answer.
QWidget* boxOwner(const QWidget* except = nullptr);
// Keeps a top-level box in front of its owner (the owner's window becomes the box's transient
// parent) without making it the owner's child: an owner that goes away never takes the box with
// it. Without an owner the box keeps what it had.
void keepInFrontOf(QWidget* box, QWidget* owner);

// Replaces the modal box (tests): the handler gets the text and answers the button index.
using MessageHandler = std::function<int(const std::string& text, const std::vector<std::string>& buttons)>;
void setMessageHandler(MessageHandler handler);
const std::string& lastMessage();
void clearLastMessage();

} // namespace platform
