/*
 * Tests the text export of collective payment orders by comparing files, messages and progress
 * steps with fixed expectations. The fixture opens a payment run, the helpers insert rows into it,
 * and each test closes it with FinishPlatby before an exporter built on m_sestavy writes the
 * orders. ExportTxt returns 1 on success and 0 on failure, with the message in m_chyba. Two tests
 * compare against the stored HPRIKAZY.TXT, so the rows of order 1 and the fixed m_dnes must agree
 * with it.
 */
#include "export/text/CBoExportHP.h"

#include "SestavyExportTest.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "support/FileBytes.h"
#include "support/TestData.h"
#include "support/ZaznamZruseni.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The export folder as the print folder, and a payment run begun.
class CBoExportHPTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        m_platby.BeginPlatby();
    }

    // A collecting transfer (way 100) from the payer account `dUcet`; `kod` orders the rows
    // of one order.
    void zapis(qint32 kod, const QString& dUcet, const QString& avizo, qint32 castka,
               qint32 poplatky, const QString& ucet, const QString& banka, const QString& vs,
               const QString& ks, const QString& ss, bool sDatem)
    {
        CAoPlatbaRadek p;
        p.kod = kod;
        p.zpusob = 100;
        p.uplne_jmeno = QStringLiteral("P%1").arg(kod);
        // The amount is in whole crowns but the fee in hundredths: 22740 with a fee of 50 counts
        // as 22 740,50.
        p.castka = castka;
        p.poplatky = poplatky;
        p.d_ucet = dUcet;
        // The account as entered carries the prefix that d_ucet lacks, and the form's head prints
        // this one. Any payer other than 2000145399 gets 2222222222/2010, so a third payer account
        // needs its own branch here.
        p.d_zadany_ucet = dUcet == QLatin1String("2000145399") ? QStringLiteral("19-2000145399")
                                                               : QStringLiteral("2222222222");
        p.d_bankakod =
            dUcet == QLatin1String("2000145399") ? QStringLiteral("0800") : QStringLiteral("2010");
        p.avizo = avizo;
        p.c_zadany_ucet = ucet;
        p.c_bankakod = banka;
        p.c_var_symbol = vs;
        p.c_konst_symbol = ks;
        p.c_spec_symbol = ss;
        // Without sDatem the field keeps the default of CAoPlatbaRadek; the due date below is set
        // either way.
        if (sDatem)
            p.datum = COleDateTime(2009, 3, 10, 0, 0, 0);
        p.splatnost = COleDateTime(2009, 3, 15, 0, 0, 0);
        m_platby.InsertPlatba(p);
    }

    // Order 1 (payer 19-2000145399/0800): symbols 0308, 0308, 0558 leave the head's empty;
    // 1 500 + 22 740 + 310 crowns and the 0,50 fee make 24 550,50.
    void zapisPrikaz1()
    {
        // These rows make the first form of the stored HPRIKAZY.TXT, so a changed value breaks
        // both the file test and the printer test.
        const QString sporitelna = QStringLiteral("Česká spořitelna, a.s.\nPraha 4");
        zapis(5001, QStringLiteral("2000145399"), sporitelna, 1500, 0, QStringLiteral("123456789"),
              QStringLiteral("0100"), QStringLiteral("1234"), QStringLiteral("0308"), QString(),
              true);
        zapis(5002, QStringLiteral("2000145399"), sporitelna, 22740, 50,
              QStringLiteral("35-987654321"), QStringLiteral("0300"), QStringLiteral("805512"),
              QStringLiteral("0308"), QStringLiteral("3"), true);
        zapis(5003, QStringLiteral("2000145399"), sporitelna, 310, 0, QStringLiteral("2000145399"),
              QStringLiteral("0800"), QString(), QStringLiteral("0558"), QString(), true);
    }
};

} // namespace

