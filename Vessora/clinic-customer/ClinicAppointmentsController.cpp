/*
 * Builds the appointment cards for one segment, upcoming or past, from the facade's appointment
 * list, and turns a card's button taps into status updates on that facade. refresh() is the single
 * rebuild path. It runs on every appointment or session change, on a segment switch and on
 * reload(), and it decides each card's buttons with offerFor() and its segment with
 * upcomingBound() and isUpcoming(). startAction() maps a button's name to an Action and hands
 * act() off to core::detach. act() holds a per-id busy key, so a second tap on the same card
 * returns at once while other cards can still act.
 */
#include "ClinicAppointmentsController.h"

#include "clinic-kit/ClinicDates.h"
#include "core/DayKey.h"
#include "core/TextPreview.h"

namespace vessora::clinic_customer {

using clinic::AppointmentStatus;
using clinic::ClinicAppointment;

// Built once, on first call, as a function-local static. Each entry ties a role name the QML
// delegate reads to one AppointmentRow field, so a new field reaches a card only once it is listed
// here.
const core::ListRoles<AppointmentRow> &AppointmentRow::roles()
{
    static const core::ListRoles<AppointmentRow> table{
        {"key", &AppointmentRow::key},
        {"identifier", &AppointmentRow::identifier},
        {"titleKey", &AppointmentRow::titleKey},
        {"customerLine", &AppointmentRow::customerLine},
        {"statusKey", &AppointmentRow::statusKey},
        {"statusHighlighted", &AppointmentRow::statusHighlighted},
        {"when", &AppointmentRow::when},
        {"roomName", &AppointmentRow::roomName},
        {"clinicianName", &AppointmentRow::clinicianName},
        {"notes", &AppointmentRow::notes},
        {"notesCut", &AppointmentRow::notesCut},
        {"spokenSubject", &AppointmentRow::spokenSubject},
        {"showConfirm", &AppointmentRow::showConfirm},
        {"showReschedule", &AppointmentRow::showReschedule},
        {"showComplete", &AppointmentRow::showComplete},
        {"showCancel", &AppointmentRow::showCancel},
        {"showStaffActions", &AppointmentRow::showStaffActions},
    };
    return table;
}

ClinicAppointmentsController::ClinicAppointmentsController(QObject *parent)
    : ClinicScreenController(parent)
{
}

// Worked example: at Tuesday 10:00 the bound is Monday 10:00, so an unfinished appointment from
// Monday 11:00 still lists as upcoming until Tuesday 11:00.
QDateTime ClinicAppointmentsController::upcomingBound(const QDateTime &now)
{
    return dates::addDays(now, -1);
}

// Completed and cancelled appointments are past whatever their date. Every other status is
// compared with the bound, and an appointment exactly at the bound counts as upcoming.
bool ClinicAppointmentsController::isUpcoming(const ClinicAppointment &appointment, const QDateTime &bound)
{
    if (appointment.status == AppointmentStatus::completed || appointment.status == AppointmentStatus::cancelled)
        return false;
    return appointment.scheduledAt >= bound;
}

// Staff get the managing buttons and customers get at most cancel. A customer gets no button at
// all for a rescheduled appointment.
ClinicAppointmentsController::Offer ClinicAppointmentsController::offerFor(AppointmentStatus status, bool staff)
{
    switch (status) {
    case AppointmentStatus::pending:
        return staff ? Offer{.confirm = true, .reschedule = true, .complete = true} : Offer{.cancel = true};
    case AppointmentStatus::confirmed:
        return staff ? Offer{.reschedule = true, .complete = true} : Offer{.cancel = true};
    case AppointmentStatus::rescheduled:
        return staff ? Offer{.confirm = true, .reschedule = true, .complete = true} : Offer{};
    case AppointmentStatus::completed:
    case AppointmentStatus::cancelled:
        return {};
    }
    // Reached only for a value outside the enumerators, and it offers nothing.
    return {};
}

// Both signals rebuild the list. A session change matters because the viewer's role decides each
// card's buttons, its customer line and its spoken subject.
void ClinicAppointmentsController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::appointmentsChanged, this, &ClinicAppointmentsController::refresh);
    connect(clinic, &clinic::ClinicServices::sessionChanged, this, &ClinicAppointmentsController::refresh);
}

// An unchanged segment does nothing; any other value rebuilds the list at once.
void ClinicAppointmentsController::setSegment(int segment)
{
    if (m_segment == segment)
        return;
    m_segment = segment;
    emit segmentChanged();
    refresh();
}

// Unlike the key getters below, the badge is resolved here: staff see their role's title, and
// everyone else sees a fixed key.
QString ClinicAppointmentsController::badgeText() const
{
    return staffViewer() ? core::localized(clinic::titleKey(viewerRole()), language())
                         : core::localized(QString::fromLatin1(QT_TRID_NOOP("packages.example_badge")), language());
}

QString ClinicAppointmentsController::titleKey() const
{
    return QString::fromLatin1(staffViewer() ? QT_TRID_NOOP("clinic.appt.staff_title") : QT_TRID_NOOP("clinic.appt.title"));
}

QString ClinicAppointmentsController::subtitleKey() const
{
    return QString::fromLatin1(staffViewer() ? QT_TRID_NOOP("clinic.appt.staff_subtitle")
                                             : QT_TRID_NOOP("clinic.appt.subtitle"));
}

QString ClinicAppointmentsController::emptyTitleKey() const
{
    return QString::fromLatin1(staffViewer() ? QT_TRID_NOOP("clinic.appt.staff_title")
                                             : QT_TRID_NOOP("clinic.appt.nav_title"));
}

