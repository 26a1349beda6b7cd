/*
 * Checks how a month object turns employer pension and life insurance contributions and loans into
 * taxable amounts, loan benefit and accounting items. The fixture builds a month with one work
 * relation, a table that ties four codes to their calculation kinds, and an input record pointing
 * at the year totals and a stub of bases. A test sets the totals and bases, adds contributions or
 * loans, calls the month's functions and reads the results back from its items. Contributions go
 * in as hundredths of a crown, while the taxable and exempt parts on items 3000 and 3001 come out
 * in whole crowns.
 */
#include "common/CAoDanRok.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMesRozhodnuti.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoPrispevkyVstup.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr quint16 kPenz = 4010;   // employer's pension contribution (method 87)
constexpr quint16 kPenz2 = 4011;  // a second one
constexpr quint16 kZiv = 4020;    // employer's life insurance contribution (method 88)
constexpr quint16 kPujcka = 5010; // loan (method 99)

// Bases of the relation months as the test sets them.
class PrispevkyZaklady : public CBoPomerMesRozhodnuti
{
public:
    // The insurance overrides down to `GetUcast2008` are empty or return a default value, so the
    // results below depend on the bases alone.
    void PrepareUcast(CBoPomerMes&, const CAoObdobi&) override {}
    CAoPojPPInfo GetUcastSoc(CBoPomerMes&, const std::vector<CBoUcastPomeru>&, bool, qint32&,
                             qint32&, qint32&, CBoPracMes&) override
    {
        return {};
    }
    CAoPojPPInfo GetUcastZdr(CBoPomerMes&, const std::vector<CBoUcastPomeru>&, bool, qint32&,
                             qint32&, qint32&, CBoPracMes&) override
    {
        return {};
    }
    void SetUcastSoc1(CBoPomerMes&, bool, const CAoObdobi&) override {}
    void SetUcastSoc2(CBoPomerMes&, bool, const CAoObdobi&) override {}
    void SetUcastZdr(CBoPomerMes&, bool, const CAoObdobi&) override {}
    void InitPojistDatumy(CBoPomerMes&, const CAoObdobi&, CBoPracMes&, bool, bool) override {}
    CAoPojPPInfo GetUcast2008(int, CBoPomerMes&, CBoPracMes&, int) override { return {}; }
    // Scaled by the relation number so that a sum shows which relations went into it: with
    // `zakladPomeru` 100, relation 1 gives 100, while relations 1 and 2 together would give 300.
    qint64 GetZakladPrispevku(const CBoPomerMes& pomerMes, const CAoObdobi&, const CBoPracMes&,
                              int druh) override
    {
        return druh == 1 ? zakladPomeru * pomerMes.GetCisloPomeru() : 0;
    }
    qint64 GetZakladPrispevku09(const CBoPomerMes&, const CAoObdobi&, const CBoPracMes&,
                                int druh) override
    {
        return druh == 1 ? zaklad09 : 0;
    }
    // Returns the same amount whichever relation is asked, so a caller that goes over two
    // relations deducts it twice.
    qint64 GetZakladVyloucenyPrispevku(const CBoPomerMes&, const CAoObdobi&, const CBoPracMes&,
                                       int) override
    {
        return vylouceny;
    }
    qint64 GetVymZaklad2008(const CBoPracMes&) override { return zaklad2008; }
    qint64 GetVymZakladDo2007(const CBoPracMes&) override { return zakladDo2007; }

    // The bases start at zero and are public, so a test sets just those its period needs.
    qint64 zakladPomeru = 0;
    qint64 zaklad09 = 0;
    qint64 vylouceny = 0;
    qint64 zaklad2008 = 0;
    qint64 zakladDo2007 = 0;
};

CBoMzdaS prispevkyTestPolozka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba,
                              qint32 pocjed = 0, qint32 pocdal = 0)
{
    // The constructor takes its numbers by position, with source and code near the end and the
    // item number, here 0, last.
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod, 0);
}

