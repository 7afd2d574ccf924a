#include "clinic/ClinicMockJson.h"

#include "clinic/ClinicMockSnapshot.h"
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

class Reader {
public:
    explicit Reader(QByteArrayView json)
        : m_p(json.data())
        , m_end(json.data() + json.size())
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
            return string(out, true);
        } else if constexpr (std::is_same_v<T, bool>) {
            return boolean(out);
        } else if constexpr (std::is_same_v<T, qint64>) {
            return integer(out);
        } else if constexpr (std::is_same_v<T, QDateTime>) {
            return date(out);
        } else if constexpr (ClinicEnum<T>) {
            QString text;
            if (!string(text, true))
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
    // Structure

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    bool take(char c)
    {
        skipSpace();
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    bool peek(char c)
    {
        skipSpace();
        return m_p < m_end && *m_p == c;
    }

    // Reads the members of an object whose '{' is next: `member(name)` is called with the raw
    // bytes of each key, the cursor on its value. Key names with escapes or bytes other than
    // printable ASCII are left to the general reading.
    template<typename Member>
    bool object(Member &&member)
    {
        if (!take('{'))
            return false;
        if (take('}'))
            return true;
        while (true) {
            if (!take('"'))
                return false;
            const char *start = m_p;
            while (m_p < m_end && *m_p != '"' && *m_p != '\\' && *m_p >= 0x20 && *m_p < 0x7f)
                ++m_p;
            if (m_p >= m_end || *m_p != '"')
                return false;
            const std::string_view name(start, size_t(m_p - start));
            ++m_p;
            if (!take(':'))
                return false;
            skipSpace();
            if (!member(name))
                return false;
            if (take(','))
                continue;
            return take('}');
        }
    }

    // Reads an array whose '[' is next, calling `item()` with the cursor on each member.
    template<typename Item>
    bool array(Item &&item)
    {
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        while (true) {
            skipSpace();
            if (!item())
                return false;
            if (take(','))
                continue;
            return take(']');
        }
    }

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

    // Values

    bool null()
    {
        if (m_end - m_p >= 4 && std::memcmp(m_p, "null", 4) == 0) {
            m_p += 4;
            return true;
        }
        return false;
    }

    bool boolean(bool &out)
    {
        if (m_end - m_p >= 4 && std::memcmp(m_p, "true", 4) == 0) {
            m_p += 4;
            out = true;
            return true;
        }
        if (m_end - m_p >= 5 && std::memcmp(m_p, "false", 5) == 0) {
            m_p += 5;
            out = false;
            return true;
        }
        return false;
    }

    // An integer written without fraction or exponent and at most 18 digits, so it fits.
    bool integer(qint64 &out)
    {
        const char *p = m_p;
        const bool negative = p < m_end && *p == '-';
        if (negative)
            ++p;
        const char *digits = p;
        qint64 value = 0;
        while (p < m_end && *p >= '0' && *p <= '9')
            value = value * 10 + (*p++ - '0');
        const auto count = p - digits;
        if (count == 0 || count > 18 || (count > 1 && *digits == '0'))
            return false;
        if (p < m_end && (*p == '.' || *p == 'e' || *p == 'E'))
            return false;
        m_p = p;
        out = negative ? -value : value;
        return true;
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
        if (!string(text, false))
            return false;
        auto parsed = json::decodeDate(text);
        if (!parsed)
            return false;
        out = std::move(*parsed);
        return true;
    }

    // A string whose opening '"' is next, decoded into `out`; shared through the cache when asked.
    bool string(QString &out, bool share)
    {
        if (m_p >= m_end || *m_p != '"')
            return false;
        const char *start = ++m_p;
        // Find the end first, checking escapes and UTF-8, so that the cache can answer before
        // anything is decoded.
        bool plain = true;
        while (m_p < m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                break;
            ++m_p;
        }
        if (m_p < m_end && *m_p != '"') {
            plain = false;
            if (!scanString())
                return false;
            --m_p; // onto the closing quote
        }
        if (m_p >= m_end)
            return false;
        const std::string_view raw(start, size_t(m_p - start));
        ++m_p;
        if (share) {
            if (const QString *known = m_texts.find(raw)) {
                out = *known;
                return true;
            }
        }
        if (plain)
            out = QString::fromLatin1(raw.data(), qsizetype(raw.size()));
        else if (!decode(raw, out))
            return false;
        if (share)
            m_texts.add(raw, out);
        return true;
    }

    // Moves past the closing quote of a string whose body starts at the cursor, checking its
    // escapes are JSON's own and its bytes well-formed UTF-8 without raw control characters.
    bool scanString()
    {
        while (m_p < m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (m_end - m_p < 2)
                    return false;
                switch (m_p[1]) {
                case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
                    m_p += 2;
                    break;
                case 'u':
                    if (m_end - m_p < 6)
                        return false;
                    for (int i = 2; i < 6; ++i) {
                        if (hexValue(m_p[i]) < 0)
                            return false;
                    }
                    m_p += 6;
                    break;
                default:
                    return false;
                }
                continue;
            }
            if (c < 0x80) {
                ++m_p;
                continue;
            }
            char32_t ignored;
            const int length = utf8(m_p, ignored);
            if (length == 0)
                return false;
            m_p += length;
        }
        return false;
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // The length of the well-formed UTF-8 sequence at p (a lead byte of 0x80 or more) and its code
    // point, or 0. Overlong forms, surrogates, values beyond U+10FFFF and noncharacters are refused.
    int utf8(const char *p, char32_t &code) const
    {
        const auto byte = [&](int i) { return static_cast<unsigned char>(p[i]); };
        const auto continuation = [&](int i) { return p + i < m_end && (byte(i) & 0xc0) == 0x80; };
        const unsigned char lead = byte(0);
        int length;
        char32_t lowest;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            code = lead & 0x1f;
            lowest = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            code = lead & 0x0f;
            lowest = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            code = lead & 0x07;
            lowest = 0x10000;
        } else {
            return 0;
        }
        for (int i = 1; i < length; ++i) {
            if (!continuation(i))
                return 0;
            code = (code << 6) | (byte(i) & 0x3f);
        }
        if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return 0;
        if ((code >= 0xfdd0 && code <= 0xfdef) || (code & 0xfffe) == 0xfffe)
            return 0;
        return length;
    }

    // Decodes the checked bytes of a string (without its quotes) into UTF-16.
    bool decode(std::string_view raw, QString &out)
    {
        m_units.clear();
        const char *p = raw.data();
        const char *end = p + raw.size();
        while (p < end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '\\') {
                char16_t unit;
                switch (p[1]) {
                case '"': unit = u'"'; break;
                case '\\': unit = u'\\'; break;
                case '/': unit = u'/'; break;
                case 'b': unit = u'\b'; break;
                case 'f': unit = u'\f'; break;
                case 'n': unit = u'\n'; break;
                case 'r': unit = u'\r'; break;
                case 't': unit = u'\t'; break;
                default: // 'u', checked by scanString
                    unit = char16_t((hexValue(p[2]) << 12) | (hexValue(p[3]) << 8) | (hexValue(p[4]) << 4)
                                    | hexValue(p[5]));
                    p += 4;
                }
                m_units.push_back(unit);
                p += 2;
            } else if (c < 0x80) {
                m_units.push_back(char16_t(c));
                ++p;
            } else {
                char32_t code;
                const int length = utf8(p, code);
                if (length == 0)
                    return false;
                if (code >= 0x10000) {
                    m_units.push_back(QChar::highSurrogate(code));
                    m_units.push_back(QChar::lowSurrogate(code));
                } else {
                    m_units.push_back(char16_t(code));
                }
                p += length;
            }
        }
        out = QString(reinterpret_cast<const QChar *>(m_units.data()), qsizetype(m_units.size()));
        return true;
    }

    // Skips a value of a key no record has, checking it as strictly as the keys that are read.
    bool skipValue(int depth = 0)
    {
        if (depth > 64 || m_p >= m_end)
            return false;
        switch (*m_p) {
        case '"':
            ++m_p;
            return scanString();
        case '{':
            return object([&](std::string_view) { return skipValue(depth + 1); });
        case '[':
            return array([&] { return skipValue(depth + 1); });
        case 't':
        case 'f': {
            bool ignored;
            return boolean(ignored);
        }
        case 'n':
            return null();
        default: {
            qint64 ignored;
            return integer(ignored);
        }
        }
    }

    const char *m_p;
    const char *m_end;
    std::optional<QTimeZone> m_zone;
    TextCache m_texts;
    std::u16string m_units;
};

} // namespace

std::optional<ClinicMockSnapshot> readClinicMockJson(QByteArrayView json)
{
    return Reader(json).snapshot();
}

} // namespace vessora::clinic