TEST_F(CBoExportHPTest, EachOrderIsOneFormWithItsHeadPayeesFillerAndFoot)
{
    zapisPrikaz1();
    // Order 2 (payer 2222222222/2010), a control print: an empty symbol and then 0308 twice
    // give 0308; the bank's name is cut to 48 characters; an account longer than its cell
    // becomes "#".
    const QString dlouha =
        QStringLiteral("Banka s velmi dlouhým názvem, která se do řádku nevejde celá\n");
    // The account has 20 characters, while its cell is 20 columns wide including the closing
    // blank, so it cannot fit.
    zapis(5001, QStringLiteral("2222222222"), dlouha, 100, 0,
          QStringLiteral("000019-2000145399/08"), QStringLiteral("0100"), QString(), QString(),
          QString(), false);
    // An empty symbol does not conflict with a filled one; only differing filled symbols, as in
    // order 1, leave the head's empty.
    zapis(5002, QStringLiteral("2222222222"), dlouha, 200, 0, QStringLiteral("7"),
          QStringLiteral("0100"), QString(), QStringLiteral("0308"), QString(), false);
    // The large amount brings the order to 100 + 200 + 1 234 567 = 1 234 867 crowns.
    zapis(5003, QStringLiteral("2222222222"), dlouha, 1234567, 0, QStringLiteral("8"),
          QStringLiteral("0100"), QString(), QStringLiteral("0308"), QString(), false);
    m_platby.FinishPlatby(10, 0);

    int dialogy = 0;
    // The callback counts its calls and accepts, as the incremented counter is above 0. With no
    // saved settings it is asked once.
    CBoExportTxtInfo info(10, 0, 1, {}, [&dialogy](CBoExportTxtInfo&) { return ++dialogy > 0; });
    // The factory's folder does not exist on purpose: the path checked below shows that this
    // export goes to the print folder of m_sestavy.
    CBoExportZapisovaceZakladni zapisovace(QStringLiteral("/nonexistent-export-folder"));
    CAoSestParam param;
    param.kod_data = 7;
    const std::unique_ptr<CBoExport> zapisovac =
        zapisovace.Vytvor(CBoExportDruh::HP, 10, param, m_sestavy, info);
    ASSERT_NE(zapisovac, nullptr);
    EXPECT_EQ(dialogy, 1);
    EXPECT_EQ(zapisovac->m_titul, QStringLiteral("Export hromadných příkazů do souboru"));
    EXPECT_EQ(zapisovac->m_uspech,
              QStringLiteral("Export hromadných příkazů byl vytvořen do souboru"));
    // The day is fixed before the export so that the output can match the stored file byte for
    // byte. The cast is unchecked and relies on the HP kind giving a CBoExportHP.
    static_cast<CBoExportHP&>(*zapisovac).m_dnes = COleDateTime(2009, 3, 9, 0, 0, 0);

    ASSERT_EQ(zapisovac->ExportTxt(false, nullptr), 1);
    EXPECT_EQ(zapisovac->m_cesta, m_slozka.file(QStringLiteral("HPRIKAZY.TXT")));
    const QByteArray vzor = readFile(testDataFolder() + QStringLiteral("/export/HPRIKAZY.TXT"));
    // Checks that the stored file still has one byte per accented letter. The literal is split
    // because the "e" after \xC8 is a hexadecimal digit and would be taken into the escape.
    ASSERT_TRUE(vzor.startsWith("BANCE   : \xC8"
                                "esk\xE1"));
    EXPECT_EQ(readFile(zapisovac->m_cesta), vzor);
    // The account that did not fit is kept for the overflow message.
    ASSERT_EQ(zapisovac->GetPreteceni().size(), 1u);
    EXPECT_TRUE(zapisovac->GetPreteceni().front().second.startsWith(
        QStringLiteral("000019-2000145399/08\n")));
}

