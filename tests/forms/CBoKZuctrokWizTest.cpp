// The annual settlement controller on the firm "Pila" of January 2010 with Jana Nováková's own
// income record of 2009 (ZuctRokFixture.h works the record's settlement out by hand: tax
// 60 300, credits 24 840 and 10 680, advances after the monthly credits 26 780, overpayment
// 2 000).

#include "forms/CBoKZuctrokWiz.h"

#include "ZuctRokFixture.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using W = CBoKZuctrokWiz;

class ZuctrokWizTest : public ZuctRokTest
{
protected:
    // The child of the fixture's relief entry (family record number 1).
    void SetUp() override
    {
        ZuctRokTest::SetUp();
        CAoRodinaS dite;
        dite.pomer = CAoRodinaS::kDite;
        dite.prijmeni_nazev = QStringLiteral("Nováková");
        dite.jmeno = QStringLiteral("Eva");
        dite.datum_narozeni = COleDateTime(2005, 6, 1, 0, 0, 0);
        ASSERT_EQ(stroj().AddRodina(dite)->cislo_prisl, 1);
    }

    void nacist(quint16 rok)
    {
        w.Load(stroj(), stroj().FindDanRokPos(rok));
        w.SetZpravy(&zpravy);
        w.AfterLoad();
    }

    // The child's entry of the settlement's own record (payer 120), if any.
    const CAoProhlaseniPolozka* oprava()
    {
        CAoDanRok* r = stroj().GetDanRokPlatce(2009, CAoDanRok::kPlatceZuctovani);
        return r ? r->FindPolozkaKod2(W::kKodDite, 1) : nullptr;
    }

    // The clerk ticks the pension check box.
    void duchod(bool ano)
    {
        CAoKontrolaPrvek prvek(3117);
        prvek.m_nIndex = ano ? 1 : 0;
        w.OnDuchod(CAoKontrolaData::kSmerSave, prvek, 80, KontrolaPole(&w.m_bDuchod));
    }

    W w{nullptr, 0, ParamKontextu(casovyStav)};
    SrazkaZpravy zpravy;
};

// The rows and the computation of the prepared employee: her own record in payer row 0 with
// the partial base 300 000 + 102 000 premiums; the child in the first child row with the open
// folder and the second row offering a new one; the credits, the advances and the overpayment
// of 2 000 with the plus picture.
TEST_F(ZuctrokWizTest, TheSettlementOf2009ComputesCreditsAndTheRefund)
{
    rok2009();
    nacist(2009);
    EXPECT_EQ(w.m_nRok, 2009);
    EXPECT_EQ(w.m_adZaklad[0], 402000.0);
    EXPECT_EQ(w.m_ahPlatce[1], W::kBmpNovy);
    EXPECT_EQ(w.m_ahPlatce[2], 0);
    EXPECT_EQ(w.m_anPocet[W::kSeznamDeti], 1);
    EXPECT_EQ(w.m_astrJmeno[0], QStringLiteral("Eva Nováková"));
    EXPECT_EQ(w.m_ahUleva[0], W::kBmpOtevrit);
    EXPECT_EQ(w.m_ahUleva[1], W::kBmpNovy);
    EXPECT_EQ(w.m_ahUleva[2], 0);
    EXPECT_EQ(w.m_ahUleva[W::kSlotHypoteka], W::kBmpNovy);

    const auto& c = w.m_anVypocet;
    EXPECT_EQ(c[W::kZakladDane], 402000);
    EXPECT_EQ(c[W::kDan], 60300);
    EXPECT_EQ(c[W::kSlevaPoplatnik], 24840);
    EXPECT_EQ(c[W::kZvyhodneniDeti], 10680); // 12 x 890
    EXPECT_EQ(c[W::kDanPoSleveDeti], 24780); // 60 300 - 24 840 - 10 680
    EXPECT_EQ(c[W::kBonus], 0);
    EXPECT_EQ(c[W::kZalohyPoSleveDeti], 26780);
    EXPECT_EQ(w.m_nZobrPoplatnik, 24840);
    EXPECT_EQ(w.m_nZobrDeti, 10680);
    EXPECT_EQ(w.GetRozdil(), -2000);
    EXPECT_EQ(w.m_nRozdil, 2000);
    EXPECT_EQ(w.m_hZnamenko, W::kBmpPlus);
    EXPECT_EQ(w.m_anRozsah[W::kSeznamDeti], 2);
    // January 2010 is the settlement period of 2009; nothing to delete yet.
    EXPECT_TRUE(w.IsZuctovaniMozne());
}

