// The assessable earnings change controller on an employee saved through the payroll engine
// and opened again: the value in use and the computed one with their four decimals, an entered
// value sent to the engine in ten-thousandths, the question before returning a value entered
// earlier, a new decisive period, and cancelling the step of a guided sequence.

#include "forms/CBoKZapvydWiz.h"

#include "common/DatumInline.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

// The view manager in a guided step sequence with the given step code.
class ZapvydKrok : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    bool IsGuidedStep() const override { return krok != 0; }
    char GetGuidedStepCode() const override { return krok; }
    char krok = 0;
};

class CBoKZapvydWizTest : public CelyMesicFixture
{
protected:
    void TearDown() override
    {
        SetKontrolaPristup(nullptr);
        CelyMesicFixture::TearDown();
    }

    // October 2008 (the engine keeps assessable earnings only for months before 2009); the
    // item is the one the test puts there.
    CBoMzdyStroj& rijen2008(std::vector<Pomer> pomery = {Pomer{}})
    {
        return spocitej(10, 2008, pomery);
    }

    static CBoPomerMes& pomerMes(CBoMzdyStroj& s, quint16 cislo = 1)
    {
        return *s.GetPracMes()->FindPomer(cislo);
    }

    // Item 6003 with 512 Kč in use and 510.2500 computed (2500 ten-thousandths in the high
    // half of `pocdal`), its flags given.
    static CBoMzdaS& pridejZapvyd(CBoMzdyStroj& s, quint16 informace)
    {
        CBoMzdaS p = celyPolozka(6003, 512, 510, informace);
        p.pocdal = 2500 << 16;
        p.pocjed = 1530750; // 15 307.50 Kč over the decisive period
        p.cislo_zakazka = 30;
        p.cislo_stred = qint32(2007u | (10u << 16) | (1u << 24));
        p.cislo_cinnost = qint32(2008u | (9u << 16) | (30u << 24));
        pomerMes(s).AddPolozka(p);
        return *pomerMes(s).GetMzdaSazba();
    }

    static void nacti(CBoKZapvydWiz& wiz, CBoMzdyStroj& s, quint16 cislo = 1)
    {
        wiz.Init(&s, s.FindPomer(cislo), nullptr);
    }
};

} // namespace

// Computed and entered: 510.25 computed, 512 entered, "Zadaný"; computed only: the text with
// four decimals; a negative computed whole part shows -1.
TEST_F(CBoKZapvydWizTest, TheValuesInUseAndComputedWithFourDecimals)
{
    CBoMzdyStroj& s = rijen2008();
    CBoMzdaS& p = pridejZapvyd(s, 0x0006);
    {
        CBoKZapvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        nacti(wiz, s);
        EXPECT_EQ(wiz.GetStav(wiz.m_pZapvyd), 4);
        EXPECT_DOUBLE_EQ(wiz.m_vypocteny, 510.25);
        EXPECT_DOUBLE_EQ(wiz.m_zadany, 512.0);
        EXPECT_EQ(wiz.m_textZapvyd, QStringLiteral("Zadaný"));
        EXPECT_DOUBLE_EQ(wiz.m_zaklad, 15307.5);
        EXPECT_EQ(wiz.m_delkaDny, 30);
        EXPECT_TRUE(IsDatumEqual(wiz.m_obdobiOd, InitDatum(2007, 10, 1)));
        EXPECT_TRUE(IsDatumEqual(wiz.m_obdobiDo, InitDatum(2008, 9, 30)));
    }
    const struct
    {
        quint16 informace;
        qint32 sazba;
        const char16_t* text;
    } pripady[] = {
        {0x0002, 510, u"Vypočtený pro toto období (510,2500)"},
        {0x000A, 510, u"Vypočtený - pravděpodobný pro toto období (510,2500)"},
        {0x0002, -3, u"Vypočtený pro toto období (-1,0000)"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.informace);
        p.informace = c.informace;
        p.sazba = c.sazba;
        CBoKZapvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        nacti(wiz, s);
        EXPECT_EQ(wiz.m_textZapvyd, QString::fromUtf16(c.text));
        EXPECT_EQ(wiz.m_zadany, -1.0);
    }
    // Not computed: the period dates stay empty.
    p.informace = 0x0004;
    CBoKZapvydWiz zadany(nullptr, 0, ParamKontextu(*m_stav));
    nacti(zadany, s);
    EXPECT_EQ(zadany.GetStav(zadany.m_pZapvyd), 5);
    EXPECT_EQ(zadany.m_vypocteny, 0.0);
    EXPECT_EQ(zadany.m_obdobiOd.GetStatus(), COleDateTime::null);
}

