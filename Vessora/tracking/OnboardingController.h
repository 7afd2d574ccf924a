#pragma once

// The eight-step onboarding: consents, focus, last period, cycle length, period length,
// contraception, PIN and daily reminder. It collects a profile, an optional first day of the
// last period and an optional six-digit PIN, says whether the current step may be left forward,
// and on the last step hands everything to the store's onboarding completion, then starts the
// reminder set-up (asking for permission only when the daily reminder is on).
//
// A failed finish stays on the last step with every answer (the PIN included) while the root
// alert shows the store's error; pressing start again retries the whole finish. The typed PIN and its
// confirmation are wiped after a successful finish and when the controller goes with its screen.

#include "core/StoreScreenController.h"
#include "core/ProfileChoices.h"
#include "core/SecureKeys.h"
#include "tracking/FocusChoiceModel.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

class OnboardingController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(int stepHapticTick READ stepHapticTick NOTIFY stepHapticTickChanged)
    Q_PROPERTY(QString stepCountText READ stepCountText NOTIFY textsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY textsChanged)
    // What a screen reader is told as a step comes: its count and title, and on the last step
    // the new words of the button the keyboard stays on.
    Q_PROPERTY(QString stepNews READ stepNews NOTIFY textsChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY canContinueChanged)

    Q_PROPERTY(bool eligible READ eligible WRITE setEligible NOTIFY answersChanged)
    Q_PROPERTY(bool accepted READ accepted WRITE setAccepted NOTIFY answersChanged)
    Q_PROPERTY(QString focus READ focus WRITE setFocus NOTIFY answersChanged)
    Q_PROPERTY(vessora::tracking::FocusChoiceModel *focusChoices READ focusChoices CONSTANT)
    Q_PROPERTY(bool remembers READ remembers WRITE setRemembers NOTIFY answersChanged)
    Q_PROPERTY(QDateTime lastPeriod READ lastPeriod WRITE setLastPeriod NOTIFY answersChanged)
    Q_PROPERTY(QString lastPeriodText READ lastPeriodText NOTIFY textsChanged)
    Q_PROPERTY(bool canMoveLastPeriodLater READ canMoveLastPeriodLater NOTIFY answersChanged)
    // The last-period picker's chosen day and its latest pickable day (today), as day keys.
    Q_PROPERTY(QString lastPeriodDay READ lastPeriodDay NOTIFY answersChanged)
    Q_PROPERTY(QString latestPickableDay READ latestPickableDay NOTIFY answersChanged)
    Q_PROPERTY(int cycleLength READ cycleLength WRITE setCycleLength NOTIFY answersChanged)
    Q_PROPERTY(int periodLength READ periodLength WRITE setPeriodLength NOTIFY answersChanged)
    Q_PROPERTY(QString cycleLengthText READ cycleLengthText NOTIFY textsChanged)
    Q_PROPERTY(QString periodLengthText READ periodLengthText NOTIFY textsChanged)
    Q_PROPERTY(bool hormonalContraception READ hormonalContraception WRITE setHormonalContraception NOTIFY answersChanged)
    Q_PROPERTY(bool usePIN READ usePIN WRITE setUsePIN NOTIFY answersChanged)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY pinChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY pinChanged)
    Q_PROPERTY(bool reminders READ reminders WRITE setReminders NOTIFY answersChanged)

public:
    static constexpr int kStepCount = 8;
    static constexpr int kPinLength = core::SecureKeys::kPinLength;
    static constexpr int kMinCycleLength = core::kMinCycleLength, kMaxCycleLength = core::kMaxCycleLength;
    static constexpr int kMinPeriodLength = core::kMinPeriodLength, kMaxPeriodLength = core::kMaxPeriodLength;

    explicit OnboardingController(QObject *parent = nullptr);
    ~OnboardingController() override;

    int step() const { return m_step; }
    int stepCount() const { return kStepCount; }
    int stepHapticTick() const { return m_stepHapticTick; }
    QString stepCountText() const;
    QString title() const;
    QString continueTitle() const;
    QString stepNews() const;
    bool canContinue() const;

    bool eligible() const { return m_eligible; }
    void setEligible(bool v);
    bool accepted() const { return m_accepted; }
    void setAccepted(bool v);
    QString focus() const { return m_profile.focus; }
    void setFocus(const QString &focus);
    FocusChoiceModel *focusChoices() { return &m_focusChoices; }
    bool remembers() const { return m_remembers; }
    void setRemembers(bool v);
    QDateTime lastPeriod() const { return m_lastPeriod; }
    // Days after today are refused.
    void setLastPeriod(const QDateTime &date);
    QString lastPeriodText() const;
    bool canMoveLastPeriodLater() const;
    // Moves the last period's first day by whole days (never past today).
    Q_INVOKABLE void shiftLastPeriod(int days);
    QString lastPeriodDay() const;
    // The picker offers days up to today, with no lower bound.
    QString latestPickableDay() const;
    // A day picked by its key: the last period starts that day, at the time of day it had.
    // Days after today and keys that are no day are refused.
    Q_INVOKABLE void pickLastPeriodDay(const QString &dayKey);
    int cycleLength() const { return int(m_profile.cycleLength); }
    void setCycleLength(int days);
    int periodLength() const { return int(m_profile.periodLength); }
    void setPeriodLength(int days);
    QString cycleLengthText() const;
    QString periodLengthText() const;
    bool hormonalContraception() const { return m_profile.hormonalContraception; }
    void setHormonalContraception(bool v);
    bool usePIN() const { return m_usePIN; }
    void setUsePIN(bool v);
    QString pin() const { return m_pin; }
    void setPin(const QString &pin);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &confirmation);
    bool reminders() const { return m_profile.reminders; }
    void setReminders(bool v);

    const core::Profile &profile() const { return m_profile; }

    // Continue: the next step, or on the last step the finish. Back: the step before.
    Q_INVOKABLE void advanceStep();
    Q_INVOKABLE void goBack();

    // Six characters, six bytes in UTF-8, all numeric, typed the same twice.
    static bool pinAcceptable(const QString &pin, const QString &confirmation);

signals:
    void stepChanged();
    void stepHapticTickChanged();
    void textsChanged();
    void canContinueChanged();
    void answersChanged();
    void pinChanged();
    // The journal is onboarded; the root shows the home shell next.
    void finished();

private:
    // Completes the onboarding through the store; finishAnswered follows its answer. A press
    // while one is under way does nothing.
    void finish();
    void finishAnswered(bool done, const core::Profile &profile);
    void wipePin();
    void setStep(int step);
    void attach(core::AppStore *store) override;
    void refresh() override;
    void retranslate() override;
    void changed(); // an answer changed: re-evaluate what depends on it

    int m_step = 0;
    int m_stepHapticTick = 0;
    bool m_eligible = false;
    bool m_accepted = false;
    core::Profile m_profile;
    bool m_remembers = true;
    QDateTime m_lastPeriod;
    bool m_usePIN = false;
    bool m_finishing = false;
    QString m_pin;
    QString m_confirmation;
    bool m_canContinue = false;
    FocusChoiceModel m_focusChoices;
};

} // namespace vessora::tracking
