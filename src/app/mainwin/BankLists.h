#pragma once
// What the bank browser's lists show and what their clicks do: the program views (found,
// A...Z, user range, one category, all), the multi views, the searches, the program and multi
// selection on the instrument, the list's context menu and the height fitting.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class BankCont;

namespace TMAIN_Module {

using Int = int64_t;
using IdNames = std::vector<std::pair<Int, std::string>>;

// Stored programs / multis with an ID in [first, last], ascending ID.
IdNames storedPrograms(Int first, Int last);
IdNames storedMultis(Int first, Int last);
// Sorted by name, letter case not counted, equal names in the order given.
void sortByName(IdNames& rows);

// Program view codes: 1 A...Z, 2 Found, 3 By Name, 4 By ID; any other hides the search box.
void BOrgClick_prg(BankCont& bank, Int code);
void Org_User_Prg(BankCont& bank);
void AllPrograms(BankCont& bank);
// Main category 1-13, or 14 for the FM programs.
void FillList_Category(BankCont& bank, Int category);
// Multi view codes: 0 All Multis, 1 A...Z, 2 Found, 3 By Name, 4 By ID.
void BOrgClick_mlt(BankCont& bank, Int code);
void Org_User_Mlt(BankCont& bank);

// Program id (1-8191) on MIDI channel 0-15 of the instrument; anything else is refused.
bool Select_Program(Int channel, Int id);
// Multi id (1-8191) becomes current on the instrument; 0 and IDs outside the store are refused.
bool Select_Setup(Int id);
// Channel 0-15 becomes current.
bool Select_ProgramChannel(Int channel);

// The program list's context menu: the category menu on column 3 writes the chosen category.
void PRGGridPop_prg(BankCont& bank, Int id, Int column, Int x, Int y);

// After objects of a kind arrived from the instrument (bulk receive kinds 1 and 3 programs, 8
// multis): the open main window lists them. A list of chosen rows is listed again with every
// stored object; the list of all IDs is only repainted.
void RefreshLists(Int kind);

// Fits the lists to the browser's height (whole rows) and the zone strip to the multi list.
void ResizeGrids_prg(BankCont& bank);
void ResizeGrids_mlt(BankCont& bank);

} // namespace TMAIN_Module
