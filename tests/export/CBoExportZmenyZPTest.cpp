#include "export/text/CBoExportZmenyZP.h"

#include "ZdrPojExportFixture.h"
#include "db/recordsets/ZsestZmenyZP.h"
#include "reports/stores/CDBSestavyZmenyZP.h"
#include "support/CiziSoubory.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

CAoZmenaZP zmenaZP(qint32 pojistovna, const char* kod, const char* rc, const char* jmeno,
                   const COleDateTime& datum)
{
    CAoZmenaZP z;
    z.zdravpoj_id = pojistovna;
    z.kod_zmeny = QString::fromLatin1(kod);
    z.rodne_cislo = QString::fromLatin1(rc);
    z.uplne_jmeno = QString::fromUtf8(jmeno);
    z.datum = datum;
    return z;
}

QByteArray vCp1250(const QString& text)
{
    QStringEncoder kodovani("windows-1250");
    return kodovani.encode(text);
}

// The notices of March 2009, written through the driver's writer.
class CBoExportZmenyZPTest : public ZdrPojExportFixture
{
protected:
    int exportovat(CBoExportTxtInfo& info)
    {
        CAoSestParam param;
        param.kod_data = 21;
        param.obdobiOd = CAoObdobi(3, 2009);
        param.obdobiDo = CAoObdobi(3, 2009);
        return ZdrPojExportFixture::exportovat(CBoExportDruh::ZmenyZP, 28, param, info);
    }
    int exportovat()
    {
        CBoExportTxtInfo info(28, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
        return exportovat(info);
    }

    // Nováková's registration and Adam's end of insurance at VZP in March, Bílý's change of
    // January at VZP, and Černý at ZPMV in March.
    void zmeny()
    {
        CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
            {zmenaZP(m_vzp, "1P", "7551011234",
                     "Nováková Jana\nJana\nNováková\nNádražní 5\nBrno\n60200\n",
                     COleDateTime(2009, 3, 5, 0, 0, 0)),
             zmenaZP(m_vzp, "2Z", "8001011239", "Adam Petr\nPetr\nAdam\n\nLhota 12\n53901\n",
                     COleDateTime(2009, 3, 20, 0, 0, 0)),
             zmenaZP(m_vzp, "1O", "6502023456", "Bílý Ota\nOta\nBílý\nDlouhá 1\nPraha 1\n11000\n",
                     COleDateTime(2009, 1, 15, 0, 0, 0)),
             zmenaZP(m_zpmv, "1P", "9003035555",
                     "Černý Karel Maxmilián Ferdinand Josef\nKarel Maxmilián Ferdinand Josef\n"
                     "Černý-Zelenohorský von Hohenberg\nU Potoka 8\nOstrava\n70030\n",
                     COleDateTime(2009, 3, 2, 0, 0, 0))});
    }

    QString mesic() const
    {
        return QDir(m_slozka.path()).filePath(QStringLiteral("HLASENIZP/2009-03"));
    }
};

} // namespace

TEST_F(CBoExportZmenyZPTest, EachInsurerAndMonthGetsAFixedWidthFileInItsFolder)
{
    zmeny();
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    // The default name: the firm's number to eight places and its workplace.
    EXPECT_EQ(m_soubor, QStringLiteral("00123456.03"));
    EXPECT_EQ(m_cesta, mesic());
    // VZP's symbol 1234 gives 00001234 and the workplace 03; ZPMV without a connection
    // 00000000.03; January's change in its past-month folder under the same name.
    const QString vzp = slozka("111", "VZP", "Praha", m_vzp);
    const QString zpmv = slozka("211", "ZPMV", "Brno", m_zpmv);
    EXPECT_EQ(soubory(mesic()),
              (QStringList{vzp + "/00001234.03", vzp + "/MINULOST-2009-01/00001234.03",
                           zpmv + "/00000000.03"}));

    // Letter, birth number (10), surname (30), first name (24), date DDMMYYYY, street (30),
    // town (30), postal code (5): 138 characters, by name within the file.
    const QString adam = QStringLiteral("Z8001011239") + QStringLiteral("Adam").leftJustified(30) +
                         QStringLiteral("Petr").leftJustified(24) + QStringLiteral("20032009") +
                         QString(30, QLatin1Char(' ')) +
                         QStringLiteral("Lhota 12").leftJustified(30) + QStringLiteral("53901");
    const QString novakova = QStringLiteral("P7551011234") +
                             QStringLiteral("Nováková").leftJustified(30) +
                             QStringLiteral("Jana").leftJustified(24) + QStringLiteral("05032009") +
                             QStringLiteral("Nádražní 5").leftJustified(30) +
                             QStringLiteral("Brno").leftJustified(30) + QStringLiteral("60200");
    ASSERT_EQ(adam.size(), 138);
    EXPECT_EQ(readFile(QDir(mesic()).filePath(vzp + "/00001234.03")),
              vCp1250(adam + "\r\n" + novakova + "\r\n"));
    EXPECT_EQ(readFile(QDir(mesic()).filePath(vzp + "/MINULOST-2009-01/00001234.03")),
              vCp1250(QStringLiteral("O6502023456") + QStringLiteral("Bílý").leftJustified(30) +
                      QStringLiteral("Ota").leftJustified(24) + QStringLiteral("15012009") +
                      QStringLiteral("Dlouhá 1").leftJustified(30) +
                      QStringLiteral("Praha 1").leftJustified(30) + QStringLiteral("11000\r\n")));
    // Names that are too long are cut to their fields: the record does not shift.
    const QByteArray cerny = readFile(QDir(mesic()).filePath(zpmv + "/00000000.03"));
    EXPECT_EQ(cerny,
              vCp1250(QStringLiteral("P9003035555Černý-Zelenohorský von Hohenbe"
                                     "Karel Maxmilián Ferdinan02032009") +
                      QStringLiteral("U Potoka 8").leftJustified(30) +
                      QStringLiteral("Ostrava").leftJustified(30) + QStringLiteral("70030\r\n")));
}

