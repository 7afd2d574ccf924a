/*
 * Maps the two interface languages to raw values and resolves text keys in their string tables.
 * The Localizer singleton loads each language's app table and Qt's catalogue once, keeps the
 * current language's pair installed in the application, and retranslates registered QML engines on
 * a change. formatWithLocale fills %1 … %99 in a single pass with locale-formatted arguments. The
 * prefixed lookups fall back to the raw value, and the Localization QML singleton only forwards to
 * these free functions.
 */
#include "core/AppLanguage.h"

#include "core/RawValues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QQmlEngine>

namespace vessora::core {

namespace {

// The order here is the picker order that allLanguages returns, and each raw value names both the
// compiled table file and the locale.
constexpr RawCase<AppLanguage> kLanguages[] = {
    {AppLanguage::vi, "vi"},
    {AppLanguage::en, "en"},
};

} // namespace

QString rawValue(AppLanguage language)
{
    return rawValueIn(kLanguages, language);
}

std::optional<AppLanguage> appLanguageFromRaw(const QString &raw)
{
    return caseFromRaw(kLanguages, raw);
}

QLocale localeFor(AppLanguage language)
{
    return QLocale(rawValue(language));
}

QList<AppLanguage> allLanguages()
{
    return casesIn(kLanguages);
}

QString StringTable::lookup(const QString &key) const
{
    const QByteArray id = key.toUtf8();
    if (m_translator) {
        // The translator returns an empty string for a missing entry, which is turned back into
        // the key.
        const QString text = m_translator->translate(nullptr, id.constData());
        return text.isEmpty() ? key : text;
    }
    // No table of its own: the application's installed tables answer (the key when missing).
    return qtTrId(id.constData());
}

QString StringTable::lookup(const QString &key, int count) const
{
    const QByteArray id = key.toUtf8();
    if (m_translator) {
        // The count lets the translator pick the language's plural form for that number.
        const QString text = m_translator->translate(nullptr, id.constData(), nullptr, count);
        return text.isEmpty() ? key : text;
    }
    return qtTrId(id.constData(), count);
}

Localizer &Localizer::instance()
{
    static Localizer localizer;
    return localizer;
}

Localizer::Localizer()
{
    // A table that fails to load stays null, and table() then hands out a StringTable that answers
    // through qtTrId instead.
    auto load = [](const QString &raw) -> std::unique_ptr<QTranslator> {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/vessora_%1.qm").arg(raw)))
            return nullptr;
        return translator;
    };
    m_vi = load(QStringLiteral("vi"));
    m_en = load(QStringLiteral("en"));
    auto loadQt = [](const QString &raw) -> std::unique_ptr<QTranslator> {
        auto translator = std::make_unique<QTranslator>();
        // Looked up among Qt's own translations, so this is null wherever the system has no
        // catalogue for the language.
        if (!translator->load(QStringLiteral("qt_") + raw, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return nullptr;
        return translator;
    };
    m_qtVi = loadQt(QStringLiteral("vi"));
    m_qtEn = loadQt(QStringLiteral("en"));
}

StringTable Localizer::table(AppLanguage language) const
{
    // Any language other than en gets the vi table.
    return StringTable(language == AppLanguage::en ? m_en.get() : m_vi.get());
}

void Localizer::setCurrentLanguage(AppLanguage language)
{
    // m_current is empty until the first call, so the first call always installs.
    if (m_current == language)
        return;
    // Without an application instance nothing can be installed, but the current language and the
    // engines are still updated.
    if (QCoreApplication::instance()) {
        if (m_current) {
            const bool en = *m_current == AppLanguage::en;
            // Removes the previous language's app table and Qt catalogue, skipping either one that
            // never loaded.
            for (QTranslator *old : {en ? m_en.get() : m_vi.get(), en ? m_qtEn.get() : m_qtVi.get()}) {
                if (old)
                    QCoreApplication::removeTranslator(old);
            }
        }
        // Qt's catalogue first: the app's table, installed last, is asked first.
        const bool en = language == AppLanguage::en;
        for (QTranslator *next : {en ? m_qtEn.get() : m_qtVi.get(), en ? m_en.get() : m_vi.get()}) {
            if (next)
                QCoreApplication::installTranslator(next);
        }
    }
    m_current = language;
    // Engines destroyed since they were added have null QPointers and are dropped before
    // retranslate is called.
    m_engines.removeIf([](const QPointer<QQmlEngine> &engine) { return engine.isNull(); });
    for (const auto &engine : std::as_const(m_engines))
        engine->retranslate();
}

void Localizer::addEngine(QQmlEngine *engine)
{
    if (!engine)
        return;
    // Duplicates are refused, so each engine is retranslated once per change.
    for (const auto &known : std::as_const(m_engines)) {
        if (known == engine)
            return;
    }
    m_engines.append(engine);
}

StringTable localizedBundle(AppLanguage language)
{
    return Localizer::instance().table(language);
}

QString localized(const QString &key, AppLanguage language)
{
    return localizedBundle(language).lookup(key);
}

namespace {

// Signed and unsigned integers go through the 64-bit overload of matching signedness. Floating
// values are written in their shortest round-trip form with the locale's decimal separator.
// Anything else, a string included, is written with QVariant::toString.
QString formatArgument(const QVariant &value, const QLocale &locale)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return locale.toString(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return locale.toString(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return locale.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

} // namespace

QString formatWithLocale(const QString &format, const QLocale &baseLocale, const QVariantList &arguments)
{
    QLocale locale = baseLocale;
    // With no group separator, 12000 is written as "12000", not "12,000".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString out;
    out.reserve(format.size() + 16);
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format.at(i);
        // A lone '%' at the end of the format is copied as it is.
        if (c != u'%' || i + 1 >= n) {
            out.append(c);
            continue;
        }
        const QChar next = format.at(i + 1);
        if (next == u'%') {
            out.append(u'%');
            ++i;
            continue;
        }
        // A '%' followed by a non-digit is copied, and that next character is handled on the
        // following turn.
        if (next < u'0' || next > u'9') {
            out.append(c);
            continue;
        }
        int index = next.unicode() - u'0';
        // Reads at most two digits: with twelve arguments, "%123" becomes argument 12 followed by
        // a literal "3".
        qsizetype end = i + 2;
        if (end < n && format.at(end) >= u'0' && format.at(end) <= u'9') {
            index = index * 10 + (format.at(end).unicode() - u'0');
            ++end;
        }
        // An index outside the arguments, such as %0 or %4 with three arguments, leaves the '%'
        // and its digits in the output unchanged.
        if (index >= 1 && index <= arguments.size()) {
            out.append(formatArgument(arguments.at(index - 1), locale));
            // Jumps past the marker, so inserted text is never scanned. With the argument "%2",
            // the format "%1!" gives "%2!".
            i = end - 1;
        } else {
            out.append(c);
        }
    }
    return out;
}

QString localizedFormatList(const QString &key, AppLanguage language, const QVariantList &arguments)
{
    return formatWithLocale(localized(key, language), localeFor(language), arguments);
}

QString localizedCount(const QString &key, AppLanguage language, int count)
{
    // The count both selects the plural form and fills its %1.
    return formatWithLocale(localizedBundle(language).lookup(key, count), localeFor(language), {count});
}

QString localizedPrefixed(const QString &raw, AppLanguage language, const QString &prefix)
{
    const QString key = prefix + raw;
    const QString text = localized(key, language);
    // Because localized() returns the key itself when there is no entry, equality with the key
    // means the table lacks it, and the raw value is shown.
    return text == key ? raw : text;
}

QString localizedFlow(const QString &raw, AppLanguage language)
{
    return localizedPrefixed(raw, language, QStringLiteral("flow."));
}

QString localizedTag(const QString &raw, AppLanguage language)
{
    return localizedPrefixed(raw, language, QStringLiteral("tag."));
}

QString localizedFocus(const QString &raw, AppLanguage language)
{
    return localizedPrefixed(raw, language, QStringLiteral("focus."));
}

QString localizedCategory(const QString &raw, AppLanguage language)
{
    return localizedPrefixed(raw, language, QStringLiteral("category."));
}

QString Localization::text(const QString &key, AppLanguage language) const
{
    return localized(key, language);
}

QString Localization::format(const QString &key, AppLanguage language, const QVariantList &arguments) const
{
    return localizedFormatList(key, language, arguments);
}

QString Localization::fill(const QString &text, const QVariantList &arguments) const
{
    // Uses the locale of the installed language, or of the default language before any has been
    // set.
    return formatWithLocale(text, localeFor(Localizer::instance().currentLanguage().value_or(kDefaultLanguage)),
                            arguments);
}

QString Localization::prefixed(const QString &raw, AppLanguage language, const QString &prefix) const
{
    return localizedPrefixed(raw, language, prefix);
}

QString Localization::flow(const QString &raw, AppLanguage language) const
{
    return localizedFlow(raw, language);
}

QString Localization::tag(const QString &raw, AppLanguage language) const
{
    return localizedTag(raw, language);
}

QString Localization::focus(const QString &raw, AppLanguage language) const
{
    return localizedFocus(raw, language);
}

QString Localization::category(const QString &raw, AppLanguage language) const
{
    return localizedCategory(raw, language);
}

} // namespace vessora::core

#include "moc_AppLanguage.cpp"
