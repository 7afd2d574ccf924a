// The first-frame watch in a real window on the threaded render loop (run through
// scripts/in-window): `shown` turns true once the window has drawn, and watching costs the GUI
// thread nothing per frame afterwards. A QML handler on a window signal would make the window
// hand every signal of its render thread to the GUI thread, several calls each frame, each one
// lost in memory when the window is gone before it is answered.
#include "platform/QmlSetup.h"
#include "support/DesignInstances.h"
#include "support/WarningWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace vessora;

namespace {

const char kWatchedPage[] = R"(
import QtQuick
import Vessora.Design

Item {
    width: 240
    height: 240
    readonly property alias shown: watch.shown
    LUMAEFirstFrame { id: watch }
    Rectangle {
        anchors.centerIn: parent
        width: 120
        height: 120
        color: "teal"
        NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
}
)";

// Counts the queued calls the GUI thread answers.
class QueuedCallCount : public QObject {
public:
    int calls = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
};

using FirstFrameWindow = vessora::testing::DesignInstances;

} // namespace

TEST_F(FirstFrameWindow, ShownAfterTheFirstFrameAndFramesPostNothingToTheGuiThread)
{
    vessora::testing::WarningWatch warnings;
    {
        QQmlEngine engine;
        platform::configureQmlEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kWatchedPage, QUrl());
        ASSERT_TRUE(component.isReady()) << qPrintable(component.errorString());
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(page) << qPrintable(component.errorString());

        QQuickWindow window;
        window.resize(240, 240);
        page->setParentItem(window.contentItem());
        EXPECT_FALSE(page->property("shown").toBool());

        std::atomic_int frames = 0;
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; }, Qt::DirectConnection);
        window.show();
        QElapsedTimer elapsed;
        elapsed.start();
        while (!page->property("shown").toBool() && elapsed.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(page->property("shown").toBool()) << "not shown after " << frames.load() << " frames";

        QueuedCallCount queued;
        QCoreApplication::instance()->installEventFilter(&queued);
        // Sixty frames, however long a loaded machine takes; it fails only when the drawing stops.
        const int before = frames;
        int seen = before;
        QElapsedTimer sinceLastFrame;
        sinceLastFrame.start();
        while (frames - before < 60 && sinceLastFrame.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (frames != seen) {
                seen = frames;
                sinceLastFrame.restart();
            }
        }
        QCoreApplication::instance()->removeEventFilter(&queued);
        const int drawn = frames - before;
        ASSERT_GE(drawn, 60) << "the drawing stopped after " << drawn << " frames";
        EXPECT_TRUE(page->property("shown").toBool());
        EXPECT_LT(queued.calls, drawn / 4) << queued.calls << " queued calls in " << drawn << " frames";
        page.reset();
        window.close();
    }
    EXPECT_TRUE(warnings.warnings().isEmpty()) << qPrintable(warnings.warnings().join(QLatin1Char('\n')));
}
