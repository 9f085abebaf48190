#include "editors/loader/ProgramLoader.h"

#include "editors/loader/ProgCont.h"
#include "editors/loader/SelectLoad.h"
#include "editors/shell/WindowKeyEvent.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/ObjectNameTexts.h"
#include "platform/CloseHold.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>

namespace D = Declaration_Module;
using Int = ProgramLoader::Int;

ProgramLoader::ProgramLoader() : ArrangementLoaderWindow("Program Loader", "Program object dependencies:", 373, 6, 831)
{
    attachWindow(this, {});
    ArrPrgC = new ProgCont(content());
    frame(ArrPrgC,
          {{1, "Load", 74, 35, 35, 35}, {0, "Import", 9, 35, 35, 35}, {2, "Save", 139, 35, 35, 35},
           {3, "Send", 215, 100, 20, 50}, {4, "Audition", 280, 30, 60, 50}},
          ArrangementLoaderMenu::kProgramItems, [this](Int n) { ArrPrgC->ButtFunctions(n); });
    AddMenuHandlers();
}

void ProgramLoader::AddMenuHandlers()
{
    ProgCont* p = ArrPrgC;
    handlers_ = {
        {"EditImportCurrentSetup", [p] {
             const Int channel = p->mCHAN, id = p->mPrgID;
             p->mCHAN = D::CUR_CHANNEL;
             p->mPrgID = 0;
             if (!p->Internal_Load_Prg_Arr(true)) {
                 // Nothing whole arrived: the loader stays on the program it showed. Left on the
                 // current channel, its Save and Send would look for that channel's program in
                 // an arrangement gathered for another, and send or save the wrong one or none.
                 p->mCHAN = channel;
                 p->mPrgID = id;
             }
             return true;
         }},
        {"FileLoadSetup", [p] { p->ButtFunctions(1); return true; }},
        {"FileSaveSetup", [p] { p->ButtFunctions(2); return true; }},
        {"FileQuit", [this] { close(); return true; }},
        // Reads every object of the program again from the instrument: off line refused in one
        // line (as the multi loader's), not one line per object asked for, nor none at all.
        {"MIDIReloadAllSetupObjects", [p] {
             if (!InstrumentPresence::refuseOffLine("reloading the program's objects"))
                 p->ReloadAll();
             return true;
         }},
        {"EditClearAllnewdestina", [p] { p->OptionsCommand(1); return true; }},
        {"OptionsSelectDestinationID", [this] { return _OptionsSelectDestinationID_Action(); }},
    };
}

std::string ProgramLoader::description(const std::string& name, Int id)
{
    const std::string shown = ObjectNames::shownName(name);
    if (id > 0)
        return shown + "     ( Org ID " + std::to_string(id) + " )";
    return shown + "     (" + std::to_string(id) + ")";
}

void ProgramLoader::ShowMeX(Int channel, Int programID)
{
    show();
    raise();
    ArrPrgC->mCHAN = channel;
    ArrPrgC->mPrgID = programID < 0 ? 1 : programID;
    // The program asked for is shown, also in place of an arrangement read from a file: the window
    // never names one program while its list holds another. Off line it is the editor's copy,
    // shown without a word about the instrument (a receive asked for says it needs it).
    ArrPrgC->ReloadAll(true, !InstrumentPresence::offLine());
}

void ProgramLoader::LoadProgram(Int programID, Int channel)
{
    const bool wasOpen = isVisible();
    ArrPrgC->mCHAN = channel;
    ArrPrgC->mPrgID = programID;
    std::unique_ptr<SetupArrangeClass> pending = ArrPrgC->readArrangement(true, {});
    if (!pending || !pending->HasPrg(pending->mCHAN)) {
        // Cancelled, or the file was refused (the user was told): nothing changes. Closing an
        // open window here would throw away the arrangement it listed, with the destinations the
        // user chose in it, for a file dialog the user only cancelled.
        if (!wasOpen)
            close();
        return;
    }
    const Int fileId = ArrPrgC->FileProgramID;
    const std::string line = description(pending->ObjPrg(pending->mCHAN).Name(), fileId);
    takeLoaded(
        SelectLoad::instance().SelectMode(0, line), wasOpen, fileId,
        [&] { ArrPrgC->External_Load_Prg_Arr(std::move(pending)); }, [this] { return ArrPrgC->Send(); });
}

void ProgramLoader::SaveProgram(Int programID, Int channel)
{
    const bool wasOpen = isVisible();
    const Int shownChannel = ArrPrgC->mCHAN, shownID = ArrPrgC->mPrgID;
    show();
    raise();
    // Gathering and saving give the event loop turns and run boxes: a close asked for meanwhile
    // waits until this is done (the window goes with its arrangement), and stops the save.
    const platform::CloseHold hold(this);
    ArrPrgC->mCHAN = channel;
    ArrPrgC->mPrgID = programID;
    // What is saved is the program asked for, never a file's arrangement the window showed. Off
    // line it is the editor's copy, saved without a word about the instrument.
    const bool offLine = InstrumentPresence::offLine();
    if (!ArrPrgC->ReloadAll(true, !offLine)) {
        // The edit program did not arrive (cancelled, or stopped and said so): nothing is saved,
        // least of all the program the panel listed before, under this channel's name. The window
        // stays on what it showed, or closes again when it was not open.
        ArrPrgC->mCHAN = shownChannel;
        ArrPrgC->mPrgID = shownID;
        if (!wasOpen)
            close();
        return;
    }
    if (hold.closeAsked())
        return;
    ObjProgramClass* p = ArrPrgC->program();
    if (!p && offLine && programID > 0)
        // The editor holds no copy of the stored program, and only the instrument could send it.
        InstrumentPresence::refuseOffLine("saving program " + std::to_string(programID) +
                                          ", which the editor holds no copy of,");
    if (!p || !ArrPrgC->SA()->DepList.Visible)
        return;
    if (ArrPrgC->Save_Program_Arrangement(true, ObjectNames::shownName(p->Name()))) {
        platform::messageBox("Program Arrangement saved!");
        close();
    }
}

bool ProgramLoader::_OptionsSelectDestinationID_Action()
{
    ArrPrgC->SelectDestinationID();
    return true;
}

void ProgramLoader::keyPressEvent(QKeyEvent* event)
{
    namespace D = Declaration_Module;
    if (!WindowKeyEvent::handle(this, D::CUR_CHANNEL, D::CUR_LAYER, event))
        QMainWindow::keyPressEvent(event);
}
