#!/usr/bin/env bash
# Runs every test program of a build folder whole, with its tests in a shuffled order, so a test
# that leans on another's state fails. (ctest runs each test in a process of its own, which hides
# such leaning.) Usage: scripts/run-shuffled.sh BUILD_DIR [SEED [PROGRAMS]]; an empty SEED draws
# one, PROGRAMS (an extended regular expression) runs only the programs whose name it matches.
# Prints the seed, each failing program with its failures, and a last line
# "shuffled: P passed, F failed" counting tests.
set -uo pipefail
dir=${1:-build}
seed=${2:-$(( (RANDOM % 9999) + 1 ))}
programs=${3:-}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
echo "shuffled run, seed $seed"
logs=$(mktemp -d)
# The programs of tests/x11 run on an X display of their own.
x_display="$(cd "$(dirname "$0")" && pwd)/with-x-display.sh"
export x_display
# The found random-musician cases run whole take far longer than any other program: they run in
# this many parts at once, each part whole and shuffled (gtest's own sharding).
found_parts=4
export found_parts
# PROGRAM, or PROGRAM@PART for a part of a program run in parts.
run_one() {
  local program=${1%@*} seed=$2 logs=$3
  local name part=""
  [[ $1 == *@* ]] && part=${1##*@}
  name=$(basename "$program")${part:+.part$part}
  if [ -n "$part" ]; then
    export GTEST_TOTAL_SHARDS=$found_parts GTEST_SHARD_INDEX=$part
  fi
  local on=()
  [[ $name == x11_* ]] && on=("$x_display")
  # A hang guard, not a speed limit.
  local limit=900 rc=0
  timeout "$limit" ${on[@]+"${on[@]}"} "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$name.log" 2>&1 || rc=$?
  if [ "$rc" -eq 0 ]; then
    echo ok >"$logs/$name.rc"
  else
    # A program stopped by the guard says so, and in which test.
    if [ "$rc" -eq 124 ]; then
      echo "failed: stopped after ${limit} s, in $(grep -E '^\[ RUN ' "$logs/$name.log" | tail -1)" >>"$logs/$name.log"
    fi
    echo failed >"$logs/$name.rc"
  fi
}
export -f run_one
# The test programs ctest knows in this build: a program left behind by a test since removed is
# not run (its source is gone, so what it tests no longer exists).
known=$(ctest --test-dir "$dir" --show-only=json-v1 2>/dev/null | python3 -c '
import json, os, sys
names = set()
for t in json.load(sys.stdin).get("tests", []):
    for part in t.get("command") or []:
        if "_test_" in os.path.basename(part):
            names.add(os.path.basename(part))
print("\n".join(sorted(names)))')
if [ -z "$known" ]; then
  echo "no test programs known to ctest in $dir"
  exit 1
fi
find "$dir" -maxdepth 1 -type f -perm -u+x -name '*_test_*' -print0 |
  while IFS= read -r -d '' program; do
    name=$(basename "$program")
    if grep -qxF "$name" <<<"$known" && { [ -z "$programs" ] || grep -qE "$programs" <<<"$name"; }; then
      if [[ $name == *_random_musician_found ]]; then
        for ((part = 0; part < found_parts; ++part)); do printf '%s@%s\0' "$program" "$part"; done
      else
        printf '%s\0' "$program"
      fi
    fi
  done |
  xargs -0 -P "$(nproc)" -I{} bash -c 'run_one "$1" "$2" "$3"' _ {} "$seed" "$logs"
passed=0
failed=0
for rc in "$logs"/*.rc; do
  [ -e "$rc" ] || continue
  log=${rc%.rc}.log
  p=$(grep -Eo '^\[  PASSED  \] [0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)
  f=$(grep -Ec '^\[  FAILED  \] [A-Za-z]' "$log" || true)
  passed=$((passed + ${p:-0}))
  if [ "$(cat "$rc")" != ok ]; then
    f=$(( f > 0 ? f / 2 : 1 )) # gtest lists each failure twice: as it happens and in the summary
    failed=$((failed + f))
    echo "FAILED: $(basename "$log" .log)"
    # Each failure with the lines that say what failed (a random musician's failure ends with
    # the line that replays it), then the failed tests.
    grep -E -A8 'Failure$' "$log" | head -60
    grep -E '^failed: |^replay: ' "$log" | head -20
    grep -E '^\[  FAILED  \]' "$log" | head -20
  fi
done
# A random musician's failing steps, each on one line, last: a log cut to its end keeps them.
grep -h -E '^steps: ' "$logs"/*.log 2>/dev/null | head -4
rm -rf "$logs"
echo "shuffled: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
