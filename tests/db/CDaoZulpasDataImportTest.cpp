// The staged import's batches, staging writers, processed flags, pairs of personal numbers and
// relation matching on a new SQLite data set; every staged row is written by the writers.

#include "DataServicesFixture.h"
#include "TestProgress.h"
#include "common/CAoImpDavka.h"
#include "db/CDaoException.h"
#include "db/CDaoImpZpracovane.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/recordsets/ImpRecordsets.h"
#include "db/recordsets/Schema.h"
#include "db/recordsets/WorkTablesUpgrade.h"

#include <QDateTime>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr qint32 kImpDavka = 12;

// A record of the exchange format with `pocet` fields: "@<typ>", an empty field 1, the
// person's number in field 2, then the fields given from field 3 on and "#" up to the count.
CAoVeta impVeta(quint32 typ, const QString& pnr, int pocet, const QMap<int, QString>& pole = {})
{
    CAoVeta veta{QStringLiteral("@%1").arg(typ), QString(), pnr};
    while (veta.size() < pocet)
        veta.append(QStringLiteral("#"));
    veta = veta.mid(0, pocet);
    for (auto it = pole.begin(); it != pole.end(); ++it)
        veta[it.key()] = it.value();
    return veta;
}

class StagedImportTest : public DataServicesTest
{
protected:
    // One column of the table's rows in the order of staging; NULL shows as "<null>".
    QStringList Sloupec(const QString& tabulka, const QString& sloupec,
                        const QString& podminka = QStringLiteral("1=1"))
    {
        const QString text =
            Value(QStringLiteral("SELECT group_concat(h, char(10)) FROM (SELECT quote(%1) AS h "
                                 "FROM %2 WHERE %3 ORDER BY impRadek_id)")
                      .arg(sloupec, tabulka, podminka))
                .toString();
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
};

} // namespace

TEST(ImpRecordsetsTest, EachStagingRecordsetNamesItsTableAndBindsTheRegistersColumns)
{
    // The register: table, bound columns, columns of the table.
    const struct
    {
        std::shared_ptr<CDaoImpRecordset> rs;
        const char* tabulka;
        int vazane;
        int sloupcu;
    } radky[] = {
        {std::make_shared<CDaoImp01Prac>(nullptr), "IMP_01_PRAC", 38, 38},
        {std::make_shared<CDaoImp51Prac>(nullptr), "IMP_51_PRAC", 6, 6},
        {std::make_shared<CDaoImp02ZpVyplaty>(nullptr), "IMP_02_ZP_VYPLATY", 20, 20},
        {std::make_shared<CDaoImp03Osdata>(nullptr), "IMP_03_OSDATA", 17, 17},
        {std::make_shared<CDaoImp31PrAdresa>(nullptr), "IMP_31_PR_ADRESA", 14, 14},
        {std::make_shared<CDaoImp05ZdrPoj>(nullptr), "IMP_05_ZDR_POJ", 9, 9},
        {std::make_shared<CDaoImp06SocPoj>(nullptr), "IMP_06_SOC_POJ", 7, 7},
        {std::make_shared<CDaoImp07PrijmyProhl>(nullptr), "IMP_07_PRIJMY_PROHL", 19, 19},
        {std::make_shared<CDaoImp08ProhlMes>(nullptr), "IMP_08_PROHL_MES", 9, 9},
        {std::make_shared<CDaoImp09Dite>(nullptr), "IMP_09_DITE", 17, 17},
        {std::make_shared<CDaoImp17Pomer>(nullptr), "IMP_17_POMER", 36, 36},
        {std::make_shared<CDaoImp18Uvazek>(nullptr), "IMP_18_UVAZEK", 82, 82},
        {std::make_shared<CDaoImp19Mzda>(nullptr), "IMP_19_MZDA", 22, 22},
        {std::make_shared<CDaoImp20Neprit>(nullptr), "IMP_20_NEPRIT", 23, 23},
        {std::make_shared<CDaoImp21Srazka>(nullptr), "IMP_21_SRAZKA", 37, 38},
        {std::make_shared<CDaoImp101Utvar>(nullptr), "IMP_101_UTVAR", 11, 11},
        {std::make_shared<CDaoImp102Strcz>(nullptr), "IMP_102_STRCZ", 12, 12},
    };
    for (const auto& radek : radky) {
        SCOPED_TRACE(radek.tabulka);
        EXPECT_EQ(radek.rs->GetDefaultSQL(), u'[' + QLatin1String(radek.tabulka) + u']');
        EXPECT_EQ(radek.rs->m_nFields, radek.vazane);
        EXPECT_EQ(radek.rs->DescribeColumns().size(), radek.vazane);
        const SchemaTable* tabulka = CurrentSchema().table(QString::fromLatin1(radek.tabulka));
        ASSERT_NE(tabulka, nullptr);
        EXPECT_EQ(tabulka->columns.size(), radek.sloupcu);
        EXPECT_EQ(radek.rs->Text("pnr"), QString());
        EXPECT_EQ(radek.rs->Cislo("davka_id"), 0);
    }
    // The numbered runs of the work load: two digits for shifts and days, one for quarters.
    const QList<CDaoColumnInfo> uvazek = CDaoImp18Uvazek(nullptr).DescribeColumns();
    EXPECT_EQ(uvazek[16].name, QStringLiteral("turnus_smen01"));
    EXPECT_EQ(uvazek[43].name, QStringLiteral("turnus_smen28"));
    EXPECT_EQ(uvazek[44].name, QStringLiteral("turnus_smen_zam"));
    EXPECT_EQ(uvazek[45].name, QStringLiteral("turnus_kalen01"));
    EXPECT_EQ(uvazek[75].name, QStringLiteral("turnus_kalen31"));
    EXPECT_EQ(uvazek[81].name, QStringLiteral("zvys_zaklad_q4"));
    // The firm records bind no person; a cost object's id comes before its flag.
    const QList<CDaoColumnInfo> strcz = CDaoImp102Strcz(nullptr).DescribeColumns();
    EXPECT_EQ(strcz[3].name, QStringLiteral("id"));
    EXPECT_EQ(strcz[4].name, QStringLiteral("zpracovano"));
    EXPECT_EQ(CDaoImp101Utvar(nullptr).Tabulka().sloupec("pnr"), nullptr);
    EXPECT_EQ(CDaoImpDavka(nullptr).GetDefaultSQL(), QStringLiteral("[IMP_DAVKA]"));
    EXPECT_EQ(CDaoImpPnr(nullptr).DescribeColumns().size(), 3);
}

