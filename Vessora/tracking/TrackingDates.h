#pragma once

// Date texts of the tracking screens, written in the interface language's locale ("vi" or
// "en"), never the device's. Each names the fields it shows; the order of the fields follows
// the language (month before day in English, day before month in Vietnamese).

#include "core/AppLanguage.h"

#include <QDate>
#include <QString>

namespace vessora::tracking {

// Weekday, month, day and year in full: "Monday, November 23, 2026".
QString fullDateText(QDate date, core::AppLanguage language);
// Abbreviated month and day: "Nov 23".
QString monthDayText(QDate date, core::AppLanguage language);
// Abbreviated month, day and year: "Nov 23, 2026".
QString monthDayYearText(QDate date, core::AppLanguage language);
// Full weekday, abbreviated month and day: "Monday, Nov 23".
QString weekdayMonthDayText(QDate date, core::AppLanguage language);
// The month's name as a title on its own: "November", "Tháng 11".
QString monthNameText(int month, core::AppLanguage language);
// Month name and year: "November 2026".
QString monthYearText(QDate date, core::AppLanguage language);
// A number with the language's digits and no grouping (day numbers, years).
QString numberText(qint64 number, core::AppLanguage language);

} // namespace vessora::tracking
