#pragma once

// The customer pipeline: the customers filtered by pipeline status, one card each, and the edit
// sheet that changes a customer's status and staff notes. A save that the store refuses keeps
// the sheet open with what was typed and shows why.

#include "core/UserMessage.h"
#include "clinic-kit/ClinicBusyFlag.h"
#include "clinic-kit/ClinicScreenController.h"
#include "clinic-staff/CustomerPipelineModel.h"
#include "clinic-staff/ChipRow.h"
#include "core/ListModel.h"
#include "core/TextPreview.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::clinic_staff {

class CustomerStatusController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The status filter's raw value; empty for every customer.
    Q_PROPERTY(vessora::core::ListModelBase *filterChips READ filterChips CONSTANT)
    Q_PROPERTY(vessora::clinic_staff::CustomerPipelineModel *customers READ customers CONSTANT)
    // The edit sheet: shown while a customer is being edited.
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString editName READ editName NOTIFY editingChanged)
    Q_PROPERTY(QString editStatus READ editStatus NOTIFY editStatusChanged)
    Q_PROPERTY(QString editNotes READ editNotes WRITE setEditNotes NOTIFY editNotesChanged)
    Q_PROPERTY(vessora::core::ListModelBase *statusChips READ statusChips CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // Why the last save failed; empty (no key) when it did not.
    Q_PROPERTY(vessora::core::UserMessage message READ message NOTIFY messageChanged)
public:
    explicit CustomerStatusController(QObject *parent = nullptr);

    core::ListModel<ChipRow> *filterChips() { return &m_filterChips; }
    CustomerPipelineModel *customers() { return &m_customers; }
    bool editing() const { return m_editing.has_value(); }
    // As far as a one-line title shows it (TextPreview.h).
    QString editName() const
    {
        return m_editing ? core::previewText(m_editing->fullName, core::kNameTextLimits) : QString();
    }
    QString editStatus() const;
    QString editNotes() const { return m_editNotes; }
    void setEditNotes(const QString &notes);
    core::ListModel<ChipRow> *statusChips() { return &m_statusChips; }
    bool saving() const { return m_saving.busy(); }
    core::UserMessage message() const { return m_message; }

    // "" for every customer, or a status's raw value.
    Q_INVOKABLE void selectFilter(const QString &raw);
    // Opens the sheet with a copy of the customer's status and notes.
    Q_INVOKABLE void beginEdit(const QString &customerID);
    Q_INVOKABLE void pickStatus(const QString &raw);
    // Closes the sheet without saving.
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void startSave();
    QCoro::Task<> save();

signals:
    void editingChanged();
    void editStatusChanged();
    void editNotesChanged();
    void savingChanged();
    void messageChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    void setMessage(const core::UserMessage &message);
    void refreshStatusChips();

    std::optional<clinic::CustomerPipelineStatus> m_filter;
    std::optional<clinic::CustomerProfileRecord> m_editing;
    clinic::CustomerPipelineStatus m_editStatus = clinic::CustomerPipelineStatus::newLead;
    QString m_editNotes;
    core::UserMessage m_message;
    vessora::clinic_customer::ClinicBusyFlag m_saving;
    core::ListModel<ChipRow> m_filterChips;
    CustomerPipelineModel m_customers;
    core::ListModel<ChipRow> m_statusChips;
};

} // namespace vessora::clinic_staff
