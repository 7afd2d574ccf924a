// Layers point down only: platform < core < design < clinic < clinic-kit < the six screen layers
// < app. No layer's target links a higher one (the link graph CMake configured), no QML module
// declares or imports a higher one (the qmldir files the build generated, and the QML sources),
// and no source includes a higher layer's header. Among the screen layers only settings may use
// reports. The layers are the build's list (cmake/VessoraLayers.cmake).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

// The layers from the bottom up and the screen layers among them, as the build lists them.
const QStringList kLayers = QStringLiteral(VESSORA_LAYERS).split(u',');
const QStringList kScreenLayers = QStringLiteral(VESSORA_SCREEN_LAYERS).split(u',');

// A layer's height: its place in the list, every screen layer at the first one's.
int rank(const QString &layer)
{
    if (kScreenLayers.contains(layer))
        return int(kLayers.indexOf(kScreenLayers.first()));
    return int(kLayers.indexOf(layer));
}

// Whether code of layer `from` may use layer `to`.
bool mayUse(const QString &from, const QString &to)
{
    if (from == to)
        return true;
    if (rank(from) != rank(to))
        return rank(from) > rank(to);
    static const std::set<std::pair<QString, QString>> sideways{
        {QStringLiteral("settings"), QStringLiteral("reports")},
    };
    return sideways.count({from, to}) > 0;
}

// "Vessora.ClinicCustomer" -> "clinic-customer".
std::optional<QString> layerOfUri(const QString &uri)
{
    if (!uri.startsWith(QLatin1String("Vessora.")))
        return std::nullopt;
    QString out;
    for (const QChar c : uri.mid(8)) {
        if (c.isUpper() && !out.isEmpty())
            out += u'-';
        out += c.toLower();
    }
    if (kLayers.contains(out))
        return out;
    return std::nullopt;
}

// The uses one reader found: every use of another layer, and the ones that break the rule as
// "where uses layer" lines.
struct Uses {
    int count = 0;
    QStringList offences;

    void add(const QString &from, const QString &where, const QString &to)
    {
        ++count;
        if (!mayUse(from, to))
            offences.append(from + u'/' + where + QStringLiteral(" uses ") + to);
    }
    Uses &operator+=(const Uses &other)
    {
        count += other.count;
        offences += other.offences;
        return *this;
    }
};

// The configured link graph: lines "<layer> TAB <target> TAB <libraries>", the libraries as CMake
// holds them, ";"-separated and with generator expressions such as $<LINK_ONLY:...> around
// names. Only the graph's own targets count as layer uses; a name is found whole between the
// separators of a list and of a generator expression.
Uses linkUses(const QString &graph)
{
    struct Row {
        QString layer;
        QString target;
        QString libraries;
    };
    QList<Row> rows;
    QHash<QString, QString> layerOf;
    for (const QString &line : graph.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 3)
            continue;
        rows.append({fields[0], fields[1], fields[2]});
        layerOf.insert(fields[1], fields[0]);
    }
    static const QRegularExpression separators(QStringLiteral("[;$<>:,]+"));
    Uses uses;
    for (const Row &row : rows) {
        std::set<QString> linked;
        for (const QString &name : row.libraries.split(separators, Qt::SkipEmptyParts)) {
            if (name != row.target && layerOf.contains(name))
                linked.insert(name);
        }
        for (const QString &name : linked)
            uses.add(row.layer, row.target + QStringLiteral(" links ") + name + u',', layerOf.value(name));
    }
    return uses;
}

// One generated qmldir: the module it describes, and its "import" and "depends" lines (also the
// "optional"/"default" import forms).
Uses qmldirUses(const QString &qmldir)
{
    static const QRegularExpression module(QStringLiteral(R"(^\s*module\s+(\S+))"), QRegularExpression::MultilineOption);
    static const QRegularExpression use(QStringLiteral(R"(^\s*(?:(?:optional|default)\s+)*(import|depends)\s+(\S+))"),
                                        QRegularExpression::MultilineOption);
    Uses uses;
    const QString uri = module.match(qmldir).captured(1);
    const auto from = layerOfUri(uri);
    if (!from)
        return uses;
    for (auto m = use.globalMatch(qmldir); m.hasNext();) {
        const auto match = m.next();
        if (const auto to = layerOfUri(match.captured(2)))
            uses.add(*from, uri + QStringLiteral(" qmldir ") + match.captured(1) + u' ' + match.captured(2) + u',', *to);
    }
    return uses;
}

