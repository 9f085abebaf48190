#!/usr/bin/env bash
# Runs every benchmark program of a build folder once, briefly (a few milliseconds a benchmark,
# one repetition, and a brief run of those that fix their own iterations: VORLAN_BENCH_BRIEF=1),
# several at once, and fails when a program aborts, throws, stops on its guard or reports an
# error for a benchmark (Google Benchmark's SkipWithError: error_occurred in its JSON). It shows
# that every benchmark still runs, not its figures. A program with many benchmarks runs in parts
# at once, each part a run of the program with the benchmarks it names.
# Usage: scripts/run-benchmarks.sh BUILD_DIR [PROGRAMS]; PROGRAMS (an extended regular expression)
# runs only the programs whose name it matches. Prints each failing program with what failed and
# the end of its output, then a last line "benchmarks: P passed, F failed" counting benchmarks (a
# program that stopped counts the benchmark it stopped in as failed, and names those it never
# reached).
set -uo pipefail
dir=${1:-build}
programs=${2:-}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export VORLAN_BENCH_BRIEF=1
bench_dir="$dir/bench"
if [ ! -d "$bench_dir" ]; then
  echo "no benchmarks in $dir (built without them?)"
  echo "benchmarks: 0 passed, 1 failed"
  exit 1
fi
logs=$(mktemp -d)
# BENCH_LOGS=DIR keeps every part's output, JSON and time (seconds) there.
trap 'if [ -n "${BENCH_LOGS:-}" ]; then mkdir -p "$BENCH_LOGS" && cp -r "$logs"/. "$BENCH_LOGS"/; fi; rm -rf "$logs"' EXIT
list=()
while IFS= read -r program; do
  if [ -z "$programs" ] || grep -qE "$programs" <<<"$(basename "$program")"; then list+=("$program"); fi
