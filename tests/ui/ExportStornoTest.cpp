// The clerk's "Storno" in the export's progress window in the middle of a run: the pay slips as
// XML (one file, a file per employee, a file per group) and as text, the collecting and the
// payment medium, and the health insurers' overviews and change notices. The window is the
// program's own, as the export driver opens it; the folder is compared whole, byte for byte,
// with what it held before: the files of an earlier run of the same names, and no file of the
// stopped run, staged or temporary.

#include "../export/PlatebniMediumTest.h"
#include "../export/SberneMediumTest.h"
#include "../export/ZdrPojExportFixture.h"
#include "../reports/VyplatniceFixture.h"
#include "db/recordsets/ZsestZdrav.h"
#include "db/recordsets/ZsestZmenyZP.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "export/text/CBoExportSM.h"
#include "export/text/CBoExportVypDane.h"
#include "export/text/CBoVLExportTxt.h"
#include "payroll/core/CBoFormKontext.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoZdrojZdrPoj.h"
#include "reports/ExportBeh.h"
#include "reports/stores/CDBSestavyVypDane.h"
#include "reports/stores/CDBSestavyZdrav.h"
#include "reports/stores/CDBSestavyZmenyZP.h"
#include "support/FileBytes.h"
#include "support/StornoPrubehu.h"
#include "support/TempFolder.h"
#include "ui/CUiExportOkno.h"
#include "ui/CZulpasProgDlg.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every entry below the folder, hidden ones too, by its path from there: a folder as "/", a
// file as its bytes.
QMap<QString, QByteArray> obsahSlozky(const QString& koren)
{
    QMap<QString, QByteArray> obsah;
    QDirIterator it(koren, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        QFile soubor(cesta);
        obsah.insert(QDir(koren).relativeFilePath(cesta),
                     it.fileInfo().isDir() || !soubor.open(QIODevice::ReadOnly) ? QByteArray("/")
                                                                                : soubor.readAll());
    }
    return obsah;
}

// Each file of the folder written over with a text of its own, as an earlier run's file
// that the stopped run must leave as it is.
void prepsatDrivejsimi(const QString& koren)
{
    QDirIterator it(koren, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile soubor(it.next());
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        soubor.write("earlier run of " + QDir(koren).relativeFilePath(it.filePath()).toUtf8());
    }
}

// What the run of a writer in the driver's window gave, the clerk having pressed Storno once
// the bar stood at `krok`.
struct Preruseni
{
    int vysledek = -1;
    QString chyba;
    bool stisknuto = false;
};

// The writer run as the export drivers run it, in the program's progress window that shows
// the Storno the writer asks for.
Preruseni spustitSeStornem(CBoExport& zapisovac, int krok, bool xml)
{
    CUiExportOkno okno{CBoFormKontext{}};
    const std::unique_ptr<CBoExportPrubeh> prubeh =
        OtevritPrubeh(okno, zapisovac, CAoSestParam(), true);
    StornoPrubehu storno(krok);
    Preruseni p;
    p.vysledek = xml ? zapisovac.ExportXml(false, prubeh->Progress())
                     : zapisovac.ExportTxt(false, prubeh->Progress());
    p.chyba = zapisovac.m_chyba;
    p.stisknuto = storno.stisknuto;
    return p;
}

const QString kZrusenSoubor =
    QStringLiteral("Export byl zrušen; dříve zapsaný soubor zůstal beze změny.");
const QString kZruseny =
    QStringLiteral("Export byl zrušen; dříve zapsané soubory zůstaly beze změny.");

constexpr quint16 kLstListky = 12;

