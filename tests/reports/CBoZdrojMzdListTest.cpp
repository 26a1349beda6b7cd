// The annual payroll sheet of a report run: the stored months of each employee become the
// sheet's month lines, written when the run is saved.

#include "reports/CBoZdrojMzdList.h"

#include "VyplatniceFixture.h"
#include "common/CAoDanRok.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoRodinaS.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "common/VypocetCisla.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavyMzdList.h"
#include "support/ZaznamZruseni.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// An item of an earlier month is shown under its own month: the processed year, the year
// before when the origin month is not earlier than the processed one.
TEST(CBoZdrojMzdListOprava, OriginMonthsNameTheirYear)
{
    const struct
    {
        quint8 odkud;
        int mesic;
        const char* text;
    } pripady[] = {
        {0, 3, ""}, {5, 2, "2009/05"}, {2, 3, "2010/02"}, {3, 3, "2009/03"}, {10, 12, "2010/10"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(CBoZdrojMzdList::TextOpravy(p.odkud, CAoObdobi(p.mesic, 2010)),
                  QString::fromUtf8(p.text));
    }
}

TEST(CBoZdrojMzdListTovarna, TheDefaultFactoryMakesTheSheetSourceForDataCode14)
{
    EXPECT_NE(CBoZdrojeTovarna::Vychozi().Find(CBoZdrojMzdList::kKod, 0), nullptr);
    EXPECT_EQ(CBoZdrojeTovarna::Vychozi().Find(13, 0), nullptr);
}

// The sheet of a source fed by hand, month by month.
class MzdListRadkyZdroj : public CBoZdrojMzdList
{
public:
    using CBoZdrojMzdList::CBoZdrojMzdList;
    void mesic(int m, int rok = 2010) { m_zpracovane = CAoObdobi(quint8(m), quint16(rok)); }
    void stroj(CBoMzdyStroj& s) { m_stroj = &s; }
};

class CBoZdrojMzdListTest : public VyplatniceFixture
{
protected:
    // The lines of a source of 2010 fed by hand in March, in writing order:
    // "group|code|march|total".
    QString rucne(const std::function<void(MzdListRadkyZdroj&)>& naplnit)
    {
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.obdobi_od = CAoObdobi(1, 2010);
        param.obdobi_do = CAoObdobi(12, 2010);
        {
            MzdListRadkyZdroj zdroj(&m_sestavy, param);
            zdroj.mesic(3);
            naplnit(zdroj);
            zdroj.Finish();
            zdroj.FlushData();
        }
        return value(QStringLiteral("SELECT group_concat(r, ';') FROM (SELECT pomer_id || '|' || "
                                    "kod || '|' || mes3 || '|' || ifnull(celkem, '') AS r FROM "
                                    "ZSEST_MLMESICE WHERE firma_id=1 AND uzivatel_id=7 ORDER BY "
                                    "rowid)"))
            .toString();
    }

    // The employee's health insurer, as the month's assignment item 6100 carries it.
    void pojistovna(qint32 id, qint32 pojistovna)
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(stroj.OpenPracovnik(id), 0);
        for (CBoMzdaS& p : stroj.GetPracMes()->m_zarazeni) {
            if (p.kod == 6100)
                p.pocjed = pojistovna;
        }
        EXPECT_TRUE(stroj.SavePracovnik());
        stroj.ClosePracovnik();
    }

    // The employee's lines in the order they were written: "group|code|origin|march|total"
    // and, when another month is not blank, that month's cell too.
    QStringList radky(qint32 id)
    {
        const QString text =
            value(QStringLiteral(
                      "SELECT group_concat(r, ';') FROM (SELECT pomer_id || '|' || kod || '|' || "
                      "ifnull(oprava, '') || '|' || mes3 || '|' || ifnull(celkem, '') || "
                      "CASE WHEN mes1 <> ' ' OR mes2 <> ' ' OR mes4 <> ' ' OR mes12 <> ' ' "
                      "THEN '|other' ELSE '' END AS r FROM ZSEST_MLMESICE WHERE firma_id=1 AND "
                      "uzivatel_id=7 AND pracovnik_id=%1 ORDER BY rowid)")
                      .arg(id))
                .toString();
        return text.split(u';', Qt::SkipEmptyParts);
    }

    // The employee's allowance rows in reading order, each its name text, birth number, group,
    // months and amount.
    std::vector<QStringList> nezdan(qint32 id)
    {
        CDBSestavyMzdList list(m_sestavy);
        list.OpenMlNezdan(id);
        QString jmeno;
        QString rodneCislo;
        int skupina = -1;
        QString duvod;
        QString snizDo;
        QString castka;
        std::vector<QStringList> radky;
        while (list.NextMlNezdanRadek(jmeno, rodneCislo, skupina, duvod, snizDo, castka))
            radky.push_back({jmeno, rodneCislo, QString::number(skupina), snizDo, castka});
        list.CloseMlNezdan();
        return radky;
    }
};

