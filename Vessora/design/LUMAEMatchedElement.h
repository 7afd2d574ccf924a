#pragma once

// One element of a matched-geometry namespace: while it is enabled it registers its item under
// its identity (a package card's artwork as "pkg-art-" + the package id, for instance), so that
// another view showing the same element can fly from this place and back.

#include "design/LUMAEMatchedNamespace.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

class LUMAEMatchedElement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::design::LUMAEMatchedNamespace *matchedNamespace READ matchedNamespace WRITE
                   setMatchedNamespace NOTIFY changed)
    Q_PROPERTY(QString identity READ identity WRITE setIdentity NOTIFY changed)
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
public:
    using QObject::QObject;
    ~LUMAEMatchedElement() override;

    LUMAEMatchedNamespace *matchedNamespace() const { return m_namespace; }
    void setMatchedNamespace(LUMAEMatchedNamespace *matchedNamespace);
    QString identity() const { return m_identity; }
    void setIdentity(const QString &identity);
    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void changed();

private:
    // Takes the old registration back and makes the current one.
    template <typename Change>
    void update(Change change);

    QPointer<LUMAEMatchedNamespace> m_namespace;
    QString m_identity;
    QPointer<QQuickItem> m_item;
    bool m_enabled = true;
};

} // namespace vessora::design
