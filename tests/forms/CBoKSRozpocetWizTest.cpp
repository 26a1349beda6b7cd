// The budget-row controller without a window, on a data set whose rows and cost objects the
// program's own operations stored: the approved-or-change rule, the thousandths of amounts 1
// to 3, the summary of a year and the checks.

#include "forms/CBoKSRozpocetWiz.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoStavRozp.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "views/ParamFixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using SRozpocetWizW = CBoKSRozpocetWiz;

// Cost centres "Dílna" and "Sklad" and the activity "Výroba"; the firm works in March 2009 and
// started to use the system in January 2008. "Dílna" has in 2009 an approved row and two
// changes.
class SRozpocetWizTest : public ParamTest
{
protected:
    void SetUp() override
    {
        ParamTest::SetUp();
        casovyStav.SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        NastavitMesic(CAoObdobi(3, 2009));
        dilna = Stredisko(100, "Dílna");
        sklad = Stredisko(100, "Sklad");
        vyroba = Stredisko(101, "Výroba");
        zaklad = Radek(dilna, 0, 1500, 7);
        zmena1 = Radek(dilna, 1, 250, 3);
        zmena2 = Radek(dilna, 1, -100, 1);
    }

    qint32 Stredisko(quint8 druh, const QString& nazev)
    {
        CDaoStredCinnZakHodnoty h;
        h.druh = druh;
        h.nazev = nazev;
        h.platnost_od = InitDatum(2008, 1, 1);
        qint32 id = 0;
        Ulozit([&] { id = data.InsertStredCinnZak(false, kFirma, h); });
        return id;
    }

    // A 2009 row through the controller; its key. Amount 1 in crowns, amount 4 a count.
    qint32 Radek(qint32 stredisko, quint16 druh, double limit, qint32 pocet)
    {
        SRozpocetWizW w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitNew(nullptr, stredisko);
        EXPECT_EQ(w.m_druhRozpoctu, druh);
        w.m_castkyDesetinne[0] = limit;
        w.m_castky[0] = pocet;
        EXPECT_EQ(w.Validate(0), 0);
        EXPECT_EQ(w.Save(0), 0);
        return w.m_id;
    }

    qint32 dilna = 0, sklad = 0, vyroba = 0, zaklad = 0, zmena1 = 0, zmena2 = 0;
};

TEST_F(SRozpocetWizTest, TheFirstRowOfACostObjectIsTheApprovedBudgetAndTheNextAChange)
{
    EXPECT_EQ(
        Value(QStringLiteral("SELECT druh FROM STRED_ROZPOCET WHERE rozpocet_id = %1").arg(zaklad))
            .toInt(),
        0);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT druh FROM STRED_ROZPOCET WHERE rozpocet_id = %1").arg(zmena2))
            .toInt(),
        1);

    SRozpocetWizW w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitNew(nullptr, vyroba);
    EXPECT_EQ(w.m_rok, 2009);
    EXPECT_EQ(w.m_druh, 101);
    EXPECT_EQ(w.m_druhText, "Činnost");
    EXPECT_EQ(w.m_druhRozpoctu, SRozpocetWizW::kSchvaleny);
    EXPECT_EQ(w.m_platnostOd, InitDatum(2008, 1, 1));
    w.InitNew(nullptr, dilna);
    EXPECT_EQ(w.m_druhRozpoctu, SRozpocetWizW::kZmena);
    // The year 2008 has no row of the cost centre.
    const CAoObdobi loni(5, 2008);
    w.InitNew(&loni, dilna);
    EXPECT_EQ(w.m_rok, 2008);
    EXPECT_EQ(w.m_druhRozpoctu, SRozpocetWizW::kSchvaleny);
    // No cost object: no kind.
    w.InitNew(nullptr, 0);
    EXPECT_EQ(w.m_druhText, "<nezadáno>");
    EXPECT_EQ(w.Validate(0), SRozpocetWizW::kChybaStredisko);
}

TEST_F(SRozpocetWizTest, MovingARowToAnotherCostObjectDecidesItsKindAgain)
{
    // The change row moved to "Sklad", which has no row in 2009, becomes approved.
    SRozpocetWizW w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromRow(zmena1, SRozpocetWizW::kModeRadek);
    ASSERT_EQ(w.m_druhRozpoctu, SRozpocetWizW::kZmena);
    CAoKontrolaPrvek prvek;
    prvek.m_polozky << QStringLiteral("Sklad");
    prvek.m_data << sklad;
    prvek.m_nIndex = 0;
    w.OnStredCinnZakChanged(SRozpocetWizW::kSmerSave, prvek, 53, &w.m_strcinzak);
    EXPECT_EQ(w.m_strcinzak, sklad);
    EXPECT_EQ(w.m_druhRozpoctu, SRozpocetWizW::kSchvaleny);
    // Back to its own cost object: the kind as loaded.
    w.m_strcinzak = dilna;
    w.RefreshStredCinnZak(nullptr);
    EXPECT_EQ(w.m_druhRozpoctu, SRozpocetWizW::kZmena);
    ASSERT_EQ(w.Save(0), 0);

    // The approved row of "Sklad" made now; the approved row of "Dílna" moved to "Sklad"
    // becomes a change.
    Radek(sklad, 0, 10, 1);
    SRozpocetWizW schvaleny(nullptr, 0, ParamKontextu(casovyStav));
    schvaleny.InitFromRow(zaklad, SRozpocetWizW::kModeRadek);
    schvaleny.m_strcinzak = sklad;
    schvaleny.RefreshStredCinnZak(nullptr);
    EXPECT_EQ(schvaleny.m_druhRozpoctu, SRozpocetWizW::kZmena);
    ASSERT_EQ(schvaleny.Save(0), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT strcinzak_id || '/' || druh FROM STRED_ROZPOCET "
                                   "WHERE rozpocet_id = %1")
                        .arg(zaklad))
                  .toString(),
              QStringLiteral("%1/1").arg(sklad));
}

