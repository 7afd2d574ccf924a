// The app's window on the desktop: it opens at a desktop size, comes back where the last run
// left it (size, position, maximised), the platform's quit key quits from the real Main.qml,
// a quit whose last journal save failed is held with the alert until the user chooses (by a tap or
// by a screen reader's press), and at its smallest size the daily log still fits.
#include "app/RootController.h"
#include "app/WindowPlacement.h"
#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Detach.h"
#include "core/Diagnostics.h"
#include "core/UpdateManager.h"
#include "platform/QmlSetup.h"
#include "support/FakePlatform.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>

#include <gtest/gtest.h>

using vessora::app::WindowPlacement;
using namespace vessora;

namespace {

const QRect kWideScreen(0, 0, 1920, 1080);
const QRect kRightScreen(1920, 0, 1280, 1024);

struct PlacementCase {
    const char *name;
    QVariant stored; // the stored geometry, or none
    QList<QRect> screens;
    QRect expected;
};

class WindowPlacementCases : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementCases, OpensWhereItShould)
{
    const PlacementCase &c = GetParam();
    vessora::testing::MemoryPreferences preferences;
    if (c.stored.isValid())
        preferences.setValue(QString::fromLatin1(WindowPlacement::kGeometryKey), c.stored);
    WindowPlacement placement(preferences);
    EXPECT_EQ(placement.initialGeometry(c.screens.value(0), c.screens), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowPlacementCases,
    ::testing::Values(
        // A first run: the desktop size, centred; never the phone's 390 x 844.
        PlacementCase{"firstRun", {}, {kWideScreen}, QRect(448, 140, 1024, 800)},
        // A screen smaller than that: the whole screen.
        PlacementCase{"smallScreen", {}, {QRect(0, 0, 800, 600)}, QRect(0, 0, 800, 600)},
        PlacementCase{"storedOnScreen", QRect(100, 120, 700, 900), {kWideScreen}, QRect(100, 120, 700, 900)},
        PlacementCase{"storedOnSecondScreen", QRect(2000, 50, 900, 700), {kWideScreen, kRightScreen},
                      QRect(2000, 50, 900, 700)},
        // The second monitor is gone: back on the primary at the desktop size.
        PlacementCase{"storedOnUnpluggedScreen", QRect(2000, 50, 900, 700), {kWideScreen}, QRect(448, 140, 1024, 800)},
        // Only a sliver left on screen cannot be grabbed.
        PlacementCase{"storedMostlyOffScreen", QRect(1880, 1040, 900, 700), {kWideScreen}, QRect(448, 140, 1024, 800)},
        PlacementCase{"storedEmpty", QRect(10, 10, 0, 0), {kWideScreen}, QRect(448, 140, 1024, 800)},
        PlacementCase{"storedNotARect", QStringLiteral("garbage"), {kWideScreen}, QRect(448, 140, 1024, 800)}),
    [](const ::testing::TestParamInfo<PlacementCase> &info) { return std::string(info.param.name); });

// A screen reader's press on `item`, handed to its accessible side as the desktop's bridge hands
// it on; false when the item offers no press.
bool pressByScreenReader(QQuickItem *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// The real root window over the platform doubles, loaded as the app loads it.
struct AppWindow {
    vessora::testing::FakePlatform fake;
    platform::Platform facilities = fake.platform();
    core::Diagnostics diagnostics{facilities};
    core::AppStore store{facilities, &diagnostics};
    core::UpdateManager updates{facilities};
    clinic::ClinicServices clinic{clinic::ClinicServiceConfig::local(), clinic::ClinicBuildMode::internalMock, facilities};
    core::Navigator navigator{fake.clock.now()};
    app::RootController root{store, updates, navigator, &clinic, fake.preferences, [this] { return &diagnostics; }};
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;

    void load(const QVariantMap &placement)
    {
        platform::configureQmlEngine(engine);
        QVariantMap properties = placement;
        properties.insert(QStringLiteral("controller"), QVariant::fromValue(&root));
        properties.insert(QStringLiteral("reports"), QVariant::fromValue<QObject *>(nullptr));
        engine.setInitialProperties(properties);
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Vessora/App/Main.qml")));
        if (!engine.rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    }
};

TEST(Window, RemembersSizePositionAndMaximisedStateAcrossRuns)
{
    vessora::testing::MemoryPreferences preferences;
    const QRect moved(60, 70, 900, 760);
    {
        AppWindow app;
        WindowPlacement placement(preferences);
        app.load(placement.initialWindowProperties());
        ASSERT_NE(app.window, nullptr);
        // A first run opens at the desktop size, not the phone's.
        EXPECT_EQ(app.window->size(), WindowPlacement::defaultGeometry(QGuiApplication::primaryScreen()->availableGeometry()).size());
        EXPECT_GT(app.window->width(), 390);
        placement.follow(app.window);
        app.window->setGeometry(moved);
        // The change is written a moment later, without a call.
        QTRY_VERIFY(preferences.contains(QString::fromLatin1(WindowPlacement::kGeometryKey)));
        EXPECT_EQ(preferences.value(QString::fromLatin1(WindowPlacement::kGeometryKey)).toRect(), moved);
        EXPECT_FALSE(preferences.value(QString::fromLatin1(WindowPlacement::kMaximizedKey)).toBool());
    }
    {
        AppWindow app;
        WindowPlacement placement(preferences);
        app.load(placement.initialWindowProperties());
        ASSERT_NE(app.window, nullptr);
        EXPECT_EQ(app.window->geometry(), moved);
        placement.follow(app.window);
        // Maximised: the flag is kept, and the normal size stays the one to return to.
        app.window->showMaximized();
        placement.save();
        EXPECT_TRUE(preferences.value(QString::fromLatin1(WindowPlacement::kMaximizedKey)).toBool());
        EXPECT_EQ(preferences.value(QString::fromLatin1(WindowPlacement::kGeometryKey)).toRect(), moved);
        // Minimised keeps what it had.
        app.window->showMinimized();
        placement.save();
        EXPECT_TRUE(preferences.value(QString::fromLatin1(WindowPlacement::kMaximizedKey)).toBool());
    }
    {
        AppWindow app;
        WindowPlacement placement(preferences);
        app.load(placement.initialWindowProperties());
        ASSERT_NE(app.window, nullptr);
        EXPECT_EQ(app.window->visibility(), QWindow::Maximized);
    }
}

// The offscreen platform of the tests has no quit key (its theme follows the Windows
// scheme); a Linux desktop's theme (X11, GNOME, KDE) binds it to Ctrl+Q. This stands in for
// that theme while the window is loaded.
class LinuxDesktopTheme : public QPlatformTheme {
public:
    QVariant themeHint(ThemeHint hint) const override
    {
        if (hint == KeyboardScheme)
            return int(X11KeyboardScheme);
        return QPlatformTheme::themeHint(hint);
    }
};

TEST(Window, ThePlatformsQuitKeyQuitsFromAnyScreen)
{
    LinuxDesktopTheme theme;
    QPlatformTheme *offscreenTheme = std::exchange(QGuiApplicationPrivate::platform_theme, &theme);
    const auto restore = qScopeGuard([offscreenTheme] { QGuiApplicationPrivate::platform_theme = offscreenTheme; });
    ASSERT_EQ(QKeySequence(QKeySequence::Quit), QKeySequence(Qt::CTRL | Qt::Key_Q));

    AppWindow app;
    app.load({});
    ASSERT_NE(app.window, nullptr);
    app.window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.window));
    QSignalSpy quit(&app.engine, &QQmlEngine::quit);
    const QKeySequence quitKey(QKeySequence::Quit);
    ASSERT_FALSE(quitKey.isEmpty());
    const QKeyCombination combination = quitKey[0];
    QTest::keyClick(app.window, combination.key(), combination.keyboardModifiers());
    EXPECT_EQ(quit.count(), 1);
    // Another key does not.
    QTest::keyClick(app.window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(quit.count(), 1);
}

// Every quit closes the window first (the close button, the quit key, a quit signal, the end of
// the session). One that finds the last journal save failing keeps the window with the alert,
// its two choices offered, until the user chooses: try again (the change written, then the
// quit), quit without the change, or Escape (the app goes on, the change undone). A later quit
// (another quit signal, say) while it is held writes the change again, and goes on once written.
// A screen reader's press on either button chooses as a tap does.
TEST(Window, AQuitWhoseLastSaveFailsKeepsTheWindowWithTheAlertUntilTheUserChooses)
{
    enum class Choice { QuitWithout, RetryWritten, RetryFailing, Escape, LaterQuitWritten };
    const struct {
        Choice choice;
        const char *name;
        bool byScreenReader = false;
    } cases[] = {{Choice::QuitWithout, "quit without"},
                 {Choice::RetryWritten, "try again, written"},
                 {Choice::RetryFailing, "try again, failing again"},
                 {Choice::Escape, "Escape"},
                 {Choice::LaterQuitWritten, "a later quit, with room again"},
                 {Choice::QuitWithout, "quit without, by the screen reader's press", true},
                 {Choice::RetryWritten, "try again, written, by the screen reader's press", true},
                 {Choice::RetryFailing, "try again, failing again, by the screen reader's press", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A screen reader runs before the app, as on the desktop.
        QAccessible::setActive(c.byScreenReader);
        const auto readerGone = qScopeGuard([] { QAccessible::setActive(false); });
        AppWindow app;
        app.load({});
        ASSERT_NE(app.window, nullptr);
        app.window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.window));
        ASSERT_TRUE(app.store.ready());
        const core::Journal before = app.store.journal();
        // The quit the root asks of the app once the user chose to quit.
        QSignalSpy quits(&app.root, &app::RootController::quitRequested);

        // A change whose write fails is under way when the quit comes.
        app.fake.files.failWrites = true;
        core::detach(app.store.save([](core::Journal &journal) { journal.profile.cycleLength = 41; }));
        ASSERT_TRUE(app.store.saving());
        EXPECT_FALSE(app.window->close());
        EXPECT_TRUE(app.window->isVisible());
        EXPECT_TRUE(app.root.quitHeld());
        EXPECT_EQ(app.store.journal(), before);
        EXPECT_EQ(app.store.errorMessageKey(), QStringLiteral("error.vault_save"));

        auto *alert = app.window->findChild<QObject *>(QStringLiteral("errorAlert"));
        ASSERT_NE(alert, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([alert] { return alert->property("opened").toBool(); }));
        auto *content = alert->property("contentItem").value<QQuickItem *>();
        ASSERT_NE(content, nullptr);
        auto *retry = content->findChild<QQuickItem *>(QStringLiteral("errorAlertButton"));
        auto *quitWithout = content->findChild<QQuickItem *>(QStringLiteral("errorAlertOtherButton"));
        ASSERT_TRUE(retry && quitWithout);
        EXPECT_TRUE(quitWithout->isVisible());
        EXPECT_EQ(retry->property("text").toString(), core::localized(QStringLiteral("quit.unsaved.retry"), app.store.language()));
        EXPECT_EQ(quitWithout->property("text").toString(),
                  core::localized(QStringLiteral("quit.unsaved.discard"), app.store.language()));
        // Asking again while the disk is still full writes again, in vain: the quit stays held.
        EXPECT_FALSE(app.window->close());
        EXPECT_TRUE(app.root.quitHeld());
        EXPECT_EQ(app.store.journal(), before);
        EXPECT_EQ(app.store.errorMessageKey(), QStringLiteral("error.vault_save"));

        const auto tap = [&app, &c](QQuickItem *item) {
            if (c.byScreenReader)
                EXPECT_TRUE(pressByScreenReader(item)) << "no press offered";
            else
                QTest::mouseClick(app.window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        // Laid out (the second button below the first) once the window has drawn the alert.
        ASSERT_TRUE(QTest::qWaitFor([&] { return quitWithout->mapToScene({}).y() >= retry->mapToScene({}).y() + retry->height(); }));
        switch (c.choice) {
        case Choice::QuitWithout:
            tap(quitWithout);
            EXPECT_EQ(quits.count(), 1);
            EXPECT_EQ(app.store.journal(), before);
            // The app's quit closes the window now.
            EXPECT_TRUE(app.window->close());
            break;
        case Choice::RetryWritten:
            app.fake.files.failWrites = false;
            tap(retry);
            EXPECT_TRUE(quits.wait(5000));
            EXPECT_FALSE(app.root.quitHeld());
            EXPECT_TRUE(app.window->close());
            EXPECT_EQ(core::AppStore(app.facilities, &app.diagnostics).journal().profile.cycleLength, 41);
            break;
        case Choice::RetryFailing: {
            // The alert goes with the choice and comes back with the new failure.
            QSignalSpy alertShown(&app.root, &app::RootController::showErrorAlertChanged);
            tap(retry);
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return alertShown.count() >= 2 && !app.store.saving() && app.store.errorMessage().has_value();
            }));
            ASSERT_TRUE(QTest::qWaitFor([alert] { return alert->property("opened").toBool(); }));
            EXPECT_TRUE(app.root.quitHeld());
            EXPECT_TRUE(quitWithout->isVisible());
            EXPECT_FALSE(app.window->close());
            EXPECT_TRUE(app.window->isVisible());
            EXPECT_EQ(quits.count(), 0);
            break;
        }
        case Choice::Escape:
            QTest::keyClick(app.window, Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([alert] { return !alert->property("opened").toBool(); }));
            EXPECT_FALSE(app.root.quitHeld());
            EXPECT_FALSE(app.store.errorMessage().has_value());
            EXPECT_TRUE(app.window->isVisible());
            EXPECT_EQ(quits.count(), 0);
            EXPECT_EQ(app.store.journal(), before);
            // The user has moved on: the next quit goes.
            EXPECT_TRUE(app.window->close());
            break;
        case Choice::LaterQuitWritten:
            app.fake.files.failWrites = false;
            EXPECT_TRUE(app.window->close());
            EXPECT_FALSE(app.root.quitHeld());
            EXPECT_FALSE(app.store.errorMessage().has_value());
            EXPECT_EQ(core::AppStore(app.facilities, &app.diagnostics).journal().profile.cycleLength, 41);
            break;
        }
    }
}

