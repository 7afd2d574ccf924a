#include "core/JournalJsonWriter.h"

#include "core/Journal.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace vessora::core {

namespace {

// Writes into one buffer that only grows by doubling; bytes are written through a plain pointer.
class Writer {
public:
    explicit Writer(qsizetype expected)
        : m_buffer(qMax<qsizetype>(expected, 64), Qt::Uninitialized)
        , m_data(m_buffer.data())
    {
    }

    QByteArray take()
    {
        m_buffer.truncate(m_length);
        return std::move(m_buffer);
    }

    void raw(std::string_view text)
    {
        char *out = reserve(qsizetype(text.size()));
        std::memcpy(out, text.data(), text.size());
        m_length += qsizetype(text.size());
    }
    void raw(char c)
    {
        *reserve(1) = c;
        ++m_length;
    }

    // "name": — names are plain ASCII and need no escaping.
    void key(std::string_view name)
    {
        char *out = reserve(qsizetype(name.size()) + 3);
        *out++ = '"';
        std::memcpy(out, name.data(), name.size());
        out += name.size();
        *out++ = '"';
        *out++ = ':';
        m_length += qsizetype(name.size()) + 3;
    }

    void integer(qint64 value)
    {
        char *out = reserve(24);
        m_length += std::to_chars(out, out + 24, value).ptr - out;
    }
    void boolean(bool value) { raw(value ? std::string_view("true") : std::string_view("false")); }

    // A JSON string as Qt's JSON writer makes it: the control characters, '"' and '\' escaped,
    // everything else as UTF-8, except lone surrogates, which are kept as \uXXXX escapes.
    void string(const QString &text)
    {
        static const char hex[] = "0123456789abcdef";
        const auto *units = reinterpret_cast<const char16_t *>(text.constData());
        const qsizetype n = text.size();
        char *const start = reserve(2 + 6 * n);  // the most the text can take once escaped
        char *out = start;
        const auto escape = [&](char16_t u) {
            *out++ = '\\';
            *out++ = 'u';
            *out++ = hex[(u >> 12) & 0xf];
            *out++ = hex[(u >> 8) & 0xf];
            *out++ = hex[(u >> 4) & 0xf];
            *out++ = hex[u & 0xf];
        };
        *out++ = '"';
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = units[i];
            if (u < 0x80) {
                if (u >= 0x20 && u != '"' && u != '\\') {
                    *out++ = char(u);
                    continue;
                }
                switch (u) {
                case '"': *out++ = '\\'; *out++ = '"'; break;
                case '\\': *out++ = '\\'; *out++ = '\\'; break;
                case '\b': *out++ = '\\'; *out++ = 'b'; break;
                case '\f': *out++ = '\\'; *out++ = 'f'; break;
                case '\n': *out++ = '\\'; *out++ = 'n'; break;
                case '\r': *out++ = '\\'; *out++ = 'r'; break;
                case '\t': *out++ = '\\'; *out++ = 't'; break;
                default: escape(u);
                }
            } else if (u < 0x800) {
                *out++ = char(0xc0 | (u >> 6));
                *out++ = char(0x80 | (u & 0x3f));
            } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
                const char32_t c = QChar::surrogateToUcs4(u, units[++i]);
                *out++ = char(0xf0 | (c >> 18));
                *out++ = char(0x80 | ((c >> 12) & 0x3f));
                *out++ = char(0x80 | ((c >> 6) & 0x3f));
                *out++ = char(0x80 | (c & 0x3f));
            } else if (QChar::isSurrogate(u)) {
                escape(u);
            } else {
                *out++ = char(0xe0 | (u >> 12));
                *out++ = char(0x80 | ((u >> 6) & 0x3f));
                *out++ = char(0x80 | (u & 0x3f));
            }
        }
        *out++ = '"';
        m_length += out - start;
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
    // Room for `extra` more bytes; answers where they go.
    char *reserve(qsizetype extra)
    {
        if (m_length + extra > m_buffer.size()) {
            m_buffer.resize(qMax(m_buffer.size() * 2, m_length + extra));
            m_data = m_buffer.data();
        }
        return m_data + m_length;
    }

    QByteArray m_buffer;
    char *m_data;
    qsizetype m_length = 0;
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

void writeEntry(Writer &w, const DailyEntry &e)
{
    w.raw('{');
    w.key("flow");
    w.string(e.flow);
    w.raw(',');
    w.key("note");
    w.string(e.note);
    w.raw(',');
    w.key("tags");
    w.array(e.tags);
    w.raw('}');
}

} // namespace

QByteArray writeJournalJson(const Journal &journal)
{
    // Roughly what a day's observation takes, so the buffer grows rarely.
    Writer w(512 + qsizetype(journal.observations.size()) * 80 + qsizetype(journal.periodDays.size()) * 14);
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
