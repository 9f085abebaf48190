// The application's frame on the simulated instrument, driven with real mouse and key events:
// every menu of the main bar in program and multi mode, each item doing its work or listed as
// waiting for its window; quitting from the menu and from the main window, with and without
// unsaved edits; the preferences window edited, saved, read back, and a damaged or unwritable
// settings file; the About window.
#include "editors/debug/DebNRPN.h"
#include "editors/debug/DebVPT.h"
#include "editors/debug/SegmentLists.h"
#include "editors/debug/DebugIO.h"
#include "editors/debug/GetFXAlg.h"
#include "editors/debug/Debug_SR.h"
#include "editors/debug/NRPNORAMA.h"
#include "editors/debug/TestTPN.h"
#include "app/AboutWin.h"
#include "platform/Timer.h"
#include "app/App.h"
#include "editors/shell/Openers.h"
#include "app/GlobalSettingsWiring.h"
#include "app/MacModuleFiles.h"
#include "app/MenuBars.h"
#include "app/PrefWin.h"
#include "app/TMAIN.h"
#include "controls/ControlEvents.h"
#include "editors/kit/TKit.h"
#include "editors/mixer/MixerP.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/global/MasterVorlan.h"
#include "editors/layer/LAYR.h"
#include "editors/loader/Mtn_Loader.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_TRN.h"
#include "editors/program/PrgCOMM.h"
#include "editors/setup/SetupWin.h"
#include "files/Default_Module.h"
#include "midi/Speech_Module.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/MenuConventions.h"
#include "platform/Notice.h"
#include "model/Program_Banks_Module.h"
#include "model/MtnProgClass.h"
#include "support/EditorOnSimulator.h"
#include "support/UrlCatcher.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"
#include "tools/Debug_Module.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include "editors/play/CC_Controls.h"
#include "editors/play/VPiano.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;

// Qt's own entry for a key press into the shortcut map (what QTest's key clicks use).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

// A key as the user types it: the shortcut map first, then the window's focus widget.
void typeKey(QWidget& window, int key, Qt::KeyboardModifiers mods = {})
{
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    if (!qt_sendShortcutOverrideEvent(target, 0, key, mods, QString(), false, 1))
        ctl::key(*target, key, QString(), mods);
}

// The captions of a menu's visible entries, "-" for a separator.
std::vector<std::string> shown(QMenu* menu)
{
    std::vector<std::string> out;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
}

// Opens the menus on the way to an item with clicks, then clicks the item.
bool choose(QMenuBar& bar, QAction* item)
{
    std::vector<QMenu*> path;
    for (QObject* p = item->parent(); p && p != &bar; p = p->parent())
        if (auto* m = qobject_cast<QMenu*>(p))
            path.insert(path.begin(), m);
    if (path.empty() || !item->isVisible())
        return false;
    const QRect title = bar.actionGeometry(path[0]->menuAction());
    ctl::click(bar, title.center().x(), title.center().y());
    if (!path[0]->isVisible())
        path[0]->popup(bar.mapToGlobal(title.bottomLeft())); // a bar not shown inside a window
    for (std::size_t i = 1; i < path.size(); ++i) {
        QMenu* parent = path[i - 1];
        const QRect r = parent->actionGeometry(path[i]->menuAction());
        ctl::click(*parent, r.center().x(), r.center().y());
        if (!path[i]->isVisible())
            path[i]->popup(parent->mapToGlobal(r.topRight()));
        if (!path[i]->isVisible())
            return false;
    }
    QMenu* menu = path.back();
    if (!menu->isVisible())
        return false;
    const QRect r = menu->actionGeometry(item);
    ctl::click(*menu, r.center().x(), r.center().y());
    for (QMenu* m : path)
        m->hide();
    return true;
}

// Runs a body on a modal dialog once it shows (the body closes it).
template <class Dialog>
class OnModal {
public:
    explicit OnModal(std::function<void(Dialog&)> body) : body_(std::move(body)) { arm(); }

private:
    void arm()
    {
        QTimer::singleShot(0, &context_, [this] {
            Dialog* d = Dialog::existing();
            if (!d || !d->isVisible()) {
                if (++tries_ < 400)
                    arm();
                return;
            }
            body_(*d);
        });
    }
    std::function<void(Dialog&)> body_;
    QObject context_;
    int tries_ = 0;
};

// Closes every window but the main window.
void closeOthers(QWidget* main)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !qobject_cast<QMenu*>(w))
            w->close();
    EXPECT_TRUE(testsupport::settle()) << "what the closes brought never finished";
}

class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh run's preferences (no settings file in the new folders).
        W::Pref_StartUp.fill(0);
        W::Pref_Control.fill(0);
        W::SetupHasChanged = false;
        editor.start();
        ASSERT_TRUE(editor.identify());
        main = &TMAIN::instance();
        main->showMe();
        main->activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([this] { return main->isActiveWindow(); })) << "the main window never came in front";
    }
    void TearDown() override
    {
        platform::setFileDialogHandler({});
        if (LAYR::exists())
            delete &LAYR::instance();
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    QAction* item(const char* name) { return MenuBars::item(&bar(), name); }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
};