// Černý's March (see the fixture): a regular advance of 5 000 and an extraordinary one of
// 1 000, net 15 850, paid out 15 850 - 6 000 = 9 850; insurer 211. The lines in byte order of
// their keys, so the sheet codes 30xxx lead the components 4xxx and 5xxx:
//   30031 net 15 850; 30037 the insurer, no total; 30107 the month mark 1;
//   30121 advances 4000-4003: 6 000; 30122 deductions 5000-5096 + 4020 + 4025: 0, always shown;
//   30123 payouts 5097-5099: 9 850; 4000: 5 000; 4002: 1 000; 5099: 9 850.
// No supplementary net 30032 (0, not forced) and no earlier overpayment 30124.
// The tax group 65536, an advance taxpayer (the last item 3008 of the month): taxable income
// 30005 and the advance's income 30009 20 000, the withholding income 30010 0 (always); the
// employer's insurance from the items 3005 and 3007, 34 % of 20 000: 30012 social 5 000,
// 30014 health 1 800, 30015 both 6 800 (stored in hundredths); the super-gross wage 30018,
// the taxable wage 30020 and the tax base 30022 26 800; the tax 30021 15 % = 4 020; the
// relief 30023 -2 070; after it 30024, 30026 and 30028 4 020 - 2 070 = 1 950; paid 30029 and
// the total tax 30030 1 950. Relation 1:
// the monthly wage 1000 of 20 000, the worked time 30097 of the 23 working days of March 2010
// (184 h), the relation's 31 days in the month 30105, the month mark (in force), and the
// subtotals that are not
// zero: 7100 (1000-1099), 7108 and 7109 (without natural wages) and 7803 wages and
// compensations, each 20 000. The relation's regime of the fixture's item 6000 (full week of
// 8 hours a day, monthly pay): 30052 "Měsíční", 30053 "Týd.plný", the statutory, regime and
// agreed weeks 30054-30056 5 x 8 h = 40:00, none with a total. Nothing untaxed: 30020 shows 0.
// Insurance of 2010 on the base of 20 000: the employee's social premium 3016 6.5 % = 1 300
// and health premium 3025 4.5 % = 900; the social and health bases 30033/30190 and
// 30035/30192 and the assessment incomes 30048 and 30050 each 20 000 (no pension base in 2010,
// no state-paid or minimum health base).
TEST_F(CBoZdrojMzdListTest, AMonthBecomesTheEmployeesLinesInKeyOrder)
{
    datumyVyplat();
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
    pojistovna(cerny, 211);
    definice(45, CBoZdrojMzdList::kKod);
    spustit({45});
    const QStringList ocekavano = {
        QStringLiteral("0|30031||15 850|15 850"),
        QStringLiteral("0|30037||211|"),
        QStringLiteral("0|30107||1|1"),
        QStringLiteral("0|30121||6 000|6 000"),
        QStringLiteral("0|30122||0|0"),
        QStringLiteral("0|30123||9 850|9 850"),
        QStringLiteral("0|4000||5 000|5 000"),
        QStringLiteral("0|4002||1 000|1 000"),
        QStringLiteral("0|5099||9 850|9 850"),
        QStringLiteral("1|1000||20 000|20 000"),
        QStringLiteral("1|30020||0|0"),
        QStringLiteral("1|30033||20 000|20 000"),
        QStringLiteral("1|30035||20 000|20 000"),
        QStringLiteral("1|30048||20 000|20 000"),
        QStringLiteral("1|30050||20 000|20 000"),
        QStringLiteral("1|30052||Měsíční|"),
        QStringLiteral("1|30053||Týd.plný|"),
        QStringLiteral("1|30054|| 40:00|"),
        QStringLiteral("1|30055|| 40:00|"),
        QStringLiteral("1|30056|| 40:00|"),
        QStringLiteral("1|30097||184:00|184:00"),
        QStringLiteral("1|30105||31|31"),
        QStringLiteral("1|30107||1|1"),
        QStringLiteral("1|3016||1 300|1 300"),
        QStringLiteral("1|30190||20 000|20 000"),
        QStringLiteral("1|30192||20 000|20 000"),
        QStringLiteral("1|3025||900|900"),
        QStringLiteral("1|7100||20 000|20 000"),
        QStringLiteral("1|7108||20 000|20 000"),
        QStringLiteral("1|7109||20 000|20 000"),
        QStringLiteral("1|7803||20 000|20 000"),
        // The tax group.
        QStringLiteral("65536|30005||20 000|20 000"),
        QStringLiteral("65536|30009||20 000|20 000"),
        QStringLiteral("65536|30010||0|0"),
        QStringLiteral("65536|30012||5 000|5 000"),
        QStringLiteral("65536|30014||1 800|1 800"),
        QStringLiteral("65536|30015||6 800|6 800"),
        QStringLiteral("65536|30018||26 800|26 800"),
        QStringLiteral("65536|30020||26 800|26 800"),
        QStringLiteral("65536|30021||4 020|4 020"),
        QStringLiteral("65536|30022||26 800|26 800"),
        QStringLiteral("65536|30023||-2 070|-2 070"),
        QStringLiteral("65536|30024||1 950|1 950"),
        QStringLiteral("65536|30026||1 950|1 950"),
        QStringLiteral("65536|30028||1 950|1 950"),
        QStringLiteral("65536|30029||1 950|1 950"),
        QStringLiteral("65536|30030||1 950|1 950"),
    };
    EXPECT_EQ(radky(cerny), ocekavano);
    // One block for relation 1, begun on 1 January 2005 and open.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(pomer_id || '|' || date(zacatek) || '|' "
                                   "|| ifnull(konec, '')) FROM ZSEST_MLPOMERY WHERE firma_id=1 "
                                   "AND uzivatel_id=7 AND pracovnik_id=%1")
                        .arg(cerny))
                  .toString(),
              QStringLiteral("1|2005-01-01|"));
}

