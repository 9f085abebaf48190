#include "app/LibraryWiring.h"
#include "platform/Sentences.h"

#include "app/mainwin/MainFunctions.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/midi/M_REC_SM.h"
#include "midi/InstrumentPresence.h"
#include "editors/program/ProgProp.h"
#include "librarian/Prg_LIB.h"
#include "app/CommandModule.h"
#include "files/ProgramLibraryFile.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Dialogs.h"

#include <string>

namespace LibraryWiring {

namespace {

// The stored program of a bank ID goes into the library under its own category.
void addStoredProgram(int64_t id)
{
    if (!Declaration_Module::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return;
    const ObjProgramClass& program = Declaration_Module::MtnOBJ->Program[id];
    if (!program.OK()) {
        platform::messageBox("Program " + std::to_string(id) + " holds no data to add to the library.");
        return;
    }
    Lib_Prg_Module::Add_Program_To_Lib(program, program.CatM());
}

// The program the program-action window has just received into a channel's edit buffer.
void addReceivedProgram(int64_t channel)
{
    if (channel < 0 || channel > 15 || !Program_Banks_Module::MtnEDIT[std::size_t(channel)])
        return;
    ObjProgramClass program;
    try {
        program.Convert(Program_Banks_Module::MtnEDIT[std::size_t(channel)]());
    } catch (const std::exception& e) {
        platform::messageBox(platform::afterColon("The program was not added to the library", e.what()));
        return;
    }
    Lib_Prg_Module::Add_Program_To_Lib(program, program.CatM());
}

} // namespace

void install()
{
    ProgProp::install();
    // Every change made in the librarian reaches the library file soon after, not only at quit:
    // an editor killed or crashed before its quit would lose every change since the last save.
    Lib_Prg_Module::keepLibraryAsItChanges();
    // The program list's "Add to Program Library": the program is fetched from the instrument and
    // added as it arrives (the progress window's end action below). Off line nothing would
    // answer, so the editor's stored copy goes in at once.
    TMAIN_Module::setOpener("library-add-program", [](int64_t id, int64_t) {
        if (InstrumentPresence::offLine())
            addStoredProgram(id);
        else if (id > 0)
            M_BAR_PN::instance().ShowRecR(403, -1, 0, 0, id);
    });
    TMAIN_Module::setOpener("program-properties", [](int64_t id, int64_t) {
        if (Declaration_Module::MtnOBJ && id >= 1 && id < MtnClass::kSlots)
            Declaration_Module::MtnOBJ->Program[id].DisplayProgramProperty(id);
    });
    Prg_LIB::hooks().selectProgram = [](int64_t channel, int64_t id) {
        return CommandModule::Select_Program(channel, id);
    };
    Prg_LIB::hooks().editProgram = [](int64_t channel) { CommandModule::Edit_Program(channel, true); };
    TMAIN_Module::setOpener("librarian", [](int64_t, int64_t) { Prg_LIB::instance().Show_Me(); });
    M_REC_SM::KeywordActions()["AddLib"] = [](M_REC_SM& w) { addReceivedProgram(w.ChanX); };
    // A stored program fetched by number goes into the library under its own category; a slot
    // that came empty adds nothing.
    M_BAR_PN::EndActions()[403] = [](M_BAR_PN& w) {
        if (!Declaration_Module::MtnOBJ || w.PrNo < 1 || w.PrNo >= MtnClass::kSlots)
            return;
        const ObjProgramClass& program = Declaration_Module::MtnOBJ->Program[w.PrNo];
        if (program.OK())
            Lib_Prg_Module::Add_Program_To_Lib(program, program.CatM());
    };
    TMAIN_Module::setOpener("program-library-add", [](int64_t channel, int64_t) {
        if (channel >= 0 && channel <= 15)
            M_REC_SM::instance().ShowMe("AddLib", 205, channel, 0, 0);
    });
}

} // namespace LibraryWiring
