// The application's frame: the main bar with each of its menus and submenus open, the
// preferences window's three pages, the About window with its credits under way, the message box
// of each entry and the wait window.
#include "ScreenshotRegistry.h"

#include "app/AboutWin.h"
#include "app/App.h"
#include "app/MenuBars.h"
#include "app/PrefWin.h"
#include "editors/dialogs/MsgWin.h"
#include "editors/dialogs/WaitWin.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

// Uses popup(), which returns at once, where exec() would wait for a choice that nobody makes
// here. The events are processed before the grab so that the menu is laid out and painted, and the
// menu is hidden again before the next one opens.
QImage grabMenu(QMenu* menu)
{
    menu->popup(QPoint(40, 40));
    QApplication::processEvents();
    QImage img = menu->grab().toImage();
    menu->hide();
    return img;
}

// Works through the menus, the preferences, the About window and the boxes in turn. Menus and
// boxes are collected as cells of two contact sheets, while the preferences pages and the About
// window are saved as pictures of their own.
screenshots::Sheet sheet("application-frame", [](const screenshots::Output& out) {
    QMenuBar* bar = MenuBarAppVor::instance();
    App::instance().setMenuBar(bar);
    // As the opening routine leaves the bar.
    for (const char* hidden : {"ReceiveDataSamples", "MIDITSeparator3", "TransmitDataKeyMaps", "TransmitDataSamples",
                               "Separator1", "EditUndo", "EditRedo"})
        MenuBars::item(bar, hidden)->setVisible(false);
    MenuBars::item(bar, "HelpVersion")->setText(QString::fromStdString("Version " + App::shortVersion()));
    // The bar borrows this local widget as its parent to get a fixed width of 640 pixels.
    QWidget host;
    host.resize(640, 40);
    bar->setParent(&host);
    bar->setGeometry(0, 0, 640, bar->sizeHint().height());
    host.show();
    QApplication::processEvents();
    std::vector<screenshots::SheetCell> cells{{"menu bar", bar->grab().toImage()}};
    // The menus are looked up by object name; a name that is not found adds no cell.
    for (const char* name : {"FileMenu", "EditMenu", "ModeMenu", "ModePROGRAMEDIT", "ModeSETUPEDIT", "MIDIMenu",
                             "MIDIReceive", "MIDITransmit", "OptionsMenu", "ViewMenu", "HelpMenu"})
        if (auto* menu = bar->findChild<QMenu*>(name))
            cells.push_back({name, grabMenu(menu)});
    out.save("frame-menus.png", screenshots::contactSheet("Application menus", cells, 4));
    // A QWidget deletes its children, so the bar has to leave the host before the host goes out of
    // scope.
    bar->setParent(nullptr);

    PrefWin& prefs = PrefWin::instance();
    for (int page = 0; page < 3; ++page) {
        prefs.TabPanel1->setCurrentIndex(page);
        out.saveWidget(QString("frame-preferences-page%1.png").arg(page), prefs);
    }
    // The reference is dead from here on; the three pages are already saved.
    delete &prefs;

    AboutWin& about = AboutWin::instance();
    // With the timer off, the credits advance by exactly the 40 ticks fired below, so the picture
    // does not depend on how long the run takes.
    about.Timer2->setMode(platform::Timer::Mode::Off);
    for (int i = 0; i < 40; ++i)
        about.Timer2->fire();
    out.saveWidget("frame-about.png", about);
    delete &about;

    std::vector<screenshots::SheetCell> boxes;
    // The first entry spells out its type because the loop's list type is deduced from it; the
    // other two are converted to it.
    for (auto [what, buttons] : {std::pair<const char*, std::vector<std::string>>{"Message", {"Cancel", "Yes", "No"}},
                                 {"Ask", {"Cancel", "Yes"}},
                                 {"Report", {"OK"}}}) {
        // The text is wrapped in a std::string because comparing the bare pointer with the literal
        // would compare addresses.
        MsgWin box(std::string(what) == "Report" ? "These objects cannot be sent to the instrument in bulk."
                                                 : "Transmit Multi Data?\nThis may replace existing Multis.",
                   buttons, 0);
        // Non-modal and opened with show(), the box returns control at once and can be grabbed
        // without an answer.
        box.setModal(false);
        box.show();
        QApplication::processEvents();
        boxes.push_back({what, box.grab().toImage()});
        box.hide();
    }
    {
        MsgWin box("Are you sure you want to exit?", {"Yes", "No"}, 1, platform::BoxIcon::Question);
        box.setModal(false);
        box.show();
        QApplication::processEvents();
        boxes.push_back({"Question", box.grab().toImage()});
        box.hide();
    }
    WaitWin wait("Deleting Zone 3 ...", WaitWin::kNothing, 60000);
    wait.setModal(false);
    wait.show();
    QApplication::processEvents();
    boxes.push_back({"Wait", wait.grab().toImage()});
    wait.hide();
    out.save("frame-boxes.png", screenshots::contactSheet("Message box and wait window", boxes, 2));
});

} // namespace
