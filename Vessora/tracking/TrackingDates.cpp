/*
 * Formats dates, month names and numbers for the tracking screens through the interface language's
 * locale. English orders the month before the day, every other language the day before the month.
 * The functions are stateless; monthYearText builds on monthNameText and numberText.
 */
#include "tracking/TrackingDates.h"

#include <QLocale>

namespace vessora::tracking {

using core::AppLanguage;

namespace {

bool english(AppLanguage language)
{
    return language == AppLanguage::en;
}

} // namespace

QString fullDateText(QDate date, AppLanguage language)
{
    // Uses the locale's own long pattern, so field order here comes from the locale rather than
    // from the English check.
    return core::localeFor(language).toString(date, QLocale::LongFormat);
}

QString monthDayText(QDate date, AppLanguage language)
{
    return core::localeFor(language).toString(date, english(language) ? QStringLiteral("MMM d") : QStringLiteral("d MMM"));
}

QString monthDayYearText(QDate date, AppLanguage language)
{
    return core::localeFor(language).toString(date, english(language) ? QStringLiteral("MMM d, yyyy")
                                                                      : QStringLiteral("d MMM, yyyy"));
}

QString weekdayMonthDayText(QDate date, AppLanguage language)
{
    return core::localeFor(language).toString(date, english(language) ? QStringLiteral("dddd, MMM d")
                                                                      : QStringLiteral("dddd, d MMM"));
}

QString monthNameText(int month, AppLanguage language)
{
    return core::localeFor(language).standaloneMonthName(month, QLocale::LongFormat);
}

QString monthYearText(QDate date, AppLanguage language)
{
    const QString year = numberText(date.year(), language);
    if (english(language))
        return monthNameText(date.month(), language) + QLatin1Char(' ') + year;
    // Other languages place a joining word between the month name and the year.
    return monthNameText(date.month(), language) + QStringLiteral(" năm ") + year;
}

QString numberText(qint64 number, AppLanguage language)
{
    QLocale locale = core::localeFor(language);
    // Without this option a year such as 2026 would print with a group separator, as "2,026" in
    // English.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

} // namespace vessora::tracking
