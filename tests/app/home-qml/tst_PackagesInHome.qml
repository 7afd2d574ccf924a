import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.App

// The quiz and the package screen as the home shell shows them: the quiz cover names
// "SymptomQuiz", then "SymptomQuizResult", and "Today" once closed; the packages card pushes the
// package screen, which names "ServicePackages" and goes back with its back button.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: homeComponent
        HomeView {
            id: home
            anchors.fill: parent
            property var names: []
            Connections {
                target: home.navigator
                function onScreenNameChanged() { home.names.push(home.navigator.screenName) }
            }
        }
    }

    TestCase {
        name: "PackagesInHome"
        when: windowShown

        function makeHome() {
            const store = fixture.makeStore({ language: "en", now: "2026-12-14T16:00" })
            const home = createTemporaryObject(homeComponent, scene, { store: store, clinic: fixture.clinicOf(store), navigator: fixture.navigatorOf(store) })
            verify(home)
            tryVerify(() => home.controller.bootstrapped)
            return home
        }
        function last(home) { return home.names[home.names.length - 1] }

        function test_quizCoverNamesItsFacesAndTodayWhenClosed() {
            const home = makeHome()
            let card = null
            tryVerify(() => (card = findChild(home, "symptomQuiz")) !== null)
            card.activate()
            let quiz = null
            tryVerify(() => (quiz = findChild(scene.Overlay.overlay, "symptomQuizView")) !== null)
            compare(last(home), "SymptomQuiz")
            quiz.controller.showSavedResult()   // nothing stored yet: stays on the questions
            compare(last(home), "SymptomQuiz")
            for (let i = 0; i < 2; ++i) quiz.controller.next()
            quiz.controller.selectOption(6)     // none noticed
            for (let i = 0; i < 3; ++i) quiz.controller.next()
            quiz.controller.submit()
            compare(last(home), "SymptomQuizResult")
            wait(30)
            mouseClick(findChild(quiz, "quizCloseButton"))
            tryVerify(() => findChild(scene.Overlay.overlay, "symptomQuizView") === null)
            compare(last(home), "Today")
            verify(fixture.storedRecord().length > 0)
        }

        function test_packagesCardPushesThePackageScreen() {
            const home = makeHome()
            let card = null
            tryVerify(() => (card = findChild(home, "servicePackages")) !== null)
            card.activate()
            let view = null
            tryVerify(() => (view = findChild(home, "servicePackagesView")) !== null)
            compare(last(home), "ServicePackages")
            tryCompare(view.StackView, "status", StackView.Active) // the push has finished
            mouseClick(findChild(view, "servicePackagesBack"))
            tryVerify(() => findChild(home, "servicePackagesView") === null)
        }
    }
}