// Three employees of March 2010 and their pay slips as the pay-slip report stored them: by
// the print order Adámková and Dvořák of the department "Výroba", Bartoš of "Výroba / sklad".
class ListkyStornoTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        druhyUtvar();
        datumyVyplat();
        zamestnanec({"Adámková", "Eva", "101", 20000, 0});
        zamestnanec({"Bartoš", "Jan", "102", 30000, 3, false, 0, 0, 0, 0, 0, 6});
        zamestnanec({"Dvořák", "Karel", "104", 20000, 1, true, 2000, 0});
        definice(kLstListky, 8);
        spustit({kLstListky});
    }

    CAoSestParam parametry() const
    {
        CAoSestParam p;
        p.kod_data = 8;
        p.tridit = 1;
        p.obdobiOd = CAoObdobi(3, 2010);
        p.obdobiDo = CAoObdobi(3, 2010);
        return p;
    }

    // The XML writer as the driver makes it, the split chosen in the settings dialog (1 per
    // employee, 2 per group); run in the window and stopped after its employee `storno`, or
    // with 0 run to its end.
    Preruseni xml(int rozdeleni, int storno)
    {
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        CBoExportTxtInfo info(kLstListky, 0, 1, {}, [rozdeleni](CBoExportTxtInfo& i) {
            i.m_rozdeleni = rozdeleni;
            return true;
        });
        const std::unique_ptr<CBoExport> w = zapisovace.Vytvor(
            CBoExportDruh::VypListekXML, kLstListky, parametry(), m_sestavy, info);
        EXPECT_TRUE(w);
        if (!w)
            return {};
        EXPECT_TRUE(w->IsZrusitelny());
        if (storno > 0)
            return spustitSeStornem(*w, storno, true);
        return {w->ExportXml(false, nullptr), w->m_chyba, false};
    }

    TempFolder m_slozka;
};

} // namespace

// Whichever split: Storno leaves the earlier run's files as they were and no file of this run.
// It comes after the second employee, or in the per-group split after the third, when the first
// group's file (Adámková and Dvořák) is complete.
TEST_F(ListkyStornoTest, StornoInThePaySlipsXmlLeavesTheEarlierFiles)
{
    const struct
    {
        int rozdeleni;
        int souboru;
        int storno;
        const QString& zprava;
    } pripady[] = {{0, 1, 2, kZrusenSoubor}, {1, 3, 2, kZruseny}, {2, 2, 3, kZruseny}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.rozdeleni);
        ASSERT_TRUE(QDir(m_slozka.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(m_slozka.path()));
        const Preruseni cely = xml(pripad.rozdeleni, 0);
        ASSERT_EQ(cely.vysledek, 1) << cely.chyba.toStdString();
        prepsatDrivejsimi(m_slozka.path());
        const QMap<QString, QByteArray> predtim = obsahSlozky(m_slozka.path());
        ASSERT_EQ(predtim.size(), pripad.souboru);

        const Preruseni p = xml(pripad.rozdeleni, pripad.storno);
        EXPECT_TRUE(p.stisknuto);
        EXPECT_EQ(p.vysledek, 0);
        EXPECT_EQ(p.chyba,
                  QStringLiteral("Export výplatních lístků nebyl vytvořen.\n") + pripad.zprava);
        EXPECT_EQ(obsahSlozky(m_slozka.path()), predtim);
    }
}

