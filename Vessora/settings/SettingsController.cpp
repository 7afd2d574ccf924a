/*
 * Mirrors the journal's profile and relays the store, report manager and update manager as its own
 * properties. Profile changes go through saveProfile, which saves via the store and reschedules
 * reminders on success, or re-emits profileChanged on refusal or failure. refresh and retranslate
 * renew the focus model's titles and the language-dependent texts.
 */
#include "settings/SettingsController.h"

namespace vessora::settings {

using core::AppLanguage;

SettingsController::SettingsController(QObject *parent)
    : StoreScreenController(parent)
    , m_focusOptions(new FocusOptionModel(this))
{
}

void SettingsController::attach(core::AppStore *store)
{
    connect(store, &core::AppStore::journalChanged, this, &SettingsController::syncProfile);
    // Forwarded as is, since hasPIN reads the store on every call.
    connect(store, &core::AppStore::hasPINChanged, this, &SettingsController::hasPINChanged);
}

void SettingsController::refresh()
{
    m_focusOptions->update(language());
    emit languageChanged();
    emit hasPINChanged();
    syncProfile();
    emit textsChanged();
}

void SettingsController::retranslate()
{
    // Only wording depends on the language, so unlike refresh this leaves the profile and hasPIN
    // alone.
    m_focusOptions->update(language());
    emit languageChanged();
    emit textsChanged();
}

void SettingsController::setReports(reports::ReportManager *reports)
{
    if (m_reports == reports)
        return;
    if (m_reports) {
        // Drops only the connections from the old manager's form state and outbox to this, so the
        // lambda below stops firing for a replaced manager.
        disconnect(m_reports->formState(), nullptr, this, nullptr);
        disconnect(m_reports->outbox(), nullptr, this, nullptr);
    }
    m_reports = reports;
    if (m_reports) {
        // The draft flag and queue count feed both hasDraft/queuedCount and queuedLine, so one
        // change emits both signals.
        const auto changed = [this] {
            emit reportsStateChanged();
            emit textsChanged();
        };
        connect(m_reports->formState(), &reports::ReportFormState::hasDraftChanged, this, changed);
        connect(m_reports->outbox(), &reports::ReportOutbox::queuedCountChanged, this, changed);
    }
    emit reportsChanged();
    emit reportsStateChanged();
    emit textsChanged();
}

void SettingsController::setUpdates(core::UpdateManager *updates)
{
    if (m_updates == updates)
        return;
    m_updates = updates;
    emit updatesChanged();
    emit textsChanged();
}

void SettingsController::setLanguage(AppLanguage language)
{
    // Without a store the write is dropped; languageChanged comes from refresh and retranslate,
    // not from here.
    if (store())
        store()->setLanguage(language);
}

QString SettingsController::cycleLabel() const
{
    return core::localizedCount(QStringLiteral("settings.stepper_cycle"), language(), int(m_profile.cycleLength));
}

QString SettingsController::periodLabel() const
{
    return core::localizedCount(QStringLiteral("settings.stepper_period"), language(), int(m_profile.periodLength));
}

QString SettingsController::queuedLine() const
{
    return core::localizedCount(QStringLiteral("report.settings_queued_count"), language(), queuedCount());
}

QString SettingsController::aboutLine() const
{
    // The version and build are joined as "version (build)"; without an update manager the line is
    // formatted with an empty string.
    const QString version = m_updates ? m_updates->currentVersion() + QStringLiteral(" (") + m_updates->currentBuild()
                                            + QLatin1Char(')')
                                      : QString();
    return core::localizedFormat(QStringLiteral("settings.about_line"), language(), version);
}

void SettingsController::syncProfile()
{
    const core::Profile profile = store() ? store()->journal().profile : core::Profile();
    if (profile == m_profile)
        return;
    // Only a length change alters cycleLabel and periodLabel, so textsChanged is skipped when, for
    // example, only the focus changed.
    const bool lengths = profile.cycleLength != m_profile.cycleLength || profile.periodLength != m_profile.periodLength;
    m_profile = profile;
    emit profileChanged();
    if (lengths)
        emit textsChanged();
}

bool SettingsController::saveProfile(std::function<void(core::Profile &)> change)
{
    if (!store())
        return false;
    if (!store()->canSave()) {
        emit profileChanged(); // the controls read the stored values again
        return false;
    }
    QPointer<core::AppStore> saving = store();
    follow(saving->save([&change](core::Journal &journal) { change(journal.profile); }), [this, saving](bool saved) {
        // Reschedules without asking for permission, only when the save succeeded and the store
        // still exists.
        if (saved && saving)
            saving->startScheduleReminders(false);
        else if (!saved)
            emit profileChanged(); // the controls read the stored values again
    });
    return true;
}

bool SettingsController::setCycleLength(int days)
{
    // Example: a value below kMinCycle is saved as kMinCycle, so the stepper cannot store a length
    // outside the range.
    const int value = std::clamp(days, kMinCycle, kMaxCycle);
    return saveProfile([value](core::Profile &p) { p.cycleLength = value; });
}

bool SettingsController::setPeriodLength(int days)
{
    const int value = std::clamp(days, kMinPeriod, kMaxPeriod);
    return saveProfile([value](core::Profile &p) { p.periodLength = value; });
}

bool SettingsController::setHormonalContraception(bool on)
{
    return saveProfile([on](core::Profile &p) { p.hormonalContraception = on; });
}

bool SettingsController::chooseFocus(int index)
{
    // The index is checked against the same list the focus model shows, so picker row i saves
    // focusChoices()[i].
    if (index < 0 || index >= core::focusChoices().size())
        return false;
    const QString option = core::focusChoices().at(index);
    return saveProfile([option](core::Profile &p) { p.focus = option; });
}

void SettingsController::lockNow()
{
    if (store())
        store()->setLocked(true);
}

void SettingsController::openReportForm()
{
    // Without a report manager this does nothing.
    if (m_reports)
        m_reports->resumeDraft();
}

} // namespace vessora::settings

#include "moc_SettingsController.cpp"
