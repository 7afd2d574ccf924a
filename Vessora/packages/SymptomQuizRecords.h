#pragma once

// The symptom quiz's vocabulary and records: the six answer enumerations with their label keys,
// the care profile, one set of answers (SymptomQuizSubmission), its evaluation
// (SymptomQuizResult) and the pair of both kept as the latest result (SymptomQuizRecord), with
// the JSON form in which that pair is stored.
//
// Every enumeration's raw value is its case name; the quiz's texts are localisation keys.

#include "clinic/ClinicJson.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace vessora::packages {

enum class QuizStage { onPeriod, premenstrual, midCycle, irregularOrLate, postpartumOrOther };
enum class QuizFeeling { comfortable, tiredOrSensitive, noticeableDiscomfort, veryUncomfortable };
enum class QuizSymptom {
    crampsPelvic,
    heavyOrProlongedFlow,
    irregularTiming,
    dischargeOrItch,
    fatigueOrHeadache,
    bloatingOrMoodShift,
    noneNoticed
};
enum class QuizSeverity { mild, moderate, strong };
enum class QuizDuration { oneToTwoDays, withinOneWeek, multipleCycles };
enum class QuizRedFlag { suddenSeverePain, feverOrChills, soakingPadsHourly, faintOrSevereDizziness };

// The care profile an evaluation ends in. No label key of its own: screens show the result's
// headline and summary.
enum class SymptomQuizProfile {
    promptClinicalReview,
    intimateComfortCheck,
    cycleRhythmCheck,
    cycleComfortSupport,
    routineWellness
};

inline size_t qHash(QuizSymptom value, size_t seed = 0) { return ::qHash(int(value), seed); }
inline size_t qHash(QuizRedFlag value, size_t seed = 0) { return ::qHash(int(value), seed); }

struct SymptomQuizSubmission {
    QuizStage stage = QuizStage::onPeriod;
    QuizFeeling feeling = QuizFeeling::comfortable;
    QSet<QuizSymptom> symptoms;
    QuizSeverity severity = QuizSeverity::mild;
    QuizDuration duration = QuizDuration::oneToTwoDays;
    QSet<QuizRedFlag> redFlags;
    QString note;

    bool operator==(const SymptomQuizSubmission &) const = default;
};

struct SymptomQuizResult {
    SymptomQuizProfile profile = SymptomQuizProfile::routineWellness;
    bool needsPromptClinicalCheck = false;
    QString headlineKey;
    QString summaryKey;
    QStringList suggestionKeys;
    QStringList suggestedPackageIDs;
    QString disclaimerKey;
    QDateTime evaluatedAt;

    bool operator==(const SymptomQuizResult &) const = default;
};

struct SymptomQuizRecord {
    SymptomQuizSubmission submission;
    SymptomQuizResult result;

    bool operator==(const SymptomQuizRecord &) const = default;
};

// The default answers of a new quiz: the first case of each single choice, empty sets and note.
SymptomQuizSubmission defaultSubmission();

// Label keys: the question's prefix followed by the raw value ("quiz.stage.onPeriod").
QString labelKey(QuizStage value);
QString labelKey(QuizFeeling value);
QString labelKey(QuizSymptom value);
QString labelKey(QuizSeverity value);
QString labelKey(QuizDuration value);
QString labelKey(QuizRedFlag value);

// The stored form: an object keyed by the field names, enums as raw text, sets as arrays (in
// no defined order), the evaluation date as seconds since 2001-01-01 00:00:00 UTC.
QJsonObject toJson(const SymptomQuizRecord &record);
// Every key is required and every raw value must name a case; anything else gives nothing.
// Unknown keys are ignored, and an element listed twice in a set array counts once.
std::optional<SymptomQuizRecord> symptomQuizRecordFromJson(const QJsonObject &object);

// Seconds since 2001-01-01 00:00:00 UTC, the date form of the stored record.
double secondsSinceReferenceDate(const QDateTime &date);
QDateTime dateFromReferenceSeconds(double seconds);

} // namespace vessora::packages

