import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

// The segmented picker and the level selector show what their caller chose: a tap asks for an
// option, and choosing the chosen option again keeps it chosen (it never un-highlights).
Item {
    id: root
    width: 320
    height: 200

    Column {
        width: 300
        spacing: 10
        LUMAESegmentedControl {
            id: segment
            objectName: "segment"
            width: parent.width
            titles: ["Sắp tới", "Đã qua"]
            property int asked: 0
            onChosen: index => { ++asked; current = index }
        }
        LUMAELevelSelector {
            id: levels
            objectName: "level"
            width: parent.width
            label: "Năng lượng"
            level: 4
            property int asked: 0
            onChosen: level => { ++asked; levels.level = level }
        }
    }

    TestCase {
        name: "Selection"
        when: windowShown

        function init() { Appearance.reduceMotion = true }

        function checkedNames(control, prefix, first, last) {
            const out = []
            for (let i = first; i <= last; ++i)
                if (findChild(control, prefix + "-" + i).checked)
                    out.push(i)
            return out
        }

        function test_choosingKeepsExactlyTheChosenOption_data() {
            return [
                { tag: "segment: the other option", control: "segment", pick: 1, first: 0, last: 1 },
                { tag: "segment: the chosen option again", control: "segment", pick: 1, first: 0, last: 1, twice: true },
                { tag: "segment: back to the first", control: "segment", pick: 0, first: 0, last: 1, twice: true },
                { tag: "level: another level", control: "level", pick: 2, first: 1, last: 5 },
                { tag: "level: the chosen level again", control: "level", pick: 2, first: 1, last: 5, twice: true },
                { tag: "level: the highest", control: "level", pick: 5, first: 1, last: 5, twice: true },
            ]
        }
        function test_choosingKeepsExactlyTheChosenOption(data) {
            const control = data.control === "segment" ? segment : levels
            const option = findChild(control, data.control + "-" + data.pick)
            const before = control.asked
            mouseClick(option)
            if (data.twice) {
                mouseClick(option)
                option.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
            }
            compare(control.asked - before, data.twice ? 3 : 1)
            compare(checkedNames(control, data.control, data.first, data.last), [data.pick])
            verify(option.Accessible.checked)
        }
    }
}
