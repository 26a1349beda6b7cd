// The controllers of the monthly insurance items on an employee computed by the payroll
// engine (one relation with a monthly wage of 20 000 Kč).

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoPracPomerS.h"
#include "forms/CBoKPojZaklWiz.h"
#include "forms/CBoKPracPojZaklWiz.h"
#include "forms/CBoKSocSlevaWiz.h"
#include "forms/CBoKSoczdrWiz.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kSocialni = 3016;   // method 101, DANE_POJISTENI
constexpr quint16 kZakladPom = 3015;  // method 106, DANE_POJZAKLAD
constexpr quint16 kZakladPrac = 3027; // method 134, DANE_ZVYSENI_POJ
constexpr quint16 kSleva = 3100;

class CBoKPojPolozkyWizTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& mesic(quint16 rok = 2009)
    {
        return spocitej(3, rok, {Pomer{}}, [rok](CBoMzdyStroj&) {
            const CAoObdobi obdobi(3, rok);
            definuj(kSocialni, 101, 0, obdobi);
            definuj(3018, 106, 0, obdobi);
            definuj(kZakladPom, 106, 0, obdobi);
            definuj(kZakladPrac, 134, 0, obdobi);
            definuj(kSleva, 0, 0, obdobi);
        });
    }

    static CBoMzdaS* dan(CBoMzdyStroj& s, quint16 kod)
    {
        for (CBoMzdaS& p : s.GetPracMes()->m_dane)
            if (p.odkud == 0 && p.kod == kod)
                return &p;
        return nullptr;
    }

    // A tax or insurance item of the relation's month.
    static CBoMzdaS* pomerova(CBoMzdyStroj& s, quint16 cisloPP, quint16 kod)
    {
        CBoPomerMes* mes = s.GetPracMes()->FindPomer(cisloPP);
        if (!mes)
            return nullptr;
        for (CBoMzdaS& p : mes->m_vysledky)
            if (p.kod == kod)
                return &p;
        return nullptr;
    }

    static CBoMzdaS polozka(quint16 kod, qint32 sazba, qint32 pocjed, qint32 pocdal,
                            quint16 informace, qint32 stred)
    {
        return CBoMzdaS(0, sazba, pocjed, pocdal, 0, 0, 0, 0, informace, 0, 0, 0, stred, 0, 0, 0,
                        kod, 1);
    }
    // An item put straight into the employee's month, as a computation would leave it.
    static CBoMzdaS* vlozit(CBoMzdyStroj& s, quint16 kod, qint32 sazba, qint32 pocjed,
                            qint32 pocdal, quint16 informace, qint32 stred = 0)
    {
        return s.GetPracMes()->InsertPolozka(polozka(kod, sazba, pocjed, pocdal, informace, stred));
    }
};

// The flag word handed to the engine (the month's computation then owns the stored item).
TEST_F(CBoKPojPolozkyWizTest, InsuranceItemFlagWords)
{
    CBoMzdyStroj& s = mesic();
    // 0x00F3 without the settlement (0x02) and with the bits 0x10, 0x20, 0x40 dropped, the
    // permanent flag kept: 0x81.
    CBoMzdaS p = polozka(kSocialni, 10, 0, 20, 0x00F3, 0);
    CBoKSoczdrWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.InitEdit(&p);
    EXPECT_EQ(wiz.m_zuctovatZaporne, 1);
    EXPECT_EQ(wiz.m_trvale, 1);
    wiz.m_zuctovatZaporne = 0;
    EXPECT_EQ(wiz.SestavInformace(), 0x0081);
    // Without the permanent flag: 0x01.
    wiz.m_trvale = 0;
    EXPECT_EQ(wiz.SestavInformace(), 0x0001);
    ASSERT_EQ(wiz.Validate(0), 0);

    // A new item of the relation with both flags: 0x82.
    const quint16 cisloPP = s.m_pomery.front().cislo_pp;
    CBoKSoczdrWiz nova(nullptr, 0, ParamKontextu(*m_stav));
    nova.InitNewPomer(&s.m_pomery, s.FindPomer(cisloPP), kSocialni);
    EXPECT_TRUE(nova.IsPomer());
    nova.m_zuctovatZaporne = 1;
    EXPECT_EQ(nova.SestavInformace(), 0x82);

    // Read-only: nothing is checked or stored.
    CBoKSoczdrWiz jenCist(nullptr, 0, ParamKontextu(*m_stav));
    jenCist.InitEdit(&p);
    jenCist.SetReadOnly(true);
    jenCist.m_sazba = 999;
    EXPECT_EQ(jenCist.Validate(0), 0);
    EXPECT_EQ(jenCist.Save(0), 0);
    EXPECT_EQ(p.sazba, 10);
}

