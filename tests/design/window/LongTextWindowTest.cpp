// A megabyte in one line in a multi-line field, in a real window on the threaded render loop (run
// through scripts/in-window): the lines in view are drawn, keys sent to the window move through
// the text and type into it, and at rest, once its lines are all found, the field asks for no
// frames. Edits that take the text from one of the field's editors to the other are undone and
// redone as any other.
#include "platform/QmlSetup.h"
#include "support/DesignInstances.h"
#include "support/WarningWatch.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeySequence>
#include <QEventLoop>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vessora;

namespace {

const char kLongTextPage[] = R"(
import QtQuick
import Vessora.Design

Rectangle {
    width: 400
    height: 300
    color: "white"
    property alias field: field
    property alias other: other
    LUMAETextArea {
        id: field
        x: 20
        y: 20
        width: 360
        maximumLines: 6
        fillColor: "white"
        strokeColor: "white"
    }
    // Where Tab goes on from the field.
    TextInput {
        id: other
        y: 270
        width: 100
        activeFocusOnTab: true
    }
}
)";

bool nextFrame(QQuickWindow &window)
{
    QEventLoop loop;
    bool drawn = false;
    // One call both tells and ends the wait: the loop may end before a second queued call runs.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&drawn, &loop] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    return drawn;
}

// How many pixels of `area` are darker than mid grey: the text's ink.
int inkIn(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

// The page built by its own engine, and the window it is shown in.
struct LongTextPage {
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> page;
    QQuickWindow window;
    QQuickItem *field = nullptr;
    // Where Tab goes on from the field.
    QQuickItem *other = nullptr;

    void build()
    {
        platform::configureQmlEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kLongTextPage, QUrl());
        ASSERT_TRUE(component.isReady()) << qPrintable(component.errorString());
        page.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(page);
        field = page->property("field").value<QQuickItem *>();
        ASSERT_TRUE(field);
        other = page->property("other").value<QQuickItem *>();
        ASSERT_TRUE(other);
    }

    void show()
    {
        window.resize(400, 300);
        page->setParentItem(window.contentItem());
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

// Each test has the page built, and shows it once it has set what it needs to be there first.
class LongTextWindow : public vessora::testing::DesignInstances {
protected:
    void SetUp() override
    {
        DesignInstances::SetUp();
        ASSERT_NO_FATAL_FAILURE(page.build());
    }

    vessora::testing::WarningWatch warnings;
    LongTextPage page;
};

} // namespace

TEST_F(LongTextWindow, TheLinesInViewAreDrawnKeysMoveAndTypeAndAtRestNoFrameIsAsked)
{
    QQuickWindow &window = page.window;
    QQuickItem *field = page.field;
    // Letters, then a last line of words that ends the text.
    const QString text = QStringLiteral("Homnayemthaymetvadaudaunhe").repeated(40000) + QStringLiteral(" cuối cùng");
    field->setProperty("text", text);

    ASSERT_NO_FATAL_FAILURE(page.show());
    ASSERT_TRUE(nextFrame(window));
    auto *editor = field->property("editor").value<QQuickItem *>();
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->objectName(), QStringLiteral("longTextEditor"));
    ASSERT_TRUE(editor->property("text").toString() == text);

    const QRect frame = field->mapRectToScene(QRectF(0, 0, field->width(), field->height())).toRect();
    QImage shown = window.grabWindow();
    const double dpr = shown.devicePixelRatio();
    const QRect inImage(frame.topLeft() * dpr, frame.size() * dpr);
    EXPECT_GT(inkIn(shown, inImage), 200) << "the first lines are drawn";

    // Keys as the window system sends them: to the end of the text, and a letter typed there.
    editor->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(editor->property("cursorPosition").toInt(), text.size());
    QTest::keyClick(&window, Qt::Key_X);
    EXPECT_TRUE(field->property("text").toString() == text + QLatin1Char('x'));
    ASSERT_TRUE(nextFrame(window));
    shown = window.grabWindow();
    EXPECT_GT(inkIn(shown, inImage), 30) << "the last line is drawn where the field has scrolled to";

    // At rest, without the focus, no frame is asked for: going to the end found every line.
    editor->setFocus(false);
    window.contentItem()->forceActiveFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!editor->hasActiveFocus(), 5000);
    const int lines = editor->property("lineCount").toInt();
    ASSERT_TRUE(nextFrame(window));
    // What still moves of its own (the scroll indicator fading out) ends first: the window comes
    // to rest, a stretch of 700 ms without a frame, within a minute.
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    QElapsedTimer settling;
    settling.start();
    do {
        frames = 0;
        QTest::qWait(700);
    } while (frames > 0 && settling.elapsed() < 60000);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(editor->property("lineCount").toInt(), lines);
    EXPECT_TRUE(warnings.warnings().isEmpty()) << qPrintable(warnings.warnings().join(QLatin1Char('\n')));
}

