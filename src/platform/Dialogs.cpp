#include "platform/Dialogs.h"

#include "platform/Notice.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
MessageHandler g_handler;
BoxPresenter g_presenter;
std::string g_last;
}

void setMessageHandler(MessageHandler handler) { g_handler = std::move(handler); }
void setBoxPresenter(BoxPresenter presenter) { g_presenter = std::move(presenter); }
const std::string& lastMessage() { return g_last; }
void clearLastMessage() { g_last.clear(); }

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
    if (QWidget* w = usable(QApplication::activeModalWidget()))
        return w;
    if (QWidget* w = usable(QApplication::activeWindow()))
        return w;
    // No window is active (the desktop has the keyboard): the one that had it last.
    if (QWindow* focus = QGuiApplication::focusWindow())
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == focus)
                if (QWidget* w = usable(top))
                    return w;
    return nullptr;
}

void keepInFrontOf(QWidget* box, QWidget* owner)
{
    if (!box || !owner)
        return;
    owner = owner->window();
    if (owner == box)
        return;
    // The platform windows exist from now on; a box without a transient parent of its own would
    // be made transient for a hidden window of the application's (X11), which is in front of
    // nothing the user sees.
    box->winId();
    owner->winId();
    if (QWindow* w = box->windowHandle())
        w->setTransientParent(owner->windowHandle());
}

int askBox(const std::string& text, const std::vector<std::string>& buttons, int defaultButton)
{
    g_last = text;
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
        return g_presenter(text, buttons, defaultButton);
    QMessageBox box;
    keepInFrontOf(&box, boxOwner());
    box.setText(QString::fromStdString(text));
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

void beep()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

} // namespace platform
