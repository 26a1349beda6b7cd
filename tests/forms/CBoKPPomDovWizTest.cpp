#include "forms/CBoKPPomDovWiz.h"

#include "DovolFixture.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

class PPomDovWizTest : public DovolTest
{
};

// The row of the year before the period in use is loaded twice, and the twelfths are shown
// without their flag of 100.
TEST_F(PPomDovWizTest, TheRowOfTheYearBeforeIsLoadedAndDecoded)
{
    radek2009();
    CBoKPPomDovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadDovRok(stroj(), 1, 2010);
    ASSERT_TRUE(w.HasPomer());
    // 103 = flag 100 + 3 twelfths; 107 = flag 100 + 7.
    EXPECT_EQ(w.m_dvanactPuv, 3);
    EXPECT_EQ(w.m_dvanactOpr, 3);
    EXPECT_EQ(w.m_ddvanactOpr, 7);
    EXPECT_EQ(w.m_kraceniUzavreno, 1);
    EXPECT_EQ(w.m_kraceniDodUzavreno, 1);
    EXPECT_EQ(w.m_nekratitOpr, 1);
    EXPECT_EQ(w.m_bezNarokuOpr, 0);
    EXPECT_EQ(w.GetOprava().letosni, 40);
    EXPECT_TRUE(w.GetPuvodni().IsEqual(w.GetOprava()));

    // A relation the open employee does not have keeps the defaults.
    CBoKPPomDovWiz bez(nullptr, 0, ParamKontextu(casovyStav));
    bez.LoadDovRok(stroj(), 7, 2010);
    EXPECT_FALSE(bez.HasPomer());
    EXPECT_EQ(bez.GetOprava().letosni, 0);
}

// "Použít" writes the corrections with the flags of the initial row; "Vrátit" puts the
// initial row back whole; the employee keeps both through the database.
TEST_F(PPomDovWizTest, CorrectionsAreAppliedAndTheInitialRowPutBack)
{
    radek2009();
    CBoKPPomDovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadDovRok(stroj(), 1, 2010);
    w.m_dvanactOpr = 5;
    w.m_ddvanactOpr = 12;
    w.m_uzavrenoOpr = 1;
    w.m_nekratitOpr = 0;
    w.m_bezNarokuOpr = 1;
    w.GetOprava().letosni = 30;
    w.GetOprava().vycerpzuctov = 7;
    // Dates typed the wrong way round are stored as a range.
    w.GetOprava().pdodzac = COleDateTime(2009, 12, 31, 0, 0, 0);
    w.GetOprava().pdodkon = COleDateTime(2009, 7, 1, 0, 0, 0);
    ASSERT_EQ(w.ApplyOpravy(), 0);

    const CAoPomerDovRok* r = pomer()->FindDovRok(2009);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->dvanact, 105);  // flag 100 kept + 5
    EXPECT_EQ(r->ddvanact, 112); // flag 100 kept + 12
    EXPECT_EQ(r->uzavreno, 1);
    // 0x20 stays, 0x02 cleared, 0x01 set.
    EXPECT_EQ(r->flg_dovolena, 0x21);
    EXPECT_EQ(r->letosni, 30);
    EXPECT_EQ(r->vycerpzuctov, 7);
    EXPECT_EQ(r->l_lonsuznana, 8); // no control: written back unchanged
    EXPECT_EQ(r->pdodzac, COleDateTime(2009, 7, 1, 0, 0, 0));
    EXPECT_EQ(r->pdodkon, COleDateTime(2009, 12, 31, 0, 0, 0));

    ulozitAOtevrit();
    EXPECT_EQ(pomer()->FindDovRok(2009)->dvanact, 105);
    EXPECT_EQ(pomer()->FindDovRok(2009)->letosni, 30);

    CBoKPPomDovWiz zpet(nullptr, 0, ParamKontextu(casovyStav));
    zpet.LoadDovRok(stroj(), 1, 2010);
    zpet.GetOprava().letosni = 12;
    // The initial copy is what the row held when this dialog opened.
    ASSERT_EQ(zpet.VratitPuvodni(), 0);
    EXPECT_EQ(pomer()->FindDovRok(2009)->letosni, 30);
    EXPECT_EQ(pomer()->FindDovRok(2009)->dvanact, 105);

    ASSERT_EQ(w.VratitPuvodni(), 0);
    r = pomer()->FindDovRok(2009);
    EXPECT_EQ(r->dvanact, 103);
    EXPECT_EQ(r->ddvanact, 107);
    EXPECT_EQ(r->flg_dovolena, 0x22);
    EXPECT_EQ(r->letosni, 40);
    EXPECT_EQ(r->uzavreno, 0);
}

// Twelfths above 12, or an emptied field (255), are refused and nothing is written.
TEST_F(PPomDovWizTest, TwelfthsOutsideTheYearAreRefused)
{
    radek2009();
    const struct
    {
        const char* pripad;
        quint8 dvanact;
        quint8 ddvanact;
        int kod;
    } pripady[] = {
        {"twelve", 12, 0, 0},
        {"thirteen", 13, 0, CBoKPPomDovWiz::kChybaDvanactiny},
        {"emptied regular", 255, 3, CBoKPPomDovWiz::kChybaDvanactiny},
        {"additional above the year", 3, 99, CBoKPPomDovWiz::kChybaDvanactiny},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        radek2009();
        CBoKPPomDovWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.LoadDovRok(stroj(), 1, 2010);
        w.m_dvanactOpr = p.dvanact;
        w.m_ddvanactOpr = p.ddvanact;
        w.GetOprava().letosni = 2;
        EXPECT_EQ(w.ApplyOpravy(), p.kod);
        EXPECT_EQ(w.Validate(0), p.kod == 0 ? CBoKPPomDovWiz::kOtazkaNevratne : p.kod);
        EXPECT_EQ(pomer()->FindDovRok(2009)->letosni, p.kod == 0 ? 2 : 40);
    }
}

// Confirming with Yes writes the corrections typed since the last "Použít".
TEST_F(PPomDovWizTest, ConfirmedCorrectionsAreWritten)
{
    radek2009();
    CBoKPPomDovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadDovRok(stroj(), 1, 2010);
    w.GetOprava().jina = 9;
    EXPECT_EQ(w.Validate(0), CBoKPPomDovWiz::kOtazkaNevratne);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(pomer()->FindDovRok(2009)->jina, 9);
}

// Read-only: nothing is written by either button; no row of the year before: none is made.
TEST_F(PPomDovWizTest, NothingIsWrittenReadOnlyOrWithoutTheRow)
{
    radek2009();
    CBoKPPomDovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadDovRok(stroj(), 1, 2010);
    w.SetReadOnly(true);
    w.GetOprava().letosni = 2;
    EXPECT_EQ(w.ApplyOpravy(), 0);
    EXPECT_EQ(w.Validate(0), 0);
    EXPECT_EQ(pomer()->FindDovRok(2009)->letosni, 40);

    CBoKPPomDovWiz bezRadku(nullptr, 0, ParamKontextu(casovyStav));
    bezRadku.LoadDovRok(stroj(), 1, 2009);
    EXPECT_TRUE(bezRadku.HasPomer());
    EXPECT_EQ(bezRadku.GetOprava().letosni, 0);
    bezRadku.GetOprava().letosni = 2;
    EXPECT_EQ(bezRadku.ApplyOpravy(), 0);
    EXPECT_EQ(bezRadku.VratitPuvodni(), 0);
    EXPECT_EQ(pomer()->FindDovRok(2008), nullptr);
}

} // namespace
