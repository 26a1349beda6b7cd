// The order in which the engine computes an employee month, seen in the computed month: what
// a step reads was made by the steps before it. March 2009, a monthly wage of 20 000 Kč,
// 15 850 Kč paid out (CelyMesicTest works it out).

#include "CelyMesicFixture.h"
#include "common/CAoDanRok.h"
#include "common/DatumInline.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoStavMes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class PoradiVypoctuTest : public CelyMesicFixture
{
protected:
    static constexpr quint16 kCista = 1050; // a requested net wage (method 30)

    static CBoSrazkaS srazka(quint16 kod, qint32 sazba, quint16 informace = 0)
    {
        return CBoSrazkaS(celyPolozka(kod, 0, sazba, informace));
    }
};

} // namespace

// The deductions come after the net, the court-ordered claim first: of the net 15 850 it
// seizes 6 610 (CelyMesicSlevyTest works the claim out), and the deduction of 700 Kč is taken
// from the 9 240 it leaves: 8 540 paid out. Were the deduction taken first, the claim would
// see 15 150 and seize 2 310 + (15 150 - 4 620 - 6 930) = 5 910.
TEST_F(PoradiVypoctuTest, TheCourtOrderedClaimIsTakenBeforeTheOtherDeductions)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoSrazkaS exekuce = srazka(kExekuce, 0, 0x0006);
        exekuce.pocjed = 10000;
        stroj.m_mesic.AddSrazka(exekuce);
        stroj.m_mesic.AddSrazka(srazka(kSrazka, 700));
    });
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, kExekuce), 6610);
    EXPECT_EQ(hodnota(m, kSrazka), 700);
    EXPECT_EQ(hodnota(m, 5099), 8540);
}

// An engine without a ready employee (state below 50) answers with its state and computes
// nothing; read-only, the month stops after its day arrays; a summary month is never computed.
// A deduction of 700 Kč entered without recomputing shows whether the month was computed.
TEST_F(PoradiVypoctuTest, AnEngineNotReadyOrReadOnlyLeavesTheMonthAsItWas)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    CBoPracMes& m = s.m_mesic;
    ASSERT_EQ(s.AddSrazka(srazka(kSrazka, 700), nullptr, false, true), 0);
    s.SetStav(49);
    EXPECT_EQ(m.ComputeMzda(*s.GetKrokyVypoctu(), 0), 49);
    EXPECT_EQ(hodnota(m, 5099), 15850);
    s.SetStav(CBoMzdyStroj::kStavPruvodceHotovo);
    s.m_jenProCteni = true;
    EXPECT_EQ(m.ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
    EXPECT_EQ(hodnota(m, 5099), 15850);
    s.m_jenProCteni = false;
    EXPECT_EQ(m.ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
    EXPECT_EQ(hodnota(m, kSrazka), 700);
    EXPECT_EQ(hodnota(m, 5099), 15150);

    CBoPracMes souhrnny(CAoObdobi(3, 2009), 1);
    souhrnny.AddPomerMes(&s.m_pomery.front()).AddPolozka(celyPolozka(kPlat, 0, 2000000));
    EXPECT_EQ(souhrnny.ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
    EXPECT_TRUE(souhrnny.m_dane.empty());
    EXPECT_EQ(polozka(souhrnny, 1, kPlat)->hodnota, 0);
}

// A relation that requests a net wage has the gross searched that pays it, and the month is
// completed with it. 15 850 is paid by 20 000 alone (19 999 nets 15 849, 20 001 nets
// 20 001 - 1 301 - 901 - (4 035 - 2 070) = 15 834). 15 851 is paid by 20 019: social
// 1 301.24 up to 1 302, health 2 702.57 up to 2 703 (the employee 901, the employer 1 802),
// employer social 5 004.75 up to 5 005, super-gross 26 826 up to 26 900, advance 4 035 - 2 070
// = 1 965; 20 019 - 1 302 - 901 - 1 965 = 15 851 (20 018 nets 15 850). Only the first relation
// that requests a net is searched: the second's request gets no gross.
TEST_F(PoradiVypoctuTest, ANetWageRequestFindsItsGrossAndCompletesTheMonth)
{
    definuj(kCista, Vypocet::VYSLEDEK_CISTA, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2009));
    Pomer prvni;
    prvni.mzda = 0;
    Pomer druhy = prvni;
    druhy.cislo = 2;
    CBoMzdyStroj& s = spocitej(3, 2009, {prvni, druhy}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(kCista, 0, 1585000));
        stroj.m_mesic.FindPomer(2)->AddPolozka(celyPolozka(kCista, 0, 500000));
    });
    CBoPracMes& m = s.m_mesic;
    const CBoPracMes::CBoHledaniHrube& hledani = m.GetHledaniHrube();
    EXPECT_EQ(hledani.stav, CBoPracMes::StavHledaniHrube::Dokonceno);
    EXPECT_EQ(hledani.cil, 15850);
    EXPECT_EQ(hledani.hruba, 20000);
    EXPECT_EQ(hledani.cista, 15850);
    EXPECT_EQ(polozka(m, 1, kCista)->hodnota, 20000);
    EXPECT_EQ(polozka(m, 2, kCista)->hodnota, 0);
    EXPECT_EQ(hodnota(m, 3016), 1300);
    EXPECT_EQ(hodnota(m, 5099), 15850);

    m.FindPomer(1)->FindPolozka(0, kCista, 1)->sazba = 1585100;
    ASSERT_EQ(s.PrepocitatMesic(m), 0);
    EXPECT_EQ(hledani.stav, CBoPracMes::StavHledaniHrube::Dokonceno);
    EXPECT_EQ(polozka(m, 1, kCista)->hodnota, 20019);
    EXPECT_EQ(hodnota(m, 3016), 1302);
    EXPECT_EQ(hodnota(m, 3025), 901);
    EXPECT_EQ(hodnota(m, 5099), 15851);
}

