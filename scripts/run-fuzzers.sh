#!/usr/bin/env bash
# Runs every fuzz program of build/asan (or of FUZZ_BUILD) for a bounded time from its seed
# corpus. A crash fails the run; the crashing input is kept in <build>/fuzz-crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${FUZZ_SECONDS:-15}
build=${FUZZ_BUILD:-build/asan}
out=$build/fuzz-crashes
mkdir -p "$out"
status=0
for prog in "$build"/fuzz/fuzz_*; do
  [ -f "$prog" ] && [ -x "$prog" ] || continue
  name=$(basename "$prog")
  work=$(mktemp -d)
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
  echo "== fuzzing $name for ${secs}s"
  if ! ASAN_OPTIONS=detect_leaks=0 "$prog" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/$name-" -print_final_stats=0 "$work" >"$out/$name.log" 2>&1; then
    echo "fuzzer $name found a failure:"; tail -40 "$out/$name.log"; status=1
  fi
  rm -rf "$work"
done
exit $status
