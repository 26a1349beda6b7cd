#include "db/recordsets/WorkTablesUpgrade.h"

#include "../db/DaoTestSupport.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"

namespace {

// A data set made by the program from which an older build's schema is imitated: a work table
// and two saved queries are gone, another work table holds a row.
class WorkTablesUpgradeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataSetDatabase(m_path);
        {
            SideConnection side(m_path);
            side.exec(QStringLiteral("DROP TABLE [ZSEST_PLATBY_CR]"));
            side.exec(QStringLiteral("DROP VIEW [VSEST_HODNVYUCTFIN]"));
            side.exec(QStringLiteral("DROP VIEW [VYBERRELDPDAVKA]"));
            side.exec(QStringLiteral("INSERT INTO [ZSEST_VYP_DANE] ([firma_id], [uzivatel_id], "
                                     "[pracovnik_id], [uplne_jmeno]) VALUES (1, 7, 3, 'Adam')"));
        }
        openDataSet(m_data, m_settings, m_path);
    }

    QVariant value(const QString& sql) { return SideConnection(m_path).value(sql); }

    RecordingHandler m_handler;
    TempFolder m_folder;
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
    TestSettings m_settings;
    CDaoZulpasDataVlastnik m_celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& m_data = *DataCast<CDaoZulpasDataPrihlaseni>(m_celek.get());
};

} // namespace

TEST_F(WorkTablesUpgradeTest, TheMissingTablesAndViewsAreAddedOnceAndRowsStay)
{
    EXPECT_EQ(AddMissingWorkTables(m_data.GetDatabase()), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                   "('ZSEST_PLATBY_CR', 'VSEST_HODNVYUCTFIN', 'VYBERRELDPDAVKA')"))
                  .toInt(),
              3);
    // With its columns that no recordset binds and its index.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('ZSEST_PLATBY_CR') "
                                   "WHERE name='c_iban_ucet'"))
                  .toInt(),
              1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND "
                                   "tbl_name='ZSEST_PLATBY_CR'"))
                  .toInt(),
              1);
    EXPECT_EQ(value(QStringLiteral("SELECT uplne_jmeno FROM ZSEST_VYP_DANE")).toString(),
              QStringLiteral("Adam"));

    // A second run finds nothing to add.
    EXPECT_EQ(AddMissingWorkTables(m_data.GetDatabase()), 0);
    EXPECT_TRUE(m_handler.errors.isEmpty());
}
