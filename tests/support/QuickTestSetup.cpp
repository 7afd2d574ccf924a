#include "support/QuickTestSetup.h"

#include "platform/Fonts.h"
#include "platform/QmlSetup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

namespace vessora::testing {

QuickTestSetup::QuickTestSetup(QObject *fixture, std::function<void()> reset)
    : m_fixture(fixture)
    , m_reset(std::move(reset))
{
}

int QuickTestSetup::run(int argc, char **argv, const char *name, const char *sourceDir)
{
    return quick_test_main_with_setup(argc, argv, name, sourceDir, this);
}

void QuickTestSetup::applicationAvailable()
{
    platform::installBundledFonts();
    if (m_language)
        core::Localizer::instance().setCurrentLanguage(*m_language);
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    platform::configureQmlEngine(*engine);
    platform::Appearance::setInstance(&m_appearance);
    platform::Haptics::setInstance(&m_haptics);
    core::Localizer::instance().addEngine(engine);
    if (m_fixture)
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), m_fixture);
}

void QuickTestSetup::cleanupTestCase()
{
    if (m_reset)
        m_reset();
}

} // namespace vessora::testing
