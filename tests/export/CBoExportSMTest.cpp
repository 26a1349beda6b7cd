// The collecting-medium writer: its file byte for byte from payments written through the
// payment store, the file counter and checksum it stores, the sequence-number question, the
// postal cover sheet and the field codes.

#include "export/text/CBoExportSM.h"

#include "SberneMediumTest.h"
#include "platform/CodePage.h"
#include "support/SmallDisk.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kSmKonec = 0x001;
constexpr quint16 kSmPevna = 0x002;
constexpr quint16 kSmUvozovky = 0x100;
constexpr quint16 smVypln(int druh)
{
    return quint16(kSmPevna | (druh << 4));
}

class CBoExportSMTest : public SberneMediumTest
{
protected:
    // Header: a constant, the client number in six zeros, the file number in three, the
    // medium's total in hundredths in eight blanks, the hand-over date "%m%d" and a line end;
    // the collecting account's variable symbol after "VS=" and a line end. Items: the record
    // number, the payee account in quotes after "U:", the amount in hundredths, the birth
    // number cut to ten, the payee's name in ten blanks on the right and a line end. Footer:
    // the row count and the fee account's bank code (zeros on the left) and a line end.
    void rozlozeni()
    {
        pole(1, 1, 1, 0, 0, 1, QStringLiteral("HDR"));
        pole(1, 2, 4, smVypln(2), 6, 1);
        pole(1, 3, 8, smVypln(2), 3, 2);
        pole(1, 4, 60, smVypln(1), 8, 2);
        pole(1, 5, 201, kSmKonec, 0, 20);
        pole(1, 6, 56, kSmKonec, 0, 1, QStringLiteral("VS="));
        pole(2, 1, 51, smVypln(2), 3, 2);
        pole(2, 2, 97, kSmUvozovky, 0, 1, QStringLiteral("U:"));
        pole(2, 3, 14, smVypln(1), 8, 2);
        pole(2, 4, 48, 0, 10, 1);
        pole(2, 5, 19, smVypln(3) | kSmKonec, 10, 1);
        pole(3, 1, 11, 0, 0, 2);
        pole(3, 2, 130, smVypln(2) | kSmKonec, 4, 2);
    }

    std::unique_ptr<CBoExportSM> zapisovac(CBoExportTxtInfo& info)
    {
        return std::make_unique<CBoExportSM>(parametry(), m_sestavy, info);
    }
    // The writer of medium 3 of its layout with two payments.
    std::unique_ptr<CBoExportSM> trojkaSDvemaPlatbami(CBoExportTxtInfo& info)
    {
        medium(3);
        rozlozeni();
        dvePlatby();
        return zapisovac(info);
    }

