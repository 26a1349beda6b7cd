// The annual settlement data and the controllers of its two pages on an employee whose income
// record of 2009 the payroll engine holds (January 2010: the settlement of 2009).

#include "forms/CAoKZuctRokData.h"

#include "ZuctRokFixture.h"
#include "forms/CBoKZuctRok1Wiz.h"
#include "forms/CBoKZuctRok2Wiz.h"
#include "forms/CUiKZuctRok1Ppg.h"
#include "forms/CUiKZuctRok2Ppg.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

using D = CAoKZuctRokData;

class ZuctRokDataTest : public ZuctRokTest
{
};

} // namespace

// The new settlement item computes 2009 (see the fixture) and shows an overpayment of 2 000
// with the plus sign; the partial base is the super-gross base the tax comes from (300 000 +
// 102 000 = 402 000), the premiums stay 0 from 2008 on.
TEST_F(ZuctRokDataTest, ANewSettlementComputesThePreviousYear)
{
    rok2009();
    D d;
    d.InitNew(kZuctovani, CBoFormKontext(casovyStav));
    EXPECT_EQ(d.m_rokText, QStringLiteral("2009"));
    EXPECT_EQ(d.m_prijem, 300000);
    EXPECT_EQ(d.m_zakladDane, 402000);
    EXPECT_EQ(d.m_dan, 60300);
    EXPECT_EQ(d.m_slevaPoplatnik, 24840);
    EXPECT_EQ(d.m_slevyCelkem, 24840);
    EXPECT_EQ(d.m_zvyhodneniDeti, 10680);
    EXPECT_EQ(d.m_danPoSleve, 35460);
    EXPECT_EQ(d.m_danPoSleveDeti, 24780);
    EXPECT_EQ(d.m_zalohyPoSleve, 37460);     // 62 300 - 24 840
    EXPECT_EQ(d.m_zalohyPoSleveDeti, 26780); // 37 460 - 10 680
    EXPECT_EQ(d.m_bonus, 0);
    EXPECT_EQ(d.m_rozdil, -2000);
    EXPECT_EQ(d.m_rozdilZobrazeny, 2000);
    EXPECT_EQ(d.GetZnamenko(), D::kObrazekPlus);
    EXPECT_EQ(d.m_dilciZaklad, 402000);
    EXPECT_EQ(d.m_pojistne, 0);
    EXPECT_EQ(d.m_informace04, 1);
    EXPECT_EQ(d.m_opravaBonusu, 0);
}

// Advances of 60 000 leave 24 480 after the credits against the tax of 24 780: an
// underpayment of 300 with the minus sign. Advances of 60 300 match the tax: no sign, 0.
TEST_F(ZuctRokDataTest, TheSignFollowsTheDifference)
{
    const struct
    {
        qint32 zaloha;
        qint32 rozdil;
        int znamenko;
    } pripady[] = {{60000, 300, D::kObrazekMinus}, {60300, 0, 0}, {62300, -2000, D::kObrazekPlus}};
    CAoDanRok& r = rok2009();
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.zaloha);
        r.zaloha = c.zaloha;
        D d;
        d.InitNew(kZuctovani, CBoFormKontext(casovyStav));
        EXPECT_EQ(d.m_rozdil, c.rozdil);
        EXPECT_EQ(d.m_rozdilZobrazeny, std::abs(c.rozdil));
        EXPECT_EQ(d.GetZnamenko(), c.znamenko);
    }
}