// No item: "Neexistuje", and 345.6789 Kč entered creates the item with
// 3 456 789 ten-thousandths, entered in this month.
TEST_F(CBoKZapvydWizTest, AnEnteredValueCreatesTheItemInTenThousandths)
{
    CBoMzdyStroj& s = rijen2008();
    CBoKZapvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    EXPECT_EQ(wiz.m_pZapvyd, nullptr);
    EXPECT_EQ(wiz.m_textZapvyd, QStringLiteral("Neexistuje"));
    wiz.m_zadany = 345.6789;
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const CBoMzdaS* p = pomerMes(s).GetMzdaSazba();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetHodnota4(), 3456789);
    EXPECT_EQ(p->informace & 0x0014, 0x0014);
}

// A value entered in an earlier month asks 10097 before the return to the computed value; in
// its own month it is returned without a question: 510.2500 in use again.
TEST_F(CBoKZapvydWizTest, ReturningAValueEnteredEarlierAsksFirst)
{
    CBoMzdyStroj& s = rijen2008();
    CBoMzdaS& p = pridejZapvyd(s, 0x0006);
    CBoKZapvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    wiz.m_zpetVypocteny = 1;
    EXPECT_EQ(wiz.Validate(1), CBoKZapvydWiz::kOtazkaZrusitMinuly);
    p.informace |= 0x0010;
    EXPECT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const CBoMzdaS* vraceny = pomerMes(s).GetMzdaSazba();
    ASSERT_NE(vraceny, nullptr);
    EXPECT_EQ(vraceny->GetHodnota4(), 5102500);
    EXPECT_EQ(vraceny->informace & 0x0014, 0);
}

// With a new decisive period and an entered value both present only the new period is carried
// out: the item in use goes. Without an item the new period changes nothing.
TEST_F(CBoKZapvydWizTest, ANewPeriodGoesBeforeAnEnteredValue)
{
    CBoMzdyStroj& s = rijen2008();
    CBoKZapvydWiz bez(nullptr, 0, ParamKontextu(*m_stav));
    nacti(bez, s);
    bez.m_noveObdobi = 1;
    ASSERT_EQ(bez.Save(1), 0);
    EXPECT_EQ(pomerMes(s).GetMzdaSazba(), nullptr);

    pridejZapvyd(s, 0x0002);
    CBoKZapvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    wiz.m_noveObdobi = 1;
    wiz.m_zadany = 400.0;
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(pomerMes(s).GetMzdaSazba(), nullptr);
}

// Cancelling the assessable-earnings step: of a new relation ('>') removes that relation
// (never the employee's last one); of a new employee ('=') keeps the employee and closes it;
// outside a sequence cancelling only clears.
TEST_F(CBoKZapvydWizTest, CancellingTheGuidedStep)
{
    Pomer druhy;
    druhy.cislo = 2;
    CBoMzdyStroj& s = rijen2008({Pomer{}, druhy});
    ZapvydKrok krok;
    SetKontrolaPristup(&krok);

    CBoKZapvydWiz mimo(nullptr, 0, ParamKontextu(*m_stav));
    nacti(mimo, s, 2);
    ASSERT_EQ(mimo.ClearResults(), 0);
    EXPECT_FALSE(mimo.IsPomerVazan());
    EXPECT_TRUE(s.IsPomerPos(s.FindPomer(2)));

    // The last relation is never removed: 15059, and relation 1 stays.
    krok.krok = '>';
    CBoKZapvydWiz posledni(nullptr, 0, ParamKontextu(*m_stav));
    nacti(posledni, s, 2);
    ASSERT_EQ(posledni.ClearResults(), 0);
    EXPECT_FALSE(s.IsPomerPos(s.FindPomer(2)));
    EXPECT_TRUE(s.IsPomerPos(s.FindPomer(1)));
    CBoKZapvydWiz jediny(nullptr, 0, ParamKontextu(*m_stav));
    nacti(jediny, s, 1);
    ASSERT_EQ(jediny.ClearResults(), 0);
    EXPECT_TRUE(s.IsPomerPos(s.FindPomer(1)));

    krok.krok = '=';
    const qint32 id = s.GetPracovnikId();
    CBoKZapvydWiz pracovnik(nullptr, 0, ParamKontextu(*m_stav));
    nacti(pracovnik, s, 1);
    ASSERT_EQ(pracovnik.ClearResults(), 0);
    EXPECT_FALSE(s.IsOtevren());
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    EXPECT_EQ(s.GetPocetPomeru(), 1);
}

// A relation that is no longer the employee's: checking and saving refuse with 15490, as they
// do for the average, and the month keeps its assessable earnings.
TEST_F(CBoKZapvydWizTest, ARelationThatIsGoneIsRefused)
{
    CBoMzdyStroj& s = rijen2008();
    pridejZapvyd(s, 0x0006);
    CBoKZapvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.Init(&s, s.m_pomery.end(), nullptr);
    EXPECT_EQ(wiz.m_textZapvyd, QStringLiteral("Neexistuje"));
    wiz.m_zadany = 100.0;
    EXPECT_EQ(wiz.Validate(1), 15490);
    EXPECT_EQ(wiz.Save(1), 15490);
    EXPECT_EQ(pomerMes(s).GetMzdaSazba()->GetHodnota4(), 5120000);
}
