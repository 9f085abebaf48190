#include "app/App.h"
#include "platform/Sentences.h"
#include "app/SelectorWiring.h"
#include "app/GlobalSettingsWiring.h"

#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModule.h"
#include "model/Arp_Module.h"
#include "model/New_FXModule.h"
#include "editors/fx/RecFX.h"

#include "app/BundlePictures.h"
#include "platform/ColClass.h"
#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "app/DarkLook.h"
#include "app/HelpPages.h"
#include "app/Intr.h"
#include "app/MacModuleFiles.h"
#include "app/MenuBars.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "app/ArrangementWiring.h"
#include "app/LibraryWiring.h"
#include "app/LoaderWiring.h"
#include "app/ProgramCommonWiring.h"
#include "editors/organ/ZuvWin.h"
#include "midi/Key_Piano_Module.h"
#include "midi/Speech_Module.h"
#include "app/TMAIN.h"
#include "model/Win_Manage_Module.h"
#include "controls/CanvasValueEntry.h"
#include "controls/Migration_Module.h"
#include "controls/ModuleGraph.h"
#include "controls/ValuePopups.h"
#include "editors/fx/FXMODWin.h"
#include "editors/organ/Zv_BoundsModule.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgComm_Module.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/write/WriteCommands.h"
#include "editors/shell/ProgramReplace.h"
#include "files/DocumentTypes.h"
#include "files/ObjectDataFiles.h"
#include "files/ProgramLibraryFile.h"
#include "midi/FIFOClass.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mix_Module.h"
#include "midi/PendingWrite.h"
#include "midi/IOClass.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ObjectModule.h"
#include "model/LayerMap.h"
#include "platform/Dialogs.h"
#include "platform/Ending.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"
#include "platform/Exceptions.h"
#include "platform/GuardedApplication.h"
#include "platform/Paths.h"
#include "platform/Files.h"
#include "platform/FolderClaim.h"
#include "platform/MenuConventions.h"
#include "tables/FXALGModule.h"
#include "app/EditorCommands.h"
#include "app/ProgramPageWiring.h"
#include "app/ValueTextWiring.h"
#include "editors/debug/DebugWindows.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/keymap/KeyMSel.h"
#include "editors/layer/LayMix.h"
#include "editors/arp/ArpEdit.h"
#include "editors/ccseq/ccsWin.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/info/VinfoP.h"
#include "editors/layer/LayerFavourites.h"
#include "editors/layer/LRMAKE.h"
#include "editors/layer/WinCopyLayer.h"
#include "editors/algorithm/AlgWin.h"
#include "tables/LayerBoundsModule.h"
#include "editors/master/New_MasterControls.h"
#include "editors/mixer/MixerP.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/fx/auxfx/MultiFX.h"
#include "editors/setup/SetupWin.h"
#include "editors/dialogs/MsgWin.h"
#include "editors/dialogs/WaitWin.h"
#include "tables/FX_Module.h"
#include "model/ChordClass.h"
#include "app/PlayWiring.h"

#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "controls/AlgControlPicture.h"
#include "controls/AlgSmControl.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QtGlobal>

#include <cstdio>
#include <memory>
#include <string>

namespace {
std::unique_ptr<App>& theApp()
{
    static std::unique_ptr<App> app;
    return app;
}
constexpr const char* kVersion = "1.0";

constexpr const char* kUsage = "Usage: vorlan-editor [--help | --version]\n"
                               "Edits and keeps the sounds of a Vorlan synthesizer over MIDI.\n";

// What the terminal asks of the program (--help, -h, --version) is answered there, before any
// window system is asked for and any folder claimed: the status to end with, or -1 to start.
int answerTerminalOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (option == "--version") {
            std::printf("Vorlan Editor %s\n", kVersion);
            return 0;
        }
    }
    return -1;
}

