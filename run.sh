#!/usr/bin/env bash
# Installs what is missing, builds the editor (and only what it needs: the tests, benchmarks and
# fuzzers are ./test.sh's) into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
scripts/build.sh build --target vorlan-editor
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # No screen: run in a virtual one so the editor still starts.
  exec xvfb-run -a build/vorlan-editor "$@"
fi
exec build/vorlan-editor "$@"
