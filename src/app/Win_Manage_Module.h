#pragma once
// The editor mode, the preferences values, the front editor and the Edit-menu router.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace Win_Manage_Module {

using Int = int64_t;

// Editor mode: 0 program, 1 multi, 2 song.
extern Int Mtn_Mode;
// Set by the multi editors when the edit multi differs from the stored one.
extern bool SetupHasChanged;
// Asked before multi mode is left: with unsaved multi edits the user chooses whether to leave
// them (true; the flag is cleared) or to stay in multi mode (false). True when nothing changed.
bool AskToSaveSetup();
// Control-handling options of the preferences window; element 0 is the mouse-wheel step,
// 1 ("Scroll Down to Increase values") or -1 ("Scroll Up to Increase values").
extern std::array<Int, 11> Pref_Control;
// The wheel step before the settings file says otherwise: turning the wheel away from the user
// raises a value, as every desktop control does.
constexpr Int kDefaultWheelStep = -1;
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
// The Write Program command (src/editors/write/WriteCommands.cpp): in program and multi mode the
// program write dialog for the current channel's edit buffer (current program 0 becomes 1
// first); nothing in song mode. Returns when the dialog has closed.
void Write_Program();
// A copy, paste or write of a program (kind 138) or multi (155) stored in the instrument under
// number: action 1 fetches it with progress and puts it in the clipboard, action 2 writes the
// clipboard's entry into it, action 3 opens the write dialog. Numbers outside 1-8191 do nothing.
void Editor_ROM_Functions(Int kind, Int action, Int number);

// Closes, in one pass, every editor window that a mode change closes and that is open. Each
// such window registers how it is closed (the closer tests the window's open flag itself).
void registerModeWindow(std::function<void()> closeIfOpen);
void CleanUp();

// The key behaviour every editor window shares, by the key's code (the first byte of its
// text; Qt's arrow, Return, Enter and Escape keys mapped to 28-31, 13, 3 and 27): Escape, and
// Command-W on macOS, close the window; Return, Enter and the arrows go to the parameter control
// the mouse last pointed at (a and b are its channel and layer); every other key goes to the
// computer-keyboard note player. The close is deferred to the event loop, so the key event
// that asked for it never touches a window that is gone. True when the key was handled.
bool Win_Key_Down(QWidget* window, Int a, Int b, int code, const std::string& key, bool command);
// The code of a Qt key as Win_Key_Down takes it.
int keyCode(int qtKey, const std::string& text);
// The computer-keyboard note player (installed by the on-screen keyboard).
extern std::function<void(const std::string& key)> PlayNoteON;

} // namespace Win_Manage_Module
