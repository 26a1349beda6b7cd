// The employer's premium overview of March 2009 from the health-insurance overview's rows.
//
// By hand: VZP has Nový (coefficient 100, base 20 000, premiums 900 + 1 800) and Konečný
// (coefficient 50, base 10 001, premiums 451 + 901): persons (100 + 50) / 100 = 1.5 rounded
// up to 2, base 30 001, premium 4 052. ZPMV has Malý (100, 15 000, 675 + 1 350): 1 person,
// base 15 000, premium 2 025.
#include "export/text/CBoExportZdrPoj.h"

#include "ZdrPojExportFixture.h"
#include "platform/PrivateFolder.h"
#include "reports/CBoZdrojZdrPoj.h"
#include "reports/stores/CDBSestavyZdrav.h"
#include "support/CiziSoubory.h"
#include "support/FileBytes.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class CBoExportZdrPojTest : public ZdrPojExportFixture
{
protected:
    void radky()
    {
        CDBSestavyZdrav(m_sestavy).WriteZdrav(
            CBoZdrojZdrPoj::kKodData, {radekZdravPojisteni(11, m_vzp, 100, 20000, 900, 1800),
                                       radekZdravPojisteni(12, m_vzp, 50, 10001, 451, 901),
                                       radekZdravPojisteni(13, m_zpmv, 100, 15000, 675, 1350)});
    }

    int exportovat(const QString& datum = QString(), qint32 pracovnik = 0)
    {
        CAoSestParam param;
        param.expInfo.m_hodnota = pracovnik;
        param.kod_data = CBoZdrojZdrPoj::kKodData;
        param.obdobiOd = CAoObdobi(3, 2009);
        param.obdobiDo = CAoObdobi(3, 2009);
        param.lst_param = datum;
        param.vyuct_dat = COleDateTime(2009, 4, 8, 0, 0, 0);
        CBoExportTxtInfo info(3, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
        return ZdrPojExportFixture::exportovat(CBoExportDruh::ZdrPoj, 3, param, info);
    }

    QString mesic() const
    {
        return QDir(m_slozka.path()).filePath(QStringLiteral("PREHLEDYZP/2009-03"));
    }
    QByteArray prehled(const char* kod, const char* zkratka, const char* misto, qint32 id,
                       const char* soubor) const
    {
        return readFile(QDir(mesic()).filePath(slozka(kod, zkratka, misto, id) + QLatin1Char('/') +
                                               QString::fromLatin1(soubor)));
    }
};

} // namespace

TEST_F(CBoExportZdrPojTest, EachInsurerGetsItsOneRecordInItsFolder)
{
    radky();
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    EXPECT_EQ(m_soubor, QStringLiteral("00123456.03"));
    EXPECT_EQ(m_cesta, mesic());
    EXPECT_EQ(soubory(mesic()),
              (QStringList{slozka("111", "VZP", "Praha", m_vzp) + "/00001234.03",
                           slozka("211", "ZPMV", "Brno", m_zpmv) + "/00000000.03"}));
    // Employer 00123456, workplace 03, insurer code in 3, year, month, persons in 5, base and
    // premium in 10, the payment date DDMMYYYY, a blank and eight blanks: 61 characters.
    EXPECT_EQ(prehled("111", "VZP", "Praha", m_vzp, "00001234.03"),
              QByteArray("0012345603111200903000020000030001000000405208042009         \r\n"));
    EXPECT_EQ(prehled("211", "ZPMV", "Brno", m_zpmv, "00000000.03"),
              QByteArray("0012345603211200903000010000015000000000202508042009         \r\n"));
}

// The month's folder is the overviews' own: a run replaces its files and takes away the
// earlier run's files it does not write again (an earlier overview of an insurer paid nothing
// now is not sent again), those still as that run wrote them. What the earlier run did not
// write stays, of names like the overviews' too, and so do hidden entries and the other
// months' folders.
TEST_F(CBoExportZdrPojTest, AnotherRunLeavesOnlyItsOwnFilesInTheMonthsFolder)
{
    radky();
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    const QString vzp = slozka("111", "VZP", "Praha", m_vzp);
    const QString zpmv = slozka("211", "ZPMV", "Brno", m_zpmv);
    ASSERT_TRUE(QFile::exists(QDir(mesic()).filePath(zpmv + "/00000000.03")));
    const CiziSoubory ostatni(mesic(), {QStringLiteral("00001234.04"), vzp + "/00009999.03",
                                        QStringLiteral("333-OZP-Praha(77)/00005555.03")});
    const CiziSoubory skryte(QDir(mesic()).filePath(QStringLiteral(".zulpas-beh")), {});
    const CiziSoubory jinyMesic(
        QDir(m_slozka.path()).filePath(QStringLiteral("PREHLEDYZP/2009-02")),
        {QStringLiteral("00001234.03")});
    // Read-only, and no question to ask: it stays.
    jenKeCteni(QDir(mesic()).filePath(vzp + "/zamceny.03"), "ne");
    // ZPMV is paid nothing now: only VZP's two rows.
    CDBSestavyZdrav(m_sestavy).WriteZdrav(CBoZdrojZdrPoj::kKodData,
                                          {radekZdravPojisteni(11, m_vzp, 100, 20000, 900, 1800),
                                           radekZdravPojisteni(12, m_vzp, 50, 10001, 451, 901)});
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    EXPECT_EQ(ostatni.Zmenene(), QStringList());
    EXPECT_EQ(skryte.Zmenene(), QStringList());
    EXPECT_EQ(jinyMesic.Zmenene(), QStringList());
    const QStringList zustalo = soubory(mesic());
    EXPECT_FALSE(zustalo.contains(zpmv + "/00000000.03"));
    EXPECT_TRUE(zustalo.contains(vzp + "/zamceny.03"));
    EXPECT_EQ(prehled("111", "VZP", "Praha", m_vzp, "00001234.03"),
              QByteArray("0012345603111200903000020000030001000000405208042009         \r\n"));
}