namespace {

// Sends one standard key the way the window system sends it: its first binding on this platform.
void press(QQuickWindow &window, QKeySequence::StandardKey key)
{
    const QKeySequence sequence = QKeySequence::keyBindings(key).value(0);
    ASSERT_FALSE(sequence.isEmpty());
    QTest::keySequence(&window, sequence);
}

// One key sent to the window, and the field's text it leaves.
struct KeyStep {
    QKeySequence keys;
    QString text;
};

// Sends `step`'s keys as the window system sends them, then waits for a frame: a move to the
// other editor, due once the key is handled, has happened by then.
bool send(QQuickWindow &window, const KeyStep &step)
{
    QTest::keySequence(&window, step.keys);
    return nextFrame(window);
}

} // namespace

TEST_F(LongTextWindow, UndoAndRedoReachAcrossTheSwitchBetweenTheEditors)
{
    ASSERT_NO_FATAL_FAILURE(page.show());
    QQuickWindow &window = page.window;
    QQuickItem *field = page.field;
    QQuickItem *other = page.other;
    const auto text = [field] { return field->property("text").toString(); };
    const auto editor = [field] { return field->property("editor").value<QQuickItem *>(); };
    // Each key is followed by a frame: a move to the other editor, due once the key is handled,
    // has happened by then.
    const auto key = [&window](auto... keys) {
        (press(window, keys), ...);
        return nextFrame(window);
    };

    // A note of 100 KiB, all selected and deleted, comes back with undo and goes again with redo,
    // every binding of redo; the field is left and the note is kept.
    const QString note = QStringLiteral("Hôm nay em thấy mệt, đau đầu nhẹ. ").repeated(3100).left(100 * 1024);
    field->setProperty("text", note);
    ASSERT_TRUE(nextFrame(window));
    ASSERT_TRUE(field->property("longText").toBool());
    editor()->forceActiveFocus();
    ASSERT_TRUE(key(QKeySequence::SelectAll, QKeySequence::Delete));
    EXPECT_EQ(text(), QString());
    ASSERT_TRUE(key(QKeySequence::Undo));
    EXPECT_TRUE(text() == note) << "undo gives the note back: " << text().size() << " characters";
    for (const QKeySequence &redo : QKeySequence::keyBindings(QKeySequence::Redo)) {
        QTest::keySequence(&window, redo);
        ASSERT_TRUE(nextFrame(window));
        EXPECT_EQ(text(), QString()) << qPrintable(redo.toString());
        ASSERT_TRUE(key(QKeySequence::Undo));
        EXPECT_TRUE(text() == note);
    }
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(nextFrame(window));
    EXPECT_TRUE(other->hasActiveFocus());
    EXPECT_TRUE(text() == note);

    // 100 KiB pasted into a short note, typed into before: undo takes the paste back, then the
    // letter typed before it, and redo brings both again.
    field->setProperty("text", QStringLiteral("abc"));
    ASSERT_TRUE(nextFrame(window));
    ASSERT_FALSE(field->property("longText").toBool());
    editor()->forceActiveFocus();
    field->setProperty("cursorPosition", 3);
    QTest::keyClick(&window, Qt::Key_D);
    ASSERT_EQ(text(), QStringLiteral("abcd"));
    QGuiApplication::clipboard()->setText(note);
    ASSERT_TRUE(key(QKeySequence::Paste));
    ASSERT_TRUE(text() == QStringLiteral("abcd") + note);
    EXPECT_TRUE(field->property("longText").toBool());
    EXPECT_TRUE(editor()->hasActiveFocus());
    ASSERT_TRUE(key(QKeySequence::Undo));
    EXPECT_EQ(text(), QStringLiteral("abcd"));
    ASSERT_TRUE(key(QKeySequence::Undo));
    EXPECT_EQ(text(), QStringLiteral("abc"));
    ASSERT_TRUE(key(QKeySequence::Redo, QKeySequence::Redo));
    EXPECT_TRUE(text() == QStringLiteral("abcd") + note);
    ASSERT_TRUE(key(QKeySequence::Undo));
    EXPECT_EQ(text(), QStringLiteral("abcd"));
    // Once the field is left, the short note goes back to the text area.
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(nextFrame(window));
    EXPECT_TRUE(other->hasActiveFocus());
    EXPECT_FALSE(field->property("longText").toBool());
    EXPECT_EQ(text(), QStringLiteral("abcd"));
    EXPECT_EQ(editor()->property("text").toString(), QStringLiteral("abcd"));
    EXPECT_TRUE(warnings.warnings().isEmpty()) << qPrintable(warnings.warnings().join(QLatin1Char('\n')));
}

