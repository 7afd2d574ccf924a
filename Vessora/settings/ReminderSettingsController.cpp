#include "settings/ReminderSettingsController.h"

#include "platform/Notifications.h"

namespace vessora::settings {

ReminderSettingsController::ReminderSettingsController(QObject *parent)
    : StoreScreenController(parent)
{
}

void ReminderSettingsController::attach(core::AppStore *store)
{
    connect(store, &core::AppStore::journalChanged, this, &ReminderSettingsController::syncProfile);
    connect(store, &core::AppStore::reminderStatusChanged, this, &ReminderSettingsController::statusChanged);
    disconnect(m_deliveryConnection);
    if (platform::NotificationCenter *center = store->platform().notifications)
        m_deliveryConnection = center->onDeliveryChanged(this, [this] { emit deliveryNoteChanged(); });
}

void ReminderSettingsController::refresh()
{
    emit statusChanged();
    emit deliveryNoteChanged();
    syncProfile();
}

QString ReminderSettingsController::deliveryNote() const
{
    const platform::NotificationCenter *center = store() ? store()->platform().notifications : nullptr;
    if (!center)
        return {};
    const char *key = QT_TRID_NOOP("reminder.delivery_app");
    switch (center->delivery()) {
    case platform::NotificationDelivery::System: key = QT_TRID_NOOP("reminder.delivery_system"); break;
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
    if (!store()->canSave()) {
        emit profileChanged(); // the switch shows the stored value again
        return false;
    }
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
               if (saved && saving)
                   saving->startScheduleReminders(false);
               else if (!saved)
                   emit profileChanged(); // the switch shows the stored value again
           });
    return true;
}

bool ReminderSettingsController::setTime(int hour, int minute)
{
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