done < <(find -L "$bench_dir" -maxdepth 1 -type f -perm -u+x -name 'bench_*' | sort)
if [ ${#list[@]} -eq 0 ]; then
  echo "no benchmark programs in $bench_dir"
  echo "benchmarks: 0 passed, 1 failed"
  exit 1
fi
# The installed Google Benchmark takes the minimum time as seconds with a unit (1.8 on) or as a
# bare number (before); a form it does not take it names on the error output (and a program on
# the editor's own main then runs with its default time).
# Asked of the first program that lists its benchmarks at all.
min_time=
listed=0
for program in "${list[@]}"; do
  "$program" --benchmark_list_tests=true >/dev/null 2>&1 || continue
  listed=1
  for form in 0.005s 0.005; do
    said=$("$program" --benchmark_list_tests=true --benchmark_min_time=$form 2>&1)
    if ! grep -q benchmark_min_time <<<"$said"; then
      min_time=$form
      break
    fi
  done
  break
done
if [ "$listed" = 1 ] && [ -z "$min_time" ]; then
  echo "the benchmarks take neither form of a minimum time (0.005s, 0.005)"
  echo "benchmarks: 0 passed, 1 failed"
  exit 1
fi
min_time=${min_time:-0.005} # none lists at all: each fails below, whatever the form
export min_time
# Each program's benchmarks, listed on its output (a list runs none; what it says on its error
# output is no name).
list_one() {
  local program=$1 logs=$2
  local base
  base="$logs/$(basename "$program")"
  "$program" --benchmark_list_tests=true >"$base.list" 2>"$base.listerr" ||
    { cat "$base.list" "$base.listerr" >"$base.unlisted"; rm -f "$base.list"; }
}
export -f list_one
printf '%s\0' "${list[@]}" | xargs -0 -P "$(nproc)" -I{} bash -c 'list_one "$1" "$2"' _ {} "$logs"
# Cut into parts of at most this many benchmarks, in their order, a family's run of sizes kept in
# one part where it fits (its fit to a complexity needs every size): NAME.PART.filter (the part's
# benchmarks, each name whole) and NAME.PART.expected (their names, in the order they run).
python3 - "$logs" 8 <<'EOF'
import glob, itertools, os, sys
logs, per_part = sys.argv[1], int(sys.argv[2])
def whole(name):  # the name as an extended regular expression matching it alone
    return "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in name)
for listed in glob.glob(f"{logs}/*.list"):
    program = os.path.basename(listed)[:-len(".list")]
    names = [l.strip() for l in open(listed) if l.strip()]
    parts = [[]]
    for _, family in itertools.groupby(names, key=lambda n: n.split("/")[0]):
        family = list(family)
        for i in range(0, len(family), per_part):
            run = family[i:i + per_part]
            if parts[-1] and len(parts[-1]) + len(run) > per_part:
                parts.append([])
            parts[-1] += run
    for part, mine in enumerate(parts):
        with open(f"{logs}/{program}.{part}.filter", "w") as f:
            f.write("^(" + "|".join(whole(n) for n in mine) + ")$")
        with open(f"{logs}/{program}.{part}.expected", "w") as f:
            f.write("\n".join(mine))
EOF
# PROGRAM@PART, run with its part's benchmarks.
run_part() {
  local program=${1%@*} part=${1##*@} logs=$2
  local base
  base="$logs/$(basename "$program").$part"
  # A hang guard, not a speed limit.
  local limit=900 rc=0 start=$SECONDS
  # (The braces keep the shell's own word of a program that aborted out of the output: the
  # summary says it.)
  { timeout "$limit" "$program" --benchmark_min_time="$min_time" --benchmark_repetitions=1 \
      --benchmark_filter="$(cat "$base.filter")" --benchmark_out="$base.json" --benchmark_out_format=json \
      >"$base.log" 2>&1; } 2>/dev/null || rc=$?
  echo "$rc" >"$base.rc"
  echo "$((SECONDS - start))" >"$base.secs"
}
export -f run_part
for program in "${list[@]}"; do
  for filter in "$logs/$(basename "$program")".*.filter; do
    [ -e "$filter" ] || continue
    part=${filter%.filter}
    printf '%s@%s\0' "$program" "${part##*.}"
  done
done | xargs -0 -P "$(nproc)" -I{} bash -c 'run_part "$1" "$2"' _ {} "$logs"
# What each part ran and what failed, from its JSON, its status and its output.
python3 - "$logs" <<'EOF'
import glob, json, os, sys
logs = sys.argv[1]
passed = failed = 0
report = []
def tail(path):
    try:
        return ["  | " + l for l in open(path, errors="replace").read().splitlines()[-15:]]
    except OSError:
        return []
for unlisted in sorted(glob.glob(f"{logs}/*.unlisted")):
    failed += 1
    report.append(f"FAILED: {os.path.basename(unlisted)[:-len('.unlisted')]} could not list its benchmarks")
    report += tail(unlisted)
for filt in sorted(glob.glob(f"{logs}/*.filter")):
    base = filt[:-len(".filter")]
    program, part = os.path.basename(base).rsplit(".", 1)
    expected = [n for n in open(base + ".expected").read().split("\n") if n]
    try:
        rc = int(open(base + ".rc").read().strip())
    except (OSError, ValueError):
        rc = -1
    try:
        runs = json.load(open(base + ".json")).get("benchmarks", [])
    except (OSError, ValueError):
        # A program that stopped leaves its JSON unfinished: what it ran is read from its console
        # lines, each a benchmark's name and its figures or its error.
        runs = []
        try:
            lines = open(base + ".log", errors="replace").read().splitlines()
        except OSError:
            lines = []
        for line in lines:
            head = line.split()[0] if line.split() else ""
            if head in expected:
                error = "ERROR OCCURRED" in line
                runs.append({"name": head, "error_occurred": error,
                             "error_message": line.split("ERROR OCCURRED:", 1)[-1].strip() if error else ""})
    ran, problems = set(), []
    for r in runs:
        if r.get("run_type", "iteration") != "iteration":
            continue  # a family's fitted complexity lines
        ran.add(r.get("name", ""))
        if r.get("error_occurred"):
            problems.append(f'{r.get("name")}: {r.get("error_message") or "an error"}')
        else:
            passed += 1
    failed += len(problems)
    missing = [n for n in expected if n not in ran]
    if rc != 0 or missing:
        failed += 1
        where = f"in {missing[0]}" if missing else "after its last benchmark"
        why = "was stopped by its guard" if rc == 124 else "ended" if rc == 0 else f"ended with status {rc}"
        problems.append(f"the program {why} {where}")
        if len(missing) > 1:
            problems.append(f"not reached: {', '.join(missing[1:])}")
    if problems:
        report.append(f"FAILED: {program}" + (f" (part {part})" if part != "0" or len(glob.glob(f"{logs}/{program}.*.filter")) > 1 else ""))
        report += ["  " + p for p in problems] + tail(base + ".log")
print("\n".join(report)) if report else None
print(f"benchmarks: {passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
EOF
