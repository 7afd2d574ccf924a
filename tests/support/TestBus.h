#pragma once

// A private D-Bus message bus for one test: its own dbus-daemon, so signals a test sends reach
// only the objects listening on it, and the test needs no session bus of the machine's.
#include <QProcess>
#include <QString>
#include <QVariantList>

namespace vessora::testing {

class TestBus {
public:
    TestBus();
    ~TestBus();
    TestBus(const TestBus &) = delete;
    TestBus &operator=(const TestBus &) = delete;

    // False when no dbus-daemon could be started (the test should skip).
    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }

    // Broadcasts a signal from this test's own connection; true once it was handed to the bus.
    bool emitSignal(const QString &path, const QString &interface, const QString &name, const QVariantList &arguments);

private:
    QProcess m_daemon;
    QString m_address;
    QString m_connectionName;
};

} // namespace vessora::testing
