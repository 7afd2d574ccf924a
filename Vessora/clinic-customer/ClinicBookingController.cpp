/*
 * Drives the booking screen: the package list from the facade, the exam slots of the chosen day
 * loaded from the repository, the chosen slot and notes, and the booking itself. appear() must
 * come first. It sets the day to one day after now through refresh() and starts the first load;
 * until then, moving the date loads nothing. Each load takes a new ticket, and only the latest
 * ticket may write m_slots; chooseSlot() then keeps or replaces the chosen slot. submit() books
 * the chosen slot under a busy flag, shows the banner, clears the notes and reloads the day.
 */
#include "ClinicBookingController.h"

#include "clinic-kit/ClinicDates.h"
#include "clinic/ServicePackage.h"
#include "core/DayKey.h"
#include "design/LUMAEArtworkAsset.h"

namespace vessora::clinic_customer {

using clinic::ExamSlot;

namespace {

// Uses the first catalog package, or a fixed fallback id when the catalog is empty, so the
// selected package is never empty at construction.
QString initialPackageID()
{
    const auto &catalog = clinic::ServicePackage::catalog();
    return catalog.isEmpty() ? QStringLiteral("essential-gyne-check") : catalog.first().id;
}

} // namespace

// Built once, on first call. Each entry ties a QML role name to a BookingPackageRow field.
const core::ListRoles<BookingPackageRow> &BookingPackageRow::roles()
{
    static const core::ListRoles<BookingPackageRow> table{
        {"key", &BookingPackageRow::key},
        {"identifier", &BookingPackageRow::identifier},
        {"titleKey", &BookingPackageRow::titleKey},
        {"detail", &BookingPackageRow::detail},
        {"artwork", &BookingPackageRow::artwork},
        {"selected", &BookingPackageRow::selected},
    };
    return table;
}

// Built once, on first call, the same way for the slot rows.
const core::ListRoles<BookingSlotRow> &BookingSlotRow::roles()
{
    static const core::ListRoles<BookingSlotRow> table{
        {"key", &BookingSlotRow::key},
        {"identifier", &BookingSlotRow::identifier},
        {"time", &BookingSlotRow::time},
        {"roomName", &BookingSlotRow::roomName},
        {"available", &BookingSlotRow::available},
        {"selected", &BookingSlotRow::selected},
    };
    return table;
}

ClinicBookingController::ClinicBookingController(QObject *parent)
    : ClinicScreenController(parent)
    , m_selectedPackageID(initialPackageID())
{
    // submitEnabled reads submitting, so a busy change notifies both.
    connect(&m_submitting, &ClinicBusyFlag::busyChanged, this, [this] {
        emit submittingChanged();
        emit submitEnabledChanged();
    });
}

// Example: for slots [a taken, b free, c free], current c keeps c, current a gives b, and no
// current also gives b. With every slot taken the result is none.
std::optional<QString> ClinicBookingController::chooseSlot(const QList<ExamSlot> &candidates,
                                                           const std::optional<QString> &current)
{
    if (current) {
        for (const ExamSlot &slot : candidates)
            if (slot.id == *current && slot.available)
                return current;
    }
    for (const ExamSlot &slot : candidates)
        if (slot.available)
            return slot.id;
    return std::nullopt;
}

// Only the package list follows the facade. Slots are reloaded on a new day and after a booking,
// not on a facade signal.
void ClinicBookingController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::packagesChanged, this, &ClinicBookingController::updatePackageRows);
}

void ClinicBookingController::refresh()
{
    // The date is set only while it is unset, to one day after now, so later refreshes keep the
    // day the user picked.
    if (!m_selectedDate.isValid() && clinic()) {
        m_selectedDate = dates::addDays(clinic()->now(), 1);
        emit selectedDateChanged();
    }
    updatePackageRows();
    updateSlotRows();
    // Emitted again even when the date is unchanged, so dateText is re-read in the current
    // language.
    emit selectedDateChanged(); // the date's text follows the language
    emit bannerChanged();
}

void ClinicBookingController::updatePackageRows()
{
    QList<BookingPackageRow> rows;
    if (clinic()) {
        for (const clinic::ServicePackage &p : clinic()->packages()) {
            rows.append({.key = p.id,
                         .identifier = QStringLiteral("bookingPackage-") + p.id,
                         .titleKey = p.titleKey,
                         .detail = core::localized(p.durationKey, language()) + QStringLiteral(" · ")
                                   + core::localized(p.priceKey, language()),
                         .artwork = design::packageArtwork(p.id),
                         .selected = p.id == m_selectedPackageID});
        }
    }
    m_packageRows.setRows(std::move(rows));
}

// Identifiers come from the position, not the id: the third slot is "bookingSlot-2" whatever its
// id.
void ClinicBookingController::updateSlotRows()
{
    QList<BookingSlotRow> rows;
    int position = 0;
    for (const ExamSlot &slot : m_slots) {
        rows.append({.key = slot.id,
                     .identifier = QStringLiteral("bookingSlot-%1").arg(position++),
                     .time = dates::time(slot.date, language()),
                     .roomName = slot.roomName,
                     .available = slot.available,
                     .selected = m_selectedSlotID == slot.id});
    }
    m_slotRows.setRows(std::move(rows));
}

// Any id is stored as given. The package rows are rebuilt so their selected marks move.
void ClinicBookingController::selectPackage(const QString &id)
{
    if (m_selectedPackageID == id)
        return;
    m_selectedPackageID = id;
    emit selectedPackageIDChanged();
    updatePackageRows();
}

