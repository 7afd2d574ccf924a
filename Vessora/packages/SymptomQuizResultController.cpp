/*
 * Keeps one optional quiz record and a language, and refills three row models from them:
 * suggestions, answer rows and related package cards. The setters return early on no change, call
 * rebuild, then emit only the signals whose values differ. The headline, summary and disclaimer
 * are not stored but resolved on each read, so they always match the current record and language.
 * The three models are made once, parented to the controller; later only their rows are replaced.
 */
#include "packages/SymptomQuizResultController.h"

#include "packages/ServicePackageQueries.h"

#include <algorithm>

namespace vessora::packages {

using core::localized;

SymptomQuizResultController::SymptomQuizResultController(QObject *parent)
    : QObject(parent)
    , m_suggestions(new TextRowModel(this))
    , m_answers(new TextRowModel(this))
    , m_related(new PackageCardModel(this))
{
}

void SymptomQuizResultController::setRecord(const std::optional<SymptomQuizRecord> &record)
{
    // An equal record returns at once, with no rebuild and no signals.
    if (record == m_record)
        return;
    // Old values are taken before the record changes so only real differences emit; two records
    // that both need a prompt check raise no recordChanged.
    const bool hadCallout = showsCallout();
    const QString oldHeadline = headline();
    const QString oldSummary = summary();
    m_record = record;
    rebuild();
    if (hadCallout != showsCallout())
        emit recordChanged();
    if (oldHeadline != headline() || oldSummary != summary())
        emit textsChanged();
}

void SymptomQuizResultController::setLanguage(core::AppLanguage language)
{
    if (language == m_language)
        return;
    // Every text depends on the language, so textsChanged always fires; the callout flag does not,
    // so recordChanged stays silent.
    m_language = language;
    rebuild();
    emit textsChanged();
}

QString SymptomQuizResultController::headline() const
{
    // No record gives an empty string.
    return m_record ? localized(m_record->result.headlineKey, m_language) : QString();
}

QString SymptomQuizResultController::summary() const
{
    return m_record ? localized(m_record->result.summaryKey, m_language) : QString();
}

QString SymptomQuizResultController::disclaimer() const
{
    return m_record ? localized(m_record->result.disclaimerKey, m_language) : QString();
}

QString SymptomQuizResultController::symptomsText(const QSet<QuizSymptom> &symptoms, core::AppLanguage language)
{
    // Sorting the raw values gives a fixed order whatever order the set yields; raws "b", "a" give
    // the texts of quiz.symptom.a, then quiz.symptom.b. An empty set gives an empty string.
    QStringList raws;
    for (QuizSymptom s : symptoms)
        raws.append(clinic::rawValue(s));
    std::sort(raws.begin(), raws.end());
    QStringList texts;
    for (const QString &raw : raws)
        texts.append(localized(QStringLiteral("quiz.symptom.") + raw, language));
    return texts.join(QStringLiteral(", "));
}

QList<TextRow> SymptomQuizResultController::answerRows(const SymptomQuizSubmission &s, core::AppLanguage language)
{
    // Each row keeps the label id as its key, that id's localized text as its label, the answer as
    // its text, no identifier, and is unselected.
    auto row = [language](const char *labelKey, const QString &text) {
        const QString key = QString::fromLatin1(labelKey);
        return TextRow{key, localized(key, language), text, QString(), false};
    };
    QList<TextRow> rows;
    rows.append(row(QT_TRID_NOOP("quiz.result.row_stage"), localized(labelKey(s.stage), language)));
    rows.append(row(QT_TRID_NOOP("quiz.result.row_feeling"), localized(labelKey(s.feeling), language)));
    const QString symptoms = symptomsText(s.symptoms, language);
    // An empty symptom set leaves out the whole row.
    if (!symptoms.isEmpty())
        rows.append(row(QT_TRID_NOOP("quiz.result.row_symptoms"), symptoms));
    rows.append(row(QT_TRID_NOOP("quiz.result.row_severity"), localized(labelKey(s.severity), language)));
    rows.append(row(QT_TRID_NOOP("quiz.result.row_duration"), localized(labelKey(s.duration), language)));
    // The note is shown as typed, not looked up as a key.
    if (!s.note.isEmpty())
        rows.append(row(QT_TRID_NOOP("quiz.result.row_note"), s.note));
    return rows;
}

void SymptomQuizResultController::rebuild()
{
    // Without a record the models stay but are emptied.
    if (!m_record) {
        m_suggestions->setRows({});
        m_answers->setRows({});
        m_related->setRows({});
        return;
    }
    QList<TextRow> suggestions;
    const QStringList &keys = m_record->result.suggestionKeys;
    // Identifiers follow the position, e.g. quizSuggestion-0 and quizSuggestion-1; the key is the
    // suggestion key and the label stays empty.
    for (qsizetype i = 0; i < keys.size(); ++i)
        suggestions.append(TextRow{keys.at(i), QString(), localized(keys.at(i), m_language),
                                   QStringLiteral("quizSuggestion-") + QString::number(i), false});
    m_suggestions->setRows(suggestions);
    m_answers->setRows(answerRows(m_record->submission, m_language));
    QList<PackageCard> cards;
    // Cards follow the order packagesWithIDs returns.
    for (const clinic::ServicePackage &p : packagesWithIDs(m_record->result.suggestedPackageIDs))
        cards.append(packageCard(p, m_language));
    m_related->setRows(cards);
}

} // namespace vessora::packages

#include "moc_SymptomQuizResultController.cpp"