// A QML source of `layer`: its module imports.
Uses qmlImportUses(const QString &layer, const QString &fileName, const QString &qml)
{
    static const QRegularExpression qmlImport(QStringLiteral(R"(^\s*import\s+(Vessora\.\w+))"),
                                              QRegularExpression::MultilineOption);
    Uses uses;
    for (auto m = qmlImport.globalMatch(qml); m.hasNext();) {
        const QString uri = m.next().captured(1);
        if (const auto to = layerOfUri(uri))
            uses.add(layer, fileName + QStringLiteral(" imports ") + uri + u',', *to);
    }
    return uses;
}

// A C++ source of `layer`: its includes of a layer's header, in either form and also through
// "../" ("tracking/TodayController.h", <app/RootController.h>, "../settings/X.h").
Uses includeUses(const QString &layer, const QString &fileName, const QString &source)
{
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*["<](?:\.\./)*([a-z-]+)/)re"),
                                            QRegularExpression::MultilineOption);
    Uses uses;
    for (auto m = include.globalMatch(source); m.hasNext();) {
        const QString folder = m.next().captured(1);
        if (kLayers.contains(folder))
            uses.add(layer, fileName + QStringLiteral(" includes ") + folder + QStringLiteral("/...,"), folder);
    }
    return uses;
}

QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

const QString kSources = QStringLiteral(VESSORA_SOURCE_DIR "/Vessora");
const QString kQmlRoot = QStringLiteral(VESSORA_QML_ROOT);

QStringList presentLayers()
{
    QStringList out;
    for (const QString &layer : kLayers) {
        if (QFile::exists(kSources + u'/' + layer + QStringLiteral("/CMakeLists.txt")))
            out.append(layer);
    }
    return out;
}

// Files of one layer's folder with the given name patterns.
QStringList filesOf(const QString &layer, const QStringList &patterns)
{
    QStringList out;
    QDirIterator it(kSources + u'/' + layer, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next());
    return out;
}

// Every qmldir the build generated under the import root.
QStringList generatedQmldirs()
{
    QStringList out;
    QDirIterator it(kQmlRoot, {QStringLiteral("qmldir")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next());
    return out;
}

} // namespace

TEST(LayerBoundaryTest, TheRuleAllowsOnlyDownwardAndTheNamedSidewaysUses)
{
    struct Case {
        const char *from;
        const char *to;
        bool allowed;
    };
    for (const Case &c : {
             Case{"core", "platform", true},      Case{"platform", "core", false},
             Case{"design", "core", true},        Case{"core", "design", false},
             Case{"clinic", "design", true},      Case{"design", "clinic", false},
             Case{"tracking", "clinic", true},    Case{"clinic", "tracking", false},
             Case{"app", "settings", true},       Case{"settings", "app", false},
             Case{"clinic-kit", "clinic", true},          Case{"clinic", "clinic-kit", false},
             Case{"clinic-staff", "clinic-kit", true},    Case{"clinic-kit", "clinic-customer", false},
             Case{"clinic-staff", "clinic-customer", false}, Case{"clinic-customer", "clinic-staff", false},
             Case{"settings", "reports", true},          Case{"reports", "settings", false},
             Case{"clinic-customer", "tracking", false}, Case{"tracking", "clinic-customer", false},
             Case{"clinic-staff", "tracking", false},    Case{"packages", "tracking", false},
             Case{"tracking", "packages", false},        Case{"reports", "clinic-customer", false},
         }) {
        EXPECT_EQ(mayUse(QString::fromLatin1(c.from), QString::fromLatin1(c.to)), c.allowed) << c.from << " -> " << c.to;
    }
}

TEST(LayerBoundaryTest, UrisMapToTheirLayers)
{
    EXPECT_EQ(layerOfUri(QStringLiteral("Vessora.ClinicStaff")), QStringLiteral("clinic-staff"));
    EXPECT_EQ(layerOfUri(QStringLiteral("Vessora.App")), QStringLiteral("app"));
    EXPECT_EQ(layerOfUri(QStringLiteral("Vessora.Elsewhere")), std::nullopt);
    EXPECT_EQ(layerOfUri(QStringLiteral("QtQuick.Controls")), std::nullopt);
}

