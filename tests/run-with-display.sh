#!/usr/bin/env bash
# Runs a command under a private virtual X display (Xvfb) with a small window
# manager, so windows, menus and dialogs can open for real. Each call gets its
# own display, so tests may run in parallel.
set -u
dir=$(mktemp -d)
trap 'kill $wm_pid $xvfb_pid 2>/dev/null; rm -rf "$dir"' EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -auth /dev/null 3>"$dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.05
done
if [ ! -s "$dir/display" ]; then
    echo "run-with-display: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")"

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 0.2

"$@"
