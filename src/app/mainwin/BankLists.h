#pragma once
// What the bank browser's lists show and what their clicks do: the program views (found,
// A...Z, user range, one category, all), the multi views, the searches, the program and multi
// selection on the instrument, the list's context menu and the height fitting.
#include "editors/shell/StoredLists.h"

#include <cstdint>
#include <string>
#include <vector>

class BankCont;

namespace TMAIN_Module {

using Int = int64_t;

// Program view codes: 1 A...Z, 2 Found, 3 By Name, 4 By ID; any other hides the search box.
void BOrgClick_prg(BankCont& bank, Int code);
void Org_User_Prg(BankCont& bank);
// The USER view after a write, when it holds a program; the list keeps its view otherwise (a
// write still on its way or refused must not leave an empty list behind). True when shown.
bool ListWrittenUserPrograms(BankCont& bank);
void AllPrograms(BankCont& bank);
// Main category 1-13, or 14 for the FM programs.
void FillList_Category(BankCont& bank, Int category);
// Multi view codes: 0 All Multis, 1 A...Z, 2 Found, 3 By Name, 4 By ID.
void BOrgClick_mlt(BankCont& bank, Int code);
// Shows or hides the multi search box of the main window's multi view frame, nothing else.
void Show_Search_Box_mlt(bool visible);
void Org_User_Mlt(BankCont& bank);

// Program id (1-8191) on MIDI channel 0-15 of the instrument; anything else is refused. While
// the channel's edit buffer holds unsaved edits it first asks whether they may go
// (ProgramReplace::mayReplace); kept edits keep the program and answer false.
bool Select_Program(Int channel, Int id);
// The channels whose edit buffers hold unsaved edits, lowest first.
std::vector<Int> ChannelsWithUnsavedEdits();
// Multi id (1-8191) becomes current on the instrument, which is asked for its base and summary;
// 0 and IDs outside the store are refused.
bool Select_Setup(Int id);
// Channel 0-15 becomes current.
bool Select_ProgramChannel(Int channel);

// The program list's context menu: the program's bank menu on the ID, icon and name columns,
// the category menu on column 3 (it writes the chosen category).
void PRGGridPop_prg(BankCont& bank, Int id, Int column, Int x, Int y);

// After objects of a kind arrived from the instrument (bulk receive kinds 1 and 3 programs, 8
// multis): the open main window lists them. A list of chosen rows is listed again with every
// stored object; the list of all IDs is only repainted.
void RefreshLists(Int kind);

// The IDs of a program bank, ascending, whether or not a program is stored under them: banks
// 0-31 and 34 on 128 IDs from bank x 128 + 1, bank 32 the first 128 user IDs from 4096, bank 33
// the eight GM drum kits 951-958; IDs outside 1-8191 are left out. The heading goes with them.
std::vector<Int> bankIds(Int bank);
std::string bankHeading(Int bank);
// The bank view: the bank's IDs in the program list, and the bank's first program (banks 0-19,
// 32 and 33) made current on the current channel.
void BBankClick_prg(BankCont& bank, Int number);

// Fits the lists to the browser's height (whole rows) and the zone strip to the multi list.
void ResizeGrids_prg(BankCont& bank);
void ResizeGrids_mlt(BankCont& bank);

} // namespace TMAIN_Module
