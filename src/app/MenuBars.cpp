#include "app/MenuBars.h"

#include "app/App.h"

#include "platform/MenuConventions.h"
#include "controls/KeptMenuBar.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

enum class Kind { Menu, Sub, Item, Check, Separator, End };

// One row per entry, in menu order. Menu opens a top-level menu, Sub a submenu (closed by End).
// A window that lands adds its item as one row here and its command in AppMenuCommands.cpp.
// The developer commands (the names beginning with Debug, the template design kit among them, and
// the FX catalogue capture) have no row: no bar offers them, and their handlers run only when
// called by name through App::menuItemChosen.
struct Entry {
    Kind kind;
    const char* name;
    const char* caption;
    const char* shortcut = "";            // "Ctrl" is Command on macOS; see keyOf
    const char* startupCaption = nullptr; // the start-up bar's caption, when it differs
};

constexpr Entry kEntries[] = {
    {Kind::Menu, "FileMenu", "&File"},
    {Kind::Item, "FileSaveMtnas", "Save Vorlan All Data As... ", "", "Save Belmar All Data As... "},
    {Kind::Item, "FileLoadMtn", "Load Vorlan Data File", "", "Load Belmar Data File"},
    {Kind::Separator, "UntitledSeparator", ""},
    {Kind::Item, "FilePreferences", "Preferences", "Ctrl+,"},
    {Kind::Separator, "UntitledSeparator0", ""},
    {Kind::Item, "FileExit", "Exit", "Ctrl+Q"},
    {Kind::End, "", ""},
    {Kind::Menu, "EditMenu", "Edit"},
    {Kind::Item, "EditCopy", "Copy", "Ctrl+C"},
    {Kind::Item, "EditPaste", "Paste", "Ctrl+V"},
    {Kind::Separator, "Separator1", ""},
    {Kind::Item, "EditUndo", "Undo", "Ctrl+Z"},
    {Kind::Item, "EditRedo", "Redo", "Ctrl+Y"},
    {Kind::Separator, "UntitledSeparator2", ""},
    {Kind::Item, "EditWrite", "Write", "Ctrl+S"},
    {Kind::Item, "EditRename", "Rename", "Ctrl+N"},
    {Kind::End, "", ""},
    {Kind::Menu, "ModeMenu", "Mode"},
    {Kind::Item, "ModePROGRAM", "PROGRAM", "F5"},
    {Kind::Sub, "ModePROGRAMEDIT", "PROGRAM EDIT"},
    {Kind::Item, "PROGRAMEDITCommon", "Common", "Ctrl+F5"},
    {Kind::Item, "PROGRAMEDITLayer", "Layer"},
    {Kind::Separator, "UntitledSeparator14", ""},
    {Kind::Item, "SETUPEDITMixer", "Channel Mixer", "Ctrl+Meta+F4"},
    {Kind::End, "", ""},
    {Kind::Item, "ModeSETUP", "MULTI", "F6"},
    {Kind::Sub, "ModeSETUPEDIT", "MULTI EDIT"},
    {Kind::Item, "SETUPEDITZones", "Zones", "Ctrl+F6"},
    {Kind::End, "", ""},
    {Kind::Separator, "UntitledSeparator12", ""},
    {Kind::Item, "ModeMASTER", "GLOBAL SETTINGS", "F7"},
    {Kind::End, "", ""},
    {Kind::Menu, "MIDIMenu", "MIDI"},
    {Kind::Item, "MIDIMidiSetup", "MIDI Setup", "Ctrl+M"},
    {Kind::Separator, "UntitledSeparator3", ""},
    {Kind::Sub, "MIDIReceive", "Receive Data"},
    {Kind::Item, "ReceiveProgramBank", "Programs"},
    {Kind::Item, "ReceiveSetupBank", "Multi"},
    {Kind::Item, "ReceiveDataFXData", "FX Chains"},
    {Kind::Separator, "MIDIRSeparator1", ""},
    {Kind::Item, "ReceiveDataAlgorithms", "Algorithms"},
    {Kind::Separator, "MIDIRSeparator2", ""},
    {Kind::Item, "ReceiveDataPatternsShift", "Shift Patterns"},
    {Kind::Item, "ReceiveDataPatternsVelocity", "Velocity Patterns"},
    {Kind::Item, "ReceiveDataPatternIntonation", "Intonation Table"},
    {Kind::Item, "ReceiveDataArpPresets", "Arp Presets"},
    {Kind::Item, "ReceiveDataCCSeqPresets", "CC Seq Presets"},
    {Kind::Separator, "MIDIRSeparator3", ""},
    {Kind::Item, "ReceiveDataKeyMaps", "KeyMaps"},
    {Kind::Item, "ReceiveDataSamples", "Samples"},
    {Kind::Item, "ReceiveDataSongs", "Songs"},
    {Kind::End, "", ""},
    {Kind::Sub, "MIDITransmit", "Transmit Data"},
    {Kind::Item, "TransmitDataProgramBanks", "Programs"},
    {Kind::Item, "TransmitDataSetups", "Multi"},
    {Kind::Item, "TransmitDataFXChains", "FX Chains"},
    {Kind::Separator, "MIDITSeparator1", ""},
    {Kind::Item, "TransmitDataAlgorithms", "Algorithms"},
    {Kind::Separator, "MIDITSeparator2", ""},
    {Kind::Item, "TransmitDataShiftPatterns", "Shift Patterns"},
    {Kind::Item, "TransmitDataVelocityPatterns", "Velocity Patterns"},
    {Kind::Item, "TransmitDataIntonationTable", "Intonation Table"},
    {Kind::Item, "TransmitDataArpPresets", "Arp Presets"},
    {Kind::Item, "TransmitDataCCSeqPresets", "CC Seq Presets"},
    {Kind::Separator, "MIDITSeparator3", ""},
    {Kind::Item, "TransmitDataKeyMaps", "KeyMaps"},
    {Kind::Item, "TransmitDataSamples", "Samples"},
    {Kind::End, "", ""},
    {Kind::End, "", ""},
    {Kind::Menu, "OptionsMenu", "Options"},
    {Kind::Item, "OptionsVPiano", "Mouse Piano", "Ctrl+P"},
    {Kind::Item, "OptionsCC_Sliders", "CC Controls", "Ctrl+U", "CC Sliders"},
    {Kind::Separator, "UntitledSeparator4", ""},
    {Kind::Check, "OptionsSpeechEnable", "Speech  ON/OFF", "Ctrl+T"},
    {Kind::End, "", ""},
    {Kind::Menu, "ViewMenu", "View"},
    {Kind::Item, "ViewFullScreen", "Full Screen (use ESC Key to exit)"},
    {Kind::End, "", ""},
    {Kind::Menu, "HelpMenu", "Help"},
    {Kind::Item, "HelpAbout", "About"},
    {Kind::Item, "HelpHelpOnLine", "Help On-Line"},
    {Kind::Separator, "UntitledSeparator8", ""},
    {Kind::Item, "HelpVersion", "Version"},
    {Kind::End, "", ""},
};

