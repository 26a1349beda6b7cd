#include "forms/CBoKXDovolWiz.h"

#include "DovolFixture.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "forms/CBoKXPPlatWiz.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

class XDovolWizTest : public DovolTest
{
protected:
    // Types a number of days into a field of half days and leaves it.
    static CAoKontrolaPrvek dny(const char* text)
    {
        CAoKontrolaPrvek p;
        p.m_text = QString::fromLatin1(text);
        p.m_nForma = 1;
        return p;
    }
    static CAoKontrolaPrvek zaskrtnuto(bool ano)
    {
        CAoKontrolaPrvek p;
        p.m_nIndex = ano ? 1 : 0;
        return p;
    }
    static constexpr int kUlozit = CAoKontrolaData::kSmerSave;
};

// Without a relation the titles say so; a relation's year shows its settings and twelfths.
TEST_F(XDovolWizTest, TheYearOfThePeriodInUseIsLoaded)
{
    CBoKXDovolWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPomer(stroj(), nullptr);
    EXPECT_EQ(w.m_textDovolena, QStringLiteral("Údaje o nároku na dovolenou za rok"));
    EXPECT_FALSE(w.HasPomer());

    CAoPomerDovRok& r = pomer()->GetDovRok(2010);
    r.flg_dovolena = 0x04 | 0x08 | 0x10;
    r.dvanact = 106; // 6 twelfths with the flag of 100
    r.ddvanact = 4;
    r.letosni = 40;
    pomer()->GetDovRok(2009).flg_dovolena = 0x01;
    w.LoadPomer(stroj(), pomer());
    EXPECT_EQ(w.GetCisloPP(), 1);
    EXPECT_EQ(w.m_textDovolena, QStringLiteral("Dovolená za rok 2010"));
    EXPECT_EQ(w.m_textDodatkova, QStringLiteral("Dodatková za rok 2010"));
    EXPECT_EQ(w.m_dvanact, 6);
    EXPECT_EQ(w.m_ddvanact, 4);
    EXPECT_EQ(w.m_jenOdprac, 1);
    EXPECT_EQ(w.m_nekratitDod, 1);
    EXPECT_EQ(w.m_oon, 1);
    EXPECT_EQ(w.m_bezNaroku, 0);
    EXPECT_EQ(w.m_nekratit, 0);
    EXPECT_EQ(w.m_bezNarokuLoni, 1);
    EXPECT_EQ(w.m_letosni, 40);
}

// The entitlement typed as 20 days with a basic one of 25: the basic one is capped at 20 and
// the entitlement by work load follows; both reach the stored relation.
TEST_F(XDovolWizTest, TheBasicEntitlementIsCappedAtThisYears)
{
    CAoPomerDovRok& r0 = pomer()->GetDovRok(2010);
    r0.letosni = r0.letuvaz = r0.letzakl = 50;
    CBoKXDovolWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPomer(stroj(), pomer());
    ASSERT_EQ(w.m_letzakl, 50);
    CAoKontrolaPrvek letos = dny("20");
    EXPECT_EQ(w.OnNarokLetos(kUlozit, letos, 27, &w.m_letosni), 0);
    // Half days: 20 days = 40.
    EXPECT_EQ(w.m_letosni, 40);
    EXPECT_EQ(w.m_letzakl, 40);
    EXPECT_EQ(w.m_letuvaz, 40);
    EXPECT_EQ(pomer()->FindDovRok(2010)->letzakl, 40);

    ulozitAOtevrit();
    CBoKXDovolWiz r(nullptr, 0, ParamKontextu(casovyStav));
    r.LoadPomer(stroj(), pomer());
    EXPECT_EQ(r.m_letosni, 40);
    EXPECT_EQ(r.m_letzakl, 40);
    EXPECT_EQ(r.m_letuvaz, 40);
}

