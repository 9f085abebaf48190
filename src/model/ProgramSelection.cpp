#include "model/ProgramSelection.h"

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

} // namespace ProgramSelection
