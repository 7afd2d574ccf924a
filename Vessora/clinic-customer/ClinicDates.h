#pragma once

// How the clinic screens write dates and times: always in the interface language's locale
// ("vi" or "en"), never the device's. Each function gives one of the screens' fixed shapes.

#include "core/AppLanguage.h"

#include <QDateTime>
#include <QString>

namespace vessora::clinic_customer::dates {

// Hour and minute: "9:30 AM" in English, "09:30" in Vietnamese (its clock has no day period).
QString time(const QDateTime &instant, core::AppLanguage language);
// Day and the month's full name: "March 15", "15 tháng 3".
QString dayMonth(const QDateTime &instant, core::AppLanguage language);
// Day, abbreviated month and time: "Mar 15, 9:30 AM", "15 thg 3, 09:30".
QString dayShortMonthTime(const QDateTime &instant, core::AppLanguage language);
// Abbreviated weekday, day, abbreviated month and time: "Sun, Mar 15, 9:30 AM".
QString weekdayDayMonthTime(const QDateTime &instant, core::AppLanguage language);
// Day, the month's full name and year: "March 15, 2026", "15 tháng 3, 2026".
QString dayMonthYear(const QDateTime &instant, core::AppLanguage language);
// The abbreviated weekday alone: "Sun", "CN".
QString shortWeekday(const QDateTime &instant, core::AppLanguage language);
// The day of the month with the locale's digits: "15".
QString dayNumber(const QDateTime &instant, core::AppLanguage language);

} // namespace vessora::clinic_customer::dates
