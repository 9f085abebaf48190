/*
 * Keeps the window state that other code shares, and routes commands and closing through it. An
 * edit command goes to the handler registered under the code in FRMcur, and CleanUp runs the
 * registered closers in rank order. Multi edits set a flag that AskToSaveSetup checks and clears
 * once the user agrees to discard.
 */
#include "model/Win_Manage_Module.h"

#include "platform/Dialogs.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace Win_Manage_Module {

Int Mtn_Mode = 0;
bool SetupHasChanged = false;
// Only ever counts up here; discarding clears the flag but leaves this number alone.
uint64_t SetupEditCount = 0;

void noteSetupEdit()
{
    SetupHasChanged = true;
    ++SetupEditCount;
}
std::array<Int, 11> Pref_Control{};
std::array<Int, 11> defaultPrefControl()
{
    std::array<Int, 11> d{};
    d[0] = kDefaultWheelStep;
    return d;
}
std::array<Int, 11> Pref_StartUp{};
Int LEdiType = 0;
Int FRMcur = 0;
std::string FRM_Copy;
std::string FRM_Paste;
std::string FRM_Write;
std::string FRM_Rename;
bool Write_Prog_ON = false;
bool Write_Set_ON = false;

namespace {
std::map<Int, EditCommandHandler>& editHandlers()
{
    static std::map<Int, EditCommandHandler> handlers;
    return handlers;
}
// The closers in closing order: by their place (windows without one last), then as registered.
struct ModeCloser {
    int rank;
    std::function<void()> close;
};
std::vector<ModeCloser>& modeWindows()
{
    static std::vector<ModeCloser> closers;
    return closers;
}
} // namespace

void setEditCommandHandler(Int frontEditorCode, EditCommandHandler handler)
{
    editHandlers()[frontEditorCode] = std::move(handler);
}

void FRM_Function(const std::string& command)
{
    auto it = editHandlers().find(FRMcur);
    if (it != editHandlers().end() && it->second)
        it->second(command);
}

bool AskToSaveSetup()
{
    if (!SetupHasChanged)
        return true;
    // Multi edits live only in the instrument's edit buffer; leaving multi mode loses them.
    const int answer = platform::askBox("The current multi has unsaved changes. Leave multi mode and discard them?",
                                        {"Discard", "Stay in Multi Mode"}, 1);
    // Any answer but the first button keeps the flag set, so the next attempt to leave asks again.
    if (answer != 0)
        return false;
    SetupHasChanged = false;
    return true;
}

void registerModeWindow(std::function<void()> closeIfOpen, int order)
{
    const int rank = order > 0 ? order : std::numeric_limits<int>::max();
    auto& closers = modeWindows();
    // Finds the first closer with a greater rank, so equal ranks keep registration order: a new 2
    // among 1, 2, 5 goes before the 5.
    const auto at = std::upper_bound(closers.begin(), closers.end(), rank,
                                     [](int r, const ModeCloser& c) { return r < c.rank; });
    closers.insert(at, ModeCloser{rank, std::move(closeIfOpen)});
}

void CleanUp()
{
    // A closer may register further windows: the list as it was is walked.
    const std::vector<ModeCloser> closers = modeWindows();
    // Closers stay registered afterwards, so each must cope with its window being closed already.
    for (const ModeCloser& c : closers)
        if (c.close)
            c.close();
}

} // namespace Win_Manage_Module
