#pragma once

// The symptom quiz screen: six questions one at a time, the answer rules, the step buttons,
// submit (evaluate, store as the latest record, show the result), retake, clear and the saved
// result, and the screen name the report coordinator is given ("SymptomQuiz" on the questions,
// "SymptomQuizResult" on the result, "Today" once closed).
//
// It reads the interface language, the clock and the preferences of the journal store it is
// given; everything it shows is resolved here in that language.

#include "packages/SymptomQuizRecords.h"
#include "packages/SymptomQuizResultController.h"
#include "packages/TextRowModel.h"

#include "core/StoreScreenController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::packages {

class SymptomQuizController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(int totalSteps READ totalSteps CONSTANT)
    Q_PROPERTY(QString counterText READ counterText NOTIFY questionChanged)
    Q_PROPERTY(QString questionTitle READ questionTitle NOTIFY questionChanged)
    Q_PROPERTY(QString questionSubtitle READ questionSubtitle NOTIFY questionChanged)
    Q_PROPERTY(bool multipleChoice READ multipleChoice NOTIFY stepChanged)
    Q_PROPERTY(vessora::packages::TextRowModel *options READ options CONSTANT)
    Q_PROPERTY(bool showsNote READ showsNote NOTIFY stepChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(bool showsBanner READ showsBanner NOTIFY bannerChanged)
    Q_PROPERTY(QString bannerHeadline READ bannerHeadline NOTIFY bannerChanged)
    Q_PROPERTY(bool showsHowItWorks READ showsHowItWorks NOTIFY stepChanged)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY stepChanged)
    Q_PROPERTY(bool showsContinue READ showsContinue NOTIFY stepChanged)
    Q_PROPERTY(bool continueEnabled READ continueEnabled NOTIFY continueEnabledChanged)
    Q_PROPERTY(bool showsSubmit READ showsSubmit NOTIFY stepChanged)
    Q_PROPERTY(bool showingResult READ showingResult NOTIFY showingResultChanged)
    Q_PROPERTY(vessora::packages::SymptomQuizResultController *result READ result CONSTANT)
    Q_PROPERTY(bool showPackagesSheet READ showPackagesSheet WRITE setShowPackagesSheet NOTIFY showPackagesSheetChanged)
    Q_PROPERTY(int optionHapticTick READ optionHapticTick NOTIFY optionHapticTickChanged)
    Q_PROPERTY(QString screenName READ screenName NOTIFY screenNameChanged)
public:
    static constexpr int kTotalSteps = 6;

    explicit SymptomQuizController(QObject *parent = nullptr);

    int step() const { return m_step; }
    int totalSteps() const { return kTotalSteps; }
    QString counterText() const;
    QString questionTitle() const;
    QString questionSubtitle() const;
    bool multipleChoice() const { return m_step == 2 || m_step == 5; }
    TextRowModel *options() const { return m_options; }
    bool showsNote() const { return m_step == 5; }
    QString note() const { return m_submission.note; }
    void setNote(const QString &note);
    bool showsBanner() const { return m_step == 0 && m_savedRecord.has_value(); }
    QString bannerHeadline() const;
    bool showsHowItWorks() const { return m_step == 0; }
    bool showsBack() const { return m_step >= 1; }
    bool showsContinue() const { return m_step < kTotalSteps - 1; }
    bool continueEnabled() const { return !(m_step == 2 && m_submission.symptoms.isEmpty()); }
    bool showsSubmit() const { return m_step == kTotalSteps - 1; }
    bool showingResult() const { return m_activeRecord.has_value(); }
    SymptomQuizResultController *result() const { return m_result; }
    bool showPackagesSheet() const { return m_showPackagesSheet; }
    void setShowPackagesSheet(bool show);
    int optionHapticTick() const { return m_optionHapticTick; }
    QString screenName() const { return m_screenName; }

    const SymptomQuizSubmission &submission() const { return m_submission; }
    const std::optional<SymptomQuizRecord> &activeRecord() const { return m_activeRecord; }
    const std::optional<SymptomQuizRecord> &savedRecord() const { return m_savedRecord; }

    // Reads the stored record, then names the face shown.
    Q_INVOKABLE void appear();
    // Names "Today" (the quiz is gone).
    Q_INVOKABLE void disappear();
    // An option of the current question, by its row.
    Q_INVOKABLE void selectOption(int row);
    Q_INVOKABLE void back();
    Q_INVOKABLE void next();
    // Evaluates the answers (note trimmed), stores and shows the record.
    Q_INVOKABLE void submit();
    // The first question with the default answers; the saved record stays.
    Q_INVOKABLE void retake();
    // Removes the stored record and starts again.
    Q_INVOKABLE void clearSavedResult();
    Q_INVOKABLE void showSavedResult();
    // Close or Done: names "Today" and asks the host to remove the quiz.
    Q_INVOKABLE void close();

signals:
    void stepChanged();
    void questionChanged();
    void noteChanged();
    void bannerChanged();
    void continueEnabledChanged();
    void showingResultChanged();
    void showPackagesSheetChanged();
    void optionHapticTickChanged();
    void screenNameChanged();
    void closeRequested();

private:
    void setStep(int step);
    void setSubmission(const SymptomQuizSubmission &submission);
    void setActiveRecord(const std::optional<SymptomQuizRecord> &record);
    void setSavedRecord(const std::optional<SymptomQuizRecord> &record);
    void setScreenName(const QString &name);
    void raiseHapticTick();
    void refreshOptions();
    void refresh() override; // the language's texts, again

    int m_step = 0;
    SymptomQuizSubmission m_submission;
    std::optional<SymptomQuizRecord> m_activeRecord;
    std::optional<SymptomQuizRecord> m_savedRecord;
    bool m_showPackagesSheet = false;
    int m_optionHapticTick = 0;
    QString m_screenName;
    TextRowModel *m_options;
    SymptomQuizResultController *m_result;
};

} // namespace vessora::packages
