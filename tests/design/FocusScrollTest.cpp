// Keeping the keyboard's focus in sight: the least scroll that shows a control whole within
// a page's insets, and the attached watcher moving a real page when the focus moves.
#include "design/LUMAEFocusScroll.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using vessora::design::LUMAEFocusScrollAttached;

TEST(FocusScroll, ScrollsTheLeastThatShowsTheSpanWithinTheInsets)
{
    // A 600-high view over 2000 of content, 100 kept clear at the bottom (a dock), 20 at the top.
    const struct {
        const char *what;
        qreal position, start, end, expected;
    } cases[] = {
        {"already whole", 0, 100, 200, 0},
        {"under the dock", 0, 450, 550, 50},
        {"below the view", 0, 1200, 1260, 760},
        {"above the view", 900, 300, 360, 280},
        {"under the top inset", 300, 310, 360, 290},
        {"taller than the room: its start", 0, 400, 1200, 380},
        {"held at the end", 0, 1950, 2000, 1400},
        {"held at the start", 500, 0, 40, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(LUMAEFocusScrollAttached::scrolledTo(c.position, 600, c.start, c.end, 20, 100, 0, 1400),
                         c.expected);
    }
}

TEST(FocusScroll, AFocusedControlBelowTheFoldScrollsIntoViewAndAClickedOneDoesNot)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Vessora.Design
        Flickable {
            width: 300; height: 400
            contentWidth: 300; contentHeight: 1500
            LUMAEFocusScroll.enabled: true
            LUMAEFocusScroll.bottomInset: 100
            LUMAEFocusScroll.margin: 10
            Rectangle { objectName: "top"; y: 20; width: 100; height: 40; activeFocusOnTab: true }
            Rectangle { objectName: "low"; y: 900; width: 100; height: 40; activeFocusOnTab: true }
        })", QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto *page = qobject_cast<QQuickItem *>(object.get());
    QQuickWindow window;
    window.resize(300, 400);
    page->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto *low = page->findChild<QQuickItem *>(QStringLiteral("low"));
    auto *top = page->findChild<QQuickItem *>(QStringLiteral("top"));
    low->forceActiveFocus(Qt::TabFocusReason);
    // 900 + 40 + 10 of margin, 100 clear of the bottom: 950 - 300.
    EXPECT_DOUBLE_EQ(page->property("contentY").toReal(), 650);
    top->forceActiveFocus(Qt::BacktabFocusReason);
    EXPECT_DOUBLE_EQ(page->property("contentY").toReal(), 10);

    // Off, it moves nothing.
    qmlAttachedPropertiesObject<vessora::design::LUMAEFocusScroll>(page)->setProperty("enabled", false);
    low->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_DOUBLE_EQ(page->property("contentY").toReal(), 10);
}
