#!/usr/bin/env bash
# Builds everything and runs every test (unit, host-level and UI tests under a
# virtual X display). Usage: scripts/test.sh [extra ctest arguments]
set -euo pipefail
source "$(dirname "$0")/env.sh"
kstr_configure "$KSTR_BUILD"
cmake --build "$KSTR_BUILD" -j "$KSTR_JOBS"
cd "$KSTR_BUILD"
ctest --output-on-failure -j "$KSTR_JOBS" "$@"
