#include "payroll/core/CBoInterval.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoNeprUsek.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/StavProgramu.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

CBoNeprS IntervalPolozka(quint16 kod, const COleDateTime& od, const COleDateTime& do_,
                         quint16 cisloObj = 7, quint8 odkud = 0)
{
    CBoNeprS n;
    n.kod = kod;
    n.zacatek = od;
    n.konec = do_;
    n.cislo_obj = cisloObj;
    n.odkud = odkud;
    n.sazba = -1;
    return n;
}

class IntervalEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2008);
        metoda(2010, Vypocet::INT_DOV_MINZKPUL);
        metoda(2400, Vypocet::INT_DAV_MINZ);
        metoda(2407, Vypocet::INT_DAV_MINNE);
        metoda(2450, Vypocet::INT_DAV_MINNE);
        pomer.praczac = InitDatum(2007, 1, 1);
        pomer.prackon = InitDatum(2008, 3, 20);
        CBoMzdaS uvazek;
        uvazek.kod = 6000;
        uvazek.sazba = 480;
        pomerMes.m_polozky.push_back(uvazek);
    }

    static void metoda(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    CBoInterval& novy(quint16 kod)
    {
        EXPECT_EQ(interval.Napln(kod, &pracMes, &pomerMes, nullptr), 0);
        return interval;
    }

    StavProgramu stav{nullptr};
    CBoMzdyStroj stroj;
    CAoPracPomerS pomer{1};
    CBoPomerMes pomerMes{&pomer};
    CBoPracMes pracMes{CAoObdobi(3, 2008)};
    CBoInterval interval;
};

} // namespace

TEST(IntervalUsekTest, RunSummariesFollowTheirDates)
{
    CAoNeprUsek u;
    u.Set(2400, InitDatum(2008, 3, 10), InitDatum(2008, 3, 12), 6000, 0, 0, 0, false);
    EXPECT_EQ(u.dny, 3);
    u.SetDo(InitDatumNull());
    EXPECT_EQ(u.dny, 22);
    EXPECT_EQ(u.do_.GetStatus(), COleDateTime::null);
    u.SetDo(InitDatum(2008, 3, 5));
    EXPECT_EQ(GetDatumInt(u.od), 20080305);
    EXPECT_EQ(u.dny, 1);
    u.SetOd(InitDatum(2008, 3, 1));
    EXPECT_EQ(GetDatumInt(u.do_), 20080305);
    EXPECT_EQ(u.dny, 5);
    u.Clear();
    EXPECT_FALSE(u.IsExistuje());
}

TEST(IntervalUsekTest, LawMarkersOfItemsAndSteps)
{
    struct Pripad
    {
        quint16 kod;
        COleDateTime od;
        quint16 informace;
        quint16 priznaky;
    };
    const std::vector<Pripad> pripady = {
        {2400, InitDatum(2007, 12, 12), 0, 0x1400},
        {2400, InitDatum(2008, 1, 3), 0, 0},
        {2400, InitDatumNull(), 0, 0x1000},
        {2450, InitDatum(2003, 5, 1), 0, 0x1000},
        {2010, InitDatum(2003, 5, 1), 0x0802, 0x0800},
        {2400, InitDatum(2008, 1, 3), 0xC803, 0x0800},
    };
    for (const Pripad& p : pripady) {
        CBoNeprS n = IntervalPolozka(p.kod, p.od, p.od);
        n.informace = p.informace;
        CAoNeprUsek u;
        u.SetFromNepr(n);
        EXPECT_EQ(u.priznaky, p.priznaky) << p.kod << " " << GetDatumInt(p.od);
        EXPECT_EQ(u.nenavazuje, (p.informace & 0x0002) != 0);
    }
    const CAoSazbaUsek krok2007(3, 2500, 0x1C00);
    EXPECT_TRUE(krok2007.IsNavazuje2007());
    EXPECT_TRUE(krok2007.IsSnizenyZaklad());
    EXPECT_FALSE(krok2007.IsNavazuje2003());
    const CAoSazbaUsek krok2003(3, 5000, 0x1000);
    EXPECT_TRUE(krok2003.IsNavazuje2003());
    EXPECT_FALSE(krok2003.IsNavazuje2007());
    EXPECT_FALSE(krok2003.IsSnizenyZaklad());

    CAoNeprUsek u;
    u.Set(2400, InitDatum(2008, 3, 1), InitDatum(2008, 3, 5), 2500, 0x1C00, 0, 0, false);
    EXPECT_TRUE(u.IsShodaSazby(krok2007));
    EXPECT_FALSE(u.IsShodaSazby(krok2003));
}

