// The employee month computed by the engine over a data set: the deductions and the amount to
// pay out come from the month's net wage.

#include "../DefiniceSlozky.h"
#include "../PayrollTestSupport.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/rules/CBoPreteceniPolozky.h"

namespace {

CBoMzdaS srazkyKrokyPolozka(quint16 kod, quint8 cislo, qint32 hodnota, qint32 sazba = 0,
                            quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod, cislo);
}

const char* const kSrazkyKrokyFixture[] = {
    "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
    "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
    " VALUES (1, 7, 'novak', 1)",
    "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
    "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
    "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
    "(1, 1, 2008, 1, 2008, 3, 2009, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
    "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
    "proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, NULL, NULL, NULL, 0, 0, 0, 0)",
};

class MzdyStrojKrokySrazkyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* statement : kSrazkyKrokyFixture)
            sql(QString::fromUtf8(statement));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        // The wage is a monthly wage, insured and taxable income (tax bit 0x40), so it counts in
        // the income base of the court-ordered deductions.
        DefinujSlozku(1000, Vypocet::KCS_MES, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2009));
    }
    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            stroj().ResetPracovnik();
        PeriodStateTest::TearDown();
    }
    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }

    // A new employee in March 2009 with one relation holding the wage items, and the
    // deductions.
    CBoMzdyStroj& zalozit(const std::vector<CBoMzdaS>& mzdy, const std::vector<CBoSrazkaS>& srazky)
    {
        CBoMzdyStroj& s = stroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        for (const CBoMzdaS& mzda : mzdy)
            s.m_mesic.FindPomer(1)->AddPolozka(mzda);
        for (const CBoSrazkaS& srazka : srazky)
            s.m_mesic.AddSrazka(srazka);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        return s;
    }
    // The employee above earning a monthly wage of `mzda` crowns for the full working time,
    // computed by the engine.
    CBoPracMes& spocti(qint32 mzda, const std::vector<CBoSrazkaS>& srazky)
    {
        CBoMzdyStroj& s = zalozit({srazkyKrokyPolozka(1000, 1, 0, mzda * 100),
                                   srazkyKrokyPolozka(6000, 1, 480, 480, 0x0200)},
                                  srazky);
        EXPECT_EQ(s.PrepocitatMesic(s.m_mesic), 0);
        return s.m_mesic;
    }
    static void metoda(quint16 kod, quint8 vypocet)
    {
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(kod, popis);
        popis.vypocet = vypocet;
        katalog.SetPopis(kod, popis);
    }
    static qint32 hodnota(const CBoPracMes& mesic, quint16 kod)
    {
        for (const CBoSrazkaS& srazka : kod < 5000 ? mesic.m_zalohy : mesic.m_srazky)
            if (srazka.kod == kod && srazka.odkud == 0)
                return srazka.hodnota;
        ADD_FAILURE() << "no item " << kod;
        return -1;
    }
};

} // namespace

TEST_F(MzdyStrojKrokySrazkyTest, AnOrdinaryDeductionAndThePayOutComeFromTheNetWage)
{
    metoda(5010, Vypocet::SRAZKY_KC);
    // A pay-out item left from an earlier computation is rewritten, not doubled.
    CBoPracMes& mesic = spocti(20000, {CBoSrazkaS(srazkyKrokyPolozka(5010, 1, 0, 700)),
                                       CBoSrazkaS(srazkyKrokyPolozka(5099, 0, 123))});
    // 20 000 in March 2009: social 1 300, health 900, advance tax 4 020 of the super-gross
    // 26 800 less the relief 2 070 = 1 950. Net 20 000 - 1 300 - 900 - 1 950 = 15 850 (the
    // month's result too); the deduction takes its 700 and 15 850 - 700 = 15 150 is paid out.
    qint64 cista = 0;
    EXPECT_EQ(mesic.GetMesicSoucty(0, nullptr, &cista, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, false),
              15850);
    EXPECT_EQ(cista, 15850);
    EXPECT_EQ(hodnota(mesic, 5010), 700);
    EXPECT_EQ(hodnota(mesic, 5099), 15150);
    const CBoSrazkaS* vyplata = mesic.FindSrazkaPodleKodu(0, 5099, 0);
    ASSERT_NE(vyplata, nullptr);
    EXPECT_EQ(vyplata->pocjed, 15850);
    EXPECT_EQ(mesic.m_srazky.size(), 2u);

    // A deduction above the net without the partial flag takes nothing; all is paid out.
    mesic.FindSrazkaPodleKodu(0, 5010, 1)->sazba = 20000;
    ASSERT_EQ(stroj().PrepocitatMesic(mesic), 0);
    EXPECT_EQ(hodnota(mesic, 5010), 0);
    EXPECT_EQ(hodnota(mesic, 5099), 15850);
}

