// Writing the parts of an older-rules absence interval as day records of the relation month.

#include "payroll/absence/CBoIntervalZapis.h"

#include "common/CAoObdobi.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/absence/CBoIntervalRozpis.h"
#include "payroll/core/CBoPomerMes.h"

#include <gtest/gtest.h>

namespace {

using IntervalStaryRozpis::Usek;

COleDateTime zapisD(int den, int mesic, int rok = 2008)
{
    return InitDatum(rok, mesic, den);
}

// Tests write into m_pm through IntervalStaryZapis and read the result back with zaznamy, which
// picks the items by case number 7, the number that data() gives. Changing that number in one
// place only would make the written records invisible to the checks.
class ZapisStaryTest : public testing::Test
{
protected:
    IntervalStaryZapis::Data data(quint16 kod, const COleDateTime& od, const COleDateTime& do_,
                                  quint8 metoda = 61)
    {
        IntervalStaryZapis::Data d;
        d.kod = kod;
        d.metoda = metoda;
        d.cisloObj = 7;
        d.od = od;
        d.do_ = do_;
        d.mesicOd = od;
        // Like the split, the month range stops at the last day of the first month: for 20 January
        // to 10 February it is 20 to 31 January.
        d.mesicDo = (do_.GetMonth() == od.GetMonth())
                        ? do_
                        : InitDatum(od.GetYear(), od.GetMonth(), GetPocetDnuMesiceDatumu(od));
        return d;
    }
    // One part over the whole interval.
    static Usek cely(const IntervalStaryZapis::Data& d, qint32 sazba, quint16 priznaky = 0)
    {
        Usek u;
        u.od = d.od;
        u.do_ = d.do_;
        u.sazba = sazba;
        u.priznaky = priznaky;
        return u;
    }
    void kraceni(const COleDateTime& od, const COleDateTime& do_, qint32 sazba)
    {
        CBoNeprS n;
        n.kod = 2407;
        n.zacatek = od;
        n.konec = do_;
        n.sazba = sazba;
        // The case number is left at its default, which keeps the reductions apart from the
        // written records when zaznamy filters.
        m_pm.m_neprit.push_back(n);
    }
    // The written records of the case (the reduction items are not the case's).
    std::vector<CBoNeprS> zaznamy() const
    {
        std::vector<CBoNeprS> v;
        for (const CBoNeprS& n : m_pm.m_neprit)
            if (n.GetCisloObj() == 7)
                v.push_back(n);
        // Sorting by code and then by start makes the expected rows independent of the order of
        // writing; for a work injury the 2210 records come before those of 2402.
        std::stable_sort(v.begin(), v.end(), [](const CBoNeprS& a, const CBoNeprS& b) {
            return a.GetKod() != b.GetKod() ? a.GetKod() < b.GetKod() : a.zacatek < b.zacatek;
        });
        return v;
    }
    // An unreduced record has kraceni 10000, while a record inside a reduction interval has that
    // interval's rate, such as 5000.
    struct Zaznam
    {
        quint16 kod;
        int odDen, odMes, doDen, doMes;
        qint16 kraceni;
    };
    void ocekavej(const std::vector<Zaznam>& ocekavane, const char* nazev)
    {
        const std::vector<CBoNeprS> v = zaznamy();
        // The size is asserted first because the loop indexes ocekavane by a position in v.
        ASSERT_EQ(v.size(), ocekavane.size()) << nazev;
        for (std::size_t k = 0; k < v.size(); ++k) {
            const Zaznam& o = ocekavane[k];
            EXPECT_EQ(v[k].GetKod(), o.kod) << nazev << " " << k;
            EXPECT_TRUE(IsDatumEqual(v[k].zacatek, zapisD(o.odDen, o.odMes)))
                << nazev << " " << k << " " << FormatDatum(v[k].zacatek).toStdString();
            EXPECT_TRUE(IsDatumEqual(v[k].konec, zapisD(o.doDen, o.doMes)))
                << nazev << " " << k << " " << FormatDatum(v[k].konec).toStdString();
            EXPECT_EQ(v[k].proc_kratit, o.kraceni) << nazev << " " << k;
        }
    }

