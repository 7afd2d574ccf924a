#pragma once

// JSON text written and read straight between bytes and records, without a QJsonDocument in
// between, for the stores whose files are large enough that the document costs more than the
// work itself (the journal, the clinic mock store). The writer makes exactly the text Qt's JSON
// writer makes for the same values; the reader accepts only a strict part of what Qt's reading
// accepts, so its users can leave anything else to that reading.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vessora::core {

// Writes into one buffer that grows by doubling. Bytes go out through a char8_t cursor: unlike
// char, char8_t stores cannot alias the writer's own fields, so the compiler keeps the cursor in
// a register instead of reloading it after every byte.
//
// The writing functions are forced inline, with only the buffer's growth out of line: the
// encoders call them for every value of files of hundreds of kilobytes, and as ordinary inline
// functions shared by several libraries the compiler left them as calls (a call and a room check
// per string, a third of a journal's encoding time).
class JsonByteWriter {
public:
    // `before` bytes are left free ahead of the JSON, `after` bytes behind it.
    JsonByteWriter(qsizetype expected, qsizetype before = 0, qsizetype after = 0)
        : m_buffer(before + qMax<qsizetype>(expected, 64) + after, Qt::Uninitialized)
        , m_before(before)
        , m_after(after)
    {
        m_out = base() + before;
        m_end = base() + m_buffer.size() - after;
    }

    QByteArray take()
    {
        m_buffer.truncate(qsizetype(m_out - base()) + m_after);
        return std::move(m_buffer);
    }

    Q_ALWAYS_INLINE void raw(std::string_view text)
    {
        reserve(qsizetype(text.size()));
        std::memcpy(m_out, text.data(), text.size());
        m_out += text.size();
    }
    Q_ALWAYS_INLINE void raw(char c)
    {
        reserve(1);
        *m_out++ = char8_t(c);
    }

    // "name": — names are plain ASCII and need no escaping.
    Q_ALWAYS_INLINE void key(std::string_view name)
    {
        reserve(qsizetype(name.size()) + 3);
        *m_out++ = u8'"';
        std::memcpy(m_out, name.data(), name.size());
        m_out += name.size();
        *m_out++ = u8'"';
        *m_out++ = u8':';
    }

    Q_ALWAYS_INLINE void integer(qint64 value)
    {
        reserve(24);
        char *out = reinterpret_cast<char *>(m_out);
        m_out += std::to_chars(out, out + 24, value).ptr - out;
    }
    Q_ALWAYS_INLINE void boolean(bool value) { raw(value ? std::string_view("true") : std::string_view("false")); }

    // With this, a lone surrogate (half of a pair, without its other half) is written as U+FFFD,
    // the replacement character, instead of as Qt's JSON writer writes it.
    void replaceLoneSurrogates() { m_replaceLoneSurrogates = true; }

    // A JSON string as Qt's JSON writer makes it: the control characters, '"' and '\' escaped,
    // everything else as UTF-8, except lone surrogates, which are kept as \uXXXX escapes (or
    // replaced, see above).
    Q_ALWAYS_INLINE void string(const QString &text)
    {
        const auto *units = reinterpret_cast<const char16_t *>(text.constData());
        const qsizetype n = text.size();
        reserve(2 + 6 * n);  // the most the text can take once escaped
        char8_t *out = m_out;
        *out++ = u8'"';
        // Printable ASCII other than '"' and '\' is copied as it is, eight units at a time where
        // the processor allows (then four); the rest of the text goes unit by unit.
        qsizetype i = 0;
#if defined(__SSE2__)
        const __m128i space = _mm_set1_epi8(0x20);
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        for (; i + 8 <= n; i += 8) {
            const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
            // Units above 0xff saturate to 0xff, which reads as negative like every byte >= 0x80.
            const __m128i bytes = _mm_packus_epi16(wide, wide);
            const __m128i special = _mm_or_si128(_mm_cmplt_epi8(bytes, space),
                                                 _mm_or_si128(_mm_cmpeq_epi8(bytes, quote),
                                                              _mm_cmpeq_epi8(bytes, backslash)));
            if ((_mm_movemask_epi8(special) & 0xff) != 0)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out), bytes);
            out += 8;
        }
        // Most tags and flows are shorter than eight: four at a time too.
        if (i + 4 <= n) {
            const __m128i wide = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(units + i));
            const __m128i bytes = _mm_packus_epi16(wide, wide);
            const __m128i special = _mm_or_si128(_mm_cmplt_epi8(bytes, space),
                                                 _mm_or_si128(_mm_cmpeq_epi8(bytes, quote),
                                                              _mm_cmpeq_epi8(bytes, backslash)));
            if ((_mm_movemask_epi8(special) & 0xf) == 0) {
                const int four = _mm_cvtsi128_si32(bytes);
                std::memcpy(out, &four, 4);
                out += 4;
                i += 4;
            }
        }