TEST_F(MzdyStrojKrokySrazkyTest, ACourtOrderedClaimIsSeizedBeforeTheOtherDeductions)
{
    metoda(5010, Vypocet::SRAZKY_KC);
    metoda(5030, Vypocet::SRAZKY_SRAZKAOSR);
    // An ordinary claim (kind 6) of 10 000 crowns a month.
    CBoSrazkaS exekuce(srazkyKrokyPolozka(5030, 1, 0, 0, 0x0006));
    exekuce.pocjed = 10000;
    CBoPracMes& mesic = spocti(20000, {exekuce, CBoSrazkaS(srazkyKrokyPolozka(5010, 1, 0, 700))});
    // Net 15 850 as above. March 2009: S = 3 126 + 3 804 = 6 930; protected 2/3 S = 4 620;
    // seizable 15 850 - 4 620 = 11 230; a third of the part up to S is 6 930 / 3 = 2 310 and
    // above S 11 230 - 6 930 = 4 300 goes whole: 6 610 seized. 15 850 - 6 610 - 700 = 8 540 is
    // paid out.
    EXPECT_EQ(hodnota(mesic, 5030), 6610);
    EXPECT_EQ(hodnota(mesic, 5010), 700);
    EXPECT_EQ(hodnota(mesic, 5099), 8540);

    // Computed again the claim is divided afresh, not added to what the first pass seized.
    ASSERT_EQ(stroj().PrepocitatMesic(mesic), 0);
    EXPECT_EQ(hodnota(mesic, 5030), 6610);
    EXPECT_EQ(hodnota(mesic, 5099), 8540);
}

// December 2007 paid out on the 12th of January 2008 is seized by the January rules: the
// housing costs rose from 2 659 to 3 155, so S = 3 126 + 3 155 = 6 281 (not 5 785). Of a net
// 15 000: protected 2/3 S = 4 187,33, up 4 188; seizable 10 812; a third of S 2 093 and the part
// above S 10 812 - 6 281 = 4 531 wholly: 6 624 (the December rules would seize 1 928 + 5 358 =
// 7 286).
TEST_F(MzdyStrojKrokySrazkyTest, AMonthBefore2009IsSeizedByTheRulesOfItsPayOutMonth)
{
    metoda(5030, Vypocet::SRAZKY_SRAZKAOSR);
    const CAoObdobi prosinec(12, 2007);
    CAoStavMes::Hodnoty hodnoty;
    hodnoty.vyuct = InitDatum(2008, 1, 12);
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(false, GetObdobiKod(prosinec), hodnoty);
    CBoPracMes mesic(prosinec);
    CBoSrazkaS exekuce(srazkyKrokyPolozka(5030, 1, 0, 0, 0x0006));
    exekuce.pocjed = 10000;
    mesic.AddSrazka(exekuce);
    CBoMzdyStrojKroky kroky(stroj());
    EXPECT_EQ(kroky.ComputeSrazkyOsr(mesic, 15000, 15000), 15000 - 6624);
    EXPECT_EQ(mesic.FindSrazkaPodleKodu(0, 5030, 1)->hodnota, 6624);

    // Paid out within December the month keeps its own rules.
    hodnoty.vyuct = InitDatum(2007, 12, 20);
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(false, GetObdobiKod(prosinec), hodnoty);
    EXPECT_EQ(kroky.ComputeSrazkyOsr(mesic, 15000, 15000), 15000 - 7286);
}

TEST_F(MzdyStrojKrokySrazkyTest, RegularAdvancesFollowTheAdvancePayDateOfTheCurrentPeriod)
{
    // Without a pay date the regular advance takes its rate; once the advances are paid out
    // it keeps what it holds.
    for (const bool vyplaceny : {false, true}) {
        SCOPED_TRACE(vyplaceny);
        sql(vyplaceny ? QStringLiteral("UPDATE STAV_MES SET vypzal='2009-03-20' WHERE mesic=903")
                      : QStringLiteral("UPDATE STAV_MES SET vypzal=NULL WHERE mesic=903"));
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoSrazkaS zaloha(srazkyKrokyPolozka(4000, 1, 0, 300000));
        zaloha.pocjed = 1000;
        CBoPracMes& mesic = spocti(20000, {zaloha});
        const CBoSrazkaS* vysledna = nullptr;
        for (const CBoSrazkaS& z : mesic.m_zalohy)
            if (z.kod == 4000)
                vysledna = &z;
        ASSERT_NE(vysledna, nullptr);
        EXPECT_EQ(vysledna->pocjed, vyplaceny ? 1000 : 300000);
        stroj().ResetPracovnik();
    }
}

