#pragma once

// The exam calendar: a strip of ten days from the start of today, the chosen day (today at
// first), that day's scheduled exams (loaded appointments of the day that are not cancelled)
// and its exam slots, loaded per day key with a load overtaken by a newer one dropped.

#include "clinic-kit/ClinicScreenController.h"
#include "core/RowListModel.h"

#include <QDateTime>

namespace vessora::clinic_customer {

class ClinicExamCalendarController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Rows: key (day key), identifier ("examDay-" + day key), weekday, day, selected, hasExams.
    Q_PROPERTY(vessora::core::RowListModel *days READ days CONSTANT)
    // Rows: key, time, titleKey, detail (clinician · room), customerName (staff only),
    // statusKey, statusHighlighted.
    Q_PROPERTY(vessora::core::RowListModel *exams READ exams CONSTANT)
    // Rows: key, time, clinicianName, roomName, statusKey, available.
    Q_PROPERTY(vessora::core::RowListModel *examSlots READ slotRows CONSTANT)
    Q_PROPERTY(QString scheduledTitle READ scheduledTitle NOTIFY scheduledTitleChanged)
    Q_PROPERTY(QString dayKey READ dayKey NOTIFY selectedDayChanged)

public:
    static constexpr int kStripLength = 10;

    explicit ClinicExamCalendarController(QObject *parent = nullptr);

    // The appointments of the day (by day key) that are not cancelled, in list order.
    static QList<clinic::ClinicAppointment> examsOn(const QList<clinic::ClinicAppointment> &appointments,
                                                    const QString &dayKey);

    core::RowListModel *days() { return &m_dayRows; }
    core::RowListModel *exams() { return &m_examRows; }
    core::RowListModel *slotRows() { return &m_slotRows; }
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

    core::RowListModel m_dayRows;
    core::RowListModel m_examRows;
    core::RowListModel m_slotRows;
    QDateTime m_selectedDay;
    QList<clinic::ExamSlot> m_slots;
    QString m_scheduledTitle;
    quint64 m_loadTicket = 0;
    bool m_appeared = false;
};

} // namespace vessora::clinic_customer
