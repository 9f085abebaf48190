// The application's menu commands, registered by menu item name, and the Edit-menu state that
// follows the front editor.
#include "editors/play/PlayWindows.h"
#include "platform/Sentences.h"
#include "app/App.h"
#include "app/HelpPages.h"

#include "app/AboutWin.h"
#include "app/PrefWin.h"

#include "app/CommandModule.h"
#include "model/Declaration_Module.h"
#include "app/MenuBars.h"
#include "platform/Miscellaneous.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "app/ShortCut_Module.h"
#include "midi/Speech_Module.h"
#include "app/TMAIN.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/kit/TKit.h"
#include "editors/layer/Copy_Module.h"
#include "editors/loader/Mtn_Loader.h"
#include "files/ObjectDataFiles.h"
#include "midi/DumpReq_Module.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_TRN.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "tools/Debug_Module.h"
#include "editors/debug/DebugWindows.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QtGlobal>

#include <algorithm>
#include <cctype>

namespace {

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The bulk receive dialog for a kind; modal, so this returns when it closes.
bool receive(int64_t kind)
{
    M_REC::instance().ShowMe(kind);
    return true;
}

// The bulk transmit dialog for a kind; modal, so this returns when it closes. A kind it does not
// offer (CC-sequencer presets, which the transmit spool cannot send in bulk) is said so: given to
// the dialog, it showed nothing, and a transmit item that does nothing and says nothing leaves the
// musician taking the presets for sent.
bool transmit(int64_t kind)
{
    if (!M_TRN::kindOf(kind)) {
        platform::messageBox("These objects cannot be sent to the instrument in bulk.");
        return true;
    }
    M_TRN::instance().ShowMe(kind);
    return true;
}

bool edit(const char* letter)
{
    Win_Manage_Module::FRM_Function(letter);
    return true;
}

// The first 20 bytes of a clipboard entry (all of it when shorter), byte for byte: the name field
// with its pad bytes.
std::string name20(const std::string& entry) { return entry.substr(0, std::min<std::size_t>(entry.size(), 20)); }

} // namespace

namespace ShortCut_Module {

void Editor(int64_t code, int64_t, int64_t)
{
    if (code == 1) {
        MIDI_IO& window = MIDI_IO::instance();
        window.show();
        window.raise();
        window.activateWindow();
    } else if (code == 2) {
        PlayWindows::showPiano();
    }
}

} // namespace ShortCut_Module

void App::_AddMenuHandler(const std::string& name, MenuHandler handler)
{
    const std::string key = lower(name);
    if (!handlers_.count(key))
        handlerOrder_.push_back(name);
    handlers_[key] = {name, std::move(handler)};
}

bool App::hasMenuHandler(const std::string& name) const { return handlers_.count(lower(name)) > 0; }

std::vector<std::string> App::registeredMenuNames() const { return handlerOrder_; }

bool App::menuItemChosen(const std::string& itemName)
{
    bool result = false;
    platform::guardEvent("menu command", [&] {
        // The front window is the active one. A menu open over a window is no window of its own
        // (a platform may make the pop-up the active window): the window it opened from is in
        // front. While the editor has no window active, the window that shows the bar is.
        QWidget* frontWindow = QApplication::activeWindow();
        while (frontWindow && frontWindow->windowType() == Qt::Popup)
            frontWindow = frontWindow->parentWidget() ? frontWindow->parentWidget()->window() : nullptr;
        if (!frontWindow && menuBar_)
            frontWindow = menuBar_->window();
        if (auto* front = dynamic_cast<MenuCommandWindow*>(frontWindow);
            front && front->handlesMenuCommand(itemName)) {
            result = front->runMenuCommand(itemName);
            return;
        }
        auto it = handlers_.find(lower(itemName));
        if (it != handlers_.end() && it->second.second)
            result = it->second.second();
    });
    return result;
}

bool App::fileExit()
{
    // The same road as closing the main window, so the question comes once.
    if (TMAIN* main = TMAIN::existing(); main && main->isVisible()) {
        main->close();
        return false;
    }
    if (confirmQuit())
        quit();
    return false;
}

