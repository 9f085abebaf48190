#pragma once
// The keys every value pop-up line answers the same way: Return (or Enter, 3) applies what was
// typed once more and closes; Escape closes without applying anything (what the typing applied
// stays), and is consumed.
#include <QKeyEvent>

#include <string>

namespace PopupComboKeys {

// The keys a pop-up window passes on to its line: Return 13, Enter 3 and Escape 27, each as its
// one byte; empty for every other key, which the window handles itself.
inline std::string keyOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return: return std::string(1, char(13));
    case Qt::Key_Enter: return std::string(1, char(3));
    case Qt::Key_Escape: return std::string(1, char(27));
    default: return {};
    }
}

// Hands a key press the pop-up answers to keyDown (as its byte) and takes the event; false for
// any other key, which the window handles itself.
template <class KeyDown>
bool passOn(QKeyEvent* e, KeyDown&& keyDown)
{
    const std::string key = keyOf(e);
    if (key.empty())
        return false;
    keyDown(key);
    e->accept();
    return true;
}

// confirm applies the typed value; close hides the pop-up. Returns true when the key was used up.
template <class Combo, class Confirm, class Close>
bool keyDown(const std::string& key, Combo* combo, Confirm&& confirm, Close&& close)
{
    const int k = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    if (k == 13 || k == 3) {
        confirm();
        close();
        return false;
    }
    if (k == 27) {
        combo->NewValue = combo->OldValue;
        close();
        return true;
    }
    return false;
}

} // namespace PopupComboKeys
