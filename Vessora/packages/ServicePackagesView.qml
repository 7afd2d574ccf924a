import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.Packages

// The clinic's service packages: the brand header, the category chips, the popular package as
// a large card, the other packages of the category (one card, or the carousel for two or
// more), the example and questions accordions and the wellness note. A card opens the detail
// overlay over the screen, which hides the list and the bar until its Done.
Item {
    id: view
    objectName: "servicePackagesView"

    required property AppStore store
    // The home shell hands in its clinic with the store; the screen does not use it.
    property ClinicServices clinic: null
    // In the quiz's sheet the bar carries Done instead of a way back.
    property bool showsDone: false

    // The screen's state; a test or the screen tour may hand in one prepared over the same store.
    property ServicePackagesController controller: ownController
    readonly property string screenName: controller.screenName
    signal closeRequested()
    signal doneClicked()
    signal screenNameReported(string name)

    implicitWidth: 390
    implicitHeight: 844
    // The pushed page takes the keyboard as it comes: a screen reader says which page it is.
    Accessible.role: Accessible.Pane
    Accessible.name: bar.title

    ServicePackagesController {
        id: ownController
        store: view.store
    }
    LUMAEMatchedNamespace { id: packageNamespace }

    Component.onCompleted: {
        view.overlayShown = view.controller.overlayOpen
        view.controller.appear()
        view.screenNameReported(view.controller.screenName)
    }
    // Shown again after a screen pushed above it is popped.
    StackView.onActivated: {
        view.controller.appear()
        view.screenNameReported(view.controller.screenName)
    }

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: false
    }

    PackagesNavigationBar {
        id: bar
        objectName: "servicePackagesNavigationBar"
        width: parent.width
        visible: !view.controller.overlayOpen
        title: qsTrId("packages.nav_title")
        leadingText: view.showsDone || !(view.StackView.view !== null && view.StackView.index > 0) ? "" : qsTrId("common.back")
        leadingIdentifier: "servicePackagesBack"
        showsBackChevron: true
        trailingText: view.showsDone ? qsTrId("common.done") : ""
        trailingIdentifier: "servicePackagesDone"
        onLeadingClicked: view.closeRequested()
        onTrailingClicked: view.doneClicked()
    }

    Flickable {
        id: scroller
        objectName: "servicePackagesScreen"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Fades out under the opening overlay and back in as it closes (the overlay animation).
        opacity: view.controller.overlayOpen ? 0 : 1
        Behavior on opacity {
            NumberAnimation {
                duration: LUMAEMotion.springDuration(0.36, 0.86, LUMAEMotion.reduceMotion)
                easing: LUMAEMotion.springEasing(0.36, 0.86, LUMAEMotion.reduceMotion)
            }
        }
        enabled: !view.controller.overlayOpen
        Accessible.ignored: view.controller.overlayOpen
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + LUMAESpacing.mediumLarge + 124
        boundsBehavior: Flickable.StopAtBounds
        // A control the keyboard reaches shows whole, above the dock.
        LUMAEFocusScroll.enabled: true
        LUMAEFocusScroll.bottomInset: 124
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("a11y.scroll_page") }

        ColumnLayout {
            id: column
            width: Math.min(scroller.width, 680)
            x: (scroller.width - width) / 2
            y: LUMAESpacing.mediumLarge
            spacing: 18

            ColumnLayout {
                id: header
                Layout.fillWidth: true
                Layout.leftMargin: LUMAESpacing.xLarge
                Layout.rightMargin: LUMAESpacing.xLarge
                spacing: LUMAESpacing.xSmall
                RowLayout {
                    spacing: LUMAESpacing.small
                    LUMAEWordmark {
                        Layout.preferredHeight: 22
                        Layout.preferredWidth: 92
                    }
                    LUMAEExampleBadge { text: qsTrId("packages.example_badge") }
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId("packages.title")
                    wrapMode: Text.Wrap
                    font: LUMAEType.fixedSerif(30)
                    color: LUMAEPalette.plum
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId("packages.subtitle")
                    wrapMode: Text.Wrap
                    font: LUMAEType.subheadline
                    color: LUMAEPalette.inkSubtitle
                }
                LUMAEAppear { target: header; index: 0 }
            }

            LUMAEChipFlowLayout {
                id: chips
                Layout.fillWidth: true
                Layout.leftMargin: LUMAESpacing.xLarge
                Layout.rightMargin: LUMAESpacing.xLarge
                Layout.topMargin: LUMAESpacing.xxxSmall
                Layout.bottomMargin: LUMAESpacing.xxxSmall
                z: 2
                horizontalSpacing: LUMAESpacing.small
                verticalSpacing: LUMAESpacing.small
                Repeater {
                    model: view.controller.chips
                    delegate: KitFilterChip {
                        required property string key
                        required property string text
                        required identifier
                        required selected
                        title: text
                        onAction: view.controller.selectCategory(key)
                    }
                }
                LUMAEAppear { target: chips; index: 1 }
            }

            // The packages of the chosen category; a new category fades in with the selection
            // spring (a short ease-out under reduce motion).
            ColumnLayout {
                id: packageSection
                objectName: "servicePackagesSection"
                Layout.fillWidth: true
                spacing: 18
                NumberAnimation {
                    id: categoryFade
                    objectName: "servicePackagesCategoryAnimation"
                    target: packageSection
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: LUMAEMotion.selectionDuration
                    easing: LUMAEMotion.selectionEasing
                }
                Connections {
                    target: view.controller
                    function onSelectedCategoryChanged() { categoryFade.restart() }
                }
                Repeater {
                    model: view.controller.featured
                    delegate: ServicePackageCard {
                        id: featuredCard
                        Layout.leftMargin: LUMAESpacing.xLarge
                        Layout.rightMargin: LUMAESpacing.xLarge
                        matchedNamespace: packageNamespace
                        isMatchedSource: view.controller.activePackageID !== packageId
                        onOpen: packageID => view.controller.openPackage(packageID)
                        LUMAEAppear { target: featuredCard; index: 2 }
                    }
                }
                Repeater {
                    model: view.controller.showsSingleOther ? view.controller.others : null
                    delegate: ServicePackageCard {
                        id: singleCard
                        Layout.leftMargin: LUMAESpacing.xLarge
                        Layout.rightMargin: LUMAESpacing.xLarge
                        matchedNamespace: packageNamespace
                        isMatchedSource: view.controller.activePackageID !== packageId
                        onOpen: packageID => view.controller.openPackage(packageID)
                        LUMAEAppear { target: singleCard; index: 2 }
                    }
                }
                Loader {
                    Layout.fillWidth: true
                    active: view.controller.showsCarousel
                    visible: active
                    sourceComponent: PackageCarousel {
                        controller: view.controller
                        cardWidth: view.controller.cardWidth(view.width)
                        matchedNamespace: packageNamespace
                        onOpen: packageID => view.controller.openPackage(packageID)
                    }
                }
            }

            ColumnLayout {
                id: accordions
                Layout.fillWidth: true
                Layout.leftMargin: LUMAESpacing.xLarge
                Layout.rightMargin: LUMAESpacing.xLarge
                spacing: LUMAESpacing.medium
                KitAccordion {
                    title: qsTrId("packages.accordion.example_title")
                    subtitle: qsTrId("packages.accordion.example_subtitle")
                    identifier: "servicePackagesExampleBanner"
                    LUMAEText {
                        Layout.fillWidth: true
                        text: qsTrId("packages.example_banner_body")
                        wrapMode: Text.Wrap
                        font: LUMAEType.detail
                        color: LUMAEPalette.ink
                    }
                }
                KitAccordion {
                    title: qsTrId("packages.accordion.faq_title")
                    subtitle: qsTrId("packages.accordion.faq_subtitle")
                    identifier: "packagesFaqAccordion"
                    LUMAEText {
                        Layout.fillWidth: true
                        text: qsTrId("packages.accordion.faq_body")
                        wrapMode: Text.Wrap
                        font: LUMAEType.detail
                        color: LUMAEPalette.ink
                    }
                }
                LUMAEAppear { target: accordions; index: 5 }
            }

            WellnessNote {
                id: note
                Layout.fillWidth: true
                Layout.leftMargin: LUMAESpacing.xLarge
                Layout.rightMargin: LUMAESpacing.xLarge
                color: LUMAEPalette.ink
                LUMAEAppear { target: note; index: 6 }
            }
        }
    }

    // The open package, over everything; built afresh for each package. It stays until its
    // closing transition has run, after the screen has already let the package go.
    property bool overlayShown: false
    Connections {
        target: view.controller
        function onOverlayOpenChanged() {
            if (view.controller.overlayOpen)
                view.overlayShown = true
        }
    }
    Loader {
        id: overlay
        anchors.fill: parent
        z: 20
        active: view.overlayShown
        sourceComponent: ServicePackageDetailOverlay {
            detail: view.controller.detail
            matchedNamespace: packageNamespace
            shown: view.controller.overlayOpen
            onDismiss: view.controller.closePackage()
            // The card has the keyboard back before the detail goes.
            onClosed: {
                cardOpener.restore()
                view.overlayShown = false
            }
        }
    }
    // The card that opened the detail gets the keyboard back when it closes (the page under
    // the detail takes no keyboard, so the card is the last to have had it there).
    LUMAEFocusReturn {
        id: cardOpener
        scope: scroller
    }
}
