// The multi loader with a multi arrangement file open (Custom) and its destinations assigned, the
// program loader with a program gathered from the instrument, "Select Loading Mode" and
// "Select new destination...".
#include "ScreenshotRegistry.h"

#include "controls/DependencyTable.h"
#include "editors/loader/ObjSelect.h"
#include "editors/loader/ProgCont.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/loader/SelectLoad.h"
#include "editors/loader/SetProgCont.h"
#include "editors/loader/SetupLoader.h"
#include "files/ArrangementFiles.h"
#include "files/ROM_Obj_Module.h"
#include "midi/ObjectModule.h"
#include "support/LoaderRig.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QTimer>

static screenshots::Sheet sheet("loaders", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    namespace D = Declaration_Module;
    auto& sim = editor.sim();
    using testsupport::holdEverywhere;
    // The objects are stored from the bottom up: chains 4200 to 4203 and algorithms 1100 to 1102
    // first, then the programs that refer to them, then the multi that refers to the programs.
    const char* chains[] = {"Big Hall", "Plate", "Tape Echo", "Chorus Room"};
    for (int i = 0; i < 4; ++i)
        holdEverywhere(sim, 156, 4200 + i, testsupport::chainImage(chains[i], i + 2));
    for (int i = 0; i < 3; ++i)
        holdEverywhere(sim, 149, 1100 + i, testsupport::algImage(6 + i));
    const char* programs[] = {"Pad Stack", "Bass Split", "Glass Keys"};
    // Programs 0 and 2 share chain 4200 while program 1 takes 4201, and only program 0 also names
    // 4203 beside it. The layers add chains 4202 and 4203, so the loader has both shared and
    // separate dependencies to list.
    for (int i = 0; i < 3; ++i)
        holdEverywhere(sim, 138, 4100 + i,
                       testsupport::programImage(programs[i], 4200 + i % 2, i == 0 ? 4203 : 0, 0,
                                                 {{1, 4202, 1100 + i % 3}, {1, 4203, 1101}}, i + 4));
    holdEverywhere(sim, 155, 4400, testsupport::multiImage("Live Set", {4100, 4101, 4102}));
    ROM_Obj_Module::Initialize_ROM_Obj(); // as the loader panels do when they open
    auto a = SetupArrangeClass::ForMulti(D::MtnOBJ(), 4400, ArrangementFiles::factoryStore());
    const std::string path = editor.folders().path("Live Set.vorlan_mlt");
    std::string why;
    // The file must be on disk before LoadSetup, because its path is the answer prepared for the
    // file question.
    ArrangementFiles::SaveMulti(*a, 4400, path, &why);

    testsupport::FileAnswers files;
    files.answers = {path};
    QObject guard;
    // Queued before LoadSetup so that it can fire from an event loop running inside that call. The
    // guard is the timer's context object: once it is destroyed the callback can no longer run. If
    // the dialog is not there after 30 ms, no picture is saved.
    QTimer::singleShot(30, &guard, [&] {
        if (SelectLoad* d = SelectLoad::existing()) {
            out.saveWidget("loaders-loading-mode.png", *d);
            d->PushB(SelectLoad::kCustom)->click();
        }
    });
    SetupLoader::instance().LoadSetup(4400);
    if (SetupLoader* w = SetupLoader::existing()) {
        w->SetPrgC->OptionsCommand(3);
        w->SetPrgC->DepList->selectRow(2);
        testsupport::settle();
        out.saveWidget("loaders-multi.png", *w);
        // The same arrangement for the destination dialog: the callback takes the picture and then
        // clicks the dialog's own button to end it, so destinationFor can return.
        QTimer::singleShot(30, &guard, [&] {
            if (ObjSelect* d = ObjSelect::existing()) {
                out.saveWidget("loaders-destination.png", *d);
                d->CanP->click();
            }
        });
        w->SetPrgC->destinationFor(1);
        w->close();
    }
    ProgramLoader& p = ProgramLoader::instance();
    // Id 4100 is "Pad Stack", the program with the extra chain 4203.
    p.ShowMeX(0, 4100);
    testsupport::settle();
    out.saveWidget("loaders-program.png", p);
    p.close();
    testsupport::resetEditorState();
});