#endif
        for (; i < n; ++i) {
            const char16_t u = units[i];
            if (u >= 0x20 && u < 0x80 && u != '"' && u != '\\') {
                *out++ = char8_t(u);
                continue;
            }
            out = special(units, i, n, out, m_replaceLoneSurrogates);
        }
        *out++ = u8'"';
        m_out = out;
    }

    // A line break, then four spaces per level (indented text, as QJsonDocument indents it).
    void newLine(int level)
    {
        const qsizetype n = 1 + 4 * qsizetype(level);
        reserve(n);
        *m_out = u8'\n';
        std::memset(m_out + 1, ' ', size_t(n - 1));
        m_out += n;
    }
    // Four spaces per level.
    void indent(int level)
    {
        const qsizetype n = 4 * qsizetype(level);
        reserve(n);
        std::memset(m_out, ' ', size_t(n));
        m_out += n;
    }

    // A JSON array of the texts, in their order.
    template<typename Set>
    void array(const Set &set)
    {
        raw('[');
        bool first = true;
        for (const QString &item : set) {
            if (!first)
                raw(',');
            first = false;
            string(item);
        }
        raw(']');
    }

private:
    // One unit (or surrogate pair, advancing i) that is not plain printable ASCII.
    Q_NEVER_INLINE static char8_t *special(const char16_t *units, qsizetype &i, qsizetype n, char8_t *out,
                                           bool replaceLoneSurrogates)
    {
        static const char hex[] = "0123456789abcdef";
        const char16_t u = units[i];
        const auto escape = [&](char16_t v) {
            *out++ = u8'\\';
            *out++ = u8'u';
            *out++ = char8_t(hex[(v >> 12) & 0xf]);
            *out++ = char8_t(hex[(v >> 8) & 0xf]);
            *out++ = char8_t(hex[(v >> 4) & 0xf]);
            *out++ = char8_t(hex[v & 0xf]);
        };
        if (u < 0x80) {
            *out++ = u8'\\';
            switch (u) {
            case '"': *out++ = u8'"'; break;
            case '\\': *out++ = u8'\\'; break;
            case '\b': *out++ = u8'b'; break;
            case '\f': *out++ = u8'f'; break;
            case '\n': *out++ = u8'n'; break;
            case '\r': *out++ = u8'r'; break;
            case '\t': *out++ = u8't'; break;
            default: --out; escape(u);
            }
        } else if (u < 0x800) {
            *out++ = char8_t(0xc0 | (u >> 6));
            *out++ = char8_t(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t c = QChar::surrogateToUcs4(u, units[++i]);
            *out++ = char8_t(0xf0 | (c >> 18));
            *out++ = char8_t(0x80 | ((c >> 12) & 0x3f));
            *out++ = char8_t(0x80 | ((c >> 6) & 0x3f));
            *out++ = char8_t(0x80 | (c & 0x3f));
        } else if (QChar::isSurrogate(u) && replaceLoneSurrogates) {
            *out++ = char8_t(0xef);
            *out++ = char8_t(0xbf);
            *out++ = char8_t(0xbd);
        } else if (QChar::isSurrogate(u)) {
            escape(u);
        } else {
            *out++ = char8_t(0xe0 | (u >> 12));
            *out++ = char8_t(0x80 | ((u >> 6) & 0x3f));
            *out++ = char8_t(0x80 | (u & 0x3f));
        }
        return out;
    }

    char8_t *base() { return reinterpret_cast<char8_t *>(m_buffer.data()); }

    // Room for `extra` more bytes at the cursor.
    Q_ALWAYS_INLINE void reserve(qsizetype extra)
    {
        if (m_end - m_out < extra) [[unlikely]]
            grow(extra);
    }
    Q_NEVER_INLINE void grow(qsizetype extra)
    {
        const qsizetype used = qsizetype(m_out - base());
        const qsizetype json = used - m_before;
        m_buffer.resize(m_before + qMax(json * 2, json + extra) + m_after);
        m_out = base() + used;
        m_end = base() + m_buffer.size() - m_after;
    }

    QByteArray m_buffer;
    qsizetype m_before;
    qsizetype m_after;
    char8_t *m_out;
    char8_t *m_end;
    bool m_replaceLoneSurrogates = false;
};

