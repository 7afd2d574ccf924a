import QtQuick

// A part built the first time `when` turns true and kept from then on: something hidden at
// start-up costs nothing until it first shows, and once built it can leave with its own motion.
//
//     LUMAEKeptLoader {
//         when: controller.showBanner
//         sourceComponent: Banner {}
//     }
Loader {
    id: loader

    property bool when: false

    active: false
    onWhenChanged: {
        if (loader.when)
            loader.active = true
    }
    Component.onCompleted: {
        if (loader.when)
            loader.active = true
    }
}
