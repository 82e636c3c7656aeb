#!/usr/bin/env bash
# Builds everything and runs every test: unit, host-level and UI tests (the UI
# ones under a private virtual X display) through ctest, then the built bundle
# in Ardour (the real-host stage), its window driven with real X input (the
# real-window stage), the engine tests under ThreadSanitizer and a bounded
# fuzzing run of the saved-state reader. KSTR_QUICK=1 runs the ctest stage
# only. Extra arguments go to ctest.
set -euo pipefail
here="$(dirname "$0")"
source "$here/env.sh"
export KSTR_WERROR="${KSTR_WERROR:-ON}"   # no warning in our own code, in every stage
kstr_configure "$KSTR_BUILD"
cmake --build "$KSTR_BUILD" -j "$KSTR_JOBS"
log="$KSTR_BUILD/ctest-last.log"
(cd "$KSTR_BUILD" && ctest --output-on-failure -j "$KSTR_JOBS" "$@") 2>&1 | tee "$log"
total=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2/p' "$log" | tail -n1)
failed=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n1)

if [ "${KSTR_QUICK:-0}" != "1" ]; then
    echo "== the ctest suite in Debug, the framework's assertions and leak detectors on"
    bash "$here/test-debug.sh"
    echo "== the bundle in Ardour"
    bash "$here/test-ardour.sh"
    echo "== the bundle's window with real X input"
    bash "$here/test-window.sh"
    echo "== engine tests under ThreadSanitizer"
    # The differential sweep is single-threaded and far too slow under TSan.
    bash "$here/test-tsan.sh" --gtest_filter='-*Differential*'
    echo "== fuzzing the saved-state reader"
    bash "$here/fuzz.sh" "${KSTR_FUZZ_SECONDS:-60}"
fi

echo "tests: $((total - failed)) passed, $failed failed"
