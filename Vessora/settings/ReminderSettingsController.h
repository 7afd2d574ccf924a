#pragma once

// The reminder settings' state: the three reminder switches and the wording switch (each change
// saved and, when saved, the reminders rescheduled without asking), the time of day (saved only),
// the apply action (the only one that may ask for permission), the status line, and the line
// that says whether reminders come while the app is closed or only while it is open.
// Every property notifies only when its value changes. Main thread only.

#include "core/StoreScreenController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vessora::settings {

class ReminderSettingsController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool daily READ daily NOTIFY profileChanged)
    Q_PROPERTY(bool period READ period NOTIFY profileChanged)
    Q_PROPERTY(bool pill READ pill NOTIFY profileChanged)
    Q_PROPERTY(bool explicitWording READ explicitWording NOTIFY profileChanged)
    Q_PROPERTY(int hour READ hour NOTIFY profileChanged)
    Q_PROPERTY(int minute READ minute NOTIFY profileChanged)
    // The store's reminder status; when it is scheduled but the user masked the system timers of
    // some reminders, it names those, which come only while the app is open.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    // Who shows the reminders, in the store's language: the system (also while the app is
    // closed; the reminders whose timers the user masked named apart, as only while it is open)
    // or the app itself (only while it is open).
    Q_PROPERTY(QString deliveryNote READ deliveryNote NOTIFY deliveryNoteChanged)

public:
    enum class Flag { Daily, Period, Pill, Explicit };
    Q_ENUM(Flag)

    explicit ReminderSettingsController(QObject *parent = nullptr);

    bool daily() const { return m_profile.reminders; }
    bool period() const { return m_profile.periodReminder; }
    bool pill() const { return m_profile.pillReminder; }
    bool explicitWording() const { return m_profile.explicitReminders; }
    int hour() const { return int(m_profile.reminderHour); }
    int minute() const { return int(m_profile.reminderMinute); }
    QString status() const { return m_status; }
    QString deliveryNote() const { return m_deliveryNote; }

    // Saves the switch; once saved, reschedules without asking. False when refused (the store
    // cannot save); a failed write shows the stored value again.
    Q_INVOKABLE bool setFlag(Flag flag, bool on);
    // Saves the time of day (hour 0–23, minute 0–59); nothing is rescheduled. As setFlag.
    Q_INVOKABLE bool setTime(int hour, int minute);
    // Schedules the reminders, asking for permission when needed.
    Q_INVOKABLE void apply();

signals:
    void profileChanged();
    void statusChanged();
    void deliveryNoteChanged();

private:
    void attach(core::AppStore *store) override;
    void refresh() override;
    void retranslate() override { refreshLines(); }
    // The status and delivery lines as they are now; each notifies when its text changed.
    void refreshLines();
    QString statusText() const;
    QString deliveryNoteText() const;
    void syncProfile();
    // The names of the journal's reminders the system keeps no timer for (the user masked it)
    // while it keeps the others, joined; empty when there are none.
    QString appOnlyNames() const;

    core::Profile m_profile;
    QString m_status;
    QString m_deliveryNote;
    QMetaObject::Connection m_deliveryConnection;
};

} // namespace vessora::settings
