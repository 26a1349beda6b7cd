#include "reports/variables/NepritomnostiPomeru.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

CBoNeprS neprit(quint16 kod, const COleDateTime& od, const COleDateTime& do_, quint8 odkud = 0,
                qint32 hodnota = 0)
{
    CBoNeprS n;
    n.kod = kod;
    n.zacatek = od;
    n.konec = do_;
    n.odkud = odkud;
    n.hodnota = hodnota;
    return n;
}

class NepritomnostiPomeruTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const quint16 kod : {2300, 2100})
            m_slozky.SetPopis(kod, popis(kod == 2300 ? 0x20 : 0x01));
    }
    static CAoPopisSlozka popis(quint32 sumace)
    {
        CAoPopisSlozka p;
        p.infsumace = sumace;
        return p;
    }
    CBoSlozkyStav m_slozky;
    const CAoObdobi m_duben{4, 2009}; // 30 days
    const COleDateTime m_bezKonce = InitDatumNull();
};

} // namespace

TEST_F(NepritomnostiPomeruTest, MaternityAndParentalLeave)
{
    const std::list<CBoNeprS> seznam{
        neprit(2450, InitDatum(2009, 4, 1), InitDatum(2009, 4, 30), 0, 1500000),
        neprit(2450, InitDatum(2009, 3, 20), InitDatum(2009, 3, 31), 1, 30000),
        neprit(2500, InitDatum(2009, 4, 1), InitDatum(2009, 4, 29))};
    EXPECT_EQ(GetCastkaKodu(seznam, 2450, 2, 0), 1530000);
    EXPECT_EQ(GetCastkaKodu(seznam, 2450, 0, 0), 1500000);
    EXPECT_TRUE(HasKodNepritomnosti(seznam, 2450, 0, 1));
    EXPECT_FALSE(HasKodNepritomnosti(seznam, 2450, 0, 2));
    EXPECT_TRUE(IsKodDoKonce(seznam, 2450, m_duben));
    EXPECT_FALSE(IsKodDoKonce(seznam, 2500, m_duben));
}

// Sickness (mask 0x20) from the 10th to the 20th of a relation ending on the 15th: 6 days.
TEST_F(NepritomnostiPomeruTest, DaysByMaskCutAtTheRelationsEnd)
{
    const std::list<CBoNeprS> seznam{neprit(2300, InitDatum(2009, 4, 10), InitDatum(2009, 4, 20)),
                                     neprit(2100, InitDatum(2009, 4, 2), InitDatum(2009, 4, 3)),
                                     neprit(2300, InitDatum(2009, 3, 25), InitDatum(2009, 3, 31))};
    EXPECT_EQ(
        GetDnyNepritomnostiMaska(seznam, m_duben, m_slozky, 0x20, 2, 0, InitDatum(2009, 4, 15)), 6);
    EXPECT_EQ(GetDnyNepritomnostiMaska(seznam, m_duben, m_slozky, 0x20, 2, 0, m_bezKonce), 11);
    EXPECT_EQ(GetDnyNepritomnostiMaska(seznam, m_duben, m_slozky, 0x21, 2, 0, m_bezKonce), 13);
    // A relation that ended before the item begins counts nothing of it.
    EXPECT_EQ(
        GetDnyNepritomnostiMaska(seznam, m_duben, m_slozky, 0x20, 2, 0, InitDatum(2009, 4, 5)), 0);
    // The window 12th to 18th: 7 days; whole days less the first with start minutes and the
    // last with end minutes.
    EXPECT_EQ(GetDnyNepritomnostiOdDo(seznam, m_duben, m_slozky, 0x20, 2, 0, InitDatum(2009, 4, 12),
                                      InitDatum(2009, 4, 18)),
              7);
    std::list<CBoNeprS> sMinutami = seznam;
    sMinutami.front().minzac = 240;
    sMinutami.front().minkon = 120;
    EXPECT_EQ(GetDnyNepritomnostiOdDo(sMinutami, m_duben, m_slozky, 0x20, 2, 0, m_bezKonce,
                                      m_bezKonce, true),
              9);
    EXPECT_TRUE(HasNepritomnost20Dne(InitDatum(2009, 4, 20), seznam, m_duben, m_slozky));
    EXPECT_FALSE(HasNepritomnost20Dne(InitDatum(2009, 4, 21), seznam, m_duben, m_slozky));
    EXPECT_FALSE(HasNepritomnost20Dne(InitDatum(2009, 4, 2), seznam, m_duben, m_slozky));
}

