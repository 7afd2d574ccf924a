#pragma once

// A way out for a test whose code could hang opening a FIFO for reading, and a reader held in a
// FIFO's open as another program would be. FifoRelease: while a FifoRelease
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

// A reader held in a FIFO's open, as a program asked to read it would be (the user's manager): it
// reads to the end once a writer has come. end() lets it go through another name of the FIFO if
// nothing else did, and waits for it; the destructor does so too.
class HeldFifoReader {
public:
    HeldFifoReader() = default;
    ~HeldFifoReader() { end(); }
    HeldFifoReader(const HeldFifoReader &) = delete;
    HeldFifoReader &operator=(const HeldFifoReader &) = delete;

    // Starts the reader in the open of `path`; `alias` is another name of the same FIFO.
    void start(QByteArray path, QByteArray alias)
    {
        m_alias = std::move(alias);
        m_thread = std::thread([this, path = std::move(path)] {
            if (const int fd = ::open(path.constData(), O_RDONLY); fd >= 0) {
                char byte;
                while (::read(fd, &byte, 1) > 0) {
                }
                ::close(fd);
            }
            m_letGo = true;
        });
        // Time for it to reach the open.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    bool started() const { return m_thread.joinable(); }
    // Whether it has gone on from the open and read to the end.
    bool letGo() const { return m_letGo; }
    void end()
    {
        if (!m_thread.joinable())
            return;
        while (!m_letGo) {
            letFifoReadersGo(m_alias);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m_thread.join();
    }

private:
    QByteArray m_alias;
    std::atomic_bool m_letGo = false;
    std::thread m_thread;
};

} // namespace vessora::testing
