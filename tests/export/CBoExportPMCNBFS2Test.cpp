#include "export/text/CBoExportPMCNBFS2.h"

#include "PlatebniMediumTest.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

namespace {

// The medium of client "AB" (its first file-name text "AB__", so its file is "AB__PLAT01.TXT"),
// file stem "PLAT01", in CZK,
// handed over on 12 March 2009 (the report's second date).
class CBoExportPMCNBFS2Test : public PlatebniMediumTest
{
protected:
    void SetUp() override
    {
        PlatebniMediumTest::SetUp();
        CAoPlatebniMedium m = ulozene();
        m.soub_txt1 = QStringLiteral("AB__");
        m.mena = QStringLiteral("CZK");
        m.SetInfoMedium(7, 0);
        m_data.UpdatePlatebniMedium(m);
    }

    void citac(qint16 dalsi, qint16 posledni)
    {
        CAoPlatebniMedium m = ulozene();
        m.soubor_next = dalsi;
        m.soubor_stop = posledni;
        m_data.UpdatePlatebniMedium(m);
    }

    std::unique_ptr<CBoExport> fs2(CBoExportTxtInfo& info)
    {
        return zapisovac(QString(), info, 3, CBoExportDruh::PMCNBFS2);
    }
};

} // namespace

TEST_F(CBoExportPMCNBFS2Test, TheOrdersGoIntoANumberedBlockBetweenHeaderAndClosingRecord)
{
    triPlatby();
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> zapisovac = fs2(info);
    ASSERT_EQ(zapisovac->ExportTxt(false, nullptr), 1) << zapisovac->m_chyba.toStdString();
    EXPECT_EQ(zapisovac->m_cesta, m_slozka.file(QStringLiteral("AB__PLAT01.TXT")));
    // Client "AB" right-aligned in four places, the hand-over day DDMMYY, the stem's digits;
    // per order payer, payee, bank code in four places, hundredths, currency, due day, the
    // symbols (an empty constant symbol as 0000); the block's count and hundredths:
    // 150 000 + 2 274 000 + 31 000 = 2 455 000.
    EXPECT_EQ(readFile(zapisovac->m_cesta),
              QByteArray("FS2~  AB~120309~01\r\n"
                         "HSO~300~U~B\r\n"
                         "POL~2000145399~19-2000145399~0800~150000~CZK~150309~1234567~0000~~~\r\n"
                         "POL~2000145399~2000145399~0800~2274000~CZK~150309~88~0000~~~\r\n"
                         "POL~2000145399~19-2000145399~0800~31000~CZK~150309~~0000~~~\r\n"
                         "KSO~3~2455000\r\n"
                         "KON~1\r\n"));
    // The medium's counter is neither advanced nor saved: the transcript made afterwards shows
    // the file's block number.
    EXPECT_EQ(ulozene().soubor_next, 300);

    QStringList opis;
    CBoExportTxtInfo opisInfo(16000, 3, 0);
    const std::unique_ptr<CBoExport> prepis = fs2(opisInfo);
    auto& medium = static_cast<CBoExportPMCNBFS2&>(*prepis);
    ASSERT_EQ(medium.PrepareMedium(true), 1);
    ASSERT_EQ(medium.GetOpisLines(opis), 1);
    ASSERT_EQ(opis.size(), 5);
    EXPECT_EQ(opis[0], QStringLiteral("HSO SSS=300"));
    EXPECT_EQ(opis[1],
              QStringLiteral("POL\n001\n2000145399\n19-2000145399/0800\n1500,00\n15.03.09\n"
                             "1234567\n0000\n"));
    EXPECT_EQ(opis[4], QStringLiteral("KSO\nPOLOŽEK= 0003\n\nČÁSTKA=24550,00\n"));
}

TEST_F(CBoExportPMCNBFS2Test, FeesPaidWithTheAmountCountInItsHundredths)
{
    // 3 crowns by way 100 with 50 hundredths: 350 and 3,50.
    CAoPlatbaRadek p;
    p.kod = 5001;
    p.zpusob = 100;
    p.castka = 3;
    p.poplatky = 50;
    p.uplne_jmeno = QStringLiteral("P");
    p.c_zadany_ucet = QStringLiteral("2000145399");
    p.c_ucet = QStringLiteral("2000145399");
    p.c_bankakod = QStringLiteral("800");
    p.c_var_symbol = QStringLiteral("1234567890");
    p.d_zadany_ucet = QStringLiteral("2000145399");
    p.d_ucet = QStringLiteral("2000145399");
    p.d_bankakod = QStringLiteral("0800");
    m_platby.InsertPlatba(p);
    m_platby.FinishPlatby(0, 0);
    CBoExportTxtInfo info(16000, 3, 0);
    const std::unique_ptr<CBoExport> zapisovac = fs2(info);
    auto& medium = static_cast<CBoExportPMCNBFS2&>(*zapisovac);
    medium.PrepareMedium(true);
    // The bank code 800 as 0800.
    EXPECT_EQ(medium.GetDataLines().value(2),
              QStringLiteral("POL~2000145399~2000145399~0800~350~CZK~~1234567890~0000~~~"));
    QStringList opis;
    medium.GetOpisLines(opis);
    EXPECT_TRUE(opis.value(1).contains(QStringLiteral("\n3,50\n")));
}

TEST_F(CBoExportPMCNBFS2Test, ACounterPastItsLastNumberStartsAgainAtTheFirst)
{
    triPlatby();
    // At the last number the block takes it.
    citac(500, 500);
    CBoExportTxtInfo info = pmNastaveni();
    ASSERT_EQ(fs2(info)->ExportTxt(false, nullptr), 1);
    EXPECT_TRUE(readFile(m_slozka.file(QStringLiteral("AB__PLAT01.TXT"))).contains("HSO~500~U~B"));
    EXPECT_EQ(ulozene().soubor_next, 500);
    // Past it, the block is not left out: it takes the first number.
    citac(501, 500);
    CBoExportTxtInfo znovu = pmNastaveni();
    ASSERT_EQ(fs2(znovu)->ExportTxt(false, nullptr), 1);
    EXPECT_TRUE(readFile(m_slozka.file(QStringLiteral("AB__PLAT01.TXT"))).contains("HSO~001~U~B"));
    EXPECT_EQ(ulozene().soubor_next, 501);
}

// A medium without payment orders is the header record and the closing record of no blocks.
TEST_F(CBoExportPMCNBFS2Test, NothingToPayWritesTheHeaderAndAClosingRecordOfNoBlocks)
{
    m_platby.FinishPlatby(0, 0);
    CBoExportTxtInfo info = pmNastaveni();
    const std::unique_ptr<CBoExport> zapisovac = fs2(info);
    ASSERT_EQ(zapisovac->ExportTxt(false, nullptr), 1) << zapisovac->m_chyba.toStdString();
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("AB__PLAT01.TXT"))),
              QByteArray("FS2~  AB~120309~01\r\nKON~0\r\n"));
    EXPECT_EQ(ulozene().soubor_next, 300);
}

TEST(CBoCNBFS2DatSouborTest, Blocks798OrdersEach)
{
    CBoCNBFS2DatSoubor polozky;
    for (int i = 0; i < 799; ++i)
        polozky.AddPlatba(CAoPlatbaRadek());
    ASSERT_EQ(polozky.Soubory().size(), 2u);
    EXPECT_EQ(polozky.Soubory()[0].Platby().size(), 798u);
    EXPECT_EQ(polozky.Soubory()[1].Platby().size(), 1u);
}
