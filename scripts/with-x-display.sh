#!/usr/bin/env bash
# Runs a command on an X display of its own with a window manager, as a desktop has it: Xvfb
# (1600 x 1000) chooses a free display number itself (-displayfd), so runs side by side never
# collide, and openbox manages the windows. The command runs on the xcb platform; the server and
# the window manager end with it. What the desktop keeps of a session (the window manager's files,
# the settings Qt's own dialogs remember) goes to a scratch folder, never into HOME.
# Usage: scripts/with-x-display.sh COMMAND [ARGS...]
set -euo pipefail
scratch=$(mktemp -d)
xvfb=""
wm=""
finish() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
# The server writes its display number once it accepts clients; it ends the line or the fifo.
if ! read -r number <"$scratch/display" || [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"
mkdir -p "$scratch/config" "$scratch/cache" "$scratch/data" "$scratch/state"
export XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" XDG_DATA_HOME="$scratch/data" \
  XDG_STATE_HOME="$scratch/state"
# The test waits for the window manager itself (its check window on the root window).
HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm=$!
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit $status