// Calendar days of incapacity by kind: own items beginning in April only (the part of May a
// long absence carries is not April's), the walk ends at the first correction.
TEST_F(NepritomnostiPomeruTest, DaysOfIncapacityByKind)
{
    const std::list<CBoNeprS> seznam{
        neprit(2300, InitDatum(2009, 4, 1), InitDatum(2009, 4, 5)),
        neprit(2302, InitDatum(2009, 4, 10), InitDatum(2009, 4, 12)),
        neprit(2401, InitDatum(2009, 4, 20), InitDatum(2009, 4, 20)),
        neprit(2300, InitDatum(2009, 5, 1), InitDatum(2009, 5, 8)),
        neprit(2300, InitDatum(2009, 3, 1), InitDatum(2009, 3, 31), 1)};
    const struct
    {
        DruhPN druh;
        qint32 dny;
    } pripady[] = {{DruhPN::Vse, 9},
                   {DruhPN::Nemoc, 5},
                   {DruhPN::NemocZPovolani, 0},
                   {DruhPN::PracovniUraz, 3},
                   {DruhPN::OstatniUraz, 1}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(int(c.druh));
        EXPECT_EQ(GetDnyPN(seznam, m_duben, c.druh), c.dny);
    }
}

// The days of April 2009 (30) counted for sickness insurance.
TEST_F(NepritomnostiPomeruTest, DaysOfTheMonthCountedForSicknessInsurance)
{
    const std::list<CBoNeprS> nemoc{neprit(2300, InitDatum(2009, 4, 10), InitDatum(2009, 4, 20))};
    const std::list<CBoNeprS> minula{
        neprit(2300, InitDatum(2009, 3, 25), InitDatum(2009, 3, 31), 1)};
    const std::list<CBoNeprS> jina{neprit(2100, InitDatum(2009, 4, 2), InitDatum(2009, 4, 3))};
    CAoPracPomerS odLoni(1);
    odLoni.praczac = InitDatum(2008, 6, 1);
    const auto odDubna = [](const COleDateTime& nemocenske) {
        CAoPracPomerS p(2);
        p.praczac = InitDatum(2009, 4, 6);
        p.nempzac = nemocenske;
        return p;
    };
    const struct
    {
        const std::list<CBoNeprS>& seznam;
        CAoPracPomerS pomer;
        bool zacatek;
        qint32 dny;
    } pripady[] = {
        // Without the option: an own sickness item beginning in April gives the whole month;
        // last month's item or another kind of absence none.
        {nemoc, odLoni, false, 30},
        {minula, odLoni, false, 0},
        {jina, odLoni, false, 0},
        // With it: a relation from before April has the whole month; one begun in April counts
        // from its start of sickness insurance on the 10th, 30 - 10 + 1 = 21 days; a start in
        // another month or none gives nothing.
        {jina, odLoni, true, 30},
        {jina, odDubna(InitDatum(2009, 4, 10)), true, 21},
        {jina, odDubna(InitDatum(2009, 5, 1)), true, 0},
        {jina, odDubna(InitDatumNull()), true, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.pomer.cislo_pp << " " << p.zacatek << " " << p.dny);
        EXPECT_EQ(GetDnyNemocMesic(p.seznam, m_duben, m_slozky, p.pomer, p.zacatek), p.dny);
    }
}
