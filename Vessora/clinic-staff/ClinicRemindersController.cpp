/*
 * Runs the staff reminders screen. refresh turns the facade's reminders, filtered by the chosen
 * kind, into card rows and rebuilds the filter chips. A second set of state (kind, title, detail,
 * due day) backs the add sheet. openAddSheet resets that state, the pick and set methods edit it,
 * and save sends it as a draft and closes the sheet once the facade accepts it. Completing a
 * reminder also drops its pending notification through the store's platform.
 */
#include "clinic-staff/ClinicRemindersController.h"

#include "core/TextPreview.h"

#include "clinic-kit/ClinicDates.h"
#include "core/DayKey.h"
#include "platform/Notifications.h"

namespace vessora::clinic_staff {

using namespace vessora::clinic;
namespace dates = vessora::clinic_customer::dates;

const core::ListRoles<ReminderRow> &ReminderRow::roles()
{
    static const core::ListRoles<ReminderRow> table{
        {"key", &ReminderRow::key},
        {"toggleIdentifier", &ReminderRow::toggleIdentifier},
        {"kindKey", &ReminderRow::kindKey},
        {"kindHighlighted", &ReminderRow::kindHighlighted},
        {"due", &ReminderRow::due},
        {"title", &ReminderRow::title},
        {"detail", &ReminderRow::detail},
        {"detailCut", &ReminderRow::detailCut},
        {"completed", &ReminderRow::completed},
    };
    return table;
}

ClinicRemindersController::ClinicRemindersController(QObject *parent)
    : ClinicScreenController(parent)
    , m_kindChips(this)
    , m_reminders(this)
    , m_newKindChips(this)
{
    // The add sheet's kind chips are built once here from the initial kind, before any facade or
    // openAddSheet.
    refreshNewKindChips();
}

void ClinicRemindersController::setStore(core::AppStore *store)
{
    if (store == m_store)
        return;
    m_store = store;
    emit storeChanged();
}

QString ClinicRemindersController::notificationNote() const
{
    // An absent note reads as empty, as does a screen with no facade.
    return clinic() ? clinic()->reminderNotificationNote().value_or(QString()) : QString();
}

QString ClinicRemindersController::newKind() const
{
    return rawValue(m_newKind);
}

QString ClinicRemindersController::newDueText() const
{
    // Empty while the due date is invalid, which holds until openAddSheet sets one.
    return m_newDueDate.isValid() ? dates::dayMonthYear(m_newDueDate, language()) : QString();
}

QString ClinicRemindersController::newDueDayKey() const
{
    return m_newDueDate.isValid() ? core::dayKey(m_newDueDate) : QString();
}

void ClinicRemindersController::attach(ClinicServices *clinic)
{
    connect(clinic, &ClinicServices::remindersChanged, this, &ClinicRemindersController::refresh);
    // The note's own signal is forwarded directly, because a change to it needs no row rebuild.
    connect(clinic, &ClinicServices::reminderNotificationNoteChanged, this,
            &ClinicRemindersController::notificationNoteChanged);
}

void ClinicRemindersController::showWholeDetail(const QString &key)
{
    if (!clinic())
        return;
    for (const ClinicReminder &r : clinic()->reminders()) {
        if (r.id == key) {
            // The title is cut as on the card and the detail shown whole; an unknown key does
            // nothing.
            m_wholeText.show(core::previewText(r.title, core::kNameTextLimits), r.detail);
            return;
        }
    }
}

void ClinicRemindersController::refresh()
{
    emit notificationNoteChanged();
    emit newReminderChanged(); // the due day's text follows the language
    const auto kindLabel = [](ClinicReminderKind kind) { return labelKey(kind); };
    // The filter row leads with an all chip, selected while no kind is chosen.
    m_kindChips.setRows(caseChips(QStringLiteral("reminderFilter-"), m_kind, kindLabel, true));

    QList<ReminderRow> rows;
    if (clinic()) {
        for (const ClinicReminder &r : clinic()->reminders()) {
            if (m_kind && r.kind != *m_kind)
                continue;
            const core::TextPreview detail = core::textPreview(r.detail, core::kCardTextLimits);
            // Only reminders that are both post-appointment and still open are highlighted, so
            // completing one removes the highlight.
            rows.append({.key = r.id,
                         .toggleIdentifier = QStringLiteral("reminderToggle-") + r.id,
                         .kindKey = labelKey(r.kind),
                         .kindHighlighted = r.kind == ClinicReminderKind::postAppointment && !r.completed,
                         .due = dates::dayShortMonth(r.dueDate, language()),
                         .title = core::previewText(r.title, core::kNameTextLimits),
                         .detail = detail.shown(),
                         .detailCut = detail.cut,
                         .completed = r.completed});
        }
    }
    m_reminders.setRows(std::move(rows));
}

void ClinicRemindersController::refreshNewKindChips()
{
    const auto kindLabel = [](ClinicReminderKind kind) { return labelKey(kind); };
    // The add sheet always has a kind, so its row gets no all chip and the chip for m_newKind is
    // the selected one.
    m_newKindChips.setRows(caseChips(QStringLiteral("newRemKind-"), std::optional(m_newKind), kindLabel, false));
}

void ClinicRemindersController::selectKind(const QString &raw)
{
    std::optional<ClinicReminderKind> next;
    // As with the filter's chips, an empty string clears the filter and an unknown raw value is
    // ignored.
    if (!raw.isEmpty()) {
        next = fromRawValue<ClinicReminderKind>(raw);
        if (!next)
            return;
    }
    if (next == m_kind)
        return;
    m_kind = next;
    refresh();
}

void ClinicRemindersController::startToggle(const QString &reminderID)
{
    core::detach(toggle(reminderID));
}

QCoro::Task<> ClinicRemindersController::toggle(QString reminderID)
{
    QPointer<ClinicServices> services = clinic();
    if (!services)
        co_return;
    QPointer<ClinicRemindersController> self(this);
    const auto result = co_await services->toggleReminderCompleted(reminderID);
    // The pending notification is removed only once the facade reports the reminder completed.
    // Only the store access needs this object alive, so self is checked just before it.
    if (!services || !result.has_value())
        co_return;
    // A reminder that is done no longer needs its notification.
    if (result.value().completed && self && self->m_store && self->m_store->platform().notifications)
        self->m_store->platform().notifications->removePending({ClinicServices::reminderNotificationID(reminderID)});
}

void ClinicRemindersController::startSchedule(const QString &reminderID)
{
    if (!clinic())
        return;
    // Schedules for the first reminder with that id, in the current language; an unknown id does
    // nothing.
    for (const ClinicReminder &r : clinic()->reminders())
        if (r.id == reminderID)
            return core::detach(clinic()->scheduleReminderNotification(r, language()));
}

void ClinicRemindersController::setShowAddSheet(bool show)
{
    if (show == m_showAddSheet)
        return;
    m_showAddSheet = show;
    emit showAddSheetChanged();
}

void ClinicRemindersController::openAddSheet()
{
    m_newKind = ClinicReminderKind::postAppointment;
    m_newTitle.clear();
    m_newDetail.clear();
    // Without a facade, the device clock gives now.
    const QDateTime now = clinic() ? clinic()->now() : QDateTime::currentDateTime();
    // The due day defaults to the same clock time two calendar days ahead: opened on the 10th at
    // 09:15, it is the 12th at 09:15, moved forward only if that day skips 09:15.
    m_newDueDate = dates::addDays(now, 2);
    refreshNewKindChips();
    emit newReminderChanged();
    setShowAddSheet(true);
}

void ClinicRemindersController::closeAddSheet()
{
    setShowAddSheet(false);
}

void ClinicRemindersController::pickNewKind(const QString &raw)
{
    const auto kind = fromRawValue<ClinicReminderKind>(raw);
    // An unknown raw value, or the kind already picked, changes nothing; unlike the filter, there
    // is no empty choice here.
    if (!kind || *kind == m_newKind)
        return;
    m_newKind = *kind;
    refreshNewKindChips();
    emit newReminderChanged();
}

void ClinicRemindersController::setNewTitle(const QString &title)
{
    if (title == m_newTitle)
        return;
    m_newTitle = title;
    emit newReminderChanged();
}

void ClinicRemindersController::setNewDetail(const QString &detail)
{
    if (detail == m_newDetail)
        return;
    m_newDetail = detail;
    emit newReminderChanged();
}

void ClinicRemindersController::pickNewDueDay(const QString &dayKey)
{
    const auto day = core::dayFromDayKey(dayKey);
    // A malformed key, or a due date that openAddSheet never set, is ignored.
    if (!day || !m_newDueDate.isValid())
        return;
    // Keeps the chosen clock time and moves only the day: picking the 20th for a due date of the
    // 12th at 09:15 gives the 20th at 09:15 local time.
    const QDateTime due = dates::wallTime(*day, m_newDueDate.toLocalTime().time());
    if (due == m_newDueDate)
        return;
    m_newDueDate = due;
    emit newReminderChanged();
}

void ClinicRemindersController::startSave()
{
    if (canSave())
        core::detach(save());
}

QCoro::Task<> ClinicRemindersController::save()
{
    QPointer<ClinicServices> services = clinic();
    if (!services || !m_showAddSheet)
        co_return;
    // The hold keeps the flag raised until this coroutine ends, so a second tap while the request
    // is pending returns here.
    auto hold = m_saving.tryHold();
    if (!hold)
        co_return;
    QPointer<ClinicRemindersController> self(this);
    // The draft copies the fields as they are at this point, before the await.
    ClinicReminderDraft draft;
    draft.kind = m_newKind;
    draft.title = m_newTitle;
    draft.detail = m_newDetail;
    draft.dueDate = m_newDueDate;
    const auto result = co_await services->addReminder(draft);
    // A failed save keeps the sheet open with its fields filled in.
    if (self && services && result.has_value())
        setShowAddSheet(false);
}

} // namespace vessora::clinic_staff

#include "moc_ClinicRemindersController.cpp"
