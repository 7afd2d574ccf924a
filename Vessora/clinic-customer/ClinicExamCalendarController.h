#pragma once

// The exam calendar: a strip of ten days from the start of today, the chosen day (today at
// first), that day's scheduled exams (loaded appointments of the day that are not cancelled)
// and its exam slots, loaded per day key with a load overtaken by a newer one dropped.

#include "clinic-kit/ClinicScreenController.h"
#include "core/ListModel.h"

#include <QDateTime>

namespace vessora::clinic_customer {

// One day of the strip.
struct ExamDayRow {
    QString key; // the day key
    QString identifier; // "examDay-" + day key
    QString weekday;
    QString day;
    // The day as a screen reader says it: the full date, and whether exams are booked on it.
    QString spokenName;
    bool selected = false;
    bool hasExams = false;
    friend bool operator==(const ExamDayRow &, const ExamDayRow &) = default;
    static const core::ListRoles<ExamDayRow> &roles();
};

// One exam of the chosen day.
struct ExamRow {
    QString key; // the appointment's id
    QString time;
    QString titleKey;
    QString detail; // clinician · room
    QString customerName; // staff only; empty otherwise
    QString statusKey;
    bool statusHighlighted = false;
    // The exam read as one line: time, service, clinician, room, customer and status.
    QString spoken;
    friend bool operator==(const ExamRow &, const ExamRow &) = default;
    static const core::ListRoles<ExamRow> &roles();
};

// One exam slot of the chosen day.
struct ExamSlotRow {
    QString key; // the slot's id
    QString time;
    QString clinicianName;
    QString roomName;
    QString statusKey;
    bool available = false;
    // The slot read as one line: time, clinician, room and whether it is free.
    QString spoken;
    friend bool operator==(const ExamSlotRow &, const ExamSlotRow &) = default;
    static const core::ListRoles<ExamSlotRow> &roles();
};

class ClinicExamCalendarController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::core::ListModelBase *days READ days CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *exams READ exams CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *examSlots READ slotRows CONSTANT)
    Q_PROPERTY(QString scheduledTitle READ scheduledTitle NOTIFY scheduledTitleChanged)
    Q_PROPERTY(QString dayKey READ dayKey NOTIFY selectedDayChanged)

public:
    static constexpr int kStripLength = 10;

    explicit ClinicExamCalendarController(QObject *parent = nullptr);

    // The appointments of the day (by day key) that are not cancelled, in list order.
    static QList<clinic::ClinicAppointment> examsOn(const QList<clinic::ClinicAppointment> &appointments,
                                                    const QString &dayKey);

    core::ListModel<ExamDayRow> *days() { return &m_dayRows; }
    core::ListModel<ExamRow> *exams() { return &m_examRows; }
    core::ListModel<ExamSlotRow> *slotRows() { return &m_slotRows; }
    QString scheduledTitle() const { return m_scheduledTitle; }
    QString dayKey() const;
    QDateTime selectedDay() const { return m_selectedDay; }
    const QList<clinic::ExamSlot> &loadedSlots() const { return m_slots; }

    // Starts on today and loads its slots; call when the screen is shown.
    Q_INVOKABLE void appear();
    // Chooses the strip day with this key (its start of day); a new key loads its slots.
    Q_INVOKABLE void selectDay(const QString &dayKey);
    QCoro::Task<> loadSlots();

signals:
    void scheduledTitleChanged();
    void selectedDayChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    void updateSlotRows();

    core::ListModel<ExamDayRow> m_dayRows;
    core::ListModel<ExamRow> m_examRows;
    core::ListModel<ExamSlotRow> m_slotRows;
    QDateTime m_selectedDay;
    QList<clinic::ExamSlot> m_slots;
    QString m_scheduledTitle;
    quint64 m_loadTicket = 0;
    bool m_appeared = false;
};

} // namespace vessora::clinic_customer
