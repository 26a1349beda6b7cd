// The absence engines joined to the payroll engine over a real data set: a 2009 sickness split
// across a month end through the engine's step and through the form's interval engine, a
// sickness under the 2008 rules split and carried into the next month, the support period of a
// sickness followed back through the stored months, and the decisive period of a claim.

#include "../PayrollTestSupport.h"
#include "common/CAoPracNepritS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <vector>

namespace {

COleDateTime podporaDen(int rok, int mesic, int den)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

struct PodporaCast
{
    COleDateTime od;
    COleDateTime doDne;
    qint32 sazba;
    quint16 informace;
};

// A firm whose processed month is March 2009 and one stored employee with relation 1 (begun
// 1 January 2008) open in the engine.
class NeprPodporaTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        definuj(2300, Vypocet::INT_DAV07_MINZK, 0x20);
        definuj(2400, Vypocet::INT_DAV_MINZ, 0x20);
        definuj(2010, Vypocet::INT_DOV_MINZKPUL, 0);

        CBoMzdyStroj& s = stroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        s.m_pracovnik.jmeno = QStringLiteral("Jana");
        s.m_pracovnik.osobni_cislo = QStringLiteral("0042");
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = podporaDen(2008, 1, 1);
        pomer.druh07 = 11;
        CAoPomerMesS radek;
        radek.mesic = 901;
        radek.zapv_vydelek = 20000;
        pomer.InsertMesRadek(radek);
        radek.mesic = 902;
        radek.zapv_vydelek = 21000;
        pomer.InsertMesRadek(radek);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        ASSERT_NE(pomerMes(), nullptr);
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            stroj().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }
    static CBoPomerMes* pomerMes() { return stroj().m_mesic.FindPomer(1); }

    void definuj(quint16 kod, quint8 vypocet, quint32 sumace)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = sumace;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    static CBoNeprS& pridej(CBoPomerMes& mes, quint16 kod, const COleDateTime& od,
                            const COleDateTime& doDne, quint16 pripad, quint16 informace = 0)
    {
        CBoMzdaS hodnoty;
        hodnoty.cislo_obj = pripad;
        hodnoty.informace = informace;
        hodnoty.sazba = -1;
        return mes.PridejNepr(od, -1, doDne, -1, -1, -1, 0, 10000, hodnoty, 0, 0, 0, 0, QString(),
                              0, kod, 0);
    }

    // A stored absence item of an earlier month of the employee.
    void ulozNepr(quint16 mesic, quint16 kod, quint8 cislo, const QString& od, const QString& doDne,
                  quint16 pripad)
    {
        sql(NepritRadekSql(1, stroj().GetPracovnikId(), mesic, 0, cislo, kod, pripad, od, doDne));
        stroj().ClearCache();
    }

    static std::vector<PodporaCast> casti(const CBoPomerMes& mes, quint16 kod)
    {
        std::vector<PodporaCast> v;
        for (const CBoNeprS& n : mes.m_neprit)
            if (n.kod == kod && n.odkud == 0)
                v.push_back({n.zacatek, n.konec, n.sazba, n.informace});
        std::sort(v.begin(), v.end(),
                  [](const PodporaCast& a, const PodporaCast& b) { return a.od < b.od; });
        return v;
    }

    static void porovnej(const std::vector<PodporaCast>& skutecne,
                         const std::vector<PodporaCast>& ocekavane, quint16 maska)
    {
        ASSERT_EQ(skutecne.size(), ocekavane.size());
        for (std::size_t i = 0; i < skutecne.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(IsDatumEqual(skutecne[i].od, ocekavane[i].od));
            EXPECT_TRUE(IsDatumEqual(skutecne[i].doDne, ocekavane[i].doDne));
            EXPECT_EQ(skutecne[i].sazba, ocekavane[i].sazba);
            EXPECT_EQ(skutecne[i].informace & maska, ocekavane[i].informace);
        }
    }
};

} // namespace

