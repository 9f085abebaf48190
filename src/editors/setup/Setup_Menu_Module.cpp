#include "editors/setup/Setup_Menu_Module.h"
#include "platform/EventLoop.h"

#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/Openers.h"
#include "controls/ControlSlots.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/Copy_Module.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/MidiWindows.h"
#include "model/Declaration_Module.h"
#include "model/MixerViews.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ProgramSelection.h"
#include "model/SetupValueLabels.h"
#include "model/Win_Manage_Module.h"

#include <QAction>
#include <QMenu>

namespace Setup_Menu_Module {

namespace {

Runner& runner()
{
    static Runner r;
    return r;
}

void noDump()
{
    SetupWin::ifOpen([](SetupWin& w) { w.Set_No_Dump(true); });
}

Int zoneCount() { return Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET->read_ZONE_COUNT() : 0; }

// The zones of the edit multi changed here: the multi window and the main window show them at
// once, from the edit multi (the instrument's reply, where one comes, shows them again).
void showEditedZones(MultiClass& m)
{
    m.Display_Base();
    m.Display_Zone(Declaration_Module::CUR_CHANNEL);
    MainWindowSeam::editMultiChanged();
    // The zone current now (a duplicate, the one after a removed zone) shows in the program
    // windows too.
    ProgramSelection::currentChannelShown();
}

// A zone given another zone's settings (a duplicate, a pasted zone) plays the program they name
// in its own place (edit buffer n for zone n): that buffer and the instrument's program there take
// it, unless the buffer holds an unsaved edit, which stays what sounds there. Off line an ID that
// names no stored program changes nothing; on line the zone's channel is said to play what the
// copied zone's does (a paste: the program its entry names), and its buffer is asked for what the
// instrument plays there (the buffer held another program, which that place need not play any more).
void playCopiedZone(MultiClass& m, Int copied)
{
    const Int n = Declaration_Module::CUR_CHANNEL;
    if (n < 0 || n > 15 || n >= m.read_ZONE_COUNT() || !Declaration_Module::MtnOBJ)
        return;
    const Int id = m.read_ZONE_Common_Program(n);
    auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(n)];
    if (buffer && buffer->UnsavedEdits)
        return;
    if (Declaration_Module::storeHoldsProgram(id)) {
        SelectPrgForSetup(n, id);
        // The copy's bank and program went to the instrument after the copy was asked for (while
        // the duplication waited): its answer holds the copy as it was before them, so the copy
        // is asked for again, and the edit multi ends as the instrument keeps it.
        if (!InstrumentPresence::offLine())
            DumpReq_Module::ASK_SETUP_ZONE(0, n);
        return;
    }
    if (InstrumentPresence::offLine())
        return;
    const Int plays = copied >= 0 && copied <= 15 ? Declaration_Module::CUR_Prg[std::size_t(copied)] : id;
    if (plays < 1 || plays >= StoreArray<ObjProgramClass>::size())
        return;
    Declaration_Module::CUR_Prg[std::size_t(n)] = plays;
    DumpReq_Module::ASK_PROGRAM_COMM(0, n);
    MixerViews::zoneProgramChosen(n, Declaration_Module::CUR_Prg[std::size_t(n)]);
}

// "Initial Multi": the instrument makes its multi 128 current. Off line the editor can show
// only its own copy; with none it says once that the instrument is needed, and changes nothing.
void selectInitialMulti()
{
    constexpr Int kInitialMulti = 128;
    const bool held = Declaration_Module::MtnOBJ && Declaration_Module::MtnOBJ->Multi.at(kInitialMulti).OK();
    if (!held && InstrumentPresence::refuseOffLine("loading the initial multi"))
        return;
    MainWindowSeam::selectMulti(kInitialMulti);
}

} // namespace

std::vector<Item> fileItems(const std::string& multiName)
{
    return {{"Save " + multiName + " " + "As...", 1}, {"Load Multi from file", 2}, {"-", 0}, {"Initial Multi", 3}};
}

std::vector<Item> zoneEditItems(Int zone, Int zoneCount, bool clipboardEmpty)
{
    const std::string z = std::to_string(zone + 1);
    std::vector<Item> items{{"Copy Zone " + z, 700}, {"Paste Zone ", 1200, !clipboardEmpty},
                            {"Paste Zone from other Multi", 1300}};
    if (zoneCount < 16) {
        items.push_back({"-", 0});
        items.push_back({"Duplicate Zone " + z, 1000});
    }
    if (zoneCount > 4)
        items.push_back({"Remove Zone " + z, 900});
    return items;
}

