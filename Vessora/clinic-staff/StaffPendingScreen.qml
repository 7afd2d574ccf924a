import QtQuick
import Vessora.ClinicCustomer

// Stands in for a clinic screen that this build does not carry yet: the screen's frame with
// its title and identifier, and nothing in it.
ClinicScreenFrame {
    required property var store
    required property var clinic
    property string titleKey
    title: qsTrId(titleKey)
    heading: qsTrId(titleKey)
}