// Item: month's own base 10 000, later-entered base 300, no corrections. The dialog shows
// the base total 10 300 and correction total 0; 500 typed in the current period goes to
// `pocdal`, the month's own base stays 10 000 so that the later 300 is not counted twice.
TEST_F(CBoKPojPolozkyWizTest, BaseCorrectionSplitsTheTotalsBack)
{
    CBoMzdyStroj& s = mesic();
    const quint16 cisloPP = s.m_pomery.front().cislo_pp;
    CBoMzdaS oprava = polozka(kZakladPom, 300, 10000, 0, 0x80, 0);
    CBoKPojZaklWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.InitEdit(&s.m_pomery, s.FindPomer(cisloPP), &oprava);
    EXPECT_EQ(wiz.m_zakladCelkem, 10300);
    EXPECT_EQ(wiz.m_opravaCelkem, 0);
    wiz.m_opravaCelkem = 500;
    ASSERT_EQ(wiz.Validate(0), 0);
    EXPECT_EQ(wiz.m_pocdal, 500);
    EXPECT_EQ(wiz.m_cisloStred, 0);
    EXPECT_EQ(wiz.m_pocjed, 10000);
    EXPECT_EQ(wiz.m_sazba, 300);
    EXPECT_EQ(wiz.SestavInformace(), 0x80);

    // A new correction is added to the relation's month; without a relation nothing is
    // stored.
    CBoKPojZaklWiz nova(nullptr, 0, ParamKontextu(*m_stav));
    nova.InitNew(&s.m_pomery, s.FindPomer(cisloPP), 3018);
    nova.m_opravaCelkem = 700;
    ASSERT_EQ(nova.Save(0), 0);
    const CBoMzdaS* n = pomerova(s, cisloPP, 3018);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->pocdal, 700);
    CBoKPojZaklWiz bezPomeru(nullptr, 0, ParamKontextu(*m_stav));
    bezPomeru.InitNew(&s.m_pomery, s.m_pomery.end(), 3018);
    bezPomeru.m_opravaCelkem = 900;
    EXPECT_EQ(bezPomeru.Save(0), 0);
    EXPECT_EQ(dan(s, 3018), nullptr);
    EXPECT_EQ(pomerova(s, cisloPP, 3018)->pocdal, 700);
}

TEST_F(CBoKPojPolozkyWizTest, EmployeeBaseIsStoredAsItWasRead)
{
    CBoMzdyStroj& s = mesic();
    CBoMzdaS* p = vlozit(s, kZakladPrac, 250, 21000, 40, 0, 60);
    ASSERT_NE(p, nullptr);
    CBoKPracPojZaklWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.InitEdit(p);
    // 21 000 + 250 and 40 + 60.
    EXPECT_EQ(wiz.m_zakladCelkem, 21250);
    EXPECT_EQ(wiz.m_opravaCelkem, 100);
    ASSERT_EQ(wiz.Save(0), 0);
    p = dan(s, kZakladPrac);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pocjed, 21000);
    EXPECT_EQ(p->sazba, 250);
    EXPECT_EQ(p->pocdal, 40);
    EXPECT_EQ(p->cislo_stred, 60);
}

// 2009: relief 3.3 % of 20 000 = 660, maximum base 27 100, maximum 25 % of 30 000 = 7 500;
// an applied relief of -123 456 hundredths shows 1 234; a negative relief base counts as 0.
TEST_F(CBoKPojPolozkyWizTest, PremiumReliefFollowsItsBase)
{
    struct Pripad
    {
        quint16 rok;
        qint32 zakladSlevy;
        qint32 vypoctena;
        qint32 maxZaklad;
        qint32 maxSleva;
    };
    for (const Pripad& c : {Pripad{2009, 20000, 660, 27100, 7500}, Pripad{2009, -5, 0, 27100, 7500},
                            Pripad{2009, 20001, 661, 27100, 7500}, Pripad{2010, 20000, 0, 0, 0}}) {
        CBoMzdyStroj& s = mesic(c.rok);
        CBoMzdaS* p = vlozit(s, kSleva, 0, -123456, c.zakladSlevy, 0, 30000);
        ASSERT_NE(p, nullptr);
        const CBoMzdaS pred = *p;
        CBoKSocSlevaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        wiz.SetKontext(CBoFormKontext(*m_stav));
        wiz.InitEdit(p);
        EXPECT_EQ(wiz.m_vymerovaciZaklad, 30000);
        EXPECT_EQ(wiz.m_vypoctenaSleva, c.vypoctena) << c.rok << ' ' << c.zakladSlevy;
        EXPECT_EQ(wiz.m_uplatnenaSleva, 1234);
        EXPECT_EQ(wiz.m_maxZaklad, c.maxZaklad);
        EXPECT_EQ(wiz.m_maxSleva, c.maxSleva);
        wiz.m_pocjed = 0;
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        EXPECT_EQ(dan(s, kSleva)->pocjed, pred.pocjed);
    }
}

} // namespace
