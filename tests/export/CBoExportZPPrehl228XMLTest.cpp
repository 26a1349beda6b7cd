// The monthly overview of health-insurance payments for insurer 228's layout, written from the
// health-insurance overview's rows of March 2010, one file per insurer.
//
// The figures by hand, from the rows the overview wrote:
//   Insurer "7" (payer number 1234567890): Nový full month, coefficient 100, base 20 000,
//     premiums 900 + 1 800; Konečný half a month, coefficient 50, base 10 001, premiums
//     451 + 901. Persons: (100 + 50) / 100 = 1.5, rounded up: 2; base 30 001; premium
//     900 + 1 800 + 451 + 901 = 4 052. The payer part is its first eight characters
//     12345678, the workplace part what follows them: 90. The code "7" is written "007".
//   Insurer "211" (payer number 123): Malý, coefficient 100, base 15 000, premiums
//     675 + 1 350 = 2 025; payer part 00000123, workplace part the firm's workplace number.

//
// The collective change notice of the same layout, from change rows of insurer "7" as the
// notices' store writes them: Malá's change "3G" of 15 March and Novák's "1P" of 1 March in
// one file (by name: "Eva Malá" before "Ing. Jan Novák"), Dvořák's "2P" of 20 February in
// the February subfolder.

#include "export/xml/CBoExportZPPrehl228XML.h"

#include "../reports/ExportZaznam.h"
#include "../reports/VyplatniceFixture.h"
#include "XmlCastiDokumentu.h"
#include "ZdrPojExportFixture.h"
#include "bench/BenchPodlaha.h"
#include "bench/BenchSqlite.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/recordsets/ZsestZdrav.h"
#include "db/recordsets/ZsestZmenyZP.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "export/xml/CBoExportZPHromad228XML.h"
#include "platform/PrivateFile.h"
#include "platform/PrivateFolder.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoZdrojZdrPoj.h"
#include "reports/CZulpasExportXML.h"
#include "reports/stores/CDBSestavyZdrav.h"
#include "reports/stores/CDBSestavyZmenyZP.h"
#include "support/CiziSoubory.h"
#include "support/FileBytes.h"
#include "support/PrivateFileChecks.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"
#include "support/ZabitiPresunu.h"
#include "support/ZaznamZruseni.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr quint16 kLstPrehledZP = 4;

