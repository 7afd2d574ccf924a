#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QTimeZone>

#include <optional>

namespace vessora::core {

// The calendar in which calendar days are counted: the Gregorian calendar in the device's local
// time (the default), or in a given time zone. Every day computation of the journal goes through
// one of these, so whole-day counts and day arithmetic follow the wall clock across DST changes.
class Calendar {
public:
    // The device calendar: the process's local time zone, read at each use.
    Calendar() = default;
    explicit Calendar(const QTimeZone &zone);

    static Calendar device() { return Calendar(); }

    bool isDevice() const { return !m_zone.has_value(); }

    // This calendar with the device's zone read once, now: a computation that converts many days
    // takes one at its start instead of having the zone looked up at every conversion (with TZ
    // unset the C library checks the zone file at each one). A zone change after the call is seen
    // by the next call. A calendar with a zone is returned as it is, and so is the device calendar
    // when its zone cannot be named.
    Calendar pinned() const;

    // The calendar day on which an instant falls.
    QDate dayOf(const QDateTime &instant) const;
    // The instant of a wall-clock time on a day.
    QDateTime at(QDate day, QTime time) const;
    // The first instant of a day (00:00, or the first existing time after it).
    QDateTime startOfDay(QDate day) const;
    // The same wall-clock time a number of calendar days later (or earlier when negative).
    QDateTime addDays(const QDateTime &instant, qint64 days) const;

private:
    Calendar(const QTimeZone &zone, bool localZone);

    std::optional<QTimeZone> m_zone;
    bool m_localZone = true;  // the process's local zone, read at each use or pinned
};

// The day key of an instant: its calendar year, month and day written "%04d-%02d-%02d".
QString dayKey(const QDateTime &date, const Calendar &calendar = Calendar());
// The day key of a calendar day.
QString dayKey(QDate day);

// The calendar day a key names, or nothing. The key is split at every "-" (empty pieces
// dropped); pieces that are not decimal integers (optional leading "+") are dropped; exactly
// three integers must remain: year, month, day. Numbers outside the calendar (month 13, day 32,
// year 0) do not parse.
std::optional<QDate> dayFromDayKey(QStringView key);

// The instant a key names: 12:00 of that day in the calendar, or nothing (see dayFromDayKey).
std::optional<QDateTime> dateFromDayKey(QStringView key, const Calendar &calendar = Calendar());

// The first instant of the month containing the date (day 1, 00:00).
QDateTime startOfMonth(const QDateTime &date, const Calendar &calendar = Calendar());

// Whole calendar days from the day of `from` to the day of `to`; negative when `to` is earlier.
qint64 daysBetween(const QDateTime &from, const QDateTime &to, const Calendar &calendar = Calendar());

} // namespace vessora::core
