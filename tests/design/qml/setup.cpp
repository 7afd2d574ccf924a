// Qt Quick Tests of the design components: an Appearance and a Haptics of the test's own,
// installed before any QML reads them.
#include "platform/Appearance.h"
#include "platform/Fonts.h"
#include "platform/Haptics.h"
#include "platform/QmlSetup.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        vessora::platform::installBundledFonts();
        if (m_translator.load(QStringLiteral(":/i18n/vessora_en.qm")))
            QCoreApplication::installTranslator(&m_translator);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        vessora::platform::configureQmlEngine(*engine);
        vessora::platform::Appearance::setInstance(&m_appearance);
        vessora::platform::Haptics::setInstance(&m_haptics);
    }

private:
    QTranslator m_translator;
    vessora::platform::Appearance m_appearance;
    vessora::platform::Haptics m_haptics;
};

QUICK_TEST_MAIN_WITH_SETUP(design_quick_tests, Setup)

#include "setup.moc"