// A record of a sickness of 2007 is stored without the law marker, which its start year gives
// it: it has the rate and law of a summary made from another record of that year, and not of one
// of 2008.
TEST(IntervalUsekTest, AnItemOf2007HasTheLawOfItsYear)
{
    CBoNeprS prvni = IntervalPolozka(2400, InitDatum(2007, 12, 10), InitDatum(2007, 12, 19));
    prvni.informace = 0x0800;
    prvni.sazba = 6900;
    CBoNeprS dalsi = IntervalPolozka(2400, InitDatum(2007, 12, 20), InitDatum(2007, 12, 31));
    dalsi.informace = 0x0800;
    dalsi.sazba = 6900;
    CAoNeprUsek u;
    u.SetFromNepr(prvni);
    EXPECT_TRUE(u.IsStejnaSazbaNepr(dalsi));
    EXPECT_TRUE(u.IsStejnyDruh(dalsi));
    CBoNeprS od2008 = IntervalPolozka(2400, InitDatum(2008, 1, 1), InitDatum(2008, 1, 5));
    od2008.informace = 0x0800;
    od2008.sazba = 6900;
    EXPECT_FALSE(u.IsStejnaSazbaNepr(od2008));
}

TEST(IntervalUsekTest, AnItemContinuesARunOnlyWithAWholeFirstDay)
{
    CAoNeprUsek u;
    u.Set(2400, InitDatum(2008, 3, 1), InitDatum(2008, 3, 5), 6000, 0x0800, 0, 7, false);
    CBoNeprS dalsi = IntervalPolozka(2400, InitDatum(2008, 3, 6), InitDatum(2008, 3, 9), 7);
    dalsi.informace = 0x0002; // not a continuation, but the same case in the month
    dalsi.sazba = 6000;
    EXPECT_TRUE(u.IsNavazujeNepr(dalsi));
    EXPECT_TRUE(u.IsPokracujeStejne(dalsi));
    dalsi.minzac = 120;
    EXPECT_FALSE(u.IsPokracujeNepr(dalsi));
    EXPECT_FALSE(u.IsNavazujeNepr(dalsi));
    dalsi.minzac = -1;
    dalsi.cislo_obj = 8;
    EXPECT_FALSE(u.IsNavazujeNepr(dalsi));
    dalsi.informace = 0;
    EXPECT_TRUE(u.IsNavazujeNepr(dalsi));

    const CBoNeprS zpet = u.GetNepr();
    EXPECT_EQ(zpet.kod, 2400);
    EXPECT_EQ(zpet.pocjed, 5);
    EXPECT_EQ(zpet.proc_kratit, 10000);
    EXPECT_EQ(zpet.doklad_cislo, -1);
    EXPECT_EQ(zpet.GetZapVydelek(), -1);
}

TEST_F(IntervalEngineTest, MaternityLeaveGets196DaysOnlyInTheCurrentMonth)
{
    EXPECT_EQ(novy(2450).m_kalendarniDny, 196);
    CBoPracMes unor{CAoObdobi(2, 2008)};
    ASSERT_EQ(interval.Napln(2450, &unor, &pomerMes, nullptr), 0);
    EXPECT_EQ(interval.m_kalendarniDny, 0);
}

