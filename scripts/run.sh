#!/usr/bin/env bash
# Builds the VST3 bundle, installs it into ~/.vst3 and plays the default
# layers for a few bars through the headless host, printing the notes.
set -euo pipefail
source "$(dirname "$0")/env.sh"
kstr_configure "$KSTR_BUILD"
cmake --build "$KSTR_BUILD" -j "$KSTR_JOBS" --target Kestrune_VST3 kstr_host
bundle="$KSTR_BUILD/plugin/Kestrune_artefacts/Release/VST3/Kestrune.vst3"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Kestrune.vst3"
cp -r "$bundle" "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Kestrune.vst3"
"$KSTR_BUILD/tools/kstr_host" "$HOME/.vst3/Kestrune.vst3" --bars 4 "$@"
