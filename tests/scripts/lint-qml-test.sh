#!/usr/bin/env bash
# scripts/lint-qml's token check: a raw colour, a colour at an opacity or a raw duration planted
# in a screen file fails the lint and names the file and line; the same in the design folder, in a
# comment, or a screen that binds to tokens passes. Its text format check: a Text or a Label that
# leaves its format to the default (which reads markup), in a screen or in the design kit, and a
# ToolTip drawing its own label, fail and name the line the object opens on; LUMAEText, a Text
# that names its format, and the same words in a string or a comment pass. Its check of sentences
# filled by a chain of .arg() (each reads the values put in before it for markers): a chain, on
# one line or several, in a screen or in the design kit, fails and names the line it starts on;
# one .arg(), one filled inside another's value, Localization.fill and the same words in a string
# or a comment pass. qmllint itself is stood in for by a cmake that succeeds.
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
check "a Text without a format" fail Vessora/tracking/Planted.qml '    Text { text: model.note; color: LUMAEPalette.ink }'
check "a Text without a format in the design kit" fail Vessora/design/Planted.qml '    Text { text: root.title }'
check "a Label without a format" fail Vessora/clinic-customer/Planted.qml '    Label { text: row.customerName }'
check "a qualified Label without a format" fail Vessora/clinic-customer/Planted.qml '    T.Label { text: row.customerName }'
check "a component of Text without a format" fail Vessora/clinic-staff/Planted.qml '    component CardTitle: Text { font: LUMAEType.rowTitle }'
check "a delegate Text whose format is named only by a child" fail Vessora/tracking/Planted.qml $'    delegate: Text {\n        text: model.note\n        Text { textFormat: Text.PlainText }\n    }'
check "a Text opened on the next line" fail Vessora/tracking/Planted.qml $'    Text\n    {\n        text: note\n    }'
check "a Text whose format is named only in a comment" fail Vessora/tracking/Planted.qml '    Text { text: note } // textFormat: Text.PlainText'
check "an attached ToolTip" fail Vessora/tracking/Planted.qml '    MouseArea { hoverEnabled: true; ToolTip.text: store.name; ToolTip.visible: containsMouse }'
check "a ToolTip drawing its own label" fail Vessora/tracking/Planted.qml '    ToolTip { text: store.name }'
check "LUMAEText" pass Vessora/tracking/Planted.qml '    LUMAEText { text: model.note; wrapMode: Text.WordWrap }'
check "a Text that names its format" pass Vessora/design/Planted.qml $'    Text {\n        Behavior on text { NumberAnimation { duration: 100 } }\n        text: month + " <i>" + year + "</i>"\n        textFormat: Text.StyledText\n    }'
check "a component of Text that names its format" pass Vessora/tracking/Planted.qml '    component Note: Text { textFormat: Text.PlainText }'
check "a ToolTip with a LUMAEText label" pass Vessora/tracking/Planted.qml '    ToolTip { id: tip; contentItem: LUMAEText { text: tip.text } }'
check "the words in a string" pass Vessora/tracking/Planted.qml '    property string sample: "Text { ToolTip.text: x }"'
check "a chain of .arg() in a screen" fail Vessora/clinic-customer/Planted.qml '    function spoken(sender, body, time) { return qsTrId("clinic.chat.a11y_message").arg(sender).arg(body).arg(time) }'
check "a chain of .arg() in the design kit" fail Vessora/design/Planted.qml '    Accessible.name: qsTrId("a11y.value_pair").arg(root.title).arg(root.value)'
check "a chain of .arg() over two lines" fail Vessora/reports/Planted.qml $'    property string refused: qsTrId("report.picker.too_large").arg(fields.names)\n        .arg(fields.limit)'
check "a chain of .arg() after a call in its value" fail Vessora/tracking/Planted.qml '    property string pair: qsTrId("a11y.value_pair").arg(label(1, (2))) .arg(value)'
check "one .arg()" pass Vessora/reports/Planted.qml '    property string hint: qsTrId("report.dictate_hint").arg(reports.voiceTypingSource)'
check "an .arg() inside another's value" pass Vessora/tracking/Planted.qml '    property string day: qsTrId("today.day_number").arg(String(n).arg(1))'
check "Localization.fill" pass Vessora/clinic-staff/Planted.qml '    title: Localization.fill(qsTrId("a11y.value_pair"), [qsTrId("clinic.crm.edit_title"), controller.editName])'
check "a chain of .arg() in a string and a comment" pass Vessora/tracking/Planted.qml $'    property string sample: "x.arg(a).arg(b)" // x.arg(a).arg(b)\n    /* y.arg(a)\n       .arg(b) */'
check "tokens" pass Vessora/tracking/Planted.qml '    color: LUMAEPalette.inkPrompt; opacity: alphaLevel; property int d: LUMAEMotion.sheetDuration'

if (( failures > 0 )); then
  exit 1
fi
echo "scripts/lint-qml tokens, text formats and .arg() chains: ok"
