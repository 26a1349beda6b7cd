// The overview of the settlement of financial means (data code 99) over a firm whose March 2010
// the program computed: Novák 20 000 and Bartoš 30 000 of monthly salary (1000), neither with
// a cost assignment, so both in the one column of the empty cost centre. The computed items
// hold whole crowns.
//
// By hand: the salary 1000 feeds its own code, its hundred H(1000, k) = 201000 + k and the wage
// costs C(1000, k) = 100000 + 10000 k + 1000, current (k 0) and total (k 2), and the cost of
// wages with compensations H(8000, 7) = 208007: 20 000 + 30 000 = 50 000 each; nothing of the
// past periods (k 1). The amounts to pay out (20 000 - 1 300 - 900 - 1 950 = 15 850 and
// 30 000 - 1 950 - 1 350 - 3 960 = 22 740) are paid in cash.

#include "reports/CBoZdrojPrehVyuctFin.h"

#include "SestavyFirmyFixture.h"
#include "VyplatniceFixture.h"
#include "bench/BenchSqlite.h"
#include "common/DatumInline.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestPrehVyuctFin.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavyPrehVyuctFin.h"
#include "support/RozvrzeniFormulare.h"
#include "support/ZaznamZruseni.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr quint16 kLstFin = 99;

class CBoZdrojPrehVyuctFinTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        // The amount to pay out as the catalogue defines it (SRAZKY_VYPLATA).
        definuj(5099, 90, 0, CAoObdobi(3, 2010));
        zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Bartoš", "Petr", "5", 30000});
    }

    // The rows of a query, one text per row with its columns joined by "|" (as many as the
    // SELECT names).
    QStringList dotaz(const QString& sql)
    {
        const int sloupcu = int(sql.section(QStringLiteral(" FROM "), 0, 0).count(u',')) + 1;
        CDaoODBCRecordset rs(&m_data.GetDatabase());
        rs.OpenSQL(CDaoSqlText(sql));
        QStringList radky;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList sloupce;
            for (int i = 0; i < sloupcu; ++i)
                sloupce << rs.GetFieldValue(i).toString();
            radky << sloupce.join(u'|');
        }
        return radky;
    }

    QString celkem(qint32 kod)
    {
        const QStringList r = dotaz(QStringLiteral("SELECT hodnota_numb FROM VSEST_CELKVYUCTFIN "
                                                   "WHERE kod_data=99 AND kod=%1")
                                        .arg(kod));
        return r.join(u',');
    }
};

} // namespace

// Novák's health item of March carries the corrections the clerk entered: +150 of his own
// premium (`sazba`) and -40 of the employer's (`pocdal`). By hand (2010): his premium 4.5 % of
// 20 000 = 900 + 150 = 1 050, Bartoš's 1 350, row 19 2 400; the employer's 9 %: 1 800 - 40 +
// 2 700 = 4 460 in row 25; the corrections in rows 22 (150) and 28 (-40) with their totals 24
// and 30, nothing of past months (23, 29); the premium of row 31 2 400 + 4 460 = 6 860. The
// health table of the first insurer is numbered 20000 + row.
TEST_F(CBoZdrojPrehVyuctFinTest, TheHealthPremiumsCorrectionsHaveTheirOwnRows)
{
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(*m_ids.begin()), 0);
    ASSERT_EQ(s.m_pracovnik.prijmeni, QStringLiteral("Novák"));
    for (CBoMzdaS& p : s.GetPracMes()->FindPomer(1)->m_vysledky) {
        if (p.kod == 3025) {
            p.sazba = 150;
            p.pocdal = -40;
        }
    }
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    definice(kLstFin, CBoZdrojPrehVyuctFin::kKodData);
    spustit({kLstFin});
    const std::pair<qint32, const char*> radky[] = {
        {20019, "2400"}, {20022, "150"}, {20023, ""},    {20024, "150"}, {20025, "4460"},
        {20028, "-40"},  {20029, ""},    {20030, "-40"}, {20031, "6860"}};
    for (const auto& [kod, hodnota] : radky)
        EXPECT_EQ(celkem(kod), QLatin1String(hodnota)) << kod;
}

