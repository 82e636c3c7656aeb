#!/usr/bin/env bash
# Fuzzes the saved-state reader for a bounded time. Builds the libFuzzer target
# with clang (address and undefined-behaviour sanitizers over the engine and the
# framework) in its own build folder, seeds the corpus with real state blobs from
# the writer, fuzzes, then replays the whole corpus through one processor, which
# must still play a known state after every input. Exits non-zero on a crash, a
# hang (an input running over 10 s) or a failed check; the input that failed is
# left in <build>/fuzz-run/artifacts.
# Usage: scripts/fuzz.sh [seconds, default 60]
set -euo pipefail
source "$(dirname "$0")/env.sh"

seconds="${1:-60}"
build="${KSTR_FUZZ_BUILD:-$KSTR_ROOT/build-fuzz}"
sanitize="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"

CC=clang CXX=clang++ kstr_configure "$build" -DKSTR_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_C_FLAGS=$sanitize" "-DCMAKE_CXX_FLAGS=$sanitize"
cmake --build "$build" -j "$KSTR_JOBS" --target kstr_state_fuzzer kstr_state_seeds

work="$build/fuzz-run"
rm -rf "$work"
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
"$build/tests/fuzz/kstr_state_seeds" "$work/seeds"

fuzzer="$build/tests/fuzz/kstr_state_fuzzer"
regressions="$KSTR_ROOT/tests/fuzz/regressions"   # inputs that once failed
# A fixed seed and run count keep the run repeatable; the time bounds it on a slow machine.
"$fuzzer" -seed=1 -runs="${KSTR_FUZZ_RUNS:-8000}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$work/seeds" "$regressions"

# Every input kept, one after another through the same processor.
"$fuzzer" -runs=0 -timeout=10 -artifact_prefix="$work/artifacts/" "$work/corpus" "$work/seeds" "$regressions"
echo "fuzz: $(ls "$work/corpus" | wc -l) inputs kept after ${KSTR_FUZZ_RUNS:-8000} runs (at most ${seconds} s), no crash, the processor still plays"