TEST_F(Frame, MenusShowWhatTheTablesGiveAfterStartUp)
{
    ASSERT_EQ(main->menuBar(), &bar());
    std::vector<std::string> titles;
    for (QAction* a : bar().actions())
        titles.push_back(a->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "Edit", "Mode", "MIDI", "Options", "View", "Help"}));
    std::vector<std::string> file = {"Save Vorlan All Data As... ", "Load Vorlan Data File", "-", "Preferences", "-"};
    if (!platform::usesMacMenuConventions())
        file.push_back("Exit");
    EXPECT_EQ(shown(bar().findChild<QMenu*>("FileMenu")), file);
    EXPECT_EQ(shown(bar().findChild<QMenu*>("EditMenu")), (std::vector<std::string>{"Copy", "Paste", "-", "Write", "Rename"}));
    EXPECT_EQ(shown(bar().findChild<QMenu*>("ModeMenu")),
              (std::vector<std::string>{"PROGRAM", "PROGRAM EDIT", "MULTI", "MULTI EDIT", "-", "GLOBAL SETTINGS"}));
    EXPECT_EQ(shown(bar().findChild<QMenu*>("ModePROGRAMEDIT")), (std::vector<std::string>{"Common", "Layer", "-", "Channel Mixer"}));
    EXPECT_EQ(shown(bar().findChild<QMenu*>("MIDIMenu")), (std::vector<std::string>{"MIDI Setup", "-", "Receive Data", "Transmit Data"}));
    EXPECT_EQ(shown(bar().findChild<QMenu*>("MIDIReceive")),
              (std::vector<std::string>{"Programs", "Multi", "FX Chains", "-", "Algorithms", "-", "Shift Patterns",
                                        "Velocity Patterns", "Intonation Table", "Arp Presets", "CC Seq Presets", "-",
                                        "KeyMaps", "Songs"}));
    EXPECT_EQ(shown(bar().findChild<QMenu*>("MIDITransmit")),
              (std::vector<std::string>{"Programs", "Multi", "FX Chains", "-", "Algorithms", "-", "Shift Patterns",
                                        "Velocity Patterns", "Intonation Table", "Arp Presets", "CC Seq Presets"}));
    EXPECT_EQ(shown(bar().findChild<QMenu*>("OptionsMenu")),
              (std::vector<std::string>{"Mouse Piano", "CC Controls", "-", "Speech  ON/OFF"}));
    EXPECT_EQ(shown(bar().findChild<QMenu*>("HelpMenu")),
              (std::vector<std::string>{"About", "Help On-Line", "-", "Version " + App::shortVersion()}));
    // The keys of the tables; Preferences and About go where the platform keeps them.
    EXPECT_EQ(item("EditWrite")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(item("ModePROGRAM")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(item("MIDIMidiSetup")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(item("FilePreferences")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(item("FilePreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(item("HelpAbout")->menuRole(), QAction::AboutRole);
    EXPECT_FALSE(item("SETUPEDITMixer")->shortcut().isEmpty());
    // The start-up bar: the sibling model's captions, every item shown.
    QMenuBar* startup = MenuBarAppBlm::instance();
    EXPECT_EQ(MenuBars::item(startup, "FileSaveMtnas")->text(), "Save Belmar All Data As... ");
    EXPECT_EQ(MenuBars::item(startup, "OptionsCC_Sliders")->text(), "CC Sliders");
    for (QAction* a : startup->findChildren<QAction*>())
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
}

TEST_F(Frame, EveryMenuInEveryModeOpensAndEachItemActsOrWaitsForItsWindow)
{
    auto& sim = editor.sim();
    testsupport::UrlCatcher urls; // what Help On-Line opens instead of a browser
    const std::string saved = QDir::tempPath().toStdString() + "/frame-all-data-" +
                              std::to_string(QCoreApplication::applicationPid()) + ".txt";
    std::vector<std::string> editLetters;

    const std::map<std::string, std::pair<bool, int64_t>> transfers = {
        {"ReceiveProgramBank", {true, 3}}, {"ReceiveSetupBank", {true, 8}}, {"ReceiveDataFXData", {true, 13}},
        {"ReceiveDataAlgorithms", {true, 200}}, {"ReceiveDataPatternsShift", {true, 455}},
        {"ReceiveDataPatternsVelocity", {true, 465}}, {"ReceiveDataPatternIntonation", {true, 475}},
        {"ReceiveDataArpPresets", {true, 4555}}, {"ReceiveDataCCSeqPresets", {true, 4775}},
        {"ReceiveDataKeyMaps", {true, 480}}, {"ReceiveDataSongs", {true, 405}},
        {"TransmitDataProgramBanks", {false, 3}}, {"TransmitDataSetups", {false, 8}},
        {"TransmitDataFXChains", {false, 13}}, {"TransmitDataAlgorithms", {false, 200}},
        {"TransmitDataShiftPatterns", {false, 455}}, {"TransmitDataVelocityPatterns", {false, 465}},
        {"TransmitDataIntonationTable", {false, 475}}, {"TransmitDataArpPresets", {false, 4555}},
    };

    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "program mode" : "multi mode");
        typeKey(*main, mode == 0 ? Qt::Key_F5 : Qt::Key_F6);
        ASSERT_EQ(W::Mtn_Mode, mode);
        App::instance().FRM_FunctionSet(1);
        // The main window offers Copy in both modes, never Write or Rename.
        EXPECT_TRUE(item("EditCopy")->isEnabled());
        EXPECT_FALSE(item("EditWrite")->isEnabled());
        EXPECT_FALSE(item("EditRename")->isEnabled());
        // The main window's Edit commands are recorded here.
        W::setEditCommandHandler(1, [&](const std::string& letter) { editLetters.push_back(letter); });

        int chosen = 0;
        for (QAction* a : bar().findChildren<QAction*>()) {
            const std::string name = a->objectName().toStdString();
            if (a->isSeparator() || a->menu() || !a->isVisible() || name.empty())
                continue;
            SCOPED_TRACE(name);
            App::instance().FRM_FunctionSet(1);
            editLetters.clear();
            testsupport::shownMessages().clear();
            std::function<bool()> worked;
            std::shared_ptr<void> modal;
            if (name == "FileSaveMtnas") {
                auto written = std::make_shared<std::string>();
                platform::setFileDialogHandler([&, written](const platform::FileDialogRequest& r) {
                    *written = saved + r.extension; // the dialog's type adds its extension
                    return r.save ? std::optional<std::string>(saved) : std::nullopt;
                });
                worked = [written] {
                    const bool ok = !written->empty() && platform::readWholeFile(*written).value_or("").size() > 100;
                    QFile::remove(QString::fromStdString(*written));
                    return ok;
                };
            } else if (name == "FileLoadMtn") {
                auto asked = std::make_shared<bool>(false);
                platform::setFileDialogHandler([asked](const platform::FileDialogRequest& r) {
                    *asked = !r.save;
                    return std::optional<std::string>();
                });
                worked = [asked] { return *asked; };
            } else if (name == "FilePreferences") {
                worked = [] { return PrefWin::isOpen(); };
            } else if (name == "FileExit") {
                testsupport::setMessageAnswer(1); // "No": the editor stays
                worked = [&] {
                    return testsupport::shownMessages() == std::vector<std::string>{"Are you sure you want to exit?"} &&
                           TMAIN::exists() && main->isVisible();
                };
            } else if (name.rfind("Edit", 0) == 0) {
                const std::map<std::string, std::string> letters = {
                    {"EditCopy", "c"}, {"EditPaste", "p"}, {"EditWrite", "w"}, {"EditRename", "r"}};
                const bool enabled = a->isEnabled();
                worked = [&, enabled, letter = letters.at(name)] {
                    return enabled ? editLetters == std::vector<std::string>{letter} : editLetters.empty();
                };
            } else if (name == "ModePROGRAM" || name == "ModeSETUP") {
                const int64_t to = name == "ModePROGRAM" ? 0 : 1;
                worked = [to] { return W::Mtn_Mode == to; };
            } else if (name == "PROGRAMEDITCommon") {
                worked = [] { return PrgCOMM::isOpen(); };
            } else if (name == "PROGRAMEDITLayer") {
                worked = [] { return LAYR::exists() && LAYR::instance().isVisible(); };
            } else if (name == "SETUPEDITMixer") {
                worked = [] {
                    const bool open = MixerP::isOpen();
                    if (open)
                        MixerP::existing()->close();
                    return open;
                };
            } else if (name == "SETUPEDITZones") {
                worked = [] { return SetupWin::isOpen(); };
            } else if (name == "ModeMASTER") {
                // The global settings open in program mode; closed, the editor stays there and
                // the loop's mode is put back for the items that follow.
                worked = [&, mode] {
                    const bool open = MasterVorlan::isOpen() && W::Mtn_Mode == 0;
                    if (MasterVorlan* g = MasterVorlan::existing())
                        g->close();
                    const bool programMode = W::Mtn_Mode == 0 && !MasterVorlan::isOpen();
                    if (mode == 1)
                        typeKey(*main, Qt::Key_F6);
                    return open && programMode;
                };
            } else if (name == "MIDIMidiSetup") {
                worked = [] { return MIDI_IO::exists() && MIDI_IO::instance().isVisible(); };
            } else if (auto t = transfers.find(name); t != transfers.end()) {
                auto seen = std::make_shared<bool>(false);
                const int64_t kind = t->second.second;
                if (t->second.first)
                    modal = std::make_shared<OnModal<M_REC>>([seen, kind](M_REC& d) {
                        *seen = d.RecType == kind;
                        ctl::click(*d.CancelCom, 5, 5);
                    });
                else
                    modal = std::make_shared<OnModal<M_TRN>>([seen, kind](M_TRN& d) {
                        *seen = d.TrnType == kind;
                        ctl::click(*d.CancelCom, 5, 5);
                    });
                worked = [seen] { return *seen; };
            } else if (name == "TransmitDataCCSeqPresets") {
                worked = [] {
                    return testsupport::shownMessages().size() == 1 &&
                           testsupport::shownMessages()[0].find("cannot be sent") != std::string::npos;
                };
            } else if (name == "OptionsSpeechEnable") {
                const bool before = Speech_Module::SpeechON;
                worked = [&, before] { return Speech_Module::SpeechON != before && a->isChecked() == !before; };
            } else if (name == "ViewFullScreen") {
                worked = [&] {
                    const bool full = main->isFullScreen();
                    typeKey(*main, Qt::Key_Escape); // Esc leaves full screen
                    const bool left = testsupport::pumpUntil([&] { return !main->isFullScreen(); });
                    return full && left;
                };
            } else if (name == "HelpAbout") {
                worked = [] { return AboutWin::isOpen() && !PrefWin::isOpen(); };
            } else if (name == "HelpVersion") {
                worked = [] { return PrefWin::isOpen() && !AboutWin::isOpen(); };
            } else if (name == "OptionsVPiano") {
                // The on-screen piano: closing only hides it.
                worked = [] {
                    const bool open = VPiano::isOpen();
                    if (open)
                        VPiano::existing()->hide();
                    return open;
                };
            } else if (name == "OptionsCC_Sliders") {
                worked = [] { return CC_Controls::isOpen(); };
            } else if (name == "HelpHelpOnLine") {
                // The documentation shipped with the editor, as a page in the browser.
                urls.urls.clear();
                worked = [&] {
                    return urls.urls.size() == 1 && testsupport::notTheDocumentationPage(urls.urls[0]).empty() &&
                           testsupport::shownMessages().empty();
                };
            } else {
                ADD_FAILURE() << name << " has no check of its effect";
                continue;
            }
            ASSERT_TRUE(choose(bar(), a)) << name;
            // The check may close what it finds, so it runs once, after the item's deferred work.
            EXPECT_TRUE(testsupport::settle()) << name;
            EXPECT_TRUE(worked()) << name;
            ++chosen;
            testsupport::setMessageAnswer(0);
            closeOthers(main);
            if (W::Mtn_Mode != mode)
                typeKey(*main, mode == 0 ? Qt::Key_F5 : Qt::Key_F6);
            W::setEditCommandHandler(1, [&](const std::string& letter) { editLetters.push_back(letter); });
        }
        EXPECT_EQ(chosen, platform::usesMacMenuConventions() ? 42 : 43);
    }
    // Chosen twice, the speech item is back where it started.
    EXPECT_FALSE(Speech_Module::SpeechON);
    EXPECT_FALSE(item("OptionsSpeechEnable")->isChecked());
    (void)sim;
}

TEST_F(Frame, TheApplicationKeysWorkFromEveryEditorWindow)
{
    MIDI_IO& setup = MIDI_IO::instance();
    setup.show();
    setup.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return setup.isActiveWindow(); })) << "the MIDI setup never came in front";
    // Ctrl+, in the MIDI setup window opens the preferences, F6 switches to multi mode.
    typeKey(setup, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(PrefWin::isOpen());
    PrefWin::instance().close();
    typeKey(setup, Qt::Key_F6);
    EXPECT_EQ(W::Mtn_Mode, 1);
    // A disabled item runs nothing: the main window offers no Write.
    std::vector<std::string> letters;
    W::setEditCommandHandler(1, [&](const std::string& l) { letters.push_back(l); });
    App::instance().FRM_FunctionSet(1);
    typeKey(setup, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(letters.empty());
    typeKey(setup, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(letters, std::vector<std::string>{"c"});
}

// An item only a window registered runs only while that window is in front: with the MIDI setup
// window in front, the main window's full screen is nobody's command.
TEST_F(Frame, AnItemOfTheMainWindowRunsNothingWhileAnotherWindowIsInFront)
{
    MIDI_IO& setup = MIDI_IO::instance();
    setup.show();
    setup.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return setup.isActiveWindow(); })) << "the MIDI setup never came in front";
    EXPECT_FALSE(App::instance().menuItemChosen("ViewFullScreen"));
    EXPECT_TRUE(testsupport::settle());
    EXPECT_FALSE(main->isFullScreen());
}

