#pragma once
// What the benchmarks that play the editor as the tests do share: the tests' environment
// (messages and questions recorded, folders of the run's own), which the stage and the
// musician's checks read, and callgrind's markers, so `valgrind --tool=callgrind
// --instr-atstart=no` counts the timed work alone (no-ops without valgrind's header).
#include "BenchSupport.h"
#include "support/TestEnvironment.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace benchsupport {

// Runs the benchmarks once the tests' environment is set up.
inline int runOnStage(int argc, char** argv)
{
    static testsupport::TestEnvironment environment;
    return runBenchmarks(argc, argv, [] { environment.SetUp(); });
}

} // namespace benchsupport
