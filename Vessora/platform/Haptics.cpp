/*
 * Counts simulated haptic plays per kind and signals each change, with one process-wide instance
 * reached through instance().
 */
#include "platform/Haptics.h"

#include <QPointer>

namespace vessora::platform {

namespace {
// Goes null if the set instance is deleted, so instance() then makes a fresh one.
QPointer<Haptics> g_haptics;
}

void Haptics::lightImpact()
{
    ++m_lightImpacts;
    emit lightImpactCountChanged();
}

void Haptics::selection()
{
    ++m_selections;
    emit selectionCountChanged();
}

void Haptics::resetCounts()
{
    // Signals only for a count that was not already zero.
    if (m_lightImpacts != 0) {
        m_lightImpacts = 0;
        emit lightImpactCountChanged();
    }
    if (m_selections != 0) {
        m_selections = 0;
        emit selectionCountChanged();
    }
}

Haptics *Haptics::instance()
{
    if (!g_haptics)
        g_haptics = new Haptics(); // lives for the rest of the run
    return g_haptics;
}

void Haptics::setInstance(Haptics *haptics)
{
    g_haptics = haptics;
}

} // namespace vessora::platform

#include "moc_Haptics.cpp"
