#pragma once

// A shared space of matched elements. One item at a time is the source of the selection (the
// calendar's selection ring): the cell that holds the selection makes itself the source, and a
// LUMAEMatchedRing drawn over the grid glides from the old source to the new one. Elements with
// an identity ("pkg-art-" + a package id and the like) register their item under it, so that a
// view showing the same element elsewhere can fly from its place and back (LUMAEMatchedFlight).

#include <QObject>
#include <QHash>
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

    // Registers `item` as the element with this identity (the last one registered wins).
    Q_INVOKABLE void setItem(const QString &identity, QQuickItem *item);
    // Forgets the identity, only while `item` still holds it.
    Q_INVOKABLE void clearItem(const QString &identity, QQuickItem *item);
    // The element's rectangle in the coordinates of `item` (empty when nothing holds the identity
    // or the element is not shown).
    Q_INVOKABLE QRectF itemRectIn(const QString &identity, QQuickItem *item) const;

signals:
    void sourceChanged();

private:
    QPointer<QQuickItem> m_source;
    QHash<QString, QPointer<QQuickItem>> m_items;
};

} // namespace vessora::design