std::vector<Item> midiItems() { return {{"Receive Current Multi", 1}}; }

void setRunner(Runner r) { runner() = std::move(r); }

std::optional<Int> run(const std::vector<Item>& items, Int x, Int y)
{
    if (runner())
        return runner()(items, x, y);
    QMenu menu;
    for (const Item& it : items) {
        if (it.caption == "-") {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(QString::fromStdString(it.caption));
        a->setData(QVariant::fromValue<qlonglong>(it.tag));
        a->setEnabled(it.enabled);
    }
    const QAction* chosen = menu.exec(QPoint(int(x), int(y)));
    if (!chosen || !chosen->isEnabled())
        return std::nullopt;
    return chosen->data().toLongLong();
}

void PopUpFile(Int, Int x, Int y)
{
    const std::string name = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET->getName() : std::string();
    if (const auto tag = run(fileItems(name), x, y); tag && *tag != 0)
        HandlerPopUpFile(*tag);
}

void HandlerPopUpFile(Int tag)
{
    switch (tag) {
    case 1: TMAIN_Module::open("multi-arrangement-save", Declaration_Module::CUR_SetNo); break;
    case 2: TMAIN_Module::open("multi-arrangement-load", Declaration_Module::CUR_SetNo); break;
    case 3: selectInitialMulti(); break;
    default: break;
    }
}

void PopUpZoneEdit(Int zone, Int x, Int y)
{
    const auto tag = run(zoneEditItems(zone, zoneCount(), Copy_Module::Copy_Zone.empty()), x, y);
    if (!tag || *tag == 0)
        return;
    HandlerPopUp_ZoneEdit(zone, *tag);
    // Any item chosen marks the multi changed, a copy too: leaving multi mode offers to save it.
    Win_Manage_Module::SetupHasChanged = true;
}

void PasteZoneOnCurrent()
{
    // A clipboard that holds no zone the multi takes pastes nothing: the multi stays unchanged,
    // and leaving multi mode asks no question about a change never made.
    if (!Program_Banks_Module::MtnSET || !MainWindowSeam::pasteZone(Declaration_Module::CUR_CHANNEL))
        return;
    ZonePasted();
}

void ZonePasted()
{
    Win_Manage_Module::noteSetupEdit();
    if (Program_Banks_Module::MtnSET)
        playCopiedZone(Program_Banks_Module::MtnSET(), -1);
}

void HandlerPopUp_ZoneEdit(Int zone, Int tag)
{
    switch (tag) {
    case 700:
        noDump();
        MainWindowSeam::copyZone(zone);
        return;
    case 1200:
        // A zone on the clipboard is pasted into the edit multi: without one this raises
        // (NilObjectException), as Duplicate and Remove do.
        if (!Copy_Module::Copy_Zone.empty()) {
            static_cast<void>(Program_Banks_Module::MtnSET());
            PasteZoneOnCurrent();
        }
        return;
    case 1300:
        noDump();
        TMAIN_Module::open("zone-paste-from", zone);
        Win_Manage_Module::noteSetupEdit();
        return;
    case 1000: {
        // No edit multi raises (NilObjectException), here and for Remove.
        MultiClass& m = Program_Banks_Module::MtnSET();
        m.Function_Duplicate_Zone(zone);
        Win_Manage_Module::noteSetupEdit();
        playCopiedZone(m, zone);
        showEditedZones(m);
        return;
    }
    case 900: {
        MultiClass& m = Program_Banks_Module::MtnSET();
        m.Function_Delete_Zone(zone);
        Win_Manage_Module::noteSetupEdit();
        showEditedZones(m);
        return;
    }
    default: return;
    }
}

void PopUpMIDI(Int zone, Int x, Int y)
{
    if (const auto tag = run(midiItems(), x, y); tag && *tag != 0)
        HandlerPopUpMIDI(zone, *tag);
}

void HandlerPopUpMIDI(Int, Int tag)
{
    if (tag == 1)
        MidiWindows::ShowRecR(4010, 10, 0, 0, 0);
}

std::string SelectPrgForSetup(Int zone, Int id)
{
    New_SetupModule::MLT_ZONE.ref(11, "MLT_ZONE").PutValue(0, zone, id / 128);
    New_SetupModule::MLT_ZONE.ref(12, "MLT_ZONE").PutValue(0, zone, id % 128);
    const std::string caption = Setup_Module::programText(id);
    MtnClass* store = Declaration_Module::MtnOBJ.get();
    // Off line, an ID that names no stored program (a duplicated zone's empty entry, a step onto
    // an empty slot) leaves the zone's buffer as it was, and so the program the zone's channel is
    // said to hold, its header and its button.
    const bool held = Declaration_Module::storeHoldsProgram(id);
    // (A zone outside 0-15 has raised already, with its bank.)
    if (held && zone >= 0 && zone <= 15) {
        ObjProgramClass& stored = store->Program[id];
        // The zone's edit buffer plays the zone's program (program mode gets its own back). Left
        // on the program it named before, the channel's windows would show the new program under
        // the old number, and a write of the buffer would offer the old program's place.
        Declaration_Module::CUR_Prg[std::size_t(zone)] = id;
        // The zone's bank and program went out already: the instrument's zone plays its own
        // program under the ID. A stored copy no buffer takes (said once) would leave the buffer
        // on the program it held, so the windows would show, and an edit would change, a program
        // the zone no longer plays: the buffer is read from the instrument instead, as for an ID
        // the store holds nothing under.
        if (stored.RefusedForEditBuffer(zone))
            Master_Module::readPlayedProgram(zone);
        else
            stored.Bring_Program_Obj(zone, 0);
        // The program windows of the channel name what its buffer holds now.
        ProgramSelection::shown(zone, id);
    } else if (!held && id >= 1 && zone >= 0 && zone <= 15 && !InstrumentPresence::offLine()) {
        // On line the instrument plays what it holds under the ID (a user program the store has
        // not received yet). With nothing stored to bring, the buffer would keep the program it
        // held while the zone plays another: the windows would show, and an edit would change, a
        // program that is not sounding. So the zone's channel plays that ID, and its buffer is
        // asked for what the instrument plays there (off line nothing would answer).
        Declaration_Module::CUR_Prg[std::size_t(zone)] = id;
        ProgramSelection::shown(zone, id);
        DumpReq_Module::ASK_PROGRAM_COMM(0, zone);
    }
    // An open channel mixer shows on that channel's header the program the channel holds: the
    // ID, where the buffer took it or waits for it. Off line with nothing stored under the ID the
    // buffer keeps its program, and so does the header: naming the ID, it would stand over a
    // strip whose values and edit button are those of another program.
    if (zone >= 0 && zone <= 15)
        MixerViews::zoneProgramChosen(zone, Declaration_Module::CUR_Prg[std::size_t(zone)]);
    // The zone strip's display shows the chosen program when the zone is the one it shows.
    if (zone == Declaration_Module::CUR_CHANNEL)
        SetupWin::ifOpen([id](SetupWin& w) {
            if (w.ZonePanel)
                w.ZonePanel->LCD->SetCaptions(SetupZoneCon::programCaptions(id), 0, 0);
        });
    // The main window's zone rows read the edit multi: left alone they would go on naming the
    // program the zone played before.
    MainWindowSeam::editMultiChanged();
    return caption;
}

} // namespace Setup_Menu_Module

namespace Setup_Module {

std::optional<Int> PopMenuSetupPar(Int kind, Int first, Int last, Int x, Int y)
{
    MenuTree::Node root = MenuTree::Node::submenu("");
    // An item for each value with a text, with a turn of the event loop after each value.
    platform::LoopTurns turns(nullptr);
    for (Int v = first; v <= last; ++v) {
        std::string text = Let_Setup_Label(kind, v);
        if (!text.empty())
            root.add(MenuTree::Node::leaf(std::move(text), v));
        turns.yield();
    }
    // A range with no value that has a text still pops its (empty) menu; closing it chooses nothing.
    // A dismissed menu is told apart from a choice: with 999 standing for none, the value 999 of a
    // range that holds it (the zone's MIDI bank, 0-2048) would be offered and, chosen, dropped.
    return PopupMenu::choose(root, x, y);
}

void Set_Zone_Channel(Int zone, Int channel)
{
    // The control ignores a channel outside its range 1-16.
    New_SetupModule::MLT_ZONE.ref(3, "MLT_ZONE").PutValue(0, zone, channel);
}

} // namespace Setup_Module