void App::addUnsavedEdits(const std::string& what, std::function<bool()> unsaved, bool plural)
{
    for (auto& entry : unsaved_)
        if (entry.what == what) {
            entry.unsaved = std::move(unsaved);
            entry.plural = plural;
            return;
        }
    unsaved_.push_back({what, std::move(unsaved), plural});
}

bool App::confirmQuit()
{
    // One sentence names everything that holds unsaved edits: "The multi has unsaved edits.",
    // "The multi and the program on channel 1 have unsaved edits.", "The multi, the FX chain and
    // the programs on channels 1 and 2 have unsaved edits."
    std::vector<std::string> objects;
    bool plural = false;
    for (const auto& kind : unsaved_)
        if (kind.unsaved && kind.unsaved()) {
            objects.push_back(kind.what);
            plural = plural || kind.plural;
        }
    // Unsaved program edits are named by their channels, so nobody quits over them unawares.
    const std::vector<int64_t> edited = TMAIN_Module::ChannelsWithUnsavedEdits();
    if (!edited.empty()) {
        std::vector<std::string> channels;
        for (int64_t ch : edited)
            channels.push_back(std::to_string(ch + 1));
        objects.push_back((edited.size() == 1 ? "the program on channel " : "the programs on channels ") +
                          platform::listed(channels));
    }
    if (!objects.empty()) {
        const bool many = objects.size() > 1 || edited.size() > 1 || plural;
        // The data files kept between runs are saved on the way out either way.
        return platform::askBox(platform::sentenceStart(platform::listed(objects)) + (many ? " have" : " has") +
                                    " unsaved edits.\nQuit and discard them?",
                                {"Cancel", "Quit"}, 0) == 1;
    }
    if (Win_Manage_Module::Pref_StartUp[2] > 0) // "Prompt on exit" unchecked
        return true;
    return platform::askBox("Are you sure you want to exit?", {"Yes", "No"}, 1, platform::BoxIcon::Question) == 0;
}

bool App::speechToggle()
{
    Speech_Module::SpeechON = !Speech_Module::SpeechON;
    if (QAction* item = MenuBars::item(menuBar_, "OptionsSpeechEnable"))
        item->setChecked(Speech_Module::SpeechON);
    Speech_Module::SpeakNow(Speech_Module::SpeechON ? "Speech d" : "Speech disabled");
    // Switched on where nothing can be heard: said once, in one line, and speech stays chosen
    // (the choice is kept in the settings, for a machine that has an engine). Unsaid, the checked
    // item told that speech was on while nothing would ever be spoken.
    if (Speech_Module::SpeechON && !Speech_Module::canSpeak())
        platform::messageBox("Speech is on, but no speech engine is installed: nothing will be spoken.");
    return true;
}

