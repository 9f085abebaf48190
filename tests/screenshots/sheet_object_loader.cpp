// The object loader with the editor's own data file: "Select Load Mode" with the programs' list
// dropped down, the window with a multi picked and its dependencies listed, a program picked, and
// the multi dependency report.
#include "ScreenshotRegistry.h"

#include "app/App.h"
#include "editors/loader/MtnLoadCont.h"
#include "editors/loader/Mtn_Loader.h"
#include "editors/loader/SelectLoadALL.h"
#include "files/ObjectDataFiles.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/FileDialogs.h"
#include "support/ArrangementImages.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

// Fills a few object slots, saves them to a file in the simulator's folder and loads that file
// back through the menu command, so the loader shows known names and dependencies. The slots, the
// saved file, the dialog handler and the timer must all be ready before the command runs. The
// pictures then follow one selection after another in the same loader window.
static screenshots::Sheet sheet("object-loader", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    namespace D = Declaration_Module;
    MtnClass& store = D::MtnOBJ();
    const char* chains[] = {"Big Hall", "Plate", "Tape Echo", "Chorus Room"};
    for (int i = 0; i < 4; ++i)
        store.FXXChain[4200 + i].CopyFrom(testsupport::chainImage(chains[i], i + 2));
    for (int i = 0; i < 3; ++i)
        store.Alg[1100 + i].CopyFrom(testsupport::algImage(6 + i));
    const char* programs[] = {"Pad Stack", "Bass Split", "Glass Keys", "Warm Strings", "Lead Saw", "Choir Air"};
    // Chain and alg numbers stay inside the slots filled above: i = 0 gives 4200, 4203 and 1100,
    // while i = 3 gives 4201, 0 and 1100 again, so programs share some dependencies.
    for (int i = 0; i < 6; ++i)
        store.Program[4100 + i].CopyFrom(testsupport::programImage(
            programs[i], 4200 + i % 2, i == 0 ? 4203 : 0, 0, {{1, 4202, 1100 + i % 3}, {1, 4203, 1101}}, i + 4));
    // Both multis name only program slots from 4100 to 4105, which the loop above has filled.
    store.Multi[4400].CopyFrom(testsupport::multiImage("Live Set", {4100, 4101, 4103}));
    store.Multi[4401].CopyFrom(testsupport::multiImage("Ballad Layers", {4102, 4104}));
    const std::string path = editor.folders().path("My Instrument.mtn");
    Mtn_File_Module::Save_All_As(false, path);
    platform::setFileDialogHandler([path](const platform::FileDialogRequest&) { return std::optional<std::string>(path); });

    QObject guard;
    // Armed before the menu command, since the mode window has to be answered while that command
    // is waiting on it. The guard drops the callback if the sheet ends first, as it captures
    // locals by reference.
    QTimer::singleShot(30, &guard, [&] {
        if (SelectLoadALL* d = SelectLoadALL::existing()) {
            d->BevB(1)->click();
            out.saveWidget("object-loader-mode.png", *d);
            d->PushB(SelectLoadALL::kCustom)->click();
        }
    });
    App::instance().menuItemChosen("FileLoadMtn");
    platform::setFileDialogHandler({});
    if (Mtn_Loader* w = Mtn_Loader::existing()) {
        MtnLoadCont& panel = *w->MtnPrgC;
        panel.ListObj->selectRow(0);
        testsupport::settle();
        out.saveWidget("object-loader-multi.png", *w);
        panel.SelectObj->setCurrentIndex(1);
        // Row 0 is picked again because the list now holds another kind of object.
        panel.ListObj->selectRow(0);
        testsupport::settle();
        out.saveWidget("object-loader-program.png", *w);
        w->runMenuCommand("DisplaySetupDependencies");
        testsupport::settle();
        out.saveWidget("object-loader-report.png", *w);
        w->close();
    }
    testsupport::resetEditorState();
});