TEST_F(SRozpocetWizTest, AmountsOneToThreeAreStoredInThousandths)
{
    SRozpocetWizW w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitNew(nullptr, sklad);
    w.m_castkyDesetinne = {12.3456, -0.0005, 2.0};
    w.m_castky[0] = 42;
    ASSERT_EQ(w.Save(0), 0);
    ASSERT_NE(w.m_id, 0);
    // 12.3456 x 1000 = 12345.6 → 12346; -0.0005 x 1000 = -0.5 → -1 (half away from zero).
    EXPECT_EQ(Value(QStringLiteral("SELECT rozp_data1 || '/' || rozp_data2 || '/' || rozp_data3 "
                                   "|| '/' || rozp_data4 || '/' || zmena_kod FROM STRED_ROZPOCET "
                                   "WHERE rozpocet_id = %1")
                        .arg(w.m_id))
                  .toString(),
              "12346/-1/2000/42/5120");

    SRozpocetWizW znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.InitFromRow(w.m_id, SRozpocetWizW::kModeRadek);
    EXPECT_DOUBLE_EQ(znovu.m_castkyDesetinne[0], 12.346);
    EXPECT_EQ(znovu.m_castky[0], 42);
    EXPECT_EQ(znovu.m_zmenaKod, SRozpocetWizW::kZmenaNezadano);
    EXPECT_EQ(znovu.m_druhText, "Středisko");
}

TEST_F(SRozpocetWizTest, TheSummarySumsTheYearsRowsOfTheCostObject)
{
    // 1500 + 250 - 100 = 1650 crowns; 7 + 3 + 1 = 11.
    SRozpocetWizW w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromRow(zmena1, SRozpocetWizW::kModeSouhrn);
    EXPECT_DOUBLE_EQ(w.m_castkyDesetinne[0], 1650.0);
    EXPECT_EQ(w.m_castky[0], 11);
    // The row itself keeps its own amounts.
    w.InitFromRow(zmena1, SRozpocetWizW::kModeRadek);
    EXPECT_DOUBLE_EQ(w.m_castkyDesetinne[0], 250.0);
    // An identifier without a row gives a new, empty row.
    w.InitFromRow(9999, SRozpocetWizW::kModeRadek);
    EXPECT_EQ(w.m_id, 0);
    EXPECT_EQ(w.m_strcinzak, 0);
}

// Sklad's approved 2 000 000 000 units and a change of 200 000 000 sum to 2 200 000 000, past
// the 2 147 483 647 a budget value holds: the summary is refused, not shown wrapped, and the
// rows stay as they were.
TEST_F(SRozpocetWizTest, ASummaryThatABudgetValueCannotHoldIsRefused)
{
    Radek(sklad, 0, 0, 2000000000);
    const qint32 zmena = Radek(sklad, 1, 0, 200000000);
    SRozpocetWizW w(nullptr, 0, ParamKontextu(casovyStav));
    const std::optional<QString> chyba = w.InitFromRow(zmena, SRozpocetWizW::kModeSouhrn);
    ASSERT_TRUE(chyba.has_value());
    EXPECT_TRUE(chyba->contains(QStringLiteral("2200000000"))) << chyba->toStdString();
    EXPECT_EQ(w.m_id, 0);
    EXPECT_EQ(w.m_castky[0], 0);
    EXPECT_FALSE(w.InitFromRow(zmena, SRozpocetWizW::kModeRadek).has_value());
    EXPECT_EQ(w.m_castky[0], 200000000);
    EXPECT_EQ(Value(QStringLiteral("SELECT sum(rozp_data4) FROM STRED_ROZPOCET WHERE "
                                   "strcinzak_id = %1")
                        .arg(sklad))
                  .toLongLong(),
              2200000000LL);
    // Dílna's year still sums: 7 + 3 + 1 = 11.
    EXPECT_FALSE(w.InitFromRow(zmena1, SRozpocetWizW::kModeSouhrn).has_value());
    EXPECT_EQ(w.m_castky[0], 11);
}

// Handed the form context of its data set, a new row takes the year of that firm's current
// period, decides its kind by that firm's rows and is checked against that start of use, while
// the program holds another period state, one without a data set, a period or rows.
TEST_F(SRozpocetWizTest, ARowWorksInTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    SRozpocetWizW w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetKontext(CBoFormKontext(casovyStav));
    w.InitNew(nullptr, dilna);
    EXPECT_EQ(w.m_rok, 2009);
    EXPECT_EQ(w.m_druhRozpoctu, SRozpocetWizW::kZmena);
    const CAoObdobi predtim(12, 2007);
    w.InitNew(&predtim, sklad);
    EXPECT_EQ(w.Validate(0), SRozpocetWizW::kChybaRok);
}

TEST_F(SRozpocetWizTest, AYearBeforeTheStartOfUseIsRefused)
{
    SRozpocetWizW w(nullptr, 0, ParamKontextu(casovyStav));
    const CAoObdobi predtim(12, 2007);
    w.InitNew(&predtim, sklad);
    EXPECT_EQ(w.Validate(0), SRozpocetWizW::kChybaRok);
    w.m_rok = 2008;
    EXPECT_EQ(w.Validate(0), 0);
    w.SetReadOnly(true);
    w.m_strcinzak = 0;
    EXPECT_EQ(w.Validate(0), 0);
}

} // namespace
