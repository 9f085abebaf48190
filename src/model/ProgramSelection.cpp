#include "model/ProgramSelection.h"

#include "model/ViewHub.h"

namespace ProgramSelection {

namespace {

std::function<void(Int, Int)>& shower()
{
    static std::function<void(Int, Int)> show;
    return show;
}

} // namespace

void Select_Prg_Program(Int channel, Int id)
{
    if (shower())
        shower()(channel, id);
}

void install(std::function<void(Int channel, Int id)> show) { shower() = std::move(show); }

void shown(Int channel, Int id) { tellAll(&Views::programShown, channel, id); }

} // namespace ProgramSelection
