/*
 * Keeps the two PIN entries and recomputes canSave whenever an entry or the saving flag changes.
 * save hands the PIN to the store and closes the sheet only if the store stored it during the same
 * showing; close empties both entries.
 */
#include "settings/PinSetupController.h"

#include "core/SecureKeys.h"

namespace vessora::settings {

PinSetupController::PinSetupController(QObject *parent)
    : StoreScreenController(parent)
{
}

bool PinSetupController::saveRuleHolds(const QString &pin, const QString &confirmation)
{
    // Both checks must hold, so two equal entries that fail isValidPIN still give false.
    return core::SecureKeys::isValidPIN(pin) && pin == confirmation;
}

void PinSetupController::setPin(const QString &pin)
{
    if (m_pin == pin)
        return;
    m_pin = pin;
    emit pinChanged();
    updateCanSave();
}

void PinSetupController::setConfirmation(const QString &confirmation)
{
    if (m_confirmation == confirmation)
        return;
    m_confirmation = confirmation;
    emit confirmationChanged();
    updateCanSave();
}

void PinSetupController::updateCanSave()
{
    // A save under way forces false, so a second tap cannot start another store call until the
    // answer clears m_saving.
    const bool can = !m_saving && saveRuleHolds(m_pin, m_confirmation);
    if (m_canSave == can)
        return;
    m_canSave = can;
    emit canSaveChanged();
}

void PinSetupController::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    updateCanSave();
}

void PinSetupController::open()
{
    if (m_shown)
        return;
    ++m_openings;
    m_shown = true;
    emit shownChanged();
}

bool PinSetupController::save()
{
    if (!m_canSave || !store())
        return false;
    setSaving(true);
    // The showing count is captured here: if the sheet was closed and reopened before the answer,
    // the counts differ and the new showing stays open. Saving is cleared either way.
    follow(store()->configurePIN(m_pin), [this, opening = m_openings](bool stored) {
        setSaving(false);
        if (stored && opening == m_openings)
            close();
    });
    return true;
}

void PinSetupController::cancel()
{
    close();
}

void PinSetupController::dismissed()
{
    close();
}

void PinSetupController::close()
{
    if (m_shown) {
        m_shown = false;
        emit shownChanged();
    }
    // Entries are cleared even when the sheet was already hidden, and each setter recomputes
    // canSave.
    setPin(QString());
    setConfirmation(QString());
}

} // namespace vessora::settings

#include "moc_PinSetupController.cpp"
