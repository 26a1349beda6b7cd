// The pay slip of a month computed through the payroll engine: the employee, the relations
// and the month's items are saved, opened again and computed, and the slip is built from the
// engine's open employee.

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoSestParam.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/DatumInline.h"
#include "common/TextUtils.h"
#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/TarifKody.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoValutyStav.h"
#include "reports/CAoRadkyVL.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class CAoRadkyVLNaplnTest : public CelyMesicFixture
{
protected:
    static void pojmenuj(quint16 kod, const char* zkratka)
    {
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
            kod, QString(), QString::fromUtf8(zkratka), QString::fromUtf8(zkratka), QChar());
    }

    // March 2010 (or of another year) with the given relations; the tax and insurance codes
    // are shown in crowns.
    CBoMzdyStroj& brezen(const std::vector<Pomer>& pomery,
                         const std::vector<const char*>& popisy = {"Hlavní"},
                         const std::vector<const char*>& funkce = {"Účetní"}, quint16 rok = 2010)
    {
        return spocitej(3, rok, pomery, [&](CBoMzdyStroj& s) {
            CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
            std::size_t i = 0;
            for (CAoPracPomerS& p : s.m_pomery) {
                p.pompopis = QString::fromUtf8(popisy.at(i));
                p.funkce = QString::fromUtf8(funkce.at(i));
                ++i;
            }
            pojmenuj(kPlat, "Plat");
            pojmenuj(3008, "Záloha");
            pojmenuj(3070, "Sleva");
            pojmenuj(3016, "SP");
            pojmenuj(3025, "ZP");
            pojmenuj(3060, "Snížení");
            for (const quint16 kod : {3070, 3075, 3016, 3025})
                definuj(kod, 101, 0, CAoObdobi(3, rok));
            definuj(3008, Vypocet::DANE_ZALOHA, 0, CAoObdobi(3, rok));
            // The taxpayer's relief as the catalogue keeps it: an amount, no base.
            definuj(3060, Vypocet::DANE_SLEVAUL, 0, CAoObdobi(3, rok));
        });
    }

    static std::vector<CAoRadekVL> radky(const CAoRadkyVL& vl, quint8 typ)
    {
        std::vector<CAoRadekVL> r;
        for (const CAoRadekVL& x : vl.Radky())
            if (x.typ == typ)
                r.push_back(x);
        return r;
    }

    // The information lines of March 2010 with the two days of holiday of 10 and 11 March, an
    // average of 120 Kč an hour and a holiday account of 2010 holding `narok` half days; the
    // slip built with report option `volba` set. `polozky` receives the item lines.
    QStringList infoSDovolenou(const Pomer& pomer, qint16 narok, int volba,
                               std::vector<CAoRadekVL>* polozky = nullptr)
    {
        CBoMzdyStroj& s = brezen({pomer});
        pridejDovolenou2010(s);
        UlozitOtevritSpocitat(s);
        CAoPomerDovRok& dovolena = s.m_pomery.front().dovRoky[2010];
        dovolena.rok = 2010;
        dovolena.SetNarokZakl(0, 12, narok, narok, narok, 0, 0, 0);
        m_param.lst_param = QStringLiteral("0\n").repeated(volba) + QStringLiteral("1");
        CAoRadkyVL vl(m_param, 1);
        vl.Napln(s);
        if (polozky)
            *polozky = radky(vl, 0x45);
        QStringList info;
        for (const CAoRadekVL& r : radky(vl, 0x44))
            info << r.text;
        return info;
    }

    // The right-half item lines of the slip of `s` whose text begins with one of the names.
    QStringList souhrnPolozky(CBoMzdyStroj& s, const QStringList& nazvy)
    {
        CAoRadkyVL vl(m_param, 1);
        vl.Napln(s);
        QStringList l;
        for (const CAoRadekVL& r : radky(vl, 0x49))
            if (std::any_of(nazvy.begin(), nazvy.end(),
                            [&r](const QString& n) { return r.text.startsWith(n); }))
                l << r.text;
        return l;
    }

    CAoSestParam m_param;
};

// One relation paid 20 000 Kč in March 2010:
// insurance 6.5 % + 4.5 % of 20 000 = 1 300 + 900; tax advance 15 % of the super-gross
// 20 000 x 1.34 = 26 800, that is 4 020, less the basic relief 2 070 = 1 950;
// net 20 000 - 1 300 - 900 - 1 950 = 15 850, paid out in cash.
TEST_F(CAoRadkyVLNaplnTest, OneRelationMonthGivesHeaderBothHalvesAndFooter)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    const QString blank30(30, QLatin1Char(' '));
    struct Ocekavany
    {
        int radek;
        int typ;
        QString text;
    };
    const std::vector<Ocekavany> ocekavane = {
        // No assignment items: division and department blank (30 blanks each), no cost
        // centre; the relation's job title; the month name and year.
        {1, 0x01, blank30 + u'\n' + blank30 + u"\n\nÚčetní\nBřezen 2010\n"},
        {3, 0x07, QString()},
        // Left half from row 4: a full week (kind 0) of 8 hours a day is 5 x 480 min = 40:00.
        {4, 0x44, QStringLiteral("Hlavní\n\nTýdenní plný\n40:00\n")},
        // The fund of 23 Monday-to-Friday days of March x 480 minutes = 11 040 = 184:00, the
        // base salary 20 000; all of it worked, no average yet, no overtime (from 2009 without
        // counted earnings), no time off, holiday, sickness or holiday account.
        {5, 0x44, QStringLiteral("Fond  23 dnů\n184:00\nPlat základ\n20 000\n")},
        {6, 0x44, QStringLiteral("Odpracováno\n184:00\nPrům. výdělek\n")},
        {7, 0x44, QStringLiteral("Přesčas\n\n\n\n")},
        {8, 0x44, QStringLiteral("Neodpracováno\n\nDovolená čerpáno\n")},
        {9, 0x44, QStringLiteral("Nemoc\n\nZbývá z nároku\n")},
        {10, 0x46, QString()},
        // The monthly wage: rate 20 000 Kč (in hundredths 2 000 000), the 184 hours worked as
        // its units, amount 20 000.
        {11, 0x45, QStringLiteral("Plat\n20 000 \n184:00\n20 000 ")},
        // Right half, also from row 4.
        {4, 0x48, QStringLiteral("Hrubá mzda\n20 000\nČistá mzda\n15 850\n")},
        // Taxable income 20 000, no benefits or compensations (left out).
        {5, 0x48, QStringLiteral("Zdanitelný příjem\n20 000\nNáhrady/Dávky nem.p.\n")},
        // The employer's insurance 25 % + 9 % of 20 000 = 5 000 + 1 800; no past wages.
        {6, 0x48, QStringLiteral("Částka odp.poj.\n6 800\nMinul. Mzda+Náhr.\n0 / 0\n")},
        // The super-gross wage 20 000 x 1.34 = 26 800 is the tax base; no past tax.
        {7, 0x48, QStringLiteral("Superhrubá mzda\n26 800\nMin.daň/poj.\n")},
        {8, 0x48, QStringLiteral("Základ pro výpočet \n\nMin.náhr./dávka\n")},
        {9, 0x48, QStringLiteral("zálohy na daň \n26 800\nCelkem k výplatě\n15 850\n")},
        {10, 0x4C, QString()},
        // The advance on its base of 26 800.
        {11, 0x49, QStringLiteral("Záloha\n26 800 \n\n4 020")},
        {12, 0x49, QStringLiteral("Sleva\n\n\n-2 070")},
        {13, 0x49, QStringLiteral("Daň po sl.(§35ba)\n\n\n1 950")},
        {14, 0x49, QStringLiteral("Sražená záloha\n\n\n1 950")},
        // The taxpayer's monthly relief of 2010 claimed, 2 070.
        {15, 0x49, QStringLiteral("Snížení\n\n\n2 070")},
        // One relation: the insurance lines have no relation text; their base 20 000.
        {16, 0x49, QStringLiteral("SP\n20 000 \n\n1 300")},
        {17, 0x49, QStringLiteral("ZP\n20 000 \n\n900")},
        // The footer below the longer (right) half, row 18; its totals and the amount to pay
        // share row 19.
        {18, 0x87, QString()},
        {19, 0x84, QStringLiteral("Zálohy+Penz.př.\n\nSrážky\n\n")},
        {19, 0xC9, QStringLiteral("Hotovost-Osobně\n\n\n15 850")},
    };
    const std::vector<CAoRadekVL>& r = vl.Radky();
    ASSERT_EQ(r.size(), ocekavane.size() + 1); // and the employee line
    EXPECT_EQ(r[1].radek, 2);
    EXPECT_EQ(r[1].typ, 2);
    EXPECT_TRUE(r[1].text.startsWith(QStringLiteral("Nováková")));
    std::size_t j = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i == 1)
            continue;
        const Ocekavany& o = ocekavane.at(j++);
        EXPECT_EQ(r[i].radek, o.radek) << i;
        EXPECT_EQ(r[i].typ, o.typ) << i;
        EXPECT_EQ(r[i].text, o.text) << i;
    }
    EXPECT_EQ(vl.KonecRadku(), 20);

    // Built again, the slip starts from an empty list.
    vl.Napln(s);
    EXPECT_EQ(vl.Radky().size(), r.size());
}

