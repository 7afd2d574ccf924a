#pragma once

#include "core/Cycles.h"
#include "core/DayKey.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace vessora::core {

// Sets and maps are ordered so that the JSON form is byte-for-byte stable.
using DayKeySet = std::set<QString>;
using TagSet = std::set<QString>;

// Cycle settings and reminder preferences.
struct Profile {
    qint64 cycleLength = 28;
    qint64 periodLength = 5;
    QString focus = QStringLiteral("Track cycles");
    bool hormonalContraception = false;
    bool reminders = false;
    qint64 reminderHour = 20;
    qint64 reminderMinute = 0;
    bool explicitReminders = false;
    bool periodReminder = false;
    bool pillReminder = false;

    friend bool operator==(const Profile &, const Profile &) = default;

    // Every key is required with its JSON type; other keys are ignored.
    static std::optional<Profile> fromJsonObject(const QJsonObject &object, QString *error = nullptr);
};

// One day's observation.
struct DailyEntry {
    TagSet tags;
    QString flow = QStringLiteral("None"); // "None", "Spotting", "Light", "Medium", "Heavy"
    QString note;

    // No tags, flow exactly "None" and a note that is blank once trimmed.
    bool isEmpty() const;

    friend bool operator==(const DailyEntry &, const DailyEntry &) = default;

    static std::optional<DailyEntry> fromJsonObject(const QJsonObject &object, QString *error = nullptr);
};

// The whole private journal. A default-constructed journal is the journal of a first start.
struct Journal {
    qint64 schemaVersion = 1;
    bool onboarded = false;
    Profile profile;
    DayKeySet periodDays;
    std::map<QString, DailyEntry> observations;
    DayKeySet excludedStarts;
    TagSet favorites = {QStringLiteral("Cramps"), QStringLiteral("Bloating"), QStringLiteral("Headache"),
                        QStringLiteral("Calm")};

    static Journal defaultValue() { return Journal(); }

    // Every field. The small ones first, then the sets and maps by size and from their last
    // element back: the days a change touches are nearly always the latest ones, so a change is
    // usually told from the journal before it in a few steps, whatever its length.
    friend bool operator==(const Journal &, const Journal &);

    // Compact JSON with every key; sets as sorted arrays.
    QByteArray toJson() const;
    // Strict reading: every key of every record must be present with its JSON type (no nulls);
    // keys the records do not have are ignored. Any fault rejects the whole journal; `error`
    // then says what was wrong. The schema version is not checked here.
    static std::optional<Journal> fromJson(const QByteArray &json, QString *error = nullptr);
    // The same reading through a QJsonDocument. fromJson reads the bytes directly and comes here
    // only for a document its direct reader leaves (a fault, or a form the writer never makes),
    // so the verdict and the error text are always this reading's.
    static std::optional<Journal> fromJsonDocument(const QByteArray &json, QString *error = nullptr);
    static std::optional<Journal> fromJsonObject(const QJsonObject &object, QString *error = nullptr);

    // The cycles of the period days, oldest first. Keys that do not parse are skipped.
    std::vector<Cycle> cycles(const Calendar &calendar = Calendar()) const;
    // The next-period forecast as seen at `now`, or nothing when no period day lies on or
    // before the day of `now`.
    std::optional<Forecast> forecast(const QDateTime &now, const Calendar &calendar = Calendar()) const;
};

// The quick check-in toggle of a tag on a day: removes the tag when the day has it, otherwise adds
// it (a "Pill " tag first removes the day's other "Pill " tags). An entry left empty is removed.
void toggleObservationTag(Journal &journal, const QString &dayKey, const QString &tag);

} // namespace vessora::core
