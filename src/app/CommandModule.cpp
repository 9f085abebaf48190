#include "app/CommandModule.h"

#include "platform/Exceptions.h"
#include "app/App.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "controls/ControlHost.h"
#include "editors/setup/SetupPageHooks.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/layer/LAYR.h"
#include "editors/program/PrgCOMM.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/Win_Manage_Module.h"
#include "editors/ccseq/CCSSelect.h"
#include "editors/keymap/KeyMSel.h"
#include "editors/midi/M_REC.h"
#include "editors/select/ArpSelect.h"
#include "editors/select/FXSelect.h"
#include "editors/select/PatternSelectors.h"
#include "editors/select/SongSelect.h"
#include "controls/QvrGridBase.h"
#include "midi/NRPN_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ProgramSelection.h"

namespace CommandModule {

namespace D = Declaration_Module;

bool Loaded_PN = false;

namespace {

bool validChannel(Int channel) { return channel >= 0 && channel < 16; }

MtnProgClass* editBuffer(Int channel)
{
    if (channel < 0 || channel > 16)
        return nullptr;
    auto& ref = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    return ref ? ref.get() : nullptr;
}

bool organOn(Int channel) { return validChannel(channel) && D::Zuv_MODE[static_cast<std::size_t>(channel)]; }

// The end of a bank receive: the lists that show the received kind, each only while its window
// is open (the key map selector has nothing to redraw).
void refreshAfterReceive(Int kind)
{
    TMAIN_Module::RefreshLists(kind);
    auto redraw = [](ObjectSelector& w) {
        if (w.List)
            w.List->reDraw(false);
    };
    switch (kind) {
    case 13: FXSelect::ifOpen([](FXSelect& w) { w.GridShow_Type(ObjectSelector::kAll); }); break;
    case 405: SongSelect::ifOpen(redraw); break;
    case 455: PatShiftEdit::ifOpen(redraw); break;
    case 465: PatVelEdit::ifOpen(redraw); break;
    case 475: PatIntEdit::ifOpen(redraw); break;
    case 480: KeyMSel::ifOpen([](KeyMSel& w) { w.UpdateList(); }); break;
    case 4555: ArpSelect::ifOpen(redraw); break;
    case 4775: CCSSelect::ifOpen(redraw); break;
    default: break;
    }
}

} // namespace

void Select_ProgramChannel(Int channel)
{
    if (!TMAIN_Module::Select_ProgramChannel(channel))
        return;
    // The instrument changed the channel's program while another channel was shown: taken now,
    // as a change on the shown channel is (asked over unsaved edits).
    if (const auto played = InstrumentPresence::playedWhileNotShown(std::size_t(channel));
        played && Win_Manage_Module::Mtn_Mode == 0) {
        if (ReceiveHooks::playedOverEdits(channel, *played))
            return;
        ProgramSelection::Select_Prg_Program(channel, *played);
        Master_Module::takePlayedProgram(channel, *played);
        return;
    }
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

bool Select_Program(Int channel, Int id)
{
    return TMAIN_Module::Select_Program(channel, id);
}

void Request_PRG_COM(Int)
{
    DumpReq_Module::ASK_PROGRAM_COMM(0, D::CUR_CHANNEL);
    DumpReq_Module::ASK_SUMMARY_PROGRAM(0, D::CUR_CHANNEL);
}

void Edit_Program(Int channel, bool show)
{
    // A channel outside 0..15 has no edit buffer or program entry to open: the index error.
    if (!validChannel(channel))
        throw platform::OutOfBoundsException("no channel " + std::to_string(channel));
    if (channel != D::CUR_CHANNEL)
        Select_ProgramChannel(channel);
    // The first edit of a run shows the program the channel plays: asking for it changes
    // nothing on the instrument, where a program change would replace its edit buffer. Once
    // asked, the program counts as known, so later openings do not ask again.
    if (!Loaded_PN) {
        Request_PRG_COM(D::CUR_CHANNEL);
        Loaded_PN = true;
    }
    const Int ch = D::CUR_CHANNEL;
    MtnProgClass* program = editBuffer(ch);
    if (!show) {
        if (App::exists())
            App::instance().FRM_FunctionSet(organOn(ch) ? 102 : 100);
        if (organOn(ch))
            DumpReq_Module::ASK_PROGRAM_COMM(0, ch);
        else
            Request_PRG_COM(ch);
        NRPN_Module::NRPN_1 = 0;
        if (program)
            program->Bring_Program(ch);
        return;
    }
    // The window's panels in sight are drawn once, with the program in place.
    ControlHost::RepaintBatch batch(true);
    if (organOn(ch)) {
        // The standard program's windows, open, are closed by the organ program's display below.
        D::CUR_LAYER = 0;
        TMAIN_Module::open("edit-organ");
    } else {
        PrgCOMM& w = PrgCOMM::instance();
        w.show();
        w.raise();
        w.activateWindow();
    }
    if (program)
        program->Bring_Program(ch);
}

void Edit_Layer(Int channel, Int layer, bool show)
{
    // An organ program on the current channel: the layer window stands aside, hidden and still
    // open (the organ program's display closes it; opened on a standard program, it shows again).
    if (organOn(D::CUR_CHANNEL)) {
        LAYR::ifOpen([](LAYR& w) { w.hide(); });
        return;
    }
    if (D::ALG_Win == 1)
        return;
    // A channel outside 0..15 has no edit buffer: the index error, before anything changes.
    if (!validChannel(channel))
        throw platform::OutOfBoundsException("no channel " + std::to_string(channel));
    if (channel != D::CUR_CHANNEL)
        Select_ProgramChannel(channel);
    MtnProgClass* program = editBuffer(D::CUR_CHANNEL);
    // A layer the program does not have is not made current: every window would name it, and
    // its edits would go to a layer the instrument's program lacks.
    if (layer < 0 || (program && layer >= std::max<Int>(program->ProgramLayerNo, 1)))
        return;
    D::CUR_LAYER = layer;
    if (show) {
        // The window's pages in sight are drawn once, with the layer in place.
        ControlHost::RepaintBatch batch(true);
        LAYR& w = LAYR::instance();
        w.show();
        w.raise();
        // Its activation sets the window up for the layer and asks for it; meanwhile (and off
        // line) the window shows the layer the edit buffer holds.
        w.activateWindow();
        if (program)
            program->Display_Layer(D::CUR_CHANNEL, layer);
    } else {
        if (LAYR::isOpen()) {
            // The window takes the layer as an activation would, but the request waits for the
            // timer, so stepping through the layers asks for the last of them once.
            LAYR& w = LAYR::instance();
            const bool noDump = w.NoDump;
            w.NoDump = true;
            w.Event_Activate();
            w.NoDump = noDump;
        } else {
            NRPN_Module::NRPN_1 = 0;
            if (App::exists())
                App::instance().FRM_FunctionSet(101);
        }
        ClockWin::instance().LayerSelected();
    }
    LAYR::ifOpen([](LAYR& w) { w.UpdateLR(); });
}

void install()
{
    Loaded_PN = false; // a new run has selected nothing yet
    TMAIN_Module::setOpener("edit-program", [](Int, Int) { Edit_Program(D::CUR_CHANNEL, true); });
    PrgCOMM::editLayer() = [](Int channel, Int layer) { Edit_Layer(channel, layer, true); };
    LAYR::hooks().editLayer = [](Int channel, Int layer) { Edit_Layer(channel, layer, false); };
    M_REC::ListRefresh() = [](Int kind) { refreshAfterReceive(kind); };
    // The zone chosen in the multi window is the one multi mode comes back to.
    // The windows that show the current zone's program follow it.
    New_SetupModule::pageHooks().zoneChosen = [](Int zone) {
        Mtn_Program_Setup_Module::zCUR_CHANNEL = zone;
        ProgramSelection::currentChannelShown();
    };
    // A multi the instrument sent whole (the multi window's receive, the instrument's panel having
    // chosen another multi): its zones play their programs, which come into their buffers, so
    // no zone's window shows and edits the program the buffer held before.
    ReceiveHooks::editMultiTakenWhole = [] { Mtn_Program_Setup_Module::showZonePrograms(); };
}

void clear()
{
    TMAIN_Module::setOpener("edit-program", nullptr);
    PrgCOMM::editLayer() = nullptr;
    LAYR::hooks().editLayer = nullptr;
    M_REC::ListRefresh() = nullptr;
    New_SetupModule::pageHooks().zoneChosen = nullptr;
    ReceiveHooks::editMultiTakenWhole = nullptr;
    Loaded_PN = false;
}

} // namespace CommandModule
