#!/usr/bin/env bash
# Builds everything in Debug, where the framework's assertions and leak
# detectors are on, and runs the ctest suite there; a failed assertion or a
# leak report ends its program, so its test fails. Usage: scripts/test-debug.sh
# [ctest arguments]. The build folder is $KSTR_DEBUG_BUILD, build-debug by default.
set -euo pipefail
source "$(dirname "$0")/env.sh"
build="${KSTR_DEBUG_BUILD:-$KSTR_ROOT/build-debug}"
KSTR_BUILD_TYPE=Debug kstr_configure "$build"
cmake --build "$build" -j "$KSTR_JOBS"
ulimit -c 0   # a failed assertion aborts its program; no core files
cd "$build" && ctest --output-on-failure -j "$KSTR_JOBS" "$@"
