/*
 * Passes each QML-callable rule on to the design components' namespaced rule functions, changing
 * QML values on the way in and out. Optional QML inputs go through optionalText, so undefined or
 * null arrive as absent. Optional results go back as an empty QVariant, which QML sees as
 * undefined. The methods are const and keep no state.
 */
#include "design/LUMAERules.h"

#include "design/KitDesignSystem.h"
#include "design/LUMAECalendarComponents.h"
#include "design/LUMAECycleRingCanvas.h"
#include "design/LUMAELongTextEdit.h"
#include "design/LUMAEEditorialComponents.h"
#include "design/LUMAEMotion.h"
#include "design/LUMAETabItem.h"
#include "design/LUMAETextWrap.h"

#include <QFontMetricsF>

namespace vessora::design {

std::optional<QString> optionalText(const QVariant &value)
{
    // The value is absent when it is unset or holds null; any other value, including one that is
    // not a string, counts as present and is turned into text.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

double LUMAERules::stepFraction(int currentStep, int totalSteps) const
{
    return stepbar::fraction(currentStep, totalSteps);
}

double LUMAERules::stepFillWidth(double barWidth, double fraction) const
{
    return stepbar::fillWidth(barWidth, fraction);
}

QString LUMAERules::matchedIdentifier(const QString &prefix, const QVariant &matchedID, const QString &fallback) const
{
    return editorial::matchedIdentifier(prefix, optionalText(matchedID), fallback);
}

bool LUMAERules::matchedEnabled(const QVariant &matchedID) const
{
    return editorial::matchedGeometryEnabled(optionalText(matchedID));
}

bool LUMAERules::emptyStateShowsAction(const QVariant &actionTitle, bool hasAction) const
{
    return editorial::emptyStateShowsAction(optionalText(actionTitle), hasAction);
}

// The checks only test whether a value is present, not what it holds. Checking the icon first is
// what lets it win when both are given.
QString LUMAERules::chipGlyphKind(const QVariant &icon, const QVariant &systemSymbol) const
{
    if (optionalText(icon))
        return QStringLiteral("icon");
    if (optionalText(systemSymbol))
        return QStringLiteral("symbol");
    return QStringLiteral("none");
}

ColorRole LUMAERules::weekTileForeground(bool isSelected, bool isDisabled) const
{
    return weektile::foreground(isSelected, isDisabled);
}

ColorRole LUMAERules::weekTileBackground(bool isSelected, bool isDisabled) const
{
    return weektile::background(isSelected, isDisabled);
}

QString LUMAERules::tabIdentifier(int id) const
{
    return tabbar::tabIdentifier(id);
}

TabGlyph LUMAERules::tabGlyph(const QVariant &item, bool selected) const
{
    return tabbar::glyph(LUMAETabItem::fromVariant(item), selected);
}

QVariant LUMAERules::tabSelectionAfterTap(int selectedID, int tappedID) const
{
    // An empty optional becomes a default QVariant, so QML gets undefined when the tapped tab is
    // already the selected one.
    const auto next = tabbar::selectionAfterTap(selectedID, tappedID);
    return next ? QVariant(*next) : QVariant();
}

QVariant LUMAERules::clampedProgress(const QVariant &progress) const
{
    // An absent or unreadable value stays absent through the clamp and comes back as undefined; a
    // present one comes back limited to 0 ... 1.
    const auto p = ring::clampedProgress(ring::progressFromVariant(progress));
    return p ? QVariant(*p) : QVariant();
}

double LUMAERules::primaryActionOpacity(bool enabled, bool pressed) const
{
    return motion::primaryActionOpacity(enabled, pressed);
}

QString LUMAERules::accordionIdentifier(const QString &title, const QVariant &identifier) const
{
    return kit::accordionIdentifier(title, optionalText(identifier));
}

bool LUMAERules::accordionShowsSubtitle(const QVariant &subtitle) const
{
    return kit::accordionShowsSubtitle(optionalText(subtitle));
}

double LUMAERules::accordionChevronRotation(bool expanded) const
{
    return kit::accordionChevronRotation(expanded);
}

QString LUMAERules::filterChipIdentifier(const QString &title, const QVariant &id) const
{
    return kit::filterChipIdentifier(title, optionalText(id));
}

int LUMAERules::textWrapMode(const QString &text, double width, const QFont &font) const
{
    // The wrap rule needs only two measures of the font: its line spacing and its average
    // character width. The enum is returned as an int so that QML can compare it with
    // TextEdit.WrapMode values.
    const QFontMetricsF metrics(font);
    return int(textwrap::modeFor(text, width, metrics.lineSpacing(), metrics.averageCharWidth()));
}

bool LUMAERules::editsAsLongText(const QString &text, bool wasLong) const
{
    return textwrap::editsAsLongText(text, wasLong);
}

void LUMAERules::takeTypedText(QObject *field, const QString &text) const
{
    // A null field is ignored. setProperty goes by name, so this works for any object that has a
    // "text" property.
    if (field)
        field->setProperty("text", text);
}

int LUMAERules::characterStart(const QString &text, int position) const
{
    // characterAround gives a pair, and only its first member, the character's start, is returned.
    return int(LUMAELongTextEdit::characterAround(text, position).first);
}

} // namespace vessora::design

#include "moc_LUMAERules.cpp"
