// The month-end carry of one relation's absences into the following month: the absences of
// May 2009 entered through the engines, carried into June the way the pay run's chain does it
// (June empty with the relation's month, the period state at June).

#include "CelyMesicFixture.h"
#include "common/CAoPomerDovRok.h"
#include "common/DatumInline.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoInterval09.h"
#include "platform/COleDateTimeSpan.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

class PrevodNepritomnostiTest : public CelyMesicFixture
{
protected:
    // May 2009 of relation 1 with a holiday entitlement and the average fixed for the quarter,
    // opened again and computed.
    CBoMzdyStroj& kveten()
    {
        return spocitej(5, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
            CAoPomerDovRok narok(2009);
            narok.letosni = narok.letuvaz = 20;
            narok.dvanact = 12;
            narok.flg_dovolena = 0x02;
            stroj.m_pomery.front().dovRoky.try_emplace(2009, narok);
        });
    }

    // A sickness under the 2009 rules, entered as one new case and split by the engine.
    static void nemoc(CBoMzdyStroj& s, const COleDateTime& od, const COleDateTime& do_)
    {
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        CBoMzdaS hodnoty;
        hodnoty.informace = 0x0002;
        hodnoty.sazba = -1;
        hodnoty.cislo_obj = mes.GetNoveCisloObj(kNemoc);
        CBoNeprS& n = mes.PridejNepr(od, -1, do_, -1, -1, 1234567, 0, 10000, hodnoty, 0, 0, 0, 0,
                                     QString(), 0, kNemoc, 0);
        ASSERT_EQ(s.RozdelitNepritomnost09(mes, n, s.m_mesic), 0);
    }

    // An absence of the older rules entered in the form's engine.
    static void interval(CBoMzdyStroj& s, quint16 kod, const COleDateTime& od,
                         const COleDateTime& do_)
    {
        CBoInterval* engine = nullptr;
        ASSERT_EQ(s.GetNeprInterval(engine, kod, 1, nullptr), 0);
        ASSERT_LT(engine->SetOd(od), 15000);
        ASSERT_LT(engine->SetDo(do_), 15000);
        ASSERT_EQ(engine->Rozdel(true, true, true), 0);
    }

    // The chain's steps before the absences, as far as this step needs them: May as it stood
    // is the source and the computed month, the engine's month becomes an empty June with the
    // relation's month and its working time, and the period state moves to June.
    void doCervna(CBoMzdyStroj& s)
    {
        m_zdroj = s.m_mesic;
        const CBoPracMes vysledek(s.m_mesic);
        const CBoMzdaS uvazek = *m_zdroj.FindPomer(1)->FindPolozka(0, 6000, 1);
        s.m_mesic.Clear();
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(6, 2009);
        s.m_mesic.SetObdobi(CAoObdobi(6, 2009));
        s.m_mesic.AddPomerMes(&s.m_pomery.front()).AddPolozka(uvazek);
        s.PrevodNepritomnosti(m_zdroj, vysledek, s.m_pomery.begin());
    }

    // The own items of the code in June's relation month, in walk order.
    static std::vector<const CBoNeprS*> cerven(const CBoMzdyStroj& s, quint16 kod)
    {
        std::vector<const CBoNeprS*> v;
        for (const CBoNeprS* n : PomerMesNeprit::GetPoradi(s.m_mesic.FindPomer(1)->m_neprit))
            if (n->odkud == 0 && n->kod == kod)
                v.push_back(n);
        return v;
    }

    // The items cover `od` to `do_` day by day, each day once, and form one case.
    static void pokryvaJednou(const std::vector<const CBoNeprS*>& casti, const COleDateTime& od,
                              const COleDateTime& do_)
    {
        ASSERT_FALSE(casti.empty());
        std::set<quint16> pripady;
        COleDateTime dalsi = od;
        for (const CBoNeprS* n : casti) {
            EXPECT_TRUE(IsDatumEqual(n->zacatek, dalsi))
                << n->zacatek.Format(u"%d.%m.%Y").toStdString();
            dalsi = n->konec + COleDateTimeSpan(1, 0, 0, 0);
            pripady.insert(n->cislo_obj);
        }
        EXPECT_TRUE(IsDatumEqual(casti.back()->konec, do_));
        EXPECT_EQ(pripady.size(), 1u);
    }

    CBoPracMes m_zdroj{0};
};

} // namespace

