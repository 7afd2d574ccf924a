/*
 * Starts a private session dbus-daemon, reads the address it prints, and connects to it under a
 * name unique to this object; the address stays empty when any step fails. The destructor drops
 * that connection before ending the daemon, and emitSignal sends through the same named
 * connection.
 */
#include "support/TestBus.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace vessora::testing {

TestBus::TestBus()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000))
        return;
    while (!m_daemon.canReadLine() && m_daemon.state() == QProcess::Running)
        m_daemon.waitForReadyRead(5000);
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        return;
    // The object's address in hex keeps two buses alive at once from sharing a connection name.
    m_connectionName = QStringLiteral("vessora-test-bus-%1").arg(quintptr(this), 0, 16);
    if (!QDBusConnection::connectToBus(m_address, m_connectionName).isConnected())
        m_address.clear();
}

TestBus::~TestBus()
{
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        // Killed only when it has not ended three seconds after terminate.
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
}

bool TestBus::emitSignal(const QString &path, const QString &interface, const QString &name,
                         const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message.setArguments(arguments);
    QDBusConnection bus(m_connectionName);
    return bus.isConnected() && bus.send(message);
}

} // namespace vessora::testing
