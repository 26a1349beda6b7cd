/*
 * Writes batches, sheets and lines into a new data set through the table recordsets, then reads
 * them back through the query recordsets and checks how the tables are joined. The fixture fills
 * the tables before each test, so a test starts from the same rows and only reads. The expected
 * values lean on which table a value was written to: a year, name or batch note found in a result
 * must have come through the join.
 */
#include "../db/DaoTestSupport.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"
#include "db/recordsets/ReldpRecordsets.h"
#include "db/recordsets/VyberReldpRecordsets.h"
#include "platform/COleDateTimeInline.h"

#include <QStringList>

namespace {

// A fresh data set with two stored batches of firm 1, user 7: batch 1 of the form valid up to
// 2008 with sheets of 2007 (employee 5) and 2008 (employee 6), batch 2 of the 2009 form with
// employee 5 under office 400.
class ReldpBatchViewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database has to exist at the path before the data set is opened on it; the
        // recordsets below all share that one connection.
        CreateDataSetDatabase(m_path);
        openDataSet(m_data, m_settings, m_path);
        CDaoODBCDatabase* db = &m_data.GetDatabase();
        {
            CDaoUzivReldpDavka rs(db);
            rs.Open();
            for (const qint32 davka : {1, 2}) {
                rs.AddNew();
                rs.m_firma_id = 1;
                rs.m_ddavka_reldp_id = davka;
                rs.m_uzivatel_id = 7;
                // Batch 1 is issued on 10 January and batch 2 on 20 January, so the day alone
                // tells which batch a row came from.
                rs.m_vydano_dat = COleDateTime(2010, 1, 10 * davka, 0, 0, 0);
                rs.m_info_davka = davka;
                rs.Update();
            }
        }
        {
            CDaoPracReldpListek rs(db);
            rs.Open();
            // Both sheets belong to batch 1 and differ in year, which gives the batch two years to
            // choose from.
            for (const auto& [listek, pracovnik, rok] :
                 {std::tuple{11, 5, 2007}, std::tuple{12, 6, 2008}}) {
                rs.AddNew();
                rs.m_firma_id = 1;
                rs.m_llistek_reldp_id = listek;
                rs.m_davka_reldp_id = 1;
                rs.m_pracovnik_id = pracovnik;
                rs.m_uzivatel_id = 7;
                rs.m_eldppgn = 1;
                rs.m_eldprok = static_cast<qint16>(rok);
                rs.m_uplne_jmeno = QStringLiteral("Zaměstnanec %1").arg(pracovnik);
                rs.Update();
            }
        }
        {
            // Only sheet 11 gets a data line. The year and the full name are left to the sheet, so
            // a reader of the line can get them only by joining on the sheet number.
            CDaoPracReldpData rs(db);
            rs.Open();
            rs.AddNew();
            rs.m_firma_id = 1;
            rs.m_pracovnik_id = 5;
            rs.m_listek_reldp_id = 11;
            rs.m_eldppgn = 1;
            rs.m_eldpkod = 4;
            rs.m_zaklvym01 = 1000;
            rs.m_eldpdnym12 = QStringLiteral("31");
            rs.Update();
        }
        {
            CDaoPracRELDP09DataPrac rs(db);
            rs.Open();
            rs.AddNew();
            rs.m_firma_id = 1;
            rs.m_uzivatel_id = 7;
            rs.m_pracovnik_id = 5;
            rs.m_davka_reldp_id = 2;
            rs.m_sprava_id = 400;
            rs.m_eldp_rok = 2009;
            rs.m_prijmeni = QStringLiteral("Malá");
            rs.Update();
        }
        {
            CDaoPracRELDP09DataPoj rs(db);
            rs.Open();
            // The second line is of another office: it joins no person.
            for (const qint32 sprava : {400, 401}) {
                rs.AddNew();
                rs.m_firma_id = 1;
                rs.m_uzivatel_id = 7;
                rs.m_pracovnik_id = 5;
                rs.m_davka_reldp_id = 2;
                rs.m_sprava_id = sprava;
                rs.m_pomer_id = 3;
                rs.m_stranka = 1;
                rs.m_radek = 1;
                rs.m_eldp_typ = 1;
                rs.m_vymer_zaklad1 = 500;
                rs.Update();
            }
        }
    }

    // Members are built in this order and destroyed in reverse: the path needs the folder, and the
    // reference needs the owner of the data set. Moving the reference above its owner would bind
    // it through an unbuilt object.
    RecordingHandler m_handler;
    TempFolder m_folder;
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
    TestSettings m_settings;
    CDaoZulpasDataVlastnik m_celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& m_data = *DataCast<CDaoZulpasDataPrihlaseni>(m_celek.get());
};

} // namespace

