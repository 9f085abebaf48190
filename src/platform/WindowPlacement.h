#pragma once
// Where a window opens: wholly on the screen it opens on, frame included, so its title bar and
// its controls can be reached. A window larger than the screen's free area is put at that area's
// top-left corner; its size is never changed (its layout is the window's own).
#include <QMargins>
#include <QRect>

class QWidget;

namespace platform {

// What a window manager typically adds around a window it has not framed yet: a title bar above,
// a thin border at the other sides.
inline constexpr int kTitleBarAllowance = 32;
inline constexpr int kBorderAllowance = 8;

// The frame around the window's client area: the one the window system reports once it drew a
// title bar, else the typical allowance above (a window without a frame: what is reported).
QMargins frameAllowance(const QWidget& window);
// The window's frame as it will stand: from the frame's top-left corner (where move() puts it),
// the client area with that frame around it, in screen coordinates.
QRect expectedFrame(const QWidget& window);

// Moves a top-level window into the free area of its screen, its expected frame included. A
// window that already lies there is left where it is; a place it kept from before (a window shown
// again after the screen changed, or moved off it) is moved in the same way.
void keepOnScreen(QWidget& window);

// A top-level window that its code never placed (no move, no geometry) is put in the middle of
// its screen's free area, its expected frame included, where Qt itself would ask for it. Left
// without a place, it would be where the window manager's own placement puts it, and that may
// be partly under the screen's edge (openbox's smart placement beside other windows puts the
// frame's bottom below the screen): a window must open where all of it can be reached. A window
// with a parent, or one placed by its code, is left where it is.
void placeIfUnplaced(QWidget& window);

} // namespace platform