TEST_F(StagedImportTest,
       TheInsertWritersStoreFieldsAsTheyCameHashWhereTheRecordEndsAndNullWhenEmpty)
{
    Ulozit([&] {
        // Type 1 of four fields: the birth number only.
        EXPECT_EQ(
            data.StageImpVeta(kFirma, kImpDavka, impVeta(1, "104", 4, {{3, "7801011234"}}), 1), 1);
        // Type 1 of 37 fields fills every column; field 13 never reaches the table.
        CAoVeta plna = impVeta(1, "105", 37);
        for (int i = 3; i < 37; ++i)
            plna[i] = QString::number(i % 10); // every column is one character wide or more
        plna[9] = QStringLiteral("O'Brien \"Bob\" [ml.]");
        plna[4] = QString();
        EXPECT_EQ(data.InsertImp01Prac(kFirma, kImpDavka, plna), 1);
        // Type 2 of five fields: the pay-out method and the municipality.
        EXPECT_EQ(
            data.StageImpVeta(kFirma, kImpDavka, impVeta(2, "104", 5, {{3, "1"}, {4, "Brno"}}), 2),
            1);
        // Type 21: field 19 is the house number, field 20 its kind, 33 the town.
        CAoVeta srazka = impVeta(21, "104", 34, {{19, "12"}, {20, "E"}, {33, "Wien"}});
        EXPECT_EQ(data.StageImpVeta(kFirma, kImpDavka, srazka, 21), 1);
        // A unit names itself in field 2.
        EXPECT_EQ(
            data.StageImpVeta(kFirma, kImpDavka, CAoVeta{"@101", "", "Dílna", "D1", "", "#"}, 101),
            1);
    });
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "rodne_cislo"), (QStringList{"'7801011234'", "'3'"}));
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "jmeno"), (QStringList{"'#'", "'0'"}));
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "stat_narozeni_kod"), (QStringList{"'#'", "'6'"}));
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "misto_narozeni"), (QStringList{"'#'", "'4'"}));
    // The empty surname at birth is NULL; a text keeps its quotes and brackets.
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "rodne_prijmeni"), (QStringList{"'#'", "NULL"}));
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "prijmeni"), (QStringList{"'#'", "'O''Brien \"Bob\" [ml.]'"}));
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "zpracovano || '/' || pnr || '/' || davka_id"),
              (QStringList{"'0/104/12'", "'0/105/12'"}));
    EXPECT_EQ(Sloupec("IMP_02_ZP_VYPLATY", "zp_vyplaty || adr_obec || adr_cast_obce"),
              QStringList{"'1Brno#'"});
    EXPECT_EQ(Sloupec("IMP_21_SRAZKA", "adr_cisdom_hod || adr_cisdom_typ || adr_stat_kod || "
                                       "bank_ucet || opt_mesto_nazev || cislo || '/' || id"),
              QStringList{"'12E##Wien0/1'"});
    EXPECT_EQ(Sloupec("IMP_101_UTVAR", "nazev || ucetni_kod || quote(poznamka) || zeme_cislo || "
                                       "uzivatel_jmeno"),
              QStringList{"'DílnaD1NULL##'"});
}

TEST_F(StagedImportTest, RowsAreNumberedPerPersonAndTheRelationNumberOfTheCallerIsKept)
{
    CDaoImp07PrijmyProhl prohl(&data.GetDatabase());
    Ulozit([&] {
        EXPECT_EQ(data.GetNextImpId(prohl, kFirma, kImpDavka, "104"), 1);
        data.InsertImp07PrijmyProhl(kFirma, kImpDavka, impVeta(7, "104", 5));
        data.InsertImp07PrijmyProhl(kFirma, kImpDavka, impVeta(7, "104", 5));
        data.InsertImp07PrijmyProhl(kFirma, kImpDavka, impVeta(7, "200", 5));
        data.InsertImp07PrijmyProhl(kFirma, kImpDavka + 1, impVeta(7, "104", 5));
        // Relations: the next number, the caller's 5, a pointer to 0 or below as none.
        const qint32 pet = 5;
        const qint32 nula = 0;
        const qint32 minus = -3;
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 4, {{3, "A"}}));
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 4, {{3, "B"}}), &pet);
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 4, {{3, "C"}}), &nula);
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 4, {{3, "D"}}), &minus);
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 4, {{3, "E"}}), &pet);
        // A wage item and an absence of the person are numbered apart.
        data.InsertImp19Mzda(kFirma, kImpDavka, impVeta(19, "104", 18));
        data.InsertImp20Neprit(kFirma, kImpDavka, impVeta(20, "104", 19));
        data.InsertImp19Mzda(kFirma, kImpDavka, impVeta(19, "104", 18));
        // Cost objects are counted over the firm's batch.
        data.InsertImp102Strcz(kFirma, kImpDavka, CAoVeta{"@102", "", "S1", "", "1"});
        data.InsertImp102Strcz(kFirma, kImpDavka, CAoVeta{"@102", "", "S2", "", "2"});
        data.InsertImp102Strcz(kFirma, kImpDavka + 1, CAoVeta{"@102", "", "S3", "", "2"});
    });
    EXPECT_EQ(Sloupec("IMP_07_PRIJMY_PROHL", "pnr || '/' || davka_id || '/' || id"),
              (QStringList{"'104/12/1'", "'104/12/2'", "'200/12/1'", "'104/13/1'"}));
    EXPECT_EQ(Sloupec("IMP_17_POMER", "pomer_nazev || cislo"),
              (QStringList{"'A1'", "'B5'", "'C6'", "'D7'", "'E5'"}));
    EXPECT_EQ(Sloupec("IMP_19_MZDA", "cislo || '/' || id"), (QStringList{"'1/1'", "'2/2'"}));
    EXPECT_EQ(Sloupec("IMP_20_NEPRIT", "cislo || '/' || id"), QStringList{"'1/1'"});
    EXPECT_EQ(Sloupec("IMP_102_STRCZ", "nazev || id"), (QStringList{"'S11'", "'S22'", "'S31'"}));
    CDaoImp102Strcz strcz(&data.GetDatabase());
    EXPECT_EQ(data.GetNextImpId(strcz, kFirma, kImpDavka, {}), 3);
    CDaoImp17Pomer pomer(&data.GetDatabase());
    EXPECT_EQ(data.GetNextImpCislo(pomer, kFirma, kImpDavka, "999"), 1);
}

TEST_F(StagedImportTest, TypesWithoutAWriterAndRefusedRowsStoreNothing)
{
    Ulozit([&] {
        for (const quint32 typ : {20u, 4u, 100u})
            EXPECT_EQ(data.StageImpVeta(kFirma, kImpDavka, impVeta(typ, "104", 10), typ), 0) << typ;
        // The pair of record 51 without its fourth field.
        EXPECT_EQ(data.StageImpVeta(kFirma, kImpDavka, impVeta(51, "104", 3), 51), 1);
        // Eleven characters for a birth number of ten, a code of twelve for four.
        EXPECT_EQ(
            data.StageImpVeta(kFirma, kImpDavka, impVeta(1, "104", 4, {{3, "78010112345"}}), 1), 0);
        EXPECT_EQ(
            data.StageImpVeta(kFirma, kImpDavka, impVeta(19, "104", 18, {{4, "123456789012"}}), 19),
            0);
    });
    EXPECT_EQ(Pocet("IMP_20_NEPRIT"), 0);
    EXPECT_EQ(Pocet("IMP_01_PRAC"), 0);
    EXPECT_EQ(Pocet("IMP_19_MZDA"), 0);
    EXPECT_EQ(Sloupec("IMP_51_PRAC", "pnr_ok"), QStringList{"'#'"});
    // Each refusal was shown, naming the statement.
    ASSERT_EQ(handler.errors.size(), 2);
    EXPECT_EQ(handler.programEnds, 0);
}

