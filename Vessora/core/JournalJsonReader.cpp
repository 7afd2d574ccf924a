#include "core/JournalJsonReader.h"

#include "core/Journal.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace vessora::core {

namespace {

// Remembers the texts of short strings by their bytes as written, so that a tag or flow that
// appears on thousands of days is decoded and allocated once and then shared.
class TextCache {
public:
    // The cached text of these raw bytes, or nullptr.
    const QString *find(std::string_view raw) const
    {
        for (int i = 0; i < m_count; ++i) {
            if (m_entries[size_t(i)].raw == raw)
                return &m_entries[size_t(i)].text;
        }
        return nullptr;
    }

    void add(std::string_view raw, const QString &text)
    {
        if (m_count < int(m_entries.size()) && raw.size() <= kLongest)
            m_entries[size_t(m_count++)] = Entry{raw, text};
    }

private:
    static constexpr size_t kLongest = 32;
    struct Entry {
        std::string_view raw;  // points into the document being read
        QString text;
    };
    std::array<Entry, 48> m_entries;
    int m_count = 0;
};

// Which known keys a record has read; a key read twice leaves the document to the general reading
// (which keeps the last of repeated keys).
class KeySet {
public:
    bool add(int key)
    {
        const unsigned bit = 1u << key;
        if (m_seen & bit)
            return false;
        m_seen |= bit;
        return true;
    }
    bool all(int count) const { return m_seen == (1u << count) - 1; }

private:
    unsigned m_seen = 0;
};

class Reader {
public:
    explicit Reader(QByteArrayView json)
        : m_p(json.data())
        , m_end(json.data() + json.size())
    {
    }

    std::optional<Journal> journal()
    {
        Journal journal;
        if (!readJournal(journal))
            return std::nullopt;
        skipSpace();
        if (m_p != m_end)
            return std::nullopt;
        return journal;
    }

private:
    // Structure

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    // The next byte after white space is `c`; consumes it.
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
    // bytes of each key (the cursor then stands before the ':'-separated value, which `member`
    // must read). Key names with escapes are left to the general reading.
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
            while (m_p < m_end && *m_p != '"' && *m_p != '\\' && static_cast<unsigned char>(*m_p) >= 0x20)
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

    // Reads an array whose '[' is next, calling `item()` before each member.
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

    // Values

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

    // A string whose opening '"' is next, decoded into `out`; with a cache, short strings are
    // shared through it.
    bool string(QString &out, TextCache *cache = nullptr)
    {
        if (m_p >= m_end || *m_p != '"')
            return false;
        const char *start = ++m_p;
        // Plain ASCII up to the closing quote is the usual case.
        while (m_p < m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                break;
            ++m_p;
        }
        if (m_p >= m_end)
            return false;
        if (*m_p == '"') {
            const std::string_view raw(start, size_t(m_p - start));
            ++m_p;
            if (cache) {
                if (const QString *known = cache->find(raw)) {
                    out = *known;
                    return true;
                }
            }
            out = QString::fromLatin1(raw.data(), qsizetype(raw.size()));
            if (cache)
                cache->add(raw, out);
            return true;
        }
        // Escapes or UTF-8: find the end first, so that the cache can answer before decoding.
        m_p = start;
        if (!scanString())
            return false;
        const std::string_view raw(start, size_t(m_p - start - 1));
        if (cache) {
            if (const QString *known = cache->find(raw)) {
                out = *known;
                return true;
            }
        }
        if (!decode(raw, out))
            return false;
        if (cache)
            cache->add(raw, out);
        return true;
    }

    // Moves past the closing quote of a string that starts at the cursor, checking its escapes
    // are JSON's own and its bytes well-formed UTF-8 without raw control characters.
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
                default:  // 'u', checked by scanString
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

