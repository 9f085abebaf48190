#pragma once
// "Program Loader": one program with every FX chain and algorithm it depends on, gathered from the
// instrument or read from a program arrangement file, given new destination IDs, saved as a
// program arrangement file, auditioned or sent to the instrument. The program-common File menu's
// "Load Program " opens it through LoadProgram.
//
// A cancelled open dialog, a file without a program, or Cancel in "Select Loading Mode" closes
// nothing and discards nothing: an open window stays as it was, with the destinations the user
// chose in it. A file is shown only once the user chose how it is to be loaded; "Send to original
// locations" closes the window once "Write Program" has closed, written or not.
#include "editors/loader/ArrangementLoaderWindow.h"
#include "platform/SingleWindow.h"

#include <string>

class ProgCont;

class ProgramLoader : public ArrangementLoaderWindow, public SingleWindow<ProgramLoader> {
    friend class SingleWindow<ProgramLoader>;

public:
    ProgCont* ArrPrgC = nullptr;

    // Shows the window with the program of a channel (programID 0: its edit program; below 0: 1).
    void ShowMeX(Int channel, Int programID);
    // Reads a program arrangement file for the channel and asks in "Select Loading Mode" how it
    // goes on.
    void LoadProgram(Int programID, Int channel);
    // Gathers the program from the instrument and saves it with what it depends on; the window
    // closes once the file is written ("Program Arrangement saved!") and stays open otherwise.
    // Off line the editor's copy is saved; a program it holds no copy of is refused in one line.
    // An edit program that did not arrive saves nothing, and the window is left as it was.
    void SaveProgram(Int programID, Int channel);
    bool _OptionsSelectDestinationID_Action();

    // The loading mode dialog's line for a program read from a file.
    static std::string description(const std::string& name, Int fileProgramId);

protected:
    // The window key handler's keys, with the current channel and layer.
    void keyPressEvent(class QKeyEvent* event) override;

private:
    ProgramLoader();
    void AddMenuHandlers();
};
