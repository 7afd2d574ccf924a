#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class QSocketNotifier;

namespace vessora::platform {

// The signals that ask a process to end (SIGTERM from `kill`, a logout or a shutdown, SIGINT
// from Ctrl+C in a terminal, SIGHUP when the terminal goes) turned into a normal quit: the
// handlers only write the signal's number into a pipe, and the event loop reads it and tells
// quitRequested, so the app ends the way its own quit ends (the last save written, the window's
// place and the session kept). Without them the process would end at once, in the middle of
// whatever it was doing.
//
// A signal the process was started with ignored (nohup, a background job of a shell) stays
// ignored. One watcher at a time; when it goes, the handlers it replaced come back, or, for the
// app's own watcher, the signals stay ignored to the end of the process, or, when the run ends to
// start the program again in this process, they are held for the next run (holdForRestart): the
// next run finds them as the process was started with them, never ignored by this one.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    // What the signals do once the watcher is gone: what they did before it came, or nothing.
    // The app's watcher goes as the run ends through its own steps: a signal then (a second
    // SIGTERM, say) asks for what is already happening, and at its default action it would end
    // the process in the middle of them.
    enum class WhenGone { Restore, Ignore };

    // Installs the handlers now: a signal that comes before start() waits in the pipe.
    explicit QuitSignals(WhenGone whenGone = WhenGone::Restore, QObject *parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

    // Tells quitRequested, from the event loop, for the signals that came so far and every
    // later one. Called once the app is ready to quit normally (its window is up).
    void start();
    // Whether the handlers are in place (the pipe could be made).
    bool watching() const { return m_watching; }

    // The run ends to start the program again in this process (restartThisProgram): from now
    // to the next run's watcher, a quit signal waits for that run, blocked on this thread (the
    // one that starts the program again), instead of being lost with this run or ending the
    // process halfway through its start. When this watcher goes, its handlers stay and hand
    // every signal to this thread; starting the program again puts them back to their default
    // action, and a signal the process was started with ignored was never handled here.
    void holdForRestart();
    // For the environment of the next run: names the quit signals holdForRestart blocked
    // ("NAME=15,2,1"; empty when it blocked none). A signal the process was started with blocked
    // is not named, and stays blocked in the next run.
    static QByteArray heldForNextRunVariable();
    // First thing in main, before any thread: the quit signals the last run of this process
    // held for this one, read from the environment and taken out of it (what the app starts
    // never sees it). The watcher lets them go once its handlers are in place.
    static void takeOverHeldSignals();

    // A write past the file-size limit (RLIMIT_FSIZE) sends SIGXFSZ, which would end the
    // process; ignored, the write fails with EFBIG like a write to a full disk, and the file's
    // own error is shown. Called first thing in main.
    static void ignoreFileSizeLimit();

signals:
    void quitRequested(int signal);

private:
    void readPipe();

    WhenGone m_whenGone;
    bool m_watching = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace vessora::platform
