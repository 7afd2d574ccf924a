#include "platform/QuitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace vessora::platform {

namespace {

constexpr std::array kQuitSignalNumbers{SIGTERM, SIGINT, SIGHUP};

// The pipe the handlers write into: [0] read by the event loop, [1] written by the handlers.
int quitSignalPipe[2] = {-1, -1};
struct sigaction replacedQuitHandlers[kQuitSignalNumbers.size()];
bool quitHandlerInstalled[kQuitSignalNumbers.size()] = {};

extern "C" void writeQuitSignal(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds quit requests enough.
    [[maybe_unused]] const ssize_t written = ::write(quitSignalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(WhenGone whenGone, QObject *parent)
    : QObject(parent)
    , m_whenGone(whenGone)
{
    if (quitSignalPipe[0] >= 0 || ::pipe2(quitSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_watching = true;
    for (std::size_t i = 0; i < kQuitSignalNumbers.size(); ++i) {
        struct sigaction current {};
        if (::sigaction(kQuitSignalNumbers[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction handler {};
        handler.sa_handler = writeQuitSignal;
        sigemptyset(&handler.sa_mask);
        handler.sa_flags = SA_RESTART;
        quitHandlerInstalled[i] = ::sigaction(kQuitSignalNumbers[i], &handler, &replacedQuitHandlers[i]) == 0;
    }
}

QuitSignals::~QuitSignals()
{
    if (!m_watching)
        return;
    m_notifier.reset();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < kQuitSignalNumbers.size(); ++i) {
        if (quitHandlerInstalled[i])
            ::sigaction(kQuitSignalNumbers[i], m_whenGone == WhenGone::Ignore ? &ignore : &replacedQuitHandlers[i], nullptr);
        quitHandlerInstalled[i] = false;
    }
    ::close(quitSignalPipe[0]);
    ::close(quitSignalPipe[1]);
    quitSignalPipe[0] = quitSignalPipe[1] = -1;
}

void QuitSignals::start()
{
    if (!m_watching || m_notifier)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(quitSignalPipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::readPipe);
    // Signals that came before now are told from the event loop as well.
    QMetaObject::invokeMethod(this, &QuitSignals::readPipe, Qt::QueuedConnection);
}

void QuitSignals::readPipe()
{
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(quitSignalPipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit quitRequested(int(bytes[i]));
    }
}

void QuitSignals::ignoreFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace vessora::platform

#include "moc_QuitSignals.cpp"