TEST_F(Frame, QuitAsksOnceAndKeepsTheDataFiles)
{
    // With "Prompt on exit" on and nothing unsaved: the plain question, from the menu.
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(1); // No
    ASSERT_TRUE(choose(bar(), item("FileExit")));
    EXPECT_EQ(testsupport::shownMessages(), std::vector<std::string>{"Are you sure you want to exit?"});
    EXPECT_EQ(platform::lastBoxIcon(), platform::BoxIcon::Question);
    EXPECT_TRUE(TMAIN::exists() && main->isVisible());

    // Unsaved multi edits: named once, whether the menu or the window's close asks.
    W::SetupHasChanged = true;
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(0); // Cancel
    EXPECT_FALSE(main->close());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "The multi has unsaved edits.\nQuit and discard them?");
    EXPECT_TRUE(main->isVisible());
    // Two and more objects make one sentence too, with the verb of many.
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[0] && Program_Banks_Module::MtnEDIT[2]);
    Program_Banks_Module::MtnEDIT[0]->UnsavedEdits = true;
    testsupport::shownMessages().clear();
    EXPECT_FALSE(main->close());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0],
              "The multi and the program on channel 1 have unsaved edits.\nQuit and discard them?");
    Program_Banks_Module::MtnEDIT[2]->UnsavedEdits = true;
    testsupport::shownMessages().clear();
    EXPECT_FALSE(main->close());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0],
              "The multi and the programs on channels 1 and 3 have unsaved edits.\nQuit and discard them?");
    W::SetupHasChanged = false;
    Program_Banks_Module::MtnEDIT[0]->UnsavedEdits = false;
    testsupport::shownMessages().clear();
    EXPECT_FALSE(main->close());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "The program on channel 3 has unsaved edits.\nQuit and discard them?");
    Program_Banks_Module::MtnEDIT[2]->UnsavedEdits = false;
    W::SetupHasChanged = true;
    EXPECT_TRUE(main->isVisible());
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(1); // Quit
    ASSERT_TRUE(choose(bar(), item("FileExit")));
    EXPECT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !TMAIN::exists(); })) << "the main window never went";
    W::SetupHasChanged = false;

    // The closing routine keeps the data files for the next run.
    editor.quit();
    const std::string prefs = Default_Module::PREFER_FOLDER();
    EXPECT_TRUE(platform::fileExists(prefs + "Vorlan_Program Data.dat") ||
                !QDir(QString::fromStdString(prefs)).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(platform::fileExists(Default_Module::Get_PREFER_path(MacModule::INI_FILE)));
}

