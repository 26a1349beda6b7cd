#include "DaoTestSupport.h"
#include "common/CeleJmeno.h"
#include "db/CDaoODBCDatabase.h"
#include "db/recordsets/CDaoPPomer.h"
#include "db/recordsets/CDaoStredRozpocet.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/ImpRecordsets.h"
#include "db/recordsets/MediaRecordsets.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"
#include "db/recordsets/MzdovyListRecordsets.h"
#include "db/recordsets/NewDataSet.h"
#include "db/recordsets/PomerDovolenaRecordsets.h"
#include "db/recordsets/PomerMesicRecordsets.h"
#include "db/recordsets/PracRecordsets.h"
#include "db/recordsets/PrijmyRecordsets.h"
#include "db/recordsets/ReldpRecordsets.h"
#include "db/recordsets/Schema.h"
#include "db/recordsets/SestavyRecordsets.h"
#include "db/recordsets/SlozkaRecordsets.h"
#include "db/recordsets/StavRecordsets.h"
#include "db/recordsets/UcetniRecordsets.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "db/recordsets/ZsestDanPrijmy.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "db/recordsets/ZsestDavkaUcetni.h"
#include "db/recordsets/ZsestDpzv.h"
#include "db/recordsets/ZsestEldp04.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "db/recordsets/ZsestNemDavky.h"
#include "db/recordsets/ZsestP104.h"
#include "db/recordsets/ZsestPlatbyRecordsets.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "db/recordsets/ZsestPojistne.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "db/recordsets/ZsestPrehVyuctFin.h"
#include "db/recordsets/ZsestPrilohaSocp.h"
#include "db/recordsets/ZsestReldp09.h"
#include "db/recordsets/ZsestReldpRecordsets.h"
#include "db/recordsets/ZsestSlevaSP.h"
#include "db/recordsets/ZsestVypDane.h"
#include "db/recordsets/ZsestVyplaty.h"
#include "db/recordsets/ZsestZadNem.h"
#include "db/recordsets/ZsestZadostBonusMR.h"
#include "db/recordsets/ZsestZdrav.h"
#include "db/recordsets/ZsestZmenyZP.h"
#include "platform/COleDateTime.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

using Factory = std::function<std::unique_ptr<CDaoODBCRecordset>(CDaoODBCDatabase*)>;

template <class Recordset> std::unique_ptr<CDaoODBCRecordset> make(CDaoODBCDatabase* database)
{
    return std::make_unique<Recordset>(database);
}

// A table's recordset, and recordsets bound to a part of the same table that read the row the
// full one writes.
struct TableClass
{
    const char* name;
    Factory full;
    std::vector<Factory> narrow;
};