// Novák's March as stored holds three increases of his health-insurance base: the top-up to
// the minimum base 3027 of 1 500 (its units), the health part 300 (`pocdal`) of an employer's
// taxable contribution 3000, and unpaid leave (method 76) whose 1 200 (`sazba`) the employee
// pays alone (0x400). Each goes to its own row 320000 + code, and the section's rows
// C(k, 0) = 100000 + k (current) and C(k, 2) = 120000 + k (total): 3900 all 3 000, 3901 the
// shared 1 800, 3902 the employee's 1 200, 3903 nothing.
TEST_F(CBoZdrojPrehVyuctFinTest, TheIncreasesOfTheHealthBaseHaveTheirSection)
{
    definuj(2010, 76, 0, CAoObdobi(3, 2010));
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(*m_ids.begin()), 0);
    CBoPomerMes& pomer = *s.GetPracMes()->FindPomer(1);
    pomer.AddPolozka(CBoMzdaS(0, 0, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3027, 1));
    pomer.AddPolozka(CBoMzdaS(0, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3000, 1));
    CBoNeprS volno;
    volno.kod = 2010;
    volno.cislo = 1;
    volno.sazba = 1200;
    volno.informace = 0x0400;
    volno.zacatek = InitDatum(2010, 3, 1);
    volno.konec = InitDatum(2010, 3, 1);
    pomer.AddNeprit(volno);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    definice(kLstFin, CBoZdrojPrehVyuctFin::kKodData);
    spustit({kLstFin});
    const std::pair<qint32, const char*> radky[] = {
        {323027, "1500"}, {323000, "300"},  {322010, "1200"}, {103900, "3000"},
        {123900, "3000"}, {123901, "1800"}, {123902, "1200"}, {123903, ""}};
    for (const auto& [kod, hodnota] : radky)
        EXPECT_EQ(celkem(kod), QLatin1String(hodnota)) << kod;
}

