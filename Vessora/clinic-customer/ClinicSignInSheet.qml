import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// The clinic sign-in sheet: phone and optional name, the code request, then the one-time code
// (the local store's demonstration code, shown in the hint card and filled in) and the
// verification; a signed-in person can also sign out here. Closing tells the presenter by
// `closeRequested`.
ClinicSheetFrame {
    id: sheet
    required property AppStore store
    required property ClinicServices clinic
    // The sheet's state; a fresh one per presentation unless one is handed in.
    property ClinicSignInController controller: ClinicSignInController {
        clinic: sheet.clinic
        context: sheet.store.context
    }
    signal closeRequested()

    title: qsTrId("clinic.auth.nav_title")
    identifier: "clinicSignInSheet"
    closeIdentifier: "clinicSignInCloseButton"
    spacing: LUMAESpacing.large
    onCloseClicked: sheet.controller.dismiss()

    Connections {
        target: sheet.controller
        function onDismissed() { sheet.closeRequested() }
        // The code field appears in the request button's place and takes the keyboard.
        function onOtpSentChanged() {
            if (sheet.controller.otpSent)
                focusCode.restart()
        }
    }
    Timer {
        id: focusCode
        interval: 0
        onTriggered: otpField.forceActiveFocus()
    }
    // The sheet opens with the phone field focused.
    readonly property Item initialFocusItem: phoneField

    ClinicBrandRow {
        badge: qsTrId("clinic.auth.mock_badge")
        wordmarkHeight: 22
    }
    LUMAEText {
        id: title
        Layout.fillWidth: true
        text: qsTrId("clinic.auth.title")
        wrapMode: Text.WordWrap
        font: LUMAEType.screenTitle
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.2 + 5.2
        color: LUMAEPalette.plum
        Accessible.role: Accessible.Heading
        Accessible.name: text
        LUMAEAppear { target: title; index: 0 }
    }
    LUMAEText {
        id: subtitle
        Layout.fillWidth: true
        text: qsTrId("clinic.auth.subtitle")
        wrapMode: Text.WordWrap
        font: LUMAEType.subheadline
        color: LUMAEPalette.ink
        LUMAEAppear { target: subtitle; index: 0 }
    }

    // The demonstration code, said openly.
    Rectangle {
        objectName: "clinicMockOTPHint"
        Layout.fillWidth: true
        implicitHeight: hintRow.implicitHeight + 2 * LUMAESpacing.mediumLarge
        radius: LUMAERadius.xLarge
        color: LUMAEPalette.tintSoft
        border.color: LUMAEPalette.hintOutline
        border.width: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: hintTitle.text + ". " + hintBody.text
        RowLayout {
            id: hintRow
            x: LUMAESpacing.mediumLarge
            y: LUMAESpacing.mediumLarge
            width: parent.width - 2 * LUMAESpacing.mediumLarge
            spacing: LUMAESpacing.smallMedium
            LUMAESymbol {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: LUMAESpacing.xxxSmall
                name: "key.fill"
                pointSize: 15
                color: LUMAEPalette.plum
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                LUMAEText {
                    id: hintTitle
                    Layout.fillWidth: true
                    text: qsTrId("clinic.auth.mock_otp_title")
                    wrapMode: Text.WordWrap
                    font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    id: hintBody
                    Layout.fillWidth: true
                    text: sheet.controller.demoHint
                    wrapMode: Text.WordWrap
                    font: LUMAEType.footnote
                    color: LUMAEPalette.ink
                }
            }
        }
    }

    LUMAECardSurface {
        id: form
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.medium
        LUMAEAppear { target: form; index: 1 }

        ClinicFormLabel { text: qsTrId("clinic.auth.phone_label") }
        LUMAETextField {
            id: phoneField
            objectName: "clinicPhoneField"
            label: qsTrId("clinic.auth.phone_label")
            placeholderText: qsTrId("clinic.auth.phone_placeholder")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: sheet.controller.phone
            onTextEdited: sheet.controller.phone = text
            // Return asks for the code.
            onAccepted: {
                if (!sheet.controller.otpSent && sheet.controller.requestEnabled)
                    sheet.controller.startRequestCode()
            }
        }
        ClinicFormLabel { text: qsTrId("clinic.auth.name_label") }
        LUMAETextField {
            objectName: "clinicNameField"
            label: qsTrId("clinic.auth.name_label")
            placeholderText: qsTrId("clinic.auth.name_placeholder")
            text: sheet.controller.displayName
            onTextEdited: sheet.controller.displayName = text
        }

        ColumnLayout {
            visible: sheet.controller.otpSent
            Layout.fillWidth: true
            spacing: LUMAESpacing.medium
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: LUMAEPalette.dividerStrong
            }
            RowLayout {
                Layout.fillWidth: true
                ClinicFormLabel {
                    Layout.fillWidth: true
                    text: qsTrId("clinic.auth.otp_label")
                }
                LUMAETextButton {
                    objectName: "clinicFillMockOTPButton"
                    implicitHeight: Math.max(32, implicitContentHeight)
                    text: qsTrId("clinic.auth.fill_demo_otp")
                    font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                    onClicked: sheet.controller.fillDemoCode()
                }
            }
            LUMAETextField {
                id: otpField
                objectName: "clinicOTPField"
                label: qsTrId("clinic.auth.otp_label")
                placeholderText: sheet.controller.demoCode
                inputMethodHints: Qt.ImhDigitsOnly
                strokeColor: LUMAEPalette.accentStroke
                strokeWidth: 1.2
                text: sheet.controller.otpCode
                onTextEdited: sheet.controller.otpCode = text
                // Return signs in once the code may be checked.
                onAccepted: {
                    if (sheet.controller.verifyEnabled)
                        sheet.controller.startVerify()
                }
            }
            PrimaryActionStyle {
                objectName: "clinicVerifyOTPButton"
                text: qsTrId("clinic.auth.verify_button")
                enabled: sheet.controller.verifyEnabled
                Accessible.name: text
                onClicked: sheet.controller.startVerify()
            }
        }
        PrimaryActionStyle {
            objectName: "clinicRequestOTPButton"
            visible: !sheet.controller.otpSent
            text: qsTrId("clinic.auth.request_otp")
            enabled: sheet.controller.requestEnabled
            Accessible.name: text
            onClicked: sheet.controller.startRequestCode()
        }
        LUMAEText {
            objectName: "clinicSignInError"
            visible: sheet.controller.message.shown
            Layout.fillWidth: true
            text: sheet.controller.message.shown ? qsTrId(sheet.controller.message.key) : ""
            wrapMode: Text.WordWrap
            font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
            color: LUMAEPalette.plum
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: LUMAESpacing.xSmall
        LUMAESymbol {
            Layout.alignment: Qt.AlignTop
            name: "lock.shield"
            pointSize: 12
            color: LUMAEPalette.ink
        }
        LUMAEText {
            Layout.fillWidth: true
            text: qsTrId("clinic.auth.privacy_footer")
            wrapMode: Text.WordWrap
            font: LUMAEType.caption
            color: LUMAEPalette.ink
        }
    }

    LUMAEButton {
        id: signOutButton
        objectName: "clinicSignOutButton"
        focusRadius: height / 2
        visible: sheet.controller.signedIn
        enabled: !sheet.controller.signingOut
        Layout.fillWidth: true
        implicitHeight: implicitContentHeight + 2 * LUMAESpacing.medium
        text: qsTrId("clinic.auth.sign_out")
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: sheet.controller.startSignOut()
        contentItem: LUMAEText {
            text: signOutButton.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
            color: LUMAEPalette.plum
            opacity: signOutButton.down || !signOutButton.enabled ? 0.5 : 1
        }
        background: Rectangle {
            radius: height / 2
            color: LUMAEPalette.cardSheer
            border.color: LUMAEPalette.outlineStrong
            border.width: 1
        }
    }
}
