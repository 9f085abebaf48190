#pragma once
// Holds a window's close for the length of a scope, for work that runs boxes of its own around
// its long loops and must stop when the window was asked to close (a close that a long loop's
// turn delivers waits for the loop's end anyway, see EventLoop.h; a box opened outside a loop
// delivers it at once). A close asked for while a hold lives is refused and carried out when the
// hold ends; holds nest (the outermost one carries it out). The window is deleted, as ever, once
// control is back in the event loop.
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
