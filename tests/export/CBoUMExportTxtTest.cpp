// The accounting medium file from the batch the accounting source wrote for a month the program
// computed, read back byte for byte.
//
// The month (UcetnictviFixture, by the rules of 2010) in crowns: Novák 20 000, Svoboda 30 000;
// employee social 6.5 %: 1 300 + 1 950 = 3 250; employee health 4.5 %: 900 + 1 350 = 2 250;
// tax advance 15 % of the super-gross wage less the relief 2 070 each: 1 950 + 3 960 = 5 910;
// paid out 50 000 - 3 250 - 2 250 - 5 910 = 38 590; employer social 25 %: 12 500; employer
// health 9 %: 4 500. By turnover each pair of accounts is one posting, numbered in key order:
//   1 331/100 to 221 38 590, 2 331/100 to 336 3 250, 3 331/100 to 336 2 250,
//   4 331/100 to 342 5 910, 5 521/100 to 331 50 000, 6 524/100 to 336 12 500,
//   7 524/100 to 336 4 500; all due on the settlement's pay-out, 12 April 2010.

#include "export/text/CBoUMExportTxt.h"

#include "../reports/ExportZaznam.h"
#include "UcetniMediumTest.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CZulpasExport.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class CBoUMExportTxtTest : public UcetniMediumTest
{
protected:
    // By movement with only the wages on accounts: 50 000 on 521 under the debit key "MD",
    // 50 000 on 331 under the credit key "DAL". The postings only, a tab between fields: the
    // record number, the key, the debit and the credit amount, the debit and the credit sign
    // text, the amount signed by the side, the division of a cost centre.
    quint16 mzdyPohybove()
    {
        jenMzdy();
        const quint16 kod = souborovyMedium(1, 4);
        pole(2, 1, 67, 0, 0, 2);
        pole(2, 2, 71, 0, 0, 1);
        pole(2, 3, 100, 0, 0, 4);
        pole(2, 4, 101, 0, 0, 4);
        pole(2, 5, 102, 0, 0, 1);
        pole(2, 6, 103, 0, 0, 1);
        pole(2, 7, 152, 0, 0, 2);
        pole(2, 8, 91, kUmKonec, 0, 1);
        dvaZamestnanci();
        spustitUcetni(kod);
        return kod;
    }
};

TEST_F(CBoUMExportTxtTest, TheMonthsPostingsAreTheLayoutsRecordsInDocumentOrder)
{
    const quint16 kod = souborovyMedium(2, 2);
    rozlozeniObratu();
    dvaZamestnanci();
    spustitUcetni(kod);

    CBoExportTxtInfo info = nastaveni();
    const std::unique_ptr<CBoUMExportTxt> um = zapisovac(kod, info);
    EXPECT_EQ(um->m_titul, QStringLiteral("Export účetního média do souboru"));
    ASSERT_EQ(um->ExportTxt(false, nullptr), 1) << um->m_chyba.toStdString();
    EXPECT_EQ(um->m_cesta, m_slozka.file(QStringLiteral("UC201003.TXT")));
    EXPECT_EQ(um->m_uspech, QStringLiteral("Účetní médium bylo vytvořeno do souboru:"));

    // The header is record 1, the postings 2 to 8; the joined debit parts share one pair of
    // quotes; the unknown code is two blanks; every record ends with CR LF.
    const QByteArray ocekavany = "\"MZDY\";001;31.03.2010\r\n"
                                 "002;1;\"331100\";221  ;38590,00;12.04.2010;  ;\"+\"\r\n"
                                 "003;2;\"331100\";336  ;3250,00;12.04.2010;  ;\"+\"\r\n"
                                 "004;3;\"331100\";336  ;2250,00;12.04.2010;  ;\"+\"\r\n"
                                 "005;4;\"331100\";342  ;5910,00;12.04.2010;  ;\"+\"\r\n"
                                 "006;5;\"521100\";331  ;50000,00;12.04.2010;  ;\"+\"\r\n"
                                 "007;6;\"524100\";336  ;12500,00;12.04.2010;  ;\"+\"\r\n"
                                 "008;7;\"524100\";336  ;4500,00;12.04.2010;  ;\"+\"\r\n";
    EXPECT_EQ(obsah(QStringLiteral("UC201003.TXT")), ocekavany);
    EXPECT_EQ(QDir(m_slozka.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("UC201003.TXT")});
}