namespace vessora::clinic {

template<>
struct EnumInfo<packages::QuizStage> {
    using E = packages::QuizStage;
    static constexpr std::pair<E, const char *> cases[] = {
        {E::onPeriod, "onPeriod"},
        {E::premenstrual, "premenstrual"},
        {E::midCycle, "midCycle"},
        {E::irregularOrLate, "irregularOrLate"},
        {E::postpartumOrOther, "postpartumOrOther"},
    };
    static constexpr const char *labelPrefix = "quiz.stage.";
    static constexpr const char *labelSuffix = "";
};

template<>
struct EnumInfo<packages::QuizFeeling> {
    using E = packages::QuizFeeling;
    static constexpr std::pair<E, const char *> cases[] = {
        {E::comfortable, "comfortable"},
        {E::tiredOrSensitive, "tiredOrSensitive"},
        {E::noticeableDiscomfort, "noticeableDiscomfort"},
        {E::veryUncomfortable, "veryUncomfortable"},
    };
    static constexpr const char *labelPrefix = "quiz.feeling.";
    static constexpr const char *labelSuffix = "";
};

template<>
struct EnumInfo<packages::QuizSymptom> {
    using E = packages::QuizSymptom;
    static constexpr std::pair<E, const char *> cases[] = {
        {E::crampsPelvic, "crampsPelvic"},
        {E::heavyOrProlongedFlow, "heavyOrProlongedFlow"},
        {E::irregularTiming, "irregularTiming"},
        {E::dischargeOrItch, "dischargeOrItch"},
        {E::fatigueOrHeadache, "fatigueOrHeadache"},
        {E::bloatingOrMoodShift, "bloatingOrMoodShift"},
        {E::noneNoticed, "noneNoticed"},
    };
    static constexpr const char *labelPrefix = "quiz.symptom.";
    static constexpr const char *labelSuffix = "";
};

template<>
struct EnumInfo<packages::QuizSeverity> {
    using E = packages::QuizSeverity;
    static constexpr std::pair<E, const char *> cases[] = {
        {E::mild, "mild"},
        {E::moderate, "moderate"},
        {E::strong, "strong"},
    };
    static constexpr const char *labelPrefix = "quiz.severity.";
    static constexpr const char *labelSuffix = "";
};

template<>
struct EnumInfo<packages::QuizDuration> {
    using E = packages::QuizDuration;
    static constexpr std::pair<E, const char *> cases[] = {
        {E::oneToTwoDays, "oneToTwoDays"},
        {E::withinOneWeek, "withinOneWeek"},
        {E::multipleCycles, "multipleCycles"},
    };
    static constexpr const char *labelPrefix = "quiz.duration.";
    static constexpr const char *labelSuffix = "";
};

template<>
struct EnumInfo<packages::QuizRedFlag> {
    using E = packages::QuizRedFlag;
    static constexpr std::pair<E, const char *> cases[] = {
        {E::suddenSeverePain, "suddenSeverePain"},
        {E::feverOrChills, "feverOrChills"},
        {E::soakingPadsHourly, "soakingPadsHourly"},
        {E::faintOrSevereDizziness, "faintOrSevereDizziness"},
    };
    static constexpr const char *labelPrefix = "quiz.redflag.";
    static constexpr const char *labelSuffix = "";
};

template<>
struct EnumInfo<packages::SymptomQuizProfile> {
    using E = packages::SymptomQuizProfile;
    static constexpr std::pair<E, const char *> cases[] = {
        {E::promptClinicalReview, "promptClinicalReview"},
        {E::intimateComfortCheck, "intimateComfortCheck"},
        {E::cycleRhythmCheck, "cycleRhythmCheck"},
        {E::cycleComfortSupport, "cycleComfortSupport"},
        {E::routineWellness, "routineWellness"},
    };
};

} // namespace vessora::clinic