// Every hand-over between the field's editors keeps what can be undone and redone: the text
// area's history goes on in the long editor and the long editor's in the text area, as a text
// area's own history outlasts a move of the focus out of the field and back.
TEST_F(LongTextWindow, UndoAndRedoReachAcrossEveryHandOverBetweenTheEditors)
{
    ASSERT_NO_FATAL_FAILURE(page.show());
    QQuickWindow &window = page.window;
    QQuickItem *field = page.field;
    QQuickItem *other = page.other;

    const QString note = QStringLiteral("Hôm nay em thấy mệt, đau đầu nhẹ. ").repeated(3100).left(100 * 1024);
    const QString abc = QStringLiteral("abc");
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
    const QKeySequence redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    const QKeySequence tab(Qt::Key_Tab);
    const QKeySequence backTab(Qt::SHIFT | Qt::Key_Backtab);
    const QKeySequence selectAll(Qt::CTRL | Qt::Key_A);
    const QKeySequence deleteKey(Qt::Key_Delete);
    const QKeySequence paste(Qt::CTRL | Qt::Key_V);
    const struct {
        const char *name;
        QString start;
        int cursor;
        std::vector<KeyStep> steps;
    } cases[] = {
        {"a saved note deleted whole, the field left and come back to", note, 0,
         {{selectAll, note}, {deleteKey, {}}, {tab, {}}, {backTab, {}}, {undo, note}, {redo, {}}, {undo, note}}},
        {"a paste into a short note undone, the field left and come back to", abc, 3,
         {{paste, abc + note}, {undo, abc}, {tab, abc}, {backTab, abc}, {redo, abc + note}, {undo, abc}, {undo, abc}}},
        {"the text area's own steps between the long editor's, over several hand-overs", note, 0,
         {{selectAll, note}, {deleteKey, {}}, {tab, {}}, {backTab, {}}, {QKeySequence(Qt::Key_X), QStringLiteral("x")},
          {undo, {}}, {undo, note}, {redo, {}}, {redo, QStringLiteral("x")}, {tab, QStringLiteral("x")},
          {backTab, QStringLiteral("x")}, {undo, {}}, {undo, note}, {tab, note}, {backTab, note}, {redo, {}},
          {tab, {}}, {backTab, {}}, {redo, QStringLiteral("x")}, {undo, {}}, {undo, note}, {undo, note}}},
    };
    QGuiApplication::clipboard()->setText(note);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Set from outside, as a saved note is: a new history.
        field->setProperty("text", c.start);
        ASSERT_TRUE(nextFrame(window));
        field->property("editor").value<QQuickItem *>()->forceActiveFocus();
        field->setProperty("cursorPosition", c.cursor);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const KeyStep &step = c.steps[i];
            SCOPED_TRACE(QStringLiteral("step %1, %2").arg(i + 1).arg(step.keys.toString()).toStdString());
            ASSERT_TRUE(send(window, step));
            const QString text = field->property("text").toString();
            EXPECT_TRUE(text == step.text) << text.size() << " characters, " << step.text.size() << " expected";
            if (step.keys == tab) {
                EXPECT_TRUE(other->hasActiveFocus());
                // Left short, the text is the text area's again.
                EXPECT_EQ(field->property("longText").toBool(), step.text.size() > 64 * 1024);
            } else if (step.keys == backTab) {
                EXPECT_TRUE(field->property("editor").value<QQuickItem *>()->hasActiveFocus());
            }
        }
    }
    EXPECT_TRUE(warnings.warnings().isEmpty()) << qPrintable(warnings.warnings().join(QLatin1Char('\n')));
}

