/*
 * Each public function hands one English and one Vietnamese pattern to format, which picks by
 * language and writes the instant's local time through that language's locale.
 */
#include "ClinicDates.h"

#include <QLocale>

namespace vessora::clinic_customer::dates {

namespace {

bool english(core::AppLanguage language)
{
    // Only en selects the English pattern; every other language gets the Vietnamese one.
    return language == core::AppLanguage::en;
}

QString format(const QDateTime &instant, core::AppLanguage language, const char *en, const char *vi)
{
    const QLocale locale = core::localeFor(language);
    // toLocalTime shows the instant in the device's time zone, while month and weekday names and
    // digits come from the language's locale rather than the device's.
    return locale.toString(instant.toLocalTime(), QString::fromUtf8(english(language) ? en : vi));
}

} // namespace

QString time(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "h:mm AP", "HH:mm");
}

QString dayMonth(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "MMMM d", "d MMMM");
}

QString dayShortMonthTime(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "MMM d, h:mm AP", "d MMM, HH:mm");
}

QString weekdayDayMonthTime(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "ddd, MMM d, h:mm AP", "ddd, d MMM, HH:mm");
}

QString dayMonthYear(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "MMMM d, yyyy", "d MMMM, yyyy");
}

QString shortWeekday(const QDateTime &instant, core::AppLanguage language)
{
    // Both patterns are the same here; only the locale changes the names and digits.
    return format(instant, language, "ddd", "ddd");
}

QString dayNumber(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "d", "d");
}

} // namespace vessora::clinic_customer::dates