// Lines are keyed by group, code and origin: sums within a month, one cell per month, the
// total their sum; a zero adds no line unless forced, a forced zero shows "0" in its month
// alone; an item of an earlier month gets its own line; the keys are written in byte order.
TEST_F(CBoZdrojMzdListTest, LinesSumPerMonthAndAreWrittenInKeyOrder)
{
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    param.obdobi_od = CAoObdobi(1, 2010);
    param.obdobi_do = CAoObdobi(12, 2010);
    {
        MzdListRadkyZdroj zdroj(&m_sestavy, param);
        zdroj.mesic(2);
        zdroj.AddHodnota(0, 4000, 1500, 0);
        zdroj.AddHodnota(0, 4000, 500, 0);
        zdroj.AddHodnota(0, 5010, 0, 0);        // never made
        zdroj.AddHodnota(0, 30122, 0, 0, true); // shown as 0
        zdroj.AddHodnota(0, 30121, 2000, 0);
        zdroj.mesic(3);
        zdroj.AddHodnota(0, 4000, 1234, 0);
        zdroj.AddHodnota(0, 4000, 300, 5); // May of the year before
        zdroj.Finish();
        zdroj.FlushData();
    }
    const QString text =
        value(QStringLiteral(
                  "SELECT group_concat(r, ';') FROM (SELECT kod || '|' || ifnull(oprava, '') || "
                  "'|' || mes1 || '|' || mes2 || '|' || mes3 || '|' || ifnull(celkem, '') AS r "
                  "FROM ZSEST_MLMESICE WHERE firma_id=1 AND uzivatel_id=7 ORDER BY rowid)"))
            .toString();
    // 4000: February 1 500 + 500 = 2 000, March 1 234, total 3 234.
    EXPECT_EQ(text, QStringLiteral("30121|| |2 000| |2 000;30122|| |0| |0;"
                                   "4000|| |2 000|1 234|3 234;4000|2009/05| | |300|300"));
}

// A relation's absences in March 2010: 2301 of 1 500 for 3 days and 2406 of 800 for 2 days,
// and 2400 of 700 for 5 days that belongs to February. Lines of relation 1 in key order:
//   the three items, February's under its own origin; the month mark (in force since 2005);
//   30114 sick days of the month's own items (2300-2305, 2400-2405): 3 x 100, shown "3,00";
//   30115 nursing days 2; 7233 (2300-2399) 1 500; 7244 (2400-2499) 700 + 800 = 1 500;
//   7806 benefits 2300-2599: 3 000; the relation's 31 days of March 30105 (no time summary,
//   so no worked time). No wage items, so no wage subtotals; zero ranges are left
//   out. Without a working-time item the regime lines are still there: pay form and load
//   kind 0, no agreed or regime week, the firm's statutory 40 hours; the taxable wage 30020
//   shows that nothing was untaxed.
TEST_F(CBoZdrojMzdListTest, ARelationsAbsencesGiveTheirDaysAndSubtotals)
{
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    param.obdobi_od = CAoObdobi(1, 2010);
    param.obdobi_do = CAoObdobi(12, 2010);
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2005, 1, 1);
    CBoPomerMes mesic;
    const auto neprit = [&mesic](quint16 kod, qint32 hodnota, qint32 dny, quint8 odkud) {
        CBoNeprS n(celyPolozka(kod, hodnota));
        n.pocjed = dny << 16;
        n.odkud = odkud;
        mesic.AddNeprit(n);
    };
    neprit(2301, 1500, 3, 0);
    neprit(2406, 800, 2, 0);
    neprit(2400, 700, 5, 2);
    {
        MzdListRadkyZdroj zdroj(&m_sestavy, param);
        zdroj.mesic(3);
        zdroj.AddPomer(pomer, mesic);
        zdroj.Finish();
        zdroj.FlushData();
    }
    const QString text =
        value(QStringLiteral(
                  "SELECT group_concat(r, ';') FROM (SELECT pomer_id || '|' || kod || '|' || "
                  "ifnull(oprava, '') || '|' || mes3 || '|' || ifnull(celkem, '') AS r FROM "
                  "ZSEST_MLMESICE WHERE firma_id=1 AND uzivatel_id=7 ORDER BY rowid)"))
            .toString();
    EXPECT_EQ(text,
              QStringLiteral("1|2301||1 500|1 500;1|2400|2010/02|700|700;1|2406||800|800;"
                             "1|30020||0|0;1|30052||Měsíční|;1|30053||Týd.plný|;1|30054|| 40:00|;"
                             "1|30055||  0:00|;1|30056||  0:00|;"
                             "1|30105||31|31;1|30107||1|1;1|30114||3,00|3,00;1|30115||2|2;"
                             "1|7233||1 500|1 500;1|7244||1 500|1 500;1|7806||3 000|3 000"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_MLPOMERY WHERE pomer_id=1")).toInt(),
              1);
}

// A relation month's average earnings (item 6002, hundredths) and counted earnings (item 6003
// with its ten-thousandths in the low half of the second count) become the lines 30119 and
// 30120 of the month, always, without a total: 34 567,89 and 123.4567 (a decimal point).
TEST_F(CBoZdrojMzdListTest, TheRelationsEarningsShowInTheirMonth)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2005, 1, 1);
    CBoPomerMes mesic;
    mesic.AddPolozka(celyPolozka(6002, 3456789));
    CBoMzdaS zapocitatelny = celyPolozka(6003, 123);
    zapocitatelny.pocdal = 4567;
    mesic.AddPolozka(zapocitatelny);
    EXPECT_EQ(rucne([&](MzdListRadkyZdroj& zdroj) { zdroj.AddPomer(pomer, mesic); }),
              QStringLiteral("1|30020|0|0;1|30052|Měsíční|;1|30053|Týd.plný|;1|30054| 40:00|;"
                             "1|30055|  0:00|;1|30056|  0:00|;"
                             "1|30105|31|31;1|30107|1|1;1|30119|34 567,89|;1|30120|123.4567|"));
}

