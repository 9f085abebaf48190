#pragma once
// The File and MIDI menus of the main window's program and multi banks and the commands behind
// them: load and save the user program bank and the multi bank files, the object loader, receive
// and send the user programs and all multis, and save or load one program or multi as an
// arrangement file. Items are the context menu's MenuItem rows (caption, tag, enabled).
#include "app/mainwin/ProgramBankMenu.h"

#include <cstdint>
#include <vector>

namespace Menu_Module {

// Program bank: File menu (500 load, 600 save, 900 the program loader on the current channel's
// program) and MIDI menu (200 receive, 300 send).
std::vector<MenuItem> programFileItems();
std::vector<MenuItem> programMidiItems();
void PopUpPrgFile(Int bank, Int x, Int y);
void PopUpPrgMIDI(Int bank, Int x, Int y);
// Runs a program bank command; the bank (current program / 128) names the suggested file.
void HandlerPopUpBank(Int bank, Int tag);
// Empties stored programs 128 x bank + 1 to 128 x bank + 128 (only IDs within 1-8191); the
// instrument keeps its own.
void InitializeProgramBank(Int bank);
// The file name suggested for saving the user bank: the bank-name table's name of the current
// program's bank ("ROM Bank 1" to "USER Bank 8" for banks 0-15, nothing for any other).
std::string suggestedBankName(Int bank);

// Multi bank: File menu (5 load, 6 save, 4 load arrangement, 3 save arrangement, both on the
// current multi through the multi loader) and MIDI menu (2 receive, 3 send).
std::vector<MenuItem> multiFileItems();
std::vector<MenuItem> multiMidiItems();
void PopUpSetupFile(Int x, Int y);
void PopUpSetupMIDI(Int x, Int y);
// Runs a multi bank command: 2 receive, 3 send, 5 load and 6 save the bank file, 7 empty the
// stored multis, 8 the multi loader on the current multi.
void HandlerPopUpSetupBank(Int tag);
// Empties stored multis 1-8191; the instrument keeps its own.
void InitializeSetupBank();

// Installs the openers "file-program", "midi-program", "file-multi", "midi-multi",
// "program-file-save" and "program-file-load" (x the program ID, y the channel: the program
// loader's SaveProgram and LoadProgram). A multi's arrangement files go through the multi loader
// (HandlerPopUpSetupInBank 3 and 4).
void installBankMenus();

} // namespace Menu_Module
