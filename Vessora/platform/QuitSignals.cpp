#include "platform/QuitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vessora::platform {

namespace {

constexpr std::array kQuitSignalNumbers{SIGTERM, SIGINT, SIGHUP};
// Names, for the run this process starts again, the quit signals held for it: "15,2,1".
constexpr char kHeldQuitSignalsVariable[] = "VESSORA_QUIT_SIGNALS_HELD";

// The pipe the handlers write into: [0] read by the event loop, [1] written by the handlers.
int quitSignalPipe[2] = {-1, -1};
struct sigaction replacedQuitHandlers[kQuitSignalNumbers.size()];
bool quitHandlerInstalled[kQuitSignalNumbers.size()] = {};
// Once the run holds its quit signals for the next run of the process (holdForRestart): the
// thread that holds them blocked (the one that starts the program again), to which a handler
// running on any other thread hands the signal, so it waits there, pending, for the next run.
std::atomic<pid_t> quitSignalsHeldOn{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);
// The quit signals this run held for the next (blocked by it, not by whoever started the process).
sigset_t quitSignalsHeldForNextRun;
// The quit signals the last run of this process held for this one, let go once the handlers are in place.
sigset_t quitSignalsHeldByLastRun;

extern "C" void writeQuitSignal(int number)
{
    const int savedErrno = errno;
    if (const pid_t holder = quitSignalsHeldOn.load(); holder != 0) {
        ::syscall(SYS_tgkill, ::getpid(), holder, number);
    } else {
        const unsigned char byte = static_cast<unsigned char>(number);
        // A full pipe already holds quit requests enough.
        [[maybe_unused]] const ssize_t written = ::write(quitSignalPipe[1], &byte, 1);
    }
    errno = savedErrno;
}

// What the last run of this process held for this one waits no longer.
void letGoOfHeldSignals()
{
    ::pthread_sigmask(SIG_UNBLOCK, &quitSignalsHeldByLastRun, nullptr);
    sigemptyset(&quitSignalsHeldByLastRun);
}

bool isQuitSignalNumber(int number)
{
    for (const int quit : kQuitSignalNumbers) {
        if (quit == number)
            return true;
    }
    return false;
}

} // namespace

QuitSignals::QuitSignals(WhenGone whenGone, QObject *parent)
    : QObject(parent)
    , m_whenGone(whenGone)
{
    if (quitSignalPipe[0] >= 0 || ::pipe2(quitSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        letGoOfHeldSignals();
        return;
    }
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
    // A signal that came meanwhile is handled now, and waits in the pipe for start().
    letGoOfHeldSignals();
}

QuitSignals::~QuitSignals()
{
    if (!m_watching)
        return;
    m_notifier.reset();
    if (quitSignalsHeldOn.load() != 0) {
        // Held for the next run: the handlers stay, handing every signal to the holding thread,
        // until the program starts again (which puts them back to their default action), and what
        // came before and was not read yet waits there too.
        unsigned char bytes[16];
        ssize_t count = 0;
        while ((count = ::read(quitSignalPipe[0], bytes, sizeof bytes)) > 0) {
            for (ssize_t i = 0; i < count; ++i)
                ::syscall(SYS_tgkill, ::getpid(), quitSignalsHeldOn.load(), int(bytes[i]));
        }
        for (bool &installed : quitHandlerInstalled)
            installed = false;
        ::close(quitSignalPipe[0]);
        ::close(quitSignalPipe[1]);
        quitSignalPipe[0] = quitSignalPipe[1] = -1;
        return;
    }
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

void QuitSignals::holdForRestart()
{
    if (!m_watching || quitSignalsHeldOn.load() != 0)
        return;
    sigset_t held;
    sigemptyset(&held);
    for (std::size_t i = 0; i < kQuitSignalNumbers.size(); ++i) {
        if (quitHandlerInstalled[i])
            sigaddset(&held, kQuitSignalNumbers[i]);
    }
    sigset_t before;
    sigemptyset(&before);
    ::pthread_sigmask(SIG_BLOCK, &held, &before);
    sigemptyset(&quitSignalsHeldForNextRun);
    for (const int number : kQuitSignalNumbers) {
        if (sigismember(&held, number) && !sigismember(&before, number))
            sigaddset(&quitSignalsHeldForNextRun, number);
    }
    quitSignalsHeldOn.store(pid_t(::syscall(SYS_gettid)));
}

QByteArray QuitSignals::heldForNextRunVariable()
{
    QByteArray numbers;
    for (const int number : kQuitSignalNumbers) {
        if (quitSignalsHeldOn.load() == 0 || !sigismember(&quitSignalsHeldForNextRun, number))
            continue;
        if (!numbers.isEmpty())
            numbers += ',';
        numbers += QByteArray::number(number);
    }
    return numbers.isEmpty() ? QByteArray() : QByteArray(kHeldQuitSignalsVariable) + '=' + numbers;
}

void QuitSignals::takeOverHeldSignals()
{
    sigemptyset(&quitSignalsHeldByLastRun);
    const char *value = std::getenv(kHeldQuitSignalsVariable);
    if (!value)
        return;
    for (const QByteArray &part : QByteArray(value).split(',')) {
        bool ok = false;
        const int number = part.toInt(&ok);
        // Only what the last run could have held: nothing else of the mask is let go.
        if (ok && isQuitSignalNumber(number))
            sigaddset(&quitSignalsHeldByLastRun, number);
    }
    ::unsetenv(kHeldQuitSignalsVariable);
}

void QuitSignals::ignoreFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace vessora::platform

#include "moc_QuitSignals.cpp"
