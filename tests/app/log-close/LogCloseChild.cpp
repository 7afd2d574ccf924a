// The app's run as its main wires it, over the real desktop platform (the keychain of the test
// session's D-Bus; the files and settings in the folder named), in the app's own window
// (Main.qml, loaded as main loads it; the test runs it on a display of its own): the journal
// store, the clinic facade, the root controller and its own quits, and the quit signals heard
// once the window is up. The pointer and the keys are handed to the window as the window system
// hands them on. Once Today is drawn the user clicks the check-in card's edit button, clicks in
// the daily log's note and types a note ("typed:<the note>"); then the window manager closes the
// window, and each answer named is given in turn: "asked:<the question's title>" once the
// question shows with the window still up, then its button "save", "discard" or "keep" is
// clicked; after "keep", "kept:<the note field's text>" once the question has gone and the log is
// still open with its edits, and the window manager closes the window again for the next answer.
// With "signal" the run is sent SIGTERM instead of the close. "timeout:<what>" when something
// did not come in time (the run then ends with 4), and "ended:<code>" once the event loop has
// returned, on its standard output.
//
// usage: app_log_close_child <save|discard|keep|signal>[,<answer>...] <folder>
#include "app/MainWindowLoader.h"
#include "core/AppLanguage.h"
#include "platform/QmlSetup.h"
#include "support/ChildAppRun.h"
#include "support/WindowManagerClose.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace vessora;
using vessora::testing::ChildAppRun;
using vessora::testing::quitSignalAfter;
using vessora::testing::tellParent;
using vessora::testing::windowManagerCloseAfter;

namespace {

// How long each step waits for what it needs, and for the run to end after the last answer.
constexpr qint64 kStepTimeoutMs = 30000;
// The note the user types.
const QString kTypedNote = QStringLiteral("Cramps eased after tea");

// The item named `name` under `item` that is shown (visible with its ancestors), or null.
QQuickItem *shownNamed(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = shownNamed(child, name))
            return found;
    }
    return nullptr;
}

