// The application's life cycle: the opening routine's order and defaults, the closing
// routine's order, the restart, the splash window, the main window's close and the menu
// commands.
#include "app/App.h"
#include "app/HelpPages.h"
#include "app/CommandModule.h"
#include "midi/MIDI_codec_Module.h"
#include "app/BundlePictures.h"
#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "app/Intr.h"
#include "model/MacModule.h"
#include "app/MenuBars.h"
#include "model/Program_Banks_Module.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "midi/Speech_Module.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "app/ShortCut_Module.h"
#include "app/TMAIN.h"
#include "model/Win_Manage_Module.h"
#include "controls/ControlDomains.h"
#include "model/Global_Module.h"
#include "controls/ModuleGraph.h"
#include "files/ObjectDataFiles.h"
#include "files/ProgramLibraryFile.h"
#include "midi/IOClass.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/Mix_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/ObjectModule.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/LoopbackTransport.h"
#include "platform/MidiTransport.h"
#include "platform/Paths.h"
#include "platform/Timer.h"
#include "support/SimulatedInstrument.h"
#include "support/UrlCatcher.h"
#include "librarian/Prg_LIB.h"
#include "controls/ControlDomains.h"
#include "editors/program/ProgramPageHooks.h"
#include "tables/FXALGModule.h"
#include "tables/FXBoxValueTexts.h"
#include "tables/FXM_Exceptions_Module.h"
#include "tables/FXTextSources.h"
#include "tables/Modul_Module.h"
#include "support/NullTransport.h"
#include "support/TestEnvironment.h"
#include "editors/shell/ProgramReplace.h"
#include "midi/InstrumentPresence.h"
#include "midi/PendingWrite.h"
#include "midi/ReceiveHooks.h"
#include "model/Arp_Module.h"
#include "model/New_FXModule.h"
#include "app/MacModuleFiles.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "midi/Key_Piano_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "platform/Notice.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "platform/MenuConventions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;

// Qt's own entry for a key press into the shortcut map (what QTest's key clicks use).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {


const std::vector<std::string> kOpeningSteps = {
    "ClaimFolders", "RunRecords", "SettingsStartValues", "MIDIVolume", "FX_Alg_Obj", "Knob_Filmstrip", "KnobPan_Filmstrip", "Knob_Shadow", "LCD_IMG",
    "ValueTextWiring", "MakeLayerBounds", "MenuBarAppVor", "HideTransferItems", "slid_HPX", "slid_VPX", "Zud_HestaTmb_V", "Zud_HestaTmb_H",
    "Zud_Tmb",
    "i_connected", "talmlogo_M", "ProtocolConstants", "set_cc_controllers_Vor", "ReadWriteIni", "FIFO", "MACX",
    "PRMC", "NL", "HideFileExit", "Chord", "HelpVersion", "InitializeMtnClass", "AlgCnt", "configLayerMap",
    "StartMeUp", "HideUndoRedo", "ControlTables", "SpeechCheck", "Initialize_MIDI_OSX",
};
const std::vector<std::string> kClosingSteps = {"EndNotes", "KillMIDI", "ReadWriteIni", "PreSave_App", "SaveLibrary",
                                                    "ReleaseFolders"};

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A MIDI system with no ports: nothing is connected, and no box says the system is missing.
        previous_ = platform::setMidiTransport(std::make_unique<testsupport::PortListTransport>(
            std::vector<std::string>{}, std::vector<std::string>{}));
        testsupport::shownMessages().clear();
        testsupport::setMessageAnswer(0);
        App& app = App::instance();
        app._ApplicationAddMenuHandlers();
        app.setMenuBar(MenuBarAppBlm::instance());
        app.clearLifecycleTrace();
        // A run that has not quit (a test before may have run the editor to its quit).
        app.beginRun();
        // Program-load values of what the routines set.
        W::Pref_Control.fill(0);
        W::Pref_StartUp.fill(0);
        W::Mtn_Mode = 0;
        Global_Module::offline = false; // no instrument has answered yet
        W::FRMcur = 0;
        D::MIDIVolume = D::Octave = 0;
        D::MtnMASTER.clear();
        D::MtnOBJ.clear();
        D::Chord.clear();
        Program_Banks_Module::MtnSET.clear();
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
        ObjectModule::Chunk_Size_IN = ObjectModule::Chunk_Size_OUT = 0;
        MacModule::MACX = false;
        MacModule::INI_FILE.clear();
        Speech_Module::SpeechON = false;
        Lib_Prg_Module::LIB_PRG_On = false;
        D::sss.fill("");
        BundlePictures::clearCache();
    }
    void TearDown() override
    {
        // Each window that closes goes (it deletes itself on close) before the transport does.
        std::vector<QPointer<QWidget>> closing;
        auto closeWindow = [&closing](QWidget& w) {
            QPointer<QWidget> watch(&w);
            if (w.close())
                closing.push_back(watch);
        };
        if (TMAIN::exists()) {
            App::instance().cancelquit = true;
            closeWindow(TMAIN::instance());
            App::instance().cancelquit = false;
        }
        if (Intr::exists())
            closeWindow(Intr::instance());
        // The MIDI setup window a poll made and nothing showed has nothing to close.
        if (MIDI_IO::exists() && !MIDI_IO::instance().isVisible())
            delete &MIDI_IO::instance();
        if (MIDI_IO::exists())
            closeWindow(MIDI_IO::instance());
        EXPECT_TRUE(testsupport::pumpUntil([&closing] {
            return std::all_of(closing.begin(), closing.end(), [](const QPointer<QWidget>& w) { return w.isNull(); });
        })) << "a closed window never went";
        MIDI_OSX_Module::KillMIDI_OSX();
        platform::setResourcesFolderOverride("");
        platform::setMidiTransport(std::move(previous_));
    }
    QAction* item(const char* name) { return MenuBars::item(App::instance().menuBar(), name); }
    std::vector<std::string> settingsLines() { return platform::readTextLines(folders.path("tvoredit.ini")).value_or(std::vector<std::string>{}); }

    testsupport::TempFolders folders;
    std::unique_ptr<platform::MidiTransport> previous_;
};

