/*
 * Decides how a month day cell and a week tile look from a set of flags, using pure functions in
 * which the first rule that holds wins. LUMAEDayCellStyle gathers its seven bool properties into a
 * DayCellFlags on every read and asks these functions. Every derived property shares the one
 * changed signal, so changing any flag refreshes them all.
 */
#include "design/LUMAECalendarComponents.h"

#include <QStringList>

namespace vessora::design {

namespace daycell {

ColorRole fill(const DayCellFlags &f)
{
    // Order matters here: a period day that is also today fills plum, not card.
    if (f.isPeriod)
        return {QStringLiteral("brandPlum"), 1.0};
    if (f.isToday)
        return {QStringLiteral("card"), 0.92};
    if (f.isFertile)
        return {QStringLiteral("fertileFill"), 1.0};
    if (f.isPredicted)
        return {QStringLiteral("card"), 0.6};
    // For example, an ordinary day outside the displayed month is blush at 0.35.
    return {QStringLiteral("blush"), f.inDisplayedMonth ? 0.78 : 0.35};
}

bool showsPredictedRing(const DayCellFlags &f)
{
    return f.isPredicted && !f.isPeriod && !f.isToday;
}

bool showsInnerTodayRing(const DayCellFlags &f)
{
    return f.isToday && f.isPeriod;
}

DayCellTopRing topRing(const DayCellFlags &f)
{
    // Today outranks selection, so a selected today shows only the copper ring; its selection
    // shows through todayRingScale instead.
    if (f.isToday)
        return DayCellTopRing::todayCopper;
    if (f.isSelected)
        return DayCellTopRing::selectionPlum;
    return DayCellTopRing::none;
}

double todayRingScale(const DayCellFlags &f, bool reduceMotion)
{
    // For example, a selected day with reduce motion off gives 1.03; an unselected day, or reduce
    // motion on, gives 1.0.
    return f.isSelected && !reduceMotion ? 1.03 : 1.0;
}

ColorRole textColor(const DayCellFlags &f)
{
    if (f.isPeriod)
        return {QStringLiteral("white"), 1.0};
    if (f.isToday)
        return {QStringLiteral("plum"), 1.0};
    // A predicted or fertile day outside the month still gets full ink.
    if (f.inDisplayedMonth || f.isPredicted || f.isFertile)
        return {QStringLiteral("ink"), 1.0};
    return {QStringLiteral("ink"), 0.42};
}

bool textIsMedium(const DayCellFlags &f)
{
    return f.isPeriod || f.isToday;
}

double textOffsetY(const DayCellFlags &f)
{
    return f.hasNote ? -3.0 : 0.0;
}

std::optional<ColorRole> noteDot(const DayCellFlags &f)
{
    if (!f.hasNote)
        return std::nullopt;
    // Rose-copper is used on the plum fill of a period day.
    return ColorRole{f.isPeriod ? QStringLiteral("roseCopper") : QStringLiteral("copper"), 1.0};
}

QString accessibilityValue(const DayCellFlags &f)
{
    QStringList words;
    if (f.isToday)
        words << QStringLiteral("today-copper-ring");
    if (f.isPeriod)
        words << QStringLiteral("period-plum-fill");
    // A period day omits the fertile and predicted words. For example, today on a period day with
    // a note gives "today-copper-ring,period-plum-fill,note".
    if (f.isFertile && !f.isPeriod)
        words << QStringLiteral("fertile");
    if (f.isPredicted && !f.isPeriod)
        words << QStringLiteral("predicted");
    if (f.hasNote)
        words << QStringLiteral("note");
    // Gives an empty string when no word applies.
    return words.join(u',');
}

} // namespace daycell

DayCellFlags LUMAEDayCellStyle::flags() const
{
    // Positional initialisation: the order must match the field order of DayCellFlags.
    return {m_inDisplayedMonth, m_isPeriod, m_isFertile, m_isPredicted, m_isToday, m_isSelected, m_hasNote};
}

QString LUMAEDayCellStyle::noteDotRole() const
{
    const auto dot = daycell::noteDot(flags());
    // Gives an empty role when the day has no note.
    return dot ? dot->role : QString();
}

namespace weektile {

ColorRole foreground(bool isSelected, bool isDisabled)
{
    if (isSelected)
        return {QStringLiteral("white"), 1.0};
    // A disabled tile's ink drops to 0.9.
    return {QStringLiteral("ink"), isDisabled ? 0.9 : 1.0};
}

ColorRole background(bool isSelected, bool isDisabled)
{
    if (isSelected)
        return {QStringLiteral("brandPlum"), 1.0};
    // A disabled card is slightly more opaque (0.94) than an enabled one (0.92).
    return {QStringLiteral("card"), isDisabled ? 0.94 : 0.92};
}

bool showsOutline(bool isSelected)
{
    return !isSelected;
}

double shadowOpacity(bool isSelected)
{
    return isSelected ? 0.24 : 0.0;
}

} // namespace weektile

} // namespace vessora::design

#include "moc_LUMAECalendarComponents.cpp"
