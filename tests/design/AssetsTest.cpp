// Icon and artwork names, the one name → file map, and that every image name the code uses
// has a file that draws.
#include "design/LUMAEArtworkAsset.h"
#include "design/LUMAEAssets.h"
#include "design/LUMAEComponentGalleryModel.h"
#include "design/LUMAEIconName.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace vessora::design;

// Expects exactly 24 icon names, ordered from lotus to tabSettings. Raw lookup must match
// character for character: a change of case, a trailing space or an empty string each give
// nullopt. The final loop checks that every name survives the trip through rawValue and back.
TEST(IconNames, RawValuesLookUpExactly)
{
    // ASSERT rather than EXPECT, so a table of the wrong size ends the test before first() and
    // last() are checked against it.
    ASSERT_EQ(allIconNames().size(), 24);
    EXPECT_EQ(allIconNames().first(), LUMAEIconName::lotus);
    EXPECT_EQ(allIconNames().last(), LUMAEIconName::tabSettings);
    EXPECT_EQ(iconNameFromRaw(QStringLiteral("lumae-tab-today")), LUMAEIconName::tabToday);
    EXPECT_EQ(iconNameFromRaw(QStringLiteral("Lumae-Tab-Today")), std::nullopt);
    EXPECT_EQ(iconNameFromRaw(QStringLiteral("lumae-tab-today ")), std::nullopt);
    EXPECT_EQ(iconNameFromRaw(QString()), std::nullopt);
    for (LUMAEIconName name : allIconNames())
        EXPECT_EQ(iconNameFromRaw(rawValue(name)), name);
}

// The same exact-match rules for the 12 artwork names, which are spelt in mixed case starting with
// "LUMAE": an all-lowercase spelling or a trailing space finds nothing.
TEST(ArtworkNames, RawValuesLookUpExactly)
{
    ASSERT_EQ(allArtworkAssets().size(), 12);
    EXPECT_EQ(allArtworkAssets().first(), LUMAEArtworkAsset::bgSilk);
    EXPECT_EQ(allArtworkAssets().last(), LUMAEArtworkAsset::lilyLog);
    EXPECT_EQ(artworkAssetFromRaw(QStringLiteral("LUMAEEmptyNoAppointments")), LUMAEArtworkAsset::emptyNoAppointments);
    EXPECT_EQ(artworkAssetFromRaw(QStringLiteral("lumaeemptynoappointments")), std::nullopt);
    EXPECT_EQ(artworkAssetFromRaw(QStringLiteral("LUMAEEmptyNoAppointments ")), std::nullopt);
}

// The map must hold at least the 24 icons, every component symbol, the 12 artworks and one more
// entry. Every entry's file must exist and load as an SVG with a non-empty view box.
TEST(AssetMap, EveryEntryHasAFileThatDraws)
{
    EXPECT_GE(assets::all().size(), 24 + assets::componentSymbolNames().size() + 12 + 1);
    for (const QString &symbol : assets::componentSymbolNames())
        EXPECT_TRUE(assets::lookup(symbol).has_value()) << symbol.toStdString();
    for (const assets::Entry &entry : assets::all()) {
        SCOPED_TRACE(entry.name.toStdString());
        // ASSERT ends the whole test at the first missing file, so no renderer is ever built over
        // a path that does not exist.
        ASSERT_TRUE(QFile::exists(entry.file)) << entry.file.toStdString();
        QSvgRenderer renderer(entry.file);
        EXPECT_TRUE(renderer.isValid());
        EXPECT_FALSE(renderer.viewBoxF().isEmpty());
    }
    EXPECT_FALSE(assets::lookup(QStringLiteral("no-such-image")).has_value());
    // One known name per Kind checks that lookup also reports the right category, not just that
    // the name is present.
    EXPECT_EQ(assets::lookup(QStringLiteral("house.fill"))->kind, assets::Kind::symbol);
    EXPECT_EQ(assets::lookup(QStringLiteral("LUMAEBgSilk"))->kind, assets::Kind::artwork);
    EXPECT_EQ(assets::lookup(QStringLiteral("lumae-icon-plus"))->kind, assets::Kind::templateIcon);
}

// Walks every .qml and .cpp file under the sources' Vessora folder. Each of the three patterns
// yields names in capture group 1, and each such name must be found by assets::lookup.
TEST(AssetMap, EveryImageNameInTheSourcesIsMapped)
{
    // Icon and artwork names spelt in QML or C++, and the symbols given to components.
    const QRegularExpression iconName(QStringLiteral(R"re("(lumae-(?:icon|tab)-[a-z-]+)")re"));
    const QRegularExpression artworkName(
        QStringLiteral(R"re("(LUMAE(?:Bg|Pkg|Empty|Splash|Lily|Wordmark)[A-Za-z]*)")re"));
    // Captures the quoted value after a symbol-style property (symbol, selectedSymbol,
    // unselectedSymbol, systemSymbol), or after the first `name:` inside a `Symbol {` block before
    // its closing brace.
    const QRegularExpression symbolName(QStringLiteral(
        R"re((?:\bsymbol|[sS]electedSymbol|unselectedSymbol|systemSymbol|Symbol\s*\{[^}]*?\bname)\s*:\s*"([^"]+)")re"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList missing;
    int seen = 0;
    QDirIterator it(QStringLiteral(VESSORA_SOURCE_DIR "/Vessora"), {QStringLiteral("*.qml"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // All three patterns run over the whole text, so a name that two patterns both match is
        // counted and checked twice.
        for (const QRegularExpression *re : {&iconName, &artworkName, &symbolName}) {
            for (auto m = re->globalMatch(text); m.hasNext();) {
                const QString name = m.next().captured(1);
                ++seen;
                if (!assets::lookup(name))
                    missing.append(QFileInfo(path).fileName() + QStringLiteral(": ") + name);
            }
        }
    }
    // Requires a floor of matches, so a wrong folder or a pattern that matches nothing cannot pass
    // with an empty missing list.
    EXPECT_GT(seen, 30);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

// Every gallery sample row's icon string must be a raw icon name that iconNameFromRaw accepts.
TEST(AssetMap, GallerySamplesUseMappedIcons)
{
    for (const QList<GallerySampleRow> &list : {LUMAEComponentGalleryModel::checkInButtons(), LUMAEComponentGalleryModel::flowButtons(),
                                                LUMAEComponentGalleryModel::feelingChips(), LUMAEComponentGalleryModel::bodyChips()}) {
        for (const GallerySampleRow &sample : list)
            EXPECT_TRUE(iconNameFromRaw(sample.icon)) << sample.icon.toStdString();
    }
}