// The text export's own window shows its Storno too; pressed after the first slip, the
// earlier LISTKYW.TXT stays and nothing else is left.
TEST_F(ListkyStornoTest, StornoInThePaySlipsTextLeavesTheEarlierFile)
{
    const QString cesta = QDir(m_slozka.path()).filePath(QStringLiteral("LISTKYW.TXT"));
    {
        QFile drivejsi(cesta);
        ASSERT_TRUE(drivejsi.open(QIODevice::WriteOnly));
        drivejsi.write("earlier slips\r\n");
    }
    const QMap<QString, QByteArray> predtim = obsahSlozky(m_slozka.path());
    CBoExportTxtInfo info(16000, 8, 1, {}, [](CBoExportTxtInfo&) { return true; });
    CBoVLExportTxt vl(parametry(), m_sestavy, info, m_slozka.path());
    // As the report view makes the export's window.
    vl.m_vlastniPrubeh = []() -> std::unique_ptr<CDaoProgress> {
        return std::make_unique<CZulpasProgDlg>(0, QString(), nullptr, true);
    };
    // The bar counts the slips' lines: pressed once the first slip is written.
    StornoPrubehu storno(1);
    EXPECT_EQ(vl.ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(storno.stisknuto);
    EXPECT_TRUE(vl.m_chyba.endsWith(QLatin1Char('\n') + kZrusenSoubor)) << vl.m_chyba.toStdString();
    EXPECT_EQ(obsahSlozky(m_slozka.path()), predtim);

    // Without Storno the same run writes the file.
    CBoVLExportTxt cely(parametry(), m_sestavy, info, m_slozka.path());
    ASSERT_EQ(cely.ExportTxt(false, nullptr), 1) << cely.m_chyba.toStdString();
    EXPECT_NE(obsahSlozky(m_slozka.path()), predtim);
}

namespace {

class SberneStornoTest : public SberneMediumTest
{
};

class PlatebniStornoTest : public PlatebniMediumTest
{
};

class VypDaneStornoTest : public SestavyExportTest
{
};

} // namespace

// Three payments of the collecting medium: Storno after the second leaves the earlier file and
// the medium's file counter where they were.
TEST_F(SberneStornoTest, StornoLeavesTheEarlierFileAndTheCounter)
{
    medium(3);
    // The record number and a line end for each payment.
    pole(2, 1, 51, 0x023, 3, 2);
    platba(QStringLiteral("Novák Jan"), 1500, QStringLiteral("1"));
    platba(QStringLiteral("Penzijní fond a.s."), 310, QStringLiteral("2"), {});
    platba(QStringLiteral("Penzijní fond a.s."), 420, QStringLiteral("3"), {});
    m_platby.FinishPlatby(0, 0);
    {
        QFile drivejsi(QDir(m_slozka.path()).filePath(QStringLiteral("003PF.TXT")));
        ASSERT_TRUE(drivejsi.open(QIODevice::WriteOnly));
        drivejsi.write("earlier medium\r\n");
    }
    const QMap<QString, QByteArray> predtim = obsahSlozky(m_slozka.path());

    CBoExportTxtInfo info = pmNastaveni();
    CBoExportSM sm(parametry(), m_sestavy, info);
    EXPECT_TRUE(sm.IsZrusitelny());
    const Preruseni p = spustitSeStornem(sm, 2, false);
    EXPECT_TRUE(p.stisknuto);
    EXPECT_EQ(p.vysledek, 0);
    EXPECT_TRUE(p.chyba.endsWith(QLatin1Char('\n') + kZrusenSoubor)) << p.chyba.toStdString();
    EXPECT_EQ(obsahSlozky(m_slozka.path()), predtim);
    EXPECT_EQ(ulozene().soubor_next, 3);

    // Run to its end, the file holds the three records and the counter moves on to 1.
    CBoExportSM cely(parametry(), m_sestavy, info);
    ASSERT_EQ(cely.ExportTxt(false, nullptr), 1) << cely.m_chyba.toStdString();
    EXPECT_EQ(readFile(QDir(m_slozka.path()).filePath(QStringLiteral("003PF.TXT"))),
              QByteArray("001\r\n002\r\n003\r\n"));
    EXPECT_EQ(ulozene().soubor_next, 1);
}

// The payment medium in one file, or split two payments a file (PLAT01.TXT with two, PLAT02.TXT
// with one): Storno after the second payment, or in the split after the third, when the first
// file is complete, leaves the earlier files and the medium's counter (300) as they were.
TEST_F(PlatebniStornoTest, StornoLeavesTheEarlierFilesAndTheCounter)
{
    rozlozeni();
    triPlatby();
    const struct
    {
        const char* rozdeleni;
        QStringList soubory;
        int storno;
        const QString& zprava;
    } pripady[] = {
        {"0\n0\n0\n", {QStringLiteral("PLAT01.TXT")}, 2, kZrusenSoubor},
        {"1\n0\n2\n", {QStringLiteral("PLAT01.TXT"), QStringLiteral("PLAT02.TXT")}, 3, kZruseny}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.rozdeleni);
        for (const QString& nazev : pripad.soubory) {
            QFile drivejsi(QDir(m_slozka.path()).filePath(nazev));
            ASSERT_TRUE(drivejsi.open(QIODevice::WriteOnly | QIODevice::Truncate));
            drivejsi.write("earlier " + nazev.toLatin1());
        }
        const QMap<QString, QByteArray> predtim = obsahSlozky(m_slozka.path());
        CBoExportTxtInfo info = pmNastaveni();
        const std::unique_ptr<CBoExport> pm =
            zapisovac(QString::fromLatin1(pripad.rozdeleni), info);
        ASSERT_TRUE(pm);
        EXPECT_TRUE(pm->IsZrusitelny());
        const Preruseni p = spustitSeStornem(*pm, pripad.storno, false);
        EXPECT_TRUE(p.stisknuto);
        EXPECT_EQ(p.vysledek, 0);
        EXPECT_TRUE(p.chyba.endsWith(QLatin1Char('\n') + pripad.zprava)) << p.chyba.toStdString();
        EXPECT_EQ(obsahSlozky(m_slozka.path()), predtim);
        EXPECT_EQ(ulozene().soubor_next, 300);
    }
}

