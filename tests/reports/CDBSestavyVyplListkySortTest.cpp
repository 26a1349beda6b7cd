// The sort text of the pay slips' saved query, run by SQLite over the lines of three slips.

#include "SestavyFirmyFixture.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class VyplListkySortTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // A slip: its header line (division and department 30 wide, the cost centre), its name
    // line and two printed lines.
    void listek(qint32 pracovnik, const char* divize, const char* utvar, const char* stredisko,
                const char* jmeno)
    {
        const QString hlavicka = QString::fromUtf8(divize).leftJustified(30) + QLatin1Char('\n') +
                                 QString::fromUtf8(utvar).leftJustified(30) + QLatin1Char('\n') +
                                 QString::fromUtf8(stredisko) + QStringLiteral("\n\n");
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 0, 1, hlavicka);
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 0, 2, QString::fromUtf8(jmeno));
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 1, 5, QStringLiteral("Mzda"));
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 2, 5,
                                                         QStringLiteral("K výplatě"));
    }

    // The employees in the order of the saved query's rows sorted by the mode's text.
    std::vector<qint32> poradi(quint8 trideni)
    {
        CDaoSestVyplListkySort rs(m_sestavy.GetDatabase());
        // The sort holds expressions, which a recordset's sort order does not take: it goes
        // into the statement.
        rs.OpenSQL(CDaoSqlText(QStringLiteral("SELECT * FROM [VSEST_VYPL_LISTKY_SORT] WHERE ") +
                               m_sestavy.GetUzivFiltr() + QStringLiteral(" ORDER BY ") +
                               CDBSestavyVyplListky(m_sestavy).FormatVyplListkySort(trideni)));
        std::vector<qint32> vysledek;
        std::vector<int> radky;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (vysledek.empty() || vysledek.back() != rs.m_pracovnik_id)
                vysledek.push_back(rs.m_pracovnik_id);
            if (rs.m_pracovnik_id == 11)
                radky.push_back(rs.m_radek * 10 + rs.m_typ);
        }
        // Within a slip its lines by row, then kind.
        EXPECT_EQ(radky, (std::vector<int>{1, 2, 15, 25})) << int(trideni);
        return vysledek;
    }

    // Both reads of a whole run, in lines of their own and in one block, give this print order
    // and these groups, and these sizes where given.
    void ocekavatPoradi(const std::vector<qint32>& poradi, const std::vector<QString>& skupiny,
                        const std::vector<std::pair<int, int>>* velikosti = nullptr)
    {
        std::vector<qint32> p;
        std::vector<std::pair<int, int>> v;
        std::vector<QString> s;
        std::map<qint32, std::vector<CDBSestavyVyplListky::VyplListekRadek>> radky;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(p, v, s, 1, 0, &radky);
        CDBSestavyVyplListky::VyplListkyCteni blok;
        std::vector<qint32> pBloku;
        std::vector<std::pair<int, int>> vBloku;
        std::vector<QString> sBloku;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(pBloku, vBloku, sBloku, 1, blok);
        const auto overit = [&](const char* cteni, const std::vector<qint32>& pp,
                                const std::vector<std::pair<int, int>>& vv,
                                const std::vector<QString>& ss) {
            EXPECT_EQ(pp, poradi) << cteni;
            EXPECT_EQ(ss, skupiny) << cteni;
            if (velikosti) {
                EXPECT_EQ(vv, *velikosti) << cteni;
            }
        };
        overit("lines", p, v, s);
        overit("block", pBloku, vBloku, sBloku);
    }

    CDBSestavy m_sestavy;
};

} // namespace

