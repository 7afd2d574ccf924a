#pragma once

#include <QHash>
#include <QObject>

namespace vessora::platform {

// The look the desktop asks for: light or dark colour scheme, whether motion should be
// reduced, and the text scaling factor. The app's instance follows the desktop settings
// portal when one answers; every value stays settable (tests and the screen tour set them).
class Appearance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged)
public:
    explicit Appearance(QObject *parent = nullptr);
    ~Appearance() override;

    bool dark() const { return m_dark; }
    bool reduceMotion() const { return m_reduceMotion; }
    double textScale() const { return m_textScale; }

    void setDark(bool dark);
    void setReduceMotion(bool reduce);
    // Factors outside 0.5 ... 3 are limited to that range; zero, negative or NaN give 1.
    void setTextScale(double scale);

    // Reads the colour scheme, the animation switch and the text scaling factor from the
    // desktop settings portal (org.freedesktop.portal.Settings) without blocking, and keeps
    // following their changes (SettingChanged) for the rest of the run; a change that comes
    // before the first answer wins over it. Without a session bus or portal the current values
    // stay.
    void followDesktopSettings();
    // Stops following the portal; replies still on their way are ignored.
    void stopFollowingDesktopSettings();
    bool followsDesktopSettings() const { return m_following; }

    // Applies one portal setting (namespace, key, value) as the portal sends it.
    // Unknown settings are ignored. Public so the mapping can be tested without a portal.
    void applyDesktopSetting(const QString &group, const QString &key, const QVariant &value);

    // The instance the app's components read. Unless one was set, a default instance that
    // follows the desktop is made on first use. Set yours before the QML engine loads.
    static Appearance *instance();
    static void setInstance(Appearance *appearance);

signals:
    void darkChanged();
    void reduceMotionChanged();
    void textScaleChanged();

private:
    void readPortalSetting(const QString &group, const QString &key);

    bool m_dark = false;
    bool m_reduceMotion = false;
    double m_textScale = 1.0;
    bool m_following = false;
    quint64 m_generation = 0; // bumped when following stops, so late replies are dropped
    // Per portal setting ("namespace\nkey"), bumped each time one is applied: a read whose answer
    // comes after a change of its setting is dropped.
    QHash<QString, quint64> m_settingStamps;
    QObject *m_listener = nullptr;
};

} // namespace vessora::platform
