#!/usr/bin/env bash
# The real-host stage: Ardour 7 (Debian's `ardour`, see scripts/setup.sh) loads
# the built bundle on a MIDI track through its headless Lua interpreter on the
# dummy audio backend (48 kHz, 120 bpm, 4/4, no display, no sound card), with
# a Lua processor after the plug-in logging the MIDI it writes
# (tests/ardour/). Ardour reports positions in whole ticks of 1/1920 quarter,
# rounded to the nearest tick, so up to half a tick before or after where the
# last block ended; the plug-in plays on from where it was, and its notes land
# on their samples. Every session checks the note-ons of the default patch's
# kick (note 36, velocity 100) and that each has its own note-off (velocity 0),
# nothing more:
#  1. Rolled for 9 s at 128- and 1024-sample blocks: 5 note-ons, one at each
#     bar (within one sample of 0, 96000, 192000, ...), each but the last with
#     its note-off half a bar later.
#  2. "Cycle Length" set to "2 bars", the session saved, closed and reopened in
#     a fresh process: the value is kept and the plug-in plays a note every
#     two bars.
#  3. Playback latency (the dummy backend gives the track latency when its
#     first argument is not empty): Ardour pre-rolls, its first block lies
#     before 0, and the first note comes inside that block, where the position
#     reaches 0, not at the block's start; then one a bar.
#  4. A one-bar loop (bar 2, samples 96000 to 192000) rolled for ten turns and
#     into the next: one note-on a turn, on the loop's start, none at its end.
#  5. The tempo changed from 120 to 90 bpm at bar 3 (quarter 8), rolled for
#     11 s at 1024-sample blocks (the change falls inside a block): the bars
#     at 0, 96000 and 192000 within one sample, the next at 320000 and 448000
#     within half a tick at 90 bpm and a sample (9 samples): the plug-in takes
#     Ardour's rounded position after the change.
# HOME and the XDG folders point into a temporary folder. The dummy backend runs
# in real time: the stage takes about 90 s. KSTR_KEEP_ARDOUR=1 keeps the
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

# The log's note-ons of note 36 ("SAMPLE") and the count of velocity-0
# note-offs are read by the checks below; a note-on of another note or
# velocity, or a note-off count that differs, fails the session. Now and then
# Ardour restarts the plug-in (prepareToPlay) after the first rolling block,
# drops what that block sent and plays it again: the plug-in then ends the
# note it had started, so the log shows a note-off at the start before the
# first note-on. That one is not counted.
check_log() {
    local label="$1" program="$2"; shift 2
    if ! awk -v label="$label" "$@" '
        $1 == "cycle" { held = $2 }
        $1 == "event" && $2 == "99" { on[n++] = $5; if ($3 != 36 || $4 != 100) bad = bad " note-on " $3 "/" $4 }
        $1 == "event" && $2 == "89" && $4 == 0 && n == 0 && $5 == 0 { ++replayed; next }
        $1 == "event" && $2 == "89" && $4 == 0 { off[$5] = 1; ++offs }
        function near(a, b, tolerance) { return a - b >= -tolerance && a - b <= tolerance }
        '"$program"'
        END {
            if (offs != n) bad = bad " " offs + 0 " note-offs for " n + 0 " note-ons"
            printf "%s: %d note-ons at", label, n
            for (i = 0; i < n; ++i) printf " %d", on[i]
            if (replayed) printf " (and %d note-off of a replayed first block)", replayed
            print ""
            if (bad != "") { print label ":" bad; exit 1 }
        }' "$work/$label.log"; then
        failures=$((failures + 1))
    fi
}

# expect_bars <label> <samples a cycle> <note-on count> [cycle value]:
# note-ons at 0, one cycle, two cycles ... (within one sample), each but the
# last followed by its note-off exactly half a cycle later.
expect_bars() {
    local label="$1" cycle="$2" count="$3" value="${4:-}"
    check_log "$label" '
        END {
            if (value != "" && held != value) bad = bad " cycle value " held " (expected " value ")"
            if (n != count) bad = bad " " n " note-ons (expected " count ")"
            for (i = 0; i < n && i < count; ++i) {
                if (!near(on[i], i * cycle, 1)) bad = bad " note-on " i " at sample " on[i] " (expected " i * cycle ")"
                if (i + 1 < n && !((on[i] + cycle / 2) in off)) bad = bad " no note-off half a cycle after note-on " i
            }
        }' -v cycle="$cycle" -v count="$count" -v value="$value"
}

# expect_at <label> <sample:tolerance> ...: exactly these note-ons.
expect_at() {
    local label="$1"; shift
    check_log "$label" '
        END {
            count = split(expected, want, " ")
            if (n != count) bad = bad " " n " note-ons (expected " count ")"
            for (i = 0; i < n && i < count; ++i) {
                split(want[i + 1], w, ":")
                if (!near(on[i], w[1], w[2])) bad = bad " note-on " i " at sample " on[i] " (expected " w[1] " within " w[2] ")"
            }
        }' -v expected="$*"
}

# expect_prerolled <label> <block> <note-on count>: the first note-on inside
# the first block, past its start; the later ones a bar apart (within one
# sample). The log reads the pre-rolled block at sample 0 and, unless Ardour
# restarted the plug-in after it, the next block at 0 again: the first bar
# may then read a block's length short.
expect_prerolled() {
    local label="$1" block="$2" count="$3"
    check_log "$label" '
        END {
            if (n != count) bad = bad " " n " note-ons (expected " count ")"
            if (n > 0 && !(on[0] > 0 && on[0] < block)) bad = bad " the first note-on at " on[0] " (expected inside the first block, past its start)"
            for (i = 1; i < n; ++i) {
                gap = on[i] - on[i - 1]
                if (!near(gap, 96000, 1) && !(i == 1 && near(gap, 96000 - block, 1)))
                    bad = bad " note-on " i " at sample " on[i] " (" gap " after the last, expected a bar)"
            }
        }' -v block="$block" -v count="$count"
}

for block in 128 1024; do
    if session "blocks-$block" create "$work/blocks-$block" "$block" 9; then
        expect_bars "blocks-$block" 96000 5
    else
        failures=$((failures + 1))
    fi
done

# "2 bars" is choice 2 of 4: 2/3 on the host's 0..1 scale.
if session saved create "$work/saved" 1024 1 cycle=0.666667 && session reopened reopen "$work/saved" 9; then
    expect_bars saved 192000 1 0.6667
    expect_bars reopened 192000 3 0.6667
else
    failures=$((failures + 1))
fi

if session latency create "$work/latency" 1024 9 latency=1; then
    expect_prerolled latency 1024 5
else
    failures=$((failures + 1))
fi

# A Lua session cannot make a loop range: the session gets a range, which the
# session file then marks as its loop.
if session looped-setup create "$work/looped" 1024 0 range=96000:192000 \
        && sed -i 's/flags="IsRangeMarker"/flags="IsAutoLoop"/' "$work/looped/kestrune.ardour" \
        && session looped reopen "$work/looped" 0 turns=10; then
    expect_at looped $(for turn in $(seq 0 10); do printf '96000:1 '; done)
else
    failures=$((failures + 1))
fi

if session tempo create "$work/tempo" 1024 11 tempo=8:90; then
    expect_at tempo 0:1 96000:1 192000:1 320000:9 448000:9
else
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    echo "test-ardour: $failures check(s) failed" >&2
    exit 1
fi
echo "test-ardour: Ardour played the bundle as expected"
