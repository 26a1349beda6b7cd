// What the two annual tax settlements share: the keys and rows of their work tables, the sum
// tables and the netting of overpayments at the end of a run, each worked out by hand.

#include "reports/CBoZdrojDpzvd2.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/recordsets/CAoDpzvVety.h"
#include "payroll/core/CBoStavMes.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using DpzvKlice::keyDpzvE;
using DpzvKlice::keyDpzvM;

CBoMzdaS dpzvPolozka(quint16 kod, qint32 hodnota, quint16 informace = 0, qint32 pocjed = 0,
                     qint32 pocdal = 0, quint8 odkud = 0)
{
    CBoMzdaS p;
    p.kod = kod;
    p.hodnota = hodnota;
    p.informace = informace;
    p.pocjed = pocjed;
    p.pocdal = pocdal;
    p.odkud = odkud;
    return p;
}

// The five overpayment words of an entry.
std::array<qint64, 5> preplatky(const CAoDanSouhrn& s)
{
    std::array<qint64, 5> p{};
    for (int k = 0; k < 5; ++k)
        p[size_t(k)] = CBoZdrojDpzvd2::GetP(s, k);
    return p;
}

std::array<qint64, 5> vraceno(const CAoDanSouhrn& s)
{
    std::array<qint64, 5> v{};
    for (int k = 0; k < 5; ++k)
        v[size_t(k)] = CBoZdrojDpzvd2::GetV(s, k);
    return v;
}

// An entry with the given overpayment words (each posted alone, kind 200).
CAoDanSouhrn sPreplatky(std::array<qint64, 5> p)
{
    CAoDanSouhrn s;
    for (int k = 0; k < 5; ++k)
        s.AddPolozka(CBoZdrojDpzvd2::kPreplatek[size_t(k)], p[size_t(k)], 0, 200);
    return s;
}

class TestDpzvd2 : public CBoZdrojDpzvd2
{
public:
    explicit TestDpzvd2(const CAoZdrojParam& p) : CBoZdrojDpzvd2(nullptr, p, nullptr) {}
};

CAoZdrojParam dpzvParam(const CAoObdobi& od, const CAoObdobi& po)
{
    CAoZdrojParam p;
    p.obdobi_od = od;
    p.obdobi_do = po;
    p.typ_lst = CBoZdroj::kTypBezStavu;
    return p;
}

TEST(DpzvKlice, MonthKeysListTheMonthsOfOneOfficeAndGroupTogether)
{
    std::map<keyDpzvM, int> m;
    m[keyDpzvM(1003, 5, 0)] = 1;
    m[keyDpzvM(1001, 5, 1)] = 2;
    m[keyDpzvM(1001, 5, 0)] = 3;
    m[keyDpzvM(1012, 4, 1)] = 4;
    std::vector<int> poradi;
    for (const auto& [k, v] : m)
        poradi.push_back(v);
    EXPECT_EQ(poradi, (std::vector<int>{4, 3, 1, 2}));
    // Keys differing only in the kind are two entries, 1 before 2.
    std::map<keyDpzvE, int> e;
    e[keyDpzvE(1001, 1003, 2, 5, 0)] = 2;
    e[keyDpzvE(1001, 1003, 1, 5, 0)] = 1;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e.begin()->second, 1);
}

TEST(DpzvVety, ComputedColumnsOfTheRows)
{
    CAoDpzvS2VetaO s2(keyDpzvM(1003, 5, 0));
    s2.kc_dpzi01 = -100;
    s2.kc_dpzi04 = 50;
    s2.kc_dpzi05 = 30;
    EXPECT_EQ(s2.GetOdvod(), 20); // 0 + 50 + 0 - 30: negative columns count as 0
    EXPECT_TRUE(s2.MaData());
    EXPECT_FALSE(CAoDpzvS2VetaO(keyDpzvM(1003, 5, 0)).MaData());

    CAoDpzv2VetaO d2(keyDpzvM(1003, 5, 0));
    d2.kc_dpzi02 = 1000;
    d2.kc_dpzi04 = 200;
    d2.kc_dpzi05 = 100;
    d2.kc_dpzi05a = 50;
    d2.kc_dpzi06 = -30;
    d2.kc_dpzi07 = 10;
    d2.kc_dpzi08 = 99999;
    EXPECT_EQ(d2.GetOdvod(), 1000 + 200 - 100 - 50 - 0 + 10);

    // -300 and 100 net to -200 and 0; -100 and 300 to 0 and 200; -100 and 0 stay.
    const std::pair<std::pair<qint32, qint32>, std::pair<qint32, qint32>> g[] = {
        {{-300, 100}, {-200, 0}}, {{-100, 300}, {0, 200}}, {{-100, 0}, {-100, 0}}};
    for (const auto& [vstup, vystup] : g) {
        CAoDpzv2VetaG r(keyDpzvM(1006, 5, 0));
        r.PridejPreplatky(vstup.first, vstup.second);
        EXPECT_EQ(r.GetZapisPreplatky(), vystup);
        EXPECT_EQ(r.uhrnprepl_s, vstup.first); // the row itself keeps its sums
    }
}