TEST_F(CBoZdrojPrehVyuctFinTest, TheRunWritesValuesColumnsAndTheCostGroupRows)
{
    definice(kLstFin, CBoZdrojPrehVyuctFin::kKodData);
    spustit({kLstFin});
    // The sums per value key over both employees, and per column.
    for (const qint32 kod : {1000, 201000, 201002, 101000, 121000, 208007})
        EXPECT_EQ(celkem(kod), QStringLiteral("50000")) << kod;
    EXPECT_EQ(celkem(201001), QString());
    // The employee-level payouts in cash (method of 5099, channel 0): the net pay 15 850 +
    // 22 740 = 38 590 under its code, the payouts' total C(5099, 9) and their cash row
    // C(5099, 4).
    for (const qint32 kod : {5099, 195099, 145099})
        EXPECT_EQ(celkem(kod), QStringLiteral("38590")) << kod;
    EXPECT_EQ(celkem(165099), QString());
    // The social figures of the office (its running number 0: the employees have none
    // assigned, O(0, k) = 10000 + k): countable income and base 20 000 + 30 000 = 50 000, the
    // employees' 6.5 % 1 300 + 1 950 = 3 250, the employer's 25 % 5 000 + 7 500 = 12 500, and
    // both premiums 15 750.
    const std::pair<qint32, const char*> socialni[] = {
        {10001, "50000"}, {10002, ""},      {10003, "50000"}, {10010, "50000"},
        {10019, "3250"},  {10025, "12500"}, {10027, "12500"}, {10033, "15750"}};
    for (const auto& [kod, hodnota] : socialni)
        EXPECT_EQ(celkem(kod), QLatin1String(hodnota)) << kod;
    // The insurance totals O(0, 80 + k): both premiums 15 750 as the premium, after the
    // discount (none), to pay over and paid; no pension savings in 2010.
    for (const qint32 kod : {10081, 10086, 10092, 10093})
        EXPECT_EQ(celkem(kod), QStringLiteral("15750")) << kod;
    for (const qint32 kod : {10041, 10059, 10083, 10084})
        EXPECT_EQ(celkem(kod), QString()) << kod;
    // The health figures of the insurer (running number 0, 20000 + k): countable income and
    // base 50 000, the employees' 4.5 % 900 + 1 350 = 2 250, the employer's 9 % 1 800 + 2 700
    // = 4 500, the premium 13.5 % 6 750.
    const std::pair<qint32, const char*> zdravotni[] = {
        {20001, "50000"}, {20010, "50000"}, {20019, "2250"}, {20025, "4500"},
        {20031, "6750"},  {20033, "6750"},  {20002, ""},     {20013, ""}};
    for (const auto& [kod, hodnota] : zdravotni)
        EXPECT_EQ(celkem(kod), QLatin1String(hodnota)) << kod;
    // The advance tax of the firm's office (no office given, running number 0): 15 % of the
    // super-gross wages 26 800 + 40 200 = 4 020 + 6 030 = 10 050, the relief 2 x 2 070, after
    // it 1 950 + 3 960 = 5 910, paid over.
    const std::pair<qint32, const char*> dane[] = {{30001, "10050"}, {30002, "-4140"},
                                                   {30003, "5910"},  {30024, "5910"},
                                                   {30025, ""},      {30051, ""}};
    for (const auto& [kod, hodnota] : dane)
        EXPECT_EQ(celkem(kod), QLatin1String(hodnota)) << kod;
    EXPECT_EQ(dotaz(QStringLiteral("SELECT skupina, hodnota_numb FROM VSEST_HODNVYUCTFIN WHERE "
                                   "kod_data=99 AND kod=1000")),
              QStringList{QStringLiteral("0|50000")});
    // Each employee's value row of March 2010 (period key 1003).
    EXPECT_EQ(dotaz(QStringLiteral("SELECT mesic, hodnota_numb FROM ZSEST_PREHVYUCTFIN WHERE "
                                   "kod_data=99 AND kod=1000 AND pracovnik_id<>0 ORDER BY "
                                   "hodnota_numb")),
              (QStringList{QStringLiteral("1003|20000"), QStringLiteral("1003|30000")}));
    // One level of cost centres, and its one column: the empty key, not assigned.
    EXPECT_EQ(dotaz(QStringLiteral("SELECT poradi, kod, popis_text FROM ZSEST_PREHVYUCTFIN WHERE "
                                   "kod_data=99 AND format_rad=200")),
              QStringList{QStringLiteral("0|103|Střediska")});
    EXPECT_EQ(dotaz(QStringLiteral("SELECT poradi, kod, skupina, hodnota_text FROM "
                                   "ZSEST_PREHVYUCTFIN WHERE kod_data=99 AND hodnota_text<>''")),
              QStringList{QStringLiteral("0|103|0|<nezadáno>")});
    // The row table: the wage-cost group with the salary's component row and its month row,
    // the group's total of wage costs, and the spacer before the cost of wages with
    // compensations, whose total is shown only after a compensation line; the sickness block
    // of the office, whose totals of income and base and of the employees' premium stay
    // hidden without a past line, the office's insurance totals and the insurer's block, the
    // advance-tax block with the lines shown always (its overpayments only after an
    // overpayment line) and the withholding-tax block; then the payouts:
    // the component's row, the cash route and the total, shown since the route was.
    const QStringList radky =
        dotaz(QStringLiteral("SELECT poradi, kod, format_hod, format_rad, popis_text FROM "
                             "ZSEST_PREHVYUCTFIN WHERE kod_data=99 AND pracovnik_id=0 AND "
                             "format_rad<>0 AND format_rad<>200 ORDER BY poradi"));
    const QString zkratka = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetZkratka(kPlat);
    const QString payout = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetZkratka(5099);
    EXPECT_EQ(radky, (QStringList{QStringLiteral("0|901|0|1|Mzdové náklady"),
                                  QStringLiteral("1|10|100|100|"),
                                  QStringLiteral("2|1000|2|3|") + zkratka,
                                  QStringLiteral("3|10|100|100|"),
                                  QStringLiteral("4|201000|2|4|Měsíční mzda celkem v měs."),
                                  QStringLiteral("5|10|100|100|"),
                                  QStringLiteral("6|11|100|100|"),
                                  QStringLiteral("7|10|100|100|"),
                                  QStringLiteral("8|101000|2|4|Mzdové náklady celkem v měs."),
                                  QStringLiteral("9|11|100|100|"),
                                  QStringLiteral("10|10|100|100|"),
                                  QStringLiteral("11|10000|0|1|Nemocenské poj. - <nezadáno>"),
                                  QStringLiteral("12|10|100|100|"),
                                  QStringLiteral("13|10001|2|2|Započitatelný příjem"),
                                  QStringLiteral("14|10010|2|2|Vyměřovací základ"),
                                  QStringLiteral("15|10|100|100|"),
                                  QStringLiteral("16|10019|2|2|Pojistné za pracovníky"),
                                  QStringLiteral("17|10027|2|2|Pojistné zaměst; celkem"),
                                  QStringLiteral("18|10|100|100|"),
                                  QStringLiteral("19|10033|2|2|Nemocenské poj.; celkem"),
                                  QStringLiteral("20|10|100|100|"),
                                  QStringLiteral("21|10000|0|1|Celkem poj. - <nezadáno>"),
                                  QStringLiteral("22|10|100|100|"),
                                  QStringLiteral("23|10081|2|2|Pojistné celkem"),
                                  QStringLiteral("24|10086|2|2|Pojistné po slevě"),
                                  QStringLiteral("25|10|100|100|"),
                                  QStringLiteral("26|10092|2|2|Odvod pojistného celkem"),
                                  QStringLiteral("27|10093|2|2|Platba pojistného celkem"),
                                  QStringLiteral("28|10|100|100|"),
                                  QStringLiteral("29|11|100|100|"),
                                  QStringLiteral("30|20000|0|1|Zdravotní poj. - <nezadáno>"),
                                  QStringLiteral("31|10|100|100|"),
                                  QStringLiteral("32|20001|2|2|Započitatelný příjem"),
                                  QStringLiteral("33|20010|2|2|Vyměřovací základ"),
                                  QStringLiteral("34|10|100|100|"),
                                  QStringLiteral("35|20019|2|2|Pojistné za pracovníky"),
                                  QStringLiteral("36|20025|2|2|Pojistné za zaměst/tele"),
                                  QStringLiteral("37|10|100|100|"),
                                  QStringLiteral("38|20031|2|2|Zdravotní pojistné"),
                                  QStringLiteral("39|10|100|100|"),
                                  QStringLiteral("40|11|100|100|"),
                                  QStringLiteral("41|30000|0|1|Daň zálohová - <nezadáno>"),
                                  QStringLiteral("42|10|100|100|"),
                                  QStringLiteral("43|30001|2|2|Daň zálohová"),
                                  QStringLiteral("44|30002|2|2|Měs.sleva na dani(sníž.)"),
                                  QStringLiteral("45|30003|2|2|Zál.daně/po slevě(sníž.)"),
                                  QStringLiteral("46|30004|2|2|Měs.sleva na dani(zvýh.)"),
                                  QStringLiteral("47|30005|2|2|Zál.daně/po slevě(zvýh.)"),
                                  QStringLiteral("48|10|100|100|"),
                                  QStringLiteral("49|30008|2|2|Zál.daně/po slevě v měs."),
                                  QStringLiteral("50|30010|2|2|Zál.daně/po slevě celkem"),
                                  QStringLiteral("51|10|100|100|"),
                                  QStringLiteral("52|30015|2|2|Zál. daně povinnost v měs."),
                                  QStringLiteral("53|30017|2|2|Zál. daně povinnost celkem"),
                                  QStringLiteral("54|10|100|100|"),
                                  QStringLiteral("55|30018|2|2|Měs.daňový bonus (zvýh.)"),
                                  QStringLiteral("56|10|100|100|"),
                                  QStringLiteral("57|30021|2|2|Zál. daně celkem v měs."),
                                  QStringLiteral("58|30023|2|2|Zál. daně celkem"),
                                  QStringLiteral("59|10|100|100|"),
                                  QStringLiteral("60|30024|2|2|Zál. daně odvod"),
                                  QStringLiteral("61|10|100|100|"),
                                  QStringLiteral("62|30036|2|2|Zál. odvod(přepl.+vrác.)"),
                                  QStringLiteral("63|10|100|100|"),
                                  QStringLiteral("64|11|100|100|"),
                                  QStringLiteral("65|30050|0|1|Daň srážková - <nezadáno>"),
                                  QStringLiteral("66|10|100|100|"),
                                  QStringLiteral("67|30051|2|2|Srážková daň"),
                                  QStringLiteral("68|10|100|100|"),
                                  QStringLiteral("69|30057|2|2|Sráž.daně celkem"),
                                  QStringLiteral("70|10|100|100|"),
                                  QStringLiteral("71|30058|2|2|Sráž.daně odvod"),
                                  QStringLiteral("72|10|100|100|"),
                                  QStringLiteral("73|30062|2|2|Sráž.odvod(přepl.+vrác.)"),
                                  QStringLiteral("74|10|100|100|"),
                                  QStringLiteral("75|11|100|100|"),
                                  QStringLiteral("76|915|0|1|Výplaty"),
                                  QStringLiteral("77|10|100|100|"),
                                  QStringLiteral("78|5099|2|3|") + payout,
                                  QStringLiteral("79|10|100|100|"),
                                  QStringLiteral("80|145099|2|9|Výplaty v hotovosti"),
                                  QStringLiteral("81|195099|2|12|Výplaty celkem"),
                                  QStringLiteral("82|10|100|100|"),
                                  QStringLiteral("83|11|100|100|")}));
}

