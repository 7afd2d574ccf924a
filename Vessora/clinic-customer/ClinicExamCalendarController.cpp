#include "ClinicExamCalendarController.h"

#include "clinic-kit/ClinicDates.h"
#include "core/DayKey.h"

namespace vessora::clinic_customer {

using clinic::AppointmentStatus;
using clinic::ClinicAppointment;
using clinic::ExamSlot;

ClinicExamCalendarController::ClinicExamCalendarController(QObject *parent)
    : ClinicScreenController(parent)
    , m_dayRows({QStringLiteral("key"), QStringLiteral("identifier"), QStringLiteral("weekday"), QStringLiteral("day"),
                 QStringLiteral("selected"), QStringLiteral("hasExams")})
    , m_examRows({QStringLiteral("key"), QStringLiteral("time"), QStringLiteral("titleKey"), QStringLiteral("detail"),
                  QStringLiteral("customerName"), QStringLiteral("statusKey"), QStringLiteral("statusHighlighted")})
    , m_slotRows({QStringLiteral("key"), QStringLiteral("time"), QStringLiteral("clinicianName"),
                  QStringLiteral("roomName"), QStringLiteral("statusKey"), QStringLiteral("available")})
{
}

QList<ClinicAppointment> ClinicExamCalendarController::examsOn(const QList<ClinicAppointment> &appointments,
                                                               const QString &dayKey)
{
    QList<ClinicAppointment> out;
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
    if (!clinic())
        return;
    if (!m_selectedDay.isValid()) {
        m_selectedDay = clinic()->now();
        emit selectedDayChanged();
    }
    const core::Calendar calendar;
    const QDateTime today = calendar.startOfDay(calendar.dayOf(clinic()->now()));
    const QString selectedKey = dayKey();
    const QList<ClinicAppointment> &appointments = clinic()->appointments();

    QList<QVariantMap> days;
    for (int n = 0; n < kStripLength; ++n) {
        const QDateTime day = dates::addDays(today, n);
        const QString key = core::dayKey(day);
        days.append({{QStringLiteral("key"), key},
                     {QStringLiteral("identifier"), QStringLiteral("examDay-") + key},
                     {QStringLiteral("weekday"), dates::shortWeekday(day, language())},
                     {QStringLiteral("day"), dates::dayNumber(day, language())},
                     {QStringLiteral("selected"), key == selectedKey},
                     {QStringLiteral("hasExams"), !examsOn(appointments, key).isEmpty()}});
    }
    m_dayRows.setRows(std::move(days));

    const bool staff = staffViewer();
    QList<QVariantMap> exams;
    for (const ClinicAppointment &a : examsOn(appointments, selectedKey)) {
        exams.append({{QStringLiteral("key"), a.id},
                      {QStringLiteral("time"), dates::time(a.scheduledAt, language())},
                      {QStringLiteral("titleKey"), a.packageTitleKey},
                      {QStringLiteral("detail"), a.clinicianName + QStringLiteral(" · ") + a.roomName},
                      {QStringLiteral("customerName"), staff ? a.customerName : QString()},
                      {QStringLiteral("statusKey"), clinic::labelKey(a.status)},
                      {QStringLiteral("statusHighlighted"), a.status == AppointmentStatus::confirmed}});
    }
    m_examRows.setRows(std::move(exams));

    const QString title = core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("clinic.examcal.scheduled_title")),
                                                language(), dates::dayMonth(m_selectedDay, language()));
    if (title != m_scheduledTitle) {
        m_scheduledTitle = title;
        emit scheduledTitleChanged();
    }
    updateSlotRows();
}

void ClinicExamCalendarController::updateSlotRows()
{
    QList<QVariantMap> rows;
    for (const ExamSlot &slot : m_slots) {
        rows.append({{QStringLiteral("key"), slot.id},
                     {QStringLiteral("time"), dates::time(slot.date, language())},
                     {QStringLiteral("clinicianName"), slot.clinicianName},
                     {QStringLiteral("roomName"), slot.roomName},
                     {QStringLiteral("statusKey"), QString::fromLatin1(slot.available
                                                                          ? QT_TRID_NOOP("clinic.examcal.slot_open")
                                                                          : QT_TRID_NOOP("clinic.examcal.slot_booked"))},
                     {QStringLiteral("available"), slot.available}});
    }
    m_slotRows.setRows(std::move(rows));
}

void ClinicExamCalendarController::appear()
{
    if (!clinic())
        return;
    refresh();
    if (!m_appeared) {
        m_appeared = true;
        core::detach(loadSlots());
    }
}

void ClinicExamCalendarController::selectDay(const QString &key)
{
    const auto day = core::dayFromDayKey(key);
    if (!day)
        return;
    const QString previous = dayKey();
    m_selectedDay = core::Calendar().startOfDay(*day);
    emit selectedDayChanged();
    refresh();
    if (key != previous && m_appeared)
        core::detach(loadSlots());
}

QCoro::Task<> ClinicExamCalendarController::loadSlots()
{
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services || !m_selectedDay.isValid())
        co_return;
    QPointer<ClinicExamCalendarController> self(this);
    const quint64 ticket = ++m_loadTicket;
    auto result = co_await services->repository().examSlots(m_selectedDay);
    if (!self || ticket != m_loadTicket)
        co_return; // gone, or overtaken by the load of a later day
    m_slots = result.has_value() ? std::move(result).value() : QList<ExamSlot>();
    updateSlotRows();
}

} // namespace vessora::clinic_customer

#include "moc_ClinicExamCalendarController.cpp"
