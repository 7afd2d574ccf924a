/*
 * Drives the exam calendar: refresh builds a strip of kStripLength days from today, the selected
 * day's non-cancelled appointments and the title, then reformats the slots last loaded, while
 * loadSlots fetches the selected day's exam slots from the repository. Slots load only after
 * appear has run; after that, selectDay reloads them whenever the day actually changes.
 * Appointment or session changes only refresh, and a ticket drops slot replies overtaken by a
 * later day.
 */
#include "ClinicExamCalendarController.h"

#include "core/TextPreview.h"

#include "clinic-kit/ClinicDates.h"
#include "core/DayKey.h"

namespace vessora::clinic_customer {

using clinic::AppointmentStatus;
using clinic::ClinicAppointment;
using clinic::ExamSlot;

// Each roles table maps QML role names to row fields; the static is built once, on the first call.
const core::ListRoles<ExamDayRow> &ExamDayRow::roles()
{
    static const core::ListRoles<ExamDayRow> table{
        {"key", &ExamDayRow::key},
        {"identifier", &ExamDayRow::identifier},
        {"weekday", &ExamDayRow::weekday},
        {"spokenName", &ExamDayRow::spokenName},
        {"day", &ExamDayRow::day},
        {"selected", &ExamDayRow::selected},
        {"hasExams", &ExamDayRow::hasExams},
    };
    return table;
}

const core::ListRoles<ExamRow> &ExamRow::roles()
{
    static const core::ListRoles<ExamRow> table{
        {"key", &ExamRow::key},
        {"time", &ExamRow::time},
        {"titleKey", &ExamRow::titleKey},
        {"detail", &ExamRow::detail},
        {"spoken", &ExamRow::spoken},
        {"customerName", &ExamRow::customerName},
        {"statusKey", &ExamRow::statusKey},
        {"statusHighlighted", &ExamRow::statusHighlighted},
    };
    return table;
}

const core::ListRoles<ExamSlotRow> &ExamSlotRow::roles()
{
    static const core::ListRoles<ExamSlotRow> table{
        {"key", &ExamSlotRow::key},
        {"time", &ExamSlotRow::time},
        {"clinicianName", &ExamSlotRow::clinicianName},
        {"spoken", &ExamSlotRow::spoken},
        {"roomName", &ExamSlotRow::roomName},
        {"statusKey", &ExamSlotRow::statusKey},
        {"available", &ExamSlotRow::available},
    };
    return table;
}

ClinicExamCalendarController::ClinicExamCalendarController(QObject *parent)
    : ClinicScreenController(parent)
{
}

QList<ClinicAppointment> ClinicExamCalendarController::examsOn(const QList<ClinicAppointment> &appointments,
                                                               const QString &dayKey)
{
    QList<ClinicAppointment> out;
    // Cancelled appointments never count, so a day holding only cancelled ones gets hasExams
    // false; matching is by day key, so any time within the day counts.
    for (const ClinicAppointment &a : appointments)
        if (a.status != AppointmentStatus::cancelled && core::dayKey(a.scheduledAt) == dayKey)
            out.append(a);
    return out;
}

void ClinicExamCalendarController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::appointmentsChanged, this, &ClinicExamCalendarController::refresh);
    connect(clinic, &clinic::ClinicServices::sessionChanged, this, &ClinicExamCalendarController::refresh);
}

QString ClinicExamCalendarController::dayKey() const
{
    return m_selectedDay.isValid() ? core::dayKey(m_selectedDay) : QString();
}