// The key of a shortcut text. "Ctrl" is the Command key on macOS (Qt maps it); "Meta" with it is
// the Control key there. Elsewhere Ctrl+Meta would need the system key and Ctrl+Alt+F-keys
// switch consoles, so that pair becomes Ctrl+Shift.
QKeySequence keyOf(const char* shortcut)
{
    QString text = QString::fromLatin1(shortcut);
    if (!platform::usesMacMenuConventions())
        text.replace(QLatin1String("Ctrl+Meta+"), QLatin1String("Ctrl+Shift+"));
    return QKeySequence(text, QKeySequence::PortableText);
}

// The platform's own places for these items (macOS moves them into the application menu).
QAction::MenuRole roleOf(const std::string& name)
{
    if (name == "FilePreferences")
        return QAction::PreferencesRole;
    if (name == "HelpAbout")
        return QAction::AboutRole;
    if (name == "FileExit")
        return QAction::QuitRole;
    return QAction::NoRole;
}

// A focused text field keeps its own keys (copy, paste, undo in the field).
bool typingInto(QWidget* w)
{
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w);
}

bool inBar(const QObject* action, const QMenuBar* bar)
{
    for (const QObject* p = action; p; p = p->parent())
        if (p == bar)
            return true;
    return false;
}

// The application bar is shown by the main window only; its keys work from every editor window
// too, as they do with the one global bar of macOS (a key reaches this filter only when no
// shortcut of the active window took it). A window's own item of the same key wins,
// a modal dialog or a text field in focus keeps its keys, and a hidden or disabled item runs
// nothing.
class ShortcutRouter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !App::exists())
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        QMenuBar* bar = App::instance().menuBar();
        if (!widget || !bar || QApplication::activeModalWidget() || QApplication::activePopupWidget() || typingInto(widget))
            return false;
        // In the bar's own active window Qt's shortcuts take the key before it arrives here.
        QWidget* window = widget->window();
        if (qobject_cast<QMenu*>(window))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_unknown)
            return false;
        const QKeySequence pressed(key->keyCombination());
        for (QAction* own : window->findChildren<QAction*>())
            if (own->isEnabled() && own->shortcut() == pressed && !inBar(own, bar))
                return false;
        for (QAction* item : bar->findChildren<QAction*>()) {
            if (item->menu() || item->isSeparator() || item->shortcut() != pressed)
                continue;
            if (!item->isVisible() || !item->isEnabled())
                return false;
            item->trigger();
            return true;
        }
        return false;
    }
};

void routeShortcutsOnce()
{
    static QPointer<ShortcutRouter> router;
    if (!router && QCoreApplication::instance()) {
        router = new ShortcutRouter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(router);
    }
}

QMenuBar* build(bool startup)
{
    routeShortcutsOnce();
    auto* bar = new KeptMenuBar();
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
            action->setMenuRole(roleOf(itemName));
            if (*e.shortcut)
                action->setShortcut(keyOf(e.shortcut));
            if (itemName == "FileExit")
                action->setShortcutContext(Qt::ApplicationShortcut); // from every window, modal ones aside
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
