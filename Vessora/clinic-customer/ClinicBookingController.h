#pragma once

// The booking screen: the chosen package, the day and that day's exam slots (loaded per day
// key, a load overtaken by a newer one dropped), the chosen slot, the notes, and the booking
// that shows its confirmation only after the facade has refreshed and the day is reloaded.
//
// Slot choice: after every load the chosen slot stays when it is still on the list and
// available, otherwise the first available slot is chosen (none when every slot is taken).
// A booked or past slot cannot be chosen.

#include "clinic-kit/ClinicBusyFlag.h"
#include "clinic-kit/ClinicScreenController.h"
#include "core/ListModel.h"

#include <QDateTime>

#include <optional>

namespace vessora::clinic_customer {

// One package the booking offers.
struct BookingPackageRow {
    QString key; // the package's id
    QString identifier; // "bookingPackage-" + id
    QString titleKey;
    QString detail; // duration · price
    QString artwork;
    bool selected = false;
    friend bool operator==(const BookingPackageRow &, const BookingPackageRow &) = default;
    static const core::ListRoles<BookingPackageRow> &roles();
};

// One exam slot of the chosen day.
struct BookingSlotRow {
    QString key; // the slot's id
    QString identifier; // "bookingSlot-" + position
    QString time;
    QString roomName;
    bool available = false;
    bool selected = false;
    friend bool operator==(const BookingSlotRow &, const BookingSlotRow &) = default;
    static const core::ListRoles<BookingSlotRow> &roles();
};

class ClinicBookingController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::core::ListModelBase *packages READ packages CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *examSlots READ slotRows CONSTANT)
    Q_PROPERTY(QString selectedPackageID READ selectedPackageID WRITE selectPackage NOTIFY selectedPackageIDChanged)
    Q_PROPERTY(QString selectedSlotID READ selectedSlotIDText NOTIFY selectedSlotIDChanged)
    // The chosen slot's "clinician · room"; empty without a chosen slot.
    Q_PROPERTY(QString selectedSlotLine READ selectedSlotLine NOTIFY selectedSlotIDChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY selectedDateChanged)
    Q_PROPERTY(QString dayKey READ dayKey NOTIFY selectedDateChanged)
    // Today's day key: the earliest day the picker offers.
    Q_PROPERTY(QString todayKey READ todayKey NOTIFY selectedDateChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged)
    Q_PROPERTY(bool bannerVisible READ bannerVisible NOTIFY bannerChanged)
    // The last booking's "package · day, time".
    Q_PROPERTY(QString bannerDetail READ bannerDetail NOTIFY bannerChanged)

public:
    explicit ClinicBookingController(QObject *parent = nullptr);

    // The slot to choose after a load: `current` when it is on the list and available, else the
    // first available one, else none.
    static std::optional<QString> chooseSlot(const QList<clinic::ExamSlot> &candidates,
                                             const std::optional<QString> &current);

    core::ListModel<BookingPackageRow> *packages() { return &m_packageRows; }
    core::ListModel<BookingSlotRow> *slotRows() { return &m_slotRows; }
    QString selectedPackageID() const { return m_selectedPackageID; }
    void selectPackage(const QString &id);
    const std::optional<QString> &selectedSlotID() const { return m_selectedSlotID; }
    QString selectedSlotIDText() const { return m_selectedSlotID.value_or(QString()); }
    QString selectedSlotLine() const;
    QDateTime selectedDate() const { return m_selectedDate; }
    // Moves the day; a new day key starts a slot load.
    void setSelectedDate(const QDateTime &date);
    QString dateText() const;
    QString dayKey() const;
    QString todayKey() const;
    QString notes() const { return m_notes; }
    void setNotes(const QString &notes);
    bool submitting() const { return m_submitting.busy(); }
    bool submitEnabled() const { return !submitting() && m_selectedSlotID.has_value(); }
    const QList<clinic::ExamSlot> &loadedSlots() const { return m_slots; }
    const std::optional<clinic::ClinicAppointment> &bookedAppointment() const { return m_booked; }
    bool bannerVisible() const { return m_booked.has_value(); }
    QString bannerDetail() const;

    // The first day is tomorrow; call when the screen is shown (loads that day's slots).
    Q_INVOKABLE void appear();
    // Chooses a slot by id; a booked or unknown slot is not chosen.
    Q_INVOKABLE void selectSlot(const QString &id);
    // Moves to the day a key names, at the same clock time; a day before today or a key that
    // names no day changes nothing.
    Q_INVOKABLE void pickDay(const QString &dayKey);
    // Loads the slots of the chosen day; a load overtaken by a newer one changes nothing.
    QCoro::Task<> loadSlots();
    QCoro::Task<> submit();
    Q_INVOKABLE void startSubmit() { core::detach(submit()); }

signals:
    void selectedPackageIDChanged();
    void selectedSlotIDChanged();
    void selectedDateChanged();
    void notesChanged();
    void submittingChanged();
    void submitEnabledChanged();
    void bannerChanged();
    // A booking went through and its confirmation shows.
    void bookingConfirmed();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    void setSelectedSlotID(std::optional<QString> id);
    void updatePackageRows();
    void updateSlotRows();
    void startLoad();

    core::ListModel<BookingPackageRow> m_packageRows;
    core::ListModel<BookingSlotRow> m_slotRows;
    QString m_selectedPackageID;
    QDateTime m_selectedDate;
    QList<clinic::ExamSlot> m_slots;
    std::optional<QString> m_selectedSlotID;
    QString m_notes;
    std::optional<clinic::ClinicAppointment> m_booked;
    ClinicBusyFlag m_submitting;
    quint64 m_loadTicket = 0;
    bool m_appeared = false;
};

} // namespace vessora::clinic_customer