TEST_F(IntervalEngineTest, DateEditsMoveTheOtherEndOrTheDays)
{
    CBoInterval& i = novy(2400);
    EXPECT_EQ(i.SetPocetDnu(5), 0);
    EXPECT_EQ(i.m_kalendarniDny, 5);
    EXPECT_EQ(i.m_od.GetStatus(), COleDateTime::null);

    CBoInterval& j = novy(2400);
    ASSERT_EQ(j.SetDo(InitDatum(2008, 3, 15)), 0);
    ASSERT_EQ(j.SetPocetDnu(5), 0);
    EXPECT_EQ(GetDatumInt(j.m_od), 20080311);

    CBoInterval& k = novy(2400);
    ASSERT_EQ(k.SetPocetDnu(10), 0);
    ASSERT_EQ(k.SetOd(InitDatum(2008, 3, 6)), 0);
    EXPECT_EQ(GetDatumInt(k.m_do), 20080315);
    // A from date 40 days before the to date moves only the from date.
    ASSERT_EQ(k.SetOd(InitDatum(2008, 2, 4)), 15200);
    ASSERT_EQ(k.SetDo(InitDatum(2008, 3, 18)), 0);
    EXPECT_EQ(GetDatumInt(k.m_od), 20080306);
    EXPECT_EQ(k.m_kalendarniDny, 13);
    ASSERT_EQ(k.SetOd(InitDatum(2008, 3, 2)), 0);
    EXPECT_EQ(GetDatumInt(k.m_do), 20080318);
    EXPECT_EQ(k.m_kalendarniDny, 17);
    EXPECT_EQ(k.SetPocetDnu(0), 15207);
    EXPECT_EQ(k.SetOd(InitDatum(2006, 12, 31)), 15200);
}

TEST_F(IntervalEngineTest, PastTheRelationsEndSicknessWarnsAndHolidayFails)
{
    CBoInterval& nemoc = novy(2400);
    ASSERT_EQ(nemoc.SetOd(InitDatum(2008, 3, 10)), 0);
    EXPECT_EQ(nemoc.SetDo(InitDatum(2008, 3, 25)), 1);
    EXPECT_EQ(stroj.GetVarovani(), (std::vector<qint32>{10071}));
    EXPECT_EQ(GetDatumInt(nemoc.m_do), 20080325);

    CBoInterval& dovolena = novy(2010);
    ASSERT_EQ(dovolena.SetOd(InitDatum(2008, 3, 10)), 0);
    EXPECT_EQ(dovolena.SetDo(InitDatum(2008, 3, 25)), 15233);
    EXPECT_EQ(dovolena.m_do.GetStatus(), COleDateTime::null);
    EXPECT_EQ(dovolena.SetOd(InitDatum(2008, 3, 21)), 15232);
    EXPECT_EQ(dovolena.SetOd(InitDatum(2006, 12, 31)), 15200);
}

TEST_F(IntervalEngineTest, ManyPendingWarningsNeverReadAsAccepted)
{
    stroj.GetVarovani().assign(300, 10000);
    CBoInterval& nemoc = novy(2400);
    ASSERT_EQ(nemoc.SetOd(InitDatum(2008, 3, 10)), 0);
    EXPECT_EQ(nemoc.SetDo(InitDatum(2008, 3, 25)), 255);
}

TEST_F(IntervalEngineTest, RateChecksByCode)
{
    struct Pripad
    {
        quint16 kod;
        qint32 sazba;
        qint32 vysledek;
    };
    const std::vector<Pripad> pripady = {
        {2400, 10001, 15230}, {2407, 10001, 15230}, {2010, 10001, 15230}, {2400, -1, 0},
        {2407, -1, 15227},    {2407, 5000, 0},      {2400, 0, 0},
    };
    for (const Pripad& p : pripady) {
        CBoInterval& i = novy(p.kod);
        const qint32 pred = i.m_sazba;
        EXPECT_EQ(i.SetSazba(p.sazba), p.vysledek) << p.kod << " " << p.sazba;
        EXPECT_EQ(i.m_sazba, p.vysledek == 0 ? p.sazba : pred);
        EXPECT_EQ(i.m_sazbaZadana, p.vysledek == 0 && p.sazba != -1);
    }
    CBoInterval& ostatni = novy(2400);
    EXPECT_EQ(ostatni.SetSazbaKraceni(20000), 0);
    CBoInterval& kraceni = novy(2407);
    EXPECT_EQ(kraceni.SetSazbaKraceni(20000), 15230);
}

