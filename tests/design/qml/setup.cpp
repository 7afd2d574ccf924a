// Qt Quick Tests of the design components, in English, with the test's own Appearance and
// Haptics, and a fixture that reads items the way the desktop's accessibility bridge does.
#include "support/QuickTestSetup.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QObject>
#include <QVariantMap>

namespace {

class AccessibilityReader : public QObject {
    Q_OBJECT
public:
    // Qt Quick builds the items' accessible side only while accessibility is active.
    Q_INVOKABLE void activateAccessibility() { QAccessible::setActive(true); }

    // What the bridge reads of `item`.
    Q_INVOKABLE QVariantMap accessible(QObject *item) const { return vessora::testing::accessibleReading(item); }

    // The screen reader's press on `item`.
    Q_INVOKABLE void pressAccessibly(QObject *item) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr)
            actions->doAction(QAccessibleActionInterface::pressAction());
    }

    // The screen reader's set-caret on `item`'s text (the bridge's SetCaretOffset).
    Q_INVOKABLE void setCaretAccessibly(QObject *item, int offset) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr)
            text->setCursorPosition(offset);
    }

    // What `item` tells an input method of `query` (a Qt::InputMethodQuery), as the input method asks.
    Q_INVOKABLE QVariant inputMethodQuery(QObject *item, int query) const
    {
        QInputMethodQueryEvent event{Qt::InputMethodQueries(query)};
        QCoreApplication::sendEvent(item, &event);
        return event.value(Qt::InputMethodQuery(query));
    }

    // An input method's move of the cursor: a Selection attribute from `start`, `length` long,
    // in the coordinates of the surrounding text `item` reported, with nothing composed or committed.
    Q_INVOKABLE void selectAsInputMethod(QObject *item, int start, int length) const
    {
        QInputMethodEvent event(QString(), {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, start, length)});
        QCoreApplication::sendEvent(item, &event);
    }

    // What an input method sends `item` as it composes `preedit` (its cursor at the end) and
    // commits `commit` in place of `replaceLength` characters `replaceFrom` from the cursor.
    Q_INVOKABLE void compose(QObject *item, const QString &preedit, const QString &commit = QString(),
                             int replaceFrom = 0, int replaceLength = 0) const
    {
        QInputMethodEvent event(preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(preedit.size()), 1)});
        event.setCommitString(commit, replaceFrom, replaceLength);
        QCoreApplication::sendEvent(item, &event);
    }

    void reset() {}
};

} // namespace

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    AccessibilityReader reader;
    vessora::testing::QuickTestSetup setup(&reader, [&reader] { reader.reset(); });
    setup.setLanguage(vessora::core::AppLanguage::en);
    return setup.run(argc, argv, "design_quick_tests", QUICK_TEST_SOURCE_DIR);
}

#include "setup.moc"