// A second run of the sheet replaces the first one's lines instead of adding to them, and each
// employee keeps his own lines.
TEST_F(CBoZdrojMzdListTest, ASecondRunReplacesTheSheet)
{
    datumyVyplat();
    const qint32 adamkova = zamestnanec({"Adámková", "Eva", "101", 30000, 0});
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    definice(45, CBoZdrojMzdList::kKod);
    spustit({45});
    spustit({45});
    // Adámková: net 22 740, all paid out; Černý: net 15 850. Each has the net, the insurer (none,
    // shown as 0), the month mark, the deductions 0, the payouts and the payout 5099, and
    // the twenty-two lines of relation 1, and the sixteen tax lines (see the first test).
    const QStringList a = radky(adamkova);
    const QStringList c = radky(cerny);
    EXPECT_EQ(a.size(), 44);
    EXPECT_EQ(c.size(), 44);
    EXPECT_TRUE(a.contains(QStringLiteral("0|30031||22 740|22 740"))) << a.join(u';').toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("0|5099||22 740|22 740")));
    EXPECT_TRUE(c.contains(QStringLiteral("0|30031||15 850|15 850"))) << c.join(u';').toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("0|30123||15 850|15 850")));
}

// The clerk's Storno at the run's first poll, when Adámková's sheet is finished and Černý's
// not begun: her sheet of the stopped run stays, net 22 740 in March, with her relation's
// block; Černý has none.
TEST_F(CBoZdrojMzdListTest, AStornoKeepsTheSheetsOfTheEmployeesFinishedBeforeIt)
{
    datumyVyplat();
    const qint32 adamkova = zamestnanec({"Adámková", "Eva", "101", 30000, 0});
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    definice(45, CBoZdrojMzdList::kKod);
    QStringList zaznam;
    ZaznamZruseni storno(zaznam, 1, ZaznamZruseni::Pocitat::Dotazy);
    spustit({45}, 1, 1, &storno);
    ASSERT_TRUE(zaznam.contains(QStringLiteral("cancel"))) << zaznam.join(u' ').toStdString();
    const QStringList a = radky(adamkova);
    EXPECT_TRUE(a.contains(QStringLiteral("0|30031||22 740|22 740"))) << a.join(u';').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZSEST_MLPOMERY WHERE pracovnik_id=%1")
                        .arg(adamkova))
                  .toInt(),
              1);
    EXPECT_TRUE(radky(cerny).isEmpty()) << zaznam.join(u' ').toStdString();
}

// Černý's declaration holds the taxpayer's entry for the whole year, so March's relief 3060
// of 2 070 (see the fixture) is one allowance of the reliefs' group 1 for him, in the report
// period's month 3 alone; he has no tax-base reduction (group 0).
TEST_F(CBoZdrojMzdListTest, TheTaxpayersReliefIsAnAllowanceOfTheReportMonths)
{
    datumyVyplat();
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    definice(45, CBoZdrojMzdList::kKod);
    spustit({45});
    const std::vector<QStringList> radky = nezdan(cerny);
    ASSERT_EQ(radky.size(), 1u);
    // The name as the employee is addressed: first name, surname.
    EXPECT_EQ(radky[0][0], QStringLiteral("1\nPetr Černý\n"));
    EXPECT_EQ(radky[0][2], QStringLiteral("1"));
    EXPECT_EQ(radky[0][3], QStringLiteral("3"));
    EXPECT_EQ(radky[0][4], QStringLiteral("2070"));
    CDBSestavyMzdList list(m_sestavy);
    EXPECT_EQ(list.CountMlNezdan(cerny, false), 0);
    EXPECT_EQ(list.CountMlNezdan(cerny, true), 1);
}

// The child relief of a child entered with the birth number 0101011234 (born 1 January 2001,
// a valid date, ten characters) names the child with the number as forms write it,
// 010101/1234; the child's entry in the declaration is of kind 2 for member 1, in months 1-6,
// so the report period January to December lists 1-6. A school (not a person) keeps its
// number as stored.
TEST_F(CBoZdrojMzdListTest, AChildsReliefShowsTheBirthNumberAsFormsWriteIt)
{
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(cerny), 0);
    s.m_rodina.push_back(CAoRodinaS(1, QStringLiteral("0101011234"), InitDatum(2001, 1, 1), 1, 0,
                                    QStringLiteral("Černá"), QStringLiteral("Eva"), QString(),
                                    QString(), CAoRodinaS::kDite, CAoObdobi(), 0));
    s.m_rodina.push_back(CAoRodinaS(2, QStringLiteral("0101011234"), InitDatumNull(), 0, 0,
                                    QStringLiteral("Gymnázium"), QString(), QString(), QString(),
                                    CAoRodinaS::kSkola, CAoObdobi(), 0));
    CAoDanRok danRok = CAoDanRok::CreateRok(2010, CAoDanRok::kPlatceZamestnavatel, false);
    danRok.polozky.push_back({2, 1, 1, SetMesicniPriznaky(0, 1, 6, 3)});
    danRok.polozky.push_back({6, 1, 2, SetMesicniPriznaky(0, 1, 6, 3)});
    rucne([&](MzdListRadkyZdroj& z) {
        z.stroj(s);
        z.AddSlevaNaDani(&danRok, 3065, 1117, 1);
        z.AddSlevaNaDani(&danRok, 3063, 335, 2);
    });
    s.ClosePracovnik();
    QStringList cisla;
    for (const QStringList& r : nezdan(0))
        cisla << r[1] + u'|' + r[3] + u'|' + r[4];
    cisla.sort();
    EXPECT_EQ(cisla, QStringList({QStringLiteral("010101/1234|1-6|1117"),
                                  QStringLiteral("0101011234|1-6|335")}));
}