// The window steps once per order; a Cancel pressed after the first order fails the export
// and leaves the earlier file of the orders as it was.
TEST_F(CBoExportHPTest, TheWindowStepsPerOrderAndItsCancelKeepsTheEarlierFile)
{
    zapisPrikaz1();
    // The code 5001 repeats one of order 1, but the other payer account puts the row into an order
    // of its own, hence the range 0 to 2.
    zapis(5001, QStringLiteral("2222222222"), QStringLiteral("Banka\n"), 100, 0,
          QStringLiteral("7"), QStringLiteral("0100"), QString(), QString(), QString(), false);
    m_platby.FinishPlatby(10, 0);
    const QString cesta = m_slozka.file(QStringLiteral("HPRIKAZY.TXT"));
    {
        // The block closes the file, so its bytes are on disk before the export starts.
        QFile drivejsi(cesta);
        ASSERT_TRUE(drivejsi.open(QIODevice::WriteOnly));
        drivejsi.write("earlier orders\r\n");
    }
    CBoExportTxtInfo info(10, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
    QStringList zaznam;
    {
        CBoExportHP zapisovac(CAoSestParam(), m_sestavy, info);
        EXPECT_TRUE(zapisovac.IsZrusitelny());
        // The second argument is the number of steps after which Cancel is pressed; 0 further down
        // means never.
        ZaznamZruseni zruseni(zaznam, 1);
        EXPECT_EQ(zapisovac.ExportTxt(false, &zruseni), 0);
        EXPECT_TRUE(zapisovac.m_chyba.endsWith(
            QStringLiteral("\nExport byl zrušen; dříve zapsaný soubor zůstal beze změny.")))
            << zapisovac.m_chyba.toStdString();
    }
    EXPECT_EQ(zaznam, (QStringList{QStringLiteral("range 0 2"), QStringLiteral("step"),
                                   QStringLiteral("cancel")}));
    EXPECT_EQ(readFile(cesta), QByteArray("earlier orders\r\n"));
    // Hidden entries are listed too, so a temporary file left by the cancelled export would show
    // up.
    EXPECT_EQ(
        QDir(m_slozka.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("HPRIKAZY.TXT")});

    // Not cancelled: both orders stepped and written.
    zaznam.clear();
    CBoExportHP zapisovac(CAoSestParam(), m_sestavy, info);
    ZaznamZruseni bezZruseni(zaznam, 0);
    ASSERT_EQ(zapisovac.ExportTxt(false, &bezZruseni), 1);
    EXPECT_EQ(zaznam, (QStringList{QStringLiteral("range 0 2"), QStringLiteral("step"),
                                   QStringLiteral("step")}));
    // m_dnes is not fixed in this test, so only the start of the file is compared.
    EXPECT_TRUE(readFile(cesta).startsWith("BANCE"));
}

TEST_F(CBoExportHPTest, WithoutOrdersTheFileIsWrittenEmpty)
{
    // A cash payment belongs to no collective order.
    CAoPlatbaRadek hotove;
    hotove.kod = 5001;
    hotove.zpusob = 1;
    hotove.castka = 500;
    hotove.uplne_jmeno = QStringLiteral("Hotově");
    m_platby.InsertPlatba(hotove);
    m_platby.FinishPlatby(10, 0);

    CBoExportTxtInfo info(10, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
    CBoExportHP zapisovac(CAoSestParam(), m_sestavy, info);
    ASSERT_EQ(zapisovac.ExportTxt(false, nullptr), 1);
    // Existence is asserted on its own, so the empty result below need not tell an empty file from
    // a missing one.
    ASSERT_TRUE(QFile::exists(zapisovac.m_cesta));
    EXPECT_EQ(readFile(zapisovac.m_cesta), QByteArray());
}

TEST_F(CBoExportHPTest, TheSavedPrinterTargetGetsTheFormWithoutADialog)
{
    zapisPrikaz1();
    m_platby.FinishPlatby(10, 0);
    // The port is a device; a file stands for it here.
    const QString port = m_slozka.file(QStringLiteral("lp0"));
    QFile zarizeni(port);
    ASSERT_TRUE(zarizeni.open(QIODevice::WriteOnly));
    zarizeni.close();
    int dialogy = 0;
    // The saved settings text replaces the question, so the counter must stay at 0.
    CBoExportTxtInfo info(10, 0, 2, QStringLiteral("10 2 0 0 "),
                          [&dialogy](CBoExportTxtInfo&) { return ++dialogy > 0; });
    // Redirects LPT1 to the file before the export; m_cesta still reports the port's name.
    info.SetPortDevice(CBoExportTxtInfo::kLpt1, port);
    CBoExportHP zapisovac(CAoSestParam(), m_sestavy, info);
    EXPECT_EQ(dialogy, 0);
    EXPECT_EQ(zapisovac.m_titul, QStringLiteral("Export hromadných příkazů na tiskárnu"));
    EXPECT_EQ(zapisovac.m_uspech,
              QStringLiteral("Export hromadných příkazů byl proveden na tiskárnu"));
    zapisovac.m_dnes = COleDateTime(2009, 3, 9, 0, 0, 0);
    ASSERT_EQ(zapisovac.ExportTxt(false, nullptr), 1);
    EXPECT_EQ(zapisovac.m_cesta, QStringLiteral("LPT1"));

    // The first form of the two-order file (its 32 lines), after the dot-matrix printer's
    // ESC @, ESC 2, ESC P; the last line end gives way to the form feed.
    const QList<QByteArray> radky =
        readFile(testDataFolder() + QStringLiteral("/export/HPRIKAZY.TXT")).split('\n');
    // Guards the indexes 0 to 31 used below and shows that the stored file goes on after the first
    // form.
    ASSERT_GT(radky.size(), 32);
    // The characters after ESC are written as escapes too, since "\x1B2" would be read as one
    // overlong escape.
    QByteArray vzor("\x1B\x40\x1B\x32\x1B\x50");
    for (int i = 0; i < 32; ++i)
        vzor += radky[i] + '\n';
    // Splitting at the line feed left the carriage return on each line, so the last line ends in
    // two bytes, both removed here.
    vzor.chop(2);
    vzor += "\f\r";
    EXPECT_EQ(readFile(port), vzor);
    EXPECT_FALSE(QFile::exists(m_slozka.file(QStringLiteral("HPRIKAZY.TXT"))));
}

TEST_F(CBoExportHPTest, AnOrderOfTwelveKeepsAllItsPayeesWithoutFiller)
{
    // Twelve rows of one key in a single order (at most 12 items an order).
    for (int i = 1; i <= 12; ++i)
        zapis(5000 + i, QStringLiteral("2000145399"), QStringLiteral("Banka\nPobočka"), 100, 0,
              QString::number(i), QStringLiteral("0100"), QString(), QString(), QString(), true);
    // The first argument is the most items an order may hold; the 10 used in the other tests would
    // be too few for these twelve rows.
    m_platby.FinishPlatby(12, 0);
    CBoExportTxtInfo info(10, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
    CBoExportHP zapisovac(CAoSestParam(), m_sestavy, info);
    ASSERT_EQ(zapisovac.ExportTxt(false, nullptr), 1);
    const QList<QByteArray> radky = readFile(zapisovac.m_cesta).split('\n');
    // 14 head lines, 12 payees, no filler, 8 foot lines, nothing after the last line end.
    ASSERT_EQ(radky.size(), 14 + 12 + 8 + 1);
    // Head lines take indexes 0 to 13, so the payees run from 14 to 25 and the foot starts at 26.
    EXPECT_EQ(radky[14], QByteArray("|                  1 | 0100 |          100,00 |"
                                    "            |            |            |\r"));
    EXPECT_EQ(radky[25].left(21), QByteArray("|                 12 "));
    // The rule is as wide as a payee row: 47 characters up to the amount's border and three cells
    // of 13 make 86.
    EXPECT_EQ(radky[26], QByteArray(86, '-') + '\r');
    // The head carries the order's total, 12 x 100 crowns, beside the payer account as entered.
    EXPECT_EQ(radky[8].left(47), QByteArray("|      19-2000145399 | 0800 |        1 200,00 |"));
}

TEST_F(CBoExportHPTest, APrintFolderThatCannotBeMadeFailsTheExport)
{
    zapisPrikaz1();
    m_platby.FinishPlatby(10, 0);
    // A file stands where the print folder would be made.
    QFile prekazka(m_slozka.file(QStringLiteral("soubor")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    // A folder cannot be made below a regular file, whatever the user's permissions are, so the
    // failure does not depend on who runs the test.
    m_sestavy.SetSlozkaTisku(m_slozka.file(QStringLiteral("soubor/tisk")));
    CBoExportTxtInfo info(10, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
    CBoExportHP zapisovac(CAoSestParam(), m_sestavy, info);
    EXPECT_EQ(zapisovac.ExportTxt(false, nullptr), 0);
    // Only the first line is fixed here; the cause that follows is left open.
    EXPECT_TRUE(zapisovac.m_chyba.startsWith(
        QStringLiteral("Export hromadných příkazů k úhradě nebyl proveden.\n")))
        << zapisovac.m_chyba.toStdString();
}
