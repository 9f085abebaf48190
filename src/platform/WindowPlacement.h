#pragma once
// Where a window opens: wholly on the screen it opens on, so its title bar and its controls can be
// reached. A window larger than the screen's free area is put at that area's top-left corner; its
// size is never changed (its layout is the window's own).
class QWidget;

namespace platform {

// Moves a top-level window into the free area of its screen. A window that already lies there
// is left where it is.
void keepOnScreen(QWidget& window);

} // namespace platform
