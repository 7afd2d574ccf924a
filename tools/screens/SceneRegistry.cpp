#include "SceneRegistry.h"

namespace vessora::screens {

static std::vector<Scene> &storage()
{
    static std::vector<Scene> scenes;
    return scenes;
}

void registerScenes(std::vector<Scene> scenes)
{
    for (auto &s : scenes)
        storage().push_back(std::move(s));
}

const std::vector<Scene> &allScenes()
{
    return storage();
}

} // namespace vessora::screens
