#include "app/mainwin/BankLists.h"

#include "platform/Exceptions.h"
#include "app/CommandModule.h"
#include "model/Declaration_Module.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "app/Program_Banks_Menus.h"
#include "model/Program_Banks_Module.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/Write_Module.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/shell/ProgramReplace.h"
#include "model/Win_Manage_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "platform/Dialogs.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"
#include "platform/EventLoop.h"

#include <QComboBox>

#include <algorithm>

namespace TMAIN_Module {

namespace D = Declaration_Module;

namespace {

constexpr Int kLastId = MtnClass::kSlots - 1; // 8191

// The fillers build a list whole before the grid gets it, and give the event loop a turn after
// every ID they look at and every ID they put in, so the windows stay drawn while a long list is
// made.
IdNames scanned(Int typeCode, Int first, platform::LongLoop& turns)
{
    return D::MtnOBJ ? StoredObjectLists::stored(*D::MtnOBJ, typeCode, first, kLastId, &turns) : IdNames{};
}

std::vector<Int> idsOf(const IdNames& rows, platform::LongLoop& turns) { return StoredObjectLists::gridIds(rows, &turns); }

// A view chosen with the view frame's buttons: the rows alone, without a heading, none of them
// current, scrolled to the top.
void listOrganised(BankCont& bank, const IdNames& rows, platform::LongLoop& turns)
{
    bank.PRGGrid->ChangeMode(1, idsOf(rows, turns), Int(rows.size()), "");
}

void listMultis(BankCont& bank, const IdNames& rows, platform::LongLoop& turns)
{
    bank.SpGrid->ChangeMode(1, idsOf(rows, turns), Int(rows.size()), "");
}

constexpr Int kProgram = ObjProgramClass::kKind.typeCode;
constexpr Int kMulti = ObjMultiClass::kKind.typeCode;

} // namespace

void BOrgClick_prg(BankCont& bank, Int code)
{
    bank.FrameView_prg->hideSearch();
    QvrPrgGridControl& grid = *bank.PRGGrid;
    platform::LongLoop turns;
    switch (code) {
    case 1: {
        IdNames rows;
        if (grid.ModeX == 1) {
            for (Int r = 0; r < grid.getRows() && r < Int(grid.UAU.size()); ++r) {
                const Int id = grid.UAU[std::size_t(r)];
                if (id >= 1 && id <= kLastId && D::MtnOBJ->Program[std::size_t(id)].OK())
                    rows.emplace_back(id, D::MtnOBJ->Program[std::size_t(id)].Name());
                turns.yield();
            }
        } else if (grid.ModeX == 0) {
            rows = scanned(kProgram, 1, turns);
        }
        // A list of any other kind gives no program to sort: the list shows none.
        sortByName(rows);
        listOrganised(bank, rows, turns);
        break;
    }
    case 2:
        listOrganised(bank, scanned(kProgram, 1, turns), turns);
        break;
    case 3:
    case 4:
        if (grid.ModeX != 0)
            grid.ChangeMode(0, {}, kLastId, "");
        bank.FrameView_prg->prepareSearch(D::MtnOBJ.get(), ObjProgramClass::kKind.typeCode, code == 4);
        break;
    default:
        break;
    }
}

void Org_User_Prg(BankCont& bank)
{
    bank.FrameView_prg->hideSearch();
    platform::LongLoop turns;
    listOrganised(bank, scanned(kProgram, 4096, turns), turns);
}

bool ListWrittenUserPrograms(BankCont& bank)
{
    if (storedPrograms(4096, kLastId).empty())
        return false;
    Org_User_Prg(bank);
    return true;
}

void AllPrograms(BankCont& bank)
{
    bank.FrameView_prg->hideSearch();
    bank.PRGGrid->ChangeMode(0, {}, kLastId, "");
}

void FillList_Category(BankCont& bank, Int category)
{
    bank.FrameView_prg->hideSearch();
    // A turn of the event loop after every ID looked at.
    IdNames rows;
    if (D::MtnOBJ) {
        platform::LongLoop turns;
        rows = StoredObjectLists::programsOfCategory(*D::MtnOBJ, category, &turns);
    }
    bank.PRGGrid->ChangeMode(1, StoredObjectLists::gridIds(rows), Int(rows.size()),
                             StoredObjectLists::categoryHeading(category));
}

void Show_Search_Box_mlt(bool visible) { TMAIN::instance().BankCnt->FrameView_mlt->setSearchVisible(visible); }

void BOrgClick_mlt(BankCont& bank, Int code)
{
    Show_Search_Box_mlt(false);
    QvrGridControl& grid = *bank.SpGrid;
    platform::LongLoop turns;
    switch (code) {
    case 0:
        grid.ChangeMode(0, {}, kLastId, "");
        break;
    case 1: {
        IdNames rows = scanned(kMulti, 1, turns);
        sortByName(rows);
        listMultis(bank, rows, turns);
        break;
    }
    case 2:
        listMultis(bank, scanned(kMulti, 1, turns), turns);
        break;
    case 3:
    case 4:
        if (grid.ModeX != 0)
            grid.ChangeMode(0, {}, kLastId, "");
        bank.FrameView_mlt->prepareSearch(D::MtnOBJ.get(), ObjMultiClass::kKind.typeCode, code == 4);
        break;
    case 5:
        Org_User_Mlt(bank);
        break;
    default:
        break;
    }
}

// The user view leaves the search box as it stands (a view code put it away before).
void Org_User_Mlt(BankCont& bank)
{
    platform::LongLoop turns;
    listMultis(bank, scanned(kMulti, 4096, turns), turns);
}

std::vector<Int> ChannelsWithUnsavedEdits()
{
    std::vector<Int> channels;
    for (Int ch = 0; ch < 16; ++ch)
        if (const auto& edit = Program_Banks_Module::MtnEDIT[std::size_t(ch)]; edit && edit->UnsavedEdits)
            channels.push_back(ch);
    return channels;
}

bool Select_Program(Int channel, Int id)
{
    // A channel outside 0..15 has no program entry: the index error, before anything is sent.
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("no program entry for channel " + std::to_string(channel));
    // An ID past the last has no stored program: told to play it, the instrument would play a
    // program the editor has nothing of (and the store would be read past its end). ID 0 names
    // no program either: the instrument numbers its programs from 1 and has none to play there,
    // while the channel's program would read 0, which every list takes for "none chosen" (and in
    // a dump request 0 names the edit buffer, not a stored program).
    if (id < 1 || id > kLastId)
        return false;
    // In multi mode the channel is a zone: its program is the edit multi's, changed by the zone's
    // own road (which asks, stores, sends and shows it like any zone edit).
    if (Win_Manage_Module::Mtn_Mode == 1) {
        if (!New_SetupModule::putZoneProgram(channel, id))
            return false;
        CommandModule::Loaded_PN = true;
        return true;
    }
    // Off line the store is all there is: an ID it holds no program under has nothing to play,
    // and the channel keeps its program (the lists show what still plays).
    const bool stored = !D::MtnOBJ || D::MtnOBJ->Program[std::size_t(id)].OK();
    if (InstrumentPresence::offLine() && !stored)
        return false;
    if (!ProgramReplace::mayReplace(channel))
        return false;
    // The instrument now plays the stored program on that channel: the channel's edit buffer
    // takes the same program, so an edit starts from what sounds, and its summary is asked for.
    // On line the instrument plays what it holds under an ID the store holds no program under
    // (a user program not received yet): the channel's buffer is asked for what the instrument
    // plays there and takes it, as a zone's does.
    Master_Module::COM_ChangeProgram(channel, id);
    if (channel != D::CUR_CHANNEL)
        Mtn_Program_Setup_Module::Select_Prg_Program(channel, id);
    Master_Module::takePlayedProgram(channel, id);
    CommandModule::Loaded_PN = true;
    return true;
}

bool Select_Setup(Int id)
{
    if (id < 1 || id > kLastId)
        return false;
    if (D::MtnOBJ) {
        if (const std::string refusal = D::MtnOBJ->Multi.at(id).pickRefusal(id); !refusal.empty()) {
            platform::messageBox(refusal);
            return false;
        }
    }
    D::CUR_MULTI = id;
    Master_Module::COM_ChangeSetup(id);
    // The instrument's own base and summary of the multi follow it into the edit multi and the
    // zone strip.
    DumpReq_Module::ASK_SETUP_BASE(id);
    DumpReq_Module::ASK_SUMMARY_SETUP(id);
    // The zones' programs come into the edit buffers they play in.
    Mtn_Program_Setup_Module::showZonePrograms();
    return true;
}

bool Select_ProgramChannel(Int channel)
{
    if (channel < 0 || channel > 15)
        return false;
    Mtn_Program_Setup_Module::Select_Prg_Channel(channel);
    return true;
}

void RefreshLists(Int kind)
{
    TMAIN::ifOpen([kind](TMAIN& w) {
        BankCont& bank = *w.BankCnt;
        // The user-bank receive (kind 1) repaints the program list too: started from that list's
        // own menu, it would otherwise go on showing the names from before the receive.
        if (kind == 1 || kind == 3) {
            // The list shows what came; its heading (the current channel) and its current row
            // stay as they were.
            QvrPrgGridControl& grid = *bank.PRGGrid;
            if (grid.ModeX == 1) {
                const std::string heading = grid.Heading;
                const Int current = grid.GetValue();
                BOrgClick_prg(bank, 2);
                grid.Heading = heading;
                if (current > 0)
                    grid.SetValue(current, false);
            }
            grid.reDraw(false);
        } else if (kind == 8) {
            // A list view is what was stored when it was chosen: the view stays as it is (an
            // A...Z or USER list is not turned into another), its rows show the names as the
            // store now holds them.
            bank.SpGrid->reDraw(false);
        }
    });
}

void PRGGridPop_prg(BankCont& bank, Int id, Int column, Int x, Int y)
{
    if (id < 1 || id > kLastId)
        return;
    if (column != 3) {
        Menu_Module::PopUpPrgInBank(id, x, y);
        return;
    }
    const Int category = Program_Banks_Module::PopProgramCatMain(x, y);
    if (category < 0)
        return;
    Write_Module::Change_ProgCatMRom(id, category);
    bank.PRGGrid->reDraw(false);
}

std::vector<Int> bankIds(Int bank)
{
    std::vector<Int> ids;
    if (bank == 33) {
        for (Int id = 951; id <= 958; ++id)
            ids.push_back(id);
        return ids;
    }
    const Int first = bank == 32 ? 4096 : bank * 128 + 1;
    for (Int id = first; id < first + 128; ++id)
        if (id >= 1 && id <= kLastId)
            ids.push_back(id);
    return ids;
}

std::string bankHeading(Int bank) { return bank == 33 ? "GM Drum Kits" : Program_Banks_Module::BankNameLG(bank); }

void BBankClick_prg(BankCont& bank, Int number)
{
    bank.FrameView_prg->hideSearch();
    const std::vector<Int> ids = bankIds(number);
    std::vector<Int> list{0}; // the grid skips entry 0
    {
        // A turn of the event loop after every ID put in.
        platform::LongLoop turns;
        for (Int id : ids) {
            list.push_back(id);
            turns.yield();
        }
    }
    bank.PRGGrid->ChangeMode(1, list, Int(ids.size()), bankHeading(number));
    const auto channel = std::size_t(std::clamp<Int>(D::CUR_CHANNEL, 0, 15));
    if (D::CUR_Prg[channel] == 0)
        D::CUR_Prg[channel] = 1;
    Int first = 0;
    if (number >= 0 && number <= 19)
        first = number * 128 + 1;
    else if (number == 32)
        first = 4096;
    else if (number == 33)
        first = 951;
    else if (number == 25)
        first = 3200;
    if (first == 0)
        return;
    // Kept edits keep their program, and the list shows what still plays.
    Select_Program(D::CUR_CHANNEL, first);
    bank.PRGGrid->SetValue(D::CUR_Prg[channel], false);
}

void ResizeGrids_mlt(BankCont& bank)
{
    bank.SpGrid->ResizeMe(bank.height() - bank.SpGrid->y() - 5, bank.SpGrid->width());
    const int h = bank.SpGrid->y() + bank.SpGrid->height() - bank.ZoneArr->y() + 10;
    bank.ZoneArr->resize(bank.ZoneArr->width(), std::max(0, h));
}

void ResizeGrids_prg(BankCont& bank)
{
    bank.PRGGrid->ResizeMe(bank.height() - bank.PRGGrid->y() - 5, bank.PRGGrid->width());
}

} // namespace TMAIN_Module