TEST(DpzvVety, CorrectionsTakeTheDatesOfTheLastNonZeroAmount)
{
    CAoDpzvS2VetaE e(keyDpzvE(1001, 1003, 1, 5, 0));
    e.PridejOpravu(InitDatum(2010, 2, 12), InitDatum(2010, 4, 12), 0);
    EXPECT_EQ(e.kc_castka, 0);
    EXPECT_TRUE(IsDatumEqual(e.d_puvsraz, DpzvNulovyDatum()));
    e.PridejOpravu(InitDatum(2010, 2, 12), InitDatum(2010, 4, 12), 300);
    e.PridejOpravu(InitDatum(2010, 2, 15), InitDatum(2010, 4, 14), 200);
    EXPECT_EQ(e.kc_castka, 500);
    EXPECT_TRUE(IsDatumEqual(e.d_puvsraz, InitDatum(2010, 2, 15)));
    EXPECT_TRUE(IsDatumEqual(e.d_dodsraz, InitDatum(2010, 4, 14)));
    // An empty date arrives and stays.
    e.PridejOpravu(InitDatumNull(), InitDatum(2010, 5, 12), 1);
    e.PridejOpravu(InitDatum(2010, 3, 1), InitDatum(2010, 6, 14), 1);
    EXPECT_NE(e.d_puvsraz.GetStatus(), COleDateTime::valid);
    EXPECT_TRUE(IsDatumEqual(e.d_dodsraz, InitDatum(2010, 6, 14)));
}

// An identity row copy-constructed keeps its texts whole; one assigned from another keeps each
// text to its length on the forms (a surname of 60 characters its first 50, the country 20),
// the rest as it is.
TEST(DpzvVety, AnAssignedIdentityRowKeepsTheFormsLengths)
{
    CAoDpzv2VetaC c(DpzvKlice::keyDpzvG(5, 1));
    c.k_stat = QString(25, QLatin1Char('K'));
    c.prijmeni = QString(60, QLatin1Char('P'));
    c.psc = QString(22, QLatin1Char('9'));
    c.rod_c = QString(21, QLatin1Char('1'));
    c.mes_zuct[11] = 1;
    c.kc_zalohy = 1234;
    const CAoDpzv2VetaC kopie(c);
    EXPECT_EQ(kopie.prijmeni.size(), 60);
    EXPECT_EQ(kopie.k_stat.size(), 25);
    CAoDpzv2VetaC prirazena;
    prirazena = c;
    EXPECT_EQ(prirazena.prijmeni, QString(50, QLatin1Char('P')));
    EXPECT_EQ(prirazena.k_stat, QString(20, QLatin1Char('K')));
    EXPECT_EQ(prirazena.psc.size(), 20);
    EXPECT_EQ(prirazena.rod_c.size(), 20);
    EXPECT_EQ(prirazena.fuorg_id, 5);
    EXPECT_EQ(prirazena.vyuctgr, 1);
    EXPECT_EQ(prirazena.mes_zuct[11], 1);
    EXPECT_EQ(prirazena.kc_zalohy, 1234);
}

TEST(DpzvVety, TheHeaderWidensItsPeriodAndCountsPaidMonths)
{
    CAoDpzv2VetaD d(DpzvKlice::keyDpzvG(5, 1));
    d.PridejMesic(1003, 2000000, 0);
    d.PridejMesic(1001, 0, -5);
    EXPECT_TRUE(IsDatumEqual(d.zdobd_od, InitDatum(2010, 1, 1)));
    EXPECT_TRUE(IsDatumEqual(d.zdobd_do, InitDatum(2010, 3, 31)));
    EXPECT_EQ(d.poc_zam[2], 1);
    EXPECT_EQ(d.poc_zam[0], 0); // widened, not counted
    d.PridejCastky(1003, 100, -50);
    EXPECT_EQ(d.kc_dpzi04, 100);
    EXPECT_EQ(d.kc_dpzi4a, 0);
}

