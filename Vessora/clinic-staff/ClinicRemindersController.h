#pragma once

// The clinic reminders screen: reminders filtered by kind, the done toggle (which also
// withdraws the reminder's pending notification when it becomes done), the notification
// request with its outcome note, and the add sheet (kind, title, detail, due day).

#include "clinic-kit/ClinicBusyFlag.h"
#include "clinic-kit/ClinicScreenController.h"
#include "clinic-kit/ClinicWholeText.h"
#include "core/AppStore.h"
#include "clinic-staff/ChipRow.h"
#include "core/ListModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::clinic_staff {

// One reminder card.
struct ReminderRow {
    QString key; // the reminder's id
    QString toggleIdentifier; // "reminderToggle-" + id
    QString kindKey;
    bool kindHighlighted = false;
    QString due;
    QString title;
    // As far as the card shows it (TextPreview.h), ending in an ellipsis when cut; the whole
    // detail opens with showWholeDetail.
    QString detail;
    bool detailCut = false;
    bool completed = false;
    friend bool operator==(const ReminderRow &, const ReminderRow &) = default;
    static const core::ListRoles<ReminderRow> &roles();
};

class ClinicRemindersController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The journal store whose platform holds the notification centre.
    Q_PROPERTY(vessora::core::AppStore *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(vessora::core::ListModelBase *kindChips READ kindChips CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *reminders READ reminders CONSTANT)
    // A reminder's detail the card shows in part, whole (showWholeDetail opens it).
    Q_PROPERTY(vessora::clinic_customer::ClinicWholeText *wholeText READ wholeText CONSTANT)
    Q_PROPERTY(QString notificationNote READ notificationNote NOTIFY notificationNoteChanged)
    // The add sheet.
    Q_PROPERTY(bool showAddSheet READ showAddSheet NOTIFY showAddSheetChanged)
    Q_PROPERTY(QString newKind READ newKind NOTIFY newReminderChanged)
    Q_PROPERTY(QString newTitle READ newTitle WRITE setNewTitle NOTIFY newReminderChanged)
    Q_PROPERTY(QString newDetail READ newDetail WRITE setNewDetail NOTIFY newReminderChanged)
    Q_PROPERTY(QString newDueText READ newDueText NOTIFY newReminderChanged)
    // The due day's key, for the sheet's date picker.
    Q_PROPERTY(QString newDueDayKey READ newDueDayKey NOTIFY newReminderChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY newReminderChanged)
    Q_PROPERTY(vessora::core::ListModelBase *newKindChips READ newKindChips CONSTANT)
public:
    explicit ClinicRemindersController(QObject *parent = nullptr);

    core::AppStore *store() const { return m_store; }
    void setStore(core::AppStore *store);
    core::ListModel<ChipRow> *kindChips() { return &m_kindChips; }
    core::ListModel<ReminderRow> *reminders() { return &m_reminders; }
    clinic_customer::ClinicWholeText *wholeText() { return &m_wholeText; }
    // Shows the detail of the reminder with the id `key` whole, read-only, under its title;
    // nothing for an unknown id.
    Q_INVOKABLE void showWholeDetail(const QString &key);
    QString notificationNote() const;
    bool showAddSheet() const { return m_showAddSheet; }
    QString newKind() const;
    QString newTitle() const { return m_newTitle; }
    void setNewTitle(const QString &title);
    QString newDetail() const { return m_newDetail; }
    void setNewDetail(const QString &detail);
    QDateTime newDueDate() const { return m_newDueDate; }
    QString newDueText() const;
    QString newDueDayKey() const;
    bool canSave() const { return !m_newTitle.trimmed().isEmpty(); }
    core::ListModel<ChipRow> *newKindChips() { return &m_newKindChips; }

    // "" for every reminder, or a kind's raw value.
    Q_INVOKABLE void selectKind(const QString &raw);
    Q_INVOKABLE void startToggle(const QString &reminderID);
    Q_INVOKABLE void startSchedule(const QString &reminderID);
    // Opens a fresh sheet: post-appointment, empty texts, due two days from now.
    Q_INVOKABLE void openAddSheet();
    Q_INVOKABLE void closeAddSheet();
    Q_INVOKABLE void pickNewKind(const QString &raw);
    // Moves the due date to the day a key names, at the same clock time (any day; a key that
    // names no day changes nothing).
    Q_INVOKABLE void pickNewDueDay(const QString &dayKey);
    Q_INVOKABLE void startSave();
    QCoro::Task<> toggle(QString reminderID);
    QCoro::Task<> save();

signals:
    void storeChanged();
    void notificationNoteChanged();
    void showAddSheetChanged();
    void newReminderChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    void refreshNewKindChips();
    void setShowAddSheet(bool show);

    QPointer<core::AppStore> m_store;
    std::optional<clinic::ClinicReminderKind> m_kind;
    bool m_showAddSheet = false;
    clinic::ClinicReminderKind m_newKind = clinic::ClinicReminderKind::postAppointment;
    QString m_newTitle;
    QString m_newDetail;
    QDateTime m_newDueDate;
    vessora::clinic_customer::ClinicBusyFlag m_saving;
    core::ListModel<ChipRow> m_kindChips;
    core::ListModel<ReminderRow> m_reminders;
    clinic_customer::ClinicWholeText m_wholeText;
    core::ListModel<ChipRow> m_newKindChips;
};

} // namespace vessora::clinic_staff
