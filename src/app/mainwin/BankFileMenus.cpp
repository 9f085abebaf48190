/*
 * Builds the File and MIDI menus of the program and multi banks and carries out the command picked
 * from them. A pop-up shows its rows through chooseFrom, gets back the tag of the chosen row and
 * passes it to a handler, which switches on it. The handlers open a transfer or loader window, or
 * call the bank file routines. They keep no state of their own: the current channel, program and
 * multi are read from Declaration_Module. installBankMenus registers the pop-ups and the
 * arrangement file commands as named openers, so it has to run before an opener is asked for by
 * name.
 */
#include "app/mainwin/BankFileMenus.h"

#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/MainFunctions.h"
#include "app/mainwin/MultiBankMenu.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_TRN.h"
#include "files/BankLoaders.h"
#include "files/BankWriters.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/Program_Banks_Module.h"

#include <algorithm>

namespace Menu_Module {

namespace D = Declaration_Module;

namespace {

constexpr Int kLastId = MtnClass::kSlots - 1;
// Receive and send take the same kind code, and RefreshLists goes by these numbers too: 1 repaints
// the program list, 8 the multi list.
constexpr Int kUserPrograms = 1; // bulk-transfer kinds
constexpr Int kMultis = 8;

void runPrograms(Int bank, const std::vector<MenuItem>& items, Int x, Int y)
{
    // Tag 0, which the separator row also carries, runs no command.
    const Int tag = chooseFrom(items, x, y, false);
    if (tag != 0)
        HandlerPopUpBank(bank, tag);
}

} // namespace

std::vector<MenuItem> programFileItems()
{
    return {{"Load User Program Data ", 500}, {"Save User Program Data ", 600}, {"-", 0}, {"Program Object Loader ", 900}};
}

std::vector<MenuItem> programMidiItems() { return {{"Receive USER programs ", 200}, {"Send USER programs ", 300}}; }

void PopUpPrgFile(Int bank, Int x, Int y) { runPrograms(bank, programFileItems(), x, y); }
void PopUpPrgMIDI(Int bank, Int x, Int y) { runPrograms(bank, programMidiItems(), x, y); }

std::string suggestedBankName(Int bank) { return Program_Banks_Module::BankNameLG(bank); }

void HandlerPopUpBank(Int bank, Int tag)
{
    switch (tag) {
    case 200: M_REC::instance().ShowMe(kUserPrograms); break;
    case 300: M_TRN::instance().ShowMe(kUserPrograms); break;
    case 500: Mtn_File_Module::LoadTo_Bank_Program_USER(true, "", true); break;
    case 600: Mtn_File_Module::Save_Bank_Program_USER(true, suggestedBankName(bank)); break;
    case 700: InitializeProgramBank(bank); break;
    // The program loader on the current channel's program, with the objects it depends on.
    case 900: {
        // The clamp keeps the array index below within the 16 channels: a channel of -1 gives 0.
        const Int channel = std::clamp<Int>(D::CUR_CHANNEL, 0, 15);
        TMAIN_Module::open("program-loader", channel, D::CUR_Prg[std::size_t(channel)]);
        break;
    }
    default: break;
    }
}

void InitializeProgramBank(Int bank)
{
    if (!D::MtnOBJ || bank < 0)
        return;
    const Int first = 128 * bank + 1;
    // The cap keeps the last bank inside the store: bank 63 starts at 8065 and would end at 8192,
    // but stops at 8191. From bank 64 on, first lies past last and nothing is cleared.
    const Int last = std::min<Int>(128 * bank + 128, kLastId);
    for (Int id = first; id <= last; ++id)
        D::MtnOBJ->Program.clear(id);
    TMAIN::ifOpen([](TMAIN& main) { main.BankCnt->PRGGrid->PaintMe(); });
}

std::vector<MenuItem> multiFileItems()
{
    return {{"Load Multi User Data", 5}, {"Save Multi User Data", 6}, {"-", 0},
            {"Load/Write Multi Arrangement from File", 4}, {"Save Multi Arrangement As...", 3}};
}

std::vector<MenuItem> multiMidiItems() { return {{"Receive Multi All  Data", 2}, {"-", 0}, {"Send Multi All Data ", 3}}; }

void PopUpSetupFile(Int x, Int y)
{
    // Taken before the menu is shown, so an arrangement command acts on the multi that was current
    // when the menu was asked for.
    const Int current = D::CUR_SetNo;
    const Int tag = chooseFrom(multiFileItems(), x, y, false);
    // The arrangement items go through the multi loader, as the multi's own menu does.
    if (tag == 3 || tag == 4)
        HandlerPopUpSetupInBank(tag, current);
    else if (tag == 5 || tag == 6)
        HandlerPopUpSetupBank(tag);
}

void PopUpSetupMIDI(Int x, Int y)
{
    // Tag 3 means send here but save arrangement in the File menu, so the two menus need their
    // separate routing.
    const Int tag = chooseFrom(multiMidiItems(), x, y, false);
    if (tag != 0)
        HandlerPopUpSetupBank(tag);
}

void HandlerPopUpSetupBank(Int tag)
{
    switch (tag) {
    case 2: M_REC::instance().ShowMe(kMultis); break;
    case 3: M_TRN::instance().ShowMe(kMultis); break;
    case 5: Mtn_File_Module::LoadTo_Bank_Setup(true, "", true); break;
    case 6: Mtn_File_Module::Save_Bank_Obj(15, true, ""); break;
    case 7: InitializeSetupBank(); break;
    // The multi loader on the current multi (no menu item offers it; the loader's own callers do).
    case 8: TMAIN_Module::open("multi-loader", D::CUR_SetNo, 0); break;
    default: break;
    }
}

void InitializeSetupBank()
{
    if (!D::MtnOBJ)
        return;
    for (Int id = 1; id <= kLastId; ++id)
        D::MtnOBJ->Multi.clear(id);
    TMAIN::ifOpen([](TMAIN& main) { main.BankCnt->SpGrid->PaintMe(); });
}

void installBankMenus()
{
    // Worked out at each call, so a menu gets the bank of the program current when it opens:
    // program 300 gives bank 2.
    auto bank = [] { return D::CUR_Prg[std::size_t(std::clamp<Int>(D::CUR_CHANNEL, 0, 15))] / 128; };
    TMAIN_Module::setOpener("file-program", [bank](Int x, Int y) { PopUpPrgFile(bank(), x, y); });
    TMAIN_Module::setOpener("midi-program", [bank](Int x, Int y) { PopUpPrgMIDI(bank(), x, y); });
    TMAIN_Module::setOpener("file-multi", [](Int x, Int y) { PopUpSetupFile(x, y); });
    TMAIN_Module::setOpener("midi-multi", [](Int x, Int y) { PopUpSetupMIDI(x, y); });
    // A program's arrangement files go through the program loader: saved after it gathered the
    // program from the instrument, loaded after "Select Loading Mode".
    TMAIN_Module::setOpener("program-file-save", [](Int id, Int channel) {
        // An ID outside the store is dropped without a message, while a channel out of range is
        // moved to the nearest valid one.
        if (id >= 1 && id <= kLastId)
            ProgramLoader::instance().SaveProgram(id, std::clamp<Int>(channel, 0, 15));
    });
    TMAIN_Module::setOpener("program-file-load", [](Int id, Int channel) {
        if (id >= 1 && id <= kLastId)
            ProgramLoader::instance().LoadProgram(id, std::clamp<Int>(channel, 0, 15));
    });
}

} // namespace Menu_Module