TEST_F(VyplListkySortTest, EachModeSortsByItsPartsOfTheHeaderLineAndTheName)
{
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    listek(11, "Divize 2", "Údržba", "S1", "Adam Petr");
    listek(12, "Divize 1", "Sklad", "S2", "Zeman Jan");
    listek(13, "Divize 3", "Sklad", "S3", "Bílý Karel");
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    struct Pripad
    {
        quint8 trideni;
        std::vector<qint32> poradi;
    };
    // Departments Sklad (12 and 13) before Údržba in SQLite's order of the UTF-8 bytes, the
    // tie broken by the name (mode 0) or the cost centre (mode 3); cost centres S1 < S2 < S3;
    // divisions 1 < 2 < 3; names Adam < Bílý < Zeman.
    const Pripad pripady[] = {
        {0, {13, 12, 11}}, {1, {11, 13, 12}}, {2, {11, 12, 13}}, {3, {12, 13, 11}},
        {4, {12, 11, 13}}, {5, {13, 12, 11}}, {6, {11, 12, 13}}, {9, {13, 12, 11}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(poradi(p.trideni), p.poradi) << int(p.trideni);
}

// Each line of the saved query is joined with its slip's name line (type 2) and header line
// (type 1): a slip without either gives no row, a slip with two name lines every line twice.
TEST_F(VyplListkySortTest, ASlipGivesARowPerLineAndPerPairOfItsNameAndHeaderLines)
{
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 0, 2, QStringLiteral("Bez hlavičky"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 1, 5, QStringLiteral("Mzda"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(22, 0, 1, QStringLiteral("Hlavička"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(22, 1, 5, QStringLiteral("Mzda"));
    // 23: the header, two name lines and one printed line: 4 lines x 2 name lines x 1 header.
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(23, 0, 1, QStringLiteral("Hlavička"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(23, 0, 2, QStringLiteral("Dvořák"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(23, 1, 2, QStringLiteral("Dvořáková"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(23, 2, 5, QStringLiteral("Mzda"));
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();

    CDaoSestVyplListkySort rs(m_sestavy.GetDatabase());
    rs.m_strFilter = CDaoSqlText(m_sestavy.GetUzivFiltr());
    rs.Open();
    std::map<qint32, QStringList> radky;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        EXPECT_EQ(rs.m_typ_pr, 2);
        EXPECT_EQ(rs.m_typ_ut, 1);
        radky[rs.m_pracovnik_id]
            << QStringLiteral("%1/%2 %3").arg(rs.m_radek).arg(rs.m_typ).arg(rs.m_text_pr);
    }
    ASSERT_EQ(radky.size(), 1u);
    QStringList listek23 = radky.at(23);
    listek23.sort();
    EXPECT_EQ(listek23,
              (QStringList{"0/1 Dvořák", "0/1 Dvořáková", "0/2 Dvořák", "0/2 Dvořáková",
                           "1/2 Dvořák", "1/2 Dvořáková", "2/5 Dvořák", "2/5 Dvořáková"}));
}

// The print order of the slips (two reads, keys sorted in memory): keys compared without
// regard to case with the employee id as the last element, the name text giving as many lines
// as it has line feeds, the span of the numbered lines, no slip without a name line.
TEST_F(VyplListkySortTest, ThePrintOrderComparesTheKeysWithoutCaseAndCountsTheNumberedLines)
{
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    const QString hlavicka = QStringLiteral("Divize").leftJustified(30) + QLatin1Char('\n') +
                             QStringLiteral("Dílna").leftJustified(30) + QStringLiteral("\nS1\n\n");
    const auto jmeno = [&](qint32 pracovnik, const QString& text) {
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 0, 1, hlavicka);
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 0, 2, text);
    };
    // 9 and 10 differ in the case of the name alone: their ids decide, as texts ("10" first),
    // though 9's capital letter would come first by the character codes.
    jmeno(9, QStringLiteral("Novák\n5\n"));
    jmeno(10, QStringLiteral("novák\n5\n"));
    // 15's name text has one line feed, so only "Bednář" enters its key; 16 gives "Bednář" and
    // "A", so 15's id meets 16's "A", and digits come before letters.
    jmeno(15, QStringLiteral("Bednář\nZ"));
    jmeno(16, QStringLiteral("Bednář\nA\n"));
    // Empty lines of the name text enter the key as empty texts, which come before any other:
    // 17 gives "Bednář", "" and "A", 18 "Bednář" and "", so that 18's id meets 17's "A".
    jmeno(17, QStringLiteral("Bednář\n\nA\n"));
    jmeno(18, QStringLiteral("Bednář\n\n"));
    // 10 has lines 1 to 40, 9 none but line 0; 12 has a header and a marker but no name.
    for (quint8 radek = 1; radek <= 40; ++radek)
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(10, radek, 5, QStringLiteral("Mzda"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(10, 3, 7, QString());
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(12, 0, 1, hlavicka);
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(12, 4, 7, QString());
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();

    std::vector<qint32> poradi;
    std::vector<std::pair<int, int>> velikosti;
    std::vector<QString> skupiny;
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, 0);
    EXPECT_EQ(poradi, (std::vector<qint32>{18, 17, 15, 16, 10, 9}));
    // 40 - 1 + 1 lines and the marker on row 3; one line without numbered ones.
    ASSERT_EQ(velikosti.size(), 6u);
    EXPECT_EQ(velikosti[4], std::make_pair(40, 3));
    EXPECT_EQ(velikosti[5], std::make_pair(1, 0));
    // Mode 1 groups by the department; mode 2 leads with an empty text.
    EXPECT_EQ(skupiny, (std::vector<QString>(6, QStringLiteral("Dílna"))));
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 2, 0);
    EXPECT_EQ(skupiny, std::vector<QString>(6));
    // Read in one block, every sort code gives the same order, sizes and groups.
    for (quint8 trideni = 1; trideni <= 7; ++trideni) {
        std::map<qint32, std::vector<CDBSestavyVyplListky::VyplListekRadek>> radky;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, trideni, 0,
                                                             &radky);
        CDBSestavyVyplListky::VyplListkyCteni blok;
        std::vector<qint32> poradiBloku;
        std::vector<std::pair<int, int>> velikostiBloku;
        std::vector<QString> skupinyBloku;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradiBloku, velikostiBloku,
                                                             skupinyBloku, trideni, blok);
        EXPECT_EQ(poradiBloku, poradi) << int(trideni);
        EXPECT_EQ(velikostiBloku, velikosti) << int(trideni);
        EXPECT_EQ(skupinyBloku, skupiny) << int(trideni);
        for (const auto& [id, radkyListku] : radky) {
            const auto listek = blok.Listek(id);
            ASSERT_EQ(listek.size(), radkyListku.size()) << id;
            for (std::size_t i = 0; i < listek.size(); ++i)
                EXPECT_TRUE(listek[i].radek == radkyListku[i].radek &&
                            listek[i].typ == radkyListku[i].typ &&
                            listek[i].text == radkyListku[i].text)
                    << id << " " << i;
        }
    }
    // One employee alone.
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, 16);
    EXPECT_EQ(poradi, std::vector<qint32>{16});
}

// The lines handed back with the order come by row and kind whatever order they were stored
// in, lines of the same row and kind in the order stored, a stored empty text as empty; the
// group text comes from the first header line by row, not the first one stored.
TEST_F(VyplListkySortTest, TheSlipsLinesComeByRowAndKindWhateverTheOrderTheyWereStoredIn)
{
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 3, 1, QStringLiteral("D\nZadní\nS\n\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 2, 5, QStringLiteral("b"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(20, 1, 5, QStringLiteral("x"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 1, 5, QStringLiteral("a1"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 0, 2, QStringLiteral("Bureš\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(20, 0, 2, QStringLiteral("Adam\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 4, 12, QString());
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 1, 5, QStringLiteral("a2"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 0, 1, QStringLiteral("D\nPřední\nS\n\n"));
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();

    using Radek = CDBSestavyVyplListky::VyplListekRadek;
    const auto popis = [](const auto& radky) {
        QStringList p;
        for (const auto& r : radky)
            p << QStringLiteral("%1/%2/%3").arg(r.radek).arg(r.typ).arg(r.text);
        return p.join(u'|');
    };
    const QString radky21 = QStringLiteral(
        "0/1/D\nPřední\nS\n\n|0/2/Bureš\n|1/5/a1|1/5/a2|2/5/b|3/1/D\nZadní\nS\n\n|4/12/");
    std::vector<qint32> poradi;
    std::vector<std::pair<int, int>> velikosti;
    std::vector<QString> skupiny;
    std::map<qint32, std::vector<Radek>> radky;
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, 0, &radky);
    // 20 has no header line: its empty department comes before "Přední".
    EXPECT_EQ(poradi, (std::vector<qint32>{20, 21}));
    EXPECT_EQ(skupiny, (std::vector<QString>{QString(), QStringLiteral("Přední")}));
    // Rows 1 to 4 of 21; 20's one numbered line.
    EXPECT_EQ(velikosti, (std::vector<std::pair<int, int>>{{1, 0}, {4, 0}}));
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(popis(radky[20]), QStringLiteral("0/2/Adam\n|1/5/x"));
    EXPECT_EQ(popis(radky[21]), radky21);
    EXPECT_TRUE(radky[21].back().text.isEmpty());
    // Read in one block: the same order, sizes, groups and lines.
    CDBSestavyVyplListky::VyplListkyCteni blok;
    std::vector<qint32> poradiBloku{99};
    std::vector<std::pair<int, int>> velikostiBloku;
    std::vector<QString> skupinyBloku;
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradiBloku, velikostiBloku, skupinyBloku,
                                                         1, blok);
    EXPECT_EQ(poradiBloku, poradi);
    EXPECT_EQ(velikostiBloku, velikosti);
    EXPECT_EQ(skupinyBloku, skupiny);
    EXPECT_EQ(popis(blok.Listek(20)), QStringLiteral("0/2/Adam\n|1/5/x"));
    EXPECT_EQ(popis(blok.Listek(21)), radky21);
    EXPECT_TRUE(blok.Listek(21).back().text.isEmpty());
    EXPECT_TRUE(blok.Listek(22).empty());
    // One employee alone, read through the index, in lines of their own and in one block.
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, 21, &radky);
    EXPECT_EQ(poradi, std::vector<qint32>{21});
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(popis(radky[21]), radky21);
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradiBloku, velikostiBloku, skupinyBloku,
                                                         1, blok, 21);
    EXPECT_EQ(poradiBloku, std::vector<qint32>{21});
    EXPECT_EQ(velikostiBloku, (std::vector<std::pair<int, int>>{{4, 0}}));
    EXPECT_EQ(skupinyBloku, std::vector<QString>{QStringLiteral("Přední")});
    EXPECT_EQ(popis(blok.Listek(21)), radky21);
    EXPECT_TRUE(blok.Listek(20).empty());
}

// Employees stored one after another, but a slip's own lines out of order (by row, or by kind
// within a row): read in one block, each slip's lines still come by row and kind, those of the
// same row and kind as stored.
TEST_F(VyplListkySortTest, ASlipsLinesOutOfOrderAmongSlipsInOrderComeByRowAndKind)
{
    struct Radek
    {
        qint32 pracovnik;
        quint8 radek;
        quint8 typ;
        const char* text;
    };
    const std::vector<Radek> radkyDilny = {{20, 0, 2, "Adam\n"}, {20, 1, 5, "x"},
                                           {21, 2, 5, "b"},      {21, 0, 2, "Bureš\n"},
                                           {21, 1, 5, "a1"},     {21, 1, 5, "a2"}};
    const std::vector<Radek> radkySkladu = {
        {20, 0, 2, "Adam\n"}, {20, 1, 5, "x"}, {21, 0, 2, "Bureš\n"}, {21, 1, 8, "c"},
        {21, 1, 5, "a1"},     {21, 1, 8, "d"}, {21, 2, 5, "b"}};
    const std::pair<const std::vector<Radek>*, const char*> pripady[] = {
        {&radkyDilny, "0/2/Bureš\n|1/5/a1|1/5/a2|2/5/b"},
        {&radkySkladu, "0/2/Bureš\n|1/5/a1|1/8/c|1/8/d|2/5/b"},
    };
    for (const auto& [radky, ocekavane] : pripady) {
        CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
        for (const Radek& r : *radky)
            CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(r.pracovnik, r.radek, r.typ,
                                                             QString::fromUtf8(r.text));
        CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
        CDBSestavyVyplListky::VyplListkyCteni blok;
        std::vector<qint32> poradi;
        std::vector<std::pair<int, int>> velikosti;
        std::vector<QString> skupiny;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, blok);
        EXPECT_EQ(poradi, (std::vector<qint32>{20, 21})) << ocekavane;
        QStringList popis;
        for (const auto& r : blok.Listek(21))
            popis << QStringLiteral("%1/%2/%3").arg(r.radek).arg(r.typ).arg(r.text);
        EXPECT_EQ(popis.join(u'|'), QString::fromUtf8(ocekavane));
        ASSERT_EQ(blok.Listek(20).size(), 2u) << ocekavane;
        EXPECT_EQ(blok.Listek(20)[1].text, QStringLiteral("x"));
    }
}

// Slips alike but for the id are ordered by the id as a text, digit by digit, a shorter one
// first: "100" < "1000" < "2" < "20"; more of them than a short sort takes, ids that begin one
// another, nought and the longest id among them.
TEST_F(VyplListkySortTest, SlipsAlikeButForTheIdComeByTheIdsDigits)
{
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    for (const qint32 pracovnik : {20, 2, 1000, 100}) {
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 0, 1,
                                                         QStringLiteral("D\nDílna\nS\n\n"));
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 0, 2,
                                                         QStringLiteral("Novák Jan\n7\n"));
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    std::vector<qint32> poradi;
    std::vector<std::pair<int, int>> velikosti;
    std::vector<QString> skupiny;
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, 0);
    EXPECT_EQ(poradi, (std::vector<qint32>{100, 1000, 2, 20}));
    for (const qint32 pracovnik : {7, 70, 700, 7000, 70000, 700000, 7000000, 70000000, 700000000, 1,
                                   10, 9, 99, 999, 2147483647, 0}) {
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 0, 1,
                                                         QStringLiteral("D\nDílna\nS\n\n"));
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 0, 2,
                                                         QStringLiteral("Novák Jan\n7\n"));
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, 0);
    EXPECT_EQ(poradi,
              (std::vector<qint32>{0,          1,        10,        100, 1000, 2,     20,
                                   2147483647, 7,        70,        700, 7000, 70000, 700000,
                                   7000000,    70000000, 700000000, 9,   99,   999}));
}