// From 2008 the waiver is stored as a pension of one crown: no basic credit, so the tax after
// the child credit is 60 300 - 10 680 = 49 620 against advances of 26 780, an underpayment of
// 22 840 with the minus picture. Unticked, the pension goes back to 0 and the refund to 2 000.
TEST_F(ZuctrokWizTest, TheWaiverOfTheBasicCreditIsStoredAsOneCrownOfPension)
{
    rok2009();
    nacist(2009);
    w.m_bBezSlevy = 1;
    w.AfterLoad();
    EXPECT_EQ(stroj().GetDanRok(2009)->duchod, 1);
    EXPECT_EQ(w.m_anVypocet[W::kSlevaPoplatnik], 0);
    EXPECT_EQ(w.m_nZobrPoplatnik, 0);
    EXPECT_EQ(w.GetRozdil(), 22840);
    EXPECT_EQ(w.m_hZnamenko, W::kBmpMinus);

    w.m_bBezSlevy = 0;
    w.AfterLoad();
    EXPECT_EQ(stroj().GetDanRok(2009)->duchod, 0);
    EXPECT_EQ(w.GetRozdil(), -2000);
}

// Before 2008 a ticked pension check box proposes a pension that takes the basic amount away
// (38 041 from 2006, 38 040 up to 2005); a real pension of 30 000 gives it back: the credit
// 7 200 in 2006, the allowance 38 040 - 30 000 = 8 040 in 2004. The year's own record takes
// the pension; the record of the settlement year in progress (2009) keeps its own.
TEST_F(ZuctrokWizTest, APensionTakesTheBasicAmountAwayUntilTheRealOneIsEntered)
{
    rok2009();
    struct Pripad
    {
        quint16 rok;
        qint32 navrh;
        W::Vypocet zakladni;
        qint32 poDuchodu;
    };
    for (const Pripad& p : {Pripad{2006, 38041, W::kSlevaPoplatnik, 7200},
                            Pripad{2004, 38040, W::kNezdanPoplatnik, 8040}}) {
        SCOPED_TRACE(p.rok);
        stroj().AddDanRokVlastni(p.rok, true);
        stroj().GetDanRok(p.rok)->zal_prijem = 200000;
        nacist(p.rok);
        duchod(true);
        EXPECT_EQ(w.m_nDuchod, p.navrh);
        w.AfterLoad();
        EXPECT_EQ(stroj().GetDanRok(p.rok)->duchod, p.navrh);
        EXPECT_EQ(w.m_anVypocet[p.zakladni], 0);
        EXPECT_EQ(w.m_nPoDuchodu, 0);

        w.m_nDuchod = 30000;
        w.AfterLoad();
        EXPECT_EQ(w.m_anVypocet[p.zakladni], p.poDuchodu);
        EXPECT_EQ(w.m_nPoDuchodu, p.poDuchodu);
        EXPECT_EQ(stroj().GetDanRok(2009)->duchod, 0);
    }
}

// The basic credit the sheet shows is the one its computation counts: 2 070 x 12 = 24 840 in
// 2010, but in 2011 alone 1 970 x 12 = 23 640 (income tax act 586/1992 s. 35ba (1) a) as the
// act of 2010 lowered it for that year).
TEST_F(ZuctrokWizTest, TheShownBasicCreditIsTheComputedOneOfItsYear)
{
    rok2009();
    for (const auto& [rok, sleva] : {std::pair<quint16, qint32>{2010, 24840}, {2011, 23640}}) {
        SCOPED_TRACE(rok);
        stroj().AddDanRokVlastni(rok, true);
        stroj().GetDanRok(rok)->zal_prijem = 200000;
        nacist(rok);
        EXPECT_EQ(w.m_anVypocet[W::kSlevaPoplatnik], sleva);
        EXPECT_EQ(w.m_nPoDuchodu, sleva);
    }
}

// A negative amount stops the confirmation with its message.
TEST_F(ZuctrokWizTest, ANegativeGiftIsRefused)
{
    rok2009();
    nacist(2009);
    EXPECT_EQ(w.Validate(1), 0);
    w.m_nDar = -1;
    EXPECT_EQ(w.Validate(1), 15089);
    w.m_nDar = 0;
    w.m_nOdbory = -5;
    EXPECT_EQ(w.Validate(1), 15129);
}

// Four other payers with the first row scrolled by one: rows 1 to 3 show the second to the
// fourth payer, each with the open folder, and the list's range is 0 to the count.
TEST_F(ZuctrokWizTest, TheOtherPayersScrollThroughThreeRows)
{
    rok2009();
    for (const char* nazev : {"Alfa", "Beta", "Gama", "Delta"}) {
        CAoDanRok platce = CAoDanRok::CreateRok(2009, 0, false);
        platce.platce = QString::fromUtf8(nazev);
        stroj().InsertDanRok(platce);
    }
    w.m_anPosun[W::kSeznamPlatci] = 1;
    nacist(2009);
    EXPECT_EQ(w.m_anPocet[W::kSeznamPlatci], 4);
    EXPECT_EQ(w.m_anRozsah[W::kSeznamPlatci], 5);
    EXPECT_EQ(w.m_astrPlatce[1], QStringLiteral("Beta"));
    EXPECT_EQ(w.m_astrPlatce[2], QStringLiteral("Gama"));
    EXPECT_EQ(w.m_astrPlatce[3], QStringLiteral("Delta"));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(w.m_ahPlatce[i], W::kBmpOtevrit) << i;
}

