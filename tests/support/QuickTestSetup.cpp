/*
 * Hooks into a Qt Quick Test run. run hands this object to quick_test_main_with_setup, which calls
 * applicationAvailable once the application exists, then qmlEngineAvailable for the engine, then
 * cleanupTestCase at the end. The engine hook points the Appearance and Haptics instances at this
 * setup's own members and exposes the fixture and the frame waiter to QML. FrameWait::waitFor
 * blocks until a frame synchronized after the call has been swapped. The free functions switch
 * accessibility on and off, record accessibility updates into a list shared at file scope that
 * tests read back, and read an item's accessible role and state as a map.
 */
#include "support/QuickTestSetup.h"

#include "platform/Fonts.h"
#include "platform/QmlSetup.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <atomic>
#include <memory>

namespace vessora::testing {

// The fixture may be null; reset may be empty, and when given it runs in cleanupTestCase.
QuickTestSetup::QuickTestSetup(QObject *fixture, std::function<void()> reset)
    : m_fixture(fixture)
    , m_reset(std::move(reset))
{
}

int QuickTestSetup::run(int argc, char **argv, const char *name, const char *sourceDir)
{
    // Passing this as the setup object is what makes the framework call the hooks below.
    return quick_test_main_with_setup(argc, argv, name, sourceDir, this);
}

void QuickTestSetup::applicationAvailable()
{
    // Runs before any engine exists, so the first QML loaded already has the bundled fonts and the
    // chosen language, if one was set.
    platform::installBundledFonts();
    if (m_language)
        core::Localizer::instance().setCurrentLanguage(*m_language);
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    platform::configureQmlEngine(*engine);
    // These instances point at members of this setup, so the setup must outlive every engine that
    // uses them.
    platform::Appearance::setInstance(&m_appearance);
    platform::Haptics::setInstance(&m_haptics);
    core::Localizer::instance().addEngine(engine);
    // Without a fixture, QML has no "fixture" context property; "frames" is always set.
    if (m_fixture)
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), m_fixture);
    engine->rootContext()->setContextProperty(QStringLiteral("frames"), &m_frames);
}

// Returns false at once for a null item or one that is not in a window, and false when no fresh
// frame arrives within timeout milliseconds.
bool FrameWait::waitFor(QQuickItem *item, int timeout)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return false;
    // The window sends both signals from its render thread: they only set flags, which the
    // connections share, so a signal still on its way after the wait cannot touch this frame.
    // A frame counts when the scene was synchronized after this call, so what the test just
    // changed is in it.
    struct Frame {
        std::atomic_bool synced = false;
        std::atomic_bool drawn = false;
    };
    const auto frame = std::make_shared<Frame>();
    const auto synced = QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [frame] { frame->synced = true; }, Qt::DirectConnection);
    const auto swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [frame] {
            // A swap whose synchronization began before this call leaves drawn false, so a frame
            // that was already in flight is not taken.
            if (frame->synced)
                frame->drawn = true;
        },
        Qt::DirectConnection);
    // Asks for a frame, since none may be scheduled otherwise.
    window->update();
    QElapsedTimer elapsed;
    elapsed.start();
    while (!frame->drawn && elapsed.elapsed() < timeout) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents called here does not run deferred deletions, so they are sent explicitly
        // on each pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Sleeps briefly only while still waiting, so the loop does not spin hard.
        if (!frame->drawn)
            QThread::msleep(2);
    }
    QObject::disconnect(synced);
    QObject::disconnect(swapped);
    // What the frame's own signal set going on the GUI thread (a first-frame watch) has run.
    QCoreApplication::processEvents();
    return frame->drawn;
}