namespace {

class ZdrPojStornoTest : public ZdrPojExportFixture
{
protected:
    // The writer of the report as the driver makes it, for March 2009, with the print folder
    // as its folder.
    std::unique_ptr<CBoExport> zapisovac(CBoExportDruh druh, quint16 kodLst, quint8 kodData)
    {
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CAoSestParam param;
        param.kod_data = kodData;
        param.obdobiOd = CAoObdobi(3, 2009);
        param.obdobiDo = CAoObdobi(3, 2009);
        param.vyuct_dat = COleDateTime(2009, 4, 8, 0, 0, 0);
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        m_info = std::make_unique<CBoExportTxtInfo>(kodLst, 0, 1, QString(),
                                                    [](CBoExportTxtInfo&) { return true; });
        return zapisovace.Vytvor(druh, kodLst, param, m_sestavy, *m_info);
    }

    // A run to its end, its files then written over as an earlier run's; then the run again,
    // stopped by Storno after its record `krok`: the folder is as it was.
    void stornoPo(int krok, CBoExportDruh druh, quint16 kodLst, quint8 kodData, qsizetype souboru)
    {
        const std::unique_ptr<CBoExport> cely = zapisovac(druh, kodLst, kodData);
        ASSERT_TRUE(cely);
        ASSERT_EQ(cely->ExportTxt(false, nullptr), 1) << cely->m_chyba.toStdString();
        prepsatDrivejsimi(m_slozka.path());
        const QMap<QString, QByteArray> predtim = obsahSlozky(m_slozka.path());
        ASSERT_EQ(std::count_if(predtim.cbegin(), predtim.cend(),
                                [](const QByteArray& b) { return b != "/"; }),
                  souboru);

        const std::unique_ptr<CBoExport> w = zapisovac(druh, kodLst, kodData);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->IsZrusitelny());
        const Preruseni p = spustitSeStornem(*w, krok, false);
        EXPECT_TRUE(p.stisknuto);
        EXPECT_EQ(p.vysledek, 0);
        EXPECT_TRUE(p.chyba.endsWith(QLatin1Char('\n') + kZruseny)) << p.chyba.toStdString();
        EXPECT_EQ(obsahSlozky(m_slozka.path()), predtim);
    }

    std::unique_ptr<CBoExportTxtInfo> m_info;
};

} // namespace

// The premium overviews of two insurers, a file each, and the record of the month's set:
// Storno after the second insurer's record, the first insurer's file complete.
TEST_F(ZdrPojStornoTest, StornoInThePremiumOverviewsLeavesTheEarlierFiles)
{
    CDBSestavyZdrav(m_sestavy).WriteZdrav(CBoZdrojZdrPoj::kKodData,
                                          {radekZdravPojisteni(11, m_vzp, 100, 20000, 900, 1800),
                                           radekZdravPojisteni(12, m_vzp, 50, 10001, 451, 901),
                                           radekZdravPojisteni(13, m_zpmv, 100, 15000, 675, 1350)});
    stornoPo(2, CBoExportDruh::ZdrPoj, 3, CBoZdrojZdrPoj::kKodData, 3);
}

