#include "export/text/CBoExportPM.h"

#include "PlatebniMediumTest.h"
#include "common/CAoFiltrPMedia.h"
#include "platform/PrivateFolder.h"
#include "support/FileBytes.h"
#include "support/PrivateFileChecks.h"
#include "support/SmallDisk.h"
#include "support/ZabitiPresunu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using CBoExportPMTest = PlatebniMediumTest;

} // namespace

TEST_F(CBoExportPMTest, TheOrdersAreSplitIntoNumberedFilesWithTheirOwnSums)
{
    rozlozeni();
    triPlatby();
    CBoExportTxtInfo info = pmNastaveni();
    // Split, at most two items a file.
    const std::unique_ptr<CBoExport> pm = zapisovac(QStringLiteral("1\n0\n2\n"), info);
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->m_titul, QStringLiteral("Export platebního média:"));
    EXPECT_EQ(pm->GetMediumText(), QStringLiteral("Banka"));
    ASSERT_EQ(pm->ExportTxt(false, nullptr), 1) << pm->m_chyba.toStdString();

    // File 1: 1 500 + 22 740 crowns = 2 424 000 hundredths in 2 items; file 2: 310 crowns.
    // The account without its prefix stays alone; "1234567" is cut to "12345" before "VS".
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("PLAT01.TXT"))),
              QByteArray("002;2424000\r\n"
                         "01;\"19-2000145399\";150000;VS12345\r\n"
                         "02;\"2000145399\";2274000;VS88\r\n"
                         "    ;3\r\n"));
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("PLAT02.TXT"))),
              QByteArray("001;31000\r\n"
                         "01;\"19-2000145399\";31000;VS\r\n"
                         "    ;2\r\n"));
    // Nothing else is left in the folder; the message names it.
    EXPECT_EQ(soubory(), (QStringList{"PLAT01.TXT", "PLAT02.TXT"}));
    EXPECT_EQ(QDir(pm->m_cesta), QDir(m_slozka.path()));
    // The counter moves on once for the run.
    EXPECT_EQ(ulozene().soubor_next, 301);
}

// A medium killed while its two files go in (before the first, between them, after the
// last): the next sweep of the folder puts back the earlier run's two files, byte for byte,
// and the counter has not moved, so that the next run numbers its files the same. A run not
// killed leaves the two new files, their owner's alone, and moves the counter on.
TEST_F(CBoExportPMTest, AMediumKilledWhileItsFilesGoInLeavesTheEarlierPairAndTheCounter)
{
    UmaskScope umask;
    rozlozeni();
    triPlatby();
    const QString plat01 = m_slozka.file(QStringLiteral("PLAT01.TXT"));
    const QString plat02 = m_slozka.file(QStringLiteral("PLAT02.TXT"));
    for (const QString& cesta : {plat01, plat02})
        ASSERT_TRUE(writeWholeFile(cesta, "earlier " + QFileInfo(cesta).fileName().toLatin1()));
    const auto spustit = [this] {
        CBoExportTxtInfo info = pmNastaveni();
        zapisovac(QStringLiteral("1\n0\n2\n"), info)->ExportTxt(false, nullptr);
    };
    for (const int presun : {0, 1, 2}) {
        SCOPED_TRACE(presun);
        EXPECT_TRUE(ZabitPriPresunu(presun, spustit));
        platform::PrivateFolder::RemoveLeftovers(m_slozka.path());
        EXPECT_EQ(soubory(), (QStringList{"PLAT01.TXT", "PLAT02.TXT"}));
        EXPECT_EQ(readFile(plat01), QByteArray("earlier PLAT01.TXT"));
        EXPECT_EQ(readFile(plat02), QByteArray("earlier PLAT02.TXT"));
        EXPECT_EQ(ulozene().soubor_next, 300);
    }
    spustit();
    EXPECT_EQ(soubory(), (QStringList{"PLAT01.TXT", "PLAT02.TXT"}));
    // The three orders as the split run writes them (see the test above).
    EXPECT_EQ(readFile(plat02), QByteArray("001;31000\r\n"
                                           "01;\"19-2000145399\";31000;VS\r\n"
                                           "    ;2\r\n"));
    EXPECT_EQ(fileMode(plat01), 0600);
    EXPECT_EQ(fileMode(plat02), 0600);
    EXPECT_EQ(ulozene().soubor_next, 301);
}

