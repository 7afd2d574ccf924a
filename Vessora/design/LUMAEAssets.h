#pragma once

// The one map from an image name to its file in the resources: the template icons (by their
// LUMAEIconName raw value), the platform symbols (each "symbol-<name>.svg" of the icons, among
// them those the components use), and the artwork (by its LUMAEArtworkAsset raw value, plus
// the wordmark).

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::design {

namespace assets {

enum class Kind {
    templateIcon, // drawn in the colour of its surroundings
    symbol,       // a platform symbol, drawn like a template icon
    artwork,      // full colour
};

struct Entry {
    QString name;
    QString file; // a resource path, ":/vessora/…"
    Kind kind;
};

// Every known image, icons first, then symbols, then artwork.
const QList<Entry> &all();
// The entry of a name (exact, case-sensitive); nothing for an unknown name.
std::optional<Entry> lookup(const QString &name);
// The platform symbol names the design components draw.
QStringList componentSymbolNames();
inline const QString kWordmark = QStringLiteral("LUMAEWordmark");
// What the wordmark reads out as, and the brand word of the alert title: the same in every
// language.
inline const QString kBrandWord = QStringLiteral("LUMÁE");

} // namespace assets

// The map for QML (singleton Vessora.Design/LUMAEAssets).
class LUMAEAssets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString brandWord READ brandWord CONSTANT)
public:
    using QObject::QObject;
    static QString brandWord() { return assets::kBrandWord; }
    // "qrc:" URL of the image's file, or an empty URL for an unknown name.
    Q_INVOKABLE QString source(const QString &name) const;
    Q_INVOKABLE bool isTemplate(const QString &name) const;
    Q_INVOKABLE bool exists(const QString &name) const;
};

} // namespace vessora::design
