#include "app/ProgramCommonWiring.h"

#include "app/CommandModule.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/program/Program_Menu_Module.h"
#include "files/FactoryPresets.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "model/Win_Manage_Module.h"

#include <string>

namespace ProgramCommonWiring {

namespace {
namespace D = Declaration_Module;

// Program 999 goes on the channel. While the store does not know it (before the
// instrument told its summary) the edit buffer takes the editor's own initial program, so the
// windows and the display show an initial program as 999 rather than the program played before.
// Off line a store that does not hold it has nothing to play: that is said at once in one line,
// as for the initial multi, and the channel keeps its program.
void putInitialProgram(int64_t channel)
{
    const bool held = D::MtnOBJ && D::MtnOBJ->Program[std::size_t(kInitialProgram)].OK();
    if (!held && InstrumentPresence::refuseOffLine("loading the initial program"))
        return;
    if (!CommandModule::Select_Program(channel, kInitialProgram))
        return;
    if (Win_Manage_Module::Mtn_Mode != 0 || !D::MtnOBJ || D::MtnOBJ->Program[std::size_t(kInitialProgram)].OK())
        return;
    ObjProgramClass initial;
    initial.DATA = FactoryPresets::initialProgramImage("Init Program");
    initial.Bring_Program_Obj(channel, 0);
}
} // namespace

void install()
{
    Program_Menu_Module::otherCommand() = [](const std::string& command, int64_t channel) {
        if (command == "Initial")
            putInitialProgram(channel);
        else if (command == "Save")
            TMAIN_Module::open("program-arrangement-save", channel, 0);
        else if (command == "Load")
            TMAIN_Module::open("program-arrangement-load", channel, 0);
        else if (command == "AddLib")
            TMAIN_Module::open("program-library-add", channel, 0);
    };
}

} // namespace ProgramCommonWiring