// A deduction that asks for more than the net leaves is not dropped in silence: the month
// records what it asked for and what it took, and the engine words it with the employee's name.
TEST_F(MzdyStrojKrokySrazkyTest, ADeductionAboveWhatIsLeftIsToldWithTheEmployeeAndTheDeduction)
{
    metoda(5010, Vypocet::SRAZKY_KC);
    metoda(5011, Vypocet::SRAZKY_KC);
    metoda(5012, Vypocet::SRAZKY_KCZBYVAUROK);
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    katalog.SetText(5010, QStringLiteral("S1"), QStringLiteral("Nájem bytu"), QString(), QChar());
    katalog.SetText(5011, QStringLiteral("S2"), QStringLiteral("Spoření"), QString(), QChar());
    CBoSrazkaS splatka(srazkyKrokyPolozka(5012, 1, 0, 500));
    splatka.pocjed = 3000;
    CBoPracMes& mesic =
        spocti(20000, {CBoSrazkaS(srazkyKrokyPolozka(5010, 1, 0, 20000)),
                       CBoSrazkaS(srazkyKrokyPolozka(5011, 1, 0, 20000, 0x0002)), splatka});
    // Net 15 850 as in the first test. 5010 asks 20 000 and may not be cut: it takes nothing.
    // 5011 may be cut: it takes the 15 850 left. The loan instalment of 5012 (500 of a
    // balance of 3 000) is taken whole even with nothing left, and is no shortfall.
    EXPECT_EQ(hodnota(mesic, 5010), 0);
    EXPECT_EQ(hodnota(mesic, 5011), 15850);
    EXPECT_EQ(hodnota(mesic, 5012), 500);
    EXPECT_EQ(hodnota(mesic, 5099), 0);
    const auto& nesrazene = mesic.GetNesrazeneSrazky();
    ASSERT_EQ(nesrazene.size(), 2u);
    EXPECT_EQ(nesrazene[0].kod, 5010);
    EXPECT_EQ(nesrazene[0].pozadovano, 20000);
    EXPECT_EQ(nesrazene[0].srazeno, 0);
    EXPECT_EQ(nesrazene[0].zbyvalo, 15850);
    EXPECT_EQ(nesrazene[1].kod, 5011);
    EXPECT_EQ(nesrazene[1].srazeno, 15850);

    stroj().m_pracovnik.jmeno = QStringLiteral("Eva");
    EXPECT_EQ(stroj().FormatNesrazeneSrazky(mesic),
              (QStringList{QStringLiteral("Nováková Eva, srážka 5010 Nájem bytu nebyla sražena: "
                                          "požaduje 20 000 Kč a k výplatě zbývá jen 15 850 Kč"),
                           QStringLiteral("Nováková Eva, srážka 5011 Spoření byla sražena jen "
                                          "částkou 15 850 Kč z požadovaných 20 000 Kč")}));

    // Computed again with amounts that fit, the month has nothing to tell.
    mesic.FindSrazkaPodleKodu(0, 5010, 1)->sazba = 700;
    mesic.FindSrazkaPodleKodu(0, 5011, 1)->sazba = 300;
    ASSERT_EQ(stroj().PrepocitatMesic(mesic), 0);
    EXPECT_EQ(hodnota(mesic, 5011), 300);
    EXPECT_TRUE(mesic.GetNesrazeneSrazky().empty());
    EXPECT_TRUE(stroj().FormatNesrazeneSrazky(mesic).isEmpty());
}

// An hourly wage whose amount no item can hold stops the computation with the item named,
// not with the program's bare exception.
TEST_F(MzdyStrojKrokySrazkyTest, AWageBeyondWhatAnItemHoldsNamesTheItem)
{
    metoda(1010, Vypocet::KCS_HOD);
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
        1010, QStringLiteral("H"), QStringLiteral("Hodinová mzda"), QString(), QChar());
    // 2 000 000 000 hundredths an hour for 100 000 hours (6 000 000 minutes) is 2e14
    // hundredths, 2e12 crowns: far beyond the 32 bits of an item.
    CBoMzdaS hodinova = srazkyKrokyPolozka(1010, 1, 0, 2000000000);
    hodinova.pocjed = 6000000;
    CBoMzdyStroj& s = zalozit({hodinova}, {});
    try {
        s.PrepocitatMesic(s.m_mesic);
        FAIL() << "the amount was taken";
    } catch (const CBoPreteceniPolozky& chyba) {
        EXPECT_EQ(chyba.GetKod(), 1010);
        EXPECT_EQ(chyba.GetCisloPomeru(), 1);
        EXPECT_EQ(QString::fromUtf8(chyba.what()),
                  QStringLiteral("částka položky 1010 Hodinová mzda v pracovním poměru 1 "
                                 "přesahuje rozsah výpočtu"));
        EXPECT_EQ(FormatChybaVypoctu(chyba, QStringLiteral("Nováková Eva")),
                  QStringLiteral("Nováková Eva, částka položky 1010 Hodinová mzda v pracovním "
                                 "poměru 1 přesahuje rozsah výpočtu"));
    }
}
