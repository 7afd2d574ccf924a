#!/usr/bin/env bash
# The app at rest: CPU seconds per second (the process's user and system time from
# /proc/self/stat, every thread) and frames per second (the window's frame swaps) on each screen,
# with the window active, not active, minimised and hidden, on a virtual display with software
# rendering (Mesa's llvmpipe).
#   bench/at-rest.sh [build-dir] [seconds per state, default 10] [screens...]
# Screens: onboarding (a fresh home), today, calendar, history, settings (a ten-year journal).
# Runs in a private D-Bus session with a fresh, unlocked keyring and a temporary home, as
# bench/startup.sh does; nothing of the user's own home is touched.
set -euo pipefail

if [[ -z "${VESSORA_REST_SESSION:-}" ]]; then
  export VESSORA_REST_SESSION=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$0" "$@"
fi

BUILD_DIR=${1:-build}
SECONDS_PER_STATE=${2:-10}
shift 2 || shift $#
SCREENS=("$@")
(( ${#SCREENS[@]} )) || SCREENS=(onboarding today calendar history settings)
PROBE=$(realpath "$BUILD_DIR/bin/vessora-startup-probe")

HOME=$(mktemp -d); export HOME
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$HOME/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$HOME"' EXIT
printf '%s' "vessora-rest-keyring" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
# Software rendering, as on a machine without a graphics device.
export LIBGL_ALWAYS_SOFTWARE=1

printf '%-10s %-10s %s\n' screen window "at rest"
for screen in "${SCREENS[@]}"; do
  if [[ $screen == onboarding ]]; then
    # A fresh home for the app: no journal, no settings (the keyring's own files stay).
    rm -rf "$XDG_DATA_HOME"/Vessora* "$XDG_CONFIG_HOME"/Vessora* "$XDG_CACHE_HOME"/Vessora*
  elif [[ ! -f "$HOME/.prepared" ]]; then
    "$PROBE" --prepare >/dev/null
    touch "$HOME/.prepared"
  fi
  "$PROBE" --rest "$screen" "$SECONDS_PER_STATE" 2> >(grep -v '^qt\.\|^$' >&2 || true)
  [[ $screen == onboarding ]] && rm -f "$HOME/.prepared"
done