// A second run replaces the first one's rows instead of adding to them.
// The first page and the totals page of the run drawn through the print device as the printer
// gets them, portrait and landscape, from the body's corner the page header leaves, the grid at
// the origin (0, 100): the header line of the cost centres (line 0) with its caption in the
// cell from y -20 and the column's name centred in its cell from 520 (on portrait pages 201
// wide, (1830 - 500) / 6 - 20: at 620); the body from line 1 down, 4 mm a line, where the rule
// rows (code 10) and the descriptors take no line: a section title in 8 point bold, an item's
// caption in 8 point at 0 and its value right-aligned at the cell's right edge. On the totals
// page the column is headed "Celkem".
TEST_F(CBoZdrojPrehVyuctFinTest, ThePagesStandWhereAndInTheFontsOfTheirLayout)
{
    definice(kLstFin, CBoZdrojPrehVyuctFin::kKodData);
    spustit({kLstFin});
    // The line of each body row, in their order, until the first section title and the
    // salary's monthly total.
    const QStringList radky = dotaz(QStringLiteral(
        "SELECT kod, format_hod, popis_text FROM ZSEST_PREHVYUCTFIN WHERE kod_data=99 AND "
        "mesic=0 AND pracovnik_id=0 AND format_rad<>200 AND kod BETWEEN 10 AND 1000000 ORDER BY "
        "poradi"));
    int radek = 0;
    int oddil = 0;
    QString nadpisOddilu;
    int mzda = 0;
    QString popisMzdy;
    for (const QString& r : radky) {
        const qint32 kod = r.section(u'|', 0, 0).toInt();
        if (kod == 10 || (kod >= 100 && kod <= 110))
            continue;
        ++radek;
        if (r.section(u'|', 1, 1) == QStringLiteral("0") && !r.section(u'|', 2).isEmpty() &&
            oddil == 0) {
            oddil = radek;
            nadpisOddilu = r.section(u'|', 2);
        }
        if (kod == 201000 && mzda == 0) {
            mzda = radek;
            popisMzdy = r.section(u'|', 2);
        }
    }
    ASSERT_GT(oddil, 0);
    ASSERT_GT(mzda, 0);
    ASSERT_LT(mzda, 54);

    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyPrehVyuctFin(tovarna, &m_sestavy);
    const CAoSestParam* ulozene = m_stav->FindUzivNastaveni(kLstFin);
    ASSERT_NE(ulozene, nullptr);
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const QByteArray oddilText = nadpisOddilu.toUtf8();
    const QByteArray mzdaText = popisMzdy.toUtf8();
    const auto y = [](int r) { return -20 - 40 * r; };
    // Portrait: 201 wide columns, the body's corner at (120, -150); landscape: (2960 - 500) / 6
    // - 20 = 390 wide, the name centred at 520 + 195 = 715 and the value ending at 910, the
    // corner of a landscape body at (100, -200).
    const struct
    {
        bool naSirku;
        int stred;
        int vpravo;
        int x0;
        int y0;
    } pripady[] = {{false, 620, 721, 120, -150}, {true, 715, 910, 100, -200}};
    for (const auto& p : pripady) {
        CAoSestParam param = *ulozene;
        if (p.naSirku)
            param.tisknout |= 0x80;
        const std::unique_ptr<CBoSestava> s = tovarna.CreateSestava(kLstFin, param);
        ASSERT_NE(s, nullptr);
        // One column page and as many totals pages after it: the first totals page follows
        // half the pages.
        const int stran = s->PreparePages(1);
        ASSERT_GE(stran, 2);
        ASSERT_EQ(stran % 2, 0);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::string(p.naSirku ? "landscape " : "portrait ") +
                         (i == 0 ? "first page" : "totals page"));
            const std::vector<Text> tabulka = {
                {"Střediska", 0, y(0), L, 8, false},
                {i == 0 ? "<nezadáno>" : "Celkem", p.stred, y(0), C, 8, false},
                {oddilText.constData(), 0, y(oddil), L, 8, true},
                {mzdaText.constData(), 0, y(mzda), L, 8, false},
                {"50 000", p.vpravo, y(mzda), R, 8, false},
            };
            const QStringList rozdily = rozvrzeni_formulare::RozdilyStrany(
                *s, i == 0 ? 1 : stran / 2 + 1, tabulka, p.x0, p.y0, p.naSirku);
            EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
        }
    }
}