TEST_F(CBoUMExportTxtTest, TheTranscriptHasTheRawValuesOfTheFieldsThatHaveAWidth)
{
    const quint16 kod = souborovyMedium(2, 2);
    rozlozeniObratu();
    dvaZamestnanci();
    spustitUcetni(kod);

    CBoExportTxtInfo info(17000, 1, 0);
    const std::unique_ptr<CBoUMExportTxt> um = zapisovac(kod, info);
    QStringList radky;
    int sirka = 0;
    ASSERT_EQ(um->BuildOpis(radky, sirka), 1);
    EXPECT_EQ(sirka, 12);
    // Values unpadded and unquoted; the record number counts on from the header's 1.
    const QStringList ocekavane{QStringLiteral("1\nDruh\nMZDY\n10\n"),
                                QStringLiteral("1\nObdobí\n31.03.2010\n12\n"),
                                QStringLiteral("2\nVěta\nDoklad\nMD\nDal\nČástka\n"),
                                QStringLiteral("2\n4\n6\n8\n8\n16\n"),
                                QStringLiteral("2\n1\n1\n2\n2\n3\n"),
                                QStringLiteral("2\n2\n1\n331\n221\n38590,00\n"),
                                QStringLiteral("2\n3\n2\n331\n336\n3250,00\n"),
                                QStringLiteral("2\n4\n3\n331\n336\n2250,00\n"),
                                QStringLiteral("2\n5\n4\n331\n342\n5910,00\n"),
                                QStringLiteral("2\n6\n5\n521\n331\n50000,00\n"),
                                QStringLiteral("2\n7\n6\n524\n336\n12500,00\n"),
                                QStringLiteral("2\n8\n7\n524\n336\n4500,00\n")};
    EXPECT_EQ(radky, ocekavane);
    // The transcript writes nothing.
    EXPECT_TRUE(QDir(m_slozka.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CBoUMExportTxtTest, DebitAndCreditCodesFollowThePostingKey)
{
    // Without a header the postings are records 1 and 2.
    const quint16 kod = mzdyPohybove();

    CBoExportTxtInfo info = nastaveni();
    const std::unique_ptr<CBoUMExportTxt> um = zapisovac(kod, info);
    ASSERT_EQ(um->ExportTxt(false, nullptr), 1) << um->m_chyba.toStdString();
    // The amount of the other side is a formatted zero, its sign text empty; code 152 negates
    // the credit; without a cost centre code 91 is empty.
    EXPECT_EQ(obsah(QStringLiteral("UC201003.TXT")),
              QByteArray("1\tMD\t50000.00\t0.00\t+\t\t5000000\t\r\n"
                         "2\tDAL\t0.00\t50000.00\t\t+\t-5000000\t\r\n"));
}

// The amount codes offer the formats of whole crowns: each writes the posting of 50 000 Kč
// (5 000 000 hundredths held) as its name says, and the formats of hundredths and the plain
// numbers get the hundredths as they are held. Code 152 is the amount negated on the credit.
TEST_F(CBoUMExportTxtTest, EachAmountFormatWritesTheAmountAsItsNameSays)
{
    jenMzdy();
    const quint16 kod = souborovyMedium(1, 4);
    struct Pripad
    {
        qint32 kod;
        quint8 format;
        const char* md;  // the debit posting 50 000
        const char* dal; // the credit posting 50 000
    };
    const Pripad pripady[] = {
        {78, 9, "50 000", "50 000"},        // "Částka v Kč": crowns, a blank between thousands
        {78, 35, "50 000", "50 000"},       // the same without a sign
        {78, 2, "5000000", "5000000"},      // "Číslo": the number held
        {78, 33, "5000000", "5000000"},     // the same without a sign
        {78, 29, "5000000", "5000000"},     // "Číslo 100x": 50 000 x 100
        {78, 34, "5000000", "5000000"},     // the same without a sign
        {78, 56, "50000.00", "50000.00"},   // crowns with two decimals after a point
        {78, 57, "50000,00", "50000,00"},   // after a comma
        {78, 10, "50 000,00", "50 000,00"}, // "Částka v haléřích": crowns and hellers
        {78, 32, "50 000", "50 000"},       // "Částka v celých Kč" of hundredths
        {152, 9, "50 000", "-50 000"},      // signed by the side, in crowns
        {152, 35, "50 000", "50 000"},      // its magnitude
        {152, 29, "5000000", "-5000000"},   // x 100
        {100, 9, "50 000", "0"},            // the debit amount, zero on the credit
        {101, 9, "0", "50 000"},            // the credit amount
    };
    const std::size_t pocet = std::size(pripady);
    for (std::size_t i = 0; i < pocet; ++i)
        pole(2, quint8(i + 1), pripady[i].kod, i + 1 == pocet ? kUmKonec : 0, 0, pripady[i].format);
    dvaZamestnanci();
    spustitUcetni(kod);

    CBoExportTxtInfo info = nastaveni();
    const std::unique_ptr<CBoUMExportTxt> um = zapisovac(kod, info);
    ASSERT_EQ(um->ExportTxt(false, nullptr), 1) << um->m_chyba.toStdString();
    QString md;
    QString dal;
    for (std::size_t i = 0; i < pocet; ++i) {
        const QLatin1String konec(i + 1 == pocet ? "\r\n" : "\t");
        md += QLatin1String(pripady[i].md) + konec;
        dal += QLatin1String(pripady[i].dal) + konec;
    }
    EXPECT_EQ(QString::fromLatin1(obsah(QStringLiteral("UC201003.TXT"))), md + dal);
}

TEST_F(CBoUMExportTxtTest, TheSavedPrinterTargetGetsTheBytesOnItsPort)
{
    const quint16 kod = mzdyPohybove();
    // The port is a device; a file stands for it here. The saved target: LPT1, a dot-matrix
    // printer of 80 characters, no dialog.
    const QString port = m_slozka.file(QStringLiteral("lp0"));
    QFile zarizeni(port);
    ASSERT_TRUE(zarizeni.open(QIODevice::WriteOnly));
    zarizeni.close();
    int dialogy = 0;
    CBoExportTxtInfo info(kod, 1, 2, QString::number(kod) + QStringLiteral(" 2 0 0 "),
                          [&dialogy](CBoExportTxtInfo&) { return ++dialogy > 0; });
    info.SetPortDevice(CBoExportTxtInfo::kLpt1, port);
    const std::unique_ptr<CBoUMExportTxt> um = zapisovac(kod, info);
    EXPECT_EQ(dialogy, 0);
    EXPECT_EQ(um->m_titul, QStringLiteral("Export účetního média na tiskárnu"));
    EXPECT_EQ(um->m_uspech, QStringLiteral("Export účetního média byl proveden na tiskárnu:"));
    ASSERT_EQ(um->ExportTxt(false, nullptr), 1) << um->m_chyba.toStdString();
    EXPECT_EQ(um->m_cesta, QStringLiteral("LPT1"));
    // ESC @, ESC 2, ESC P first; CR LF between records; the page ends with a form feed in
    // place of the last line end.
    QFile f(port);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x1B\x40\x1B\x32\x1B\x50"
                                      "1\tMD\t50000.00\t0.00\t+\t\t5000000\t\r\n"
                                      "2\tDAL\t0.00\t50000.00\t\t+\t-5000000\t\f\r"));
    EXPECT_FALSE(QFile::exists(m_slozka.file(QStringLiteral("UC201003.TXT"))));
}

