#!/usr/bin/env bash
# Runs every fuzz program of build/asan (or of FUZZ_BUILD) for a bounded time from its seed
# corpus, several at once (FUZZ_JOBS, half the cores by default: each fuzzer is one process). A crash
# fails the run; the crashing input is kept in <build>/fuzz-crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${FUZZ_SECONDS:-15}
build=${FUZZ_BUILD:-build/asan}
jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
out=$build/fuzz-crashes
mkdir -p "$out"
fuzz_one() {
  local prog=$1 secs=$2 out=$3
  local name work
  name=$(basename "$prog")
  work=$(mktemp -d)
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
  if ASAN_OPTIONS=detect_leaks=0 "$prog" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/$name-" -print_final_stats=0 "$work" >"$out/$name.log" 2>&1; then
    echo "== fuzzed $name for ${secs}s: no failure"
    rm -rf "$work"
  else
    rm -rf "$work"
    echo "fuzzer $name found a failure:"; tail -40 "$out/$name.log"
    return 1
  fi
}
export -f fuzz_one
find "$build/fuzz" -maxdepth 1 -type f -perm -u+x -name 'fuzz_*' -print0 | sort -z |
  xargs -0 -P "$jobs" -I{} bash -c 'fuzz_one "$1" "$2" "$3"' _ {} "$secs" "$out"
