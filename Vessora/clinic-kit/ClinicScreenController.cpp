/*
 * Tracks which facade a clinic screen works on and whether the session's role is staff,
 * reconnecting and refreshing the screen on each change.
 */
#include "ClinicScreenController.h"

namespace vessora::clinic_customer {

using clinic::ClinicRole;
using clinic::ClinicServices;

ClinicScreenController::ClinicScreenController(QObject *parent) : ScreenController(parent) {}

void ClinicScreenController::setClinic(ClinicServices *clinic)
{
    if (m_clinic == clinic)
        return;
    // Cuts every connection from the old facade to this object, the subclass's attach() ones
    // included, so a replaced facade stops driving the screen.
    if (m_clinic)
        disconnect(m_clinic, nullptr, this, nullptr);
    m_clinic = clinic;
    if (clinic) {
        connect(clinic, &ClinicServices::sessionChanged, this, &ClinicScreenController::updateStaffViewer);
        attach(clinic);
    }
    // Also runs when the facade is cleared, so staffViewer drops to false without one.
    updateStaffViewer();
    emit clinicChanged();
    refresh();
}

ClinicRole ClinicScreenController::viewerRole() const
{
    if (!m_clinic || !m_clinic->session())
        return ClinicRole::guest;
    return m_clinic->session()->role;
}

bool ClinicScreenController::staffViewer() const
{
    return m_staffViewer;
}

void ClinicScreenController::updateStaffViewer()
{
    const bool staff = m_clinic && m_clinic->session() && clinic::isStaffRole(m_clinic->session()->role);
    if (staff == m_staffViewer)
        return;
    m_staffViewer = staff;
    emit staffViewerChanged();
}

} // namespace vessora::clinic_customer

#include "moc_ClinicScreenController.cpp"
