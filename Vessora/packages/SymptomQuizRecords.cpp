/*
 * Stores a quiz record as JSON, with enums as raw text, sets as arrays and the date as seconds
 * from a fixed UTC date. Decoding is strict: it rebuilds each field and drops the whole record at
 * the first missing, mistyped or unknown value. Label keys and raw values come from the EnumInfo
 * tables through the clinic helpers.
 */
#include "packages/SymptomQuizRecords.h"

#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace vessora::packages {

using clinic::enumLabelKey;
using clinic::fromRawValue;
using clinic::rawValue;

SymptomQuizSubmission defaultSubmission()
{
    // Every field takes its member initialiser, so the defaults live in the struct itself.
    return SymptomQuizSubmission{};
}

QString labelKey(QuizStage value) { return enumLabelKey(value); }
QString labelKey(QuizFeeling value) { return enumLabelKey(value); }
QString labelKey(QuizSymptom value) { return enumLabelKey(value); }
QString labelKey(QuizSeverity value) { return enumLabelKey(value); }
QString labelKey(QuizDuration value) { return enumLabelKey(value); }
QString labelKey(QuizRedFlag value) { return enumLabelKey(value); }

namespace {

const QDateTime &referenceDate()
{
    // Built once on first use; both date conversions measure from this same value.
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}

template<class E>
QJsonArray encodeSet(const QSet<E> &values)
{
    // Sorted by declaration order so equal sets write equal bytes.
    QList<E> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    QJsonArray out;
    // Each case is written as its raw text, so the array holds strings, not numbers.
    for (E value : sorted)
        out.append(rawValue(value));
    return out;
}

QJsonArray encodeList(const QStringList &values)
{
    QJsonArray out;
    for (const QString &value : values)
        out.append(value);
    return out;
}

template<class E>
bool decodeEnum(const QJsonObject &object, const char *key, E &out)
{
    // A missing key yields an undefined value, so missing and mistyped fields fail alike; out is
    // written only on success.
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return false;
    const std::optional<E> parsed = fromRawValue<E>(value.toString());
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

template<class E>
bool decodeSet(const QJsonObject &object, const char *key, QSet<E> &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isArray())
        return false;
    // A failure partway leaves out partly filled, but the caller then drops the whole record;
    // repeated elements collapse on insert.
    out.clear();
    for (const QJsonValue &element : value.toArray()) {
        if (!element.isString())
            return false;
        const std::optional<E> parsed = fromRawValue<E>(element.toString());
        if (!parsed)
            return false;
        out.insert(*parsed);
    }
    return true;
}

bool decodeString(const QJsonObject &object, const char *key, QString &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

bool decodeStringList(const QJsonObject &object, const char *key, QStringList &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isArray())
        return false;
    out.clear();
    for (const QJsonValue &element : value.toArray()) {
        if (!element.isString())
            return false;
        out.append(element.toString());
    }
    return true;
}

} // namespace

double secondsSinceReferenceDate(const QDateTime &date)
{
    // Counts whole milliseconds, then divides; for example, one day after the reference date gives
    // 86400.0, and earlier dates give negative values.
    return double(referenceDate().msecsTo(date)) / 1000.0;
}

QDateTime dateFromReferenceSeconds(double seconds)
{
    // Rounds to the nearest millisecond, so finer fractions are lost; for example, 1.25 gives 1250
    // ms and 0.0004 gives 0 ms.
    return referenceDate().addMSecs(qint64(std::llround(seconds * 1000.0)));
}

QJsonObject toJson(const SymptomQuizRecord &record)
{
    const SymptomQuizSubmission &s = record.submission;
    const SymptomQuizResult &r = record.result;
    const QJsonObject submission{
        {QStringLiteral("stage"), rawValue(s.stage)},
        {QStringLiteral("feeling"), rawValue(s.feeling)},
        {QStringLiteral("symptoms"), encodeSet(s.symptoms)},
        {QStringLiteral("severity"), rawValue(s.severity)},
        {QStringLiteral("duration"), rawValue(s.duration)},
        {QStringLiteral("redFlags"), encodeSet(s.redFlags)},
        {QStringLiteral("note"), s.note},
    };
    const QJsonObject result{
        {QStringLiteral("profile"), rawValue(r.profile)},
        {QStringLiteral("needsPromptClinicalCheck"), r.needsPromptClinicalCheck},
        {QStringLiteral("headlineKey"), r.headlineKey},
        {QStringLiteral("summaryKey"), r.summaryKey},
        {QStringLiteral("suggestionKeys"), encodeList(r.suggestionKeys)},
        {QStringLiteral("suggestedPackageIDs"), encodeList(r.suggestedPackageIDs)},
        {QStringLiteral("disclaimerKey"), r.disclaimerKey},
        {QStringLiteral("evaluatedAt"), secondsSinceReferenceDate(r.evaluatedAt)},
    };
    // Submission and result are nested under two keys, and decoding expects exactly this shape.
    return QJsonObject{{QStringLiteral("submission"), submission}, {QStringLiteral("result"), result}};
}

std::optional<SymptomQuizRecord> symptomQuizRecordFromJson(const QJsonObject &object)
{
    const QJsonValue submissionValue = object.value(QLatin1String("submission"));
    const QJsonValue resultValue = object.value(QLatin1String("result"));
    // Either part missing or not an object rejects the record before any field is read.
    if (!submissionValue.isObject() || !resultValue.isObject())
        return std::nullopt;
    const QJsonObject s = submissionValue.toObject();
    const QJsonObject r = resultValue.toObject();

    SymptomQuizRecord record;
    SymptomQuizSubmission &sub = record.submission;
    SymptomQuizResult &res = record.result;
    // The && chain stops at the first failing field.
    const bool submissionOk = decodeEnum(s, "stage", sub.stage) && decodeEnum(s, "feeling", sub.feeling)
        && decodeSet(s, "symptoms", sub.symptoms) && decodeEnum(s, "severity", sub.severity)
        && decodeEnum(s, "duration", sub.duration) && decodeSet(s, "redFlags", sub.redFlags)
        && decodeString(s, "note", sub.note);
    if (!submissionOk)
        return std::nullopt;

    const QJsonValue flag = r.value(QLatin1String("needsPromptClinicalCheck"));
    const QJsonValue evaluatedAt = r.value(QLatin1String("evaluatedAt"));
    // The flag and the date have no decode helper, so they are checked here; the date must be a
    // finite number.
    if (!flag.isBool() || !evaluatedAt.isDouble() || !std::isfinite(evaluatedAt.toDouble()))
        return std::nullopt;
    res.needsPromptClinicalCheck = flag.toBool();
    res.evaluatedAt = dateFromReferenceSeconds(evaluatedAt.toDouble());
    // The profile, keys and flag are taken as stored and are not checked against each other or
    // re-derived from the answers.
    const bool resultOk = decodeEnum(r, "profile", res.profile) && decodeString(r, "headlineKey", res.headlineKey)
        && decodeString(r, "summaryKey", res.summaryKey) && decodeStringList(r, "suggestionKeys", res.suggestionKeys)
        && decodeStringList(r, "suggestedPackageIDs", res.suggestedPackageIDs)
        && decodeString(r, "disclaimerKey", res.disclaimerKey);
    if (!resultOk)
        return std::nullopt;
    return record;
}

} // namespace vessora::packages
