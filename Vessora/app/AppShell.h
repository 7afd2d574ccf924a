#pragma once

// What the app shell's small screens derive from their inputs: the lock screen's PIN rule and
// the update banner's texts. Registered as the singleton Vessora.App/AppShell.

#include "core/AppLanguage.h"
#include "core/UpdateManager.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vessora::app {

class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int kPinLength = 6;

    explicit AppShell(QObject *parent = nullptr) : QObject(parent) {}

    // The unlock button is enabled only for exactly six characters, whatever they are
    // (a character is what the user sees as one: a letter with its marks, an emoji).
    Q_INVOKABLE static bool canUnlock(const QString &pin);

    // "1.4 (27)".
    Q_INVOKABLE static QString displayVersion(const QString &version, const QString &build);

    // The update banner's texts in the given language: title, versionLine (current → offered), notes, showsNotes (present and not
    // empty), button, dismissLabel. `release` is an OTAReleaseInfo; anything else gives an
    // empty map.
    Q_INVOKABLE static QVariantMap updateBanner(const QVariant &release, const QString &currentDisplayVersion,
                                                vessora::core::AppLanguages::AppLanguage language);
    static QVariantMap updateBanner(const core::OTAReleaseInfo &release, const QString &currentDisplayVersion,
                                    core::AppLanguage language);
};

} // namespace vessora::app
