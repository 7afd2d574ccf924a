import QtQuick
import QtTest
import Vessora.Core
import Vessora.Tracking

Item {
    id: scene
    width: 390
    height: 3200

    Component {
        id: historyComponent
        HistoryView { anchors.fill: parent }
    }

    TestCase {
        name: "HistoryView"
        when: windowShown

        function makeView(options) {
            const store = fixture.makeStore(options)
            const view = createTemporaryObject(historyComponent, scene, { store: store })
            verify(view)
            frames.waitFor(view)
            return view
        }
        function countChildren(item, prefix) {
            let n = 0
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName.startsWith(prefix) && child.visible)
                    ++n
                n += countChildren(child, prefix)
            }
            return n
        }

        // The row figures change with a numeric transition (rising, or a plain fade under reduce
        // motion), and the page shows a scroll indicator.
        function test_rowFiguresRollAndThePageHasAScrollIndicator_data() {
            return [
                { tag: "length", name: "cycleLength", reduce: false },
                { tag: "length, reduce motion", name: "cycleLength", reduce: true },
                { tag: "bleed days", name: "cycleBleed", reduce: false },
                { tag: "bleed days, reduce motion", name: "cycleBleed", reduce: true },
            ]
        }
        function test_rowFiguresRollAndThePageHasAScrollIndicator(data) {
            fixture.setReduceMotion(data.reduce)
            try {
                const view = makeView({ sample: "cycles15", language: "vi" })
                verify(findChild(view, "historyScrollIndicator"))
                const figure = findChild(findChild(view, "cycle-2026-01-16"), data.name)
                const before = figure.text
                view.store.language = AppLanguage.En
                verify(figure.transitionRunning)
                compare(figure.riseDistance, data.reduce ? 0 : 6)
                tryVerify(() => !figure.transitionRunning && figure.opacity === 1)
                verify(figure.text !== before)
            } finally {
                fixture.setReduceMotion(false)
            }
        }

        function test_withoutPeriodDaysOnlyTheEmptyState() {
            const view = makeView({})
            verify(findChild(view, "historyEmpty").visible)
            verify(!findChild(view, "historyLengths").visible)
            verify(!findChild(view, "historyPeriods").visible)
        }

        function test_oneRunShowsTheHintAndTheCurrentCycle() {
            const view = makeView({ sample: "single", language: "en" })
            verify(findChild(view, "historyFirstLengthHint").visible)
            verify(!findChild(view, "historyChart").visible)
            const row = findChild(view, "cycle-2026-11-12")
            compare(findChild(row, "cycleLength").text, Localization.text("history.current_cycle", AppLanguage.En))
            const toggle = findChild(row, "exclude-2026-11-12")
            verify(!toggle || !toggle.visible)
        }

        function test_fifteenCyclesChartElevenPointsWithBothRules() {
            const view = makeView({ sample: "cycles15" })
            const chart = findChild(view, "historyChart")
            verify(chart.visible)
            compare(countChildren(chart, "chartPoint-"), 11)
            verify(findChild(chart, "referenceLine-21"))
            verify(findChild(chart, "referenceLine-35"))
            compare(countChildren(findChild(view, "historyScroll"), "cycle-"), 15)
            // The 91-day cycle carries the note; a recent 28-day one does not.
            const longCycle = findChild(view, "cycle-2026-01-16")
            verify(longCycle, "the 91-day cycle")
            compare(findChild(longCycle, "cycleLength").text, "91 ngày")
            verify(findChild(longCycle, "cycleOmittedNote").visible)
            verify(!findChild(findChild(view, "cycle-2026-10-05"), "cycleOmittedNote").visible)
        }

        // The first and last start stand centred under the first and last point, inside the chart.
        function test_theDateLabelsAreCentredUnderTheirPoints() {
            const view = makeView({ sample: "cycles15" })
            const chart = findChild(view, "historyChart")
            const points = []
            const collect = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName.startsWith("chartPoint-") && child.visible)
                        points.push(child)
                    collect(child)
                }
            }
            collect(chart)
            const centre = item => item.mapToItem(chart, item.width / 2, 0).x
            points.sort((a, b) => centre(a) - centre(b))
            for (const [name, point] of [["chartFirstDate", points[0]], ["chartLastDate", points[points.length - 1]]]) {
                const label = findChild(chart, name)
                verify(label.visible)
                fuzzyCompare(centre(label), centre(point), 0.5)
                const left = label.mapToItem(chart, 0, 0).x
                verify(left >= 0 && left + label.width <= chart.width, name + " runs out of the chart")
            }
        }

        function test_theSwitchSavesTheExclusion() {
            const view = makeView({ sample: "cycles15" })
            const toggle = findChild(view, "exclude-2026-10-05")
            verify(toggle)
            mouseClick(toggle, toggle.width / 2, toggle.height / 2)
            verify(toggle.checked)
            tryVerify(() => JSON.stringify(fixture.storedJournal(view.store).excludedStarts) === JSON.stringify(["2026-10-05"]))

            fixture.failWrites(view.store, true)
            mouseClick(toggle, toggle.width / 2, toggle.height / 2)
            tryCompare(view.store, "errorMessageKey", "error.vault_save")
            tryVerify(() => toggle.checked) // the save failed: the stored state shows again
            compare(fixture.storedJournal(view.store).excludedStarts, ["2026-10-05"])
        }
    }
}
