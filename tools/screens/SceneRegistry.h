#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace vessora::screens {

// What a scene is rendered with: the language and colour scheme of this picture, and an
// owner for the doubles and sample objects the scene builds (freed after the picture).
struct SceneContext {
    QString language; // "vi" or "en"
    bool dark = false;
    QObject *owner = nullptr;
};

struct Scene {
    QString name;       // file-name friendly, e.g. "root-placeholder"
    QUrl source;        // the QML file of the screen (a component taking initial properties)
    int width = 390;    // points, the phone width the screens are laid out for
    int height = 844;
    // Builds the screen's initial properties (its objects, doubles and sample state).
    std::function<QVariantMap(SceneContext &)> setup;
};

// Each subsystem's scene file calls this from a static registrar.
void registerScenes(std::vector<Scene> scenes);
const std::vector<Scene> &allScenes();

struct SceneRegistrar {
    explicit SceneRegistrar(std::vector<Scene> (*make)()) { registerScenes(make()); }
};

} // namespace vessora::screens
