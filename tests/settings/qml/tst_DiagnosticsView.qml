import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.Settings

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: viewComponent
        DiagnosticsView { anchors.fill: parent }
    }
    Component {
        id: pushedComponent
        DiagnosticsView {}
    }
    Component {
        id: stackComponent
        // The app's navigation stack, on which the screen's back and push act.
        LUMAENavigationStack {
            anchors.fill: parent
            initialItem: Item { objectName: "stackRoot" }
        }
    }

    TestCase {
        name: "DiagnosticsView"
        when: windowShown

        function makeView(options) {
            const device = fixture.makeDevice(options)
            const view = createTemporaryObject(viewComponent, scene, device)
            verify(view)
            return view
        }

        function test_beforeAnySendTheButtonIsReadyAndTheResultIdle() {
            const view = makeView({})
            const button = findChild(view, "sendDiagnostics")
            verify(button.enabled)
            compare(button.text, Localization.text("diagnostics.send", AppLanguage.Vi))
            compare(findChild(view, "diagnosticsResult").text, Localization.text("diagnostics.result.idle", AppLanguage.Vi))
            verify(!findChild(view, "diagnosticsBack").visible)
        }

        function test_typedEndpointIsStoredAndJudgedOnlyOnSend() {
            const view = makeView({})
            const field = findChild(view, "diagnosticsEndpoint")
            field.text = ""
            field.forceActiveFocus()
            for (const key of [Qt.Key_F, Qt.Key_T, Qt.Key_P])
                keyClick(key)
            keyClick(Qt.Key_Colon, Qt.ShiftModifier)
            compare(view.diagnostics.endpoint, "ftp:")
            compare(fixture.endpointPreference(), "ftp:")
            compare(findChild(view, "diagnosticsResult").text, Localization.text("diagnostics.result.idle", AppLanguage.Vi))

            mouseClick(findChild(view, "sendDiagnostics"))
            tryCompare(findChild(view, "diagnosticsResult"), "text",
                       Localization.text("diagnostics.result.invalid_scheme", AppLanguage.Vi))
            compare(fixture.requests(), 0)
        }

        function test_sendShowsTheOutcomeAndFollowsTheLanguage_data() {
            return [
                { tag: "accepted", status: 200, key: "diagnostics.result.sent" },
                { tag: "refused", status: 500, key: "diagnostics.result.rejected" },
                { tag: "no answer", status: 0, key: "diagnostics.result.unavailable" },
            ]
        }

        function test_sendShowsTheOutcomeAndFollowsTheLanguage(data) {
            const view = makeView({ status: data.status })
            view.diagnostics.endpoint = "https://collector.example.test"
            mouseClick(findChild(view, "sendDiagnostics"))
            const result = findChild(view, "diagnosticsResult")
            tryCompare(result, "text", Localization.text(data.key, AppLanguage.Vi))
            compare(fixture.requests(), 1)
            verify(findChild(view, "sendDiagnostics").enabled)

            view.store.language = AppLanguage.En
            compare(result.text, Localization.text(data.key, AppLanguage.En))
            compare(findChild(view, "diagnosticsPreview").text, view.diagnostics.previewText(AppLanguage.En))
            view.store.language = AppLanguage.Vi
        }

        function test_showsWithoutLayoutWarnings() {
            // Every warning of this kind fails the test (binding loops of sizes among them).
            failOnWarning(/Binding loop detected/)
            makeView({})
            const stack = createTemporaryObject(stackComponent, scene)
            stack.push(pushedComponent, fixture.makeDevice({}), StackView.Immediate)
            verify(findChild(stack, "diagnosticsBack").visible)
            scene.width = 320
            scene.width = 390
            wait(0)
        }

        function test_pushedOntoAStackItOffersTheWayBack() {
            const stack = createTemporaryObject(stackComponent, scene)
            const device = fixture.makeDevice({})
            stack.push(pushedComponent, device, StackView.Immediate)
            const back = findChild(stack, "diagnosticsBack")
            verify(back.visible)
            mouseClick(back)
            tryCompare(stack, "depth", 1)
        }
    }
}
