/*
 * Holds the screen's context through a QPointer and follows its languageChanged signal, falling
 * back to the default language and the system clock when there is none; setContext() adds the
 * retranslate() that useContext() leaves out.
 */
#include "core/ScreenController.h"

namespace vessora::core {

ScreenController::ScreenController(QObject *parent) : QObject(parent) {}

void ScreenController::setContext(AppContext *context)
{
    if (useContext(context))
        retranslate();
}

bool ScreenController::useContext(AppContext *context)
{
    if (m_context == context)
        return false;
    if (m_context)
        disconnect(m_context, nullptr, this, nullptr);
    m_context = context;
    if (context)
        connect(context, &AppContext::languageChanged, this, &ScreenController::retranslate);
    emit contextChanged();
    return true;
}

AppLanguage ScreenController::language() const
{
    return m_context ? m_context->language() : kDefaultLanguage;
}

QDateTime ScreenController::now() const
{
    return m_context ? m_context->now() : QDateTime::currentDateTime();
}

} // namespace vessora::core

#include "moc_ScreenController.cpp"
