#include "forms/CBoKHypotekaWiz.h"

#include "ProhlaseniFixture.h"
#include "common/CAoDanRok.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/MesicniPriznaky.h"
#include "forms/CAoKontrolaPrvek.h"
#include "platform/COleDateTimeInline.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

// The loans of the April 2010 employee of ProhlaseniTest.
class HypotekaTest : public ProhlaseniTest
{
protected:
    const CAoRodinaS* rodina(quint16 cislo) { return &*stroj().FindPolozkaId(cislo); }
    int pocetRodiny() { return int(stroj().m_rodina.size()); }

    // A new loan of the declaration in April 2010, filled as a clerk fills the dialog.
    static void vyplnit(CBoKHypotekaWiz& w, const QString& smlouva)
    {
        w.InitProhlaseni(nullptr, nullptr, nullptr, CAoObdobi(4, 2010));
        w.AfterLoad();
        w.m_strSmlouva = smlouva;
        w.m_strBanka = QStringLiteral("Stavební spořitelna");
        w.m_strAdresa = QStringLiteral("Polní 12, Brno");
        w.m_dRocne = 60000.0;
        w.m_nMesicu = 12;
        w.m_bUplatnit = 1;
        w.m_konec = COleDateTime(2010, 12, 1, 0, 0, 0);
    }

    static bool maVysledek(const CBoKHypotekaWiz& w, int kod)
    {
        for (const auto& v : w.GetAllResults())
            if (v.kod == kod)
                return true;
        return false;
    }
};

// The contract number is kept as its last ten characters with the rest before them; a short
// number leaves the leading part empty, also when a longer one was stored before. Read back
// it is one text again.
TEST_F(HypotekaTest, ContractNumberIsSplitIntoItsLastTenCharactersAndTheRest)
{
    CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
    vyplnit(w, QStringLiteral("ABCD0123456789"));
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    ASSERT_NE(w.GetCislo(), 0);
    const CAoRodinaS* zaznam = rodina(w.GetCislo());
    EXPECT_EQ(zaznam->pomer, CAoRodinaS::kVeritel);
    EXPECT_EQ(zaznam->titul_za, QStringLiteral("ABCD"));
    EXPECT_EQ(zaznam->rodcislo_ico, QStringLiteral("0123456789"));
    EXPECT_EQ(zaznam->jmeno, QStringLiteral("Stavební spořitelna"));
    EXPECT_EQ(zaznam->titul_pred, QStringLiteral("Polní 12, Brno"));
    EXPECT_EQ(zaznam->nema_rodcis, 1);
    EXPECT_EQ(zaznam->datum_narozeni, COleDateTime(1970, 1, 1, 0, 0, 0));
    EXPECT_EQ(zaznam->sniz_dan.rok, 2010);
    EXPECT_EQ(zaznam->sniz_dan.mesic, 12);

    CBoKHypotekaWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.InitProhlaseni(nullptr, nullptr, zaznam, CAoObdobi(4, 2010));
    EXPECT_EQ(znovu.m_strSmlouva, QStringLiteral("ABCD0123456789"));
    EXPECT_EQ(znovu.m_konec, COleDateTime(2010, 12, 1, 0, 0, 0));
    znovu.m_nMesicu = 12;
    znovu.m_strSmlouva = QStringLiteral("98765");
    ASSERT_EQ(znovu.Validate(0), 0);
    ASSERT_EQ(znovu.Save(0), 0);
    EXPECT_EQ(znovu.GetCislo(), w.GetCislo()) << "the record is changed, not added";
    EXPECT_EQ(pocetRodiny(), 1);
    EXPECT_EQ(rodina(w.GetCislo())->rodcislo_ico, QStringLiteral("98765"));
    EXPECT_TRUE(rodina(w.GetCislo())->titul_za.isEmpty());
}

