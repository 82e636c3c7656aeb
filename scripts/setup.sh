#!/usr/bin/env bash
# Installs every system package the build, the tests and the benchmarks need.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config ccache
    juce-modules-source
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth openbox x11-apps x11-utils libx11-dev
    xdotool netpbm python3   # the real-window stage (scripts/test-window.sh)
    clang libclang-rt-14-dev
    clang-format-14   # the format check (scripts/check-format.sh)
    locales fonts-dejavu-core
    ardour   # the real-host test stage (scripts/test-ardour.sh)
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale, so the tests can check that number parsing ignores the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "setup: could not generate de_DE.UTF-8; the locale test will be skipped" >&2
fi