// Another run takes away the earlier run's notices it does not write again (an insurer
// without a change now: its earlier notice cannot be sent again), those still as the earlier
// run wrote them; one the clerk made read-only goes only when he agrees. What the earlier run
// did not write stays, below the month's folder too, and so do hidden entries (a run still
// writing) and what lies outside the month's folder.
TEST_F(CBoExportZmenyZPTest, AnotherRunLeavesOnlyItsOwnNoticesInTheMonthsFolder)
{
    zmeny();
    ASSERT_EQ(exportovat(), 1);
    const QString vzp = slozka("111", "VZP", "Praha", m_vzp);
    const QString zpmv = slozka("211", "ZPMV", "Brno", m_zpmv);
    ASSERT_TRUE(QFile::exists(QDir(mesic()).filePath(zpmv + "/00000000.03")));
    const CiziSoubory jinyMesic(QDir(m_slozka.path()).filePath(QStringLiteral("HLASENIZP/2009-02")),
                                {QStringLiteral("00001234.03")});
    const CiziSoubory skryte(QDir(mesic()).filePath(QStringLiteral(".zulpas-beh")), {});
    const CiziSoubory ostatni(mesic(), {QStringLiteral("00001234.04"), vzp + "/kopie/00001234.03"});
    const QString leden = QDir(mesic()).filePath(vzp + "/MINULOST-2009-01/00001234.03");
    ASSERT_TRUE(QFile::setPermissions(QDir(mesic()).filePath(zpmv + "/00000000.03"),
                                      QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(leden, QFileDevice::ReadOwner));
    jenKeCteni(QDir(mesic()).filePath(vzp + "/zamceny.03"), "ne");
    QStringList otazky;
    m_otazka = [&otazky](const QString& otazka) {
        otazky << otazka;
        return otazka.contains(QStringLiteral("00000000.03"));
    };
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP({zmenaZP(
        m_vzp, "1P", "7551011234", "Nováková Jana\nJana\nNováková\nNádražní 5\nBrno\n60200\n",
        COleDateTime(2009, 3, 5, 0, 0, 0))});
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    EXPECT_EQ(
        soubory(mesic()),
        QStringList({QStringLiteral(".zulpas-beh/cizi/vnoreny/dopis.txt"),
                     QStringLiteral(".zulpas-beh/poznamky.txt"), QStringLiteral("00001234.04"),
                     vzp + "/00001234.03", vzp + "/MINULOST-2009-01/00001234.03",
                     vzp + "/kopie/00001234.03", vzp + "/zamceny.03",
                     QStringLiteral("cizi/vnoreny/dopis.txt"), QStringLiteral("poznamky.txt")}));
    // Only the earlier run's two read-only notices are asked about.
    ASSERT_EQ(otazky.size(), 2);
    EXPECT_TRUE(otazky[0].contains(QStringLiteral("je jen ke čtení"))) << otazky[0].toStdString();
    EXPECT_EQ(ostatni.Zmenene(), QStringList());
    EXPECT_EQ(skryte.Zmenene(), QStringList());
    EXPECT_EQ(jinyMesic.Zmenene(), QStringList());
    EXPECT_EQ(readFile(QDir(mesic()).filePath(vzp + "/00001234.03")).left(11), "P7551011234");
    EXPECT_EQ(readFile(QDir(mesic()).filePath(vzp + "/00001234.03")).count('\n'), 1);
}

TEST_F(CBoExportZmenyZPTest, ABirthNumberThatDoesNotFitStopsTheExportAndLeavesTheOldFiles)
{
    zmeny();
    ASSERT_EQ(exportovat(), 1);
    const QStringList pred = soubory(mesic());
    const QByteArray stary =
        readFile(QDir(mesic()).filePath(slozka("111", "VZP", "Praha", m_vzp) + "/00001234.03"));
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
        {zmenaZP(m_vzp, "1P", "75510112345", "Nový Jan\nJan\nNový\n\nBrno\n60200\n",
                 COleDateTime(2009, 3, 5, 0, 0, 0))});
    EXPECT_EQ(exportovat(), 0);
    EXPECT_TRUE(
        m_chyba.startsWith(QStringLiteral("Export změn zdravotního pojištění nebyl vytvořen\n")));
    EXPECT_TRUE(m_chyba.contains(QStringLiteral("75510112345")));
    EXPECT_TRUE(m_chyba.contains(QStringLiteral("Nový Jan")));
    EXPECT_EQ(soubory(mesic()), pred);
    EXPECT_EQ(
        readFile(QDir(mesic()).filePath(slozka("111", "VZP", "Praha", m_vzp) + "/00001234.03")),
        stary);
}