// Each reader over a small fixture: a downward use passes and is counted, an upward one planted
// in the fixture is caught.
TEST(LayerBoundaryTest, EachReaderCatchesAnUpwardUsePlantedInItsInput)
{
    // A graph as CMake writes it: the library lists hold both link lists, with the generator
    // expressions Qt and CMake put around names.
    const QString graphHead = QStringLiteral("core\tvessora_core\tvessora_platform;Qt6::Quick;$<LINK_ONLY:Qt6::Qml>\n"
                                             "core\tvessora_coreplugin\tQt6::Qml;vessora_core;$<LINK_ONLY:vessora_core>\n"
                                             "platform\tvessora_platform\tQt6::Core;OpenSSL::Crypto\n"
                                             "tracking\tvessora_tracking\tvessora_core;Qt6::Quick\n"
                                             "clinic-customer\tvessora_clinic_customer\tvessora_core\n"
                                             "app\tvessora_app\tvessora_tracking;vessora_core\n"
                                             "app\tvessora_appplugin\tvessora_app;$<$<BOOL:QT_IS_PLUGIN_GENEX>:$<TARGET_NAME:vessora_coreplugin>>\n");
    const QString qmldirHead = QStringLiteral("module Vessora.Reports\nlinktarget vessora_reportsplugin\n"
                                              "optional plugin vessora_reportsplugin\nimport Vessora.Core\n"
                                              "depends QtQuick\ndepends Vessora.Design\n");

    struct Case {
        const char *what;
        Uses uses;
        int expectedUses;
        QString expectedOffence; // empty: none
    };
    const Case cases[] = {
        {"the downward link graph", linkUses(graphHead), 8, {}},
        {"a library linking the app",
         linkUses(graphHead + QStringLiteral("platform\tvessora_platform_extra\tQt6::Core;vessora_app\n")), 9,
         QStringLiteral("platform/vessora_platform_extra links vessora_app, uses app")},
        {"a private link to a screen layer, wrapped in $<LINK_ONLY:>",
         linkUses(graphHead + QStringLiteral("core\tvessora_core_extra\t$<LINK_ONLY:vessora_tracking>\n")), 9,
         QStringLiteral("core/vessora_core_extra links vessora_tracking, uses tracking")},
        {"a plugin pulling in a higher plugin through $<TARGET_NAME:>",
         linkUses(graphHead + QStringLiteral("core\tvessora_coreplugin2\t$<$<BOOL:QT_IS_PLUGIN_GENEX>:$<TARGET_NAME:vessora_appplugin>>\n")),
         9, QStringLiteral("core/vessora_coreplugin2 links vessora_appplugin, uses app")},
        {"a sideways link nothing allows",
         linkUses(graphHead + QStringLiteral("clinic-customer\tvessora_cc2\tvessora_tracking\n")), 9,
         QStringLiteral("clinic-customer/vessora_cc2 links vessora_tracking, uses tracking")},

        {"the downward qmldir", qmldirUses(qmldirHead), 2, {}},
        {"a qmldir importing a higher module", qmldirUses(qmldirHead + QStringLiteral("import Vessora.App\n")), 3,
         QStringLiteral("reports/Vessora.Reports qmldir import Vessora.App, uses app")},
        {"a qmldir with an optional import of a higher module",
         qmldirUses(qmldirHead + QStringLiteral("optional import Vessora.Settings auto\n")), 3,
         QStringLiteral("reports/Vessora.Reports qmldir import Vessora.Settings, uses settings")},
        {"a qmldir depending on a higher module", qmldirUses(qmldirHead + QStringLiteral("depends Vessora.Settings\n")), 3,
         QStringLiteral("reports/Vessora.Reports qmldir depends Vessora.Settings, uses settings")},

        {"a QML file importing a lower module",
         qmlImportUses(QStringLiteral("tracking"), QStringLiteral("TodayView.qml"),
                       QStringLiteral("import QtQuick\nimport Vessora.Design\n")),
         1, {}},
        {"a QML file importing a higher module",
         qmlImportUses(QStringLiteral("tracking"), QStringLiteral("TodayView.qml"),
                       QStringLiteral("import QtQuick\nimport Vessora.App as App\n")),
         1, QStringLiteral("tracking/TodayView.qml imports Vessora.App, uses app")},

        {"quoted and angled includes of lower layers",
         includeUses(QStringLiteral("tracking"), QStringLiteral("X.cpp"),
                     QStringLiteral("#include \"core/AppStore.h\"\n#include <clinic/ClinicServices.h>\n#include <QObject>\n")),
         2, {}},
        {"a quoted include of the app",
         includeUses(QStringLiteral("core"), QStringLiteral("X.cpp"), QStringLiteral("#include \"app/RootController.h\"\n")), 1,
         QStringLiteral("core/X.cpp includes app/..., uses app")},
        {"an angled include of the app",
         includeUses(QStringLiteral("core"), QStringLiteral("X.h"), QStringLiteral("#include <app/RootController.h>\n")), 1,
         QStringLiteral("core/X.h includes app/..., uses app")},
        {"an indented include through ../",
         includeUses(QStringLiteral("reports"), QStringLiteral("X.cpp"), QStringLiteral("  #  include \"../settings/X.h\"\n")),
         1, QStringLiteral("reports/X.cpp includes settings/..., uses settings")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.uses.count, c.expectedUses);
        if (c.expectedOffence.isEmpty())
            EXPECT_TRUE(c.uses.offences.isEmpty()) << c.uses.offences.join(u'\n').toStdString();
        else
            EXPECT_EQ(c.uses.offences, QStringList{c.expectedOffence});
    }
}

