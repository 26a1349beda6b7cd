#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/core/CBoPracMes.h"

#include <array>
#include <gtest/gtest.h>

namespace {

qint32 minZdrDatum(int den, int mesic, int rok = 2010)
{
    return qint32(quint32(rok) | (quint32(mesic) << 16) | (quint32(den) << 24));
}

// Item 3014 with its first period and, with `kategorie2`, a second one.
CBoMzdaS minZdrPolozka3014(qint32 od1, qint32 do1, quint8 kategorie2 = 0, qint32 od2 = 0,
                           qint32 do2 = 0)
{
    return CBoMzdaS(do1, qint32(0x01 | (kategorie2 << 8)), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, od1, od2,
                    quint32(do2), 0, 3014, 0);
}

} // namespace

// April 2010 (30 days, minimum wage 8 000 Kč), one relation subject to the minimum base.
TEST(CBoPracMesMinZakladZdrTest, TopUpWorkedByHand)
{
    struct Pripad
    {
        const char* popis;
        qint64 zaklad;
        COleDateTime konec;
        std::vector<CBoMzdaS> statni;
        quint16 priznaky;
        int dny;
        qint64 doplatek;
    } const pripady[] = {
        {"whole month", 5000, InitDatumNull(), {}, 0, 30, 3000},
        {"base above the minimum", 9000, InitDatumNull(), {}, 0, 30, 0},
        {"negative base", -100, InitDatumNull(), {}, 0, 30, 8000},
        {"pension from the 16th", 0, InitDatum(2010, 4, 16), {}, 0, 15, 4000},
        {"state-insured all month",
         0,
         InitDatumNull(),
         {minZdrPolozka3014(minZdrDatum(1, 4), minZdrDatum(30, 4))},
         0,
         0,
         0},
        {"state-insured without dates", 0, InitDatumNull(), {minZdrPolozka3014(0, 0)}, 0, 0, 0},
        // Only the last item counts: 20 to 30 April; 19 days, 8 000 x 19 / 30 = 5 066,67.
        {"last item 3014",
         0,
         InitDatumNull(),
         {minZdrPolozka3014(0, 0), minZdrPolozka3014(minZdrDatum(20, 4), 0)},
         0,
         19,
         5067},
        // Second period in force: 1 to 5 and 26 to 30 April; 20 days, 5 333,33.
        {"two periods",
         0,
         InitDatumNull(),
         {minZdrPolozka3014(0, minZdrDatum(5, 4), 2, minZdrDatum(26, 4), 0)},
         0,
         20,
         5333},
        {"relation not subject to the minimum", 0, InitDatumNull(), {}, 0x08, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2009, 1, 1);
        pomer.zapoc_mesice = p.priznaky;
        CBoPracMes mesic(CAoObdobi(4, 2010));
        mesic.AddPomerMes(&pomer);
        for (const CBoMzdaS& s : p.statni)
            mesic.InsertPolozka(s);
        std::array<quint8, 31> dny{};
        EXPECT_EQ(mesic.GetDnyMinZakladZdr(dny, p.konec), p.dny);
        EXPECT_EQ(mesic.ComputeDoplatekMinZakladZdr(p.zaklad, p.konec), p.doplatek);
    }
}

// Days of a relation beginning on 11 April count from that day.
TEST(CBoPracMesMinZakladZdrTest, DaysOfARelationBeginningInTheMonth)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2010, 4, 11);
    CBoPracMes mesic(CAoObdobi(4, 2010));
    mesic.AddPomerMes(&pomer);
    std::array<quint8, 31> dny{};
    EXPECT_EQ(mesic.GetDnyMinZakladZdr(dny, InitDatumNull()), 20);
    EXPECT_EQ(dny[9], 0);
    EXPECT_EQ(dny[10], 1);
    // 8 000 x 20 / 30 = 5 333,33.
    EXPECT_EQ(mesic.ComputeDoplatekMinZakladZdr(0, InitDatumNull()), 5333);
}

TEST(CBoPracMesMinZakladZdrTest, ExemptionDateOfTheEmployee)
{
    const COleDateTime nar = InitDatum(2010, 5, 1);
    const COleDateTime spl = InitDatum(2010, 2, 1);
    const COleDateTime pob = InitDatum(2010, 3, 1);
    const COleDateTime nic = InitDatumNull();
    EXPECT_EQ(CBoPracMes::GetKonecMinZakladuZdr(nar, nic, pob), nar);
    EXPECT_EQ(CBoPracMes::GetKonecMinZakladuZdr(nar, spl, pob), pob);
    EXPECT_NE(CBoPracMes::GetKonecMinZakladuZdr(nar, spl, nic).GetStatus(), COleDateTime::valid);
    EXPECT_NE(CBoPracMes::GetKonecMinZakladuZdr(nic, nic, pob).GetStatus(), COleDateTime::valid);
}
