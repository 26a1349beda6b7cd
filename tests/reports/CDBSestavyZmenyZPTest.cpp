/*
 * Tests the store of change records, which are written as one list for the current report user,
 * read back by insurer and month, and counted per insurer and month. Each call uses a fresh store
 * object over the shared m_sestavy, so what one call leaves for the next is found in the table
 * ZSEST_ZMENY_ZP. The fixture switches the report user and counts rows per user with plain SQL,
 * which shows whose rows a write has touched.
 */
#include "reports/stores/CDBSestavyZmenyZP.h"

#include "SestavyFirmyFixture.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

#include <QStringList>
#include <vector>

namespace {

// Firm 1 and report user 7 (or another user of the same firm).
class ZmenyZPTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        uzivatel(7);
    }

    // Logs the user in and initialises m_sestavy again, so that later writes through it belong to
    // id. Rows of the previous user stay in the table.
    void uzivatel(qint32 id)
    {
        prihlasitUzivatele(id);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // Fills in the values exactly as given; the shortening and the removal of the slash that the
    // tests expect are the store's work.
    static CAoZmenaZP zmenaZP(qint32 pojistovna, qint32 pracovnik, const QString& kod,
                              const QString& cislo, const QString& jmeno, const COleDateTime& datum)
    {
        CAoZmenaZP z;
        z.zdravpoj_id = pojistovna;
        z.pracovnik_id = pracovnik;
        z.kod_zmeny = kod;
        z.rodne_cislo = cislo;
        z.uplne_jmeno = jmeno;
        z.datum = datum;
        return z;
    }

    // Asks the table directly, so it can count the rows of a user who is not the current one.
    int radku(qint32 uzivatel)
    {
        return value(QStringLiteral("SELECT count(*) FROM ZSEST_ZMENY_ZP WHERE uzivatel_id=%1")
                         .arg(uzivatel))
            .toInt();
    }

    CDBSestavy m_sestavy;
};

const COleDateTime kZP5Brezen(2010, 3, 5, 0, 0, 0);
const COleDateTime kZP20Brezen(2010, 3, 20, 0, 0, 0);
const COleDateTime kZP1Duben(2010, 4, 1, 0, 0, 0);

TEST_F(ZmenyZPTest, RowsAreReadBackWholeAndInTheirOrder)
{
    const QString dlouhe = QString(300, u'x');
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP({
        zmenaZP(111, 4, QStringLiteral("7F"), QStringLiteral("800101/1234"),
                QStringLiteral("Novák Jan\n"), kZP20Brezen),
        zmenaZP(111, 4, QStringLiteral("0PX"), QStringLiteral("8001011234"),
                QStringLiteral("Novák Jan\n"), kZP5Brezen),
        zmenaZP(111, 5, QStringLiteral("0E"), QStringLiteral("Z15021985"), QStringLiteral("Albu"),
                kZP5Brezen),
        zmenaZP(211, 6, QStringLiteral("3G"), QStringLiteral("9051234567"), dlouhe, kZP1Duben),
    });
    std::vector<CAoZmenaZP> radky;
    // The month is (year - 2000) x 100 + month, so March 2010 is 1003. The final 0 takes the rows
    // of every employee.
    CDBSestavyZmenyZP(m_sestavy).ReadZmenyZP(111, 1003, radky, 0);
    ASSERT_EQ(radky.size(), 3u);
    // By name, then date.
    EXPECT_EQ(radky[0].uplne_jmeno, QStringLiteral("Albu"));
    EXPECT_EQ(radky[0].rodne_cislo, QStringLiteral("Z15021985"));
    // Both rows of employee 4 carry the same name, so the date decides: 5 March comes first
    // although it was written second.
    EXPECT_EQ(radky[1].datum, kZP5Brezen);
    // The code is cut to its two characters; the birth number is whole, without its slash.
    EXPECT_EQ(radky[1].kod_zmeny, QStringLiteral("0P"));
    EXPECT_EQ(radky[2].kod_zmeny, QStringLiteral("7F"));
    EXPECT_EQ(radky[2].rodne_cislo, QStringLiteral("8001011234"));
    EXPECT_EQ(radky[2].pracovnik_id, 4);
    // The last argument now filters by employee. The list still holds three rows from the read
    // above, so a size of 1 also shows that a read replaces its content.
    CDBSestavyZmenyZP(m_sestavy).ReadZmenyZP(211, 1004, radky, 6);
    ASSERT_EQ(radky.size(), 1u);
    // 300 characters become 251 and three dots, 254 in all.
    EXPECT_EQ(radky[0].uplne_jmeno, QString(251, u'x') + QStringLiteral("..."));
    // Employee 5 has a row at insurer 111 but none at 211.
    CDBSestavyZmenyZP(m_sestavy).ReadZmenyZP(211, 1004, radky, 5);
    EXPECT_TRUE(radky.empty());
}

