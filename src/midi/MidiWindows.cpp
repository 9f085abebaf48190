/*
 * Keeps one process-wide set of window callbacks and forwards calls to it, testing each slot first
 * because calling an empty std::function throws.
 */
#include "midi/MidiWindows.h"

namespace MidiWindows {

Hooks& hooks()
{
    static Hooks h;
    return h;
}

// Replaces the whole set: a slot empty in h ends up empty here too.
void install(Hooks h) { hooks() = std::move(h); }

void reportOffLine()
{
    if (hooks().reportOffLine)
        hooks().reportOffLine();
}

void reportOnLine(const std::string& text)
{
    if (hooks().reportOnLine)
        hooks().reportOnLine(text);
}

void ShowRecR(Int functionX, Int recType, Int chanX, Int layerX, Int prNo)
{
    if (hooks().ShowRecR)
        hooks().ShowRecR(functionX, recType, chanX, layerX, prNo);
}

void runStopped(QLabel* status, const std::string& text, bool answered)
{
    if (hooks().runStopped)
        hooks().runStopped(status, text, answered);
}

} // namespace MidiWindows
