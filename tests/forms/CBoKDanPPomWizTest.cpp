#include "forms/CBoKDanPPomWiz.h"

#include "DovolFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/IKontrolaZpravy.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "support/KontextTestu.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// Records the codes shown and asked, answering the questions as told.
class DanPPomZpravy : public IKontrolaZpravy
{
public:
    void ShowChyba(int kod, const QString&) override { kody.append(kod); }
    bool AskAnoNe(int kod, const QString&) override
    {
        kody.append(kod);
        return ano;
    }
    // A question answered No puts the focus back; only the questions are kept.
    void FocusPole(int, int) override {}
    QList<int> kody;
    bool ano = true;
};

// The relation of DovolTest (January 2010, kind 1 "first relation") in the dialog's controller.
class DanPPomWizTest : public DovolTest
{
protected:
    void SetUp() override
    {
        DovolTest::SetUp();
        w.SetZpravy(&zpravy);
        w.LoadPomer(stroj(), 1);
        ASSERT_TRUE(w.HasPomer());
    }

    // The clerk changes a check box: the control's new state goes through the callback.
    void zmenit(int id, qint32& pole, bool ano,
                int (CBoKDanPPomWiz::*zpetne)(int, CAoKontrolaPrvek&, int, const KontrolaPole&))
    {
        CAoKontrolaPrvek prvek(id);
        prvek.m_nIndex = ano ? 1 : 0;
        (w.*zpetne)(CAoKontrolaData::kSmerSave, prvek, 80, KontrolaPole(&pole));
    }

    CBoKDanPPomWiz w{nullptr, 0, ParamKontextu(casovyStav)};
    DanPPomZpravy zpravy;
};

// The reduction word is (100 - share) x 100: 100 % gives 0, 0 % gives 10000, 50.5 % gives
// (100 - 50.5) x 100 = 4950.
TEST_F(DanPPomWizTest, TheMinimumWageShareIsStoredAsItsReduction)
{
    EXPECT_EQ(w.m_minMzda, 100.0);
    struct Pripad
    {
        double podil;
        quint16 redukce;
    };
    for (const Pripad& p : {Pripad{100.0, 0}, Pripad{0.0, 10000}, Pripad{50.5, 4950}}) {
        SCOPED_TRACE(p.podil);
        w.m_minMzda = p.podil;
        ASSERT_EQ(w.Save(1), 0);
        EXPECT_EQ(pomer()->GetProcMm(), p.redukce);
        w.LoadPomer(stroj(), 1);
        EXPECT_DOUBLE_EQ(w.m_minMzda, p.podil);
    }

    // A share above 100 gets its message from the field, nothing is written then, and the
    // confirmation checks nothing more: the share is stored limited to 100 (reduction 0), one
    // below 0 limited to 0 (reduction 10000).
    CAoKontrolaPrvek prvek(5344);
    prvek.m_text = QStringLiteral("150");
    EXPECT_EQ(w.OnMinMzda(CAoKontrolaData::kSmerSave, prvek, 10, KontrolaPole(&w.m_minMzda)),
              CBoKDanPPomWiz::kChybaMinMzda);
    EXPECT_EQ(pomer()->GetProcMm(), 4950) << "nothing is written by the field";
    EXPECT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(pomer()->GetProcMm(), 0);
    w.m_minMzda = -1.0;
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(pomer()->GetProcMm(), 10000);
}

// Turning sickness insurance off (after the question) empties the kind and the state texts;
// turning it on again gives kind 0 for a relation that is no agreement.
TEST_F(DanPPomWizTest, SicknessInsuranceDecidesTheKindOfEmployment)
{
    ASSERT_EQ(w.m_nemocenske, 1);
    EXPECT_EQ(w.m_druh, 0);
    EXPECT_EQ(w.m_textPrijem, QStringLiteral(" ANO, 2 000 Kč a více"));

    // No keeps sickness insurance and writes nothing.
    zpravy.ano = false;
    zmenit(5330, w.m_nemocenske, false, &CBoKDanPPomWiz::OnNemocenske);
    EXPECT_EQ(zpravy.kody, QList<int>{CBoKDanPPomWiz::kOtazkaPotlacitNemocenske});
    EXPECT_EQ(w.m_nemocenske, 1);
    EXPECT_EQ(pomer()->zapoc_mesice & 0x0020, 0);

    zpravy.ano = true;
    zmenit(5330, w.m_nemocenske, false, &CBoKDanPPomWiz::OnNemocenske);
    EXPECT_EQ(w.m_nemocenske, 0);
    EXPECT_EQ(w.m_druh, CBoKDanPPomWiz::kBezDruhu);
    EXPECT_TRUE(w.m_textPrijem.isEmpty());
    EXPECT_TRUE(w.m_textUcast.isEmpty());
    EXPECT_NE(pomer()->zapoc_mesice & 0x0020, 0) << "sickness off is the set bit 0x0020";

    zmenit(5330, w.m_nemocenske, true, &CBoKDanPPomWiz::OnNemocenske);
    EXPECT_EQ(w.m_nemocenske, 1);
    EXPECT_EQ(w.m_druh, 0);
    EXPECT_EQ(pomer()->zapoc_mesice & 0x0020, 0);
}