TEST_F(Frame, WithoutPromptOnExitAndNothingUnsavedQuitAsksNothing)
{
    W::Pref_StartUp[2] = 1; // "Prompt on exit" unchecked
    testsupport::shownMessages().clear();
    ASSERT_TRUE(choose(bar(), item("FileExit")));
    EXPECT_TRUE(testsupport::pumpUntil([] { return !TMAIN::exists(); })) << "the main window never went";
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

// The preferences window with real events: each choice is stored at once, the settings file
// keeps it between runs, and the window shows it again.
TEST_F(Frame, PreferencesEditedSavedAndReadBack)
{
    ASSERT_TRUE(choose(bar(), item("FilePreferences")));
    ASSERT_TRUE(PrefWin::isOpen());
    PrefWin& w = PrefWin::instance();
    EXPECT_EQ(w.windowTitle(), "Preferences");
    EXPECT_EQ(w.TabPanel1->count(), 3);
    EXPECT_EQ(w.size(), QSize(492, 311));
    EXPECT_EQ(w.TabPanel1->size(), QSize(452, 269));
    EXPECT_EQ(w.PushButton1->size(), QSize(80, 18));
    EXPECT_GE(w.PushButton1->y(), w.TabPanel1->geometry().bottom());
    // First start: "Scroll Down to Increase values".
    EXPECT_EQ(W::Pref_Control[0], 1);
    EXPECT_EQ(w.ECcom[0]->currentIndex(), 0);
    EXPECT_TRUE(w.SUBox[2]->isChecked());
    EXPECT_FALSE(w.SUBox[1]->isChecked());
    EXPECT_FALSE(w.SUCom->isVisibleTo(&w));

    w.ECcom[0]->setFocus();
    ctl::key(*w.ECcom[0], Qt::Key_Down); // "Scroll Up to Increase values"
    EXPECT_EQ(W::Pref_Control[0], -1);
    ctl::key(*w.ECcom[2], Qt::Key_Down); // "Circular"
    EXPECT_EQ(W::Pref_Control[2], 1);
    ctl::key(*w.ECcom[1], Qt::Key_Down);
    ctl::key(*w.ECcom[1], Qt::Key_Down); // "3"
    EXPECT_EQ(W::Pref_Control[1], 2);
    w.TabPanel1->setCurrentIndex(1);
    QCheckBox* exitPrompt = w.SUBox[2];
    ASSERT_TRUE(testsupport::pumpUntil([&] { return exitPrompt->isVisible(); })) << "the start-up page never showed";
    ctl::click(*exitPrompt, 8, exitPrompt->height() / 2);
    EXPECT_FALSE(exitPrompt->isChecked());
    EXPECT_EQ(W::Pref_StartUp[2], 1);
    w.TabPanel1->setCurrentIndex(2);
    ctl::key(*w.VMcom, Qt::Key_Down); // "Autocomplete Combo"
    EXPECT_EQ(W::Pref_Control[3], 1);
    QPushButton* ok = w.PushButton1;
    ctl::click(*ok, ok->width() / 2, ok->height() / 2);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !PrefWin::isOpen(); })) << "OK never closed the preferences";

    // Quit (nothing asked: the prompt is now off) and start again in the same folders.
    ASSERT_TRUE(choose(bar(), item("FileExit")));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !TMAIN::exists(); })) << "the main window never went";
    editor.quit();
    const auto lines = platform::readTextLines(Default_Module::Get_PREFER_path(MacModule::INI_FILE));
    ASSERT_TRUE(lines && lines->size() > 25);
    EXPECT_EQ((*lines)[14], "1");
    EXPECT_EQ((*lines)[22], "-1");
    EXPECT_EQ((*lines)[23], "2");
    EXPECT_EQ((*lines)[24], "1");
    EXPECT_EQ((*lines)[25], "1");
    W::Pref_Control.fill(0);
    W::Pref_StartUp.fill(0);
    editor.start();
    EXPECT_EQ(W::Pref_Control[0], -1);
    EXPECT_EQ(W::Pref_Control[2], 1);
    EXPECT_EQ(W::Pref_StartUp[2], 1);
    EXPECT_TRUE(MacModule::settingsReadReport().empty());
    PrefWin::ShowMe();
    PrefWin& again = PrefWin::instance();
    EXPECT_EQ(again.ECcom[0]->currentIndex(), 1);
    EXPECT_EQ(again.ECcom[1]->currentIndex(), 2);
    EXPECT_EQ(again.ECcom[2]->currentIndex(), 1);
    EXPECT_FALSE(again.SUBox[2]->isChecked());
    // The value-entry method is not shown from the store: a new window shows its first row,
    // while the stored method stays.
    EXPECT_EQ(again.VMcom->currentIndex(), 0);
    EXPECT_EQ(W::Pref_Control[3], 1);
    // Escape closes; the values stay in force.
    ctl::key(again, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !PrefWin::isOpen(); })) << "Escape never closed the preferences";
    EXPECT_EQ(W::Pref_Control[0], -1);
}

