/*
 * Runs the customer pipeline screen. refresh rebuilds the filter chips and the card list when the
 * clinic's customers change (attach wires this) or when the filter moves. beginEdit, pickStatus,
 * setEditNotes, cancelEdit and save drive the edit sheet on a copy of one customer, with
 * m_editStatus and m_editNotes holding the pending values. The status chips are rebuilt whenever
 * m_editStatus changes. startSave runs save detached, and m_saving guards it.
 */
#include "clinic-staff/CustomerStatusController.h"

namespace vessora::clinic_staff {

using namespace vessora::clinic;

CustomerStatusController::CustomerStatusController(QObject *parent)
    : ClinicScreenController(parent)
    , m_filterChips(this)
    , m_customers(this)
    , m_statusChips(this)
{
    // Forwards the busy flag's change as savingChanged, so the QML saving property updates.
    connect(&m_saving, &vessora::clinic_customer::ClinicBusyFlag::busyChanged, this,
            &CustomerStatusController::savingChanged);
    // Built here so the sheet has chips before any edit, marked from the default newLead.
    refreshStatusChips();
}

QString CustomerStatusController::editStatus() const
{
    return rawValue(m_editStatus);
}

void CustomerStatusController::attach(ClinicServices *clinic)
{
    connect(clinic, &ClinicServices::customersChanged, this, &CustomerStatusController::refresh);
}

void CustomerStatusController::refresh()
{
    const auto statusLabel = [](CustomerPipelineStatus status) { return labelKey(status); };
    m_filterChips.setRows(caseChips(QStringLiteral("crmFilter-"), m_filter, statusLabel, true));

    // With no clinic attached the list is emptied rather than left stale.
    m_customers.setCustomers(clinic() ? clinic()->customers() : QList<CustomerProfileRecord>(), m_filter, language());
}

void CustomerStatusController::refreshStatusChips()
{
    const auto statusLabel = [](CustomerPipelineStatus status) { return labelKey(status); };
    m_statusChips.setRows(caseChips(QStringLiteral("crmPick-"), std::optional(m_editStatus), statusLabel, false));
}

void CustomerStatusController::selectFilter(const QString &raw)
{
    std::optional<CustomerPipelineStatus> next;
    // An empty raw value means every status; a raw value naming no status is ignored and keeps the
    // current filter.
    if (!raw.isEmpty()) {
        next = fromRawValue<CustomerPipelineStatus>(raw);
        if (!next)
            return;
    }
    // An unchanged filter skips the rebuild.
    if (next == m_filter)
        return;
    m_filter = next;
    refresh();
}

void CustomerStatusController::beginEdit(const QString &customerID)
{
    if (!clinic())
        return;
    // An unknown id matches nothing, so the sheet stays as it was, closed or still on the previous
    // customer.
    for (const CustomerProfileRecord &c : clinic()->customers()) {
        if (c.id != customerID)
            continue;
        m_editing = c;
        m_editStatus = c.status;
        m_editNotes = c.staffNotes;
        // Clears a failure message left by an earlier save.
        setMessage({});
        refreshStatusChips();
        emit editStatusChanged();
        emit editNotesChanged();
        emit editingChanged();
        return;
    }
}

void CustomerStatusController::pickStatus(const QString &raw)
{
    const auto status = fromRawValue<CustomerPipelineStatus>(raw);
    // Unknown raw values and the status already picked change nothing and emit nothing.
    if (!status || *status == m_editStatus)
        return;
    m_editStatus = *status;
    refreshStatusChips();
    emit editStatusChanged();
}

void CustomerStatusController::setEditNotes(const QString &notes)
{
    if (notes == m_editNotes)
        return;
    m_editNotes = notes;
    emit editNotesChanged();
}

void CustomerStatusController::cancelEdit()
{
    // Does nothing when no sheet is open, so no spurious editingChanged is emitted.
    if (!m_editing)
        return;
    m_editing.reset();
    setMessage({});
    emit editingChanged();
}

void CustomerStatusController::setMessage(const core::UserMessage &message)
{
    assign(m_message, message, &CustomerStatusController::messageChanged);
}

void CustomerStatusController::startSave()
{
    core::detach(save());
}

QCoro::Task<> CustomerStatusController::save()
{
    QPointer<ClinicServices> services = clinic();
    if (!services || !m_editing)
        co_return;
    // When the hold is not granted, this call returns without sending; the hold lasts until the
    // coroutine ends.
    auto hold = m_saving.tryHold();
    if (!hold)
        co_return;
    QPointer<CustomerStatusController> self(this);
    // The id is copied before the await because cancelEdit or beginEdit may reset or replace
    // m_editing meanwhile.
    const QString id = m_editing->id;
    setMessage({});
    const auto result = co_await services->updateCustomerStatus(id, m_editStatus, m_editNotes);
    // Either object may have been destroyed while waiting; both are checked before any member is
    // touched.
    if (!self || !services)
        co_return;
    if (!result.has_value()) {
        // The sheet stays open with what was typed, so nothing is lost.
        setMessage(core::UserMessage::error(QStringLiteral("clinic.crm.save_failed")));
        co_return;
    }
    // Closes the sheet only if it still shows the customer that was saved; a sheet opened on
    // another customer during the save stays open.
    if (m_editing && m_editing->id == id) {
        m_editing.reset();
        emit editingChanged();
    }
}

} // namespace vessora::clinic_staff

#include "moc_CustomerStatusController.cpp"
