/*
 * Tests the controller that shows one year of a firm's statistical data, kept as a row of
 * STAV_STAT. LoadRok fills the public members, Validate and Save write them back to the shown
 * year, and ClearResults cancels. The tests compare the members with the row read as one string
 * joined by "|", and also follow the set-up stage in the firm's version and the LAU1 code derived
 * from the NUTS code.
 */
#include "forms/CBoKFirstatWiz.h"

#include "FirstatFixture.h"
#include "forms/CAoKontrolaPrvek.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

TEST_F(FirstatTest, AYearsRowIsLoadedWithItsLau1Code)
{
    radek(2009);
    CBoKFirstatWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadRok(CAoObdobi(1, 2009));
    EXPECT_FALSE(wiz.IsModified());
    EXPECT_EQ(wiz.m_vlast, 2);
    EXPECT_EQ(wiz.m_mzak, 1);
    EXPECT_EQ(wiz.m_limd, 3);
    EXPECT_EQ(wiz.m_ksml, 9);
    EXPECT_EQ(wiz.m_okres, 3702);
    EXPECT_EQ(wiz.m_kzam5, 5);
    // 9 x 256 + 1 = 2305, the number that stands in the seventh place of the stored string in the
    // next test.
    EXPECT_EQ(wiz.m_prfor, 9 * 256 + 1);
    EXPECT_EQ(wiz.m_okec, "62010");
    EXPECT_EQ(wiz.m_icz, "600001");
    EXPECT_EQ(wiz.m_rozpocPlat, 3400000);
    // The old district code CZ0622 (range CZ0621..CZ0627) is the LAU1 code CZ0642; only the
    // NUTS code is stored.
    EXPECT_EQ(wiz.m_nuts, "CZ0622");
    EXPECT_EQ(wiz.m_lau1, "CZ0642");
}

TEST_F(FirstatTest, AYearWithoutARowOffersTheShownValuesAndSavingCreatesIt)
{
    radek(2009);
    CBoKFirstatWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadRok(CAoObdobi(1, 2009));
    // 2010 has no row, so the values of 2009 stay on show and count as a change, while nothing is
    // stored before Save.
    wiz.LoadRok(CAoObdobi(1, 2010));
    EXPECT_TRUE(wiz.IsModified());
    EXPECT_EQ(wiz.m_icz, "600001");
    EXPECT_EQ(ulozeno(2010), "");
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_FALSE(wiz.IsModified());
    // The values follow the order of the members checked above, from m_vlast (2) to m_nuts, m_okec
    // and m_icz; the LAU1 code is not among them. m_ksml is fourth, m_icz tenth and m_rozpocZam
    // eleventh, the three places that change below.
    const QString ocekavany = "2|1|3|9|3702|5|2305|CZ0622|62010|600001|12|3400000|56000";
    EXPECT_EQ(ulozeno(2010), ocekavany);
    EXPECT_EQ(ulozeno(2009), ocekavany);

    // A change is written to the shown year only, into its one row.
    wiz.m_icz = QStringLiteral("600002");
    wiz.m_rozpocZam = 15;
    wiz.m_ksml = 4;
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(ulozeno(2010), "2|1|3|4|3702|5|2305|CZ0622|62010|600002|15|3400000|56000");
    EXPECT_EQ(ulozeno(2009), ocekavany);
    // The second Save must update the row that the first one inserted, not add another for the
    // year.
    EXPECT_EQ(Pocet(QStringLiteral("STAV_STAT"), QStringLiteral("rok = 2010")), 1);
    // The period state holds the new values too.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavStat().GetStatIcz(2010), "600002");
}

TEST_F(FirstatTest, AReadOnlyControllerWritesNothing)
{
    radek(2010);
    CBoKFirstatWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadRok(CAoObdobi(1, 2010));
    wiz.m_icz = QStringLiteral("999999");
    wiz.SetReadOnly(true);
    // Save reports 0, as on success, although it writes nothing; only the stored row shows the
    // difference.
    EXPECT_EQ(wiz.Save(0), 0);
    // section counts from 0, so 9 is the tenth value, the one m_icz is stored in.
    EXPECT_EQ(ulozeno(2010).section(u'|', 9, 9), "600001");
}

TEST_F(FirstatTest, TheEndOfTheGuidedSetUpClearsTheStageAndCancellingDropsTheFirm)
{
    const qint32 firma = novaFirma();
    {
        // Outside the guided set-up the stage stays.
        CBoKFirstatWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.LoadRok(CAoObdobi(1, 2010));
        ASSERT_EQ(wiz.Save(0), 0);
        // The high word holds the stage, 8, and the low word the data version, 412: 8 x 65536 +
        // 412 = 524700. Clearing the stage leaves 412.
        EXPECT_EQ(data.GetVerzeFirmy(firma), (8 << 16) + 412);
    }
    CBoKFirstatWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    // Must be set before Save, which clears the stage only in the guided set-up. Save keeps the
    // firm open; ClearResults then closes it and empties the members.
    wiz.SetPruvodce(true);
    wiz.LoadRok(CAoObdobi(1, 2010));
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(data.GetVerzeFirmy(firma), 412);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), firma);
    wiz.ClearResults();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_TRUE(wiz.m_icz.isEmpty());
}

TEST(CBoKFirstatWizTest, TypingANutsCodeDerivesItsLau1Code)
{
    const struct
    {
        const char* nuts;
        const char* lau1;
    } pripady[] = {
        {"CZ0102", "CZ0100"}, // the Prague districts CZ0101..CZ010F are CZ0100
        {"CZ010", "CZ0100"},  // so is the region itself
        {"CZ0611", "CZ0631"}, // Vysočina: CZ0611..CZ0615 become CZ0631..CZ0635
        {"CZ0627", "CZ0647"}, // South Moravia: CZ0621..CZ0627 become CZ0641..CZ0647
        {"CZ0999", "CZ0999"}, // any other code is its own
        {"", ""},
    };
    // One controller serves all rows, so the empty last row also shows that the CZ0999 derived
    // before it is cleared. The derivation needs no firm, hence the empty context.
    CBoKFirstatWiz wiz(nullptr, 0, {});
    for (const auto& p : pripady) {
        CAoKontrolaPrvek edit(CBoKFirstatWiz::kIdNuts);
        edit.m_text = QString::fromLatin1(p.nuts);
        // In the save direction the typed text goes into m_nuts unchanged, and m_lau1 is derived
        // in the same call.
        wiz.OnNutsChanged(CAoKontrolaData::kSmerSave, edit, 1, &wiz.m_nuts);
        EXPECT_EQ(wiz.m_nuts, QString::fromLatin1(p.nuts));
        EXPECT_EQ(wiz.m_lau1, QString::fromLatin1(p.lau1)) << p.nuts;
    }
}

} // namespace
