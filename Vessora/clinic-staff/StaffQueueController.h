#pragma once

// The staff queue home: who is signed in and in which role, the four counters, the first four
// appointments of the clinic's list with a confirm action on pending ones, and what the role
// may do. Everything is read from the clinic facade; the one write is a confirmation.

#include "clinic-kit/ClinicBusyFlag.h"
#include "clinic-kit/ClinicScreenController.h"
#include "clinic-staff/StaffCounts.h"
#include "core/ListModel.h"

#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_staff {

// One appointment of the queue.
struct QueueRow {
    QString key; // the appointment's id
    QString identifier; // "staffQueueRow-" + id
    QString customerName;
    QString packageTitleKey;
    QString statusKey;
    bool statusHighlighted = false;
    QString when;
    // Which appointment the row's confirm button acts on, as a screen reader says it: the
    // customer, the service and the time.
    QString spokenSubject;
    // The row as one line, as a screen reader says it: the subject and then the status.
    QString spokenSummary;
    bool pending = false;
    friend bool operator==(const QueueRow &, const QueueRow &) = default;
    static const core::ListRoles<QueueRow> &roles();
};

class StaffQueueController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roleTitleKey READ roleTitleKey NOTIFY headerChanged)
    Q_PROPERTY(QString roleDescriptionKey READ roleDescriptionKey NOTIFY headerChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY headerChanged)
    Q_PROPERTY(bool showsManagerNote READ showsManagerNote NOTIFY headerChanged)
    Q_PROPERTY(int activeAppointments READ activeAppointments NOTIFY countersChanged)
    Q_PROPERTY(int customers READ customers NOTIFY countersChanged)
    Q_PROPERTY(int pendingReminders READ pendingReminders NOTIFY countersChanged)
    Q_PROPERTY(int unreadChat READ unreadChat NOTIFY countersChanged)
    Q_PROPERTY(vessora::core::ListModelBase *queue READ queue CONSTANT)
public:
    explicit StaffQueueController(QObject *parent = nullptr);

    QString roleTitleKey() const;
    QString roleDescriptionKey() const;
    QString displayName() const;
    bool showsManagerNote() const { return viewerRole() == clinic::ClinicRole::manager; }
    int activeAppointments() const { return m_counters.activeAppointments; }
    int customers() const { return m_counters.customers; }
    int pendingReminders() const { return m_counters.pendingReminders; }
    int unreadChat() const { return m_counters.unreadChat; }
    core::ListModel<QueueRow> *queue() { return &m_queue; }

    // Leaves the staff shell for the personal tracker.
    Q_INVOKABLE void switchToPersonalTracker();
    // Confirms a pending appointment, then refreshes; a refusal is dropped silently.
    Q_INVOKABLE void startConfirm(const QString &appointmentID);
    QCoro::Task<> confirm(QString appointmentID);

signals:
    void headerChanged();
    void countersChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    StaffCounters m_counters;
    core::ListModel<QueueRow> m_queue;
};

} // namespace vessora::clinic_staff
