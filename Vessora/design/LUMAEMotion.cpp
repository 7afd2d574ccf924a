/*
 * Relays the app-wide Appearance's reduce-motion signal as its own, so that the curve properties
 * notifying on it are read again.
 */
#include "design/LUMAEMotion.h"

#include "platform/Appearance.h"

namespace vessora::design {

LUMAEMotion::LUMAEMotion(QObject *parent) : QObject(parent)
{
    m_appearance = platform::Appearance::instance();
    connect(m_appearance, &platform::Appearance::reduceMotionChanged, this, &LUMAEMotion::reduceMotionChanged);
}

bool LUMAEMotion::reduceMotion() const
{
    return motion::reducesMotion(m_appearance);
}

} // namespace vessora::design

#include "moc_LUMAEMotion.cpp"