// The pass forms the employer's contribution items 3000 to 3002 anew from the month's
// contributions (none here): the month's own ones go, another item of the range and one
// carried from an earlier month stay. A relation that begins after the month has no wage
// and no insurance: nothing is paid out.
TEST_F(PoradiVypoctuTest, ThePassFormsTheContributionItemsAnew)
{
    const auto pridej = [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(3000, 1));
        mes.AddPolozka(celyPolozka(3000, 2, 0, 0, 2));
        mes.AddPolozka(celyPolozka(3003, 3));
        CBoMzdaS prenesena = celyPolozka(3001, 4);
        prenesena.odkud = 2;
        mes.AddPolozka(prenesena);
    };
    const auto zbyle = [](CBoPracMes& m) {
        std::vector<qint32> v;
        for (const CBoMzdaS& p : m.FindPomer(1)->m_vysledky)
            if (p.kod >= 3000 && p.kod <= 3003)
                v.push_back(p.hodnota);
        return v;
    };
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, pridej);
    EXPECT_EQ(zbyle(s.m_mesic), (std::vector<qint32>{3, 4}));
    EXPECT_EQ(hodnota(s.m_mesic, 5099), 15850);

    CBoMzdyStroj& t = spocitej(3, 2009, {Pomer{}}, [&pridej](CBoMzdyStroj& stroj) {
        stroj.m_pomery.front().praczac = InitDatum(2009, 4, 1);
        pridej(stroj);
    });
    CBoPracMes& m = t.m_mesic;
    EXPECT_EQ(zbyle(m), (std::vector<qint32>{3, 4}));
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 0);
    EXPECT_EQ(hodnota(m, 3016), -1);
    EXPECT_EQ(hodnota(m, 3025), -1);
    EXPECT_EQ(hodnota(m, 5099), 0);
}

