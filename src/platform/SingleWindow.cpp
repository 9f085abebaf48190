#include "platform/SingleWindow.h"

#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <set>
#include <vector>

namespace platform {

namespace {
WindowPatternHooks& hooks()
{
    static WindowPatternHooks installed;
    return installed;
}
} // namespace

void setWindowPatternHooks(WindowPatternHooks h) { hooks() = std::move(h); }

void recordFrontEditor(int64_t frontEditorCode)
{
    if (frontEditorCode != 0 && hooks().activated)
        hooks().activated(frontEditorCode);
}

} // namespace platform

WindowPresence::WindowPresence(QWidget* window, WindowOptions options)
    : QObject(window), window_(window), options_(std::move(options))
{
    window->installEventFilter(this);
    if (options_.frontEditorCode != 0 && options_.editCommands && platform::hooks().editCommands)
        platform::hooks().editCommands(options_.frontEditorCode, options_.editCommands);
    if (window->isVisible())
        setOpen(true);
}

WindowPresence::~WindowPresence()
{
    // A window closed already has cleared its flags; a new window of its class, shown while this
    // one was on its way out, holds them now.
    if (open_)
        setOpen(false);
}

void WindowPresence::setOpen(bool open)
{
    open_ = open;
    if (options_.openFlag)
        *options_.openFlag = open;
    if (options_.openCount)
        *options_.openCount = open ? 1 : 0;
}

namespace {

// The editor's windows by their last activation, the latest first.
std::vector<QPointer<QWidget>>& activations()
{
    static std::vector<QPointer<QWidget>> list;
    return list;
}

void activated(QWidget* window)
{
    auto& list = activations();
    std::erase_if(list, [window](const QPointer<QWidget>& w) { return !w || w == window; });
    list.insert(list.begin(), window);
}

// The window the musician was in before the closed one takes the keyboard, as a window manager
// hands it back; the main window when none of those is up. Asked for at once, as the window goes:
// a window opened after it (a box the close led to) comes later and keeps the keyboard.
void handKeyboardOn(QWidget* closed)
{
    // A modal window up (one opened as this one went) takes the keyboard itself.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != closed)
        return;
    const auto up = [closed](QWidget* w) { return w && w != closed && w->isVisible() && !w->isMinimized(); };
    QWidget* next = nullptr;
    for (const QPointer<QWidget>& w : activations())
        if (up(w)) {
            next = w;
            break;
        }
    if (!next && platform::hooks().windowAfterClose && up(platform::hooks().windowAfterClose()))
        next = platform::hooks().windowAfterClose();
    if (next && (!QApplication::activeWindow() || QApplication::activeWindow() == closed))
        next->activateWindow();
}

// The windows up that can take the keyboard (pop-up menus and tooltips cannot).
std::vector<QPointer<QWidget>> windowsUp()
{
    std::vector<QPointer<QWidget>> up;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            up.emplace_back(w);
    return up;
}

// Whether a window is up now that was not when the closed one was asked to close.
bool openedSince(const std::vector<QPointer<QWidget>>& before, QWidget* closed)
{
    for (const QPointer<QWidget>& w : windowsUp())
        if (w != closed && std::find(before.begin(), before.end(), w) == before.end())
            return true;
    return false;
}

} // namespace

bool WindowPresence::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            setOpen(true);
            // Opened by the user: in front of the window it was opened from, and within reach.
            if (!event->spontaneous()) {
                platform::keepOnScreen(*window_);
                window_->raise();
            }
            break;
        case QEvent::Close:
            // The window system takes the activation away before the window is hidden: whether it
            // had the keyboard is seen here.
            handOnAtHide_ = QApplication::activeWindow() == window_;
            upAtClose_ = handOnAtHide_ ? windowsUp() : std::vector<QPointer<QWidget>>{};
            break;
        case QEvent::Hide:
            // A window the user minimises is hidden by the window system, but still open.
            if (!event->spontaneous()) {
                setOpen(false);
                // Only a close hands the keyboard on: a window hidden to be shown again (placed
                // anew) keeps it.
                // A window opened as it went (from its close) is given the keyboard by the window
                // system; handed to another, it would end up behind that one.
                if (handOnAtHide_ && !openedSince(upAtClose_, window_))
                    handKeyboardOn(window_);
            }
            handOnAtHide_ = false;
            upAtClose_.clear();
            break;
        case QEvent::ZOrderChange:
            // Raised by the code that opens it (a main-window button, a menu item) while the user
            // left it minimised: a raise alone leaves it minimised (on a window manager with no
            // task bar nothing shows it then), so it is shown again, maximised when it was, and
            // takes the keyboard; the raise then puts it in front.
            if (!event->spontaneous() && open_ && window_->isMinimized()) {
                window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
                window_->raise();
            }
            break;
        case QEvent::WindowActivate:
            activated(window_);
            if (options_.frontEditorCode != 0 && platform::hooks().activated)
                platform::hooks().activated(options_.frontEditorCode);
            break;
        default:
            break;
        }
    }
    return false;
}

void registerModeCloser(const void* classKey, int order, std::function<void()> closeIfOpen)
{
    static std::set<const void*> registered;
    if (registered.insert(classKey).second && platform::hooks().closesOnModeChange)
        platform::hooks().closesOnModeChange(order, std::move(closeIfOpen));
}