// The cache of JsonByteReader::string when there is none.
struct NoTextCache {
    const QString *find(std::string_view) const { return nullptr; }
    void add(std::string_view, const QString &) {}
};

// The structure and values of JSON text, read at a cursor that moves forward; every read answers
// false at the first byte it does not accept. Readers of records derive from it.
class JsonByteReader {
public:
    explicit JsonByteReader(QByteArrayView json)
        : m_p(json.data())
        , m_end(json.data() + json.size())
    {
    }

protected:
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
    // must read). Key names with escapes are left to the general reading; their bytes must be
    // well-formed UTF-8, as in any string.
    template<typename Member>
    bool object(Member &&member)
    {
        if (!take('{'))
            return false;
        return members('}', [&] {
            if (!take('"'))
                return false;
            const char *start = m_p;
            while (m_p < m_end && *m_p != '"' && *m_p != '\\' && static_cast<unsigned char>(*m_p) >= 0x20) {
                if (static_cast<unsigned char>(*m_p) < 0x80) {
                    ++m_p;
                    continue;
                }
                char32_t ignored;
                const int length = utf8(m_p, ignored);
                if (length == 0)
                    return false;
                m_p += length;
            }
            if (m_p >= m_end || *m_p != '"')
                return false;
            const std::string_view name(start, size_t(m_p - start));
            ++m_p;
            if (!take(':'))
                return false;
            skipSpace();
            return member(name);
        });
    }

    // Reads an array whose '[' is next, calling `item()` before each member.
    template<typename Item>
    bool array(Item &&item)
    {
        if (!take('['))
            return false;
        return members(']', [&] {
            skipSpace();
            return item();
        });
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
        // Digits past the 18th are only counted: adding them in could overflow.
        for (; p < m_end && *p >= '0' && *p <= '9'; ++p) {
            if (p - digits < 18)
                value = value * 10 + (*p - '0');
        }
        const auto count = p - digits;
        if (count == 0 || count > 18 || (count > 1 && *digits == '0'))
            return false;
        if (p < m_end && (*p == '.' || *p == 'e' || *p == 'E'))
            return false;
        m_p = p;
        out = negative ? -value : value;
        return true;
    }

    // A string whose opening '"' is next, decoded into `out`; with a cache (find(raw) giving a
    // known text or nullptr, add(raw, text)), strings are shared through it.
    template<class Cache = NoTextCache>
    bool string(QString &out, Cache *cache = nullptr)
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

    // Decodes the checked bytes of a string (without its quotes) into UTF-16; with
    // m_replaceLoneSurrogates, a \uXXXX escape of a lone surrogate reads as U+FFFD.
    bool decode(std::string_view raw, QString &out)
    {
        m_units.clear();
        bool escapedSurrogate = false;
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
                    escapedSurrogate = escapedSurrogate || QChar::isSurrogate(unit);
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
        if (escapedSurrogate && m_replaceLoneSurrogates) {
            for (size_t i = 0; i < m_units.size(); ++i) {
                if (QChar::isHighSurrogate(m_units[i]) && i + 1 < m_units.size() && QChar::isLowSurrogate(m_units[i + 1]))
                    ++i;
                else if (QChar::isSurrogate(m_units[i]))
                    m_units[i] = QChar::ReplacementCharacter;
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
    // After an opening bracket: reads `each` member, separated by commas, up to `close`.
    template<typename Each>
    bool members(char close, Each &&each)
    {
        if (take(close))
            return true;
        while (true) {
            if (!each())
                return false;
            if (!take(','))
                return take(close);
        }
    }

    const char *m_p;
    const char *m_end;
    std::u16string m_units; // decoding room, reused
    bool m_replaceLoneSurrogates = false;
};

} // namespace vessora::core