    bool stringSet(std::set<QString> &out, TextCache *cache)
    {
        return array([&] {
            QString text;
            if (!string(text, cache))
                return false;
            out.emplace_hint(out.end(), std::move(text));
            return true;
        });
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
            if (m_end - m_p >= 4 && std::memcmp(m_p, "null", 4) == 0) {
                m_p += 4;
                return true;
            }
            return false;
        default: {
            qint64 ignored;
            return integer(ignored);
        }
        }
    }

    // Records

    template<size_t N>
    static int keyIndex(std::string_view name, const std::array<std::string_view, N> &keys)
    {
        for (size_t i = 0; i < N; ++i) {
            if (keys[i] == name)
                return int(i);
        }
        return -1;
    }

    bool readProfile(Profile &profile)
    {
        static constexpr std::array<std::string_view, 10> keys{
            "cycleLength",    "periodLength",      "focus",          "hormonalContraception", "reminders",
            "reminderHour",   "reminderMinute",    "explicitReminders", "periodReminder",     "pillReminder"};
        KeySet seen;
        const bool ok = object([&](std::string_view name) {
            const int key = keyIndex(name, keys);
            if (key < 0)
                return skipValue();
            if (!seen.add(key))
                return false;
            switch (key) {
            case 0: return integer(profile.cycleLength);
            case 1: return integer(profile.periodLength);
            case 2: return string(profile.focus, &m_texts);
            case 3: return boolean(profile.hormonalContraception);
            case 4: return boolean(profile.reminders);
            case 5: return integer(profile.reminderHour);
            case 6: return integer(profile.reminderMinute);
            case 7: return boolean(profile.explicitReminders);
            case 8: return boolean(profile.periodReminder);
            default: return boolean(profile.pillReminder);
            }
        });
        return ok && seen.all(int(keys.size()));
    }

    bool readEntry(DailyEntry &entry)
    {
        KeySet seen;
        const bool ok = object([&](std::string_view name) {
            if (name == "tags")
                return seen.add(0) && stringSet(entry.tags, &m_texts);
            if (name == "flow")
                return seen.add(1) && string(entry.flow, &m_texts);
            if (name == "note")
                return seen.add(2) && string(entry.note);
            return skipValue();
        });
        return ok && seen.all(3);
    }

    bool readJournal(Journal &journal)
    {
        static constexpr std::array<std::string_view, 7> keys{
            "schemaVersion", "onboarded", "profile", "periodDays", "observations", "excludedStarts", "favorites"};
        KeySet seen;
        journal.favorites.clear();
        const bool ok = object([&](std::string_view name) {
            const int key = keyIndex(name, keys);
            if (key < 0)
                return skipValue();
            if (!seen.add(key))
                return false;
            switch (key) {
            case 0: return integer(journal.schemaVersion);
            case 1: return boolean(journal.onboarded);
            case 2: return readProfile(journal.profile);
            case 3: return stringSet(journal.periodDays, nullptr);
            case 4: return observations(journal.observations);
            case 5: return stringSet(journal.excludedStarts, nullptr);
            default: return stringSet(journal.favorites, &m_texts);
            }
        });
        return ok && seen.all(int(keys.size()));
    }

    // The observations object: day keys (decoded in full, escapes included) to entries.
    bool observations(std::map<QString, DailyEntry> &out)
    {
        if (!take('{'))
            return false;
        if (take('}'))
            return true;
        while (true) {
            skipSpace();
            QString day;
            if (!string(day))
                return false;
            if (!take(':') || !peek('{'))
                return false;
            const auto before = out.size();
            const auto it = out.emplace_hint(out.end(), std::move(day), DailyEntry());
            if (out.size() == before)
                return false;  // a repeated day: the general reading keeps the last one
            if (!readEntry(it->second))
                return false;
            if (take(','))
                continue;
            return take('}');
        }
    }

    const char *m_p;
    const char *m_end;
    TextCache m_texts;
    std::u16string m_units;
};

} // namespace

std::optional<Journal> readJournalJson(QByteArrayView json)
{
    return Reader(json).journal();
}

} // namespace vessora::core
