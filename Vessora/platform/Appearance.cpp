#include "platform/Appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vessora::platform {

namespace {

QPointer<Appearance> g_appearance;

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");

// The portal wraps values in one or two variants depending on its version.
QVariant unwrap(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Receives the portal's SettingChanged signal (the bus needs a slot of D-Bus types).
class PortalListener : public QObject
{
    Q_OBJECT
public:
    explicit PortalListener(Appearance *appearance) : QObject(appearance), m_appearance(appearance) {}

public slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        m_appearance->applyDesktopSetting(group, key, value.variant());
    }

private:
    Appearance *m_appearance;
};

} // namespace

Appearance::Appearance(QObject *parent) : QObject(parent) {}

Appearance::~Appearance() = default;

void Appearance::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

void Appearance::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    m_reduceMotion = reduce;
    emit reduceMotionChanged();
}

void Appearance::setTextScale(double scale)
{
    if (!std::isfinite(scale) || scale <= 0)
        scale = 1.0;
    scale = std::clamp(scale, 0.5, 3.0);
    if (qFuzzyCompare(m_textScale, scale))
        return;
    m_textScale = scale;
    emit textScaleChanged();
}

void Appearance::applyDesktopSetting(const QString &group, const QString &key, const QVariant &raw)
{
    // Whatever the portal tells now is newer than an answer to a read still on its way.
    ++m_settingStamps[group + QLatin1Char('\n') + key];
    const QVariant value = unwrap(raw);
    if (group == kAppearanceGroup && key == QLatin1String("color-scheme")) {
        // 0 no preference, 1 prefer dark, 2 prefer light.
        bool ok = false;
        const uint scheme = value.toUInt(&ok);
        if (ok)
            setDark(scheme == 1);
    } else if (group == kGnomeInterfaceGroup && key == QLatin1String("enable-animations")) {
        if (value.metaType().id() == QMetaType::Bool)
            setReduceMotion(!value.toBool());
    } else if (group == kGnomeInterfaceGroup && key == QLatin1String("text-scaling-factor")) {
        bool ok = false;
        const double factor = value.toDouble(&ok);
        if (ok)
            setTextScale(factor);
    }
}

void Appearance::followDesktopSettings()
{
    if (m_following)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    m_following = true;
    m_listener = new PortalListener(this);
    bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"), m_listener,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    readPortalSetting(kAppearanceGroup, QStringLiteral("color-scheme"));
    readPortalSetting(kGnomeInterfaceGroup, QStringLiteral("enable-animations"));
    readPortalSetting(kGnomeInterfaceGroup, QStringLiteral("text-scaling-factor"));
}

void Appearance::stopFollowingDesktopSettings()
{
    if (!m_following)
        return;
    m_following = false;
    ++m_generation;
    QDBusConnection::sessionBus().disconnect(kPortalService, kPortalPath, kSettingsInterface,
                                             QStringLiteral("SettingChanged"), m_listener,
                                             SLOT(settingChanged(QString, QString, QDBusVariant)));
    delete m_listener;
    m_listener = nullptr;
}

void Appearance::readPortalSetting(const QString &group, const QString &key)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("Read"));
    call << group << key;
    // A portal that is still starting (started by this very call, at login) may take its time:
    // the bus's own timeout applies, and nothing waits for the answer meanwhile.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    const quint64 generation = m_generation;
    const QString stampKey = group + QLatin1Char('\n') + key;
    const quint64 stamp = m_settingStamps.value(stampKey);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, group, key, generation, stampKey, stamp] {
                watcher->deleteLater();
                if (!m_following || generation != m_generation)
                    return;
                // The setting changed since it was asked for: the answer is older than what was applied.
                if (m_settingStamps.value(stampKey) != stamp)
                    return;
                const QDBusPendingReply<QDBusVariant> reply = *watcher;
                if (reply.isError())
                    return; // no portal or no such setting: keep the current value
                applyDesktopSetting(group, key, reply.value().variant());
            });
}

Appearance *Appearance::instance()
{
    // The one made here lives for the rest of the run, also while another is installed (tests,
    // the screen tour), and comes back when that one is removed.
    static QPointer<Appearance> made;
    if (!g_appearance) {
        if (!made) {
            made = new Appearance();
            made->followDesktopSettings();
        }
        g_appearance = made;
    }
    return g_appearance;
}

void Appearance::setInstance(Appearance *appearance)
{
    g_appearance = appearance;
}

} // namespace vessora::platform

#include "Appearance.moc"

#include "moc_Appearance.cpp"
