#pragma once

// The app's text styles for QML (singleton Vessora.Design/LUMAEType): the platform's named
// styles from large title to caption, each in the sans family at its default weight and
// scaled by the appearance's text scale, plus helpers that derive a style in another weight,
// the serif or monospaced design, with tracking or in italics, and fixed-size fonts for the
// places that name an exact size. Every style notifies when the text scale changes.

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vessora::platform {
class Appearance;
}

namespace vessora::design {

// One named style: its size in pixels at text scale 1, its default weight, its letter spacing
// in pixels at text scale 1 and whether it is set in the serif design.
struct TextStyleSpec {
    double pixelSize;
    QFont::Weight weight;
    double tracking = 0;
    bool serif = false;
};

namespace textstyle {
inline constexpr TextStyleSpec largeTitle{32, QFont::Normal};
inline constexpr TextStyleSpec title{28, QFont::Normal};
inline constexpr TextStyleSpec title2{22, QFont::Normal};
inline constexpr TextStyleSpec title3{20, QFont::Normal};
inline constexpr TextStyleSpec headline{17, QFont::DemiBold};
inline constexpr TextStyleSpec body{17, QFont::Normal};
inline constexpr TextStyleSpec callout{16, QFont::Normal};
inline constexpr TextStyleSpec subheadline{15, QFont::Normal};
inline constexpr TextStyleSpec footnote{13, QFont::Normal};
inline constexpr TextStyleSpec caption{12, QFont::Normal};
inline constexpr TextStyleSpec caption2{11, QFont::Normal};

// The app's own styles, between and beside the platform's.
// Supporting copy on cards and banners: subtitles, descriptions, durations.
inline constexpr TextStyleSpec detail{13, QFont::Normal, 0.13};
// Small tracked labels: status pills, badges, categories, counters, weekday headers.
inline constexpr TextStyleSpec eyebrow{11, QFont::Medium, 0.22};
// Short texts a little above the footnote: an alert's message, a card's summary.
inline constexpr TextStyleSpec label{14, QFont::Normal};
// The same size in semibold: a compact button's title, a price.
inline constexpr TextStyleSpec labelStrong{14, QFont::DemiBold};
// A small tracked title: an accordion's title, a card's first line, a text action.
inline constexpr TextStyleSpec smallTitle{14, QFont::Medium, 0.14};
// The title of a list row or a staff card.
inline constexpr TextStyleSpec rowTitle{16, QFont::Medium};
// The title of a primary pill button.
inline constexpr TextStyleSpec button{17, QFont::Medium};
// Serif titles: a screen's title under its header, a hero card's title or Today's date, a
// section's title, a card's title, and the small serif title of an alert or a compact card.
inline constexpr TextStyleSpec screenTitle{26, QFont::Normal, -0.26, true};
inline constexpr TextStyleSpec heroTitle{24, QFont::Normal, 0, true};
inline constexpr TextStyleSpec sectionTitle{20, QFont::Normal, -0.2, true};
inline constexpr TextStyleSpec cardTitle{19, QFont::Normal, 0, true};
inline constexpr TextStyleSpec compactTitle{18, QFont::Normal, 0, true};
} // namespace textstyle

class LUMAEType : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double textScale READ textScale NOTIFY stylesChanged)
    Q_PROPERTY(QString sansFamily READ sansFamily CONSTANT)
    Q_PROPERTY(QString serifFamily READ serifFamily CONSTANT)
    Q_PROPERTY(QString monoFamily READ monoFamily CONSTANT)
    Q_PROPERTY(QFont largeTitle READ largeTitle NOTIFY stylesChanged)
    Q_PROPERTY(QFont title READ title NOTIFY stylesChanged)
    Q_PROPERTY(QFont title2 READ title2 NOTIFY stylesChanged)
    Q_PROPERTY(QFont title3 READ title3 NOTIFY stylesChanged)
    Q_PROPERTY(QFont headline READ headline NOTIFY stylesChanged)
    Q_PROPERTY(QFont body READ body NOTIFY stylesChanged)
    Q_PROPERTY(QFont callout READ callout NOTIFY stylesChanged)
    Q_PROPERTY(QFont subheadline READ subheadline NOTIFY stylesChanged)
    Q_PROPERTY(QFont footnote READ footnote NOTIFY stylesChanged)
    Q_PROPERTY(QFont caption READ caption NOTIFY stylesChanged)
    Q_PROPERTY(QFont caption2 READ caption2 NOTIFY stylesChanged)
    Q_PROPERTY(QFont detail READ detail NOTIFY stylesChanged)
    Q_PROPERTY(QFont eyebrow READ eyebrow NOTIFY stylesChanged)
    Q_PROPERTY(QFont label READ label NOTIFY stylesChanged)
    Q_PROPERTY(QFont labelStrong READ labelStrong NOTIFY stylesChanged)
    Q_PROPERTY(QFont smallTitle READ smallTitle NOTIFY stylesChanged)
    Q_PROPERTY(QFont rowTitle READ rowTitle NOTIFY stylesChanged)
    Q_PROPERTY(QFont button READ button NOTIFY stylesChanged)
    Q_PROPERTY(QFont screenTitle READ screenTitle NOTIFY stylesChanged)
    Q_PROPERTY(QFont sectionTitle READ sectionTitle NOTIFY stylesChanged)
    Q_PROPERTY(QFont cardTitle READ cardTitle NOTIFY stylesChanged)
    Q_PROPERTY(QFont heroTitle READ heroTitle NOTIFY stylesChanged)
    Q_PROPERTY(QFont compactTitle READ compactTitle NOTIFY stylesChanged)