// Ill from Monday 22 March 2010 (into April) at 20 000 Kč and an average of 120 Kč an hour, by
// hand: 15 of 23 days worked, the wage 20 000 x 15 / 23 = 13 043; the first three days (22-24
// March) unpaid, then 25, 26, 29, 30 and 31 March: 40 hours x 120 x 90 % (the reduction below
// its first threshold) x 60 % = 2 592 compensation, taxed but not insured; social 6.5 % of
// 13 043 = 848, health 13.5 % = 1 761 of which the third 587; the employer's 3 261 + 1 174; the
// advance 15 % of 13 043 + 2 592 + 3 261 + 1 174 = 20 070, up to 20 100: 3 015, less the relief
// 2 070 = 945. The net wage 13 043 + 2 592 - 848 - 587 - 945 = 13 255, all of it paid out.
TEST_F(CAoRadkyVLNaplnTest, TheNetWageCountsTheWageCompensation)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    s.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
    zadejNemoc09(s, InitDatum(2010, 3, 22), InitDatum(2010, 4, 30));
    UlozitOtevritSpocitat(s);
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    const std::vector<CAoRadekVL> souhrn = radky(vl, 0x48);
    ASSERT_GE(souhrn.size(), 6u);
    EXPECT_EQ(souhrn[0].text, QStringLiteral("Hrubá mzda\n13 043\nČistá mzda\n13 255\n"));
    EXPECT_EQ(souhrn[1].text,
              QStringLiteral("Zdanitelný příjem\n15 635\nNáhrady/Dávky nem.p.\n2 592\n"));
    EXPECT_TRUE(souhrn[5].text.endsWith(QStringLiteral("Celkem k výplatě\n13 255\n")))
        << souhrn[5].text.toStdString();
}

// A correction of February's wage by 1 000 Kč paid with March: the summary's past wages read
// 1 000 and no past compensations.
TEST_F(CAoRadkyVLNaplnTest, TheSummaryShowsTheWagesOfEarlierMonths)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoMzdaS unor = celyPolozka(kPlat, 1000);
        unor.odkud = 2;
        stroj.m_mesic.FindPomer(1)->AddPolozka(unor);
    });
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    const std::vector<CAoRadekVL> souhrn = radky(vl, 0x48);
    ASSERT_GE(souhrn.size(), 3u);
    EXPECT_TRUE(souhrn[2].text.endsWith(QStringLiteral("\nMinul. Mzda+Náhr.\n1 000 / 0\n")))
        << souhrn[2].text.toStdString();
}

// March 2010 at 20 000 Kč with the employer's pension contribution of 500 Kč a month (method 87,
// due every month) and option 20: the contribution has its own line of 500, and the wage cost is
// the gross 20 000 with the employer's insurance 25 % + 9 % = 5 000 + 1 800 and the 500:
// 27 300 (no incapacity compensations, no discounts).
TEST_F(CAoRadkyVLNaplnTest, TheEmployersContributionAndTheWageCost)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    definuj(4100, Vypocet::POHLED_PENZZAMT, 0, CAoObdobi(3, 2010));
    s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(4100, 0, 50000)));
    UlozitOtevritSpocitat(s);
    m_param.lst_param = QStringLiteral("0\n").repeated(20) + QStringLiteral("1");
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    QStringList polozky;
    for (const CAoRadekVL& r : radky(vl, 0x49))
        polozky << r.text;
    EXPECT_TRUE(polozky.contains(QStringLiteral("PP příspěvek zaměstnavatele\n\n\n500")))
        << polozky.join(u'|').toStdString();
    ASSERT_FALSE(polozky.isEmpty());
    EXPECT_EQ(polozky.back(), QStringLiteral("Mzdové náklady zaměst/tele\n27 300\n\n"));
}

// The employer's pension contribution of 500 Kč a month (method 87) lies within the year's
// exemption of 24 000 Kč: the month's item 3000 has no amount of its own, only the exempt
// 500 as its base; the summary half still names it with that base.
TEST_F(CAoRadkyVLNaplnTest, AContributionsTaxItemWithoutAnAmountStillShowsItsBase)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    definuj(4100, Vypocet::POHLED_PENZZAMT, 0, CAoObdobi(3, 2010));
    definuj(3000, 101, 0, CAoObdobi(3, 2010));
    pojmenuj(3000, "PPzd.");
    s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(4100, 0, 50000)));
    UlozitOtevritSpocitat(s);
    const QStringList polozky = souhrnPolozky(s, {QStringLiteral("PPzd.")});
    ASSERT_EQ(polozky.size(), 1) << polozky.join(u'|').toStdString();
    EXPECT_EQ(polozky[0].section(u'\n', 1, 1), QStringLiteral("500 ")) << polozky[0].toStdString();
}

