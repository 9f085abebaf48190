#pragma once
// "Multi Loader": one multi with every program, FX chain and algorithm it depends on, gathered
// from the instrument or read from a multi arrangement file, given new destination IDs, saved as
// a multi arrangement file or sent to the instrument. The multi window's File menu opens it
// through LoadSetup and SaveSetup.
//
// A cancelled open dialog, or Cancel in "Select Loading Mode", closes nothing and discards nothing:
// an open window stays as it was, with the destinations the user chose in it. A file is shown only
// once the user chose how it is to be loaded; "Send to original locations" closes
// the window once "Write Multi" has closed, written or not.
#include "editors/loader/ArrangementLoaderWindow.h"
#include "platform/SingleWindow.h"

#include <string>

class SetProgCont;

class SetupLoader : public ArrangementLoaderWindow, public SingleWindow<SetupLoader> {
    friend class SingleWindow<SetupLoader>;

public:
    SetProgCont* SetPrgC = nullptr;

    // Shows the window with multi setID (1 below 1) gathered from the instrument.
    void ShowMeX(Int setID);
    // Gathers multi setID from the instrument and saves it with what it depends on; the window
    // closes once the file is written and stays open otherwise. In multi mode the current multi
    // is the edit multi as the windows show it (its zones and programs from the editor's copy).
    void SaveSetup(Int setID);
    // Reads a multi arrangement file and asks in "Select Loading Mode" how it goes on: Custom
    // shows the window, "Send to original locations" writes it where the file had it.
    void LoadSetup(Int setID);
    // "Send to unused locations" (which no button of the loading mode dialog offers): every
    // program, FX chain and layer algorithm of the arrangement goes to an unused ID, the multi to
    // the first free multi ID, and the arrangement is sent.
    void SendToUnusedLocations();

    // The loading mode dialog's line for a multi read from a file.
    static std::string description(const std::string& name, Int fileMultiId);

private:
    SetupLoader();
    void AddMenuHandlers();
};