// A key that begins another comes first: 7's id meets 5's name line "7", alike, and 7's key
// ends there, so 7 comes before 5, though 5 is read first.
TEST_F(VyplListkySortTest, AKeyThatBeginsAnotherComesFirst)
{
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    listek(5, "D", "Dílna", "S", "Novák\n7\n");
    listek(7, "D", "Dílna", "S", "Novák\n");
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    std::vector<qint32> poradi;
    std::vector<std::pair<int, int>> velikosti;
    std::vector<QString> skupiny;
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, 0);
    EXPECT_EQ(poradi, (std::vector<qint32>{7, 5}));
}

// More slips than a short sort takes, their departments and names alike but for case: alike
// texts keep their slips together and the next part decides, the name and then the id (as a
// text), in both reads; each slip keeps its own department's text as its group. With fourteen
// more lines of the name text, each of them the slip's id of four digits, the slips' places
// no longer fit in one number: those lines decide before the id, as numbers.
TEST_F(VyplListkySortTest, TextsAlikeButForCaseSortAsOneAndTheNextPartDecides)
{
    // The department and the name of the slips of 1 to 20.
    const std::pair<const char*, const char*> listky[] = {
        {"Sklad", "Zeman"},  {"sklad", "Adam"},   {"SKLAD", "Bureš"}, {"Údržba", "Adam"},
        {"Dílna", "Zeman"},  {"dílna", "ADAM"},   {"Sklad", "ADAM"},  {"sklad", "Dvořák"},
        {"Údržba", "ADAM"},  {"Dílna", "Bureš"},  {"SKLAD", "Adam"},  {"dílna", "Dvořák"},
        {"Sklad", "Bureš"},  {"údržba", "Zeman"}, {"sklad", "Zeman"}, {"Dílna", "Adam"},
        {"SKLAD", "Dvořák"}, {"Údržba", "Bureš"}, {"Sklad", "Adam"},  {"dílna", "Zeman"},
    };
    // Dílna, Sklad, Údržba; in each Adam, Bureš, Dvořák, Zeman; then "11" < "19" < "2" < "7",
    // or with the longer names 2 < 7 < 11 < 19.
    const std::vector<qint32> kratka{16, 6, 10, 12, 20, 5,  11, 19, 2,  7,
                                     13, 3, 17, 8,  1,  15, 4,  9,  18, 14};
    const std::vector<qint32> dlouha{6, 16, 10, 12, 5, 20, 2, 7, 11, 19,
                                     3, 13, 8,  17, 1, 15, 4, 9, 18, 14};
    for (const bool dlouhe : {false, true}) {
        CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
        std::map<qint32, QString> utvary;
        qint32 pracovnik = 0;
        for (const auto& [utvar, prijmeni] : listky) {
            ++pracovnik;
            QString jmeno = QString::fromUtf8(prijmeni) + QLatin1Char('\n');
            if (dlouhe)
                jmeno +=
                    QStringLiteral("%1\n").arg(pracovnik, 4, 10, QLatin1Char('0')).repeated(14);
            listek(pracovnik, "D", utvar, "S", jmeno.toUtf8().constData());
            utvary[pracovnik] = QString::fromUtf8(utvar);
        }
        CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
        const std::vector<qint32>& ocekavane = dlouhe ? dlouha : kratka;
        std::vector<QString> skupinyOcekavane;
        for (const qint32 p : ocekavane)
            skupinyOcekavane.push_back(utvary[p]);
        std::vector<qint32> poradi;
        std::vector<std::pair<int, int>> velikosti;
        std::vector<QString> skupiny;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, 0);
        EXPECT_EQ(poradi, ocekavane) << dlouhe;
        EXPECT_EQ(skupiny, skupinyOcekavane) << dlouhe;
        CDBSestavyVyplListky::VyplListkyCteni blok;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, blok);
        EXPECT_EQ(poradi, ocekavane) << dlouhe;
        EXPECT_EQ(skupiny, skupinyOcekavane) << dlouhe;
    }
}