void App::_ApplicationAddMenuHandlers()
{
    // Every handler but the quit answers that it dealt with its command, whatever its action did.
    const std::pair<const char*, MenuHandler> table[] = {
        {"FileExit", [this] { return fileExit(); }},
        {"MIDIMIDISetup", [] { ShortCut_Module::Editor(1, 0, 0); return true; }},
        {"OptionsVPiano", [] { ShortCut_Module::Editor(2, 0, 0); return true; }},
        {"DebugDebugWindow", [] { DebugWindows::open("DebugDebugWindow"); return true; }},
        {"DebugNRPNORama", [] { DebugWindows::open("DebugNRPNORama"); return true; }},
        {"ModeSETUP", [] { TMAIN_Module::Belmar_SelectMode(0); return true; }},
        {"ModePROGRAM", [] { TMAIN_Module::Belmar_SelectMode(1); return true; }},
        {"ModeMASTER", [] { TMAIN_Module::open("global"); return true; }},
        // The same roads as the main window's EDIT button and double click, and a layer tile.
        {"PROGRAMEDITCommon", [] { TMAIN_Module::open("edit-program"); return true; }},
        {"PROGRAMEDITLayer", [] {
             CommandModule::Edit_Layer(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, true);
             return true;
         }},
        {"OptionsCC_Sliders", [] { PlayWindows::showControllers(); return true; }},
        // The version item, captioned with the version, opens the preferences as File > Preferences does.
        {"HelpVersion", [] { PrefWin::ShowMe(); return true; }},
        {"FilePreferences", [] { PrefWin::ShowMe(); return true; }},
        {"ModeSONG", [] { Mtn_Program_Setup_Module::Change_Mode(2); return true; }},
        {"SETUPEDITMixer", [] { TMAIN_Module::open("mixer"); return true; }},
        {"ReceiveProgramBank", [] { return receive(3); }},
        {"ReceiveSetupBank", [] { return receive(8); }},
        {"ReceiveDataFXData", [] { return receive(13); }},
        {"TransmitDataProgramBanks", [] { return transmit(3); }},
        {"TransmitDataSetups", [] { return transmit(8); }},
        {"DebugNRPNStaturONOFF", [] { Debug_Module::DEBUGNRPN_WIN = !Debug_Module::DEBUGNRPN_WIN; return true; }},
        {"ReceiveDataAlgorithms", [] { return receive(200); }},
        {"TransmitDataFXChains", [] { return transmit(13); }},
        {"TransmitDataAlgorithms", [] { return transmit(200); }},
        {"FileSaveMtnas", [] { Mtn_File_Module::Save_All_As(true, "Untitled"); return true; }},
        {"FileLoadMtn", [] {
             Mtn_Loader::instance().ShowMe();
             return true;
         }},
        {"ModeMIDISETTINGS", [] { TMAIN_Module::open("global"); return true; }},
        {"EffectsEffectSettings", [] { TMAIN_Module::open("aux-fx"); return true; }},
        {"EffectsEQCompressor", [] { return true; }},
        {"SETUPEDITZones", [] { TMAIN_Module::open("edit-multi"); return true; }},
        {"HelpAbout", [] { AboutWin::ShowMe(); return true; }},
        {"HelpHelpOnLine", [] { HelpPages::open(HelpPages::Page::Help); return true; }},
        {"EditCopy", [] { return edit("c"); }},
        {"EditPaste", [] { return edit("p"); }},
        {"EditRename", [] { return edit("r"); }},
        {"EditWrite", [] { return edit("w"); }},
        {"EditRedo", [] { return edit("d"); }},
        {"EditUndo", [] { return edit("u"); }},
        {"MtnforVIM", [] { return true; }},
        {"DebugTemplateKit", [] { TKit::showKit(); return true; }},
        {"OptionsSpeechEnable", [this] { return speechToggle(); }},
        {"DebugTPNIOTest", [] { DebugWindows::open("DebugTPNIOTest"); return true; }},
        {"DebugObjectIO", [] { DebugWindows::open("DebugObjectIO"); return true; }},
        {"ReceiveDataPatternIntonation", [] { return receive(475); }},
        {"ReceiveDataPatternsShift", [] { return receive(455); }},
        {"ReceiveDataPatternsVelocity", [] { return receive(465); }},
        {"ReceiveDataSongs", [] { return receive(405); }},
        {"ReceiveDataSamples", [] { return receive(481); }},
        {"ReceiveDataKeyMaps", [] { return receive(480); }},
        {"TransmitDataIntonationTable", [] { return transmit(475); }},
        {"TransmitDataShiftPatterns", [] { return transmit(455); }},
        {"TransmitDataVelocityPatterns", [] { return transmit(465); }},
        {"TransmitDataSongs", [] { return transmit(405); }},
        {"TransmitDataSamples", [] { return transmit(481); }},
        {"TransmitDataKeyMaps", [] { return transmit(480); }},
        {"DebugNRPNMonitor", [] { DebugWindows::open("DebugNRPNMonitor"); return true; }},
        {"ReceiveDataFXPresets", [] { return receive(1313); }},
        {"HelpUsersGuide", [] { HelpPages::open(HelpPages::Page::UsersGuide); return true; }},
        {"DebugToolsZuvSegmentdump", [] { DebugWindows::open("DebugToolsZuvSegmentdump"); return true; }},
        {"DebugToolsDebugVPt", [] { DebugWindows::open("DebugToolsDebugVPt"); return true; }},
        {"DebugDebugFX", [] { DebugWindows::open("DebugDebugFX"); return true; }},
        {"TransmitDataArpPreset", [] { return transmit(4555); }},
        {"ReceiveDataArpPresets", [] { return receive(4555); }},
        {"DebugDebugExtra", [] { DebugWindows::open("DebugDebugExtra"); return true; }},
        {"DebugDebugArp", [] { DebugWindows::open("DebugDebugArp"); return true; }},
        {"RequestMasterVolp", [] { DumpReq_Module::ASK_MASTER_VOLP(); return true; }},
        {"RequestMasterEdit", [] { DumpReq_Module::ASK_MASTER_EDIT(); return true; }},
        {"ReceiveDataFXAlgs", [] { return receive(301); }},
        {"ReceiveDataGetFXAlgParam", [] { DebugWindows::open("ReceiveDataGetFXAlgParam"); return true; }},
        {"TransmitDataArpPresets", [] { return transmit(4555); }},
        {"ReceiveDataCCSeqPresets", [] { return receive(4775); }},
        {"TransmitDataCCSeqPresets", [] { return transmit(4775); }},
    };
    for (const auto& [name, handler] : table)
        _AddMenuHandler(name, handler);
}