// A contribution or loan: `sazba` the amount (or cap, or instalment), `pocdal` the rate,
// `pocjed` the amount due (or the loan's balance), the payment-month code and the year word.
CBoSrazkaS prispevkyTestSrazka(quint16 kod, qint32 sazba, qint32 pocdal = 0, quint8 kodMesice = 0,
                               quint16 informace = 0, qint32 pocjed = 0)
{
    // This helper takes `pocdal` before `pocjed`, the item helper the other way round, so the two
    // change places in this call.
    CBoSrazkaS srazka(prispevkyTestPolozka(0, kod, 0, sazba, pocjed, pocdal));
    srazka.informace = informace;
    // The month part holds a payment-month code rather than a real month. The year part starts at
    // 0, and the loan tests overwrite it with the interest rate.
    srazka.posledni = CAoObdobi(kodMesice, 0);
    return srazka;
}

class CBoPracMesPrispevkyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both pension codes get the same kind of calculation, which lets tests check that
        // contributions under different codes share one limit.
        for (auto [kod, vypocet] : {std::pair<quint16, quint8>{kPenz, Vypocet::POHLED_PENZZAMT},
                                    {kPenz2, Vypocet::POHLED_PENZZAMT},
                                    {kZiv, Vypocet::POHLED_ZIVPZAMT},
                                    {kPujcka, Vypocet::SRAZKY_KCZBYVAUROK}}) {
            CAoPopisSlozka popis;
            popis.vypocet = vypocet;
            m_slozky.SetPopis(kod, popis);
        }
        // An early start, so that the relation has begun in every month the tests use.
        m_pomer.praczac = InitDatum(2001, 1, 1);
        // The input record holds addresses of fixture members, so a test can still change the year
        // totals and the bases after this point.
        m_vstup.slozky = &m_slozky;
        m_vstup.danRok = &m_danRok;
        m_vstup.rozhodnuti = &m_zaklady;
        naObdobi(CAoObdobi(3, 2009));
    }

    // Starts a fresh month and makes it the current one too, so it is computed and not treated as
    // past. Contributions and items added before are gone and pointers to them must not be used
    // any more, so call this before `pridej`.
    void naObdobi(const CAoObdobi& obdobi)
    {
        m_mesic = CBoPracMes(obdobi);
        m_mesic.AddPomerMes(&m_pomer);
        m_vstup.aktualni = obdobi;
    }

    // The pointer leads to the month's own record, which is where the computed amount due appears.
    CBoSrazkaS* pridej(const CBoSrazkaS& srazka) { return m_mesic.AddSrazka(srazka); }
    // The last argument 0 does not ask for item number 0: items numbered 1 and 2 are found this
    // way as well.
    CBoMzdaS* polozka(quint16 kod) { return m_mesic.FindPolozka(0, kod, 0); }
    // Values come in list order, and corrections, whose `odkud` is not 0, are left out.
    std::vector<qint32> hodnoty(quint16 kod)
    {
        std::vector<qint32> vysledek;
        for (const CBoMzdaS& p : m_mesic.m_zarazeni) {
            if (p.odkud == 0 && p.kod == kod)
                vysledek.push_back(p.hodnota);
        }
        return vysledek;
    }

    CBoSlozkyStav m_slozky;
    CAoDanRok m_danRok;
    PrispevkyZaklady m_zaklady;
    CAoPracPomerS m_pomer{1};
    CBoPracMes m_mesic;
    CBoPrispevkyVstup m_vstup;
};