TEST_F(NeprPodporaTest, Sickness2009AcrossAMonthEndSplitsIntoCompensationAndBenefit)
{
    CBoPomerMes& mes = *pomerMes();
    const CBoNeprS kopie = pridej(mes, 2300, podporaDen(2009, 3, 20), podporaDen(2009, 4, 10), 4);
    CBoMzdyStrojKroky kroky(stroj());
    kroky.RozdelNepritomnost(mes, *mes.FindNepr(0, 2300, kopie.cislo), true, stroj().m_mesic);

    // 14 calendar days of compensation (kind 1, flag 0x0800) from 20 March, cut at the month
    // end: 12 days in March, 2 in April; the benefit from 3 April.
    porovnej(casti(mes, 2300),
             {{podporaDen(2009, 3, 20), podporaDen(2009, 3, 31), 0, 0x0800},
              {podporaDen(2009, 4, 1), podporaDen(2009, 4, 2), 0, 0x0800},
              {podporaDen(2009, 4, 3), podporaDen(2009, 4, 10), 0, 0}},
             0x0800);

    // The form's engine loads the month's part; a change of the end splits the interval again
    // through the phase computation.
    CBoInterval09* interval = nullptr;
    ASSERT_EQ(stroj().GetNeprInterval09(interval, 2300, 1, &mes.m_neprit.front()), 0);
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(interval->m_casti.size(), 1u);
    ASSERT_LT(interval->SetKonec(podporaDen(2009, 4, 10)), 15000);
    ASSERT_EQ(interval->m_casti.size(), 3u);
    const qint16 kalDny[] = {12, 2, 8};
    const qint16 druhy[] = {1, 1, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(interval->m_casti[i].kalDny, kalDny[i]);
        EXPECT_EQ(interval->m_casti[i].druh, druhy[i]);
    }
    EXPECT_TRUE(IsDatumEqual(interval->m_mesicDo, podporaDen(2009, 3, 31)));
    // A relation the month does not hold refuses the engine.
    EXPECT_EQ(stroj().GetNeprInterval09(interval, 2300, 9, nullptr), 15243);
    EXPECT_EQ(interval, nullptr);
}

TEST_F(NeprPodporaTest, TheFormsEngineSeesTheSicknessBeforeTheInterval)
{
    // A sickness of 5 days in its compensation phase (kind 1) ends the day before a second
    // one: the second one continues it, so its compensation has 9 days left.
    CBoPomerMes& mes = *pomerMes();
    pridej(mes, 2300, podporaDen(2009, 3, 2), podporaDen(2009, 3, 6), 1, 0x0800);
    pridej(mes, 2300, podporaDen(2009, 3, 7), podporaDen(2009, 3, 25), 2);
    CBoInterval09* interval = nullptr;
    ASSERT_EQ(stroj().GetNeprInterval09(interval, 2300, 1, &mes.m_neprit.back()), 0);
    ASSERT_LT(interval->SetKonec(podporaDen(2009, 3, 25)), 15000);
    ASSERT_TRUE(interval->m_predchozi.IsPlatna());
    EXPECT_TRUE(IsDatumEqual(interval->m_predchozi.zacatek, podporaDen(2009, 3, 2)));
    EXPECT_TRUE(IsDatumEqual(interval->m_predchozi.konec, podporaDen(2009, 3, 6)));
    ASSERT_EQ(interval->m_casti.size(), 2u);
    EXPECT_TRUE(IsDatumEqual(interval->m_casti[0].konec, podporaDen(2009, 3, 15)));
    EXPECT_EQ(interval->m_casti[0].druh, 1);
    EXPECT_EQ(interval->m_casti[1].druh, 2);
}