TEST_F(IntervalEngineTest, FirstDayMinutesOfSicknessAreTheWorkedTime)
{
    // A sickness starting on a Saturday has no working first day to carry a time.
    CBoInterval& sobota = novy(2400);
    ASSERT_EQ(sobota.SetOd(InitDatum(2008, 3, 8)), 0);
    ASSERT_EQ(sobota.SetDo(InitDatum(2008, 3, 12)), 0);
    EXPECT_FALSE(sobota.m_prvniDenCastecny);
    EXPECT_EQ(sobota.SetHodinyPrvniDen(180), 15214);

    CBoInterval& i = novy(2400);
    ASSERT_EQ(i.SetOd(InitDatum(2008, 3, 3)), 0); // a Monday
    ASSERT_EQ(i.SetDo(InitDatum(2008, 3, 7)), 0);
    EXPECT_TRUE(i.m_prvniDenCastecny);
    EXPECT_FALSE(i.m_posledniDenCastecny);
    EXPECT_EQ(i.SetHodinyPrvniDen(180), 0);
    EXPECT_EQ(i.m_minutyPrvniDen, 300);
    EXPECT_EQ(i.GetOdpracovanoPrvniDen(), 180);
    EXPECT_EQ(i.SetHodinyPrvniDen(0), 0);
    EXPECT_EQ(i.m_minutyPrvniDen, -1);
    EXPECT_EQ(i.SetHodinyPrvniDen(500), 15218);
    EXPECT_EQ(i.m_minutyPrvniDen, -1);

    CBoInterval& d = novy(2010);
    ASSERT_EQ(d.SetOd(InitDatum(2008, 3, 3)), 0);
    ASSERT_EQ(d.SetDo(InitDatum(2008, 3, 4)), 0);
    EXPECT_TRUE(d.m_prvniDenCastecny);
    EXPECT_EQ(d.SetHodinyPrvniDen(100), 0);
    EXPECT_EQ(d.m_minutyPrvniDen, 240);
    // Both days in one month: the last day may carry a time as well.
    EXPECT_TRUE(d.m_posledniDenCastecny);
    EXPECT_EQ(d.SetHodinyPosledniDen(60), 0);
    // A one-day interval has only its first day to carry a time.
    CBoInterval& m = novy(2010);
    ASSERT_EQ(m.SetOd(InitDatum(2008, 3, 5)), 0);
    ASSERT_EQ(m.SetDo(InitDatum(2008, 3, 5)), 0);
    EXPECT_FALSE(m.m_posledniDenCastecny);
    EXPECT_EQ(m.SetHodinyPosledniDen(60), 15216);
}

TEST_F(IntervalEngineTest, AnItemFromAnotherMonthIsReadOnly)
{
    CBoNeprS cizi = IntervalPolozka(2400, InitDatum(2008, 2, 20), InitDatum(2008, 3, 4), 7, 1);
    cizi.doklad_cislo = 12;
    ASSERT_EQ(interval.Napln(2400, &pracMes, &pomerMes, &cizi), 0);
    EXPECT_TRUE(interval.m_jenCteni);
    EXPECT_EQ(interval.m_kalendarniDny, 14);
    EXPECT_EQ(interval.m_doklad, 12);
    ASSERT_EQ(interval.m_casti.size(), 1u);
    EXPECT_EQ(interval.SetOd(InitDatum(2008, 3, 1)), 15100);
    EXPECT_EQ(interval.SetDo(InitDatum(2008, 3, 5)), 15100);
    EXPECT_EQ(interval.SetPocetDnu(3), 15100);
    EXPECT_EQ(interval.SetSazba(5000), 15100);
    EXPECT_EQ(interval.SetDoklad(1), 15100);
    EXPECT_EQ(interval.SetNenavazuje(true), 15100);
}

