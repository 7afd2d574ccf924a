import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.App
import Vessora.Design

Item {
    id: scene
    width: 390
    height: 844

    TestCase {
        name: "RootView"
        when: windowShown

        Component {
            id: rootComponent
            RootView { anchors.fill: parent }
        }

        function makeRoot(options) {
            const controller = fixture.makeController(options)
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: controller })
            verify(root)
            return root
        }

        function bannerLayer(root) { return findChild(root, "updateBannerLayer") }

        function test_notReadyShowsUnavailableAndNoBanner() {
            const root = makeRoot({ ready: false, update: { version: "1.4", build: "27" } })
            verify(!root.store.ready)
            verify(root.updates.hasAvailableUpdate)
            const unavailable = findChild(root, "unavailableView")
            verify(unavailable)
            verify(unavailable.visible)
            verify(!findChild(root, "lockView"))
            verify(!bannerLayer(root).visible)
            verify(!root.controller.showScreenshotOverlay)
        }

        function test_unavailableLinkOpensDiagnosticsWithTheSharedLog() {
            const root = makeRoot({ ready: false })
            // The failed open shows its error first; once it is dismissed the link takes taps.
            const alert = findChild(root, "errorAlert")
            tryCompare(alert, "opened", true)
            compare(findChild(alert.contentItem, "errorAlertMessage").text, Localization.text("error.keyring_unavailable", root.store.language))
            mouseClick(findChild(alert.contentItem, "errorAlertButton"))
            tryCompare(alert, "visible", false)
            mouseClick(findChild(root, "unavailableReportLink"))
            const pushed = findChild(root, "diagnosticsView")
            verify(pushed)
            compare(pushed.store, root.store)
            compare(pushed.diagnostics, root.controller.diagnostics)
            verify(pushed.diagnostics.events.indexOf("vaultOpenFailed") >= 0)
        }

        function dismissAlert(root) {
            const alert = findChild(root, "errorAlert")
            tryCompare(alert, "opened", true)
            mouseClick(findChild(alert.contentItem, "errorAlertButton"))
            tryCompare(alert, "visible", false)
        }

        // A new user whose desktop keyring is locked, refused or cancelled is told that the
        // keyring is needed, and "Try again" opens the journal once it answers, without a restart.
        function test_aNewUserWithoutAKeyringIsToldSoAndCanTryAgain() {
            const root = makeRoot({ ready: false, newUser: true, language: "en" })
            const alert = findChild(root, "errorAlert")
            tryCompare(alert, "opened", true)
            compare(findChild(alert.contentItem, "errorAlertMessage").text,
                    Localization.text("error.keyring_unavailable", AppLanguage.En))
            dismissAlert(root)
            compare(findChild(root, "unavailableTitle").text, Localization.text("unavailable.keyring_title", AppLanguage.En))
            compare(findChild(root, "unavailableDescription").text,
                    Localization.text("unavailable.keyring_description", AppLanguage.En))
            const retry = findChild(root, "unavailableRetryButton")
            compare(retry.title, Localization.text("unavailable.retry", AppLanguage.En))

            // Still refused: the screen stays and says so again.
            mouseClick(retry)
            tryCompare(alert, "opened", true)
            compare(root.controller.navigator.screen, Navigator.Unavailable)
            dismissAlert(root)

            // The keyring answers: onboarding follows, with no error left.
            fixture.setKeyringAnswers(root.controller, true)
            mouseClick(findChild(root, "unavailableRetryButton"))
            tryCompare(root.controller.navigator, "screen", Navigator.Onboarding)
            verify(root.store.ready)
            tryVerify(() => findChild(root, "onboardingView") !== null)
            verify(!root.controller.showErrorAlert)
        }

        // A damaged journal keeps the general texts; trying again changes nothing.
        function test_aDamagedJournalKeepsTheGeneralTexts() {
            const root = makeRoot({ ready: true, damagedJournal: true })
            dismissAlert(root)
            compare(findChild(root, "unavailableTitle").text, Localization.text("unavailable.title", root.store.language))
            compare(findChild(root, "unavailableDescription").text, Localization.text("unavailable.description", root.store.language))
            mouseClick(findChild(root, "unavailableRetryButton"))
            tryCompare(findChild(root, "errorAlert"), "opened", true)
            compare(root.store.errorMessage, Localization.text("error.vault_open", root.store.language))
            compare(root.controller.navigator.screen, Navigator.Unavailable)
        }

        // Another run holds the data folder (another login session): the screen says the app is
        // open elsewhere in the store's language, offers no retry and no alert, and nothing is
        // written, checked for or locked, whatever the scene does.
        // A data folder that cannot be written used to say the app was open elsewhere: it has
        // its own texts, naming the folder, and like a folder held elsewhere it offers no retry
        // and writes nothing. So has a lock file that can be neither used nor replaced (it used
        // to be told as a folder that cannot be written).
        function test_anUnwritableDataFolderSaysSo_data() {
            const rows = []
            for (const language of ["vi", "en"]) {
                rows.push({ tag: "unwritable " + language, language: language, option: "unwritable",
                            texts: "unavailable.unwritable_" })
                rows.push({ tag: "lock file unusable " + language, language: language, option: "lockFileUnusable",
                            texts: "unavailable.lock_file_" })
            }
            return rows
        }
        function test_anUnwritableDataFolderSaysSo(data) {
            const options = { newUser: true, language: data.language }
            options[data.option] = true
            const root = makeRoot(options)
            compare(root.store.dataFolderUnwritable, data.option === "unwritable")
            compare(root.store.lockFileUnusable, data.option === "lockFileUnusable")
            verify(!root.store.ready)
            compare(root.controller.navigator.screen, Navigator.Unavailable)
            verify(findChild(root, "unavailableView").visible)
            compare(findChild(root, "unavailableTitle").text,
                    Localization.text(data.texts + "title", root.store.language))
            compare(findChild(root, "unavailableDescription").text,
                    Localization.text(data.texts + "description", root.store.language).arg(root.store.dataFolder))
            verify(findChild(root, "unavailableTitle").text !== data.texts + "title")
            verify(findChild(root, "unavailableDescription").text.includes(root.store.dataFolder))
            verify(findChild(root, "unavailableTitle").text
                   !== Localization.text("unavailable.elsewhere_title", root.store.language))
            verify(!findChild(root, "unavailableRetryButton").visible)
            verify(!root.controller.showErrorAlert)
            const writes = fixture.writes(root.controller)
            compare(writes.files, 0)
            compare(writes.secrets, 0)
        }

        function test_openElsewhereSaysSoAndWritesNothing_data() {
            return [ { tag: "vi", language: "vi" }, { tag: "en", language: "en" } ]
        }
        function test_openElsewhereSaysSoAndWritesNothing(data) {
            const root = makeRoot({ newUser: true, openElsewhere: true, language: data.language,
                                    update: { version: "1.4", build: "27" } })
            verify(root.store.openElsewhere)
            verify(!root.store.ready)
            compare(root.controller.navigator.screen, Navigator.Unavailable)
            verify(findChild(root, "unavailableView").visible)
            compare(findChild(root, "unavailableTitle").text,
                    Localization.text("unavailable.elsewhere_title", root.store.language))
            compare(findChild(root, "unavailableDescription").text,
                    Localization.text("unavailable.elsewhere_description", root.store.language))
            verify(findChild(root, "unavailableTitle").text !== "unavailable.elsewhere_title")
            verify(!findChild(root, "unavailableRetryButton").visible)
            verify(findChild(root, "unavailableReportLink").visible)
            verify(!root.controller.showErrorAlert)

            fixture.setPhase(root.controller, "background")
            verify(root.controller.showPrivacyCover)
            fixture.setPhase(root.controller, "active")
            verify(!root.controller.showPrivacyCover)
            compare(root.controller.navigator.screen, Navigator.Unavailable)
            compare(fixture.manifestRequests(root.controller), 0)
            const writes = fixture.writes(root.controller)
            compare(writes.files, 0)
            compare(writes.secrets, 0)
            compare(writes.preferences, ["app-language"])
        }

        function test_bannerShowsReleaseAndDismissHidesItUntilTheNextCheck() {
            const root = makeRoot({ language: "en", update: { version: "1.4", build: "27", notes: "Calmer calendar" } })
            const layer = bannerLayer(root)
            tryCompare(layer, "visible", true)
            const version = findChild(root, "updateBannerVersion")
            verify(version.text.indexOf("0.1.1 (1)") >= 0, version.text)
            verify(version.text.indexOf("1.4 (27)") > version.text.indexOf("0.1.1 (1)"), version.text)
            compare(findChild(root, "updateBannerNotes").text, "Calmer calendar")
            compare(findChild(root, "dismissUpdateBanner").Accessible.name,
                    Localization.text("update.a11y.dismiss", AppLanguage.En))

            mouseClick(findChild(root, "dismissUpdateBanner"))
            verify(root.updates.bannerDismissed)
            tryCompare(layer, "visible", false)
            // Leaving and coming back starts the next check, which offers the release again.
            fixture.setPhase(root.controller, "background")
            fixture.setPhase(root.controller, "active")
            verify(!root.updates.bannerDismissed)
            tryCompare(layer, "visible", true)
        }

        function test_bannerWithoutNotesShowsTwoLines() {
            const root = makeRoot({ update: { version: "1.4", build: "27", notes: "" } })
            tryCompare(bannerLayer(root), "visible", true)
            verify(!findChild(root, "updateBannerNotes").visible)
        }

        function test_lockedStoreShowsLockWithoutBannerUntilUnlocked() {
            const root = makeRoot({ pin: "112233", update: { version: "1.4", build: "27" } })
            verify(findChild(root, "lockView"))
            verify(root.updates.hasAvailableUpdate)
            verify(!bannerLayer(root).visible)
            verify(root.store.unlock("112233") === "")
            compare(findChild(root, "rootContent").item.objectName, "homeView")
            tryCompare(bannerLayer(root), "visible", true)
        }

        function test_notOnboardedShowsOnboardingWithoutBanner() {
            const root = makeRoot({ onboarded: false, update: { version: "1.4", build: "27" } })
            verify(findChild(root, "onboardingView"))
            verify(!bannerLayer(root).visible)
        }

        function test_coverShowsWhileNotActiveAndPinLocks() {
            const root = makeRoot({ pin: "112233" })
            root.store.unlock("112233")
            const cover = findChild(root, "privacyCover")
            verify(!cover.visible)
            const content = findChild(root, "rootContent")
            compare(content.item.objectName, "homeView")
            fixture.setPhase(root.controller, "inactive")
            verify(cover.visible)
            compare(content.item.objectName, "lockView")
            fixture.setPhase(root.controller, "active")
            verify(!cover.visible)
            compare(content.item.objectName, "lockView")
        }

        // The report flow stands above the screens' sheets: its thumbnail shows and answers a
        // tap while a sheet is open.
        function test_theScreenshotThumbnailAnswersAboveAnOpenSheet() {
            const controller = fixture.makeController({ language: "en" })
            const reports = fixture.makeReportsWithAShot(controller, scene)
            const root = createTemporaryObject(rootComponent, scene, { controller: controller, reports: reports })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped)
            root.controller.navigator.showLog = true
            const sheet = findChild(home, "dailyLogSheet")
            tryCompare(sheet, "opened", true)
            const thumb = findChild(root, "floatingScreenshotThumb")
            verify(thumb)
            tryVerify(() => thumb.visible && thumb.opacity === 1
                      && Math.abs(thumb.x - (thumb.parent.width - thumb.width - 16)) < 1)
            const target = findChild(thumb, "screenshotThumbnail") || thumb
            frames.waitFor(target)
            mouseClick(target, target.width / 2, target.height / 2)
            tryCompare(reports, "showActionSheet", true)
            verify(sheet.visible)
        }

        // The report form's image picker, opened over a screen's sheet, lies above both sheets
        // and their scrims and takes the mouse: a click on its cancel button closes it.
        function test_theReportFormsImagePickerTakesTheMouse() {
            const controller = fixture.makeController({ language: "en" })
            const reports = fixture.makeReportsWithAShot(controller, scene)
            const root = createTemporaryObject(rootComponent, scene, { controller: controller, reports: reports })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped)
            root.controller.navigator.showLog = true
            tryCompare(findChild(home, "dailyLogSheet"), "opened", true)
            reports.resumeDraft()
            const frame = findChild(root, "reportFormFrame")
            tryCompare(frame, "opened", true)
            const form = findChild(frame.contentItem, "reportForm")
            mouseClick(findChild(form, "reportAddImage"))
            tryVerify(() => form.picking)
            const find = item => {
                if (item.visible && item.text === "Cancel" && item.clicked !== undefined)
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = find(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            // The picker's Cancel, once the picker has opened whole (its popup no longer fades in).
            const pickerCancel = () => {
                for (let i = 0; i < Overlay.overlay.children.length; ++i) {
                    const popupItem = Overlay.overlay.children[i]
                    if (popupItem.visible && popupItem.opacity === 1 && findChild(popupItem, "fileDialogListView"))
                        return find(popupItem)
                }
                return null
            }
            tryVerify(() => pickerCancel() !== null, 10000, "no cancel button in the picker")
            const cancel = pickerCancel()
            mouseClick(cancel)
            tryVerify(() => !form.picking, 10000, "the click did not reach the picker")
            verify(frame.visible)
        }

        Component {
            id: quitSpyComponent
            SignalSpy { signalName: "quitRequested" }
        }

        function within(item, ancestor) {
            for (let at = item; at; at = at.parent) {
                if (at === ancestor)
                    return true
            }
            return false
        }

        // A quit that waits for the reminder update under way says so in a notice over the whole
        // window, which a screen reader reads, and the screens below take no tap and no key
        // meanwhile; once the update has ended the quit comes again, and the window goes with the
        // notice still up (never a moment of a usable window that is about to close).
        function test_aQuitWaitingForTheRemindersSaysSoAndTakesNoWork() {
            const root = makeRoot({ language: "en" })
            const navigator = root.controller.navigator
            const notice = findChild(root, "finishingRemindersNotice")
            verify(notice)
            verify(!notice.visible)
            tryVerify(() => fixture.settled(root))
            // A tap on the tab bar's second place moves to that tab while nothing waits.
            const tabBarTap = Qt.point(root.width * 3 / 8, root.height - LUMAESpacing.large)
            mouseClick(root, tabBarTap.x, tabBarTap.y)
            tryVerify(() => navigator.tab !== 0)
            navigator.tab = 0
            tryVerify(() => fixture.settled(root))

            const quits = createTemporaryObject(quitSpyComponent, scene, { target: root.controller })
            fixture.setRemindersHandingOver(root.controller, true)
            verify(!root.controller.windowMayClose())
            verify(root.controller.finishingReminders)
            tryCompare(notice, "opened", true)
            const message = findChild(notice.contentItem, "finishingRemindersMessage")
            compare(message.text, Localization.text("quit.finishing_reminders", AppLanguage.En))
            const card = fixture.accessible(notice.contentItem)
            compare(card.name, message.text)
            verify(card.focused, "the screen reader is not brought to the notice")
            compare(fixture.accessible(message).name, message.text)

            mouseClick(root, tabBarTap.x, tabBarTap.y)
            wait(LUMAEMotion.fadeDuration)
            compare(navigator.tab, 0, "a tap reached the tab bar under the notice")
            for (let i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Tab)
                verify(within(root.Window.activeFocusItem, notice.contentItem), "Tab left the notice")
            }
            keyClick(Qt.Key_Escape)
            verify(notice.visible)
            // Asked again meanwhile (a second close), the quit still waits.
            verify(!root.controller.windowMayClose())
            compare(quits.count, 0)

            fixture.setRemindersHandingOver(root.controller, false)
            tryCompare(quits, "count", 1)
            verify(root.controller.windowMayClose())
            verify(notice.visible)
        }

        function test_errorAlertShowsTheStoreErrorAndClearsIt() {
            const root = makeRoot({})
            root.store.errorMessage = "Something failed"
            const alert = findChild(root, "errorAlert")
            tryCompare(alert, "opened", true)
            compare(findChild(alert.contentItem, "errorAlertMessage").text, "Something failed")
            compare(findChild(alert.contentItem, "errorAlertTitle").text, "LUMÁE")
            mouseClick(findChild(alert.contentItem, "errorAlertButton"))
            tryCompare(alert, "visible", false)
            compare(root.store.errorMessage, "")
            compare(root.store.errorMessageKey, "")
        }
    }
}