TEST_F(StagedImportTest, AnUpdateSetsTheGivenFieldsOfThePersonsUnprocessedRowsOnly)
{
    Ulozit([&] {
        data.InsertImp01Prac(kFirma, kImpDavka,
                             impVeta(1, "104", 11, {{3, "7801011234"}, {9, "Nový"}, {10, "Jan"}}));
        data.InsertImp01Prac(kFirma, kImpDavka, impVeta(1, "104", 11, {{9, "Starý"}}));
        data.InsertImp01Prac(kFirma, kImpDavka, impVeta(1, "200", 11, {{9, "Jiný"}}));
        // Nothing to set: no statement, 0.
        EXPECT_EQ(data.UpdateImp01Prac(kFirma, kImpDavka, impVeta(1, "104", 11)), 0);
        EXPECT_EQ(data.UpdateImp01Prac(kFirma, kImpDavka, impVeta(1, "104", 3)), 0);
        // Surname set, first name cleared, the rest left.
        EXPECT_EQ(data.UpdateImp01Prac(kFirma, kImpDavka,
                                       impVeta(1, "104", 11, {{9, "Dvořák"}, {10, ""}})),
                  1);
        // A relation of another number is not touched; a missing number changes nothing.
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 6, {{4, "20090101"}}));
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 6, {{4, "20100101"}}));
        EXPECT_EQ(
            data.UpdateImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 6, {{5, "20091231"}}), 1),
            1);
        EXPECT_EQ(
            data.UpdateImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 6, {{5, "20091231"}}), 9),
            1);
    });
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "prijmeni"), (QStringList{"'Dvořák'", "'Dvořák'", "'Jiný'"}));
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "jmeno"), (QStringList{"NULL", "NULL", "'#'"}));
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "rodne_cislo"), (QStringList{"'7801011234'", "'#'", "'#'"}));
    EXPECT_EQ(Sloupec("IMP_17_POMER", "zacatek || '-' || konec"),
              (QStringList{"'20090101-20091231'", "'20100101-#'"}));

    // A processed row is never changed again.
    Ulozit([&] {
        CDaoImpZpracovane zpracovane;
        zpracovane.Add(1, "104\n104\n");
        data.MarkImpPracovnikDone(kFirma, kImpDavka, "104", zpracovane);
        EXPECT_EQ(data.UpdateImp01Prac(kFirma, kImpDavka, impVeta(1, "104", 11, {{9, "Malý"}})), 1);
    });
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "prijmeni"), (QStringList{"'Dvořák'", "'Dvořák'", "'Jiný'"}));
}

TEST_F(StagedImportTest, BatchesAreNumberedByTheirCountAndDeletedWithTheirRows)
{
    qint32 prvni = 0;
    qint32 ctvrta = 0;
    Ulozit([&] {
        EXPECT_EQ(data.GetNextImpDavkaCislo(kFirma), 1);
        prvni = data.CreateImpDavka(kFirma, data.GetNextImpDavkaCislo(kFirma), 0);
        data.CreateImpDavka(kFirma, data.GetNextImpDavkaCislo(kFirma), 0);
        data.CreateImpDavka(kFirma + 1, 1, 0);
        data.CreateImpDavka(kFirma, data.GetNextImpDavkaCislo(kFirma), 1);
        ctvrta = data.CreateImpDavka(kFirma, data.GetNextImpDavkaCislo(kFirma), 0);
    });
    EXPECT_GT(prvni, 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT nazev || '/' || saphr || '/' || zpracovano FROM "
                                   "IMP_DAVKA WHERE davka_id = %1")
                        .arg(ctvrta))
                  .toString(),
              QStringLiteral("Dávka č. 4/0/0"));
    EXPECT_EQ(Pocet("IMP_DAVKA", "saphr = 1"), 1);
    EXPECT_EQ(Pocet("IMP_DAVKA", "reg_datum IS NOT NULL"), 5);

    Ulozit([&] {
        for (const qint32 davka : {prvni, ctvrta, 0}) {
            data.InsertImp01Prac(kFirma, davka, impVeta(1, "104", 4));
            data.InsertImp19Mzda(kFirma, davka, impVeta(19, "104", 18));
            data.InsertImp102Strcz(kFirma, davka, CAoVeta{"@102", "", "S1"});
            data.InsertImp51Prac(kFirma, davka, impVeta(51, "104", 4, {{3, "P1"}}));
        }
        data.StoreImpPnr(kFirma, "104", "P1");
        // One of the four goes; the next batch is again the fourth.
        data.DeleteImpDavky(kFirma, prvni, false);
        EXPECT_EQ(data.GetNextImpDavkaCislo(kFirma), 4);
    });
    EXPECT_EQ(Pocet("IMP_DAVKA", QStringLiteral("davka_id = %1").arg(prvni)), 0);
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "davka_id"), (QStringList{QString::number(ctvrta), "0"}));
    EXPECT_EQ(Pocet("IMP_19_MZDA"), 2);
    EXPECT_EQ(Pocet("IMP_102_STRCZ"), 2);
    // The pairs of personal numbers stay.
    EXPECT_EQ(Pocet("IMP_51_PRAC"), 3);
    EXPECT_EQ(Pocet("IMP_PNR"), 1);

    // Processed rows only, then every batch of the firm, its templates included.
    Ulozit([&] {
        CDaoImpZpracovane zpracovane;
        zpracovane.Add(1, "104\n104\n");
        data.MarkImpPracovnikDone(kFirma, ctvrta, "P1", zpracovane);
        data.DeleteImpDavky(kFirma, ctvrta, true);
    });
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "davka_id"), QStringList{"0"});
    EXPECT_EQ(Pocet("IMP_19_MZDA"), 2);
    Ulozit([&] { data.DeleteImpDavky(kFirma, 0, false); });
    EXPECT_EQ(Pocet("IMP_DAVKA"), 1); // the other firm's
    EXPECT_EQ(Pocet("IMP_01_PRAC") + Pocet("IMP_19_MZDA") + Pocet("IMP_102_STRCZ"), 0);
}

// The whole stored row of a batch, each column quoted with its storage type.
QString impDavkaUlozena(SideConnection& spojeni, qint32 davka)
{
    return spojeni
        .value(QStringLiteral("SELECT quote(firma_id) || '/' || quote(nazev) || '/' || "
                              "quote(zpracovano) || '/' || quote(saphr) || '/' || "
                              "typeof(reg_datum) FROM IMP_DAVKA WHERE davka_id = %1")
                   .arg(davka))
        .toString();
}

