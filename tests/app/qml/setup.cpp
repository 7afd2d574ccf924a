// Qt Quick Tests of the app's root screens: the engine imports our modules, follows the
// localizer's language, and offers `fixture` to build the screens' objects over doubles.
#include "AppQmlFixture.h"
#include "core/AppLanguage.h"
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { vessora::platform::installBundledFonts(); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        vessora::platform::configureQmlEngine(*engine);
        vessora::core::Localizer::instance().addEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &fixture_);
    }
    void cleanupTestCase() { fixture_.reset(); }

private:
    vessora::testing::AppQmlFixture fixture_;
};

QUICK_TEST_MAIN_WITH_SETUP(app_qml, Setup)

#include "setup.moc"