// Showing a stored value changes the control as a choice does, and the control stores what it
// shows: a wheel step of 0 (from an empty settings line) shows "Scroll Up to Increase values"
// and becomes -1, a USB switch of 5 is checked and becomes 1.
TEST_F(Frame, PreferencesStoreTheRowsTheyShow)
{
    W::Pref_Control[0] = 0;
    W::Pref_StartUp[1] = 5;
    W::Pref_StartUp[2] = -3;
    PrefWin::ShowMe();
    PrefWin& w = PrefWin::instance();
    EXPECT_EQ(w.ECcom[0]->currentIndex(), 1);
    EXPECT_EQ(W::Pref_Control[0], -1);
    EXPECT_TRUE(w.SUBox[1]->isChecked());
    EXPECT_EQ(W::Pref_StartUp[1], 1);
    EXPECT_TRUE(w.SUBox[2]->isChecked());
    EXPECT_EQ(W::Pref_StartUp[2], 0);
    w.close();
    EXPECT_TRUE(testsupport::pumpUntil([] { return !PrefWin::isOpen(); }));
}

// Escape and Ctrl+W close the preferences wherever the focus is in them: typed after Return and
// after each Tab that moves it on through the pages' controls, as the keyboard reaches them.
TEST_F(Frame, PreferencesCloseOnTheirKeysWhereverTheFocusIs)
{
    for (const bool ctrlW : {false, true})
        for (int tabs = 0; tabs <= 6; ++tabs) {
            SCOPED_TRACE(std::string(ctrlW ? "Ctrl+W" : "Escape") + " after " + std::to_string(tabs) + " Tab");
            PrefWin::ShowMe();
            ASSERT_TRUE(PrefWin::isOpen());
            PrefWin& w = PrefWin::instance();
            w.activateWindow();
            ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
            testsupport::events::typeInWindow(w, Qt::Key_Return);
            ASSERT_TRUE(testsupport::settle());
            for (int t = 0; t < tabs && PrefWin::isOpen(); ++t) {
                testsupport::events::typeInWindow(w, Qt::Key_Tab);
                ASSERT_TRUE(testsupport::settle());
            }
            ASSERT_TRUE(PrefWin::isOpen());
            const QWidget* focus = w.focusWidget();
            testsupport::events::typeInWindow(w, ctrlW ? Qt::Key_W : Qt::Key_Escape,
                                              ctrlW ? Qt::ControlModifier : Qt::NoModifier);
            EXPECT_TRUE(testsupport::pumpUntil([] { return !PrefWin::isOpen(); }))
                << "the preferences stayed open, the focus in a " << (focus ? focus->metaObject()->className() : "window");
            if (PrefWin::isOpen())
                PrefWin::instance().close();
            ASSERT_TRUE(testsupport::pumpUntil([] { return !PrefWin::isOpen(); }));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(testsupport::settle());
        }
}

