import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Packages

// A package of the package screen: the large editorial card for a popular package, the
// compact one otherwise, identified as "servicePackage-" + id. A tap runs `open`.
Item {
    id: root
    required property string packageId
    required property string artwork
    required property string category
    required property string popularBadge
    required property string title
    required property string summary
    required property string duration
    required property string price
    required property bool popular
    required property string identifier
    // What the card says of the package besides its title, for the screen reader.
    required property string spokenDetails
    property bool equalHeight: false
    property LUMAEMatchedNamespace matchedNamespace: null
    // False while the detail overlay shows this package (the overlay is then the source).
    property bool isMatchedSource: true
    // The card holds the keyboard focus (a click does not focus it).
    readonly property bool cardFocused: loader.item ? (loader.item as Item).activeFocus : false
    signal open(string packageId)

    objectName: identifier
    Layout.fillWidth: true
    Layout.fillHeight: equalHeight
    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.popular ? heroCard : visualCard
    }
    Component {
        id: heroCard
        LUMAEPackageHeroCard {
            artwork: root.artwork
            category: root.category
            popularBadge: root.popularBadge
            title: root.title
            summary: root.summary
            duration: root.duration
            price: root.price
            matchedNamespace: root.matchedNamespace
            matchedID: root.packageId
            isMatchedSource: root.isMatchedSource
            // The card is the one button of the package, and says what the package is.
            Accessible.description: root.spokenDetails
            onAction: root.open(root.packageId)
        }
    }
    Component {
        id: visualCard
        LUMAEPackageVisualCard {
            artwork: root.artwork
            category: root.category
            title: root.title
            summary: root.summary
            duration: root.duration
            price: root.price
            matchedNamespace: root.matchedNamespace
            matchedID: root.packageId
            isMatchedSource: root.isMatchedSource
            equalHeight: root.equalHeight
            // The card is the one button of the package, and says what the package is.
            Accessible.description: root.spokenDetails
            onAction: root.open(root.packageId)
        }
    }
}
