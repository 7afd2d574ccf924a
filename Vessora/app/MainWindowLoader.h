#pragma once

// Loads the main window's QML while the caller builds the objects the window shows, then
// creates the window. The Qt Quick modules the QML imports load at once on the calling (main)
// thread; the window's own files then load on the engine's loader thread meanwhile. The window
// is created through the engine's own load, which finds them loaded and sets up what it sets up
// for its root objects (Qt.quit quits the application, the window's incubation controller, the
// translations beside the file, file selectors for what the objects load).

#include <QString>
#include <QUrl>

#include <memory>

class QQmlApplicationEngine;
class QQmlComponent;
class QWindow;

namespace vessora::app {

class MainWindowLoader {
public:
    // The app's window, Main.qml of the Vessora.App module.
    static QUrl mainWindowUrl();

    // Starts loading `url` on `engine`, whose import paths are set.
    explicit MainWindowLoader(QQmlApplicationEngine &engine, const QUrl &url = mainWindowUrl());
    ~MainWindowLoader();
    MainWindowLoader(const MainWindowLoader &) = delete;
    MainWindowLoader &operator=(const MainWindowLoader &) = delete;

    // Waits for the QML, turning the event loop: posted events, timers and replies of the
    // objects already built are delivered meanwhile. Call it before any window is shown.
    // False when the QML did not load (errorString() holds its errors).
    bool waitForQml();

    // Creates the window with the engine's initial properties (waiting for the QML first). The
    // engine also lists it among its root objects until it is destroyed; the caller destroys it
    // before the objects it shows. Null when it could not be created (errorString() says why;
    // the engine has written the QML's errors as warnings).
    std::unique_ptr<QWindow> createWindow();

    QString errorString() const { return m_error; }

private:
    QQmlApplicationEngine &m_engine;
    QUrl m_url;
    std::unique_ptr<QQmlComponent> m_component;
    QString m_error;
};

} // namespace vessora::app
