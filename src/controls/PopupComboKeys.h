#pragma once
// The keys every value pop-up line answers the same way: Return (or Enter, 3) applies what was
// typed and closes; Escape restores the value from before the pop-up, closes, and is consumed.
#include <string>

namespace PopupComboKeys {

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
