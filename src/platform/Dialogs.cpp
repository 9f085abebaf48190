#include "platform/Dialogs.h"

#include "platform/Notice.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace platform {

namespace {
MessageHandler g_handler;
BoxPresenter g_presenter;
std::string g_last;
BoxIcon g_lastIcon = BoxIcon::None;
bool g_unattended = false;
}

void setUnattended(bool unattended) { g_unattended = unattended; }
bool unattended() { return g_unattended; }

void setMessageHandler(MessageHandler handler) { g_handler = std::move(handler); }
void setBoxPresenter(BoxPresenter presenter) { g_presenter = std::move(presenter); }
const std::string& lastMessage() { return g_last; }
BoxIcon lastBoxIcon() { return g_lastIcon; }
void clearLastMessage()
{
    g_last.clear();
    g_lastIcon = BoxIcon::None;
}

namespace {

// The window the window system keeps w above: its transient parent, else the window of its parent.
QWidget* windowBelow(const QWidget* w)
{
    if (QWindow* handle = w->windowHandle())
        if (QWindow* below = handle->transientParent())
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->windowHandle() == below)
                    return top;
    return w->parentWidget() ? w->parentWidget()->window() : nullptr;
}

// Whether window stands over other (directly or over a window that does), other not being it.
bool standsOver(const QWidget* window, const QWidget* other)
{
    int depth = 0; // a loop of transient parents ends the walk
    for (const QWidget* w = windowBelow(window); w && depth < 32; w = windowBelow(w), ++depth)
        if (w == other)
            return true;
    return false;
}

} // namespace

QWidget* boxOwner(const QWidget* except)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    auto usable = [except](QWidget* w) -> QWidget* {
        // A dialog the desktop draws itself (a native file dialog) has no window of ours on
        // screen: the window it stands over takes its place.
        while (w && (w = w->window()) && w->testAttribute(Qt::WA_DontShowOnScreen))
            w = w->parentWidget();
        return w && w != except && w->isVisible() ? w : nullptr;
    };
    QWidget* active = usable(QApplication::activeWindow());
    if (QWidget* modal = usable(QApplication::activeModalWidget())) {
        // A window that stands over the modal one and has the keyboard is the one the user works
        // in: a window that runs its own loop while it is already shown (FX Mods over the Effect
        // Chain) is not in the application's list of modal windows, and the box would stand for
        // the window behind it, which gets the keyboard when the box closes.
        return active && standsOver(active, modal) ? active : modal;
    }
    if (active)
        return active;
    // No window is active (the desktop has the keyboard): the one that had it last.
    if (QWindow* focus = QGuiApplication::focusWindow())
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == focus)
                if (QWidget* w = usable(top))
                    return w;
    return nullptr;
}

namespace {

QWidget* widgetOf(QWindow* window)
{
    if (window)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
    return nullptr;
}

void standFor(QWidget* box, QWidget* owner, BoxLoop loop);

// Watches a box's owner: when it is hidden or destroyed while the box is up, the box moves on.
class OwnerWatch : public QObject {
public:
    OwnerWatch(QWidget* box, QWidget* owner, BoxLoop loop) : QObject(box), box_(box), owner_(owner), loop_(loop)
    {
        owner->installEventFilter(this);
        connect(owner, &QObject::destroyed, this, [this] { ownerGone(); });
        // The window the owner stands over, while it can still be told.
        if (QWindow* w = owner->windowHandle())
            over_ = widgetOf(w->transientParent());
        if (!over_ && owner->parentWidget())
            over_ = owner->parentWidget()->window();
    }
    QWidget* owner() const { return owner_; }
    // Another watch takes over: this one does nothing more and goes.
    void retire()
    {
        gone_ = true;
        setParent(nullptr);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == owner_ && event->type() == QEvent::Hide && !gone_)
            ownerGone();
        return false;
    }

private:
    void ownerGone()
    {
        if (gone_)
            return;
        gone_ = true;
        // Once the hide has been handled the window system has given the keyboard on.
        QTimer::singleShot(0, this, [this] { moveOn(); });
    }
    void moveOn()
    {
        QWidget* box = box_;
        if (!box || !box->isVisible() || parent() != box)
            return;
        QWidget* next = over_ && over_->isVisible() && over_ != box ? over_.data() : boxOwner(box);
        if (!next || next == owner_)
            next = mainWindow(box);
        if (next)
            standFor(box, next, loop_); // replaces this watch
    }
    // The application's window that stands over no other: its main window.
    static QWidget* mainWindow(const QWidget* except)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != except && top->isVisible() && top->windowType() == Qt::Window &&
                !top->testAttribute(Qt::WA_DontShowOnScreen) &&
                !(top->windowHandle() && top->windowHandle()->transientParent()))
                return top;
        return nullptr;
    }

    QPointer<QWidget> box_;
    QPointer<QWidget> owner_;
    QPointer<QWidget> over_;
    BoxLoop loop_;
    bool gone_ = false;
};