// Backspace or Delete pressed again and again removes a run that one undo gives back, in either
// editor, as the text area undoes it: a line break removed is a step of its own, and what is
// removed past it another run.
TEST_F(LongTextWindow, ARunOfBackspacesOrDeletesIsUndoneAsOneInEitherEditor)
{
    ASSERT_NO_FATAL_FAILURE(page.show());
    QQuickWindow &window = page.window;
    QQuickItem *field = page.field;
    const QString emoji = QStringLiteral("😀");
    const struct {
        const char *name;
        // Where the keys start in the text the field is given (the last of `undone`).
        int cursor;
        Qt::Key key;
        // The tail after the keys, and after each undo.
        QStringList undone;
    } cases[] = {
        {"Backspace", 8 + 2, Qt::Key_Backspace, {"a", "ab", "ab\n", "ab\ncd ef" + emoji}},
        {"Delete", 0, Qt::Key_Delete, {"f", "ef", "\nef", emoji + "ab cd\nef"}},
    };
    for (const bool longText : {false, true}) {
        const QString head = longText ? QStringLiteral("Homnayemthaymetvadaudaunhe").repeated(4000) : QString();
        for (const auto &c : cases) {
            const QLatin1String editor(longText ? "long editor" : "text area");
            SCOPED_TRACE(QStringLiteral("%1 in the %2").arg(QLatin1String(c.name), editor).toStdString());
            field->setProperty("text", head + c.undone.constLast());
            ASSERT_TRUE(nextFrame(window));
            ASSERT_EQ(field->property("longText").toBool(), longText);
            field->property("editor").value<QQuickItem *>()->forceActiveFocus();
            field->setProperty("cursorPosition", head.size() + c.cursor);
            for (int i = 0; i < 8; ++i)
                QTest::keyClick(&window, c.key);
            for (const QString &tail : c.undone) {
                const QString text = field->property("text").toString();
                EXPECT_TRUE(text == head + tail)
                    << qPrintable(text.mid(head.size())) << " where " << qPrintable(tail) << " was expected";
                ASSERT_TRUE(send(window, {QKeySequence(Qt::CTRL | Qt::Key_Z), {}}));
            }
            EXPECT_TRUE(field->property("text").toString() == head + c.undone.constLast()) << "the text set is not undone";
        }
    }
    EXPECT_TRUE(warnings.warnings().isEmpty()) << qPrintable(warnings.warnings().join(QLatin1Char('\n')));
}
