#include "support/QuickTestSetup.h"

#include "platform/Fonts.h"
#include "platform/QmlSetup.h"

#include <QAccessible>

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

QVariantMap accessibleReading(QObject *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!iface)
        return {};
    const QAccessible::State state = iface->state();
    return {
        {QStringLiteral("button"), iface->role() == QAccessible::Button},
        {QStringLiteral("radio"), iface->role() == QAccessible::RadioButton},
        {QStringLiteral("name"), iface->text(QAccessible::Name)},
        {QStringLiteral("checked"), bool(state.checked)},
        {QStringLiteral("checkable"), bool(state.checkable)},
        {QStringLiteral("selectable"), bool(state.selectable)},
        {QStringLiteral("selected"), bool(state.selected)},
        {QStringLiteral("focusable"), bool(state.focusable)},
        {QStringLiteral("disabled"), bool(state.disabled)},
    };
}

} // namespace vessora::testing
