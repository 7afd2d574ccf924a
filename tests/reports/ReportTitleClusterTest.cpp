// The report title keeps whole characters: a cluster that is the 139th, 140th or 141st
// character is kept whole or left out whole, never split, and the body stays valid Unicode.
#include "reports/ReportPayload.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::reports;

namespace {

// Checks that reportTitle counts and cuts at 140 user-perceived characters, treating each
// multi-code-point cluster as one character. The cluster table covers emoji sequences, flags,
// keycaps, combining marks and several scripts. Runs of single-unit x filler place a cluster at an
// exact position, and pairs of adjacent clusters test where one cluster ends and the next begins.
// A final check looks at the JSON body built from such text.
const struct {
    const char *name;
    QString cluster;
} kClusters[] = {
    {"family", QStringLiteral("👨‍👩‍👧‍👦")},
    {"skin tone", QStringLiteral("👍🏽")},
    {"flag", QStringLiteral("🇻🇳")},
    {"rainbow flag", QStringLiteral("🏳️‍🌈")},
    {"keycap", QStringLiteral("1\uFE0F\u20E3")},
    {"combining marks", QStringLiteral("e\u0323\u0302")},
    {"hangul syllable", QStringLiteral("한")},
    {"hangul jamo", QStringLiteral("\u1112\u1161\u11AB")},
    {"devanagari", QStringLiteral("कि")},
    {"thai", QStringLiteral("กำ")},
    {"devanagari with nukta", QStringLiteral("क़ी")},
    {"tamil", QStringLiteral("கொ")},
};

// Every x is one code unit and one character, so n x's put the next cluster at position n + 1.
QString xs(qsizetype n)
{
    return QString(n, u'x');
}

TEST(ReportTitleClusterTest, AClusterAt139Or140IsKeptWholeAndAt141LeftOutWhole)
{
    // With 138 x's the cluster is the 139th character and y the 140th, so z is cut off. With 139
    // x's the cluster is the 140th and y is cut. With 140 x's the cluster would be the 141st, so
    // it is dropped and only x's remain. Repeating the cluster 141 times keeps exactly 140.
    for (const auto &c : kClusters) {
        // 139th character, then a 140th.
        EXPECT_EQ(reportTitle(xs(138) + c.cluster + QStringLiteral("yz"), ReportKind::bug), xs(138) + c.cluster + u'y')
            << c.name;
        // 140th character.
        EXPECT_EQ(reportTitle(xs(139) + c.cluster + u'y', ReportKind::bug), xs(139) + c.cluster) << c.name;
        // 141st character.
        EXPECT_EQ(reportTitle(xs(140) + c.cluster + u'y', ReportKind::bug), xs(140)) << c.name;
        // Made only of such clusters.
        EXPECT_EQ(reportTitle(c.cluster.repeated(141), ReportKind::idea), c.cluster.repeated(140)) << c.name;
    }
}

TEST(ReportTitleClusterTest, PairsThatDriftedWithQtsBoundaryFinderStayWhole)
{
    const struct {
        QString text;
        QString title;
    } cases[] = {
        {xs(138) + QStringLiteral("कि😀y"), xs(138) + QStringLiteral("कि😀")},
        {xs(138) + QStringLiteral("😀🇻🇳y"), xs(138) + QStringLiteral("😀🇻🇳")},
        {xs(138) + QStringLiteral("กำ😀y"), xs(138) + QStringLiteral("กำ😀")},
        {xs(138) + QStringLiteral("🇻🇳🇫🇷y"), xs(138) + QStringLiteral("🇻🇳🇫🇷")},
        {xs(139) + QStringLiteral("कि😀y"), xs(139) + QStringLiteral("कि")},
        {xs(139) + QStringLiteral("😀🇻🇳y"), xs(139) + QStringLiteral("😀")},
        {xs(138) + QStringLiteral("👍🏽👨‍👩‍👧‍👦y"), xs(138) + QStringLiteral("👍🏽👨‍👩‍👧‍👦")},
        // A stop mark after a cluster still ends the title there.
        {QStringLiteral("कि😀! more"), QStringLiteral("कि😀!")},
    };
    // Each title is also checked for valid UTF-16, which catches a cut halfway through a surrogate
    // pair.
    for (const auto &c : cases) {
        const QString title = reportTitle(c.text, ReportKind::bug);
        EXPECT_EQ(title, c.title) << c.text.toStdString();
        EXPECT_TRUE(title.isValidUtf16()) << c.text.toStdString();
    }
}

TEST(ReportTitleClusterTest, TheBodyCarriesNoLoneSurrogate)
{
    ReportPayloadInput input;
    input.kind = ReportKind::bug;
    input.text = xs(138) + QStringLiteral("कि😀y");
    input.language = core::AppLanguage::en;
    input.screen = QStringLiteral("Today");
    input.createdAt = QDateTime(QDate(2026, 3, 15), QTime(9, 0), QTimeZone::utc());
    const QByteArray body = buildReportPayload(input);
    // An escaped lone surrogate in the JSON would show that the emoji had been split.
    EXPECT_FALSE(body.contains("\\ud83d"));
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    // The payload's title follows the same cluster rule as reportTitle.
    EXPECT_EQ(object.value(QStringLiteral("title")).toString(), xs(138) + QStringLiteral("कि😀"));
}

} // namespace