void ClinicExamCalendarController::refresh()
{
    // With no facade nothing is rebuilt, and the lists keep their old rows.
    if (!clinic())
        return;
    // The first refresh selects the current instant; its time of day does not matter, since only
    // its day key is compared.
    if (!m_selectedDay.isValid()) {
        m_selectedDay = clinic()->now();
        emit selectedDayChanged();
    }
    const core::Calendar calendar;
    // The strip starts at today's midnight, e.g. a strip length of 7 covers today and the six days
    // after; a selected day outside that range marks no strip row.
    const QDateTime today = calendar.startOfDay(calendar.dayOf(clinic()->now()));
    const QString selectedKey = dayKey();
    const QList<ClinicAppointment> &appointments = clinic()->appointments();

    QList<ExamDayRow> days;
    for (int n = 0; n < kStripLength; ++n) {
        const QDateTime day = dates::addDays(today, n);
        const QString key = core::dayKey(day);
        const bool hasExams = !examsOn(appointments, key).isEmpty();
        QString spokenName = dates::weekdayDayMonth(day, language());
        // The spoken name adds the localized has-exams phrase after the date, joined with a comma.
        if (hasExams)
            spokenName += QStringLiteral(", ")
                + core::localized(QString::fromLatin1(QT_TRID_NOOP("clinic.examcal.a11y.has_exams")), language());
        days.append({.key = key,
                     .identifier = QStringLiteral("examDay-") + key,
                     .weekday = dates::shortWeekday(day, language()),
                     .day = dates::dayNumber(day, language()),
                     .spokenName = spokenName,
                     .selected = key == selectedKey,
                     .hasExams = hasExams});
    }
    m_dayRows.setRows(std::move(days));

    const bool staff = staffViewer();
    QList<ExamRow> exams;
    for (const ClinicAppointment &a : examsOn(appointments, selectedKey)) {
        // spoken lists time, package title, clinician, room, the customer for staff only, and
        // status, joined with commas.
        QStringList spoken{dates::time(a.scheduledAt, language()), core::localized(a.packageTitleKey, language()),
                           a.clinicianName, a.roomName};
        if (staff)
            spoken << core::previewText(a.customerName, core::kNameTextLimits);
        spoken << core::localized(clinic::labelKey(a.status), language());
        // Only confirmed appointments get a highlighted status; customerName stays empty for
        // viewers who are not staff.
        exams.append({.key = a.id,
                      .time = dates::time(a.scheduledAt, language()),
                      .titleKey = a.packageTitleKey,
                      .detail = core::previewText(a.clinicianName, core::kNameTextLimits) + QStringLiteral(" · ") + core::previewText(a.roomName, core::kNameTextLimits),
                      .customerName = staff ? core::previewText(a.customerName, core::kNameTextLimits) : QString(),
                      .statusKey = clinic::labelKey(a.status),
                      .statusHighlighted = a.status == AppointmentStatus::confirmed,
                      .spoken = spoken.join(QStringLiteral(", "))});
    }
    m_examRows.setRows(std::move(exams));

    const QString title = core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("clinic.examcal.scheduled_title")),
                                                language(), dates::dayMonth(m_selectedDay, language()));
    // The title signal fires only when the formatted text differs, e.g. after a day or language
    // change.
    if (title != m_scheduledTitle) {
        m_scheduledTitle = title;
        emit scheduledTitleChanged();
    }
    // Slot rows are rebuilt here too, from the slots already held, so their times and status text
    // follow the current language.
    updateSlotRows();
}

void ClinicExamCalendarController::updateSlotRows()
{
    QList<ExamSlotRow> rows;
    for (const ExamSlot &slot : m_slots) {
        const QString time = dates::time(slot.date, language());
        const QString clinicianName = core::previewText(slot.clinicianName, core::kNameTextLimits);
        const QString roomName = core::previewText(slot.roomName, core::kNameTextLimits);
        const QString statusKey = QString::fromLatin1(slot.available ? QT_TRID_NOOP("clinic.examcal.slot_open")
                                                                     : QT_TRID_NOOP("clinic.examcal.slot_booked"));
        rows.append({.key = slot.id,
                     .time = time,
                     .clinicianName = clinicianName,
                     .roomName = roomName,
                     .statusKey = statusKey,
                     .available = slot.available,
                     .spoken = QStringList{time, clinicianName, roomName,
                                           core::localized(statusKey, language())}
                                   .join(QStringLiteral(", "))});
    }
    m_slotRows.setRows(std::move(rows));
}

void ClinicExamCalendarController::appear()
{
    if (!clinic())
        return;
    refresh();
    // Slots load only on the first appearance; later appearances just refresh, and day changes
    // load through selectDay.
    if (!m_appeared) {
        m_appeared = true;
        core::detach(loadSlots());
    }
}

void ClinicExamCalendarController::selectDay(const QString &key)
{
    const auto day = core::dayFromDayKey(key);
    // A key that does not parse to a day is ignored.
    if (!day)
        return;
    // Taken before the change so picking the already selected day again does not reload slots.
    const QString previous = dayKey();
    m_selectedDay = core::Calendar().startOfDay(*day);
    emit selectedDayChanged();
    refresh();
    // Before appear has run no load starts; appear's first load then fetches whatever day is
    // selected.
    if (key != previous && m_appeared)
        core::detach(loadSlots());
}

QCoro::Task<> ClinicExamCalendarController::loadSlots()
{
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services || !m_selectedDay.isValid())
        co_return;
    QPointer<ClinicExamCalendarController> self(this);
    // Each load takes a new ticket, e.g. picking Monday (ticket 1) then Tuesday (ticket 2), a
    // Monday reply arriving last no longer matches and is dropped.
    const quint64 ticket = ++m_loadTicket;
    auto result = co_await services->repository().examSlots(m_selectedDay);
    if (!self || ticket != m_loadTicket)
        co_return; // gone, or overtaken by the load of a later day
    // A failed load leaves an empty slot list rather than the previous day's slots.
    m_slots = result.has_value() ? std::move(result).value() : QList<ExamSlot>();
    updateSlotRows();
}

} // namespace vessora::clinic_customer

#include "moc_ClinicExamCalendarController.cpp"