TEST_F(CBoExportPMTest, WithoutSplittingOneFileUnderThePlainNameAndTheCounterWrapsAround)
{
    rozlozeni();
    triPlatby();
    CAoPlatebniMedium m = ulozene();
    m.soubor_next = 500;
    m_data.UpdatePlatebniMedium(m);
    CBoExportTxtInfo info = pmNastaveni();
    // The split flag clear: its largest number does not count.
    const std::unique_ptr<CBoExport> pm = zapisovac(QStringLiteral("0\n0\n2\n"), info);
    ASSERT_EQ(pm->ExportTxt(false, nullptr), 1) << pm->m_chyba.toStdString();
    EXPECT_EQ(pm->m_cesta, m_slozka.file(QStringLiteral("PLAT01.TXT")));
    EXPECT_EQ(readFile(pm->m_cesta), QByteArray("003;2455000\r\n"
                                                "01;\"19-2000145399\";150000;VS12345\r\n"
                                                "02;\"2000145399\";2274000;VS88\r\n"
                                                "03;\"19-2000145399\";31000;VS\r\n"
                                                "    ;4\r\n"));
    EXPECT_EQ(soubory(), QStringList{"PLAT01.TXT"});
    EXPECT_EQ(ulozene().soubor_next, 1);
}

// Splitting on with a largest number of 0: the first order is already past the limit, so
// each of the three goes into a file of its own, numbered from 2, each with its own count
// and sum; the counter still moves on once.
TEST_F(CBoExportPMTest, SplittingWithALargestNumberOfNoneGivesEachOrderItsOwnFileFrom2)
{
    rozlozeni();
    triPlatby();
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> pm = zapisovac(QStringLiteral("1\n0\n0\n"), info);
    ASSERT_EQ(pm->ExportTxt(false, nullptr), 1) << pm->m_chyba.toStdString();
    EXPECT_EQ(soubory(), (QStringList{"PLAT02.TXT", "PLAT03.TXT", "PLAT04.TXT"}));
    // 1 500, 22 740 and 310 crowns as hundredths, one item a file, the trailer's running
    // number one past it.
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("PLAT02.TXT"))),
              QByteArray("001;150000\r\n"
                         "01;\"19-2000145399\";150000;VS12345\r\n"
                         "    ;2\r\n"));
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("PLAT03.TXT"))),
              QByteArray("001;2274000\r\n"
                         "01;\"2000145399\";2274000;VS88\r\n"
                         "    ;2\r\n"));
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("PLAT04.TXT"))),
              QByteArray("001;31000\r\n"
                         "01;\"19-2000145399\";31000;VS\r\n"
                         "    ;2\r\n"));
    EXPECT_EQ(ulozene().soubor_next, 301);
}

// A medium with a filter of its own writes only the payments that the payment run gave to it
// (5002); without one it would take those that no medium's filter claimed (5001 and 5003).
TEST_F(CBoExportPMTest, AMediumWithAFilterWritesOnlyThePaymentsGivenToIt)
{
    rozlozeni();
    CDaoMediaStore store(DataCelek(m_data));
    m_stav->AddTransRef();
    CAoFiltrPMedia filtr;
    filtr.cislo_uctu = QStringLiteral("2000145399");
    filtr.DbInsert(store, m_medium);
    m_stav->CommitTrans();
    platba(5001, 1500, QStringLiteral("19-2000145399"), QStringLiteral("1234567"));
    platba(5002, 22740, QStringLiteral("2000145399"), QStringLiteral("88"), m_medium);
    platba(5003, 310, QStringLiteral("19-2000145399"), QString());
    m_platby.FinishPlatby(0, 0);
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> pm = zapisovac(QStringLiteral("1\n0\n0\n"), info);
    ASSERT_EQ(pm->ExportTxt(false, nullptr), 1) << pm->m_chyba.toStdString();
    EXPECT_EQ(readFile(pm->m_cesta), QByteArray("001;2274000\r\n"
                                                "01;\"2000145399\";2274000;VS88\r\n"
                                                "    ;2\r\n"));
}

