#include "export/text/CBoExportPMCNB.h"

#include "PlatebniMediumTest.h"
#include "support/CiziSoubory.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

QByteArray cnbCp1250(const QString& text)
{
    QStringEncoder kodovani("windows-1250");
    return kodovani.encode(text);
}

// The firm's own account 19-2000145399 at bank 0800, and a clearing medium of client
// "Firma s.r.o." with the assigned code 123, branch 01 and bank 0800, whose files are
// "KB01d.KPC" and "KB01p.PRU"; the clerk types the secret part 4567 for 12 March 2009.
class CBoExportPMCNBTest : public PlatebniMediumTest
{
protected:
    void SetUp() override
    {
        PlatebniMediumTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(firmaSUctem(QStringLiteral("19-2000145399")));
        kpcMedium();
    }

    std::unique_ptr<CBoExport> cnb(CBoExportTxtInfo& info, const QString& rozdeleni = {},
                                   std::optional<QString> tajna = QStringLiteral("4567"))
    {
        std::unique_ptr<CBoExport> zapis = zapisovac(rozdeleni, info, 3, CBoExportDruh::PMCNB);
        auto& medium = static_cast<CBoExportPMCNB&>(*zapis);
        medium.m_hodiny = [] { return COleDateTime(2009, 3, 11, 0, 0, 0); };
        medium.SetTajnaCast([tajna](const COleDateTime&) { return tajna; });
        return zapis;
    }
};

} // namespace

TEST_F(CBoExportPMCNBTest, TheOrdersOfOnePayerAndDayAreOneGroupOfOneAccountingFile)
{
    triPlatby();
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> zapis = cnb(info);
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(zapis->m_cesta, m_slozka.file(QStringLiteral("KB01d.KPC")));
    // Header: hand-over day, client in 20, the firm's account (same bank), file numbers 1 to
    // 500, assigned code and secret part in six zero-padded places. Accounting file 300 of
    // branch 001 at bank 0800; the group of payer 2000145399 due 15.3.2009 with
    // 150 000 + 2 274 000 + 31 000 = 2 455 000 hundredths; an empty constant symbol as 0000
    // beside the bank code; an empty variable symbol as one blank.
    EXPECT_EQ(readFile(zapis->m_cesta), QByteArray("UHL1120309Firma s.r.o.        "
                                                   "2000145399001500000123004567\r\n"
                                                   "1 1501 300001 0800\r\n"
                                                   "2 2000145399 2455000 150309\r\n"
                                                   "19-2000145399 150000 1234567 08000000\r\n"
                                                   "2000145399 2274000 88 08000000\r\n"
                                                   "19-2000145399 31000   08000000\r\n"
                                                   "3 +\r\n"
                                                   "5 +\r\n"));
    // The cover sheet: a row for the accounting file with 3 items and 2 x 1 group + 3 items
    // + 2 = 7 messages, and the medium's total.
    const QString carky(80, QLatin1Char('-'));
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("KB01p.PRU"))),
              cnbCp1250(QStringLiteral("PRŮVODKA KE KOMPATIBILNÍMU MÉDIU\r\n \r\n"
                                       "Název datového souboru:       KB01d.KPC\r\n"
                                       "Datum kódu:                   12.03.2009\r\n"
                                       "Zkrácený název organizace:    Firma s.r.o.        \r\n"
                                       "Základní číslo účtu:          2000145399\r\n \r\n"
                                       "Účetní soubor       Počet položek       Počet zpráv"
                                       "          Částka v Kč\r\n") +
                        carky + QStringLiteral("\r\n300001              003") +
                        QString(17, QLatin1Char(' ')) + QStringLiteral("007") +
                        QString(18, QLatin1Char(' ')) + QStringLiteral("0000000000024550,00\r\n") +
                        carky + QStringLiteral("\r\nCelkem za kompatibilní médium") +
                        QString(32, QLatin1Char(' ')) +
                        QStringLiteral("0000000000024550,00 \r\n \r\n \r\n \r\n \r\n \r\n"
                                       "Dne:11.03.2009          Podpisy:") +
                        QString(20, QLatin1Char(' ')) + QStringLiteral("Razítko:\r\n")));
    EXPECT_EQ(soubory(), (QStringList{"KB01d.KPC", "KB01p.PRU"}));
    // The medium's counter is neither advanced nor saved.
    EXPECT_EQ(ulozene().soubor_next, 300);
}

