#pragma once

// A way out for a test whose code could hang opening a FIFO for reading: while a FifoRelease
// lives, once five seconds have passed, a writer is opened on the FIFO (and closed at once) every
// 50 ms until the test stops it, which lets a reader waiting in its open go on; waitedOn() then
// tells that this was needed, and the test fails instead of hanging.

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace vessora::testing {

// Opens a writer on the FIFO at the path and closes it: every reader waiting in its open goes on.
inline void letFifoReadersGo(const QByteArray &path)
{
    if (const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
        ::close(fd);
}

class FifoRelease {
public:
    explicit FifoRelease(QByteArray path)
        : m_thread([this, path = std::move(path)] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!m_done && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            while (!m_done) {
                m_waitedOn = true;
                letFifoReadersGo(path);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        })
    {
    }
    ~FifoRelease() { stop(); }
    FifoRelease(const FifoRelease &) = delete;
    FifoRelease &operator=(const FifoRelease &) = delete;

    // The test is past what could hang: no more writers.
    void stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    // Whether a reader had to be let go.
    bool waitedOn() const { return m_waitedOn; }

private:
    std::atomic_bool m_done = false;
    std::atomic_bool m_waitedOn = false;
    std::thread m_thread; // last: it starts once the flags are there
};

} // namespace vessora::testing
