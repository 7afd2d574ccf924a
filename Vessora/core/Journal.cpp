/*
 * Reads JSON back into a Journal through a strict Reader. The Reader keeps only the first fault,
 * tagged with the record it was reading, and makes every later read a no-op that returns a
 * default. fromJson tries the direct byte reader first and falls back to QJsonDocument parsing,
 * which then decides acceptance and supplies the error text. Each nested profile or daily entry
 * gets its own Reader writing into the same error string. toggleObservationTag edits one day's
 * entry on a copy and drops the day once that entry is empty.
 */
#include "core/Journal.h"
#include "core/Characters.h"
#include "core/JournalJsonReader.h"
#include "core/JournalJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>

namespace vessora::core {

namespace {

// Strict field readers: the key must be present with the expected JSON type.
class Reader {
public:
    Reader(const QJsonObject &object, QString *error, QString record)
        : m_object(object)
        , m_error(error)
        , m_record(std::move(record))
    {
    }

    bool ok() const { return m_ok; }

    // After the first fault every lookup returns at once, so the message stays that of the first
    // missing or mistyped key.
    QJsonValue field(QLatin1StringView key)
    {
        if (!m_ok)
            return {};
        const auto it = m_object.constFind(key);
        if (it == m_object.constEnd()) {
            fail(QStringLiteral("missing key \"%1\"").arg(key));
            return {};
        }
        return it.value();
    }

    qint64 integer(QLatin1StringView key)
    {
        const QJsonValue value = field(key);
        if (!m_ok)
            return 0;
        // A whole number that fits in 64 bits: both defaults agree only when it converts.
        const qint64 a = value.toInteger(0);
        // For example, 28 gives 28 both times, while 28.5 gives 0 and 1 and fails; a string or
        // null fails the isDouble test.
        const qint64 b = value.toInteger(1);
        if (!value.isDouble() || a != b) {
            fail(QStringLiteral("\"%1\" is not an integer").arg(key));
            return 0;
        }
        return a;
    }

    bool boolean(QLatin1StringView key)
    {
        const QJsonValue value = field(key);
        if (m_ok && !value.isBool())
            fail(QStringLiteral("\"%1\" is not a boolean").arg(key));
        // A failed read yields false, as integer gives 0 and string gives empty text; the caller
        // discards the whole record through ok().
        return m_ok && value.toBool();
    }

    QString string(QLatin1StringView key)
    {
        const QJsonValue value = field(key);
        if (m_ok && !value.isString())
            fail(QStringLiteral("\"%1\" is not a string").arg(key));
        // Text is passed through withoutLoneSurrogates before use, and the same holds for set
        // members and observation keys.
        return m_ok ? withoutLoneSurrogates(value.toString()) : QString();
    }

    std::set<QString> stringSet(QLatin1StringView key)
    {
        std::set<QString> result;
        const QJsonValue value = field(key);
        if (!m_ok)
            return result;
        if (!value.isArray()) {
            fail(QStringLiteral("\"%1\" is not an array").arg(key));
            return result;
        }
        const QJsonArray array = value.toArray();
        for (const QJsonValue member : array) {
            if (!member.isString()) {
                fail(QStringLiteral("\"%1\" has a member that is not a string").arg(key));
                // One bad member discards the members read so far.
                return {};
            }
            // Duplicates collapse, so ["a","a"] reads as one member, and the set is sorted
            // whatever the array order.
            result.insert(withoutLoneSurrogates(member.toString()));
        }
        return result;
    }

    QJsonObject object(QLatin1StringView key)
    {
        const QJsonValue value = field(key);
        if (m_ok && !value.isObject())
            fail(QStringLiteral("\"%1\" is not an object").arg(key));
        return m_ok ? value.toObject() : QJsonObject();
    }