TEST_F(Frame, ADamagedSettingsFileReadsWhatItCanAndSaysWhichLinesItCouldNot)
{
    ASSERT_TRUE(choose(bar(), item("FileExit")));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !TMAIN::exists(); })) << "the main window never went";
    editor.quit();
    const std::string path = Default_Module::Get_PREFER_path(MacModule::INI_FILE);
    auto lines = platform::readTextLines(path);
    ASSERT_TRUE(lines && lines->size() > 30);
    (*lines)[5] = "80";
    (*lines)[22] = "sideways"; // the wheel
    (*lines)[24] = "1";        // circular knobs
    (*lines)[38] = "-5";       // a chunk size no transfer can use
    ASSERT_TRUE(platform::writeTextLines(path, *lines));
    W::Pref_Control.fill(0);
    testsupport::shownMessages().clear();
    editor.start();
    EXPECT_EQ(D::MIDIVolume, 80);
    EXPECT_EQ(W::Pref_Control[2], 1);
    EXPECT_EQ(W::Pref_Control[0], W::kDefaultWheelStep);
    const std::string& report = MacModule::settingsReadReport();
    EXPECT_NE(report.find("lines 23, 39"), std::string::npos) << report;
    ASSERT_EQ(testsupport::shownMessages().size(), 1u); // one notice, not a modal box
    EXPECT_NE(testsupport::shownMessages()[0].find("could not be read"), std::string::npos);
    EXPECT_TRUE(platform::noticeOpen());
    platform::closeNotice();
}