const std::vector<TableClass>& tableClasses()
{
    static const std::vector<TableClass> classes = {
        {"CDaoStredRozpocet", make<CDaoStredRozpocet>, {}},
        {"CDaoFirma", make<CDaoFirma>, {make<CDaoFirmaStav>}},
        {"CDaoUzivatel", make<CDaoUzivatel>, {make<CDaoUzivStart>}},
        {"CDaoOrganizace", make<CDaoOrganizace>, {make<CDaoOrganizaceStart>}},
        {"CDaoAdresa", make<CDaoAdresa>, {}},
        {"CDaoBankSpoj", make<CDaoBankSpoj>, {}},
        {"CDaoUtvar", make<CDaoUtvar>, {}},
        {"CDaoDivizeStred", make<CDaoDivizeStred>, {}},
        {"CDaoStredCinnZak", make<CDaoStredCinnZak>, {}},
        {"CDaoUzivCiselnik", make<CDaoUzivCiselnik>, {}},
        {"CDaoNavestiUziv", make<CDaoNavestiUziv>, {}},
        {"CDaoNavestiFiltr", make<CDaoNavestiFiltr>, {}},
        {"CDaoValutaKurz", make<CDaoValutaKurz>, {}},
        {"CDaoValutaMes", make<CDaoValutaMes>, {}},
        {"CDaoZemePKoef", make<CDaoZemePKoef>, {}},
        {"CDaoZemePKoefMes", make<CDaoZemePKoefMes>, {}},
        {"CDaoSvatek", make<CDaoSvatek>, {}},
        {"CDaoTarifTrida", make<CDaoTarifTrida>, {}},
        {"CDaoTarifTridaT", make<CDaoTarifTridaT>, {}},
        {"CDaoTarifTridaH", make<CDaoTarifTridaH>, {}},
        {"CDaoPoplatek", make<CDaoPoplatek>, {}},
        {"CDaoPopisSlozka", make<CDaoPopisSlozka>, {}},
        {"CDaoPopisSlozkaH", make<CDaoPopisSlozkaH>, {}},
        {"CDaoPopisSlozkaT", make<CDaoPopisSlozkaT>, {}},
        {"CDaoStavKonfig", make<CDaoStavKonfig>, {}},
        {"CDaoStavMes", make<CDaoStavMes>, {}},
        {"CDaoStavMesDan", make<CDaoStavMesDan>, {}},
        {"CDaoStavStat", make<CDaoStavStat>, {}},
        {"CDaoStavDefault", make<CDaoStavDefault>, {}},
        {"CDaoStavOzp", make<CDaoStavOzp>, {}},
        {"CDaoStavSemafor", make<CDaoStavSemafor>, {}},
        {"CDaoStavMessage", make<CDaoStavMessage>, {}},
        {"CDaoStavPrihlaseni", make<CDaoStavPrihlaseni>, {}},
        {"CDaoStavDatabaze", make<CDaoStavDatabaze>, {}},
        {"CDaoSestavyLst", make<CDaoSestavyLst>, {}},
        {"CDaoSestavyULst", make<CDaoSestavyULst>, {}},
        {"CDaoSestavyData", make<CDaoSestavyData>, {}},
        {"CDaoSestUDetaily", make<CDaoSestUDetaily>, {}},
        {"CDaoSestavyFiltr", make<CDaoSestavyFiltr>, {}},
        {"CDaoSestUData", make<CDaoSestUData>, {}},
        {"CDaoPrac", make<CDaoPrac>, {make<CDaoPracJmeno>}},
        {"CDaoOsdata", make<CDaoOsdata>, {}},
        {"CDaoPojistitel", make<CDaoPojistitel>, {}},
        {"CDaoHlaseniZP", make<CDaoHlaseniZP>, {}},
        {"CDaoPracNeprit", make<CDaoPracNeprit>, {}},
        {"CDaoPrijmySSP", make<CDaoPrijmySSP>, {}},
        {"CDaoPrijmy", make<CDaoPrijmy>, {}},
        {"CDaoPrijmyMes", make<CDaoPrijmyMes>, {}},
        {"CDaoRodina", make<CDaoRodina>, {}},
        {"CDaoProhlaseni", make<CDaoProhlaseni>, {}},
        {"CDaoUzivReldpDavka", make<CDaoUzivReldpDavka>, {}},
        {"CDaoPracReldpListek", make<CDaoPracReldpListek>, {}},
        {"CDaoPracReldpData", make<CDaoPracReldpData>, {}},
        {"CDaoPracRELDP09DataPrac", make<CDaoPracRELDP09DataPrac>, {}},
        {"CDaoPracRELDP09DataPoj", make<CDaoPracRELDP09DataPoj>, {}},
        {"CDaoPPomer", make<CDaoPPomer>, {}},
        {"CDaoSestPracovnici", make<CDaoSestPracovnici>, {}},
        {"CDaoSestPPomery", make<CDaoSestPPomery>, {}},
        {"CDaoSestMzdList", make<CDaoSestMzdList>, {}},
        {"CDaoSestNeprit", make<CDaoSestNeprit>, {}},
        {"CDaoSestNezdanit", make<CDaoSestNezdanit>, {}},
        {"CDaoPPomerDovRok", make<CDaoPPomerDovRok>, {}},
        {"CDaoPPomerDov", make<CDaoPPomerDov>, {}},
        {"CDaoPPomerPrax", make<CDaoPPomerPrax>, {}},
        {"CDaoPPomerOzp", make<CDaoPPomerOzp>, {}},
        {"CDaoPPomerSum", make<CDaoPPomerSum>, {}},
        {"CDaoPPomerMes", make<CDaoPPomerMes>, {}},
        {"CDaoUvazek", make<CDaoUvazek>, {}},
        {"CDaoUzivDataPPomer", make<CDaoUzivDataPPomer>, {}},
        {"CDaoMzda", make<CDaoMzda>, {}},
        {"CDaoDan", make<CDaoDan>, {}},
        {"CDaoNeprit", make<CDaoNeprit>, {}},
        {"CDaoSrazka", make<CDaoSrazka>, {}},
        {"CDaoPlatbyKonfig", make<CDaoPlatbyKonfig>, {}},
        {"CDaoPlatbyUtvary", make<CDaoPlatbyUtvary>, {}},
        {"CDaoPlatebniMedium", make<CDaoPlatebniMedium>, {}},
        {"CDaoSberneMedium", make<CDaoSberneMedium>, {}},
        {"CDaoFiltrMedia", make<CDaoFiltrMedia>, {}},
        {"CDaoFiltrPMedia", make<CDaoFiltrPMedia>, {}},
        {"CDaoDetailMedia", make<CDaoDetailMedia>, {}},
        {"CDaoUcetniOsnova", make<CDaoUcetniOsnova>, {}},
        {"CDaoUcetniMedium", make<CDaoUcetniMedium>, {}},
        {"CDaoSestPlatStyk", make<CDaoSestPlatStyk>, {}},
        {"CDaoSestRekapitulace", make<CDaoSestRekapitulace>, {}},
        {"CDaoSestVyuctZmeny", make<CDaoSestVyuctZmeny>, {}},
        {"CDaoSestZapLHlav", make<CDaoSestZapLHlav>, {}},
        {"CDaoSestSocial", make<CDaoSestSocial>, {}},
        {"CDaoSestP313Pohl", make<CDaoSestP313Pohl>, {}},
        {"CDaoSestP313Nesch", make<CDaoSestP313Nesch>, {}},
        {"CDaoSestP313Vedl", make<CDaoSestP313Vedl>, {}},
        {"CDaoSestPotvHlav", make<CDaoSestPotvHlav>, {}},
        {"CDaoSestPotOsr111", make<CDaoSestPotOsr111>, {}},
        {"CDaoSestPotVpt", make<CDaoSestPotVpt>, {}},
        {"CDaoSestPotVptRozhObd", make<CDaoSestPotVptRozhObd>, {}},
        {"CDaoSestPotvDavSSP", make<CDaoSestPotvDavSSP>, {}},
        {"CDaoSestPotvZP", make<CDaoSestPotvZP>, {}},
        {"CDaoSestPotvSP", make<CDaoSestPotvSP>, {}},
        {"CDaoSestPPomerPrax", make<CDaoSestPPomerPrax>, {}},
        {"CDaoSestPrijmySSP", make<CDaoSestPrijmySSP>, {}},
        {"CDaoSestRELDP09Poj", make<CDaoSestRELDP09Poj>, {}},
        {"CDaoImpDavka", make<CDaoImpDavka>, {}},
        {"CDaoImpPnr", make<CDaoImpPnr>, {}},
        {"CDaoImp01Prac", make<CDaoImp01Prac>, {}},
        {"CDaoImp51Prac", make<CDaoImp51Prac>, {}},
        {"CDaoImp02ZpVyplaty", make<CDaoImp02ZpVyplaty>, {}},
        {"CDaoImp03Osdata", make<CDaoImp03Osdata>, {}},
        {"CDaoImp31PrAdresa", make<CDaoImp31PrAdresa>, {}},
        {"CDaoImp05ZdrPoj", make<CDaoImp05ZdrPoj>, {}},
        {"CDaoImp06SocPoj", make<CDaoImp06SocPoj>, {}},
        {"CDaoImp07PrijmyProhl", make<CDaoImp07PrijmyProhl>, {}},
        {"CDaoImp08ProhlMes", make<CDaoImp08ProhlMes>, {}},
        {"CDaoImp09Dite", make<CDaoImp09Dite>, {}},
        {"CDaoImp17Pomer", make<CDaoImp17Pomer>, {}},
        {"CDaoImp18Uvazek", make<CDaoImp18Uvazek>, {}},
        {"CDaoImp19Mzda", make<CDaoImp19Mzda>, {}},
        {"CDaoImp20Neprit", make<CDaoImp20Neprit>, {}},
        {"CDaoImp21Srazka", make<CDaoImp21Srazka>, {}},
        {"CDaoImp101Utvar", make<CDaoImp101Utvar>, {}},
        {"CDaoImp102Strcz", make<CDaoImp102Strcz>, {}},
    };
    return classes;
}

