// Prerendered items in a real window, drawn as on the desktop: OpenGL on the threaded render
// loop (run through scripts/in-window). Card shadows, shown as nine slices of one texture,
// change size and colour many times a second while frames are drawn; every colour is a new
// picture, so every slice switches texture again and again while the renderer batches them.
// A slice left on a texture another slice already freed takes the process down here.
#include "platform/Appearance.h"
#include "platform/Haptics.h"
#include "support/DesignInstances.h"
#include "platform/QmlSetup.h"
#include "support/WarningWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace vessora;

namespace {

// A page of cards whose shadows (the card surface's, the tiles', a capsule's) grow, shrink and
// change colour on every tick, with a strip of them hidden and shown again.
const char kChangingShadows[] = R"(
import QtQuick
import Vessora.Design

Item {
    id: page
    width: 900
    height: 760
    property int tick: 0
    property bool changing: false
    readonly property var colors: ["#148A4761", "#40C77D5A", "#22301820", "#308A4761", "#50B06A80"]

    Timer {
        interval: 8
        running: page.changing
        repeat: true
        onTriggered: page.tick = page.tick + 1
    }
    Flow {
        anchors.fill: parent
        anchors.margins: 40
        spacing: 44
        Repeater {
            model: 18
            Item {
                id: card
                required property int index
                width: 120 + (page.tick * 7 + card.index * 37) % 90
                height: 110 + (page.tick * 5 + card.index * 23) % 70
                visible: card.index % 5 !== (Math.floor(page.tick / 6) % 5)
                LUMAEDropShadow {
                    anchors.fill: parent
                    shape: card.index % 4 === 3 ? LUMAEShape.Capsule : LUMAEShape.RoundedRect
                    cornerRadius: 12 + card.index % 3 * 6
                    color: page.colors[(page.tick + card.index) % page.colors.length]
                    radius: 10 + card.index % 3 * 3
                    offsetY: 6
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: "#F4FFFFFF"
                }
            }
        }
    }
    LUMAECardSurface {
        x: 40
        y: 560 - (page.tick % 30)
        width: 400 + (page.tick * 3) % 200
        Rectangle {
            implicitHeight: 60 + (page.tick * 9) % 80
            color: "transparent"
        }
    }
}
)";

using PrerenderedWindow = vessora::testing::DesignInstances;

} // namespace

TEST_F(PrerenderedWindow, ShadowsChangingEveryFrameDrawOnTheThreadedLoopWithoutFault)
{
    vessora::testing::WarningWatch warnings;
    {
        QQmlEngine engine;
        platform::configureQmlEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kChangingShadows, QUrl());
        ASSERT_TRUE(component.isReady()) << qPrintable(component.errorString());
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(page) << qPrintable(component.errorString());

        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(900, 760);
        page->setParentItem(window.contentItem());

        std::atomic_int frames = 0;
        std::atomic_bool renderedOffTheGuiThread = false;
        QThread *const gui = QThread::currentThread();
        QObject::connect(
            &window, &QQuickWindow::beforeRendering, &window,
            [&] { renderedOffTheGuiThread = QThread::currentThread() != gui; }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; }, Qt::DirectConnection);

        window.show();
        QElapsedTimer elapsed;
        elapsed.start();
        while (frames == 0 && elapsed.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_GT(frames.load(), 0) << "no frame drawn";
        const int firstFrames = frames;
        // Drawing for a few seconds while everything changes; the window is resized too.
        page->setProperty("changing", true);
        QEventLoop loop;
        QTimer resize;
        int step = 0;
        QObject::connect(&resize, &QTimer::timeout, &window, [&] {
            ++step;
            window.resize(860 + step % 5 * 20, 720 + step % 3 * 30);
        });
        resize.start(250);
        // At least three seconds, fifty ticks and a hundred frames, however long a loaded machine
        // takes to draw them; it fails only when the drawing stops (no frame for 30 s).
        QTimer check;
        QElapsedTimer sinceLastFrame;
        int seenFrames = frames;
        elapsed.restart();
        sinceLastFrame.start();
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (frames != seenFrames) {
                seenFrames = frames;
                sinceLastFrame.restart();
            }
            const bool enough = elapsed.elapsed() >= 3000 && frames - firstFrames >= 100
                                && page->property("tick").toInt() >= 50;
            if (enough || sinceLastFrame.elapsed() >= 30000)
                loop.quit();
        });
        check.start(50);
        loop.exec();

        // What this test is about: the desktop's renderer, not a stand-in for it.
        ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL)
            << "not drawn with OpenGL: run this test through scripts/in-window";
        EXPECT_TRUE(renderedOffTheGuiThread) << "the window was not drawn on the threaded render loop";
        EXPECT_GE(page->property("tick").toInt(), 50);
        EXPECT_GE(frames.load() - firstFrames, 100) << "the drawing stopped after " << (frames.load() - firstFrames)
                                                    << " frames in " << elapsed.elapsed() << " ms";
        page.reset();
        window.close();
    }
    EXPECT_TRUE(warnings.warnings().isEmpty()) << qPrintable(warnings.warnings().join(QLatin1Char('\n')));
}
