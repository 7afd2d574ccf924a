#pragma once

// The state behind the settings screen: the interface language, the cycle settings saved into the
// journal at every change (each successful save reschedules the reminders without asking for
// permission; a refused one leaves the stored value, which the controls show again), the PIN
// state and the immediate lock, the report entry with its draft flag and queue count, and the
// about line. Texts built from values are resolved in the store's language and follow it.
// Every property notifies only when its value changes. Main thread only.

#include "core/StoreScreenController.h"
#include "core/ProfileChoices.h"
#include "core/UpdateManager.h"
#include "reports/ReportManager.h"
#include "settings/FocusOptionModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vessora::settings {

class SettingsController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::reports::ReportManager *reports READ reports WRITE setReports NOTIFY reportsChanged)
    Q_PROPERTY(vessora::core::UpdateManager *updates READ updates WRITE setUpdates NOTIFY updatesChanged)
    // The store's language; writing it changes the store's language.
    Q_PROPERTY(vessora::core::AppLanguages::AppLanguage language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(int cycleLength READ cycleLength NOTIFY profileChanged)
    Q_PROPERTY(int periodLength READ periodLength NOTIFY profileChanged)
    Q_PROPERTY(bool hormonalContraception READ hormonalContraception NOTIFY profileChanged)
    // The focus option's position, -1 when the stored focus is none of them.
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY profileChanged)
    // The focus options in the store's language. The same model throughout: a new language
    // renews its texts, so the picker keeps showing the stored choice.
    Q_PROPERTY(vessora::settings::FocusOptionModel *focusOptions READ focusOptions CONSTANT)
    Q_PROPERTY(QString cycleLabel READ cycleLabel NOTIFY textsChanged)
    Q_PROPERTY(QString periodLabel READ periodLabel NOTIFY textsChanged)
    Q_PROPERTY(bool hasPIN READ hasPIN NOTIFY hasPINChanged)
    Q_PROPERTY(bool hasDraft READ hasDraft NOTIFY reportsStateChanged)
    Q_PROPERTY(int queuedCount READ queuedCount NOTIFY reportsStateChanged)
    Q_PROPERTY(QString queuedLine READ queuedLine NOTIFY textsChanged)
    Q_PROPERTY(QString aboutLine READ aboutLine NOTIFY textsChanged)
    Q_PROPERTY(int minCycleLength READ minCycleLength CONSTANT)
    Q_PROPERTY(int maxCycleLength READ maxCycleLength CONSTANT)
    Q_PROPERTY(int minPeriodLength READ minPeriodLength CONSTANT)
    Q_PROPERTY(int maxPeriodLength READ maxPeriodLength CONSTANT)

public:
    static constexpr int kMinCycle = core::kMinCycleLength, kMaxCycle = core::kMaxCycleLength,
                         kMinPeriod = core::kMinPeriodLength, kMaxPeriod = core::kMaxPeriodLength;

    explicit SettingsController(QObject *parent = nullptr);

    reports::ReportManager *reports() const { return m_reports; }
    void setReports(reports::ReportManager *reports);
    core::UpdateManager *updates() const { return m_updates; }
    void setUpdates(core::UpdateManager *updates);

    core::AppLanguage language() const { return StoreScreenController::language(); }
    void setLanguage(core::AppLanguage language);
    int cycleLength() const { return m_profile.cycleLength; }
    int periodLength() const { return m_profile.periodLength; }
    bool hormonalContraception() const { return m_profile.hormonalContraception; }
    int focusIndex() const { return int(core::focusChoices().indexOf(m_profile.focus)); }
    FocusOptionModel *focusOptions() const { return m_focusOptions; }
    QString cycleLabel() const;
    QString periodLabel() const;
    bool hasPIN() const { return store() && store()->hasPIN(); }
    bool hasDraft() const { return m_reports && m_reports->hasDraft(); }
    int queuedCount() const { return m_reports ? m_reports->queuedCount() : 0; }
    QString queuedLine() const;
    QString aboutLine() const;
    int minCycleLength() const { return kMinCycle; }
    int maxCycleLength() const { return kMaxCycle; }
    int minPeriodLength() const { return kMinPeriod; }
    int maxPeriodLength() const { return kMaxPeriod; }

    // Each saves the journal once (values outside the range are brought into it) and, once
    // saved, reschedules the reminders without asking. False when the store refused the change.
    Q_INVOKABLE bool setCycleLength(int days);
    Q_INVOKABLE bool setPeriodLength(int days);
    Q_INVOKABLE bool setHormonalContraception(bool on);
    Q_INVOKABLE bool chooseFocus(int index);
    Q_INVOKABLE void lockNow();
    // Opens the report form with the saved draft, or a blank bug report.
    Q_INVOKABLE void openReportForm();

signals:
    void reportsChanged();
    void updatesChanged();
    void languageChanged();
    void profileChanged();
    void textsChanged();
    void hasPINChanged();
    void reportsStateChanged();

private:
    bool saveProfile(std::function<void(core::Profile &)> change);
    void syncProfile();
    void attach(core::AppStore *store) override;
    void refresh() override;
    void retranslate() override;

    QPointer<reports::ReportManager> m_reports;
    QPointer<core::UpdateManager> m_updates;
    core::Profile m_profile;
    FocusOptionModel *m_focusOptions;
};

} // namespace vessora::settings
