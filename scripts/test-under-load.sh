#!/usr/bin/env bash
# Runs the test command, or a part of it, beside a load of the project's own build on every core,
# as a user's busy machine or a shared build machine runs it: a loop of clean builds of the
# editor's code into a scratch folder, without the compiler cache, at nice 0, with as many compile
# jobs as the machine has cores, so that with the tests' own jobs the machine carries about twice
# its cores. A test that waits a fixed time for something, or not long enough, fails here.
#
# Usage: scripts/test-under-load.sh [OPTIONS] [PART...]
#   PART      plain     ctest in the build folder (the default)
#             shuffled  scripts/run-shuffled.sh on the build folder
#             asan      ctest in BUILD/asan (the sanitizer build of ./test.sh)
#             all       the three in turn
#   -P REGEX  only the test programs whose name matches (e2e_test_journey_playing, x11_test_…)
#   -R REGEX  only the tests whose ctest name matches (plain, asan: Suite.Test, or the x11_ program)
#   -n RUNS   the parts this many times in a row (default 1)
#   -k        go on after a failing run (by default the first failing run ends it)
#   -l JOBS   the load's compile jobs (default: the number of cores)
#   -j JOBS   the tests' own jobs (default: the number of cores)
#   -b DIR    the build folder (default: build); it and BUILD/asan are built beforehand
#             (./test.sh or scripts/build.sh), this script builds nothing of its own but the load
# Each run says the load average at its start and end; the last lines count the runs and name
# each test that failed with the number of runs it failed in.
set -uo pipefail
cd "$(dirname "$0")/.."

cores=$(nproc)
load_jobs=$cores
test_jobs=$cores
runs=1
keep_going=0
regex=""
programs=""
dir=build
parts=()
while [ $# -gt 0 ]; do
  case $1 in
    -R) regex=$2; shift 2 ;;
    -P) programs=$2; shift 2 ;;
    -n) runs=$2; shift 2 ;;
    -k) keep_going=1; shift ;;
    -l) load_jobs=$2; shift 2 ;;
    -j) test_jobs=$2; shift 2 ;;
    -b) dir=$2; shift 2 ;;
    plain|shuffled|asan) parts+=("$1"); shift ;;
    all) parts+=(plain shuffled asan); shift ;;
    -h|--help) sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown argument: $1 (see $0 --help)" >&2; exit 2 ;;
  esac