// Both discount boxes ticked: the one ticked last stays. Health insurance off takes the
// minimum base and the foreign health insurance with it.
TEST_F(DanPPomWizTest, ExclusiveAndDependentFlags)
{
    zmenit(5723, w.m_uplatnitSlevu, true, &CBoKDanPPomWiz::OnUplatnitSlevu);
    zmenit(5724, w.m_neuplatnitSlevu, true, &CBoKDanPPomWiz::OnNeuplatnitSlevu);
    EXPECT_EQ(w.m_uplatnitSlevu, 0);
    EXPECT_EQ(w.m_neuplatnitSlevu, 1);
    // Discount not claimed 0x0100, claimed 0x0200.
    EXPECT_EQ(pomer()->zapoc_mesice & 0x0300, 0x0100);
    zmenit(5723, w.m_uplatnitSlevu, true, &CBoKDanPPomWiz::OnUplatnitSlevu);
    EXPECT_EQ(pomer()->zapoc_mesice & 0x0300, 0x0200);

    zmenit(5377, w.m_zahrZdr, true, &CBoKDanPPomWiz::OnUlozit);
    EXPECT_NE(pomer()->zapoc_mesice & 0x0080, 0);
    zmenit(5375, w.m_zdravotni, false, &CBoKDanPPomWiz::OnZdravotni);
    EXPECT_EQ(w.m_minZP, 0);
    EXPECT_EQ(w.m_zahrZdr, 0);
    // Health off 0x0002, minimum base off 0x0008, no foreign health 0x0080.
    EXPECT_EQ(pomer()->zapoc_mesice & 0x008A, 0x000A);
}

// A relation of 10 days is short; one of 15 days (end - start = 14) is not; an open one is not.
TEST_F(DanPPomWizTest, ShortEmploymentIsUpToFourteenDays)
{
    EXPECT_TRUE(w.JeDelkaMin15Dni());
    w.m_konec = COleDateTime(2010, 1, 10, 0, 0, 0);
    EXPECT_FALSE(w.JeDelkaMin15Dni());
    w.m_konec = COleDateTime(2010, 1, 15, 0, 0, 0);
    EXPECT_TRUE(w.JeDelkaMin15Dni());
}

} // namespace

namespace {

// While a past period is displayed the values go into the relation's working-regime item of
// the displayed month (here the month handed to the controller), and the relation record
// stays as it was.
TEST_F(DanPPomWizTest, APastPeriodWritesTheMonthsItemOnly)
{
    // The relation's working regime, entered as the clerk does: 40 hours a week in full.
    CBoKXPuvazWiz uvazek(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(uvazek.LoadPomer(stroj(), pomer()), 0);
    uvazek.m_rozvrh = 1;
    uvazek.m_rezimMinut = 2400;
    uvazek.m_uvazekMinut = 2400;
    ASSERT_EQ(uvazek.Validate(0), 0);
    ASSERT_EQ(uvazek.Save(0), 0);
    CBoPracMes* mesic = stroj().GetPracMes();
    ASSERT_NE(mesic, nullptr);
    CBoPomerMes* pomerMes = mesic->FindPomer(1);
    ASSERT_NE(pomerMes, nullptr);
    ASSERT_NE(pomerMes->FindPolozka6000(), nullptr);
    const quint16 zaznam = pomer()->zapoc_mesice;
    const quint16 redukce = pomer()->GetProcMm();

    casovyStav.SelectMinuleObdobi(CAoObdobi(12, 2009));
    CBoKDanPPomWiz minuly(nullptr, 0, ParamKontextu(casovyStav));
    minuly.SetPracMes(mesic);
    minuly.LoadPomer(stroj(), 1);
    minuly.m_zdravotni = 0;
    minuly.m_minMzda = 50.5;
    ASSERT_EQ(minuly.Save(1), 0);
    casovyStav.SelectMinuleObdobi(CAoObdobi());

    EXPECT_EQ(pomer()->zapoc_mesice, zaznam);
    EXPECT_EQ(pomer()->GetProcMm(), redukce);
    const CBoMzdaS* polozka = mesic->FindPomer(1)->FindPolozka6000();
    ASSERT_NE(polozka, nullptr);
    // The item's own flags count (0x0002); health insurance on would be 0x0008.
    EXPECT_NE(polozka->informace & 0x0002, 0);
    EXPECT_EQ(polozka->informace & 0x0008, 0);
    // The reduction (100 - 50.5) x 100 = 4950 in the low word of `pocdal`.
    EXPECT_EQ(quint32(polozka->pocdal) & 0xFFFF, 4950u);
}

} // namespace