TEST_F(CBoZdrojPrehVyuctFinTest, ASecondRunReplacesTheFirst)
{
    definice(kLstFin, CBoZdrojPrehVyuctFin::kKodData);
    spustit({kLstFin});
    spustit({kLstFin});
    EXPECT_EQ(celkem(1000), QStringLiteral("50000"));
}

// The clerk's Storno after the first employee: Novák's values were written when he was
// finished and stay (his salary 20 000 under code 1000), Bartoš was never collected, and the
// finishing step that writes the firm's rows and the row table did not run.
TEST_F(CBoZdrojPrehVyuctFinTest, AStornoKeepsTheValuesOfTheEmployeesFinishedBeforeIt)
{
    definice(kLstFin, CBoZdrojPrehVyuctFin::kKodData);
    QStringList zaznam;
    ZaznamZruseni storno(zaznam, 1, ZaznamZruseni::Pocitat::Dotazy);
    spustit({kLstFin}, 1, 1, &storno);
    ASSERT_TRUE(zaznam.contains(QStringLiteral("cancel")));
    const qint32 novak = *m_ids.begin();
    EXPECT_EQ(dotaz(QStringLiteral("SELECT pracovnik_id, SUM(hodnota_numb) FROM "
                                   "ZSEST_PREHVYUCTFIN WHERE kod_data=99 AND kod=1000 "
                                   "GROUP BY pracovnik_id")),
              QStringList{QStringLiteral("%1|20000").arg(novak)});
    EXPECT_EQ(dotaz(QStringLiteral("SELECT COUNT(*) FROM ZSEST_PREHVYUCTFIN WHERE kod_data=99 AND "
                                   "format_rad<>0")),
              QStringList{QStringLiteral("0")});
}

