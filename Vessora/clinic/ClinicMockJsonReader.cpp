#include "clinic/ClinicMockJson.h"

#include "clinic/ClinicMockSnapshot.h"
#include "core/JsonBytes.h"
#include "platform/DeviceTimeZone.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace vessora::clinic {

namespace {

// Remembers the texts of short strings by their bytes as written, so that a name, room or key
// that appears in thousands of records is decoded and allocated once and then shared.
class TextCache {
public:
    const QString *find(std::string_view raw) const
    {
        const Entry &entry = m_entries[slot(raw)];
        return entry.used && entry.raw == raw ? &entry.text : nullptr;
    }

    void add(std::string_view raw, const QString &text)
    {
        if (raw.size() > kLongest)
            return;
        Entry &entry = m_entries[slot(raw)];
        entry = Entry{raw, text, true};
    }

private:
    static constexpr size_t kLongest = 48;
    static constexpr size_t kSlots = 256;
    struct Entry {
        std::string_view raw; // points into the document being read
        QString text;
        bool used = false;
    };
    static size_t slot(std::string_view raw)
    {
        size_t h = raw.size();
        for (const char c : raw)
            h = h * 31 + static_cast<unsigned char>(c);
        return h % kSlots;
    }
    std::array<Entry, kSlots> m_entries;
};

class Reader : public core::JsonByteReader {
public:
    explicit Reader(QByteArrayView json)
        : JsonByteReader(json)
        , m_zone(platform::currentTimeZone())
    {
    }

    std::optional<ClinicMockSnapshot> snapshot()
    {
        ClinicMockSnapshot db;
        skipSpace();
        if (!peek('{') || !record(db))
            return std::nullopt;
        skipSpace();
        if (m_p != m_end)
            return std::nullopt;
        return db;
    }

    // Any value of a record field, read into `out`.
    template<class T>
    bool value(T &out)
    {
        if constexpr (std::is_same_v<T, QString>) {
            return sharedString(out);
        } else if constexpr (std::is_same_v<T, bool>) {
            return boolean(out);
        } else if constexpr (std::is_same_v<T, qint64>) {
            return integer(out);
        } else if constexpr (std::is_same_v<T, QDateTime>) {
            return date(out);
        } else if constexpr (ClinicEnum<T>) {
            QString text;
            if (!sharedString(text))
                return false;
            const auto parsed = fromRawValue<T>(text);
            if (!parsed)
                return false;
            out = *parsed;
            return true;
        } else if constexpr (ClinicRecord<T>) {
            return peek('{') && record(out);
        } else if constexpr (json::IsList<T>::value) {
            T list;
            const bool ok = array([&] {
                typename T::value_type item{};
                if (!value(item))
                    return false;
                list.append(std::move(item));
                return true;
            });
            if (ok)
                out = std::move(list);
            return ok;
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this type");
        }
    }

private:
    template<class R>
    using FieldReader = bool (*)(Reader &, R &);

    template<class R, size_t I>
    static bool readField(Reader &reader, R &out)
    {
        constexpr auto field = std::get<I>(R::fields());
        return reader.field(out.*(field.member));
    }

    // The record's field names with their readers, in declaration order, and the bits of the
    // fields that must be present (every one but the optionals).
    template<class R, size_t... I>
    static auto fieldTable(std::index_sequence<I...>)
    {
        constexpr auto fields = R::fields();
        static_assert(sizeof...(I) <= 32, "one bit per field");
        struct Table {
            std::array<std::pair<std::string_view, FieldReader<R>>, sizeof...(I)> readers;
            unsigned required = 0;
        } table{{std::pair<std::string_view, FieldReader<R>>{std::get<I>(fields).name, &readField<R, I>}...}};
        ((table.required |=
          json::IsOptional<std::decay_t<decltype(std::declval<R &>().*(std::get<I>(fields).member))>>::value
              ? 0u
              : 1u << I),
         ...);
        return table;
    }

    // An object of the record's fields: each known key once, every required one present, other
    // keys skipped.
    template<ClinicRecord R>
    bool record(R &out)
    {
        static const auto table = fieldTable<R>(std::make_index_sequence<std::tuple_size_v<decltype(R::fields())>>());
        unsigned seen = 0;
        const bool ok = object([&](std::string_view name) {
            for (size_t i = 0; i < table.readers.size(); ++i) {
                if (table.readers[i].first != name)
                    continue;
                const unsigned bit = 1u << i;
                if (seen & bit)
                    return false; // a repeated key: the general reading keeps the last one
                seen |= bit;
                return table.readers[i].second(*this, out);
            }
            return skipValue();
        });
        return ok && (seen & table.required) == table.required;
    }

    // A field's value; an optional one may be null (absent).
    template<class T>
    bool field(T &out)
    {
        if constexpr (json::IsOptional<T>::value) {
            if (null()) {
                out.reset();
                return true;
            }
            typename T::value_type inner{};
            if (!value(inner))
                return false;
            out = std::move(inner);
            return true;
        } else {
            return value(out);
        }
    }

    // A date in the writer's form ("yyyy-MM-ddTHH:mm:ssZ") is read here; any other text goes
    // through json::decodeDate, which decides. Dates come back in the device's zone, looked up
    // once for the whole file: the same instant and wall time as the document reading's local
    // time, without asking the C library for each date (which, with TZ unset, looks at the zone
    // file every time), and a zone-bound date later converts without asking it either.
    bool date(QDateTime &out)
    {
        const char *p = m_p;
        const auto digit = [&](int i) { return p[i] >= '0' && p[i] <= '9'; };
        if (m_end - p >= 22 && p[0] == '"' && p[21] == '"' && p[5] == '-' && p[8] == '-' && p[11] == 'T'
            && p[14] == ':' && p[17] == ':' && p[20] == 'Z') {
            const int positions[] = {1, 2, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19};
            bool digits = true;
            for (int i : positions)
                digits = digits && digit(i);
            if (digits) {
                const auto number = [&](int i, int n) {
                    int v = 0;
                    for (int k = 0; k < n; ++k)
                        v = v * 10 + (p[i + k] - '0');
                    return v;
                };
                const QDate day(number(1, 4), number(6, 2), number(9, 2));
                const QTime time(number(12, 2), number(15, 2), number(18, 2));
                if (!day.isValid() || !time.isValid())
                    return false;
                m_p += 22;
                const QDateTime utc(day, time, Qt::UTC);
                out = m_zone ? utc.toTimeZone(*m_zone) : utc.toLocalTime();
                return true;
            }
        }
        QString text;
        if (!string(text))
            return false;
        auto parsed = json::decodeDate(text);
        if (!parsed)
            return false;
        out = std::move(*parsed);
        return true;
    }

    // A string whose text is shared with earlier equal ones (enum texts, names, rooms, keys).
    bool sharedString(QString &out) { return string(out, &m_texts); }

    std::optional<QTimeZone> m_zone;
    TextCache m_texts;
};

} // namespace

std::optional<ClinicMockSnapshot> readClinicMockJson(QByteArrayView json)
{
    return Reader(json).snapshot();
}

} // namespace vessora::clinic
