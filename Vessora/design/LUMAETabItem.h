#pragma once

// One tab of the floating tab bar, and the bar's rules: which glyph a tab shows, its
// accessibility identifier, and what a tap does to the selection.

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::design {

struct LUMAETabItem {
    int id = 0;
    QString title;
    std::optional<QString> icon; // a LUMAEIconName raw value
    std::optional<QString> unselectedSymbol;
    QString selectedSymbol;

    bool operator==(const LUMAETabItem &) const = default;

    // From a QML object { id, title, icon, unselectedSymbol, selectedSymbol }; a missing,
    // null or undefined icon or symbol is absent.
    static LUMAETabItem fromVariant(const QVariant &value);
};

struct TabGlyph {
    Q_GADGET
    QML_VALUE_TYPE(tabGlyph)
    Q_PROPERTY(bool isIcon MEMBER isIcon)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double size MEMBER size)
    Q_PROPERTY(bool semibold MEMBER semibold)
public:
    bool isIcon = false;   // a custom icon, otherwise a platform symbol
    QString name;          // icon raw value or symbol name
    double size = 0;       // icon side, or symbol font size
    bool semibold = false; // symbol weight: semibold when selected, regular otherwise
    bool operator==(const TabGlyph &) const = default;
};

namespace tabbar {
// "lumaeTab-" + the id in decimal.
QString tabIdentifier(int id);
inline const QString kBarIdentifier = QStringLiteral("lumaeFlushTabBar");
// Selected: the selected symbol at 20 semibold. Unselected: the icon at 21, else the
// unselected symbol at 19, else the selected symbol at 19.
TabGlyph glyph(const LUMAETabItem &item, bool selected);
// The new selection after a tap on the tab with this id: nothing when it is already selected.
std::optional<int> selectionAfterTap(int selectedID, int tappedID);
} // namespace tabbar

} // namespace vessora::design