// The medium's folder already holds the month's other files: the KPC layout replaces its own
// two files of the names it writes and leaves everything else, also an earlier run's numbered
// files and files of these names in a subfolder.
TEST_F(CBoExportPMCNBTest, TheMediumReplacesItsOwnFilesAndLeavesTheFoldersOthers)
{
    triPlatby();
    QFile stary(m_slozka.file(QStringLiteral("KB01d.KPC")));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("earlier run");
    stary.close();
    const CiziSoubory cizi(m_slozka.path(),
                           {QStringLiteral("vyplaty-2009-03.pdf"), QStringLiteral("ELDP.XML"),
                            QStringLiteral("KB02d.KPC"), QStringLiteral("KB01d.KPC.bak"),
                            QStringLiteral("unor/KB01d.KPC"), QStringLiteral("unor/KB01p.PRU")});
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> zapis = cnb(info);
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(cizi.Zmenene(), QStringList());
    EXPECT_TRUE(readFile(m_slozka.file(QStringLiteral("KB01d.KPC"))).startsWith("UHL1120309"));
    EXPECT_TRUE(readFile(m_slozka.file(QStringLiteral("KB01p.PRU")))
                    .startsWith(cnbCp1250(QStringLiteral("PRŮVODKA"))));
}

TEST_F(CBoExportPMCNBTest, TheTranscriptHasTheGroupItsItemsAndTheClosingCount)
{
    triPlatby();
    CBoExportTxtInfo info(16000, 3, 0);
    const std::unique_ptr<CBoExport> zapis = cnb(info);
    auto& medium = static_cast<CBoExportPMCNB&>(*zapis);
    ASSERT_EQ(medium.PrepareMedium(), 1);
    ASSERT_EQ(medium.GetSoubory().size(), 1u);
    QStringList opis;
    medium.GetSoubory().front().GetOpisLines(opis);
    EXPECT_EQ(opis, (QStringList{"SSSPPB=300001\n\nRMOO=1501",
                                 "HSK\n2000145399\nPŘÍJEMCE\n24550,00\n15.03.2009\n",
                                 "\n\n19-2000145399\n1500,00\n\n1234567\n0800\n",
                                 "\n\n2000145399\n22740,00\n\n88\n0800\n",
                                 "\n\n19-2000145399\n310,00\n\n\n0800\n", "KSK",
                                 "KSO\nPOLOŽEK= 0004\n\nČÁSTKA=24550,00\n"}));
    // The transcript writes nothing and keeps the counter.
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(ulozene().soubor_next, 300);
}