// A month without an advance or withholding tax item and without income subject to advance
// tax, computed as not signed (item 3003 of rate 0), is taxed by withholding: the income
// correction X = 250 / 100 = 2 (integer quotient) goes to the withholding income, 30006 = 4 000
// forced by it, 30008 = 2, 30010 = 4 002; the withholding rows are made without an item and
// leave (75536, 30021) at 0; the super-gross base of the item 3004, kept in hundredths, pocjed +
// pocdal = 5 360 + 250 = 56,10, goes to the withholding group. The same month computed as
// signed (no item 3003) or as not signed but always taxed by advance (3003 of rate 25) is taxed
// by advance: the correction goes to the advance income (30005 = 0 forced by it, 30007 = 2,
// 30009 = 0 + 2), the withholding income stays 4 000 - 0 (30006 and 30010 = 4 000), the base
// goes to the tax group and (65536, 30021) is left at 0.
TEST_F(CBoZdrojMzdListTest, AMonthWithoutATaxItemIsTaxedByWithholdingOnlyWhenNotSigned)
{
    const QString srazkou =
        QStringLiteral("65536|30006|4 000|4 000;65536|30008|2|2;65536|30009|0|0;"
                       "65536|30010|4 002|4 002;65536|30030|0|0;75536|30018|56,10|56,10;"
                       "75536|30021|0|0");
    const QString zalohou =
        QStringLiteral("65536|30005|0|0;65536|30006|4 000|4 000;65536|30007|2|2;65536|30009|2|2;"
                       "65536|30010|4 000|4 000;65536|30018|56,10|56,10;65536|30021|0|0;"
                       "65536|30030|0|0");
    const struct
    {
        int sazba3003; // -1: no item 3003
        QString radky;
    } pripady[] = {{0, srazkou}, {-1, zalohou}, {25, zalohou}};
    for (const auto& pripad : pripady) {
        CBoPracMes mesic;
        CBoMzdaS prijem = celyPolozka(3004, 0, 4000);
        prijem.odkud = 0;
        prijem.pocjed = 5360;
        prijem.pocdal = 250;
        mesic.InsertPolozka(prijem);
        if (pripad.sazba3003 >= 0) {
            CBoMzdaS nepodepsal = celyPolozka(3003, 0, pripad.sazba3003);
            nepodepsal.odkud = 0;
            mesic.InsertPolozka(nepodepsal);
        }
        EXPECT_EQ(rucne([&](MzdListRadkyZdroj& zdroj) { zdroj.AddDanoveRadky(mesic); }),
                  pripad.radky)
            << "3003 rate " << pripad.sazba3003;
    }
}

// The relation block carries the relation's holiday account of the year of the report's last
// month (December 2010, not the current period: the stored figures), in half days: this year's
// entitlement 40 + 2 other - 4 reduced - 3 reduced for absences = 35; the additional 10 - 2 = 8;
// last year's 6 (no row of 2009); the recognised leave of the year before last 4; the other 2;
// taken 8, paid out 2; remaining 35 + 6 + 4 + 8 - 8 - 2 = 43. The reduction for absences goes
// with the entitlement: reduced 4 + 3 - 3 = 4, entitlement 35 + 6 + 4 + 8 + 3 = 56. The code-list
// texts of the start reason, the employment-law relation, the working time and the
// qualification; a termination reason whose text is "<nezadáno>" stays empty, and so does one
// not entered. The counted practice of 3 years and 12 days; a relation without it says so.
TEST_F(CBoZdrojMzdListTest, TheRelationBlockHasTheHolidayAccountCodeListTextsAndPractice)
{
    m_stav->AddTransRef();
    m_data.InsertUzivCiselnik(1, 20, 1, QStringLiteral("Přijetí z úřadu práce"), {}, {}, 0);
    m_data.InsertUzivCiselnik(1, 20, 2, QStringLiteral("<nezadáno>"), {}, {}, 0);
    m_data.InsertUzivCiselnik(1, 20, 3, QStringLiteral("Pracovní smlouva"), {}, {}, 0);
    m_data.InsertUzivCiselnik(1, 20, 4, QStringLiteral("Na dobu neurčitou"), {}, {}, 0);
    m_data.InsertUzivCiselnik(1, 20, 5, QStringLiteral("Vyučen"), {}, {}, 0);
    m_stav->CommitTrans();
    const quint16 kod = 20 * 256;
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2005, 1, 1);
    pomer.nastup_kod = kod + 1;
    pomer.konec_kod = kod + 2;
    pomer.pprac_kod = kod + 3;
    pomer.tdoba_kod = kod + 4;
    pomer.kvalif_kod = kod + 5;
    pomer.praxe_roku = 3;
    pomer.praxe_dnu = 12;
    CAoPomerDovRok& rok = pomer.GetDovRok(2010);
    rok.letuvaz = 40;
    rok.jina = 2;
    rok.kraceno = 4;
    rok.kracnep = 3;
    rok.dletuvaz = 10;
    rok.dkraceno = 2;
    rok.lonska = 6;
    rok.l_lonsuznana = 4;
    rok.vycerpzuctov = 8;
    rok.proplzuctov = 2;
    CAoPracPomerS bezPraxe(2);
    bezPraxe.praczac = InitDatum(2005, 1, 1);
    bezPraxe.praxe_roku = 0xFF;
    CBoPomerMes mesic;
    mesic.AddPolozka(celyPolozka(1000, 20000));
    rucne([&](MzdListRadkyZdroj& zdroj) {
        zdroj.AddPomer(pomer, mesic);
        zdroj.AddPomer(bezPraxe, mesic);
    });
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT group_concat(r, ';') FROM (SELECT pomer_id || '|' || dny_neodprac "
                        "|| '|' || dov_narok || '|' || dov_letos || '|' || dov_loni || '|' || "
                        "dov_predl || '|' || dov_dodat || '|' || dov_jina || '|' || dov_cerpano || "
                        "'|' || dov_placeno || '|' || dov_kraceno || '|' || dov_zbyva || '|' || "
                        "ifnull(d_nastupu, '-') || '|' || ifnull(d_ukonceni, '-') || '|' || "
                        "ifnull(prac_pravni_vztah, '-') || '|' || ifnull(t_doba, '-') || '|' || "
                        "ifnull(kvalif, '-') || '|' || ifnull(praxe, '-') AS r FROM ZSEST_MLPOMERY "
                        "WHERE firma_id=1 AND uzivatel_id=7 ORDER BY pomer_id)"))
                  .toString(),
              QStringLiteral("1|0|56|35|6|4|8|2|8|2|4|43|Přijetí z úřadu práce|-|Pracovní smlouva|"
                             "Na dobu neurčitou|Vyučen|3 roky  12 dnů;"
                             "2|0|0|0|0|0|0|0|0|0|0|0|-|-|-|-|-|Nezadáno"));
}

