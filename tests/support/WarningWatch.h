#pragma once

// Collects the warnings a test run prints, from any thread (the render thread's scene-graph and
// graphics warnings included), and passes every message on to the handler installed before it.
// Qt's platform plugin talking about the virtual display (category "qt.qpa.*") is not the app's.
// Nor is one note of Qt's animation timer, named below.

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vessora::testing {

class WarningWatch {
public:
    WarningWatch()
    {
        QMutexLocker locker(&watchLock());
        current() = this;
        m_previous = qInstallMessageHandler(&WarningWatch::handle);
    }
    ~WarningWatch()
    {
        // A message of another thread is either handled whole before the watch goes or finds it
        // gone.
        QMutexLocker locker(&watchLock());
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    WarningWatch(const WarningWatch &) = delete;
    WarningWatch &operator=(const WarningWatch &) = delete;

    // Every warning so far, as "<category>: <message>".
    QStringList warnings() const
    {
        QMutexLocker locker(&m_lock);
        return m_warnings;
    }
    void clear()
    {
        QMutexLocker locker(&m_lock);
        m_warnings.clear();
    }

private:
    // The watch now, read and changed under watchLock() only (messages come from any thread).
    static WarningWatch *&current()
    {
        static WarningWatch *watch = nullptr;
        return watch;
    }
    static QMutex &watchLock()
    {
        static QMutex lock;
        return lock;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        QtMessageHandler previous = nullptr;
        {
            QMutexLocker locker(&watchLock());
            WarningWatch *watch = current();
            if (!watch)
                return;
            previous = watch->m_previous;
            watch->record(type, context, message);
        }
        // Outside the lock: the handler before may itself log.
        if (previous)
            previous(type, context, message);
    }
    void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const QString category = QString::fromLatin1(context.category ? context.category : "default");
        // Qt 6.4's own note when its animation timer is asked to stop a driver that already
        // stopped, seen on the threaded render loop under heavy load (a sanitized run); it names
        // no fault of what is drawn.
        const bool driverNote = message == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running");
        if (type != QtDebugMsg && type != QtInfoMsg && !category.startsWith(QLatin1String("qt.qpa.")) && !driverNote) {
            QMutexLocker locker(&m_lock);
            m_warnings.append(category + QLatin1String(": ") + message);
        }
    }

    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_lock;
    QStringList m_warnings;
};

} // namespace vessora::testing