// A quit with no failed save is not held, and waits for the save under way: the journal on
// disk holds the change once the window has closed. Nor is a quit held after the user dismissed
// a failure.
TEST(Window, AQuitWithoutAFailedSaveGoesOnceTheLastSaveIsWritten)
{
    {
        AppWindow app;
        app.load({});
        ASSERT_NE(app.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window));
        core::detach(app.store.save([](core::Journal &journal) { journal.profile.cycleLength = 35; }));
        ASSERT_TRUE(app.store.saving());
        EXPECT_TRUE(app.window->close());
        EXPECT_FALSE(app.store.saving());
        EXPECT_EQ(core::AppStore(app.facilities, &app.diagnostics).journal().profile.cycleLength, 35);
    }

    for (const bool failedAndDismissed : {false, true}) {
        SCOPED_TRACE(failedAndDismissed);
        AppWindow app;
        app.load({});
        ASSERT_NE(app.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window));
        app.fake.files.failWrites = failedAndDismissed;
        EXPECT_EQ(QCoro::waitFor(app.store.save([](core::Journal &journal) { journal.profile.cycleLength = 33; })),
                  !failedAndDismissed);
        if (failedAndDismissed)
            app.root.dismissErrorAlert();
        EXPECT_TRUE(app.window->close());
        EXPECT_FALSE(app.root.quitHeld());
    }
}

