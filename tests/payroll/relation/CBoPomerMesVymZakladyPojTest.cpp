#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS vymZakPojTestPolozka(quint16 kod, qint32 hodnota, qint32 sazba, quint16 informace = 0,
                              quint8 odkud = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, odkud, kod, 1);
}

class VymZakladyPojTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slozka(1000, 1, 0x18);                      // wage: both bases
        slozka(1120, 1, 0x18);                      // foster parent's remuneration
        slozka(1200, 1, 0x10);                      // health base only
        slozka(1300, Vypocet::DANE_DOPL_POJ, 0x10); // supplementary payment of insurance
        slozka(2100, 1, 0x18);                      // compensation
        slozka(2300, Vypocet::INT_NEPL_MINZK, 0);   // unpaid leave
        m_mesic.AddPomerMes(&m_pomer);
    }
    void slozka(quint16 kod, quint8 vypocet, quint8 danzapocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.danzapocet = danzapocet;
        m_slozky.SetPopis(kod, popis);
    }
    CBoPomerMes& pomer() { return *m_mesic.FindPomer(1); }
    void nepritomnost(quint16 kod, qint32 hodnota, qint32 sazba, quint16 informace, qint32 od)
    {
        CBoNeprS n(vymZakPojTestPolozka(kod, hodnota, sazba, informace));
        n.cislo = ++m_cisloNepr;
        n.zacatek = InitDatumFromInt(od);
        n.konec = n.zacatek;
        pomer().AddNeprit(n);
    }
    const CBoMzdaS* vysledek(quint16 kod)
    {
        for (const CBoMzdaS& p : pomer().m_vysledky)
            if (p.odkud == 0 && p.kod == kod)
                return &p;
        return nullptr;
    }
    qint32 pocjed(quint16 kod)
    {
        const CBoMzdaS* p = vysledek(kod);
        return p ? p->pocjed : 0;
    }

    quint8 m_cisloNepr = 0;
    CBoSlozkyStav m_slozky;
    CAoPracPomerS m_pomer{1};
    const CAoObdobi m_obdobi{5, 2008};
    CBoPracMes m_mesic{m_obdobi};
};

} // namespace

TEST_F(VymZakladyPojTest, BasesFromWagesAbsencesAndCompensations)
{
    pomer().AddPolozka(vymZakPojTestPolozka(1000, 20000, 0));
    pomer().AddPolozka(vymZakPojTestPolozka(1200, 500, 0));
    // A hundredth of the `sazba`, truncated, into the health base and the worker-only part.
    pomer().AddPolozka(vymZakPojTestPolozka(1300, 0, 12399, 0x0400));
    pomer().AddPolozka(vymZakPojTestPolozka(2100, 1000, 0));
    // Unpaid leave: its `sazba`, into the worker-only part with 0x0400 alone.
    nepritomnost(2300, 0, 800, 0x0400, 20080505);
    nepritomnost(2300, 0, 50, 0x0410, 20080506);
    // An absence beginning in a later month counts not yet.
    nepritomnost(2300, 0, 9999, 0x0400, 20080602);
    pomer().SpoctiVymZaklady(m_slozky, m_obdobi);
    EXPECT_EQ(pocjed(3015), 21000);
    EXPECT_EQ(pocjed(3018), 0);
    EXPECT_EQ(pocjed(3021), 20000 + 500 + 123 + 1000 + 800 + 50);
    EXPECT_EQ(pocjed(3022), 123 + 800);
    EXPECT_EQ(pocjed(3023), 0);
    EXPECT_EQ(pomer().SumaZdrZakladBezDoplatku(m_slozky, m_obdobi), 20000 + 500 + 1000 + 850);
}

TEST_F(VymZakladyPojTest, FosterParentCountsOnlyRemunerationInTheSocialBase)
{
    m_pomer.plzak_kod = 7;
    pomer().AddPolozka(vymZakPojTestPolozka(1000, 20000, 0));
    pomer().AddPolozka(vymZakPojTestPolozka(1120, 7000, 0));
    pomer().AddPolozka(vymZakPojTestPolozka(1120, 100, 0, 0, 3));
    qint64 suma = 0;
    pomer().SumaSocZakladPuvod(m_slozky, m_obdobi, 0, suma);
    EXPECT_EQ(suma, 7000);
    suma = 0;
    pomer().SumaSocZaklad(m_slozky, m_obdobi, suma);
    EXPECT_EQ(suma, 7100);
    suma = 0;
    pomer().SumaSocZakladPuvod0(m_slozky, m_obdobi, suma);
    EXPECT_EQ(suma, 7000);
}