// Further tax items of the month: 3001 of 300 Kč on its base of 2 000 Kč in the second column
// (method 101 sums its two base values), 3014 by its amount of 1 500 Kč kept in its units; the
// top-up to the minimum health base 3027 of the relation by its base of 800 Kč, one of an
// earlier month by its amount of 108 Kč.
TEST_F(CAoRadkyVLNaplnTest, FurtherTaxItemsShowTheirBases)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    pojmenuj(3001, "Penz.");
    pojmenuj(3014, "Dopl.");
    definuj(3001, 101, 0, CAoObdobi(3, 2010));
    s.GetPracMes()->m_dane.push_back(celyPolozka(3001, 300, 0));
    s.GetPracMes()->m_dane.back().pocjed = 2000;
    s.GetPracMes()->m_dane.push_back(celyPolozka(3014, 0, 0));
    s.GetPracMes()->m_dane.back().pocjed = 1500;
    pojmenuj(3027, "ZPmin");
    CBoMzdaS doplatek = celyPolozka(3027, 108, 108);
    doplatek.pocjed = 800;
    s.GetPracMes()->FindPomer(1)->m_vysledky.push_back(doplatek);
    doplatek.odkud = 2;
    s.GetPracMes()->m_dane.push_back(doplatek);
    EXPECT_EQ(souhrnPolozky(s, {QStringLiteral("ZPmin")}),
              (QStringList{QStringLiteral("ZPmin\n\n\n800"),
                           QStringLiteral("ZPmin\nOprava\n2/2010\n108")}));
    EXPECT_EQ(
        souhrnPolozky(s, {QStringLiteral("Penz."), QStringLiteral("Dopl.")}),
        (QStringList{QStringLiteral("Penz.\n2 000 \n\n300"), QStringLiteral("Dopl.\n\n\n1 500")}));
}

// A deduction by units, 3 meals (300 hundredths of a unit) for 150 Kč, shows the units; one in
// euros, 100 EUR at the month's 25,435 Kč, shows the foreign amount with the currency's code and
// the rate with its name.
TEST_F(CAoRadkyVLNaplnTest, DeductionsByUnitsAndInACurrency)
{
    CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
    valuty.AddValuta(2, QStringLiteral("EUR"), QStringLiteral("euro"), false);
    valuty.SetValutaMes(2, 1003, 0, 25435000, false);
    CBoMzdyStroj& s = brezen({Pomer{}});
    pojmenuj(5010, "Obědy");
    pojmenuj(5020, "Exekuce");
    definuj(5010, Vypocet::SRAZKY_KCSJED, 0, CAoObdobi(3, 2010));
    definuj(5020, Vypocet::SRAZKY_VALUTA, 0, CAoObdobi(3, 2010));
    CBoSrazkaS obedy(celyPolozka(5010, 150));
    obedy.pocjed = 300;
    s.GetPracMes()->m_srazky.push_back(obedy);
    CBoSrazkaS exekuce(celyPolozka(5020, 2544));
    exekuce.pocdal = 10000;
    exekuce.cislo_obj = 2;
    s.GetPracMes()->m_srazky.push_back(exekuce);
    EXPECT_EQ(souhrnPolozky(s, {QStringLiteral("Obědy"), QStringLiteral("Exekuce")}),
              (QStringList{QStringLiteral("Obědy\n\n 3,00[j]\n150"),
                           QStringLiteral("Exekuce (EUR=25,435Kč)\n100,00 \tEUR\n\n2 544")}));
}

// Two child reliefs of the month, one for a child with a disability card, and one of May of
// the year before: a line per month, the first with 2x and 1x (ZTP/P) and 1 117 + 1 117, the
// second marked as a correction of 5/2009.
TEST_F(CAoRadkyVLNaplnTest, ChildReliefsByTheMonthTheyBelongTo)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    pojmenuj(3036, "Děti");
    definuj(3036, 101, 0, CAoObdobi(3, 2010));
    CBoMzdaS dite = celyPolozka(3036, 1117);
    s.GetPracMes()->m_dane.push_back(dite);
    dite.pocjed = 1;
    s.GetPracMes()->m_dane.push_back(dite);
    dite.pocjed = 0;
    dite.odkud = 5;
    s.GetPracMes()->m_dane.push_back(dite);
    EXPECT_EQ(souhrnPolozky(s, {QStringLiteral("Děti\n")}),
              (QStringList{QStringLiteral("Děti\n2x\n1x (ZTP/P)\n2 234"),
                           QStringLiteral("Děti\nOprava\n5/2009\n1 117")}));
}

// The March 2010 net of 15 850 Kč paid to the employee's account 19-2000145399/0800: with
// option 25 the payout line names the account, without it not.
TEST_F(CAoRadkyVLNaplnTest, OptionTwentyFiveNamesTheAccountOfThePayout)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    const qint32 id = s.GetPracovnikId();
    CAoBankSpojeni spojeni;
    spojeni.ucet = QStringLiteral("19-2000145399");
    spojeni.ustav = QStringLiteral("0800");
    m_stav->AddTransRef();
    const qint32 bspoj = m_data.InsertBankSpojPrac(1, id, spojeni);
    m_stav->CommitTrans();
    ASSERT_NE(bspoj, 0);
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    for (CBoSrazkaS& p : s.GetPracMes()->m_srazky)
        if (p.kod == 5099)
            p.SetZpusob(3, bspoj);
    UlozitOtevritSpocitat(s);
    const auto vyplata = [&](int volba) {
        CAoSestParam param = m_param;
        param.lst_param = QStringLiteral("0\n").repeated(25) + QString::number(volba);
        CAoRadkyVL vl(param, 1);
        vl.Napln(s);
        return vl.Radky().empty() ? QString() : vl.Radky().back().text;
    };
    EXPECT_EQ(vyplata(1), QStringLiteral("Bankovní účet\n č.[ 19-2000145399/0800 ]\n\n15 850"));
    EXPECT_EQ(vyplata(0), QStringLiteral("Bankovní účet\n\n\n15 850"));
}

