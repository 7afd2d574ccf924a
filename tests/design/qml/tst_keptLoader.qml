import QtQuick
import QtTest
import Vessora.Design

// A part built on its first showing and kept after it.
Item {
    id: scene
    width: 200
    height: 200

    Component {
        id: loaderComponent
        LUMAEKeptLoader {
            sourceComponent: Rectangle { objectName: "keptPart" }
        }
    }

    TestCase {
        name: "LUMAEKeptLoader"
        when: windowShown

        function test_builtTheFirstTimeItShowsAndKeptAfter() {
            const loader = createTemporaryObject(loaderComponent, scene)
            compare(loader.status, Loader.Null)
            verify(!loader.item)
            loader.when = true
            compare(loader.status, Loader.Ready)
            const part = loader.item
            compare(part.objectName, "keptPart")
            loader.when = false
            compare(loader.item, part)
            loader.when = true
            compare(loader.item, part)
        }

        function test_shownFromTheStartIsBuiltAtOnce() {
            const loader = createTemporaryObject(loaderComponent, scene, { when: true })
            compare(loader.status, Loader.Ready)
            compare(loader.item.objectName, "keptPart")
        }
    }
}
