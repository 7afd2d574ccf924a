import QtQuick
import QtTest
import Vessora.Core
import Vessora.Packages

// The quiz screen: the first question, the symptom rule through taps, submit with the stored
// record, the result's rows and actions, the saved-result banner, and the screen names.
Item {
    id: testCase
    width: 390
    height: 844

TestCase {
    name: "SymptomQuizView"
    when: windowShown

    Component {
        id: quizComponent
        SymptomQuizView {
            width: testCase.width
            height: testCase.height
        }
    }
    SignalSpy { id: names; signalName: "screenNameReported" }
    SignalSpy { id: closes; signalName: "closeRequested" }

    function makeQuiz(options) {
        const view = createTemporaryObject(quizComponent, testCase, { store: fixture.makeStore(options || {}) })
        verify(view)
        names.target = view
        names.clear()
        closes.target = view
        closes.clear()
        frames.waitFor(view)
        return view
    }
    function tapItem(view, name) {
        const item = findChild(view, name)
        verify(item, name)
        wait(30) // lets the layouts settle after the last change
        verify(item.visible, name + " visible")
        mouseClick(item)
        return item
    }

    function scrollToEnd(flickable) {
        wait(30)
        flickable.contentY = flickable.contentHeight - flickable.height
    }

    function test_firstQuestion() {
        const view = makeQuiz()
        compare(view.screenName, "SymptomQuiz")
        compare(findChild(view, "quizStepCounter").text, view.controller.counterText)
        verify(view.controller.counterText.indexOf("1") >= 0 && view.controller.counterText.indexOf("6") >= 0)
        compare(findChild(view, "quizBackButton").visible, false)
        compare(findChild(view, "quizHowItWorksAccordion").visible, true)
        compare(findChild(view, "quizViewSavedResult").visible, false)
        verify(findChild(view, "quizOption-stage-onPeriod"))
        compare(findChild(view, "quizOption-stage-onPeriod").selected, true)
    }

    function test_symptomQuestionNeedsAnAnswer() {
        const view = makeQuiz()
        tapItem(view, "quizNextButton")
        tapItem(view, "quizNextButton")
        compare(view.controller.step, 2)
        compare(findChild(view, "quizLocalOnlyHint").visible, true)
        const next = findChild(view, "quizNextButton")
        compare(next.enabled, false)
        tapItem(view, "quizOption-symptom-crampsPelvic")
        tapItem(view, "quizOption-symptom-noneNoticed")
        compare(findChild(view, "quizOption-symptom-crampsPelvic").selected, false)
        compare(findChild(view, "quizOption-symptom-noneNoticed").selected, true)
        compare(next.enabled, true)
        tapItem(view, "quizOption-symptom-noneNoticed")
        compare(next.enabled, false)
    }

    function test_submitShowsTheResultAndStoresIt() {
        const view = makeQuiz()
        tapItem(view, "quizNextButton")
        tapItem(view, "quizNextButton")
        tapItem(view, "quizOption-symptom-crampsPelvic")
        tapItem(view, "quizNextButton")
        tapItem(view, "quizNextButton")
        tapItem(view, "quizNextButton")
        compare(findChild(view, "quizNextButton").visible, false)
        tapItem(view, "quizSubmitButton")
        tryVerify(() => findChild(view, "symptomQuizResult") !== null)
        compare(view.screenName, "SymptomQuizResult")
        compare(names.signalArguments[names.count - 1][0], "SymptomQuizResult")
        const stored = JSON.parse(fixture.storedRecord())
        compare(stored.result.profile, "cycleComfortSupport")
        const result = findChild(view, "symptomQuizResult")
        compare(findChild(result, "quizPromptCallout").visible, false)
        verify(findChild(result, "quizSuggestion-0"))
        verify(findChild(result, "quizSuggestion-2"))
        verify(findChild(result, "quizAnswer-row_symptoms"))
        verify(!findChild(result, "quizAnswer-row_note"))
        verify(findChild(result, "period-comfort-pelvic"))
        verify(findChild(result, "cycle-hormone-balance"))

        // Retake: the first question, now with the saved banner.
        scrollToEnd(result)
        tapItem(result, "quizRetakeButton")
        tryVerify(() => findChild(view, "symptomQuizResult") === null)
        compare(view.controller.step, 0)
        compare(view.screenName, "SymptomQuiz")
        compare(findChild(view, "quizViewSavedResult").visible, true)
    }

    function test_savedBannerOpensTheStoredResult() {
        const view = makeQuiz({ savedRedFlag: true })
        tapItem(view, "quizViewSavedResult")
        tryVerify(() => findChild(view, "symptomQuizResult") !== null)
        compare(view.screenName, "SymptomQuizResult")
        const result = findChild(view, "symptomQuizResult")
        compare(findChild(result, "quizPromptCallout").visible, true)

        scrollToEnd(result)
        tapItem(result, "quizClearButton")
        tryVerify(() => findChild(view, "symptomQuizResult") === null)
        compare(fixture.storedRecord(), "")
        compare(findChild(view, "quizViewSavedResult").visible, false)
    }

    function test_packagesSheetAndDone() {
        const view = makeQuiz({ savedRedFlag: true })
        tapItem(view, "quizViewSavedResult")
        tryVerify(() => findChild(view, "symptomQuizResult") !== null)
        const result = findChild(view, "symptomQuizResult")
        result.contentY = Math.max(0, findChild(result, "essential-gyne-check").mapToItem(result.contentItem, 0, 0).y - 100)
        tapItem(result, "essential-gyne-check")
        tryVerify(() => findChild(view, "servicePackagesView") !== null)
        compare(names.signalArguments[names.count - 1][0], "ServicePackages")
        tapItem(view, "servicePackagesDone")
        tryVerify(() => findChild(view, "servicePackagesView") === null)

        // Opened again, the sheet closes with Escape too, as the system's dismissal.
        tapItem(result, "essential-gyne-check")
        const sheet = findChild(view, "quizPackagesSheet")
        tryCompare(sheet, "opened", true)
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(view, "servicePackagesView") === null)
        compare(view.controller.showPackagesSheet, false)

        scrollToEnd(result)
        tapItem(result, "quizDoneButton")
        compare(closes.count, 1)
        compare(view.screenName, "Today")
    }

    function test_closeNamesToday() {
        const view = makeQuiz()
        tapItem(view, "quizCloseButton")
        compare(closes.count, 1)
        compare(names.signalArguments[names.count - 1][0], "Today")
    }
}
}
