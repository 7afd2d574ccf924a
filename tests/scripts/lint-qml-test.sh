#!/usr/bin/env bash
# scripts/lint-qml's token check: a raw colour, a colour at an opacity or a raw duration planted
# in a screen file fails the lint and names the file and line; the same in the design folder, in a
# comment, or a screen that binds to tokens passes. qmllint itself is stood in for by a cmake that succeeds.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/scripts"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
chmod +x "$work/bin/cmake"
cp "$root/scripts/lint-qml" "$work/scripts/lint-qml"
export PATH="$work/bin:$PATH"

failures=0
# check NAME EXPECTED(pass|fail) PATH LINE: plants LINE in PATH of a fresh tree and lints it.
check() {
  local name=$1 expected=$2 path=$3 line=$4
  rm -rf "$work/Vessora"
  mkdir -p "$work/Vessora/design" "$work/Vessora/tracking"
  printf 'import QtQuick\nRectangle {\n    color: LUMAEPalette.card\n    Behavior on opacity { NumberAnimation { duration: LUMAEMotion.fadeDuration } }\n}\n' \
    >"$work/Vessora/tracking/Clean.qml"
  mkdir -p "$(dirname "$work/$path")"
  printf 'import QtQuick\nItem {\n%s\n}\n' "$line" >>"$work/$path"
  local out status=0
  out=$(bash "$work/scripts/lint-qml" build 2>&1) || status=$?
  if [[ $expected == pass && $status != 0 ]]; then
    echo "FAIL: $name: the lint failed: $out"; failures=$((failures + 1))
  elif [[ $expected == fail && ( $status == 0 || $out != *"$path:3:"* ) ]]; then
    echo "FAIL: $name: status $status, expected a failure naming $path:3: $out"; failures=$((failures + 1))
  fi
}

check "a hex colour in a screen" fail Vessora/tracking/Planted.qml '    color: "#8a4761"'
check "Qt.rgba in a screen" fail Vessora/tracking/Planted.qml '    property color shade: Qt.rgba(0, 0, 0, 0.3)'
check "alpha() in a screen" fail Vessora/tracking/Planted.qml '    border.color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.5)'
check "alpha() with room before its bracket" fail Vessora/tracking/Planted.qml '    color: pressed ? LUMAEPalette.card : LUMAEPalette.alpha (LUMAEPalette.card, 0.6)'
check "a colour name in a screen" fail Vessora/tracking/Planted.qml '    border.color: "white"'
check "a raw duration in a screen" fail Vessora/tracking/Planted.qml '    Behavior on y { NumberAnimation { duration: 200 } }'
check "a raw spring in a screen" fail Vessora/tracking/Planted.qml '    Behavior on x { SpringAnimation { spring: 4 } }'
check "a raw duration in a nested screen folder" fail Vessora/clinic-staff/sheets/Planted.qml '    ColorAnimation on color { duration: 160 }'
check "a raw colour inside the design folder" pass Vessora/design/Planted.qml '    color: "#8a4761"'
check "alpha() inside the design folder" pass Vessora/design/Planted.qml '    color: LUMAEPalette.alpha(LUMAEPalette.ink, 0.5)'
check "a raw duration inside the design folder" pass Vessora/design/Planted.qml '    NumberAnimation on x { duration: 1000 }'
check "transparent" pass Vessora/tracking/Planted.qml '    color: "transparent"'
check "a comment" pass Vessora/tracking/Planted.qml '    // was duration: 200 and "#ffffff" before the tokens'
check "tokens" pass Vessora/tracking/Planted.qml '    color: LUMAEPalette.inkPrompt; opacity: alphaLevel; property int d: LUMAEMotion.sheetDuration'

if (( failures > 0 )); then
  exit 1
fi
echo "scripts/lint-qml tokens: ok"
