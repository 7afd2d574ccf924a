/*
 * Builds one list of image entries on first use: template icons from the icon enum, then symbols,
 * then artwork from the artwork enum, then the wordmark. The symbols are the component list plus
 * every symbol file found in the icon folder. A hash from name to list index is built alongside
 * it. Every method of the QML singleton goes through lookup(), so an unknown name gives an empty
 * source and false from both isTemplate and exists.
 */
#include "design/LUMAEAssets.h"

#include "design/LUMAEArtworkAsset.h"
#include "design/LUMAEIconName.h"

#include <QDir>
#include <QHash>

namespace vessora::design {

namespace assets {

namespace {

// The platform symbols the design components draw. Every symbol file in the resources
// ("symbol-<name>.svg") is mapped too, so a screen that needs another symbol only adds its file.
const char *const kComponentSymbols[] = {
    "house.fill", "calendar", "chart.bar.fill", "gearshape.fill", "clock", "chevron.down", "message.badge.filled.fill",
};

const QString kIconFolder = QStringLiteral(":/vessora/icons");

} // namespace

const QList<Entry> &all()
{
    // A function-local static, so the list is built once, on the first call to all().
    static const QList<Entry> entries = [] {
        QList<Entry> out;
        for (LUMAEIconName icon : allIconNames()) {
            const QString raw = rawValue(icon);
            out.append({raw, QStringLiteral("%1/%2.svg").arg(kIconFolder, raw), Kind::templateIcon});
        }
        QStringList symbols;
        for (const char *symbol : kComponentSymbols)
            symbols.append(QString::fromLatin1(symbol));
        // Only files are listed, sorted by name.
        const QStringList files = QDir(kIconFolder).entryList({QStringLiteral("symbol-*.svg")}, QDir::Files, QDir::Name);
        for (const QString &file : files) {
            // Strips "symbol-" (7 characters) and ".svg" (4 characters): for example,
            // "symbol-clock.svg" becomes "clock".
            const QString name = file.mid(7, file.size() - 7 - 4);
            // A component symbol that also has a file is listed only once, at its place in the
            // component list.
            if (!symbols.contains(name))
                symbols.append(name);
        }
        for (const QString &name : symbols)
            out.append({name, QStringLiteral("%1/symbol-%2.svg").arg(kIconFolder, name), Kind::symbol});
        for (LUMAEArtworkAsset asset : allArtworkAssets()) {
            const QString raw = rawValue(asset);
            out.append({raw, QStringLiteral(":/vessora/artwork/%1.svg").arg(raw), Kind::artwork});
        }
        // The wordmark is drawn like a template, in the colour of its surroundings.
        out.append({kWordmark, QStringLiteral(":/vessora/artwork/%1.svg").arg(kWordmark), Kind::templateIcon});
        return out;
    }();
    return entries;
}

std::optional<Entry> lookup(const QString &name)
{
    // QHash::insert replaces an existing key, so a name that appears twice resolves to its last
    // entry.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> out;
        for (qsizetype i = 0; i < all().size(); ++i)
            out.insert(all()[i].name, i);
        return out;
    }();
    const auto it = index.constFind(name);
    if (it == index.constEnd())
        return std::nullopt;
    // Returns a copy of the entry.
    return all()[*it];
}

QStringList componentSymbolNames()
{
    QStringList out;
    for (const char *symbol : kComponentSymbols)
        out.append(QString::fromLatin1(symbol));
    return out;
}

} // namespace assets

QString LUMAEAssets::source(const QString &name) const
{
    const auto entry = assets::lookup(name);
    // Prefixing "qrc" to ":/vessora/…" gives a "qrc:/vessora/…" URL.
    return entry ? QStringLiteral("qrc") + entry->file : QString();
}

bool LUMAEAssets::isTemplate(const QString &name) const
{
    const auto entry = assets::lookup(name);
    // Symbols count as templates; only artwork is drawn in full colour.
    return entry && entry->kind != assets::Kind::artwork;
}

bool LUMAEAssets::exists(const QString &name) const
{
    return assets::lookup(name).has_value();
}

} // namespace vessora::design

#include "moc_LUMAEAssets.cpp"