TEST(CBoPracMesPrispevkySplatnostTest, DueMonthsByPaymentMonthCode)
{
    struct Pripad
    {
        quint8 kod;
        std::vector<int> mesice;
    };
    // Codes 1 to 12 name a single month. Code 23 starts in month 3 and repeats after six months,
    // giving 3 and 9; code 43 starts there too but repeats every three, giving 3, 6, 9 and 12.
    // Code 40 has no starting month and is not due at all.
    for (const Pripad& p : {Pripad{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, Pripad{12, {12}},
                            Pripad{1, {1}}, Pripad{23, {3, 9}}, Pripad{21, {1, 7}}, Pripad{40, {}},
                            Pripad{41, {1, 4, 7, 10}}, Pripad{43, {3, 6, 9, 12}}}) {
        std::vector<int> splatne;
        for (int m = 1; m <= 12; ++m) {
            if (CBoPracMes::IsPrispevekSplatny(p.kod, quint8(m)))
                splatne.push_back(m);
        }
        EXPECT_EQ(splatne, p.mesice) << "code " << int(p.kod);
    }
}

TEST_F(CBoPracMesPrispevkyTest, PensionContributionAboveTheYearlyLimitIsTaxable)
{
    // 20000 crowns of the yearly 24000 are used up, so 4000 of the 30000 contributed stay exempt
    // and 26000 are taxable.
    m_danRok.penzppr = 20000;
    CBoSrazkaS* prispevek = pridej(prispevkyTestSrazka(kPenz, 3000000));

    EXPECT_EQ(m_mesic.ComputePolozka3000(m_vstup), 26000);

    // With a zero rate the fixed amount itself becomes the amount due.
    EXPECT_EQ(prispevek->pocjed, 3000000);
    const CBoMzdaS* p3000 = polozka(3000);
    ASSERT_NE(p3000, nullptr);
    EXPECT_EQ(p3000->cislo, 1);
    EXPECT_EQ(p3000->sazba, 26000);
    EXPECT_EQ(p3000->pocjed, 4000);
    EXPECT_EQ(m_mesic.SumaPolozky3000(false), 26000);
}

TEST_F(CBoPracMesPrispevkyTest, PercentageContributionOfTheBaseWithItsCap)
{
    // P = 15000 of the relation + 5000 of the second part.
    m_zaklady.zakladPomeru = 15000;
    m_zaklady.zaklad09 = 5000;
    // Rate 500 means 5 %, and 5 % of 20000 crowns is 100000 in hundredths. The cap of 80000 cuts
    // that, 150000 lies above it, and 0 or -1 mean no cap.
    for (auto [cap, ocekavano] :
         {std::pair{80000, 80000}, {0, 100000}, {-1, 100000}, {150000, 100000}}) {
        // Without a new month the contributions of the earlier passes would still be there.
        naObdobi(CAoObdobi(3, 2009));
        CBoSrazkaS* prispevek = pridej(prispevkyTestSrazka(kPenz, cap, 500));
        m_mesic.ComputePolozka3000(m_vstup);
        EXPECT_EQ(prispevek->pocjed, ocekavano) << "cap " << cap;
        // The computation writes the result to `pocjed` and must leave the cap and the rate as
        // entered.
        EXPECT_EQ(prispevek->sazba, cap);
        EXPECT_EQ(prispevek->pocdal, 500);
    }
}

TEST_F(CBoPracMesPrispevkyTest, LifeInsuranceOfTheMonthCountsAgainstThePensionLimit)
{
    // Life insurance 10000 crowns, then pension 20000 crowns: from 2008 one limit of 24000.
    m_danRok.kzivppr = 2000;
    pridej(prispevkyTestSrazka(kZiv, 1000000));
    pridej(prispevkyTestSrazka(kPenz, 2000000));

    // Item 3001 is computed before 3000, so that the exempt 10000 of life insurance are known when
    // the pension is measured against the shared limit.
    EXPECT_EQ(m_mesic.ComputePolozka3001(m_vstup), 0);
    EXPECT_EQ(polozka(3001)->pocjed, 10000);
    EXPECT_EQ(polozka(3001)->cislo, 2);
    // W = 2000 + 10000; 20000 + 12000 - 24000 = 8000 taxable.
    EXPECT_EQ(m_mesic.ComputePolozka3000(m_vstup), 8000);
    EXPECT_EQ(polozka(3000)->pocjed, 12000);
}

TEST_F(CBoPracMesPrispevkyTest, LifeInsuranceLimitsByYear)
{
    // Both totals are set for every case, which shows that the pension total stops counting before
    // 2008: 20000 used would leave nothing exempt there, yet 4000 are expected.
    m_danRok.penzppr = 10000;
    m_danRok.kzivppr = 10000;
    struct Pripad
    {
        CAoObdobi obdobi;
        qint32 zdanitelna;
    };
    // From 2008 24000 for both kinds together: 10000 + 20000 - 24000 = 6000. Before 2008 12000
    // for life insurance alone: 10000 + 10000 - 12000 = 8000.
    for (const Pripad& p :
         {Pripad{{3, 2009}, 6000}, Pripad{{3, 2008}, 6000}, Pripad{{3, 2007}, 8000}}) {
        naObdobi(p.obdobi);
        pridej(prispevkyTestSrazka(kZiv, 1000000));
        EXPECT_EQ(m_mesic.ComputePolozka3001(m_vstup), p.zdanitelna) << p.obdobi.rok;
        // The exempt and taxable parts add up to the 10000 crowns contributed.
        EXPECT_EQ(polozka(3001)->pocjed, 10000 - p.zdanitelna);
    }
}

TEST_F(CBoPracMesPrispevkyTest, PensionLimitBefore2008IsAShareOfTheBase)
{
    // A base of 100000 crowns: 5000 exempt.
    m_zaklady.zakladDo2007 = 100000;
    struct Pripad
    {
        // Inputs are in hundredths, the two expected values in crowns. In the first case 5000 of
        // the ordinary 7000 are exempt and 2000 taxable, class 4 adds 1000 taxable and class 8
        // adds 500 exempt.
        qint32 bezna, trida4, trida8;
        qint32 zdanitelna, osvobozena;
    };
    for (const Pripad& p : {
             // class 4 above 0 takes no exempt part: 7000 + 1000 - 5000.
             Pripad{700000, 100000, 50000, 3000, 5000 + 500},
             Pripad{300000, 0, 0, 0, 3000},
             // negative amounts: exempt -300 - 2000, nothing taxable.
             Pripad{-200000, -30000, 0, 0, -2300},
             Pripad{0, 0, 40000, 0, 400},
         }) {
        naObdobi(CAoObdobi(6, 2007));
        pridej(prispevkyTestSrazka(kPenz, p.bezna));
        pridej(prispevkyTestSrazka(kPenz2, p.trida4, 0, 0, 0x0004));
        // Bit 0x0008 wins over 0x0004 when both are set: the amount is exempt outside the limit,
        // as the last case shows with 400 exempt and 0 taxable.
        pridej(prispevkyTestSrazka(kPenz2, p.trida8, 0, 0, 0x0008 | 0x0004));
        EXPECT_EQ(m_mesic.ComputePolozka3000(m_vstup), p.zdanitelna) << p.bezna;
        EXPECT_EQ(polozka(3000)->pocjed, p.osvobozena) << p.bezna;
    }
}

TEST_F(CBoPracMesPrispevkyTest, WithoutContributionsDueTheItemsDisappear)
{
    m_mesic.InsertPolozka(prispevkyTestPolozka(0, 3000, 0, 500, 0, 77));
    m_mesic.InsertPolozka(prispevkyTestPolozka(0, 3001, 0, 300));
    m_mesic.InsertPolozka(prispevkyTestPolozka(2, 3000, 0, 900)); // a correction stays
    // Due only in December.
    CBoSrazkaS* penz = pridej(prispevkyTestSrazka(kPenz, 100000, 0, 12, 0, 4444));
    CBoSrazkaS* ziv = pridej(prispevkyTestSrazka(kZiv, 100000, 0, 12, 0, 4444));

    EXPECT_EQ(m_mesic.ComputePolozka3001(m_vstup), 0);
    EXPECT_EQ(m_mesic.ComputePolozka3000(m_vstup), 0);

    EXPECT_EQ(penz->pocjed, 0);
    EXPECT_EQ(ziv->pocjed, 0);
    // The stored `pocdal` of 77 does not keep the item alive, and the correction with source 2 is
    // not found here.
    EXPECT_EQ(polozka(3000), nullptr);
    EXPECT_EQ(polozka(3001), nullptr);
    EXPECT_EQ(m_mesic.SumaPolozky3000(true), 900);

    // An item that stays keeps its `pocdal`.
    m_mesic.InsertPolozka(prispevkyTestPolozka(0, 3000, 5, 500, 0, 77));
    // 1000 crowns are now due and fully exempt, so the item stays although its taxable part is 0.
    pridej(prispevkyTestSrazka(kPenz, 100000));
    m_mesic.ComputePolozka3000(m_vstup);
    EXPECT_EQ(polozka(3000)->hodnota, 0);
    EXPECT_EQ(polozka(3000)->pocdal, 77);
}

TEST_F(CBoPracMesPrispevkyTest, APastMonthKeepsItsStoredItems)
{
    // The month is still March while the current period moves on to April, which makes March a
    // past month.
    m_vstup.aktualni = CAoObdobi(4, 2009);
    m_mesic.InsertPolozka(prispevkyTestPolozka(0, 3000, 0, 1234, 55));
    m_mesic.InsertPolozka(prispevkyTestPolozka(0, 3002, 0, 10, 20));
    m_mesic.InsertPolozka(prispevkyTestPolozka(0, 6102, 7, 0));
    // The amount due of 1 is a marker: a recomputation would replace it with 3000000.
    CBoSrazkaS* prispevek = pridej(prispevkyTestSrazka(kPenz, 3000000, 0, 0, 0, 1));

    EXPECT_EQ(m_mesic.ComputePolozka3000(m_vstup), 1234);
    EXPECT_EQ(m_mesic.ComputePolozka3001(m_vstup), 0);
    // For 3002 the result is `sazba` plus `pocjed`, 10 + 20.
    EXPECT_EQ(m_mesic.ComputePolozka3002(m_vstup), 30);
    m_mesic.PrepareZarazeniPenz(m_vstup);

    EXPECT_EQ(prispevek->pocjed, 1);
    EXPECT_EQ(polozka(3000)->pocjed, 55);
    EXPECT_EQ(hodnoty(6102), (std::vector<qint32>{7}));
    EXPECT_EQ(hodnoty(6103), (std::vector<qint32>{}));
}

struct PrispevkyPujckaPripad
{
    // The pay day belongs to the second part of the month: day 15 of March gives 14 days before
    // and 17 from that day on.
    quint8 den;
    // When true, the stored balance holds until the pay day and then drops by the instalment,
    // 29900000 to 28900000. When false, the stored balance applies after it, and for the days
    // before the instalment is added back and the later drawing taken off: 29900000 + 1000000 -
    // 500000 = 30400000.
    bool vMesici;
    quint16 informace;
    // In hundredths of a crown, unlike the taxable amounts of 3000 and 3001: 34884 is 348.84
    // crowns.
    qint32 zvyhodneni;
};

class CBoPracMesPrispevkyPujckaTest : public CBoPracMesPrispevkyTest,
                                      public ::testing::WithParamInterface<PrispevkyPujckaPripad>
{
};

TEST_P(CBoPracMesPrispevkyPujckaTest, LoanBenefitByDaysBeforeAndAfterTheSecondPayDay)
{
    const PrispevkyPujckaPripad& p = GetParam();
    m_vstup.denVyplatyPred = p.den;
    m_vstup.vyplataPredVMesici = p.vMesici;
    // Balance 300000 crowns, instalment 10000, 5000 drawn after the pay day, 3 % a year.
    CBoSrazkaS pujcka = prispevkyTestSrazka(kPujcka, 1000000, 0, 0, p.informace, 30000000);
    // For a loan the year part carries the yearly rate in hundredths of a percent, so 300 is 3 %.
    pujcka.posledni.rok = 300;
    pujcka.minhod = 500000;
    pridej(pujcka);

    EXPECT_EQ(m_mesic.ComputePolozka3002(m_vstup), p.zvyhodneni);
    ASSERT_NE(polozka(3002), nullptr);
    EXPECT_EQ(polozka(3002)->sazba, p.zvyhodneni);
    EXPECT_EQ(m_mesic.SumaPolozky3002(false), p.zvyhodneni);
}

// March, 31 days; with bit 0x04 the balance is 29900000. Each part is rate x amount x days /
// 360 / 10000, rounded up: in the month 300 x 29900000 x 14 -> 34884 and 300 x 28900000 x 17
// -> 40942; otherwise 300 x 30400000 x 14 -> 35467 and 300 x 29900000 x 17 -> 42359.
INSTANTIATE_TEST_SUITE_P(PrispevkyPujcky, CBoPracMesPrispevkyPujckaTest,
                         ::testing::Values(PrispevkyPujckaPripad{15, true, 0x0004, 34884 + 40942},
                                           PrispevkyPujckaPripad{15, false, 0x0004, 35467 + 42359},
                                           // Day 40 counts as the 31st: 30 days before, 1 after.
                                           PrispevkyPujckaPripad{40, true, 0x0004, 74750 + 2409},
                                           // No second pay day: the whole month after it.
                                           PrispevkyPujckaPripad{0, true, 0x0004, 74659}));

TEST_F(CBoPracMesPrispevkyTest, ALoanWithinTheExemptAmountGivesNoBenefit)
{
    m_vstup.denVyplatyPred = 15;
    // The balance equals the amount exempt with bit 0x04, the same 100000 that brings 30000000
    // down to 29900000 in the loan cases above.
    CBoSrazkaS pujcka = prispevkyTestSrazka(kPujcka, 1000, 0, 0, 0x0004, 100000);
    pujcka.posledni.rok = 300;
    pridej(pujcka);
    // 20000 is exempt with bit 0x08 only.
    CBoSrazkaS druha = prispevkyTestSrazka(kPujcka, 1000, 0, 0, 0x0008, 20000);
    druha.posledni.rok = 300;
    pridej(druha);

    // A leftover item with no entered `pocjed`, so a zero benefit removes it despite its old
    // `hodnota` and `sazba`.
    m_mesic.InsertPolozka(prispevkyTestPolozka(0, 3002, 3, 9));
    EXPECT_EQ(m_mesic.ComputePolozka3002(m_vstup), 0);
    EXPECT_EQ(polozka(3002), nullptr);

    // An amount the user entered in `pocjed` stays, with no benefit of the month.
    m_mesic.InsertPolozka(prispevkyTestPolozka(0, 3002, 3, 9, 5000));
    EXPECT_EQ(m_mesic.ComputePolozka3002(m_vstup), 5000);
    ASSERT_NE(polozka(3002), nullptr);
    EXPECT_EQ(polozka(3002)->sazba, 0);
    EXPECT_EQ(polozka(3002)->pocjed, 5000);
}

TEST_F(CBoPracMesPrispevkyTest, AccountingSplitFrom2008IsAllDeductible)
{
    m_mesic.InsertPolozka(prispevkyTestPolozka(0, 6102, 999, 0));
    m_mesic.InsertPolozka(prispevkyTestPolozka(3, 6102, 888, 0)); // a correction stays
    // The amount due is set directly, because the accounting split reads `pocjed` and the
    // computation of item 3000 is not run here.
    CBoSrazkaS penz = prispevkyTestSrazka(kPenz, 0, 0, 0, 0, 100000);
    penz.SetCislaNakladu(11, 12, 13, 14);
    penz.zpusob = 2;
    penz.cil = 77;
    pridej(penz);
    pridej(prispevkyTestSrazka(kPenz2, 0, 0, 0, 0x0008, 20000));
    pridej(prispevkyTestSrazka(kZiv, 0, 0, 0, 0, 30000));

    m_mesic.PrepareZarazeniPenz(m_vstup);
    m_mesic.PrepareZarazeniZiv(m_vstup);

    // The old 999 is replaced by one item per contribution, in the order they were added: 100000
    // and 20000 hundredths become 1000 and 200 crowns.
    EXPECT_EQ(hodnoty(6102), (std::vector<qint32>{1000, 200}));
    // The items for the part paid from profit are created even when that part is 0, so every
    // contribution has its pair.
    EXPECT_EQ(hodnoty(6103), (std::vector<qint32>{0, 0}));
    EXPECT_EQ(hodnoty(6104), (std::vector<qint32>{300}));
    EXPECT_EQ(hodnoty(6105), (std::vector<qint32>{0}));
    const CBoMzdaS* p6102 = polozka(6102);
    // This is the first 6102 item, which comes from `penz`: its `zpusob` lands in `pocjed`, its
    // `cil` in `pocdal`, and its four cost numbers are carried over.
    EXPECT_EQ(p6102->pocjed, 2);
    EXPECT_EQ(p6102->pocdal, 77);
    EXPECT_EQ(p6102->cislo_zdroj, 11u);
    EXPECT_EQ(p6102->cislo_stred, 12);
    EXPECT_EQ(p6102->cislo_cinnost, 13);
    EXPECT_EQ(p6102->cislo_zakazka, 14u);
    EXPECT_EQ(m_mesic.FindPolozka(3, 6102, 0)->hodnota, 888);
}

TEST_F(CBoPracMesPrispevkyTest, AccountingSplitBefore2008PaysTheExcessFromProfit)
{
    naObdobi(CAoObdobi(6, 2007));
    m_zaklady.zakladDo2007 = 100000; // 3000 deductible
    m_danRok.kzivppr = 7000;         // of a yearly 8000
    pridej(prispevkyTestSrazka(kPenz, 0, 0, 0, 0, 200000));
    pridej(prispevkyTestSrazka(kPenz2, 0, 0, 0, 0, 250000));
    pridej(prispevkyTestSrazka(kZiv, 0, 0, 0, 0, 300000));

    m_mesic.PrepareZarazeniPenz(m_vstup);
    m_mesic.PrepareZarazeniZiv(m_vstup);

    // The 3000 are used up in order: the first contribution takes 2000, the second gets the
    // remaining 1000 and its other 1500 go to 6103.
    EXPECT_EQ(hodnoty(6102), (std::vector<qint32>{2000, 1000}));
    EXPECT_EQ(hodnoty(6103), (std::vector<qint32>{0, 1500}));
    // 8000 less the 7000 already used leaves 1000 of the 3000 life insurance deductible, and 2000
    // go to 6105.
    EXPECT_EQ(hodnoty(6104), (std::vector<qint32>{1000}));
    EXPECT_EQ(hodnoty(6105), (std::vector<qint32>{2000}));
}

TEST_F(CBoPracMesPrispevkyTest, BasesFromTheRelationsThatHaveBegun)
{
    CAoPracPomerS pozdejsi(2);
    // Begins after March 2009, so this relation must stay out of the sums for that month.
    pozdejsi.praczac = InitDatum(2009, 5, 1);
    m_mesic.AddPomerMes(&pozdejsi);
    CBoMzdaS zaklad = prispevkyTestPolozka(0, 3015, 10, 20, 30, 40);
    // The two 1000s sit in fields the base must not include. The sum takes the other six: 10 + 20
    // + 30 + 40 + 50 + 60 = 210.
    zaklad.SetCislaNakladu(1000, 50, 60, 1000);
    m_mesic.AddMzdaPomer(1, zaklad);
    m_mesic.AddMzdaPomer(1, prispevkyTestPolozka(0, 3018, 7, 0));
    // Neither this correction nor the item of the relation not yet begun may count; either would
    // add 5000.
    m_mesic.AddMzdaPomer(1, prispevkyTestPolozka(2, 3015, 5000, 0));
    m_mesic.AddMzdaPomer(2, prispevkyTestPolozka(0, 3015, 5000, 0));
    m_zaklady.zakladPomeru = 100; // 100 x the relation number

    EXPECT_EQ(m_mesic.SumaZakladSoc(), 210);
    EXPECT_EQ(m_mesic.SumaZakladDuch(), 7);
    EXPECT_EQ(m_mesic.GetZakladRocni(true, m_vstup), 217);
    EXPECT_EQ(m_mesic.GetZakladPrispevku(1, m_zaklady), 100);

    // In 2008 the employee's 2008 base less the excluded bases of every relation.
    m_mesic.SetObdobi(CAoObdobi(5, 2008));
    m_zaklady.zaklad2008 = 9000;
    m_zaklady.vylouceny = 1000;
    // 9000 - 2 x 1000: the excluded base is deducted for the second relation too, although it has
    // not begun.
    EXPECT_EQ(m_mesic.GetZakladPrispevku(1, m_zaklady), 7000);
    EXPECT_EQ(m_mesic.GetZakladPrispevku09(1, m_zaklady), 0);
    EXPECT_EQ(m_mesic.SumaZakladSoc(), 0);
    // The yearly base for 2008 is the employee's base without the deduction of excluded amounts.
    EXPECT_EQ(m_mesic.GetZakladRocni(true, m_vstup), 9000);
}

} // namespace