TEST_F(VymZakladyPojTest, WithoutParticipationTheBasesGoUnlessAnAdditionRemains)
{
    m_pomer.zapoc_mesice = 0x0001 | 0x0002; // neither social nor health insurance
    pomer().AddPolozka(vymZakPojTestPolozka(1000, 20000, 0));
    pomer().AddPolozka(vymZakPojTestPolozka(3015, 0, 0));
    CBoMzdaS s21 = vymZakPojTestPolozka(3021, 0, 0);
    s21.pocjed = 18000;
    s21.pocdal = 7;
    pomer().AddPolozka(s21);
    qint64 a = 5, b = 6, c = 7;
    pomer().SumaZdrZakladPuvod(m_slozky, m_obdobi, 0, a, b, c);
    EXPECT_EQ(a + b + c, 0);
    pomer().SpoctiVymZaklady(m_slozky, m_obdobi);
    EXPECT_EQ(vysledek(3015), nullptr);
    ASSERT_NE(vysledek(3021), nullptr);
    EXPECT_EQ(vysledek(3021)->pocjed, 0);
    EXPECT_EQ(vysledek(3021)->pocdal, 7);
}

TEST_F(VymZakladyPojTest, OtherOriginsAddToTheOwnItemBy2008Only)
{
    pomer().AddPolozka(vymZakPojTestPolozka(1000, 20000, 0));
    pomer().AddPolozka(vymZakPojTestPolozka(3015, 0, 300, 0, 2));
    pomer().SpoctiVymZaklady(m_slozky, m_obdobi);
    ASSERT_NE(vysledek(3015), nullptr);
    EXPECT_EQ(vysledek(3015)->hodnota, 300);

    // From 2009 a value carried from an earlier month of the year is left out.
    const CAoObdobi rok2009(5, 2009);
    pomer().SpoctiVymZaklady(m_slozky, rok2009);
    EXPECT_EQ(vysledek(3015)->hodnota, 0);
    EXPECT_EQ(vysledek(3015)->pocjed, 20000);
}

TEST_F(VymZakladyPojTest, PastMonthRecordsOnlyTheDifference)
{
    CBoMzdaS* p = pomer().NastavVymZaklad(false, 3015, nullptr, 20000);
    ASSERT_NE(p, nullptr);
    p = pomer().NastavVymZaklad(true, 3015, p, 20500);
    EXPECT_EQ(p->pocjed, 20000);
    EXPECT_EQ(p->sazba, 500);
    p = pomer().NastavVymZaklad(true, 3015, p, 20000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, 0);
    // A past month keeps the other-origin sums as they were.
    EXPECT_EQ(pomer().NastavVymZakladJinyPuvod(true, 3015, p, true, 99, 99)->hodnota, 0);
    // A new item of a past month carries only the difference.
    p = pomer().NastavVymZaklad(true, 3021, nullptr, 700);
    EXPECT_EQ(p->pocjed, 0);
    EXPECT_EQ(p->sazba, 700);
    p = pomer().NastavVymZakladPocDal(3023, nullptr, 40);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(pomer().NastavVymZakladPocDal(3023, p, 0), nullptr);
}

// ---- days of the minimum health base and the maternity of the month ----

namespace {

class VymZakladyPojDnyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        slozka(2300, Vypocet::INT_NEPL_MINZK, 0);
        slozka(2100, Vypocet::INT_RODP_MINNE, 0);
        slozka(2400, 1, 0x20); // summed as an excluded period
        m_pomer.praczac = InitDatumFromInt(20070101);
        m_mesic.AddPomerMes(&m_pomer);
    }
    static void slozka(quint16 kod, quint8 vypocet, quint32 infsumace)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = infsumace;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }
    CBoPomerMes& pomer() { return *m_mesic.FindPomer(1); }
    void nepritomnost(quint16 kod, qint32 od, qint32 do_, quint16 informace = 0, qint16 minzac = -1)
    {
        CBoNeprS n(vymZakPojTestPolozka(kod, 0, 0, informace));
        n.cislo = ++m_cislo;
        n.zacatek = InitDatumFromInt(od);
        n.konec = InitDatumFromInt(do_);
        n.minzac = minzac;
        pomer().AddNeprit(n);
    }
    // The marked days (1-based) after the relation month cleared its own.
    std::vector<int> oznacene()
    {
        std::array<quint8, 31> dny;
        dny.fill(1);
        pomer().OznacDnyMinZaklad(m_obdobi, false, dny);
        std::vector<int> vysledek;
        for (int i = 0; i < 31; ++i)
            if (dny[std::size_t(i)])
                vysledek.push_back(i + 1);
        return vysledek;
    }

    quint8 m_cislo = 0;
    CAoPracPomerS m_pomer{1};
    const CAoObdobi m_obdobi{11, 2007}; // 30 days
    CBoPracMes m_mesic{m_obdobi};
};