// The user at the window: the steps of the flow in order, each run once what it waits for is there.
class User : public QObject {
public:
    explicit User(QQuickWindow &window)
        : m_window(window)
    {
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &User::look);
        connect(&window, &QQuickWindow::frameSwapped, this, [this] { ++m_frames; }, Qt::QueuedConnection);
    }
    ~User() override
    {
        for (std::thread &thread : m_threads)
            thread.join();
    }

    // Once `ready` answers true, `act` runs; `what` names what the step waits for.
    void then(const char *what, std::function<bool()> ready, std::function<void()> act)
    {
        m_steps.push_back(Step{what, std::move(ready), std::move(act)});
    }
    void start()
    {
        m_clock.start();
        m_poll.start();
    }

    QQuickItem *shown(const QString &name) const { return shownNamed(m_window.contentItem(), name); }
    int frames() const { return m_frames; }
    void keep(std::thread thread) { m_threads.push_back(std::move(thread)); }

    // A click of the left button at the middle of `item`, as the window system reports one.
    void click(QQuickItem *item)
    {
        const QPointF local = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPointF global = m_window.mapToGlobal(local);
        QWindowSystemInterface::handleMouseEvent(&m_window, nextTime(), local, global, Qt::NoButton, Qt::NoButton,
                                                 QEvent::MouseMove);
        QWindowSystemInterface::handleMouseEvent(&m_window, nextTime(), local, global, Qt::LeftButton,
                                                 Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(&m_window, nextTime(), local, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    // `text` typed on the keyboard, one key a character, each press carrying its character.
    void type(const QString &text)
    {
        for (const QChar c : text) {
            const int code = c.toUpper().unicode();
            QWindowSystemInterface::handleKeyEvent(&m_window, nextTime(), QEvent::KeyPress, code, Qt::NoModifier,
                                                   QString(c));
            QWindowSystemInterface::handleKeyEvent(&m_window, nextTime(), QEvent::KeyRelease, code, Qt::NoModifier,
                                                   QString(c));
            QWindowSystemInterface::flushWindowSystemEvents();
        }
    }

private:
    struct Step {
        const char *what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    void look()
    {
        if (m_next == m_steps.size()) {
            // Every answer is given: the run is to end by itself.
            if (m_clock.hasExpired(kStepTimeoutMs))
                fail("the end of the run");
            return;
        }
        Step &step = m_steps[m_next];
        if (!step.ready()) {
            if (m_clock.hasExpired(kStepTimeoutMs))
                fail(step.what);
            return;
        }
        ++m_next;
        m_clock.restart();
        step.act();
    }
    void fail(const char *what)
    {
        m_poll.stop();
        tellParent(QStringLiteral("timeout:") + QString::fromLatin1(what));
        QCoreApplication::exit(4);
    }
    // The window system's events come some milliseconds apart.
    ulong nextTime()
    {
        if (!m_time.isValid())
            m_time.start();
        m_stamp = std::max<ulong>(m_stamp + 16, ulong(m_time.elapsed()));
        return m_stamp;
    }

    QQuickWindow &m_window;
    QTimer m_poll;
    QElapsedTimer m_clock;
    QElapsedTimer m_time;
    ulong m_stamp = 0;
    int m_frames = 0;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::vector<std::thread> m_threads;
};

// The run, as main's from the journal's opening to the end of the event loop: everything it
// builds is gone when it returns.
int runChild(QGuiApplication &app)
{
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: app_log_close_child <save|discard|keep|signal>[,<answer>...] <folder>\n");
        return 2;
    }
    const QStringList answers = arguments.at(1).split(QLatin1Char(','));
    const QDir folder(arguments.at(2));

    QQmlApplicationEngine engine;
    platform::configureQmlEngine(engine);
    core::Localizer::instance().addEngine(&engine);
    app::MainWindowLoader mainWindow(engine);
    ChildAppRun run(app, folder, nullptr, ChildAppRun::Shell::Home);
    if (!run.store.ready() || run.store.locked() || !run.store.onboarded()) {
        std::fprintf(stderr, "the journal did not open\n");
        return 3;
    }
    engine.setInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(&run.root)},
                                 {QStringLiteral("reports"), QVariant::fromValue<QObject *>(nullptr)}});
    const std::unique_ptr<QWindow> window = mainWindow.createWindow();
    auto *const quickWindow = qobject_cast<QQuickWindow *>(window.get());
    if (!quickWindow) {
        std::fprintf(stderr, "the window did not load: %s\n", qPrintable(mainWindow.errorString()));
        return 3;
    }
    run.hearQuitSignals();

    User user(*quickWindow);
    QPointer<QQuickItem> logView;
    const auto logHoldsTheNote = [&] {
        QObject *controller = logView ? logView->property("controller").value<QObject *>() : nullptr;
        return controller && logView->property("holdsEdits").toBool()
               && controller->property("note").toString() == kTypedNote;
    };
    const auto question = [&] { return user.shown(QStringLiteral("dailyLogCloseTitle")); };

    // Today, drawn.
    int framesWhenShown = -1;
    user.then(
        "Today's edit button",
        [&] {
            QQuickItem *edit = user.shown(QStringLiteral("todayEditLog"));
            if (!edit || !edit->isEnabled() || !quickWindow->isExposed())
                return false;
            if (framesWhenShown < 0)
                framesWhenShown = user.frames();
            return user.frames() > framesWhenShown + 2;
        },
        [&] { user.click(user.shown(QStringLiteral("todayEditLog"))); });
    // The log risen; a click in the note, and the note typed.
    user.then(
        "the daily log",
        [&] {
            QObject *home = user.shown(QStringLiteral("homeView"));
            QObject *sheet = home ? home->findChild<QObject *>(QStringLiteral("dailyLogSheet")) : nullptr;
            return sheet && sheet->property("opened").toBool() && !sheet->property("moving").toBool()
                   && user.shown(QStringLiteral("dailyNote"));
        },
        [&] {
            logView = user.shown(QStringLiteral("dailyLogView"));
            user.click(user.shown(QStringLiteral("dailyNote")));
            user.type(kTypedNote);
        });
    user.then("the typed note", logHoldsTheNote, [&] {
        tellParent(QStringLiteral("typed:") + kTypedNote);
        if (answers.value(0) == QLatin1String("signal"))
            user.keep(quitSignalAfter(0));
        else
            user.keep(windowManagerCloseAfter(0, quickWindow->winId()));
    });
    for (qsizetype i = 0; i < answers.size() && answers.at(i) != QLatin1String("signal"); ++i) {
        const QString answer = answers.at(i);
        const QString button = answer == QLatin1String("save")      ? QStringLiteral("dailyLogCloseSave")
                               : answer == QLatin1String("discard") ? QStringLiteral("dailyLogCloseDiscard")
                                                                    : QStringLiteral("dailyLogCloseKeepEditing");
        // The question up, the window still there; its answer clicked once it has settled.
        user.then(
            "the question",
            [&, button] {
                QQuickItem *choice = user.shown(button);
                QObject *dialog = logView ? logView->findChild<QObject *>(QStringLiteral("dailyLogCloseDialog")) : nullptr;
                return choice && question() && dialog && dialog->property("opened").toBool() && quickWindow->isVisible();
            },
            [&, button] {
                tellParent(QStringLiteral("asked:") + question()->property("text").toString());
                user.click(user.shown(button));
            });
        if (answer != QLatin1String("keep"))
            break;
        // Kept on editing: the question gone, the log still open with the note; the next close.
        user.then(
            "the log kept open",
            [&] { return !question() && logHoldsTheNote() && user.shown(QStringLiteral("dailyNote")); },
            [&] {
                tellParent(QStringLiteral("kept:")
                           + user.shown(QStringLiteral("dailyNote"))->property("text").toString());
                user.keep(windowManagerCloseAfter(0, quickWindow->winId()));
            });
    }
    user.start();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int code = runChild(app);
    tellParent(QStringLiteral("ended:%1").arg(code));
    // As main does: work still waiting for a service ends, finding its objects gone.
    QCoreApplication::sendPostedEvents();
    return code;
}
