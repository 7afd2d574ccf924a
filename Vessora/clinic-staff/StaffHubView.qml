import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicStaff

// A staff hub (the customers or the operations tab): the hub title with the current role, then
// one row per staff screen with its count; a row asks the navigator for its screen.
StaffTabPage {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property string hub: "customers"
    property StaffHubController controller: StaffHubController {
        clinic: view.clinic
        context: view.store.context
        hub: view.hub
    }

    identifier: controller.identifier

    RowLayout {
        Layout.fillWidth: true
        LUMAEText {
            Layout.fillWidth: true
            text: qsTrId(view.controller.titleKey)
            wrapMode: Text.Wrap
            lineHeight: 1.2
            font: LUMAEType.screenTitle
            color: LUMAEPalette.plum
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ClinicStatusPill {
            objectName: "staffHubRolePill"
            text: qsTrId(view.controller.roleTitleKey)
            highlighted: true
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: LUMAESpacing.smallMedium
        Repeater {
            model: view.controller.rows
            delegate: StaffHubRow {
                required property string identifier
                required property int screen
                required symbol
                required title
                required subtitle
                objectName: identifier
                onClicked: view.navigator.open(screen)
            }
        }
    }
}
