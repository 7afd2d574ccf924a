#pragma once

// What the app shell's small screens derive from their inputs: the lock screen's PIN rule and
// the update banner's texts. Registered as the singleton Vessora.App/AppShell.

#include "core/AppLanguage.h"
#include "core/UpdateManager.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vessora::app {

// The update banner's texts in one language.
struct UpdateBannerTexts {
    Q_GADGET
    QML_VALUE_TYPE(updateBannerTexts)
    Q_PROPERTY(QString title MEMBER title)
    // The running version, an arrow, the offered one.
    Q_PROPERTY(QString versionLine MEMBER versionLine)
    Q_PROPERTY(QString notes MEMBER notes)
    // The release has notes and they are not empty.
    Q_PROPERTY(bool showsNotes MEMBER showsNotes)
    Q_PROPERTY(QString button MEMBER button)
    Q_PROPERTY(QString dismissLabel MEMBER dismissLabel)
public:
    QString title;
    QString versionLine;
    QString notes;
    bool showsNotes = false;
    QString button;
    QString dismissLabel;
    friend bool operator==(const UpdateBannerTexts &, const UpdateBannerTexts &) = default;
};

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

    // The update banner's texts for `release` in the given language.
    Q_INVOKABLE static vessora::app::UpdateBannerTexts updateBanner(const vessora::core::OTAReleaseInfo &release,
                                                                    const QString &currentDisplayVersion,
                                                                    vessora::core::AppLanguages::AppLanguage language);
};

} // namespace vessora::app
