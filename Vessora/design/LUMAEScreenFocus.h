#pragma once

// Where the keyboard lands when something new takes the screen's place (the first screen, the
// home screen after the unlock or the onboarding, the other shell after a role switch, a
// result after its questions): on the new content's first heading, or its first control when
// it has no heading, so a screen reader says where the user now is, and Tab goes on from there.
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

class LUMAEScreenFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The first item of `content`, in the order Tab walks it, that shows and is read as a
    // heading; without one, the first that is a control Tab reaches (enabled); null when there
    // is neither. An item a screen reader is told to pass over is passed over here too, with
    // what it holds.
    Q_INVOKABLE static QQuickItem *firstStop(QQuickItem *content);

    // Gives firstStop(content) the keyboard, without the focus ring (the keyboard did not move
    // it there); false, with the focus left where it is, when there is none.
    Q_INVOKABLE static bool land(QQuickItem *content);

    // land(scope) unless the keyboard, within the focus scope `scope` (a Loader), already goes
    // to a heading or a control the new content put it on (the lock screen's PIN field, say).
    Q_INVOKABLE static bool landUnlessPlaced(QQuickItem *scope);

    // land(content) unless the window's keyboard is already on an item inside `content` (a
    // screen pushed there as it came, say).
    Q_INVOKABLE static bool landUnlessHeld(QQuickItem *content);

    // Whether a screen reader reads `item` as a heading.
    static bool isHeading(const QQuickItem *item);
    Q_INVOKABLE static bool readsAsHeading(QQuickItem *item) { return isHeading(item); }
};

} // namespace vessora::design
