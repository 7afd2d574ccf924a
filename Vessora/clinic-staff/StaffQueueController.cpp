/*
 * Drives the staff queue home from the clinic facade. refresh() recomputes the four counters,
 * emitting countersChanged only when they differ, and rebuilds up to four queue rows with display
 * and spoken texts. The header properties share headerChanged, which is emitted on every refresh
 * and whenever the staff viewer changes. The only write is confirm(), a coroutine started by
 * startConfirm that asks the facade to mark an appointment confirmed.
 */
#include "clinic-staff/StaffQueueController.h"

#include "core/TextPreview.h"

#include "clinic-kit/ClinicDates.h"

namespace vessora::clinic_staff {

using namespace vessora::clinic;
namespace dates = vessora::clinic_customer::dates;

const core::ListRoles<QueueRow> &QueueRow::roles()
{
    static const core::ListRoles<QueueRow> table{
        {"key", &QueueRow::key},
        {"identifier", &QueueRow::identifier},
        {"customerName", &QueueRow::customerName},
        {"packageTitleKey", &QueueRow::packageTitleKey},
        {"statusKey", &QueueRow::statusKey},
        {"statusHighlighted", &QueueRow::statusHighlighted},
        {"when", &QueueRow::when},
        {"spokenSubject", &QueueRow::spokenSubject},
        {"spokenSummary", &QueueRow::spokenSummary},
        {"pending", &QueueRow::pending},
    };
    return table;
}

StaffQueueController::StaffQueueController(QObject *parent)
    : ClinicScreenController(parent)
    , m_queue(this)
{
    // A viewer change affects only the header, so it re-emits headerChanged without rebuilding the
    // counters or the queue.
    connect(this, &ClinicScreenController::staffViewerChanged, this, &StaffQueueController::headerChanged);
}

QString StaffQueueController::roleTitleKey() const
{
    return titleKey(viewerRole());
}

QString StaffQueueController::roleDescriptionKey() const
{
    return descriptionKey(viewerRole());
}

QString StaffQueueController::displayName() const
{
    // Empty without a facade or without a session; otherwise the name is shortened by previewText
    // to the name limits.
    return clinic() && clinic()->session() ? core::previewText(clinic()->session()->displayName, core::kNameTextLimits)
                                           : QString();
}

void StaffQueueController::attach(ClinicServices *clinic)
{
    // Session, appointments, customers, reminders and chat threads feed the header, counters and
    // queue; any of them reruns the full refresh.
    connect(clinic, &ClinicServices::sessionChanged, this, &StaffQueueController::refresh);
    connect(clinic, &ClinicServices::appointmentsChanged, this, &StaffQueueController::refresh);
    connect(clinic, &ClinicServices::customersChanged, this, &StaffQueueController::refresh);
    connect(clinic, &ClinicServices::remindersChanged, this, &StaffQueueController::refresh);
    connect(clinic, &ClinicServices::chatThreadsChanged, this, &StaffQueueController::refresh);
}

void StaffQueueController::refresh()
{
    emit headerChanged();
    const ClinicServices *services = clinic();
    // Without a facade all four counters are zero.
    const StaffCounters counters = services ? staffCounters(services->appointments(), services->customers(),
                                                            services->reminders(), services->chatThreads())
                                            : StaffCounters{};
    // Refresh also runs for changes that leave the numbers the same, so comparing with the stored
    // counters keeps countersChanged from firing needlessly.
    if (counters != m_counters) {
        m_counters = counters;
        emit countersChanged();
    }
    QList<QueueRow> rows;
    if (services) {
        // staffQueue keeps the facade's own order and takes at most kStaffQueueLength (4)
        // appointments; nothing is sorted here.
        for (const ClinicAppointment &a : staffQueue(services->appointments())) {
            const QString when = dates::dayShortMonthTime(a.scheduledAt, language());
            const QString customerName = core::previewText(a.customerName, core::kNameTextLimits);
            // The subject is "<name>, <localized service>, <day month time>". The summary appends
            // the localized status after another comma.
            const QString subject = QStringList{customerName, core::localized(a.packageTitleKey, language()), when}
                                        .join(QStringLiteral(", "));
            // Only confirmed rows are highlighted, and only pending rows carry the confirm action;
            // other statuses get neither. The visible `when` adds the room after a middle dot.
            rows.append({.key = a.id,
                         .identifier = QStringLiteral("staffQueueRow-") + a.id,
                         .customerName = customerName,
                         .packageTitleKey = a.packageTitleKey,
                         .statusKey = labelKey(a.status),
                         .statusHighlighted = a.status == AppointmentStatus::confirmed,
                         .when = when + QStringLiteral(" · ") + a.roomName,
                         .spokenSubject = subject,
                         .spokenSummary = subject + QStringLiteral(", ") + core::localized(labelKey(a.status), language()),
                         .pending = a.status == AppointmentStatus::pending});
        }
    }
    m_queue.setRows(std::move(rows));
}

void StaffQueueController::switchToPersonalTracker()
{
    // Does nothing when no facade is attached.
    if (clinic())
        clinic()->setPreviewPersonalTracker(true);
}

void StaffQueueController::startConfirm(const QString &appointmentID)
{
    // Runs the coroutine detached, so the QML call returns at once without awaiting the outcome.
    core::detach(confirm(appointmentID));
}

QCoro::Task<> StaffQueueController::confirm(QString appointmentID)
{
    // The facade is read once, before the await; without one, nothing is sent.
    QPointer<ClinicServices> services = clinic();
    if (!services)
        co_return;
    // The result, including any refusal, is discarded, so no error reaches the page. The third
    // argument is passed as std::nullopt.
    const auto ignored =
        co_await services->updateAppointmentStatus(appointmentID, AppointmentStatus::confirmed, std::nullopt);
    Q_UNUSED(ignored);
}

} // namespace vessora::clinic_staff

#include "moc_StaffQueueController.cpp"