TEST_F(Startup, OpeningOrderAndDefaultsWithoutSettingsFile)
{
    controls::setValuePopup(nullptr);
    App::instance().Open_Editor();
    EXPECT_TRUE(controls::valuePopup()); // the parameter controls' value pop-ups are installed
    EXPECT_EQ(App::instance().lifecycleTrace(), kOpeningSteps);
    EXPECT_EQ(W::Pref_Control[0], 1); // "Scroll Down to Increase values"
    EXPECT_EQ(D::MIDIVolume, 100);
    EXPECT_EQ(D::Octave, 60);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    EXPECT_EQ(MacModule::INI_FILE, "tvoredit.ini");
    EXPECT_TRUE(MacModule::MACX);
    EXPECT_EQ(D::NL, "\n");
    EXPECT_TRUE(D::MtnOBJ);
    EXPECT_TRUE(D::MtnChain[0] && D::MtnChain[500]);
    EXPECT_TRUE(D::MtnMASTER);
    EXPECT_TRUE(D::Chord);
    EXPECT_TRUE(Program_Banks_Module::MtnSET);
    for (int ch = 0; ch < 16; ++ch) {
        EXPECT_TRUE(Program_Banks_Module::MtnEDIT[ch]) << ch;
        EXPECT_EQ(D::CUR_Prg[ch], 1) << ch;
    }
    EXPECT_EQ(D::CUR_SetNo, 1);
    ASSERT_TRUE(D::Mtn_File_Hist);
    EXPECT_TRUE(D::Mtn_File_Hist->empty());
    EXPECT_EQ(App::instance().menuBar(), MenuBarAppVor::instance());
    EXPECT_FALSE(ModuleGraph::LCD_IMG.isNull());
    EXPECT_EQ(ModuleGraph::LCD_IMG.format(), QImage::Format_ARGB32);
    // The horizontal Hesta thumb is composed too, at its own picture's size.
    EXPECT_EQ(ModuleGraph::Zud_HestaTmb_H.size(), BundlePictures::picture("ZudHestaTmb_H.bmp").size());
    EXPECT_EQ(ModuleGraph::Zud_HestaTmb_H.size(), ModuleGraph::Zud_HestaTmb_V.size().transposed());
}

TEST_F(Startup, TheHelpAddressesAreReadWithTheSettingsAndEachHelpCommandOpensItsOwn)
{
    ASSERT_TRUE(platform::writeTextLines(folders.path(HelpPages::kAddressesFile),
                                         {"https://help.example.org/editor", "file:///etc/hosts"}));
    App::instance().Open_Editor();
    EXPECT_EQ(HelpPages::configuredAddress(HelpPages::Page::Help), "https://help.example.org/editor");
    EXPECT_EQ(HelpPages::configuredAddress(HelpPages::Page::UsersGuide), "");
    // The main menu's and the librarian's Help On-Line open the help page, the user's guide command
    // the guide.
    ASSERT_TRUE(platform::writeTextLines(folders.path(HelpPages::kAddressesFile),
                                         {"https://help.example.org/editor", "https://guide.example.org/guide.pdf"}));
    App::instance().Open_Editor();
    {
        testsupport::UrlCatcher browser;
        EXPECT_TRUE(App::instance().menuItemChosen("HelpHelpOnLine"));
        EXPECT_TRUE(App::instance().menuItemChosen("HelpUsersGuide"));
        ASSERT_TRUE(Prg_LIB::hooks().help);
        Prg_LIB::hooks().help();
        const QUrl help("https://help.example.org/editor"), guide("https://guide.example.org/guide.pdf");
        EXPECT_EQ(browser.urls, (std::vector<QUrl>{help, guide, help}));
    }
    // Gone at the next start: both are the shipped documentation again.
    ASSERT_TRUE(platform::removeFile(folders.path(HelpPages::kAddressesFile)));
    App::instance().Open_Editor();
    EXPECT_EQ(HelpPages::configuredAddress(HelpPages::Page::Help), "");
}

TEST_F(Startup, ObjectCreationLetsTimersRunAndReplacesEveryObject)
{
    App::instance().Open_Editor();
    const MtnClass* oldStore = D::MtnOBJ.get();
    const FXChainClass* oldFirst = D::MtnChain[0].get();
    const FXChainClass* oldLast = D::MtnChain[500].get();
    const MtnProgClass* oldEdit = Program_Banks_Module::MtnEDIT[15].get();
    const MasterClass* oldMaster = D::MtnMASTER.get();
    // A timer due now runs inside the routine, right after the first chain object is made.
    bool fired = false;
    bool firstNew = false, lastOld = false, storeOld = false;
    QTimer::singleShot(0, [&] {
        fired = true;
        firstNew = D::MtnChain[0].get() != oldFirst;
        lastOld = D::MtnChain[500].get() == oldLast;
        storeOld = D::MtnOBJ.get() == oldStore;
    });
    platform::setYieldEnabled(true);
    Mtn_Program_Setup_Module::InitializeMtnClass();
    platform::setYieldEnabled(false);
    ASSERT_TRUE(fired);
    EXPECT_TRUE(firstNew);
    EXPECT_TRUE(lastOld);
    EXPECT_TRUE(storeOld);
    // A second run leaves none of the first run's objects in place.
    EXPECT_NE(D::MtnOBJ.get(), oldStore);
    EXPECT_NE(D::MtnChain[500].get(), oldLast);
    EXPECT_NE(Program_Banks_Module::MtnEDIT[15].get(), oldEdit);
    EXPECT_NE(D::MtnMASTER.get(), oldMaster);
    EXPECT_FALSE(Program_Banks_Module::MtnEDIT[16]);
    EXPECT_EQ(D::CUR_Prg[16], 0);
}