TEST_F(CBoExportPMTest, NothingToPayWritesNoFileKeepsTheCounterAndSaysSo)
{
    rozlozeni();
    m_platby.FinishPlatby(0, 0);
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> pm = zapisovac(QString(), info);
    EXPECT_EQ(pm->ExportTxt(false, nullptr), 0);
    EXPECT_EQ(pm->m_chyba, QStringLiteral("Platební médium nebylo vytvořeno\nDatabáze neobsahuje "
                                          "žádná data pro vytvoření exportu."));
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(ulozene().soubor_next, 300);
}

TEST_F(CBoExportPMTest, AMediumAskingForTheSecretPartStopsWhenItIsNotGiven)
{
    rozlozeni();
    triPlatby();
    CAoPlatebniMedium m = ulozene();
    m.SetInfoMedium(6, 2);
    m_data.UpdatePlatebniMedium(m);
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> pm = zapisovac(QString(), info);
    COleDateTime predani;
    static_cast<CBoExportPM&>(*pm).SetTajnaCast([&predani](const COleDateTime& datum) {
        predani = datum;
        return std::optional<QString>();
    });
    EXPECT_EQ(pm->ExportTxt(false, nullptr), 0);
    // The medium is handed over on the report's second date (its hand-over day 100).
    EXPECT_EQ(predani, COleDateTime(2009, 3, 12, 0, 0, 0));
    EXPECT_TRUE(pm->m_chyba.endsWith(QStringLiteral("nebyla zadána tajná část média.")));
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(ulozene().soubor_next, 300);
}

TEST_F(CBoExportPMTest, TheTranscriptGetsTheColumnsAndEachFilesLines)
{
    rozlozeni();
    triPlatby();
    CBoExportTxtInfo info(16000, 3, 0);
    const std::unique_ptr<CBoExport> pm = zapisovac(QStringLiteral("1\n0\n2\n"), info);
    QStringList radky;
    int sirka = 0;
    ASSERT_EQ(static_cast<CBoExportPM&>(*pm).GetOpisRadky(radky, sirka), 1);
    // The header and trailer fields are 10 wide in the transcript.
    EXPECT_EQ(sirka, 10);
    const QString slozka = m_slozka.path();
    EXPECT_EQ(radky, (QStringList{
                         "2\nČ.\nÚčet\nČástka\nVS\n",
                         "2\n3\n20\n12\n0\n",
                         "2\n0\n0\n0\n0\n",
                         "0\n1\n" + slozka + "\nPLAT01.TXT\n",
                         "1\n\n002\n10\n",
                         "1\n\n2424000\n10\n",
                         "2\n01\n19-2000145399\n150000\n\n",
                         "2\n02\n2000145399\n2274000\n\n",
                         "3\n\n    \n10\n",
                         "3\n\n3\n10\n",
                         "0\n2\n" + slozka + "\nPLAT02.TXT\n",
                         "1\n\n001\n10\n",
                         "1\n\n31000\n10\n",
                         "2\n01\n19-2000145399\n31000\n\n",
                         "3\n\n    \n10\n",
                         "3\n\n2\n10\n",
                     }));
    // The transcript writes nothing and keeps the counter.
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(ulozene().soubor_next, 300);
}

namespace {

// The writer with its current field and order set from the test.
class PmPolozky : public CBoExportPM
{
public:
    using CBoExportPM::CBoExportPM;

    QString hodnota(qint32 kod, bool polozka, quint16 info = 0, quint16 sirka = 0,
                    quint8 format = 1)
    {
        const CAoVetnaPolozka pole(0, 0, 2, 1, kod, info, sirka, 0, format, QStringLiteral("K"),
                                   QString(), CAoVetnaPolozka::kPlatebniMedium);
        m_polozka = &pole;
        FormatPolozka(1, nullptr, polozka);
        m_polozka = nullptr;
        return m_hodnota;
    }
    CAoPlatbaRadek& platba() { return m_platba; }
};

} // namespace