// An option left once the window system took its own (-platform, -style ...) is none of the
// editor's: said on the terminal, and the editor does not start.
bool unknownOptionSaid(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i].startsWith('-')) {
            std::fprintf(stderr, "vorlan-editor: unknown option %s\n%s", qPrintable(arguments[i]), kUsage);
            return true;
        }
    return false;
}

// The settings and data folders this editor holds while it runs.
platform::FolderClaim& folderClaim()
{
    static platform::FolderClaim claim;
    return claim;
}
} // namespace

App& App::instance()
{
    if (!theApp())
        theApp().reset(new App());
    return *theApp();
}

bool App::exists() { return theApp() != nullptr; }

std::string App::shortVersion() { return kVersion; }

bool App::Event_UnhandledException(const std::exception& error)
{
    // The editor goes on with what the steps before the failure built; the failure goes to the
    // log, so a start that silently left out its ports or its store can still be told apart.
    qWarning("unhandled failure: %s", error.what());
    return true;
}

void App::Event_Open()
{
    try {
        Open_Editor();
    } catch (const std::exception& e) {
        Event_UnhandledException(e);
        // The editor goes on with what the completed steps built; the user is told, as a
        // half-finished start-up must not pass for a working one.
        platform::messageBox(platform::afterColon("The editor could not finish starting", e.what()) +
                             "\nIt runs with limited functions; MIDI may be closed.");
    }
}

void App::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    Close_Editor();
}

void App::quit()
{
    if (!QCoreApplication::instance())
        return;
    // The user has said Quit (the one question came before): every window of the editor closes,
    // one that only hides on the user's close too, and no window can hold the quit up. A quit
    // request that a window may refuse would stop at the first window keeping itself open and
    // leave the others shown and the application running.
    quitting_ = true;
    for (bool again = true; again;) {
        again = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Desktop)
                continue;
            QPointer<QWidget> window(w);
            window->close();
            if (window && window->isVisible())
                window->hide();
            again = true; // the close may have closed or deleted others: the list is read again
            break;
        }
    }
    // With every window closed or hidden nothing can refuse the quit any more: the application's
    // event loop ends, and every loop nested in it (a box's, a wait's) with it. Outside the
    // application's loop (a test driving the editor) this does nothing, so a loop run later still
    // runs.
    QCoreApplication::quit();
}

void App::step(const char* name, const std::function<void()>& code)
{
    trace_.emplace_back(name);
    code();
}

void App::hideItem(const char* name)
{
    QAction* item = MenuBars::item(menuBar_, name);
    if (!item)
        throw platform::NilObjectException(std::string("menu item missing: ") + name);
    item->setVisible(false);
}

bool App::claimFolders()
{
    std::string data = Default_Module::PREFER_FOLDER();
    data.pop_back();
    // The settings and the data may be one folder (an installed editor's settings go to the
    // user's folder): it is claimed once.
    platform::FolderClaim& claim = folderClaim();
    foldersInUse_ = !claim.claim({platform::applicationFolder(), data});
    if (foldersInUse_ && !claim.refusal().empty()) {
        // Not claimed, a second editor could work there at the same time: none runs unguarded.
        platform::messageBox("The Vorlan Editor cannot claim the folder\n" + claim.heldElsewhere() +
                             "\nfor itself alone: " + claim.refusal() +
                             ". Another editor could then use the folder at the same time, so this one closes "
                             "without changing it.");
    } else if (foldersInUse_) {
        // The folder on a line of its own, so the box never breaks it at a slash.
        const std::string holder = platform::lockHolderText(claim.holder());
        platform::messageBox("Another Vorlan Editor is already using the folder\n" + claim.heldElsewhere() + "\n" +
                             (holder.empty() ? std::string() : "It runs as " + holder + ". ") +
                             "This one closes without changing the folder.");
    } else if (const auto& left = claim.leftBehind(); left && !left->notRemoved.empty()) {
        // The last run closed in order; only its lock file stayed. Said once, in a box of its own
        // before the start goes on, so the start's next box (the MIDI system's) never stands
        // stacked on it: one box at a time.
        platform::messageBox(std::string("The last run of the Vorlan Editor closed, but could not remove its lock file \"") +
                             platform::kFolderLockName + "\" (" + left->notRemoved + ").");
    } else if (const auto& left = claim.leftBehind()) {
        // The last run ended without its closing routine: said once, as above.
        platform::messageBox("The last run of the Vorlan Editor ended " +
                             (left->fault.empty() ? std::string("without closing") : "by a fault (" + left->fault + ")") +
                             ": the settings and data it saves as it closes were not saved then.");
    }
    return !foldersInUse_;
}

