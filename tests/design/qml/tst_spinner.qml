import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

// The spinner is tinted for its background and shows in both schemes: on a card in plum and
// on a filled button in the accent's ink, a good share of its pixels stand out from the ground.
Item {
    id: root
    width: 200
    height: 100

    Row {
        spacing: 10
        Rectangle {
            id: cardGround
            width: 40
            height: 40
            color: LUMAEPalette.card
            LUMAESpinner { id: onCard; anchors.centerIn: parent }
        }
        Rectangle {
            id: buttonGround
            width: 40
            height: 40
            color: LUMAEPalette.orangeFixed
            LUMAESpinner { id: onButton; anchors.centerIn: parent; color: LUMAEPalette.onAccent }
        }
    }

    TestCase {
        name: "Spinner"
        when: windowShown

        function cleanup() {
            Appearance.dark = false
            Appearance.reduceMotion = false
        }

        // How many of the spinner's pixels differ clearly from the ground's colour.
        function standingOut(ground, spinner) {
            const image = grabImage(ground)
            const origin = spinner.mapToItem(ground, 0, 0)
            const g = ground.color
            let count = 0
            for (let x = Math.floor(origin.x); x < origin.x + spinner.width; ++x) {
                for (let y = Math.floor(origin.y); y < origin.y + spinner.height; ++y) {
                    const p = image.pixel(x, y)
                    const d = Math.abs(p.r - g.r) + Math.abs(p.g - g.g) + Math.abs(p.b - g.b)
                    if (d > 0.45)
                        ++count
                }
            }
            return count
        }

        function test_visibleInBothSchemes_data() {
            return [
                { tag: "light, on a card", dark: false, button: false },
                { tag: "dark, on a card", dark: true, button: false },
                { tag: "light, on a button", dark: false, button: true },
                { tag: "dark, on a button", dark: true, button: true },
                { tag: "dark, still under reduce motion", dark: true, button: false, still: true },
            ]
        }
        function test_visibleInBothSchemes(data) {
            Appearance.dark = data.dark
            Appearance.reduceMotion = !!data.still
            const ground = data.button ? buttonGround : cardGround
            const spinner = data.button ? onButton : onCard
            frames.waitFor(ground)
            const count = standingOut(ground, spinner)
            verify(count >= 40, count + " of 400 pixels stand out")
        }

        function test_stoppedItHides() {
            onCard.running = false
            verify(!onCard.visible)
            onCard.running = true
            verify(onCard.visible)
        }
    }
}
