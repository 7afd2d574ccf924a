import QtQuick
import Vessora.Core

// Stands in for the settings' diagnostics screen: it only keeps what it was given.
Item {
    objectName: "diagnosticsDouble"
    required property AppStore store
    required property Diagnostics diagnostics
}