// Opens the first appointment whose id matches. With no facade, or no match, m_wholeText is left
// untouched.
void ClinicAppointmentsController::showWholeNotes(const QString &key)
{
    if (!clinic())
        return;
    for (const ClinicAppointment &a : clinic()->appointments()) {
        if (a.id == key) {
            m_wholeText.show(core::localized(QStringLiteral("clinic.whole_note_title"), language()), a.notes);
            return;
        }
    }
}

void ClinicAppointmentsController::refresh()
{
    // Emitted on every refresh so the header's key and badge properties are re-read after a
    // session or language change, even when the rows come out equal.
    emit audienceChanged();
    QList<AppointmentRow> rows;
    if (clinic()) {
        // The bound and the viewer's role are taken once, before the loop, so every appointment is
        // judged against the same instant and the two segments stay exact complements.
        const QDateTime bound = upcomingBound(clinic()->now());
        const bool staff = staffViewer();
        for (const ClinicAppointment &a : clinic()->appointments()) {
            // Segment 0 keeps upcoming appointments and any other value keeps the rest. Example:
            // in segment 1 an upcoming appointment gives true != false, so it is skipped.
            if (isUpcoming(a, bound) != (m_segment == 0))
                continue;
            const Offer offer = offerFor(a.status, staff);
            const QString when = dates::weekdayDayMonthTime(a.scheduledAt, language());
            const QString customerName = core::previewText(a.customerName, core::kNameTextLimits);
            const core::TextPreview notes = core::textPreview(a.notes, core::kCardTextLimits);
            // Read by a screen reader in this order: the service, then the time, then for staff
            // the customer.
            QStringList subject{core::localized(a.packageTitleKey, language()), when};
            if (staff)
                subject << customerName;
            // With a pending appointment, staff see confirm, reschedule and complete, so
            // showStaffActions is true; a customer sees cancel only. offerFor never gives
            // customers the three staff buttons, so showStaffActions is always false for them.
            rows.append({.key = a.id,
                         .identifier = QStringLiteral("appointmentCard-") + a.id,
                         .titleKey = a.packageTitleKey,
                         .customerLine = staff ? customerName + QStringLiteral(" · ")
                                                     + core::previewText(a.phone, core::kNameTextLimits)
                                               : QString(),
                         .statusKey = clinic::labelKey(a.status),
                         .statusHighlighted = a.status == AppointmentStatus::confirmed,
                         .when = when,
                         .roomName = core::previewText(a.roomName, core::kNameTextLimits),
                         .clinicianName = core::previewText(a.clinicianName, core::kNameTextLimits),
                         .notes = notes.shown(),
                         .notesCut = notes.cut,
                         .spokenSubject = subject.join(QStringLiteral(", ")),
                         .showConfirm = offer.confirm,
                         .showReschedule = offer.reschedule,
                         .showComplete = offer.complete,
                         .showCancel = offer.cancel,
                         .showStaffActions = offer.confirm || offer.reschedule || offer.complete});
        }
    }
    // The whole list is handed over in one call. It is empty when there is no facade.
    m_rows.setRows(std::move(rows));
}

void ClinicAppointmentsController::startAction(const QString &appointmentID, const QString &action)
{
    // Maps the action names QML passes to Action values. The table is built once.
    static const QHash<QString, Action> actions{{QStringLiteral("confirm"), Action::confirm},
                                                {QStringLiteral("reschedule"), Action::reschedule},
                                                {QStringLiteral("complete"), Action::complete},
                                                {QStringLiteral("cancel"), Action::cancel}};
    const auto found = actions.constFind(action);
    // An unknown name is ignored. The task is handed to core::detach instead of being awaited, so
    // this call returns before the update completes.
    if (found != actions.constEnd())
        core::detach(act(appointmentID, *found));
}

QCoro::Task<> ClinicAppointmentsController::act(QString appointmentID, Action action)
{
    // Taken as a guarded pointer and checked before the list is read.
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services)
        co_return;
    // The appointment as shown when tapped; the new date is fixed now.
    std::optional<ClinicAppointment> shown;
    // Copies the appointment as currently loaded. There is no break, so with duplicate ids the
    // last match is used.
    for (const ClinicAppointment &a : services->appointments())
        if (a.id == appointmentID)
            shown = a;
    if (!shown)
        co_return;
    // The key is per appointment id. A second action on the same id while one is held returns
    // here, and other ids are unaffected.
    auto hold = m_acting.tryHold(shown->id);
    if (!hold)
        co_return;
    // Every case below overwrites this starting value.
    AppointmentStatus status = AppointmentStatus::confirmed;
    std::optional<QDateTime> newDate;
    switch (action) {
    case Action::confirm:
        status = AppointmentStatus::confirmed;
        break;
    case Action::reschedule:
        status = AppointmentStatus::rescheduled;
        // The new date is computed from the copied appointment's time moved one day on by
        // dates::addDays. Every other action sends no date.
        newDate = dates::addDays(shown->scheduledAt, 1);
        break;
    case Action::complete:
        status = AppointmentStatus::completed;
        break;
    case Action::cancel:
        status = AppointmentStatus::cancelled;
        break;
    }
    // The result is discarded, so a refusal changes nothing here. The hold stays in the coroutine
    // frame across this await, so the id reads busy until the update returns.
    const auto ignored = co_await services->updateAppointmentStatus(shown->id, status, newDate);
    Q_UNUSED(ignored);
}

} // namespace vessora::clinic_customer

#include "moc_ClinicAppointmentsController.cpp"
