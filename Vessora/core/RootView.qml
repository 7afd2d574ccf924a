import QtQuick

// The root of the window. Until the journal screens land it shows a quiet placeholder.
Rectangle {
    id: root
    objectName: "rootView"
    property bool dark: false
    color: dark ? "#1C1420" : "#FBF4F1"

    Text {
        objectName: "rootPlaceholder"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: "Noto Serif"
        font.pixelSize: 22
        color: root.dark ? "#F3E6EC" : "#4A2340"
        text: qsTrId("root.placeholder")
        Accessible.name: text
    }
}
