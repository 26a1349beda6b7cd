/*
 * Tests the engine's lists and working-time queries in memory, without a data set. State support
 * rows are looked up by month key, year or quarter through iterators into the engine's own list,
 * whose end means not found. Shift calendars are set by relation number in the engine's chosen
 * month or in a month passed in, and the fund queries combine them with the items of that month.
 * The relation and its month must therefore exist before a calendar is set or a fund is asked for.
 * The row types are also tested alone for key, order and numbering.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class SeznamyStrojPomeru : public testing::Test
{
protected:
    // Appends the rows in the order given and does not sort them, so the tests list the keys in
    // ascending order themselves.
    void ssp(std::initializer_list<quint16> mesice)
    {
        for (quint16 mesic : mesice) {
            CAoPrijmySSPS radek;
            radek.mesic = mesic;
            stroj.m_prijmySSP.push_back(radek);
        }
    }

    std::vector<quint16> sspMesice() const
    {
        std::vector<quint16> mesice;
        for (const CAoPrijmySSPS& r : stroj.m_prijmySSP)
            mesice.push_back(r.mesic);
        return mesice;
    }

    CBoMzdyStroj stroj;
};

} // namespace

TEST_F(SeznamyStrojPomeru, SearchesOfTheStateSupportRows)
{
    EXPECT_EQ(stroj.FindPrijmySSP(0), stroj.m_prijmySSP.end());
    EXPECT_EQ(stroj.FindPrijmySSPRok(2010), stroj.m_prijmySSP.end());
    EXPECT_EQ(stroj.FindPrijmySSPCtvrtleti(2010, 1), stroj.m_prijmySSP.end());

    // A key is the year less 2000, times 100, plus the month: 912 is December 2009 and 1004 April
    // 2010. Key 0 thus falls into the year 2000, with month 0.
    ssp({0, 912, 1002, 1004, 1007, 1012});
    struct Pripad
    {
        const char* nazev;
        CBoMzdyStroj::PrijmySSP::iterator nalezeno;
        qint32 mesic; // -1: the end
    };
    // The iterators are taken while the table is built and compared later, which works because the
    // list does not change in between. A year or quarter search gives its first row, so 2010 gives
    // 1002. Month 0 belongs to no quarter, so quarter 0 of 2000 misses key 0.
    const Pripad pripady[] = {
        {"key 0 like any key", stroj.FindPrijmySSP(0), 0},
        {"month key", stroj.FindPrijmySSP(1004), 1004},
        {"missing key", stroj.FindPrijmySSP(1005), -1},
        {"year", stroj.FindPrijmySSPRok(2010), 1002},
        {"year 2009", stroj.FindPrijmySSPRok(2009), 912},
        {"year of key 0", stroj.FindPrijmySSPRok(2000), 0},
        {"missing year", stroj.FindPrijmySSPRok(2011), -1},
        {"quarter 1", stroj.FindPrijmySSPCtvrtleti(2010, 1), 1002},
        {"quarter 2", stroj.FindPrijmySSPCtvrtleti(2010, 2), 1004},
        {"quarter 3", stroj.FindPrijmySSPCtvrtleti(2010, 3), 1007},
        {"quarter 4", stroj.FindPrijmySSPCtvrtleti(2010, 4), 1012},
        {"quarter 0", stroj.FindPrijmySSPCtvrtleti(2000, 0), -1},
        {"quarter 5", stroj.FindPrijmySSPCtvrtleti(2010, 5), -1},
        {"quarter of another year", stroj.FindPrijmySSPCtvrtleti(2009, 1), -1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        if (p.mesic < 0) {
            EXPECT_EQ(p.nalezeno, stroj.m_prijmySSP.end());
        } else {
            ASSERT_NE(p.nalezeno, stroj.m_prijmySSP.end());
            EXPECT_EQ(p.nalezeno->mesic, p.mesic);
        }
    }
    // A search from a later start does not look back.
    const auto klic = [](const CAoPrijmySSPS& r) { return r.mesic; };
    // The start is the row after 1002, which is 1004. From there the key search for 1002 runs to
    // the end, while the year search stops at once at 1004.
    const auto dalsi = std::next(stroj.FindPrijmySSP(1002));
    EXPECT_EQ(CBoMzdyStroj::FindPodleKlice(stroj.m_prijmySSP, dalsi, 1002, klic),
              stroj.m_prijmySSP.end());
    EXPECT_EQ(CBoMzdyStroj::FindPodleRoku(stroj.m_prijmySSP, dalsi, 2010, klic)->mesic, 1004);
}

TEST_F(SeznamyStrojPomeru, RemovingAQuarterRowByRow)
{
    ssp({1001, 1003, 1004, 1101, 1103});
    // Removing at the end changes nothing.
    EXPECT_EQ(CBoMzdyStroj::OdeberNaPozici(stroj.m_prijmySSP, stroj.m_prijmySSP.end()),
              stroj.m_prijmySSP.end());
    EXPECT_EQ(stroj.m_prijmySSP.size(), 5u);
    // Each round searches afresh, because removing a row can invalidate the position held. The
    // rounds take 1001 and 1003; 1101 and 1103 stay, being in the first quarter of 2011.
    for (auto pos = stroj.FindPrijmySSPCtvrtleti(2010, 1); pos != stroj.m_prijmySSP.end();
         pos = stroj.FindPrijmySSPCtvrtleti(2010, 1)) {
        const auto za = CBoMzdyStroj::OdeberNaPozici(stroj.m_prijmySSP, pos);
        ASSERT_NE(za, stroj.m_prijmySSP.end());
    }
    EXPECT_EQ(sspMesice(), (std::vector<quint16>{1004, 1101, 1103}));
}

TEST_F(SeznamyStrojPomeru, ShiftCalendarsOfARelationMonth)
{
    CAoPracPomerS pomer;
    // Cut to 8 bits, 300 would become 300 - 256 = 44. Relation 44 is used below as the one without
    // a month, so a narrowed number would show as a false match.
    pomer.cislo_pp = 300; // relation numbers are 16-bit
    stroj.m_mesic.SetObdobi(CAoObdobi(3, 2010));
    CBoPomerMes& pomerMes = stroj.m_mesic.AddPomerMes(&pomer);

    quint16 cyklus[7] = {480, 480, 480, 480, 480, 0, 0};
    quint16 dny[31] = {};
    dny[0] = 480;
    stroj.SetPomerKalendar(300, true, 7, cyklus, 0, 1, dny, 0, false);
    cyklus[0] = 240;
    stroj.SetPomerKalendar(300, true, 7, cyklus, 0, 1, dny, 0, false);
    stroj.SetPomerKalendar2(300, false, 7, cyklus, 0, 1, dny, 0);
    // Three calls leave two rows: the second main calendar took the place of the first, and the
    // one from SetPomerKalendar2 stands beside it.
    ASSERT_EQ(pomerMes.m_kalendare.size(), 2u);
    const CAoPomerKalendarS& hlavni = pomerMes.m_kalendare.front();
    EXPECT_EQ(hlavni.odkud, 0);
    EXPECT_EQ(hlavni.kod, 1);
    EXPECT_EQ(hlavni.minsmena[0], 240); // the second setting's values
    EXPECT_EQ(hlavni.obdobi, CAoObdobi(3, 2010));
    EXPECT_EQ(pomerMes.m_kalendare.back().kod, 2);

    // A relation without a month in the chosen employee month: nothing changes.
    stroj.SetPomerKalendar(44, true, 7, cyklus, 0, 1, dny, 0, false);
    stroj.RemovePomerKalendar(44, 0);
    EXPECT_EQ(pomerMes.m_kalendare.size(), 2u);

    stroj.RemovePomerKalendar2(300, 0);
    stroj.RemovePomerKalendar2(300, 0);
    ASSERT_EQ(pomerMes.m_kalendare.size(), 1u);
    EXPECT_EQ(pomerMes.m_kalendare.front().kod, 1);

    // The time summary of the relation month by its record.
    EXPECT_EQ(stroj.m_mesic.GetPomerOdpracovano(pomer), nullptr);
    CBoMzdaS souhrn;
    souhrn.kod = 6001;
    souhrn.cislo = 1;
    souhrn.hodnota = 9600;
    pomerMes.AddPolozka(souhrn);
    qint32 odpracovano = 0;
    const CBoMzdaS* nalezeny = stroj.m_mesic.GetPomerOdpracovano(pomer, &odpracovano);
    ASSERT_NE(nalezeny, nullptr);
    EXPECT_EQ(odpracovano, 9600);
    CAoPracPomerS jiny;
    jiny.cislo_pp = 44;
    // A start value unlike any result here, so a write to the out parameter after a failed lookup
    // would show.
    qint32 nezmeneno = -7;
    EXPECT_EQ(stroj.m_mesic.GetPomerOdpracovano(jiny, &nezmeneno), nullptr);
    EXPECT_EQ(nezmeneno, -7);
}

TEST(SeznamyPrijmyRadky, PayerNumbersAndOrder)
{
    struct Pripad
    {
        quint16 mesicPredchozi; // 0: no row before
        quint8 platcePredchozi;
        quint8 ocekavany;
    };
    // A new row of month 1004 takes the previous number plus one if that row is of the same month,
    // but at least 5: 7 gives 8, 3 gives 5. After a row of 1003, or none, it starts at 5.
    const Pripad pripady[] = {
        {1004, 7, 8}, {1004, 3, 5}, {1003, 7, 5}, {0, 0, 5}, {1004, 4, 5},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.mesicPredchozi << "/" << int(p.platcePredchozi));
        CAoPrijmyMesS novy(1004, 0);
        const CAoPrijmyMesS predchozi(p.mesicPredchozi, p.platcePredchozi);
        novy.NastavPlatce(p.mesicPredchozi ? &predchozi : nullptr);
        EXPECT_EQ(novy.cislo_platce, p.ocekavany);
    }
    CAoPrijmyMesS cislovany(1004, 2);
    const CAoPrijmyMesS sedmy(1004, 7);
    // A row that already has a payer number keeps it; here 2 does not become 8.
    cislovany.NastavPlatce(&sedmy);
    EXPECT_EQ(cislovany.cislo_platce, 2);

    // Within a month: 2, 0, 120; months ascend.
    const CAoPrijmyMesS dva(1004, 2);
    const CAoPrijmyMesS nula(1004, 0);
    const CAoPrijmyMesS x(1004, 120);
    const CAoPrijmyMesS pozdeji(1005, 1);
    // Number 0 comes after 2 but before 120, so comparing the payer numbers by size would give a
    // wrong order.
    EXPECT_TRUE(nula.IsAfter(dva));
    EXPECT_FALSE(dva.IsAfter(nula));
    EXPECT_TRUE(x.IsAfter(nula));
    EXPECT_FALSE(nula.IsAfter(x));
    EXPECT_TRUE(x.IsAfter(dva));
    EXPECT_TRUE(pozdeji.IsAfter(x));
    EXPECT_FALSE(dva.IsAfter(dva));

    CAoPrijmyMesS::Castky castky{};
    // The amounts all differ, so a swapped field would show. The last one, kzivppr, gets (13 + 1)
    // * 100 = 1400.
    for (int i = 0; i < 14; ++i)
        castky[i] = (i + 1) * 100;
    CAoPrijmyMesS radek(1004, 1, castky);
    EXPECT_EQ(radek.kzivppr, 1400);
    EXPECT_EQ(radek.GetCastky(), castky);
    CAoPrijmyMesS zmeneny = radek;
    zmeneny.deti_bonus = 5;
    EXPECT_TRUE(zmeneny.IsStejnyKlic(radek));
    EXPECT_FALSE(zmeneny.IsEqual(radek));
    EXPECT_FALSE(CAoPrijmyMesS(1004, 2).IsStejnyKlic(radek));
}

TEST(SeznamyPrijmyRadky, StateSupportRowsByMonth)
{
    const CAoPrijmySSPS duben(CAoObdobi(4, 2010), 2000000, 1800000, 30, 0);
    EXPECT_EQ(duben.mesic, 1004);
    CAoPrijmySSPS jineDny = duben;
    jineDny.dnp = 21;
    EXPECT_TRUE(jineDny.IsStejnyKlic(duben));
    EXPECT_FALSE(jineDny.IsEqual(duben));
    const CAoPrijmySSPS kveten(CAoObdobi(5, 2010), 0, 0, 0, 0);
    EXPECT_TRUE(kveten.IsAfter(duben));
    EXPECT_FALSE(duben.IsAfter(kveten));
    // Both rows are of April and differ in dnp alone, which has no say in the order.
    EXPECT_FALSE(duben.IsAfter(jineDny));
}

TEST_F(SeznamyStrojPomeru, WorkingTimeFundsOfARelationMonth)
{
    // March 2010 has 23 weekdays.
    CAoPracPomerS zaznam;
    zaznam.cislo_pp = 2;
    stroj.m_pomery.push_back(zaznam);
    const CBoMzdyStroj::PomerPos pos = stroj.m_pomery.begin();
    CBoPracMes mesic(CAoObdobi(3, 2010));
    CBoPomerMes& pomerMes = mesic.AddPomerMes(&*pos);
    // Leaves a single item 6000 in the relation month, so nothing of the previous case remains.
    // The kind goes into the upper 16 bits of pocjed, the regime into hodnota and the agreed time
    // into sazba.
    const auto param = [&](int druh, qint32 rezim, qint32 uvazek) {
        pomerMes.m_polozky.clear();
        CBoMzdaS p;
        p.kod = 6000;
        p.hodnota = rezim;
        p.sazba = uvazek;
        p.pocjed = druh << 16;
        pomerMes.AddPolozka(p);
    };
    quint16 cyklus[7] = {600, 600, 600, 600, 0, 0, 0};
    quint16 dny[31] = {};
    // The index is the day less one. The three days add up to 600 + 720 + 300 = 1620 minutes,
    // which the weekly cycle would not give, so that fund comes from the day values.
    dny[0] = 600;  // Monday 1 March
    dny[5] = 720;  // Saturday 6 March
    dny[30] = 300; // Wednesday 31 March

    struct Pripad
    {
        const char* nazev;
        int druh;
        qint32 rezim;
        qint32 uvazek;
        bool kalendar;
        qint32 rezimMinut;
        int rezimDnu;
        qint32 uvazekMinut;
        int uvazekDnu;
        qint32 kalendarMinut;
        int kalendarDnu;
        qint32 minutyPondeli; // 1 March
        qint32 minutySobota;  // 6 March
    };
    // Kind 0 multiplies daily minutes by the 23 weekdays. Kind 11 takes the agreed fund from the
    // calendar but keeps the regime at 23 * 480, and without a calendar both are 0. Kind 10 takes
    // both from the calendar. Kind 2 falls back to the calendar for the agreed fund when no agreed
    // time is given. Kind 41 passes month minutes through and has no day count.
    const Pripad pripady[] = {
        {"kind 0", 0, 480, 240, false, 23 * 480, 23, 23 * 240, 23, 0, 0, 240, 0},
        {"kind 1 with a calendar", 1, 480, 240, true, 23 * 480, 23, 23 * 240, 23, 1620, 3, 240, 0},
        {"kind 11 without a calendar", 11, 480, 240, false, 0, 0, 0, 0, 0, 0, 0, 0},
        {"kind 11", 11, 480, 240, true, 23 * 480, 23, 1620, 3, 1620, 3, 600, 720},
        {"kind 10", 10, 480, 240, true, 1620, 3, 1620, 3, 1620, 3, 600, 720},
        {"kind 2 without agreed time", 2, 480, 0, true, 23 * 480, 23, 1620, 3, 1620, 3, 480, 0},
        {"kind 41: month minutes", 41, 9600, 4800, false, 9600, 0, 4800, 0, 4800, 0, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        param(p.druh, p.rezim, p.uvazek);
        pomerMes.m_kalendare.clear();
        if (p.kalendar)
            stroj.SetPomerKalendar(2, false, 7, cyklus, 0, 1, dny, 0, false, false, &mesic);
        // Neither value is expected in the table, so a query that left its out parameters
        // untouched would fail even where zeros are due.
        qint32 minuty = -1;
        quint8 pocet = 99;
        stroj.GetPomerFondRezimuIt(pos, minuty, pocet, false, &mesic);
        EXPECT_EQ(minuty, p.rezimMinut);
        EXPECT_EQ(pocet, p.rezimDnu);
        stroj.GetPomerFondRezimu(*pos, minuty, pocet, false, &mesic);
        EXPECT_EQ(minuty, p.rezimMinut);
        stroj.GetPomerFondUvazku(pos, minuty, pocet, false, &mesic);
        EXPECT_EQ(minuty, p.uvazekMinut);
        EXPECT_EQ(pocet, p.uvazekDnu);
        stroj.GetPomerFondKalendareIt(pos, minuty, pocet, false, &mesic);
        EXPECT_EQ(minuty, p.kalendarMinut);
        EXPECT_EQ(pocet, p.kalendarDnu);
        EXPECT_EQ(stroj.GetPomerMinutyDne(pos, COleDateTime(2010, 3, 1, 0, 0, 0), false, &mesic),
                  p.minutyPondeli);
        EXPECT_EQ(stroj.GetPomerMinutyDne(pos, COleDateTime(2010, 3, 6, 0, 0, 0), false, &mesic),
                  p.minutySobota);
        EXPECT_EQ(stroj.GetPomerMinutyDne(pos, COleDateTime(), false, &mesic), 0);
    }

    // Kind 50: the month's time summary gives the funds; half-days round half away from zero.
    param(50, 0, 0);
    CBoMzdaS souhrn;
    souhrn.kod = 6001;
    souhrn.cislo = 1;
    souhrn.hodnota = 9000;
    souhrn.sazba = 8000;
    souhrn.pocdal = (43 << 16) | 41;
    pomerMes.AddPolozka(souhrn);
    qint32 minuty = 0;
    quint8 pocet = 0;
    stroj.GetPomerFondRezimuIt(pos, minuty, pocet, false, &mesic);
    EXPECT_EQ(minuty, 9000);
    EXPECT_EQ(pocet, 22);
    stroj.GetPomerFondUvazku(pos, minuty, pocet, false, &mesic);
    EXPECT_EQ(minuty, 8000);
    EXPECT_EQ(pocet, 20);

    // The end of the list and a relation without a month give zeros.
    stroj.GetPomerFondRezimuIt(stroj.m_pomery.end(), minuty, pocet, false, &mesic);
    EXPECT_EQ(minuty, 0);
    EXPECT_EQ(pocet, 0);
    CAoPracPomerS jiny;
    jiny.cislo_pp = 9;
    minuty = 5;
    stroj.GetPomerFondKalendare(jiny, minuty, pocet, false, &mesic);
    EXPECT_EQ(minuty, 0);
}
