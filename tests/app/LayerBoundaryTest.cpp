// Layers point down only: platform < core < design < clinic < the six screen layers < app.
// No layer's library links a higher one, no QML module declares or imports a higher one, and no
// source includes a higher layer's header. Among the screen layers only clinic-customer may use
// tracking, clinic-staff tracking and clinic-customer, and settings reports.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

const QStringList kLayers{QStringLiteral("platform"),        QStringLiteral("core"),         QStringLiteral("design"),
                          QStringLiteral("clinic"),          QStringLiteral("tracking"),     QStringLiteral("clinic-customer"),
                          QStringLiteral("clinic-staff"),    QStringLiteral("packages"),     QStringLiteral("reports"),
                          QStringLiteral("settings"),        QStringLiteral("app")};

int rank(const QString &layer)
{
    if (layer == QLatin1String("platform"))
        return 0;
    if (layer == QLatin1String("core"))
        return 1;
    if (layer == QLatin1String("design"))
        return 2;
    if (layer == QLatin1String("clinic"))
        return 3;
    if (layer == QLatin1String("app"))
        return 5;
    return 4; // the screen layers
}

// Whether code of layer `from` may use layer `to`.
bool mayUse(const QString &from, const QString &to)
{
    if (from == to)
        return true;
    if (rank(from) != rank(to))
        return rank(from) > rank(to);
    static const std::set<std::pair<QString, QString>> sideways{
        {QStringLiteral("clinic-customer"), QStringLiteral("tracking")},
        {QStringLiteral("clinic-staff"), QStringLiteral("tracking")},
        {QStringLiteral("clinic-staff"), QStringLiteral("clinic-customer")},
        {QStringLiteral("settings"), QStringLiteral("reports")},
    };
    return sideways.count({from, to}) > 0;
}

// "vessora_clinic_customer" or its plugin "vessora_clinic_customerplugin" -> "clinic-customer".
std::optional<QString> layerOfTarget(QString target)
{
    if (!target.startsWith(QLatin1String("vessora_")))
        return std::nullopt;
    target = target.mid(8);
    if (target.endsWith(QLatin1String("plugin")))
        target.chop(6);
    target.replace(u'_', u'-');
    if (kLayers.contains(target))
        return target;
    return std::nullopt;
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

QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

const QString kSources = QStringLiteral(VESSORA_SOURCE_DIR "/Vessora");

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

// Every use of another layer found in `layer`'s folder, as "what: target layer" lines that
// break the rule; `uses` counts every use found, allowed or not.
QStringList offencesOf(const QString &layer, int &uses)
{
    QStringList offences;
    auto check = [&](const QString &where, const QString &to) {
        ++uses;
        if (!mayUse(layer, to))
            offences.append(layer + u'/' + where + QStringLiteral(" uses ") + to);
    };

    // Link libraries and the QML module's declared imports and dependencies.
    const QString cmake = readAll(kSources + u'/' + layer + QStringLiteral("/CMakeLists.txt"));
    static const QRegularExpression linkCall(QStringLiteral(R"(target_link_libraries\s*\(([^)]*)\))"));
    static const QRegularExpression moduleCall(QStringLiteral(R"(qt_add_qml_module\s*\(([^)]*)\))"));
    static const QRegularExpression word(QStringLiteral(R"([A-Za-z0-9_.:-]+)"));
    for (auto m = linkCall.globalMatch(cmake); m.hasNext();) {
        const QString args = m.next().captured(1);
        bool first = true;
        for (auto w = word.globalMatch(args); w.hasNext();) {
            const QString token = w.next().captured(0);
            if (std::exchange(first, false))
                continue; // the target being linked
            if (const auto to = layerOfTarget(token))
                check(QStringLiteral("CMakeLists.txt links ") + token + u',', *to);
        }
    }
    for (auto m = moduleCall.globalMatch(cmake); m.hasNext();) {
        const QString args = m.next().captured(1);
        for (auto w = word.globalMatch(args); w.hasNext();) {
            const QString token = w.next().captured(0);
            if (const auto to = layerOfUri(token))
                check(QStringLiteral("CMakeLists.txt declares ") + token + u',', *to);
        }
    }

    // QML imports.
    static const QRegularExpression qmlImport(QStringLiteral(R"(^\s*import\s+(Vessora\.\w+))"),
                                              QRegularExpression::MultilineOption);
    for (const QString &path : filesOf(layer, {QStringLiteral("*.qml")})) {
        for (auto m = qmlImport.globalMatch(readAll(path)); m.hasNext();) {
            const QString uri = m.next().captured(1);
            if (const auto to = layerOfUri(uri))
                check(QFileInfo(path).fileName() + QStringLiteral(" imports ") + uri + u',', *to);
        }
    }

    // C++ includes of another layer's headers ("tracking/TodayController.h").
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([a-z-]+)/)re"),
                                            QRegularExpression::MultilineOption);
    for (const QString &path : filesOf(layer, {QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
        for (auto m = include.globalMatch(readAll(path)); m.hasNext();) {
            const QString folder = m.next().captured(1);
            if (kLayers.contains(folder))
                check(QFileInfo(path).fileName() + QStringLiteral(" includes ") + folder + QStringLiteral("/...,"), folder);
        }
    }
    return offences;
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
             Case{"clinic-customer", "tracking", true},  Case{"tracking", "clinic-customer", false},
             Case{"clinic-staff", "clinic-customer", true}, Case{"clinic-customer", "clinic-staff", false},
             Case{"clinic-staff", "tracking", true},     Case{"settings", "reports", true},
             Case{"reports", "settings", false},         Case{"packages", "tracking", false},
             Case{"tracking", "packages", false},        Case{"reports", "clinic-customer", false},
         }) {
        EXPECT_EQ(mayUse(QString::fromLatin1(c.from), QString::fromLatin1(c.to)), c.allowed) << c.from << " -> " << c.to;
    }
}

