// The annual tax settlement's sheet, the confirmation of the taxable incomes for it and the
// requests for the missing amounts paid out in tax bonuses, made by the runs of their sources over
// a March 2010 the program computed and stored for a firm with two tax offices, printed as the
// report view prints them on a firm and a department with long names: no text drawn over another,
// clipped by its cell, or a label of the program shortened.

#include "../reports/DpzvFixture.h"
#include "RozvrzeniFixture.h"

#include <gtest/gtest.h>

namespace {

// Employees of both offices and both settlement groups, one without the taxpayer's
// declaration, with the pay dates of the month; the first one's yearly row of 2009 as the clerk
// entered it, settled in February 2010 (income 240 000, tax 48 240, the taxpayer's credit
// 24 840).
class RozvrzeniRocnihoZuctovaniTest : public DlouheNazvy<DpzvFixture>,
                                      public ::testing::WithParamInterface<quint16>
{
protected:
    void SetUp() override
    {
        DlouheNazvy::SetUp();
        datumyDpzv(true);
        zamestnanec({"Novotná-Procházková-Dvořáková", "Marie Alžběta", "3", 20000});
        zamestnanec({"Bartoš", "Petr", "5", 30000, 0, true, 0, 0, 0, 0, 0, kUtvarB});
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
        zuctovany2009(*m_ids.begin());
    }

    // The settlement's sheet is made where the year's row names its settlement month (the
    // parameter line 1), as the clerk sets it.
    void spustitSestavu(quint16 kod) override
    {
        if (kod == 15) {
            m_stav->AddTransRef();
            m_data.SaveSestavaNastaveni(kod, 1, 0, 0, false, QString(), QStringLiteral("1"), false);
            m_stav->CommitTrans();
            CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        }
        DlouheNazvy::spustitSestavu(kod);
    }
};

TEST_P(RozvrzeniRocnihoZuctovaniTest, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RocniZuctovani, RozvrzeniRocnihoZuctovaniTest,
                         ::testing::Values(15, 22, 72, 73));

// The first employee's own yearly row of 2008 as the clerk enters it besides: January to
// December, income 240 000, the employer's insurance 84 000 (35 % in 2008), the advances
// 48 600 (15 % of 324 000) and the taxpayer's credit 24 840, for the confirmation of the year
// before last.
class RozvrzeniPredloniTest : public RozvrzeniRocnihoZuctovaniTest
{
protected:
    void SetUp() override
    {
        RozvrzeniRocnihoZuctovaniTest::SetUp();
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_NO_FATAL_FAILURE(rokPrijmu(s, *m_ids.begin(), 2008, 8400000, 48600));
        s.GetDanRok(2008)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }
};

TEST_F(RozvrzeniPredloniTest, TheConfirmationOfTheYearBeforeLast)
{
    zkontrolovat(23);
}

// The same March settled and paid out, and the months up to December after it, each on the 12th
// of the next month: the employer's yearly return of the advance tax, made in January 2011.
class RozvrzeniVyuctovaniDaneTest : public RozvrzeniRocnihoZuctovaniTest
{
protected:
    void SetUp() override
    {
        RozvrzeniRocnihoZuctovaniTest::SetUp();
        uzavritBrezen();
        ASSERT_NO_FATAL_FAILURE(uzavritDoProsince());
    }
};

TEST_P(RozvrzeniVyuctovaniDaneTest, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(VyuctovaniDane, RozvrzeniVyuctovaniDaneTest, ::testing::Values(65));

// March 2010 paid out and closed, then corrected from April as the clerk corrects a past month
// (a higher wage, a lower wage taxed at the special rate, a higher wage that takes back a
// child's bonus), and the months to December closed: the yearly returns made in January 2011
// with their attachments of the corrections of earlier months (68 the advances, 69 the tax
// bonuses, 71 the tax at the special rate).
class RozvrzeniOpravTest : public DlouheNazvy<DpzvFixture>
{
protected:
    void SetUp() override
    {
        DlouheNazvy::SetUp();
        ASSERT_NO_FATAL_FAILURE(opravitBrezen());
        definujKatalog();
        ASSERT_NO_FATAL_FAILURE(uzavritDoProsince());
    }

    // The clerk's settings of the returns: a month counts as changed where its taxable income
    // grew (the advances, line 0) or its income taxed at the special rate fell (line 1).
    void spustitSestavu(quint16 kod) override
    {
        m_stav->AddTransRef();
        m_data.SaveSestavaNastaveni(kod, 1, 0, 0, false,
                                    kod >= 70 ? QStringLiteral("0\n1") : QStringLiteral("1"),
                                    QString(), false);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        DlouheNazvy::spustitSestavu(kod);
    }

    // Whether a page of the last printed report carries the text whole.
    bool vytisknuto(const QString& text) const
    {
        for (const auto& [strana, texty] : m_strany)
            for (const CAoTistenyText& t : texty)
                if (t.kresleny.trimmed() == text)
                    return true;
        return false;
    }
};

// The returns and their attachments, one form for each tax office (the 2010 rules: 15 % of the
// super-gross wage rounded up to hundreds, less the relief 2 070 and the child's relief 967;
// the special rate 15 % of the wage with the employer's insurance 25 % + 9 %). March is
// corrected in April, originally due on 12 April and settled on 12 May:
// - 65, the year's advances: office A, Novák's March 40 200 x 15 % = 6 030 - 2 070 = 3 960,
//   April to December 20 000 -> 26 800 x 15 % = 4 020 - 2 070 = 1 950: 3 960 + 9 x 1 950 =
//   21 510; office B, Dvořák's March 26 800 x 15 % = 4 020 - 2 070 - 967 = 983, April to
//   December 8 000 -> 10 800 x 15 % = 1 620, all relieved, and a bonus of 967: 9 x 967 = 8 703.
// - 68, the advances corrected: Novák 3 960 less the 1 950 withheld, 2 010; Dvořák 983 less
//   nothing withheld, 983.
// - 69, the bonus corrected: Dvořák's 967 paid out in March and taken back in April.
// - 70, the special rate: Malá's March 3 000 + 750 + 270 = 4 020 x 15 % = 603, April to
//   December 4 000 + 1 000 + 360 = 5 360 x 15 % = 804: 603 + 9 x 804 = 7 839.
// - 71, the special rate corrected: 603 less the 804 withheld in March, -201.
TEST_F(RozvrzeniOpravTest, TheReturnsPrintMarchCorrectedWithoutOverlapsOrCutTexts)
{
    struct Vyuctovani
    {
        quint16 kod;
        QStringList texty;
    };
    const Vyuctovani vyuctovani[] = {
        {65, {"3 960", "21 510", "983", "8 703"}},
        {68, {"Březen 2010", "12. 4.2010", "Duben", "12. 5.2010", "2 010", "983"}},
        {69, {"M", "Březen 2010", "12. 4.2010", "Duben", "12. 5.2010", "967"}},
        {70, {"603", "7 839"}},
        {71, {"Březen 2010", "Duben", "12. 5.2010", "-201"}},
    };
    for (const Vyuctovani& v : vyuctovani) {
        SCOPED_TRACE(v.kod);
        zkontrolovat(v.kod);
        for (const QString& text : v.texty)
            EXPECT_TRUE(vytisknuto(text)) << text.toStdString();
    }
}

} // namespace
