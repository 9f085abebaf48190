/*
 * Assembles the loader window in two steps: the constructor makes the content widget and its
 * label, then frame() adopts the panel and adds the buttons, the Options button and the menus.
 * Button clicks go straight to the function given to frame(), while menu items travel by name
 * through runMenuCommand to handlers_, which is only read here. Resizes of the content widget come
 * back through the event filter to ResizeMe. takeLoaded ends a file load by showing or closing the
 * window.
 */
#include "editors/loader/ArrangementLoaderWindow.h"
#include "editors/shell/WindowKeyEvent.h"

#include "controls/Button_Class.h"
#include "editors/loader/ArrangementPanel.h"
#include "editors/loader/SelectLoad.h"
#include "model/SetupArrangeClass.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {
constexpr int kWidth = 903;
constexpr int kHeight = 379;
// The function buttons start at 4 and are 18 high, so they end at 22 and leave 6 pixels above the
// panel.
constexpr int kPanelLeft = 7, kPanelTop = 28, kPanelWidth = 890;
const QColor kBackground(0x0D, 0x17, 0x1E);

Button_Class* makeButton(QWidget* parent, const char* caption, QRect place, int r, int g, int b)
{
    auto* button = new Button_Class(parent);
    button->setGeometry(place);
    button->Caption = caption;
    button->RC = r;
    button->GC = g;
    button->BC = b;
    button->TextColor = QColor(0xDD, 0xDD, 0xDD);
    button->FontSize = 10;
    button->Style = 0;
    // A click leaves the keyboard focus where it was, so Escape still reaches the window.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

ArrangementLoaderWindow::ArrangementLoaderWindow(const char* title, const char* label, int labelLeft, int labelTop,
                                                 int optionsLeft)
    : optionsLeft_(optionsLeft)
{
    // Closing deletes the object, so the window must live on the heap.
    setAttribute(Qt::WA_DeleteOnClose); // the arrangement goes with the window
    setWindowTitle(title);
    content_ = new QWidget(this);
    setCentralWidget(content_);
    // The main window's layout sizes this widget below the menu bar, so its own resize is the one
    // to follow.
    content_->installEventFilter(this);
    SetLab = new QLabel(label, content_);
    SetLab->setGeometry(labelLeft, labelTop, 245, 18);
    QFont f = SetLab->font();
    f.setPixelSize(12);
    SetLab->setFont(f);
    SetLab->setStyleSheet("color: #E6E6E6; background: transparent;");
}

void ArrangementLoaderWindow::frame(ArrangementPanel* panel, const std::vector<FunctionButton>& buttons,
                                    const std::array<ArrangementLoaderMenu::Item, 7>& items,
                                    std::function<void(Int)> function)
{
    panel_ = panel;
    panel->setParent(content_);
    panel->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kHeight - kPanelTop);
    for (const FunctionButton& b : buttons) {
        Button_Class* button = makeButton(content_, b.caption, {b.left, 4, 65, 18}, b.r, b.g, b.b);
        // The handler holds copies of the function and the index, because both end before any
        // click. A repeated index would leave both buttons on screen, but ButtF would find the
        // later one.
        const Int index = b.index;
        button->Click = [function, index] { function(index); };
        buttons_[index] = button;
    }
    ButtonO = makeButton(content_, "Options", {optionsLeft_, 4, 65, 18}, 35, 35, 35);
    ButtonO->hide();
    ButtonO->Click = [this] {
        const QPoint below = ButtonO->mapToGlobal(QPoint(0, ButtonO->height()));
        panel_->OptionMenu(below.x(), below.y());
    };
    panel->optionsShown = [this](bool shown) { ButtonO->setVisible(shown); };

    menuBar_ = new QMenuBar(this);
    setMenuBar(menuBar_);
    QMenu* file = menuBar_->addMenu("&File");
    file->setObjectName("FileMenu");
    QMenu* midi = menuBar_->addMenu("MIDI");
    midi->setObjectName("MIDIMenu");
    for (const auto& item : items) {
        // Compares the text, not the pointers; any menu name other than FileMenu lands in the MIDI
        // menu.
        QMenu* menu = std::string_view(item.menu) == "FileMenu" ? file : midi;
        QAction* action = std::string_view(item.caption) == "-" ? menu->addSeparator() : menu->addAction(item.caption);
        action->setObjectName(item.name);
        if (*item.shortcut)
            action->setShortcut(QKeySequence(item.shortcut));
        const std::string name = item.name;
        connect(action, &QAction::triggered, this, [this, name] { runMenuCommand(name); });
    }
    // The menu bar's height is added on top, so the content keeps its 379 pixels.
    resize(kWidth, kHeight + menuBar_->sizeHint().height());
    setMinimumSize(64, 64);
    ResizeMe();
}

Button_Class* ArrangementLoaderWindow::ButtF(Int index) const
{
    auto it = buttons_.find(index);
    return it == buttons_.end() ? nullptr : it->second;
}

bool ArrangementLoaderWindow::handlesMenuCommand(const std::string& itemName) const
{
    return handlers_.count(itemName) > 0;
}

bool ArrangementLoaderWindow::runMenuCommand(const std::string& itemName)
{
    // An unknown name gives false, but so can a command that ran; handlesMenuCommand tells the two
    // apart.
    auto it = handlers_.find(itemName);
    if (it == handlers_.end())
        return false;
    // The command may close (and so end) the window: it runs on a copy.
    const std::function<bool()> command = it->second;
    return command();
}

void ArrangementLoaderWindow::ResizeMe()
{
    // A resize can arrive before frame() has set the panel. With content 379 high the panel gets
    // 379 - 28 - 20 = 331; below 48 it stops at 0.
    if (panel_)
        panel_->resize(panel_->width(), std::max(0, content_->height() - panel_->y() - 20));
}

bool ArrangementLoaderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::Resize)
        ResizeMe();
    return QMainWindow::eventFilter(watched, event);
}

bool ArrangementLoaderWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        setFocus();
    return QMainWindow::event(event);
}

void ArrangementLoaderWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
}

void ArrangementLoaderWindow::keyPressEvent(QKeyEvent* event)
{
    if (WindowKeyEvent::asksClose(event)) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ArrangementLoaderWindow::takeLoaded(Int mode, bool wasOpen, Int fileId, const std::function<void()>& install,
                                         const std::function<void()>& send)
{
    switch (mode) {
    case SelectLoad::kCustom:
        install();
        show();
        raise();
        activateWindow();
        break;
    case SelectLoad::kSendToOriginal:
        install();
        // Set after install, so the ID goes to the arrangement the panel then holds, and before
        // send, which needs it.
        if (SetupArrangeClass* a = panel_ ? panel_->SA() : nullptr)
            a->SetNo = fileId;
        // The send asked for has run its course, written or left in the write dialog: the window
        // goes with the file's arrangement.
        send();
        close();
        break;
    default:
        // Cancel: the file is dropped; an open window keeps what it showed (closed, the
        // arrangement it listed and the destinations chosen in it would be lost to a Cancel).
        if (!wasOpen)
            close();
        break;
    }
}
