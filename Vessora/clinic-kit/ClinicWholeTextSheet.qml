import QtQuick
import Vessora.Design
import Vessora.ClinicKit

// A text that a card or a bubble shows in part, whole and read-only in a large sheet over the
// screen, while its screen object's `whole` is shown; its Close, Escape or a drag closes it.
LUMAESheet {
    id: sheet
    required property ClinicWholeText whole

    objectName: "clinicWholeTextSheet"
    title: whole.title
    shown: whole.shown
    onDismissed: whole.close()
    content: Component {
        ClinicSheetFrame {
            title: sheet.whole.title
            identifier: "clinicWholeTextScreen"
            showsLily: false
            onCloseClicked: sheet.whole.close()
            LUMAETextArea {
                objectName: "clinicWholeText"
                readOnly: true
                text: sheet.whole.text
                accessibleName: sheet.whole.title
                minimumLines: 4
                maximumLines: 20
            }
        }
    }
}