// The holiday state in the first year of the data: 20 days of this year and 3 days of last
// year typed by hand give 23 days; taking 25 days overdraws by 2 (last year's days are drawn
// first, Labour Code: the older leave is taken before the current one).
TEST_F(XDovolWizTest, TheStateFollowsTheEntitlementAndTheDaysTaken)
{
    CBoKXDovolWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPomer(stroj(), pomer());
    CAoKontrolaPrvek letos = dny("20");
    ASSERT_EQ(w.OnNarokLetos(kUlozit, letos, 27, &w.m_letosni), 0);
    CAoKontrolaPrvek loni = dny("3");
    ASSERT_EQ(w.OnNarokLetos(kUlozit, loni, 27, &w.m_lonska), 0);
    CAoKontrolaPrvek jina = dny("1,5");
    ASSERT_EQ(w.OnNarokLetos(kUlozit, jina, 27, &w.m_jina), 0);
    EXPECT_EQ(w.m_lonska, 6);
    EXPECT_EQ(w.m_zbyvaLoni, 6);
    // Available: 40 + 0 + 3 (other) = 43 half days; remaining in all 20 + 3 + 1.5 = 24.5 days.
    EXPECT_EQ(w.m_dostupne, 43);
    EXPECT_EQ(w.m_zbyvaPlus, 49);
    EXPECT_FALSE(w.IsPrecerpano());
    // Last year's row is closed in the first year, so that its rest stays as typed.
    EXPECT_EQ(pomer()->FindDovRok(2009)->uzavreno, 1);

    pomer()->AddDovCerpano(50, COleDateTime(2010, 1, 15, 0, 0, 0));
    w.LoadStav(stroj(), pomer());
    EXPECT_EQ(w.m_vycerpano, 50);
    EXPECT_EQ(w.m_zbyvaLoni, 0);
    EXPECT_EQ(w.m_zbyvaPlus, 0);
    // 24.5 - 25 = -0.5 days: one half day overdrawn.
    EXPECT_TRUE(w.IsPrecerpano());
    EXPECT_EQ(w.m_precerpano, 1);
}

// In January the year before last is recognised only up to its rest (none here).
TEST_F(XDovolWizTest, TheYearBeforeLastIsCappedAtItsRest)
{
    CBoKXDovolWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPomer(stroj(), pomer());
    ASSERT_EQ(w.m_predlonska, 0);
    CAoKontrolaPrvek uznana = dny("5");
    ASSERT_EQ(w.OnNarokLetos(kUlozit, uznana, 27, &w.m_lonsUznana), 0);
    EXPECT_EQ(pomer()->FindDovRok(2010)->l_lonsuznana, 0);
    EXPECT_EQ(w.m_lonsUznana, 0);
}

// No entitlement clears the year's figures; taking it back brings the firm's defaults.
TEST_F(XDovolWizTest, NoEntitlementResetsTheYear)
{
    CBoKXDovolWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPomer(stroj(), pomer());
    CAoKontrolaPrvek letos = dny("20");
    ASSERT_EQ(w.OnNarokLetos(kUlozit, letos, 27, &w.m_letosni), 0);
    CAoKontrolaPrvek ano = zaskrtnuto(true);
    ASSERT_EQ(w.OnBezNaroku(kUlozit, ano, 80, &w.m_bezNaroku), 0);
    EXPECT_EQ(w.m_letosni, 0);
    EXPECT_EQ(w.m_narokDovol, 0);
    EXPECT_EQ(pomer()->FindDovRok(2010)->flg_dovolena & 0x01, 0x01);
    EXPECT_EQ(pomer()->FindDovRok(2010)->letosni, 0);

    const qint16 vychozi = qint16(CBoCasovyStav::ProgramovyStav()->GetKonfig().narokdovol);
    CAoKontrolaPrvek ne = zaskrtnuto(false);
    ASSERT_EQ(w.OnBezNaroku(kUlozit, ne, 80, &w.m_bezNaroku), 0);
    EXPECT_EQ(pomer()->FindDovRok(2010)->flg_dovolena & 0x01, 0);
    EXPECT_EQ(w.m_narokDovol, vychozi);
    EXPECT_EQ(w.m_letosni, vychozi);
    EXPECT_LE(w.m_narokZakld, w.m_narokDovol);
    EXPECT_EQ(pomer()->narokdovol, quint16(vychozi));
}