// At its smallest the window still holds the daily log as laid out: its title on one line and
// every flow button whole, in both languages.
TEST(Window, AtItsSmallestTheDailyLogFits)
{
    for (const core::AppLanguage language : {core::AppLanguage::Vi, core::AppLanguage::En}) {
        SCOPED_TRACE(int(language));
        AppWindow app;
        ASSERT_TRUE(QCoro::waitFor(app.store.save([](core::Journal &journal) { journal.onboarded = true; })));
        app.store.setLanguage(language);
        app.load({});
        ASSERT_NE(app.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window));
        const QSize smallest = app.window->minimumSize();
        app.window->resize(smallest);
        ASSERT_TRUE(QTest::qWaitFor([&] { return app.window->size() == smallest; }));
        app.navigator.setShowLog(true);
        auto *sheet = app.window->findChild<QObject *>(QStringLiteral("dailyLogSheet"));
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); }, 5000));
        auto *content = sheet->property("contentItem").value<QQuickItem *>();
        ASSERT_NE(content, nullptr);
        // The items shown in the sheet, its content built for this opening included.
        QList<QQuickItem *> shown;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            shown.append(item);
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(content);
        const auto named = [&shown](const QString &name) {
            const auto found = std::find_if(shown.cbegin(), shown.cend(), [&](QQuickItem *item) { return item->objectName() == name; });
            return found == shown.cend() ? nullptr : *found;
        };
        QQuickItem *const title = named(QStringLiteral("dailyLogTitle"));
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([title] { return title->property("lineCount").toInt() > 0; }));
        EXPECT_EQ(title->property("lineCount").toInt(), 1) << title->property("text").toString().toStdString();
        int buttons = 0;
        for (QQuickItem *button : std::as_const(shown)) {
            if (!button->objectName().startsWith(QStringLiteral("flow-")))
                continue;
            ++buttons;
            const QRectF shown = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            EXPECT_GE(shown.left(), 0) << button->objectName().toStdString();
            EXPECT_LE(shown.right(), smallest.width()) << button->objectName().toStdString();
        }
        EXPECT_EQ(buttons, 4);
    }
}

} // namespace