TEST_F(IntervalEngineTest, AStoredInjuryOpenedFromItsLossOfEarningsRecords)
{
    CBoNeprS ztrata = IntervalPolozka(2210, InitDatum(2008, 3, 3), InitDatum(2008, 3, 5), 9);
    ztrata.informace = 0x0020;
    ztrata.zapvyd = 150;
    ztrata.zapdes = 5000;
    pomerMes.m_neprit.push_back(ztrata);
    CBoNeprS uraz = IntervalPolozka(2402, InitDatum(2008, 3, 3), InitDatum(2008, 3, 5), 9);
    uraz.informace = 0x0010;
    pomerMes.m_neprit.push_back(uraz);
    CBoNeprS dalsi = IntervalPolozka(2402, InitDatum(2008, 3, 6), InitDatum(2008, 3, 12), 9);
    dalsi.informace = 0x4010;
    pomerMes.m_neprit.push_back(dalsi);
    ASSERT_EQ(interval.Napln(2210, &pracMes, &pomerMes, &pomerMes.m_neprit.front()), 0);
    EXPECT_EQ(interval.m_kod, 2402);
    EXPECT_FALSE(interval.m_jenCteni);
    EXPECT_EQ(GetDatumInt(interval.m_od), 20080303);
    EXPECT_EQ(GetDatumInt(interval.m_do), 20080312);
    EXPECT_EQ(interval.m_kalendarniDny, 10);
    EXPECT_EQ(interval.m_druh, 1);
    EXPECT_TRUE(interval.m_vydelek2210Zadan);
    EXPECT_EQ(interval.m_castka2210, 15050);
    EXPECT_TRUE(interval.m_hlaseniK);
    EXPECT_EQ(interval.m_casti.size(), 1u);
}

TEST_F(IntervalEngineTest, AStoredSicknessOf2005FollowsTheOlderLaw)
{
    CBoPracMes mesic2005{CAoObdobi(3, 2005)};
    CBoNeprS n = IntervalPolozka(2400, InitDatum(2005, 3, 3), InitDatum(2005, 3, 5), 4);
    pomerMes.m_neprit.push_back(n);
    ASSERT_EQ(interval.Napln(2400, &mesic2005, &pomerMes, &pomerMes.m_neprit.back()), 0);
    EXPECT_TRUE(interval.m_navaz2007);
    EXPECT_FALSE(interval.m_navaz2003);
    EXPECT_FALSE(interval.m_snizenyZaklad);
}

TEST_F(IntervalEngineTest, FullValidation)
{
    CBoInterval& bezDat = novy(2400);
    EXPECT_EQ(bezDat.Kontrola(true), 15206);

    CBoInterval& kraceni = novy(2407);
    ASSERT_EQ(kraceni.SetOd(InitDatum(2008, 3, 3)), 0);
    ASSERT_EQ(kraceni.SetDo(InitDatum(2008, 3, 4)), 0);
    EXPECT_EQ(kraceni.Kontrola(true), 15227);

    CBoInterval& nemoc = novy(2400);
    ASSERT_EQ(nemoc.SetOd(InitDatum(2008, 3, 3)), 0);
    ASSERT_EQ(nemoc.SetDo(InitDatum(2008, 3, 4)), 0);
    nemoc.m_neplatiOrganizace = false;
    EXPECT_EQ(nemoc.Kontrola(false), 0);
    EXPECT_EQ(nemoc.Kontrola(true), 1);
    EXPECT_EQ(stroj.GetVarovani(), (std::vector<qint32>{10072}));
    stroj.GetVarovani().clear();
    nemoc.m_predchozi.Set(2401, InitDatum(2008, 2, 20), InitDatum(2008, 3, 2), 6000, 0, 0, 0,
                          false);
    nemoc.m_doklad = 5;
    EXPECT_EQ(nemoc.Kontrola(true), 1);
    EXPECT_EQ(stroj.GetVarovani(), (std::vector<qint32>{10079}));
}

