/*
 * Each notification goes to the callback of the same name in the shared Views, and is dropped, not
 * kept for later, when the window is closed or that callback is empty.
 */
#include "model/MixerViews.h"

#include "model/Declaration_Module.h"

namespace MixerViews {

Views& views()
{
    static Views v;
    return v;
}

namespace {
bool open() { return Declaration_Module::MixerP_Win > 0; }
} // namespace

void parameter(Int channel, Int p, Int value)
{
    // The emptiness test matters: calling an empty std::function throws std::bad_function_call.
    if (open() && views().parameter)
        views().parameter(channel, p, value);
}

void volumePan(const std::vector<Int>& values)
{
    if (open() && views().volumePan)
        views().volumePan(values);
}

void programSelected(Int channel, Int id)
{
    if (open() && views().programSelected)
        views().programSelected(channel, id);
}

void zoneProgramChosen(Int channel, Int id)
{
    if (open() && views().zoneProgramChosen)
        views().zoneProgramChosen(channel, id);
}

void programEditorActivated()
{
    if (open() && views().programEditorActivated)
        views().programEditorActivated();
}

} // namespace MixerViews
