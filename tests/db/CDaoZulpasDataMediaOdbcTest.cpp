#include "MediaTestSupport.h"
#include "common/CAoFiltrMedia.h"
#include "common/CAoPoplatek.h"
#include "common/CAoVetnaPolozka.h"
#include "common/DatumInline.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"

#include <QStringList>

namespace {

// The media services on the SQL Server kind, driven through the driver manager and the
// SQLite3 ODBC driver on a data set made by the schema.
class MediaOdbcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = folder.file(QStringLiteral("data.db"));
        CreateDataSetDatabase(path);
        SideConnection(path).exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno) "
                                  "VALUES (1, 11, 'novak'), (1, 12, 'svoboda')");
        odbc = std::make_unique<OdbcDataSource>(folder, path);
        ASSERT_NO_FATAL_FAILURE(OpenOdbcDataSet(data, settings, path, *odbc));
        data.SetCasovyStav(&aktualni);
    }

    QVariant value(const QString& sql) { return SideConnection(path).value(sql); }

    RecordingHandler handler;
    TempFolder folder;
    QString path;
    std::unique_ptr<OdbcDataSource> odbc;
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    TestAktualniFirma aktualni;
};

TEST_F(MediaOdbcTest, EntriesFiltersLayoutsAndConfigurationAreCommitted)
{
    ASSERT_EQ(data.CreateMediumLst(7, "Spořitelna", "KPC\nSP", "/tmp", 2), 1);
    data.RenameMediumLst(7, "O'Brien", "TXT\nOB", "/data/o'b", 2);
    QString nazev, cesta;
    data.ReadMediumLst(7, &nazev, nullptr, &cesta, 2);
    EXPECT_EQ(std::tuple(nazev, cesta), std::tuple(QString("O'Brien"), QString("/data/o'b")));

    CDaoMediaStore store(DataCelek(data));
    CAoFiltrMedia filtr(0, 0, 3, "2001", "1", {}, {}, "Spoření", "0800", 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(filtr.DbInsert(store, 7), 0);
    const CAoVetnaPolozka polozka(0, 7, 2, 1, 213, 0, 12, 30, 9, "VS", "Označení", 1);
    EXPECT_EQ(polozka.DbInsert(store), 0);
    data.InsertPlatbyUtvar(1, 5, 100, 100, 100, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());

    // Another connection sees every row: each operation committed its own scope.
    EXPECT_EQ(value("SELECT count(*) FROM SESTAVY_ULST WHERE exp_cesta = '/data/o''b'").toInt(), 2);
    EXPECT_EQ(value("SELECT smedium_id FROM FILTR_MEDIA").toInt(), 7);
    EXPECT_EQ(value("SELECT count(*) FROM PLATBY_UTVARY").toInt(), 16);

    CBoVector<CAoFiltrMedia> filtry;
    EXPECT_EQ(data.LoadFiltrMediaList(1, 7, filtry), 1);
    CBoVector<CAoVetnaPolozka> h, d, p;
    ASSERT_EQ(data.LoadDetailMedia(1, 7, h, d, p, 1), 1);
    EXPECT_EQ(d[0].m_sNadpis, "Označení");
    EXPECT_TRUE(handler.errors.isEmpty());
}

// The fee rows, which the schema gives no key, are chosen by their start, band and medium
// also where the statements are composed with literals (a date among the chosen columns).
TEST_F(MediaOdbcTest, FeeRowsAreChosenByTheirNaturalColumnsInComposedStatements)
{
    data.InsertPoplatek(1, CAoPoplatek(200, 7, 1200, 0, InitDatum(2002, 9, 1), InitDatumNull()));
    data.InsertPoplatek(1, CAoPoplatek(200, 7, 900, 0, InitDatum(2001, 1, 1), InitDatumNull()));
    data.InsertPoplatek(1, CAoPoplatek(200, 8, 800, 0, InitDatum(2002, 9, 1), InitDatumNull()));
    data.UpdatePoplatek(
        1, CAoPoplatek(200, 7, 1500, 100, InitDatum(2002, 9, 1), InitDatum(2009, 12, 31)));
    data.DeletePoplatek(1, CAoPoplatek(200, 7, 0, 0, InitDatum(2001, 1, 1), InitDatumNull()));

    CBoVector<CAoPoplatek> poplatky;
    ASSERT_EQ(data.LoadPoplatky(1, 7, poplatky), 1);
    EXPECT_EQ(poplatky[0].sazba, 1500);
    EXPECT_EQ(poplatky[0].castka_dalsi, 100);
    // The server kind writes its dates in its own form, which the test's driver keeps as text:
    // the end is there, the row of 2001 gone.
    EXPECT_EQ(value("SELECT count(*) FROM POPLATKY WHERE smedium_id = 7 AND platnost_do IS NOT "
                    "NULL AND sazba = 1500")
                  .toInt(),
              1);
    EXPECT_EQ(value("SELECT sazba FROM POPLATKY WHERE smedium_id = 8").toInt(), 800);
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
    EXPECT_TRUE(handler.errors.isEmpty());
}

} // namespace