// Two relations of 10 000 Kč each: their blocks are parted by one left-half separator, the
// job titles are joined by "; ", and the insurance lines name their relation.
TEST_F(CAoRadkyVLNaplnTest, TwoRelationsArePartedAndNamed)
{
    Pomer a;
    a.mzda = 10000;
    Pomer b = a;
    b.cislo = 2;
    CBoMzdyStroj& s = brezen({a, b}, {"Prvni", "Druhy"}, {"Účetní", "Správce"});
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    EXPECT_TRUE(vl.Radky()[0].text.contains(QStringLiteral("\nÚčetní; Správce\n")));
    // Each block: six information lines, separator, wage item; between them one separator
    // whose row follows the first block's item (rows 4 to 11, then 12, then 13 to 20).
    const std::vector<CAoRadekVL> oddelovace = radky(vl, 0x46);
    ASSERT_EQ(oddelovace.size(), 3u);
    EXPECT_EQ(oddelovace[0].radek, 10);
    EXPECT_EQ(oddelovace[1].radek, 12);
    EXPECT_EQ(oddelovace[2].radek, 19);
    const std::vector<CAoRadekVL> info = radky(vl, 0x44);
    ASSERT_EQ(info.size(), 12u);
    EXPECT_TRUE(info[6].text.startsWith(QStringLiteral("Druhy\n")));
    EXPECT_EQ(info[6].radek, 13);
    // Each relation's own base salary of 10 000.
    EXPECT_TRUE(info[7].text.endsWith(QStringLiteral("\nPlat základ\n10 000\n")));
    // 6.5 % of 10 000 = 650 Kč of social insurance in each relation, on its base of 10 000.
    const auto socialni = [&](const CAoRadkyVL& listek) {
        QStringList l;
        for (const CAoRadekVL& x : radky(listek, 0x49))
            if (x.text.startsWith(QStringLiteral("SP\n")))
                l << x.text;
        return l;
    };
    EXPECT_EQ(socialni(vl), (QStringList{QStringLiteral("SP\n10 000 \nPrvni\n650"),
                                         QStringLiteral("SP\n10 000 \nDruhy\n650")}));
    // The report's options 5, 8 and 10 give the column a width of 10 x 100 % x 40 % = 4
    // characters: the five-character descriptions keep their first four; with 50 %, 5 fit.
    CAoSestParam uzky = m_param;
    uzky.lst_param = QStringLiteral("0\n0\n0\n0\n0\n10\n0\n0\n100\n0\n40");
    CAoRadkyVL ctyri(uzky, 1);
    ctyri.Napln(s);
    EXPECT_EQ(socialni(ctyri), (QStringList{QStringLiteral("SP\n10 000 \nPrvn\n650"),
                                            QStringLiteral("SP\n10 000 \nDruh\n650")}));
    uzky.lst_param = QStringLiteral("0\n0\n0\n0\n0\n10\n0\n0\n100\n0\n50");
    CAoRadkyVL pet(uzky, 1);
    pet.Napln(s);
    EXPECT_EQ(socialni(pet), socialni(vl));
}

// March 2008, two relations of 20 000 and 10 000 Kč. By the rules of 2008 the employee's
// premiums belong to his month as a whole, so the slip shows each once with the month's base
// 30 000: social insurance 8 % = 2 400, health insurance a third of 13.5 % = 1 350 (4 050);
// no relation lines. The amounts of 2008 always show their hundredths: the taxable income
// 30 000,00; the employer's premiums 26 % + 9 % of 30 000 = 7 800 + 2 700 = 10 500,00; the
// super-gross wage 30 000 + 10 500 = 40 500,00, also the advance's base (15 %: 6 075), less the
// taxpayer's relief of 2008 24 840 / 12 = 2 070: 4 005. Net 30 000 - 2 400 - 1 350 - 4 005 =
// 22 245.
TEST_F(CAoRadkyVLNaplnTest, ThePremiumsOf2008StandOnceWithTheMonthsBase)
{
    Pomer a;
    Pomer b;
    b.cislo = 2;
    b.mzda = 10000;
    CBoMzdyStroj& s = brezen({a, b}, {"Prvni", "Druhy"}, {"Účetní", "Správce"}, 2008);
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    QStringList souhrn;
    for (const CAoRadekVL& r : radky(vl, 0x48))
        souhrn << r.text;
    EXPECT_EQ(souhrn, (QStringList{
                          QStringLiteral("Hrubá mzda\n30 000\nČistá mzda\n22 245\n"),
                          QStringLiteral("Zdanitelný příjem\n30 000,00\nDávky nem. pojištění\n"),
                          QStringLiteral("Částka odp.poj.\n10 500,00\nMinul. Mzda+Náhr.\n0 / 0\n"),
                          QStringLiteral("Superhrubá mzda\n40 500,00\nMin.daň/poj.\n"),
                          QStringLiteral("Základ pro výpočet \n\nMinul.dávka\n"),
                          QStringLiteral("zálohy na daň \n40 500,00\nCelkem k výplatě\n22 245\n"),
                      }));
    EXPECT_EQ(souhrnPolozky(
                  s, {QStringLiteral("SP\n"), QStringLiteral("ZP\n"), QStringLiteral("Záloha\n")}),
              (QStringList{QStringLiteral("Záloha\n40 500,00 \n\n6 075"),
                           QStringLiteral("SP\n30 000 \n\n2 400"),
                           QStringLiteral("ZP\n30 000 \n\n1 350")}));
}

// The footer's totals of March 2010 at 20 000 Kč (net 15 850): an advance of 5 000 Kč (method
// 82) and the employee's own pension contribution of 400 Kč (method 85) are the advances,
// 5 400; an overpayment returned (method 84, 300 Kč) and the employer's contribution (method
// 87, 500 Kč) are not. A deduction of 1 000 Kč (method 91) is the deductions' total; one in
// cash (method 97, 200 Kč) has its own line "Hotovost" and the amount to pay is no deduction.
TEST_F(CAoRadkyVLNaplnTest, TheFooterTotalsTheAdvancesAndTheDeductionsByTheirKinds)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    const CAoObdobi o(3, 2010);
    definuj(4002, Vypocet::ZALOHY_DATPLUS, 0, o);
    definuj(4010, Vypocet::ZALOHY_MINUS, 0, o);
    definuj(4100, Vypocet::POHLED_PENZPRAC, 0, o);
    definuj(4101, Vypocet::POHLED_PENZZAMT, 0, o);
    definuj(5010, Vypocet::SRAZKY_KC, 0, o);
    definuj(5020, Vypocet::SRAZKY_HOTOVOST, 0, o);
    // The advance paid on 15 March (its date packed into the units), the others as their forms
    // store them: the amount with the entered amount in hundredths, deductions in crowns.
    CBoSrazkaS zaloha(celyPolozka(4002, 5000));
    zaloha.pocjed = qint32(2010u | (3u << 16) | (15u << 24));
    s.m_mesic.InsertSrazkaPodleKodu(zaloha);
    s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(4010, 300, 30000)));
    s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(4100, 400, 40000)));
    s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(4101, 0, 50000)));
    s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5010, 0, 1000)));
    s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5020, 0, 200)));
    UlozitOtevritSpocitat(s);
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    QStringList paticka;
    for (const CAoRadekVL& r : vl.Radky())
        if ((r.typ & 0x80) != 0)
            paticka << r.text;
    ASSERT_GE(paticka.size(), 4) << paticka.join(u'|').toStdString();
    EXPECT_EQ(paticka[1], QStringLiteral("Zálohy+Penz.př.\n5 400\nSrážky\n1 000\n"));
    EXPECT_EQ(paticka[2], QStringLiteral("Hotovost\n\n\n200"));
    QStringList polozky;
    for (const CAoRadekVL& r : radky(vl, 0x49))
        polozky << r.text;
    // The overpayment returned is listed with its amount negated.
    EXPECT_TRUE(polozky.contains(QStringLiteral("\n\n\n-300"))) << polozky.join(u'|').toStdString();
}