// The desktop kind registers a batch with the moment of its creation to the second (the
// waiting batches are listed newest first by it, with their time); it comes back as stored.
TEST_F(StagedImportTest, ABatchIsRegisteredWithTheMomentOfItsCreationToTheSecond)
{
    QDateTime pred = QDateTime::currentDateTime();
    pred.setTime(QTime(pred.time().hour(), pred.time().minute(), pred.time().second()));
    qint32 davka = 0;
    Ulozit([&] { davka = data.CreateImpDavka(kFirma, 3, 1); });
    const QDateTime po = QDateTime::currentDateTime();
    ASSERT_GT(davka, 0);
    EXPECT_EQ(Value("SELECT max(davka_id) FROM IMP_DAVKA").toInt(), davka);
    SideConnection bok(path);
    EXPECT_EQ(impDavkaUlozena(bok, davka), QStringLiteral("1/'Dávka č. 3'/0/1/text"));

    // "YYYY-MM-DD HH:MM:SS": a date alone or fractions of a second would not read so.
    const QString ulozeno =
        Value(QStringLiteral("SELECT reg_datum FROM IMP_DAVKA WHERE davka_id = %1").arg(davka))
            .toString();
    const QDateTime moment = QDateTime::fromString(ulozeno, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(moment.isValid()) << ulozeno.toStdString();
    EXPECT_LE(pred, moment) << ulozeno.toStdString();
    EXPECT_LE(moment, po) << ulozeno.toStdString();

    std::vector<CAoImpDavka> davky;
    data.LoadImpDavkyCekajici(kFirma, davky);
    ASSERT_EQ(davky.size(), 1u);
    EXPECT_EQ(davky[0].davka, davka);
    EXPECT_EQ(davky[0].sap, 1);
    EXPECT_EQ(davky[0].vlozeno.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(QDateTime(QDate(davky[0].vlozeno.GetYear(), davky[0].vlozeno.GetMonth(),
                              davky[0].vlozeno.GetDay()),
                        QTime(davky[0].vlozeno.GetHour(), davky[0].vlozeno.GetMinute(),
                              davky[0].vlozeno.GetSecond())),
              moment);
    EXPECT_TRUE(handler.errors.isEmpty());
}

// A batch the database refuses is shown with its table, gives no id and leaves no row; the
// transaction goes on.
TEST_F(StagedImportTest, ARefusedBatchIsShownAndLeavesNoRow)
{
    OdmitatVlozeni(QStringLiteral("IMP_DAVKA"));
    qint32 davka = -1;
    Ulozit([&] {
        davka = data.CreateImpDavka(kFirma, 1, 0);
        data.StoreImpPnr(kFirma, "104", "P1");
    });
    EXPECT_EQ(davka, 0);
    EXPECT_EQ(Pocet("IMP_DAVKA"), 0);
    EXPECT_EQ(Pocet("IMP_PNR"), 1);
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_EQ(handler.errors[0].statement, QStringLiteral("[IMP_DAVKA]"));
    EXPECT_EQ(handler.programEnds, 0);
}

// The server kinds store a batch without its moment (NULL). (The SQLite driver behind the
// driver manager cannot tell the identity SQL Server gives, so the ids are not asked here.)
TEST(StagedImportOdbcTest, ABatchOnTheServerKindIsStoredWithoutItsMoment)
{
    OdbcDataSet sada(CreateDataSetDatabase);
    ASSERT_NO_FATAL_FAILURE(sada.Open());
    sada.data.GetTransScope().AddTransRef();
    sada.data.CreateImpDavka(1, 1, 0);
    sada.data.CreateImpDavka(1, 2, 1);
    sada.data.GetTransScope().CommitTrans();
    SideConnection spojeni(sada.path);
    EXPECT_EQ(spojeni.value("SELECT group_concat(davka_id) FROM IMP_DAVKA").toString(),
              QStringLiteral("1,2"));
    EXPECT_EQ(impDavkaUlozena(spojeni, 1), QStringLiteral("1/'Dávka č. 1'/0/0/null"));
    EXPECT_EQ(impDavkaUlozena(spojeni, 2), QStringLiteral("1/'Dávka č. 2'/0/1/null"));
    std::vector<CAoImpDavka> davky;
    sada.data.LoadImpDavkyCekajici(1, davky);
    ASSERT_EQ(davky.size(), 2u);
    EXPECT_EQ(davky[0].vlozeno.GetStatus(), COleDateTime::null);
    EXPECT_EQ(davky[1].vlozeno.GetStatus(), COleDateTime::null);
}

TEST_F(StagedImportTest, AppliedRecordsMarkTheRowsTheirKeysSelectUnderTheStagedNumber)
{
    Ulozit([&] {
        // The firm knows the person as P1; the batch delivers him as S104.
        data.StoreImpPnr(kFirma, "S104", "P1");
        data.InsertImp01Prac(kFirma, kImpDavka, impVeta(1, "S104", 4));
        data.InsertImp01Prac(kFirma, kImpDavka, impVeta(1, "S104", 4));
        data.InsertImp01Prac(kFirma, kImpDavka, impVeta(1, "S200", 4));
        data.InsertImp07PrijmyProhl(kFirma, kImpDavka, impVeta(7, "S104", 4));
        data.InsertImp07PrijmyProhl(kFirma, kImpDavka, impVeta(7, "S104", 4));
        data.InsertImp18Uvazek(kFirma, kImpDavka, impVeta(18, "S104", 4));
        data.InsertImp19Mzda(kFirma, kImpDavka, impVeta(19, "S104", 4));
        data.InsertImp19Mzda(kFirma, kImpDavka, impVeta(19, "S104", 4));
        data.InsertImp01Prac(kFirma, kImpDavka + 1, impVeta(1, "S104", 4));
    });
    const QStringList radky07 = Sloupec("IMP_07_PRIJMY_PROHL", "impRadek_id");
    const QStringList radky19 = Sloupec("IMP_19_MZDA", "impRadek_id");
    ASSERT_EQ(radky07.size(), 2);
    ASSERT_EQ(radky19.size(), 2);

    CDaoImpZpracovane zpracovane;
    Ulozit([&] { EXPECT_EQ(data.MarkImpPracovnikDone(kFirma, kImpDavka, "P1", zpracovane), 1); });
    EXPECT_EQ(Pocet("IMP_01_PRAC", "zpracovano = 1"), 0);

    zpracovane.Add(1, "S104\nS104\n");
    zpracovane.Add(1, "S104\nS104\n"); // once only
    zpracovane.Add(7, radky07[1] + "\n0\n");
    zpracovane.Add(18, "0\n0\n"); // a record of template values matches no row
    zpracovane.Add(19, "2\n" + radky19[1] + "\n");
    zpracovane.Add(101, "Dílna\nDílna\n"); // passed over
    EXPECT_EQ(zpracovane.Zaznamy().size(), 5u);
    Ulozit([&] { EXPECT_EQ(data.MarkImpPracovnikDone(kFirma, kImpDavka, "P1", zpracovane), 1); });
    // Every row of the person in the batch (older duplicates too), not another person's or
    // another batch's.
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "pnr || davka_id || zpracovano"),
              (QStringList{"'S104121'", "'S104121'", "'S200120'", "'S104130'"}));
    EXPECT_EQ(Sloupec("IMP_07_PRIJMY_PROHL", "zpracovano"), (QStringList{"0", "1"}));
    EXPECT_EQ(Sloupec("IMP_18_UVAZEK", "zpracovano"), QStringList{"0"});
    EXPECT_EQ(Sloupec("IMP_19_MZDA", "zpracovano"), (QStringList{"0", "1"}));
}

