#pragma once
// Holds a window's close while work that uses the window runs with turns of the event loop (a
// long loop's yields, a modal box): the window system's close is no user input, so a turn
// delivers it, and a window that deletes itself on close would be gone, with what it owns, while
// the work still uses it. A close asked for while a hold lives is refused and carried out when
// the hold ends; holds nest (the outermost one carries it out). The window is deleted, as ever,
// once control is back in the event loop.
class QWidget;

namespace platform {

class CloseHold {
public:
    // Holds the close of the window of `widget` (its top-level widget); null holds nothing.
    explicit CloseHold(QWidget* widget);
    ~CloseHold();
    CloseHold(const CloseHold&) = delete;
    CloseHold& operator=(const CloseHold&) = delete;

    // Whether a close was asked for while this hold lived.
    bool closeAsked() const;

private:
    class Filter;
    Filter* filter_ = nullptr;
};

} // namespace platform
