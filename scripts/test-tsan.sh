#!/usr/bin/env bash
# Builds the engine tests with ThreadSanitizer (JUCE included) and runs them;
# any race report fails the run (exit code 66). Usage: scripts/test-tsan.sh
# [gtest arguments]. The build folder is $KSTR_TSAN_BUILD, build-tsan by default.
set -euo pipefail
source "$(dirname "$0")/env.sh"
build="${KSTR_TSAN_BUILD:-$KSTR_ROOT/build-tsan}"
kstr_configure "$build" -DKSTR_SANITIZE_THREAD=ON
cmake --build "$build" -j "$KSTR_JOBS" --target kstr_engine_tests
export TSAN_OPTIONS="halt_on_error=1 suppressions=$KSTR_ROOT/tests/tsan.supp ${TSAN_OPTIONS:-}"
"$build/tests/engine/kstr_engine_tests" "$@"
