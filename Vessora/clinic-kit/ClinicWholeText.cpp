/*
 * Holds the whole-text sheet's title, text and shown state, emitting each signal only when its own
 * part actually changes.
 */
#include "clinic-kit/ClinicWholeText.h"

namespace vessora::clinic_customer {

void ClinicWholeText::show(const QString &title, const QString &text)
{
    if (m_title != title || m_text != text) {
        m_title = title;
        m_text = text;
        emit textChanged();
    }
    if (!m_shown) {
        m_shown = true;
        emit shownChanged();
    }
}

void ClinicWholeText::close()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}

} // namespace vessora::clinic_customer

#include "moc_ClinicWholeText.cpp"