TEST(CBoZdrojDpzvd2Tabulky, EntriesByMonthThenOffice)
{
    TestDpzvd2 z(dpzvParam(CAoObdobi(1, 2010), CAoObdobi(12, 2010)));
    EXPECT_TRUE(z.IsMesicPlatny(1) && z.IsMesicPlatny(12));
    EXPECT_EQ(z.GetVolba(0) + z.GetVolba(4), 0);
    z.AddMesic0(CAoObdobi(3, 2010), 1, 3008, 100, 0, 0);
    z.AddMesic0(CAoObdobi(3, 2010), 1, 3008, 50, 0, 0);
    z.AddMesic0(CAoObdobi(2, 2010), 9, 3008, 10, 0, 0);
    z.AddMesic0(CAoObdobi(3, 2010), 2, 3008, 10, 0, 0);
    ASSERT_EQ(z.GetMesic0().size(), 3u);
    auto it = z.GetMesic0().begin();
    EXPECT_EQ(it->first.GetHodnota(), 1002); // February, office 9, before every March entry
    ++it;
    EXPECT_EQ(it->first.GetCislo(), 1);
    EXPECT_EQ(it->second.Get(35201), 150);
}

TEST(CBoZdrojDpzvd2Tabulky, TaxItemsAsCumulativeOverpaymentCategories)
{
    TestDpzvd2 z(dpzvParam(CAoObdobi(3, 2010), CAoObdobi(3, 2010)));
    z.AddPreplatkyPolozek(CAoObdobi(3, 2010), 700, 701, 1, {dpzvPolozka(3008, 500)});
    const CAoDanSouhrn& s = z.GetPreplatky1().at(CBoZdrojDpzvd2::Klic(1003, 700));
    EXPECT_EQ(preplatky(s), (std::array<qint64, 5>{500, 500, 500, 500, 0}));
    CAoDanSouhrn r = s;
    CBoZdrojDpzvd2::RozdelPreplatky(r);
    EXPECT_EQ(preplatky(r), (std::array<qint64, 5>{500, 0, 0, 0, 0}));

    // 3013 without bit 4: the whole value as annual settlement, whatever its second count;
    // 3010: 100 - 20 - 30 = 50 from category 0, the second count 30 from 2, the units 20 at 3;
    // withholding under its own office.
    z.AddPreplatkyPolozek(CAoObdobi(3, 2010), 700, 701, 0,
                          {dpzvPolozka(3013, -1200, 0, 0, -400), dpzvPolozka(3010, 100, 0, 20, 30),
                           dpzvPolozka(3009, 804)});
    const CAoDanSouhrn& s0 = z.GetPreplatky0().at(CBoZdrojDpzvd2::Klic(1003, 700));
    EXPECT_EQ(preplatky(s0), (std::array<qint64, 5>{50, -1150, -1120, -1100, 0}));
    EXPECT_EQ(CBoZdrojDpzvd2::GetP(z.GetPreplatky0().at(CBoZdrojDpzvd2::Klic(1003, 701)), 4), 804);
}

TEST(CBoZdrojDpzvd2Vyrovnani, NettingAnEntry)
{
    TestDpzvd2 z(dpzvParam(CAoObdobi(3, 2010), CAoObdobi(3, 2010)));
    // Per category -300, 100, 500, -50: 100 pays 100 of the -300; 500 pays the rest, its 300
    // left is dropped; -50 stays.
    const CAoDanSouhrn e = sPreplatky({-300, 100, 500, -50, -7});
    z.ZapocetPreplatku0(CBoZdrojDpzvd2::Klic(1003, 5), e);
    const CAoDanSouhrn& m = z.GetMesic0().at(CBoZdrojDpzvd2::Klic(1003, 5));
    EXPECT_EQ(preplatky(m), (std::array<qint64, 5>{0, 0, 0, -50, -7}));

    CAoDanSouhrn n = sPreplatky({200, -100, 0, 0, 0});
    CBoZdrojDpzvd2::NulujKladnePreplatky(n);
    EXPECT_EQ(preplatky(n), (std::array<qint64, 5>{0, -100, 0, 0, 0}));

    // Cumulative -300, -100, -100, -100, -50: category 1's +200 pays 200 of category 0's -300;
    // what is carried is -100 in every cumulative word and the withholding -50.
    CAoDanSouhrn cil;
    CBoZdrojDpzvd2::PrevezmiPreplatky(cil, sPreplatky({-300, -100, -100, -100, -50}));
    EXPECT_EQ(preplatky(cil), (std::array<qint64, 5>{-100, -100, -100, -100, -50}));
}

