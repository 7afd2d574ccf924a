import QtQuick
import QtTest
import Vessora.Core
import Vessora.Tracking

Item {
    id: scene
    width: 390
    height: 2400

    Component {
        id: editorComponent
        PeriodEditor { anchors.fill: parent }
    }
    SignalSpy {
        id: closeSpy
        signalName: "closeRequested"
    }

    TestCase {
        name: "PeriodEditor"
        when: windowShown

        function makeEditor(options, day) {
            const store = fixture.makeStore(options)
            const editor = createTemporaryObject(editorComponent, scene,
                                                 { store: store, date: new Date(day || "2026-11-18T09:00:00") })
            verify(editor)
            closeSpy.clear()
            closeSpy.target = editor
            frames.waitFor(editor)
            return editor
        }
        function tap(editor, name) {
            const item = findChild(editor, name)
            verify(item, "no " + name)
            frames.waitFor(item)
            mouseClick(item, item.width / 2, item.height / 2)
        }

        // Opened, the sheet shows its top: the subtitle starts the content inset (20) below the
        // list's top edge, under the bar, and the scroll indicator shows at rest.
        function test_opensAtItsTopWithTheSubtitleInset() {
            const editor = makeEditor({ language: "vi" })
            const list = findChild(editor, "periodMonths")
            const earlier = findChild(editor, "periodEarlierMonths")
            tryVerify(() => earlier.mapToItem(list, 0, 0).y > 0, 1000, "the header's top is scrolled away")
            let subtitle = null
            for (let i = 0; i < earlier.parent.children.length; ++i) {
                const child = earlier.parent.children[i]
                if (child.text === Localization.text("period_editor.subtitle", AppLanguage.Vi))
                    subtitle = child
            }
            verify(subtitle)
            tryVerify(() => Math.abs(subtitle.mapToItem(list, 0, 0).y - 20) <= 0.5, 1000,
                      "the subtitle starts at " + subtitle.mapToItem(list, 0, 0).y)
            verify(findChild(editor, "periodScrollIndicator").active)
        }

        function test_opensOnThreeMonthsAndAddsTwelveEarlier() {
            const editor = makeEditor({}, "2026-03-20T09:00:00")
            for (const key of ["2026-03-01", "2026-04-01", "2026-05-01"])
                verify(findChild(editor, "period-month-" + key), key)
            verify(!findChild(editor, "period-month-2026-02-01"))
            tap(editor, "periodEarlierMonths")
            tryVerify(() => findChild(editor, "period-month-2025-03-01") !== null)
            compare(editor.controller.months.rowCount(), 15)
        }

        function test_futureDaysAreLockedAndTodayToggles() {
            const editor = makeEditor({ sample: "calendar" })
            verify(!findChild(editor, "period-day-2026-11-19").enabled)
            tap(editor, "period-day-2026-11-19")
            verify(!findChild(editor, "period-day-2026-11-19").selected)
            tap(editor, "period-day-2026-11-18")
            verify(findChild(editor, "period-day-2026-11-18").selected)
            verify(findChild(editor, "period-day-2026-11-02").selected)
        }

        function test_saveWritesTheTicksAndCancelDropsThem() {
            const editor = makeEditor({ sample: "calendar" })
            tap(editor, "period-day-2026-11-02")
            tap(editor, "period-day-2026-11-16")
            tap(editor, "savePeriod")
            tryCompare(closeSpy, "count", 1)
            const days = fixture.storedJournal(editor.store).periodDays
            verify(days.indexOf("2026-11-02") < 0)
            verify(days.indexOf("2026-11-16") >= 0)
            verify(days.indexOf("2026-10-31") >= 0) // outside the shown months: untouched
            compare(fixture.storedJournal(editor.store).observations["2026-11-16"].tags, ["Fatigue", "Headache"])

            const second = makeEditor({ sample: "calendar" })
            tap(second, "period-day-2026-11-05")
            tap(second, "cancelPeriod")
            compare(closeSpy.count, 1)
            verify(fixture.storedJournal(second.store).periodDays.indexOf("2026-11-05") < 0)
        }

        function test_aFailedSaveKeepsTheTicks() {
            const editor = makeEditor({ language: "en" })
            tap(editor, "period-day-2026-11-05")
            fixture.failWrites(editor.store, true)
            tap(editor, "savePeriod")
            tryCompare(editor.store, "errorMessageKey", "error.vault_save")
            verify(!findChild(editor, "periodEditorError"))
            compare(closeSpy.count, 0)
            verify(findChild(editor, "period-day-2026-11-05").selected)
        }

        function test_weeksStartOnTheLanguagesFirstWeekday_data() {
            return [ { tag: "vi", language: "vi", first: "T2" }, { tag: "en", language: "en", first: "S" } ]
        }
        function test_weeksStartOnTheLanguagesFirstWeekday(data) {
            const editor = makeEditor({ language: data.language })
            compare(editor.controller.weekdaySymbols[0], data.first)
        }
    }
}
