#pragma once

// What a screen tells the user about the last thing that went wrong: a text key, the values that
// fill its placeholders, and how serious it is. Empty (no key) when there is nothing to tell.
// Screens hold one such value as their `message` property; the view translates the key.

#include "core/AppLanguage.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vessora::core {

struct UserMessage {
    Q_GADGET
    QML_VALUE_TYPE(userMessage)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QStringList arguments MEMBER arguments)
    Q_PROPERTY(Severity severity MEMBER severity)
    // A key is set.
    Q_PROPERTY(bool shown READ shown)
public:
    enum class Severity { error, notice };
    Q_ENUM(Severity)

    QString key;
    QStringList arguments;
    Severity severity = Severity::error;

    static UserMessage error(QString key, QStringList arguments = {})
    {
        return {std::move(key), std::move(arguments), Severity::error};
    }

    bool shown() const { return !key.isEmpty(); }
    // The key's text in the language, its placeholders filled in order; empty when nothing is
    // shown.
    Q_INVOKABLE QString text(vessora::core::AppLanguages::AppLanguage language) const;

    friend bool operator==(const UserMessage &, const UserMessage &) = default;
};

} // namespace vessora::core