TEST_F(ZmenyZPTest, CountsPerInsurerAndMonthWithRowsWithoutDateUnderMonthZero)
{
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP({
        zmenaZP(211, 4, QStringLiteral("3G"), QString(), QStringLiteral("A"), kZP1Duben),
        zmenaZP(111, 4, QStringLiteral("3G"), QString(), QStringLiteral("A"), kZP5Brezen),
        zmenaZP(111, 5, QStringLiteral("3G"), QString(), QStringLiteral("B"), kZP20Brezen),
        zmenaZP(111, 5, QStringLiteral("3G"), QString(), QStringLiteral("B"), InitDatumNull()),
    });
    std::vector<CAoZmenyZPPocet> pocty;
    CDBSestavyZmenyZP(m_sestavy).ReadPocetZdravpojMesic(pocty, 0);
    // Groups come by insurer, then month: (111, 0), (111, 1003), (211, 1004). The row without a
    // date forms its own group ahead of March.
    ASSERT_EQ(pocty.size(), 3u);
    EXPECT_EQ(pocty[0].zdravpoj_id, 111);
    EXPECT_EQ(pocty[0].mesic, 0);
    EXPECT_EQ(pocty[0].pocet, 1);
    EXPECT_EQ(pocty[1].mesic, 1003);
    EXPECT_EQ(pocty[1].pocet, 2);
    EXPECT_EQ(pocty[2].zdravpoj_id, 211);
    EXPECT_EQ(pocty[2].mesic, 1004);
    // Employee 4 has one row at each insurer, hence two groups of one.
    CDBSestavyZmenyZP(m_sestavy).ReadPocetZdravpojMesic(pocty, 4);
    ASSERT_EQ(pocty.size(), 2u);
    EXPECT_EQ(pocty[0].pocet, 1);
    // A negative employee id filters nothing, just like 0.
    CDBSestavyZmenyZP(m_sestavy).ReadPocetZdravpojMesic(pocty, -1);
    EXPECT_EQ(pocty.size(), 3u);
}

TEST_F(ZmenyZPTest, AWriteReplacesOnlyTheUsersRowsAndAnEmptyOneLeavesNone)
{
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
        {zmenaZP(111, 4, QStringLiteral("3G"), QString(), QStringLiteral("A"), kZP5Brezen)});
    uzivatel(8);
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
        {zmenaZP(111, 4, QStringLiteral("3G"), QString(), QStringLiteral("A"), kZP5Brezen),
         zmenaZP(111, 5, QStringLiteral("3G"), QString(), QStringLiteral("B"), kZP5Brezen)});
    EXPECT_EQ(radku(7), 1);
    EXPECT_EQ(radku(8), 2);
    uzivatel(7);
    // An empty list still clears the current user's earlier rows, while the two rows of user 8
    // remain.
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP({});
    EXPECT_EQ(radku(7), 0);
    EXPECT_EQ(radku(8), 2);
}

TEST_F(ZmenyZPTest, ARowTheDatabaseRefusesFailsTheWriteAndKeepsThePreviousRows)
{
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
        {zmenaZP(111, 4, QStringLiteral("3G"), QString(), QStringLiteral("A"), kZP5Brezen)});
    // The trigger lets insurer 111 through and refuses 999, so the write below fails with an
    // acceptable row in the same list.
    sql(QStringLiteral("CREATE TRIGGER zmeny_odmitnout BEFORE INSERT ON ZSEST_ZMENY_ZP WHEN "
                       "NEW.zdravpoj_id = 999 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(
        CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
            {zmenaZP(111, 5, QStringLiteral("3G"), QString(), QStringLiteral("B"), kZP5Brezen),
             zmenaZP(999, 6, QStringLiteral("3G"), QString(), QStringLiteral("C"), kZP5Brezen)}),
        CDaoException);
    // Nothing of the failed write stays: the row of the earlier run is there, alone.
    EXPECT_EQ(radku(7), 1);
    // The count alone could not tell the old row from the new one: employee 4 is the earlier
    // write, employee 5 would be the failed one.
    EXPECT_EQ(value(QStringLiteral("SELECT pracovnik_id FROM ZSEST_ZMENY_ZP")).toInt(), 4);
    // Empties the handler's list, so that no error noted during the refused write is left for the
    // teardown.
    m_handler.errors.clear();
}

} // namespace