// Rebuilds the slot rows so the selected mark follows the new id, and notifies submitEnabled
// because it depends on whether an id is chosen.
void ClinicBookingController::setSelectedSlotID(std::optional<QString> id)
{
    if (m_selectedSlotID == id)
        return;
    m_selectedSlotID = std::move(id);
    emit selectedSlotIDChanged();
    emit submitEnabledChanged();
    updateSlotRows();
}

// Only an available slot in the loaded list is chosen; a taken or unknown id leaves the choice as
// it was.
void ClinicBookingController::selectSlot(const QString &id)
{
    for (const ExamSlot &slot : m_slots) {
        if (slot.id == id && slot.available) {
            setSelectedSlotID(id);
            return;
        }
    }
}

// The first loaded slot matching the chosen id; empty when none is chosen or the id is no longer
// in the list.
QString ClinicBookingController::selectedSlotLine() const
{
    for (const ExamSlot &slot : m_slots)
        if (m_selectedSlotID == slot.id)
            return slot.clinicianName + QStringLiteral(" · ") + slot.roomName;
    return {};
}

QString ClinicBookingController::dateText() const
{
    return m_selectedDate.isValid() ? dates::dayMonthYear(m_selectedDate, language()) : QString();
}

QString ClinicBookingController::dayKey() const
{
    return m_selectedDate.isValid() ? core::dayKey(m_selectedDate) : QString();
}

QString ClinicBookingController::todayKey() const
{
    return clinic() ? core::dayKey(clinic()->now()) : QString();
}

// A new day is judged by day key, so moving from 9:00 to 14:00 on the same day stores the time
// without reloading slots.
void ClinicBookingController::setSelectedDate(const QDateTime &date)
{
    if (!date.isValid() || date == m_selectedDate)
        return;
    const bool newDay = !m_selectedDate.isValid() || core::dayKey(date) != core::dayKey(m_selectedDate);
    m_selectedDate = date;
    emit selectedDateChanged();
    // Before appear(), the date moves without a load; appear() starts the first one.
    if (newDay && m_appeared)
        startLoad();
}

void ClinicBookingController::pickDay(const QString &dayKey)
{
    const auto day = core::dayFromDayKey(dayKey);
    // Refuses a key that parses to no day, a controller with no date or facade yet, and a day
    // before the day of the facade's now.
    if (!day || !m_selectedDate.isValid() || !clinic() || *day < core::Calendar().dayOf(clinic()->now()))
        return;
    // Keeps the current clock time: 9:30 on Tuesday, picking Thursday's key, gives Thursday 9:30.
    setSelectedDate(dates::wallTime(*day, m_selectedDate.toLocalTime().time()));
}

void ClinicBookingController::setNotes(const QString &notes)
{
    if (m_notes == notes)
        return;
    m_notes = notes;
    emit notesChanged();
}

QString ClinicBookingController::bannerDetail() const
{
    if (!m_booked)
        return {};
    return core::localized(m_booked->packageTitleKey, language()) + QStringLiteral(" · ")
        + dates::dayShortMonthTime(m_booked->scheduledAt, language());
}

// Refreshes on every call, but loads slots only on the first. Later loads come from a day change
// or a booking.
void ClinicBookingController::appear()
{
    if (!clinic())
        return;
    refresh();
    if (!m_appeared) {
        m_appeared = true;
        startLoad();
    }
}

void ClinicBookingController::startLoad()
{
    core::detach(loadSlots());
}

QCoro::Task<> ClinicBookingController::loadSlots()
{
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services || !m_selectedDate.isValid())
        co_return;
    QPointer<ClinicBookingController> self(this);
    // Example: a load for Monday takes ticket 1, then one for Tuesday takes ticket 2. When
    // Monday's result arrives, 1 != 2, so it is dropped.
    const quint64 ticket = ++m_loadTicket;
    auto result = co_await services->repository().examSlots(m_selectedDate);
    if (!self || ticket != m_loadTicket)
        co_return; // gone, or overtaken by the load of a later choice
    // A failed load gives an empty list, so chooseSlot yields none and submit is disabled.
    m_slots = result.has_value() ? std::move(result).value() : QList<ExamSlot>();
    const auto choice = chooseSlot(m_slots, m_selectedSlotID);
    // setSelectedSlotID returns early when the id is unchanged, so the rows are rebuilt here to
    // show the new list.
    updateSlotRows();
    setSelectedSlotID(choice);
    // Emitted even for an unchanged id, because selectedSlotLine is read from m_slots, which just
    // changed.
    emit selectedSlotIDChanged(); // the clinician line reads the new list
}

QCoro::Task<> ClinicBookingController::submit()
{
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services)
        co_return;
    // Books only a slot that is in the loaded list, copied before the await.
    std::optional<ExamSlot> slot;
    for (const ExamSlot &s : m_slots)
        if (m_selectedSlotID == s.id)
            slot = s;
    if (!slot)
        co_return;
    // A second submit while one is running returns here. The hold stays in the frame through the
    // reload below, so submitting stays true until it ends.
    auto hold = m_submitting.tryHold();
    if (!hold)
        co_return;
    QPointer<ClinicBookingController> self(this);
    const clinic::BookingDraft draft{.packageID = m_selectedPackageID,
                                     .slotDate = slot->date,
                                     .clinicianName = slot->clinicianName,
                                     .roomName = slot->roomName,
                                     .notes = m_notes};
    auto booked = co_await services->bookAppointment(draft);
    // services is checked again because the facade may be gone after the await.
    if (!self || !services || !booked.has_value())
        co_return; // a refused booking is dropped silently; the button comes back
    m_booked = std::move(booked).value();
    emit bannerChanged();
    emit bookingConfirmed();
    setNotes({});
    // Reloads the day's slots after the booking, through the same ticketed path as a day change.
    co_await loadSlots();
}

} // namespace vessora::clinic_customer

#include "moc_ClinicBookingController.cpp"