// The relation's pay-scale class and grade name the tariff table: "class - grade label" and
// the grade; a class the tables have no texts for leaves the column empty.
TEST_F(CAoRadkyVLNaplnTest, TheRelationLineNamesThePayScaleClassAndGrade)
{
    const quint16 znama = MakeTridaId(10, 0);
    const quint16 neznama = MakeTridaId(11, 0);
    CBoCasovyStav::ProgramovyStav()->GetTarifStav().AddText(
        qint16(znama), QStringLiteral("10. platová třída"), QStringLiteral("stupeň "));
    Pomer a;
    Pomer b;
    b.cislo = 2;
    CBoMzdyStroj& s = spocitej(3, 2010, {a, b}, [&](CBoMzdyStroj& stroj) {
        CAoPracPomerS& prvni = stroj.m_pomery.front();
        prvni.pompopis = QStringLiteral("Hlavní");
        prvni.platova_trida = znama;
        prvni.platovy_stupen = 5;
        CAoPracPomerS& druhy = stroj.m_pomery.back();
        druhy.pompopis = QStringLiteral("Vedlejší");
        druhy.platova_trida = neznama;
        druhy.platovy_stupen = 3;
    });
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    const std::vector<CAoRadekVL> info = radky(vl, 0x44);
    ASSERT_EQ(info.size(), 12u);
    EXPECT_EQ(info[0].text,
              QStringLiteral("Hlavní\n10. platová třída - stupeň 5\nTýdenní plný\n40:00\n"));
    EXPECT_EQ(info[6].text, QStringLiteral("Vedlejší\n\nTýdenní plný\n40:00\n"));
}

// A shortened week of half the working time (4 of 8 hours a day) in March 2010 at 20 000 Kč for the
// full time, two days of holiday on 10 and 11 March and an average of 120 Kč an hour; the holiday
// account of 2010 holds 20 days (40 half days). By hand: the agreed week 5 x 240 = 1 200 minutes
// (20:00); the relation's fund 23 days x 240 = 5 520 minutes (92:00), of which the two holiday days
// 2 x 240 = 480 (8:00) are not worked, so 5 040 (84:00) worked; the base salary and the wage's
// rate 20 000 x 240 / 480 = 10 000; holiday taken 4 half days (2 days), 40 - 4 = 36 left
// (18 days). Option 23 adds the entitlement of 20 days before the line of the time off.
// The relation's item lines: the wage and the holiday record.
TEST_F(CAoRadkyVLNaplnTest, TheInformationLinesOfAShorterWorkingTimeWithHoliday)
{
    Pomer polovina;
    polovina.sjednany = 240;
    polovina.druh = 1;
    std::vector<CAoRadekVL> polozky;
    EXPECT_EQ(infoSDovolenou(polovina, 40, 23, &polozky),
              (QStringList{
                  QStringLiteral("Hlavní\n\nTýdenní zkrácený\n20:00\n"),
                  QStringLiteral("Fond  23 dnů\n92:00\nPlat základ\n10 000\n"),
                  QStringLiteral("Odpracováno\n 84:00\nPrům. výdělek\n120,00\n"),
                  QStringLiteral("Přesčas\n\n\n\n"),
                  QStringLiteral("\n\nDovolená nárok\n 20 dnů\n"),
                  QStringLiteral("Neodpracováno\n  8:00\nDovolená čerpáno\n  2 dny\n"),
                  QStringLiteral("Nemoc\n\nZbývá z nároku\n 18 dnů\n"),
              }));
    // The monthly wage's rate is the relation's share of the full-time amount, its units the
    // hours it pays.
    ASSERT_EQ(polozky.size(), 2u);
    EXPECT_EQ(polozky.front().text.section(u'\n', 0, 2), QStringLiteral("Plat\n10 000 \n 84:00"));
    // The holiday record: its 4 half days after the name, the days of the month it covers, its
    // 2 x 4 = 8 hours and its pay of 8 x 120 = 960 Kč.
    const QString dovolena = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetZkratka(kDovolena);
    EXPECT_EQ(polozky.back().text, dovolena + QStringLiteral("  2[d]\n[10-11]\n  8:00\n960 "));
}

// Option 21 leaves the times out: the fund and the worked, overtime and time-off columns are
// empty, and from 2009 the overtime line has four empty columns. A holiday account of 1 day
// (2 half days) against the 2 days taken is overdrawn by 1 day: "Přečerpáno" and the day
// without its sign.
TEST_F(CAoRadkyVLNaplnTest, WithoutTimesAndAnOverdrawnHoliday)
{
    EXPECT_EQ(infoSDovolenou(Pomer{}, 2, 21), (QStringList{
                                                  QStringLiteral("Hlavní\n\nTýdenní plný\n40:00\n"),
                                                  QStringLiteral("\n\nPlat základ\n20 000\n"),
                                                  QStringLiteral("\n\nPrům. výdělek\n120,00\n"),
                                                  QStringLiteral("\n\n\n\n"),
                                                  QStringLiteral("\n\nDovolená čerpáno\n  2 dny\n"),
                                                  QStringLiteral("Nemoc\n\nPřečerpáno\n  1 den\n"),
                                              }));
}

// A bonus of 100 EUR paid in the currency: the rate column shows the foreign amount with the
// currency's code, the name the month's exchange rate of 25,435 Kč (three decimals).
TEST_F(CAoRadkyVLNaplnTest, CurrencyItemsShowTheForeignAmountAndTheMonthsRate)
{
    CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
    valuty.AddValuta(2, QStringLiteral("EUR"), QStringLiteral("euro"), false);
    valuty.SetValutaMes(2, 1003, 0, 25435000, false);
    ASSERT_DOUBLE_EQ(valuty.GetKurz(2, CAoObdobi(3, 2010)), 25.435);
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(1600, 41, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2010));
        CBoMzdaS eura = celyPolozka(1600, 0, 0);
        eura.pocdal = 10000;
        eura.cislo_obj = 2;
        stroj.m_mesic.FindPomer(1)->AddPolozka(eura);
    });
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    const QString zkratka = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetZkratka(1600);
    QStringList valutove;
    for (const CAoRadekVL& r : radky(vl, 0x45))
        if (r.text.contains(QStringLiteral("EUR")))
            valutove << r.text.section(u'\n', 0, 1);
    EXPECT_EQ(valutove, QStringList{zkratka + QStringLiteral(" (EUR=25,435Kč)\n100,00\tEUR")});
}

