#include "app/MainWindowLoader.h"

#include "platform/QmlSetup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QWindow>
#include <QtDebug>

namespace vessora::app {

namespace {

// The Qt Quick modules the app's QML imports. A module's plugin starts on the main thread, so
// the loader thread would stop at each of them until the main thread is free again (after the
// journal has opened); imported here first, they leave the loader thread the window's own files
// only. A module missing from this list still loads, only later.
constexpr char kQtModules[] = "import QtQuick\n"
                              "import QtQuick.Window\n"
                              "import QtQuick.Layouts\n"
                              "import QtQuick.Controls.Basic\n"
                              "import QtQuick.Controls\n"
                              "import QtQuick.Shapes\n"
                              "import QtQuick.Dialogs\n"
                              "QtObject {}\n";

} // namespace

QUrl MainWindowLoader::mainWindowUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Vessora/App/Main.qml"));
}

MainWindowLoader::MainWindowLoader(QQmlApplicationEngine &engine, const QUrl &url)
    : m_engine(engine), m_url(url), m_component(std::make_unique<QQmlComponent>(&engine))
{
    {
        QQmlComponent modules(&engine);
        modules.setData(QByteArray(kQtModules), QUrl());
        if (modules.isError())
            qWarning().noquote() << "The window's Qt Quick modules did not load:" << modules.errorString();
    }
    m_component->loadUrl(m_url, QQmlComponent::Asynchronous);
}

MainWindowLoader::~MainWindowLoader() = default;

bool MainWindowLoader::waitForQml()
{
    while (m_component->isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    if (m_component->isError()) {
        m_error = m_component->errorString().trimmed();
        return false;
    }
    return true;
}

std::unique_ptr<QWindow> MainWindowLoader::createWindow()
{
    if (!waitForQml())
        return nullptr;
    const qsizetype before = m_engine.rootObjects().size();
    m_engine.load(m_url);
    const QList<QObject *> roots = m_engine.rootObjects();
    if (roots.size() <= before) {
        m_error = QStringLiteral("%1 could not be created (its errors are above)").arg(m_url.toString());
        return nullptr;
    }
    std::unique_ptr<QObject> root(roots.constLast());
    std::unique_ptr<QWindow> window(qobject_cast<QWindow *>(root.get()));
    if (!window) {
        m_error = QStringLiteral("%1 has no window at its root").arg(m_url.toString());
        return nullptr;
    }
    root.release();
    // Qt Quick has set up its accessibility with the window: the states it cannot say go first.
    platform::installItemAccessibility();
    return window;
}

} // namespace vessora::app
