#!/usr/bin/env bash
# The real-host stage: Ardour 7 (Debian's `ardour`, see scripts/setup.sh) loads
# the built bundle on a MIDI track through its headless Lua interpreter on the
# dummy audio backend (48 kHz, 120 bpm, 4/4, no display, no sound card), with
# a Lua processor after the plug-in logging the MIDI it writes
# (tests/ardour/). Ardour reports positions in whole ticks of 1/1920 quarter,
# here the nearest tick to its sample count, so up to half a tick ahead of it;
# the plug-in follows a position ahead, and its bars land a few samples early.
#  1. The default patch, rolled for 9 s at 128- and 1024-sample blocks: exactly
#     5 note-ons, one at each bar (within one tick: 12.5 samples), each but the
#     last with its note-off half a bar later.
#  2. "Cycle Length" set to "2 bars", the session saved, closed and reopened in
#     a fresh process: the value is kept and the plug-in plays a note every
#     two bars.
# HOME and the XDG folders point into a temporary folder. The dummy backend runs
# in real time: the stage takes about 40 s. KSTR_KEEP_ARDOUR=1 keeps the
# temporary folder (sessions, logs) for a look afterwards.
# Usage: scripts/test-ardour.sh [bundle], the built one by default.
set -euo pipefail
source "$(dirname "$0")/env.sh"

bundle="${1:-$KSTR_BUILD/plugin/Kestrune_artefacts/Release/VST3/Kestrune.vst3}"
if ! command -v ardour7-lua >/dev/null; then
    echo "test-ardour: ardour7-lua is missing; run scripts/setup.sh" >&2
    exit 1
fi
if [ ! -d "$bundle" ]; then
    echo "test-ardour: no bundle at $bundle" >&2
    exit 1
fi

work="$(mktemp -d)"
trap '[ -n "${KSTR_KEEP_ARDOUR:-}" ] || rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_DATA_HOME="$work/home/.local/share"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME/.vst3" "$XDG_CONFIG_HOME/ardour7/scripts"
cp -r "$bundle" "$HOME/.vst3/Kestrune.vst3"
# Ardour takes its cache entry (stamped in whole seconds) as stale when the
# module is newer: date the copy a minute back.
find "$HOME/.vst3/Kestrune.vst3" -exec touch -h -d "1 minute ago" {} +
cp "$KSTR_ROOT/tests/ardour/kstr_midi_log.lua" "$XDG_CONFIG_HOME/ardour7/scripts/"

# A Lua session does not scan for plug-ins: the scanner fills Ardour's cache first.
if ! LD_LIBRARY_PATH=/usr/lib/ardour7 timeout -k 5 60 /usr/lib/ardour7/ardour-vst3-scanner -f "$HOME/.vst3/Kestrune.vst3" \
        > "$work/scan.log" 2>&1 || ! grep -q "Found Plugin: Kestrune" "$work/scan.log"; then
    cat "$work/scan.log" >&2
    echo "test-ardour: Ardour's scanner did not find the plug-in" >&2
    exit 1
fi

failures=0

# Runs the session script, for at most 180 s (then it and what it started are
# ended); its output lands in $work/<label>.log.
session() {
    local label="$1"; shift
    local status=0
    timeout -k 10 180 ardour7-lua "$KSTR_ROOT/tests/ardour/session.lua" "$@" > "$work/$label.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$work/$label.log" >&2
        if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
            echo "test-ardour: $label: the session script did not finish within 180 s" >&2
        else
            echo "test-ardour: $label: the session script failed (exit status $status)" >&2
        fi
        return 1
    fi
}

# expect_bars <label> <samples a cycle> <note-on count> [cycle value]:
# note-ons of note 36 at 0, one cycle, two cycles ... (within one tick), each
# but the last followed by its note-off exactly half a cycle later.
expect_bars() {
    local label="$1" cycle="$2" count="$3" value="${4:-}"
    if ! awk -v cycle="$cycle" -v count="$count" -v value="$value" -v label="$label" '
        $1 == "cycle" { held = $2 }
        $1 == "event" && $2 == "99" { on[n++] = $5; if ($3 != 36 || $4 != 100) bad = bad " note-on " $3 "/" $4 }
        $1 == "event" && $2 == "89" && $4 == 0 { off[$5] = 1 }
        END {
            if (value != "" && held != value) bad = bad " cycle value " held " (expected " value ")"
            if (n != count) bad = bad " " n " note-ons (expected " count ")"
            for (i = 0; i < n && i < count; ++i) {
                d = on[i] - i * cycle
                if (d < -13 || d > 13) bad = bad " note-on " i " at sample " on[i] " (expected " i * cycle ")"
                if (i + 1 < n && !((on[i] + cycle / 2) in off)) bad = bad " no note-off half a cycle after note-on " i
            }
            printf "%s: %d note-ons at", label, n
            for (i = 0; i < n; ++i) printf " %d", on[i]
            print ""
            if (bad != "") { print label ":" bad; exit 1 }
        }' "$work/$label.log"; then
        failures=$((failures + 1))
    fi
}

for block in 128 1024; do
    if session "blocks-$block" create "$work/blocks-$block" "$block" 9; then
        expect_bars "blocks-$block" 96000 5
    else
        failures=$((failures + 1))
    fi
done

# "2 bars" is choice 2 of 4: 2/3 on the host's 0..1 scale.
if session saved create "$work/saved" 1024 1 0.666667 && session reopened reopen "$work/saved" 9; then
    expect_bars saved 192000 1 0.6667
    expect_bars reopened 192000 3 0.6667
else
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    echo "test-ardour: $failures check(s) failed" >&2
    exit 1
fi
echo "test-ardour: Ardour played the bundle as expected"
