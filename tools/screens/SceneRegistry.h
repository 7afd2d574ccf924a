#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QQmlEngine;
class QQuickItem;
#include <source_location>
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
    // The scene file it comes from ("App" for AppScenes.cpp); filled in on registration.
    QString group = {};
    // What is done on the shown screen before the picture (a tap that opens a popup, say).
    std::function<void(QQuickItem &)> shown = {};
};

// Draws the scene in its colour scheme at the standard text size, no longer following the
// desktop's settings; with `reduceMotion` entrances end at once, so the picture is settled.
void setSceneAppearance(const SceneContext &ctx, bool reduceMotion);

// Each subsystem's scene file calls this from a static registrar. `group` names the scenes'
// group, so the tour can be rendered (and tested) one scene file at a time.
void registerScenes(std::vector<Scene> scenes, const QString &group = {});
const std::vector<Scene> &allScenes();

// Preparations every rendering engine gets before its first scene (an image provider, say).
void registerEngineSetup(std::function<void(QQmlEngine &)> setup);
const std::vector<std::function<void(QQmlEngine &)>> &engineSetups();

// The group of a scene file: its base name without "Scenes.cpp" ("App" for AppScenes.cpp).
QString sceneGroupOf(const char *sourceFile);

struct SceneRegistrar {
    explicit SceneRegistrar(std::vector<Scene> (*make)(),
                            std::source_location where = std::source_location::current())
    {
        registerScenes(make(), sceneGroupOf(where.file_name()));
    }
};

} // namespace vessora::screens
