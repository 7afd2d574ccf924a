#pragma once

#include <QString>
#include <QVariant>

namespace vessora::platform {

// Typed key-value preferences where "absent" is distinct from any value.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual bool contains(const QString &key) const = 0;
    // The stored value, or an invalid QVariant when absent.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
    // Writes pending changes to storage now. False when what is held here could not all be
    // stored (the storage then keeps what it held before); callers that must not lose a value
    // (the PIN lock-out) act on it.
    virtual bool sync() = 0;
};

} // namespace vessora::platform
