#pragma once
// The one window pattern. A window class derives from its Qt base and from SingleWindow<Self>:
//
//     class MyWin : public QWidget, public SingleWindow<MyWin> {
//         friend class SingleWindow<MyWin>;   // instance() makes it: the constructor is private
//         MyWin() { attachWindow(this, {.openFlag = &Declaration_Module::My_Win}); }
//     };
//
// SingleWindow gives the single-instance accessors; the WindowPresence that attachWindow puts
// on the window keeps the window's open flags true exactly while it is shown (a minimised window
// stays open), registers its closing on a mode change and its Edit-menu code. Events need no
// guard of their own: the application guards every event (platform::GuardedApplication).
//
// Updates use ifOpen (or isOpen): they reach a window only while it is open and never make one.
// instance() makes the window, hidden; only opening code (a menu command, a click) calls it. A
// window shown as it is made would be mapped before its opener has placed it inside the screen and
// made itself its transient parent (the window system reads both when the window is mapped): it
// could open off the screen, or behind the window it was opened from.
//
// The pattern lives below every window and control. What a window registers with the editor (the
// Edit-menu handler of its code, becoming the front editor, closing on a mode change) goes through
// the hooks the application installs (WindowPatternHooks); without them those steps do nothing.
//
// A window that closes while it is the active window hands the keyboard on: when no window of the
// editor is active once it has gone, the window of the pattern activated last before it that is
// still up is activated, or else the hooks' windowAfterClose (the main window), so the
// application's keys (Ctrl+Q) work at once and not only after a click. A window opened as it closes
// (from its own close) takes the keyboard itself: it is handed to no other.
//
// A window the user minimised is shown again when the code that opens it raises it (every opener
// raises the window it opens): minimised or behind another, a main-window button or a menu item
// brings it back in front, a maximised window maximised.
//
// When a window opens, its WindowPresence puts it on the screen and in front through
// WindowPlacement: the frame must fit, and until the window manager has reported a title bar a
// typical one is allowed for. Activation sets Win_Manage_Module::FRMcur and the Edit menu (through
// the hooks).
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct WindowOptions {
    // Flags the rest of the editor tests: true, or 1, exactly while the window is shown.
    bool* openFlag = nullptr;
    int64_t* openCount = nullptr;
    // Closed by every mode change (Win_Manage_Module::CleanUp) while open.
    bool closesOnModeChange = false;
    // Its place in the clean-up's closing order, from 1; windows without one (0) close after
    // those with one, in the order they were first made.
    int modeCloseOrder = 0;
    // The window's front-editor code (Win_Manage_Module::FRMcur): set when the window becomes the
    // active window, so the Edit menu follows it. 0: the window has no Edit-menu state.
    int64_t frontEditorCode = 0;
    // Its handling of the Edit command letters while it is the front editor (may be empty).
    std::function<void(const std::string& command)> editCommands;
};

namespace platform {

// How the window pattern reaches the editor it serves; unset members do nothing.
struct WindowPatternHooks {
    // A window's Edit-command handler for its front-editor code.
    std::function<void(int64_t frontEditorCode, std::function<void(const std::string&)> handler)> editCommands;
    // A window with a front-editor code became the active window.
    std::function<void(int64_t frontEditorCode)> activated;
    // A window class that closes on every mode change: its closer with its place in the closing
    // order (0: none), registered once.
    std::function<void(int order, std::function<void()> closeIfOpen)> closesOnModeChange;
    // The window that takes the keyboard when the active window closes and leaves no window of
    // the editor active, when no other window of the pattern that was active before is up (the
    // main window); nullptr when there is none.
    std::function<QWidget*()> windowAfterClose;
};
void setWindowPatternHooks(WindowPatternHooks hooks);
// Records the front editor as a window's activation does, for a window that records it itself at
// a given step of its own activation (its options then carry no code).
void recordFrontEditor(int64_t frontEditorCode);

} // namespace platform

class WindowPresence : public QObject {
public:
    WindowPresence(QWidget* window, WindowOptions options);
    ~WindowPresence() override;
    bool isOpen() const { return open_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOpen(bool open);
    QWidget* window_;
    WindowOptions options_;
    bool open_ = false;
    bool handOnAtHide_ = false; // closed while it had the keyboard
    std::vector<QPointer<QWidget>> upAtClose_; // the windows up when it was asked to close
};

// Registers a closer with the mode clean-up once per window class.
void registerModeCloser(const void* classKey, int order, std::function<void()> closeIfOpen);

template <class W>
class SingleWindow {
public:
    // The single window; made (hidden) on first use, and anew after it was closed and destroyed.
    static W& instance()
    {
        if (!slot())
            slot() = new W();
        return *slot();
    }
    // The window while one exists, else nullptr; never makes one.
    static W* existing() { return slot().data(); }
    static bool exists() { return !slot().isNull(); }
    // True exactly while the window is shown.
    static bool isOpen()
    {
        W* w = existing();
        return w && w->presence_ && w->presence_->isOpen();
    }
    // Runs fn on the window only while it is open: the way updates reach windows.
    template <class Fn>
    static void ifOpen(Fn&& fn)
    {
        if (isOpen())
            fn(*existing());
    }

protected:
    SingleWindow() = default;
    ~SingleWindow() = default;
    // Called by the window's constructor.
    void attachWindow(W* self, WindowOptions options = {})
    {
        const bool modeCloses = options.closesOnModeChange;
        const int closeOrder = options.modeCloseOrder;
        presence_ = new WindowPresence(self, std::move(options));
        if (modeCloses)
            registerModeCloser(&slot(), closeOrder, [] {
                if (isOpen())
                    existing()->close();
            });
    }

    // From now on instance() makes a fresh window, while this one is still on its way out.
    void forgetInstance()
    {
        if (slot().data() == static_cast<W*>(this))
            slot() = nullptr;
    }

private:
    static QPointer<W>& slot()
    {
        static QPointer<W> window;
        return window;
    }
    QPointer<WindowPresence> presence_;
};
