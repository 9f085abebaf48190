#pragma once
// The editor mode, the preferences values, the front editor and the Edit-menu router. The
// commands and the key handling of the windows are in src/editors/shell/Win_Manage_Windows.h.
#include <array>
#include <cstdint>
#include <functional>
#include <string>


namespace Win_Manage_Module {

using Int = int64_t;

// Editor mode: 0 program, 1 multi, 2 song.
extern Int Mtn_Mode;
// Set by the multi editors when the edit multi differs from the stored one.
extern bool SetupHasChanged;
// Counts the edits of the edit multi (as SetupHasChanged is set), never cleared: code that took
// the count knows later whether the multi was edited meanwhile (a write waiting for the
// instrument's answer). Every edit of the multi comes through noteSetupEdit.
extern uint64_t SetupEditCount;
void noteSetupEdit();
// Asked before multi mode is left: with unsaved multi edits the user chooses whether to leave
// them (true; the flag is cleared) or to stay in multi mode (false). True when nothing changed.
bool AskToSaveSetup();
// Control-handling options of the preferences window; element 0 is the mouse-wheel step,
// 1 ("Scroll Down to Increase values") or -1 ("Scroll Up to Increase values").
extern std::array<Int, 11> Pref_Control;
// Pref_Control as a start finds it before the settings are read: the wheel step, the rest 0.
std::array<Int, 11> defaultPrefControl();
// The wheel step before the settings file says otherwise: "Scroll Down to Increase values"
// (turning the wheel towards the user raises a value).
constexpr Int kDefaultWheelStep = 1;
// Start-up options of the preferences window.
extern std::array<Int, 11> Pref_StartUp;
// Layer-editor type value; only the settings file reads and writes it.
extern Int LEdiType;

// Front editor code: 1 main window, 100 program common, 101 layer, 102 organ program,
// 103 algorithm window or bank, 200 multi window, 300 FX chain window; 0 until one reports.
extern Int FRMcur;
// What the Edit commands would act on in the front editor; empty means not available.
extern std::string FRM_Copy;
extern std::string FRM_Paste;
extern std::string FRM_Write;
extern std::string FRM_Rename;

// An editor's handling of the Edit command letters ("c" copy, "p" paste, "w" write,
// "r" rename, "u" undo, "d" redo). Each editor registers its own under its front editor code.
using EditCommandHandler = std::function<void(const std::string& command)>;
void setEditCommandHandler(Int frontEditorCode, EditCommandHandler handler);
// Applies one Edit command letter to the front editor recorded in FRMcur; nothing when that
// editor has registered no handler.
void FRM_Function(const std::string& command);

// True exactly while the program write dialog (WritePRG) / the multi write dialog (WriteSTP) is
// shown; the edit buffer's common display hands the received name and categories to the open
// program write dialog.
extern bool Write_Prog_ON;
extern bool Write_Set_ON;

// Closes, in one pass, every editor window that a mode change closes and that is open. Each
// such window registers how it is closed (the closer tests the window's open flag itself) and its
// place in the closing order (from 1; 0 closes after every window with a place).
void registerModeWindow(std::function<void()> closeIfOpen, int order = 0);
void CleanUp();

// The computer-keyboard note player (installed by the on-screen keyboard).
extern std::function<void(const std::string& key)> PlayNoteON;

} // namespace Win_Manage_Module
