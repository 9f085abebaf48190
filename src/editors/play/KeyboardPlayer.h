#pragma once
// The computer-keyboard note player's window side: it hands the editor windows' key presses to
// Key_Piano_Module::PlayNoteON, ends a note when its key is let go (a key-release event of the
// key that started it, wherever the focus is by then), ends every note when the application
// loses the keyboard, and shows the player's status window. While a note sounds the MIDI setup
// window's note timer ticks, ending the notes of keys no longer down, and stops at the first
// tick that finds no key of the main typing block down.
#include <QObject>

#include <cstdint>

class QKeyEvent;

namespace KeyboardPlayer {

// Once at start-up: the key handler, the release watcher and the status window.
void install();
// The key index 0-11 of a Qt key (Qt::Key_Z ... Qt::Key_M), -1 for any other.
int64_t keyIndexOfQtKey(int qtKey);

} // namespace KeyboardPlayer
