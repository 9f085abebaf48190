#pragma once
// What the window manager says of a top-level window, where the editor can ask it (X11, ICCCM's
// WM_STATE). A window hidden only to be shown again (so that a new transient parent or modality,
// which the window system reads when a window is mapped, takes) is shown again once the window
// manager has let its old mapping go: mapped again before that, it meets the manager still
// letting go of the old one, which clears the states the new mapping asked for (on a loaded
// machine a box was shown no longer modal). Elsewhere (offscreen, another window system, no
// window manager running) both waits return at once.
class QWidget;

namespace platform {

// Long enough for a window manager on a loaded machine; a manager that never answers costs at
// most this once.
inline constexpr int kWindowManagerWaitMs = 3000;

// Hides a shown top-level window that is to be shown again: once the window manager has taken the
// mapping it was shown with, and returning once the manager has let it go, so the caller's show
// maps a window the manager no longer holds.
void hideToShowAgain(QWidget* window, int timeoutMs = kWindowManagerWaitMs);

} // namespace platform
