/*
 * Checks the SELECT statements SestavyDotaz composes, first as text with bound values and then by
 * running one. The first two tests need no database: they cover refused names and the exact SQL.
 * The last one writes rows through a report store and reads them back through a query nested over
 * another, so its fixture has to open the firm and initialise the stores first.
 */
#include "reports/stores/SestavyDotaz.h"

#include "SestavyFirmyFixture.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataCasti.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZmenyZP.h"

#include <QString>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

TEST(SestavyDotazTest, ATableOrAColumnOutsideTheSchemaIsRefusedWhenTheReadIsComposed)
{
    EXPECT_THROW(SestavyDotaz("ZSEST_NENI"), std::logic_error);
    // This table is in the schema, so the throws below can come only from the column names.
    SestavyDotaz dotaz("ZSEST_ZMENY_ZP");
    EXPECT_THROW(dotaz.Sloupec("neni_sloupec"), std::logic_error);
    EXPECT_THROW(dotaz.Soucet("neni_sloupec", "soucet"), std::logic_error);
    EXPECT_THROW(dotaz.Seskupit({"neni_sloupec"}), std::logic_error);
}

TEST(SestavyDotazTest, TheConditionsValuesStayBoundAndConditionsJoinWithAnd)
{
    CDaoSqlText prvni("zdravpoj_id=");
    prvni.appendValue(111);
    CDaoSqlText druha("mesic=");
    druha.appendValue(1003);
    const CDaoSqlText sql = SestavyDotaz("ZSEST_ZMENY_ZP")
                                .Sloupec("zdravpoj_id", "pojistovna")
                                .Pocet("pocet")
                                .Kde(prvni)
                                .Kde(druha)
                                .Seskupit({"zdravpoj_id"})
                                .Text();
    EXPECT_EQ(sql.text(), QStringLiteral("SELECT zdravpoj_id as pojistovna, COUNT(*) as pocet "
                                         "FROM ZSEST_ZMENY_ZP WHERE zdravpoj_id=? AND mesic=? "
                                         "GROUP BY zdravpoj_id"));
    // The values follow the order of the Kde calls, matching the placeholders from left to right.
    EXPECT_EQ(sql.values(), (QVariantList{111, 1003}));
}

class SestavyDotazDatabazeTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp returns only from that function; the wrapper ends this
        // one too, so Init does not run without an opened firm.
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    static CAoZmenaZP zmena(qint32 pojistovna, qint32 pracovnik, int den)
    {
        CAoZmenaZP z;
        z.zdravpoj_id = pojistovna;
        z.pracovnik_id = pracovnik;
        z.kod_zmeny = QStringLiteral("1P");
        z.rodne_cislo = QStringLiteral("8001011234");
        z.uplne_jmeno = QStringLiteral("Novák Jan");
        z.datum = COleDateTime(2010, 3, den, 0, 0, 0);
        return z;
    }

    CDBSestavy m_sestavy;
};

TEST_F(SestavyDotazDatabazeTest, ADerivedTableCountsTheGroupsOfTheInnerRead)
{
    // Employee 4 twice and employee 5 once with insurer 111, employee 6 with 211: two
    // employees of insurer 111, and the largest employee id among them is 5.
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
        {zmena(111, 4, 2), zmena(111, 4, 9), zmena(111, 5, 3), zmena(211, 6, 4)});
    CDaoSqlText pojistovna("zdravpoj_id=");
    pojistovna.appendValue(111);
    // Grouping folds employee 4's two rows into one, leaving the rows 4 and 5 for the outer read.
    const SestavyDotaz vnitrni = SestavyDotaz("ZSEST_ZMENY_ZP")
                                     .Sloupec("pracovnik_id")
                                     .Kde(pojistovna)
                                     .Seskupit({"pracovnik_id"});
    SestavyUlozisteZaklad uloziste(m_sestavy);
    // The inner condition must still hold here: with employee 6 let in, the results would be 3 and
    // 6.
    const CDaoSqlText sql = SestavyDotaz::Nad(vnitrni, uloziste.DruhDatabaze())
                                .Pocet("prac", "pracovnik_id")
                                .Nejvetsi("pracovnik_id", "nejvyssi")
                                .Text();
    // No count or id here is -1, so a callback that never ran fails the checks.
    qint32 pocet = -1;
    qint32 nejvyssi = -1;
    uloziste.Prvni(sql, [&](CDaoODBCRecordset& rs) {
        rs.GetFieldLong(QStringLiteral("prac"), pocet);
        rs.GetFieldLong(QStringLiteral("nejvyssi"), nejvyssi);
    });
    EXPECT_EQ(pocet, 2);
    EXPECT_EQ(nejvyssi, 5);
}

} // namespace
