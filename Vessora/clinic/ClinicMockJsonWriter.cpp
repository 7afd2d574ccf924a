#include "clinic/ClinicMockJson.h"

#include "clinic/ClinicMockSnapshot.h"
#include "core/JsonBytes.h"
#include "platform/DeviceTimeZone.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

namespace vessora::clinic {

namespace {

constexpr qint64 kMsPerDay = 24 * 3600 * 1000;

// The wall time of a date as milliseconds since 1970-01-01T00:00 of that wall clock.
qint64 wallMSecs(const QDateTime &value)
{
    return (value.date().toJulianDay() - 2440588) * kMsPerDay + value.time().msecsSinceStartOfDay();
}

// Turns local-time dates into instants without asking the C library for each one (which, with
// TZ unset, looks at the zone file every time): where the device's zone has kept one offset
// since its last transition and has no daylight-saving time, a wall time after that transition
// is that offset away from UTC. Other dates convert as QDateTime converts them.
class LocalOffset {
public:
    LocalOffset()
    {
        const auto zone = platform::currentTimeZone();
        if (!zone || zone->hasDaylightTime())
            return;
        const QDateTime farFuture(QDate(9999, 1, 1), QTime(0, 0), Qt::UTC);
        m_offset = qint64(zone->offsetFromUtc(farFuture)) * 1000;
        const auto last = zone->previousTransition(farFuture);
        // A day after the last change of offset, whichever way it went.
        m_from = last.atUtc.isValid() ? last.atUtc.toMSecsSinceEpoch() + m_offset + kMsPerDay
                                      : std::numeric_limits<qint64>::min();
        m_usable = true;
    }

    qint64 toUtc(const QDateTime &value) const
    {
        if (m_usable && value.timeSpec() == Qt::LocalTime) {
            const qint64 wall = wallMSecs(value);
            if (wall >= m_from)
                return wall - m_offset;
        }
        return value.toMSecsSinceEpoch();
    }

private:
    bool m_usable = false;
    qint64 m_offset = 0;
    qint64 m_from = 0;
};

// The shared writer with what the store file adds: keys followed by a space, as the indented form
// writes them, and dates.
class Writer : public core::JsonByteWriter {
public:
    using JsonByteWriter::JsonByteWriter;

    // "name": and a space.
    void key(std::string_view name)
    {
        JsonByteWriter::key(name);
        raw(' ');
    }

    // "yyyy-MM-ddTHH:mm:ssZ" of the moment in UTC, as json::encodeDate writes it.
    void date(const QDateTime &value)
    {
        if (value.isValid()) {
            const qint64 msecs = m_local.toUtc(value);
            qint64 seconds = msecs / 1000;
            if (msecs % 1000 < 0)
                --seconds;
            qint64 days = seconds / 86400;
            qint64 second = seconds % 86400;
            if (second < 0) {
                second += 86400;
                --days;
            }
            // Civil date of a day count since 1970-01-01 (proleptic Gregorian).
            const qint64 z = days + 719468;
            const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
            const qint64 doe = z - era * 146097;
            const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
            const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
            const qint64 mp = (5 * doy + 2) / 153;
            const qint64 day = doy - (153 * mp + 2) / 5 + 1;
            const qint64 month = mp < 10 ? mp + 3 : mp - 9;
            const qint64 year = yoe + era * 400 + (month <= 2 ? 1 : 0);
            // Four-digit years only; any other goes through the general formatting.
            if (year >= 1 && year <= 9999) {
                char text[22];
                char *out = text;
                const auto two = [&](qint64 v) {
                    *out++ = char('0' + v / 10);
                    *out++ = char('0' + v % 10);
                };
                *out++ = '"';
                two(year / 100);
                two(year % 100);
                *out++ = '-';
                two(month);
                *out++ = '-';
                two(day);
                *out++ = 'T';
                two(second / 3600);
                *out++ = ':';
                two(second / 60 % 60);
                *out++ = ':';
                two(second % 60);
                *out++ = 'Z';
                *out++ = '"';
                raw(std::string_view(text, sizeof text));
                return;
            }
        }
        string(json::encodeDate(value));
    }

private:
    LocalOffset m_local;
};

template<class T>
void writeValue(Writer &w, const T &value, int level);

// Writes field I of a record as a member, unless it is an absent optional; `first` says whether
// a member was written before it.
template<class R, size_t I>
void writeMember(Writer &w, const R &record, int level, bool &first)
{
    constexpr auto field = std::get<I>(R::fields());
    const auto &value = record.*(field.member);
    using T = std::decay_t<decltype(value)>;
    if constexpr (json::IsOptional<T>::value) {
        if (!value.has_value())
            return;
    }
    w.raw(first ? std::string_view("\n") : std::string_view(",\n"));
    first = false;
    w.indent(level);
    w.key(field.name);
    if constexpr (json::IsOptional<T>::value)
        writeValue(w, *value, level);
    else
        writeValue(w, value, level);
}

template<class R>
using MemberWriter = void (*)(Writer &, const R &, int, bool &);

// The record's member writers in the order of their keys, as QJsonObject keeps them (the names
// are ASCII, so byte order is the order of their UTF-16 text).
template<class R, size_t... I>
auto sortedMembers(std::index_sequence<I...>)
{
    constexpr auto fields = R::fields();
    std::array<std::pair<std::string_view, MemberWriter<R>>, sizeof...(I)> members{
        std::pair<std::string_view, MemberWriter<R>>{std::get<I>(fields).name, &writeMember<R, I>}...};
    std::sort(members.begin(), members.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return members;
}

template<ClinicRecord R>
void writeRecord(Writer &w, const R &record, int level)
{
    static const auto members =
        sortedMembers<R>(std::make_index_sequence<std::tuple_size_v<decltype(R::fields())>>());
    w.raw('{');
    bool first = true;
    for (const auto &member : members)
        member.second(w, record, level + 1, first);
    w.newLine(level);
    w.raw('}');
}

template<class T>
void writeValue(Writer &w, const T &value, int level)
{
    if constexpr (std::is_same_v<T, QString>) {
        w.string(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        w.boolean(value);
    } else if constexpr (std::is_same_v<T, qint64>) {
        w.integer(value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        w.date(value);
    } else if constexpr (ClinicEnum<T>) {
        w.string(rawValue(value));
    } else if constexpr (ClinicRecord<T>) {
        writeRecord(w, value, level);
    } else if constexpr (json::IsList<T>::value) {
        w.raw('[');
        bool first = true;
        for (const auto &element : value) {
            w.raw(first ? std::string_view("\n") : std::string_view(",\n"));
            first = false;
            w.indent(level + 1);
            writeValue(w, element, level + 1);
        }
        w.newLine(level);
        w.raw(']');
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

} // namespace

QByteArray writeClinicMockJson(const ClinicMockSnapshot &db)
{
    // Roughly what a record takes, so the buffer grows rarely.
    const qsizetype records = db.appointments.size() + db.customers.size() + db.chatMessages.size()
        + db.chatThreads.size() + db.visitHistory.size() + db.dailyCheckIns.size() + db.orders.size()
        + db.carePlans.size() * 4 + db.reminders.size() + db.preRegistrations.size();
    Writer w(4096 + records * 512);
    writeRecord(w, db, 0);
    w.raw('\n');
    return w.take();
}

} // namespace vessora::clinic