void App::beginRun()
{
    closed_ = false;
    quitting_ = false;
}

void App::Open_Editor()
{
    namespace D = Declaration_Module;
    beginRun();
    auto sharedPicture = [this](const char* global, QImage& target, const char* file, const char* mask) {
        step(global, [&] { target = BundlePictures::withMask(file, mask); });
    };

    // Before anything is read or written: the folders are this editor's alone, or it leaves them.
    trace_.emplace_back("ClaimFolders");
    if (!claimFolders())
        return;

    // What the last run (a restart) recorded of the instrument and of its own work is not this run's:
    // messages kept to send again, marks of channels on another program, requests and writes
    // waiting for answers, the instrument's changes over edits, the bypass last sent, the
    // arpeggiator's values of each channel, the channel mixer's receive left to run again at the
    // instrument's return. Kept, a later answer would be taken for them.
    step("RunRecords", [] {
        InstrumentPresence::reset();
        Mix_Module::stop();
        DumpReq_Module::forgetBlockRequests();
        PendingWrite::clear();
        ProgramReplace::clearRecords();
        New_FXModule::resetBypass();
        Arp_Module::clearValues();
    });
    // The settings a settings file does not carry (a damaged or short one) are the defaults, not
    // the last run's.
    step("SettingsStartValues", [] { MacModule::settingsToStartValues(); });
    step("MIDIVolume", [] {
        D::MIDIVolume = 100;
        D::Octave = 60;
    });
    step("FX_Alg_Obj", [] {
        auto catalogue = std::make_unique<FX_Alg_Class>();
        catalogue->Constructor();
        // A damaged or missing catalogue never stops the start; the FX pages say what is missing.
        if (!catalogue->LoadReport().empty())
            qWarning("FX algorithm catalogue: %s", catalogue->LoadReport().c_str());
        FXALGModule::FX_Alg_Obj = std::move(catalogue);
    });
    BundlePictures::clearCache();
    sharedPicture("Knob_Filmstrip", ModuleGraph::Knob_Filmstrip, "Knob_Hesta_46_Filmstrip.png",
                  "Knob_Lumo_46_Filmstrip_mask.png");
    sharedPicture("KnobPan_Filmstrip", ModuleGraph::KnobPan_Filmstrip, "Knob_Hesta_46_Filmstrip_pan.png",
                  "Knob_Lumo_46_Filmstrip_pan_mask.png");
    sharedPicture("Knob_Shadow", ModuleGraph::Knob_Shadow, "Knob_Trundle_x4-32px-Shadow.bmp",
                  "Knob_Trundle_x4-32px-Shadow_Mask.bmp");
    sharedPicture("LCD_IMG", ModuleGraph::LCD_IMG, "LCD_frame.png", "LCD_frame_mask.png");
    step("ValueTextWiring", [] {
        ValueTextWiring::install();
        // The layer window's menus and the layer file loader's sender.
        Layer_Menu_Module::install();
        // The layer window's program-global part, for the program pages.
        LAYR::install();
    });
    step("MakeLayerBounds", [] {
        LayerBoundsModule::MakeLayerBounds();
        Zv_BoundsModule::MakeZvbounds();
    });
    step("MenuBarAppVor", [this] { menuBar_ = MenuBarAppVor::instance(); });
    step("HideTransferItems", [this] {
        hideItem("ReceiveDataSamples");
        hideItem("MIDITSeparator3");
        hideItem("TransmitDataKeyMaps");
        hideItem("TransmitDataSamples");
    });
    sharedPicture("slid_HPX", ModuleGraph::slid_HPX, "slidHPX.bmp", "slidHPX_mask.bmp");
    sharedPicture("slid_VPX", ModuleGraph::slid_VPX, "slidVPX.bmp", "slidVPX_mask.bmp");
    sharedPicture("Zud_HestaTmb_V", ModuleGraph::Zud_HestaTmb_V, "ZudHestaTmb_V.bmp", "ZudHestaTmb_V_mask.bmp");
    sharedPicture("Zud_HestaTmb_H", ModuleGraph::Zud_HestaTmb_H, "ZudHestaTmb_H.bmp", "ZudHestaTmb_H_mask.bmp");
    sharedPicture("Zud_Tmb", ModuleGraph::Zud_Tmb, "ZudTmb.bmp", "ZudTmb_mask.bmp");
    sharedPicture("i_connected", ModuleGraph::i_connected, "iconnected.bmp", "iconnected_mask.bmp");
    sharedPicture("talmlogo_M", Migration_Module::talmlogo_M, "talmlogoM.png", "talmlogoMask.png");
    step("ProtocolConstants", [] {
        ObjectModule::Chunk_Size_IN = 2048;
        ObjectModule::Chunk_Size_OUT = 1024;
        Model_Module::Model_ID = 2;
        Model_Module::Family_ID = 70;
        MacModule::INI_FILE = "tvoredit.ini";
    });
    step("set_cc_controllers_Vor", [] { Mtn_MIDI_Module::set_cc_controllers_Vor(); });
    step("ReadWriteIni", [] {
        // Saves killed part-way leave their temporary files beside the settings and data files
        // (the old files stay whole); they go before anything is read.
        platform::removeLeftoverTemporaryFiles(platform::applicationFolder());
        platform::removeLeftoverTemporaryFiles(Default_Module::PREFER_FOLDER());
        // and beside the user's own files, wherever they are: the saves that were under way
        // when the editor was stopped are in its journal, which lists them from now on.
        const std::string journal = Default_Module::Get_PREFER_path(platform::kSaveJournalName);
        platform::removeUnfinishedSaves(journal);
        platform::noteSavesIn(journal);
        if (!MacModule::ReadWriteIni("R"))
            // Said once, without stopping the start: the settings it could read are in force. Left
            // unsaid, the quit would write the defaults over what the file lost and nobody would know.
            platform::notice(platform::afterColon("Some settings could not be read", MacModule::settingsReadReport()) + ".");
        HelpPages::readAddresses();
    });
    step("FIFO", [] {
        Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
        ObjectModule::New_I_O_I();
    });
    step("MACX", [] { MacModule::MACX = true; });
    step("PRMC", [] { Mtn_MIDI_Module::PRMC = ColClass(); });
    step("NL", [] { D::NL = std::string(1, '\n'); });
    step("HideFileExit", [this] {
        // Hidden only where the system's application menu carries its own Quit (macOS). Elsewhere
        // this item is the menus' only quit command, and hiding it would leave the menus none.
        if (platform::usesMacMenuConventions())
            hideItem("FileExit");
    });
    step("Chord", [] { D::Chord.create(); });
    step("HelpVersion", [this] {
        QAction* item = MenuBars::item(menuBar_, "HelpVersion");
        if (!item)
            throw platform::NilObjectException("menu item missing: HelpVersion");
        item->setText(QString::fromStdString("Version " + shortVersion()));
    });
    step("InitializeMtnClass", [] { Mtn_Program_Setup_Module::InitializeMtnClass(); });
    step("AlgCnt", [] {
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        // The algorithm canvases show the model's diagram; the algorithm grids draw thumbnails.
        AlgControlPicture::installDiagram();
        AlgSmControl::installThumbnails();
    });
    step("configLayerMap", [] { Program_Banks_Module::configLayerMap(); });
    step("StartMeUp", [] { MacModule::StartMeUp(); });
    step("HideUndoRedo", [this] {
        hideItem("Separator1");
        hideItem("EditUndo");
        hideItem("EditRedo");
    });
    step("ControlTables", [this] {
        // What the controls showed of each channel's program in an earlier run (a restart) is
        // not this run's: a value kept for a channel whose program is not read yet would be shown,
        // and stepped from, as the program's.
        New_ProgramModule::clearValues();
        New_ProgramModule::Initialize_QVRCOM();
        New_ProgramModule::Initialize_QVRLAY();
        New_ProgramModule::Initialize_QVRZuv();
        New_ProgramModule::installDomains();
        New_ProgramModule::installProgramViews();
        ProgramPageWiring::install();
        ProgComm_Module::install();
        PrgCOMM::installHooks();
        ProgramCommonWiring::install();
        // The arrangement engine's and the bank loaders' main-window follow-ups, and the program
        // arrangement save.
        ArrangementWiring::install();
        // The program library's openers (add to library, program properties, the librarian).
        LibraryWiring::install();
        // The program and multi loaders, their openers and the destination dialog.
        LoaderWiring::install();
        // The Edit menu's commands of the editors, the clipboard and the layer commands.
        EditorCommands::install();
        // The layer paste and import window, opened from the layer menus and after an append.
        WinCopyLayer::install();
        // The key map selector, opened from the layer page's key map controls.
        KeyMSel::install();
        // The algorithm window, opened from the layer window's ALGORITHM page.
        AlgWin::install();
        // The layer mixer, opened from the program window.
        LayMix::install();
        // The arpeggiator window, opened from the program and organ windows' "Arp".
        ArpEdit::install();
        TMAIN_Module::setOpener("program-arp", [](int64_t, int64_t) { ArpEdit::open(701); });
        TMAIN_Module::setOpener("multi-arp", [](int64_t, int64_t) { ArpEdit::open(713); });
        TMAIN_Module::setOpener("program-cc-seq", [](int64_t, int64_t) { ccsWin::open(ccsWin::kProgram); });
        TMAIN_Module::setOpener("multi-cc-seq", [](int64_t, int64_t) { ccsWin::open(ccsWin::kZone); });
        // The computer-keyboard player, the on-screen piano, the controllers window and the
        // layer monitor.
        PlayWiring::install();
        // The organ program editor, opened for an organ program.
        ZuvWin::install();
        // Its favourite column sets: the file, the menu and the organiser.
        GEN_StrLayer_Module::installFavourites();
        // The layer mix window, which closes with the program window.
        LRMAKE::install();
        // The FX modulation window, opened from the FX chain window's "Modulation" button.
        FXMODWin::install();
        // The info page, its panels and the program pages' info-page hooks.
        VinfoP::install();
        // The developer windows (opened by the developer commands) and the multi window's "tsa-o-rama".
        DebugWindows::install();
        controls::installValuePopups();
        controls::installCanvasValueEntry();
        // The whole master table (the global settings pages and the master FX controls), the
        // multi's tables, then the two aux-FX windows' openers.
        New_MasterModule::Initialize_MSTPAR();
        // The FX pages' tables (box parameters, modulation rows, functions, LFOs and ASRs) are the
        // setup build's third step.
        New_SetupModule::setFXEditorTables(&New_FXModule::Initialize_QVRFX);
        New_SetupModule::Initialize_QVRSTP();
        // Their domains, the FX chain editor's opener and the FX transfer window.
        New_FXModule::installDomains();
        FXWin::install();
        // The object selectors: FX chains, songs, FX presets, multis, arpeggiator presets and
        // the program chooser.
        SelectorWiring::install();
        RecFX::install();
        Master_AFX::install();
        MixerP::install();
        GlobalSettingsWiring::install();
        MultiFX::install();
        SetupWin::install();
        WriteCommands::install();
        // The question before a program change of the instrument replaces unsaved edits.
        ProgramReplace::installPlayedProgramQuestion();
        // The wait window of the zone commands, and what a quit would lose.
        WaitWin::install();
        addUnsavedEdits("the multi", [] { return Win_Manage_Module::SetupHasChanged; });
        addUnsavedEdits("the programs of program mode's channels", [] { return Mtn_Program_Setup_Module::programModeEditsAside(); }, true);
        addUnsavedEdits("the zones' programs edited in multi mode", [] { return Mtn_Program_Setup_Module::zoneEditsAside(); }, true);
        addUnsavedEdits("the FX chain", [] { return FX_Module::FXCHANGED && FXWin::isOpen(); });
        // Global settings turned while no instrument answers live only in the editor until it does.
        addUnsavedEdits("the global settings", [] { return InstrumentPresence::settingsWaitForInstrument(); }, true);
        addUnsavedEdits("the master FX", [] { return InstrumentPresence::settingsWaitForInstrument(true); });
    });
    step("SpeechCheck", [this] {
        QAction* item = MenuBars::item(menuBar_, "OptionsSpeechEnable");
        if (!item)
            throw platform::NilObjectException("menu item missing: OptionsSpeechEnable");
        item->setChecked(Speech_Module::SpeechON);
    });
    step("Initialize_MIDI_OSX", [] { MIDI_OSX_Module::Initialize_MIDI_OSX(); });
}

