/*
 * Loads, stores and clears the latest quiz record as compact JSON bytes under the one preference
 * kLatestRecordPreference. Loading accepts only a byte value that parses to a JSON object, then
 * leaves decoding to symptomQuizRecordFromJson. Storing first refuses a record whose evaluation
 * date is invalid or not finite in seconds; both writes return platform::storeKept's result.
 */
#include "packages/SymptomQuizStore.h"

#include "platform/Preferences.h"

#include <QJsonDocument>

#include <cmath>

namespace vessora::packages {

std::optional<SymptomQuizRecord> loadLatestSymptomQuizRecord(const platform::Preferences &preferences)
{
    const QVariant value = preferences.value(QString::fromLatin1(kLatestRecordPreference));
    // A value of any other type gives nothing.
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(value.toByteArray(), &error);
    // A parse error or a non-object document gives nothing and leaves the value where it is.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return symptomQuizRecordFromJson(document.object());
}

bool storeLatestSymptomQuizRecord(platform::Preferences &preferences, const SymptomQuizRecord &record)
{
    // A date outside the JSON number range cannot be written.
    if (!record.result.evaluatedAt.isValid()
        || !std::isfinite(secondsSinceReferenceDate(record.result.evaluatedAt)))
        return false;
    const QByteArray data = QJsonDocument(toJson(record)).toJson(QJsonDocument::Compact);
    return platform::storeKept(preferences, QString::fromLatin1(kLatestRecordPreference), data);
}

bool removeLatestSymptomQuizRecord(platform::Preferences &preferences)
{
    // Removal is stored as an empty QVariant under the same key.
    return platform::storeKept(preferences, QString::fromLatin1(kLatestRecordPreference), QVariant());
}

} // namespace vessora::packages