// A work table described once (db/recordsets/ZsestPopis.h): its name and its columns.
struct DescribedTable
{
    const char* name;
    QList<CDaoColumnInfo> (*columns)();
};

const std::vector<DescribedTable>& describedTables()
{
    static const std::vector<DescribedTable> tables = {
        {VazbaVyplListky::kTabulka, Zsest::Sloupce<VazbaVyplListky>},
        {VazbaVyplListiny::kTabulka, Zsest::Sloupce<VazbaVyplListiny>},
        {VazbaDanPrijmy::kTabulka, Zsest::Sloupce<VazbaDanPrijmy>},
        {VazbaZdrav::kTabulka, Zsest::Sloupce<VazbaZdrav>},
        {VazbaPrilohaSocp::kTabulka, Zsest::Sloupce<VazbaPrilohaSocp>},
        {VazbaZadostBonusMR::kTabulka, Zsest::Sloupce<VazbaZadostBonusMR>},
        {VazbaSlevaSP::kTabulka, Zsest::Sloupce<VazbaSlevaSP>},
        {VazbaVypDane::kTabulka, Zsest::Sloupce<VazbaVypDane>},
        {VazbaNemDavky::kTabulka, Zsest::Sloupce<VazbaNemDavky>},
        {VazbaNemDavky09::kTabulka, Zsest::Sloupce<VazbaNemDavky09>},
        {VazbaDpzv2D::kTabulka, Zsest::Sloupce<VazbaDpzv2D>},
        {VazbaDpzv2O::kTabulka, Zsest::Sloupce<VazbaDpzv2O>},
        {VazbaDpzv2F::kTabulka, Zsest::Sloupce<VazbaDpzv2F>},
        {VazbaDpzvS2O::kTabulka, Zsest::Sloupce<VazbaDpzvS2O>},
        {VazbaDpzvS2E::kTabulka, Zsest::Sloupce<VazbaDpzvS2E>},
        {VazbaDpzv2E::kTabulka, Zsest::Sloupce<VazbaDpzv2E>},
        {VazbaDpzv2C::kTabulka, Zsest::Sloupce<VazbaDpzv2C>},
        {VazbaDpzv2B::kTabulka, Zsest::Sloupce<VazbaDpzv2B>},
        {VazbaDpzv2G::kTabulka, Zsest::Sloupce<VazbaDpzv2G>},
        {VazbaPrehVyuctFin::kTabulka, Zsest::Sloupce<VazbaPrehVyuctFin>},
        {VazbaDavkaUcetni::kTabulka, Zsest::Sloupce<VazbaDavkaUcetni>},
        {VazbaP104::kTabulka, Zsest::Sloupce<VazbaP104>},
        {VazbaP104Tar::kTabulka, Zsest::Sloupce<VazbaP104Tar>},
        {VazbaPrehlZdrp::kTabulka, Zsest::Sloupce<VazbaPrehlZdrp>},
        {VazbaPrehlSocp::kTabulka, Zsest::Sloupce<VazbaPrehlSocp>},
        {VazbaOznamSocp::kTabulka, Zsest::Sloupce<VazbaOznamSocp>},
        {VazbaRegistrCSSZ::kTabulka, Zsest::Sloupce<VazbaRegistrCSSZ>},
        {VazbaZmenyZP::kTabulka, Zsest::Sloupce<VazbaZmenyZP>},
        {VazbaZadNem::kTabulka, Zsest::Sloupce<VazbaZadNem>},
        {VazbaZadNemNesch::kTabulka, Zsest::Sloupce<VazbaZadNemNesch>},
        {VazbaZadNemRozhObd::kTabulka, Zsest::Sloupce<VazbaZadNemRozhObd>},
        {VazbaEldp04::kTabulka, Zsest::Sloupce<VazbaEldp04>},
        {VazbaReldp09Prac<false>::kTabulka, Zsest::Sloupce<VazbaReldp09Prac<false>>},
    };
    return tables;
}