void App::Close_Editor()
{
    // An editor that found its folders in another's use writes nothing there.
    if (foldersInUse_) {
        trace_.emplace_back("FoldersInUse");
        return;
    }
    // Each step runs even when an earlier one failed: a port that will not close must not
    // cost the user the settings, the object data or the library.
    auto guarded = [this](const char* name, const std::function<void()>& code) {
        trace_.emplace_back(name);
        try {
            code();
        } catch (const std::exception& e) {
            Event_UnhandledException(e);
        }
    };
    // Notes played from the screen or the computer keyboard and still held end while the ports
    // are open, so the instrument is not left sounding them.
    guarded("EndNotes", [] { Key_Piano_Module::endAllNotes(); });
    guarded("KillMIDI", [] {
        if (MacModule::MACX)
            MIDI_OSX_Module::KillMIDI_OSX();
        else
            MIDI_PC_Module::KillMIDI_PC();
    });
    guarded("ReadWriteIni", [] {
        // A settings file that could not be written is said: a quiet failure would look like a
        // save, and the next start would come up without the changes of this run.
        if (!MacModule::ReadWriteIni("W"))
            platform::messageBox(platform::notSavedText("The settings (preferences and MIDI set-up)",
                                                        Default_Module::Get_PREFER_path(MacModule::INI_FILE)));
    });
    guarded("PreSave_App", [this] {
        bool saved = false;
        try {
            saved = Mtn_File_Module::PreSave_App();
        } catch (const std::exception& e) {
            Event_UnhandledException(e);
        }
        // Without a problem said, what was not written is a file that could not be read at the
        // start, which is there and kept as it is.
        if (!saved)
            platform::messageBox(Mtn_File_Module::saveProblem().empty()
                                     ? std::string("Some object data files were not written; they keep their earlier content.")
                                     : platform::afterColon("The object data files were not written", Mtn_File_Module::saveProblem()));
    });
    guarded("SaveLibrary", [] {
        if (Lib_Prg_Module::LIB_PRG_On && !Lib_Prg_Module::savedLibraryWritable()) {
            // The user was told at the load: what stands under the library's name is kept.
            Lib_Prg_Module::SavePendingLibrary(); // writes nothing over it; the timer stops
            platform::messageBox(std::string("The program library was not saved: ") + Default_Module::PREFER_FOLDER() +
                                 Lib_Prg_Module::kLibraryFileName + " could not be read, and it is kept as it is.");
            return;
        }
        // Kept as it changed; what the last moment changed is written now.
        std::string why;
        if (!Lib_Prg_Module::SavePendingLibrary(&why))
            platform::messageBox(Lib_Prg_Module::libraryNotSavedText(why));
    });
    // The folders are free for the next editor once everything is written.
    guarded("ReleaseFolders", [] { folderClaim().release(); });
}