namespace {

// A date of an item 3014: year in the low 16 bits, month and day above it.
qint32 baleneDatum(int rok, int mesic, int den)
{
    return qint32(quint32(rok) | quint32(mesic) << 16 | quint32(den) << 24);
}

struct NeplaceneVolno
{
    const char* nazev;
    bool statPlati;               // an item 3014 over the whole month
    qint32 statDo;                // its end (packed), 0 for an open end
    COleDateTime nar, spl, pob;   // pension age, conditions met, pension drawn
    quint8 druh;                  // the proposed way of paying, 3 = do not pay
    std::vector<qint32> varovani; // Kontrola when the clerk keeps kind 0 / turns it to 3
    std::vector<qint32> varovaniNeplatit;
};

} // namespace

// Unpaid leave in March 2008 (the month's last day is 31 March): the state-paid health
// insurance and the three pension states propose "do not pay" (kind 3) or pay (kind 0), and
// the full check asks when the clerk's choice goes against them. The leave runs from 3 March to
// the relation's last day, 20 March, so every state of March up to the 20th counts for both.
TEST_F(IntervalEngineTest, UnpaidLeaveProposesHowTheHealthInsuranceIsPaid)
{
    metoda(2015, Vypocet::INT_NEPL_MINZK);
    const COleDateTime nic = InitDatumNull();
    const std::vector<qint32> zadne;
    const NeplaceneVolno pripady[] = {
        {"nothing", false, 0, nic, nic, nic, 0, zadne, zadne},
        {"the state pays", true, 0, nic, nic, nic, 3, {10012}, zadne},
        // The state paid until 28 February: nothing of March is covered.
        {"the state paid until February", true, baleneDatum(2008, 2, 28), nic, nic, nic, 0, zadne,
         zadne},
        {"pension age on 15 March", false, 0, InitDatum(2008, 3, 15), nic, nic, 3, {10013}, zadne},
        {"pension age on 1 April", false, 0, InitDatum(2008, 4, 1), nic, nic, 0, zadne, zadne},
        {"conditions met on 10 March",
         false,
         0,
         InitDatum(2007, 6, 1),
         InitDatum(2008, 3, 10),
         nic,
         0,
         zadne,
         {10014}},
        {"pension drawn from 20 March",
         false,
         0,
         InitDatum(2007, 6, 1),
         InitDatum(2008, 3, 10),
         InitDatum(2008, 3, 20),
         3,
         {10015},
         zadne},
        {"pension drawn only from April",
         false,
         0,
         InitDatum(2007, 6, 1),
         InitDatum(2008, 3, 10),
         InitDatum(2008, 4, 1),
         0,
         zadne,
         {10014}},
        // A pension date without the conditions recorded as met stands for nothing.
        {"pension date alone", false, 0, nic, nic, InitDatum(2008, 3, 1), 0, zadne, zadne},
        // The state's payment goes first in the proposal; the check asks by the first reason
        // that goes against the clerk's choice.
        {"the state pays, conditions met",
         true,
         0,
         InitDatum(2007, 6, 1),
         InitDatum(2008, 3, 10),
         nic,
         3,
         {10012},
         {10014}},
    };
    for (const NeplaceneVolno& p : pripady) {
        SCOPED_TRACE(p.nazev);
        pracMes.m_dane.clear();
        if (p.statPlati) {
            CBoMzdaS stat;
            stat.kod = 3014;
            stat.hodnota = p.statDo;
            pracMes.m_dane.push_back(stat);
        }
        stroj.m_pracovnik.duchod_nar = p.nar;
        stroj.m_pracovnik.duchod_spl = p.spl;
        stroj.m_pracovnik.duchod_pob = p.pob;

        CBoInterval& volno = novy(2015);
        EXPECT_EQ(volno.m_druh, p.druh);
        EXPECT_TRUE(volno.m_splatnost);
        ASSERT_EQ(volno.SetOd(InitDatum(2008, 3, 3)), 0);
        ASSERT_EQ(volno.SetDo(InitDatum(2008, 3, 20)), 0);
        for (const quint8 druh : {quint8(0), quint8(3)}) {
            SCOPED_TRACE(int(druh));
            stroj.GetVarovani().clear();
            volno.m_druh = druh;
            EXPECT_EQ(volno.Kontrola(false), 0);
            EXPECT_TRUE(stroj.GetVarovani().empty());
            const std::vector<qint32>& ocekavano = druh == 0 ? p.varovani : p.varovaniNeplatit;
            EXPECT_EQ(volno.Kontrola(true), qint32(ocekavano.size()));
            EXPECT_EQ(stroj.GetVarovani(), ocekavano);
        }
        stroj.GetVarovani().clear();
    }
}