TEST_F(ReldpBatchViewsTest, AStoredLineReadsLikeAWorkTableLine)
{
    CDaoVyberReldpData rs(&m_data.GetDatabase());
    EXPECT_EQ(rs.m_nFields, 53);
    rs.m_strFilter = CDaoSqlText("firma_id=1 AND pracovnik_id=5");
    rs.Open();
    // Stops the test here when nothing was selected, as the checks below need a current row.
    ASSERT_FALSE(rs.IsEOF());
    // Members of the work-table line, filled under the query's lower-case names.
    EXPECT_EQ(rs.m_eldpRok, 2007);
    EXPECT_EQ(rs.m_eldpKod, 4);
    EXPECT_EQ(rs.m_zaklVym01, 1000);
    EXPECT_EQ(rs.m_eldpDnyM12, QStringLiteral("31"));
    EXPECT_EQ(rs.m_uplne_jmeno, QStringLiteral("Zaměstnanec 5"));
    EXPECT_EQ(rs.m_davka_reldp_id, 1);
    EXPECT_EQ(rs.m_listek_reldp_id, 11);
    // The note is stored with the batch alone, so this value proves the join from line through
    // sheet to batch.
    EXPECT_EQ(rs.m_info_davka, 1);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(ReldpBatchViewsTest, ABatchRowCarriesTheLargestYearOfItsSheets)
{
    CDaoVyberReldpDavka davka(&m_data.GetDatabase());
    davka.Open();
    ASSERT_FALSE(davka.IsEOF());
    EXPECT_EQ(davka.m_davka_reldp_id, 1);
    EXPECT_EQ(davka.m_eldprok, 2008); // sheets of 2007 and 2008
    EXPECT_EQ(davka.m_vydano_dat.GetDay(), 10);
    // Batch 2 has no sheet of the older form, so this query ends after batch 1.
    davka.MoveNext();
    EXPECT_TRUE(davka.IsEOF());

    CDaoVyberReldp09Davka davka09(&m_data.GetDatabase());
    davka09.Open();
    ASSERT_FALSE(davka09.IsEOF());
    EXPECT_EQ(davka09.m_davka_reldp_id, 2);
    // The year is written only in the person's row, not in the batch.
    EXPECT_EQ(davka09.m_eldp_rok, 2009);
}

TEST_F(ReldpBatchViewsTest, A2009LineJoinsItsPersonOfTheSameOffice)
{
    CDaoVyberReldp09Data rs(&m_data.GetDatabase());
    EXPECT_EQ(rs.m_nFields, 81);
    rs.Open();
    QStringList radky;
    for (; !rs.IsEOF(); rs.MoveNext())
        radky << QStringLiteral("%1 %2 %3/%4 %5 %6")
                     .arg(rs.m_ddavka_reldp_id)
                     .arg(rs.m_prijmeni)
                     .arg(rs.m_sprava_id)
                     .arg(rs.m_pomer_id)
                     .arg(rs.m_eldp_rok)
                     .arg(rs.m_vymer_zaklad1);
    // One row from two stored lines: the line of office 400 meets its person, giving the name and
    // year, while the line of office 401 matches in firm, user, employee and batch but not in
    // office, and drops out.
    EXPECT_EQ(radky, QStringList{QStringLiteral("2 Malá 400/3 2009 500")});
    EXPECT_TRUE(m_handler.errors.isEmpty());
}