// A volume/pan reply sets every channel's program outside multi mode (in multi mode the IDs are the
// zones', which the list of MIDI channels leaves); the current channel shows its program in
// program and multi mode only, not in song mode.
TEST_F(Startup, VolumePanReplySelectsTheCurrentProgramOutsideSongMode)
{
    Mtn_Program_Setup_Module::InitializeMtnClass();
    D::CUR_CHANNEL = 0;
    std::vector<int> volp(128, 0);
    volp[3] = 7; // channel 0: program 7
    volp[8 * 3 + 2] = 1;
    volp[8 * 3 + 3] = 2; // channel 3: program 258
    platform::ByteBuffer bytes;
    for (int v : volp)
        bytes.append(uint8_t(v));
    MasterClass& master = D::MtnMASTER();
    master.VolpData = MIDI_codec_Module::Data_Pack(bytes).toString();
    for (int mode : {2, 0, 1}) {
        SCOPED_TRACE(mode);
        W::Mtn_Mode = mode;
        CommandModule::Loaded_PN = false;
        D::CUR_Prg[0] = D::CUR_Prg[3] = 1;
        master.UnpackVolp();
        EXPECT_EQ(master.ChannelProgram[0], 7);
        EXPECT_EQ(master.ChannelProgram[3], 258);
        EXPECT_EQ(D::CUR_Prg[0], mode == 1 ? 1 : 7);
        EXPECT_EQ(D::CUR_Prg[3], mode == 1 ? 1 : 258);
        EXPECT_EQ(CommandModule::Loaded_PN, mode != 2);
    }
    W::Mtn_Mode = 0;
    CommandModule::Loaded_PN = false;
}

TEST_F(Startup, LeftoversOfKilledSavesGoAtStartAndNothingElse)
{
    const std::string prefs = Default_Module::PREFER_FOLDER();
    ASSERT_TRUE(platform::createFolder(prefs));
    // A save killed part-way: the old file whole, the new one half-written under its temporary name.
    ASSERT_TRUE(platform::writeWholeFile(prefs + "MtnPRG.dat", "old"));
    ASSERT_TRUE(platform::writeWholeFile(folders.path("tvoredit.ini") + ".other", "keep"));
    const std::string leftovers[] = {platform::temporaryNameOf(prefs + "MtnPRG.dat"),
                                     platform::temporaryNameOf(folders.path("tvoredit.ini"))};
    for (const auto& l : leftovers)
        ASSERT_TRUE(platform::writeWholeFile(l, "half"));
    ASSERT_TRUE(platform::writeWholeFile(prefs + "notes.saving", "keep"));
    App::instance().Open_Editor();
    for (const auto& l : leftovers)
        EXPECT_FALSE(platform::fileExists(l)) << l;
    EXPECT_EQ(platform::readWholeFile(prefs + "MtnPRG.dat"), std::optional<std::string>("old"));
    EXPECT_TRUE(platform::fileExists(folders.path("tvoredit.ini") + ".other"));
    EXPECT_TRUE(platform::fileExists(prefs + "notes.saving"));
}

TEST_F(Startup, SettingsFileValuesReplaceDefaults)
{
    std::vector<std::string> lines(56);
    lines[5] = "90";
    lines[22] = "-1";
    lines[38] = "4096";
    lines[39] = "256";
    lines[41] = "1";
    ASSERT_TRUE(platform::writeTextLines(folders.path("tvoredit.ini"), lines));
    App::instance().Open_Editor();
    EXPECT_EQ(App::instance().lifecycleTrace(), kOpeningSteps);
    EXPECT_EQ(D::MIDIVolume, 90);
    EXPECT_EQ(W::Pref_Control[0], -1);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 4096);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 256);
    EXPECT_EQ(D::Octave, 60);
    EXPECT_TRUE(Speech_Module::SpeechON);
    EXPECT_TRUE(item("OptionsSpeechEnable")->isChecked());
}

