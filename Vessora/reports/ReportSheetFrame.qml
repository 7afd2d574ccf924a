import QtQuick
import Vessora.Design

// A sheet of the report flow rising from the bottom edge over a dimmed window, at half height
// (medium, taller when `contentHeight` needs it) or nearly the full height (large), with a drag
// indicator. A press outside it, a downward drag of its top edge or Escape closes it and asks
// the owner to lower its flag (`dismissRequested`).
LUMAESheet {
    id: frame

    property bool large: false
    signal dismissRequested()

    presentation: large ? LUMAESheet.Large : LUMAESheet.Medium
    dragIndicator: true
    onDismissed: frame.dismissRequested()
}
