// The main window's loader: QML that does not load or cannot be created gives an error naming
// it and no window (the app's entry then exits with it), and the window it creates is the
// engine's root object as the engine's own load makes it, so Qt.quit quits the application.
#include "app/MainWindowLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using vessora::app::MainWindowLoader;

namespace {

struct QmlFile {
    QTemporaryDir folder;

    QUrl write(const QString &name, const QByteArray &text)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {};
        return QUrl::fromLocalFile(file.fileName());
    }
};

struct BrokenCase {
    const char *name;
    QByteArray qml; // empty: the file is missing
    bool loads;     // the QML loads and only creating the window fails
    const char *error;
};

class MainWindowLoaderBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(MainWindowLoaderBroken, GivesAnErrorAndNoWindow)
{
    const BrokenCase &c = GetParam();
    QmlFile files;
    const QUrl url = c.qml.isEmpty() ? QUrl::fromLocalFile(files.folder.filePath(QStringLiteral("Missing.qml")))
                                     : files.write(QStringLiteral("Broken.qml"), c.qml);
    ASSERT_TRUE(url.isValid());
    QQmlApplicationEngine engine;
    MainWindowLoader loader(engine, url);

    EXPECT_EQ(loader.waitForQml(), c.loads);
    EXPECT_EQ(loader.createWindow(), nullptr);
    EXPECT_TRUE(engine.rootObjects().isEmpty());
    EXPECT_TRUE(loader.errorString().contains(url.toString())) << qPrintable(loader.errorString());
    EXPECT_TRUE(loader.errorString().contains(QLatin1String(c.error))) << qPrintable(loader.errorString());
}

INSTANTIATE_TEST_SUITE_P(
    Window, MainWindowLoaderBroken,
    ::testing::Values(
        BrokenCase{"missingFile", {}, false, "No such file"},
        BrokenCase{"syntaxError", "import QtQuick\nWindow {\n    width: \n}\n", false, ":4"},
        BrokenCase{"unknownType", "import QtQuick\nWindow {\n    NoSuchItem {}\n}\n", false, "NoSuchItem"},
        // A required property the entry does not give.
        BrokenCase{"requiredPropertyNotGiven", "import QtQuick\nWindow {\n    required property QtObject controller\n}\n",
                   true, "could not be created"},
        BrokenCase{"rootIsNoWindow", "import QtQuick\nItem {}\n", true, "no window"}),
    [](const ::testing::TestParamInfo<BrokenCase> &info) { return std::string(info.param.name); });

TEST(MainWindowLoader, CreatesTheWindowAsTheEnginesLoadDoes)
{
    QmlFile files;
    const QUrl url = files.write(QStringLiteral("Main.qml"), "import QtQuick\n"
                                                             "Window {\n"
                                                             "    required property string label\n"
                                                             "    width: 300\n"
                                                             "    height: 200\n"
                                                             "    function quit() { Qt.quit() }\n"
                                                             "}\n");
    ASSERT_TRUE(url.isValid());
    QQmlApplicationEngine engine;
    MainWindowLoader loader(engine, url);
    engine.setInitialProperties({{QStringLiteral("label"), QStringLiteral("journal")},
                                 {QStringLiteral("width"), 640}});
    std::unique_ptr<QWindow> window = loader.createWindow();
    ASSERT_NE(window, nullptr) << qPrintable(loader.errorString());
    EXPECT_EQ(window->property("label").toString(), QStringLiteral("journal"));
    EXPECT_EQ(window->width(), 640);
    EXPECT_EQ(engine.rootObjects(), QList<QObject *>{window.get()});
    // Views and loaders with asynchronous delegates build them between the window's frames.
    EXPECT_NE(engine.incubationController(), nullptr);

    // Qt.quit from the QML (the quit key's handler) ends the application's event loop.
    QTimer::singleShot(0, window.get(), [&window] { QMetaObject::invokeMethod(window.get(), "quit"); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);

    // The caller takes it down; the engine lets it go.
    window.reset();
    EXPECT_TRUE(engine.rootObjects().isEmpty());
}

} // namespace
