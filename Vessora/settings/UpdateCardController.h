#pragma once

// The settings' update card: the installed version ("LUMÁE 0.1.1 (1)"), the offered release with
// its version arrow and notes, the check button's title and state, and the status line, all from
// the update checker and resolved in the store's language. Main thread only.

#include "core/StoreScreenController.h"
#include "core/UpdateManager.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vessora::settings {

class UpdateCardController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::core::UpdateManager *updates READ updates WRITE setUpdates NOTIFY changed)
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY changed)
    Q_PROPERTY(QString versionArrow READ versionArrow NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(QString checkTitle READ checkTitle NOTIFY changed)
    // "", "upToDate" or "offline".
    Q_PROPERTY(QString statusKind READ statusKind NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)

public:
    explicit UpdateCardController(QObject *parent = nullptr);

    core::UpdateManager *updates() const { return m_updates; }
    void setUpdates(core::UpdateManager *updates);

    QString versionText() const;
    bool hasUpdate() const { return m_updates && m_updates->hasAvailableUpdate(); }
    QString versionArrow() const;
    QString notes() const;
    bool checking() const;
    QString checkTitle() const;
    QString statusKind() const;
    QString statusText() const;

    Q_INVOKABLE void check();
    Q_INVOKABLE void install();

signals:
    void changed();

private:
    void watch();
    void refresh() override { emit changed(); }
    QString currentVersionText() const;

    QPointer<core::UpdateManager> m_updates;
};

} // namespace vessora::settings