// Read in one block, the texts of SQLite's UTF-8 are decoded many at a time: whatever lies
// around them, each line comes back as Qt reads it alone (as stored, but for a leading
// byte-order mark), a text that is not UTF-8 (left by another program) too, in the first
// batch and in a later one alike.
TEST_F(VyplListkySortTest, TextsReadManyAtATimeComeBackAsStored)
{
    // Stored and read back: a leading byte-order mark is dropped, as Qt drops it reading a text.
    const std::pair<QString, QString> zvlastni[] = {
        {QStringLiteral("\uFEFFúvod"), QStringLiteral("úvod")},
        {QStringLiteral("x\uFEFFy"), QStringLiteral("x\uFEFFy")},
        {QString::fromUtf16(u"a\0b", 3), QString::fromUtf16(u"a\0b", 3)},
        {QStringLiteral("\U0001F600 úsměv"), QStringLiteral("\U0001F600 úsměv")},
        {QString(240, u'ř'), QString(240, u'ř')},
        {QStringLiteral("\t\n\n"), QStringLiteral("\t\n\n")},
    };
    // Bytes that are no UTF-8: a cut form, an overlong one, a lone continuation, a surrogate.
    const QByteArray nePlatne[] = {"C328", "E282", "C0AF41", "80BF", "EDA080"};
    constexpr qint32 kNePlatne = 1504;
    std::map<qint32, std::vector<QString>> ocekavane;
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    // Some 60 bytes of texts a slip, 180 kB: the texts of a thousand slips and more to a batch
    // of 64 kB, three batches. The texts that are not read whole at once lie in the second.
    for (qint32 p = 1; p <= 3000; ++p) {
        const QString jmeno = QStringLiteral("Příjmení Jméno %1\n%1\n").arg(p);
        const QString mzda = QStringLiteral("Mzda měsíční\n\n22\n20 000 Kč");
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(p, 0, 2, jmeno);
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(p, 1, 5, mzda);
        ocekavane[p] = {jmeno, mzda};
        if (p % 500 == 3) {
            for (const auto& [text, precteny] : zvlastni) {
                CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(p, 2, 5, text);
                ocekavane[p].push_back(precteny);
            }
        }
        // The replacement character itself.
        if (p == 1750) {
            CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(p, 2, 5, QStringLiteral("a\uFFFDb"));
            ocekavane[p].push_back(QStringLiteral("a\uFFFDb"));
        }
        if (p == kNePlatne) {
            for (int i = 0; i < int(std::size(nePlatne)); ++i)
                CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(p, quint8(3 + i), 5,
                                                                 QStringLiteral("?"));
        }
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    for (int i = 0; i < int(std::size(nePlatne)); ++i) {
        CDaoSqlText uprava(QStringLiteral("UPDATE ZSEST_VYPL_LISTKY SET text = CAST(X'%1' AS "
                                          "TEXT) WHERE pracovnik_id = %2 AND radek = %3")
                               .arg(QString::fromLatin1(nePlatne[i]))
                               .arg(kNePlatne)
                               .arg(3 + i));
        m_data.RunSQL(uprava);
        ocekavane[kNePlatne].push_back(QString::fromUtf8(QByteArray::fromHex(nePlatne[i])));
    }
    CDBSestavyVyplListky::VyplListkyCteni blok;
    std::vector<qint32> poradi;
    std::vector<std::pair<int, int>> velikosti;
    std::vector<QString> skupiny;
    CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, blok);
    EXPECT_EQ(poradi.size(), 3000u);
    for (const auto& [p, texty] : ocekavane) {
        const auto listek = blok.Listek(p);
        ASSERT_EQ(listek.size(), texty.size()) << p;
        for (std::size_t i = 0; i < texty.size(); ++i)
            EXPECT_EQ(listek[i].text.toString(), texty[i]) << p << " " << i;
    }
}

