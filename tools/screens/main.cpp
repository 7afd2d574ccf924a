// vessora-screens: renders the screen tour to PNG files, one per scene, language and scheme.
//   vessora-screens [--out DIR] [--only SUBSTRING] [--group NAME] [--list-groups]
#include "AccessibilityTree.h"
#include "SceneRegistry.h"
#include "core/AppLanguage.h"
#include "design/LUMAEAppear.h"
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"

#include <QAccessible>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace vessora::screens;

namespace {

// With `treeOut`, the scene's accessibility tree is checked and written there instead of a
// picture; a fault in it fails the scene.
bool renderScene(QQmlEngine &engine, const Scene &scene, const QString &language, bool dark,
                 const QString &outPath, QString *treeOut = nullptr)
{
    // Lives for the whole call, so anything the scene's setup hangs on it through the context
    // stays alive until the picture or tree is done.
    QObject owner;
    SceneContext ctx{language, dark, &owner};
    // A scene without a setup is built with no initial properties.
    const QVariantMap props = scene.setup ? scene.setup(ctx) : QVariantMap{};

    QQmlComponent component(&engine, scene.source);
    if (component.isError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(scene.name), qPrintable(component.errorString()));
        return false;
    }
    // The unique_ptr deletes the root object on every return below, including the error return
    // when it is not an item.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(props));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    // Both a failed creation and a root that is not a QQuickItem end here; in the second case the
    // component may report no error text.
    if (!item) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(scene.name), qPrintable(component.errorString()));
        return false;
    }

    QQuickWindow window;
    // Each scheme gets its own window background, so areas the scene leaves transparent match that
    // scheme in the picture.
    window.setColor(dark ? QColor(0x1C, 0x14, 0x20) : QColor(0xFB, 0xF4, 0xF1));
    window.resize(scene.width, scene.height);
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(scene.width, scene.height));
    // The window must be shown before grabWindow can render it; under the offscreen platform
    // nothing appears on a display.
    window.show();
    // The scene's hook runs only after the item is sized and placed in the shown window.
    if (scene.shown)
        scene.shown(*item);

    // Let bindings, loaders and entry animations settle before the picture, then wait for any
    // entrance still under way (a slow first frame can hold one back past the first wait).
    const auto settle = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // A fixed first wait of 600 ms, whatever the scene does.
    settle(600);
    // True while any appear helper in the scene still has a visible target that has not appeared
    // or is not yet fully opaque.
    const auto entering = [&object] {
        const auto appears = object->findChildren<vessora::design::LUMAEAppear *>();
        return std::any_of(appears.begin(), appears.end(), [](const vessora::design::LUMAEAppear *appear) {
            const QQuickItem *target = appear->target();
            return target && target->isVisible() && (!appear->appeared() || target->opacity() < 1.0);
        });
    };
    // Polls every 50 ms for at most 4000 ms more (80 polls); past that cap the scene is captured
    // anyway, mid-entrance if need be.
    for (int waited = 0; waited < 4000 && entering(); waited += 50)
        settle(50);

    if (treeOut) {
        // Item accessibility is installed before the window is activated and its tree read.
        vessora::platform::installItemAccessibility();
        activateAccessibility(window);
        const std::vector<AccessibleRow> rows = inspectAccessibleTree(window);
        *treeOut += accessibleTable(scene.name, rows);
        const QStringList missing = missingReadings(scene.name, rows);
        for (const QString &reading : missing)
            *treeOut += QStringLiteral("%1 | not read: %2  <-- missing value\n").arg(scene.name, reading);
        // The scene passes only with no missing readings and no row carrying a fault; no PNG is
        // written and outPath is not used in this mode.
        return missing.isEmpty()
            && std::none_of(rows.begin(), rows.end(), [](const AccessibleRow &row) { return !row.faults.isEmpty(); });
    }

    // A null grab and a failed save both count as one failed picture.
    const QImage image = window.grabWindow();
    if (image.isNull() || !image.save(outPath)) {
        std::fprintf(stderr, "%s: could not write %s\n", qPrintable(scene.name), qPrintable(outPath));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Defaults to the offscreen platform unless the caller chose one; this has to happen before
    // QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VessoraScreens"));
    QApplication::setApplicationName(QStringLiteral("VessoraScreens"));
    // Bundled fonts are installed before any scene is built, so text renders with them.
    vessora::platform::installBundledFonts();

    QCommandLineParser parser;
    parser.addHelpOption();
    // --out defaults to "screens-out", relative to the working folder until made absolute below.
    QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("Output folder"), QStringLiteral("dir"),
                              QStringLiteral("screens-out"));
    QCommandLineOption onlyOpt(QStringLiteral("only"), QStringLiteral("Render scenes whose name contains this"),
                               QStringLiteral("text"));
    QCommandLineOption groupOpt(QStringLiteral("group"),
                                QStringLiteral("Render only the scenes of one scene file (\"App\" for AppScenes.cpp)"),
                                QStringLiteral("name"));
    QCommandLineOption listOpt(QStringLiteral("list-groups"), QStringLiteral("Print the scene groups and exit"));
    QCommandLineOption treeOpt(QStringLiteral("accessibility"),
                               QStringLiteral("Check each scene's accessibility tree in Vietnamese, as a screen "
                                              "reader receives it, and print it as a table instead of pictures"));
    parser.addOption(outOpt);
    parser.addOption(onlyOpt);
    parser.addOption(groupOpt);
    parser.addOption(listOpt);
    parser.addOption(treeOpt);
    parser.process(app);

    // Groups print once each, in the order they first appear among the scenes; the program exits
    // before creating any output folder.
    if (parser.isSet(listOpt)) {
        QStringList groups;
        for (const Scene &scene : allScenes())
            if (!groups.contains(scene.group))
                groups << scene.group;
        for (const QString &group : groups)
            std::printf("%s\n", qPrintable(group));
        return 0;
    }

    const QString out = QDir(parser.value(outOpt)).absolutePath();
    // The folder is created even in accessibility mode, where nothing is written to it.
    QDir().mkpath(out);

    // A screen reader turns the accessibility layer on before the screens it reads are built.
    const bool treeMode = parser.isSet(treeOpt);
    if (treeMode) {
        // Activated before any engine or scene exists, matching the order described above.
        QAccessible::setActive(true);
    }
    // Accessibility mode checks Vietnamese only and, below, only the light scheme.
    const QStringList languages = treeMode ? QStringList{QStringLiteral("vi")}
                                           : QStringList{QStringLiteral("vi"), QStringLiteral("en")};

    int failures = 0;
    int written = 0;
    for (const QString &language : languages) {
        // Texts follow the localizer, as in the app: one table per language, and the QML
        // engine retranslated when the language moves.
        vessora::core::Localizer &localizer = vessora::core::Localizer::instance();
        // A language without its own table only warns; the run continues with whatever the
        // localizer returns.
        if (!localizer.table(*vessora::core::appLanguageFromRaw(language)).isLanguageTable())
            std::fprintf(stderr, "screens: no string table for %s\n", qPrintable(language));
        localizer.setCurrentLanguage(*vessora::core::appLanguageFromRaw(language));
        // A fresh engine per language, destroyed at the end of that language's pass.
        QQmlEngine engine;
        vessora::platform::configureQmlEngine(engine);
        localizer.addEngine(&engine);
        for (const auto &setup : vessora::screens::engineSetups())
            setup(engine);
        for (const Scene &scene : allScenes()) {
            // The two filters combine: a scene must match both when both are given; the --only
            // match is case-sensitive.
            if (parser.isSet(onlyOpt) && !scene.name.contains(parser.value(onlyOpt)))
                continue;
            if (parser.isSet(groupOpt) && scene.group != parser.value(groupOpt))
                continue;
            if (treeMode) {
                QString table;
                // Light scheme and no file path: the result goes into the table string.
                if (renderScene(engine, scene, language, false, QString(), &table)) {
                    ++written;
                } else {
                    ++failures;
                    std::fprintf(stderr, "%s: accessibility faults\n", qPrintable(scene.name));
                }
                // The table is printed even for a failing scene, so its faults can be read.
                std::printf("%s", qPrintable(table));
                continue;
            }
            // Each scene is rendered light then dark; a scene named Home in Vietnamese dark goes
            // to DIR/Home-vi-dark.png.
            for (bool dark : {false, true}) {
                const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(out, scene.name, language, dark ? QStringLiteral("dark")
                                                                              : QStringLiteral("light"));
                // Each of the two pictures counts separately toward the written and failed totals.
                if (renderScene(engine, scene, language, dark, file))
                    ++written;
                else
                    ++failures;
            }
        }
    }
    std::printf("screens: %d written to %s, %d failed\n", written, qPrintable(out), failures);
    // A named group that renders nothing is a misspelt or emptied scene file.
    if (parser.isSet(groupOpt) && written == 0)
        return 1;
    // Any single failed scene or picture makes the exit code 1.
    return failures ? 1 : 0;
}
