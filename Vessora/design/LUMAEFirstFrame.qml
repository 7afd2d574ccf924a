import QtQuick

// `shown` turns true once the window this item is in has shown its first frame, and stays true:
// what that frame does not show can be built or loaded after it.
//
//     LUMAEFirstFrame { id: firstFrame }
//     Loader { active: firstFrame.shown; sourceComponent: BelowTheFold {} }
Item {
    id: watch

    readonly property alias shown: state.shown

    visible: false

    QtObject {
        id: state
        property bool shown: false
    }
    Connections {
        target: watch.Window.window
        enabled: !state.shown
        function onFrameSwapped() { state.shown = true }
    }
}