// No premiums, one child all year, bonuses of 6 000 paid in the months, nothing withheld.
// Income 47 999 (one crown below 6 x 8 000): base 47 900, tax 7 185 used up by the taxpayer
// credit, no bonus due, and the bonuses paid are left out: difference 0. Income 48 000: tax
// 7 200 used up likewise, the child credit 10 680 becomes the bonus due, and the difference is
// 0 + 6 000 - 0 - 10 680 = -4 680.
TEST_F(ZuctRokDataTest, BonusesCountFromSixMinimumWages)
{
    CAoDanRok& r = rok2009();
    r.zal_pojistne = 0;
    r.zaloha = r.popl_sleva = r.deti_sleva = 0;
    r.deti_bonus = 6000;
    const struct
    {
        qint32 prijem;
        qint32 bonus;
        qint32 rozdil;
    } pripady[] = {{47999, 0, 0}, {48000, 10680, -4680}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.prijem);
        r.zal_prijem = c.prijem;
        D d;
        d.InitNew(kZuctovani, CBoFormKontext(casovyStav));
        EXPECT_EQ(d.m_danPoSleveDeti, 0);
        EXPECT_EQ(d.m_vyplaceneBonusy, 6000);
        EXPECT_EQ(d.m_bonus, c.bonus);
        EXPECT_EQ(d.m_rozdil, c.rozdil);
    }
}

// Both page controllers commit: the item is written once, as a new item with the difference
// in `hodnota`, the correction 250 negated in `sazba` and bit 0x100 for a bonus correction.
// Loaded again, the item shows the correction 250 and the difference computed anew; changed
// and committed, it is overwritten in place and keeps its other flag bits.
TEST_F(ZuctRokDataTest, TheItemIsWrittenOnceAndLoadsBack)
{
    rok2009();
    D d;
    CBoKZuctRok1Wiz zaklad(&d, 0, ParamKontextu(casovyStav));
    CBoKZuctRok2Wiz vypocet(&d, 0, ParamKontextu(casovyStav));
    d.InitNew(kZuctovani, CBoFormKontext(casovyStav));
    d.m_oprava = 250;
    d.m_opravaBonusu = 1;
    EXPECT_EQ(vypocet.Validate(1), 0);
    EXPECT_EQ(vypocet.Save(1), 0);
    EXPECT_EQ(zaklad.Save(1), 0);
    EXPECT_EQ(d.hodnota, -2000);
    EXPECT_EQ(d.sazba, -250);
    ASSERT_EQ(zuctovani().size(), 1u);
    CBoMzdaS* p = const_cast<CBoMzdaS*>(zuctovani().front());
    EXPECT_EQ(p->sazba, -250);
    EXPECT_EQ(p->hodnota, -2000);
    EXPECT_EQ(p->informace & (0x04 | 0x100), 0x04 | 0x100);

    p->informace |= 0x200;
    D znovu;
    CBoKZuctRok2Wiz vypocet2(&znovu, 0, ParamKontextu(casovyStav));
    znovu.InitFromItem(p, CBoFormKontext(casovyStav));
    EXPECT_EQ(znovu.m_oprava, 250);
    EXPECT_EQ(znovu.m_opravaBonusu, 1);
    EXPECT_EQ(znovu.m_rozdil, -2000);
    znovu.m_oprava = -40;
    znovu.m_opravaBonusu = 0;
    znovu.m_informace80 = 1;
    EXPECT_EQ(vypocet2.Save(1), 0);
    ASSERT_EQ(zuctovani().size(), 1u);
    EXPECT_EQ(p->sazba, 40);
    EXPECT_EQ(p->hodnota, -2000);
    EXPECT_EQ(p->informace & (0x80 | 0x100 | 0x200 | 0x04), 0x80 | 0x200 | 0x04);
}