done
[ ${#parts[@]} -eq 0 ] && parts=(plain)
for part in "${parts[@]}"; do
  tree=$dir
  [ "$part" = asan ] && tree=$dir/asan
  if [ ! -f "$tree/CTestTestfile.cmake" ]; then
    echo "no built test tree in $tree: build it first (./test.sh or scripts/build.sh $tree)" >&2
    exit 2
  fi
done

export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="*.debug=false;qt.qpa.*=false"
scratch=$(mktemp -d)
scratch_home=$scratch/home
mkdir -p "$scratch_home"
load_pgid=""
finish() {
  # The load runs in a process group of its own: it ends whole, its compilers with it.
  if [ -n "$load_pgid" ]; then
    kill -TERM -- "-$load_pgid" 2>/dev/null
    wait "$load_pgid" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT TERM

# The load: the editor's code only (no tests, no benchmarks), configured once into the scratch
# folder and then built from clean again and again. No compiler cache: a cached build would be
# no load.
load_tree=$scratch/load-build
echo "configuring the load in $load_tree"
if ! env -u CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DISABLE=1 cmake -S . -B "$load_tree" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAN_TESTS=OFF -DVORLAN_BENCHMARKS=OFF >"$scratch/load-configure.log" 2>&1; then
  cat "$scratch/load-configure.log" >&2
  exit 2
fi
setsid bash -c '
  while :; do
    CCACHE_DISABLE=1 nice -n 0 ninja -C "$1" -j "$2" vorlan_core >/dev/null 2>&1
    ninja -C "$1" -t clean >/dev/null 2>&1
  done' load "$load_tree" "$load_jobs" &
load_pgid=$!
echo "load: clean builds of the editor's code at $load_jobs jobs on $cores cores; tests at $test_jobs jobs"
# The compilers are running before the first test starts.
sleep 10

in_scratch_home=(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$scratch_home")
failures=$scratch/failures
: >"$failures"
passed=0
failed=0
failed_runs=0

# ctest in one tree; its counts go into the totals and its failed tests into the failure list.
run_ctest() {
  local tree=$1; shift
  local log=$scratch/ctest.log status=0
  local filter=()
  if [ -n "$programs" ]; then
    # ctest names a test, not its program: the names of the chosen programs' tests, exactly.
    local names
    names=$(tests_of_programs "$tree") || { failed=$((failed + 1)); return 1; }
    filter=(-R "$names")
  elif [ -n "$regex" ]; then
    filter=(-R "$regex")
  fi
  (cd "$tree" && "${in_scratch_home[@]}" "$@" ctest --output-on-failure -j "$test_jobs" --timeout 600 \
    ${filter[@]+"${filter[@]}"}) >"$log" 2>&1 || status=$?
  local line
  line=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$log" | tail -1)
  if [ -n "$line" ]; then
    local bad total
    bad=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    echo "  $line"
  elif [ $status -ne 0 ]; then
    failed=$((failed + 1))
    tail -5 "$log"
  fi
  if [ $status -ne 0 ]; then
    # The failed tests, as ctest lists them at its end ("  12 - name (Failed)"), and what each said.
    sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' |
      sed -E "s/^\s+[0-9]+ - ([^ ]+).*/$part: \1/" | tee -a "$failures" | sed 's/^/  FAILED /'
    grep -E -B2 -A10 'Failure$' "$log" | head -80 | sed 's/^/    /'
    grep -E '^replay: ' "$log" | head -4 | sed 's/^/    /'
  fi
  return $status
}

# A ctest regular expression that matches exactly the tests of the programs -P chose (and of
# those, the ones -R matches).
tests_of_programs() {
  ctest --test-dir "$1" --show-only=json-v1 2>/dev/null | PROGRAMS=$programs NAMES=$regex python3 -c '
import json, os, re, sys
chosen = re.compile(os.environ["PROGRAMS"])
named = re.compile(os.environ["NAMES"])
names = []
for t in json.load(sys.stdin).get("tests", []):
    parts = [os.path.basename(part) for part in (t.get("command") or []) if "_test_" in part]
    if any(chosen.search(part) for part in parts) and named.search(t["name"]):
        names.append(re.sub(r"([][.*+?^$(){}|\\])", r"\\\1", t["name"]))
if not names:
    sys.exit("no test of a program matching " + os.environ["PROGRAMS"])
print("^(" + "|".join(names) + ")$")'
}

run_shuffled() {
  local log=$scratch/shuffled.log status=0
  "${in_scratch_home[@]}" scripts/run-shuffled.sh "$dir" "" "$programs" >"$log" 2>&1 || status=$?
  local line
  line=$(grep -E '^shuffled: [0-9]+ passed, [0-9]+ failed' "$log" | tail -1)
  if [ -n "$line" ]; then
    passed=$((passed + $(sed -E 's/shuffled: ([0-9]+) passed.*/\1/' <<<"$line")))
    failed=$((failed + $(sed -E 's/.* ([0-9]+) failed/\1/' <<<"$line")))
    echo "  $(head -1 "$log"); $line"
  elif [ $status -ne 0 ]; then
    failed=$((failed + 1))
    tail -5 "$log"
  fi
  if [ $status -ne 0 ]; then
    grep -E '^\[  FAILED  \] [A-Za-z]' "$log" | sed -E 's/^\[  FAILED  \] ([^ ,]+).*/shuffled: \1/' | sort -u |
      tee -a "$failures" | sed 's/^/  FAILED /'
    grep -E -A8 'Failure$' "$log" | head -60 | sed 's/^/    /'
  fi
  return $status
}

for ((run = 1; run <= runs; run++)); do
  run_failed=0
  for part in "${parts[@]}"; do
    echo "run $run of $runs, $part: load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
    case $part in
      plain) run_ctest "$dir" || run_failed=1 ;;
      shuffled) run_shuffled || run_failed=1 ;;
      asan) run_ctest "$dir/asan" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ||
        run_failed=1 ;;
    esac
    echo "  load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
    if [ -n "$(ls -A "$scratch_home")" ]; then
      echo "  the tests wrote into HOME:"
      (cd "$scratch_home" && find . -mindepth 1 | head -20 | sed 's/^/    /')
      rm -rf "${scratch_home:?}"/* "$scratch_home"/.[!.]* 2>/dev/null
      run_failed=1
    fi
  done
  failed_runs=$((failed_runs + run_failed))
  if [ $run_failed -ne 0 ] && [ $keep_going -eq 0 ]; then
    break
  fi
done
done_runs=$((run > runs ? runs : run))
echo "under load: $done_runs runs, $failed_runs failed; tests: $passed passed, $failed failed"
if [ -s "$failures" ]; then
  echo "failed (runs):"
  sort "$failures" | uniq -c | sort -rn | sed -E 's/^ *([0-9]+) (.*)/  \2 (\1)/'
fi
[ $failed_runs -eq 0 ]
