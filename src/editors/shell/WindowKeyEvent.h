#pragma once
// A window's key event through the editors' shared window key handler
// (Win_Manage_Module::Win_Key_Down): the key's code and text, and the Command key (Ctrl outside
// macOS).
#include <cstdint>
#include <string>

class QKeyEvent;
class QWidget;

namespace WindowKeyEvent {

// Hands the key to Win_Key_Down for the window, with a and b the channel and layer the
// parameter keys act on, and returns its answer: every key counts as handled, also one without
// text (a function key, a bare modifier), which goes to the note player as code 0.
bool handle(QWidget* window, int64_t a, int64_t b, const QKeyEvent* e);
// The key's text as Win_Key_Down takes it: with the command key held, the character the key
// types without it (Qt gives Ctrl+letters and a few signs as control codes).
std::string text(const QKeyEvent* e);
// The key's code as Win_Key_Down takes it (Win_Manage_Module::keyCode of the key and that text).
int code(const QKeyEvent* e);
// Whether the key is one that closes an editor window: Escape, or W with the Command key (Ctrl
// outside macOS). For a window that closes at once rather than through handle().
bool asksClose(const QKeyEvent* e);

} // namespace WindowKeyEvent