// Option 19 puts the cost object of a lump-sum item (method 4) in its rate column: 1 its own
// cost centre's name, 11 that centre's accounting code; 4 the item's own centre when it has
// one, else the relation's of its working time (item 6000). The monthly wage keeps its rate.
TEST_F(CAoRadkyVLNaplnTest, OptionNineteenShowsTheCostObjectOfLumpSumItems)
{
    m_stav->AddTransRef();
    CDaoStredCinnZakHodnoty stred;
    stred.druh = 100;
    stred.nazev = QStringLiteral("Dílna");
    stred.ucetni_kod = QStringLiteral("S1");
    const qint32 dilna = m_data.InsertStredCinnZak(true, 1, stred);
    stred.nazev = QStringLiteral("Sklad");
    stred.ucetni_kod = QStringLiteral("S2");
    const qint32 sklad = m_data.InsertStredCinnZak(true, 1, stred);
    m_stav->CommitTrans();
    ASSERT_NE(dilna, 0);
    ASSERT_NE(sklad, 0);
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [&](CBoMzdyStroj& stroj) {
        definuj(1500, 4, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2010));
        definuj(1501, 4, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2010));
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        CBoMzdaS odmena = celyPolozka(1500, 0, 150000);
        odmena.cislo_stred = dilna;
        mes.AddPolozka(odmena);
        mes.AddPolozka(celyPolozka(1501, 0, 50000));
        for (CBoMzdaS& p : mes.m_polozky)
            if (p.kod == 6000)
                p.cislo_stred = sklad;
    });
    // The rate column of every item line, in the slip's order: the wage, then 1500 and 1501.
    const auto sazby = [&](int volba) {
        CAoSestParam param = m_param;
        param.lst_param = QStringLiteral("0\n").repeated(19) + QString::number(volba);
        CAoRadkyVL vl(param, 1);
        vl.Napln(s);
        QStringList v;
        for (const CAoRadekVL& r : radky(vl, 0x45))
            v << r.text.section(u'\n', 1, 1);
        return v;
    };
    const QStringList bez = sazby(0);
    ASSERT_EQ(bez.size(), 3);
    EXPECT_EQ(sazby(1), (QStringList{bez[0], QStringLiteral("Dílna"), QString()}));
    EXPECT_EQ(sazby(11), (QStringList{bez[0], QStringLiteral("S1"), QString()}));
    EXPECT_EQ(sazby(4), (QStringList{bez[0], QStringLiteral("Dílna"), QStringLiteral("Sklad")}));
}

// Option 22 adds the address line after the employee line even without an address; the job
// titles of the relations are cut at 147 characters.
TEST_F(CAoRadkyVLNaplnTest, AddressOptionAndLongJobTitles)
{
    const std::string dlouha(100, 'a');
    const std::string druha(100, 'b');
    Pomer a;
    Pomer b;
    b.cislo = 2;
    CBoMzdyStroj& s = brezen({a, b}, {"P1", "P2"}, {dlouha.c_str(), druha.c_str()});
    // Parts 0 to 22 of the list parameters, only the last one set.
    m_param.lst_param = QStringLiteral("0\n").repeated(22) + QStringLiteral("1");
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    const std::vector<CAoRadekVL>& r = vl.Radky();
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[2].radek, 3);
    EXPECT_EQ(r[2].typ, 20);
    EXPECT_EQ(r[2].text, QString());
    EXPECT_EQ(r[3].radek, 4);
    EXPECT_EQ(r[3].typ, 7);
    // The body starts on row 5 in both halves.
    EXPECT_EQ(r[4].radek, 5);
    // 100 a's, "; ", then 45 b's: 147 characters.
    const QString funkce = GetSubString(r[0].text, 3, QLatin1Char('\n'));
    EXPECT_EQ(funkce, QString::fromStdString(dlouha) + QStringLiteral("; ") +
                          QString(45, QLatin1Char('b')));
}

// A relation that ended before March and has no wage or absence items in it is not on the slip:
// no block, no separator, and its job title is not in the title line.
TEST_F(CAoRadkyVLNaplnTest, ARelationNotShownHasNoBlockAndNoJobTitle)
{
    Pomer a;
    Pomer b;
    b.cislo = 2;
    CBoMzdyStroj& s = brezen({a, b}, {"P1", "P2"}, {"Účetní", "Správce"});
    s.m_pomery.back().prackon = InitDatum(2010, 2, 28);
    CBoPomerMes* druhy = s.GetPracMes()->FindPomer(2);
    ASSERT_NE(druhy, nullptr);
    druhy->m_mzdy.clear();
    druhy->m_neprit.clear();
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    EXPECT_EQ(GetSubString(vl.Radky()[0].text, 3, u'\n'), QStringLiteral("Účetní"));
    const std::vector<CAoRadekVL> info = radky(vl, 0x44);
    EXPECT_EQ(std::count_if(
                  info.begin(), info.end(),
                  [](const CAoRadekVL& r) { return r.text.startsWith(QStringLiteral("P2\n")); }),
              0);
    EXPECT_EQ(std::count_if(
                  info.begin(), info.end(),
                  [](const CAoRadekVL& r) { return r.text.startsWith(QStringLiteral("P1\n")); }),
              1);
}

