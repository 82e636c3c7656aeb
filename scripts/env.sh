# Shared settings for the build scripts (sourced, not run).
KSTR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KSTR_BUILD="${KSTR_BUILD:-$KSTR_ROOT/build}"
KSTR_JOBS="${KSTR_JOBS:-$(nproc)}"
export CCACHE_SLOPPINESS=time_macros
export CCACHE_BASEDIR="$KSTR_ROOT"
export CCACHE_NOHASHDIR=true

# kstr_configure <build folder> [cmake arguments]: a Release build unless
# KSTR_BUILD_TYPE names another configuration (KSTR_BUILD_TYPE=Debug kstr_configure ...);
# KSTR_WERROR=ON or OFF, when set, turns warnings in our own code into errors or back.
kstr_configure() {
    local dir="$1"; shift
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$KSTR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${KSTR_BUILD_TYPE:-Release}" "${launcher[@]}" \
        ${KSTR_WERROR:+-DKSTR_WERROR="$KSTR_WERROR"} "$@"
}
