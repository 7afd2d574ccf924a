import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The report toast: a capsule with a check mark (or, for a warning, a retry clock) and the
// already worded message.
Item {
    id: toast
    objectName: "reportToast"

    property string message
    property bool warning: false

    implicitWidth: capsule.implicitWidth
    implicitHeight: capsule.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: message
    // The report's fate (queued, sent, held back) is said as the toast shows.
    LUMAEAnnouncer { id: toastNews }
    onMessageChanged: toastNews.say(message)
    Component.onCompleted: toastNews.say(message)

    LUMAEDropShadow {
        anchors.fill: capsule
        shape: LUMAEShape.Capsule
        color: LUMAEPalette.accentFill
        radius: 12
        offsetY: 4
    }
    Rectangle {
        id: capsule
        width: parent.width
        implicitWidth: row.implicitWidth + 2 * LUMAESpacing.large
        implicitHeight: row.implicitHeight + 2 * LUMAESpacing.medium
        height: implicitHeight
        radius: height / 2
        color: LUMAEPalette.cardToast
        border.color: LUMAEPalette.fieldOutline
        border.width: 1
        MouseArea { anchors.fill: parent }

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: LUMAESpacing.large
            anchors.rightMargin: LUMAESpacing.large
            spacing: LUMAESpacing.small
            LUMAESymbol {
                objectName: "reportToastIcon"
                name: toast.warning ? "clock.arrow.circlepath" : "checkmark.circle.fill"
                color: toast.warning ? LUMAEPalette.copper : LUMAEPalette.sage
                pointSize: LUMAEType.footnote.pixelSize
            }
            LUMAEText {
                objectName: "reportToastText"
                Layout.fillWidth: true
                Layout.maximumWidth: toast.parent ? toast.parent.width - 2 * LUMAESpacing.xLarge - 3 * LUMAESpacing.large : 320
                text: toast.message
                font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
                color: LUMAEPalette.ink
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
}
