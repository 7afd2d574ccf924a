/*
 * Decodes the journal's JSON bytes straight into a Journal in one forward pass, and answers
 * nothing whenever the document strays from the exact form it expects. DirectReader builds on
 * JsonByteReader's primitives. readJournal walks the top object, handing the profile to
 * readProfile and each observed day to readEntry, and skips unknown keys. A KeySet per record
 * makes a repeated key fail at once and a missing key fail at the record's end. One TextCache
 * serves the whole reading, so repeated short texts such as tags and flows are decoded once.
 */
#include "core/JournalJsonReader.h"

#include "core/Journal.h"
#include "core/JsonBytes.h"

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
        // The table never holds more than 48 entries, so a linear scan of the raw bytes is enough.
        for (int i = 0; i < m_count; ++i) {
            if (m_entries[size_t(i)].raw == raw)
                return &m_entries[size_t(i)].text;
        }
        return nullptr;
    }

    void add(std::string_view raw, const QString &text)
    {
        // Once 48 texts are stored, or when the raw bytes are longer than 32, nothing is added,
        // and find keeps answering nullptr for those bytes.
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
        // Each known key owns one bit of an unsigned, so key indexes must stay below 32; the
        // largest used here is 9.
        const unsigned bit = 1u << key;
        if (m_seen & bit)
            return false;
        m_seen |= bit;
        return true;
    }
    // True only when exactly the low `count` bits are set: for the profile's 10 keys, m_seen must
    // equal 1023.
    bool all(int count) const { return m_seen == (1u << count) - 1; }

private:
    unsigned m_seen = 0;
};

class DirectReader : public JsonByteReader {
public:
    // Texts come in whole: a lone surrogate (half of a character) reads as U+FFFD.
    explicit DirectReader(QByteArrayView json)
        : JsonByteReader(json)
    {
        m_replaceLoneSurrogates = true;
    }

    std::optional<Journal> journal()
    {
        Journal journal;
        if (!readJournal(journal))
            return std::nullopt;
        // After the top object only whitespace may follow; any other trailing byte rejects the
        // whole document.
        skipSpace();
        if (m_p != m_end)
            return std::nullopt;
        return journal;
    }

private:
    bool stringSet(std::set<QString> &out, TextCache *cache)
    {
        return array([&] {
            QString text;
            if (!string(text, cache))
                return false;
            // The end hint makes each insertion cheap when the array arrives sorted; an unsorted
            // array still reads correctly, and repeated members collapse into one.
            out.emplace_hint(out.end(), std::move(text));
            return true;
        });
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
        // A name's position in this array is its case number in the switch below, so the two
        // change together; the tenth name falls to default.
        static constexpr std::array<std::string_view, 10> keys{
            "cycleLength",    "periodLength",      "focus",          "hormonalContraception", "reminders",
            "reminderHour",   "reminderMinute",    "explicitReminders", "periodReminder",     "pillReminder"};
        KeySet seen;
        const bool ok = object([&](std::string_view name) {
            const int key = keyIndex(name, keys);
            // A name outside the list is skipped together with its value.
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
        // A profile missing any of the ten keys fails here even when every value read well.
        return ok && seen.all(int(keys.size()));
    }

    bool readEntry(DailyEntry &entry)
    {
        KeySet seen;
        const bool ok = object([&](std::string_view name) {
            // Bits 0 to 2 stand for tags, flow and note; each must appear exactly once.
            if (name == "tags")
                return seen.add(0) && stringSet(entry.tags, &m_texts);
            if (name == "flow")
                return seen.add(1) && string(entry.flow, &m_texts);
            // Notes are decoded without the cache, so one-off free text does not use up its 48
            // slots.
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
        // The sets are filled by insertion, so whatever the new Journal holds in favorites is
        // removed first and the result holds only the listed ones.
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
            // The day is inserted before its entry is read, so readEntry fills the map's own
            // DailyEntry in place; the end hint is cheap when days come sorted.
            const auto it = out.emplace_hint(out.end(), std::move(day), DailyEntry());
            if (out.size() == before)
                return false;  // a repeated day: the general reading keeps the last one
            if (!readEntry(it->second))
                return false;
            // After each entry only a comma or the closing brace may follow; a comma right before
            // '}' fails at the next string read.
            if (take(','))
                continue;
            return take('}');
        }
    }

    // Its views point into the json bytes, so it must not outlive them; it lives exactly as long
    // as this reader, which lives for one readJournalJson call.
    TextCache m_texts;
};

} // namespace

// The reader is a temporary, so its cache and its views into `json` end before the call returns.
std::optional<Journal> readJournalJson(QByteArrayView json)
{
    return DirectReader(json).journal();
}

} // namespace vessora::core
