#pragma once
// The multi window's menus ("File", "Edit" for the zone, "MIDI"), the value menus of setup
// parameters, and the program choice of a zone. Menus are built afresh each time they open, as
// item lists; a chosen item's tag goes to the menu's handler, and a closed menu does nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Setup_Menu_Module {

using Int = int64_t;

struct Item {
    std::string caption; // "-" is a separator
    Int tag = 0;
    bool enabled = true;
    bool operator==(const Item&) const = default;
};

std::vector<Item> fileItems(const std::string& multiName);
// The zone-edit items for zone (0-based) of a multi with zoneCount zones.
std::vector<Item> zoneEditItems(Int zone, Int zoneCount, bool clipboardEmpty);
std::vector<Item> midiItems();

// Shows items as a pop-up at the screen point; the chosen enabled item's tag, or nothing.
std::optional<Int> run(const std::vector<Item>& items, Int x, Int y);
// Replaces the pop-up in tests; an empty function restores it.
using Runner = std::function<std::optional<Int>(const std::vector<Item>& items, Int x, Int y)>;
void setRunner(Runner runner);

void PopUpFile(Int zone, Int x, Int y);
void HandlerPopUpFile(Int tag);
void PopUpZoneEdit(Int zone, Int x, Int y);
void HandlerPopUp_ZoneEdit(Int zone, Int tag);
// The clipboard's zone pasted onto the current zone (the zone menu's "Paste Zone", Edit > Paste
// with the multi window in front): the multi counts as changed, and the zone plays the program
// the pasted zone names, as a duplicated zone does.
void PasteZoneOnCurrent();
// The current zone of the edit multi took a pasted zone (from the clipboard, from a stored multi):
// the multi counts as changed, and the zone plays the program the pasted zone names.
void ZonePasted();
void PopUpMIDI(Int zone, Int x, Int y);
void HandlerPopUpMIDI(Int zone, Int tag);

// Program `id` becomes the zone's program: its bank and number go through the zone's "MIDI Bank"
// and "MIDI Program" controls (stored, sent, shown), the stored program into the zone's edit
// buffer. The text shown for it: the ID, three blanks and the name.
std::string SelectPrgForSetup(Int zone, Int id);

} // namespace Setup_Menu_Module

namespace Setup_Module {

using Int = int64_t;

// The value menu of a setup parameter: every value first..last with a text; the chosen value, or
// nothing when the menu was closed (every value, 999 too, can be chosen). A range without a
// value that has a text pops an empty menu.
std::optional<Int> PopMenuSetupPar(Int kind, Int first, Int last, Int x, Int y);
// The zone's MIDI channel (1-16) as if the user had changed its "Channel"; others do nothing.
void Set_Zone_Channel(Int zone, Int channel);

} // namespace Setup_Module