// Read in one block, each form of UTF-8 alone in its read comes back as Qt reads the text
// alone: the forms of one to three bytes below the noncharacters and every other form, valid or
// broken, alike. The form stands in the slip's one text five times, after plain ASCII of 13 to 17
// bytes (across a block of sixteen) each time, so that a character lost or moved does not take
// a text's end with it.
TEST_F(VyplListkySortTest, EachFormOfUtf8ComesBackAsQtReadsTheTextAlone)
{
    const char* const formy[] = {
        // The smallest and the largest of two and three bytes, letters, the last before U+FDD0.
        "C280", "DFBF", "C3A1", "C5A1", "E0A080", "E282AC", "ED9FBF", "EE8080", "EFB78F",
        // Noncharacters, the byte-order mark, the replacement character, four bytes.
        "EFB790", "EFBBBF", "EFBFBD", "EFBFBE", "EFBFBF", "F09F9880", "F48FBFBF",
        // Overlong, a surrogate, cut, a lone continuation, bytes that UTF-8 does not have.
        "C0AF", "C1BF", "E080AF", "EDA080", "E282", "C3", "80", "F8888080", "FF", "F4908080"};
    for (const char* forma : formy) {
        // The long text first; then short ones, the form after 0 to 15 bytes of plain ASCII and
        // before 7 to 0 more, so that it falls at each place of the eight bytes read at a time
        // towards a text's end, or before 0 to 3 more, so that it meets the plain ASCII read a
        // byte at a time in a text's last bytes.
        std::vector<QByteArray> texty;
        texty.emplace_back();
        for (int i = 13; i <= 17; ++i)
            texty.back() += QByteArray(i, 'a') + QByteArray::fromHex(forma) + QByteArray("b č\n");
        for (int i = 0; i < 16; ++i) {
            for (const int dal : {7 - i % 8, i % 4})
                texty.push_back(QByteArray(i, 'a') + QByteArray::fromHex(forma) +
                                QByteArray(dal, 'b'));
        }
        CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1, 0, 2, QStringLiteral("?"));
        for (int i = 1; i < int(texty.size()); ++i)
            CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1, quint8(i), 5, QStringLiteral("?"));
        CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
        for (int i = 0; i < int(texty.size()); ++i) {
            CDaoSqlText uprava(QStringLiteral("UPDATE ZSEST_VYPL_LISTKY SET text = CAST(X'%1' AS "
                                              "TEXT) WHERE pracovnik_id = 1 AND radek = %2")
                                   .arg(QString::fromLatin1(texty[std::size_t(i)].toHex()))
                                   .arg(i));
            m_data.RunSQL(uprava);
        }
        CDBSestavyVyplListky::VyplListkyCteni blok;
        std::vector<qint32> poradi;
        std::vector<std::pair<int, int>> velikosti;
        std::vector<QString> skupiny;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, blok);
        const auto listek = blok.Listek(1);
        ASSERT_EQ(listek.size(), texty.size()) << forma;
        for (std::size_t i = 0; i < texty.size(); ++i)
            EXPECT_EQ(listek[i].text.toString(), QString::fromUtf8(texty[i])) << forma << " " << i;
    }
}

