#pragma once

// Turns one set of quiz answers into a care profile with its texts and suggested packages, and
// the answer rules of the multiple-choice questions. Pure: no clock, no storage.

#include "packages/SymptomQuizRecords.h"

namespace vessora::packages {

// The first matching rule decides the profile (red flags or a strong answer with heavy flow or
// a very uncomfortable feeling; discharge or itch; rhythm signs; any discomfort; otherwise
// routine). `noneNoticed` never counts as a symptom and the note is not read. `evaluatedAt`
// is the given date.
SymptomQuizResult evaluateSymptomQuiz(const SymptomQuizSubmission &submission, const QDateTime &date);

// The symptom question: `noneNoticed` stands alone. Tapping it clears the others (or empties
// the set when it was chosen); tapping another symptom drops `noneNoticed` and toggles itself.
QSet<QuizSymptom> toggledSymptom(QSet<QuizSymptom> symptoms, QuizSymptom tapped);
// The warning-sign question: each flag toggles on its own.
QSet<QuizRedFlag> toggledRedFlag(QSet<QuizRedFlag> flags, QuizRedFlag tapped);

// The note as it is evaluated and stored: white space and line breaks removed at both ends.
QString trimmedNote(const QString &note);

} // namespace vessora::packages
