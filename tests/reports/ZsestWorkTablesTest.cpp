#include "../db/DaoTestSupport.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "db/recordsets/ZsestP104.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "db/recordsets/ZsestPrehVyuctFin.h"
#include "reports/stores/SestavyTabulka.h"

#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <tuple>

namespace {

// A recordset that binds every column of the P1-04 tariff table, as a recordset of a table
// binds its columns by name.
class TarifyP104 : public CDaoODBCRecordset
{
public:
    explicit TarifyP104(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
    {
        m_nFields = 19;
        m_nDefaultType = dbOpenDynaset;
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[ZSEST_P104_TAR]"); }
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        fx.Long("firma_id", m_firma_id);
        fx.Long("uzivatel_id", m_uzivatel_id);
        fx.Short("radek", m_radek.radek);
        for (std::size_t i = 0; i < m_radek.stupne.size(); ++i)
            fx.Long(VazbaP104Tar::kStupne[i], m_radek.stupne[i]);
    }

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    CAoP104TarRadek m_radek;
};

// A fresh data set made by the product's own creation, opened on the data-access object.
class ZsestWorkTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataSetDatabase(m_path);
        openDataSet(m_data, m_settings, m_path);
    }

    // "name:type" of every column of the table, in table order.
    QStringList columns(const QString& table)
    {
        const QString name = QUuid::createUuid().toString();
        QStringList result;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA table_info([%1])").arg(table)));
            while (query.next())
                result << query.value(1).toString() + u':' + query.value(2).toString();
        }
        QSqlDatabase::removeDatabase(name);
        return result;
    }

    template <class Recordset> void opens()
    {
        Recordset rs(&m_data.GetDatabase());
        rs.m_strFilter = CDaoSqlText("firma_id=1 AND uzivatel_id=1");
        EXPECT_NO_THROW(rs.Open()) << rs.GetTableName().toStdString();
        EXPECT_TRUE(rs.IsEOF());
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
    TestSettings m_settings;
    CDaoZulpasDataVlastnik m_celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& m_data = *DataCast<CDaoZulpasDataPrihlaseni>(m_celek.get());
};

} // namespace

TEST_F(ZsestWorkTablesTest, AFreshDataSetHasTheColumnsWithTheirTypes)
{
    // long INT, short SMALLINT, byte TINYINT, yes/no BOOLEAN, date DATETIME, text (N)
    // VARCHAR(N), text of no fixed width TEXT.
    const std::tuple<const char*, const char*> cases[] = {
        {"ZSEST_POT313_VEDL", "firma_id:INT"},
        {"ZSEST_POT313_VEDL", "ukonceni:TINYINT"},
        {"ZSEST_POT313_NESCH", "nesch_od:DATETIME"},
        {"ZSEST_POT313_POHL", "poradi:VARCHAR(255)"},
        {"ZSEST_POTVVRZ_OSR111", "ppomer_id:SMALLINT"},
        {"ZSEST_PREHL_ZDRP", "zdrpojist_id:INT"},
        {"ZSEST_PREHL_ZDRP", "koef_poj:TINYINT"},
        {"ZSEST_PREHL_SOCP", "pomer_id:SMALLINT"},
        {"ZSEST_NEM_DAVKY_09", "doklad:INT"},
        {"ZSEST_REGISTRCSSZ", "rel_druh_kod:TINYINT"},
        {"ZSEST_ZAD_NEM", "cislo_obj:SMALLINT"},
        {"ZSEST_DPZVS2_VETAO", "kc_dpzi09:INT"},
        {"ZSEST_DPZVD2_VETAB", "poc_zam:INT"},
        {"ZSEST_P104", "r0604:INT"},
        {"ZSEST_PREHVYUCTFIN", "hodnota_text:VARCHAR(255)"},
        {"ZSEST_DAVKA_UCETNI", "umedium_id:INT"},
        {"ZSEST_ELDP2004", "eldpDnyM12:TEXT"},
        {"ZSEST_ELDP2004", "zaklVym12:INT"},
        {"ZSEST_RELDP09_POJ", "doby_odecet12:SMALLINT"},
        {"ZSEST_RELDP09_POJ", "s1_12:BOOLEAN"},
        {"ZSEST_RELDP09_PRAC", "stat:VARCHAR(2)"},
    };
    for (const auto& [table, column] : cases)
        EXPECT_TRUE(columns(QString::fromLatin1(table)).contains(QString::fromLatin1(column)))
            << table << " " << column << ": "
            << columns(QString::fromLatin1(table)).join(u' ').toStdString();
    // P1-04: four key columns and 105 figures.
    EXPECT_EQ(columns(QStringLiteral("ZSEST_P104")).size(), 109);
    EXPECT_EQ(columns(QStringLiteral("ZSEST_OZNAM_SOCP")).size(), 59);
}