TEST(CBoZdrojPrehVyuctFinRadky, TheRowCodesOfAComponent)
{
    struct Pripad
    {
        quint16 kod;
        quint8 vypocet;
        quint8 kanal;
        std::set<qint32> bezne, minule, celkem;
    };
    const Pripad pripady[] = {
        // 1350: the hundred of 1250, the wage costs and the cost with compensations.
        {1350, 1, 0, {201200, 101000}, {201201, 111000}, {201202, 121000, 208007}},
        // 1150: its own hundred and the payments in kind, no cost with compensations.
        {1150, 1, 0, {201100, 101100}, {201101, 111100}, {201102, 121100}},
        // A deduction to a bank account (channel 3), and none for a channel above 6.
        {5030, 91, 3, {}, {}, {165020, 195020}},
        {5030, 91, 9, {}, {}, {}},
        // An advance with channel 9 still has its total row.
        {4000, 82, 9, {}, {}, {194000}},
        {6999, 0, 0, {}, {}, {}},
        {7000, 0, 0, {}, {}, {}},
        {3001, 0, 0, {123000}, {}, {}},
    };
    for (const Pripad& p : pripady) {
        CBoZdrojPrehVyuctFin::Radky r;
        CBoZdrojPrehVyuctFin::GetRadkyKodu(p.kod, p.vypocet, p.kanal, r);
        EXPECT_EQ(r.bezne, p.bezne) << p.kod;
        EXPECT_EQ(r.minule, p.minule) << p.kod;
        EXPECT_EQ(r.celkem, p.celkem) << p.kod;
    }
}

// The sick-pay rows: a wage compensation of method 190 feeds the settlement rows of its code
// + 6000, the compensation rows 8800 and the half-refund rows of 8000.
TEST(CBoZdrojPrehVyuctFinRadky, TheSickPayRows)
{
    CBoZdrojPrehVyuctFin::Radky v;
    CBoZdrojPrehVyuctFin::GetRadkyVyrovnani(2030, 190, v);
    EXPECT_EQ(v.celkem, (std::set<qint32>{208002}));
    CBoZdrojPrehVyuctFin::Radky n;
    CBoZdrojPrehVyuctFin::GetRadkyNahrady(2711, 0, n);
    EXPECT_EQ(n.bezne, (std::set<qint32>{208900}));
    std::set<qint32> refundace;
    std::set<qint32> naklad;
    CBoZdrojPrehVyuctFin::GetRadkyPoloviny(2030, 190, refundace, naklad);
    EXPECT_EQ(refundace, (std::set<qint32>{208005}));
    EXPECT_EQ(naklad, (std::set<qint32>{208006, 208007}));
}

// Parameter lines 6 to 9 holding 0, 104, 0 and 105 give two levels: activity, then job order.
TEST(CBoZdrojPrehVyuctFinParametry, TheDimensionLines)
{
    CAoZdrojParam param;
    CBoZdrojPrehVyuctFin z(nullptr, param, nullptr);
    z.ParseParams(QStringLiteral("1\n2\n3\n4\n1\n0\n0\n104\n0\n105"));
    EXPECT_EQ(z.GetKontext().urovne.GetPocet(), 2);
    EXPECT_EQ(z.GetKontext().urovne.GetLevel(1), 104);
    EXPECT_EQ(z.GetKontext().urovne.GetLevel(2), 105);
    EXPECT_EQ(z.GetKlicSestavy(), keyNaklady(3, 4, 0, 0));
    EXPECT_TRUE(z.GetKontext().bezDistribuceNakladu);
    z.ParseParams(QString());
    EXPECT_EQ(z.GetKontext().urovne.GetPocet(), 1);
    EXPECT_EQ(z.GetKontext().urovne.GetLevel(1), 103);
}

namespace {

class PrehVyuctFinZapisTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    CDBSestavy m_sestavy;
    CDBSestavyPrehVyuctFin m_prehled{m_sestavy};
};

} // namespace

// A run of 10 000 employees over twelve months with ten value rows each month (the salary with
// its hundred, category and cost rows, the insurance items and the month items), written as the
// source's finishing step writes them, against raw prepared inserts of the same rows.
TEST_F(PrehVyuctFinZapisTest, DISABLED_BenchmarkAgainstRawInserts)
{
    constexpr int kPracovniku = 10000;
    const qint32 kody[] = {1000, 201000, 201002, 101000, 121000, 208007, 3016, 3019, 6000, 6006};
    QElapsedTimer hodiny;
    hodiny.start();
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        m_prehled.BeginPrehVyuctFin(99);
        for (int p = 1; p <= kPracovniku; ++p)
            for (qint16 m = 1001; m <= 1012; ++m)
                for (const qint32 kod : kody)
                    m_prehled.InsertPrehVyuctFinHodnota(99, 1, p, m, kod, 0, 20000);
        m_prehled.ClosePrehVyuctFin();
        scope.Commit();
    }
    const qint64 zdroj = hodiny.restart();
    // The same rows through SQLite's own interface into a fresh data set, before the raw
    // inserts below add theirs.
    const char* const tabulkySqlite[] = {"ZSEST_PREHVYUCTFIN"};
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("sqlite.db")), tabulkySqlite);
    hodiny.restart();
    {
        QSqlDatabase db = m_data.GetDatabase().connection();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO ZSEST_PREHVYUCTFIN (firma_id,kod_data,uzivatel_id,mesic,pracovnik_id,"
            "pomer_id,popis_text,format_hod,format_rad,hodnota_numb,hodnota_text,ucetmad_text,"
            "ucetdal_text,skupina,poradi,kod) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (int p = 1; p <= kPracovniku; ++p)
            for (qint16 m = 1001; m <= 1012; ++m)
                for (const qint32 kod : kody) {
                    const QVariantList hodnoty = {1,          98, 7, m,     p,          0,
                                                  QVariant(), 0,  0, 20000, QVariant(), QVariant(),
                                                  QVariant(), 0,  0, kod};
                    for (int j = 0; j < hodnoty.size(); ++j)
                        q.bindValue(j, hodnoty[j]);
                    ASSERT_TRUE(q.exec());
                }
        db.commit();
    }
    const qint64 surove = hodiny.elapsed();
    std::printf("overview rows %lld ms, raw inserts %lld ms, ratio %.2f\n",
                static_cast<long long>(zdroj), static_cast<long long>(surove),
                surove > 0 ? double(zdroj) / double(surove) : 0.0);
    bench::vypsatPomerSqlite("overview rows", double(zdroj), sqlite);
}

