#!/bin/sh
# Writes the README's pictures into docs/ from the screenshot program's sheets: the sound
# editors, the multi window, the librarian, the channel mixer, the arpeggiator and the global
# settings.
# Usage: scripts/readme-pictures.sh [BUILD_DIR]   (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
shots="$build/vorlan-screenshots"
[ -x "$shots" ] || { echo "no $shots: build the screenshot program first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# sheet filter, file the sheet writes, picture in docs/
pictures="
algorithm-window algorithm-window.png algorithm-window.png
layer-mixer layer-mixer-8.png layer-mixer.png
fm-page fm-page-window.png fm-page.png
organ-window organ-window-tone-wheel.png organ-window.png
fx-chain-editor fx-chain-editor-6-boxes.png fx-chain-editor.png
multi-window multi-window-common.png multi-window.png
program-librarian program-librarian.png librarian.png
channel-mixer channel-mixer.png channel-mixer.png
arp-window arp-step-sequencer.png arp-window.png
global-settings global-settings.png global-settings.png
"
echo "$pictures" | while read -r sheet file picture; do
    [ -n "$sheet" ] || continue
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" "$shots" "$tmp" "$sheet" >/dev/null 2>&1 || true
    if [ -f "$tmp/$file" ]; then
        cp "$tmp/$file" "docs/$picture"
        echo "docs/$picture"
    else
        echo "no $file from the sheet $sheet: docs/$picture left as it was" >&2
    fi
done
