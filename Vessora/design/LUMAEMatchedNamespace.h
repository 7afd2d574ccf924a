#pragma once

// A shared space in which one item at a time is the source of a matched element (the
// calendar's selection ring): the cell that holds the selection makes itself the source, and a
// LUMAEMatchedRing drawn over the grid glides from the old source to the new one.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

class LUMAEMatchedNamespace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
public:
    using QObject::QObject;
    QQuickItem *source() const { return m_source; }
    void setSource(QQuickItem *source);

    // The source's rectangle in the coordinates of `item` (empty without a source).
    Q_INVOKABLE QRectF sourceRectIn(QQuickItem *item) const;

signals:
    void sourceChanged();

private:
    QPointer<QQuickItem> m_source;
};

} // namespace vessora::design