TEST_F(Startup, MenuItemsHiddenAndVersionText)
{
    App::instance().Open_Editor();
    // Quit stays in the File menu on every desktop but macOS (MACX is the port path's switch).
    EXPECT_EQ(item("FileExit")->isVisible(), !platform::usesMacMenuConventions());
    for (const char* hidden : {"EditUndo", "EditRedo", "Separator1", "ReceiveDataSamples",
                               "MIDITSeparator3", "TransmitDataKeyMaps", "TransmitDataSamples"}) {
        ASSERT_TRUE(item(hidden)) << hidden;
        EXPECT_FALSE(item(hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(item("ReceiveDataKeyMaps")->isVisible());
    EXPECT_EQ(item("HelpVersion")->text().toStdString(), "Version " + App::shortVersion());
    EXPECT_FALSE(item("OptionsSpeechEnable")->isChecked());
}

TEST_F(Startup, MissingPictureStopsOpeningButLeavesAUsableEditor)
{
    QDir source(QString::fromStdString(platform::resourcesFolder()));
    const std::string copy = folders.app() + "/Resources";
    QDir().mkpath(QString::fromStdString(copy));
    for (const QString& f : source.entryList(QDir::Files))
        if (f != "LCD_frame.png")
            QFile::copy(source.filePath(f), QString::fromStdString(copy) + "/" + f);
    platform::setResourcesFolderOverride(copy);

    App::instance().Event_Open();
    const auto& trace = App::instance().lifecycleTrace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "LCD_IMG");
    EXPECT_EQ(App::instance().menuBar(), MenuBarAppBlm::instance());
    EXPECT_FALSE(D::MtnMASTER);
    EXPECT_FALSE(D::MtnOBJ);
    EXPECT_FALSE(MIDI_OSX_Module::clientOpen);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("LCD_frame.png"), std::string::npos);

    // The splash still opens the main window.
    Intr& splash = Intr::instance();
    for (int i = 0; i < 7; ++i)
        splash.Timer3->fire();
    EXPECT_TRUE(TMAIN::exists() && TMAIN::instance().isVisible());
}

TEST_F(Startup, ClosingOrderAndFiles)
{
    App::instance().Open_Editor();
    Mtn_File_Module::PreLoad_Mtn(); // the splash window's first tick
    App::instance().clearLifecycleTrace();
    Lib_Prg_Module::LIB_PRG_On = true;
    App::instance().Close_Editor();
    EXPECT_EQ(App::instance().lifecycleTrace(), kClosingSteps);
    const QFileInfo midi(QString::fromStdString(folders.path("tmtnmed.ini")));
    const QFileInfo settings(QString::fromStdString(folders.path("tvoredit.ini")));
    const QFileInfo library(QString::fromStdString(folders.prefs() + "/Vorlan Editor/tmt.mprl"));
    ASSERT_TRUE(midi.exists());
    ASSERT_TRUE(settings.exists());
    const QFileInfo programs(QString::fromStdString(folders.prefs() + "/Vorlan Editor/" +
                                                    Mtn_File_Module::get_obj_data_file_name(138)));
    ASSERT_TRUE(library.exists());
    ASSERT_TRUE(programs.exists()) << QDir(QString::fromStdString(folders.prefs() + "/Vorlan Editor"))
                                          .entryList(QDir::Files)
                                          .join(", ")
                                          .toStdString();
    EXPECT_LE(midi.lastModified(), settings.lastModified());
    EXPECT_LE(settings.lastModified(), programs.lastModified());
    EXPECT_LE(programs.lastModified(), library.lastModified());
    EXPECT_EQ(settingsLines().size(), 56u);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(Startup, UntouchedLibraryIsNotWritten)
{
    App::instance().Open_Editor();
    App::instance().Close_Editor();
    EXPECT_FALSE(platform::fileExists(folders.prefs() + "/Vorlan Editor/tmt.mprl"));
}

TEST_F(Startup, NoMidiSystemStartsAndQuitsKeepingSettings)
{
    std::vector<std::string> lines(56);
    lines[0] = "keep me";
    lines[5] = "77";
    lines[7] = "9";
    lines[8] = "song.seq";
    lines[33] = "12";
    lines[38] = "512";
    lines[41] = "1";
    lines[40] = lines[55] = "0";
    ASSERT_TRUE(platform::writeTextLines(folders.path("tvoredit.ini"), lines));
    MIDI_Module::MIDI_IN_STRING = "Synth Port In";
    MIDI_Module::MIDI_OUT_STRING = "Synth Port Out";
    MIDI_Module::MIDI_KBD_STRING = "Keys";
    ASSERT_TRUE(MIDI_Module::ReadWriteMIDI("W"));
    MIDI_Module::MIDI_IN_STRING = MIDI_Module::MIDI_OUT_STRING = MIDI_Module::MIDI_KBD_STRING = "";

    App::instance().Open_Editor();
    EXPECT_EQ(App::instance().lifecycleTrace(), kOpeningSteps);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1); // no port to open
    App::instance().Close_Editor();
    MIDI_Module::MIDI_IN_STRING = MIDI_Module::MIDI_OUT_STRING = MIDI_Module::MIDI_KBD_STRING = "";
    ASSERT_TRUE(MIDI_Module::ReadWriteMIDI("R"));
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "Synth Port In");
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "Synth Port Out");
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "Keys");
    auto after = settingsLines();
    ASSERT_EQ(after.size(), 56u);
    for (std::size_t n : {0, 5, 7, 8, 33, 38, 41})
        EXPECT_EQ(after[n], lines[n]) << "line " << n;
}

TEST_F(Startup, LoopbackInstrumentStartsAndQuits)
{
    auto loop = std::make_unique<platform::LoopbackTransport>();
    platform::setMidiTransport(std::move(loop));
    App::instance().Open_Editor();
    EXPECT_TRUE(MIDI_OSX_Module::clientOpen);
    App::instance().Close_Editor();
    EXPECT_FALSE(MIDI_OSX_Module::clientOpen);
    EXPECT_TRUE(platform::fileExists(folders.path("tmtnmed.ini")));
}

TEST_F(Startup, RestartRebuildsInProgramModeWithNewSplash)
{
    App& app = App::instance();
    app.Open_Editor();
    Intr& first = Intr::instance();
    for (int i = 0; i < 7; ++i)
        first.Timer3->fire();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Intr::exists(); })) << "the splash window never went";
    ASSERT_TRUE(TMAIN::exists());
    W::Mtn_Mode = 1;
    const void* oldMaster = D::MtnMASTER.get();
    const void* oldStore = D::MtnOBJ.get();
    // An object transfer under way when the restart comes.
    IOClass& oldIO = ObjectModule::I_O_I();
    oldIO.Receive_ON = true;
    oldIO.Expected_Size = 500;
    oldIO.Action_Type = IOClass::kOneObject;
    app.clearLifecycleTrace();
    testsupport::shownMessages().clear();

    app.RestartApp();
    // The restart makes a new, idle object-transfer object.
    EXPECT_FALSE(ObjectModule::I_O_I().Receive_ON);
    EXPECT_EQ(ObjectModule::I_O_I().Expected_Size, 0);
    EXPECT_NE(ObjectModule::I_O_I().Action_Type, IOClass::kOneObject);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !TMAIN::exists(); })) << "the old main window never went";
    EXPECT_TRUE(testsupport::shownMessages().empty()); // the close inside a restart asks nothing
    EXPECT_EQ(W::Mtn_Mode, 0);
    EXPECT_NE(D::MtnMASTER.get(), oldMaster);
    EXPECT_NE(D::MtnOBJ.get(), oldStore);
    std::vector<std::string> expected = kClosingSteps;
    expected.insert(expected.end(), kOpeningSteps.begin(), kOpeningSteps.end());
    EXPECT_EQ(app.lifecycleTrace(), expected);
    ASSERT_TRUE(Intr::exists());
    EXPECT_EQ(Intr::instance().g3, 0);
    EXPECT_TRUE(Intr::instance().isVisible());
}