TEST(LayerBoundaryTest, NamesMapToTheirLayers)
{
    EXPECT_EQ(layerOfTarget(QStringLiteral("vessora_clinic_customerplugin")), QStringLiteral("clinic-customer"));
    EXPECT_EQ(layerOfTarget(QStringLiteral("vessora_core")), QStringLiteral("core"));
    EXPECT_EQ(layerOfTarget(QStringLiteral("vessora_test_support")), std::nullopt);
    EXPECT_EQ(layerOfUri(QStringLiteral("Vessora.ClinicStaff")), QStringLiteral("clinic-staff"));
    EXPECT_EQ(layerOfUri(QStringLiteral("Vessora.App")), QStringLiteral("app"));
    EXPECT_EQ(layerOfUri(QStringLiteral("Vessora.Elsewhere")), std::nullopt);
}

TEST(LayerBoundaryTest, NoLayerLinksImportsOrIncludesAHigherOne)
{
    const QStringList layers = presentLayers();
    ASSERT_TRUE(layers.contains(QStringLiteral("app")));
    int uses = 0;
    QStringList offences;
    for (const QString &layer : layers)
        offences += offencesOf(layer, uses);
    EXPECT_GT(uses, 20); // the scan did find the downward uses
    EXPECT_TRUE(offences.isEmpty()) << offences.join(u'\n').toStdString();
}

TEST(LayerBoundaryTest, EveryQmlModuleBuildsIntoTheFolderOfItsUri)
{
    static const QRegularExpression moduleCall(QStringLiteral(R"(qt_add_qml_module\s*\(([^)]*)\))"));
    static const QRegularExpression uri(QStringLiteral(R"(\bURI\s+([\w.]+))"));
    static const QRegularExpression output(QStringLiteral(R"(\bOUTPUT_DIRECTORY\s+\$\{CMAKE_BINARY_DIR\}/(\S+))"));
    int modules = 0;
    for (const QString &layer : presentLayers()) {
        const QString cmake = readAll(kSources + u'/' + layer + QStringLiteral("/CMakeLists.txt"));
        for (auto m = moduleCall.globalMatch(cmake); m.hasNext();) {
            const QString args = m.next().captured(1);
            ++modules;
            const QString name = uri.match(args).captured(1);
            const QString folder = output.match(args).captured(1);
            EXPECT_EQ(folder, QString(name).replace(u'.', u'/')) << layer.toStdString();
        }
    }
    EXPECT_GT(modules, 4);
}
