/*
 * Formats the Today screen's dates through the locale of the interface language, choosing the Qt
 * date patterns here rather than taking the locale's own. English puts the month before the day;
 * every other language puts the day first. Each function formats a single call's dates and keeps
 * no state.
 */
#include "tracking/TodayDateText.h"

namespace vessora::tracking::today_text {

namespace {

bool isEnglish(core::AppLanguage language)
{
    return language == core::AppLanguage::en;
}

} // namespace

QString weekday(QDate day, core::AppLanguage language)
{
    return core::localeFor(language).toString(day, QStringLiteral("dddd"));
}

QString monthDay(QDate day, core::AppLanguage language)
{
    // English reads "MMMM d"; any other language, not only Vietnamese, gets "d MMMM".
    return core::localeFor(language).toString(day, isEnglish(language) ? QStringLiteral("MMMM d") : QStringLiteral("d MMMM"));
}

QString shortWeekday(QDate day, core::AppLanguage language)
{
    return core::localeFor(language).toString(day, QStringLiteral("ddd"));
}

QString dayNumber(QDate day, core::AppLanguage language)
{
    return core::localeFor(language).toString(day, QStringLiteral("d"));
}

QString spokenDate(QDate day, core::AppLanguage language)
{
    return core::localeFor(language).toString(
        day, isEnglish(language) ? QStringLiteral("dddd, MMMM d, yyyy") : QStringLiteral("dddd, d MMMM, yyyy"));
}

QString periodRange(QDate first, QDate last, core::AppLanguage language)
{
    const QLocale locale = core::localeFor(language);
    const QString format = isEnglish(language) ? QStringLiteral("MMM d") : QStringLiteral("d MMM");
    // A line may break after the dash, never inside a date ("27 thg 12") nor before the dash.
    const auto unbroken = [&](QDate date) {
        // Each blank inside one formatted date becomes a no-break space, leaving the blank after
        // the dash as the only break point.
        return locale.toString(date, format).replace(u' ', QChar(0x00A0));
    };
    return unbroken(first) + QStringLiteral("\u00A0\u2013 ") + unbroken(last);
}

} // namespace vessora::tracking::today_text