// What a run recorded of the instrument and of its own work is the run's own: the product's
// restart starts the next run with none of it (kept, a later answer would be taken for it).
TEST_F(Startup, ARestartKeepsNothingTheLastRunRecorded)
{
    App& app = App::instance();
    app.Open_Editor();
    InstrumentPresence::setQuestionComing(2, true);
    InstrumentPresence::holdForQuestion(2, [] {});
    InstrumentPresence::settingMessageSent(14, 0, 1, 2, 64, 0);
    InstrumentPresence::setPlaysAnother(3, true);
    ReceiveHooks::programPlayedOverEdits(2, 7);
    PendingWrite::waitFor(2, 9, "program 9", {});
    New_FXModule::setBoxBypassed(32, 1, true);
    Arp_Module::values(701, 2);
    // The channel mixer's receive, asked for with no instrument answering, waits to run at the
    // instrument's return (its window open).
    const auto shown = Mix_Module::progressChanged;
    Mix_Module::progressChanged = [](const Mix_Module::Progress&) {};
    Mix_Module::Start_Request_Mixer();
    ASSERT_FALSE(Mix_Module::receiving());
    // The last run's instrument had answered.
    Global_Module::offline = true;
    app.RestartApp();
    EXPECT_FALSE(Global_Module::offline) << "the last run's instrument counts as having answered this run";
    EXPECT_TRUE(InstrumentPresence::keptNothing());
    EXPECT_FALSE(InstrumentPresence::questionComing(2));
    EXPECT_TRUE(ProgramReplace::recordsClear());
    EXPECT_FALSE(PendingWrite::waiting());
    EXPECT_TRUE(New_FXModule::noneBypassed());
    EXPECT_TRUE(Arp_Module::valuesClear());
    // This run's instrument answers: the last run's receive does not run.
    const bool answered = Global_Module::offline;
    Global_Module::offline = true;
    Mix_Module::instrumentBack();
    EXPECT_FALSE(Mix_Module::receiving()) << "the last run's mixer receive ran at this run's instrument's answer";
    Mix_Module::stop();
    Global_Module::offline = answered;
    Mix_Module::progressChanged = shown;

    // A preference the settings file does not carry is the default, not the last run's.
    W::Pref_Control[3] = 1;
    app.Close_Editor();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(folders.path("tvoredit.ini"))));
    app.Open_Editor();
    EXPECT_EQ(W::Pref_Control, W::defaultPrefControl());
}

// Every setting the settings file carries but the port numbers (the MIDI layer sets those afresh
// at each start), and the reserved line it carries through.
struct FileSettings {
    int64_t volume, global, keyCh, local, ledi;
    std::string seqA, seqB, reserved;
    std::array<int64_t, 11> startUp, control;
    std::array<int64_t, 5> paramLay;
    int64_t chunkIn, chunkOut;
    bool speech;
    bool operator==(const FileSettings&) const = default;
};

FileSettings fileSettings()
{
    return {D::MIDIVolume, Mtn_MIDI_Module::GLOBAL_CHANNEL, Key_Piano_Module::MIDI_CH, Mtn_MIDI_Module::LocalON,
            W::LEdiType, D::SeqPatchFileNameA, D::SeqPatchFileNameB, D::sss[32], W::Pref_StartUp, W::Pref_Control,
            GEN_StrLayer_Module::PARAMLAY, ObjectModule::Chunk_Size_IN, ObjectModule::Chunk_Size_OUT,
            Speech_Module::SpeechON};
}

// A run's own settings, none of them a default.
void setLastRunsSettings()
{
    D::MIDIVolume = 90;
    Mtn_MIDI_Module::GLOBAL_CHANNEL = 5;
    Key_Piano_Module::MIDI_CH = 7;
    Mtn_MIDI_Module::LocalON = 1;
    W::LEdiType = 2;
    D::SeqPatchFileNameA = "a.seq";
    D::SeqPatchFileNameB = "b.seq";
    D::sss[32] = "kept through";
    W::Pref_StartUp.fill(1);
    W::Pref_Control.fill(1);
    W::Pref_Control[0] = -1;
    GEN_StrLayer_Module::PARAMLAY = {12, 13, 14, 15, 16};
    ObjectModule::Chunk_Size_IN = 4096;
    ObjectModule::Chunk_Size_OUT = 512;
    Speech_Module::SpeechON = true;
}

// A settings file cut short or damaged at a restart: what it lacks is the default, not what the
// last run had, and the damage is said once.
TEST_F(Startup, ARestartOverADamagedSettingsFileKeepsNoSettingOfTheLastRun)
{
    struct Case {
        const char* what;
        std::function<std::vector<std::string>(std::vector<std::string> written)> damage;
        const char* said;
    };
    const Case cases[] = {
        {"an empty file", [](std::vector<std::string>) { return std::vector<std::string>{}; },
         "it ends after 0 of its 56 lines"},
        {"a file cut after the port numbers",
         [](std::vector<std::string> w) {
             w.resize(5);
             return w;
         },
         "it ends after 5 of its 56 lines"},
        {"a file cut inside the preferences",
         [](std::vector<std::string> w) {
             w.resize(20);
             for (std::size_t n = 5; n < w.size(); ++n)
                 w[n] = ""; // a setting never saved
             return w;
         },
         "it ends after 20 of its 56 lines"},
        {"a whole file whose every value is unreadable",
         [](std::vector<std::string> w) {
             for (std::size_t n = 2; n < w.size(); ++n)
                 w[n] = n == 8 || n == 9 || n == 32 || n >= 40 ? "" : "??";
             w[41] = "0";
             return w;
         },
         "lines 3, 4, 5, 6, 7, 8, 11, 12"},
    };
    App& app = App::instance();
    app.Open_Editor();
    app.Close_Editor();
    MacModule::settingsToStartValues();
    const FileSettings defaults = fileSettings();
    // The start values: velocity 100, a wheel step of 1, chunks of 2048 and 1024 bytes, everything
    // else 0, empty or off.
    std::array<int64_t, 11> control{};
    control[0] = 1;
    EXPECT_EQ(defaults, (FileSettings{100, 0, 0, 0, 0, "", "", "", {}, control, {}, 2048, 1024, false}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.Open_Editor();
        // The whole file the editor wrote reads without a word.
        EXPECT_EQ(platform::noticeText().find("Some settings could not be read"), std::string::npos)
            << platform::noticeText();
        platform::closeNotice();
        setLastRunsSettings();
        app.Close_Editor();
        const std::vector<std::string> written = settingsLines();
        ASSERT_EQ(written.size(), 56u);
        ASSERT_EQ(written[5], "90") << "the last run's settings were not written";
        ASSERT_TRUE(platform::writeTextLines(folders.path("tvoredit.ini"), c.damage(written)));
        app.Open_Editor();
        EXPECT_EQ(fileSettings(), defaults) << "a setting the file lacks kept the last run's value";
        EXPECT_TRUE(platform::noticeOpen());
        EXPECT_NE(platform::noticeText().find("Some settings could not be read"), std::string::npos) << platform::noticeText();
        EXPECT_NE(platform::noticeText().find(c.said), std::string::npos) << platform::noticeText();
        EXPECT_NE(platform::noticeText().find("keep their defaults"), std::string::npos) << platform::noticeText();
        platform::closeNotice();
        app.Close_Editor();
    }
}

TEST_F(Startup, SplashTakesPictureSizeAndOpensMainWindowOnSeventhTick)
{
    const std::string res = folders.app() + "/Res";
    QDir().mkpath(QString::fromStdString(res));
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(QString::fromStdString(res + "/Splash_new.png")));
    platform::setResourcesFolderOverride(res);

    Intr& splash = Intr::instance();
    EXPECT_EQ(splash.size(), QSize(320, 240));
    EXPECT_EQ(splash.VerLab->text().toStdString(), "Version " + App::shortVersion());
    for (QLabel* label : {splash.LabelDS, splash.LabCp}) {
        EXPECT_NE(label->styleSheet().indexOf("#FFFFFF"), -1);
        EXPECT_FALSE(label->font().bold());
    }
    EXPECT_EQ(splash.LabelDS->y(), 342);
    EXPECT_EQ(splash.LabCp->y(), 357);
    EXPECT_EQ(splash.Timer3->mode(), platform::Timer::Mode::Multiple);
    EXPECT_EQ(splash.Timer3->period(), 180);
    for (int i = 1; i <= 6; ++i) {
        splash.Timer3->fire();
        EXPECT_FALSE(TMAIN::exists()) << "tick " << i;
    }
    EXPECT_EQ(splash.g3, 6);
    splash.Timer3->fire();
    EXPECT_TRUE(TMAIN::exists() && TMAIN::instance().isVisible());
    EXPECT_EQ(TMAIN::instance().windowTitle(), "Vorlan Editor");
    EXPECT_EQ(splash.Timer3->mode(), platform::Timer::Mode::Off);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !Intr::exists(); })) << "the splash window never went";
}