// A new loan starts in annual mode with one participant, no months and no claim; turning
// annual mode off and on again brings the participants back to one.
TEST_F(HypotekaTest, NewLoanStartsInAnnualModeWithOneParticipant)
{
    CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitProhlaseni(nullptr, nullptr, nullptr, CAoObdobi(4, 2010));
    w.AfterLoad();
    EXPECT_EQ(w.m_bRocne, 1);
    EXPECT_EQ(w.m_nUcastniku, 1);
    EXPECT_EQ(w.m_nMesicu, 0);
    EXPECT_EQ(w.m_bUplatnit, 0);
    EXPECT_EQ(w.m_nMaska, 0);
    EXPECT_EQ(w.GetCislo(), 0);

    const auto prepnout = [&w](bool zapnuto) {
        CAoKontrolaPrvek prvek(8046);
        prvek.m_nIndex = zapnuto ? 1 : 0;
        w.OnRocne(CAoKontrolaData::kSmerSave, prvek, 80, KontrolaPole(&w.m_bRocne));
    };
    w.m_nUcastniku = 3;
    prepnout(false);
    EXPECT_EQ(w.m_nUcastniku, 3);
    EXPECT_EQ(w.GetPocetUcastniku(), 0) << "a monthly amount has no participants";
    prepnout(true);
    EXPECT_EQ(w.m_nUcastniku, 1);
}

// The monthly deduction in annual mode: 120000.00 over 12 months and 2 participants is
// 120000 / 12 / 2 = 5000 a month, below the limit 25000 / 2 = 12500 of 2005; from 2006 the
// monthly limit is 0.
TEST_F(HypotekaTest, AnnualModeComputesTheMonthlyDeductionByTheYearsLimit)
{
    struct Pripad
    {
        quint16 rok;
        double mesicne;
    };
    for (const Pripad p : {Pripad{2005, 5000.0}, Pripad{2010, 0.0}}) {
        SCOPED_TRACE(p.rok);
        CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitProhlaseni(nullptr, nullptr, nullptr, CAoObdobi(4, p.rok));
        w.m_dRocne = 120000.0;
        w.m_nMesicu = 12;
        w.m_nUcastniku = 2;
        w.AfterLoad();
        EXPECT_EQ(w.m_dMesicne, p.mesicne);
        EXPECT_EQ(w.GetCastka(), 12000000) << "annual mode gives the annual interest";
        EXPECT_EQ(w.GetPocetUcastniku(), 2);
    }
}

// The year record's interest is shown in whole crowns: 1234.56 Kč in annual mode shows 1234.
TEST_F(HypotekaTest, DeclarationReadsTheYearsInterestInWholeCrowns)
{
    stroj().AddDanRokVlastni(2010, true);
    CAoDanRok* rok = rok2010();
    rok->SetHypoteka(123456, 10, 1);
    CAoRodinaS uver;
    uver.pomer = CAoRodinaS::kVeritel;
    uver.rodcislo_ico = QStringLiteral("111");
    const quint16 cislo = stroj().AddRodina(uver)->cislo_prisl;
    CAoProhlaseniPolozka polozka{7, 1, qint16(cislo), SetMesicniPriznaky(0, 1, 4, 1)};
    CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitProhlaseni(rok, &polozka, rodina(cislo), CAoObdobi(4, 2010));
    EXPECT_EQ(w.m_dRocne, 1234.0);
    EXPECT_EQ(w.m_nMesicu, 10);
    EXPECT_EQ(w.m_bUplatnit, 1) << "April is claimed in the mask";
    EXPECT_EQ(w.GetCislo(), cislo);
}