// Closing the year's row is asked; No keeps it open.
TEST_F(XDovolWizTest, ClosingTheRowIsAsked)
{
    CBoKXDovolWiz w(nullptr, 0, ParamKontextu(casovyStav));
    CAoKontrolaZpravyZaznam zpravy;
    w.SetZpravy(&zpravy);
    w.LoadPomer(stroj(), pomer());
    zpravy.AddOdpovedi({false, true});
    CAoKontrolaPrvek ano = zaskrtnuto(true);
    ASSERT_EQ(w.OnUzavreno(kUlozit, ano, 80, &w.m_uzavreno), 0);
    EXPECT_EQ(w.m_uzavreno, 0);
    EXPECT_EQ(pomer()->GetDovRokNeboPrazdny(2010).uzavreno, 0);
    ASSERT_EQ(w.OnUzavreno(kUlozit, ano, 80, &w.m_uzavreno), 0);
    EXPECT_EQ(pomer()->FindDovRok(2010)->uzavreno, 1);
    int otazek = 0;
    for (const auto& z : zpravy.GetZpravy())
        if (z.druh == CAoKontrolaZpravyZaznam::Druh::Otazka) {
            EXPECT_EQ(z.kod, 10064);
            ++otazek;
        }
    EXPECT_EQ(otazek, 2);
}

// Cancelling the guided sequence: by the engine's step code the new relation is removed or
// the new employee closed; outside the sequence nothing happens to the employee.
TEST_F(XDovolWizTest, CancellingTheSequenceDropsWhatItAdded)
{
    const auto zrusit = [&](char krok, quint8 stav) {
        pristup.krok = krok;
        stroj().SetStav(stav);
        CBoKXDovolWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.LoadPomer(stroj(), pomer());
        w.MarkModified();
        w.ClearResults();
        EXPECT_FALSE(w.IsModified());
        EXPECT_FALSE(w.HasPomer());
        pristup.krok = 0;
    };
    zrusit(0, 8);
    EXPECT_NE(stroj().GetPracovnikId(), 0);
    EXPECT_EQ(stroj().GetPocetPomeru(), 1);
    zrusit('d', 10);
    EXPECT_NE(stroj().GetPracovnikId(), 0);
    EXPECT_EQ(stroj().GetPocetPomeru(), 0);
    zrusit('d', 7);
    EXPECT_EQ(stroj().GetPracovnikId(), 0);
}

} // namespace

// The relation's pages handed the form context of the firm's period state while the program
// holds another one, without a data set, a firm or a period: the entitlement of a new relation
// and of a reset year comes from the context's configuration (25 days, 20 basic), the holiday
// year from its period (January 2010), the code list of qualifications from its firm.
TEST_F(XDovolWizTest, TheRelationPagesWorkInTheContextTheyAreHanded)
{
    casovyStav.GetKonfigZmeny().narokdovol = 50;
    casovyStav.GetKonfigZmeny().zaklddovol = 40;
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);

    CBoKXPomerWiz novy(nullptr, 0, ParamKontextu(casovyStav));
    novy.SetKontext(kontext);
    novy.NovyPomer(stroj());
    EXPECT_EQ(novy.GetHodnoty().narokdovol, 50);
    EXPECT_EQ(novy.GetHodnoty().narokzakld, 40);

    CBoKXDovolWiz dovolena(nullptr, 0, ParamKontextu(casovyStav));
    dovolena.SetKontext(kontext);
    dovolena.LoadPomer(stroj(), pomer());
    EXPECT_EQ(dovolena.m_textDovolena, QStringLiteral("Dovolená za rok 2010"));
    dovolena.ResetNarok();
    EXPECT_EQ(dovolena.m_narokDovol, 50);
    EXPECT_EQ(dovolena.m_narokZakld, 40);

    CBoKXPPlatWiz plat(nullptr, 0, ParamKontextu(casovyStav));
    plat.SetKontext(kontext);
    ASSERT_EQ(plat.LoadPomer(stroj(), pomer()), 0);
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKXPPlatWiz::kIdKvalifikace);
    EXPECT_EQ(plat.SetupControl(&okno, CBoKXPPlatWiz::kIdKvalifikace, 0), 1);
    EXPECT_FALSE(okno.FindPrvek(CBoKXPPlatWiz::kIdKvalifikace)->m_polozky.isEmpty());
}