// A value for the i-th column that tells the columns apart and lies near the edge of its type:
// bytes above 127, shorts near their maximum, long texts exactly as wide as the column.
QString valueText(const CDaoColumnInfo& column, int i)
{
    switch (column.type) {
    case CDaoColumnType::Long:
        return QString::number(2000000000 + i);
    case CDaoColumnType::Short:
        return QString::number(32000 + i);
    case CDaoColumnType::Byte:
        return QString::number(160 + i % 96);
    case CDaoColumnType::Bool:
        return QStringLiteral("1");
    case CDaoColumnType::Double:
        return QString::number(1234.5 + i);
    case CDaoColumnType::DateTime:
        return i % 2 ? QStringLiteral("2009-03-%1").arg(1 + i % 28, 2, 10, QChar(u'0'))
                     : QStringLiteral("2010-12-%1 14:30:05").arg(1 + i % 28, 2, 10, QChar(u'0'));
    case CDaoColumnType::Text: {
        const QString text = QStringLiteral("Žluťoučký kůň ") + column.name + u' ';
        const int width = column.width > 0 ? column.width : 255;
        return text.repeated(width / text.size() + 1).left(width);
    }
    default:
        return column.name;
    }
}

void expectRow(CDaoODBCRecordset& recordset, const QList<CDaoColumnInfo>& written,
               const QList<CDaoColumnInfo>& read)
{
    for (const CDaoColumnInfo& column : read) {
        const int i = int(written.indexOf(column));
        ASSERT_GE(i, 0) << column.name.toStdString();
        const QString expected = valueText(column, i);
        SCOPED_TRACE(column.name.toStdString());
        switch (column.type) {
        case CDaoColumnType::Long: {
            qint32 value = 0;
            recordset.GetFieldLong(column.name, value);
            EXPECT_EQ(value, expected.toInt());
            break;
        }
        case CDaoColumnType::Short: {
            qint16 value = 0;
            recordset.GetFieldShort(column.name, value);
            EXPECT_EQ(value, expected.toShort());
            break;
        }
        case CDaoColumnType::Byte: {
            quint8 value = 0;
            recordset.GetFieldByte(column.name, value);
            EXPECT_EQ(value, expected.toUShort());
            break;
        }
        case CDaoColumnType::Bool: {
            qint32 value = 0;
            recordset.GetFieldBool(column.name, value);
            EXPECT_EQ(value, -1);
            break;
        }
        case CDaoColumnType::Double: {
            double value = 0;
            recordset.GetFieldDouble(column.name, value);
            EXPECT_DOUBLE_EQ(value, expected.toDouble());
            break;
        }
        case CDaoColumnType::DateTime: {
            COleDateTime value;
            recordset.GetFieldDatum(column.name, value);
            ASSERT_EQ(value.GetStatus(), COleDateTime::valid);
            EXPECT_EQ(value.Format(u"%Y-%m-%d %H:%M:%S").left(expected.size()), expected);
            break;
        }
        default: {
            QString value;
            recordset.GetFieldString(column.name, value);
            EXPECT_EQ(value, expected);
        }
        }
    }
}

class RecordsetRoundTripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataSetDatabase(m_path);
        m_database.Open(m_path, false, false);
        // The new data set's version row would stand before the row a test writes.
        m_database.Execute(CDaoSqlText(QStringLiteral("DELETE FROM [STAV_DATABAZE]")));
    }

    // No failure is reported: a dialog would stand in for it.
    void TearDown() override { EXPECT_TRUE(m_handler.errors.isEmpty()); }

    RecordingHandler m_handler;
    TempFolder m_folder;
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
    CDaoODBCDatabase m_database{nullptr};
};

TEST_F(RecordsetRoundTripTest, EveryTableClassWritesAndReadsBackEveryBoundColumn)
{
    std::set<QString> tablesCovered;
    for (const TableClass& tableClass : tableClasses()) {
        SCOPED_TRACE(tableClass.name);
        std::unique_ptr<CDaoODBCRecordset> writer = tableClass.full(&m_database);
        const QList<CDaoColumnInfo> columns = writer->DescribeColumns();
        EXPECT_EQ(writer->m_nFields, columns.size());
        tablesCovered.insert(writer->GetTableName());

        // Classes whose default is a read-only snapshot are written through a dynaset.
        writer->Open(CDaoODBCRecordset::dbOpenDynaset);
        writer->AddNew();
        for (int i = 0; i < columns.size(); ++i)
            writer->SetFieldText(columns[i].name, valueText(columns[i], i));
        ASSERT_NO_THROW(writer->Update());
        writer->Close();

        std::unique_ptr<CDaoODBCRecordset> reader = tableClass.full(&m_database);
        reader->Open();
        ASSERT_FALSE(reader->IsEOF());
        expectRow(*reader, columns, columns);
        reader->MoveNext();
        EXPECT_TRUE(reader->IsEOF());

        for (const Factory& narrowClass : tableClass.narrow) {
            std::unique_ptr<CDaoODBCRecordset> narrow = narrowClass(&m_database);
            EXPECT_EQ(narrow->GetTableName(), writer->GetTableName());
            narrow->Open();
            ASSERT_FALSE(narrow->IsEOF());
            expectRow(*narrow, columns, narrow->DescribeColumns());
        }
    }
    for (const DescribedTable& described : describedTables()) {
        SCOPED_TRACE(described.name);
        const QString name = QString::fromLatin1(described.name);
        tablesCovered.insert(name);
        // The schema keeps the description's columns, in its order, with their types and widths.
        const SchemaTable* table = CurrentSchema().table(name);
        ASSERT_NE(table, nullptr);
        const QList<CDaoColumnInfo> columns = described.columns();
        EXPECT_EQ(table->columns, columns);

        CDaoSqlText insert(QStringLiteral("INSERT INTO [") + name + QStringLiteral("] ("));
        QStringList names;
        for (const CDaoColumnInfo& column : columns)
            names.append(column.name);
        insert += names.join(u',') + QStringLiteral(") VALUES (");
        for (int i = 0; i < columns.size(); ++i) {
            if (i > 0)
                insert += ",";
            insert.appendValue(QVariant(valueText(columns[i], i)));
        }
        insert += ")";
        ASSERT_NO_THROW(m_database.Execute(insert));

        CDaoODBCRecordset reader(&m_database);
        reader.OpenSQL(CDaoSqlText(QStringLiteral("SELECT * FROM [") + name + u']'));
        ASSERT_FALSE(reader.IsEOF());
        expectRow(reader, columns, columns);
    }
    // Every table of the schema has its class or its description above.
    for (const SchemaTable& table : CurrentSchema().tables)
        EXPECT_TRUE(tablesCovered.count(table.name)) << table.name.toStdString();
}