void standFor(QWidget* box, QWidget* owner, BoxLoop loop)
{
    owner = owner->window();
    if (owner == box)
        return;
    // The platform windows exist from now on; a box without a transient parent of its own would
    // be made transient for a hidden window of the application's (X11), which is in front of
    // nothing the user sees.
    box->winId();
    owner->winId();
    QWindow* window = box->windowHandle();
    if (!window)
        return;
    const Qt::WindowModality modality = loop == BoxLoop::Own ? Qt::ApplicationModal : Qt::WindowModal;
    const bool changes = window->transientParent() != owner->windowHandle() || box->windowModality() != modality;
    // The window system reads both when the window is mapped (X11): a box shown alongside is
    // mapped again; one in its own loop keeps its mapping (hiding it would end the loop), and
    // the application's modality follows the new owner. It is mapped again once the window
    // manager has let the old mapping go (platform/WindowSystem.h).
    const bool remap = changes && loop == BoxLoop::Alongside && box->isVisible();
    // A box the user already sees stays where it is when it moves on to another window: the
    // window manager would place a mapped-again transient window anew (over its new owner), and
    // the click aimed at its button would miss.
    const bool shown = box->isVisible();
    const QPoint at = box->pos();
    if (remap)
        hideToShowAgain(box);
    if (!box->isVisible())
        box->setWindowModality(modality);
    standOver(*window, owner->windowHandle());
    if (remap)
        box->show();
    if (shown && changes && box->pos() != at)
        box->move(at);
    bool watched = false;
    for (QObject* child : box->children())
        if (auto* old = dynamic_cast<OwnerWatch*>(child)) {
            if (old->owner() == owner)
                watched = true;
            else
                old->retire();
        }
    if (!watched)
        new OwnerWatch(box, owner, loop);
}

} // namespace

void keepInFrontOf(QWidget* box, QWidget* owner, BoxLoop loop)
{
    if (box && owner)
        standFor(box, owner, loop);
}

int askBox(const std::string& text, const std::vector<std::string>& buttons, int defaultButton, BoxIcon icon)
{
    g_last = text;
    g_lastIcon = icon;
    if (g_unattended) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return defaultButton;
    }
    if (modalBoxesHeld()) {
        // Inside MIDI input handling a modal box would take the next replies into its own event
        // loop and open another box for each: the text goes to the one notice window instead.
        notice(text);
        return defaultButton;
    }
    if (g_handler)
        return g_handler(text, buttons);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return defaultButton;
    if (g_presenter)
        return g_presenter(text, buttons, defaultButton, icon);
    QMessageBox box;
    box.setWindowTitle(QString::fromLatin1(kBoxTitle));
    keepInFrontOf(&box, boxOwner());
    box.setText(QString::fromStdString(text));
    if (icon == BoxIcon::Question)
        box.setIcon(QMessageBox::Question);
    std::vector<QPushButton*> made;
    for (const auto& b : buttons)
        made.push_back(box.addButton(QString::fromStdString(b), QMessageBox::AcceptRole));
    if (defaultButton >= 0 && defaultButton < static_cast<int>(made.size()))
        box.setDefaultButton(made[defaultButton]);
    box.exec();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i])
            return static_cast<int>(i);
    return defaultButton;
}

void messageBox(const std::string& text) { askBox(text, {"OK"}, 0); }

} // namespace platform

namespace platform {

namespace {
int g_beeps = 0;
}

int beepCount() { return g_beeps; }

void beep()
{
    ++g_beeps;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

} // namespace platform