TEST(CBoZdrojDpzvd2Vyrovnani, ReturnedAmountsOfTheStoredTaxState)
{
    CBoStavMes stav;
    CAoStavMes::Hodnoty h;
    stav.SetMesic(false, 1003, h);
    // The stored state in hundredths, the records in whole crowns (half away from zero):
    // 20 000 and 2 950 are 200 and 30 (29.50 up); a negative return counts as 0.
    CAoStavDan::Castky c;
    c.vraceno_slv = -4000;
    c.vraceno_dan = 20000;
    c.vraceno_dansr = 2950;
    stav.SetDan(false, 1003, 700, 4, c, CAoStavDan::Data());
    CAoDanSouhrn s;
    CBoZdrojDpzvd2::PridejVracenoZeStavu(stav, CBoZdrojDpzvd2::Klic(1002, 700), s);
    EXPECT_EQ(vraceno(s), (std::array<qint64, 5>{}));
    CBoZdrojDpzvd2::PridejVracenoZeStavu(stav, CBoZdrojDpzvd2::Klic(1003, 700), s);
    EXPECT_EQ(vraceno(s), (std::array<qint64, 5>{0, 200, 200, 200, 30}));
    CBoZdrojDpzvd2::RozdelVraceno(s);
    EXPECT_EQ(vraceno(s), (std::array<qint64, 5>{0, 200, 0, 0, 30}));
}

// February's -500 of advance tax (every cumulative category) is carried into March; March's
// stored state returned 200 of category 1. Without a first payout part in March:
//   L0 February: nothing before it, zero.
//   L0 March: February's L0 (zero) carried, February's -500s added; returns 0, 200, 200, 200.
//   Per category: -500, 0, 0, 0; returned 0, 200, 0, 0.
//   Netting: nothing positive; March's month entry -500 under 35225, 200 under 35229.
// With a first payout part (vyuctpred) in March the same amounts pass through L1 first, and
// group 1's month table gets -500 under 35225 (without the returns).
TEST(CBoZdrojDpzvd2Vyrovnani, OverpaymentsCarriedIntoTheNextMonth)
{
    for (const bool dveCasti : {false, true}) {
        SCOPED_TRACE(dveCasti);
        CBoStavMes stav;
        CAoStavMes::Hodnoty h;
        if (dveCasti)
            h.vyuctpred = InitDatum(2010, 3, 30);
        stav.SetMesic(false, 1003, h);
        CAoStavDan::Castky c;
        c.vraceno_dan = 20000; // 200 crowns
        stav.SetDan(false, 1003, 700, 4, c, CAoStavDan::Data());
        TestDpzvd2 z(dpzvParam(CAoObdobi(2, 2010), CAoObdobi(3, 2010)));
        z.AddPreplatkyPolozek(CAoObdobi(2, 2010), 700, 700, 0, {dpzvPolozka(3008, -500)});
        z.VyrovnatPreplatky(stav);
        const CAoDanSouhrn& unor = z.GetMesic0().at(CBoZdrojDpzvd2::Klic(1002, 700));
        EXPECT_EQ(preplatky(unor), (std::array<qint64, 5>{}));
        const CAoDanSouhrn& brezen = z.GetMesic0().at(CBoZdrojDpzvd2::Klic(1003, 700));
        EXPECT_EQ(preplatky(brezen), (std::array<qint64, 5>{-500, 0, 0, 0, 0}));
        EXPECT_EQ(vraceno(brezen), (std::array<qint64, 5>{0, 200, 0, 0, 0}));
        EXPECT_EQ(z.GetMesic1().size(), dveCasti ? 1u : 0u);
        if (dveCasti) {
            const CAoDanSouhrn& b1 = z.GetMesic1().at(CBoZdrojDpzvd2::Klic(1003, 700));
            EXPECT_EQ(preplatky(b1), (std::array<qint64, 5>{-500, 0, 0, 0, 0}));
            EXPECT_EQ(vraceno(b1), (std::array<qint64, 5>{}));
        }
        // The office of the stored state has entries in both overpayment tables.
        EXPECT_EQ(z.GetPreplatky1().count(CBoZdrojDpzvd2::Klic(1003, 700)), 1u);
    }
}

} // namespace