// Once the month's advances are paid out, the paid ones take their value from their units
// (123.50 Kč up to 124, a negative one down to -124) and keep it through the month's
// computation that follows, which takes the deduction entered before.
TEST_F(PoradiVypoctuTest, AdvancesTakeTheirValueFromTheUnitsThenTheMonthIsComputed)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    CBoPracMes& m = s.m_mesic;
    ASSERT_EQ(s.AddSrazka(srazka(kSrazka, 700), nullptr, false, true), 0);
    const auto zaloha = [](quint8 odkud, quint16 kod, qint32 pocjed) {
        CBoSrazkaS z(celyPolozka(kod, 9));
        z.odkud = odkud;
        z.pocjed = pocjed;
        return z;
    };
    const COleDateTime vyplaceno = InitDatum(2009, 3, 25);
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDatumZaloh(false, 903, &vyplaceno);
    m.m_zalohy.clear();
    m.AddSrazka(zaloha(0, 4000, 12350));
    m.AddSrazka(zaloha(0, 4001, -12350));
    m.AddSrazka(zaloha(0, 4002, 12350));
    m.AddSrazka(zaloha(3, 4000, 12350));
    m.PrepareZalohy(*s.GetKrokyVypoctu());
    std::vector<qint32> hodnoty;
    for (const CBoSrazkaS& z : m.m_zalohy)
        hodnoty.push_back(z.hodnota);
    EXPECT_EQ(hodnoty, (std::vector<qint32>{124, -124, 9, 9}));
    EXPECT_EQ(hodnota(m, kSrazka), 700);
}
// A relation whose working time follows the firm's public holidays (relation flag 0x1000) gets
// a compensation item for a holiday on a working day, Tuesday 3 March 2009, before its month
// is computed; the pay run's quiet computation does not make one.
TEST_F(PoradiVypoctuTest, TheQuietComputationAddsNoHolidayCompensation)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2009, 3, 3), 0);
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_pomery.front().zapoc_mesice |= 0x1000;
    });
    CBoPracMes& m = s.m_mesic;
    const auto nahrady = [&m] {
        std::vector<qint32> dny;
        for (const CBoNeprS& n : m.FindPomer(1)->m_neprit)
            if (n.kod == 2001)
                dny.push_back(GetDatumInt(n.zacatek));
        return dny;
    };
    EXPECT_EQ(nahrady(), std::vector<qint32>{20090303});
    m.FindPomer(1)->m_neprit.clear();
    ASSERT_EQ(m.ComputeMzda(*s.GetKrokyVypoctu(), 1), 0);
    EXPECT_TRUE(nahrady().empty());
    ASSERT_EQ(s.PrepocitatMesic(m), 0);
    EXPECT_EQ(nahrady(), std::vector<qint32>{20090303});
}
// A month that the pay run's quiet computation computes first (the clerk never computed it)
// still decides the relation's health participation: the employee pays 4.5 % of 20 000 =
// 900 Kč (item 3025) as after the clerk's own computation, and the net is 15 850.
TEST_F(PoradiVypoctuTest, AMonthFirstComputedQuietlyHasItsHealthInsurance)
{
    CBoMzdyStroj& s = zalozit(3, 2009, {Pomer{}});
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    const qint32 id = s.GetPracovnikId();
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    CBoPracMes& m = *s.GetPracMes();
    ASSERT_EQ(m.ComputeMzda(*s.GetKrokyVypoctu(), 1), 0);
    EXPECT_EQ(hodnota(m, 3025), 900);
    EXPECT_EQ(hodnota(m, 3016), 1300);
    EXPECT_EQ(hodnota(m, 5099), 15850);
}

// Early in the year (January to March) an empty settlement record of the previous year goes
// when the month is computed; from April on it stays.
TEST_F(PoradiVypoctuTest, AnEmptySettlementRecordOfLastYearGoesInTheFirstQuarter)
{
    for (const quint8 mesic : {3, 4}) {
        SCOPED_TRACE(int(mesic));
        CBoMzdyStroj& s = spocitej(mesic, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            stroj.InsertDanRok(CAoDanRok::CreateRok(2008, CAoDanRok::kPlatceZuctovani, true));
        });
        const bool zustal =
            std::any_of(s.m_danRoky.begin(), s.m_danRoky.end(), [](const CAoDanRok& r) {
                return r.rok == 2008 && r.cislo_platce == CAoDanRok::kPlatceZuctovani;
            });
        EXPECT_EQ(zustal, mesic == 4);
        s.ResetPracovnik();
    }
}

