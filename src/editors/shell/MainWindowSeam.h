#pragma once
// What the editor windows ask of the main window and the application, which stand above them:
// the application installs each hook when the library loads (app/MainWindowSeamWiring.cpp), so
// an editor never includes a header of the application. Each call does nothing (or answers no)
// while its hook is not installed, as in a test that runs one window alone.
#include <cstdint>
#include <functional>
#include <string>

class QContextMenuEvent;
class QWidget;

namespace MainWindowSeam {

using Int = int64_t;

struct Hooks {
    // The Edit menu follows the front editor (its code, as activation reports it).
    std::function<void(Int frontEditorCode)> frontEditor;
    // True while the editor quits (a quit asked for, or the main window closing).
    std::function<bool()> quitting;
    // The main window lists the user programs (multis) again and selects id (0: none).
    std::function<void(Int id)> listUserPrograms;
    std::function<void(Int id)> listUserMultis;
    // Programs were written into the bank while every channel keeps its program (the librarian's
    // writes): the user programs are listed with them, and the display names the current
    // channel's program as the store now holds it.
    std::function<void()> storedProgramsWritten;
    // The program under id (1-8191) was written over (from a channel or the library); the live
    // channels were told already, those program mode keeps aside in multi mode are told here.
    std::function<void(Int id)> programWrittenOver;
    // The window menu on a right click: whether the preferences ask for it, and the menu itself
    // at the screen point.
    std::function<bool()> windowMenuOnContextClick;
    std::function<void(QWidget* window, Int x, Int y)> windowMenu;
    // The zone clipboard of the Edit commands: copy a zone of the edit multi, paste into one.
    std::function<void(Int zone)> copyZone;
    std::function<bool(Int zone)> pasteZone;
    // A program (1-8191) on a channel (0-15), a multi (1-8191) made current on the instrument.
    std::function<bool(Int channel, Int id)> selectProgram;
    std::function<bool(Int id)> selectMulti;
    // The write dialog of the multi stored under number (the stored-object commands).
    std::function<void(Int number)> writeStoredMulti;
    // The channel bar's choice of a channel (0-15): it becomes the current MIDI channel; in multi
    // mode the channel is a zone, which becomes the current zone.
    std::function<void(Int channel)> selectChannel;
    // A press on the channel bar's button of a channel (0-15): it becomes the current MIDI
    // channel and its program-common part is asked for, as the channel bar itself does.
    std::function<void(Int channel)> pressChannelButton;
    // The edit multi changed (its zones or a zone's program): the main window shows it again.
    std::function<void()> editMultiChanged;
    // The main window's program search box is put away.
    std::function<void()> hideProgramSearch;
    // The main window's object-status line (the bottom bar's right field) is emptied.
    std::function<void()> clearObjectStatus;
};

Hooks& hooks();

void frontEditor(Int code);
bool quitting();
void listUserPrograms(Int id = 0);
void listUserMultis(Int id = 0);
void storedProgramsWritten();
void programWrittenOver(Int id);
bool windowMenuOnContextClick();
void windowMenu(QWidget* window, Int x, Int y);
// A window's right click: where the system has no full-screen button of its own, the click offers
// the window menu at its place on the screen; elsewhere the event is left to the window's parent.
void offerWindowMenu(QWidget* window, QContextMenuEvent* e);
void copyZone(Int zone);
bool pasteZone(Int zone);
bool selectProgram(Int channel, Int id);
bool selectMulti(Int id);
void writeStoredMulti(Int number);
void selectChannel(Int channel);
void pressChannelButton(Int channel);
void editMultiChanged();
void hideProgramSearch();
void clearObjectStatus();

} // namespace MainWindowSeam