TEST_F(Frame, AFailedSettingsSaveKeepsTheOldFileAndSaysSo)
{
    const std::string path = Default_Module::Get_PREFER_path(MacModule::INI_FILE);
    ASSERT_TRUE(platform::writeTextLines(path, std::vector<std::string>(56, "7")));
    // The temporary name is taken by a folder: the new file cannot be written.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(platform::temporaryNameOf(path))));
    W::Pref_StartUp[2] = 1;
    ASSERT_TRUE(choose(bar(), item("FileExit")));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !TMAIN::exists(); })) << "the main window never went";
    testsupport::shownMessages().clear();
    editor.quit();
    bool said = false;
    for (const auto& m : testsupport::shownMessages())
        said = said || m.find("settings (preferences and MIDI set-up) could not be saved") != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_EQ(platform::readTextLines(path), std::optional<std::vector<std::string>>(std::vector<std::string>(56, "7")));
    QDir(QString::fromStdString(platform::temporaryNameOf(path))).removeRecursively();
}

TEST_F(Frame, HelpVersionReadsTheVersionAndOpensThePreferences)
{
    EXPECT_EQ(item("HelpVersion")->text().toStdString(), "Version " + App::shortVersion());
    ASSERT_TRUE(choose(bar(), item("HelpVersion")));
    EXPECT_TRUE(PrefWin::isOpen());
    EXPECT_FALSE(AboutWin::isOpen());
    PrefWin::instance().close();
}

bool isDeveloperCommand(const std::string& name)
{
    return name.rfind("Debug", 0) == 0 || name == "ReceiveDataGetFXAlgParam";
}

TEST_F(Frame, DeveloperCommandsHaveNoItemInAnyBarYetOpenTheirWindowsByName)
{
    // Neither bar offers them, in either mode.
    for (const int mode : {0, 1}) {
        typeKey(*main, mode == 0 ? Qt::Key_F5 : Qt::Key_F6);
        ASSERT_EQ(W::Mtn_Mode, mode);
        for (QMenuBar* b : {MenuBarAppBlm::instance(), MenuBarAppVor::instance()}) {
            SCOPED_TRACE(b->objectName().toStdString() + (mode == 0 ? " in program mode" : " in multi mode"));
            int items = 0;
            for (QAction* a : b->findChildren<QAction*>()) {
                const std::string name = a->objectName().toStdString();
                EXPECT_FALSE(isDeveloperCommand(name)) << name;
                EXPECT_NE(a->text().toStdString(), "Debug");
                EXPECT_NE(a->text().toStdString(), "Template Design Kit...");
                items += !name.empty();
            }
            EXPECT_GT(items, 40);
        }
    }

    // Called by name, each still does its work; one of them is checked for its title.
    struct Check {
        std::function<bool()> worked;
        const char* title = nullptr;
        std::function<QWidget*()> window = nullptr;
    };
    const bool flag = Debug_Module::DEBUGNRPN_WIN;
    const std::map<std::string, Check> checks = {
        {"DebugDebugWindow", {[] { return Debug_SR::isOpen(); }, "Debug", [] { return static_cast<QWidget*>(Debug_SR::existing()); }}},
        {"DebugNRPNMonitor", {[] { return DebNRPN::isOpen(); }}},
        {"DebugNRPNORama", {[] { return NRPNORAMA::isOpen(); }}},
        {"DebugTPNIOTest", {[] { return TestTPN::isOpen(); }}},
        {"DebugObjectIO", {[] { return DebugIO::isOpen(); }}},
        {"DebugToolsZuvSegmentdump", {[] { return DebZuv::isOpen(); }}},
        {"DebugDebugFX", {[] { return DebFX::isOpen(); }}},
        {"DebugDebugArp", {[] { return DebARP::isOpen(); }}},
        {"DebugDebugExtra", {[] { return DebEXTRA::isOpen(); }}},
        {"DebugToolsDebugVPt", {[] { return DebVPT::isOpen(); }}},
        {"DebugTemplateKit", {[] { return TKit::instance().isVisible(); }}},
        {"DebugNRPNStaturONOFF", {[flag] { return Debug_Module::DEBUGNRPN_WIN != flag; }}},
        {"ReceiveDataGetFXAlgParam", {[] { return GetFXAlg::isOpen(); }}},
    };
    int called = 0;
    for (const std::string& name : App::instance().registeredMenuNames()) {
        if (!isDeveloperCommand(name))
            continue;
        SCOPED_TRACE(name);
        const auto check = checks.find(name);
        if (check == checks.end()) {
            ADD_FAILURE() << name << " has no check of its effect";
            continue;
        }
        EXPECT_TRUE(App::instance().menuItemChosen(name));
        EXPECT_TRUE(testsupport::settle());
        EXPECT_TRUE(check->second.worked());
        if (check->second.title) {
            QWidget* w = check->second.window();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle(), check->second.title);
        }
        ++called;
        closeOthers(main);
    }
    EXPECT_EQ(called, int(checks.size()));
    Debug_Module::DEBUGNRPN_WIN = flag;
}

