// The stored latest record: its exact JSON keys, the date as seconds since 2001, and what loads
// as nothing (and stays stored).
#include "packages/SymptomQuizEvaluation.h"
#include "packages/SymptomQuizStore.h"
#include "support/FakePlatform.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vessora::packages;
using vessora::testing::MemoryPreferences;

namespace {

// The key under which the store keeps the latest record; the tests read and write it directly.
const QString kLatestRecordKey = QStringLiteral("lumae.symptom_quiz.latest_record.v1");

// Premenstrual with cramps and bloating evaluates to cycleComfortSupport. The red flags are left
// empty so that an empty array can be checked.
SymptomQuizRecord sampleRecord()
{
    SymptomQuizSubmission s = defaultSubmission();
    s.stage = QuizStage::premenstrual;
    s.symptoms = {QuizSymptom::crampsPelvic, QuizSymptom::bloatingOrMoodShift};
    s.redFlags = {};
    s.note = QStringLiteral("mỏi lưng");
    // 2001-01-02 00:00:01.5 UTC: 86401.5 seconds after the reference date.
    const QDateTime at(QDate(2001, 1, 2), QTime(0, 0, 1, 500), QTimeZone::utc());
    return SymptomQuizRecord{s, evaluateSymptomQuiz(s, at)};
}

// Parses the stored bytes as JSON and returns its top-level object.
QJsonObject storedObject(const MemoryPreferences &prefs)
{
    return QJsonDocument::fromJson(prefs.value(kLatestRecordKey).toByteArray()).object();
}

// Sorted so that the key checks do not depend on the object's order.
QStringList sortedKeys(const QJsonObject &o)
{
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

} // namespace

TEST(SymptomQuizStore, WritesExactlyTheRecordsKeysAndReadsThemBack)
{
    MemoryPreferences prefs;
    const SymptomQuizRecord record = sampleRecord();
    ASSERT_TRUE(storeLatestSymptomQuizRecord(prefs, record));

    // The record is stored as bytes, not as a string; a string value fails to load (the "not
    // bytes" case below).
    EXPECT_EQ(prefs.value(kLatestRecordKey).typeId(), QMetaType::QByteArray);
    const QJsonObject o = storedObject(prefs);
    // Only the two top-level keys are written, with no extra fields.
    EXPECT_EQ(sortedKeys(o), QStringList({"result", "submission"}));
    EXPECT_EQ(sortedKeys(o.value("submission").toObject()),
              QStringList({"duration", "feeling", "note", "redFlags", "severity", "stage", "symptoms"}));
    const QJsonObject result = o.value("result").toObject();
    EXPECT_EQ(sortedKeys(result), QStringList({"disclaimerKey", "evaluatedAt", "headlineKey", "needsPromptClinicalCheck",
                                               "profile", "suggestedPackageIDs", "suggestionKeys", "summaryKey"}));
    // The date is a floating-point count of seconds from the 2001 reference, fraction included.
    EXPECT_DOUBLE_EQ(result.value("evaluatedAt").toDouble(), 86401.5);
    // Enums are written by their raw names.
    EXPECT_EQ(result.value("profile").toString(), "cycleComfortSupport");
    EXPECT_EQ(o.value("submission").toObject().value("redFlags").toArray(), QJsonArray());
    EXPECT_EQ(o.value("submission").toObject().value("stage").toString(), "premenstrual");

    EXPECT_EQ(loadLatestSymptomQuizRecord(prefs), record);
}

TEST(SymptomQuizStore, UnreadableValuesLoadAsNothingAndStayStored)
{
    const QJsonObject good = toJson(sampleRecord());
    // Copies the good JSON and, in one inner object, removes a key when the value is undefined or
    // replaces it otherwise. It returns compact bytes.
    auto edited = [&](const char *part, const char *key, const QJsonValue &value) {
        QJsonObject o = good;
        QJsonObject inner = o.value(QLatin1String(part)).toObject();
        if (value.isUndefined())
            inner.remove(QLatin1String(key));
        else
            inner.insert(QLatin1String(key), value);
        o.insert(QLatin1String(part), inner);
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    // Each case must load as nothing while the stored value stays unchanged. Raw names must match
    // exactly, so "CrampsPelvic" fails, and the number 1 is not read as a flag.
    const struct {
        const char *name;
        QVariant value;
    } cases[] = {
        {"unknown profile", edited("result", "profile", QStringLiteral("urgentCare"))},
        {"missing note", edited("submission", "note", QJsonValue::Undefined)},
        {"unknown symptom", edited("submission", "symptoms", QJsonArray{QStringLiteral("CrampsPelvic")})},
        {"date as text", edited("result", "evaluatedAt", QStringLiteral("2026-12-14T00:00:00Z"))},
        {"flag as number", edited("result", "needsPromptClinicalCheck", 1)},
        {"malformed JSON", QByteArray("{\"submission\":")},
        {"not bytes", QStringLiteral("{}")},
    };
    for (const auto &c : cases) {
        MemoryPreferences prefs;
        prefs.setValue(kLatestRecordKey, c.value);
        EXPECT_EQ(loadLatestSymptomQuizRecord(prefs), std::nullopt) << c.name;
        EXPECT_EQ(prefs.value(kLatestRecordKey), c.value) << c.name;
    }
    // A missing key also loads as nothing.
    MemoryPreferences empty;
    EXPECT_EQ(loadLatestSymptomQuizRecord(empty), std::nullopt);
}

TEST(SymptomQuizStore, ToleratesDuplicatesAndUnknownKeys)
{
    QJsonObject o = toJson(sampleRecord());
    QJsonObject s = o.value("submission").toObject();
    // The repeated symptom collapses into a single entry in the set. The unknown "mood" and
    // "version" keys are ignored.
    s.insert("symptoms", QJsonArray{QStringLiteral("crampsPelvic"), QStringLiteral("crampsPelvic")});
    s.insert("mood", QStringLiteral("calm"));
    o.insert("submission", s);
    o.insert("version", 2);
    MemoryPreferences prefs;
    prefs.setValue(kLatestRecordKey, QJsonDocument(o).toJson());
    const auto loaded = loadLatestSymptomQuizRecord(prefs);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->submission.symptoms, QSet<QuizSymptom>({QuizSymptom::crampsPelvic}));
    EXPECT_EQ(loaded->result, sampleRecord().result);
}

TEST(SymptomQuizStore, RemoveLeavesNothing)
{
    MemoryPreferences prefs;
    storeLatestSymptomQuizRecord(prefs, sampleRecord());
    // Removing the record deletes the key itself rather than leaving an empty value.
    removeLatestSymptomQuizRecord(prefs);
    EXPECT_FALSE(prefs.contains(kLatestRecordKey));
}