namespace {

// The month's folder and where the other user's link put in its place leads.
QString g_mesic;
QString g_jinam;

} // namespace

// Another user who made the month's folder in a shared export folder swaps it for a link to
// the clerk's documents while the run puts its files in: the earlier run's file the run takes
// away goes from the month's folder the run opened, and nothing where the link leads is
// touched, not even a file of the same name and bytes.
TEST_F(CBoExportZdrPojTest, AMonthsFolderSwappedForALinkLosesNothingWhereTheLinkLeads)
{
    radky();
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    const QString zpmv = slozka("211", "ZPMV", "Brno", m_zpmv) + "/00000000.03";
    const TempFolder dokumenty;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dokumenty.file(zpmv)).absolutePath()));
    ASSERT_TRUE(QFile::copy(QDir(mesic()).filePath(zpmv), dokumenty.file(zpmv)));
    ASSERT_TRUE(writeWholeFile(dokumenty.file(QStringLiteral("smlouva.pdf")), "smlouva"));
    const QByteArray kopie = readFile(dokumenty.file(zpmv));
    CDBSestavyZdrav(m_sestavy).WriteZdrav(CBoZdrojZdrPoj::kKodData,
                                          {radekZdravPojisteni(11, m_vzp, 100, 20000, 900, 1800),
                                           radekZdravPojisteni(12, m_vzp, 50, 10001, 451, 901)});
    g_mesic = mesic();
    g_jinam = dokumenty.path();
    platform::PrivateFolder::SetMoveHookForTests(+[](int presun) {
        if (presun != 0)
            return;
        EXPECT_TRUE(QFile::rename(g_mesic, g_mesic + QStringLiteral(".puvodni")));
        EXPECT_TRUE(QFile::link(g_jinam, g_mesic));
    });
    const int vysledek = exportovat();
    platform::PrivateFolder::SetMoveHookForTests(nullptr);
    EXPECT_EQ(vysledek, 1) << m_chyba.toStdString();
    EXPECT_EQ(readFile(dokumenty.file(QStringLiteral("smlouva.pdf"))), "smlouva");
    EXPECT_EQ(readFile(dokumenty.file(zpmv)), kopie);
    // The month's folder the run opened: VZP's overview new, ZPMV's earlier one gone.
    const QString puvodni = mesic() + QStringLiteral(".puvodni");
    EXPECT_EQ(soubory(puvodni), QStringList{slozka("111", "VZP", "Praha", m_vzp) + "/00001234.03"});
}

TEST_F(CBoExportZdrPojTest, TheDateOfTheParametersReplacesThePaymentDateUnlessItIsZero)
{
    radky();
    ASSERT_EQ(exportovat(QStringLiteral("15042009\n")), 1);
    EXPECT_TRUE(prehled("111", "VZP", "Praha", m_vzp, "00001234.03").contains("405215042009 "));
    ASSERT_EQ(exportovat(QStringLiteral("0\n")), 1);
    EXPECT_TRUE(prehled("111", "VZP", "Praha", m_vzp, "00001234.03").contains("405208042009 "));
    // A date text longer than its place would move the rest of the record: refused.
    EXPECT_EQ(exportovat(QStringLiteral("15. dubna 2009\n")), 0);
    EXPECT_TRUE(m_chyba.contains(QStringLiteral("15. dubna 2009")));
    EXPECT_TRUE(prehled("111", "VZP", "Praha", m_vzp, "00001234.03").contains("405208042009 "));
}

TEST_F(CBoExportZdrPojTest, WithoutPaymentsNothingIsWritten)
{
    EXPECT_EQ(exportovat(), 0);
    EXPECT_EQ(m_chyba, QStringLiteral("Export nebyl vytvořen - nebyla žádná platba pojistného "
                                      "zaměstnavatele"));
    EXPECT_FALSE(QDir(m_slozka.path()).exists(QStringLiteral("PREHLEDYZP")));
}

// Restricted to Konečný (coefficient 50, base 10 001, premiums 451 + 901): only his insurer is
// written, with 50 / 100 rounded up to 1 person, base 10 001 and premium 1 352.
TEST_F(CBoExportZdrPojTest, AnExportForOneEmployeeCoversHisInsurerAndFiguresOnly)
{
    radky();
    ASSERT_EQ(exportovat(QString(), 12), 1) << m_chyba.toStdString();
    EXPECT_EQ(soubory(mesic()), QStringList{slozka("111", "VZP", "Praha", m_vzp) + "/00001234.03"});
    EXPECT_EQ(prehled("111", "VZP", "Praha", m_vzp, "00001234.03"),
              QByteArray("0012345603111200903000010000010001000000135208042009         \r\n"));
}

// On a full disk the export says that writing its file failed as the disk is full, naming
// the file where the clerk will look for it: 00001234.03 in the insurer's folder of the month's
// folder below the one she chose, not the system's "No space left on device", the path of the
// file being staged, or the file's name alone in the folder she chose.
TEST_F(CBoExportZdrPojTest, AFullDiskIsNamedWithTheClerksFolder)
{
    radky();
    const auto disk = FullDisk(m_slozka.path());
    if (!disk)
        GTEST_SKIP() << "no memory file system can be mounted here";
    EXPECT_EQ(exportovat(), 0);
    EXPECT_TRUE(NamesTheFullDiskOfFile(
        m_chyba, QDir(mesic()).filePath(slozka("111", "VZP", "Praha", m_vzp) + "/00001234.03")));
}