// The change notices: two of VZP in March, one of VZP in January (a file below the month's)
// and one of ZPMV, three files and the record of the month's set: Storno after the third
// notice, when a file is complete.
TEST_F(ZdrPojStornoTest, StornoInTheChangeNoticesLeavesTheEarlierFiles)
{
    const auto zmena = [](qint32 pojistovna, const char* rc, const COleDateTime& datum) {
        CAoZmenaZP z;
        z.zdravpoj_id = pojistovna;
        z.kod_zmeny = QStringLiteral("1P");
        z.rodne_cislo = QString::fromLatin1(rc);
        z.uplne_jmeno = QStringLiteral("Novák Jan\nJan\nNovák\nDlouhá 1\nBrno\n60200\n");
        z.datum = datum;
        return z;
    };
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
        {zmena(m_vzp, "7551011234", COleDateTime(2009, 3, 5, 0, 0, 0)),
         zmena(m_vzp, "8001011239", COleDateTime(2009, 3, 20, 0, 0, 0)),
         zmena(m_vzp, "6502023456", COleDateTime(2009, 1, 15, 0, 0, 0)),
         zmena(m_zpmv, "9003035555", COleDateTime(2009, 3, 2, 0, 0, 0))});
    stornoPo(3, CBoExportDruh::ZmenyZP, 28, 21, 4);
}

// The annual tax computations of three employees as their report stores them: Storno after the
// second leaves the earlier overview file as it was.
TEST_F(VypDaneStornoTest, StornoLeavesTheEarlierOverview)
{
    CDBSestavyVypDane vypocty(m_sestavy);
    vypocty.BeginVypDane();
    for (const char* jmeno : {"Adámek Petr", "Bílá Eva", "Černý Jan"}) {
        CAoVypDaneRadek radek;
        radek.pracovnik_id = jmeno[0] == 'A' ? 1 : jmeno[0] == 'B' ? 2 : 3;
        radek.uplne_jmeno = QString::fromUtf8(jmeno);
        radek.obdobi = QStringLiteral("2006");
        radek.text_popl = QString::fromUtf8(jmeno);
        radek.text_castky = QStringLiteral("1 000\n200");
        vypocty.InsertVypDane(radek);
    }
    vypocty.CloseVypDane();
    CAoSestParam param;
    param.kod_data = 11;
    param.obdobiOd = CAoObdobi(1, 2006);
    param.vytvor_txt = QStringLiteral("2006");
    CBoExportTxtInfo info(11, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });

    CBoExportVypDane zapisovac(param, m_sestavy, info, m_slozka.path());
    EXPECT_TRUE(zapisovac.IsZrusitelny());
    const QString soubor = m_slozka.file(info.m_soubor);
    {
        QFile drivejsi(soubor);
        ASSERT_TRUE(drivejsi.open(QIODevice::WriteOnly));
        drivejsi.write("earlier overview\r\n");
    }
    const QMap<QString, QByteArray> predtim = obsahSlozky(m_slozka.path());
    const Preruseni p = spustitSeStornem(zapisovac, 2, false);
    EXPECT_TRUE(p.stisknuto);
    EXPECT_EQ(p.vysledek, 0);
    EXPECT_TRUE(p.chyba.endsWith(QLatin1Char('\n') + kZrusenSoubor)) << p.chyba.toStdString();
    EXPECT_EQ(obsahSlozky(m_slozka.path()), predtim);

    // Run to its end, the file holds the heading and a line for each of the three.
    CBoExportVypDane cely(param, m_sestavy, info, m_slozka.path());
    ASSERT_EQ(cely.ExportTxt(false, nullptr), 1) << cely.m_chyba.toStdString();
    EXPECT_EQ(readFile(soubor).count("\r\n"), 4);
}