// A sickness from 20 May to 10 June, split in May into parts of one case (the employer's days
// in May and in June, the benefit) with their compensation items: the case reaches the 2009
// engine once, leaves May with every item of its number and lies over June from 1 to 10 June
// as one new case whose parts cover each day once. June takes the sickness as going on from
// May, so its split pays no new waiting days.
TEST_F(PrevodNepritomnostiTest, ASicknessOfThreePartsGoesOnIntoJuneOnce)
{
    CBoMzdyStroj& s = kveten();
    nemoc(s, InitDatum(2009, 5, 20), InitDatum(2009, 6, 10));
    std::set<quint16> pripadyKvetna;
    for (const CBoNeprS& n : s.m_mesic.FindPomer(1)->m_neprit)
        if (n.kod == kNemoc)
            pripadyKvetna.insert(n.cislo_obj);
    ASSERT_EQ(pripadyKvetna.size(), 1u);
    ASSERT_EQ(std::count_if(s.m_mesic.FindPomer(1)->m_neprit.begin(),
                            s.m_mesic.FindPomer(1)->m_neprit.end(),
                            [](const CBoNeprS& n) { return n.kod == kNemoc; }),
              3);
    doCervna(s);
    EXPECT_TRUE(m_zdroj.FindPomer(1)->m_neprit.empty());
    const std::vector<const CBoNeprS*> casti = cerven(s, kNemoc);
    pokryvaJednou(casti, InitDatum(2009, 6, 1), InitDatum(2009, 6, 10));
    // The employer's period ran from 23 May; its last days, 1 to 2 June, are still its own.
    ASSERT_EQ(casti.size(), 2u);
    EXPECT_TRUE(IsDatumEqual(casti[0]->konec, InitDatum(2009, 6, 2)));
    EXPECT_TRUE(casti[0]->informace & 0x0800);
    EXPECT_FALSE(casti[1]->informace & 0x0800);
    // It continues May's sickness: not marked as a new case.
    EXPECT_FALSE(casti[0]->informace & 0x0002);
    ASSERT_TRUE(s.m_mesic.FindPomer(1)->m_pNavazNepr.has_value());
    EXPECT_TRUE(
        IsDatumEqual(s.m_mesic.FindPomer(1)->m_pNavazNepr->zacatek, InitDatum(2009, 5, 20)));
}

// The claim data of the sickness, made for each of its items as the claim's report source
// makes them: May gives one claim, from the first day of the case, 20 May; June, where the
// sickness only goes on (its first day not worked), gives none.
TEST_F(PrevodNepritomnostiTest, ASicknessGoingOnIntoJuneIsClaimedOnceInMay)
{
    CBoMzdyStroj& s = kveten();
    nemoc(s, InitDatum(2009, 5, 20), InitDatum(2009, 6, 10));
    const auto naroky = [&s](const CAoObdobi& obdobi) {
        std::vector<COleDateTime> zacatky;
        CAoPracPomerS& pomer = s.m_pomery.front();
        for (CBoNeprS& n : s.GetPomerNeprit(*s.m_mesic.FindPomer(1))) {
            if (n.odkud != 0 || n.kod != kNemoc)
                continue;
            CBoInterval09* interval = nullptr;
            if (s.GetNeprInterval09(interval, n.kod, pomer.cislo_pp, &n) != 0 || !interval)
                continue;
            CBoNemDavkyRozh data(&s, &pomer, interval, nullptr);
            if (data.NaplnZNepr(&n, obdobi))
                zacatky.push_back(data.m_zacatekNeschopnosti);
        }
        return zacatky;
    };
    const std::vector<COleDateTime> kveten = naroky(CAoObdobi(5, 2009));
    ASSERT_EQ(kveten.size(), 1u);
    EXPECT_TRUE(IsDatumEqual(kveten[0], InitDatum(2009, 5, 20)));
    doCervna(s);
    ASSERT_FALSE(cerven(s, kNemoc).empty());
    EXPECT_TRUE(naroky(CAoObdobi(6, 2009)).empty());
}

// What is carried and what is not: a sickness that ended in May, an older-rules unpaid leave
// from 28 May to 3 June and a correction item of an earlier month. May is left without
// absences; June holds only the leave's days from 1 June, as one case.
TEST_F(PrevodNepritomnostiTest, OnlyWhatRunsOnIsLaidOverJune)
{
    CBoMzdyStroj& s = kveten();
    nemoc(s, InitDatum(2009, 5, 11), InitDatum(2009, 5, 15));
    interval(s, kNeplacene, InitDatum(2009, 5, 28), InitDatum(2009, 6, 3));
    CBoNeprS oprava = nepritomnost(kNeplacene, 7, InitDatum(2009, 3, 2), InitDatum(2009, 3, 3));
    oprava.odkud = 3;
    oprava.informace = 0x0001;
    s.m_mesic.FindPomer(1)->AddNeprit(oprava);
    doCervna(s);
    EXPECT_TRUE(m_zdroj.FindPomer(1)->m_neprit.empty());
    EXPECT_TRUE(cerven(s, kNemoc).empty());
    pokryvaJednou(cerven(s, kNeplacene), InitDatum(2009, 6, 1), InitDatum(2009, 6, 3));
    for (const CBoNeprS& n : s.m_mesic.FindPomer(1)->m_neprit)
        EXPECT_EQ(n.odkud, 0) << n.kod;
}

// A holiday from Thursday 28 May to Tuesday 2 June goes on over Monday 1 and Tuesday 2 June:
// the relation's leave of June (the chain cleared the month counters before) is their 4 half
// days.
TEST_F(PrevodNepritomnostiTest, AHolidayGoesOnIntoJuneWithItsLeave)
{
    CBoMzdyStroj& s = kveten();
    interval(s, kDovolena, InitDatum(2009, 5, 28), InitDatum(2009, 6, 2));
    CAoPracPomerS& pomer = s.m_pomery.front();
    pomer.SetDovCerpanoLetos(0);
    pomer.SetDovCerpanoPozdeji(0);
    doCervna(s);
    EXPECT_TRUE(m_zdroj.FindPomer(1)->m_neprit.empty());
    pokryvaJednou(cerven(s, kDovolena), InitDatum(2009, 6, 1), InitDatum(2009, 6, 2));
    EXPECT_EQ(pomer.GetVycerppocmes(), 4);
}
