#pragma once
// The layer command menus (File, Edit, MIDI, the layer tile's menu, sync, add layer): each is a
// list of entries built afresh (kept apart from showing, so its content is tested without a
// screen), shown at a screen point, and the chosen value handed to its handler. Handlers are
// plain functions, so other windows run the same commands without the menu.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Layer_Menu_Module {

using Int = int64_t;

// One menu entry. A separator has the text "-" and no value; an entry without a value (or 0)
// keeps its place but runs nothing.
struct Entry {
    std::string text;
    Int value = 0;
    bool enabled = true;
    bool checked = false;
    bool checkable = false;
    bool separator() const { return text == "-"; }
    bool operator==(const Entry&) const = default;
};
using Menu = std::vector<Entry>;

Menu FileMenu(Int layer);
Menu EditMenu(Int layer);
Menu MIDIMenu(Int layer);
Menu OneLayerMenu(Int layer);
Menu SyncMenu();
Menu AddMenu();

// Shows the entries and gives the chosen entry's value; nothing when dismissed.
std::optional<Int> Choose(const Menu& menu, Int x, Int y);
// Replaces the showing in tests; an empty function restores it.
using Chooser = std::function<std::optional<Int>(const Menu& menu, Int x, Int y)>;
void setChooser(Chooser chooser);

void PopUpFile(Int channel, Int layer, Int x, Int y);
void PopUpEdit(Int channel, Int layer, Int x, Int y);
void PopUpMIDI(Int channel, Int layer, Int x, Int y);
void PopOneLayer(Int layer, Int x, Int y);
void PopUpSync(Int x, Int y);
void PopUpAdd(Int channel, Int x, Int y);

void HandlerPopUpFile(Int channel, Int layer, Int value);
void HandlerPopUpLayerEdit(Int channel, Int layer, Int value);
void HandlerPopUpMIDI(Int channel, Int layer, Int value);
void HandlerPopUpOne(Int channel, Int layer, Int value);
void HandlerPopUpSync(Int value);
void HandlerPopUpAdd(Int channel, Int value);

// The layer clipboard entry of a layer: its name in 20 bytes, "D_a_t_a-->", image, "<--D_a_t_a".
std::string ClipboardEntry(const std::string& name, const std::string& image);
// Pastes the clipboard layer into the layer: only a whole, well-formed layer image is sent
// (anything else is refused with a message and nothing is sent). True when it was sent.
bool PasteLayer(Int channel, Int layer);

// The commands that belong to the layer commands of the program window (adding, removing,
// duplicating, initialising layers, the paste-from and import windows); unset ones do nothing.
struct Commands {
    std::function<void(Int channel, const std::string& image)> insertLayer;   // appended as last layer
    std::function<void(Int channel, Int layer)> removeLayer;
    std::function<void(Int channel, Int layer)> duplicateLayer;
    std::function<void(Int channel, Int layer)> initialiseLayer;
    std::function<void(Int channel, Int layer)> pasteFrom;                    // the paste-from window
    std::function<void(Int channel)> addStandardLayer;
    std::function<void(Int channel)> addFMLayer;
};
Commands& commands();

// Sync flags of layers 0..32 and the sync state (only the layer window's SYNC colour reads it).
extern bool SyncLayON[33];
extern bool SyncLayer;

// Connects the layer window's buttons with these menus and the layer file loader with the
// layer sender; run once at start-up.
void install();

} // namespace Layer_Menu_Module
