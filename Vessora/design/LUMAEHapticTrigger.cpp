/*
 * Plays a light impact or a selection haptic when the trigger value truly changes after QML has
 * completed the object.
 */
#include "design/LUMAEHapticTrigger.h"

#include "design/LUMAEMotionCurves.h"
#include "platform/Appearance.h"
#include "platform/Haptics.h"

namespace vessora::design {

LUMAEHapticTrigger::LUMAEHapticTrigger(Kind kind, QObject *parent) : QObject(parent), m_kind(kind) {}

void LUMAEHapticTrigger::setTrigger(const QVariant &trigger)
{
    // Also requiring the same meta type means values that QVariant compares equal across types
    // still count as a change.
    if (m_trigger == trigger && m_trigger.metaType() == trigger.metaType())
        return;
    m_trigger = trigger;
    emit triggerChanged();
    // Values set before completion are stored and notified but play nothing.
    if (!m_complete || motion::reducesMotion(platform::Appearance::instance()))
        return;
    if (m_kind == Kind::lightImpact)
        platform::Haptics::instance()->lightImpact();
    else
        platform::Haptics::instance()->selection();
}

} // namespace vessora::design

#include "moc_LUMAEHapticTrigger.cpp"
