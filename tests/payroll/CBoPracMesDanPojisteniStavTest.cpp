/*
 * Runs one complete pass of a payroll month for March 2009 and checks the insurance and tax items
 * it leaves behind. DanPojStavKroky switches off the steps around the calculation, so the figures
 * come from the month itself and from the inherited tax step. That step reads the period state,
 * which the fixture opens over a temporary data set. The test therefore has to set the period and
 * the wage component first, then build the relation with its earlier months, and then the month.
 * The figures are chosen so that the yearly maximum of the social insurance base cuts the
 * employer's share.
 */
#include "PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/CBoPracMes.h"
#include "payroll/CBoPracMesKroky.h"

#include <gtest/gtest.h>

namespace {

// The steps of a pass owned elsewhere do nothing here; the tax step is left to the interface's
// own default, which reads the period state.
class DanPojStavKroky : public CBoPracMesKroky
{
public:
    // The pass has to run through, so the engine answers 100; H4PocitadloKroku answers 10 to make
    // a month computation stop at once.
    qint32 GetStavStroje() override { return 100; }
    CAoObdobi GetAktualniObdobi() override { return {}; }
    bool IsJenProCteni() override { return {}; }
    void PrepareUcastPomeru(CBoPracMes&) override {}
    void PrepareDnyPomeru(CBoPracMes&, bool) override {}
    qint8 GetStavPomeruObdobi(const CBoPracMes&) override { return {}; }
    void DropPrazdnyRokMinuly() override {}
    void BeginHlaseniZP(const CAoObdobi&) override {}
    void EndHlaseniZP(const CAoObdobi&) override {}
    void StoreMesic(CBoPracMes&, qint32) override {}
    void PrepareNepritomnosti(CBoPracMes&, bool) override {}
    void PrepareMesic(CBoPracMes&, qint32) override {}
    void CreateMesic(CBoPracMes&, qint32) override {}
    void CompleteMesic(CBoPracMes&, qint32) override {}
    void DropSocPolozky(CBoPracMes&, qint32) override {}
    void DropZdrPolozky(CBoPracMes&, qint32) override {}
    void PrepareDanPolozky(CBoPracMes&, bool) override {}
    qint32 GetZdrStatZaklad(CBoPracMes&) override { return {}; }
    qint64 GetZbyvaMinZaklad(CBoPracMes&, qint64) override { return {}; }
    void ComputePolozka3002(CBoPracMes&) override {}
    void ComputePolozka3001(CBoPracMes&) override {}
    void ComputePolozka3000(CBoPracMes&) override {}
    qint64 SumaPolozky3002(const CBoPracMes&) override { return {}; }
    qint64 SumaPolozky3000(const CBoPracMes&) override { return {}; }
    qint64 SumaPolozky3001(const CBoPracMes&) override { return {}; }
    void PrepareZarazeniZiv(CBoPracMes&) override {}
    void PrepareZarazeniPenz(CBoPracMes&) override {}
    void CompletePomery(CBoPracMes&, bool) override {}
    void ComputeZalohy(CBoPracMes&) override {}
    qint64 ComputeSrazkyOsr(CBoPracMes&, qint64, qint64) override { return {}; }
    qint64 ComputeSrazky(CBoPracMes&, qint64, qint64, qint64, qint64, qint64, qint64,
                         qint64) override
    {
        return {};
    }
    // The two reference parameters are left as the caller set them.
    qint32 ComputePomer(CBoPomerMes&, CBoPracMes&, qint32, quint8&, qint32&, qint32) override
    {
        return {};
    }
    void PrepareKrok(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    void CompleteKrok1(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    void CompleteKrok2(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    void CompleteKrok3(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    void ComputeHlaseniZP(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    void ComputePrepocet(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    bool IsUcastSoc(const CBoPomerMes&, const CAoObdobi&) override { return {}; }
    bool IsUcastZdr(const CBoPomerMes&) override { return {}; }
    bool IsMinZP(const CBoPomerMes&, bool) override { return {}; }
    void SetPodilSoc2008(CBoPomerMes&, const CAoObdobi&, qint64, qint64, qint64) override {}
    void SetPodilZdr2008(CBoPomerMes&, const CAoObdobi&, qint64, qint64, qint64) override {}
    void Krok2008(CBoPomerMes&, CBoPracMes&) override {}
    void KrokStary(CBoPomerMes&, CBoPracMes&) override {}
    qint64 GetZdrZaklad2008A(CBoPomerMes&, CBoPracMes&) override { return {}; }
    qint64 GetZdrZaklad2008B(CBoPomerMes&, CBoPracMes&) override { return {}; }
    qint64 GetZdrZakladA(CBoPomerMes&, CBoPracMes&, qint32&, qint64) override { return {}; }
    qint64 GetZdrZakladB(CBoPomerMes&, CBoPracMes&, qint32&, qint64) override { return {}; }
    void UzavriZP(CBoPomerMes&, CBoPracMes&) override {}
    void RozdelNepritomnost(CBoPomerMes&, CBoNeprS&, bool, CBoPracMes&) override {}
    void SetPodilSoc(CBoPomerMes&, quint16, qint32) override {}
    void SetPodilDuch(CBoPomerMes&, quint16, qint32) override {}
    void SetPodilZdr(CBoPomerMes&, quint16, qint32) override {}
    void ComputeKrokPojisteni(CBoPomerMes&, KrokPojisteni, const CAoObdobi&, CBoPracMes&) override
    {
    }
    qint64 SumMesRadky(const CBoPomerMes&, int, int, int, int) override { return {}; }
    bool IsUcastNavaz(const CAoPracPomerS&, const CAoObdobi&) override { return {}; }
    bool IsUcastNavaz2(const CAoPracPomerS&, const CAoObdobi&) override { return {}; }
};

// Adds nothing to the base; it gives the test its own suite name over the data set and period
// state that PeriodStateTest opens.
class DanPojisteniStavTest : public PeriodStateTest
{
};

} // namespace

TEST_F(DanPojisteniStavTest, PassEndsWithTheTaxStepOverThePeriodState)
{
    // The fifth and sixth arguments, 3 and 2009, name the same month as the CBoPracMes built
    // below; the two have to agree.
    m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 3, 2009, 0, 0, 0, 0, 0, 0);
    CAoPopisSlozka mzda;
    // The expected figures need the wage to count towards the tax, the social and the health base;
    // the month test in CelyMesicTest gives its wage the same three bits.
    mzda.danzapocet = 0x01 | 0x08 | 0x10;
    GetSlozkyStav().SetPopis(1000, mzda);

    // The relation is declared before the month because the month is handed its address; it has to
    // outlive the month.
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2008, 1, 1);
    // January and February used 1 130 000 Kč of the 2009 maximum of 1 130 640 Kč.
    for (quint8 m : {quint8(1), quint8(2)}) {
        // The yearly maximum is used up through these rows of earlier months: 1 130 640 - 2 x 565
        // 000 = 640 remain for March.
        CAoPomerMesS radek;
        radek.mesic = MakeObdobiKod(m, 2009);
        radek.spoj_odvodzakl = 565000;
        pomer.AddMesRadek(radek);
    }
    CBoPracMes mesic(CAoObdobi(3, 2009));
    mesic.AddPomerMes(&pomer);
    CAoPojPPInfo info;
    info.cisloPp = 1;
    info.kod1 = 1;
    info.kod2 = 1;
    info.kod3 = 1;
    // The participation steps are stubbed and fill nothing in, so the relation is entered for
    // social and health insurance by hand. FindPomer needs the relation to be in the month
    // already.
    mesic.m_ucastSoc.push_back({info, mesic.FindPomer(1)});
    mesic.m_ucastZdr.push_back({info, mesic.FindPomer(1)});
    // The wage is the first argument, 20 000, and the component code 1000 the last but one; the
    // code has to match the one given to SetPopis above.
    mesic.FindPomer(1)->AddPolozka(
        CBoMzdaS(20000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 0));

    DanPojStavKroky kroky;
    CBoPozadavekPruchodu pozadavek;
    mesic.ComputePruchod(kroky, pozadavek);

    // 640 Kč left under the maximum: 25 % = 160.00; health 1 800.00; 20 000 + 160 + 1 800 =
    // 21 960 -> 22 000, 15 % = 3 300.
    const CBoMzdaS* p3005 = mesic.FindPolozka(0, 3005, 0);
    // Stops the test when the item is missing, since the next lines read through the pointer.
    ASSERT_NE(p3005, nullptr);
    // The base is the 640 left under the maximum, not the wage of 20 000.
    EXPECT_EQ(p3005->pocjed, 640);
    // The amount is held in hundredths of a crown: 640 x 25 % = 160.00, stored as 16000.
    EXPECT_EQ(p3005->sazba, 16000);
    const CBoMzdaS* p3008 = mesic.FindPolozka(0, 3008, 0);
    ASSERT_NE(p3008, nullptr);
    // Shows that the reduced share reaches the tax. With the full share of 5 000 the base would be
    // 26 800 and the tax 4 020, as in the uncapped month of CelyMesicTest.
    EXPECT_EQ(p3008->hodnota, 3300);
}
