#include "core/JournalJsonWriter.h"

#include "core/Journal.h"

#include <charconv>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vessora::core {

namespace {

// Writes into one buffer that grows by doubling. Bytes go out through a char8_t cursor: unlike
// char, char8_t stores cannot alias the writer's own fields, so the compiler keeps the cursor in
// a register instead of reloading it after every byte.
class Writer {
public:
    // `before` bytes are left free ahead of the JSON, `after` bytes behind it.
    Writer(qsizetype expected, qsizetype before, qsizetype after)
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

    void raw(std::string_view text)
    {
        reserve(qsizetype(text.size()));
        std::memcpy(m_out, text.data(), text.size());
        m_out += text.size();
    }
    void raw(char c)
    {
        reserve(1);
        *m_out++ = char8_t(c);
    }

    // "name": — names are plain ASCII and need no escaping.
    void key(std::string_view name)
    {
        reserve(qsizetype(name.size()) + 3);
        *m_out++ = u8'"';
        std::memcpy(m_out, name.data(), name.size());
        m_out += name.size();
        *m_out++ = u8'"';
        *m_out++ = u8':';
    }

    void integer(qint64 value)
    {
        reserve(24);
        char *out = reinterpret_cast<char *>(m_out);
        m_out += std::to_chars(out, out + 24, value).ptr - out;
    }
    void boolean(bool value) { raw(value ? std::string_view("true") : std::string_view("false")); }

    // A JSON string as Qt's JSON writer makes it: the control characters, '"' and '\' escaped,
    // everything else as UTF-8, except lone surrogates, which are kept as \uXXXX escapes.
    void string(const QString &text)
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
            out = special(units, i, n, out);
        }
        *out++ = u8'"';
        m_out = out;
    }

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
    static char8_t *special(const char16_t *units, qsizetype &i, qsizetype n, char8_t *out)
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
    void reserve(qsizetype extra)
    {
        if (m_end - m_out >= extra)
            return;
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
};

void writeProfile(Writer &w, const Profile &p)
{
    w.raw('{');
    w.key("cycleLength");
    w.integer(p.cycleLength);
    w.raw(',');
    w.key("explicitReminders");
    w.boolean(p.explicitReminders);
    w.raw(',');
    w.key("focus");
    w.string(p.focus);
    w.raw(',');
    w.key("hormonalContraception");
    w.boolean(p.hormonalContraception);
    w.raw(',');
    w.key("periodLength");
    w.integer(p.periodLength);
    w.raw(',');
    w.key("periodReminder");
    w.boolean(p.periodReminder);
    w.raw(',');
    w.key("pillReminder");
    w.boolean(p.pillReminder);
    w.raw(',');
    w.key("reminderHour");
    w.integer(p.reminderHour);
    w.raw(',');
    w.key("reminderMinute");
    w.integer(p.reminderMinute);
    w.raw(',');
    w.key("reminders");
    w.boolean(p.reminders);
    w.raw('}');
}

// Written for every observed day, so the fixed text between the values goes out in one piece.
void writeEntry(Writer &w, const DailyEntry &e)
{
    w.raw(R"({"flow":)");
    w.string(e.flow);
    w.raw(R"(,"note":)");
    w.string(e.note);
    w.raw(R"(,"tags":[)");
    bool first = true;
    for (const QString &tag : e.tags) {
        if (!first)
            w.raw(',');
        first = false;
        w.string(tag);
    }
    w.raw("]}");
}

} // namespace

QByteArray writeJournalJson(const Journal &journal, qsizetype before, qsizetype after)
{
    // Roughly what a day's observation takes, so the buffer grows rarely.
    Writer w(512 + qsizetype(journal.observations.size()) * 80 + qsizetype(journal.periodDays.size()) * 14, before,
             after);
    // Keys in the same order as Journal::toJson() writes them.
    w.raw('{');
    w.key("excludedStarts");
    w.array(journal.excludedStarts);
    w.raw(',');
    w.key("favorites");
    w.array(journal.favorites);
    w.raw(',');
    w.key("observations");
    w.raw('{');
    bool first = true;
    for (const auto &[day, entry] : journal.observations) {
        if (!first)
            w.raw(',');
        first = false;
        w.string(day);
        w.raw(':');
        writeEntry(w, entry);
    }
    w.raw('}');
    w.raw(',');
    w.key("onboarded");
    w.boolean(journal.onboarded);
    w.raw(',');
    w.key("periodDays");
    w.array(journal.periodDays);
    w.raw(',');
    w.key("profile");
    writeProfile(w, journal.profile);
    w.raw(',');
    w.key("schemaVersion");
    w.integer(journal.schemaVersion);
    w.raw('}');
    return w.take();
}

} // namespace vessora::core
