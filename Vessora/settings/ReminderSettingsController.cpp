/*
 * Mirrors the journal's profile for the reminder switches and keeps two texts, the status line and
 * the delivery note, built from the store and its notification center. attach subscribes to
 * journal, status and delivery changes, and refresh and retranslate rebuild the texts. setFlag and
 * setTime save through the store; on a refused or failed save they re-emit profileChanged so the
 * bound switches read the stored value again.
 */
#include "settings/ReminderSettingsController.h"

#include "core/JournalReminders.h"
#include "platform/Notifications.h"

namespace vessora::settings {

namespace {
// The journal's reminders by the names their switches show.
struct NamedReminder {
    const char *id;
    const char *nameKey;
};
// The order here is the order of the names in appOnlyNames' joined list; ids are matched against
// the center's appOnly list.
const NamedReminder kNamedReminders[] = {
    {core::reminder::kCheckInId, QT_TRID_NOOP("reminders.daily")},
    {core::reminder::kPillId, QT_TRID_NOOP("reminders.pill")},
    {core::reminder::kPeriodId, QT_TRID_NOOP("reminders.period")},
};
} // namespace

ReminderSettingsController::ReminderSettingsController(QObject *parent)
    : StoreScreenController(parent)
{
}

void ReminderSettingsController::attach(core::AppStore *store)
{
    connect(store, &core::AppStore::journalChanged, this, &ReminderSettingsController::syncProfile);
    connect(store, &core::AppStore::reminderStatusChanged, this, &ReminderSettingsController::refreshLines);
    // Drops the earlier delivery subscription before making a new one, so attaching again leaves a
    // single delivery callback.
    disconnect(m_deliveryConnection);
    if (platform::NotificationCenter *center = store->platform().notifications) {
        m_deliveryConnection = center->onDeliveryChanged(this, [this] { refreshLines(); });
    }
}

QString ReminderSettingsController::appOnlyNames() const
{
    const platform::NotificationCenter *center = store() ? store()->platform().notifications : nullptr;
    // Names are listed only under System delivery; otherwise the result is empty and callers use
    // their plain texts.
    if (!center || center->delivery() != platform::NotificationDelivery::System)
        return {};
    const QStringList appOnly = center->appOnly();
    QStringList names;
    for (const NamedReminder &r : kNamedReminders) {
        if (appOnly.contains(QString::fromLatin1(r.id)))
            names.append(core::localized(QString::fromLatin1(r.nameKey), language()));
    }
    return names.join(QStringLiteral(", "));
}

void ReminderSettingsController::refreshLines()
{
    const QString status = statusText();
    const QString note = deliveryNoteText();
    // Each text notifies on its own, so a change that alters only one line emits only that line's
    // signal.
    if (status != m_status) {
        m_status = status;
        emit statusChanged();
    }
    if (note != m_deliveryNote) {
        m_deliveryNote = note;
        emit deliveryNoteChanged();
    }
}

QString ReminderSettingsController::statusText() const
{
    if (!store())
        return {};
    // Scheduled, but not all of it with the system: the line says which come only while open.
    if (store()->reminderStatusKey() == QLatin1String(core::reminder::kStatusScheduled)) {
        // Example: with the status scheduled and the pill reminder in the center's appOnly list,
        // the line names it; with none listed, the store's own status text is returned.
        if (const QString names = appOnlyNames(); !names.isEmpty())
            return core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("reminder.status_scheduled_app_only")), language(), names);
    }
    return store()->reminderStatus();
}

void ReminderSettingsController::refresh()
{
    refreshLines();
    syncProfile();
}

QString ReminderSettingsController::deliveryNoteText() const
{
    const platform::NotificationCenter *center = store() ? store()->platform().notifications : nullptr;
    if (!center)
        return {};
    // The default key serves AppOnly, which the switch leaves as is; System with app-only
    // reminders returns early with a text naming them.
    const char *key = QT_TRID_NOOP("reminder.delivery_app");
    switch (center->delivery()) {
    case platform::NotificationDelivery::System:
        if (const QString names = appOnlyNames(); !names.isEmpty())
            return core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("reminder.delivery_system_except")), language(), names);
        key = QT_TRID_NOOP("reminder.delivery_system");
        break;
    case platform::NotificationDelivery::AppOnly: break;
    case platform::NotificationDelivery::AppAfterRefusal: key = QT_TRID_NOOP("reminder.delivery_refused"); break;
    }
    return core::localized(QString::fromLatin1(key), language());
}

void ReminderSettingsController::syncProfile()
{
    const core::Profile profile = store() ? store()->journal().profile : core::Profile();
    if (profile == m_profile)
        return;
    m_profile = profile;
    emit profileChanged();
}

bool ReminderSettingsController::setFlag(Flag flag, bool on)
{
    if (!store())
        return false;
    // A refused save re-emits profileChanged without changing m_profile, so a switch the user
    // flipped goes back to the stored value.
    if (!store()->canSave()) {
        emit profileChanged(); // the switch shows the stored value again
        return false;
    }
    // A QPointer, so an answer arriving after the store was destroyed finds it null and
    // reschedules nothing.
    QPointer<core::AppStore> saving = store();
    follow(saving->save([flag, on](core::Journal &journal) {
        core::Profile &p = journal.profile;
        switch (flag) {
        case Flag::Daily: p.reminders = on; break;
        case Flag::Period: p.periodReminder = on; break;
        case Flag::Pill: p.pillReminder = on; break;
        case Flag::Explicit: p.explicitReminders = on; break;
        }
    }),
           [this, saving](bool saved) {
               // Passing false reschedules without asking for permission; only apply passes true.
               if (saved && saving)
                   saving->startScheduleReminders(false);
               else if (!saved)
                   emit profileChanged(); // the switch shows the stored value again
           });
    return true;
}

bool ReminderSettingsController::setTime(int hour, int minute)
{
    // Out-of-range times are refused before the store is touched: hour 24 or minute 60 return
    // false with no signal.
    if (!store() || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return false;
    if (!store()->canSave()) {
        emit profileChanged();
        return false;
    }
    follow(store()->save([hour, minute](core::Journal &journal) {
        journal.profile.reminderHour = hour;
        journal.profile.reminderMinute = minute;
    }),
           [this](bool saved) {
               if (!saved)
                   emit profileChanged();
           });
    return true;
}

void ReminderSettingsController::apply()
{
    if (store())
        store()->startScheduleReminders(true);
}

} // namespace vessora::settings

#include "moc_ReminderSettingsController.cpp"