// The claim in the declaration: the months from the period's month to the claim end get the
// claim, the months after it are cleared; a claim end before the year claims nothing.
TEST_F(HypotekaTest, ClaimRewritesTheMonthsFromThePeriodToTheClaimEnd)
{
    struct Pripad
    {
        COleDateTime konec;
        qint32 uplatnit;
        quint8 mesicDo;
        Mesice mesice;
    };
    const Pripad pripady[] = {
        // January to March stay as the mask had them (1); April to August claimed.
        {COleDateTime(2010, 8, 1, 0, 0, 0), 1, 8, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        // A later year claims to December.
        {COleDateTime(2011, 3, 1, 0, 0, 0), 1, 12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // An earlier year: nothing claimed from April on.
        {COleDateTime(2009, 3, 1, 0, 0, 0), 0, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.konec.GetYear());
        CAoProhlaseniPolozka polozka{7, 1, 1, SetMesicniPriznaky(0, 1, 12, 1)};
        CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitProhlaseni(nullptr, &polozka, nullptr, CAoObdobi(4, 2010));
        w.m_konec = p.konec;
        w.AfterLoad();
        EXPECT_EQ(w.GetUplatnit(), p.uplatnit);
        EXPECT_EQ(w.GetMesicDo(), p.mesicDo);
        EXPECT_EQ(mesice(w.m_nMaska), p.mesice);
    }
}

// Each fault keeps the dialog open with its message; a missing claim end is a question, and
// confirming it skips the amount checks.
TEST_F(HypotekaTest, ValidationRefusesWhatTheStatuteNeeds)
{
    struct Pripad
    {
        const char* nazev;
        QString smlouva;
        COleDateTime konec;
        double rocne;
        quint8 mesicu;
        int vysledek;
        int dotaz;
    };
    const COleDateTime prosinec(2010, 12, 1, 0, 0, 0);
    const Pripad pripady[] = {
        {"no contract", QString(), prosinec, 60000.0, 12, 15034, 0},
        {"negative interest", QStringLiteral("123"), prosinec, -1.0, 12, 15087, 0},
        {"participants without months", QStringLiteral("123"), prosinec, 60000.0, 0, 15091, 0},
        {"months above 12", QStringLiteral("123"), prosinec, 60000.0, 13, 15091, 0},
        {"no claim end", QStringLiteral("123"), InitDatumNull(), -1.0, 0, 0, 10021},
        {"complete", QStringLiteral("123"), prosinec, 60000.0, 12, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
        vyplnit(w, p.smlouva);
        w.m_konec = p.konec;
        w.m_dRocne = p.rocne;
        w.m_nMesicu = p.mesicu;
        EXPECT_EQ(w.Validate(0), p.vysledek);
        EXPECT_EQ(maVysledek(w, 10021), p.dotaz == 10021);
        EXPECT_EQ(pocetRodiny(), 0) << "validating writes nothing";
    }
}

// The settlement's deductible interest of 400000.00: one participant over 12 months reaches
// the limit 300000; two over 6 months get min(400000 / 2, 300000 / 2 * 6 / 12) = 75000. Without
// participants the amount is entered directly and taken whole; choosing the computed amount
// sets one participant.
TEST_F(HypotekaTest, SettlementLimitsTheInterestOrTakesItDirectly)
{
    CAoRodinaS uver;
    uver.pomer = CAoRodinaS::kVeritel;
    uver.rodcislo_ico = QStringLiteral("111");
    uver.sniz_dan = CAoObdobi(12, 2009);
    const quint16 cislo = stroj().AddRodina(uver)->cislo_prisl;
    struct Pripad
    {
        quint8 mesice, ucastnici;
        qint32 primo;
        double konecna;
        qint32 castka;
        quint8 pocetMesicu;
    };
    const Pripad pripady[] = {
        {12, 1, 0, 300000.0, 40000000, 12},
        {6, 2, 0, 75000.0, 40000000, 6},
        {6, 0, 1, 400000.0, 40000000, 12},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(int(p.ucastnici));
        CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitZuctovani(rodina(cislo), 40000000, p.mesice, p.ucastnici, 2009);
        w.AfterLoad();
        EXPECT_EQ(w.m_bPrimo, p.primo);
        EXPECT_EQ(w.m_dKonecna, p.konecna);
        EXPECT_EQ(w.GetCastka(), p.castka);
        EXPECT_EQ(w.GetPocetMesicu(), p.pocetMesicu);
        EXPECT_EQ(w.m_konec, COleDateTime(2009, 12, 1, 0, 0, 0));
    }
    CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitZuctovani(rodina(cislo), 40000000, 6, 0, 2009);
    w.m_nUcastniku = 0;
    CAoKontrolaPrvek prvek(8079);
    prvek.m_nIndex = 0;
    w.OnPrimo(CAoKontrolaData::kSmerSave, prvek, 81, KontrolaPole(&w.m_bPrimo));
    EXPECT_EQ(w.m_bPrimo, 0);
    EXPECT_EQ(w.m_nUcastniku, 1);
}

// A new loan in the settlement starts from the defaults whatever the settlement passes, and
// is saved claimed to December of the settlement year. In April the settlement of the last
// year can no longer be changed.
TEST_F(HypotekaTest, NewSettlementLoanStartsFromDefaults)
{
    CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitZuctovani(nullptr, 40000000, 6, 2, 2009);
    w.AfterLoad();
    EXPECT_EQ(w.m_dRocne, 0.0);
    EXPECT_EQ(w.m_nUcastniku, 1);
    EXPECT_EQ(w.m_nMesicu, 0);
    EXPECT_EQ(w.m_bPrimo, 0);
    EXPECT_EQ(mesice(w.m_nMaska), (Mesice{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    w.m_strSmlouva = QStringLiteral("555");
    w.m_dRocne = 1000.0;
    w.m_nMesicu = 12;
    EXPECT_EQ(w.Validate(0), 15106);
    ASSERT_EQ(w.Save(0), 0);
    ASSERT_NE(w.GetCislo(), 0);
    EXPECT_EQ(rodina(w.GetCislo())->sniz_dan.rok, 2009);
    EXPECT_EQ(rodina(w.GetCislo())->sniz_dan.mesic, 12);
}

// A past month reads the month's interest item and changes no loan record; the opener takes
// over the claim and the amounts.
TEST_F(HypotekaTest, PastMonthReadsTheMonthsItemAndSavesNothing)
{
    CAoRodinaS uver;
    uver.pomer = CAoRodinaS::kVeritel;
    uver.rodcislo_ico = QStringLiteral("111");
    uver.jmeno = QStringLiteral("Banka");
    const quint16 cislo = stroj().AddRodina(uver)->cislo_prisl;
    struct Pripad
    {
        qint32 ucastnici;
        double rocne, mesicne;
    };
    // sazba 1234567 is 12345.67 Kč: a monthly amount without participants, else annual.
    for (const Pripad p : {Pripad{0, 0.0, 12345.67}, Pripad{2, 12345.67, 0.0}}) {
        SCOPED_TRACE(p.ucastnici);
        CBoMzdaS mzda;
        mzda.SetAll(0, 1234567, 9, 0, 0, 0, 0, 0, 0, 0, 0, cislo, p.ucastnici, 0);
        CAoProhlaseniPolozka polozka{7, 1, qint16(cislo), SetMesicniPriznaky(0, 2, 2, 1)};
        CBoKHypotekaWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitMesic(nullptr, &polozka, rodina(cislo), CAoObdobi(2, 2010), &mzda);
        EXPECT_EQ(w.GetCislo(), cislo);
        EXPECT_EQ(w.m_nMesicu, 9);
        EXPECT_EQ(w.m_bRocne, p.ucastnici != 0);
        EXPECT_EQ(w.m_dRocne, p.rocne);
        EXPECT_EQ(w.m_dMesicne, p.mesicne);
        EXPECT_EQ(w.m_bUplatnit, 1);
        EXPECT_EQ(w.m_strBanka, QStringLiteral("Banka"));
        w.m_strSmlouva = QStringLiteral("zmeneno");
        ASSERT_EQ(w.Save(0), 0);
        EXPECT_EQ(rodina(cislo)->rodcislo_ico, QStringLiteral("111"));
    }
}

} // namespace
