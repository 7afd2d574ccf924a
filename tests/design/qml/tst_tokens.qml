import QtQuick
import QtTest
import Vessora.Design

// The type tokens as views use them: a whole style as the font, a derived style, and both
// following the appearance's text scale.
Item {
    width: 200
    height: 100

    Text { id: plain; text: "Aa"; font: LUMAEType.headline }
    Text { id: derived; text: "Aa"; font: LUMAEType.serif(LUMAEType.largeTitle, Font.Bold) }
    Text { id: exact; text: "Aa"; font: LUMAEType.fixed(13, Font.Normal, 0.13) }

    TestCase {
        name: "Tokens"

        function cleanup() { Appearance.textScale = 1 }

        function test_stylesFollowTheTextScale() {
            compare(plain.font.pixelSize, 17)
            compare(plain.font.weight, Font.DemiBold)
            compare(plain.font.family, LUMAEType.sansFamily)
            compare(derived.font.family, LUMAEType.serifFamily)
            compare(derived.font.weight, Font.Bold)
            compare(derived.font.pixelSize, 32)

            Appearance.textScale = 1.5
            compare(plain.font.pixelSize, 26)
            compare(derived.font.pixelSize, 48)
            compare(exact.font.pixelSize, 13)
            fuzzyCompare(exact.font.letterSpacing, 0.13, 1 / 64)
        }
    }
}