// A whole run reads the lines of its own firm and report user alone, whatever else the store
// holds: another user's lines (a user numbered below the run's or above it), lines of another
// firm (below or above), and values that no user writes, left by another program: no firm, no
// user, a fraction, a text. Without any of them every line is the run's, and all are read.
TEST_F(VyplListkySortTest, AWholeRunReadsItsOwnFirmAndUsersLinesAlone)
{
    struct Pripad
    {
        // The user who writes the other lines (0: none), and how another program changes them.
        qint32 uzivatel;
        const char* zmena;
    };
    const Pripad pripady[] = {
        {0, nullptr},
        {8, nullptr},
        {6, nullptr},
        {8, "firma_id=2, uzivatel_id=7"},
        {8, "firma_id=0, uzivatel_id=7"},
        {8, "firma_id=NULL, uzivatel_id=7"},
        {8, "uzivatel_id=NULL"},
        {8, "uzivatel_id=7.5"},
        {8, "uzivatel_id='x'"},
    };
    const auto vBehu = [&](qint32 uzivatel) {
        prihlasitUzivatele(uzivatel);
        m_sestavy.RefreshFiltry();
    };
    for (const Pripad& p : pripady) {
        const std::string nazev = std::to_string(p.uzivatel) + " " + (p.zmena ? p.zmena : "");
        // The last case's lines, the other ones too.
        CDaoSqlText smazat("DELETE FROM ZSEST_VYPL_LISTKY WHERE pracovnik_id IN (20, 21, 30)");
        m_data.RunSQL(smazat);
        CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
        listek(20, "Divize", "Sklad", "S1", "Adam\n");
        listek(21, "Divize", "Dílna", "S1", "Bureš\n");
        CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
        if (p.uzivatel != 0) {
            // Another user's slips: one for the run's employee 20, one for an employee of their
            // own.
            vBehu(p.uzivatel);
            CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
            listek(20, "Cizí", "Cizí", "S9", "Cizí\n");
            listek(30, "Cizí", "Cizí", "S9", "Cizí\n");
            CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
            vBehu(7);
            if (p.zmena) {
                CDaoSqlText zmena(
                    QStringLiteral("UPDATE ZSEST_VYPL_LISTKY SET %1 WHERE uzivatel_id=%2")
                        .arg(QLatin1String(p.zmena))
                        .arg(p.uzivatel));
                m_data.RunSQL(zmena);
            }
        }
        std::vector<qint32> poradi;
        std::vector<std::pair<int, int>> velikosti;
        std::vector<QString> skupiny;
        std::map<qint32, std::vector<CDBSestavyVyplListky::VyplListekRadek>> radky;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, 0,
                                                             &radky);
        // Dílna before Sklad.
        EXPECT_EQ(poradi, (std::vector<qint32>{21, 20})) << nazev;
        ASSERT_EQ(radky.size(), 2u) << nazev;
        ASSERT_EQ(radky[20].size(), 4u) << nazev;
        EXPECT_EQ(radky[20][1].text, QStringLiteral("Adam\n")) << nazev;
        CDBSestavyVyplListky::VyplListkyCteni blok;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, blok);
        EXPECT_EQ(poradi, (std::vector<qint32>{21, 20})) << nazev;
        ASSERT_EQ(blok.Listek(20).size(), 4u) << nazev;
        EXPECT_EQ(blok.Listek(20)[1].text, QStringLiteral("Adam\n")) << nazev;
        EXPECT_EQ(blok.Listek(21).size(), 4u) << nazev;
        EXPECT_TRUE(blok.Listek(30).empty()) << nazev;
    }
}

