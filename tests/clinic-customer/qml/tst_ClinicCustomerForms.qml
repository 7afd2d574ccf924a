import QtQuick
import QtTest
import Vessora.Core
import Vessora.ClinicCustomer

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: preregComponent
        ClinicPreRegistrationView { anchors.fill: parent }
    }
    Component {
        id: dailyComponent
        ClinicDailyStatusView { anchors.fill: parent }
    }
    Component {
        id: historyComponent
        ClinicVisitHistoryView { anchors.fill: parent }
    }

    TestCase {
        name: "ClinicCustomerForms"
        when: windowShown

        function test_preRegistrationRefusesABlankNameThenPutsTheNewEntryFirst() {
            const view = createTemporaryObject(preregComponent, scene, fixture.makeDevice({ role: "customer" }))
            verify(findChild(view, "preregForm").visible)
            view.controller.fullName = "   "
            findChild(view, "preregSubmitButton").clicked()
            const error = findChild(view, "preregError")
            tryVerify(() => error.visible)
            compare(error.text, Localization.text("clinic.prereg.error_validation", AppLanguage.Vi))

            view.controller.fullName = "Lê Thảo"
            view.controller.phone = "0911222333"
            findChild(view, "preregSubmitButton").clicked()
            tryVerify(() => findChild(view, "preregSuccessBanner").visible)
            verify(!error.visible)
            // The list lays out its new rows on a later frame.
            const firstName = () => {
                const entry = findChild(view, "preregEntry-0")
                const name = entry ? findChild(entry, "preregEntryName") : null
                return name ? name.text : "<none>"
            }
            tryVerify(() => firstName() === "Lê Thảo", 15000, "the new entry is not first")
        }

        function test_staffSeeTheListWithoutTheForm() {
            const view = createTemporaryObject(preregComponent, scene, fixture.makeDevice({ role: "staff_reception" }))
            verify(!findChild(view, "preregForm").visible)
            verify(findChild(view, "preregEntry-0"))
        }

        function test_dailyStatusStartsAtFourAndAGuestsSaveKeepsTheNote() {
            const view = createTemporaryObject(dailyComponent, scene, fixture.makeDevice({}))
            verify(findChild(view, "dailyEnergy-4").checked)
            verify(findChild(view, "dailyComfort-4").checked)
            mouseClick(findChild(view, "dailyEnergy-2"))
            verify(findChild(view, "dailyEnergy-2").checked)
            verify(!findChild(view, "dailyEnergy-4").checked)
            verify(findChild(view, "dailyComfort-4").checked)

            view.controller.note = "Hơi mệt"
            findChild(view, "dailyClinicSubmitButton").clicked()
            const error = findChild(view, "dailyError")
            tryVerify(() => error.visible)
            compare(error.text, Localization.text("clinic.daily.error_save", AppLanguage.Vi))
            compare(findChild(view, "dailyClinicNoteField").text, "Hơi mệt")
            verify(!findChild(view, "dailySavedBanner").visible)
        }

        function test_visitHistoryNamesTheCustomerForStaffOnly_data() {
            return [
                { tag: "customer", role: "customer", named: false },
                { tag: "manager", role: "manager", named: true },
            ]
        }

        function test_visitHistoryNamesTheCustomerForStaffOnly(data) {
            const view = createTemporaryObject(historyComponent, scene, fixture.makeDevice({ role: data.role }))
            verify(findChild(view, "historyPrivacyNotice").visible)
            verify(!findChild(view, "historyEmpty").visible)
            const card = findChild(view, "visitCard-" + fixture.firstVisitID())
            verify(card)
            compare(findChild(card, "visitCustomer").visible, data.named)
        }
    }
}