void App::RestartApp()
{
    cancelquit = true;
    // Only a main window that exists is closed: one made here only to be closed would open as
    // every main window does, polling the instrument before the closing routine runs, and the
    // answer, arriving in the next run, would be taken for that run's instrument answering.
    if (TMAIN* main = TMAIN::existing())
        main->close();
    cancelquit = false;
    Close_Editor();
    closed_ = false;
    Win_Manage_Module::Mtn_Mode = 0;
    Open_Editor();
    Intr::instance().show();
}

int App::run(int argc, char** argv)
{
    if (const int answered = answerTerminalOptions(argc, argv); answered >= 0)
        return answered;
    platform::GuardedApplication qapp(argc, argv);
    if (unknownOptionSaid(QCoreApplication::arguments()))
        return 2;
    QApplication::setApplicationName("Vorlan Editor");
    QApplication::setApplicationVersion(kVersion);
    DarkLook::apply();
    // The editor quits through its main window or the quit command, never because the splash
    // closed before the main window showed.
    QApplication::setQuitOnLastWindowClosed(false);
    // The document types exist before the application object, for the whole run.
    FileTypesObj::_Initialize();
    FileTypes_Vor::_Initialize();
    return instance().runEditor();
}

int App::runEditor()
{
    platform::setFailureHook([this](const std::exception& e) { return Event_UnhandledException(e); });
    menuBar_ = MenuBarAppBlm::instance();
    // Every window's reports and questions show in the editor's own message box.
    MsgWin::install();
    platform::guardEvent("menu registration", [this] { _ApplicationAddMenuHandlers(); });
    // A fault of the editor's own says so before the process ends, and a write to a pipe whose
    // reader went fails where it was made instead of ending the editor without a word.
    platform::sayFatalEnds();
    // From the start on, a request of the system to end is heard (in the event loop).
    endSignal_ = 0;
    platform::watchEndRequests([this](int signal) { endOnRequest(signal); });
    // And an exit nobody planned (the display lost while a box of the opening routine is up, or
    // later in the event loop) runs the closing routine first.
    platform::runAtUnplannedExit([this] { closeAtExit(); });
    Event_Open();
    // Another editor uses these folders: it was said, and this one ends without touching them.
    if (foldersInUse_) {
        platform::runAtUnplannedExit({});
        platform::watchEndRequests({});
        return 1;
    }
    // A request heard while the opening routine ran (in a box's own loop, a long loop's turn) has
    // closed what was open: the event loop, which the quit could not end before it ran, never
    // starts.
    int result = 0;
    if (!endSignal_) {
        Intr::instance();
        result = QApplication::exec();
    }
    platform::runAtUnplannedExit({});
    platform::guardEvent("close", [this] { Event_Close(); });
    platform::watchEndRequests({});
    // Ended on a request: the status a shell gives a process its signal ended.
    return endSignal_ ? 128 + endSignal_ : result;
}

void App::endOnRequest(int signal)
{
    auto end = [this, signal] {
        if (!endSignal_)
            endSignal_ = signal;
        platform::setUnattended(true);
        quit();
    };
    // A long loop under way (a save, a receive) is not cut short: the end follows it.
    if (platform::mustHold())
        platform::holdUntilLongLoopEnds(end);
    else
        end();
}

void App::closeAtExit()
{
    platform::setUnattended(true);
    platform::setYieldEnabled(false);
    quitting_ = true;
    platform::guardEvent("close at exit", [this] { Event_Close(); });
}
