import QtQuick
import QtTest
import Vessora.Core
import Vessora.ClinicCustomer

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: sheetComponent
        ClinicSignInSheet { anchors.fill: parent }
    }

    TestCase {
        name: "ClinicSignInSheet"
        when: windowShown

        // What the sheet asks of its presenter, which lowers the navigator's flag.
        readonly property SignalSpy closes: SignalSpy { signalName: "closeRequested" }

        function makeSheet(options) {
            const device = fixture.makeDevice(options)
            const sheet = createTemporaryObject(sheetComponent, scene, device)
            verify(sheet)
            closes.clear()
            closes.target = sheet
            return sheet
        }

        function typeInto(field, text) {
            field.selectAll()
            field.forceActiveFocus()
            keyClick(Qt.Key_Backspace)
            for (const ch of text)
                keyClick(ch)
        }

        function test_startsWithTheSamplePhoneAndTheRequestButton() {
            const sheet = makeSheet({})
            compare(findChild(sheet, "clinicPhoneField").text, "0909123456")
            verify(findChild(sheet, "clinicRequestOTPButton").visible)
            verify(!findChild(sheet, "clinicOTPField").visible)
            verify(!findChild(sheet, "clinicSignOutButton").visible)
            verify(findChild(sheet, "clinicMockOTPHint").visible)
            verify(findChild(sheet, "clinicSignInSheet"))
        }

        function test_shortPhoneShowsThePhoneError() {
            const sheet = makeSheet({})
            typeInto(findChild(sheet, "clinicPhoneField"), "12345")
            compare(sheet.controller.phone, "12345")
            mouseClick(findChild(sheet, "clinicRequestOTPButton"))
            const error = findChild(sheet, "clinicSignInError")
            tryVerify(() => error.visible)
            compare(error.text, Localization.text("clinic.auth.error_phone", AppLanguage.Vi))
            verify(findChild(sheet, "clinicRequestOTPButton").visible)
        }

        function test_requestFillsTheCodeAndAWrongCodeKeepsTheSheetOpen() {
            const sheet = makeSheet({ language: "en" })
            const closed = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"closeRequested\" }", scene)
            closed.target = sheet
            mouseClick(findChild(sheet, "clinicRequestOTPButton"))
            const code = findChild(sheet, "clinicOTPField")
            tryVerify(() => code.visible)
            compare(code.text, sheet.controller.demoCode)
            const verifyButton = findChild(sheet, "clinicVerifyOTPButton")
            verify(verifyButton.enabled)

            typeInto(code, "12345")
            verify(!verifyButton.enabled)
            typeInto(code, "000000")
            verify(verifyButton.enabled)
            mouseClick(verifyButton)
            const error = findChild(sheet, "clinicSignInError")
            tryCompare(error, "text", Localization.text("clinic.auth.error_otp", AppLanguage.En))
            compare(closed.count, 0)

            mouseClick(findChild(sheet, "clinicFillMockOTPButton"))
            mouseClick(verifyButton)
            tryCompare(closed, "count", 1)
            verify(sheet.clinic.isSignedIn)
        }

        function test_twoTapsInOneTurnVerifyOnce() {
            const sheet = makeSheet({})
            sheet.controller.fillDemoCode()
            const verifyButton = findChild(sheet, "clinicVerifyOTPButton")
            verifyButton.clicked()
            verifyButton.clicked()
            tryVerify(() => sheet.clinic.isSignedIn)
            compare(fixture.calls("verifyOTP"), 1)
        }

        function test_signedInSheetOffersSignOut() {
            const sheet = makeSheet({ role: "customer" })
            const signOut = findChild(sheet, "clinicSignOutButton")
            verify(signOut.visible)
            mouseClick(signOut)
            tryCompare(closes, "count", 1)
            verify(!sheet.clinic.isSignedIn)
        }

        function test_closeButtonAsksToClose() {
            const sheet = makeSheet({})
            mouseClick(findChild(sheet, "clinicSignInCloseButton"))
            compare(closes.count, 1)
        }
    }
}
