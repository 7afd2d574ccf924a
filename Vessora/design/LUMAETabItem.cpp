/*
 * Converts a QML tab description into a LUMAETabItem and implements the tab bar's rules: its
 * identifier, glyph choice and tap handling, none of which keep state.
 */
#include "design/LUMAETabItem.h"

#include <QVariantMap>

namespace vessora::design {

namespace {

std::optional<QString> optionalText(const QVariantMap &map, const QString &key)
{
    const QVariant v = map.value(key);
    // A missing key reads as invalid and an explicit null as null; anything else, even an empty
    // string, counts as present.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

} // namespace

LUMAETabItem LUMAETabItem::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    LUMAETabItem item;
    // A missing id reads 0, and a missing title or selectedSymbol reads empty.
    item.id = map.value(QStringLiteral("id")).toInt();
    item.title = map.value(QStringLiteral("title")).toString();
    item.icon = optionalText(map, QStringLiteral("icon"));
    item.unselectedSymbol = optionalText(map, QStringLiteral("unselectedSymbol"));
    item.selectedSymbol = map.value(QStringLiteral("selectedSymbol")).toString();
    return item;
}

namespace tabbar {

QString tabIdentifier(int id)
{
    return QStringLiteral("lumaeTab-") + QString::number(id);
}

TabGlyph glyph(const LUMAETabItem &item, bool selected)
{
    if (selected)
        return {false, item.selectedSymbol, 20, true};
    if (item.icon)
        return {true, *item.icon, 21, false};
    if (item.unselectedSymbol)
        return {false, *item.unselectedSymbol, 19, false};
    return {false, item.selectedSymbol, 19, false};
}

std::optional<int> selectionAfterTap(int selectedID, int tappedID)
{
    // Tapping the selected tab yields nothing, so callers leave the selection as it is.
    if (selectedID == tappedID)
        return std::nullopt;
    return tappedID;
}

} // namespace tabbar

} // namespace vessora::design

#include "moc_LUMAETabItem.cpp"