    QByteArray obsah(const QString& nazev) const
    {
        QFile f(QDir(m_slozka.path()).filePath(nazev));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static quint16 soucetBajtu(const QByteArray& bajty)
    {
        quint32 soucet = 0;
        for (const char c : bajty)
            soucet += quint8(c);
        return quint16(soucet);
    }
};

TEST_F(CBoExportSMTest, TheMediumIsWrittenByItsLayoutAndItsCounterAndChecksumStored)
{
    CBoExportTxtInfo info = pmNastaveni();
    const auto sm = trojkaSDvemaPlatbami(info);
    ASSERT_EQ(sm->ExportTxt(false, nullptr), 1) << sm->m_chyba.toStdString();

    // 1 500 + 310 crowns = 181 000 hundredths; settled Thursday 12 March 2009, handed over two
    // working days later on Monday 16 March; "+R00MM" of March 2009 is 200903. The third
    // party's row has no birth number; the names in Windows-1250.
    const QByteArray ocekavany = QByteArray("HDR000042003  1810000316\r\n"
                                            "VS=200903\r\n"
                                            "001\"U:19-2000145399\"  150000"
                                            "8001011234Nov\xE1k Jan \r\n"
                                            "002\"U:2000145399\"   31000Penzijn\xED f\r\n"
                                            "2    \r\n");
    EXPECT_EQ(obsah(QStringLiteral("003PF.TXT")), ocekavany);
    EXPECT_EQ(sm->m_uspech, QStringLiteral("Sběrné médium bylo vytvořeno do souboru:"));
    // Number 3 was the last: the counter starts again at 1; the checksum is the bytes' sum.
    const CAoSberneMedium m = ulozene();
    EXPECT_EQ(m.soubor_next, 1);
    EXPECT_EQ(m.crc, soucetBajtu(ocekavany));
    EXPECT_FALSE(QFile::exists(QDir(m_slozka.path()).filePath(QStringLiteral("PR3PF.TXT"))));
}

TEST_F(CBoExportSMTest, WithoutTransferRowsThereIsNoHeaderOrFooterAndNoBirthNumbersWhenBarred)
{
    medium(3 | 0x200);
    rozlozeni();
    platba(QStringLiteral("Novák Jan"), 1500, QStringLiteral("1"));
    m_platby.FinishPlatby(0, 0);
    CBoExportTxtInfo info = pmNastaveni();
    const auto sm = zapisovac(info);
    ASSERT_EQ(sm->ExportTxt(false, nullptr), 1);
    EXPECT_EQ(obsah(QStringLiteral("003PF.TXT")),
              QByteArray("001\"U:19-2000145399\"  150000Nov\xE1k Jan \r\n"));
}

TEST_F(CBoExportSMTest, TheSequenceNumberIsAskedForAndKeptWhenItIsNotToMoveOn)
{
    medium(1);
    pole(1, 1, 8, smVypln(2) | kSmKonec, 3, 2);
    dvePlatby();
    CBoExportTxtInfo info = pmNastaveni();
    const auto sm = zapisovac(info);
    QString predani;
    sm->SetPoradoveCislo([&predani](const QString& datum, int& cislo, bool& zvysit) {
        predani = datum;
        EXPECT_EQ(cislo, 3);
        EXPECT_TRUE(zvysit);
        cislo = 7;
        zvysit = false;
    });
    ASSERT_EQ(sm->ExportTxt(false, nullptr), 1);
    // Settled Thursday 12 March 2009, handed over two working days later.
    EXPECT_EQ(predani, QStringLiteral("16. 3.2009"));
    // The name was fixed before the question; the file carries the number typed. Format 1
    // writes the OEM code page.
    EXPECT_EQ(obsah(QStringLiteral("003PF.TXT")), QByteArray("007\r\n"));
    EXPECT_EQ(ulozene().soubor_next, 7);
}

TEST_F(CBoExportSMTest, APostalMediumGetsItsCoverSheetBesideTheDataFile)
{
    medium(2);
    pole(2, 1, 14, kSmKonec, 0, 2);
    dvePlatby();
    CBoExportTxtInfo info = pmNastaveni();
    const auto sm = zapisovac(info);
    ASSERT_EQ(sm->ExportTxt(false, nullptr), 1);
    EXPECT_EQ(obsah(QStringLiteral("003PF.TXT")), QByteArray("150000\r\n31000\r\n"));

    // Label right in 30, ":", value right in 20. Hand-over 16 March "0316"; file 3 "03"; the
    // main account 0300 / 2000145399; the variable symbol "0042" + month, day + file number;
    // the collecting account's constant and specific symbols; 181 000 hundredths, fees 0; two
    // rows; the constant "0" in 8 blanks; the fee account is the main one: blanks.
    const auto radek = [](const char* popis, const char* hodnota) -> QString {
        return QString::fromUtf8(popis).rightJustified(30) + u':' +
               QString::fromUtf8(hodnota).rightJustified(20) + QStringLiteral("\r\n");
    };
    QString ocekavany = QStringLiteral("\r\nPRŮVODKA VSTUPNÍHO DATOVÉHO SOUBORU\r\n\r\n");
    ocekavany += radek("Název VDS", "003PF.TXT");
    ocekavany += radek("Datum VDS", "0316");
    ocekavany += radek("Pořadové číslo VDS", "03");
    ocekavany += radek("Číslo podatele", "    42");
    ocekavany += radek("Banka", "0300");
    ocekavany += radek("Předčíslí čísla účtu", "      ");
    ocekavany += radek("Číslo účtu", "2000145399");
    ocekavany += radek("Variabilní symbol", "0042031603");
    ocekavany += radek("Konstantní symbol", "0558");
    ocekavany += radek("Specifický symbol", "        77");
    ocekavany += radek("Částka", "    1 810,00");
    ocekavany += radek("Sazba", "        0,00");
    ocekavany += radek("Počet vět", "    2");
    ocekavany += radek("Způsob placení", "       0");
    ocekavany += radek("Banka - sazba", "    ");
    ocekavany += radek("Předčíslí účtu - sazba", "      ");
    ocekavany += radek("Číslo účtu - sazba", "          ");
    ocekavany += radek("Konstantní symbol - sazba", "    ");
    ocekavany += radek("Počet disket", "1");
    QFile pruvodka(QDir(m_slozka.path()).filePath(QStringLiteral("PR3PF.TXT")));
    ASSERT_TRUE(pruvodka.open(QIODevice::ReadOnly));
    // Format 2 writes the OEM code page.
    EXPECT_EQ(pruvodka.readAll(), platform::encode(ocekavany, platform::CodePage::Oem852));
}

} // namespace

