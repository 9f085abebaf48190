#include "editors/shell/ProgramReplace.h"

#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "platform/Dialogs.h"

#include <string>

namespace ProgramReplace {

namespace {

enum class Answer { Replace, Keep };

MtnProgClass* editedBuffer(Int channel)
{
    if (channel < 0 || channel > 15)
        return nullptr;
    const auto& edit = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    return edit && edit->UnsavedEdits ? &edit() : nullptr;
}

// The question for one edited channel; Write opens the write dialog and keeps the program.
Answer ask(Int channel, const MtnProgClass& edit)
{
    const std::string name = ObjectNames::shownName(edit.ProgramName());
    const int answer = platform::askBox("The program \"" + name + "\" on channel " + std::to_string(channel + 1) +
                                            " has unsaved edits. Write them before choosing another program?",
                                        {"Write", "Discard", "Cancel"}, 2);
    if (answer == 0) {
        if (channel != Declaration_Module::CUR_CHANNEL)
            MainWindowSeam::selectChannel(channel);
        Win_Manage_Module::Write_Program();
        return Answer::Keep;
    }
    return answer == 1 ? Answer::Replace : Answer::Keep;
}

} // namespace

bool mayReplace(Int channel) { return mayReplaceAll({channel}); }

bool editing(Int channel, Int id)
{
    return editedBuffer(channel) && Declaration_Module::CUR_Prg[std::size_t(channel)] == id;
}

bool mayReplaceAll(const std::vector<Int>& channels)
{
    // The edits are given up only once every channel may change: a later Cancel keeps them all.
    std::vector<MtnProgClass*> discarded;
    for (Int channel : channels)
        if (MtnProgClass* edit = editedBuffer(channel)) {
            if (ask(channel, *edit) == Answer::Keep)
                return false;
            discarded.push_back(edit);
        }
    for (MtnProgClass* edit : discarded)
        edit->UnsavedEdits = false;
    return true;
}

} // namespace ProgramReplace