TEST_F(StagedImportTest, ABatchClosesOnlyWhenNoRowWaitsUnlessEverythingIsMarked)
{
    qint32 davka = 0;
    Ulozit([&] {
        davka = data.CreateImpDavka(kFirma, 1, 0);
        data.InsertImp06SocPoj(kFirma, davka, impVeta(6, "104", 5));
        data.InsertImp102Strcz(kFirma, davka, CAoVeta{"@102", "", "Sklad", "", "1"});
        data.InsertImp102Strcz(kFirma, davka, CAoVeta{"@102", "", "Sklad", "", "2"});
        data.InsertImp101Utvar(kFirma, davka, CAoVeta{"@101", "", "Dílna"});
        data.InsertImp101Utvar(kFirma, davka, CAoVeta{"@101", "", "Dílna"});
        data.InsertImp51Prac(kFirma, davka, impVeta(51, "104", 4, {{3, "P1"}}));
    });
    CDaoImp102Strcz strcz(&data.GetDatabase());
    EXPECT_EQ(data.CountImpOpenRows(strcz, kFirma, davka), 2);

    EXPECT_TRUE(data.MarkImpStrczDone(kFirma, davka, "Sklad", 2));
    EXPECT_EQ(Sloupec("IMP_102_STRCZ", "druh || zpracovano"), (QStringList{"'10'", "'21'"}));
    EXPECT_TRUE(data.MarkImpUtvarDone(kFirma, davka, "Dílna"));
    EXPECT_EQ(Sloupec("IMP_101_UTVAR", "zpracovano"), (QStringList{"1", "1"}));
    EXPECT_EQ(data.MarkImpDavkaDone(kFirma, davka, false), 0);

    Ulozit([&] {
        CDaoImpZpracovane zpracovane;
        zpracovane.Add(6, "104\n104\n");
        data.MarkImpPracovnikDone(kFirma, davka, "104", zpracovane);
    });
    EXPECT_EQ(data.MarkImpDavkaDone(kFirma, davka, false), 0); // the kind 1 still waits
    EXPECT_TRUE(data.MarkImpStrczDone(kFirma, davka, "Sklad", 1));
    // The pair of record 51 does not keep the batch open.
    EXPECT_EQ(data.MarkImpDavkaDone(kFirma, davka, false), 1);
    EXPECT_EQ(Pocet("IMP_DAVKA", "zpracovano = 1"), 1);

    // Mark-all closes a batch with rows waiting and marks them.
    qint32 druha = 0;
    Ulozit([&] {
        druha = data.CreateImpDavka(kFirma, 2, 1);
        data.InsertImp01Prac(kFirma, druha, impVeta(1, "104", 4));
        data.InsertImp21Srazka(kFirma, druha, impVeta(21, "104", 4));
    });
    EXPECT_EQ(data.MarkImpDavkaDone(kFirma, druha, true), 1);
    EXPECT_EQ(Pocet("IMP_DAVKA", "zpracovano = 1"), 2);
    EXPECT_EQ(Pocet("IMP_01_PRAC", "zpracovano = 0") + Pocet("IMP_21_SRAZKA", "zpracovano = 0"), 0);
}

// Whether a batch still waits is not guessed: a count of its waiting rows that the database
// refuses ends the program, and the batch stays open.
TEST_F(StagedImportTest, AFailedCountOfTheWaitingRowsEndsTheProgramAndTheBatchStaysOpen)
{
    qint32 davka = 0;
    Ulozit([&] { davka = data.CreateImpDavka(kFirma, 1, 0); });
    Exec(QStringLiteral("ALTER TABLE IMP_21_SRAZKA RENAME TO IMP_21_JINAM"));
    EXPECT_THROW(data.MarkImpDavkaDone(kFirma, davka, false), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    EXPECT_EQ(Pocet("IMP_DAVKA", "zpracovano = 0"), 1);
}

// A wage item's numbers come from queries of their own: one the database refuses (the column
// gone) ends the program, and no row is written under a number taken on a guess.
TEST_F(StagedImportTest, AFailedQueryOfTheNextNumberEndsTheProgramAndStoresNothing)
{
    Exec(QStringLiteral("ALTER TABLE IMP_19_MZDA RENAME COLUMN id TO id_jinak"));
    EXPECT_THROW(Ulozit([&] { data.InsertImp19Mzda(kFirma, kImpDavka, impVeta(19, "104", 18)); }),
                 CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    EXPECT_EQ(Pocet("IMP_19_MZDA"), 0);
}

// The test for a waiting row and the count behind a new batch's name end the program alike
// when the database refuses them.
TEST_F(StagedImportTest, AFailedTestForAWaitingRowOrBatchCountEndsTheProgram)
{
    Exec(QStringLiteral("ALTER TABLE IMP_17_POMER RENAME COLUMN zpracovano TO hotovo"));
    CDaoImp17Pomer pomer(&data.GetDatabase());
    EXPECT_THROW(data.ExistsImpRow(pomer, kFirma, kImpDavka, "104"), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    Exec(QStringLiteral("ALTER TABLE IMP_DAVKA RENAME COLUMN firma_id TO firma"));
    EXPECT_THROW(data.GetNextImpDavkaCislo(kFirma), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 2);
}

TEST_F(StagedImportTest, EachNumberOfAPairBelongsToOneRowOfTheFirm)
{
    Ulozit([&] {
        data.StoreImpPnr(kFirma, "A", "P");
        data.StoreImpPnr(kFirma, "A", "Q"); // the row of A goes
        data.StoreImpPnr(kFirma, "B", "R");
        data.StoreImpPnr(kFirma, "C", "R"); // the row of R changes
        data.StoreImpPnr(kFirma, "", "S");
        data.StoreImpPnr(kFirma + 1, "A", "P");
        // A map keeps the first pair of an input number.
        std::map<QString, QString> mapa;
        mapa.emplace("D", "T");
        mapa.emplace("D", "U");
        mapa.emplace("E", "");
        data.StoreImpPnrMap(kFirma, kImpDavka, &mapa);
        data.StoreImpPnrMap(kFirma, kImpDavka, nullptr);
    });
    const QStringList pary =
        Value(QStringLiteral("SELECT group_concat(p, ',') FROM (SELECT pnr || '=' || pnr_ok AS p "
                             "FROM IMP_PNR WHERE firma_id = 1 ORDER BY pnr)"))
            .toString()
            .split(u',');
    EXPECT_EQ(pary, (QStringList{"A=Q", "C=R", "D=T"}));
    EXPECT_EQ(data.GetImpPnrOk(kFirma, "A"), QStringLiteral("Q"));
    EXPECT_EQ(data.GetImpPnrOk(kFirma, "B"), QString());
    EXPECT_EQ(data.GetImpPnrOk(kFirma + 1, "A"), QStringLiteral("P"));
    EXPECT_EQ(data.GetImpPnr(kFirma, "R"), QStringLiteral("C"));
    EXPECT_EQ(data.GetImpPnr(kFirma, ""), QString());
}

TEST_F(StagedImportTest, ARelationIsFoundByItsDatesLatestStartFirst)
{
    Ulozit([&] {
        const qint32 prvni = 3;
        const qint32 druhy = 7;
        const qint32 treti = 9;
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 6, {{4, "20090101"}, {5, ""}}),
                              &prvni);
        data.InsertImp17Pomer(kFirma, kImpDavka,
                              impVeta(17, "104", 6, {{4, "20100301"}, {5, "20100331"}}), &druhy);
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "104", 5, {{4, "20000101"}}), &treti);
        data.InsertImp17Pomer(kFirma, kImpDavka + 1, impVeta(17, "200", 5, {{4, "20000101"}}));
    });
    const COleDateTime prazdne = [] {
        COleDateTime d;
        d.SetStatus(COleDateTime::null);
        return d;
    }();
    const struct
    {
        COleDateTime od;
        COleDateTime do_;
        qint32 cislo;
    } pripady[] = {
        // 15 March 2010 to 31 December 9999: the March relation, the latest start.
        {COleDateTime(2010, 3, 15, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0), 7},
        // April 2010: the open relation of 2009.
        {COleDateTime(2010, 4, 1, 0, 0, 0), COleDateTime(2010, 4, 30, 0, 0, 0), 3},
        // 2005: only the relation of 2000 whose end is "#".
        {COleDateTime(2005, 1, 1, 0, 0, 0), COleDateTime(2005, 1, 31, 0, 0, 0), 9},
        // After the open end of 31 December 2999.
        {COleDateTime(3000, 1, 1, 0, 0, 0), COleDateTime(3000, 1, 31, 0, 0, 0), 0},
        // Before every start.
        {COleDateTime(1999, 1, 1, 0, 0, 0), COleDateTime(1999, 1, 31, 0, 0, 0), 0},
        // An empty start passes every row; an empty end only a row without a start.
        {prazdne, COleDateTime(2009, 6, 1, 0, 0, 0), 3},
        {COleDateTime(2009, 6, 1, 0, 0, 0), prazdne, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cislo);
        EXPECT_EQ(data.FindImpPomerCislo(kFirma, kImpDavka, "104", p.od, p.do_), p.cislo);
    }
    EXPECT_EQ(data.FindImpPomerCislo(kFirma, kImpDavka, "200", COleDateTime(2005, 1, 1, 0, 0, 0),
                                     COleDateTime(2005, 1, 1, 0, 0, 0)),
              0);
}

