#!/usr/bin/env bash
# The real-window stage: the window host (tools/window) opens the built bundle's
# editor in a native window on a private Xvfb display with openbox, plays the
# transport, and tests/window/window_stage.py drives it with real X input
# (xdotool): typing into a value box after a button, Space after PATCH EDIT,
# a formula in the math inspector, the rename and ratio dialogs, text that is
# no number, and the welcome dialog of a first start. Each case saves a
# screenshot to build/tests/window/png/. HOME points into a temporary folder.
# The whole stage is ended if it overstays two minutes; it takes about 10 s.
# Usage: scripts/test-window.sh [bundle], the built one by default.
set -euo pipefail
source "$(dirname "$0")/env.sh"

bundle="${1:-$KSTR_BUILD/plugin/Kestrune_artefacts/Release/VST3/Kestrune.vst3}"
host="$KSTR_BUILD/tools/kstr_window_host"
for tool in xdotool xwd xwdtopnm xwininfo Xvfb openbox /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "test-window: $tool is missing; run scripts/setup.sh" >&2
        exit 1
    fi
done
for file in "$bundle" "$host"; do
    if [ ! -e "$file" ]; then
        echo "test-window: no $file; build first" >&2
        exit 1
    fi
done

out="$KSTR_BUILD/tests/window/png"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"

status=0
timeout -k 5 120 "$KSTR_ROOT/tests/run-with-display.sh" \
    /usr/bin/python3 "$KSTR_ROOT/tests/window/window_stage.py" "$host" "$bundle" "$out" || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "test-window: the stage did not finish within 120 s" >&2
fi
exit "$status"