TEST_F(CBoExportPMCNBTest, SplitDataFilesAreNumberedAndTheAccountingFilesCountOn)
{
    triPlatby();
    CBoExportTxtInfo info = pmNastaveni();
    // At most two orders a data file.
    const std::unique_ptr<CBoExport> zapis = cnb(info, QStringLiteral("1\n0\n2\n"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(QDir(zapis->m_cesta), QDir(m_slozka.path()));
    EXPECT_EQ(soubory(), (QStringList{"KB01d.KPC", "KB01p.PRU", "KB02d.KPC", "KB02p.PRU"}));
    EXPECT_TRUE(readFile(m_slozka.file(QStringLiteral("KB01d.KPC"))).contains("1 1501 300001"));
    EXPECT_TRUE(readFile(m_slozka.file(QStringLiteral("KB02d.KPC"))).contains("1 1501 301001"));
    EXPECT_TRUE(
        readFile(m_slozka.file(QStringLiteral("KB02p.PRU")))
            .contains(cnbCp1250(QStringLiteral("Název datového souboru:       KB02d.KPC"))));
    EXPECT_EQ(ulozene().soubor_next, 300);
}

TEST_F(CBoExportPMCNBTest, WithoutTheSecretPartOrOrdersNoFileIsWritten)
{
    triPlatby();
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> zrusene = cnb(info, QString(), std::nullopt);
    EXPECT_EQ(zrusene->ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(zrusene->m_chyba.endsWith(QStringLiteral("nebyla zadána tajná část média.")));
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(ulozene().soubor_next, 300);

    // A secret part left empty in the dialog is no reason to stop: six zeros take its place.
    const std::unique_ptr<CBoExport> prazdna = cnb(info, QString(), QString());
    ASSERT_EQ(prazdna->ExportTxt(false, nullptr), 1) << prazdna->m_chyba.toStdString();
    EXPECT_TRUE(readFile(prazdna->m_cesta)
                    .startsWith("UHL1120309Firma s.r.o.        2000145399001500000123000000\r\n"));
}

// The hand-over day of the medium's form decides the date of the header and of the secret-part
// dialog. The report's pay-out day is Thursday 12 March 2009 and its data were made on Tuesday
// 10 March: "V den vyúčtování" gives the pay-out day, two working days after it Monday
// 16 March (over the weekend), one before it Wednesday 11 March, and "V den vytvoření" the
// day the data were made.
TEST_F(CBoExportPMCNBTest, TheHeaderCarriesTheHandOverDayTheMediumsModeGives)
{
    triPlatby();
    const struct
    {
        qint16 predani;
        const char* hlavicka;
        COleDateTime dialog;
    } pripady[] = {
        {0, "UHL1120309", COleDateTime(2009, 3, 12, 0, 0, 0)},
        {2, "UHL1160309", COleDateTime(2009, 3, 16, 0, 0, 0)},
        {-1, "UHL1110309", COleDateTime(2009, 3, 11, 0, 0, 0)},
        {100, "UHL1100309", COleDateTime(2009, 3, 10, 0, 0, 0)},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.predani);
        CAoPlatebniMedium m = ulozene();
        m.datum_predani = pripad.predani;
        m_data.UpdatePlatebniMedium(m);
        CBoExportTxtInfo info = pmNastaveni();
        std::unique_ptr<CBoExport> zapis = zapisovac(QString(), info, 3, CBoExportDruh::PMCNB);
        auto& medium = static_cast<CBoExportPMCNB&>(*zapis);
        medium.m_hodiny = [] { return COleDateTime(2009, 3, 11, 0, 0, 0); };
        COleDateTime ukazane;
        medium.SetTajnaCast([&ukazane](const COleDateTime& datum) {
            ukazane = datum;
            return std::optional<QString>(QStringLiteral("4567"));
        });
        ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
        EXPECT_EQ(ukazane, pripad.dialog);
        EXPECT_TRUE(readFile(zapis->m_cesta).startsWith(pripad.hlavicka))
            << readFile(zapis->m_cesta).left(10).toStdString();
    }
}

TEST(CBoCNBDatSouborTest, GroupsAndAccountingFilesKeepTheLayoutsLimits)
{
    const auto platba = [](const char* ucet) {
        CAoPlatbaRadek p;
        p.d_ucet = QString::fromLatin1(ucet);
        p.d_bankakod = QStringLiteral("0800");
        return p;
    };
    // 33 orders of one payer: groups of 32 and 1 in one accounting file.
    CBoCNBDatSoubor stejne(0, 32);
    for (int i = 0; i < 33; ++i)
        ASSERT_TRUE(stejne.AddPlatba(platba("1")));
    ASSERT_EQ(stejne.Soubory().size(), 1u);
    ASSERT_EQ(stejne.Soubory()[0].Skupiny().size(), 2u);
    EXPECT_EQ(stejne.Soubory()[0].Skupiny()[0].Platby().size(), 32u);
    EXPECT_EQ(stejne.Soubory()[0].Skupiny()[1].Platby().size(), 1u);

    // Alternating payers open a group each; the 98th group takes only its first order and
    // the 99th order opens a second accounting file.
    CBoCNBDatSoubor stridave(0, 32);
    for (int i = 0; i < 99; ++i)
        ASSERT_TRUE(stridave.AddPlatba(platba(i % 2 ? "1" : "2")));
    ASSERT_EQ(stridave.Soubory().size(), 2u);
    EXPECT_EQ(stridave.Soubory()[0].Skupiny().size(), 98u);
    EXPECT_EQ(stridave.Soubory()[1].Skupiny().size(), 1u);

    // An item limit of 100 fills a data file with 100 orders.
    CBoCNBDatSoubor omezeny(100, 32);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(omezeny.AddPlatba(platba("1")));
    EXPECT_FALSE(omezeny.AddPlatba(platba("1")));
}

TEST_F(CBoExportPMCNBTest, AMediumOfAnotherBankCarriesNoFirmAccount)
{
    triPlatby();
    CAoPlatebniMedium m = ulozene();
    m.ustav = QStringLiteral("0100");
    m_data.UpdatePlatebniMedium(m);
    CBoExportTxtInfo info(16000, 3, 0);
    const std::unique_ptr<CBoExport> zapis = cnb(info);
    auto& medium = static_cast<CBoExportPMCNB&>(*zapis);
    medium.PrepareMedium();
    // Ten zeros in the header and after the label of the cover sheet (and, as the transcript
    // asks for no secret part, six zeros in its place); the accounting file names the
    // medium's bank.
    const CBoCNBDatSoubor& dat = medium.GetSoubory().front();
    EXPECT_EQ(dat.GetDataLines().value(0),
              QStringLiteral("UHL1120309Firma s.r.o.        0000000000001500000123000000"));
    EXPECT_EQ(dat.GetDataLines().value(1), QStringLiteral("1 1501 300001 0100"));
    QStringList pruvodka;
    dat.GetPruvodkaLines(pruvodka);
    EXPECT_EQ(pruvodka.value(5), QStringLiteral("Základní číslo účtu:          0000000000"));
}