// Before 2008 the sheet's premium row 30011 sums the employee's premiums 3016, 3019 and 3025 of
// every relation, of any origin. Černý's computed March 2010 (the fixture) has 3016 6.5 % of
// 20 000 = 1 300 and 3025 4.5 % = 900; a second relation adds a pension premium 3019 of 150 and a
// correction of February's social premium 3016 of 65: 1 300 + 900 + 150 + 65 = 2 415. The row is
// shown even at 0, in the tax group; it is a row of the years before 2008 only.
TEST_F(CBoZdrojMzdListTest, BeforeTwoThousandEightThePremiumsOfAllRelationsAreOneRow)
{
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(cerny), 0);
    CAoPracPomerS druhy(2);
    druhy.praczac = InitDatum(2005, 1, 1);
    s.m_pomery.push_back(druhy);
    s.CreatePomerMesice(s.m_mesic);
    CBoPomerMes* mesic2 = s.m_mesic.FindPomer(2);
    ASSERT_NE(mesic2, nullptr);
    mesic2->m_vysledky.push_back(celyPolozka(3019, 150));
    CBoMzdaS oprava = celyPolozka(3016, 65);
    oprava.odkud = 2;
    mesic2->m_vysledky.push_back(oprava);
    const CBoPracMes prazdny;
    const QString radky2007 = rucne([&](MzdListRadkyZdroj& zdroj) {
        zdroj.mesic(3, 2007);
        zdroj.AddDanoveRadky(prazdny);
    });
    EXPECT_TRUE(radky2007.contains(QStringLiteral("65536|30011|2 415|2 415")))
        << radky2007.toStdString();
    const QString radky2008 = rucne([&](MzdListRadkyZdroj& zdroj) {
        zdroj.mesic(3, 2008);
        zdroj.AddDanoveRadky(prazdny);
    });
    EXPECT_FALSE(radky2008.contains(QStringLiteral("|30011|"))) << radky2008.toStdString();
    s.ClosePracovnik();
}

// The regime lines of a relation in force by its working-time item 6000 (kind in bits 16-23,
// pay form in bits 8-15 of the units, the regime's daily minutes, the agreed daily minutes),
// in March 2010 with the firm's statutory 8 hours a day (week 40:00):
// - a shortened load of 4 of 8 hours, time and piece pay (form 1): 30052 "Časové/Úkolové",
//   30053 "Týd.zkr." (kind 1 is the second of the list), regime week 5 x 8 h = 40:00, agreed
//   week 5 x 4 h = 20:00, also as the shortened load's hours 30057, and its share 240 / 480
//   = 50 % shown "50.00";
// - an individual week (kind 2) of 8, 8, 8, 8 and 4 hours from Monday to Friday: the agreed
//   week is the calendar's 36:00 and each weekday is a line 30059-30065, the weekend 0:00;
// - a kind outside the list (3) gives no load-kind line, and its regime and agreed weeks are
//   the item's daily values as they stand (8:00).
TEST_F(CBoZdrojMzdListTest, TheRegimeLinesFollowTheRelationsLoad)
{
    const auto radkyRezimu = [this](quint32 druh, qint32 sazba, bool kalendar) {
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        CBoPomerMes mesic;
        CBoMzdaS uvazek = celyPolozka(6000, 480, sazba);
        uvazek.pocjed = qint32((druh << 16) | (1u << 8));
        mesic.AddPolozka(uvazek);
        if (kalendar) {
            CAoPomerKalendarS k;
            k.odkud = 0;
            k.kod = 1;
            const quint16 tyden[] = {480, 480, 480, 480, 240, 0, 0};
            for (std::size_t d = 0; d < 7; ++d)
                k.minsmena[d] = tyden[d];
            mesic.m_kalendare.push_back(k);
        }
        QStringList vybrane;
        for (const QString& r :
             rucne([&](MzdListRadkyZdroj& z) { z.AddPomer(pomer, mesic); }).split(u';')) {
            const int kod = r.section(u'|', 1, 1).toInt();
            if (kod >= 30052 && kod <= 30065)
                vybrane << r.section(u'|', 1, 2);
        }
        return vybrane.join(u';');
    };
    EXPECT_EQ(radkyRezimu(1, 240, false),
              QStringLiteral("30052|Časové/Úkolové;30053|Týd.zkr.;30054| 40:00;30055| 40:00;"
                             "30056| 20:00;30057| 20:00;30058|50.00"));
    EXPECT_EQ(radkyRezimu(2, 0, true),
              QStringLiteral("30052|Časové/Úkolové;30053|Týd.ind.;30054| 40:00;30055| 40:00;"
                             "30056| 36:00;30059|  8:00;30060|  8:00;30061|  8:00;30062|  8:00;"
                             "30063|  4:00;30064|  0:00;30065|  0:00"));
    EXPECT_EQ(radkyRezimu(3, 480, false),
              QStringLiteral("30052|Časové/Úkolové;30054| 40:00;30055|  8:00;30056|  8:00"));
}

