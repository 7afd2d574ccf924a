#pragma once

// How the clinic screens write dates and times: always in the interface language's locale
// ("vi" or "en"), never the device's. Each function gives one of the screens' fixed shapes.
//
// And how they step from day to day: every "the same clock time on another day" of the clinic
// screens (tomorrow's booking day, the appointments' bound one day back, a reschedule, a
// reminder's default due day, the exam calendar's strip) goes through addDays or wallTime.
// On a day whose clock skips the time (the change to summer time) the result moves forward by
// the skipped span, 02:30 becoming 03:30; on a day that shows the time twice (the change back)
// it is the earlier of the two instants. The result is always a valid instant, the same one at
// every call.

#include "core/AppLanguage.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

namespace vessora::clinic_customer::dates {

// The instant the device's clock shows `time` on `day` (see above for skipped and doubled
// times), in local time.
QDateTime wallTime(QDate day, QTime time);
// The same in a given zone, in that zone.
QDateTime wallTime(QDate day, QTime time, const QTimeZone &zone);
// The same clock time `days` calendar days later (earlier when negative) on the device's clock;
// invalid only for an invalid instant.
QDateTime addDays(const QDateTime &instant, qint64 days);
QDateTime addDays(const QDateTime &instant, qint64 days, const QTimeZone &zone);

// Hour and minute: "9:30 AM" in English, "09:30" in Vietnamese (its clock has no day period).
QString time(const QDateTime &instant, core::AppLanguage language);
// Day and the month's full name: "March 15", "15 tháng 3".
QString dayMonth(const QDateTime &instant, core::AppLanguage language);
// Day and the month's abbreviated name: "Mar 15", "15 thg 3".
QString dayShortMonth(const QDateTime &instant, core::AppLanguage language);
// Day, abbreviated month and time: "Mar 15, 9:30 AM", "15 thg 3, 09:30".
QString dayShortMonthTime(const QDateTime &instant, core::AppLanguage language);
// Abbreviated weekday, day, abbreviated month and time: "Sun, Mar 15, 9:30 AM".
QString weekdayDayMonthTime(const QDateTime &instant, core::AppLanguage language);
// The full weekday, day and the month's full name: "Sunday, March 15", "Chủ Nhật, 15 tháng 3".
QString weekdayDayMonth(const QDateTime &instant, core::AppLanguage language);
// Day, the month's full name and year: "March 15, 2026", "15 tháng 3, 2026".
QString dayMonthYear(const QDateTime &instant, core::AppLanguage language);
// The abbreviated weekday alone: "Sun", "CN".
QString shortWeekday(const QDateTime &instant, core::AppLanguage language);
// The day of the month with the locale's digits: "15".
QString dayNumber(const QDateTime &instant, core::AppLanguage language);

} // namespace vessora::clinic_customer::dates