TEST_F(StagedImportTest, TheFiltersSelectTheWaitingRowsOfABatchAndItsPersons)
{
    Ulozit([&] {
        for (const char* pnr : {"9", "10", "O'Neil", "10", "\"Q\""})
            data.InsertImp03Osdata(kFirma, kImpDavka, impVeta(3, pnr, 4));
        data.InsertImp03Osdata(kFirma, kImpDavka + 1, impVeta(3, "77", 4));
        CDaoImpZpracovane zpracovane;
        zpracovane.Add(3, "9\n9\n");
        data.MarkImpPracovnikDone(kFirma, kImpDavka, "9", zpracovane);
    });
    const auto cislaOsob = [&](CDaoImp03Osdata& rs) {
        QStringList cisla;
        rs.Open();
        for (; !rs.IsEOF(); rs.MoveNext())
            cisla.append(rs.Text("pnr"));
        rs.Close();
        return cisla;
    };
    CDaoImp03Osdata rs(&data.GetDatabase());
    data.SetImpPnrScanFilter(rs, kFirma, kImpDavka, {});
    EXPECT_EQ(cislaOsob(rs), (QStringList{"\"Q\"", "10", "10", "O'Neil"}));
    data.SetImpPnrScanFilter(rs, kFirma, kImpDavka, {"10", "O'Neil"});
    EXPECT_EQ(cislaOsob(rs), QStringList{"\"Q\""});
    data.SetImpRowFilter(rs, kFirma, kImpDavka, "10", 0);
    const QStringList radky = Sloupec("IMP_03_OSDATA", "impRadek_id", "pnr = '10'");
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(QString::number(rs.Cislo("impRadek_id")), radky.last()); // newest first
    rs.Close();
    data.SetImpRowFilter(rs, kFirma, kImpDavka, {}, 0);
    EXPECT_EQ(cislaOsob(rs).size(), 4);
    EXPECT_FALSE(data.ExistsImpRow(rs, kFirma, kImpDavka, "9"));
    EXPECT_TRUE(data.ExistsImpRow(rs, kFirma, kImpDavka, "O'Neil"));
    EXPECT_FALSE(data.ExistsImpRow(rs, kFirma, kImpDavka, ""));
}

TEST_F(StagedImportTest, ADataSetWithoutTheStagingTablesGetsThemAtLogin)
{
    Exec(QStringLiteral("DROP TABLE IMP_19_MZDA"));
    Exec(QStringLiteral("DROP TABLE IMP_DAVKA"));
    EXPECT_EQ(AddMissingWorkTables(data.GetDatabase()), 2);
    EXPECT_EQ(AddMissingWorkTables(data.GetDatabase()), 0);
    Ulozit([&] {
        EXPECT_GT(data.CreateImpDavka(kFirma, 1, 0), 0);
        EXPECT_EQ(data.InsertImp19Mzda(kFirma, kImpDavka, impVeta(19, "104", 18)), 1);
    });
    EXPECT_EQ(Pocet("IMP_19_MZDA"), 1);
}

namespace {

// A record line written out by hand: `pocet` fields, "#" where the map gives nothing, each
// followed by "|"; field 1 empty.
QString impRadek(quint32 typ, int pocet, const QMap<int, QString>& pole)
{
    QStringList text(pocet, QStringLiteral("#"));
    text[0] = QStringLiteral("@%1").arg(typ);
    text[1] = QString();
    for (auto it = pole.begin(); it != pole.end(); ++it)
        text[it.key()] = it.value();
    return text.join(u'|') + u'|';
}

// The default work load of a relation: "$", the kinds and loads, "#", three empty fields and
// 68 zeros.
QString impVychoziUvazek(const QString& pnr, const QString& minuty)
{
    QMap<int, QString> pole{{2, pnr},    {3, "$"}, {4, "1"}, {5, "0"}, {6, minuty},
                            {7, minuty}, {9, ""},  {10, ""}, {11, ""}};
    for (int i = 12; i <= 79; ++i)
        pole[i] = QStringLiteral("0");
    return impRadek(18, 80, pole);
}

} // namespace