    CAoObdobi m_obdobi{3, 2008};
    CBoPomerMes m_pm;
};

TEST_F(ZapisStaryTest, ReductionIntervalCutsThePart)
{
    kraceni(zapisD(10, 3), zapisD(12, 3), 5000);
    kraceni(zapisD(13, 3), zapisD(14, 3), 5000); // adjoins with the same rate: one interval
    kraceni(zapisD(15, 3), zapisD(16, 3), 2500); // another rate: not joined, a reduction of its own
    IntervalStaryZapis zapis(m_pm, m_obdobi);
    IntervalStaryZapis::Data d = data(2400, zapisD(5, 3), zapisD(20, 3));
    Usek u;
    u.od = d.od;
    u.do_ = d.do_;
    u.sazba = 6000;
    u.priznaky = 0x0800;
    // One part of 5 to 20 March becomes four records: 5 to 9 unreduced, 10 to 14 at 5000 from the
    // two joined reductions, 15 to 16 at 2500 and 17 to 20 unreduced again.
    zapis.Zapis(d, {u});
    ocekavej({{2400, 5, 3, 9, 3, 10000},
              {2400, 10, 3, 14, 3, 5000},
              {2400, 15, 3, 16, 3, 2500},
              {2400, 17, 3, 20, 3, 10000}},
             "reduction");
    const std::vector<CBoNeprS> v = zaznamy();
    // Only the last record carries the notice bit (here none is asked); the records after the
    // first take the earnings over.
    EXPECT_EQ(v[0].GetPriznaky() & 0x0040, 0);
    EXPECT_EQ(v[1].GetPriznaky() & 0x0040, 0x0040);
    EXPECT_EQ(v[3].GetPriznaky() & 0x0040, 0x0040);
    // The part's own 0x0800 reaches the record along with the bits that Zapis sets.
    EXPECT_EQ(v[0].GetPriznaky() & 0x0800, 0x0800);
}

// The loss-of-earnings records of a work injury carry the given amount of their own component
// (150,50 Kč an hour as 1 505 000 ten-thousandths), the injury's records its countable earnings
// (500 Kč a day as 5 000 000).
TEST_F(ZapisStaryTest, LossOfEarningsRecordsCarryTheirOwnAmount)
{
    IntervalStaryZapis zapis(m_pm, m_obdobi);
    IntervalStaryZapis::Data d = data(2402, zapisD(3, 3), zapisD(7, 3));
    d.metoda2210 = 67;
    d.zapVydelek = 5000000;
    // Given in hundredths and stored in ten-thousandths, so the record holds 100 times the number:
    // 15050 becomes 1505000. zapVydelek is already in ten-thousandths and is stored as it is.
    d.castka2210 = 15050;
    zapis.Zapis(d, {cely(d, 6000)});
    const std::vector<CBoNeprS> v = zaznamy();
    ASSERT_EQ(v.size(), 2u);
    // The single part yields two records, and the 2210 one is first only because zaznamy sorts by
    // code.
    EXPECT_EQ(v[0].GetKod(), 2210);
    EXPECT_EQ(v[0].GetZapVydelek(), 1505000);
    EXPECT_EQ(v[1].GetKod(), 2402);
    EXPECT_EQ(v[1].GetZapVydelek(), 5000000);
    EXPECT_EQ(d.metoda, 61); // the injury's method again after the step
}

TEST_F(ZapisStaryTest, WorkInjuryOfKindZeroWritesLossOfEarnings)
{
    for (quint8 druh : {quint8(0), quint8(1)}) {
        // m_pm is shared by both passes, so the records of kind 0 must go before kind 1 is
        // written, or they would be counted again.
        m_pm.m_neprit.clear();
        IntervalStaryZapis zapis(m_pm, CAoObdobi(1, 2008));
        IntervalStaryZapis::Data d = data(2402, zapisD(20, 1), zapisD(10, 2));
        d.druh = druh;
        // Asks for the notice bit 0x4000, which only the last record of the injury may carry. The
        // check below reads the last two rows, the January and February records of 2402 in both
        // kinds.
        d.hlaseni = 1;
        Usek a;
        a.od = zapisD(20, 1);
        a.do_ = zapisD(31, 1);
        a.sazba = 6000;
        Usek b = a;
        b.od = zapisD(1, 2);
        b.do_ = zapisD(10, 2);
        zapis.Zapis(d, {a, b});
        if (druh == 0) {
            ocekavej({{2210, 20, 1, 31, 1, 10000},
                      {2210, 1, 2, 10, 2, 10000},
                      {2402, 20, 1, 31, 1, 10000},
                      {2402, 1, 2, 10, 2, 10000}},
                     "kind 0");
        } else {
            ocekavej({{2402, 20, 1, 31, 1, 10000}, {2402, 1, 2, 10, 2, 10000}}, "kind 1");
        }
        const std::vector<CBoNeprS> v = zaznamy();
        EXPECT_EQ(v[v.size() - 2].GetPriznaky() & 0x4000, 0);
        EXPECT_EQ(v.back().GetPriznaky() & 0x4000, 0x4000);
        // The bit 0x0010 goes with kind 1, the kind for which no 2210 records are written.
        EXPECT_EQ(v.back().GetPriznaky() & 0x0010, druh == 1 ? 0x0010 : 0);
    }
}

TEST_F(ZapisStaryTest, MilitaryServiceIsCutAtTheMonthEndOnceWhenWritten)
{
    for (quint8 druh : {quint8(0), quint8(1)}) {
        m_pm.m_neprit.clear();
        IntervalStaryZapis zapis(m_pm, m_obdobi);
        IntervalStaryZapis::Data d = data(2100, zapisD(25, 3), zapisD(20, 5), 68);
        d.druh = druh;
        // With a given rate the split has no step of 14 days, so no record breaks off after 7
        // April and just the month ends remain as cuts.
        d.sazbaZadana = 1;
        d.sazba = 8000;
        // The interval repeats the values of d by hand, because Rozloz and Zapis take different
        // types; the two must agree for the parts to fit the data.
        IntervalStaryRozpis::Interval i;
        i.kod = 2100;
        i.metoda = 68;
        i.od = d.od;
        i.do_ = d.do_;
        i.mesicDo = d.mesicDo;
        i.sazbaZadana = 1;
        i.sazba = 8000;
        i.predchozi.od = InitDatumNull();
        i.predchozi2.od = InitDatumNull();
        // Rozloz cuts only at 31 March. The cut at 30 April in kind 0 is made by Zapis, which must
        // not cut again at 31 March; kind 1 keeps 1 April to 20 May whole.
        zapis.Zapis(d, IntervalStaryRozpis::Rozloz(i));
        if (druh == 0)
            ocekavej({{2100, 25, 3, 31, 3, 10000},
                      {2100, 1, 4, 30, 4, 10000},
                      {2100, 1, 5, 20, 5, 10000}},
                     "kind 0");
        else
            ocekavej({{2100, 25, 3, 31, 3, 10000}, {2100, 1, 4, 20, 5, 10000}}, "kind 1");
    }
}

// Numbers are handed out first in, first out, with those of 2400 kept apart from those of 2210.
// When none is left the result is 0, so 0 can't serve as a freed number.
TEST_F(ZapisStaryTest, FreedNumbersAreReusedInTheOrderFreed)
{
    IntervalStaryZapis zapis(m_pm, m_obdobi);
    CBoNeprS stary;
    stary.kod = 2400;
    for (quint8 c : {quint8(4), quint8(2)}) {
        // The same object is changed and handed in again, so VratCislo has to keep the number
        // itself and not refer to the item.
        stary.cislo = c;
        zapis.VratCislo(stary);
    }
    stary.kod = 2210;
    stary.cislo = 9;
    zapis.VratCislo(stary);
    EXPECT_EQ(zapis.DejCislo(2400), 4);
    EXPECT_EQ(zapis.DejCislo(2210), 9);
    // Taking the 9 of code 2210 in between must not disturb the queue of 2400, whose next number
    // is still 2.
    EXPECT_EQ(zapis.DejCislo(2400), 2);
    EXPECT_EQ(zapis.DejCislo(2400), 0);
    EXPECT_EQ(zapis.DejCislo(2210), 0);
}

TEST_F(ZapisStaryTest, LawMarkersAndFlagsOfTheRecords)
{
    IntervalStaryZapis zapis(m_pm, m_obdobi);
    IntervalStaryZapis::Data d = data(2400, zapisD(3, 3), zapisD(5, 3));
    d.navaz2007 = 1;
    d.nenavazuje = 1;
    d.neplatiOrganizace = 1;
    d.novyPripad = 1;
    d.minOd = 120;
    Usek u;
    u.od = d.od;
    u.do_ = d.do_;
    u.sazba = 2500;
    u.priznaky = 0x1C00 | 0x4000; // the step's own 0x0400, 0x1000 and 0x4000 are replaced
    zapis.Zapis(d, {u});
    const std::vector<CBoNeprS> v = zaznamy();
    ASSERT_EQ(v.size(), 1u);
    // Of the part's flags only 0x0800 survives by itself. 0x1400 is there because navaz2007 is
    // set, and 0x4000 is gone because no notice is asked for.
    EXPECT_EQ(v[0].GetPriznaky(), 0x0002 | 0x0200 | 0x0800 | 0x1400);
    EXPECT_EQ(v[0].infstatis, 1);
    // The minute of the partial first day ends up in minzac of the record.
    EXPECT_EQ(v[0].minzac, 120);
    EXPECT_EQ(v[0].GetSazba(), 2500);
    EXPECT_EQ(v[0].GetCisloObj(), 7);
}

} // namespace