TEST(LayerBoundaryTest, NoLayerLinksImportsOrIncludesAHigherOne)
{
    const QStringList layers = presentLayers();
    ASSERT_TRUE(layers.contains(QStringLiteral("app")));

    const QString graph = readAll(QStringLiteral(VESSORA_LINK_GRAPH));
    ASSERT_FALSE(graph.isEmpty()) << VESSORA_LINK_GRAPH;
    const Uses links = linkUses(graph);
    EXPECT_GT(links.count, 20) << "the link graph holds the downward links";

    Uses modules;
    const QStringList qmldirs = generatedQmldirs();
    for (const QString &path : qmldirs)
        modules += qmldirUses(readAll(path));
    EXPECT_GT(modules.count, 10) << "the qmldir files declare the downward modules";

    Uses sources;
    for (const QString &layer : layers) {
        for (const QString &path : filesOf(layer, {QStringLiteral("*.qml")}))
            sources += qmlImportUses(layer, QFileInfo(path).fileName(), readAll(path));
        for (const QString &path : filesOf(layer, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}))
            sources += includeUses(layer, QFileInfo(path).fileName(), readAll(path));
    }
    EXPECT_GT(sources.count, 50) << "the sources import and include lower layers";

    const QStringList offences = links.offences + modules.offences + sources.offences;
    EXPECT_TRUE(offences.isEmpty()) << offences.join(u'\n').toStdString();
}

// Every layer's targets are in the graph, and each generated qmldir sits in the folder of its
// module's URI (the engine finds modules by that path).
TEST(LayerBoundaryTest, TheGeneratedFilesCoverEveryLayer)
{
    const QString graph = readAll(QStringLiteral(VESSORA_LINK_GRAPH));
    std::set<QString> graphLayers;
    for (const QString &line : graph.split(u'\n', Qt::SkipEmptyParts))
        graphLayers.insert(line.section(u'\t', 0, 0));
    for (const QString &layer : presentLayers())
        EXPECT_TRUE(graphLayers.count(layer)) << layer.toStdString();

    static const QRegularExpression module(QStringLiteral(R"(^\s*module\s+(\S+))"), QRegularExpression::MultilineOption);
    int modules = 0;
    for (const QString &path : generatedQmldirs()) {
        const QString uri = module.match(readAll(path)).captured(1);
        const QString folder = QDir(kQmlRoot).relativeFilePath(QFileInfo(path).path());
        EXPECT_EQ(QStringLiteral("Vessora/") + folder, QString(uri).replace(u'.', u'/')) << path.toStdString();
        if (layerOfUri(uri))
            ++modules;
    }
    EXPECT_GT(modules, 4);
}
