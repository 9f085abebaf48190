/*
 * Passes program and channel choices on to three installable callbacks, each held in its own
 * static. A callback that is still empty is skipped, since calling an empty std::function throws.
 * Registered Views tables are told separately, through shown, which a change of the current
 * channel also uses before its edit buffer is displayed.
 */
#include "model/ProgramSelection.h"

#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ViewHub.h"

#include <algorithm>

namespace ProgramSelection {

namespace {

// Being local to the function, the static is constructed on first use, so an install during
// another source file's static initialisation finds it ready.
std::function<void(Int, Int)>& shower()
{
    static std::function<void(Int, Int)> show;
    return show;
}

std::function<void(Int)>& channelChooser()
{
    static std::function<void(Int)> choose;
    return choose;
}

std::function<void(Int)>& bufferShower()
{
    static std::function<void(Int)> show;
    return show;
}

} // namespace

void Select_Prg_Program(Int channel, Int id)
{
    if (shower())
        shower()(channel, id);
}

void install(std::function<void(Int channel, Int id)> show) { shower() = std::move(show); }

void Select_ProgramChannel(Int channel)
{
    if (channelChooser())
        channelChooser()(channel);
}

std::function<void(Int channel)> installChannelChoice(std::function<void(Int channel)> choose)
{
    // Taken out before the new choice replaces it, so the caller can install it again later.
    std::function<void(Int)> before = std::move(channelChooser());
    channelChooser() = std::move(choose);
    return before;
}

void showChannelsBuffer(Int channel)
{
    if (bufferShower())
        bufferShower()(channel);
}

void installBufferShown(std::function<void(Int channel)> show) { bufferShower() = std::move(show); }

void shown(Int channel, Int id) { tellAll(&Views::programShown, channel, id); }

void currentChannelShown()
{
    namespace D = Declaration_Module;
    const Int channel = D::CUR_CHANNEL;
    // The channel indexes both arrays below, so one outside 0..15 must stop here.
    if (channel < 0 || channel > 15)
        return;
    // The lists that highlight the current channel's program (the librarian's) follow it too.
    shown(channel, D::CUR_Prg[std::size_t(channel)]);
    auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    // Without a held program nothing is redrawn from the buffer, though the views have already
    // been told.
    if (!buffer || !buffer->holdsProgram())
        return;
    // Its display keeps the current layer inside the program (MtnProgClass::Display_Common).
    buffer->Bring_Program(channel);
}

} // namespace ProgramSelection