// The absence before the interval lends the interval's summary its own times: its first day
// Monday 2 March, of 480 working minutes with nothing else absent, was 120 minutes absent; its
// last day Friday 6 March was absent whole (-1), again of 480 minutes all left to it. The
// form's engine sees them when it opens the sickness that continues it on 7 March.
TEST_F(NeprPodporaTest, ThePreviousAbsenceKeepsItsFirstAndLastDayTimes)
{
    CBoPomerMes& mes = *pomerMes();
    // The working time: 480 minutes a day, Monday to Friday.
    mes.AddPolozka(CBoMzdaS(480, 480, 0, 0, 0, 0, 0, 0, 0x0200, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    CBoNeprS& prvni = pridej(mes, 2300, podporaDen(2009, 3, 2), podporaDen(2009, 3, 6), 1, 0x0800);
    prvni.minzac = 120;
    pridej(mes, 2300, podporaDen(2009, 3, 7), podporaDen(2009, 3, 25), 2);
    CBoInterval09* interval = nullptr;
    ASSERT_EQ(stroj().GetNeprInterval09(interval, 2300, 1, &mes.m_neprit.back()), 0);
    ASSERT_LT(interval->SetKonec(podporaDen(2009, 3, 25)), 15000);
    const CAoIntervalCast& predchozi = interval->m_predchozi;
    ASSERT_TRUE(predchozi.IsPlatna());
    EXPECT_EQ(predchozi.minZac, 120);
    EXPECT_EQ(predchozi.minKon, -1);
    const qint16 casy[4] = {480, 480, 480, 480};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(predchozi.casyDne[i], casy[i]) << i;
}

TEST_F(NeprPodporaTest, Sickness2008SplitsByTheRateScheduleAndCarriesOn)
{
    CAoPracPomerS& pomer = stroj().m_pomery.front();
    CBoPracMes listopad{CAoObdobi(11, 2008)};
    CBoPomerMes& mes = listopad.AddPomerMes(&pomer);
    const CBoNeprS& n = pridej(mes, 2400, podporaDen(2008, 11, 20), podporaDen(2008, 12, 10), 3);
    CBoMzdyStrojKroky kroky(stroj());
    kroky.RozdelNepritomnost(mes, const_cast<CBoNeprS&>(n), false, listopad);

    // From autumn 2008: 3 days at 25 %, then 60 % (reduced base, 0x0800 on every part); the
    // 60 % step is cut at the end of November.
    porovnej(casti(mes, 2400),
             {{podporaDen(2008, 11, 20), podporaDen(2008, 11, 22), 2500, 0x0800},
              {podporaDen(2008, 11, 23), podporaDen(2008, 11, 30), 6000, 0x0800},
              {podporaDen(2008, 12, 1), podporaDen(2008, 12, 10), 6000, 0x0800}},
             0x0800);
    for (const CBoNeprS& x : mes.m_neprit)
        EXPECT_EQ(x.cislo_obj, 3);

    // Carried into December after the November part that ran to the month end: the source
    // month loses the case, December gets the rest at 60 %, continuing the 8 days before it.
    CBoPracMes prosinec{CAoObdobi(12, 2008)};
    CBoPomerMes& dalsi = prosinec.AddPomerMes(&pomer);
    for (const CBoNeprS& x : mes.m_neprit)
        if (IsDatumEqual(x.konec, podporaDen(2008, 11, 30)))
            dalsi.m_pNavazNepr = x;
    const CBoNeprS prvni = mes.m_neprit.front();
    CBoInterval interval;
    EXPECT_EQ(interval.Pokracuj(listopad, mes, prosinec, dalsi, prvni), 0);
    EXPECT_TRUE(casti(mes, 2400).empty());
    porovnej(casti(dalsi, 2400),
             {{podporaDen(2008, 12, 1), podporaDen(2008, 12, 10), 6000, 0x0800}}, 0x0800);
    EXPECT_FALSE(interval.IsPripraven());

    // An absence that ended before the target month writes nothing.
    CBoPracMes leden{CAoObdobi(1, 2009)};
    CBoPomerMes& treti = leden.AddPomerMes(&pomer);
    const CBoNeprS prosincova = dalsi.m_neprit.front();
    EXPECT_NE(interval.Pokracuj(prosinec, dalsi, leden, treti, prosincova), 0);
    EXPECT_TRUE(treti.m_neprit.empty());
    EXPECT_FALSE(interval.IsPripraven());

    // An item of no interval (case 0) is left as it is: there is no case to write again.
    CBoNeprS& bezPripadu = pridej(treti, 2400, podporaDen(2009, 1, 5), podporaDen(2009, 1, 9), 0);
    kroky.RozdelNepritomnost(treti, bezPripadu, false, leden);
    porovnej(casti(treti, 2400), {{podporaDen(2009, 1, 5), podporaDen(2009, 1, 9), -1, 0}}, 0);
}

TEST_F(NeprPodporaTest, SupportPeriodFollowsTheSicknessBackThroughStoredMonths)
{
    const CBoMzdyStroj::PomerPos pos = stroj().FindPomer(1);
    // No sickness in the month: nothing is used.
    EXPECT_EQ(stroj().GetPodpurciDoba(pos), 0);

    // A sickness from 20 February (stored with February) runs on to 15 March.
    ulozNepr(902, 2300, 1, QStringLiteral("2009-02-20"), QStringLiteral("2009-02-28"), 1);
    pridej(*pomerMes(), 2300, podporaDen(2009, 3, 1), podporaDen(2009, 3, 15), 1);
    const CBoNeprS zacatek = stroj().FindNeprZacatekPomer(pos, pomerMes()->m_neprit.front());
    EXPECT_TRUE(IsDatumEqual(zacatek.zacatek, podporaDen(2009, 2, 20)));
    // Nothing in the half year before and a relation older than it: only this sickness,
    // 9 days in February and 15 in March.
    EXPECT_EQ(stroj().GetPodpurciDoba(pos), 2400);

    // A sickness of 10 days in October 2008 lies in the half year and in the 381-day window.
    ulozNepr(810, 2400, 1, QStringLiteral("2008-10-06"), QStringLiteral("2008-10-15"), 1);
    EXPECT_EQ(stroj().SumaNeprDny(pos, podporaDen(2008, 8, 20), podporaDen(2009, 2, 19), 0), 10u);
    EXPECT_EQ(stroj().GetPodpurciDoba(pos), 3400);

    // The settlement job's check reports the relation with those days.
    const std::vector<CBoPodpurciDoba> doby = stroj().GetDnyPodpurciDoby();
    ASSERT_EQ(doby.size(), 1u);
    EXPECT_EQ(doby[0].pomer, 1);
    EXPECT_EQ(doby[0].dny, 3400);
}

TEST_F(NeprPodporaTest, SupportPeriodOfAQuarantineCountsOnlyItself)
{
    definuj(2405, Vypocet::INT_DAV_MINZ, 0x20);
    const CBoMzdyStroj::PomerPos pos = stroj().FindPomer(1);
    ulozNepr(810, 2400, 1, QStringLiteral("2008-10-06"), QStringLiteral("2008-10-15"), 1);
    pridej(*pomerMes(), 2405, podporaDen(2009, 3, 2), podporaDen(2009, 3, 11), 1);
    EXPECT_EQ(stroj().GetPodpurciDoba(pos), 1000);
}

TEST_F(NeprPodporaTest, ClaimOfAnAbsenceRecordCarriesItsDecisivePeriod)
{
    CBoMzdyStroj& s = stroj();
    CAoPracNepritS drivejsi;
    drivejsi.kod = 2300;
    drivejsi.mesic = 901;
    drivejsi.cislo_pp = 1;
    drivejsi.zacat = podporaDen(2009, 1, 5);
    drivejsi.konec = podporaDen(2009, 1, 14);
    drivejsi.pocet_dny = 10;
    s.VlozPracNeprit(drivejsi);
    CAoPracNepritS dovolena = drivejsi;
    dovolena.kod = 2010;
    dovolena.zacat = podporaDen(2009, 2, 2);
    dovolena.konec = podporaDen(2009, 2, 3);
    dovolena.pocet_dny = 2;
    s.VlozPracNeprit(dovolena);

    CAoPracNepritS zaznam = drivejsi;
    zaznam.mesic = 903;
    zaznam.zacat = podporaDen(2009, 3, 10);
    zaznam.konec = podporaDen(2009, 3, 20);

    CBoNemDavkyRozh prazdny;
    EXPECT_EQ(prazdny.m_druhDuchodu, 768);
    EXPECT_EQ(prazdny.m_druhCinnosti, 1);

    CBoNemDavkyRozh nem(&s, &s.m_pomery.front(), nullptr, nullptr);
    // A record that begins in another month gives no claim.
    EXPECT_FALSE(nem.NaplnZNeprit(&zaznam, CAoObdobi(2, 2009)));
    CBoNemDavkyRozh rozh(&s, &s.m_pomery.front(), nullptr, nullptr);
    ASSERT_TRUE(rozh.NaplnZNeprit(&zaznam, CAoObdobi(3, 2009)));
    EXPECT_EQ(rozh.m_uplneJmeno, QStringLiteral("Nováková\nJana\n\n\n"));
    EXPECT_EQ(rozh.m_druhCinnosti, 11);
    EXPECT_EQ(rozh.m_kodNepritomnosti, 2300);
    EXPECT_TRUE(IsDatumEqual(rozh.m_zacatekNeschopnosti, podporaDen(2009, 3, 10)));
    EXPECT_TRUE(IsDatumEqual(rozh.m_zacatekZamestnani, podporaDen(2008, 1, 1)));

    // Under the 2009 rules the walk goes back from February to January 2009 and no further.
    CAoRozhObdMes leden;
    leden.vydelek = 20000;
    leden.dny = 31;
    CAoRozhObdMes unor;
    unor.vydelek = 21000;
    unor.dny = 28;
    EXPECT_EQ(rozh.m_mesice, (std::map<quint16, CAoRozhObdMes>{{901, leden}, {902, unor}}));
    EXPECT_TRUE(IsDatumEqual(rozh.m_obdobiOd, podporaDen(2009, 1, 1)));
    EXPECT_TRUE(IsDatumEqual(rozh.m_obdobiDo, podporaDen(2009, 2, 28)));

    // The earlier incapacity is listed; the holiday is not.
    ASSERT_EQ(rozh.m_predchozi.size(), 1u);
    EXPECT_EQ(rozh.m_predchozi[0].kod, 2300);
    EXPECT_TRUE(IsDatumEqual(rozh.m_predchozi[0].od, podporaDen(2009, 1, 5)));
    EXPECT_TRUE(IsDatumEqual(rozh.m_predchozi[0].doDne, podporaDen(2009, 1, 14)));
    EXPECT_EQ(rozh.m_predchozi[0].dny, 10);

    // The one-month period of the maternity confirmation.
    CBoMzdaS mzda;
    mzda.kod = 2300;
    CBoNemDavkyRozh mesic(&s, &s.m_pomery.front(), nullptr, nullptr);
    ASSERT_TRUE(mesic.NaplnMesicZMzdy(&mzda, CAoObdobi(2, 2009)));
    EXPECT_EQ(mesic.m_mesice, (std::map<quint16, CAoRozhObdMes>{{902, unor}}));
    EXPECT_TRUE(IsDatumEqual(mesic.m_obdobiOd, podporaDen(2009, 2, 1)));
    EXPECT_TRUE(IsDatumEqual(mesic.m_obdobiDo, podporaDen(2009, 2, 28)));
}

TEST(NeprPodporaPomerTest, FirstCountedDayOfTheRelationInAMonth)
{
    CAoPracPomerS pomer(1);
    EXPECT_EQ(pomer.GetZacatekVObdobi(CAoObdobi(3, 2009)).GetStatus(), COleDateTime::null);
    pomer.praczac = podporaDen(2009, 3, 10);
    pomer.prackon = podporaDen(2009, 5, 20);
    EXPECT_TRUE(IsDatumEqual(pomer.GetZacatekVObdobi(CAoObdobi(3, 2009)), podporaDen(2009, 3, 10)));
    EXPECT_TRUE(IsDatumEqual(pomer.GetZacatekVObdobi(CAoObdobi(4, 2009)), podporaDen(2009, 4, 1)));
    EXPECT_NE(pomer.GetZacatekVObdobi(CAoObdobi(2, 2009)).GetStatus(), COleDateTime::valid);
    EXPECT_NE(pomer.GetZacatekVObdobi(CAoObdobi(6, 2009)).GetStatus(), COleDateTime::valid);

    // A start on Friday 1 January 2010, a holiday: the insurance, and so the relation's count,
    // begins on Monday 4 January, the first day worked; February counts from its first day.
    CAoPracPomerS leden(1);
    leden.praczac = podporaDen(2010, 1, 1);
    leden.SetNemPojZac(podporaDen(2010, 1, 4));
    EXPECT_TRUE(IsDatumEqual(leden.GetZacatekVObdobi(CAoObdobi(1, 2010)), podporaDen(2010, 1, 4)));
    EXPECT_TRUE(IsDatumEqual(leden.GetZacatekVObdobi(CAoObdobi(2, 2010)), podporaDen(2010, 2, 1)));
    // An insurance start before the relation's (as older data may hold) does not move it.
    leden.SetNemPojZac(podporaDen(2009, 12, 1));
    EXPECT_TRUE(IsDatumEqual(leden.GetZacatekVObdobi(CAoObdobi(1, 2010)), podporaDen(2010, 1, 1)));
}

TEST_F(NeprPodporaTest, ClaimOfASicknessItemTakesTheFormsEngine)
{
    CBoMzdyStroj& s = stroj();
    CBoPomerMes& mes = *pomerMes();
    CBoNeprS& nemoc = pridej(mes, 2300, podporaDen(2009, 3, 10), podporaDen(2009, 3, 20), 2);
    nemoc.doklad_list = QStringLiteral("R-7");
    nemoc.prac_dny = 9;
    CBoInterval09* interval = nullptr;
    ASSERT_EQ(s.GetNeprInterval09(interval, 2300, 1, &nemoc), 0);

    CBoNemDavkyRozh rozh(&s, &s.m_pomery.front(), interval, nullptr);
    ASSERT_TRUE(rozh.NaplnZNepr(&nemoc, CAoObdobi(3, 2009)));
    EXPECT_EQ(rozh.m_cisloRozhodnuti, QStringLiteral("R-7"));
    EXPECT_EQ(rozh.m_pracovniDny, 9);
    EXPECT_EQ(rozh.m_kodNepritomnosti, 2300);
    EXPECT_TRUE(IsDatumEqual(rozh.m_zacatekNeschopnosti, podporaDen(2009, 3, 10)));
    EXPECT_EQ(rozh.m_mesice.size(), 2u);
    EXPECT_TRUE(IsDatumEqual(rozh.m_obdobiDo, podporaDen(2009, 2, 28)));

    // Not the month of the item: no claim.
    CBoNemDavkyRozh jiny(&s, &s.m_pomery.front(), interval, nullptr);
    EXPECT_FALSE(jiny.NaplnZNepr(&nemoc, CAoObdobi(4, 2009)));

    // A claim from a wage item carries no decisive-period months.
    CBoMzdaS mzda;
    mzda.kod = 2300;
    CBoNemDavkyRozh zMzdy(&s, &s.m_pomery.front(), nullptr, nullptr);
    ASSERT_TRUE(zMzdy.NaplnZMzdy(&mzda, CAoObdobi(3, 2009)));
    EXPECT_TRUE(zMzdy.m_mesice.empty());
    EXPECT_TRUE(IsDatumEqual(zMzdy.m_zacatekNeschopnosti, podporaDen(2009, 3, 1)));
}

// A sickness from Monday 2 March 2009 whose first day was partly worked (the engine's flag
// 0x0002: the day is not counted) goes on from 7 March in a second item. The case really
// begins on 3 March: that is the day a claim continuing it reckons from, not 2 March; without
// the flag the case begins on 2 March itself.
TEST_F(NeprPodporaTest, AContinuedSicknessBeginsOnTheRealStartOfItsFirstPart)
{
    CBoPomerMes& mes = *pomerMes();
    CBoNeprS& prvni = pridej(mes, 2300, podporaDen(2009, 3, 2), podporaDen(2009, 3, 6), 1);
    prvni.minzac = 120;
    prvni.infoauto |= 0x0002;
    const quint8 cisloPrvni = prvni.cislo;
    const CBoNeprS druha = pridej(mes, 2300, podporaDen(2009, 3, 7), podporaDen(2009, 3, 25), 2);
    const CBoNeprS zacatek = mes.GetZacatekNemoci(druha);
    EXPECT_TRUE(IsDatumEqual(zacatek.zacatek, podporaDen(2009, 3, 2)));
    EXPECT_TRUE(IsDatumEqual(zacatek.GetSkutecnyZacatek(), podporaDen(2009, 3, 3)));

    CBoNeprS* bezPriznaku = mes.FindNepr(0, 2300, cisloPrvni);
    ASSERT_NE(bezPriznaku, nullptr);
    bezPriznaku->infoauto = quint16(bezPriznaku->infoauto & ~0x0002);
    EXPECT_TRUE(
        IsDatumEqual(mes.GetZacatekNemoci(druha).GetSkutecnyZacatek(), podporaDen(2009, 3, 2)));
}
