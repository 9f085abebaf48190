#pragma once
// Creation of the object model at start-up, the editor's mode change, and the channel and
// program selection that keep the main window in step with what the user plays.
#include <array>
#include <cstdint>
#include <string>

namespace Mtn_Program_Setup_Module {

using Int = int64_t;

// The current channel kept for program mode and for multi mode (the current zone); a mode
// change restores the one of the mode it enters.
extern Int pCUR_CHANNEL;
extern Int zCUR_CHANNEL;

// Makes the object model anew, in this order: the 501 FX-chain edit objects, the object store,
// the 16 program edit buffers (each channel's program set to 1), current setup 1, the master
// object, the setup edit object; then loads stored multi 1 into the setup edit object and the
// program category names. Raises on the first failure.
void InitializeMtnClass();
// Loads the program category names and hands them to the widgets.
void Category_Vor_Load();
// Switches the editor mode (0 program, 1 multi, 2 song): closes the mode's editor windows,
// stores the mode, restores the channel kept for it (and, back in program mode, each channel's
// program and edit buffer as program mode left them, its edit too; a zone's unsaved edit made in
// multi mode is kept for multi mode's return), tells the instrument and asks it for the state the main window shows. Leaving multi mode with unsaved multi edits asks first; when the
// user stays, nothing changes and the result is false.
bool Change_Mode(Int mode);
// Right after Change_Mode(1): true (once) when multi mode comes back to the instrument's own edit
// multi, the one multi mode was left on: received from the instrument whole, unchanged since and
// other than the store's copy of the current multi. The mode switch then keeps it, in the edit
// multi and on the instrument, and does not choose the stored multi again. Left with the
// musician's changes of it discarded, it comes back as the instrument gave it, and goes whole to
// the instrument (which holds the changes).
bool instrumentsMultiComesBack();
// In multi mode, after the edit multi took a multi: the edit buffer of each zone (buffer n for
// zone n, whatever MIDI channel the zone plays on) takes that zone's program from the store, so
// every window shows the zones' programs. A buffer holding unsaved edits of the zone is left as it
// is (the zone's program control asks before it takes another program); an edit program mode left
// in it gives way, kept for program mode, unless the zone plays that very program (in a place no
// zone plays it waits too, so a zone added there takes its own program); a zone's edit
// kept when multi mode was left comes back on the same multi and program. Program mode gets each
// channel's own back.
void showZonePrograms();
// The stored program under id was written over while multi mode keeps program mode's channels
// aside: each kept channel that played it, under a name the store no longer holds there, comes
// back in program mode on no stored ID (0) with the buffer it held (and the edit it held), as the
// instrument's channel goes on playing it. The main display's rename is no write-over: it renames
// the channels playing the program and leaves them their ID.
void programWrittenOver(Int id);
// Edits kept aside while the other mode plays: program mode's channels' (outside program mode),
// and the zones' edits of their programs made in multi mode (outside multi mode), which their
// mode takes back at its return. The quit question names them.
bool programModeEditsAside();
bool zoneEditsAside();
// Makes MIDI channel 0-15 current (told to the instrument in program mode); others are refused.
void Select_Prg_Channel(Int channel);
// In program mode, the channel's button (and the name display, for the current channel) name the
// program its edit buffer holds, which the channel plays.
void showChannelsBuffer(Int channel);
// Shows that a channel plays a program: name display, channel button, list row. IDs outside
// 0-8191 and channels outside 0-15 are refused before anything is read or changed.
void Select_Prg_Program(Int channel, Int id);
// The number followed by three blanks.
std::string BANKNOPROGNO(Int number);
// The five name-display captions of a stored program (number and name, main and sub category,
// layers or "-Zuv-", "FM").
std::array<std::string, 5> programCaptions(Int id);
// The same captions for the program the channel's edit buffer holds, edits and all (its name,
// categories, layers or "-Zuv-", "FM"), numbered with the channel's current program.
std::array<std::string, 5> bufferCaptions(Int channel);
// The channel button's caption for a channel and program, as the selection writes it.
std::string channelCaption(Int channel, Int id);
// The channel button's caption for the program the channel's edit buffer holds (its name as
// the buffer has it), numbered with the channel's current program.
std::string bufferChannelCaption(Int channel);

} // namespace Mtn_Program_Setup_Module