// A child's months corrected for the settlement live in the settlement's own record: half a
// year halves the child credit (6 x 890 = 5 340); confirming the months the incomes give, or
// choosing the incomes, removes the correction; a correction with no month leaves the child
// without the credit.
TEST_F(ZuctrokWizTest, AChildsCorrectionIsHeldForTheSettlementAlone)
{
    rok2009();
    nacist(2009);
    const qint32 pololeti = 0x555; // value 1 in January to June
    const auto dite = [this] { return w.m_apUleva[W::kSlotDeti]; };
    ASSERT_NE(dite(), nullptr);
    EXPECT_EQ(w.GetMaskaPlatce(dite()), kCelyRok1);

    ASSERT_EQ(w.UlozitUlevu(dite(), W::kKodDite, 1, pololeti, 1), 0);
    ASSERT_NE(oprava(), nullptr);
    EXPECT_EQ(oprava()->obdobi, pololeti);
    w.AfterLoad();
    EXPECT_TRUE(w.IsUlevaZuctovani(dite()));
    EXPECT_EQ(w.m_anMesiceUlevy[W::kSlotDeti], pololeti);
    EXPECT_EQ(w.m_anVypocet[W::kZvyhodneniDeti], 5340);
    // The own record keeps the months of the incomes.
    EXPECT_EQ(stroj().GetDanRok(2009)->FindPolozkaKod2(W::kKodDite, 1)->obdobi, kCelyRok1);

    ASSERT_EQ(w.UlozitUlevu(dite(), W::kKodDite, 1, kCelyRok1, 1), 0);
    EXPECT_EQ(oprava(), nullptr);
    w.AfterLoad();
    EXPECT_EQ(w.m_anVypocet[W::kZvyhodneniDeti], 10680);

    ASSERT_EQ(w.UlozitUlevu(dite(), W::kKodDite, 1, pololeti, 1), 0);
    w.AfterLoad();
    ASSERT_EQ(w.UlozitUlevu(dite(), W::kKodDite, 1, pololeti, 0), 0);
    EXPECT_EQ(oprava(), nullptr);

    w.AfterLoad();
    ASSERT_EQ(w.UlozitUlevu(dite(), W::kKodDite, 1, 0, 1), 0);
    ASSERT_NE(oprava(), nullptr);
    EXPECT_EQ(oprava()->obdobi, 0);
    w.AfterLoad();
    EXPECT_EQ(w.m_anVypocet[W::kZvyhodneniDeti], 0);
}

// A new spouse confirmed with no month stores nothing; with months the spouse's entry goes
// into the own record and the spouse list grows.
TEST_F(ZuctrokWizTest, ANewSpouseNeedsAMonth)
{
    rok2009();
    CAoRodinaS manzel;
    manzel.pomer = CAoRodinaS::kManzel;
    manzel.prijmeni_nazev = QStringLiteral("Novák");
    manzel.jmeno = QStringLiteral("Petr");
    const qint16 cislo = qint16(stroj().AddRodina(manzel)->cislo_prisl);
    nacist(2009);
    EXPECT_EQ(w.UlozitUlevu(nullptr, W::kKodManzel, cislo, 0, 1), 0);
    EXPECT_EQ(stroj().GetDanRok(2009)->FindPolozkaKod2(W::kKodManzel, cislo), nullptr);
    EXPECT_EQ(w.UlozitUlevu(nullptr, W::kKodManzel, cislo, kCelyRok1, 1), 0);
    ASSERT_NE(stroj().GetDanRok(2009)->FindPolozkaKod2(W::kKodManzel, cislo), nullptr);
    w.AfterLoad();
    EXPECT_EQ(w.m_anPocet[W::kSeznamManzele], 1);
    EXPECT_EQ(w.m_astrJmeno[3], QStringLiteral("Petr Novák"));
}

} // namespace

// Handed the form context of the firm's period state while the program holds another one,
// without a firm or a period, the sheet names the context's firm as the payer of the
// employee's own record, and January 2010 of the context is the month the settlement of 2009
// can be made in.
TEST_F(ZuctrokWizTest, TheSheetWorksInTheContextItIsHanded)
{
    rok2009();
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    w.SetKontext(CBoFormKontext(casovyStav));
    nacist(2009);
    EXPECT_EQ(w.m_astrPlatce[0], QStringLiteral("Pila"));
    EXPECT_EQ(w.m_anVypocet[W::kDan], 60300);
    EXPECT_TRUE(w.IsZuctovaniMozne());
}
