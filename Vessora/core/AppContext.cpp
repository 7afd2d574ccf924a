/*
 * Holds the run's clock and interface language. Setting the same language again emits nothing, and
 * without a clock the time is the system's.
 */
#include "core/AppContext.h"

#include "platform/Clock.h"

namespace vessora::core {

AppContext::AppContext(platform::Clock *clock, AppLanguage language, QObject *parent)
    : QObject(parent), m_clock(clock), m_language(language)
{
}

void AppContext::setLanguage(AppLanguage language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged();
}

QDateTime AppContext::now() const
{
    return m_clock ? m_clock->now() : QDateTime::currentDateTime();
}

} // namespace vessora::core

#include "moc_AppContext.cpp"
