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
            CBoCasovyStav::GetUzivatel().LoadNastaveni(-1);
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
        CBoMzdyStroj& s = CBoCasovyStav::GetMzdyStroj();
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

} // namespace
