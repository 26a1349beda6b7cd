/*
 * Checks how a month of a relation splits absences into compensation items: a waiting part at one
 * rate, then a paid part at another. Each test sets the law code, the daily minutes and the
 * absences in memory, calls RozdelNahradyPN for a month, and compares the items added to the same
 * m_neprit list that holds the absences. The split also writes back to the absence itself, its
 * worked-day count and the mark 0x0004, so tests look at both. Further tests cover the search for
 * a preceding absence, in the month or carried in from the one before, since it decides how much
 * waiting time is left.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

COleDateTime nahradyDen(int rok, int mesic, int den)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

// What one compensation item holds, as the pricing reads it.
struct NahradyOcekavano
{
    quint16 kod;
    qint32 sazba;
    COleDateTime od, do_;
    // These are the two halves of pocjed: calendar days in the upper 16 bits, minutes in the
    // lower. Three days with 1440 minutes are 3 * 65536 + 1440 = 198048.
    qint32 dny, minuty;
    // Packed the same way, but the days here are worked days: 9 to 12 October 2009 has 4 calendar
    // days and 2 counted ones. Items at rate 0 expect zero in both halves.
    qint32 pocitaneDny, pocitaneMinuty; // pocdal
    qint16 pracDny;
};

// A relation (law code 4) whose months take part in sickness insurance, with the agreed daily
// minutes of its item 6000; the absences are parts of the employer period (0x0800).
class NahradyPNTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        metoda(2300, Vypocet::INT_DAV07_MINZK);
        metoda(2301, Vypocet::INT_KAR07_MINZK);
        metoda(2302, Vypocet::INT_NUR07_MINZK);
        metoda(2303, Vypocet::INT_MAT07_MINZK);
        // All eight compensation codes share one method, and nahrady() tells compensations from
        // absences by that method alone. A code left out here would go unseen by the tests.
        for (quint16 kod : {2030, 2031, 2032, 2033, 2230, 2231, 2232, 2233})
            metoda(kod, Vypocet::INT_NES07_MINZK);
        pomer.plzak_kod = 4;
        pomer.praczac = nahradyDen(2008, 1, 1);
        uvazek(480);
    }

    static void metoda(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    // Replaces the agreed daily minutes, clearing the list first so that just one item 6000
    // exists. The default 0x0200 is the mark that puts the month in sickness insurance; passing 0
    // takes it out.
    void uvazek(qint32 minuty, quint16 informace = 0x0200)
    {
        mes.m_polozky.clear();
        mes.AddPolozka(
            CBoMzdaS(480, minuty, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    }

    // Adds an absence with object number 1 and returns a reference to the stored element. Tests go
    // on reading it after RozdelNahradyPN has added items to the same list, so they rely on
    // elements staying where they are.
    CBoNeprS& neprit(quint16 kod, const COleDateTime& od, const COleDateTime& do_,
                     quint16 informace = 0x0800, qint16 minkon = -1)
    {
        CBoNeprS n(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 1, informace, 0, 0x0002, 0, 0, 0, 0, 0, kod, 0));
        n.zacatek = od;
        n.konec = do_;
        n.minkon = minkon;
        return mes.AddNeprit(n);
    }

    // Collects pointers into m_neprit in list order, which is also the order ocekavej compares by
    // position. They must not be used once the items are removed or the list is cleared.
    std::vector<const CBoNeprS*> nahrady() const
    {
        std::vector<const CBoNeprS*> v;
        for (const CBoNeprS& n : mes.m_neprit) {
            if (CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetVypocet(n.kod) ==
                Vypocet::INT_NES07_MINZK)
                v.push_back(&n);
        }
        return v;
    }

    void ocekavej(const std::vector<NahradyOcekavano>& ocekavano)
    {
        const std::vector<const CBoNeprS*> v = nahrady();
        // A wrong count leaves this helper before any item is indexed, but the calling test
        // carries on with its next statement.
        ASSERT_EQ(v.size(), ocekavano.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            SCOPED_TRACE(i);
            const CBoNeprS& n = *v[i];
            const NahradyOcekavano& o = ocekavano[i];
            EXPECT_EQ(n.kod, o.kod);
            EXPECT_EQ(n.odkud, 0);
            EXPECT_EQ(n.sazba, o.sazba);
            EXPECT_EQ(GetDatumInt(n.zacatek), GetDatumInt(o.od));
            EXPECT_EQ(GetDatumInt(n.konec), GetDatumInt(o.do_));
            // The shift takes the days and the mask the minutes out of the packed value.
            EXPECT_EQ(n.pocjed >> 16, o.dny);
            EXPECT_EQ(n.pocjed & 0xFFFF, o.minuty);
            EXPECT_EQ(n.pocdal >> 16, o.pocitaneDny);
            EXPECT_EQ(n.pocdal & 0xFFFF, o.pocitaneMinuty);
            EXPECT_EQ(n.prac_dny, o.pracDny);
            EXPECT_EQ(n.cislo_obj, 1);
        }
    }

    // Order matters among these members: mes is built on the address of pomer, so pomer comes
    // first. Tests change pomer later and the next split sees the new values.
    StavProgramu stav{nullptr};
    CAoPracPomerS pomer{1};
    CBoPomerMes mes{&pomer};
};

} // namespace

TEST_F(NahradyPNTest, SicknessOfOneWeekWaitsThreeDaysAndPaysTwoAtSixtyPercent)
{
    // Monday 2 to Friday 6 March 2009.
    CBoNeprS& a = neprit(2300, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 6));
    const CAoObdobi brezen(3, 2009);
    mes.RozdelNahradyPN(brezen);
    // Three waiting days of 480 minutes make 1440 at rate 0, and the remaining two make 960 at
    // rate 6000, which is sixty percent. The absence then counts 3 + 2 = 5 worked days.
    ocekavej({{2030, 0, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 4), 3, 1440, 0, 0, 3},
              {2030, 6000, nahradyDen(2009, 3, 5), nahradyDen(2009, 3, 6), 2, 960, 2, 960, 2}});
    EXPECT_EQ(a.prac_dny, 5);
    EXPECT_EQ(a.informace & 0x0004, 0);
    // Only the part that begins on the absence's first day keeps the automatic mark 0x0002.
    const std::vector<const CBoNeprS*> v = nahrady();
    EXPECT_EQ(v[0]->infoauto, 0x0002);
    EXPECT_EQ(v[1]->infoauto, 0);

    // Removing and rebuilding gives the same items.
    mes.OdeberNahradyPN(brezen);
    EXPECT_TRUE(nahrady().empty());
    mes.RozdelNahradyPN(brezen);
    EXPECT_EQ(nahrady().size(), 2u);
}

TEST_F(NahradyPNTest, FromTheNinthOfOctober2009TheWaitingTimeEndsAfter1440Minutes)
{
    struct Pripad
    {
        qint32 smena;
        std::vector<NahradyOcekavano> polozky;
        qint16 pracDny;
    } const pripady[] = {
        // 720-minute shifts: two days make the waiting time, the third is paid.
        {720,
         {{2030, 0, nahradyDen(2009, 10, 12), nahradyDen(2009, 10, 13), 2, 1440, 0, 0, 2},
          {2030, 6000, nahradyDen(2009, 10, 14), nahradyDen(2009, 10, 16), 3, 2160, 3, 2160, 3}},
         5},
        // 600-minute shifts: the third day is split and lies in both items.
        {600,
         {{2030, 0, nahradyDen(2009, 10, 12), nahradyDen(2009, 10, 14), 3, 1440, 0, 0, 3},
          {2030, 6000, nahradyDen(2009, 10, 14), nahradyDen(2009, 10, 16), 3, 1560, 3, 1560, 3}},
         6},
    };
    // The two shift lengths share one fixture, so the absences and items of the first case are
    // cleared before the second is built.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.smena);
        mes.m_neprit.clear();
        uvazek(p.smena);
        CBoNeprS& a = neprit(2300, nahradyDen(2009, 10, 12), nahradyDen(2009, 10, 16));
        mes.RozdelNahradyPN(CAoObdobi(10, 2009));
        ocekavej(p.polozky);
        // A split day counts once in each item. With 600 minutes, two days give 1200 and 240 of
        // the 14th complete 1440; its other 360 plus 1200 are the paid 1560. Five worked days thus
        // count as 3 + 3 = 6.
        EXPECT_EQ(a.prac_dny, p.pracDny);
    }
}

TEST_F(NahradyPNTest, AWeekendInTheWaitingTimeCountsOnlyForLawCodesNineAndTen)
{
    // Friday 6 to Tuesday 10 March 2009.
    neprit(2300, nahradyDen(2009, 3, 6), nahradyDen(2009, 3, 10));
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    // Saturday and Sunday lie inside the item but do not use up waiting days: Friday, Monday and
    // Tuesday are the three, so nothing is left to pay. Hence 5 calendar days, 3 worked days and
    // 1440 minutes.
    ocekavej({{2030, 0, nahradyDen(2009, 3, 6), nahradyDen(2009, 3, 10), 5, 1440, 0, 0, 3}});

    mes.OdeberNahradyPN(CAoObdobi(3, 2009));
    pomer.plzak_kod = 9;
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    // Under law code 9 Friday to Sunday are the three waiting days, though only Friday brings
    // minutes, 480. Monday and Tuesday are therefore paid, and the code changes to 2033.
    ocekavej({{2033, 0, nahradyDen(2009, 3, 6), nahradyDen(2009, 3, 8), 3, 480, 0, 0, 3},
              {2033, 6000, nahradyDen(2009, 3, 9), nahradyDen(2009, 3, 10), 2, 960, 2, 960, 2}});
}

TEST_F(NahradyPNTest, AnIncapacityCarriedFromTheMonthBeforeContinuesItsDayCount)
{
    // The carried part has 2 worked days, 26 and 27 February, of the three waiting days. Its
    // object number 9 differs from that of the new absence, so the link does not need equal
    // numbers.
    CBoNeprS nesena = CBoNeprS(CBoMzdaS());
    nesena.kod = 2300;
    nesena.cislo_obj = 9;
    nesena.zacatek = nahradyDen(2009, 2, 26);
    nesena.konec = nahradyDen(2009, 2, 28);
    nesena.prac_dny = 2;
    mes.m_pNavazNepr = nesena;
    // Sunday 1 to Friday 6 March 2009: one waiting day (Monday) remains.
    CBoNeprS& a = neprit(2300, nahradyDen(2009, 3, 1), nahradyDen(2009, 3, 6));
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    ocekavej({{2030, 0, nahradyDen(2009, 3, 1), nahradyDen(2009, 3, 2), 2, 480, 0, 0, 1},
              {2030, 6000, nahradyDen(2009, 3, 3), nahradyDen(2009, 3, 6), 4, 1920, 4, 1920, 4}});
    // Only days of this month are counted, 1 waiting and 4 paid; the 2 carried days shorten the
    // wait but are not added.
    EXPECT_EQ(a.prac_dny, 5);

    // A carried incapacity outside sickness insurance stays outside, whatever the month says.
    mes.OdeberNahradyPN(CAoObdobi(3, 2009));
    // The month keeps its insurance mark from SetUp, so the mark 0x0004 on the carried part alone
    // decides the result, and it is passed on to the absence.
    mes.m_pNavazNepr->informace = 0x0004;
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    EXPECT_TRUE(nahrady().empty());
    EXPECT_EQ(a.informace & 0x0004, 0x0004);
    EXPECT_EQ(a.prac_dny, 0);
}

TEST_F(NahradyPNTest, QuarantineWaitsOnlyBeforeTheNinthOfOctober2009)
{
    // Wednesday 7 to Monday 12 October 2009: 7 and 8 wait at 25 %, from the 9th all is paid.
    neprit(2301, nahradyDen(2009, 10, 7), nahradyDen(2009, 10, 12));
    mes.RozdelNahradyPN(CAoObdobi(10, 2009));
    // Unlike a waiting part at rate 0, this one has a rate, so its days and minutes are counted in
    // pocdal too. The paid part spans a weekend: 4 calendar days but 2 worked ones, 960 minutes.
    ocekavej({{2030, 2500, nahradyDen(2009, 10, 7), nahradyDen(2009, 10, 8), 2, 960, 2, 960, 2},
              {2030, 6000, nahradyDen(2009, 10, 9), nahradyDen(2009, 10, 12), 4, 960, 2, 960, 2}});

    // A quarantine starting in November has no waiting part.
    mes.m_neprit.clear();
    neprit(2301, nahradyDen(2009, 11, 2), nahradyDen(2009, 11, 4));
    mes.RozdelNahradyPN(CAoObdobi(11, 2009));
    ocekavej({{2030, 6000, nahradyDen(2009, 11, 2), nahradyDen(2009, 11, 4), 3, 1440, 3, 1440, 3}});
}

TEST_F(NahradyPNTest, CompensationCodeByRelationAndMonthCategory)
{
    struct Pripad
    {
        quint8 druh07;
        quint16 zakon;
        qint32 mesic; // STAV_MES informace; -1 without a row
        quint16 kod;
    } const pripady[] = {
        // Without a month-state row first: the rows set later stay.
        {7, 4, -1, 2031}, {7, 4, 0x0004, 2231}, {1, 4, 0x0002, 2230}, {1, 6, 0x0008, 2232},
        {1, 10, 0, 2032}, {1, 9, 0x0010, 2233}, {1, 9, 0x0002, 2033},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        mes.m_neprit.clear();
        pomer.druh07 = p.druh07;
        pomer.plzak_kod = p.zakon;
        // Zero still writes a row, one without any bit, whereas -1 writes none. The row goes into
        // the shared program state, so it outlasts the pass of the loop.
        if (p.mesic >= 0) {
            CAoStavMes::Hodnoty hodnoty;
            hodnoty.informace = p.mesic;
            CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(false, MakeObdobiKod(3, 2009),
                                                                   hodnoty);
        }
        neprit(2300, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 6));
        mes.RozdelNahradyPN(CAoObdobi(3, 2009));
        const std::vector<const CBoNeprS*> v = nahrady();
        // Stops the test here if there are no items, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.front()->kod, p.kod);
    }
}

TEST_F(NahradyPNTest, ParametersByLawCode)
{
    struct Pripad
    {
        quint16 zakon;
        // Each triple holds the waiting days, the rate while waiting and the rate afterwards, in
        // the order the getters fill them. {0, 0, 10000} means no waiting and the full rate from
        // the first day.
        quint16 nemoc[3], uraz[3];
    } const pripady[] = {
        {4, {3, 0, 6000}, {3, 0, 6000}},
        {7, {0, 0, 0}, {0, 0, 0}},
        {6, {3, 0, 6000}, {0, 0, 10000}},
        {8, {3, 0, 6000}, {3, 0, 6000}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zakon);
        pomer.plzak_kod = p.zakon;
        // No row expects 9, so a value that GetParametryNemoc failed to write would show up.
        quint16 w = 9;
        qint32 a = 9, b = 9;
        mes.GetParametryNemoc(nahradyDen(2009, 3, 1), w, a, b);
        EXPECT_EQ(w, p.nemoc[0]);
        EXPECT_EQ(a, p.nemoc[1]);
        EXPECT_EQ(b, p.nemoc[2]);
        mes.GetParametryUraz(nahradyDen(2009, 3, 1), w, a, b);
        EXPECT_EQ(w, p.uraz[0]);
        EXPECT_EQ(a, p.uraz[1]);
        EXPECT_EQ(b, p.uraz[2]);
    }
    // Law code 7 pays nothing: no items and no counted days.
    pomer.plzak_kod = 7;
    CBoNeprS& a = neprit(2302, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 6));
    // Preset to 5 so that the zero checked below can only come from the split.
    a.prac_dny = 5;
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    EXPECT_TRUE(nahrady().empty());
    EXPECT_EQ(a.prac_dny, 0);
}

TEST_F(NahradyPNTest, AMonthOutsideSicknessInsuranceAndPartsOutsideTheEmployerPeriod)
{
    uvazek(480, 0); // the month's social mark is missing
    CBoNeprS& a = neprit(2300, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 6));
    a.prac_dny = 5;
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    EXPECT_TRUE(nahrady().empty());
    EXPECT_EQ(a.informace & 0x0004, 0x0004);
    EXPECT_EQ(a.prac_dny, 0);

    uvazek(480);
    mes.m_neprit.clear();
    // Without 0x0800 the part gives no items and its count is cleared, yet it is not marked
    // 0x0004: being outside the employer period is kept apart from being outside the insurance.
    CBoNeprS& mimo = neprit(2300, nahradyDen(2009, 3, 16), nahradyDen(2009, 3, 20), 0);
    CBoNeprS& materska = neprit(2303, nahradyDen(2009, 3, 23), nahradyDen(2009, 3, 27), 0x0800);
    mimo.prac_dny = 5;
    materska.prac_dny = 5;
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    EXPECT_TRUE(nahrady().empty());
    EXPECT_EQ(mimo.prac_dny, 0);
    EXPECT_EQ(mimo.informace & 0x0004, 0);
    EXPECT_EQ(materska.prac_dny, 5); // an employer-period part keeps its count
}

TEST_F(NahradyPNTest, MinutesGivenInTheCertificateField)
{
    CBoNeprS& a = neprit(2300, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 6), 0x0800 | 0x1000);
    // With the flag 0x1000 the minutes come from this field instead of the shifts: the upper half,
    // 480, goes to the waiting item and the lower half, 300, to the paid one. The days are still
    // split 3 and 2, where the shifts would have given 1440 and 960 minutes.
    a.doklad_mater = 480 * 65536 + 300;
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    ocekavej({{2030, 0, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 4), 3, 480, 0, 0, 3},
              {2030, 6000, nahradyDen(2009, 3, 5), nahradyDen(2009, 3, 6), 2, 300, 2, 300, 2}});
}

TEST_F(NahradyPNTest, TheWalkStopsAtTheRelationsEnd)
{
    // The relation ends one day before the absence does, so the paid item covers just the 5th,
    // with one full shift of 480 minutes.
    pomer.prackon = nahradyDen(2009, 3, 5);
    neprit(2300, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 6), 0x0800, 240);
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    ocekavej({{2030, 0, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 4), 3, 1440, 0, 0, 3},
              {2030, 6000, nahradyDen(2009, 3, 5), nahradyDen(2009, 3, 5), 1, 480, 1, 480, 1}});
    // The last part, a single day, keeps the absence's last-day minutes as its first day's.
    const CBoNeprS& placena = *nahrady().back();
    EXPECT_EQ(placena.minzac, 240);
    EXPECT_EQ(placena.minkon, -1);
}

TEST_F(NahradyPNTest, ThePredecessorIsTheChainEndingTheDayBefore)
{
    CBoNeprS& prvni = neprit(2300, nahradyDen(2009, 3, 2), nahradyDen(2009, 3, 4));
    prvni.prac_dny = 3;
    CBoNeprS& druha = neprit(2300, nahradyDen(2009, 3, 5), nahradyDen(2009, 3, 10));
    // The differing object number shows that the predecessor is found by code and adjoining dates.
    druha.cislo_obj = 2;
    const CBoNeprS p = mes.GetPredchoziNepr(druha, CAoObdobi(3, 2009));
    EXPECT_EQ(p.kod, 2300);
    EXPECT_EQ(p.zacatek, nahradyDen(2009, 3, 2));
    EXPECT_EQ(p.prac_dny, 3);
    // A gap of a day breaks the chain; a marked absence has none.
    druha.zacatek = nahradyDen(2009, 3, 6);
    EXPECT_EQ(mes.GetPredchoziNepr(druha, CAoObdobi(3, 2009)).kod, 0);
    druha.zacatek = nahradyDen(2009, 3, 5);
    druha.informace |= 0x0002;
    EXPECT_EQ(mes.GetPredchoziNepr(druha, CAoObdobi(3, 2009)).kod, 0);

    // The compensations of the chain with their zero-rate and paid minutes.
    druha.informace = 0x0800;
    mes.RozdelNahradyPN(CAoObdobi(3, 2009));
    const CBoNeprS c = mes.GetPredchoziNahrada(druha, 2030, CAoObdobi(3, 2009));
    EXPECT_EQ(c.kod, 2030);
    // In the returned record cislo_zdroj carries the minutes at rate 0 and cislo_stred the paid
    // ones. The first absence is all waiting time, 3 * 480 = 1440, so nothing was paid.
    EXPECT_EQ(c.cislo_zdroj, 1440u);
    EXPECT_EQ(c.cislo_stred, 0);
}

TEST_F(NahradyPNTest, WaitingMinutesUsedInTheMonthBeforeShortenTheWaitingTime)
{
    CBoNeprS nesena(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 2300, 0));
    nesena.zacatek = nahradyDen(2009, 10, 29);
    nesena.konec = nahradyDen(2009, 10, 31);
    nesena.prac_dny = 2;
    mes.m_pNavazNepr = nesena;
    // The 1200 minutes already waited come from this carried compensation, not from the 2 carried
    // days, which at 480 minutes would make only 960. What remains is 1440 - 1200 = 240.
    CBoNeprS nahrada(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1200, 0, 0, 0, 0, 2030, 0));
    nahrada.zacatek = nahradyDen(2009, 10, 29);
    nahrada.konec = nahradyDen(2009, 10, 31);
    mes.m_pNavazNepr190 = nahrada;
    // Sunday 1 to Friday 6 November 2009: 1200 minutes waited already, so Monday waits 240.
    CBoNeprS& a = neprit(2300, nahradyDen(2009, 11, 1), nahradyDen(2009, 11, 6));
    mes.RozdelNahradyPN(CAoObdobi(11, 2009));
    // Monday is split in half: 240 minutes wait and 240 are paid, followed by four full days, 240
    // + 4 * 480 = 2160. Monday counts in both items, which makes the absence's count 1 + 5 = 6.
    ocekavej({{2030, 0, nahradyDen(2009, 11, 1), nahradyDen(2009, 11, 2), 2, 240, 0, 0, 1},
              {2030, 6000, nahradyDen(2009, 11, 2), nahradyDen(2009, 11, 6), 5, 2160, 5, 2160, 5}});
    EXPECT_EQ(a.prac_dny, 6);
}

TEST_F(NahradyPNTest, TheCarriedAbsenceIsThePredecessorOfOneStartingOnTheFirst)
{
    // It ended well before the month: on the first day it is taken all the same.
    CBoNeprS nesena(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 2300, 0));
    nesena.zacatek = nahradyDen(2009, 2, 2);
    nesena.konec = nahradyDen(2009, 2, 20);
    mes.m_pNavazNepr = nesena;
    const CBoNeprS& a = neprit(2300, nahradyDen(2009, 3, 1), nahradyDen(2009, 3, 6));
    // For an absence starting inside the month the predecessor must end the day before; on the
    // first of the month the carried part is taken with no such check, here despite the gap from
    // 21 to 28 February.
    EXPECT_EQ(mes.GetPredchoziNepr(a, CAoObdobi(3, 2009)).zacatek, nahradyDen(2009, 2, 2));
    // Another code has no predecessor there.
    const CBoNeprS& b = neprit(2302, nahradyDen(2009, 3, 1), nahradyDen(2009, 3, 6));
    // The code must still agree: the carried part has 2300 and this absence 2302, so an empty
    // record with code 0 comes back.
    EXPECT_EQ(mes.GetPredchoziNepr(b, CAoObdobi(3, 2009)).kod, 0);
}