TEST_F(StagedImportTest, TheRowsOfABatchComeBackAsRecordsWithDefaultsForAPersonNewToTheFirm)
{
    CAoPracovnik znamy;
    znamy.prijmeni = QStringLiteral("Starý");
    znamy.osobni_cislo = QStringLiteral("P1");
    CDaoUtvarHodnoty sklad;
    sklad.utvnazev = QStringLiteral("Sklad");
    QString radekDite;
    QStringList radkyMzdy;
    Ulozit([&] {
        data.InsertPrac(kFirma, znamy);
        data.InsertUtvar(true, kFirma, sklad);
        // The firm knows S1 of the batch as P1.
        data.StoreImpPnr(kFirma, "S1", "P1");
        // Templates: batch 0, the number "defaults" in the person tables.
        data.InsertImp01Prac(kFirma, 0, impVeta(1, "defaults", 16, {{5, "Dílna"}, {15, "1"}}));
        data.InsertImp101Utvar(kFirma, 0, CAoVeta{"@101", "", "vzor", "", "", "", "admin"});

        data.InsertImp101Utvar(kFirma, kImpDavka, CAoVeta{"@101", "", "Dílna", "", "", "", "jan"});
        data.InsertImp101Utvar(kFirma, kImpDavka, CAoVeta{"@101", "", "Sklad", "", "", "", "jan"});
        data.InsertImp102Strcz(kFirma, kImpDavka, CAoVeta{"@102", "", "S1", "501", "1"});

        // The new person 10: a birth number with a blank, no surname at birth, no unit.
        data.InsertImp01Prac(kFirma, kImpDavka,
                             impVeta(1, "10", 37,
                                     {{3, "780202 123"},
                                      {4, ""},
                                      {5, ""},
                                      {9, "Nový"},
                                      {10, "Jan"},
                                      {15, ""},
                                      {28, ""}}));
        data.InsertImp09Dite(kFirma, kImpDavka, impVeta(9, "10", 6, {{4, "1505051234"}}));
        data.InsertImp09Dite(kFirma, kImpDavka, impVeta(9, "10", 6, {{4, "1505051234"}}));
        data.InsertImp09Dite(kFirma, kImpDavka, impVeta(9, "10", 6, {{4, ""}}));
        const qint32 dva = 2;
        const qint32 jedna = 1;
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "10", 5, {{3, "R2"}}), &dva);
        data.InsertImp17Pomer(kFirma, kImpDavka, impVeta(17, "10", 5, {{3, "R1"}}), &jedna);
        // Person 9 has only a declaration of the month.
        data.InsertImp08ProhlMes(kFirma, kImpDavka, impVeta(8, "9", 7));
        // The known person S1: two master records (the newer one wins), a work load, two
        // wage items.
        data.InsertImp01Prac(kFirma, kImpDavka, impVeta(1, "S1", 5, {{3, "111111/111"}}));
        data.InsertImp01Prac(kFirma, kImpDavka, impVeta(1, "S1", 5, {{3, "780101/123"}, {4, ""}}));
        data.InsertImp18Uvazek(kFirma, kImpDavka, impVeta(18, "S1", 8, {{3, "R"}, {6, "480"}}));
        data.InsertImp19Mzda(kFirma, kImpDavka, impVeta(19, "S1", 6, {{4, "1000"}}));
        data.InsertImp19Mzda(kFirma, kImpDavka, impVeta(19, "S1", 6, {{4, "1100"}}));
    });
    radekDite = Sloupec("IMP_09_DITE", "impRadek_id").value(0);
    radkyMzdy = Sloupec("IMP_19_MZDA", "impRadek_id");
    ASSERT_EQ(radkyMzdy.size(), 2);

    CDaoImpVychozi vychozi;
    vychozi.zpusVyplaty = 2;
    vychozi.zpusOdmen = 1;
    vychozi.pracUvazek = 0;
    vychozi.tydenniUvazek = 2000;
    std::vector<CDaoImpVeta> vety(1);
    TestProgress prubeh;
    data.ListImpDavkaRows(kFirma, kImpDavka, vety, vychozi, &prubeh);

    QStringList radky;
    QStringList klice;
    for (const CDaoImpVeta& veta : vety) {
        radky.append(veta.Radek());
        klice.append(veta.klic);
    }
    const QStringList ocekavane = {
        // Units newest first: a new one takes the template's user, a known one keeps its own.
        impRadek(101, 9, {{2, "Sklad"}, {3, ""}, {4, ""}, {5, ""}, {6, "jan"}, {7, "#"}, {8, "#"}}),
        impRadek(101, 9,
                 {{2, "Dílna"}, {3, ""}, {4, ""}, {5, ""}, {6, "admin"}, {7, "#"}, {8, "#"}}),
        impRadek(102, 9, {{2, "S1"}, {3, "501"}, {4, "1"}}),
        // Person 10: the birth number without its blank, the surname for the surname at
        // birth, the template's unit and marital status, "0" children; "#" stays "#".
        impRadek(1, 37,
                 {{2, "10"},
                  {3, "780202123"},
                  {4, "Nový"},
                  {5, "Dílna"},
                  {9, "Nový"},
                  {10, "Jan"},
                  {15, "1"},
                  {28, "0"}}),
        "@2||10|2|||||||||||||||",
        "@5||10|#|#|||",
        "@8||10|3|0|0|0|",
        impRadek(9, 14, {{2, "10"}, {4, "1505051234"}}),
        impRadek(17, 35, {{2, "10"}, {3, "R1"}}),
        impVychoziUvazek("10", "2000"),
        impRadek(17, 35, {{2, "10"}, {3, "R2"}}),
        impVychoziUvazek("10", "2000"),
        // S1 under the firm's number P1; a known person gets no defaults.
        impRadek(1, 37, {{2, "P1"}, {3, "780101123"}}),
        impRadek(18, 80, {{2, "P1"}, {3, "R"}, {6, "480"}}),
        impRadek(19, 18, {{2, "P1"}, {4, "1000"}}),
        impRadek(19, 18, {{2, "P1"}, {4, "1100"}}),
    };
    EXPECT_EQ(radky, ocekavane);
    EXPECT_EQ(klice, (QStringList{"Sklad\nSklad\n", "Dílna\nDílna\n", "S1\nS1\n", "10\n10\n",
                                  "10\n10\n", "10\n10\n", "10\n10\n", radekDite + "\n0\n", "1\n0\n",
                                  "0\n0\n", "2\n0\n", "0\n0\n", "S1\nS1\n", "1\n0\n",
                                  "1\n" + radkyMzdy[0] + "\n", "2\n" + radkyMzdy[1] + "\n"}));
    // One step per person (9, with a declaration of the month only, is none); the known one is
    // named by both numbers.
    EXPECT_EQ(prubeh.zaznam.count(QStringLiteral("step")), 2);
    EXPECT_TRUE(prubeh.zaznam.contains(QStringLiteral(
        "Příprava k importu měsíčních dat pracovníků - načtení dat z databáze (S1 - P1)")));

    // Batch 0 leaves the list; a batch without waiting rows empties it.
    data.ListImpDavkaRows(kFirma, 0, vety, vychozi, nullptr);
    EXPECT_EQ(vety.size(), ocekavane.size());
    data.ListImpDavkaRows(kFirma, kImpDavka + 5, vety, vychozi, nullptr);
    EXPECT_TRUE(vety.empty());
}

namespace {

// One row of the other system: field 0 the infotype, 1 the personal number, 2 the end and 3 the
// start of validity, the infotype's own fields from 10 on.
CAoVeta sapRadek(const char* infotyp, const QString& konec, const QString& zacatek,
                 const QMap<int, QString>& pole = {})
{
    CAoVeta radek{QString::fromLatin1(infotyp), QStringLiteral("104"), konec, zacatek};
    int posledni = 9;
    for (auto it = pole.begin(); it != pole.end(); ++it)
        posledni = std::max(posledni, it.key());
    while (radek.size() <= posledni)
        radek.append(QString());
    for (auto it = pole.begin(); it != pole.end(); ++it)
        radek[it.key()] = it.value();
    return radek;
}

class SapPrevodTest : public StagedImportTest
{
protected:
    void SetUp() override
    {
        StagedImportTest::SetUp();
        firma.aktualni = CAoObdobi(5, 2010);
        firma.vUziti = CAoObdobi(5, 2010);
        firma.firmaNazev = QStringLiteral("Pila");
        vychozi.zpusOdmen = 1;
        vychozi.tydenniUvazek = 2400;
    }
    int Prevest(const CAoVeta& radek)
    {
        int vysledek = 0;
        Ulozit([&] {
            vysledek = data.ConvertSapRecord(kFirma, kImpDavka, radek, radek[0], konec, posledni,
                                             &pary, vychozi);
        });
        return vysledek;
    }

    CDaoImpVychozi vychozi;
    qint32 konec = 0;
    qint32 posledni = 0;
    std::map<QString, QString> pary;
};

} // namespace