// The check: an employee who did not ask for the settlement gets the question 10028, handed
// from the engine's queue to the page's controller to be asked; a code 0 is refused with
// 15484; a read-only page checks and writes nothing. Cancelling resets the shared data.
TEST_F(ZuctRokDataTest, ChecksQuestionsAndCancel)
{
    rok2009(false);
    D d;
    CBoKZuctRok2Wiz vypocet(&d, 0, ParamKontextu(casovyStav));
    d.InitNew(kZuctovani, CBoFormKontext(casovyStav));
    stroj().ClearVarovani();
    EXPECT_EQ(vypocet.Validate(1), 0);
    ASSERT_EQ(vypocet.GetAllResults().size(), 1);
    EXPECT_EQ(vypocet.GetAllResults().front().kod, 10028);
    EXPECT_TRUE(stroj().GetVarovani().empty());
    // Without a controller the engine's count is the result.
    EXPECT_EQ(d.Validate(nullptr, 1), 1);
    stroj().ClearVarovani();
    vypocet.ClearCollectedResults();

    vypocet.SetReadOnly(true);
    EXPECT_EQ(vypocet.Validate(1), 0);
    EXPECT_EQ(vypocet.Save(1), 0);
    EXPECT_TRUE(zuctovani().empty());
    vypocet.SetReadOnly(false);

    EXPECT_EQ(vypocet.ClearResults(), 0);
    EXPECT_EQ(d.kod, 0);
    EXPECT_EQ(d.m_rozdil, 0);
    EXPECT_EQ(d.m_neulozeno, 1);
    EXPECT_EQ(vypocet.Validate(1), D::kChybaKod);
}

// Another component passed in leaves every amount at 0 and is not written.
TEST_F(ZuctRokDataTest, AnotherComponentIsNotWritten)
{
    rok2009();
    D d;
    d.InitNew(kKodKc, CBoFormKontext(casovyStav));
    EXPECT_EQ(d.m_dan, 0);
    EXPECT_EQ(d.m_rozdil, 0);
    EXPECT_TRUE(d.m_rokText.isEmpty());
    EXPECT_EQ(d.Save(nullptr), 0);
    EXPECT_EQ(d.m_neulozeno, 0);
    EXPECT_TRUE(zuctovani().empty());
    EXPECT_EQ(pocet(kKodKc), 0);
}

// The pages' templates follow the settlement year: up to 2004, 2005, and from 2006.
TEST(ZuctRokSablonyTest, TheSettlementYearChoosesThePagesTemplates)
{
    const struct
    {
        int rok;
        int zaklad;
        int vypocet;
    } pripady[] = {{1999, 13015, 13018},
                   {2004, 13015, 13018},
                   {2005, 13016, 13019},
                   {2006, 13014, 13017},
                   {2009, 13014, 13017}};
    for (const auto& c : pripady) {
        EXPECT_EQ(CUiKZuctRok1Ppg::GetDialogId(c.rok), c.zaklad) << c.rok;
        EXPECT_EQ(CUiKZuctRok2Ppg::GetDialogId(c.rok), c.vypocet) << c.rok;
    }
}

// The item computes in the engine and reads the catalogue of the context it is handed, and a
// page controller checks and writes it in its own context, whatever period state the program
// holds (one of no firm, in January 2015, whose settlement would be of 2014).
TEST_F(ZuctRokDataTest, TheItemWorksInTheContextItIsHanded)
{
    rok2009();
    const CBoFormKontext kontext(casovyStav);
    D d;
    CBoKZuctRok2Wiz vypocet(&d, 0, ParamKontextu(casovyStav));
    vypocet.SetKontext(kontext);
    StavProgramu jiny(nullptr);
    jiny.SetKonfigObdobi(1, 2015, 1, 2015, 1, 2015, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);

    EXPECT_EQ(D::GetRokZuctovani(kontext), 2009);
    EXPECT_EQ(D::GetRokZuctovani(CBoFormKontext(jiny)), 2014);
    d.InitNew(kZuctovani, kontext);
    EXPECT_EQ(d.m_rokText, QStringLiteral("2009"));
    EXPECT_EQ(d.m_rozdil, -2000);
    // The code is known in the context's catalogue (the other one holds none).
    EXPECT_EQ(vypocet.Validate(1), 0);
    EXPECT_EQ(vypocet.Save(1), 0);
    ASSERT_EQ(zuctovani().size(), 1u);
    EXPECT_EQ(zuctovani().front()->hodnota, -2000);
}
