/*
 * Starts the app: names it, installs the bundled fonts and the translation when it loads,
 * configures the QML engine, then loads the main screen.
 */
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // Charts need the widgets flavour of the application object.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vessora"));
    QApplication::setApplicationName(QStringLiteral("Vessora"));
    vessora::platform::installBundledFonts();

    QTranslator translator;
    if (translator.load(QStringLiteral(":/i18n/vessora_vi.qm")))
        QCoreApplication::installTranslator(&translator);

    QQmlApplicationEngine engine;
    vessora::platform::configureQmlEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Vessora/Core/Main.qml")));
    // A load that produced no root object, such as a QML error, ends the process with 1 before the
    // event loop starts.
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
