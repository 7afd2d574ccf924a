#pragma once

// The care plans screen (staff and customers): plans filtered by phase, each with its
// checklist, follow-up log and a note draft of its own; ticking an item and adding a note go
// through the store and then refresh.

#include "clinic-kit/ClinicScreenController.h"
#include "clinic-kit/ClinicWholeText.h"
#include "clinic-staff/ChipRow.h"
#include "core/ListModel.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::clinic_staff {

// One checklist item of a care plan card.
struct CarePlanItem {
    Q_GADGET
    QML_VALUE_TYPE(carePlanItem)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString identifier MEMBER identifier)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool completed MEMBER completed)
public:
    QString key; // the item's id
    QString identifier; // "careItem-" + id
    QString title;
    bool completed = false;
    friend bool operator==(const CarePlanItem &, const CarePlanItem &) = default;
};

// One follow-up log entry of a care plan card.
struct CarePlanLogEntry {
    Q_GADGET
    QML_VALUE_TYPE(carePlanLogEntry)
    Q_PROPERTY(QString key MEMBER key)
    // The author and the time: "author · time".
    Q_PROPERTY(QString line MEMBER line)
    // As far as the card shows it (TextPreview.h), ending in an ellipsis when cut; the whole
    // note opens with showWholeNote.
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(bool noteCut MEMBER noteCut)
public:
    QString key; // the entry's id
    QString line;
    QString note;
    bool noteCut = false;
    friend bool operator==(const CarePlanLogEntry &, const CarePlanLogEntry &) = default;
};

// One care plan card; `items` and `logs` hold its checklist and follow-up log.
struct CarePlanRow {
    QString key; // the plan's id
    QString phaseKey;
    bool phaseHighlighted = false;
    QString title;
    QString customerName; // staff only; empty otherwise
    // Which plan the note field and the add button belong to, as a screen reader says it: the
    // plan's title and, for staff, the customer.
    QString spokenSubject;
    QList<CarePlanItem> items;
    QList<CarePlanLogEntry> logs;
    QString draft;
    bool canAddNote = false;
    friend bool operator==(const CarePlanRow &, const CarePlanRow &) = default;
    static const core::ListRoles<CarePlanRow> &roles();
};

class CarePlansController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The phase filter's raw value; empty for every plan.
    Q_PROPERTY(vessora::core::ListModelBase *phaseChips READ phaseChips CONSTANT)
    // One row per shown plan; "items" and "logs" hold the checklist (carePlanItem values) and
    // the follow-up log (carePlanLogEntry values).
    Q_PROPERTY(vessora::core::ListModelBase *plans READ plans CONSTANT)
    // A follow-up note the card shows in part, whole (showWholeNote opens it).
    Q_PROPERTY(vessora::clinic_customer::ClinicWholeText *wholeText READ wholeText CONSTANT)
public:
    explicit CarePlansController(QObject *parent = nullptr);

    core::ListModel<ChipRow> *phaseChips() { return &m_phaseChips; }
    core::ListModel<CarePlanRow> *plans() { return &m_plans; }
    clinic_customer::ClinicWholeText *wholeText() { return &m_wholeText; }
    // Shows the follow-up note `entryID` of the plan `planID` whole, read-only; nothing for an
    // unknown one.
    Q_INVOKABLE void showWholeNote(const QString &planID, const QString &entryID);

    // "" for every plan, or a phase's raw value.
    Q_INVOKABLE void selectPhase(const QString &raw);
    // The plan's unsent note ("" when none) and its replacement.
    Q_INVOKABLE QString draft(const QString &planID) const { return m_drafts.value(planID); }
    Q_INVOKABLE void setDraft(const QString &planID, const QString &text);
    Q_INVOKABLE void startToggle(const QString &planID, const QString &itemID);
    Q_INVOKABLE void startAddNote(const QString &planID);
    QCoro::Task<> toggle(QString planID, QString itemID);
    QCoro::Task<> addNote(QString planID);

    // "clinic.care.phase." + raw value.
    static QString phaseLabelKey(clinic::CarePhase phase);

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    std::optional<clinic::CarePhase> m_phase;
    QHash<QString, QString> m_drafts;
    core::ListModel<ChipRow> m_phaseChips;
    core::ListModel<CarePlanRow> m_plans;
    clinic_customer::ClinicWholeText m_wholeText;
};

} // namespace vessora::clinic_staff