TEST_F(Startup, SplashWithoutPictureStillFinishes)
{
    platform::setResourcesFolderOverride(folders.app()); // a folder without pictures
    Intr& splash = Intr::instance();
    EXPECT_EQ(splash.size(), QSize(500, 377));
    EXPECT_EQ(splash.Timer3->mode(), platform::Timer::Mode::Multiple);
    ASSERT_TRUE(testsupport::pumpUntil([] { return TMAIN::exists(); }, 30000));
    EXPECT_TRUE(TMAIN::instance().isVisible());
}

TEST_F(Startup, MainWindowCloseAsksBeforeQuitting)
{
    TMAIN& main = TMAIN::instance();
    main.showMe();
    testsupport::setMessageAnswer(1); // No
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(TMAIN::exists());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Are you sure you want to exit?");
    testsupport::setMessageAnswer(0); // Yes
    EXPECT_TRUE(main.close());
    EXPECT_TRUE(testsupport::pumpUntil([] { return !TMAIN::exists(); })) << "the main window never went";
}

TEST_F(Startup, MenuRegistryHoldsEveryCommandOnce)
{
    const auto names = App::instance().registeredMenuNames();
    EXPECT_EQ(names.size(), 72u);
    std::set<std::string> lowered;
    for (auto n : names) {
        std::transform(n.begin(), n.end(), n.begin(), ::tolower);
        lowered.insert(n);
    }
    EXPECT_EQ(lowered.size(), 72u);

    // Every item of the main bar runs a registered command, except the main window's own.
    App::instance().Open_Editor();
    int visible = 0, hidden = 0;
    for (QAction* a : MenuBarAppVor::instance()->findChildren<QAction*>()) {
        const std::string name = a->objectName().toStdString();
        if (a->isSeparator() || a->menu() || name.empty() || name == "ViewFullScreen")
            continue;
        EXPECT_TRUE(App::instance().hasMenuHandler(name)) << name;
        (a->isVisible() ? visible : hidden) += 1;
    }
    // Quit is hidden only where the desktop puts it elsewhere (macOS).
    const int quitHidden = platform::usesMacMenuConventions() ? 1 : 0;
    EXPECT_EQ(visible, 42 - quitHidden); // the developer commands have no item
    EXPECT_EQ(hidden, 5 + quitHidden);
}

TEST_F(Startup, MenuCommandsDispatchByNameIgnoringCase)
{
    App& app = App::instance();
    EXPECT_TRUE(app.menuItemChosen("MIDIMidiSetup"));
    EXPECT_TRUE(MIDI_IO::exists() && MIDI_IO::instance().isVisible());
    EXPECT_TRUE(app.menuItemChosen("MIDIMidiSetup"));
    EXPECT_TRUE(app.menuItemChosen("EffectsEQCompressor"));
    EXPECT_TRUE(app.menuItemChosen("MtnforVIM"));
    EXPECT_FALSE(app.menuItemChosen("NoSuchCommand"));
    EXPECT_FALSE(app.menuItemChosen("FileExit"));
}

TEST_F(Startup, ShortcutEditorOpensItsWindowByCodeOnlyAndOnce)
{
    const int before = testsupport::shownWindowCount();
    for (int64_t code : {0, 3, -1})
        ShortCut_Module::Editor(code, 1, 2);
    EXPECT_EQ(testsupport::shownWindowCount(), before);
    ShortCut_Module::Editor(1, 7, 9);
    ASSERT_TRUE(MIDI_IO::exists() && MIDI_IO::instance().isVisible());
    const int once = testsupport::shownWindowCount();
    EXPECT_EQ(once, before + 1);
    ShortCut_Module::Editor(1, 0, 0);
    EXPECT_EQ(testsupport::shownWindowCount(), once);
}

