#pragma once

// The care plans screen (staff and customers): plans filtered by phase, each with its
// checklist, follow-up log and a note draft of its own; ticking an item and adding a note go
// through the store and then refresh.

#include "clinic-kit/ClinicScreenController.h"
#include "core/RowListModel.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::clinic_staff {

class CarePlansController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The phase filter's raw value; empty for every plan.
    Q_PROPERTY(vessora::core::RowListModel *phaseChips READ phaseChips CONSTANT)
    // One row per shown plan; "items" and "logs" hold the checklist and the follow-up log.
    Q_PROPERTY(vessora::core::RowListModel *plans READ plans CONSTANT)
public:
    explicit CarePlansController(QObject *parent = nullptr);

    vessora::core::RowListModel *phaseChips() { return &m_phaseChips; }
    vessora::core::RowListModel *plans() { return &m_plans; }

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

signals:

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    std::optional<clinic::CarePhase> m_phase;
    QHash<QString, QString> m_drafts;
    vessora::core::RowListModel m_phaseChips;
    vessora::core::RowListModel m_plans;
};

} // namespace vessora::clinic_staff
