#pragma once
// A where-used search run with the event loop's turns on. The search owes a turn after every
// object and one after every layer (programs) or zone (multis, at most 16 each) it reads; the
// sums below say how many of the latter the store holds. A timer due at once runs on the first
// turn and records the progress bar as it stands then.

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "support/TestEnvironment.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace testsupport {

inline int64_t storedProgramLayers()
{
    int64_t layers = 0;
    for (std::size_t p = 1; p < MtnClass::kSlots; ++p)
        if (Declaration_Module::MtnOBJ->Program[p].OK())
            layers += Declaration_Module::MtnOBJ->Program[p].FUN_Layer_Count();
    return layers;
}

inline int64_t storedMultiZones()
{
    int64_t zones = 0;
    for (std::size_t m = 1; m < MtnClass::kSlots; ++m)
        if (Declaration_Module::MtnOBJ->Multi[m].OK())
            zones += std::min<int64_t>(Declaration_Module::MtnOBJ->Multi[m].FUN_Zone_Count(), 16);
    return zones;
}

struct SearchRun {
    int64_t barAtFirstTurn = -1; // -1: no turn came
    int turns = 0;
};

// Runs `search` with yielding on; `bar` reads the progress bar's value.
inline SearchRun runSearchWithTurns(const std::function<void()>& search, const std::function<int64_t()>& bar)
{
    SearchRun run;
    QObject guard;
    QTimer::singleShot(0, &guard, [&] { run.barAtFirstTurn = bar(); });
    EventLoopTurns turns;
    platform::setYieldEnabled(true);
    search();
    platform::setYieldEnabled(false);
    run.turns = turns.count();
    return run;
}

} // namespace testsupport
