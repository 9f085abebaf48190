#include "editors/loader/SetupLoader.h"

#include "editors/loader/SelectLoad.h"
#include "editors/loader/SetProgCont.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "model/MtnClass.h"
#include "model/SetupArrangeClass.h"
#include "platform/EventLoop.h"

namespace D = Declaration_Module;
using Int = SetupLoader::Int;

namespace {
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// In multi mode the current multi is shown by the edit multi, edits and all.
bool showsEditMulti(Int setID)
{
    return Win_Manage_Module::Mtn_Mode == 1 && setID == D::CUR_SetNo && Program_Banks_Module::MtnSET &&
           Program_Banks_Module::MtnSET->DATA.size() >= 100;
}
} // namespace

SetupLoader::SetupLoader() : ArrangementLoaderWindow("Multi Loader", "Object dependencies:", 363, 5, 832)
{
    attachWindow(this, {});
    SetPrgC = new SetProgCont(content());
    frame(SetPrgC,
          {{1, "Load", 72, 35, 35, 35}, {0, "Import", 7, 35, 35, 35}, {2, "Save", 137, 35, 35, 35},
           {3, "Send", 215, 100, 20, 50}},
          ArrangementLoaderMenu::kMultiItems, [this](Int n) { SetPrgC->ButtFunction(n); });
    AddMenuHandlers();
}

void SetupLoader::AddMenuHandlers()
{
    SetProgCont* p = SetPrgC;
    handlers_ = {
        {"EditImportCurrentSetup", [p] {
             // The multi the editor works on now.
             p->mSetID = D::CUR_SetNo;
             p->editMulti = showsEditMulti(p->mSetID);
             p->Internal_Load_Set_Arr(true);
             return true;
         }},
        {"FileSaveSetup", [p] { p->ButtFunction(2); return true; }},
        {"FileLoadSetup", [p] { p->ButtFunction(1); return true; }},
        {"FileQuit", [this] { close(); return true; }},
        // Reads every object of the multi again from the instrument: off line refused in one line.
        {"MIDIReloadAllSetupObjects", [p] {
             if (!InstrumentPresence::refuseOffLine("reloading the multi's objects"))
                 p->ReloadAll();
             return true;
         }},
        {"EditClearAllnewdestina", [p] { p->OptionsCommand(1); return true; }},
        {"EditSelectAll", [p] { p->OptionsCommand(4); return true; }},
        {"EditUnselectAll", [p] { p->OptionsCommand(5); return true; }},
        {"OptionsAssignUnusedLocations", [p] { p->OptionsCommand(3); return true; }},
        {"OptionsSelectDestinationID", [p] { p->SelectDestinationID(); return true; }},
    };
}

std::string SetupLoader::description(const std::string& name, Int id)
{
    std::string text = trimmed(ObjectNames::shownName(name));
    if (id >= 1 && id <= 4095)
        text += "     ( ROM ID# ";
    else if (id >= 4096 && id <= 8191)
        text += "     ( USER ID# ";
    else
        text += "     ( ID# ";
    return text + std::to_string(id) + " )";
}

void SetupLoader::ShowMeX(Int setID)
{
    show();
    raise();
    SetPrgC->mSetID = setID < 1 ? 1 : setID;
    SetPrgC->editMulti = false;
    // The multi asked for, also when a file's arrangement was shown.
    SetPrgC->ReloadAll(true);
}

void SetupLoader::SaveSetup(Int setID)
{
    show();
    raise();
    SetPrgC->mSetID = setID;
    // What is saved is the multi asked for, never a file's arrangement the window showed. The
    // current multi is saved as the windows show it: the edit multi, with the edits not written
    // yet. Off line it is the editor's copy, saved without a word about the instrument.
    SetPrgC->editMulti = showsEditMulti(setID);
    SetPrgC->ReloadAll(true, !InstrumentPresence::offLine());
    SetupArrangeClass* a = SetPrgC->SA();
    if (!a || !a->ObjSet().OK() || !a->DepList.Visible)
        return;
    if (SetPrgC->Save_Setup_Arrangement(true, ObjectNames::shownName(a->ObjSet().Name())))
        close();
    else {
        show();
        raise();
    }
}

void SetupLoader::LoadSetup(Int setID)
{
    const bool wasOpen = isVisible();
    SetPrgC->mSetID = setID;
    SetPrgC->editMulti = false;
    std::unique_ptr<SetupArrangeClass> pending = SetPrgC->readArrangement(true, {});
    if (!pending) {
        // Cancelled, or the file was refused (the user was told): nothing changes.
        if (!wasOpen)
            close();
        return;
    }
    const Int fileId = pending->SetID;
    const std::string line = description(pending->ObjSet().Name(), fileId);
    const Int mode = SelectLoad::instance().SelectMode(0, line);
    if (mode == SelectLoad::kSendToUnused) {
        SetPrgC->External_Load_Set_Arr(std::move(pending));
        SendToUnusedLocations();
        close();
        return;
    }
    takeLoaded(
        mode, wasOpen, fileId, [&] { SetPrgC->External_Load_Set_Arr(std::move(pending)); },
        [this] { return SetPrgC->Send(); });
}

void SetupLoader::SendToUnusedLocations()
{
    SetupArrangeClass* a = SetPrgC->SA();
    if (!a)
        return;
    // Programs, FX chains and layer algorithms move to IDs the store holds nothing under; the
    // multi goes to the first multi ID without one (0 when all are taken), a turn of the event
    // loop after each ID taken.
    for (std::string_view space : {SetupArrangeClass::kProgram, SetupArrangeClass::kInsert, SetupArrangeClass::kLayerAlg})
        a->AssignUnused(*D::MtnOBJ, space);
    Int free = 0;
    {
        platform::LongLoop turns;
        for (Int id = 1; id < MtnClass::kSlots; ++id) {
            if (!D::MtnOBJ->Multi[std::size_t(id)].OK()) {
                free = id;
                break;
            }
            turns.yield();
        }
    }
    a->SetNo = free;
    SetPrgC->Send();
}