// The check asks by the pension state the leave reaches by its last day: pension age reached
// on 15 March proposes "do not pay" for a leave of 3 to 4 March (the month's last day decides
// the proposal), yet the clerk's choice to pay raises no question, as the leave ends before.
TEST_F(IntervalEngineTest, UnpaidLeaveIsCheckedByThePensionStateOfItsLastDay)
{
    metoda(2015, Vypocet::INT_NEPL_MINZK);
    stroj.m_pracovnik.duchod_nar = InitDatum(2008, 3, 15);
    CBoInterval& volno = novy(2015);
    EXPECT_EQ(volno.m_druh, 3);
    ASSERT_EQ(volno.SetOd(InitDatum(2008, 3, 3)), 0);
    ASSERT_EQ(volno.SetDo(InitDatum(2008, 3, 4)), 0);
    volno.m_druh = 0;
    stroj.GetVarovani().clear();
    EXPECT_EQ(volno.Kontrola(true), 0);
    EXPECT_TRUE(stroj.GetVarovani().empty());
    // Up to the 15th it asks.
    ASSERT_EQ(volno.SetDo(InitDatum(2008, 3, 15)), 0);
    EXPECT_EQ(volno.Kontrola(true), 1);
    EXPECT_EQ(stroj.GetVarovani(), std::vector<qint32>{10013});
    stroj.GetVarovani().clear();
}

TEST_F(IntervalEngineTest, AnotherCaseOnTheSameDaysCollides)
{
    pomerMes.m_neprit.push_back(
        IntervalPolozka(2010, InitDatum(2008, 3, 10), InitDatum(2008, 3, 12), 3));
    CBoInterval& i = novy(2400);
    ASSERT_EQ(i.SetOd(InitDatum(2008, 3, 5)), 0);
    EXPECT_EQ(i.SetDo(InitDatum(2008, 3, 11)), 15204);
    EXPECT_EQ(GetDatumInt(i.m_koliceOd), 20080310);
    EXPECT_EQ(i.m_do.GetStatus(), COleDateTime::null);
    EXPECT_EQ(i.SetDo(InitDatum(2008, 3, 9)), 0);
}

