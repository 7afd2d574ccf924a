/*
 * Counts calendar days through a Calendar that holds either a given zone or the device's local
 * time. pinned() reads the device zone once, so that later dayOf, at, startOfDay and addDays calls
 * take the zone branch. Day keys are written zero-padded. They are read back through a fast
 * fixed-width path, with a general dash-split parse as the fallback. Noon instants, month starts
 * and day differences are all built on dayOf and at.
 */
#include "core/DayKey.h"

#include "platform/DeviceTimeZone.h"

#include <array>
#include <limits>

namespace vessora::core {

// A zone given from outside is never treated as local, even when it equals the device zone, so
// dayOf always converts through it.
Calendar::Calendar(const QTimeZone &zone)
    : m_zone(zone)
    , m_localZone(false)
{
}

// Used only by pinned(): the zone is the local one, which keeps the LocalTime shortcut in dayOf.
Calendar::Calendar(const QTimeZone &zone, bool localZone)
    : m_zone(zone)
    , m_localZone(localZone)
{
}

Calendar Calendar::pinned() const
{
    // A calendar that already has a zone, including one that was pinned before, is returned
    // without reading the device zone again.
    if (m_zone)
        return *this;
    if (auto zone = platform::currentTimeZone())
        return Calendar(*zone, true);
    return *this;
}

QDate Calendar::dayOf(const QDateTime &instant) const
{
    // A local-time instant already carries its day in the local zone.
    if (m_localZone && instant.timeSpec() == Qt::LocalTime)
        return instant.date();
    if (m_zone)
        return instant.toTimeZone(*m_zone).date();
    return instant.toLocalTime().date();
}

QDateTime Calendar::at(QDate day, QTime time) const
{
    if (m_zone)
        return QDateTime(day, time, *m_zone);
    return QDateTime(day, time, Qt::LocalTime);
}

QDateTime Calendar::startOfDay(QDate day) const
{
    if (m_zone)
        return day.startOfDay(*m_zone);
    return day.startOfDay(Qt::LocalTime);
}

// Example: 09:00 on the day before a spring-forward change, plus one day, gives 09:00 the next
// day, even though only 23 hours pass.
QDateTime Calendar::addDays(const QDateTime &instant, qint64 days) const
{
    // Day arithmetic on the wall clock of this calendar's zone.
    const QDateTime local = m_zone ? instant.toTimeZone(*m_zone) : instant.toLocalTime();
    return at(local.date().addDays(days), local.time());
}

QString dayKey(QDate day)
{
    // Each field is zero-padded, so month 3 is written "03".
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

QString dayKey(const QDateTime &date, const Calendar &calendar)
{
    return dayKey(calendar.dayOf(date));
}

namespace {

// A decimal integer with an optional sign and ASCII digits only; nothing on overflow.
std::optional<qint64> parseInteger(QStringView piece)
{
    bool negative = false;
    if (!piece.isEmpty() && (piece.front() == u'+' || piece.front() == u'-')) {
        negative = piece.front() == u'-';
        piece = piece.mid(1);
    }
    if (piece.isEmpty())
        return std::nullopt;
    // Accumulate negatively so the smallest value fits.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (const QChar c : piece) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        const int digit = u - u'0';
        // Checks for overflow before multiplying. With value -922337203685477580 and digit 8, the
        // bound (lowest + 8) / 10 equals value, so the step is allowed and reaches lowest exactly.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // lowest has no positive counterpart, so an unsigned "9223372036854775808" gives nothing.
    if (value == lowest)
        return std::nullopt;
    return -value;
}

} // namespace

std::optional<QDate> dayFromDayKey(QStringView key)
{
    // The form dayKey writes, "dddd-dd-dd", read directly; any other text goes the general way.
    if (key.size() == 10 && key[4] == u'-' && key[7] == u'-') {
        // A non-ASCII character gives a value outside 0 to 9, which sends the key to the general
        // path.
        const auto digit = [&](qsizetype i) { return int(key[i].unicode()) - '0'; };
        bool digits = true;
        for (const qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9})
            digits = digits && digit(i) >= 0 && digit(i) <= 9;
        if (digits) {
            const QDate day{digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3),
                            digit(5) * 10 + digit(6), digit(8) * 10 + digit(9)};
            // A key in the written form that names no real day, such as day 31 in a 30-day month
            // or year 0000, fails here without trying the general path.
            if (!day.isValid())
                return std::nullopt;
            return day;
        }
    }
    std::array<qint64, 3> numbers{};
    int count = 0;
    qsizetype pieceStart = 0;
    const qsizetype size = key.size();
    // Running to i == size treats the end of the key as one more separator, so the last piece is
    // read too.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && key[i] != u'-')
            continue;
        if (i > pieceStart) {
            // An empty piece from consecutive dashes is skipped by the check above, and a piece
            // that is not an integer is dropped. Example: "+12--3-x-5" gives 12, 3 and 5, while a
            // fourth integer rejects the key.
            if (const auto number = parseInteger(key.sliced(pieceStart, i - pieceStart))) {
                if (count == 3)
                    return std::nullopt;
                numbers[count++] = *number;
            }
        }
        pieceStart = i + 1;
    }
    if (count != 3)
        return std::nullopt;
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    constexpr qint64 intMin = std::numeric_limits<int>::min();
    // The year is range-checked before the int casts below, so a huge year cannot be cut down into
    // a valid one.
    if (numbers[0] < intMin || numbers[0] > intMax || numbers[1] < 1 || numbers[1] > 12 || numbers[2] < 1
        || numbers[2] > 31)
        return std::nullopt;
    const QDate day{int(numbers[0]), int(numbers[1]), int(numbers[2])};
    if (!day.isValid())
        return std::nullopt;
    return day;
}

std::optional<QDateTime> dateFromDayKey(QStringView key, const Calendar &calendar)
{
    const auto day = dayFromDayKey(key);
    if (!day)
        return std::nullopt;
    return calendar.at(*day, QTime(12, 0));
}

QDateTime startOfMonth(const QDateTime &date, const Calendar &calendar)
{
    const QDate day = calendar.dayOf(date);
    return calendar.startOfDay(QDate(day.year(), day.month(), 1));
}

qint64 daysBetween(const QDateTime &from, const QDateTime &to, const Calendar &calendar)
{
    // Counts calendar days, not elapsed time: 23:30 to 00:30 on the next day is 1.
    return calendar.dayOf(from).daysTo(calendar.dayOf(to));
}

} // namespace vessora::core