// The header names the month's assignments: item 6101 books the month to centre "Dílna" of
// division "Výroba" and to activity "Montáž", item 6100 puts it in department "Provoz" and
// names the health insurer "(211) Pojišťovna; Brno, Nádražní 12". The title's division, department
// and centre columns are 30 characters each; a report sorted by activity (6) shows the activity in
// the department's column. The employee line names the insurer (only a slip built from the
// engine, mode 1, keeps it), the address line (option 22) the permanent address, and the
// separator between the two relation blocks the department.
TEST_F(CAoRadkyVLNaplnTest, TheHeaderNamesTheMonthsAssignments)
{
    m_stav->AddTransRef();
    CDaoDivizeHodnoty divize;
    divize.diviznazev = QStringLiteral("Výroba");
    const qint32 vyroba = m_data.InsertDivizeStred(true, 1, divize);
    CDaoStredCinnZakHodnoty stred;
    stred.druh = 100;
    stred.nazev = QStringLiteral("Dílna");
    stred.divize_id = vyroba;
    const qint32 dilna = m_data.InsertStredCinnZak(true, 1, stred);
    CDaoStredCinnZakHodnoty cinnost;
    cinnost.druh = 101;
    cinnost.nazev = QStringLiteral("Montáž");
    const qint32 montaz = m_data.InsertStredCinnZak(true, 1, cinnost);
    CDaoUtvarHodnoty utvar;
    utvar.utvnazev = QStringLiteral("Provoz");
    const qint32 provoz = m_data.InsertUtvar(true, 1, utvar);
    m_stav->CommitTrans();
    const qint32 zp = vlozPojistovnu();
    ASSERT_NE(vyroba, 0);
    ASSERT_NE(dilna, 0);
    ASSERT_NE(montaz, 0);
    ASSERT_NE(provoz, 0);
    ASSERT_NE(zp, 0);
    Pomer a;
    Pomer b;
    b.cislo = 2;
    CBoMzdyStroj& s = brezen({a, b}, {"P1", "P2"}, {"Účetní", "Správce"});
    CBoMzdaS ucet = celyPolozka(6101, 0);
    ucet.cislo_stred = dilna;
    ucet.cislo_cinnost = montaz;
    s.GetPracMes()->InsertPolozka(ucet);
    CBoMzdaS zarazeni = celyPolozka(6100, provoz, provoz, 0x0200);
    zarazeni.pocjed = zp;
    s.GetPracMes()->InsertPolozka(zarazeni);
    CAoAdresa domov;
    domov.obec = QStringLiteral("Olomouc");
    domov.trv_adr_prac = true;
    s.m_adresy.push_back(domov);

    const auto sloupec = [](const char* text) { return QString::fromUtf8(text).leftJustified(30); };
    m_param.lst_param = QStringLiteral("0\n").repeated(22) + QStringLiteral("1");
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    const std::vector<CAoRadekVL>& r = vl.Radky();
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[0].text, sloupec("Výroba") + u'\n' + sloupec("Provoz") + u'\n' + sloupec("Dílna") +
                             QStringLiteral("\nÚčetní; Správce\nBřezen 2010\n"));
    EXPECT_EQ(GetSubString(r[1].text, 2, u'\n'),
              QStringLiteral("(211) Pojišťovna; Brno, Nádražní 12"));
    EXPECT_EQ(r[2].typ, 20);
    EXPECT_TRUE(r[2].text.startsWith(QStringLiteral("Olomouc"))) << r[2].text.toStdString();
    const std::vector<CAoRadekVL> oddelovace = radky(vl, 0x46);
    EXPECT_EQ(std::count_if(oddelovace.begin(), oddelovace.end(),
                            [](const CAoRadekVL& o) { return o.text == QStringLiteral("Provoz"); }),
              1);

    m_param.tridit = 6;
    CAoRadkyVL podleCinnosti(m_param, 1);
    podleCinnosti.Napln(s);
    EXPECT_EQ(GetSubString(podleCinnosti.Radky()[0].text, 1, u'\n'), sloupec("Montáž"));
    CAoRadkyVL ulozeny(m_param, 0);
    ulozeny.Napln(s);
    EXPECT_EQ(GetSubString(ulozeny.Radky()[1].text, 2, u'\n'), QString());
}

// February 2010: a month that is not before the period's month lies in the previous year.
TEST_F(CAoRadkyVLNaplnTest, CorrectionMonthsAndTheirItemLines)
{
    brezen({Pomer{}});
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 2, 2010, 0, 0, 0, 0, 0, 0);
    CAoRadkyVL vl(m_param, 1);
    // The month context that filling the slip takes from the engine.
    vl.SetKontext(m_stav->GetMzdyStrojRef().FindKontext());
    EXPECT_EQ(vl.FormatMesicOpravy(3), QStringLiteral("3/09"));
    EXPECT_EQ(vl.FormatMesicOpravy(2), QStringLiteral("2/09"));
    EXPECT_EQ(vl.FormatMesicOpravy(1), QStringLiteral("1/10"));
    EXPECT_EQ(vl.FormatMesicPreplatku(3), QStringLiteral("3/2009"));
    EXPECT_EQ(vl.FormatMesicPreplatku(1), QStringLiteral("1/2010"));

    vl.SetRadekAktualni(4);
    // An item of month 3: the marker and the month replace the rate, the amount stays even
    // when it reads as zero, and a units text of "00/00" is dropped.
    vl.PridejPolozku(QStringLiteral("Plat"), QStringLiteral("100"), QStringLiteral("00/00"),
                     QStringLiteral("0"), 3);
    // A current item with a zero amount has no amount column; otherwise no trailing "\n".
    vl.PridejPolozku(QStringLiteral("Kus"), QStringLiteral("5,00"), QStringLiteral("3"),
                     QStringLiteral("0,00"), 0);
    vl.PridejPolozku(QStringLiteral("Kus"), QStringLiteral("5,00"), QStringLiteral("3"),
                     QStringLiteral("15"), 0);
    ASSERT_EQ(vl.Radky().size(), 3u);
    EXPECT_EQ(vl.Radky()[0].text, QStringLiteral("Plat\nOpr:3/09\n\n0\n"));
    EXPECT_EQ(vl.Radky()[1].text, QStringLiteral("Kus\n5,00\n3\n"));
    EXPECT_EQ(vl.Radky()[2].text, QStringLiteral("Kus\n5,00\n3\n15"));
    EXPECT_EQ(vl.Radky()[2].typ, 0x45);
    EXPECT_EQ(vl.Radky()[2].radek, 6);
    // Without a units text the item's own units: 600 minutes of a monthly wage as hours. An
    // absence record of month 3 paying days of this month (a positive high half of its second
    // count, none of its units) names the month it belongs to.
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdaS mzda;
    mzda.pocjed = 600;
    vl.PridejPolozku(QStringLiteral("Plat"), QString(), QString(), QStringLiteral("100"), 3, &mzda,
                     1);
    CBoNeprS zaznam;
    zaznam.hodnota = 500;
    zaznam.pocdal = 2 << 16;
    vl.PridejPolozku(QStringLiteral("PN"), QString(), QStringLiteral("[d]"), QStringLiteral("500"),
                     3, &zaznam, 191, true);
    // The same as an item of its own month's list corrects it.
    vl.PridejPolozku(QStringLiteral("PN"), QString(), QStringLiteral("[d]"), QStringLiteral("500"),
                     3, &zaznam, 191, false);
    EXPECT_EQ(vl.Radky()[3].text, QStringLiteral("Plat\nOpr:3/09\n 10:00\n100\n"));
    EXPECT_EQ(vl.Radky()[4].text, QStringLiteral("PN\nMěs:3/09\n[d]\n500\n"));
    EXPECT_EQ(vl.Radky()[5].text, QStringLiteral("PN\nOpr:3/09\n[d]\n500\n"));
    vl.VyprazdniRadky();

    // Summary items of an earlier month: "Oprava" or "Přeplatek" and the month with its year;
    // trailing blanks of the amount are removed.
    vl.PridejSouhrnPolozku(QStringLiteral("Srážka"), QStringLiteral("500 "), QStringLiteral("x"),
                           QStringLiteral("y"), 0x40, 3, true);
    vl.PridejSouhrnPolozku(QStringLiteral("Srážka"), QStringLiteral("500 "), QStringLiteral("x"),
                           QStringLiteral("y"), 0x40, 1, false);
    EXPECT_EQ(vl.Radky()[0].text, QStringLiteral("Srážka\nPřeplatek\n3/2009\n500"));
    EXPECT_EQ(vl.Radky()[1].text, QStringLiteral("Srážka\nOprava\n1/2010\n500"));
}

