#include "app/TMAIN.h"

#include "app/Declaration_Module.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "app/Win_Manage_Module.h"
#include "midi/ClockWin.h"
#include "midi/MIDI_Module.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Timer.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

TMAIN::TMAIN()
{
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this, {.frontEditorCode = 1});
    resize(900, 600);
    auto* central = new QWidget(this);
    central->setStyleSheet("background-color: #414141; color: white;");
    auto* layout = new QVBoxLayout(central);
    ModeLab = new QLabel(central);
    ModeLab->setStyleSheet("font-size: 20px; font-weight: bold;");
    ChannelLab = new QLabel(central);
    ChannelLab->setStyleSheet("font-size: 14px;");
    layout->addWidget(ModeLab);
    layout->addWidget(ChannelLab);
    layout->addStretch();
    setCentralWidget(central);
    Event_Open();
}

TMAIN::~TMAIN()
{
    // The application's menu bar outlives the window that showed it.
    if (QMenuBar* bar = App::instance().menuBar(); bar && bar->parent() == this)
        bar->setParent(nullptr);
}

void TMAIN::Event_Open()
{
    setWindowTitle("Vorlan Editor");
    if (QMenuBar* bar = App::instance().menuBar())
        setMenuBar(bar);
    refresh();
    MIDI_Module::POLL();
    ClockWin::instance().SearchForIF->setMode(platform::Timer::Mode::Single);
}

void TMAIN::showMe()
{
    show();
    raise();
}

void TMAIN::refresh()
{
    static const char* const kModes[] = {"Program mode", "Multi mode", "Song mode"};
    const auto mode = Win_Manage_Module::Mtn_Mode;
    ModeLab->setText(mode >= 0 && mode <= 2 ? kModes[mode] : "Program mode");
    ChannelLab->setText(QString(mode == 1 ? "Zone %1" : "Channel %1").arg(Declaration_Module::CUR_CHANNEL + 1));
}

bool TMAIN::handlesMenuCommand(const std::string& itemName) const { return itemName == "ViewFullScreen"; }

bool TMAIN::runMenuCommand(const std::string& itemName)
{
    if (itemName != "ViewFullScreen")
        return false;
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    return true;
}

void TMAIN::closeEvent(QCloseEvent* event)
{
    if (App::instance().cancelquit) {
        // Inside a restart: close without asking and keep the application running.
        event->accept();
        return;
    }
    if (!confirmed_) {
        const int answer = platform::askBox("Are you sure you want to exit?", {"Yes", "No"}, 1);
        if (answer != 0) {
            event->ignore();
            return;
        }
        confirmed_ = true;
    }
    event->accept();
    App::instance().quit();
}

namespace TMAIN_Module {

void Belmar_SelectMode(int64_t mode)
{
    switch (mode) {
    case 0:
        if (Declaration_Module::CUR_MULTI <= 0)
            Declaration_Module::CUR_MULTI = 1;
        Mtn_Program_Setup_Module::Change_Mode(1);
        break;
    case 1:
        Mtn_Program_Setup_Module::Change_Mode(0);
        break;
    case 2:
        Mtn_Program_Setup_Module::Change_Mode(2);
        break;
    default:
        // The global-settings and auxiliary-FX windows open here once they exist.
        qInfo("mode %lld: window not available yet", static_cast<long long>(mode));
        return;
    }
    TMAIN::ifOpen([](TMAIN& w) { w.refresh(); });
}

} // namespace TMAIN_Module
