// Every dialog the app's QML uses opens with the QML modules the setup script installs. A dialog
// whose own implementation imports a module that is missing would take the app down when it
// opens, so this test fails first: it lists the dialogs from the sources, checks that every module
// their implementation imports is installed and comes from a package of scripts/setup, then opens
// and closes each one through an engine set up as the app sets up its own.
#include "platform/QmlSetup.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct DialogUse {
    QString module; // "QtQuick.Dialogs" or "Qt.labs.platform"
    QString type;   // "FileDialog", ...
    QString file;   // where the app uses it
};

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The dialogs the app's QML files create, by module and type.
QList<DialogUse> dialogsTheAppUses()
{
    const QString sources = QStringLiteral(VESSORA_SOURCE_DIR "/Vessora");
    const QRegularExpression import(QStringLiteral(R"(^\s*import\s+(QtQuick\.Dialogs|Qt\.labs\.platform)\b)"),
                                    QRegularExpression::MultilineOption);
    const QRegularExpression use(QStringLiteral(R"(\b(FileDialog|FolderDialog|MessageDialog|ColorDialog|FontDialog)\s*\{)"));
    QList<DialogUse> uses;
    QSet<QString> seen;
    QDirIterator it(sources, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString text = readText(path);
        const auto imported = import.match(text);
        if (!imported.hasMatch())
            continue;
        for (auto m = use.globalMatch(text); m.hasNext();) {
            const QString type = m.next().captured(1);
            const QString key = imported.captured(1) + u'/' + type;
            if (!seen.contains(key)) {
                seen.insert(key);
                uses.append({imported.captured(1), type, path.mid(sources.size() + 1)});
            }
        }
    }
    return uses;
}

// The folder of a QML module in the installed import path, or empty when it is not installed.
QString moduleFolder(const QString &module)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + u'/' + QString(module).replace(u'.', u'/');
    return QFile::exists(folder + QStringLiteral("/qmldir")) ? folder : QString();
}

// The modules the non-native implementation of a Qt Quick dialog imports, for the style in use.
QSet<QString> implementationImports()
{
    const QString impl = moduleFolder(QStringLiteral("QtQuick.Dialogs.quickimpl"));
    QSet<QString> modules{QStringLiteral("QtQuick.Dialogs.quickimpl")};
    if (impl.isEmpty())
        return modules;
    const QRegularExpression import(QStringLiteral(R"(^\s*import\s+([A-Za-z][\w.]*))"), QRegularExpression::MultilineOption);
    QStringList folders{impl + QStringLiteral("/qml")};
    const QString style = QQuickStyle::name();
    if (!style.isEmpty())
        folders.append(impl + QStringLiteral("/qml/+") + style);
    for (const QString &folder : folders) {
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.qml")}, QDir::Files)) {
            for (auto m = import.globalMatch(readText(folder + u'/' + name)); m.hasNext();)
                modules.insert(m.next().captured(1));
        }
    }
    return modules;
}

// The Debian packages scripts/setup installs.
QSet<QString> setupPackages()
{
    const QString script = readText(QStringLiteral(VESSORA_SOURCE_DIR "/scripts/setup"));
    const qsizetype begin = script.indexOf(QStringLiteral("PACKAGES=("));
    const qsizetype end = script.indexOf(u')', begin);
    QSet<QString> packages;
    if (begin < 0 || end < 0)
        return packages;
    for (const QString &line : script.mid(begin + 10, end - begin - 10).split(u'\n')) {
        const QString words = line.section(u'#', 0, 0);
        for (const QString &word : words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            packages.insert(word);
    }
    return packages;
}

// The Debian package that installed each file (files dpkg does not know are left out).
QHash<QString, QString> owningPackages(const QStringList &files)
{
    QHash<QString, QString> owners;
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg-query"), QStringList{QStringLiteral("-S")} + files);
    if (!dpkg.waitForFinished(30000))
        return owners;
    // "package[, package...]: /path" per line.
    for (const QString &line : QString::fromUtf8(dpkg.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (colon > 0)
            owners.insert(line.mid(colon + 2).trimmed(), line.left(colon).section(u',', 0, 0).section(u':', 0, 0).trimmed());
    }
    return owners;
}

TEST(AppDialogsTest, TheAppsDialogsAreFoundInTheSources)
{
    const QList<DialogUse> uses = dialogsTheAppUses();
    ASSERT_FALSE(uses.isEmpty());
    bool picker = false;
    for (const DialogUse &use : uses)
        picker = picker || (use.type == QLatin1String("FileDialog") && use.file == QLatin1String("reports/ReportFormView.qml"));
    EXPECT_TRUE(picker) << "the report form's image picker";
}

TEST(AppDialogsTest, EveryModuleTheDialogsNeedIsInstalledBySetup)
{
    QSet<QString> needed;
    for (const DialogUse &use : dialogsTheAppUses()) {
        needed.insert(use.module);
        if (use.module == QLatin1String("QtQuick.Dialogs"))
            needed.unite(implementationImports());
    }
    const QSet<QString> packages = setupPackages();
    ASSERT_FALSE(packages.isEmpty());
    QStringList qmldirs;
    for (const QString &module : needed) {
        const QString folder = moduleFolder(module);
        EXPECT_FALSE(folder.isEmpty()) << "QML module " << module.toStdString() << " is not installed";
        if (!folder.isEmpty())
            qmldirs.append(folder + QStringLiteral("/qmldir"));
    }
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty())
        GTEST_SKIP() << "no dpkg here to tell which package installed each module";
    const QHash<QString, QString> owners = owningPackages(qmldirs);
    for (const QString &qmldir : std::as_const(qmldirs)) {
        const QString package = owners.value(qmldir);
        EXPECT_FALSE(package.isEmpty()) << qmldir.toStdString() << " comes from no Debian package";
        EXPECT_TRUE(package.isEmpty() || packages.contains(package))
            << qmldir.toStdString() << " comes from " << package.toStdString() << ", which scripts/setup does not install";
    }
}

TEST(AppDialogsTest, EveryDialogOpensAndCloses)
{
    for (const DialogUse &use : dialogsTheAppUses()) {
        SCOPED_TRACE((use.module + u' ' + use.type).toStdString());
        if (use.module == QLatin1String("QtQuick.Dialogs")) {
            for (const QString &module : implementationImports())
                ASSERT_FALSE(moduleFolder(module).isEmpty()) << module.toStdString() << " is missing: opening would crash";
        }
        QQmlEngine engine;
        vessora::platform::configureQmlEngine(engine);
        QStringList warnings;
        QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings.append(error.toString());
        });
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport %1\n"
                                         "Window { width: 400; height: 700; visible: true\n"
                                         "    property QtObject dialog: d\n"
                                         "    %2 { id: d }\n}\n")
                              .arg(use.module, use.type)
                              .toUtf8(),
                          QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/AppDialog.qml")));
        std::unique_ptr<QObject> window(component.create());
        ASSERT_TRUE(window) << component.errorString().toStdString();
        auto *dialog = window->property("dialog").value<QObject *>();
        ASSERT_TRUE(dialog);
        QMetaObject::invokeMethod(dialog, "open");
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, 3000));
        QMetaObject::invokeMethod(dialog, "close");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, 3000));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    }
}

} // namespace