    void fail(const QString &message)
    {
        // Only the first fault writes the message; with a null error pointer the failure is still
        // recorded in m_ok.
        if (m_ok && m_error)
            *m_error = m_record + QStringLiteral(": ") + message;
        m_ok = false;
    }

private:
    // Held by reference, so a Reader must not outlive the object it is given.
    const QJsonObject &m_object;
    QString *m_error;
    QString m_record;
    bool m_ok = true;
};

} // namespace

// Profile

std::optional<Profile> Profile::fromJsonObject(const QJsonObject &object, QString *error)
{
    // Every field is read even after a fault, each read then a no-op, and ok() is checked once at
    // the end.
    Reader read(object, error, QStringLiteral("profile"));
    Profile profile;
    profile.cycleLength = read.integer(QLatin1StringView("cycleLength"));
    profile.periodLength = read.integer(QLatin1StringView("periodLength"));
    profile.focus = read.string(QLatin1StringView("focus"));
    profile.hormonalContraception = read.boolean(QLatin1StringView("hormonalContraception"));
    profile.reminders = read.boolean(QLatin1StringView("reminders"));
    profile.reminderHour = read.integer(QLatin1StringView("reminderHour"));
    profile.reminderMinute = read.integer(QLatin1StringView("reminderMinute"));
    profile.explicitReminders = read.boolean(QLatin1StringView("explicitReminders"));
    profile.periodReminder = read.boolean(QLatin1StringView("periodReminder"));
    profile.pillReminder = read.boolean(QLatin1StringView("pillReminder"));
    if (!read.ok())
        return std::nullopt;
    return profile;
}

// DailyEntry

bool DailyEntry::isEmpty() const
{
    // Flow must be exactly "None", so a lowercase none is not empty; a note of spaces only counts
    // as blank.
    return tags.empty() && flow == u"None" && note.trimmed().isEmpty();
}

std::optional<DailyEntry> DailyEntry::fromJsonObject(const QJsonObject &object, QString *error)
{
    Reader read(object, error, QStringLiteral("daily entry"));
    DailyEntry entry;
    entry.tags = read.stringSet(QLatin1StringView("tags"));
    entry.flow = read.string(QLatin1StringView("flow"));
    entry.note = read.string(QLatin1StringView("note"));
    if (!read.ok())
        return std::nullopt;
    return entry;
}

// Journal

namespace {

template <typename Ordered>
bool sameFromTheLast(const Ordered &a, const Ordered &b)
{
    // Sizes are compared first, so std::equal can walk b with only its beginning iterator; walking
    // in reverse meets the latest keys first.
    return a.size() == b.size() && std::equal(a.rbegin(), a.rend(), b.rbegin());
}

} // namespace

bool operator==(const Journal &a, const Journal &b)
{
    // Bound by name so that a field added to the journal cannot be left out here.
    const auto &[version, onboarded, profile, periodDays, observations, excludedStarts, favorites] = a;
    return version == b.schemaVersion && onboarded == b.onboarded && profile == b.profile
        && periodDays.size() == b.periodDays.size() && observations.size() == b.observations.size()
        && excludedStarts.size() == b.excludedStarts.size() && favorites.size() == b.favorites.size()
        && sameFromTheLast(favorites, b.favorites) && sameFromTheLast(excludedStarts, b.excludedStarts)
        && sameFromTheLast(periodDays, b.periodDays) && sameFromTheLast(observations, b.observations);
}

QByteArray Journal::toJson() const
{
    return writeJournalJson(*this);
}

std::optional<Journal> Journal::fromJsonObject(const QJsonObject &object, QString *error)
{
    Reader read(object, error, QStringLiteral("journal"));
    Journal journal;
    journal.schemaVersion = read.integer(QLatin1StringView("schemaVersion"));
    journal.onboarded = read.boolean(QLatin1StringView("onboarded"));
    const QJsonObject profileObject = read.object(QLatin1StringView("profile"));
    if (read.ok()) {
        // The nested reader writes its own "profile: …" message into error while the outer reader
        // stays ok, so this early return is what stops the read.
        auto profile = Profile::fromJsonObject(profileObject, error);
        if (!profile)
            return std::nullopt;
        journal.profile = std::move(*profile);
    }
    journal.periodDays = read.stringSet(QLatin1StringView("periodDays"));
    const QJsonObject entries = read.object(QLatin1StringView("observations"));
    if (read.ok()) {
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            if (!it.value().isObject()) {
                // fail and break leave the loop, and the final ok() check turns this into a
                // rejection with the observation's key in the message.
                read.fail(QStringLiteral("observation \"%1\" is not an object").arg(it.key()));
                break;
            }
            auto entry = DailyEntry::fromJsonObject(it.value().toObject(), error);
            if (!entry)
                return std::nullopt;
            // Keys are cleaned like values; should two keys come out the same, emplace keeps the
            // first entry.
            journal.observations.emplace(withoutLoneSurrogates(it.key()), std::move(*entry));
        }
    }
    journal.excludedStarts = read.stringSet(QLatin1StringView("excludedStarts"));
    journal.favorites = read.stringSet(QLatin1StringView("favorites"));
    if (!read.ok())
        return std::nullopt;
    return journal;
}

std::optional<Journal> Journal::fromJson(const QByteArray &json, QString *error)
{
    // The direct reader takes every journal the writer makes; anything else, faulty or merely
    // unusual, is decided and named by the document reading.
    if (auto journal = readJournalJson(json))
        return journal;
    // Reached only when the direct reader gives nothing, so error is left untouched whenever the
    // direct read succeeds.
    return fromJsonDocument(json, error);
}

std::optional<Journal> Journal::fromJsonDocument(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // For example, truncated bytes give "journal: " plus Qt's parse message, and valid JSON that
    // is an array or a number fails the object test below.
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("journal: ") + parseError.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("journal: not a JSON object");
        return std::nullopt;
    }
    return fromJsonObject(document.object(), error);
}

// Quick check-in

void toggleObservationTag(Journal &journal, const QString &dayKey, const QString &tag)
{
    // Works on a copy, a default entry for a new day, so the map is written once, by
    // insert_or_assign or by erase.
    DailyEntry entry;
    if (const auto it = journal.observations.find(dayKey); it != journal.observations.end())
        entry = it->second;

    // erase returns 0 when the tag was absent, which selects adding. For example, a day with "Pill
    // A" toggled with "Pill B" loses "Pill A" and gains "Pill B", and toggling "Pill B" again
    // leaves no Pill tag.
    if (entry.tags.erase(tag) == 0) {
        static const QString pillPrefix = QStringLiteral("Pill ");
        if (tag.startsWith(pillPrefix))
            std::erase_if(entry.tags, [](const QString &t) { return t.startsWith(pillPrefix); });
        entry.tags.insert(tag);
    }

    // Dropping emptied days keeps observations free of entries that isEmpty() reports empty, such
    // as a day whose only tag was removed while its flow is None and its note blank.
    if (entry.isEmpty())
        journal.observations.erase(dayKey);
    else
        journal.observations.insert_or_assign(dayKey, std::move(entry));
}

} // namespace vessora::core
