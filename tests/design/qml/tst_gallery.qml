import QtQuick
import QtTest
import Vessora.Design

Item {
    id: root
    width: 390
    height: 844

    Component { id: signalSpy; SignalSpy {} }

    LUMAEComponentGalleryView {
        id: gallery
        anchors.fill: parent
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function init() {
            Appearance.reduceMotion = false
        }

        function test_startsWithTheSampleSelections() {
            verify(findChild(gallery, "componentGalleryScreen") !== null)
            compare(findChild(gallery, "galleryCheckIn-Cramps").isSelected, true)
            compare(findChild(gallery, "galleryFlow-Medium").isSelected, true)
            compare(findChild(gallery, "galleryFeeling-Happy").isSelected, true)
            compare(findChild(gallery, "galleryBody-Cramps").isSelected, true)
            compare(findChild(gallery, "galleryWeekTile-2").isSelected, true)
            compare(findChild(gallery, "galleryWeekTile-2").hasPeriodDot, true)
            compare(findChild(gallery, "lumaeTab-0").selected, true)
        }

        function test_chipsToggleAndRoundButtonsStaySelected() {
            const happy = findChild(gallery, "galleryFeeling-Happy")
            const calm = findChild(gallery, "galleryFeeling-Calm")
            mouseClick(happy)
            compare(happy.isSelected, false)
            mouseClick(calm)
            mouseClick(happy)
            compare(calm.isSelected, true)
            compare(happy.isSelected, true)

            const cramps = findChild(gallery, "galleryCheckIn-Cramps")
            mouseClick(cramps)
            compare(cramps.isSelected, true)
        }

        // Its bar has a named back button that asks to go back, and its title is a heading.
        function test_theBarGoesBackAndTitlesThePage() {
            const back = findChild(gallery, "galleryBack")
            verify(back, "a back button")
            compare(back.Accessible.name, "Back")
            const asked = signalSpy.createObject(root, { target: gallery, signalName: "backRequested" })
            mouseClick(back)
            compare(asked.count, 1)
            const title = findChild(gallery, "galleryTitle")
            compare(title.Accessible.role, Accessible.Heading)
            compare(title.Accessible.name, gallery.title)
        }
    }
}