TEST_F(RecordsetRoundTripTest, NarrowBindingReadsOnlyItsColumns)
{
    CDaoSestPPomery writer(&m_database);
    writer.Open();
    writer.AddNew();
    writer.m_firma_id = 1;
    writer.m_uzivatel_id = 2;
    writer.m_pracovnik_id = 3;
    writer.m_pomer_id = 4;
    writer.m_funkce = QStringLiteral("účetní");
    writer.m_dov_narok = 40;
    writer.Update();

    CDaoSestPPomery narrow(&m_database, 1);
    EXPECT_EQ(narrow.m_nFields, 1);
    narrow.Open();
    ASSERT_FALSE(narrow.IsEOF());
    EXPECT_EQ(narrow.m_pomer_id, 4);
    EXPECT_EQ(narrow.m_firma_id, 0);
    EXPECT_TRUE(narrow.m_funkce.isEmpty());
    EXPECT_EQ(narrow.m_dov_narok, 0);
}

TEST_F(RecordsetRoundTripTest, EmptyTextsAndNullDatesAreStoredAsNull)
{
    CDaoStredRozpocet writer(&m_database);
    EXPECT_EQ(writer.m_datum.GetStatus(), COleDateTime::null);
    writer.Open();
    writer.AddNew();
    writer.m_firma_id = 1;
    writer.m_rozpocet_id = 9;
    writer.m_poznamka.clear();
    writer.Update();

    CDaoStredRozpocet reader(&m_database);
    reader.Open();
    ASSERT_FALSE(reader.IsEOF());
    EXPECT_TRUE(reader.GetFieldValue(QStringLiteral("poznamka")).isNull());
    EXPECT_TRUE(reader.GetFieldValue(QStringLiteral("datum")).isNull());
    EXPECT_TRUE(reader.m_poznamka.isEmpty());
    EXPECT_EQ(reader.m_datum.GetStatus(), COleDateTime::null);
}

