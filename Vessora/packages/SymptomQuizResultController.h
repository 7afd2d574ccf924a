#pragma once

// What the quiz result screen shows of one record, resolved in the interface language: the
// callout flag, headline, summary and disclaimer, the suggestions, the answer rows and the
// related packages. It changes nothing; the quiz screen hands it the record to show.

#include "core/AppLanguage.h"
#include "packages/PackageCardModel.h"
#include "packages/SymptomQuizRecords.h"
#include "packages/TextRowModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::packages {

class SymptomQuizResultController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the quiz screen")
    Q_PROPERTY(bool showsCallout READ showsCallout NOTIFY recordChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY textsChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY textsChanged)
    Q_PROPERTY(QString disclaimer READ disclaimer NOTIFY textsChanged)
    Q_PROPERTY(vessora::packages::TextRowModel *suggestions READ suggestions CONSTANT)
    Q_PROPERTY(vessora::packages::TextRowModel *answers READ answers CONSTANT)
    Q_PROPERTY(vessora::packages::PackageCardModel *relatedPackages READ relatedPackages CONSTANT)
public:
    explicit SymptomQuizResultController(QObject *parent = nullptr);

    void setRecord(const std::optional<SymptomQuizRecord> &record);
    void setLanguage(core::AppLanguage language);

    bool showsCallout() const { return m_record && m_record->result.needsPromptClinicalCheck; }
    QString headline() const;
    QString summary() const;
    QString disclaimer() const;
    TextRowModel *suggestions() const { return m_suggestions; }
    TextRowModel *answers() const { return m_answers; }
    PackageCardModel *relatedPackages() const { return m_related; }

    // The symptoms sorted by raw value, each as its label's text, joined by ", ".
    static QString symptomsText(const QSet<QuizSymptom> &symptoms, core::AppLanguage language);
    // The answer rows: stage, feeling, symptoms (when any), severity, duration, note (when not
    // empty, as typed). Red flags are not listed.
    static QList<TextRow> answerRows(const SymptomQuizSubmission &submission, core::AppLanguage language);

signals:
    void recordChanged();
    void textsChanged();

private:
    void rebuild();

    std::optional<SymptomQuizRecord> m_record;
    core::AppLanguage m_language = core::kDefaultLanguage;
    TextRowModel *m_suggestions;
    TextRowModel *m_answers;
    PackageCardModel *m_related;
};

} // namespace vessora::packages