TEST_F(ZsestWorkTablesTest, EverySavedQueryOpensOnAFreshDataSet)
{
    // The tables round-trip with the other table classes; the views have their own joins.
    opens<CDaoSestHodnVyuctFin>();
    opens<CDaoSestCelkVyuctFin>();
    opens<CDaoSestVyplListkySort>();
    opens<CDaoSestSocialR08>();
    EXPECT_TRUE(m_handler.errors.isEmpty());
}

TEST_F(ZsestWorkTablesTest, ANewRecordsetHoldsZerosAndCountsItsColumns)
{
    CDaoSestP313Nesch rs(&m_data.GetDatabase());
    EXPECT_EQ(rs.m_nFields, 9);
    EXPECT_EQ(rs.m_pocet_dnu, 0);
    EXPECT_TRUE(rs.m_druh.isEmpty());
    EXPECT_EQ(rs.m_nesch_od.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(rs.m_nesch_od.GetValue(), 0.0);
    EXPECT_EQ(Zsest::Sloupce<VazbaP104>().size(), 109);
}

// Columns are bound by name: a table whose columns stand in another order, with one more of its
// own, is written and read back; one that lacks a bound column cannot be opened.
TEST_F(ZsestWorkTablesTest, ColumnsAreFoundByNameAndAMissingOneStopsTheOpen)
{
    const QList<CDaoColumnInfo> sloupce = Zsest::Sloupce<VazbaP104Tar>();
    ASSERT_EQ(sloupce.size(), 19);
    // The table made anew: the extra column first, the bound ones from the last to the first,
    // leaving out those of `bez`.
    const auto zalozit = [&](const QString& bez) {
        QStringList definice{QStringLiteral("[navic] TEXT")};
        for (auto it = sloupce.crbegin(); it != sloupce.crend(); ++it)
            if (it->name != bez)
                definice << QStringLiteral("[%1] INTEGER NOT NULL DEFAULT 0").arg(it->name);
        m_data.GetDatabase().Execute(CDaoSqlText(QStringLiteral("DROP TABLE [ZSEST_P104_TAR]")));
        m_data.GetDatabase().Execute(CDaoSqlText(QStringLiteral("CREATE TABLE [ZSEST_P104_TAR] (") +
                                                 definice.join(QStringLiteral(", ")) + u')'));
    };
    zalozit(QString());
    {
        TarifyP104 rs(&m_data.GetDatabase());
        rs.Open();
        rs.AddNew();
        rs.m_firma_id = 1;
        rs.m_uzivatel_id = 7;
        rs.m_radek.radek = 3;
        rs.m_radek.stupne[0] = 101;
        rs.m_radek.stupne[15] = 1600;
        rs.Update();
    }
    TarifyP104 cteni(&m_data.GetDatabase());
    cteni.m_strFilter = CDaoSqlText(QStringLiteral("firma_id=1 AND uzivatel_id=7"));
    cteni.Open();
    ASSERT_FALSE(cteni.IsEOF());
    EXPECT_EQ(cteni.m_radek.radek, 3);
    EXPECT_EQ(cteni.m_radek.stupne[0], 101);
    EXPECT_EQ(cteni.m_radek.stupne[1], 0);
    EXPECT_EQ(cteni.m_radek.stupne[15], 1600);
    cteni.Close();
    EXPECT_TRUE(m_handler.errors.isEmpty());

    zalozit(QStringLiteral("tt_stupen16"));
    TarifyP104 bezSloupce(&m_data.GetDatabase());
    EXPECT_ANY_THROW(bezSloupce.Open());
    EXPECT_FALSE(bezSloupce.IsOpen());
}

TEST_F(ZsestWorkTablesTest, SummingViewsSkipLineRowsAndOrderedLines)
{
    // Line rows have month 0; value rows poradi 0. Code 5: 100 + 250 in group 1 (months 1 and
    // 2) and 40 in group 2; a row with poradi 3 and a line row stay out. Code 6 has a line row
    // only, so it gives no row.
    static const SestavyTabulka<VazbaPrehVyuctFin> tabulka;
    const SestavyKontext kontext{1, 7, 99};
    const std::tuple<int, int, int, int, int> radky[] = {
        // mesic, poradi, skupina, kod, hodnota
        {1, 0, 1, 5, 100},  {2, 0, 1, 5, 250},  {1, 0, 2, 5, 40},
        {1, 3, 1, 5, 7000}, {0, 0, 1, 5, 9000}, {0, 1, 0, 6, 0},
    };
    for (const auto& [mesic, poradi, skupina, kod, hodnota] : radky) {
        PrehVyuctFinZapis z;
        z.firma = 1;
        z.mesic = static_cast<qint16>(mesic);
        z.poradi = poradi;
        z.skupina = static_cast<qint16>(skupina);
        z.kod = kod;
        z.hodnota = hodnota;
        tabulka.GetVlozeni().Zapsat(m_data.GetDatabase(), tabulka.Hodnoty(1, z, kontext));
    }

    CDaoSestHodnVyuctFin hodn(&m_data.GetDatabase());
    hodn.m_strSort = QStringLiteral("skupina, kod");
    hodn.Open();
    QStringList skupiny;
    for (; !hodn.IsEOF(); hodn.MoveNext())
        skupiny << QStringLiteral("%1/%2=%3")
                       .arg(hodn.m_skupina)
                       .arg(hodn.m_kod)
                       .arg(hodn.m_hodnota_numb);
    EXPECT_EQ(skupiny, (QStringList{"1/5=350", "2/5=40"}));

    CDaoSestCelkVyuctFin celk(&m_data.GetDatabase());
    celk.Open();
    ASSERT_FALSE(celk.IsEOF());
    EXPECT_EQ(celk.m_kod, 5);
    EXPECT_EQ(celk.m_hodnota_numb, 390);
    celk.MoveNext();
    EXPECT_TRUE(celk.IsEOF());
}

TEST_F(ZsestWorkTablesTest, SocialViewJoinsRelationRowsToTheTotalRowOfTheOffice)
{
    // Employee 1: total row (relation 0) and relations 1 and 2 under office 50; employee 2:
    // relation 1 under office 50 with its total row under office 60 only, so it has no row.
    CDaoSestSocial rs(&m_data.GetDatabase());
    rs.Open();
    const std::tuple<int, int, int, int> radky[] = {
        // pracovnik, cislo_pp, socsprava, zap_prijem
        {1, 0, 50, 30000}, {1, 1, 50, 20000}, {1, 2, 50, 10000}, {2, 1, 50, 5000}, {2, 0, 60, 5000},
    };
    for (const auto& [pracovnik, pomer, sprava, prijem] : radky) {
        rs.AddNew();
        rs.m_firma_id = 1;
        rs.m_uzivatel_id = 7;
        rs.m_kod_data = 1;
        rs.m_pracovnik_id = pracovnik;
        rs.m_cislo_pp = static_cast<qint16>(pomer);
        rs.m_socsprava_id = sprava;
        rs.m_zap_prijem = prijem;
        rs.Update();
    }
    rs.Close();

    CDaoSestSocialR08 view(&m_data.GetDatabase());
    view.m_strSort = QStringLiteral("pracovnik_id, cislo_pp");
    view.Open();
    QStringList rows;
    for (; !view.IsEOF(); view.MoveNext())
        rows << QStringLiteral("%1/%2 %3 of %4")
                    .arg(view.m_pracovnik_id)
                    .arg(view.m_cislo_pp)
                    .arg(view.m_zap_prijem)
                    .arg(view.m_sum_prijem);
    EXPECT_EQ(rows, (QStringList{"1/1 20000 of 30000", "1/2 10000 of 30000"}));
}