TEST(RecordsetMembers, StartAsTheirTablesSay)
{
    CDaoPPomer pomer(nullptr);
    EXPECT_EQ(pomer.m_stan_pdoba, -1);
    EXPECT_EQ(pomer.m_praczac.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(pomer.m_praczac.GetValue(), 0.0);
    CDaoStavMesDan dan(nullptr);
    EXPECT_EQ(dan.m_vracdat_slv.GetStatus(), COleDateTime::null);
    CDaoStavMes mes(nullptr);
    EXPECT_EQ(mes.m_vyuct.GetStatus(), COleDateTime::valid);
    CDaoSvatek svatek(nullptr);
    EXPECT_EQ(svatek.m_datum.GetStatus(), COleDateTime::null);
    CDaoSestavyLst lst(nullptr);
    EXPECT_EQ(lst.m_nDefaultType, CDaoODBCRecordset::dbOpenSnapshot);
    CDaoSestavyULst ulst(nullptr);
    EXPECT_EQ(ulst.m_nDefaultType, CDaoODBCRecordset::dbOpenDynaset);
}

TEST(CeleJmeno, JoinsNameAndTitles)
{
    struct Case
    {
        const char* prijmeni;
        const char* jmeno;
        const char* pred;
        const char* za;
        const char* tituly;
        const char* celeJmeno;
    };
    const Case cases[] = {
        {"  Novák ", " Jan ", "", "", "", "Novák Jan"},
        {"Novák", "Jan", " Ing. ", " CSc. ", "Ing., CSc.", "Novák Jan Ing., CSc."},
        {"Novák", "Jan", "Ing.", "  ", "Ing.", "Novák Jan Ing."},
        {"Novák", "Jan", "", "Ph.D.", "Ph.D.", "Novák Jan Ph.D."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.celeJmeno);
        const QString pred = QString::fromUtf8(c.pred);
        const QString za = QString::fromUtf8(c.za);
        EXPECT_EQ(FormatTituly(pred, za), QString::fromUtf8(c.tituly));
        EXPECT_EQ(
            FormatJmenoSTituly(QString::fromUtf8(c.prijmeni), QString::fromUtf8(c.jmeno), pred, za),
            QString::fromUtf8(c.celeJmeno));
    }
}

TEST_F(RecordsetRoundTripTest, NameViewOfAnEmployeeFormsTheFullName)
{
    CDaoPrac prac(&m_database);
    prac.Open();
    prac.AddNew();
    prac.m_firma_id = 1;
    prac.m_ppracovnik_id = 5;
    prac.m_prijmeni = QStringLiteral(" Dvořák ");
    prac.m_jmeno = QStringLiteral("Petr");
    prac.m_titul_pred = QStringLiteral("Mgr.");
    prac.m_titul_za = QStringLiteral("MBA");
    prac.Update();

    CDaoPracJmeno jmeno(&m_database);
    jmeno.Open();
    ASSERT_FALSE(jmeno.IsEOF());
    EXPECT_EQ(jmeno.GetTituly(), QStringLiteral("Mgr., MBA"));
    EXPECT_EQ(jmeno.GetCeleJmeno(), QStringLiteral("Dvořák Petr Mgr., MBA"));
}

TEST(SestPlatStyk, RecordTextListsEveryColumn)
{
    CDaoSestPlatStyk platba(nullptr);
    platba.m_firma_id = 5;
    platba.m_uzivatel_id = 2;
    platba.m_priorita = 7;
    platba.m_castka = 123456;
    platba.m_c_bankakod = QStringLiteral("0300");
    platba.m_splatnost = COleDateTime(2009, 3, 5, 0, 0, 0);
    platba.m_poznamka = QStringLiteral("záloha");
    const QString text = platba.GetRecordText();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "[ZSEST_PLATBY_CR]\r\nlong firma_id       = <5>\r\nlong uzivatel_id    = <2>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nInt  priorita       = <7>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nlong castka         = <123456>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nDate datum          = <>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nDate splatnost      = < 5. 3.2009>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nlong c_bankakod     = <0300>\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nCStr poznamka       = <záloha>\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 51 + 1);
}

} // namespace