void App::FRM_FunctionSet(Int code)
{
    namespace W = Win_Manage_Module;
    W::FRMcur = code;
    W::FRM_Copy.clear();
    W::FRM_Paste.clear();
    W::FRM_Write.clear();
    W::FRM_Rename.clear();
    auto pasteOf = [](const char* prefix, const std::string& entry) {
        if (!entry.empty())
            W::FRM_Paste = prefix + name20(entry);
    };
    switch (code) {
    case 1:
        if (W::Mtn_Mode == 1) {
            W::FRM_Copy = "Copy Multi ";
            pasteOf("Paste/Write: ", Copy_Module::Copy_Setup[0]);
        } else if (W::Mtn_Mode == 0) {
            W::FRM_Copy = "Copy Program ";
            pasteOf("Paste/Write: ", Copy_Module::Copy_Program[0]);
        }
        break;
    case 100:
    case 102:
        W::FRM_Copy = "Copy Program ";
        pasteOf("Paste ", Copy_Module::Copy_Program[0]);
        W::FRM_Write = "Write Program";
        break;
    case 101:
        W::FRM_Copy = "Copy Layer";
        pasteOf("Paste Layer ", Copy_Module::Copy_Layer);
        W::FRM_Write = "Write Program";
        if (Declaration_Module::LAYR_Win)
            W::FRM_Rename = "Rename Layer";
        break;
    case 103:
        W::FRM_Copy = "Copy Alg ";
        if (!Copy_Module::Copy_Alg.empty())
            W::FRM_Paste = "Paste Alg";
        W::FRM_Write = "Write Alg";
        break;
    case 200:
        W::FRM_Copy = "Copy Zone";
        pasteOf("Paste Zone ", Copy_Module::Copy_Zone);
        W::FRM_Write = "Write Multi";
        break;
    default:
        break;
    }
    const std::pair<const char*, const std::string*> items[] = {
        {"EditCopy", &W::FRM_Copy}, {"EditPaste", &W::FRM_Paste}, {"EditWrite", &W::FRM_Write}, {"EditRename", &W::FRM_Rename}};
    for (const auto& [name, text] : items)
        if (QAction* item = MenuBars::item(menuBar_, name))
            item->setEnabled(!text->empty());
}

void App::LangAppMenu()
{
    const std::pair<const char*, const char*> captions[] = {
        {"FileMenu", "File"},
        {"FileSaveMtnas", "Save Mtn All Data As..."},
        {"FileLoadMtn", "Load Mtn Data File"},
        {"FilePreferences", "Preferences"},
        {"FileExit", "Exit"},
        {"EditMenu", "Edit"},
        {"EditCopy", "Copy"},
        {"EditPaste", "Paste"},
        {"EditWrite", "Write"},
        {"EditRename", "Rename"},
        {"ModeMenu", "Mode"},
        {"MIDIReceive", "Receive Data"},
        {"MIDITransmit", "Transmit Data"},
        {"OptionsMenu", "Options"},
        {"HelpMenu", "Help"},
        {"HelpAbout", "About"},
        {"HelpHelpOnLine", "Help On-Line"},
    };
    for (const auto& [name, caption] : captions)
        if (QAction* item = MenuBars::item(menuBar_, name))
            item->setText(caption);
}