class CBoExportZPPrehl228XMLTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QString(),
                                  QStringLiteral("123456"), QString(), 512);
        const CAoAdresa sidlo(0, 512, QStringLiteral("Brno"), QString(), 5, 1,
                              QStringLiteral("Nádražní"), 0, QChar(), QStringLiteral("602 00"),
                              QString(), false, 1);
        ASSERT_NE(m_data.InsertOrganizace(1, true, false, firma, 0, sidlo, CAoBankSpojeni()), 0);
        m_media = pojistovna("7", "ZP M", "Praha", "1234567890");
        m_druha = pojistovna("211", "ZP MV/ČR", "Praha", "123");
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    qint32 pojistovna(const char* kod, const char* zkratka, const char* misto,
                      const char* cisloPlatce)
    {
        const CAoOrganizace org(0, 0, QString(), QString::fromUtf8(zkratka),
                                QStringLiteral("Pojišťovna ") + QString::fromUtf8(zkratka),
                                QString::fromUtf8(misto), QString::fromUtf8(kod), QString(), 512);
        const CAoBankSpojeni spojeni(0, QStringLiteral("987654321"), QStringLiteral("0300"),
                                     QString::fromUtf8(cisloPlatce), QString(), QString(), 0,
                                     QString(), QString(), QString(), 1, 0);
        const qint32 id = m_data.InsertOrganizace(1, false, true, org, 0, CAoAdresa(), spojeni);
        EXPECT_NE(id, 0);
        return id;
    }

    // The overview's rows as its run writes them.
    void radky()
    {
        CDBSestavyZdrav(m_sestavy).WriteZdrav(
            CBoZdrojZdrPoj::kKodData, {radekZdravPojisteni(11, m_media, 100, 20000, 900, 1800),
                                       radekZdravPojisteni(12, m_media, 50, 10001, 451, 901),
                                       radekZdravPojisteni(13, m_druha, 100, 15000, 675, 1350)});
    }
    // The rows of a later run, other figures at both insurers: Konečný's row gone, Malý's
    // base 16 000 with premiums 720 + 1 440.
    void pozdejsiRadky()
    {
        CDBSestavyZdrav(m_sestavy).WriteZdrav(
            CBoZdrojZdrPoj::kKodData, {radekZdravPojisteni(11, m_media, 100, 20000, 900, 1800),
                                       radekZdravPojisteni(13, m_druha, 100, 16000, 720, 1440)});
    }
    // Every file below the month's folder, by its path, with its bytes.
    std::map<QString, QByteArray> souboryMesice() const
    {
        std::map<QString, QByteArray> soubory;
        for (QDirIterator it(mesic(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString cesta = it.next();
            soubory[cesta] = readFile(cesta);
        }
        return soubory;
    }

    int exportovat(const QString& parametr = QStringLiteral("15.4.2010\ndruhý řádek"),
                   CBoExportDruh druh = CBoExportDruh::ZPPrehl228XML, qint32 pracovnik = 0,
                   CDaoProgress* prubeh = nullptr)
    {
        CAoSestParam param;
        param.expInfo.m_hodnota = pracovnik;
        param.kod_data = CBoZdrojZdrPoj::kKodData;
        param.obdobiOd = CAoObdobi(3, 2010);
        param.obdobiDo = CAoObdobi(3, 2010);
        param.lst_param = parametr;
        param.vytvor_dat = InitDatum(2010, 4, 6);
        param.vyuct_dat = InitDatum(2010, 4, 8);
        CBoExportTxtInfo info(kLstPrehledZP, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        if (m_otazka)
            zapisovace.SetOtazkaPrepsat(m_otazka);
        const std::unique_ptr<CBoExport> zapisovac =
            zapisovace.Vytvor(druh, kLstPrehledZP, param, m_sestavy, info);
        EXPECT_TRUE(zapisovac);
        if (!zapisovac)
            return -1;
        m_soubor = info.m_soubor;
        m_zrusitelny = zapisovac->IsZrusitelny();
        const int vysledek = zapisovac->ExportXml(false, prubeh);
        m_cesta = zapisovac->m_cesta;
        m_chyba = zapisovac->m_chyba;
        m_uspech = zapisovac->m_uspech;
        return vysledek;
    }

    QString mesic() const
    {
        return QDir(m_slozka.path()).filePath(QStringLiteral("PREHLEDYZP/2010-03"));
    }

    static QByteArray obsahZP228(const QString& cesta)
    {
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
        return f.readAll();
    }

    // The document of one insurer, by hand.
    static QStringList dokument(const QString& ic2, const QString& pocet, const QString& zaklad,
                                const QString& pojistne, const QString& splatnost)
    {
        QStringList d{QStringLiteral("<?xml 1.0|utf-8?>"), QStringLiteral("<monthly_overiew>"),
                      QStringLiteral("#n")};
        const auto prvek = [&d](const QString& nazev, const QString& text) {
            d << QLatin1Char('<') + nazev + QLatin1Char('>');
            if (!text.isEmpty())
                d << QLatin1Char('#') + QString(text).replace(QLatin1Char('\n'), QLatin1Char('n'));
            d << QStringLiteral("</") + nazev + QLatin1Char('>') << QStringLiteral("#n");
        };
        prvek(QStringLiteral("regular"), QStringLiteral("řádný"));
        // The name, then the address lines: the municipality, the street with its number
        // written on without a blank, and the postal code (the address names no post office).
        prvek(QStringLiteral("companyName"),
              QStringLiteral("Firma s.r.o.\nBrno\nNádražní5\n602 00"));
        prvek(QStringLiteral("ic"), QStringLiteral("123456"));
        prvek(QStringLiteral("ic2"), ic2);
        prvek(QStringLiteral("month"), QStringLiteral(" 3"));
        prvek(QStringLiteral("year"), QStringLiteral("2010"));
        prvek(QStringLiteral("employees"), pocet);
        prvek(QStringLiteral("totalBase"), zaklad);
        prvek(QStringLiteral("totalInsurance"), pojistne);
        prvek(QStringLiteral("dueDate"), splatnost);
        prvek(QStringLiteral("submited"), QStringLiteral("2010-04-08"));
        prvek(QStringLiteral("received"), QString());
        prvek(QStringLiteral("formID"), QStringLiteral("228004001"));
        d << QStringLiteral("</monthly_overiew>");
        return d;
    }

    TempFolder m_slozka;
    // The clerk's answers to the writer's questions; none asked without it.
    std::function<bool(const QString&)> m_otazka;
    qint32 m_media = 0;
    qint32 m_druha = 0;
    QString m_soubor;
    QString m_cesta;
    QString m_chyba;
    QString m_uspech;
    bool m_zrusitelny = false;
};

// A link another user of a shared folder planted as the month's folder: the overviews (the
// firm's premiums per insurer) are refused, with the link named, and nothing reaches the
// folder it leads to. Without it each overview is its owner's alone.
TEST_F(CBoExportZPPrehl228XMLTest, ALinkPlantedAsTheMonthsFolderTakesNothingAway)
{
    UmaskScope umask;
    radky();
    TempFolder jinde;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(mesic()).absolutePath()));
    ASSERT_TRUE(QFile::link(jinde.path(), mesic()));
    EXPECT_EQ(exportovat(), 0);
    EXPECT_TRUE(m_chyba.contains(platform::SymLinkRefusedText(mesic()))) << m_chyba.toStdString();
    EXPECT_EQ(QDir(jinde.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    ASSERT_TRUE(QFile::remove(mesic()));
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    QDirIterator soubory(mesic(), QDir::Files, QDirIterator::Subdirectories);
    int pocet = 0;
    while (soubory.hasNext()) {
        EXPECT_EQ(fileMode(soubory.next()), 0600) << soubory.filePath().toStdString();
        ++pocet;
    }
    EXPECT_EQ(pocet, 2);
}

TEST_F(CBoExportZPPrehl228XMLTest, EachInsurerHasItsOwnFileInItsOwnFolder)
{
    radky();
    // An earlier run's file of a name this run writes, and somebody else's files, also of
    // names like an overview's, in the month's folder and in an insurer's.
    const QString vlastni =
        QStringLiteral("7-ZP M-Praha(%1)/007-PrehledOPlatbe-12345678.90.XML").arg(m_media);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QDir(mesic()).filePath(vlastni)).absolutePath()));
    {
        QFile f(QDir(mesic()).filePath(vlastni));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const CiziSoubory cizi(
        mesic(),
        {QStringLiteral("228-PrehledOPlatbe-00000000.01.XML"), QStringLiteral("poznamky.XML"),
         QStringLiteral("7-ZP M-Praha(%1)/007-PrehledOPlatbe-12345678.91.XML").arg(m_media),
         QStringLiteral("7-ZP M-Praha(%1)/kopie/007-PrehledOPlatbe-12345678.90.XML").arg(m_media)});
    const int pracoviste = m_data.GetCasovyStav()->GetCisloPrac();
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    EXPECT_EQ(m_soubor, QStringLiteral("228-PrehledOPlatbe-00123456.%1.XML")
                            .arg(pracoviste, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(m_cesta, mesic());
    EXPECT_EQ(m_uspech,
              QStringLiteral("Export <Přehledu o platbě - ZP MÉDIA> byl vytvořen do souboru"));

    const QString prvni = QDir(mesic()).filePath(
        QStringLiteral("7-ZP M-Praha(%1)/007-PrehledOPlatbe-12345678.90.XML").arg(m_media));
    const QByteArray xml = obsahZP228(prvni);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"))
        << xml.left(60).toStdString();
    EXPECT_EQ(castiDokumentu(xml),
              dokument(QStringLiteral("90"), QStringLiteral("2"), QStringLiteral("30001.00"),
                       QStringLiteral("4052.00"), QStringLiteral("15.4.2010")));

    // The slash of the short name cannot make a folder of its own.
    const QString druha = QDir(mesic()).filePath(
        QStringLiteral("211-ZP MV_ČR-Praha(%1)/211-PrehledOPlatbe-00000123.%2.XML")
            .arg(m_druha)
            .arg(pracoviste, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(castiDokumentu(obsahZP228(druha)),
              dokument(QStringLiteral("%1").arg(pracoviste, 2, 10, QLatin1Char('0')),
                       QStringLiteral("1"), QStringLiteral("15000.00"), QStringLiteral("2025.00"),
                       QStringLiteral("15.4.2010")));

    // The run's own file was replaced above; nothing else was touched.
    EXPECT_EQ(cizi.Zmenene(), QStringList());
}

TEST_F(CBoExportZPPrehl228XMLTest, WithoutADueDateTheDataCreationDateIsTheDueDate)
{
    radky();
    for (const QString& parametr : {QString(), QStringLiteral("0\nx")}) {
        ASSERT_EQ(exportovat(parametr), 1) << m_chyba.toStdString();
        const QStringList casti = castiDokumentu(obsahZP228(QDir(mesic()).filePath(
            QStringLiteral("7-ZP M-Praha(%1)/007-PrehledOPlatbe-12345678.90.XML").arg(m_media))));
        const qsizetype i = casti.indexOf(QStringLiteral("<dueDate>"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(casti.at(i + 1), QStringLiteral("#2010-04-06"));
    }
}

// Restricted to Konečný (coefficient 50, base 10 001, premiums 451 + 901): only insurer "7" gets
// a file, with 50 / 100 rounded up to 1 person, base 10 001 and premium 1 352.
TEST_F(CBoExportZPPrehl228XMLTest, AnExportForOneEmployeeCoversHisInsurerAndFiguresOnly)
{
    radky();
    ASSERT_EQ(exportovat(QStringLiteral("15.4.2010"), CBoExportDruh::ZPPrehl228XML, 12), 1)
        << m_chyba.toStdString();
    const QString soubor =
        QStringLiteral("7-ZP M-Praha(%1)/007-PrehledOPlatbe-12345678.90.XML").arg(m_media);
    EXPECT_EQ(castiDokumentu(obsahZP228(QDir(mesic()).filePath(soubor))),
              dokument(QStringLiteral("90"), QStringLiteral("1"), QStringLiteral("10001.00"),
                       QStringLiteral("1352.00"), QStringLiteral("15.4.2010")));
    EXPECT_FALSE(QDir(mesic()).exists(QStringLiteral("211-ZP MV_ČR-Praha(%1)").arg(m_druha)));
}

// The clerk answers the question whether the missing folder above the month's is made: Yes
// makes it with the month's; a No is asked the same and the export still goes on.
TEST_F(CBoExportZPPrehl228XMLTest, AMissingFolderAboveTheMonthsIsAskedAboutAndTheExportGoesOn)
{
    radky();
    bool ano = true;
    QStringList otazky;
    m_otazka = [&](const QString& otazka) {
        otazky.append(otazka);
        return ano;
    };
    const QString nad = QDir(m_slozka.path()).filePath(QStringLiteral("PREHLEDYZP"));
    const QString otazka =
        QStringLiteral("Zadaný adresář pro export\n<<%1>> neexistuje, přejete si ho vytvořit?")
            .arg(QDir::toNativeSeparators(nad));
    EXPECT_EQ(exportovat(), 1) << m_chyba.toStdString();
    EXPECT_EQ(otazky, QStringList{otazka});
    EXPECT_EQ(souboryMesice().size(), 2u);

    // A second run finds the folders made: nothing to ask.
    otazky.clear();
    EXPECT_EQ(exportovat(), 1) << m_chyba.toStdString();
    EXPECT_TRUE(otazky.isEmpty());

    ASSERT_TRUE(QDir(nad).removeRecursively());
    ano = false;
    EXPECT_EQ(exportovat(), 1) << m_chyba.toStdString();
    EXPECT_EQ(otazky, QStringList{otazka});
    EXPECT_EQ(souboryMesice().size(), 2u);
}

// A printer port saved for the report gets both insurers' overviews one after the other, and
// no file is written.
TEST_F(CBoExportZPPrehl228XMLTest, ASavedPrinterPortGetsEveryInsurersOverviewInTurn)
{
    radky();
    // The port is a device; a file stands for it here.
    const QString port = m_slozka.file(QStringLiteral("lp0"));
    {
        QFile zarizeni(port);
        ASSERT_TRUE(zarizeni.open(QIODevice::WriteOnly));
    }
    int dialogy = 0;
    CBoExportTxtInfo info(kLstPrehledZP, 0, 2, QStringLiteral("4 2 0 0 "),
                          [&dialogy](CBoExportTxtInfo&) { return ++dialogy > 0; });
    info.SetPortDevice(CBoExportTxtInfo::kLpt1, port);
    CAoSestParam param;
    param.kod_data = CBoZdrojZdrPoj::kKodData;
    param.obdobiOd = param.obdobiDo = CAoObdobi(3, 2010);
    param.lst_param = QStringLiteral("15.4.2010");
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    const std::unique_ptr<CBoExport> zapisovac =
        zapisovace.Vytvor(CBoExportDruh::ZPPrehl228XML, kLstPrehledZP, param, m_sestavy, info);
    ASSERT_TRUE(zapisovac);
    EXPECT_EQ(dialogy, 0);
    ASSERT_EQ(zapisovac->ExportXml(false, nullptr), 1) << zapisovac->m_chyba.toStdString();
    const QByteArray vytisteno = readFile(port);
    EXPECT_EQ(vytisteno.count("<monthly_overiew>"), 2) << vytisteno.left(200).toStdString();
    EXPECT_EQ(vytisteno.count("<?xml"), 2);
    EXPECT_TRUE(souboryMesice().empty());
}

TEST_F(CBoExportZPPrehl228XMLTest, WithoutInsurersNothingIsWrittenAndTheClerkIsTold)
{
    ASSERT_TRUE(QDir().mkpath(mesic()));
    QFile stary(QDir(mesic()).filePath(QStringLiteral("228-PrehledOPlatbe-00000000.01.XML")));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.close();
    EXPECT_EQ(exportovat(), 0);
    EXPECT_EQ(m_chyba, QStringLiteral("Export nebyl vytvořen - nebyla žádná změna ZP"));
    // The earlier file stays, and nothing new was made.
    EXPECT_EQ(QDir(mesic()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("228-PrehledOPlatbe-00000000.01.XML")});
}

// A failed insurer fails the whole month: the month's files go in together or not at all, so
// the insurer before it keeps its earlier overview too, and nothing of the run is left.
TEST_F(CBoExportZPPrehl228XMLTest, AFailedInsurerFailsTheRunAndKeepsTheEarlierFiles)
{
    radky();
    ASSERT_TRUE(QDir().mkpath(mesic()));
    const QString stary =
        QDir(mesic()).filePath(QStringLiteral("228-PrehledOPlatbe-00000000.01.XML"));
    ASSERT_TRUE(QFile(stary).open(QIODevice::WriteOnly));
    // A file where insurer "7"'s folder has to be; "211" comes first.
    QFile prekazka(QDir(mesic()).filePath(QStringLiteral("7-ZP M-Praha(%1)").arg(m_media)));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    EXPECT_EQ(exportovat(), 0);
    EXPECT_TRUE(m_chyba.startsWith(
        QStringLiteral("Export <Přehledu o platbě - ZP MÉDIA> nebyl proveden.\n")))
        << m_chyba.toStdString();
    EXPECT_TRUE(m_chyba.contains(QStringLiteral("7-ZP M-Praha"))) << m_chyba.toStdString();
    EXPECT_TRUE(QFile::exists(stary));
    // The overview of "211", done before the failure, is saved and stays.
    EXPECT_EQ(QDir(mesic()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("211-ZP MV_ČR-Praha(%1)").arg(m_druha),
                           QStringLiteral("228-PrehledOPlatbe-00000000.01.XML"),
                           QStringLiteral("7-ZP M-Praha(%1)").arg(m_media)}));
    EXPECT_TRUE(QFile::exists(QDir(mesic()).filePath(
        QStringLiteral("211-ZP MV_ČR-Praha(%1)/211-PrehledOPlatbe-00000123.00.XML").arg(m_druha))));
}

// A run killed while the month's overviews go in (before each of the insurers' two files and
// after the last) leaves, once the next run's sweep is done, the earlier run's overviews of
// both insurers, byte for byte: never one insurer's new overview beside another's earlier.
TEST_F(CBoExportZPPrehl228XMLTest, AKilledRunLeavesTheWholeEarlierMonth)
{
    radky();
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    const std::map<QString, QByteArray> drivejsi = souboryMesice();
    ASSERT_EQ(drivejsi.size(), 2u);
    pozdejsiRadky();
    for (const int presun : {0, 1, 2}) {
        SCOPED_TRACE(presun);
        EXPECT_TRUE(ZabitPriPresunu(presun, [this] { exportovat(); }));
        platform::PrivateFolder::RemoveLeftovers(m_slozka.path());
        for (const auto& [cesta, obsah] : drivejsi)
            EXPECT_TRUE(readFile(cesta) == obsah) << cesta.toStdString();
    }
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    for (const auto& [cesta, obsah] : drivejsi)
        EXPECT_TRUE(readFile(cesta) != obsah) << cesta.toStdString();
}

// A disk with room for one more overview only: the run fails saying the disk is full; the
// first insurer's new overview, done before the disk filled, is saved, the second insurer
// keeps its earlier one.
TEST_F(CBoExportZPPrehl228XMLTest, AFullDiskKeepsTheOverviewsDoneBeforeIt)
{
    SmallDisk disk(m_slozka.path(), 256);
    if (!disk.IsValid())
        GTEST_SKIP() << "no memory file system can be mounted here";
    radky();
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    const std::map<QString, QByteArray> drivejsi = souboryMesice();
    ASSERT_EQ(drivejsi.size(), 2u);
    // Each overview takes one page of the disk.
    for (const auto& [cesta, obsah] : drivejsi)
        ASSERT_LT(obsah.size(), 4096) << cesta.toStdString();
    pozdejsiRadky();
    ASSERT_TRUE(disk.LeaveFree(4096));
    EXPECT_EQ(exportovat(), 0);
    EXPECT_TRUE(NamesTheFullDisk(m_chyba, m_slozka.path())) << m_chyba.toStdString();
    // "211" comes first: its overview is the later run's (Malý's base 16 000 in place of
    // 15 000), "7" keeps the earlier.
    for (const auto& [cesta, obsah] : drivejsi)
        EXPECT_EQ(readFile(cesta) == obsah, !cesta.contains(QStringLiteral("/211-")))
            << cesta.toStdString();
}

// The window steps once per insurer and has a Cancel button; a Cancel pressed after the first
// insurer leaves the earlier run's file as it was and nothing of this run in the folders.
TEST_F(CBoExportZPPrehl228XMLTest, ACancelAfterTheFirstInsurerLeavesTheEarlierFiles)
{
    radky();
    const QString sedmicka =
        QDir(mesic()).filePath(QStringLiteral("7-ZP M-Praha(%1)").arg(m_media));
    const QString stary =
        QDir(sedmicka).filePath(QStringLiteral("007-PrehledOPlatbe-12345678.90.XML"));
    ASSERT_TRUE(QDir().mkpath(sedmicka));
    {
        QFile f(stary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const auto vse = [this] {
        QStringList nalezene;
        QDirIterator it(mesic(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            nalezene << QDir(mesic()).relativeFilePath(it.next());
        nalezene.sort();
        return nalezene;
    };
    const QStringList predtim = vse();
    QStringList zaznam;
    ZaznamZruseni zruseni(zaznam, 1);
    EXPECT_EQ(exportovat(QStringLiteral("15.4.2010"), CBoExportDruh::ZPPrehl228XML, 0, &zruseni),
              0);
    EXPECT_TRUE(m_zrusitelny);
    EXPECT_EQ(zaznam, (QStringList{QStringLiteral("range 0 2"), QStringLiteral("step"),
                                   QStringLiteral("cancel")}));
    EXPECT_TRUE(m_chyba.endsWith(
        QStringLiteral("\nExport byl zrušen; dříve zapsané soubory zůstaly beze změny.")))
        << m_chyba.toStdString();
    EXPECT_EQ(obsahZP228(stary), QByteArray("old"));
    // The first insurer's folder may be made; no file of the run stands in any folder.
    QStringList po = vse();
    po.removeAll(QStringLiteral("211-ZP MV_ČR-Praha(%1)").arg(m_druha));
    EXPECT_EQ(po, predtim);

    // Not cancelled: both insurers stepped, the earlier file replaced.
    zaznam.clear();
    ZaznamZruseni bezZruseni(zaznam, 0);
    ASSERT_EQ(exportovat(QStringLiteral("15.4.2010"), CBoExportDruh::ZPPrehl228XML, 0, &bezZruseni),
              1)
        << m_chyba.toStdString();
    EXPECT_EQ(zaznam.count(QStringLiteral("step")), 2);
    EXPECT_TRUE(obsahZP228(stary).startsWith("<?xml"));
}

TEST_F(CBoExportZPPrehl228XMLTest, TheXmlExportCommandNamesTheMonthsFolder)
{
    // Through the XML export driver as the report view starts it: the report kind chooses the
    // writer. The overviews are files of their insurers' folders also when the clerk chose a
    // printer port; the texts follow the choice.
    radky();
    dukaz::ExportOkno soubor;
    dukaz::PortOkno port(CBoExportTxtInfo::kLpt1);
    const dukaz::PripadOkna pripady[] = {
        {&soubor, "Export <Přehledu o platbě - ZP MÉDIA> byl vytvořen do souboru"},
        {&port, "Export <Přehledu o platbě - ZP MÉDIA> byl proveden na tiskárnu"},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.zprava);
        ASSERT_TRUE(QDir(mesic()).removeRecursively());
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        CAoSestParamMap definice;
        CAoSestParam& param = definice[kLstPrehledZP];
        param.kod_data = CBoZdrojZdrPoj::kKodData;
        param.obdobiOd = CAoObdobi(3, 2010);
        param.obdobiDo = CAoObdobi(3, 2010);
        param.popis = QStringLiteral("Přehled o platbě\n\n\n\n");
        CZulpasExportXML(definice, *pripad.okno, zapisovace)
            .Run(kLstPrehledZP, true, param, m_sestavy, true, true, true, 1);
        EXPECT_EQ(pripad.okno->zpravy, QStringList{QString::fromUtf8(pripad.zprava)});
        EXPECT_EQ(pripad.okno->soubory, QStringList{mesic()});
        const QString prvni = QDir(mesic()).filePath(
            QStringLiteral("7-ZP M-Praha(%1)/007-PrehledOPlatbe-12345678.90.XML").arg(m_media));
        EXPECT_TRUE(QFile::exists(prvni));
        EXPECT_EQ(QDir(mesic()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    }
}

// The overviews' inputs read through SQLite's own interface: the insurers of the firm's rows,
// then each insurer's sums, as the export asks them of the database, into variables; the
// insurers read.
qint64 cistSoucty(const bench::SqliteSpojeni& db, qint32 firma, qint32 uzivatel, int kodData)
{
    const std::string filtr = bench::spojit({"firma_id=", std::to_string(firma),
                                             " AND uzivatel_id=", std::to_string(uzivatel),
                                             " AND kod_data=", std::to_string(kodData)});
    std::vector<qint64> pojistovny;
    bench::SqlitePrikaz skupiny(db.db(),
                                bench::spojit({"SELECT zdravpoj_id FROM ZSEST_ZDRAV WHERE ", filtr,
                                               " GROUP BY zdravpoj_id"}));
    while (skupiny.krok())
        pojistovny.push_back(sqlite3_column_int64(skupiny.get(), 0));
    bench::SqlitePrikaz soucty(
        db.db(), bench::spojit({"SELECT sum(koef_poj), sum(zap_prijem), sum(pojistne_zam), "
                                "sum(pojist_org) FROM ZSEST_ZDRAV WHERE ",
                                filtr, " AND zdravpoj_id = ?"}));
    qint64 celkem = 0;
    for (const qint64 pojistovna : pojistovny) {
        sqlite3_reset(soucty.get());
        sqlite3_bind_int64(soucty.get(), 1, pojistovna);
        if (soucty.krok())
            for (int c = 0; c < 4; ++c)
                celkem += sqlite3_column_int64(soucty.get(), c);
    }
    return celkem > 0 ? qint64(pojistovny.size()) : 0;
}

// Not a timed test: the overviews of the whole firm of 10 000 employees
// (ZULPAS_BENCH_PRACOVNIKU sets another number), half of them with either insurer, from the
// overview's rows as its run writes them, against writing the files' bytes raw, and against
// the plainest program that makes the same files: the same sums and groups asked of the
// database through SQLite's own interface and the bytes written raw; run it by hand with
// --gtest_also_run_disabled_tests to see the ratios.
TEST_F(CBoExportZPPrehl228XMLTest, DISABLED_BenchmarkTheWholeFirmsOverviewsAgainstRawBytes)
{
    const int pocet = qEnvironmentVariableIsSet("ZULPAS_BENCH_PRACOVNIKU")
                          ? qEnvironmentVariableIntValue("ZULPAS_BENCH_PRACOVNIKU")
                          : 10000;
    std::vector<CAoZdravRadek> radky;
    radky.reserve(std::size_t(pocet));
    for (int i = 1; i <= pocet; ++i)
        radky.push_back(radekZdravPojisteni(i, i % 2 ? m_media : m_druha, 100, 20000 + i % 5000,
                                            900 + i % 225, 1800 + i % 450));
    CDBSestavyZdrav(m_sestavy).WriteZdrav(CBoZdrojZdrPoj::kKodData, radky);
    const bench::Stopky stopky;
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    const bench::Cas export_ = bench::zmerit(stopky);
    QStringList soubory;
    for (QDirIterator it(mesic(), {QStringLiteral("*.XML")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        soubory << it.next();
    ASSERT_EQ(soubory.size(), 2);
    bench::SqliteCas surove;
    qint64 bajtu = 0;
    for (const QString& soubor : soubory) {
        bajtu += QFileInfo(soubor).size();
        bench::pridatBajty(surove, soubor, m_slozka.file(QStringLiteral("surove.xml")));
    }
    bench::vypsatPodlahu("health insurers' overviews of the firm to XML", "writing their bytes raw",
                         bajtu, export_, {surove.ms, surove.cpuMs});
    // Timed on its second run, when its connection holds the pages in its cache as the
    // program's connection does.
    const bench::SqliteSpojeni db(m_path, true);
    const auto soucty = [&] {
        return cistSoucty(db, m_sestavy.GetFirmaId(), m_sestavy.GetUzivatelId(),
                          CBoZdrojZdrPoj::kKodData);
    };
    ASSERT_EQ(soucty(), 2);
    const bench::Stopky cteni;
    const qint64 pojistoven = soucty();
    const bench::Cas vstupy = bench::zmerit(cteni);
    ASSERT_EQ(pojistoven, 2);
    bench::vypsatPodlahu("health insurers' overviews of the firm to XML",
                         "inputs read + bytes written", bajtu, export_,
                         {vstupy.ms + surove.ms, vstupy.cpuMs + surove.cpuMs});
}

TEST(CBoExportZPPrehl228XMLCisla, PayerAndWorkplacePartsOfTheFileName)
{
    struct Pripad
    {
        const char* platce;
        const char* cast8;
        int pracoviste;
    };
    // Firm's workplace number 4 in every case.
    for (const Pripad& p : {Pripad{"12345678", "12345678", 4}, Pripad{"123456789", "12345678", 9},
                            Pripad{"1234567890", "12345678", 90}, Pripad{"123", "00000123", 4},
                            Pripad{"", "00000000", 4}}) {
        const QString platce = QString::fromLatin1(p.platce);
        EXPECT_EQ(CBoExportZPPrehl228XML::CisloPlatce8(platce), QString::fromLatin1(p.cast8))
            << p.platce;
        EXPECT_EQ(CBoExportZPPrehl228XML::CisloPracoviste(platce, 4), p.pracoviste) << p.platce;
    }
}

CAoZmenaZP zmenaZP228(qint32 pojistovna, qint32 pracovnik, const char* kod, const char* rc,
                      const char* jmeno, const COleDateTime& datum)
{
    CAoZmenaZP z;
    z.zdravpoj_id = pojistovna;
    z.pracovnik_id = pracovnik;
    z.kod_zmeny = QString::fromLatin1(kod);
    z.rodne_cislo = QString::fromLatin1(rc);
    z.uplne_jmeno = QString::fromUtf8(jmeno);
    z.datum = datum;
    return z;
}

TEST_F(CBoExportZPPrehl228XMLTest, ChangeNoticesAreAFilePerInsurerAndMonthOfChange)
{
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
        {zmenaZP228(m_media, 11, "1P", "8001011234",
                    "Ing. Jan Novák\nJan\nNovák\nNádražní 5\n\nBrno", InitDatum(2010, 3, 1)),
         zmenaZP228(m_media, 12, "3G", "7512310019", "Eva Malá\nEva\nMalá", InitDatum(2010, 3, 15)),
         zmenaZP228(m_media, 13, "2P", "7001011111", "Petr Dvořák\nPetr\nDvořák\nHlavní 1",
                    InitDatum(2010, 2, 20))});
    const QString hlaseni = QDir(m_slozka.path()).filePath(QStringLiteral("HLASENIZP/2010-03"));
    // Somebody else's files, also of names like a notice's, beside the run's.
    const CiziSoubory cizi(
        hlaseni,
        {QStringLiteral("228-HromadneHlaseni-00000000.01.XML"), QStringLiteral("poznamky.XML"),
         QStringLiteral("7-ZP M-Praha(%1)/MINULOST-2010-01/007-HromadneHlaseni-12345678.90.XML")
             .arg(m_media)});
    ASSERT_EQ(exportovat(QString(), CBoExportDruh::ZPHromad228XML), 1) << m_chyba.toStdString();
    EXPECT_EQ(m_cesta, hlaseni);
    EXPECT_EQ(m_uspech,
              QStringLiteral("Export <Hromadného hlášení - ZP MÉDIA> byl vytvořen do souboru"));
    EXPECT_EQ(cizi.Zmenene(), QStringList());

    const QString slozka = QDir(hlaseni).filePath(QStringLiteral("7-ZP M-Praha(%1)").arg(m_media));
    const auto dokumentHlaseni = [](const QStringList& zmeny) {
        QStringList d{QStringLiteral("<?xml 1.0|utf-8?>"),
                      QStringLiteral("<collective_change_notification>"), QStringLiteral("#n")};
        const auto prvek = [&d](const char* nazev, const QString& text) {
            d << QStringLiteral("<%1>").arg(QLatin1String(nazev));
            if (!text.isEmpty())
                d << QLatin1Char('#') + QString(text).replace(QLatin1Char('\n'), QLatin1Char('n'));
            d << QStringLiteral("</%1>").arg(QLatin1String(nazev)) << QStringLiteral("#n");
        };
        prvek("nameAndAdr", QStringLiteral("Firma s.r.o.\nBrno\nNádražní5\n602 00"));
        prvek("ic", QStringLiteral("123456"));
        prvek("ic2", QStringLiteral("90"));
        // "c|n|l|f|d|a" per change.
        for (const QString& zmena : zmeny) {
            const QStringList h = zmena.split(QLatin1Char('|'));
            d << QStringLiteral("<p>") << QStringLiteral("#n");
            const char* nazvy[] = {"c", "n", "l", "f", "d", "a"};
            for (int i = 0; i < 6; ++i)
                prvek(nazvy[i], h.at(i));
            d << QStringLiteral("</p>") << QStringLiteral("#n");
        }
        // No submission date typed: the data's creation date.
        prvek("submitDate", QStringLiteral("2010-04-06"));
        prvek("rcvDate", QString());
        prvek("formID", QStringLiteral("228006001"));
        d << QStringLiteral("</collective_change_notification>");
        return d;
    };
    // Three lines only: no address; lines four and six joined once.
    EXPECT_EQ(
        castiDokumentu(obsahZP228(
            QDir(slozka).filePath(QStringLiteral("007-HromadneHlaseni-12345678.90.XML")))),
        dokumentHlaseni({QStringLiteral("G|7512310019|Malá|Eva|2010-03-15|"),
                         QStringLiteral("P|8001011234|Novák|Jan|2010-03-01|Nádražní 5, Brno")}));
    EXPECT_EQ(castiDokumentu(obsahZP228(QDir(slozka).filePath(
                  QStringLiteral("MINULOST-2010-02/007-HromadneHlaseni-12345678.90.XML")))),
              dokumentHlaseni({QStringLiteral("P|7001011111|Dvořák|Petr|2010-02-20|Hlavní 1")}));
}

// The notice of February (an older month, first in the list) is done when the March notice
// cannot take its place, where a folder of that name stands: the run fails naming it, and the
// February notice is saved.
TEST_F(CBoExportZPPrehl228XMLTest, AFailedNoticeKeepsTheNoticesDoneBeforeIt)
{
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
        {zmenaZP228(m_media, 11, "1P", "8001011234", "Jan Novák\nJan\nNovák",
                    InitDatum(2010, 3, 1)),
         zmenaZP228(m_media, 13, "2P", "7001011111", "Petr Dvořák\nPetr\nDvořák",
                    InitDatum(2010, 2, 20))});
    const QString slozka =
        QDir(m_slozka.path())
            .filePath(QStringLiteral("HLASENIZP/2010-03/7-ZP M-Praha(%1)").arg(m_media));
    const QString brezen =
        QDir(slozka).filePath(QStringLiteral("007-HromadneHlaseni-12345678.90.XML"));
    ASSERT_TRUE(QDir().mkpath(QDir(brezen).filePath(QStringLiteral("obsah"))));
    EXPECT_EQ(exportovat(QString(), CBoExportDruh::ZPHromad228XML), 0);
    EXPECT_TRUE(m_chyba.startsWith(
        QStringLiteral("Export <Hromadného hlášení - ZP MÉDIA> nebyl proveden.\n")))
        << m_chyba.toStdString();
    EXPECT_TRUE(QFileInfo(brezen).isDir());
    const QByteArray unor = readFile(QDir(slozka).filePath(
        QStringLiteral("MINULOST-2010-02/007-HromadneHlaseni-12345678.90.XML")));
    EXPECT_TRUE(unor.contains("7001011111")) << unor.toStdString();
    EXPECT_FALSE(unor.contains("8001011234")) << unor.toStdString();
}

// The first notice into a folder without "HLASENIZP": the clerk is told it is missing, and
// the notices are written whatever she answers; the next run, the folder there, asks nothing.
TEST_F(CBoExportZPPrehl228XMLTest, AMissingNoticesFolderIsNamedAndTheNoticesAreWritten)
{
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP({zmenaZP228(
        m_media, 11, "1P", "8001011234", "Jan Novák\nJan\nNovák", InitDatum(2010, 3, 1))});
    QStringList otazky;
    m_otazka = [&otazky](const QString& otazka) {
        otazky << otazka;
        return false;
    };
    ASSERT_EQ(exportovat(QString(), CBoExportDruh::ZPHromad228XML), 1) << m_chyba.toStdString();
    const QString hlaseni = QDir(m_slozka.path()).filePath(QStringLiteral("HLASENIZP"));
    EXPECT_EQ(
        otazky,
        QStringList{
            QStringLiteral("Zadaný adresář pro export\n<<%1>> neexistuje, přejete si ho vytvořit?")
                .arg(QDir::toNativeSeparators(hlaseni))});
    EXPECT_TRUE(
        QFile::exists(QDir(hlaseni).filePath(QStringLiteral("2010-03/7-ZP M-Praha(%1)/"
                                                            "007-HromadneHlaseni-12345678.90.XML")
                                                 .arg(m_media))));
    ASSERT_EQ(exportovat(QString(), CBoExportDruh::ZPHromad228XML), 1) << m_chyba.toStdString();
    EXPECT_EQ(otazky.size(), 1);
}

TEST_F(CBoExportZPPrehl228XMLTest, WithoutChangesNoNoticeIsWrittenAndTheClerkIsTold)
{
    EXPECT_EQ(exportovat(QString(), CBoExportDruh::ZPHromad228XML), 0);
    EXPECT_EQ(m_chyba, QStringLiteral("Export nebyl vytvořen - nebyla žádná změna ZP"));
    EXPECT_FALSE(QDir(m_slozka.path()).exists(QStringLiteral("HLASENIZP")));
}

TEST_F(CBoExportZPPrehl228XMLTest, TheXmlExportCommandWritesTheChangeNotice)
{
    // Report kind 28 chooses the notice's writer.
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP({zmenaZP228(
        m_media, 12, "3G", "7512310019", "Eva Malá\nEva\nMalá", InitDatum(2010, 3, 15))});
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    CAoSestParamMap definice;
    CAoSestParam& param = definice[28];
    param.obdobiOd = CAoObdobi(3, 2010);
    param.obdobiDo = CAoObdobi(3, 2010);
    param.popis = QStringLiteral("Hromadné hlášení\n\n\n\n");
    dukaz::ExportOkno okno;
    CZulpasExportXML(definice, okno, zapisovace)
        .Run(28, true, param, m_sestavy, true, true, true, 1);
    const QString hlaseni = QDir(m_slozka.path()).filePath(QStringLiteral("HLASENIZP/2010-03"));
    EXPECT_EQ(okno.zpravy, QStringList{QStringLiteral(
                               "Export <Hromadného hlášení - ZP MÉDIA> byl vytvořen do souboru")});
    EXPECT_EQ(okno.soubory, QStringList{hlaseni});
    EXPECT_TRUE(QFile::exists(QDir(hlaseni).filePath(
        QStringLiteral("7-ZP M-Praha(%1)/007-HromadneHlaseni-12345678.90.XML").arg(m_media))));
}

TEST(CBoExportZPHromad228XMLAdresa, TheNonEmptyLinesFourToSixJoined)
{
    EXPECT_EQ(CBoExportZPHromad228XML::AdresaZmeny(QStringLiteral("A\nB\nC")), QString());
    EXPECT_EQ(CBoExportZPHromad228XML::AdresaZmeny(QStringLiteral("A\nB\nC\nD\n\nF")),
              QStringLiteral("D, F"));
    EXPECT_EQ(CBoExportZPHromad228XML::AdresaZmeny(QStringLiteral("A\nB\nC\nD\nE\nF\nG")),
              QStringLiteral("D, E, F"));
}

} // namespace

// On a full disk the export says that the disk is full and names the folder the clerk chose,
// not the system's "No space left on device" with the path of the file being staged.
TEST_F(CBoExportZPPrehl228XMLTest, AFullDiskIsNamedWithTheClerksFolder)
{
    radky();
    const auto disk = FullDisk(m_slozka.path());
    if (!disk)
        GTEST_SKIP() << "no memory file system can be mounted here";
    EXPECT_EQ(exportovat(), 0);
    // The folder the clerk chose: the month's and insurers' folders are made only as the
    // documents are put in place, and none was.
    EXPECT_TRUE(NamesTheFullDisk(m_chyba, m_slozka.path()));
    EXPECT_FALSE(QDir(mesic()).exists());
}