TEST_F(Startup, ModeCommandsSwitchModeAndKeepChannelPerMode)
{
    App& app = App::instance();
    // The channel's program is shown from the object store, as the started editor has it.
    D::MtnOBJ.create();
    Mtn_Program_Setup_Module::Select_Prg_Channel(4);
    app.menuItemChosen("ModeSETUP");
    EXPECT_EQ(W::Mtn_Mode, 1);
    // A zone made current in multi mode (the zone command writes both).
    D::CUR_CHANNEL = 9;
    Mtn_Program_Setup_Module::zCUR_CHANNEL = 9;
    app.menuItemChosen("ModePROGRAM");
    EXPECT_EQ(W::Mtn_Mode, 0);
    EXPECT_EQ(D::CUR_CHANNEL, 4);
    app.menuItemChosen("ModeSETUP");
    EXPECT_EQ(D::CUR_CHANNEL, 9);
    app.menuItemChosen("ModeSONG");
    EXPECT_EQ(W::Mtn_Mode, 2);
    EXPECT_EQ(D::CUR_CHANNEL, 9);
    EXPECT_EQ(W::FRMcur, 1);
}

TEST_F(Startup, SpeechToggle)
{
    App& app = App::instance();
    app.Open_Editor();
    std::vector<std::string> spoken;
    Speech_Module::setSpeechSink([&](const std::string& t) { spoken.push_back(t); });
    Speech_Module::Texttospeech.clear();
    app.menuItemChosen("OptionsSpeechEnable");
    EXPECT_TRUE(Speech_Module::SpeechON);
    EXPECT_TRUE(item("OptionsSpeechEnable")->isChecked());
    app.menuItemChosen("OptionsSpeechEnable");
    EXPECT_FALSE(Speech_Module::SpeechON);
    EXPECT_FALSE(item("OptionsSpeechEnable")->isChecked());
    app.menuItemChosen("OptionsSpeechEnable");
    EXPECT_TRUE(Speech_Module::SpeechON);
    EXPECT_EQ(spoken, std::vector<std::string>{"Speech d"});
    Speech_Module::setSpeechSink({});
    Speech_Module::SpeechON = false;
}

// Where no speech engine answers, switching speech on says so in one line (and speech stays
// chosen, as the settings keep it); switching it off, and on again, says nothing more than that.
TEST_F(Startup, SpeechSwitchedOnWithoutAnEngineSaysSoInOneLine)
{
    App& app = App::instance();
    app.Open_Editor();
    Speech_Module::setEngineCheck([] { return false; });
    Speech_Module::Texttospeech.clear();
    testsupport::shownMessages().clear();
    app.menuItemChosen("OptionsSpeechEnable");
    EXPECT_TRUE(Speech_Module::SpeechON);
    EXPECT_TRUE(item("OptionsSpeechEnable")->isChecked());
    const std::vector<std::string> said{"Speech is on, but no speech engine is installed: nothing will be spoken."};
    EXPECT_EQ(testsupport::shownMessages(), said);
    app.menuItemChosen("OptionsSpeechEnable");
    EXPECT_FALSE(Speech_Module::SpeechON);
    EXPECT_EQ(testsupport::shownMessages(), said);
    // With an engine nothing is said, and the switch is spoken.
    std::vector<std::string> spoken;
    Speech_Module::setEngineCheck([] { return true; });
    Speech_Module::setSpeechSink([&](const std::string& t) { spoken.push_back(t); });
    Speech_Module::Texttospeech.clear();
    testsupport::shownMessages().clear();
    app.menuItemChosen("OptionsSpeechEnable");
    EXPECT_TRUE(Speech_Module::SpeechON);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_EQ(spoken, std::vector<std::string>{"Speech d"});
    Speech_Module::setSpeechSink({});
    Speech_Module::setEngineCheck({});
    Speech_Module::SpeechON = false;
}

} // namespace

namespace {

// The whole life of the editor: start, splash, main window, the quit command, shut-down.
TEST_F(Startup, StartShowMainWindowQuitAndSave)
{
    bool sawSplash = false, sawMain = false, quitByKey = false;
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        sawSplash = sawSplash || (Intr::exists() && Intr::instance().isVisible());
        if (TMAIN::exists() && TMAIN::instance().isVisible() && !sawMain) {
            // The musician's key press goes to the window in front.
            if (!TMAIN::instance().isActiveWindow()) {
                TMAIN::instance().activateWindow();
                return;
            }
            sawMain = true;
            // Ctrl+Q, through the application's shortcuts as a key press reaches them.
            quitByKey = qt_sendShortcutOverrideEvent(&TMAIN::instance(), 0, Qt::Key_Q, Qt::ControlModifier,
                                                     QStringLiteral("q"), false, 1);
        }
    });
    watcher.start();
    QTimer guard; // never hang the suite
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    const int result = App::instance().runEditor();
    guard.stop();
    watcher.stop();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(sawSplash);
    EXPECT_TRUE(sawMain);
    EXPECT_TRUE(quitByKey);
    EXPECT_TRUE(App::instance().closed());
    const auto& trace = App::instance().lifecycleTrace();
    ASSERT_GE(trace.size(), kClosingSteps.size());
    EXPECT_TRUE(std::equal(kClosingSteps.begin(), kClosingSteps.end(), trace.end() - kClosingSteps.size()));
    EXPECT_EQ(settingsLines().size(), 56u);
    EXPECT_TRUE(platform::fileExists(folders.path("tmtnmed.ini")));
}

} // namespace

namespace {

TEST_F(Startup, FrontWindowHandlesItsOwnCommands)
{
    TMAIN& main = TMAIN::instance();
    main.showMe();
    main.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([] { return QApplication::activeWindow() == &TMAIN::instance(); }, 30000));
    EXPECT_FALSE(App::instance().hasMenuHandler("ViewFullScreen"));
    EXPECT_TRUE(App::instance().menuItemChosen("ViewFullScreen"));
    EXPECT_TRUE(main.isFullScreen());
    EXPECT_EQ(Win_Manage_Module::FRMcur, 1); // activation reports the main window as front editor
    EXPECT_TRUE(App::instance().menuItemChosen("ViewFullScreen"));
    EXPECT_FALSE(main.isFullScreen());
}

} // namespace