// March 2010 closed and paid out at 20 000 Kč, net 15 850 (as in the first test). In April
// the clerk goes back to March and corrects the salary to 21 000 Kč; by hand: insurance
// 6.5 % + 4.5 % of 21 000 = 1 365 + 945; the advance's base 21 000 x 1.34 = 28 140, rounded up
// to whole hundreds 28 200 (income tax act 2010, section 38h (1)), 15 % of it 4 230, less the
// basic relief 2 070 = 2 160; net 21 000 - 1 365 - 945 - 2 160 = 16 530. March's slip shows
// the corrected items and net wage 16 530, "Celkem k výplatě" the 15 850 paid out, and a row
// saying so: the net wage paid 15 850, changed after payment by 16 530 - 15 850 = 680
// (settled in the later months).
TEST_F(CAoRadkyVLNaplnTest, ACorrectedClosedMonthSaysWhatWasPaidAndWhatTheCorrectionChanged)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    // March stored as computed and paid; April the month worked on.
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 4, 2010, 0, 0, 0, 0, 0, 0);
    m_stav->SelectMinuleObdobi(CAoObdobi(3, 2010));
    ASSERT_EQ(s.GetPracMes()->GetObdobi(), CAoObdobi(3, 2010));
    const auto souhrn = [this](CBoMzdyStroj& stroj) {
        CAoRadkyVL vl(m_param, 1);
        vl.Napln(stroj);
        QStringList r;
        for (const CAoRadekVL& x : radky(vl, 0x48))
            r << x.text;
        return r.join(u'|');
    };
    // Shown before any change: the month as it was paid, no row of a correction.
    EXPECT_FALSE(souhrn(s).contains(QStringLiteral("Vyplacená čistá mzda")));

    CBoMzdaS* plat = s.GetPracMes()->FindPomer(1)->FindPolozka(0, kPlat, 1);
    ASSERT_NE(plat, nullptr);
    plat->sazba = 2100000;
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    const QString opraveny = souhrn(s);
    EXPECT_TRUE(opraveny.contains(QStringLiteral("Čistá mzda\n16 530"))) << opraveny.toStdString();
    EXPECT_TRUE(opraveny.contains(QStringLiteral("Celkem k výplatě\n15 850")))
        << opraveny.toStdString();
    EXPECT_TRUE(
        opraveny.contains(QStringLiteral("Vyplacená čistá mzda\n15 850\nOprava po výplatě\n680")))
        << opraveny.toStdString();
    m_stav->ResetObdobi();
}

// Sickness from Monday 8 to Friday 19 March 2010, average 120 Kč an hour, a full week of
// 8 hours a day. In 2010 the employer pays nothing for the first 3 days (8, 9 and 10 March: 3
// shifts, 3 x 480 = 1 440 minutes, 24:00) and compensation from the 4th day (11 to 19 March:
// the shifts of 11, 12, 15, 16, 17, 18 and 19 March, 7 x 480 = 3 360 minutes, 56:00). Each
// compensation row shows those hours, not the shifts added to the minutes (24:03, 56:07).
TEST_F(CAoRadkyVLNaplnTest, TheSicknessCompensationRowsShowTheirHours)
{
    CBoMzdyStroj& s = brezen({Pomer{}});
    pojmenuj(kNahradaPN, "NáhrPN");
    s.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
    zadejNemoc09(s, InitDatum(2010, 3, 8), InitDatum(2010, 3, 19));
    UlozitOtevritSpocitat(s);
    CAoRadkyVL vl(m_param, 1);
    vl.Napln(s);
    QStringList nahrady;
    for (const CAoRadekVL& r : radky(vl, 0x45))
        if (r.text.startsWith(QStringLiteral("NáhrPN")))
            nahrady << r.text.section(u'\n', 1, 2).simplified();
    EXPECT_EQ(nahrady,
              (QStringList{QStringLiteral("[8-10] 24:00"), QStringLiteral("[11-19] 56:00")}));
}

TEST(CAoRadkyVLMetody, ZeroItemsAndCostObjectMethods)
{
    struct Pripad
    {
        quint8 metoda;
        int odkud;
        bool nulova;
        bool strCinZak;
    };
    const Pripad pripady[] = {
        {130, 0, true, true},  {128, 2, true, true},   {132, 0, true, true},
        {152, 0, true, false}, {152, 3, false, false}, {153, 0, true, false},
        {1, 0, false, false},  {4, 0, false, true},    {49, 0, false, true},
        {41, 0, false, true},  {40, 0, false, false},  {133, 0, false, false},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(CAoRadkyVL::TisknoutNulovou(p.metoda, p.odkud), p.nulova) << int(p.metoda);
        EXPECT_EQ(CAoRadkyVL::IsMetodaStrCinZak(p.metoda), p.strCinZak) << int(p.metoda);
    }
}

} // namespace

// A relation without working time (regime 50) has no fund days: its salary line names the base
// salary, the month's wage of 20 000 Kč, even when option 24 would show the annual salary of
// other relations, here an annual salary item of 240 000 Kč.
TEST_F(CAoRadkyVLNaplnTest, ARelationWithoutWorkingTimeShowsItsBaseSalaryNotTheAnnualOne)
{
    Pomer bezUvazku;
    bezUvazku.druh = 50;
    CBoMzdyStroj& s = spocitej(3, 2010, {bezUvazku}, [&](CBoMzdyStroj& stroj) {
        definuj(1020, Vypocet::KCS_ROKINT, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2010));
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(1020, 0, 24000000));
    });
    const auto platovy = [&](int volba) {
        CAoSestParam param = m_param;
        param.lst_param = QStringLiteral("0\n").repeated(volba) + QStringLiteral("1");
        CAoRadkyVL vl(param, 1);
        vl.Napln(s);
        const std::vector<CAoRadekVL> info = radky(vl, 0x44);
        return info.size() > 1 ? info[1].text : QString();
    };
    EXPECT_EQ(platovy(0), QStringLiteral("\n\nPlat základ\n20 000\n"));
    EXPECT_EQ(platovy(24), QStringLiteral("\n\nPlat základ\n20 000\n"));
}