TEST_F(SapPrevodTest, ActionsOpenUpdateAndEndOneRelationAndStageAbsences)
{
    // Entry, a change, then the end: one relation row, inserted, then updated twice.
    EXPECT_EQ(Prevest(sapRadek("0000", "99991231", "20100101", {{10, "01"}, {11, "A"}})), 1);
    EXPECT_EQ(Prevest(sapRadek("0000", "99991231", "20100301", {{10, "02"}})), 1);
    EXPECT_EQ(konec, 0);
    EXPECT_EQ(Prevest(sapRadek("0000", "99991231", "20100601", {{10, "10"}, {11, "X"}})), 1);
    EXPECT_EQ(konec, 1);
    EXPECT_EQ(posledni, 1);
    EXPECT_EQ(Sloupec("IMP_17_POMER", "cislo || pomer_nazev || '/' || zacatek || '/' || konec || "
                                      "'/' || druh_nastup_kod || '/' || druh_odchod_kod"),
              QStringList{"'1$/20100101/20100531/01A/10X'"});

    // An absence that began in March, before May, names the relation from 1 May; its own
    // dates stay as delivered. The end of an absence is the day before its action.
    EXPECT_EQ(Prevest(sapRadek("0000", "20100331", "20100315", {{10, "3"}, {11, "NEM"}})), 1);
    EXPECT_EQ(Prevest(sapRadek("0000", "99991231", "20100601", {{10, "4"}, {11, "NEM"}})), 1);
    EXPECT_EQ(Sloupec("IMP_20_NEPRIT", "cislo || '|' || pomer_nazev || '|' || kod_text || '|' || "
                                       "plati_od || '|' || plati_do || '|' || trvale"),
              (QStringList{"'1|/20100501-20100331|NEM|20100315|20100331|I'",
                           "'1|/20100531-99991231|NEM|#|20100531|E'"}));
}

TEST_F(SapPrevodTest, PersonalDataAndAddressesFillTheMasterRecordOfThePerson)
{
    EXPECT_EQ(Prevest(sapRadek("0002", "99991231", "19780101",
                               {{10, "Dvořák"}, {11, "Novák"}, {13, "Jan"}, {32, "7801011234"}})),
              1);
    // The unit is the firm's name, the cost centre what follows the first "-".
    EXPECT_EQ(Prevest(sapRadek("0001", "99991231", "20100101", {{20, "CZ-501-A"}})), 1);
    // The permanent address with its postal code closed up, the first telephone of kind 6.
    EXPECT_EQ(Prevest(sapRadek(
                  "0006", "99991231", "20100101",
                  {{10, "1"}, {12, "Dlouhá"}, {13, "Brno"}, {14, "602 00"}, {16, "777111222"}})),
              1);
    // The temporary address keeps the blank; subtype 3 stages nothing.
    EXPECT_EQ(Prevest(sapRadek("0006", "99991231", "20100101", {{13, "Praha"}, {14, "110 00"}})),
              1);
    EXPECT_EQ(Prevest(sapRadek("0006", "99991231", "20100101", {{10, "3"}, {13, "Ostrava"}})), 0);
    EXPECT_EQ(Prevest(sapRadek("0105", "99991231", "20100101", {{10, "10"}, {11, "1"}})), 0);
    EXPECT_EQ(Prevest(sapRadek("0105", "99991231", "20100101", {{10, "20"}, {11, "602333444"}})),
              1);
    EXPECT_EQ(Prevest(sapRadek("0021", "99991231", "20100101", {{15, "Eva"}, {16, "Dvořáková"}})),
              1);
    // Unknown infotypes and a number without its leading zeros.
    EXPECT_EQ(Prevest(sapRadek("0009", "99991231", "20100101")), 0);
    EXPECT_EQ(Prevest(sapRadek("2", "99991231", "20100101", {{10, "X"}})), 0);

    EXPECT_EQ(Pocet("IMP_01_PRAC"), 1);
    EXPECT_EQ(Sloupec("IMP_01_PRAC", "rodne_cislo || '/' || prijmeni || '/' || rodne_prijmeni || "
                                     "'/' || jmeno || '/' || utvar_nazev || '/' || str_nazev || "
                                     "'/' || adr_tr_obec || '/' || adr_tr_psc"),
              QStringList{"'7801011234/Dvořák/Novák/Jan/Pila/501-A/Brno/60200'"});
    EXPECT_EQ(Sloupec("IMP_03_OSDATA", "osd_telefon1 || osd_telefon1_typ || '/' || osd_telefon2 "
                                       "|| osd_telefon2_typ"),
              QStringList{"'7771112226/6023334444'"});
    EXPECT_EQ(Sloupec("IMP_31_PR_ADRESA", "adr_obec || '/' || adr_psc"),
              QStringList{"'Praha/110 00'"});
    EXPECT_EQ(Sloupec("IMP_09_DITE", "jmeno || '/' || prijmeni || '/' || id"),
              QStringList{"'Eva/Dvořáková/1'"});
}

TEST_F(SapPrevodTest, BasicPayStagesTheWorkLoadAndFullTimeAmountsOfItsRelation)
{
    Prevest(sapRadek("0000", "99991231", "20100101", {{10, "01"}}));
    // Full time: kind 0, the full load, the amounts as they are; the first block empty.
    EXPECT_EQ(Prevest(sapRadek("0008", "99991231", "20100101",
                               {{16, "10000"}, {20, ""}, {27, "M100"}, {29, "2000000"}})),
              1);
    // Half time from June lies after May: nothing.
    EXPECT_EQ(Prevest(sapRadek("0008", "99991231", "20100601", {{16, "5000"}})), 0);
    // Half time: kind 1, half the minutes, the amounts doubled to full time. The relation's
    // waiting work load is updated, so it shows only the later values.
    EXPECT_EQ(Sloupec("IMP_18_UVAZEK", "druh_uvazku || '/' || uvazek_skutecny"),
              QStringList{"'0/2400'"});
    EXPECT_EQ(Prevest(sapRadek("0008", "20100430", "20100401",
                               {{16, "5000"}, {20, "M200"}, {22, "1234567"}})),
              1);
    EXPECT_EQ(Sloupec("IMP_18_UVAZEK", "cislo || '|' || pomer_nazev || '|' || druh_odmenovani || "
                                       "'|' || druh_uvazku || '|' || uvazek_plny || '|' || "
                                       "uvazek_skutecny"),
              QStringList{"'1|/20100401-20100430|1|1|2400|1200'"});
    // 1 234 567 at half time gives 2 469 134 for full time.
    EXPECT_EQ(
        Sloupec("IMP_19_MZDA", "cislo || '|' || kod_text || '|' || sazba_kc || '|' || trvale"),
        (QStringList{"'1|M100|2000000|A1'", "'1|M200|2469134|A1'"}));

    // Internal data: the pair of numbers, a benefit of one per cent of the car's value.
    EXPECT_EQ(Prevest(sapRadek("0032", "99991231", "20100101", {{10, "P104"}, {13, "350000"}})), 1);
    EXPECT_EQ(Prevest(sapRadek("0032", "99991231", "20100101", {{10, "P999"}, {13, "0"}})), 0);
    EXPECT_EQ(Prevest(sapRadek("0032", "20100430", "20100101", {{13, "350000"}})), 0);
    EXPECT_EQ(Prevest(sapRadek("0014", "99991231", "20100101", {{10, "M300"}, {13, "500"}})), 1);
    EXPECT_EQ(Sloupec("IMP_19_MZDA", "kod || '|' || kod_text || '|' || sazba_kc || '|' || trvale",
                      "cislo = 1 AND id > 2"),
              (QStringList{"'1100|#|3500|A0'", "'#|M300|500|A1'"}));
    EXPECT_EQ(pary, (std::map<QString, QString>{{"104", "P104"}}));

    // Contract elements of 2010: "C" is kind 7.
    EXPECT_EQ(Prevest(sapRadek("0016", "99991231", "20100101", {{17, "C"}})), 1);
    EXPECT_EQ(Sloupec("IMP_17_POMER", "cinnost || '/' || druh_doba_kod"), QStringList{"'7/C'"});
}