// Untaxed wages and compensations of the relation: the components of 1900-1999, 2000-2199 and
// 2800-2899 whose tax treatment is 0. A taxed 1910 of 700 stays out; an untaxed 1920 of 300
// and an untaxed 2800 of 200 give 30016 = 500 and take 500 off the taxable wage 30020 (kept in
// hundredths like the tax group's, so -50 000 hundredths show "-500"); an
// untaxed sickness benefit 2400 of 100 lies outside the groups. Leave taken in March by the
// absence records: three half days of 2020 (holiday), shown as days 1,50 in 30112.
TEST_F(CBoZdrojMzdListTest, UntaxedAmountsLowerTheTaxableWageAndLeaveShowsInDays)
{
    definuj(1910, Vypocet::KCS_MES, 0x01, CAoObdobi(1, 2010));
    definuj(1920, Vypocet::KCS_MES, 0x00, CAoObdobi(1, 2010));
    definuj(2800, Vypocet::KCS_MES, 0x00, CAoObdobi(1, 2010));
    definuj(2400, Vypocet::KCS_MES, 0x00, CAoObdobi(1, 2010));
    definuj(2020, Vypocet::INT_DOV_MINZKPUL, 0x01, CAoObdobi(1, 2010));
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2005, 1, 1);
    CBoPomerMes mesic;
    mesic.AddPolozka(celyPolozka(1910, 700));
    mesic.AddPolozka(celyPolozka(1920, 300));
    CBoNeprS nahrada(celyPolozka(2800, 200));
    mesic.AddNeprit(nahrada);
    CBoNeprS davka(celyPolozka(2400, 100));
    mesic.AddNeprit(davka);
    CBoNeprS dovolena = nepritomnost(2020, 1, InitDatum(2010, 3, 8), InitDatum(2010, 3, 9));
    dovolena.sazba = 3;
    mesic.AddNeprit(dovolena);
    QStringList vybrane;
    for (const QString& r :
         rucne([&](MzdListRadkyZdroj& z) { z.AddPomer(pomer, mesic); }).split(u';')) {
        const int kod = r.section(u'|', 1, 1).toInt();
        if (kod == 30016 || kod == 30020 || kod == 30112)
            vybrane << r;
    }
    EXPECT_EQ(vybrane.join(u';'), QStringLiteral("1|30016|500|500;1|30020|-500|-500;"
                                                 "1|30112|1,50|1,50"));
}

// A one-off compensation 2650 that the clerk keeps among the relation's wage items (a row of
// the wage table, filed by its code) is a compensation of the sheet: 3 000 of March and 500
// of February merge into the month's own line (3 500), and count in the one-off compensations
// 7266 and the compensations 7804 (3 500 each) and with the wage of 20 000 in the wages and
// compensations 7803 (23 500).
TEST_F(CBoZdrojMzdListTest, ACompensationKeptWithTheWageItemsCountsAsACompensation)
{
    datumyVyplat();
    definuj(2650, Vypocet::KCS_MES, 0x00, CAoObdobi(1, 2010));
    const qint32 id = zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    CBoPomerMes* mes = s.GetPracMes()->FindPomer(1);
    ASSERT_NE(mes, nullptr);
    mes->AddPolozka(celyPolozka(2650, 3000));
    CBoMzdaS unor = celyPolozka(2650, 500);
    unor.odkud = 2;
    mes->AddPolozka(unor);
    EXPECT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    definice(45, CBoZdrojMzdList::kKod);
    spustit({45});
    QStringList vybrane;
    for (const QString& r : radky(id)) {
        const int kod = r.section(u'|', 1, 1).toInt();
        if (r.startsWith(QLatin1String("1|")) &&
            (kod == 2650 || kod == 7266 || kod == 7803 || kod == 7804))
            vybrane << r;
    }
    EXPECT_EQ(vybrane, (QStringList{QStringLiteral("1|2650||3 500|3 500"),
                                    QStringLiteral("1|7266||3 500|3 500"),
                                    QStringLiteral("1|7803||23 500|23 500"),
                                    QStringLiteral("1|7804||3 500|3 500")}));
}

} // namespace

