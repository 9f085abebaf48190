#include "app/MenuBars.h"

#include "app/App.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

enum class Kind { Menu, Sub, Item, Check, Separator, End };

// One row per entry, in menu order. Menu opens a top-level menu, Sub a submenu (closed by End).
struct Entry {
    Kind kind;
    const char* name;
    const char* caption;
    const char* startupCaption = nullptr; // the start-up bar's caption, when it differs
};

constexpr Entry kEntries[] = {
    {Kind::Menu, "FileMenu", "File"},
    {Kind::Item, "FileSaveMtnas", "Save Vorlan All Data As... ", "Save Mtn All Data As..."},
    {Kind::Item, "FileLoadMtn", "Load Vorlan Data File", "Load Mtn Data File"},
    {Kind::Separator, "FileSeparator1", ""},
    {Kind::Item, "FilePreferences", "Preferences"},
    {Kind::Item, "FileExit", "Quit"},
    {Kind::End, "", ""},
    {Kind::Menu, "EditMenu", "Edit"},
    {Kind::Item, "EditCopy", "Copy"},
    {Kind::Item, "EditPaste", "Paste"},
    {Kind::Item, "EditWrite", "Write"},
    {Kind::Item, "EditRename", "Rename"},
    {Kind::Separator, "Separator1", ""},
    {Kind::Item, "EditUndo", "Undo"},
    {Kind::Item, "EditRedo", "Redo"},
    {Kind::End, "", ""},
    {Kind::Menu, "ModeMenu", "Mode"},
    {Kind::Item, "ModePROGRAM", "Program"},
    {Kind::Item, "ModeSETUP", "Multi"},
    {Kind::Item, "ModeMASTER", "Global Settings"},
    {Kind::Item, "EffectsEffectSettings", "Master FX"},
    {Kind::Separator, "ModeSeparator1", ""},
    {Kind::Item, "PROGRAMEDITCommon", "Edit Program"},
    {Kind::Item, "PROGRAMEDITLayer", "Edit Layer"},
    {Kind::Item, "SETUPEDITZones", "Edit Multi"},
    {Kind::Item, "SETUPEDITMixer", "Channel Mixer"},
    {Kind::End, "", ""},
    {Kind::Menu, "MIDIMenu", "MIDI"},
    {Kind::Item, "MIDIMidiSetup", "MIDI Setup..."},
    {Kind::Separator, "MIDISeparator1", ""},
    {Kind::Sub, "MIDIReceive", "Receive Data"},
    {Kind::Item, "ReceiveProgramBank", "Programs"},
    {Kind::Item, "ReceiveSetupBank", "Multis"},
    {Kind::Item, "ReceiveDataFXData", "FX Chains"},
    {Kind::Item, "ReceiveDataAlgorithms", "Algorithms"},
    {Kind::Item, "ReceiveDataSongs", "Songs"},
    {Kind::Item, "ReceiveDataPatternsShift", "Shift Patterns"},
    {Kind::Item, "ReceiveDataPatternsVelocity", "Velocity Patterns"},
    {Kind::Item, "ReceiveDataPatternIntonation", "Intonation Tables"},
    {Kind::Item, "ReceiveDataArpPresets", "Arp Presets"},
    {Kind::Item, "ReceiveDataCCSeqPresets", "CC-Sequencer Presets"},
    {Kind::Item, "ReceiveDataKeyMaps", "KeyMaps"},
    {Kind::Item, "ReceiveDataSamples", "Samples"},
    {Kind::End, "", ""},
    {Kind::Sub, "MIDITransmit", "Transmit Data"},
    {Kind::Item, "TransmitDataProgramBanks", "Programs"},
    {Kind::Item, "TransmitDataSetups", "Multis"},
    {Kind::Item, "TransmitDataFXChains", "FX Chains"},
    {Kind::Item, "TransmitDataAlgorithms", "Algorithms"},
    {Kind::Item, "TransmitDataShiftPatterns", "Shift Patterns"},
    {Kind::Item, "TransmitDataVelocityPatterns", "Velocity Patterns"},
    {Kind::Item, "TransmitDataIntonationTable", "Intonation Tables"},
    {Kind::Item, "TransmitDataArpPresets", "Arp Presets"},
    {Kind::Item, "TransmitDataCCSeqPresets", "CC-Sequencer Presets"},
    {Kind::Separator, "MIDITSeparator3", ""},
    {Kind::Item, "TransmitDataKeyMaps", "KeyMaps"},
    {Kind::Item, "TransmitDataSamples", "Samples"},
    {Kind::End, "", ""},
    {Kind::End, "", ""},
    {Kind::Menu, "OptionsMenu", "Options"},
    {Kind::Item, "OptionsVPiano", "Piano"},
    {Kind::Item, "OptionsCC_Sliders", "Controllers"},
    {Kind::Check, "OptionsSpeechEnable", "Speech  ON/OFF"},
    {Kind::End, "", ""},
    {Kind::Menu, "ViewMenu", "View"},
    {Kind::Item, "ViewFullScreen", "Full Screen"},
    {Kind::End, "", ""},
    {Kind::Menu, "HelpMenu", "Help"},
    {Kind::Item, "HelpAbout", "About"},
    {Kind::Item, "HelpHelpOnLine", "Help On-Line"},
    {Kind::Item, "HelpVersion", "Version"},
    {Kind::End, "", ""},
};

QMenuBar* build(bool startup)
{
    auto* bar = new QMenuBar();
    bar->setObjectName(startup ? "MenuBarAppBlm" : "MenuBarAppVor");
    std::vector<QMenu*> open;
    for (const Entry& e : kEntries) {
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromLatin1(startup && e.startupCaption ? e.startupCaption : e.caption);
        switch (e.kind) {
        case Kind::Menu:
        case Kind::Sub: {
            QMenu* menu = open.empty() ? bar->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            open.push_back(menu);
            break;
        }
        case Kind::End:
            if (!open.empty())
                open.pop_back();
            break;
        case Kind::Separator:
            open.back()->addSeparator()->setObjectName(name);
            break;
        case Kind::Item:
        case Kind::Check: {
            QAction* action = open.back()->addAction(caption);
            action->setObjectName(name);
            action->setCheckable(e.kind == Kind::Check);
            const std::string itemName = e.name;
            if (itemName == "FileExit") {
                // Ctrl+Q as desktop programs have it; on macOS Qt moves it to the application menu.
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
                action->setShortcutContext(Qt::ApplicationShortcut); // from every editor window
                action->setMenuRole(QAction::QuitRole);
            }
            QObject::connect(action, &QAction::triggered, action, [itemName] { App::instance().menuItemChosen(itemName); });
            break;
        }
        }
    }
    return bar;
}

} // namespace

namespace MenuBarAppVor {
QMenuBar* instance()
{
    static QPointer<QMenuBar> bar;
    if (!bar)
        bar = build(false);
    return bar;
}
} // namespace MenuBarAppVor

namespace MenuBarAppBlm {
QMenuBar* instance()
{
    static QPointer<QMenuBar> bar;
    if (!bar)
        bar = build(true);
    return bar;
}
} // namespace MenuBarAppBlm

namespace MenuBars {
QAction* item(QMenuBar* bar, const std::string& name)
{
    if (!bar)
        return nullptr;
    return bar->findChild<QAction*>(QString::fromStdString(name));
}
} // namespace MenuBars
