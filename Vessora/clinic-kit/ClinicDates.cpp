#include "ClinicDates.h"

#include "platform/DeviceTimeZone.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>

namespace vessora::clinic_customer::dates {

namespace {

constexpr qint64 kMsPerDay = 24 * 3600 * 1000;

QTimeZone deviceZone()
{
    if (auto zone = platform::currentTimeZone())
        return *zone;
    return QTimeZone::systemTimeZone();
}

// Milliseconds since the epoch of the instant the zone's clock shows `wall` (the wall time
// written as if it were UTC). Every offset that can be in force there comes from the zone's
// offsets a day either side; an offset fits when the instant it gives has that offset. Two
// fits: the clock shows the time twice, the earlier one wins. None: the clock skips it, and
// the offset in force before the skip moves it forward by the skipped span.
qint64 resolveWall(qint64 wall, const QTimeZone &zone)
{
    const auto offsetAt = [&](qint64 ms) {
        return qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC))) * 1000;
    };
    const std::array<qint64, 3> offsets{offsetAt(wall - kMsPerDay), offsetAt(wall), offsetAt(wall + kMsPerDay)};
    std::optional<qint64> earliest;
    for (const qint64 offset : offsets) {
        const qint64 at = wall - offset;
        if (offsetAt(at) == offset && (!earliest || at < *earliest))
            earliest = at;
    }
    if (earliest)
        return *earliest;
    const qint64 largest = *std::max_element(offsets.begin(), offsets.end());
    return wall - offsetAt(wall - largest);
}

qint64 wallMs(QDate day, QTime time)
{
    return QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
}

// The resolved instant written in the spec of `like` (local time, a zone, an offset or UTC).
QDateTime inSpecOf(qint64 ms, const QDateTime &like)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    switch (like.timeSpec()) {
    case Qt::LocalTime:
        return utc.toLocalTime();
    case Qt::TimeZone:
        return utc.toTimeZone(like.timeZone());
    case Qt::OffsetFromUTC:
        return utc.toOffsetFromUtc(like.offsetFromUtc());
    case Qt::UTC:
        break;
    }
    return utc;
}

bool english(core::AppLanguage language)
{
    return language == core::AppLanguage::en;
}

QString format(const QDateTime &instant, core::AppLanguage language, const char *en, const char *vi)
{
    const QLocale locale = core::localeFor(language);
    return locale.toString(instant.toLocalTime(), QString::fromUtf8(english(language) ? en : vi));
}

} // namespace

QDateTime wallTime(QDate day, QTime time)
{
    return QDateTime::fromMSecsSinceEpoch(resolveWall(wallMs(day, time), deviceZone()), Qt::UTC).toLocalTime();
}

QDateTime wallTime(QDate day, QTime time, const QTimeZone &zone)
{
    return QDateTime::fromMSecsSinceEpoch(resolveWall(wallMs(day, time), zone), Qt::UTC).toTimeZone(zone);
}

QDateTime addDays(const QDateTime &instant, qint64 days)
{
    return addDays(instant, days, deviceZone());
}

QDateTime addDays(const QDateTime &instant, qint64 days, const QTimeZone &zone)
{
    if (!instant.isValid())
        return {};
    const QDateTime there = instant.toTimeZone(zone);
    return inSpecOf(resolveWall(wallMs(there.date().addDays(days), there.time()), zone), instant);
}

QString time(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "h:mm AP", "HH:mm");
}

QString dayMonth(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "MMMM d", "d MMMM");
}

QString dayShortMonth(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "MMM d", "d MMM");
}

QString dayShortMonthTime(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "MMM d, h:mm AP", "d MMM, HH:mm");
}

QString weekdayDayMonthTime(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "ddd, MMM d, h:mm AP", "ddd, d MMM, HH:mm");
}

QString weekdayDayMonth(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "dddd, MMMM d", "dddd, d MMMM");
}

QString dayMonthYear(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "MMMM d, yyyy", "d MMMM, yyyy");
}

QString shortWeekday(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "ddd", "ddd");
}

QString dayNumber(const QDateTime &instant, core::AppLanguage language)
{
    return format(instant, language, "d", "d");
}

} // namespace vessora::clinic_customer::dates