namespace {

// The writer with its current row and item open to a test.
class SmPolozky : public CBoExportSM
{
public:
    using CBoExportSM::CBoExportSM;
    CAoPlatbaRadek& platba() { return m_platba; }
    QString pole(qint32 kod, quint16 info, quint16 sirka, quint8 format)
    {
        CAoVetnaPolozka polozka;
        polozka.m_lNavesti = kod;
        polozka.m_wPriznaky = info;
        polozka.m_wSirka = sirka;
        polozka.m_bFormat = format;
        m_polozka = &polozka;
        BuildPolozka(false);
        m_polozka = nullptr;
        return m_hodnota;
    }
};

TEST_F(CBoExportSMTest, EachFieldCodeGivesItsValue)
{
    medium(3);
    CBoExportTxtInfo info(16000, 2, 0);
    SmPolozky sm(parametry(), m_sestavy, info);
    CAoPlatbaRadek& p = sm.platba();
    p.zpusob = 100;
    p.castka = 120;
    p.poplatky = 50;
    p.uplne_jmeno = QStringLiteral("Novák Jan Pavel");
    p.c_nazev = QStringLiteral("Jiný příjemce");
    p.rodne_cislo = QStringLiteral("800101/1234");

    struct Pripad
    {
        qint32 kod;
        quint16 info;
        quint16 sirka;
        quint8 format;
        const char* hodnota;
    };
    static const Pripad kPripady[] = {
        // 120 crowns and 50 hundredths of fees paid by way 100: 12 050.
        {14, 0, 0, 2, "12050"},
        // A third party's payment: no birth number by code 48, code 205 gives it.
        {48, 0, 0, 1, ""},
        {205, 0, 0, 1, "8001011234"},
        {95, 0, 0, 1, "Novák"},
        {96, 0, 0, 1, "Jan"},
        // Unused and unknown codes are empty: zeros of the width when zero-filled.
        {61, 0, 0, 1, ""},
        {999, smVypln(2), 4, 1, "0000"},
        // The fees are paid from the main account: 131-133 empty, so zero-filled to zeros,
        // 130 blank even when zero-filled; 127 says they are not paid from another account.
        {131, smVypln(2), 4, 1, "0000"},
        {130, smVypln(2), 4, 2, "    "},
        {127, 0, 0, 1, "0"},
        {122, 0, 0, 1, ""},
        {123, 0, 0, 1, "2000145399"},
        // The collecting account: prefix, number, bank, and its symbols for March 2009.
        {52, 0, 0, 1, "19"},
        {53, 0, 0, 1, "123457"},
        {54, 0, 0, 1, "0800"},
        {56, 0, 0, 1, "200903"},
        // A client number of two characters: "0042", hand-over 16 March, file 3.
        {119, 0, 0, 1, "0042031603"},
        {7, 0, 0, 1, "003PF.TXT"},
        {153, 0, 0, 1, "\""},
        // The last day of the report's month as "%d%m%y" (code 23 of the date formats).
        {200, 0, 0, 23, "310309"},
    };
    for (const Pripad& c : kPripady)
        EXPECT_EQ(sm.pole(c.kod, c.info, c.sirka, c.format), QString::fromUtf8(c.hodnota))
            << "code " << c.kod;
}

} // namespace

// On a full disk the export says that writing its file (003PF.TXT in the folder the clerk
// chose) failed as the disk is full, not the system's "No space left on device" with the path
// of the file being staged.
TEST_F(CBoExportSMTest, AFullDiskIsNamedWithTheClerksFolder)
{
    CBoExportTxtInfo info = pmNastaveni();
    const auto sm = trojkaSDvemaPlatbami(info);
    const auto disk = FullDisk(m_slozka.path());
    if (!disk)
        GTEST_SKIP() << "no memory file system can be mounted here";
    EXPECT_EQ(sm->ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(NamesTheFullDiskOfFile(sm->m_chyba, m_slozka.file(QStringLiteral("003PF.TXT"))));
    // The counter stays for the medium that was not made.
    EXPECT_EQ(ulozene().soubor_next, 3);
}