// The relation month decides which absences may lie over the new one: parental leave may lie
// under a sickness, and unpaid leave over a sickness is a question for the clerk.
TEST_F(IntervalEngineTest, TheRelationMonthDecidesWhichAbsencesMayOverlap)
{
    metoda(2502, Vypocet::INT_RODP_MINNE);
    CBoMzdaS rodicovska;
    rodicovska.cislo_obj = 3;
    pomerMes.PridejNepr(InitDatum(2008, 3, 10), -1, InitDatum(2008, 3, 12), -1, -1, 0, 0, 10000,
                        rodicovska, 0, 0, 0, 0, QString(), 0, 2502, 1);
    CBoInterval& nemoc = novy(2400);
    ASSERT_EQ(nemoc.SetOd(InitDatum(2008, 3, 5)), 0);
    EXPECT_EQ(nemoc.SetDo(InitDatum(2008, 3, 11)), 0);

    // Unpaid leave over a sickness is asked about, not refused.
    CBoMzdaS nemocenska;
    nemocenska.cislo_obj = 5;
    pomerMes.PridejNepr(InitDatum(2008, 3, 18), -1, InitDatum(2008, 3, 19), -1, -1, 0, 0, 10000,
                        nemocenska, 0, 0, 0, 0, QString(), 0, 2400, 1);
    metoda(2105, Vypocet::INT_NEPL_MINZK);
    stroj.GetVarovani().clear();
    CBoInterval& volno = novy(2105);
    ASSERT_EQ(volno.SetOd(InitDatum(2008, 3, 17)), 0);
    EXPECT_EQ(volno.SetDo(InitDatum(2008, 3, 19)), 1);
    EXPECT_EQ(stroj.GetVarovani(), std::vector<qint32>{10123});
    EXPECT_EQ(GetDatumInt(volno.m_koliceOd), 20080318);
    EXPECT_EQ(GetDatumInt(volno.m_do), 20080319);
}

TEST_F(IntervalEngineTest, APublicHolidayCompensationTakesTheMonthsHoliday)
{
    metoda(2020, Vypocet::INT_SV_MINZK);
    CAoStavKonfig& konfig = CBoCasovyStav::ProgramovyStav()->GetKonfig();
    konfig.ClearSvatky();
    pomer.prackon = InitDatumNull();
    EXPECT_EQ(interval.Napln(2020, &pracMes, &pomerMes, nullptr), 15213);
    EXPECT_FALSE(interval.IsPripraven());

    konfig.AddSvatek(InitDatum(2008, 3, 24), 1);
    ASSERT_EQ(interval.Napln(2020, &pracMes, &pomerMes, nullptr), 0);
    EXPECT_TRUE(interval.IsPripraven());
    EXPECT_EQ(GetDatumInt(interval.m_od), 20080324);
    EXPECT_EQ(GetDatumInt(interval.m_do), 20080324);
    EXPECT_EQ(interval.m_kalendarniDny, 1);
    EXPECT_TRUE(interval.m_sazbaZadana);
    EXPECT_EQ(interval.SetDo(InitDatum(2008, 3, 25)), 15212);
    EXPECT_EQ(interval.SetOd(InitDatum(2008, 3, 25)), 15211);
    konfig.ClearSvatky();
}

// The page of a component's defaults stores the rate word as default_sazba and the units word as
// default_pocjed; an absence takes the word of the role its rate field (mask 64) has. Method 74
// gives mask 64 role 2, the rate: a default of 60 % (6000 hundredths) prefills a new absence,
// while a units word alone leaves the rate to the clerk.
TEST_F(IntervalEngineTest, ANewAbsenceTakesTheComponentsDefaultRate)
{
    struct Pripad
    {
        qint32 sazba;
        qint32 pocjed;
        bool zadana;
        qint32 vysledek;
    };
    // The layouts come with the load of the component texts.
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    for (const Pripad& p : {Pripad{6000, 0, true, 6000}, Pripad{0, 7000, false, -1}}) {
        CAoPopisSlozka popis;
        popis.vypocet = Vypocet::INT_PROCNAHR_MINZK;
        popis.default_sazba = p.sazba;
        popis.default_pocjed = p.pocjed;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(2120, popis);
        CBoInterval& i = novy(2120);
        EXPECT_EQ(i.m_sazbaZadana, p.zadana) << p.sazba;
        EXPECT_EQ(i.m_sazba, p.vysledek) << p.sazba;
    }
}