void QuickTestSetup::cleanupTestCase()
{
    // The reset runs first, so the follow-ups of whatever it tears down are drained by the rounds
    // below.
    if (m_reset)
        m_reset();
    // A device destroyed in the middle of an operation (a clinic store's worker still answering
    // a refresh, say) is answered through the event loop: let those continuations run to their
    // end, and what they leave for deletion go, so no coroutine is left waiting when the run ends.
    for (int round = 0; round < 3; ++round) {
        // Several rounds are run, since a continuation run in one round can post more events or
        // deletions for the next.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Removes the recording handler even if a test left recording on, and empties the list.
    stopRecordingAccessibleUpdates();
}

namespace {

// Shared by the functions below: whether the recorder is installed, and the updates seen since the
// last recordAccessibleUpdates call.
bool s_recordingUpdates = false;
QVariantList s_recordedUpdates;

// Each record holds the sender's object name (empty without one), its accessible role as a number
// (-1 without an interface), a kind word and a text.
void addRecordedUpdate(QAccessibleEvent *event, const QString &kind, const QString &text)
{
    const QObject *sender = event->object();
    QAccessibleInterface *iface = event->accessibleInterface();
    s_recordedUpdates.append(QVariantMap{
        {QStringLiteral("object"), sender ? sender->objectName() : QString()},
        {QStringLiteral("role"), iface ? int(iface->role()) : -1},
        {QStringLiteral("kind"), kind},
        {QStringLiteral("text"), text},
    });
}

// Turns each event into one or two records; event types not handled here are recorded under their
// numeric type with no text.
void recordUpdate(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
        addRecordedUpdate(event, QStringLiteral("insert"),
                          static_cast<QAccessibleTextInsertEvent *>(event)->textInserted());
        break;
    case QAccessible::TextRemoved:
        addRecordedUpdate(event, QStringLiteral("delete"),
                          static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved());
        break;
    case QAccessible::TextUpdated: {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        // A replacement yields two records, delete first: replacing "ab" with "c" records delete
        // "ab", then insert "c"; an empty half is skipped.
        if (!update->textRemoved().isEmpty())
            addRecordedUpdate(event, QStringLiteral("delete"), update->textRemoved());
        if (!update->textInserted().isEmpty())
            addRecordedUpdate(event, QStringLiteral("insert"), update->textInserted());
        break;
    }
    case QAccessible::ValueChanged:
        addRecordedUpdate(event, QStringLiteral("value"),
                          static_cast<QAccessibleValueChangeEvent *>(event)->value().toString());
        break;
    case QAccessible::NameChanged:
    case QAccessible::ObjectShow: {
        QAccessibleInterface *iface = event->accessibleInterface();
        // Both kinds record the current accessible name, or empty text when the event has no
        // interface.
        addRecordedUpdate(event,
                          event->type() == QAccessible::NameChanged ? QStringLiteral("name") : QStringLiteral("show"),
                          iface ? iface->text(QAccessible::Name) : QString());
        break;
    }
    case QAccessible::ObjectHide:
        addRecordedUpdate(event, QStringLiteral("hide"), QString());
        break;
    case QAccessible::StateChanged: {
        // A change of the checked state carries no value: the bridge reads it from the item
        // at once, as recorded here.
        const QAccessible::State changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        QAccessibleInterface *iface = event->accessibleInterface();
        // Other state changes are recorded under the event's type number, as in the default case.
        if (changed.checked && iface)
            addRecordedUpdate(event, QStringLiteral("checked"),
                              iface->state().checked ? QStringLiteral("true") : QStringLiteral("false"));
        else
            addRecordedUpdate(event, QString::number(int(event->type())), QString());
        break;
    }
    default:
        addRecordedUpdate(event, QString::number(int(event->type())), QString());
        break;
    }
}

} // namespace

void activateAccessibility()
{
    // The platform integration's accessibility, where it has one, is switched along with Qt's own
    // flag; deactivateAccessibility turns both off in the same order.
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
    QAccessible::setActive(true);
}

void deactivateAccessibility()
{
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(false);
    QAccessible::setActive(false);
}

void recordAccessibleUpdates()
{
    // The list is cleared on every call, so calling again starts a fresh recording without
    // installing the handler a second time.
    s_recordedUpdates.clear();
    if (s_recordingUpdates)
        return;
    // Installed first, the app's layer forwards to it what it lets through.
    QAccessible::installUpdateHandler(&recordUpdate);
    platform::installItemAccessibility();
    s_recordingUpdates = true;
}

QVariantList recordedAccessibleUpdates()
{
    // Returns the list by value, so later records do not change what a test already holds.
    return s_recordedUpdates;
}

void stopRecordingAccessibleUpdates()
{
    if (!s_recordingUpdates)
        return;
    // The handler is removed before item accessibility is installed again, the reverse of the
    // order used when recording started.
    QAccessible::installUpdateHandler(nullptr);
    platform::installItemAccessibility();
    s_recordingUpdates = false;
    s_recordedUpdates.clear();
}

// Returns an empty map for a null item or one with no accessible interface; "editable" is true
// only for the editable-text role, and textLength is -1 when there is no text interface.
QVariantMap accessibleReading(QObject *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!iface)
        return {};
    const QAccessible::State state = iface->state();
    return {
        {QStringLiteral("button"), iface->role() == QAccessible::Button},
        {QStringLiteral("radio"), iface->role() == QAccessible::RadioButton},
        {QStringLiteral("name"), iface->text(QAccessible::Name)},
        {QStringLiteral("checked"), bool(state.checked)},
        {QStringLiteral("checkable"), bool(state.checkable)},
        {QStringLiteral("selectable"), bool(state.selectable)},
        {QStringLiteral("selected"), bool(state.selected)},
        {QStringLiteral("focusable"), bool(state.focusable)},
        {QStringLiteral("focused"), bool(state.focused)},
        {QStringLiteral("disabled"), bool(state.disabled)},
        {QStringLiteral("editable"), iface->role() == QAccessible::EditableText && bool(state.editable)},
        {QStringLiteral("multiLine"), bool(state.multiLine)},
        {QStringLiteral("textLength"), iface->textInterface() ? iface->textInterface()->characterCount() : -1},
    };
}

} // namespace vessora::testing
