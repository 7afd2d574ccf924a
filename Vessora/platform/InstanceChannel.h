#pragma once

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

class QWindow;

namespace vessora::platform {

// How a later start of the app on the same desktop reaches the run that holds the data folder:
// a local socket in a folder only the user can enter (XDG_RUNTIME_DIR when it is one, else a
// folder of the user's own in the temporary folder or the user's cache, never one another user
// made), named after the data folder and the desktop (its display), so a start in another login
// session finds nothing here. The later start asks the running app to come to the front and exits.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(const QString &dataFolder, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // The run that holds the data folder: answers every later start from now on (a socket left
    // by a killed run is replaced). False when the socket cannot be made.
    bool listen();
    bool listening() const { return m_server.isListening(); }
    // From now on every request brings `window` to the front.
    void bringToFrontOnRequest(QWindow *window);

    // A later start: asks the running app to come to the front. True once it has answered;
    // false when no running app on this desktop answered within `timeout` (or when none has
    // been listening within its first 1.5 s).
    static bool askToActivate(const QString &dataFolder, std::chrono::milliseconds timeout);
    // Restores the window when it is minimised or hidden, raises it and asks for activation.
    static void bringToFront(QWindow *window);
    // The socket's path for the data folder on this desktop (its folder made when missing);
    // empty when the user has no private folder for it.
    static QString socketPath(const QString &dataFolder);
    // The user's private folder of this computer where the socket lives (made when missing),
    // for a name of `nameLength` characters; empty when the user has none.
    static QString privateFolder(qsizetype nameLength);
    // The data folder as the names made after it know it (the socket's here, the lock of its
    // path in DataFolderLock): its path with the links on the way resolved, the same for every
    // spelling of one folder, and kept once the folder is moved away (see the .cpp).
    static QString folderName(const QString &dataFolder);

signals:
    // A later start asked for the front (emitted after the window, if any, was brought there).
    void activationRequested();

private:
    void accept();

    QString m_path;
    QLocalServer m_server;
    QPointer<QWindow> m_window;
};

} // namespace vessora::platform