namespace {

// Novák sick from Monday 22 March 2010 to 30 April with an average of 120 Kč an hour: the
// employer's compensation in March (paid days 25 to 31 March after three waiting days) is
// 2 592 Kč, 60 % of the reduced average 108.00 for 40 hours, and his salary for the days worked
// 13 043 (the engine's month of the sickness test, worked out there by hand).
class CBoZdrojPrehVyuctFinNemocTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        definuj(kNemoc, 191, 0, CAoObdobi(3, 2010));
        // The compensation is taxed but not insured.
        definuj(kNahradaPN, 190, 0x01 | 0x40, CAoObdobi(3, 2010));
    }

    // An employee sick from 22 March to 30 April with the average hourly earnings given (in
    // hundredths), in each of his `pomery` relations alike, computed and stored; his id.
    qint32 nemocny(const char* prijmeni, const char* cislo, qint32 prumer, quint16 pomery = 1)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.osobni_cislo = QString::fromUtf8(cislo);
        s.m_pracovnik.nema_rodcis = 1;
        s.m_pomery.clear();
        for (quint16 cislo = 1; cislo <= pomery; ++cislo) {
            CAoPracPomerS pomer(cislo);
            pomer.praczac = InitDatum(2005, 1, 1);
            s.m_pomery.push_back(pomer);
        }
        s.CreatePomerMesice(s.m_mesic);
        for (quint16 cislo = 1; cislo <= pomery; ++cislo) {
            CBoPomerMes& mes = *s.m_mesic.FindPomer(cislo);
            mes.AddPolozka(celyPolozka(kPlat, 0, 2000000));
            mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
            mes.AddPolozka(celyPolozka(6002, prumer, 0, 0x0002));
            for (const CBoNeprS& c :
                 {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true),
                  nemocCast(2, InitDatum(2010, 4, 1), InitDatum(2010, 4, 4), true),
                  nemocCast(3, InitDatum(2010, 4, 5), InitDatum(2010, 4, 30), false)})
                mes.AddNeprit(c);
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar, 0));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.AddDanRokVlastni(2010, true);
        s.GetDanRok(2010)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        const qint32 id = UlozitOtevritSpocitat(s);
        m_ids.insert(id);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        return id;
    }

    // The value rows of the key in the run: "employee:value" for each employee (0 the firm's
    // own rows), summed over the columns.
    QStringList radkyKodu(qint32 kod)
    {
        CDaoODBCRecordset rs(&m_data.GetDatabase());
        rs.OpenSQL(CDaoSqlText(QStringLiteral("SELECT pracovnik_id, SUM(hodnota_numb) FROM "
                                              "ZSEST_PREHVYUCTFIN WHERE kod_data=99 AND poradi=0 "
                                              "AND COALESCE(format_rad, 0)=0 AND kod=%1 GROUP BY "
                                              "pracovnik_id ORDER BY pracovnik_id")
                                   .arg(kod)));
        QStringList radky;
        for (; !rs.IsEOF(); rs.MoveNext())
            radky << rs.GetFieldValue(0).toString() + u':' + rs.GetFieldValue(1).toString();
        return radky;
    }

    void spustitPrehled()
    {
        definice(kLstFin, CBoZdrojPrehVyuctFin::kKodData);
        spustit({kLstFin});
    }

    QString celkem(qint32 kod)
    {
        CDaoODBCRecordset rs(&m_data.GetDatabase());
        rs.OpenSQL(CDaoSqlText(
            QStringLiteral(
                "SELECT hodnota_numb FROM VSEST_CELKVYUCTFIN WHERE kod_data=99 AND kod=%1")
                .arg(kod)));
        return rs.IsEOF() ? QString() : rs.GetFieldValue(0).toString();
    }
};

} // namespace

