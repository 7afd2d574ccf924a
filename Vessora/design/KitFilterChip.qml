import QtQuick
import Vessora.Design

// A filter chip: the brand chip toggle with an accessibility identifier (`identifier` when
// given, else the title).
LUMAEChipToggle {
    id: root
    property bool selected: false
    property var identifier: undefined
    isSelected: selected
    objectName: LUMAERules.filterChipIdentifier(title, identifier)
}