public:
    // Follows the app's Appearance instance (QML builds one per engine this way).
    explicit LUMAEType(QObject *parent = nullptr);

    // Follows this appearance's text scale (null: scale 1).
    void setAppearance(platform::Appearance *appearance);
    double textScale() const;

    static QString sansFamily();
    static QString serifFamily();
    static QString monoFamily();

    // A named style at the given text scale, in its family; its letter spacing scales with it.
    static QFont styleFont(const TextStyleSpec &spec, double textScale);

    QFont largeTitle() const { return styleFont(textstyle::largeTitle, textScale()); }
    QFont title() const { return styleFont(textstyle::title, textScale()); }
    QFont title2() const { return styleFont(textstyle::title2, textScale()); }
    QFont title3() const { return styleFont(textstyle::title3, textScale()); }
    QFont headline() const { return styleFont(textstyle::headline, textScale()); }
    QFont body() const { return styleFont(textstyle::body, textScale()); }
    QFont callout() const { return styleFont(textstyle::callout, textScale()); }
    QFont subheadline() const { return styleFont(textstyle::subheadline, textScale()); }
    QFont footnote() const { return styleFont(textstyle::footnote, textScale()); }
    QFont caption() const { return styleFont(textstyle::caption, textScale()); }
    QFont caption2() const { return styleFont(textstyle::caption2, textScale()); }
    QFont detail() const { return styleFont(textstyle::detail, textScale()); }
    QFont eyebrow() const { return styleFont(textstyle::eyebrow, textScale()); }
    QFont label() const { return styleFont(textstyle::label, textScale()); }
    QFont labelStrong() const { return styleFont(textstyle::labelStrong, textScale()); }
    QFont smallTitle() const { return styleFont(textstyle::smallTitle, textScale()); }
    QFont rowTitle() const { return styleFont(textstyle::rowTitle, textScale()); }
    QFont button() const { return styleFont(textstyle::button, textScale()); }
    QFont screenTitle() const { return styleFont(textstyle::screenTitle, textScale()); }
    QFont sectionTitle() const { return styleFont(textstyle::sectionTitle, textScale()); }
    QFont cardTitle() const { return styleFont(textstyle::cardTitle, textScale()); }
    QFont heroTitle() const { return styleFont(textstyle::heroTitle, textScale()); }
    QFont compactTitle() const { return styleFont(textstyle::compactTitle, textScale()); }

    // The font in another weight (Font.Medium, Font.DemiBold, ...).
    Q_INVOKABLE QFont weighted(const QFont &font, int weight) const;
    // The font in the serif design; with a weight, also in that weight.
    Q_INVOKABLE QFont serif(const QFont &font) const;
    Q_INVOKABLE QFont serif(const QFont &font, int weight) const;
    // The font in the monospaced design.
    Q_INVOKABLE QFont mono(const QFont &font) const;
    // The font with extra letter spacing in pixels ("tracking 0.13").
    Q_INVOKABLE QFont tracked(const QFont &font, double tracking) const;
    // The font in italics.
    Q_INVOKABLE QFont italic(const QFont &font) const;
    // The font drawing every letter in capitals (grouped-form section headers).
    Q_INVOKABLE QFont uppercase(const QFont &font) const;
    // A sans or serif font of an exact pixel size, not scaled ("system font 13 regular").
    Q_INVOKABLE QFont fixed(double pixelSize, int weight = QFont::Normal, double tracking = 0) const;
    Q_INVOKABLE QFont fixedSerif(double pixelSize, int weight = QFont::Normal, double tracking = 0) const;

signals:
    void stylesChanged();

private:
    QPointer<platform::Appearance> m_appearance;
    QMetaObject::Connection m_connection;
};

} // namespace vessora::design
