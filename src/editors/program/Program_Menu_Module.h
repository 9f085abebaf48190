#pragma once
// The File and Edit menus of the program-common window and of the organ program window, for the
// program of a channel: built as menu trees (their content is tested without a screen), popped
// up at a screen point, and the chosen tag run. Every paste checks its input whole before
// anything is sent: a clipboard that does not hold a whole program or common part is refused
// with a message and changes nothing.
#include "tables/MenuTree.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Program_Menu_Module {

using Int = int64_t;

MenuTree::Node ProgComFileMenu(Int channel);
MenuTree::Node ProgComEditMenu(Int channel);
MenuTree::Node ProgComZuvFileMenu(Int channel);
MenuTree::Node ProgComZuvEditMenu(Int channel);

// Runs a chosen tag of the menu (tags as the menus give them; 0 and kNoChoice do nothing).
void RunProgComFile(Int channel, Int tag);
void RunProgComEdit(Int channel, Int tag);
void RunProgComZuvFile(Int channel, Int tag);
void RunProgComZuvEdit(Int channel, Int tag);

void PopProgComFile(Int channel, Int x, Int y);
void PopProgComEdit(Int channel, Int x, Int y);
void PopProgComZuvFile(Int channel, Int x, Int y);
void PopProgComZuvEdit(Int channel, Int x, Int y);

// Pastes the common clipboard into the channel's program, keeping its name and layer count: sent
// as the channel's common edit-buffer dump and applied in the editor as if received.
void PasteEditProg(Int channel);
// Pastes the program clipboard's first entry as the channel's whole edit program: it becomes the
// channel's edit buffer in the editor and is sent to the instrument's.
void PasteProgram(Int channel);

// Program arrangement files, the initial program and the library belong to other editors; each
// runs the function installed under its command name ("Save", "Load", "Initial", "AddLib"),
// logged until then.
std::function<void(const std::string& command, Int channel)>& otherCommand();

} // namespace Program_Menu_Module
