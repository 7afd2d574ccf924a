#pragma once

// The interface language and the lookup of interface texts in the "vi" and "en" string tables.
//
// Every interface text is a key. A key is resolved in a given language with localized() (the
// table's text, or the key itself when the table has no entry), formatted with that language's
// locale by localizedFormat(), or built from a prefix and a stored raw value by
// localizedPrefixed() and its named forms, which fall back to the raw value.
//
// A count's text is a plural key, resolved by localizedCount() (qsTrId(key, n) in QML) in the
// language's plural form for that count.
//
// Format placeholders in the tables are %1 … %99. Integers are written with the language's
// digits and no group separator, other numbers with the language's decimal separator, texts
// as they are; "%%" stands for a single "%".

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;

namespace vessora::core {

// The language's type, registered for QML as AppLanguage (AppLanguage.vi, AppLanguage.en). C++
// names it vessora::core::AppLanguage; a Q_PROPERTY of this type spells it in full,
// `vessora::core::AppLanguages::AppLanguage`, so that QML's type registrar finds it.
namespace AppLanguages {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppLanguage)
// In picker order. The raw value ("vi", "en") names the string table and the locale. QML reads
// the two cases as AppLanguage.Vi and AppLanguage.En (its enumerators start with a capital).
enum class AppLanguage { vi, en, Vi = vi, En = en };
Q_ENUM_NS(AppLanguage)
} // namespace AppLanguages

using AppLanguages::AppLanguage;

inline constexpr AppLanguage kDefaultLanguage = AppLanguage::vi;

// "vi" or "en".
QString rawValue(AppLanguage language);
// Exactly "vi" or "en" (case-sensitive); anything else gives nothing.
std::optional<AppLanguage> appLanguageFromRaw(const QString &raw);
// The language's locale, used for dates and formatted texts (never the device's locale).
QLocale localeFor(AppLanguage language);
// Both languages, in picker order.
QList<AppLanguage> allLanguages();

// One language's string table.
class StringTable {
public:
    // The table's text for the key, or the key itself when the table has no entry.
    QString lookup(const QString &key) const;
    // The text of a plural key for a count: the language's form for that count.
    QString lookup(const QString &key, int count) const;
    // False when the language's own table could not be loaded and the app's table answers.
    bool isLanguageTable() const { return m_translator != nullptr; }

private:
    friend class Localizer;
    explicit StringTable(const QTranslator *translator) : m_translator(translator) {}
    const QTranslator *m_translator = nullptr;
};

// Holds one translator per language, loaded once from the compiled tables. It also keeps the
// application's installed translator on the current interface language and retranslates the
// QML engines it was told about, so qsTrId texts in QML follow a language change. Qt's own
// catalogue of the language ("qt_<language>" among Qt's translations, where the system has one)
// is installed with the app's table, so the texts Qt's controls and dialogs draw follow too.
class Localizer {
public:
    static Localizer &instance();

    // The language's table; when its file is missing, the table installed in the application
    // (whose lookup also answers the key itself for a missing entry).
    StringTable table(AppLanguage language) const;

    // Installs the language's translator into the application (replacing the other one) and
    // retranslates every registered engine. Does nothing when the language is already current.
    void setCurrentLanguage(AppLanguage language);
    std::optional<AppLanguage> currentLanguage() const { return m_current; }

    // Engines whose qsTrId bindings follow setCurrentLanguage; dropped when destroyed.
    void addEngine(QQmlEngine *engine);

private:
    Localizer();
    std::unique_ptr<QTranslator> m_vi;
    std::unique_ptr<QTranslator> m_en;
    // Qt's own catalogues; null where the system has none for the language.
    std::unique_ptr<QTranslator> m_qtVi;
    std::unique_ptr<QTranslator> m_qtEn;
    std::optional<AppLanguage> m_current;
    QList<QPointer<QQmlEngine>> m_engines;
};

// The string table of a language.
StringTable localizedBundle(AppLanguage language);

// The key resolved in the language's table (the key itself when missing).
QString localized(const QString &key, AppLanguage language);

// The key's text used as a format, filled with the arguments in the language's locale.
QString localizedFormatList(const QString &key, AppLanguage language, const QVariantList &arguments);

// A plural key's form for the count (one form in Vietnamese; one and other in English), its %1
// filled with the count in the language's locale.
QString localizedCount(const QString &key, AppLanguage language, int count);

template <typename... Args>
QString localizedFormat(const QString &key, AppLanguage language, const Args &...arguments)
{
    return localizedFormatList(key, language, QVariantList{QVariant::fromValue(arguments)...});
}

// Fills %1 … %99 of a format with the arguments in the locale (no lookup).
QString formatWithLocale(const QString &format, const QLocale &locale, const QVariantList &arguments);

// The text of prefix + raw value, or the raw value itself when the table has no such key.
QString localizedPrefixed(const QString &raw, AppLanguage language, const QString &prefix);
QString localizedFlow(const QString &raw, AppLanguage language);     // "flow."
QString localizedTag(const QString &raw, AppLanguage language);      // "tag."
QString localizedFocus(const QString &raw, AppLanguage language);    // "focus."
QString localizedCategory(const QString &raw, AppLanguage language); // "category."

// The same lookups, exposed once to QML as the singleton Vessora.Core/Localization. (The fixed
// texts of QML files are qsTrId lookups, which the Localizer keeps on the current language.)
class Localization : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Localization(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString text(const QString &key, vessora::core::AppLanguages::AppLanguage language) const;
    Q_INVOKABLE QString format(const QString &key, vessora::core::AppLanguages::AppLanguage language,
                               const QVariantList &arguments) const;
    Q_INVOKABLE QString prefixed(const QString &raw, vessora::core::AppLanguages::AppLanguage language,
                                 const QString &prefix) const;
    Q_INVOKABLE QString flow(const QString &raw, vessora::core::AppLanguages::AppLanguage language) const;
    Q_INVOKABLE QString tag(const QString &raw, vessora::core::AppLanguages::AppLanguage language) const;
    Q_INVOKABLE QString focus(const QString &raw, vessora::core::AppLanguages::AppLanguage language) const;
    Q_INVOKABLE QString category(const QString &raw, vessora::core::AppLanguages::AppLanguage language) const;
    // A text of the current language (as qsTrId gives it) with its %1 … %99 filled in one pass:
    // a value put in is never read for markers of its own, as a chain of String.arg would.
    Q_INVOKABLE QString fill(const QString &text, const QVariantList &arguments) const;
};

} // namespace vessora::core
