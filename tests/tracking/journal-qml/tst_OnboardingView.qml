import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

Item {
    id: scene
    width: 390
    height: 1400

    Component {
        id: onboardingComponent
        OnboardingView { anchors.fill: parent }
    }
    Component {
        id: controllerComponent
        OnboardingController {}
    }

    TestCase {
        name: "OnboardingView"
        when: windowShown

        function makeView(options) {
            const store = fixture.makeStore(Object.assign({ onboarded: false }, options || {}))
            const view = createTemporaryObject(onboardingComponent, scene, { store: store })
            verify(view)
            frames.waitFor(view)
            return view
        }
        function tap(view, name) {
            const item = findChild(view, name)
            verify(item, "no " + name)
            frames.waitFor(item)
            mouseClick(item, item.width / 2, item.height / 2)
            return item
        }
        function type(view, name, text) {
            const field = findChild(view, name)
            verify(field && field.visible, name)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }
        function continueButton(view) { return findChild(view, "onboardingContinue") }

        // The step count rolls up on a step change; under reduce motion it only fades, over the
        // short ease-out.
        function test_stepChangeTransitionsFollowReduceMotion_data() {
            return [
                { tag: "step count", name: "onboardingStepCount", rises: true, reduce: false, duration: LUMAEMotion.valueDuration },
                { tag: "step count, reduce motion", name: "onboardingStepCount", rises: true, reduce: true, duration: 100 },
                { tag: "title", name: "onboardingTitle-", rises: false, reduce: false, duration: 0 },
                { tag: "title, reduce motion", name: "onboardingTitle-", rises: false, reduce: true, duration: 120 },
            ]
        }
        function test_stepChangeTransitionsFollowReduceMotion(data) {
            fixture.setReduceMotion(data.reduce)
            try {
                const view = makeView({ language: "en" })
                tap(view, "ageConsent")
                tap(view, "wellnessConsent")
                const find = () => findChild(view, data.name === "onboardingTitle-" ? data.name + view.controller.step : data.name)
                const before = find().text
                tap(view, "onboardingContinue")
                const item = find()
                verify(item.transitionRunning, "no transition on the step change")
                const expected = data.duration > 0 ? data.duration : LUMAEMotion.springDuration(0.28, 0.84, false)
                compare(item.duration, expected)
                if (!data.reduce && data.duration === 0)
                    verify(expected > 120) // the spring, not the short ease-out
                compare(item.riseDistance, data.rises && !data.reduce ? 6 : 0)
                tryVerify(() => !item.transitionRunning && item.opacity === 1)
                verify(item.text !== before)
            } finally {
                fixture.setReduceMotion(false)
            }
        }

        // The new step's sections come in with the step spring, from the side they are entered
        // from; under reduce motion they only fade, over the short ease-out.
        function test_stepPagesComeInWithTheStepSpring_data() {
            return [
                { tag: "spring", reduce: false },
                { tag: "reduce motion", reduce: true },
            ]
        }
        function test_stepPagesComeInWithTheStepSpring(data) {
            fixture.setReduceMotion(data.reduce)
            try {
                const view = makeView({ language: "en" })
                const page = findChild(view, "onboardingPage")
                tap(view, "ageConsent")
                tap(view, "wellnessConsent")
                tap(view, "onboardingContinue")
                verify(page.transitionRunning, "the sections did not animate in")
                verify(page.opacity < 1)
                compare(view.stepDuration, data.reduce ? 120 : LUMAEMotion.springDuration(0.28, 0.84, false))
                if (!data.reduce)
                    verify(view.stepDuration > 120)
                compare(view.stepEntryOffset, data.reduce ? 0 : LUMAESpacing.xLarge)
                tryVerify(() => !page.transitionRunning && page.opacity === 1)
                tap(view, "onboardingBack")
                verify(page.transitionRunning)
                compare(view.stepEntryOffset, data.reduce ? 0 : -LUMAESpacing.xLarge)
                tryVerify(() => !page.transitionRunning)
            } finally {
                fixture.setReduceMotion(false)
            }
        }

        // The first step's artwork carries the light band, built afresh on each return so it
        // sweeps again; under reduce motion there is none.
        function test_artworkShimmerRunsUnlessMotionIsReduced_data() {
            return [
                { tag: "motion", reduce: false },
                { tag: "reduce motion", reduce: true },
            ]
        }
        function test_artworkShimmerRunsUnlessMotionIsReduced(data) {
            fixture.setReduceMotion(data.reduce)
            try {
                const view = makeView({ language: "en" })
                const artwork = findChild(view, "onboardingArtwork")
                const first = findChild(artwork.item, "onboardingArtworkShimmer")
                let shimmer = first
                verify(shimmer)
                compare(shimmer.visible, !data.reduce)
                compare(shimmer.hasRun, !data.reduce)
                tap(view, "ageConsent")
                tap(view, "wellnessConsent")
                tap(view, "onboardingContinue")
                compare(artwork.item, null)
                tap(view, "onboardingBack")
                shimmer = findChild(artwork.item, "onboardingArtworkShimmer")
                verify(shimmer && shimmer !== first, "the artwork was not built afresh")
                compare(shimmer.visible, !data.reduce)
                compare(shimmer.hasRun, !data.reduce)
            } finally {
                fixture.setReduceMotion(false)
            }
        }

        function test_aNewScreenStartsOnTheConsents() {
            const view = makeView({ language: "en" })
            compare(findChild(view, "onboardingStepCount").text, Localization.format("onboarding.step_count", AppLanguage.En, [1, 8]))
            compare(findChild(view, "onboardingProgress").currentStep, 1)
            verify(findChild(view, "onboardingArtwork").visible)
            verify(findChild(view, "onboardingTitle-0"))
            verify(!findChild(view, "onboardingBack").visible)
            verify(!continueButton(view).enabled)
            tap(view, "ageConsent")
            verify(!continueButton(view).enabled)
            tap(view, "wellnessConsent")
            verify(continueButton(view).enabled)
            tap(view, "ageConsent")
            verify(!continueButton(view).enabled)
            tap(view, "ageConsent")
            tap(view, "onboardingContinue")
            verify(findChild(view, "onboardingTitle-1"))
            verify(!findChild(view, "onboardingArtwork").visible)
            tap(view, "onboardingBack")
            verify(findChild(view, "onboardingArtwork").visible)
        }

        // The first step's wrapped rows in Vietnamese, on a phone and after the window widens to
        // a desktop's: each symbol stays centred beside its text and the note stays in its card.
        function test_wrappedRowsStayInTheirCardsAsTheWindowWidens() {
            const view = makeView({ language: "vi" })
            const all = []
            const collect = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    all.push(child)
                    collect(child)
                }
            }
            const cardOf = item => {
                for (let p = item.parent; p; p = p.parent) {
                    if (p.border !== undefined && p.radius > 0)
                        return p
                }
                return null
            }
            // A note, found by its text, ends inside its card.
            const noteFits = (key, when) => {
                all.length = 0
                collect(view)
                const note = all.find(item => item.text === Localization.text(key, AppLanguage.Vi)
                                              && item.lineCount !== undefined && item.visible)
                verify(note, when)
                const card = cardOf(note)
                verify(card, when)
                const bottom = note.mapToItem(card, 0, note.height).y
                verify(bottom <= card.height + 0.5, when + ": the note ends at " + bottom + " in a card " + card.height + " high")
            }
            const check = when => {
                all.length = 0
                collect(view)
                const rows = all.filter(item => item.symbol !== undefined && item.visible)
                compare(rows.length, 2, when)
                for (const row of rows) {
                    const glyph = row.children[0]
                    const label = row.children[1]
                    const middle = item => item.mapToItem(view, 0, item.height / 2).y
                    verify(Math.abs(middle(glyph) - middle(label)) <= 1, when + ": symbol beside " + label.text)
                }
                noteFits("onboarding.backup_note", when)
            }
            check("phone")
            scene.width = 1024
            try {
                frames.waitFor(view)
                check("desktop")
            } finally {
                scene.width = 390
            }
        }

        // The last step's reminder note wraps onto two lines on a phone and stays inside its
        // card, also on a screen that opens at that step.
        function test_theLastStepsNoteStaysInItsCard() {
            const store = fixture.makeStore({ onboarded: false, language: "vi" })
            // Made before the screen and gone after it: the screen reads it to the end.
            const controller = controllerComponent.createObject(scene, { store: store })
            controller.eligible = true
            controller.accepted = true
            while (controller.step < 7)
                controller.advanceStep()
            const view = onboardingComponent.createObject(scene, { store: store, controller: controller })
            verify(view)
            try {
                frames.waitFor(view)
                lastNoteFits(view)
            } finally {
                view.destroy()
                controller.destroy()
            }
        }
        function lastNoteFits(view) {
            const note = findAll(view, item => item.text === Localization.text("onboarding.reminder_note", AppLanguage.Vi)
                                               && item.lineCount !== undefined && item.visible)[0]
            verify(note)
            verify(note.lineCount >= 2, "the note fits on one line: the case does not arise")
            let card = note.parent
            while (card && !(card.border !== undefined && card.radius > 0))
                card = card.parent
            verify(card)
            const bottom = note.mapToItem(card, 0, note.height).y
            verify(bottom <= card.height + 0.5, "the note ends at " + bottom + " in a card " + card.height + " high")
        }
        function findAll(item, test) {
            const out = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (test(child))
                    out.push(child)
                out.push(...findAll(child, test))
            }
            return out
        }

        function test_eachStepPressPlaysOneHapticUnlessMotionIsReduced() {
            const view = makeView({})
            tap(view, "ageConsent")
            tap(view, "wellnessConsent")
            let played = fixture.selectionHaptics()
            tap(view, "onboardingContinue")
            compare(fixture.selectionHaptics(), played + 1)
            tap(view, "onboardingBack")
            compare(fixture.selectionHaptics(), played + 2)
            fixture.setReduceMotion(true)
            played = fixture.selectionHaptics()
            tap(view, "onboardingContinue")
            compare(fixture.selectionHaptics(), played)
            fixture.setReduceMotion(false)
        }

        function test_pinRuleKeepsContinueDisabled_data() {
            return [
                { tag: "five digits", pin: "24681", confirmation: "24681", ok: false },
                // The fields take six at most: a seventh typed digit is refused.
                { tag: "seven digits", pin: "2468101", confirmation: "246810", ok: true },
                { tag: "a letter", pin: "24681a", confirmation: "24681a", ok: false },
                { tag: "a mismatch", pin: "246810", confirmation: "246811", ok: false },
                { tag: "six digits twice", pin: "246810", confirmation: "246810", ok: true },
            ]
        }
        function test_pinRuleKeepsContinueDisabled(data) {
            const view = makeView({})
            tap(view, "ageConsent")
            tap(view, "wellnessConsent")
            for (let i = 0; i < 6; ++i)
                tap(view, "onboardingContinue")
            verify(findChild(view, "onboardingTitle-6"))
            verify(continueButton(view).enabled)
            tap(view, "usePIN")
            verify(!continueButton(view).enabled)
            type(view, "createPIN", data.pin)
            type(view, "confirmPIN", data.confirmation)
            compare(continueButton(view).enabled, data.ok)
            tap(view, "usePIN") // off again: the typed PIN no longer counts
            verify(continueButton(view).enabled)
        }

        function test_arabicIndicDigitsKeepContinueDisabled() {
            const view = makeView({})
            view.controller.eligible = true
            view.controller.accepted = true
            for (let i = 0; i < 6; ++i)
                view.controller.advanceStep()
            tap(view, "usePIN")
            const create = findChild(view, "createPIN")
            const confirm = findChild(view, "confirmPIN")
            create.text = "٢٤٦٨١٠"
            create.textEdited()
            confirm.text = "٢٤٦٨١٠"
            confirm.textEdited()
            compare(view.controller.pin, "٢٤٦٨١٠")
            verify(!continueButton(view).enabled)
        }

        // The focus choices read as radio buttons; the default choice is checked before any tap,
        // and the check follows the tapped choice.
        function test_theFocusChoicesAreRadioButtonsWithTheDefaultChecked() {
            fixture.activateAccessibility()
            const view = makeView({ language: "en" })
            tap(view, "ageConsent")
            tap(view, "wellnessConsent")
            tap(view, "onboardingContinue")
            const first = findChild(view, "focus-" + view.controller.focus)
            const other = findChild(view, "focus-Just exploring")
            verify(first && other && first !== other)
            frames.waitFor(other)
            for (const [item, checked] of [[first, true], [other, false]]) {
                const a11y = fixture.accessible(item)
                verify(a11y.radio, item.objectName)
                verify(a11y.checkable, item.objectName)
                compare(a11y.checked, checked, item.objectName)
            }
            tap(view, "focus-Just exploring")
            compare(fixture.accessible(first).checked, false)
            compare(fixture.accessible(other).checked, true)
            tap(view, "focus-Just exploring")
            compare(fixture.accessible(other).checked, true)
        }

        function test_aNewUserPassesAllEightStepsByTapping() {
            const view = makeView({ language: "en" })
            tap(view, "ageConsent")
            tap(view, "wellnessConsent")
            tap(view, "onboardingContinue")
            tap(view, "focus-Just exploring")
            compare(view.controller.focus, "Just exploring")
            tap(view, "onboardingContinue")
            compare(findChild(view, "lastPeriodDate").text, "Nov 18, 2026")
            verify(!findChild(view, "lastPeriodLater").enabled)
            tap(view, "lastPeriodEarlier")
            tap(view, "lastPeriodEarlier")
            compare(findChild(view, "lastPeriodDate").text, "Nov 16, 2026")
            tap(view, "onboardingContinue")
            tap(view, "cycleLengthPlus")
            compare(findChild(view, "cycleLengthValue").text, "29\u00a0days")
            tap(view, "onboardingContinue")
            tap(view, "periodLengthMinus")
            tap(view, "onboardingContinue")
            tap(view, "onboardingContinue")
            tap(view, "usePIN")
            type(view, "createPIN", "135790")
            type(view, "confirmPIN", "135790")
            tap(view, "onboardingContinue")
            compare(continueButton(view).text, Localization.text("onboarding.start_tracking", AppLanguage.En))
            tap(view, "onboardingContinue")

            tryVerify(() => view.store.onboarded)
            verify(fixture.hasStoredPin(view.store))
            const stored = fixture.storedJournal(view.store)
            verify(stored.onboarded)
            compare(stored.profile.cycleLength, 29)
            compare(stored.profile.periodLength, 4)
            compare(stored.profile.focus, "Just exploring")
            compare(stored.periodDays, ["2026-11-16", "2026-11-17", "2026-11-18"])
            tryCompare(view.controller, "pin", "")
            compare(fixture.permissionRequests(view.store), 0)
        }

        function openPicker(view) {
            tap(view, "ageConsent")
            tap(view, "wellnessConsent")
            tap(view, "onboardingContinue")
            tap(view, "onboardingContinue")
            tap(view, "lastPeriodDate")
            const popup = findChild(view, "lastPeriodPicker-popup")
            tryCompare(popup, "opened", true)
            return popup
        }

        function test_thePickerChoosesAnEarlierDayButNoneAfterToday() {
            const view = makeView({ language: "en" })
            let popup = openPicker(view)
            compare(findChild(popup.contentItem, "pickerDay-title").text, "November 2026")
            verify(!findChild(popup.contentItem, "pickerDay-nextMonth").enabled)
            const tomorrow = findChild(popup.contentItem, "pickerDay-2026-11-19")
            mouseClick(tomorrow)
            verify(popup.opened)
            compare(findChild(view, "lastPeriodDate").text, "Nov 18, 2026")
            mouseClick(findChild(popup.contentItem, "pickerDay-previousMonth"))
            compare(findChild(popup.contentItem, "pickerDay-title").text, "October 2026")
            frames.waitFor(popup.contentItem)
            mouseClick(findChild(popup.contentItem, "pickerDay-2026-10-24"))
            tryCompare(popup, "visible", false)
            compare(findChild(view, "lastPeriodDate").text, "Oct 24, 2026")
            // It opens again on the chosen day's month.
            tap(view, "lastPeriodDate")
            tryCompare(popup, "opened", true)
            compare(findChild(popup.contentItem, "pickerDay-title").text, "October 2026")
        }

        // The blank cells of the neighbouring months that the grid shows, in November 2026 and
        // in October, which a tap on the previous-month step shows. (The grid shows only the
        // weeks its month fills; the rows it lays out beyond them are clipped away.)
        function test_aClickOnABlankCellOfThePickerChangesNothing_data() {
            return [{ tag: "November", back: 0 }, { tag: "October", back: 1 }]
        }
        function test_aClickOnABlankCellOfThePickerChangesNothing(data) {
            const view = makeView({ language: "en" })
            const popup = openPicker(view)
            for (let i = 0; i < data.back; ++i)
                mouseClick(findChild(popup.contentItem, "pickerDay-previousMonth"))
            const grid = findChild(popup.contentItem, "pickerDay-grid")
            verify(grid)
            frames.waitFor(grid)
            const before = view.controller.lastPeriodDay
            const shown = cell => {
                const centre = cell.mapToItem(grid, cell.width / 2, cell.height / 2)
                return centre.y > 0 && centre.y < grid.height
            }
            const cells = Array.from(grid.contentItem.children).filter(cell => cell.inMonth === false && shown(cell))
            verify(cells.length >= 3, "blank cells: " + cells.length)
            for (const cell of cells) {
                verify(cell.visible && cell.width > 0)
                mouseClick(cell, cell.width / 2, cell.height / 2)
                compare(view.controller.lastPeriodDay, before, "a blank cell of " + cell.model.month + "/" + cell.model.day + " picked a day")
                verify(popup.opened)
            }
            compare(findChild(view, "lastPeriodDate").text, "Nov 18, 2026")
        }

        function test_aFailedFinishKeepsThePinAndTheButtonForARetry() {
            const view = makeView({ language: "en" })
            tap(view, "ageConsent")
            tap(view, "wellnessConsent")
            for (let i = 0; i < 6; ++i)
                tap(view, "onboardingContinue")
            tap(view, "usePIN")
            type(view, "createPIN", "246810")
            type(view, "confirmPIN", "246810")
            tap(view, "onboardingContinue")
            fixture.failWrites(view.store, true)
            tap(view, "onboardingContinue")

            // The finish answers once the write has failed.
            tryCompare(view.store, "errorMessageKey", "error.vault_save")
            // The store takes the PIN back once the failed write has answered the finish.
            tryVerify(() => !fixture.hasStoredPin(view.store))
            verify(!findChild(view, "onboardingError"))
            verify(findChild(view, "onboardingTitle-7"))
            verify(!view.store.onboarded)
            verify(continueButton(view).enabled)
            tap(view, "onboardingBack")
            compare(findChild(view, "createPIN").text, "246810")
            compare(findChild(view, "confirmPIN").text, "246810")
            tap(view, "onboardingContinue")

            fixture.failWrites(view.store, false)
            tap(view, "onboardingContinue")
            tryCompare(view.controller, "pin", "")
            verify(view.store.onboarded)
            verify(fixture.hasStoredPin(view.store))
            compare(view.controller.confirmation, "")
        }
    }
}
