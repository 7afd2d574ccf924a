#pragma once

// The one setup of every Qt Quick Test executable: the bundled fonts, our QML import root, an
// Appearance and a Haptics of the test's own (so no desktop setting leaks in), every engine
// following the localizer's language, and an optional fixture object exposed to the tests as
// `fixture` and reset after the last test, and `frames` (FrameWait) for waiting on a drawn frame.
//
//     VESSORA_QUICK_TEST_MAIN(settings_qml, SettingsFixture)   // a fixture with reset()
//     VESSORA_QUICK_TEST_MAIN_PLAIN(design_quick_tests)        // no fixture
//
// or, to prepare more before the tests run:
//
//     int main(int argc, char **argv)
//     {
//         vessora::testing::QuickTestSetup setup;
//         ...
//         return setup.run(argc, argv, "name", QUICK_TEST_SOURCE_DIR);
//     }
#include "core/AppLanguage.h"
#include "platform/Appearance.h"
#include "platform/Haptics.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QTest>

#include <functional>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace vessora::testing {

// `frames.waitFor(item)`: asks the window of `item` for a frame and waits until one whose scene
// was synchronized after the call has been drawn (at most `timeout` ms; false when none came),
// handling events meanwhile. Use it instead of TestCase.waitForRendering, which counts frames in
// a list the render thread appends to while the test reads and frees it: on the threaded render
// loop of a real window that corrupts memory.
class FrameWait : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool waitFor(QQuickItem *item, int timeout = 5000);
};

class QuickTestSetup : public QObject {
    Q_OBJECT
public:
    explicit QuickTestSetup(QObject *fixture = nullptr, std::function<void()> reset = {});

    platform::Appearance &appearance() { return m_appearance; }
    platform::Haptics &haptics() { return m_haptics; }
    // The interface language of the run (the localizer's own choice when not set).
    void setLanguage(core::AppLanguage language) { m_language = language; }

    // Runs the tests of `sourceDir` (the executable's QUICK_TEST_SOURCE_DIR).
    int run(int argc, char **argv, const char *name, const char *sourceDir);

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    QObject *m_fixture;
    std::function<void()> m_reset;
    std::optional<core::AppLanguage> m_language;
    platform::Appearance m_appearance;
    platform::Haptics m_haptics;
    FrameWait m_frames;
};

// What the desktop's accessibility bridge reads of `item`: whether its role is a button or a radio
// button, its name and its states (focused among them) (empty when it has no accessible side).
QVariantMap accessibleReading(QObject *item);

// Turns accessibility on as a screen reader on the desktop does: the platform's side too, so the
// items also send their updates (before the screens it reads are built).
void activateAccessibility();
// Turns it off again, as when the screen reader quits (items no longer send updates).
void deactivateAccessibility();

// Records from now on the updates the app's accessibility layer lets through to the desktop's
// bridge, as the bridge receives them (the recorder stands in for the bridge, behind the layer),
// dropping those recorded before. Each is a map: `object` (the sender's objectName), `role` (its
// QAccessible::Role), `kind` ("insert", "delete", "value", "name", "show", "hide" or the number
// of another event type) and `text` (what the update carries to the bridge: the text inserted or
// deleted, the value; for a name change or a shown object, the name the bridge reads with it; for a
// change of the checked state, kind "checked" and "true" or "false" as the bridge reads it then).
// An update of text is recorded as its delete and its insert.
void recordAccessibleUpdates();
QVariantList recordedAccessibleUpdates();
// Takes the recorder out again (QuickTestSetup does it after the last test).
void stopRecordingAccessibleUpdates();

} // namespace vessora::testing

#define VESSORA_QUICK_TEST_MAIN(name, Fixture)                                                     \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        Fixture fixture;                                                                           \
        vessora::testing::QuickTestSetup setup(&fixture, [&fixture] { fixture.reset(); });          \
        return setup.run(argc, argv, #name, QUICK_TEST_SOURCE_DIR);                                \
    }

#define VESSORA_QUICK_TEST_MAIN_PLAIN(name)                                                        \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        vessora::testing::QuickTestSetup setup;                                                    \
        return setup.run(argc, argv, #name, QUICK_TEST_SOURCE_DIR);                                \
    }