// A past month is computed again when the clerk looks at it after the pay run: the relief items
// come from the declaration again only for a month of the current year (March, looked at from
// April: the basic relief -2 070 is back), not for one of the year before (December 2009,
// looked at from January 2010). The employer's contribution items of a past month (here item
// 3002 with a taxable part of 100 Kč) are kept as they were; a current month forms them anew
// from its contributions, of which it has none.
TEST_F(PoradiVypoctuTest, APastMonthKeepsItsContributionsAndTakesReliefsOnlyInTheCurrentYear)
{
    const std::pair<CAoObdobi, CAoObdobi> pripady[] = {{CAoObdobi(3, 2009), CAoObdobi(4, 2009)},
                                                       {CAoObdobi(12, 2009), CAoObdobi(1, 2010)}};
    for (const auto& [minule, aktualni] : pripady) {
        SCOPED_TRACE(minule.rok);
        CBoMzdyStroj& s = spocitej(minule.mesic, minule.rok, 20000);
        const qint32 id = s.GetPracovnikId();
        CBoVyuctovaniPracovnika vystup;
        QString chyba;
        ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, aktualni.mesic, aktualni.rok, 0, 0, 0, 0, 0, 0);
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        m_stav->SelectMinuleObdobi(minule);
        s.SetMinuleObdobi(minule, true, 1);
        CBoPracMes& m = *s.GetPracMes();
        ASSERT_EQ(m.GetObdobi(), minule);
        ASSERT_EQ(hodnota(m, 3070), -2070);
        m.m_dane.remove_if([](const CBoMzdaS& p) { return p.kod == 3070; });
        m.InsertPolozka(celyPolozka(3002, 0, 10000));
        ASSERT_EQ(s.PrepocitatMesic(m), 0);
        EXPECT_EQ(hodnota(m, 3070), minule.rok == aktualni.rok ? -2070 : -1);
        const CBoMzdaS* prispevek = m.FindPolozka(0, 3002, 1);
        ASSERT_NE(prispevek, nullptr);
        EXPECT_EQ(prispevek->sazba, 10000);

        m_stav->ResetObdobi();
        s.m_mesic.InsertPolozka(celyPolozka(3002, 0, 10000));
        ASSERT_EQ(s.PrepocitatMesic(s.m_mesic), 0);
        EXPECT_EQ(s.m_mesic.FindPolozka(0, 3002, 1), nullptr);
        s.ResetPracovnik();
    }
}

// A requested net of 21 000 000 Kč needs a gross whose super-gross (134 %) lies beyond the
// range of an amount in hundredths: the first trial, about 28 million, overflows. The search
// ends as not converging and the month stays computed as without the gross, instead of the
// recalculation failing half-way: with no income the employee owes the whole health premium of
// the minimum base, 13.5 % of 8 000 = 1 080, so the net is -1 080 and nothing is paid out.
TEST_F(PoradiVypoctuTest, ANetRequestBeyondTheRangeOfAnAmountEndsTheSearchWithAWholeMonth)
{
    definuj(kCista, Vypocet::VYSLEDEK_CISTA, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2009));
    Pomer prvni;
    prvni.mzda = 0;
    CBoMzdyStroj& s = spocitej(3, 2009, {prvni}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(kCista, 0, 1585000));
    });
    CBoPracMes& m = s.m_mesic;
    m.FindPomer(1)->FindPolozka(0, kCista, 1)->sazba = 2100000000;
    ASSERT_NO_THROW(s.PrepocitatMesic(m));
    const CBoPracMes::CBoHledaniHrube& hledani = m.GetHledaniHrube();
    EXPECT_EQ(hledani.stav, CBoPracMes::StavHledaniHrube::Nekonverguje);
    EXPECT_EQ(hledani.cil, 21000000);
    EXPECT_EQ(hledani.hruba, 0);
    EXPECT_EQ(hledani.cista, -1080);
    EXPECT_EQ(polozka(m, 1, kCista)->hodnota, 0);
    EXPECT_EQ(hodnota(m, 5099), 0);
}

// The relations complete their month after the net-to-gross search: the social-insurance base
// with participation that a relation records for the month (item 6015) is that of the gross the
// search found, 20 019 for a net of 15 851 (worked out above), not that of a trial; without a
// request the wage itself, 20 000.
TEST_F(PoradiVypoctuTest, TheRelationsRecordTheBaseOfTheGrossTheSearchFound)
{
    definuj(kCista, Vypocet::VYSLEDEK_CISTA, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2009));
    Pomer pomer;
    pomer.mzda = 0;
    CBoMzdyStroj& s = spocitej(3, 2009, {pomer}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(kCista, 0, 1585100));
    });
    const CBoMzdaS* zaklad = polozka(s.m_mesic, 1, 6015);
    ASSERT_NE(zaklad, nullptr);
    EXPECT_EQ(zaklad->cislo_zdroj, 20019u);
    EXPECT_EQ(hodnota(s.m_mesic, 5099), 15851);

    CBoMzdyStroj& t = spocitej(3, 2009, 20000);
    ASSERT_NE(polozka(t.m_mesic, 1, 6015), nullptr);
    EXPECT_EQ(polozka(t.m_mesic, 1, 6015)->cislo_zdroj, 20000u);
}