// The compensation of 2 592: in full to its settlement row R(2030) = 402030 and to the
// settlement and compensation rows H(8030, 0) = 208000 and H(8800, 0) = 208800; its half
// 1 296 as the refund H(8000, 5) and the other half as cost H(8000, 6); the wage costs with
// compensations H(8000, 7) the salary 13 043 and that cost half, 14 339. In the insurance
// totals of the office: the eligible 2 592 (row 7) and its half (row 8), which comes off the
// premium to pay over and paid.
TEST_F(CBoZdrojPrehVyuctFinNemocTest, TheSickPayCompensationAndItsRefundableHalf)
{
    nemocny("Novák", "3", 12000);
    spustitPrehled();
    const std::pair<qint32, const char*> radky[] = {
        {402030, "2592"}, {208000, "2592"},  {208800, "2592"}, {208005, "1296"},
        {208006, "1296"}, {208007, "14339"}, {10087, "2592"},  {10088, "1296"}};
    for (const auto& [kod, hodnota] : radky)
        EXPECT_EQ(celkem(kod), QLatin1String(hodnota)) << kod;
    // Premiums less the half: to pay over and paid, each the premium after the discount less
    // 1 296.
    const qint32 pojistne = celkem(10086).toInt();
    EXPECT_GT(pojistne, 0);
    EXPECT_EQ(celkem(10092).toInt(), pojistne - 1296);
    EXPECT_EQ(celkem(10093).toInt(), pojistne - 1296);
}

// Two employees with an average of 120.50 Kč an hour: 90 % of it is 108.45, 60 % of that
// 65.07, for 40 hours 2 602.80, rounded up 2 603 each; each half rounded 1 302. The firm's
// half of 5 206 is 2 603, one less than the employees' 2 604: the firm's row takes 1 from
// the refunds (row 88 and the hundred key H(8000, 5) = 208005) and gives it back to the
// premium to pay over and paid (rows 92, 93) and to the costs H(8000, 6) and H(8000, 7).
TEST_F(CBoZdrojPrehVyuctFinNemocTest, TheFirmsRefundableHalfIsThatOfItsSummedCompensations)
{
    nemocny("Novák", "3", 12050);
    nemocny("Svoboda", "4", 12050);
    spustitPrehled();
    EXPECT_EQ(celkem(10087), QStringLiteral("5206"));
    EXPECT_EQ(celkem(10088), QStringLiteral("2603"));
    EXPECT_EQ(celkem(208005), QStringLiteral("2603"));
    EXPECT_EQ(celkem(208006), QStringLiteral("2603"));
    const qint32 poSleve = celkem(10086).toInt();
    EXPECT_EQ(celkem(10092).toInt(), poSleve - 2603);
    EXPECT_EQ(celkem(10093).toInt(), poSleve - 2603);
    CDaoODBCRecordset rs(&m_data.GetDatabase());
    rs.OpenSQL(CDaoSqlText(QStringLiteral(
        "SELECT kod, hodnota_numb FROM ZSEST_PREHVYUCTFIN WHERE kod_data=99 AND pracovnik_id=0 "
        "AND poradi=0 AND COALESCE(format_rad, 0)=0 AND kod IN (10088, 10092, 208005, 208006, "
        "208007) ORDER BY kod")));
    QStringList firma;
    for (; !rs.IsEOF(); rs.MoveNext())
        firma << rs.GetFieldValue(0).toString() + u':' + rs.GetFieldValue(1).toString();
    EXPECT_EQ(firma, (QStringList{QStringLiteral("10088:-1"), QStringLiteral("10092:1"),
                                  QStringLiteral("208005:-1"), QStringLiteral("208006:1"),
                                  QStringLiteral("208007:1")}));
}

// One employee sick in two relations, each with the average of 120.50 Kč an hour: each
// relation's compensation is 2 603 (as above) with the half 1 302, 2 604 together; his own
// half of 5 206 is 2 603. The correction of -1 is his, in his own rows: the refunds (row 88,
// H(8000, 5)) 2 603, the cost half H(8000, 6) 2 603; the firm's rows correct nothing more, its
// half of 5 206 being the same 2 603.
TEST_F(CBoZdrojPrehVyuctFinNemocTest, OneEmployeeSickInTwoRelationsHasOneRefundableHalf)
{
    const qint32 novak = nemocny("Novák", "3", 12050, 2);
    spustitPrehled();
    EXPECT_EQ(celkem(10087), QStringLiteral("5206"));
    EXPECT_EQ(celkem(10088), QStringLiteral("2603"));
    EXPECT_EQ(celkem(208005), QStringLiteral("2603"));
    EXPECT_EQ(celkem(208006), QStringLiteral("2603"));
    const QString jeho = QString::number(novak) + u':';
    EXPECT_EQ(radkyKodu(10088), QStringList{jeho + QStringLiteral("2603")});
    EXPECT_EQ(radkyKodu(208005), QStringList{jeho + QStringLiteral("2603")});
    EXPECT_EQ(radkyKodu(208006), QStringList{jeho + QStringLiteral("2603")});
    const qint32 poSleve = celkem(10086).toInt();
    EXPECT_EQ(celkem(10092).toInt(), poSleve - 2603);
}
