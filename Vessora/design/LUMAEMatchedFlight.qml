import QtQuick
import Vessora.Design

// The flight of a matched element: put it in the `transform` list of the item that shows the
// element here, give it the namespace and the identity the other place registered, call
// capture() just before the move, then animate `progress`. At 0 the item stands exactly over the
// other place's element, at 1 in its own place; nothing moves when the other place is not shown.
Matrix4x4 {
    id: flight
    property LUMAEMatchedNamespace matchedNamespace: null
    property string matchedID
    property Item target: null
    property real progress: 1
    // Where the other element stands, in the target's coordinates, as last captured.
    property rect from: Qt.rect(0, 0, 0, 0)
    readonly property bool canFly: from.width > 0 && from.height > 0
        && target !== null && target.width > 0 && target.height > 0

    // Reads where the other element stands now; call it while `progress` is 1.
    function capture() {
        from = matchedNamespace && target && matchedID.length > 0
            ? matchedNamespace.itemRectIn(matchedID, target) : Qt.rect(0, 0, 0, 0)
        return canFly
    }

    matrix: {
        if (!canFly || progress >= 1)
            return Qt.matrix4x4()
        const p = progress
        const sx = from.width / target.width * (1 - p) + p
        const sy = from.height / target.height * (1 - p) + p
        return Qt.matrix4x4(sx, 0, 0, from.x * (1 - p),
                            0, sy, 0, from.y * (1 - p),
                            0, 0, 1, 0,
                            0, 0, 0, 1)
    }
}