TEST_F(CBoUMExportTxtTest, WithoutPostingsNoFileIsWrittenAndTheClerkIsToldWhy)
{
    const quint16 kod = souborovyMedium(2, 2);
    rozlozeniObratu();
    CBoExportTxtInfo info = nastaveni();
    const std::unique_ptr<CBoUMExportTxt> um = zapisovac(kod, info);
    EXPECT_EQ(um->ExportTxt(false, nullptr), 0);
    EXPECT_EQ(um->m_chyba, QStringLiteral("Účetní médium nebylo vytvořeno\nDatabáze neobsahuje "
                                          "žádná data pro vytvoření účetního média."));
    EXPECT_TRUE(QDir(m_slozka.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QStringList radky;
    int sirka = 0;
    EXPECT_EQ(um->BuildOpis(radky, sirka), 0);
    EXPECT_TRUE(radky.isEmpty());
}

} // namespace

namespace {

class CBoUMExportTxtRidic : public UcetniMediumTest
{
};

TEST_F(CBoUMExportTxtRidic, TheTextExportOfTheMediumsReportWritesItsFile)
{
    // The report list's text export of the medium's entry: the driver chooses the accounting
    // medium writer by the list type and tells the clerk where the file is.
    const quint16 kod = souborovyMedium(2, 2);
    rozlozeniObratu();
    dvaZamestnanci();
    spustitUcetni(kod);
    CAoSestParam param = parametry();
    CAoSestParamMap definice;
    definice[kod] = param;
    dukaz::ExportOkno okno;
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    CZulpasExport(definice, okno, zapisovace)
        .Run(kod, false, param, m_sestavy, true, true, true, 1);
    // March 2010 is not closed yet: the clerk is warned first.
    EXPECT_EQ(okno.zpravy,
              (QStringList{QStringLiteral("Export bude vytvořen za neuzavřené období"),
                           QStringLiteral("Účetní médium bylo vytvořeno do souboru:")}));
    ASSERT_EQ(okno.soubory, QStringList{m_slozka.file(QStringLiteral("UC201003.TXT"))});
    // Header and seven postings.
    EXPECT_EQ(obsah(QStringLiteral("UC201003.TXT")).count("\r\n"), 8);
    EXPECT_TRUE(obsah(QStringLiteral("UC201003.TXT"))
                    .startsWith("\"MZDY\";001;31.03.2010\r\n002;1;\"331100\";221  ;38590,00;"));
}

} // namespace
