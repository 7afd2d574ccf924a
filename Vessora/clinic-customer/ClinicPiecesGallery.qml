import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.ClinicKit

// The shared clinic pieces side by side, for the screen tour and the component gallery: the
// customer screen frame with its hero header, status pills, the single-line field chrome (empty
// and filled, and the code variant) and the growing notes field.
ClinicScreenFrame {
    id: gallery
    title: qsTrId("clinic.pieces.nav_title")
    identifier: "clinicPiecesGallery"
    badge: qsTrId("packages.example_badge")
    heading: qsTrId("clinic.pieces.title")
    subtitle: qsTrId("clinic.pieces.subtitle")

    LUMAECardSurface {
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.medium
        ClinicFormLabel { text: qsTrId("clinic.pieces.pills") }
        Flow {
            Layout.fillWidth: true
            spacing: LUMAESpacing.small
            ClinicStatusPill { text: qsTrId("clinic.appt.status.pending") }
            ClinicStatusPill { text: qsTrId("clinic.appt.status.confirmed"); highlighted: true }
            ClinicStatusPill { text: qsTrId("clinic.daily.shared_badge"); highlighted: true }
            ClinicStatusPill { text: "" }
        }
    }
    LUMAECardSurface {
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.medium
        ClinicFormLabel { text: qsTrId("clinic.auth.phone_label") }
        LUMAETextField {
            label: qsTrId("clinic.auth.phone_label")
            placeholderText: qsTrId("clinic.auth.phone_placeholder")
        }
        ClinicFormLabel { text: qsTrId("clinic.auth.name_label") }
        LUMAETextField {
            label: qsTrId("clinic.auth.name_label")
            text: "Nguyễn Thu Hà"
        }
        ClinicFormLabel { text: qsTrId("clinic.auth.otp_label") }
        LUMAETextField {
            label: qsTrId("clinic.auth.otp_label")
            text: "482915"
            strokeColor: LUMAEPalette.accentStroke
            strokeWidth: 1.2
        }
        LUMAETextArea { placeholderText: qsTrId("clinic.booking.notes_placeholder") }
    }
}