// The pass takes the rules of the month's year. 20 000 Kč in March 2008: social 8 % = 1 600,
// health 13.5 % = 2 700 of which the employee a third, 900; super-gross 20 000 + 26 % 5 200 +
// 1 800 = 27 000, advance 15 % = 4 050 less the relief 2 070: 1 980; net 20 000 - 1 600 - 900 -
// 1 980 = 15 520. In March 2006 (the brackets of 2006 and 2007 are the same) the tax base is
// the gross less the employee's insurance, 17 500: 12 % of 10 100 = 1 212 plus 19 % of the
// 7 400 above = 1 406, 2 618 less the relief 600 = 2 018; net 20 000 - 1 600 - 900 - 2 018 =
// 15 482.
TEST_F(PoradiVypoctuTest, ThePassTakesTheRulesOfTheMonthsYear)
{
    struct Pripad
    {
        quint16 rok;
        qint32 socialni, zdravotni, zaloha, sleva, vyplata;
    };
    for (const Pripad& p : {Pripad{2008, 1600, 900, 4050, -2070, 15520},
                            Pripad{2006, 1600, 900, 2618, -600, 15482}}) {
        SCOPED_TRACE(p.rok);
        CBoMzdyStroj& s = spocitej(3, p.rok, 20000);
        CBoPracMes& m = s.m_mesic;
        EXPECT_EQ(hodnota(m, 3016), p.socialni);
        EXPECT_EQ(hodnota(m, 3025), p.zdravotni);
        EXPECT_EQ(hodnota(m, 3008), p.zaloha);
        EXPECT_EQ(hodnota(m, 3070), p.sleva);
        EXPECT_EQ(hodnota(m, 5099), p.vyplata);
        s.ResetPracovnik();
    }
}

// Under the older rules the relation valid in the month takes the top-up to the minimum health
// base, not one that ended before it. March 2007: relation 1 ended in February, relation 2
// earns 5 000 Kč, below the minimum wage of 8 000. Health 13.5 % of 5 000 = 675, the employer
// two thirds (450), the employee 225 and the top-up 13.5 % of the 3 000 missing = 405: 630.
// Social 8 % = 400. Tax: 5 000 - 400 - 630 = 3 970, up to 4 000, 12 % = 480, the relief of 600
// leaves none. Net 5 000 - 400 - 630 = 3 970.
TEST_F(PoradiVypoctuTest, TheValidRelationTakesTheMinimumHealthBaseTopUpOfTheOlderRules)
{
    Pomer prvni;
    Pomer druhy;
    druhy.cislo = 2;
    druhy.mzda = 5000;
    CBoMzdyStroj& s = spocitej(3, 2007, {prvni, druhy}, [](CBoMzdyStroj& stroj) {
        stroj.m_pomery.front().prackon = InitDatum(2007, 2, 28);
    });
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, 3016), 400);
    EXPECT_EQ(hodnota(m, 3025), 630);
    EXPECT_EQ(hodnota(m, 5099), 3970);
}

// A summary month is never split into its absences' intervals: its sickness item stays whole.
TEST_F(PoradiVypoctuTest, ASummaryMonthKeepsItsAbsencesWhole)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    CBoPracMes souhrnny(CAoObdobi(3, 2009), 1);
    souhrnny.AddPomerMes(&s.m_pomery.front())
        .AddNeprit(nepritomnost(kNemoc, 1, InitDatum(2009, 3, 2), InitDatum(2009, 3, 20)));
    souhrnny.RozdelitNepritomnosti(*s.GetKrokyVypoctu(), true);
    const CBoPomerMes& mes = souhrnny.m_pomery.front();
    ASSERT_EQ(mes.m_neprit.size(), 1u);
    EXPECT_EQ(GetDatumInt(mes.m_neprit.front().zacatek), 20090302);
    EXPECT_EQ(GetDatumInt(mes.m_neprit.front().konec), 20090320);
}
