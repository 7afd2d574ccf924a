// Scenes of the design system: the component gallery, whole and in parts, in both colour
// schemes, and with reduce motion where it changes the picture (the raised selected tab).
#include "SceneRegistry.h"

namespace vessora::screens {
namespace {

const QUrl kGallery(QStringLiteral("qrc:/qt/qml/Vessora/Design/LUMAEComponentGalleryView.qml"));

// The appearance the scene is drawn in: the tour's scheme, and motion as the scene asks.
std::function<QVariantMap(SceneContext &)> gallerySetup(bool reduceMotion, double contentY = 0)
{
    return [reduceMotion, contentY](SceneContext &ctx) {
        setSceneAppearance(ctx, reduceMotion);
        QVariantMap props;
        if (contentY > 0)
            props.insert(QStringLiteral("contentY"), contentY);
        return props;
    };
}

std::vector<Scene> designScenes()
{
    return {
        Scene{QStringLiteral("gallery"), kGallery, 390, 844, gallerySetup(false)},
        Scene{QStringLiteral("gallery-full"), kGallery, 390, 2560, gallerySetup(false)},
        Scene{QStringLiteral("gallery-lower"), kGallery, 390, 844, gallerySetup(false, 1250)},
        Scene{QStringLiteral("gallery-lower-reduce-motion"), kGallery, 390, 844, gallerySetup(true, 1250)},
    };
}

const SceneRegistrar designScenesRegistrar(&designScenes);

} // namespace
} // namespace vessora::screens