TEST_F(CBoExportZmenyZPTest, WithoutChangesNothingIsWritten)
{
    EXPECT_EQ(exportovat(), 0);
    EXPECT_EQ(m_chyba, QStringLiteral("Export nebyl vytvořen - nebyla žádná změna ZP"));
    EXPECT_FALSE(QDir(m_slozka.path()).exists(QStringLiteral("HLASENIZP")));
}

TEST_F(CBoExportZmenyZPTest, APrinterPortGetsTheGroupsOneAfterAnother)
{
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(
        {zmenaZP(m_vzp, "1P", "7551011234",
                 "Nováková Jana\nJana\nNováková\nNádražní 5\nBrno\n60200\n",
                 COleDateTime(2009, 3, 5, 0, 0, 0)),
         zmenaZP(m_zpmv, "2Z", "8001011239", "Adam Petr\nPetr\nAdam\n\nLhota 12\n53901\n",
                 COleDateTime(2009, 3, 20, 0, 0, 0))});
    const QString port = m_slozka.file(QStringLiteral("lp1"));
    QFile zarizeni(port);
    ASSERT_TRUE(zarizeni.open(QIODevice::WriteOnly));
    zarizeni.close();
    CBoExportTxtInfo info(28, 0, 1, {}, [](CBoExportTxtInfo& nastaveni) {
        nastaveni.SetTarget(CBoExportTxtInfo::kLpt2, QString(), QString(), 0, 0);
        return true;
    });
    info.SetPortDevice(CBoExportTxtInfo::kLpt2, port);
    ASSERT_EQ(exportovat(info), 1) << m_chyba.toStdString();
    EXPECT_EQ(m_cesta, QStringLiteral("LPT2"));
    // Each group is one output: the printer's control bytes, its records and a form feed.
    const QByteArray init("\x1B\x40\x1B\x32\x1B\x50", 6);
    const QByteArray vystup = readFile(port);
    EXPECT_EQ(vystup.count(init), 2);
    EXPECT_TRUE(vystup.contains("P7551011234"));
    EXPECT_TRUE(vystup.contains("Z8001011239"));
    EXPECT_FALSE(QDir(m_slozka.path()).exists(QStringLiteral("HLASENIZP")));
}

TEST_F(CBoExportZmenyZPTest, AnInsurersTextsStayOneFolderName)
{
    // A short name the clerk typed with a way out of the folder.
    m_stav->AddTransRef();
    const qint32 jina = pojistovna("213", "../../ven", "Praha/1", QString());
    m_stav->CommitTrans();
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP({zmenaZP(
        jina, "1P", "7551011234", "Nováková Jana\nJana\nNováková\nNádražní 5\nBrno\n60200\n",
        COleDateTime(2009, 3, 5, 0, 0, 0))});
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    const QStringList vse = soubory(mesic());
    ASSERT_EQ(vse.size(), 1);
    // The texts make one folder name below the month's ("/" gives way to "_"), and nothing
    // was written outside it.
    EXPECT_EQ(vse.front().count(QLatin1Char('/')), 1) << vse.front().toStdString();
    EXPECT_TRUE(vse.front().endsWith(QStringLiteral("/00000000.03")));
    EXPECT_TRUE(vse.front().startsWith(QStringLiteral("213-")));
    // Beside the month's folder only the record of its set.
    EXPECT_EQ(soubory(m_slozka.path()),
              (QStringList{QStringLiteral("HLASENIZP/.2009-03.zulpas-set"),
                           QStringLiteral("HLASENIZP/2009-03/") + vse.front()}));
}
