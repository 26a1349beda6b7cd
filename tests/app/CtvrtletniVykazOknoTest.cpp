// The quarterly labour statistics P1-04 of the closed first quarter of 2010 in the running
// program: the clerk creates the report (75) for the whole firm from "Roční přehledy" and
// exports it with "Export do tabulky", naming the file in the export settings dialog; the
// tab-separated file is read back as Windows-1250.
//
// By hand, from the fixture's salaries: wages 66 000 + 45 000 + 30 000 = 141 000, written in
// thousands with three decimals, 141,000, in the lines of all wages (107), of the main group
// without other sources (108), of the staff (503) and their total (517). Three employees full
// time for the whole quarter: the average headcounts 102, 106, 501 and 502 are 3,000. Without
// job codes no one falls into the groups of lines 302 and 319, so line 103 (302 + 319) is 0 and
// the 3,000 of line 102 goes to line 105 (104 is not greater); likewise the headcount of line
// 501 goes to line 512, as line 504 is not greater. Every other line is 0 and written "0".
// Without tariff rows no second file is written.

#include "UzavreneCtvrtletiFixture.h"
#include "VyberSestav.h"
#include "platform/CodePage.h"
#include "views/CUiVSestavView.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr quint16 kVykazP104 = 75;

using CtvrtletniVykazOknoTest = UzavreneCtvrtletiFixture;

} // namespace

TEST_F(CtvrtletniVykazOknoTest, TheP104StatisticsOfTheClosedQuarterAreASheetOfItsLines)
{
    CUiVSestavView* view = urednik::vyberSestav(okno(), CUiVSestavView::kViewRocni);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(urednik::vytvoritSestavu(view, kVykazP104));
    ASSERT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, kVykazP104));
    ASSERT_EQ(view->GetCommandState(CUiVSestavView::kCmdExportXls), 1);
    const QString slozka = m_folder.file(QStringLiteral("statistika"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    urednik::exportovatDoSouboru(view, kVykazP104, slozka + QStringLiteral("/P1-04.XLS"), m_zpravy,
                                 CUiVSestavView::kCmdExportXls);
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("P1-04.XLS")});
    QFile soubor(slozka + QStringLiteral("/P1-04.XLS"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << m_zpravy.join(u'|').toStdString();
    const QStringList radky = platform::decode(soubor.readAll(), platform::CodePage::Windows1250)
                                  .split(QStringLiteral("\r\n"));
    ASSERT_GT(radky.size(), 4);
    // The title: the firm's organisation text (none here) and the report's name at the right
    // of 80 characters; the period; an empty line; the facility of the one group.
    EXPECT_EQ(radky[0], QStringLiteral("Čtvrtletní výkaz (MŠMT) P 1-04").rightJustified(80));
    EXPECT_EQ(radky[1], QStringLiteral("Za období: Leden - Březen 2010"));
    EXPECT_EQ(radky[2], QString());
    EXPECT_TRUE(radky[3].startsWith(QStringLiteral("Číslo řádku\t"))) << radky[3].toStdString();
    EXPECT_EQ(radky[3].count(u'\t'), 1);

    const std::map<int, QString> nenulove = {
        {102, QStringLiteral("3,000")},   {105, QStringLiteral("3,000")},
        {106, QStringLiteral("3,000")},   {107, QStringLiteral("141,000")},
        {108, QStringLiteral("141,000")}, {501, QStringLiteral("3,000")},
        {502, QStringLiteral("3,000")},   {503, QStringLiteral("141,000")},
        {512, QStringLiteral("3,000")},   {517, QStringLiteral("141,000")}};
    // The statement lines in ascending order, 115, 125, 129, 310, 327, 336 and 337 missing.
    std::vector<int> cisla;
    const std::pair<int, int> rozsahy[] = {
        {101, 114}, {116, 124}, {126, 128}, {130, 133}, {201, 206}, {301, 309}, {311, 326},
        {328, 335}, {338, 343}, {350, 356}, {501, 517}, {520, 521}, {601, 604}};
    for (const auto& [od, po] : rozsahy)
        for (int c = od; c <= po; ++c)
            cisla.push_back(c);
    ASSERT_EQ(cisla.size(), 105u);
    QStringList ocekavane;
    for (const int c : cisla)
        ocekavane << QString::number(c) + u'\t' +
                         (nenulove.contains(c) ? nenulove.at(c) : QStringLiteral("0"));
    EXPECT_EQ(radky.mid(4), ocekavane << QString());
}
