/*
 * Keeps one submit task, or one task per key, from running twice. tryHold raises the flag or
 * inserts the key, then hands back a move-only hold whose release undoes it. The hold reaches its
 * owner only through a guarded or weak pointer.
 */
#include "ClinicBusyFlag.h"

namespace vessora::clinic_customer {

ClinicBusyFlag::Hold &ClinicBusyFlag::Hold::operator=(Hold &&other) noexcept
{
    if (this != &other) {
        // Lowers what this hold kept before taking over the other's; the self check stops a
        // self-move from lowering its own flag.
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

ClinicBusyKeys::Hold &ClinicBusyKeys::Hold::operator=(Hold &&other) noexcept
{
    if (this != &other) {
        release();
        m_keys = std::move(other.m_keys);
        m_key = std::move(other.m_key);
        // Keeps the moved-from hold's release a no-op.
        other.m_keys.reset();
    }
    return *this;
}

void ClinicBusyKeys::Hold::release()
{
    if (const auto keys = m_keys.lock())
        keys->remove(m_key);
    m_keys.reset();
}

std::optional<ClinicBusyKeys::Hold> ClinicBusyKeys::tryHold(const QString &key)
{
    if (m_keys->contains(key))
        return std::nullopt;
    m_keys->insert(key);
    return Hold(m_keys, key);
}

} // namespace vessora::clinic_customer

#include "moc_ClinicBusyFlag.cpp"
