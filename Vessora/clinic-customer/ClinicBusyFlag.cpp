/*
 * A busy flag handed out as one Hold at a time: tryHold() fails while busy, and the Hold's release
 * clears the flag.
 */
#include "ClinicBusyFlag.h"

namespace vessora::clinic_customer {

// Releases this hold's own flag before taking the other's, which is left empty.
ClinicBusyFlag::Hold &ClinicBusyFlag::Hold::operator=(Hold &&other) noexcept
{
    if (this != &other) {
        release();
        m_flag = std::exchange(other.m_flag, nullptr);
    }
    return *this;
}

void ClinicBusyFlag::Hold::release()
{
    if (ClinicBusyFlag *flag = m_flag.data())
        flag->setBusy(false);
    m_flag = nullptr;
}

std::optional<ClinicBusyFlag::Hold> ClinicBusyFlag::tryHold()
{
    if (m_busy)
        return std::nullopt;
    setBusy(true);
    return Hold(this);
}

void ClinicBusyFlag::setBusy(bool value)
{
    if (m_busy == value)
        return;
    m_busy = value;
    emit busyChanged();
}

} // namespace vessora::clinic_customer