// A command answers that it dealt with its command also when the window it opens is not there.
TEST_F(Frame, ACommandWhoseWindowIsNotInstalledStillAnswersItWasDealtWith)
{
    TMAIN_Module::setOpener("global", {});
    EXPECT_TRUE(App::instance().menuItemChosen("ModeMASTER"));
    EXPECT_TRUE(App::instance().menuItemChosen("ModeMIDISETTINGS"));
    GlobalSettingsWiring::install();
}

TEST_F(Frame, AboutScrollsItsCreditsAndClosesOnAClickOrWhenLeft)
{
    ASSERT_TRUE(choose(bar(), item("HelpAbout")));
    ASSERT_TRUE(AboutWin::isOpen());
    AboutWin& about = AboutWin::instance();
    EXPECT_EQ(about.size(), QSize(500, 377)); // the splash picture's size
    EXPECT_EQ(about.VerLab->text().toStdString(), "Version " + App::shortVersion());
    EXPECT_EQ(about.NSS.size(), 24u);
    EXPECT_TRUE(about.P.isNull()); // nothing drawn before the first tick
    EXPECT_EQ(about.Footer1->y(), 342);
    EXPECT_EQ(about.Footer2->y(), 357);
    const QImage backdrop = ctl::shot(about);
    // The credits area and its caption stand in the picture's free place at the right: no title
    // or wave under them, and every credit line fits the part of the area inside the window.
    EXPECT_EQ(AboutWin::kCredits, QRect(367, 116, 166, 138));
    EXPECT_EQ(about.Regfff->geometry(), QRect(367, 96, 61, 16));
    const QRect shown = AboutWin::kCredits.intersected(about.rect());
    int drawn = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x)
            drawn += qGray(backdrop.pixel(x, y)) >= 90;
    EXPECT_EQ(drawn, 0) << "the picture draws under the credits";
    QFont credits(QStringLiteral("Arial"));
    credits.setPixelSize(13);
    credits.setItalic(true);
    const QFontMetrics metrics(credits);
    for (const std::string& line : AboutWin::creditLines())
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)), shown.width() - 10) << line;
    about.Timer2->fire();
    EXPECT_EQ(about.g3, 1);
    ASSERT_FALSE(about.P.isNull());
    EXPECT_EQ(about.P.size(), AboutWin::kCredits.size()) << "the picture is the whole credits area";
    // The shot paints the window as it stands now: the first credit line (baseline 41 of the
    // area) is drawn over the picture.
    const QImage after = ctl::shot(about);
    int changed = 0;
    for (int y = AboutWin::kCredits.top() + 28; y < AboutWin::kCredits.top() + 42; ++y)
        for (int x = shown.left() + 10; x <= shown.right(); ++x)
            changed += after.pixel(x, y) != backdrop.pixel(x, y);
    EXPECT_GT(changed, 20);
    // The pass wraps at 15 per line: offset 345 is the last.
    about.g3 = 345;
    about.Timer2->fire();
    EXPECT_EQ(about.g3, 0);
    // A key other than Escape leaves it open; a click closes it.
    ctl::key(about, Qt::Key_F1);
    EXPECT_TRUE(AboutWin::isOpen());
    ctl::click(about, 100, 100);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !AboutWin::isOpen(); })) << "the click never closed it";

    // Escape closes it as it closes every editor window.
    AboutWin::ShowMe();
    ctl::key(AboutWin::instance(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(testsupport::pumpUntil([] { return !AboutWin::isOpen(); }, 30000));
    // Gone on the turn after its close (a window deleted on close goes then).
    EXPECT_TRUE(testsupport::pumpUntil([] { return !AboutWin::existing(); }, 30000));

    // Leaving it for another window closes it 100 ms later.
    AboutWin::ShowMe();
    ASSERT_TRUE(testsupport::pumpUntil([] { return AboutWin::existing() && AboutWin::existing()->isActiveWindow(); }, 30000));
    EXPECT_EQ(AboutWin::instance().TimerClose->period(), 100);
    main->activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !AboutWin::existing() || !AboutWin::existing()->isActiveWindow(); }, 30000));
    EXPECT_TRUE(testsupport::pumpUntil([] { return !AboutWin::isOpen(); }, 30000));

    // Losing activation while hidden closes it too.
    AboutWin::ShowMe();
    AboutWin& hidden = AboutWin::instance();
    hidden.hide();
    QEvent left(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&hidden, &left);
    EXPECT_EQ(hidden.TimerClose->mode(), platform::Timer::Mode::Single);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !AboutWin::isOpen(); }, 30000));
}

} // namespace

