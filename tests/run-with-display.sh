#!/usr/bin/env bash
# Runs a command under a private virtual X display (Xvfb) with a small window
# manager, so windows, menus and dialogs can open for real. Each call takes its
# own display number from 100 up (never :0, which headless programs fall back
# on), so tests may run in parallel.
set -u
xvfb_pid=""
wm_pid=""
ready=$(mktemp)
trap 'kill $wm_pid $xvfb_pid 2>/dev/null; rm -f "$ready"' EXIT

# The server itself says when it is ready, by writing its display number to
# the file; a server whose display is taken exits without writing, and the
# next number is tried. So two calls never share a display.
start=$((100 + RANDOM % 400))
for attempt in $(seq 0 200); do
    n=$((start + attempt))
    [ -e "/tmp/.X$n-lock" ] && continue
    : > "$ready"
    Xvfb ":$n" -screen 0 1600x1200x24 -nolisten tcp -auth /dev/null -displayfd 3 3>"$ready" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$ready" ] && break
        kill -0 $xvfb_pid 2>/dev/null || break
        sleep 0.025
    done
    if [ -s "$ready" ] && kill -0 $xvfb_pid 2>/dev/null; then
        export DISPLAY=":$n"
        break
    fi
    kill $xvfb_pid 2>/dev/null
    wait $xvfb_pid 2>/dev/null
    xvfb_pid=""
done

if [ -z "$xvfb_pid" ]; then
    echo "run-with-display: no virtual display could be started" >&2
    exit 1
fi

# Wait until the window manager has taken over the display (it announces
# itself on the root window), so the first window a test opens is managed.
# Under load it can take seconds; one that exits before is started again.
wm_ready=0
for attempt in 1 2 3; do
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    for _ in $(seq 800); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            wm_ready=1
            break
        fi
        kill -0 $wm_pid 2>/dev/null || break
        sleep 0.025
    done
    [ $wm_ready = 1 ] && break
    kill $wm_pid 2>/dev/null
    wait $wm_pid 2>/dev/null
done
if [ $wm_ready != 1 ]; then
    echo "run-with-display: the window manager did not start on $DISPLAY" >&2
    exit 1
fi

"$@"