TEST_F(CBoExportPMTest, EachFieldCodeGivesItsValue)
{
    CBoExportTxtInfo info(16000, 3, 0);
    CAoSestParam param;
    param.typ_lst = 2;
    param.subjekt_id = m_medium;
    param.obdobiOd = CAoObdobi(3, 2009);
    param.obdobiDo = CAoObdobi(3, 2009);
    // Paid out on 12 March, the report's data made on 10 March.
    param.vyuct_dat = COleDateTime(2009, 3, 12, 0, 0, 0);
    param.vytvor_dat = COleDateTime(2009, 3, 10, 0, 0, 0);
    PmPolozky pm(param, m_sestavy, info, m_slozka.path());
    CAoPlatbaRadek& p = pm.platba();
    p.c_var_symbol = QStringLiteral("1234");
    p.c_ucet = QStringLiteral("  2000145399 ");
    p.c_pred = QString();
    p.uplne_jmeno = QStringLiteral("Nováková Jana");
    p.rodne_cislo = QStringLiteral("755101/1234");
    p.splatnost = InitDatumNull();
    p.kod = 5001;

    struct Pripad
    {
        qint32 kod;
        bool polozka;
        quint16 info;
        quint16 sirka;
        quint8 format;
        const char* hodnota;
    };
    static const Pripad kPripady[] = {
        // An item's value in a header: empty, or blanks of its width when fixed.
        {29, false, 0, 0, 1, ""},
        {29, false, kPmPevna | pmVypln(1), 4, 1, "    "},
        {29, true, 0, 0, 1, "1234"},
        // Code 26 loses the account's blanks; code 97 keeps them, and without a prefix the
        // account stands alone, without "-".
        {26, true, 0, 0, 1, "2000145399"},
        {97, true, 0, 0, 1, "  2000145399 "},
        {59, true, 0, 0, 26, ""},
        {95, true, 0, 0, 1, "Nováková"},
        {96, true, 0, 0, 1, "Jana"},
        {48, true, 0, 0, 1, "7551011234"},
        {205, false, 0, 0, 1, "7551011234"},
        {202, false, 0, 0, 2, "5001"},
        // The medium's own values and the month of the report.
        {2, false, 0, 0, 1, "Banka"},
        {3, false, 0, 0, 1, "Firma s.r.o."},
        {8, false, 0, 0, 2, "300"},
        {10, false, kPmPevna | pmVypln(2), 5, 2, "00500"},
        {50, false, 0, 0, 26, "01.03.2009"},
        {200, false, 0, 0, 26, "31.03.2009"},
        // "Datum výplaty vyúčtování" and "Datum vytvoření sestavy".
        {104, false, 0, 0, 26, "12.03.2009"},
        {105, false, 0, 0, 26, "10.03.2009"},
        // Constants, unformatted.
        {1, false, 0, 0, 0, "K"},
        {153, false, 0, 0, 0, "\""},
        {154, false, 0, 0, 0, "'"},
        // Values of report kind 3 only, of kinds 2 and 3, and codes the layouts do not have.
        {211, true, 0, 0, 1, ""},
        {213, true, 0, 0, 1, ""},
        {4, true, 0, 0, 1, ""},
        {222, true, 0, 0, 1, ""},
    };
    for (const Pripad& c : kPripady) {
        SCOPED_TRACE(testing::Message() << "code " << c.kod);
        EXPECT_EQ(pm.hodnota(c.kod, c.polozka, c.info, c.sirka, c.format),
                  QString::fromUtf8(c.hodnota));
    }
}

// On a full disk the medium says that writing its file (PLAT01.TXT in the folder the clerk
// chose) failed as the disk is full, not the system's words with the path of the file being
// staged; the counter stays for the
// medium that was not made, and nothing is left in the folder.
TEST_F(CBoExportPMTest, AFullDiskIsNamedWithTheClerksFolder)
{
    rozlozeni();
    triPlatby();
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> pm = zapisovac(QStringLiteral("1\n0\n2\n"), info);
    ASSERT_NE(pm, nullptr);
    const auto disk = FullDisk(m_slozka.path());
    if (!disk)
        GTEST_SKIP() << "no memory file system can be mounted here";
    EXPECT_EQ(pm->ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(NamesTheFullDiskOfFile(pm->m_chyba, m_slozka.file(QStringLiteral("PLAT01.TXT"))));
    EXPECT_EQ(ulozene().soubor_next, 300);
    EXPECT_TRUE(soubory().isEmpty());
}