std::vector<int> vymZakPojDny(int od, int do_)
{
    std::vector<int> dny;
    for (int d = od; d <= do_; ++d)
        dny.push_back(d);
    return dny;
}

} // namespace

TEST_F(VymZakladyPojDnyTest, RelationEndingMidMonthKeepsTheDaysAfter)
{
    m_pomer.prackon = InitDatumFromInt(20071110);
    EXPECT_EQ(oznacene(), vymZakPojDny(11, 31));
    // Without the minimum base nothing changes.
    m_pomer.zapoc_mesice = 0x0008;
    EXPECT_EQ(oznacene(), vymZakPojDny(1, 31));
}

TEST_F(VymZakladyPojDnyTest, ExcludedAbsencesKeepTheirDays)
{
    m_pomer.prackon = InitDatumFromInt(20081231);
    // Unpaid leave paid by the employee (both flags) is excluded, without 0x0010 it is not.
    nepritomnost(2300, 20071105, 20071108, 0x0410);
    nepritomnost(2300, 20071112, 20071113, 0x0400);
    // A parental leave whose first day has no minutes counts from the next day.
    nepritomnost(2100, 20071120, 20071121, 0, 0);
    // An absence summed as excluded by its component.
    nepritomnost(2400, 20071125, 20071125);
    std::vector<int> ocekavane = vymZakPojDny(5, 8);
    ocekavane.push_back(21);
    ocekavane.push_back(25);
    EXPECT_EQ(oznacene(), ocekavane);
}

// An excluded absence marks only the days of this month: a parental leave from the 25th to the
// 5th of December keeps the 25th to the 30th, not the 1st to the 5th of November; one typed
// without an end keeps every day from its start to the month's end.
TEST_F(VymZakladyPojDnyTest, ExcludedAbsenceCrossingOrOpenAtTheMonthsEnd)
{
    m_pomer.prackon = InitDatumFromInt(20081231);
    nepritomnost(2100, 20071125, 20071205);
    EXPECT_EQ(oznacene(), vymZakPojDny(25, 30));

    pomer().m_neprit.clear();
    nepritomnost(2100, 20071120, 0);
    EXPECT_EQ(oznacene(), vymZakPojDny(20, 30));
    // Its last day without minutes does not shorten an open end.
    pomer().m_neprit.front().minkon = 0;
    EXPECT_EQ(oznacene(), vymZakPojDny(20, 30));
}

TEST_F(VymZakladyPojDnyTest, MaternityEndingInTheMonth)
{
    EXPECT_EQ(pomer().GetMaterstviHodnota(m_obdobi), 0);
    EXPECT_EQ(pomer().GetMaterstviDenKonce(m_obdobi), 0);
    CBoNeprS prvni(vymZakPojTestPolozka(2450, 0, 0));
    prvni.cislo = 1;
    prvni.zacatek = InitDatumFromInt(20071001);
    prvni.konec = InitDatumFromInt(20071112);
    prvni.SetZapVydelek(1000000);
    pomer().AddNeprit(prvni);
    CBoNeprS druha = prvni;
    druha.cislo = 2;
    druha.konec = InitDatumFromInt(20071120);
    druha.SetZapVydelek(5123456); // 512.3456
    pomer().AddNeprit(druha);
    // One ending in the next month is not considered.
    CBoNeprS dalsi = prvni;
    dalsi.cislo = 3;
    dalsi.konec = InitDatumFromInt(20071205);
    pomer().AddNeprit(dalsi);
    EXPECT_EQ(pomer().GetMaterstviHodnota(m_obdobi), 5123456);
    EXPECT_EQ(pomer().GetMaterstviDenKonce(m_obdobi), 20);
}
