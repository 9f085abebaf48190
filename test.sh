#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test: the plain build first,
# then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers
# for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="*.debug=false;qt.qpa.*=false"
scripts/build.sh build
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 300)
if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  CC=clang CXX=clang++ scripts/build.sh build/asan -DVORLAN_SANITIZE=ON -DVORLAN_FUZZ=ON -DVORLAN_BENCHMARKS=OFF
  (cd build/asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
     ctest --output-on-failure -j "$(nproc)" --timeout 600)
fi
if [ "${SKIP_SANITIZERS:-0}" != 1 ] && [ "${SKIP_FUZZ:-0}" != 1 ]; then
  scripts/run-fuzzers.sh
fi
