#include "app/ProgramCommonWiring.h"

#include "app/CommandModule.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/program/Program_Menu_Module.h"

#include <string>

namespace ProgramCommonWiring {

void install()
{
    Program_Menu_Module::otherCommand() = [](const std::string& command, int64_t channel) {
        if (command == "Initial")
            CommandModule::Select_Program(channel, kInitialProgram);
        else if (command == "Save")
            TMAIN_Module::open("program-arrangement-save", channel, 0);
        else if (command == "Load")
            TMAIN_Module::open("program-arrangement-load", channel, 0);
        else if (command == "AddLib")
            TMAIN_Module::open("program-library-add", channel, 0);
    };
}

} // namespace ProgramCommonWiring
