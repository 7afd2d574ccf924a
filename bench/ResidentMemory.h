#pragma once

// What the window benchmarks measure besides time: the process's resident memory now and at its
// highest since the last reset (from /proc/self/status; the reset through clear_refs), and the
// next frame of a window.

#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>

namespace vessora::bench {

// "VmRSS:" (now) or "VmHWM:" (the highest since resetResidentPeak), in bytes; 0 when unknown.
inline qint64 residentMemory(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

inline void resetResidentPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Asks the window for a frame and waits until it has been shown.
inline void nextFrame(QQuickWindow &window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
}

} // namespace vessora::bench
