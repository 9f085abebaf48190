#!/usr/bin/env bash
# Installs what is missing, checks that the model knows no widget, builds into build/ and runs
# every test: the plain build first, plain and in shuffled order, then every benchmark program once,
# briefly, then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then the
# fuzzers for a bounded time. Ends with one summary line of all test runs (each benchmark run
# counted as a test).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="*.debug=false;qt.qpa.*=false"
passed=0
failed=0
# The tests run with HOME at a scratch folder that must stay empty: no test touches the user's own
# folders. (Builds keep the real HOME, where the compiler cache lives.)
scratch_home=$(mktemp -d)
trap 'rm -rf "$scratch_home"' EXIT
in_scratch_home=(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$scratch_home")
home_untouched() {
  if [ -n "$(ls -A "$scratch_home")" ]; then
    echo "the tests wrote into HOME:"
    (cd "$scratch_home" && find . -mindepth 1 | head -20)
    echo "tests: $passed passed, $((failed + 1)) failed"
    exit 1
  fi
}
# Runs ctest in a build folder and adds its counts to the summary.
run_ctest() {
  local dir=$1; shift
  local log="$dir/ctest-summary.log"
  local status=0
  (cd "$dir" && "$@" ctest --output-on-failure -j "$(nproc)" --timeout 600) | tee "$log" || status=$?
  local line total bad
  line=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$log" | tail -1 || true)
  if [ -n "$line" ]; then
    bad=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  if [ $status -ne 0 ]; then
    # A random musician's failure: its replay line and its steps on one line, last.
    grep -E '^replay: |^steps: ' "$log" | head -8 || true
    echo "tests: $passed passed, $((failed > 0 ? failed : 1)) failed"
    exit $status
  fi
}
# The model, the files and the tables include no Qt Widgets header, not even through another.
python3 scripts/check_no_widgets.py
# Lower folders never include upper ones (platform < tables < model, midi < files < controls < windows).
python3 scripts/check_include_direction.py
scripts/build.sh build
run_ctest build "${in_scratch_home[@]}"
home_untouched
# The same suite again, each test program whole with its tests in a shuffled order (a new seed
# each run; the seed is in the log), so no test leans on another's state.
run_shuffled() {
  local log="$1/shuffled-summary.log" status=0
  "${in_scratch_home[@]}" scripts/run-shuffled.sh "$1" | tee "$log" || status=$?
  local line
  line=$(grep -E '^shuffled: [0-9]+ passed, [0-9]+ failed' "$log" | tail -1 || true)
  if [ -n "$line" ]; then
    passed=$((passed + $(sed -E 's/shuffled: ([0-9]+) passed.*/\1/' <<<"$line")))
    failed=$((failed + $(sed -E 's/.* ([0-9]+) failed/\1/' <<<"$line")))
  fi
  if [ $status -ne 0 ]; then
    echo "tests: $passed passed, $((failed > 0 ? failed : 1)) failed"
    exit $status
  fi
}
run_shuffled build
home_untouched
# Every benchmark program once, briefly: each benchmark still runs and reports no error (its
# figures are not judged here). Each benchmark counts in the summary as a test.
run_benchmarks() {
  local log="$1/benchmarks-summary.log" status=0
  "${in_scratch_home[@]}" scripts/run-benchmarks.sh "$1" | tee "$log" || status=$?
  local line
  line=$(grep -E '^benchmarks: [0-9]+ passed, [0-9]+ failed' "$log" | tail -1 || true)
  if [ -n "$line" ]; then
    passed=$((passed + $(sed -E 's/benchmarks: ([0-9]+) passed.*/\1/' <<<"$line")))
    failed=$((failed + $(sed -E 's/.* ([0-9]+) failed/\1/' <<<"$line")))
  fi
  if [ $status -ne 0 ]; then
    echo "tests: $passed passed, $((failed > 0 ? failed : 1)) failed"
    exit $status
  fi
}
run_benchmarks build
home_untouched
if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  CC=clang CXX=clang++ scripts/build.sh build/asan -DVORLAN_SANITIZE=ON -DVORLAN_FUZZ=ON -DVORLAN_BENCHMARKS=OFF
  run_ctest build/asan "${in_scratch_home[@]}" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  home_untouched
  if [ "${SKIP_FUZZ:-0}" != 1 ]; then
    scripts/run-fuzzers.sh
  fi
fi
echo "tests: $passed passed, $failed failed"
