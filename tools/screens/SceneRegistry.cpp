/*
 * Collects the scenes and the engine preparations that each scene file's static registrar adds.
 * Both lists are function-local statics, so a registrar in any translation unit finds them built
 * whatever the order of static initialisation. allScenes and engineSetups read them back.
 */
#include "SceneRegistry.h"

#include "platform/Appearance.h"

namespace vessora::screens {

static std::vector<Scene> &storage()
{
    static std::vector<Scene> scenes;
    return scenes;
}

void setSceneAppearance(const SceneContext &ctx, bool reduceMotion)
{
    platform::Appearance *appearance = platform::Appearance::instance();
    appearance->stopFollowingDesktopSettings();
    appearance->setDark(ctx.dark);
    appearance->setReduceMotion(reduceMotion);
    appearance->setTextScale(1.0);
}

void registerScenes(std::vector<Scene> scenes, const QString &group)
{
    for (auto &s : scenes) {
        if (s.group.isEmpty())
            s.group = group;
        storage().push_back(std::move(s));
    }
}

QString sceneGroupOf(const char *sourceFile)
{
    QString name = QString::fromUtf8(sourceFile);
    // Keeps the base name after the last slash, then drops the suffix, so
    // "tools/screens/SettingsScenes.cpp" gives "Settings". A path with no slash is kept whole,
    // since lastIndexOf gives -1.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(QLatin1String("Scenes.cpp")))
        name.chop(int(qstrlen("Scenes.cpp")));
    return name;
}

std::vector<std::function<void(QQmlEngine &)>> &setupStorage()
{
    static std::vector<std::function<void(QQmlEngine &)>> setups;
    return setups;
}

void registerEngineSetup(std::function<void(QQmlEngine &)> setup)
{
    setupStorage().push_back(std::move(setup));
}

const std::vector<std::function<void(QQmlEngine &)>> &engineSetups()
{
    return setupStorage();
}

const std::vector<Scene> &allScenes()
{
    return storage();
}

} // namespace vessora::screens
