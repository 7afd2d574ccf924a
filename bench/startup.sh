#!/usr/bin/env bash
# Times the app's start-up to its first frame, and to the Today content fully shown (every
# entrance done), against a bare Qt Quick window of the same size, as whole processes, with
# hyperfine, on a virtual display.
#   bench/startup.sh [build-dir] [more hyperfine options...]
# Runs in a private D-Bus session with a fresh, unlocked keyring and a temporary home, where the
# probe first saves a ten-year journal into the vault (its key in the keychain), so the app opens
# a returning user's journal. Nothing of the user's own home is touched.
set -euo pipefail

if [[ -z "${VESSORA_STARTUP_SESSION:-}" ]]; then
  export VESSORA_STARTUP_SESSION=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$0" "$@"
fi

BUILD_DIR=${1:-build}
shift || true
PROBE=$(realpath "$BUILD_DIR/bin/vessora-startup-probe")

HOME=$(mktemp -d); export HOME
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$HOME/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$HOME"' EXIT
printf '%s' "vessora-startup-keyring" | gnome-keyring-daemon --unlock --components=secrets >/dev/null

"$PROBE" --prepare
# One run of each first, so a failure shows its message instead of a timing.
"$PROBE" --bare
"$PROBE" --app
"$PROBE" --content

hyperfine --shell=none --warmup 3 --runs 30 \
  --command-name "bare Qt Quick window" "$PROBE --bare" \
  --command-name "app to its first frame" "$PROBE --app" \
  --command-name "app to the Today content fully shown" "$PROBE --content" \
  "$@"
