// Scenes of the app core's screens.
#include "SceneRegistry.h"

namespace vessora::screens {
namespace {

std::vector<Scene> coreScenes()
{
    return {
        Scene{QStringLiteral("root-placeholder"),
              QUrl(QStringLiteral("qrc:/qt/qml/Vessora/Core/RootView.qml")), 390, 844,
              [](SceneContext &ctx) { return QVariantMap{{QStringLiteral("dark"), ctx.dark}}; }},
    };
}

const SceneRegistrar registrar(&coreScenes);

} // namespace
} // namespace vessora::screens
