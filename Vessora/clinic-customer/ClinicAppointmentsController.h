#pragma once

// The appointments screen: the loaded appointments split into upcoming and past, the actions a
// card offers by status and role, and the status changes (confirm, reschedule by one calendar
// day at the same clock time, complete, cancel) each followed by a refresh of the facade.
//
// Upcoming: neither completed nor cancelled, and scheduled at or after the bound, "now" moved
// back one calendar day (taken once per listing, so the two segments are exact complements).
// Past: everything else. Both keep the order of the facade's list.
//
// Each card runs its own actions: while one appointment's change is under way a second tap on
// that card does nothing, and other cards act at once. No button is ever disabled.

#include "clinic-kit/ClinicBusyFlag.h"
#include "clinic-kit/ClinicScreenController.h"
#include "clinic-kit/ClinicWholeText.h"
#include "core/ListModel.h"

namespace vessora::clinic_customer {

// One appointment card.
struct AppointmentRow {
    QString key; // the appointment's id
    QString identifier; // "appointmentCard-" + id
    QString titleKey;
    QString customerLine; // staff only; empty otherwise
    QString statusKey;
    bool statusHighlighted = false;
    QString when;
    QString roomName;
    QString clinicianName;
    // As far as the card shows them (TextPreview.h), ending in an ellipsis when cut; the whole
    // notes open with showWholeNotes.
    QString notes;
    bool notesCut = false;
    // Which appointment the card's actions act on, as a screen reader says it after each action:
    // the service, the time and, for staff, the customer.
    QString spokenSubject;
    bool showConfirm = false;
    bool showReschedule = false;
    bool showComplete = false;
    bool showCancel = false;
    bool showStaffActions = false;
    friend bool operator==(const AppointmentRow &, const AppointmentRow &) = default;
    static const core::ListRoles<AppointmentRow> &roles();
};

class ClinicAppointmentsController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // 0 upcoming, 1 past.
    Q_PROPERTY(int segment READ segment WRITE setSegment NOTIFY segmentChanged)
    Q_PROPERTY(vessora::core::ListModelBase *appointments READ appointments CONSTANT)
    // An appointment's notes the card shows in part, whole (showWholeNotes opens them).
    Q_PROPERTY(vessora::clinic_customer::ClinicWholeText *wholeText READ wholeText CONSTANT)
    // The header's badge text (already resolved), title and subtitle keys, and the empty card's
    // title key, by audience.
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY audienceChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY audienceChanged)
    Q_PROPERTY(QString subtitleKey READ subtitleKey NOTIFY audienceChanged)
    Q_PROPERTY(QString emptyTitleKey READ emptyTitleKey NOTIFY audienceChanged)

public:
    enum class Action { confirm, reschedule, complete, cancel };
    struct Offer {
        bool confirm = false;
        bool reschedule = false;
        bool complete = false;
        bool cancel = false;
        bool operator==(const Offer &) const = default;
    };

    explicit ClinicAppointmentsController(QObject *parent = nullptr);

    // The split's bound for a listing made at `now`: the same clock time one calendar day back.
    static QDateTime upcomingBound(const QDateTime &now);
    static bool isUpcoming(const clinic::ClinicAppointment &appointment, const QDateTime &bound);
    static bool isPast(const clinic::ClinicAppointment &appointment, const QDateTime &bound)
    {
        return !isUpcoming(appointment, bound);
    }
    // What a card offers, by status and audience.
    static Offer offerFor(clinic::AppointmentStatus status, bool staff);

    int segment() const { return m_segment; }
    void setSegment(int segment);
    core::ListModel<AppointmentRow> *appointments() { return &m_rows; }
    ClinicWholeText *wholeText() { return &m_wholeText; }
    // Shows the notes of the appointment with the id `key` whole, read-only; nothing for an
    // unknown id.
    Q_INVOKABLE void showWholeNotes(const QString &key);
    QString badgeText() const;
    QString titleKey() const;
    QString subtitleKey() const;
    QString emptyTitleKey() const;
    // An action of this appointment is under way.
    Q_INVOKABLE bool acting(const QString &appointmentID) const { return m_acting.busy(appointmentID); }

    // Applies the action to the appointment as currently loaded ("confirm", "reschedule",
    // "complete" or "cancel"); a refusal changes nothing and shows nothing.
    QCoro::Task<> act(QString appointmentID, Action action);
    Q_INVOKABLE void startAction(const QString &appointmentID, const QString &action);
    // Recomputes the list with a fresh "now" (also done on every change it follows).
    Q_INVOKABLE void reload() { refresh(); }

signals:
    void segmentChanged();
    void audienceChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    int m_segment = 0;
    core::ListModel<AppointmentRow> m_rows;
    ClinicWholeText m_wholeText;
    ClinicBusyKeys m_acting;
};

} // namespace vessora::clinic_customer