// The order takes from a slip its first header line with a text, its first name line and its
// first end-of-header row other than row 0, wherever they lie among its lines: an empty header
// line and an end-of-header line in row 0 before them, the name line after the header's end, an
// end-of-header line in row 0 after the header line and the name line.
TEST_F(VyplListkySortTest, TheOrderFindsTheHeaderTextNameAndHeadersEndWhereverTheyLie)
{
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(31, 0, 1, QString());
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(31, 0, 7, QString());
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(31, 1, 2, QStringLiteral("Bureš\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(31, 2, 7, QString());
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(31, 3, 1, QStringLiteral("D\nZadní\nS\n\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(31, 4, 5, QStringLiteral("x"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(32, 0, 1, QStringLiteral("D\nPřední\nS\n\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(32, 1, 7, QString());
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(32, 2, 2, QStringLiteral("Adam\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(32, 3, 5, QStringLiteral("y"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(33, 0, 1, QStringLiteral("D\nDílna\nS\n\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(33, 0, 2, QStringLiteral("Cyril\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(33, 0, 7, QString());
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(33, 1, 5, QStringLiteral("z"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(33, 2, 7, QString());
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    // Dílna, Přední, Zadní; 33 spans rows 1 to 2 and its header ends in row 2, 32 spans rows 1
    // to 3 and its header ends in row 1, 31 spans rows 1 to 4 and its header ends in row 2.
    const std::vector<qint32> poradi{33, 32, 31};
    const std::vector<std::pair<int, int>> velikosti{{2, 2}, {3, 1}, {4, 2}};
    const std::vector<QString> skupiny{QStringLiteral("Dílna"), QStringLiteral("Přední"),
                                       QStringLiteral("Zadní")};
    ocekavatPoradi(poradi, skupiny, &velikosti);
}

// Slips one after another whose departments differ in their last characters alone are ordered
// by their own departments, not the one before's; a group text ends at a tab.
TEST_F(VyplListkySortTest, DepartmentsThatDifferLateAreTheirOwnAndAGroupEndsAtATab)
{
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    listek(41, "Divize", "Sklad 1", "S1", "Zeman\n");
    listek(42, "Divize", "Sklad 2", "S1", "Adam\n");
    listek(43, "Divize", "Sklad 1\tnoc", "S1", "Bílý\n");
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    // Sklad 1 before the longer Sklad 1 and its night shift, both before Sklad 2: the names do
    // not decide.
    const std::vector<qint32> poradi{41, 43, 42};
    const std::vector<QString> skupiny{QStringLiteral("Sklad 1"), QStringLiteral("Sklad 1"),
                                       QStringLiteral("Sklad 2")};
    ocekavatPoradi(poradi, skupiny);
}