namespace {

TEST_F(Startup, TransmitOfAKindWithoutDialogReturnsAtOnce)
{
    bool sawModal = false;
    QTimer closer; // a modal dialog here would be a fault: note it and close it
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            sawModal = true;
            modal->close();
        }
    });
    closer.start();
    EXPECT_TRUE(App::instance().menuItemChosen("TransmitDataCCSeqPresets"));
    closer.stop();
    EXPECT_FALSE(sawModal);
}

} // namespace

namespace {

TEST_F(Startup, FailedClosingStepsDoNotStopLaterOnes)
{
    App::instance().Open_Editor();
    Mtn_File_Module::PreLoad_Mtn();
    // The MIDI settings file cannot be written (a folder is in its place), nor can the library
    // (a file is where the preferences folder's own folder would be made).
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folders.path("tmtnmed.ini"))));
    const std::string libraryPath = folders.prefs() + "/Vorlan Editor/tmt.mprl";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(libraryPath)));
    Lib_Prg_Module::LIB_PRG_On = true;
    testsupport::shownMessages().clear();
    App::instance().clearLifecycleTrace();
    App::instance().Close_Editor();
    EXPECT_EQ(App::instance().lifecycleTrace(), kClosingSteps);
    EXPECT_EQ(settingsLines().size(), 56u);
    EXPECT_TRUE(platform::fileExists(folders.prefs() + "/Vorlan Editor/" + Mtn_File_Module::get_obj_data_file_name(138)));
    ASSERT_FALSE(testsupport::shownMessages().empty());
    EXPECT_NE(testsupport::shownMessages().back().find("program library could not be saved"), std::string::npos);
}

} // namespace

namespace {

// With the instrument's ports saved, the start-up reconnects them and the main window's poll
// makes the editor identified by the instrument's reply.
TEST(StartupWithInstrument, MainWindowPollIdentifiesTheInstrument)
{
    testsupport::TempFolders folders;
    testsupport::SimulatedInstrument sim;
    MIDI_Module::MIDI_IN_STRING = MIDI_Module::MIDI_OUT_STRING = "Vorlan MIDI 1";
    MIDI_Module::MIDI_KBD_STRING = "";
    ASSERT_TRUE(MIDI_Module::ReadWriteMIDI("W"));
    App::instance()._ApplicationAddMenuHandlers();
    App::instance().setMenuBar(MenuBarAppBlm::instance());
    App::instance().Open_Editor();
    EXPECT_TRUE(sim.transport().outputOpen());
    Global_Module::offline = false;
    sim.transport().clearSent();

    Intr& splash = Intr::instance();
    for (int i = 0; i < 7; ++i)
        splash.Timer3->fire();
    ASSERT_TRUE(TMAIN::exists());
    const std::string identityRequest = platform::bytesToString({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    ASSERT_FALSE(sim.received().empty());
    EXPECT_EQ(sim.received().front(), identityRequest);
    EXPECT_TRUE(testsupport::pumpUntil([] { return Global_Module::offline; }, 30000));

    App::instance().cancelquit = true;
    TMAIN::instance().close();
    App::instance().cancelquit = false;
    App::instance().Close_Editor();
    // The closed windows go before the instrument and its transport do.
    EXPECT_TRUE(testsupport::pumpUntil([] { return !TMAIN::exists() && !Intr::exists(); })) << "a window never went";
}

} // namespace

TEST_F(Startup, MissingCatalogueFilesStillOpenTheEditor)
{
    QDir source(QString::fromStdString(platform::resourcesFolder()));
    const std::string copy = folders.app() + "/Resources";
    QDir().mkpath(QString::fromStdString(copy));
    for (const QString& f : source.entryList(QDir::Files))
        if (!f.startsWith("FXAlg_"))
            QFile::copy(source.filePath(f), QString::fromStdString(copy) + "/" + f);
    platform::setResourcesFolderOverride(copy);

    App::instance().Open_Editor();
    EXPECT_EQ(App::instance().lifecycleTrace(), kOpeningSteps);
    ASSERT_TRUE(FXALGModule::FX_Alg_Obj);
    const std::string& report = FXALGModule::FX_Alg_Obj->LoadReport();
    EXPECT_NE(report.find("\"FXAlg_ParametersDat.bin\" is missing or empty."), std::string::npos) << report;
    EXPECT_EQ(FXALGModule::FX_Alg_Obj->algName(1), "");
    EXPECT_NE(FXALGModule::FX_Alg_Obj->missingData(1), "");
    FXALGModule::FX_Alg_Obj.reset();
}

TEST_F(Startup, ValueTextsReachTheCatalogueAndExceptionTables)
{
    FXTextSources::reset();
    App::instance().Open_Editor();
    // A tempo-synced delay shows the exception module's beat text, and a depth with an exception
    // code the exception module's text, whichever side was built first.
    EXPECT_EQ(FX_Module::Let_FX_VALUELAB(90, 26, 24), FXM_Exceptions_Module::FXF_DlyTime(24));
    EXPECT_FALSE(FX_Module::Let_FX_VALUELAB(90, 26, 24).empty());
    EXPECT_EQ(FXTextSources::depthText(1020, 90, 26, 24), FXM_Exceptions_Module::Let_FX_VALUELAB_X(1020, 90, 26, 24));
    EXPECT_EQ(FXTextSources::fxModSourceName(0), Modul_Module::get_FXModControl(0));
    FXTextSources::reset();
    FXALGModule::FX_Alg_Obj.reset();
}

TEST_F(Startup, ProgramPagesReachTheLayerApplicationAndShowValueTexts)
{
    App::instance().Open_Editor();
    const auto& h = ProgramPageHooks::hooks();
    EXPECT_TRUE(h.LAY_Parameter);
    EXPECT_TRUE(h.PopMenuLayerPar);
    EXPECT_TRUE(h.LAY_Mod_Parameter);
    EXPECT_TRUE(h.COM_Parameter);
    // A layer control shows the layer's value text, not a bare number: "PB Mode" 2 is "Key".
    EXPECT_EQ(controls::labels().Let_Layer_Label(0, 0, 12, 2), "Key");
    FXALGModule::FX_Alg_Obj.reset();
}
