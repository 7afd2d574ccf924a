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

// Stores a choice the user expects kept (an invalid value removes it) and writes it out now.
// When it cannot be written, what the key held before is put back and false is returned, so the
// caller keeps showing the old value and can say the new one was not kept: a change left in
// place would hold for this run only and be silently gone at the next start.
inline bool storeKept(Preferences &preferences, const QString &key, const QVariant &value)
{
    const QVariant before = preferences.value(key);
    if (value.isValid())
        preferences.setValue(key, value);
    else
        preferences.remove(key);
    if (preferences.sync())
        return true;
    if (before.isValid())
        preferences.setValue(key, before);
    else
        preferences.remove(key);
    return false;
}

} // namespace vessora::platform