namespace {

// The absence rows of a relation month in March 2010 (relation 2; its counted earnings, item
// 6003, 123 crowns and 4 567 ten-thousandths):
// - a holiday 2100 (method 64, half days in the rate) of three half days from 8 to 9 March,
//   paid 950 from its own counted earnings 950,5000 (flag 0x20), no document: the document a
//   blank, the days the rate's half days ("1 a půl dne"), the amount as the catalogue shows
//   it;
// - a sickness benefit 2301 of three days (upper half of the units) and 90 minutes (lower
//   half) from 10 to 12 March, document 123456, paid 1 500 from the relation's earnings
//   123,4567;
// - the time of both in the hours form of the method's minute field ("%3.0f:%02.0f": 0 and 90
//   minutes as "  0:00" and "  1:30");
// - the same benefit of February (origin 2) and an item 2800 filed by code give no row.
TEST_F(CBoZdrojMzdListTest, EveryOwnAbsenceOfTheMonthIsARowWithItsEarnings)
{
    // The values are shown through the built-in layouts of the calculation methods.
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    definuj(2100, Vypocet::INT_DOV_MINZKPUL, 0x01, CAoObdobi(1, 2010));
    definuj(2301, Vypocet::INT_DAV07_MINZK, 0x00, CAoObdobi(1, 2010));
    CAoPracPomerS pomer(2);
    CBoPomerMes mesic;
    CBoMzdaS zapocitatelny = celyPolozka(6003, 123);
    zapocitatelny.pocdal = 4567;
    mesic.AddPolozka(zapocitatelny);
    CBoNeprS dovolena = nepritomnost(2100, 1, InitDatum(2010, 3, 8), InitDatum(2010, 3, 9));
    dovolena.hodnota = 950;
    dovolena.sazba = 3;
    dovolena.informace = 0x20;
    dovolena.SetZapVydelek(9505000);
    mesic.AddNeprit(dovolena);
    CBoNeprS nemoc = nepritomnost(2301, 2, InitDatum(2010, 3, 10), InitDatum(2010, 3, 12));
    nemoc.hodnota = 1500;
    nemoc.pocjed = (3 << 16) | 90;
    nemoc.doklad_cislo = 123456;
    mesic.AddNeprit(nemoc);
    CBoNeprS unor = nemoc;
    unor.odkud = 2;
    mesic.AddNeprit(unor);
    mesic.AddNeprit(CBoNeprS(celyPolozka(2800, 200)));
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    param.obdobi_od = CAoObdobi(1, 2010);
    param.obdobi_do = CAoObdobi(12, 2010);
    {
        MzdListRadkyZdroj zdroj(&m_sestavy, param);
        zdroj.mesic(3);
        zdroj.AddNepritomnosti(pomer, &mesic);
        zdroj.Finish();
        zdroj.FlushData();
    }
    EXPECT_EQ(
        value(
            QStringLiteral(
                "SELECT group_concat(r, ';') FROM (SELECT pomer_id || '|' || kod || '|' "
                "|| date(datum_od) || '|' || date(datum_do) || '|' || ifnull(doklad, '') || '|' || "
                "ifnull(trim(dny), '') || '|' || ifnull(minuty, '') || '|' || ifnull(trim(castka), "
                "'') || '|' || ifnull(zap_vydelek, '') AS r "
                "FROM ZSEST_MLNEPRIT WHERE firma_id=1 AND uzivatel_id=7 ORDER BY rowid)"))
            .toString(),
        QStringLiteral("2|2100|2010-03-08|2010-03-09| |1 a půl dne|  0:00|950|950,5000;"
                       "2|2301|2010-03-10|2010-03-12|123456|3 dny(ů)|  1:30|1 500|123,4567"));
}

} // namespace

namespace {

// March 2008, 20 000 Kč in one relation: 2008 insured the employee's month as a whole, the
// relation shows its share of it. The capped bases are the whole 20 000; the employee's
// premiums 8 % = 1 600 social and 4.5 % = 900 health; the incomes 20 000 (net 20 000 - 1 600
// - 900 - (27 000 x 15 % = 4 050 - 2 070) = 15 520).
TEST_F(CBoZdrojMzdListTest, TheInsuranceOf2008IsTheRelationsShareOfTheMonth)
{
    const CAoObdobi brezen(3, 2008);
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2008, 0, 0, 0, 0, 0, 0);
    definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, brezen);
    definuj(kVyplataHotove, 91, 0, brezen);
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    definice(45, CBoZdrojMzdList::kKod);
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
    beh.AddZdroj(45);
    beh.RunForVyber(brezen, m_ids, 0, 0, 1, 1);
    beh.ReleaseZdroje();
    const QStringList r = radky(cerny);
    for (const char* radek :
         {"1|30033||20 000|20 000", "1|30048||20 000|20 000", "1|3016||1 600|1 600",
          "1|30035||20 000|20 000", "1|30050||20 000|20 000", "1|3025||900|900"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(radek))) << radek << "\n"
                                                          << r.join(u' ').toStdString();
    // No 2009 totals in 2008.
    EXPECT_TRUE(r.filter(QStringLiteral("|30190|")).isEmpty()) << r.join(u' ').toStdString();
}

} // namespace

namespace {

// March 2010 with two days of holiday (8 and 9 March) computed and closed; the period moves on
// to April, whose month has no absence. With March shown as the past period, the sheet's
// absence rows are March's: the holiday of 8 to 9 March.
TEST_F(CBoZdrojMzdListTest, APastPeriodShownGivesTheAbsencesOfThatMonth)
{
    definuj(2100, Vypocet::INT_DOV_MINZKPUL, 0x01, CAoObdobi(1, 2010));
    const qint32 id = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    CBoNeprS dovolena = nepritomnost(2100, 1, InitDatum(2010, 3, 8), InitDatum(2010, 3, 9));
    dovolena.hodnota = 950;
    dovolena.sazba = 4;
    s.m_mesic.FindPomer(1)->AddNeprit(dovolena);
    UlozitOtevritSpocitat(s);
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 4, 2010, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    const auto radky = [&] {
        return value(
                   QStringLiteral("SELECT ifnull(group_concat(kod || '|' || date(datum_od), ';'), "
                                  "'') FROM ZSEST_MLNEPRIT WHERE firma_id=1 AND uzivatel_id=7"))
            .toString();
    };
    CAoZdrojParam param;
    param.obdobi_od = CAoObdobi(1, 2010);
    param.obdobi_do = CAoObdobi(12, 2010);
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    {
        // April itself has no absence.
        CBoZdrojMzdList zdroj(&m_sestavy, param);
        zdroj.ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 0, 0, 1, 1);
        zdroj.Finish();
        zdroj.FlushData();
    }
    EXPECT_EQ(radky(), QString());
    m_stav->SelectMinuleObdobi(CAoObdobi(3, 2010));
    s.SetMinuleObdobi(CAoObdobi(3, 2010), true, 1);
    ASSERT_EQ(s.GetPracMes()->GetObdobi(), CAoObdobi(3, 2010));
    {
        CBoZdrojMzdList zdroj(&m_sestavy, param);
        zdroj.ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 0, 0, 1, 1);
        zdroj.Finish();
        zdroj.FlushData();
    }
    EXPECT_EQ(radky(), QStringLiteral("2100|2010-03-08"));
    m_stav->ResetObdobi();
    s.ResetPracovnik();
}

} // namespace
