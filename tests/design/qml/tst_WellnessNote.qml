import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

Item {
    id: scene
    width: 390
    height: 400

    Component {
        id: noteComponent
        WellnessNote { width: 240 }
    }

    TestCase {
        name: "WellnessNote"
        when: windowShown

        function test_tintAndHeight() {
            const plain = createTemporaryObject(noteComponent, scene)
            compare(plain.tint, LUMAEPalette.alpha(LUMAEPalette.ink, 0.6))
            const tinted = createTemporaryObject(noteComponent, scene, { color: "#7D9B76" })
            compare(tinted.tint, Qt.color("#7D9B76"))
            // Narrow enough to wrap: it grows to show every line.
            verify(plain.height > 2 * 14, plain.height)
            compare(plain.Accessible.name, qsTrId("wellness.disclaimer"))
        }
    }
}
