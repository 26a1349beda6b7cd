#include "ExportZaznam.h"
#include "db/CDaoRelaceBehu.h"
#include "db/recordsets/NewDataSet.h"
#include "platform/SettingsStore.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/ExportBeh.h"
#include "reports/RadekTextu.h"
#include "reports/stores/CDBSestavy.h"
#include "support/NemennySoubor.h"
#include "support/PrivateFileChecks.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class ZkusebniZapisovac : public CBoExport
{
public:
    using CBoExport::CBoExport;
    using CBoExport::ZapisVystup;

    void SetFilePath(const QString& nazev, bool, int) override
    {
        m_cesta = m_info.GetFilePath(nazev, false);
    }
};

QByteArray precistExport(const QString& cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<missing>");
}

void zapsatExportSoubor(const QString& cesta, const QByteArray& obsah)
{
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
}

// The settings as the dialog's confirmation takes them from its fields: the file `nazev` in the
// folder, the pages `stranky`.
CBoExportTxtInfo souborovyCilExportu(const TempFolder& slozka, const QString& stranky = {},
                                     const QString& nazev = QStringLiteral("A.TXT"))
{
    CBoExportTxtInfo info(7, 0, 1);
    EXPECT_EQ(info.SetSettings(CBoExportTxtInfo::kSoubor, nazev, slozka.path(), -1, -1, {}, {}, {},
                               stranky),
              0);
    return info;
}

CAoSestParam parametryExportu(qint32 volby)
{
    CAoSestParam param;
    param.tisknout = volby;
    return param;
}

// A writer to A.TXT in a folder of its own, only the pages `stranky` chosen.
struct ZapisStranek
{
    explicit ZapisStranek(const QString& stranky)
        : info(souborovyCilExportu(slozka, stranky)), zapisovac(parametryExportu(0), data, info)
    {
        zapisovac.SetFilePath(info.m_soubor, false, 0);
    }
    QByteArray soubor() const { return precistExport(slozka.file(QStringLiteral("A.TXT"))); }

    TempFolder slozka;
    CDBSestavy data;
    CBoExportTxtInfo info;
    ZkusebniZapisovac zapisovac;
};

// A writer of one line into the file the clerk typed, `nazev` in `slozka`, whose overwrite
// question is recorded and answered yes.
struct ZapisJmena
{
    ZapisJmena(const TempFolder& slozka, const QString& nazev)
        : info(souborovyCilExportu(slozka, {}, nazev)), zapisovac(parametryExportu(0), data, info)
    {
        zapisovac.SetOverwriteQuestion([this](const QString& otazka) {
            otazky << otazka;
            return true;
        });
        zapisovac.SetFilePath(info.m_soubor, false, 0);
    }
    int Zapsat()
    {
        return zapisovac.ZapisVystup([this] { zapisovac.WriteLine(QStringLiteral("8505050004")); });
    }

    CDBSestavy data;
    CBoExportTxtInfo info;
    ZkusebniZapisovac zapisovac;
    QStringList otazky;
};

} // namespace

TEST(CBoExportTxtTest, FixedFieldsPadCutOrBlank)
{
    struct Pripad
    {
        const char* text;
        int mode;
        int sirka;
        const char* pole;
    };
    const Pripad pripady[] = {
        {"12", 1, 5, "   12"},
        {"12", 2, 5, "00012"},
        {"12", 3, 5, "12   "},
        {"12", 4, 5, "12000"},
        {"0,00", 5, 10, ""},
        {"1,50", 5, 10, "1,50"},
        {"", 6, 5, "0"},
        {"  ", 6, 5, "0"},
        {"7", 6, 5, "7"},
        {"12", 9, 5, ""},
        {"12", 0x0101, 5, "   12"}, // the mode is the low byte
        {"ABCDEFGH", 1, 5, "ABCDE"},
        {"ABCDEFGH", 3, 5, "ABCDE"},
        {"ABCDEFGH", 5, 5, "ABCDE"},
        {"ABC", 1, 0, ""},
        {"12", 1, 2, "12"},
    };
    for (const Pripad& p : pripady) {
        QString text = QString::fromLatin1(p.text);
        CBoExportTxt::FormatFixedField(text, p.mode, p.sirka);
        EXPECT_EQ(text, QString::fromLatin1(p.pole)) << p.text << " " << p.mode << " " << p.sirka;
    }

    const CBoExportTxt kanal(nullptr);
    EXPECT_EQ(kanal.FormatSeparatedField(QStringLiteral("AB"), 1, 5), QStringLiteral("   AB"));
    EXPECT_EQ(kanal.FormatSeparatedField(QStringLiteral("AB"), 3, 5), QStringLiteral("AB   "));
    EXPECT_EQ(kanal.FormatSeparatedField(QStringLiteral("ABCDE"), 1, 5), QStringLiteral(" ABCD"));
    EXPECT_EQ(kanal.FormatSeparatedField(QStringLiteral("AB"), 2, 5), QStringLiteral("000AB"));

    // A code that does not fit is never cut: the export fails, naming the row.
    EXPECT_EQ(CBoExportTxt::FormatFixedCode(QStringLiteral("211"), 2, 4, QStringLiteral("x")),
              QStringLiteral("0211"));
    try {
        CBoExportTxt::FormatFixedCode(QStringLiteral("1234"), 2, 3,
                                      QStringLiteral("pracovník 17 Novák"));
        FAIL() << "a code of 4 characters went into a field of 3";
    } catch (const CBoExportChyba& chyba) {
        EXPECT_EQ(chyba.Text(), QStringLiteral("Export nelze dokončit: hodnota „1234“ se nevejde "
                                               "do pole o šířce 3 znaků (pracovník 17 Novák)."));
    }
}

TEST(CBoExportTxtTest, FilesEndLinesWithCrLfAndPortsEndPagesWithFormFeed)
{
    TempFolder slozka;
    CDBSestavy data;
    {
        CBoExportTxtInfo info = souborovyCilExportu(slozka);
        ZkusebniZapisovac zapisovac(parametryExportu(0), data, info);
        zapisovac.SetFilePath(info.m_soubor, false, 0);
        EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] {
            zapisovac.WriteLine(QStringLiteral("A"));
            zapisovac.WriteLine(QStringLiteral("B"));
        }),
                  1);
        EXPECT_EQ(precistExport(slozka.file(QStringLiteral("A.TXT"))), QByteArray("A\r\nB\r\n"));
    }
    {
        // The port is a device that exists; here a file stands for it.
        const QString port = slozka.file(QStringLiteral("lp0"));
        zapsatExportSoubor(port, {});
        CBoExportTxtInfo info(7, 0, 1);
        ASSERT_EQ(info.SetTarget(CBoExportTxtInfo::kLpt1, {}, {}, 0, 0), 0);
        info.SetPortDevice(CBoExportTxtInfo::kLpt1, port);
        ZkusebniZapisovac zapisovac(parametryExportu(0), data, info);
        zapisovac.SetFilePath(QStringLiteral("A.TXT"), false, 0);
        EXPECT_EQ(zapisovac.m_cesta, QStringLiteral("LPT1"));
        EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] {
            zapisovac.WriteLine(QStringLiteral("A"));
            zapisovac.WriteLine(QStringLiteral("B"));
        }),
                  1);
        // ESC @, ESC 2, ESC P, then the text; the last line end gives way to the form feed.
        EXPECT_EQ(precistExport(port), QByteArray("\x1B\x40\x1B\x32\x1B\x50"
                                                  "A\r\nB\f\r"));

        // A form feed written right after a line replaces its line end; Finish adds no second.
        zapsatExportSoubor(port, {});
        EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] {
            zapisovac.WriteLine(QStringLiteral("A"));
            zapisovac.WriteText(QStringLiteral("\f"));
        }),
                  1);
        EXPECT_EQ(precistExport(port), QByteArray("\x1B\x40\x1B\x32\x1B\x50"
                                                  "A\f\r"));
        EXPECT_EQ(zapisovac.GetFileChecksum(port), 0);

        // A port that is not there: nothing is sent and nothing made in its place.
        info.SetPortDevice(CBoExportTxtInfo::kLpt1, slozka.file(QStringLiteral("lp9")));
        zapisovac.m_chyba = QStringLiteral("Tisk se nepodařil.");
        EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] { zapisovac.WriteLine("A"); }), 0);
        EXPECT_TRUE(zapisovac.m_chyba.startsWith(
            QStringLiteral("Tisk se nepodařil.\nNelze otevřít soubor LPT1 ( chyba: ")))
            << zapisovac.m_chyba.toStdString();
        EXPECT_FALSE(QFile::exists(slozka.file(QStringLiteral("lp9"))));

        // Made for the port, then sent to a file in the dialog: lines end as a file's do.
        info.SetTarget(CBoExportTxtInfo::kSoubor, QStringLiteral("B.TXT"), slozka.path(), 0, 0);
        zapisovac.SetFilePath(info.m_soubor, false, 0);
        EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] { zapisovac.WriteLine("A"); }), 1);
        EXPECT_EQ(precistExport(slozka.file(QStringLiteral("B.TXT"))), QByteArray("A\r\n"));
    }
}

TEST(CBoExportTxtTest, OnlyTheChosenPagesAreWritten)
{
    ZapisStranek zapis(QStringLiteral("2"));
    ZkusebniZapisovac& zapisovac = zapis.zapisovac;
    EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] {
        for (const char* strana : {"p1", "p2", "p3"}) {
            zapisovac.WriteLine(QString::fromLatin1(strana));
            zapisovac.WriteText(QStringLiteral("\f"));
        }
        zapisovac.WriteLine(QStringLiteral("p4"));
        EXPECT_EQ(zapisovac.GetStrana(), 4);
    }),
              1);
    EXPECT_EQ(zapis.soubor(), QByteArray("p2\f\r"));
    // Each output counts its pages from 1 again.
    EXPECT_EQ(zapisovac.GetStrana(), 1);
}

TEST(CBoExportTxtTest, CodePagesAndUpperCaseOfTheReportOptions)
{
    TempFolder slozka;
    CDBSestavy data;
    const QString slovo = QStringLiteral("Žluťoučký");
    const std::pair<qint32, QByteArray> pripady[] = {
        {0x0000, QByteArray("\x8E\x6C\x75\x9D\x6F\x75\xE8\x6B\xFD")}, // Windows-1250
        {0x0020, QByteArray("\xA6\x6C\x75\x9C\x6F\x75\x9F\x6B\xEC")}, // OEM 852
        {0x0040, QByteArray("Zlutoucky")},                            // plain ASCII
        {0x0060, QByteArray("\x92\x6C\x75\x9F\x6F\x75\x87\x6B\x98")}, // Kamenický
        {0x8040, QByteArray("ZLUTOUCKY")},                            // and upper case
        {0x8000, QByteArray("\x8E\x4C\x55\x8D\x4F\x55\xC8\x4B\xDD")}, // ŽLUŤOUČKÝ
    };
    for (const auto& [volby, bajty] : pripady) {
        CBoExportTxtInfo info = souborovyCilExportu(slozka);
        ZkusebniZapisovac zapisovac(parametryExportu(volby), data, info);
        zapisovac.SetFilePath(info.m_soubor, false, 0);
        ASSERT_EQ(zapisovac.ZapisVystup([&] { zapisovac.WriteText(slovo); }), 1);
        EXPECT_EQ(precistExport(slozka.file(QStringLiteral("A.TXT"))), bajty) << volby;
    }
    // The ASCII table blanks what has no letter (ł, ß, the section sign).
    CBoExportTxtInfo info = souborovyCilExportu(slozka);
    ZkusebniZapisovac zapisovac(parametryExportu(0x0040), data, info);
    zapisovac.SetFilePath(info.m_soubor, false, 0);
    ASSERT_EQ(zapisovac.ZapisVystup([&] { zapisovac.WriteText(QStringLiteral("ł§ßŁ×")); }), 1);
    EXPECT_EQ(precistExport(slozka.file(QStringLiteral("A.TXT"))), QByteArray("   Lx"));
}

// A line written many times at once gives its bytes and line end as many times, whether it was
// made for as many lines at once (its bytes repeated once), for more or for fewer.
TEST(CBoExportTxtTest, APreparedLineWrittenManyTimesAtOnceGivesItsBytesThatManyTimes)
{
    TempFolder slozka;
    CDBSestavy data;
    struct Pripad
    {
        int opakovani;
        int pocet;
    };
    const Pripad pripady[] = {{1, 3}, {4, 3}, {4, 4}, {4, 5}, {3, 1}, {3, 0}};
    for (const Pripad& p : pripady) {
        CBoExportTxtInfo info = souborovyCilExportu(slozka);
        ZkusebniZapisovac z(parametryExportu(0), data, info);
        z.SetFilePath(info.m_soubor, false, 0);
        const CBoExport::HotovyRadek radek = z.PripravitRadek(QStringLiteral("Žluť"), p.opakovani);
        ASSERT_EQ(z.ZapisVystup([&] {
            z.WriteHotovyRadek(radek, p.pocet);
            z.WriteLine(QStringLiteral("B"));
        }),
                  1);
        QByteArray bajty;
        for (int i = 0; i < p.pocet; ++i)
            bajty += QByteArray("\x8E\x6C\x75\x9D\r\n");
        EXPECT_EQ(precistExport(slozka.file(QStringLiteral("A.TXT"))), bajty + "B\r\n")
            << p.opakovani << " " << p.pocet;
    }
}

// The bytes of a file gather in a block of its own room, written out from a quarter of a
// megabyte on: a line, a line written many times at once and empty lines each longer than the
// whole room grow it, behind bytes already in it, and every byte comes out in its place.
TEST(CBoExportTxtTest, PiecesLongerThanTheBlockGrowItAndKeepEveryByte)
{
    ZapisStranek zapis(QString{});
    ZkusebniZapisovac& z = zapis.zapisovac;
    QString dlouhy;
    for (int i = 0; i < 150'000; ++i)
        dlouhy += QStringLiteral("Žluť");
    const CBoExport::HotovyRadek radek = z.PripravitRadek(QStringLiteral("Žluť"));
    ASSERT_EQ(z.ZapisVystup([&] {
        z.WriteRadekTextu(u"ab");
        z.WriteRadekTextu(dlouhy);
        z.WriteHotovyRadek(radek, 200'000);
        z.WriteKonceRadku(300'000);
        z.WriteRadekTextu(u"cd");
    }),
              1);
    QByteArray ocekavane("ab\r\n");
    for (int i = 0; i < 150'000; ++i)
        ocekavane += "\x8E\x6C\x75\x9D";
    ocekavane += "\r\n";
    for (int i = 0; i < 200'000; ++i)
        ocekavane += "\x8E\x6C\x75\x9D\r\n";
    for (int i = 0; i < 300'000; ++i)
        ocekavane += "\r\n";
    ocekavane += "cd\r\n";
    const QByteArray soubor = zapis.soubor();
    ASSERT_EQ(soubor.size(), ocekavane.size());
    EXPECT_TRUE(soubor == ocekavane);
}

// A line made once and written many times gives the bytes of its text and line end written
// one by one: in each code page, on the chosen pages only, to a file and to a port.
TEST(CBoExportTxtTest, APreparedLineWritesTheBytesOfItsTextAndLineEnd)
{
    TempFolder slozka;
    CDBSestavy data;
    const auto zapsat = [](ZkusebniZapisovac& z) {
        const CBoExport::HotovyRadek slovo = z.PripravitRadek(QStringLiteral("Žluťoučký"));
        const CBoExport::HotovyRadek a = z.PripravitRadek(QStringLiteral("A"));
        const CBoExport::HotovyRadek prazdny = z.PripravitRadek(QString());
        const CBoExport::HotovyRadek dva = z.PripravitRadek(QStringLiteral("x\ny"));
        return z.ZapisVystup([&] {
            z.WriteHotovyRadek(slovo);
            z.WriteText(QStringLiteral("\f"));
            z.WriteHotovyRadek(a);
            z.WriteLine(QStringLiteral("B"));
            z.WriteHotovyRadek(prazdny);
            z.WriteHotovyRadek(dva);
            z.WriteHotovyRadek(slovo);
        });
    };
    struct Pripad
    {
        qint32 volby;
        const char* stranky;
        QByteArray bajty;
    };
    // The form feed goes out as "\f\r" in place of the held line end; a file ends with its
    // held line end.
    const Pripad pripady[] = {
        {0x0000, "",
         QByteArray("\x8E\x6C\x75\x9D\x6F\x75\xE8\x6B\xFD\f\rA\r\nB\r\n\r\nx\r\ny\r\n"
                    "\x8E\x6C\x75\x9D\x6F\x75\xE8\x6B\xFD\r\n")},
        {0x0020, "",
         QByteArray("\xA6\x6C\x75\x9C\x6F\x75\x9F\x6B\xEC\f\rA\r\nB\r\n\r\nx\r\ny\r\n"
                    "\xA6\x6C\x75\x9C\x6F\x75\x9F\x6B\xEC\r\n")},
        {0x0060, "",
         QByteArray("\x92\x6C\x75\x9F\x6F\x75\x87\x6B\x98\f\rA\r\nB\r\n\r\nx\r\ny\r\n"
                    "\x92\x6C\x75\x9F\x6F\x75\x87\x6B\x98\r\n")},
        {0x8040, "", QByteArray("ZLUTOUCKY\f\rA\r\nB\r\n\r\nX\r\nY\r\nZLUTOUCKY\r\n")},
        // Page 1 (the first word and its form feed) is left out.
        {0x0040, "2", QByteArray("A\r\nB\r\n\r\nx\r\ny\r\nZlutoucky\r\n")},
    };
    for (const Pripad& p : pripady) {
        CBoExportTxtInfo info = souborovyCilExportu(slozka, QString::fromLatin1(p.stranky));
        ZkusebniZapisovac zapisovac(parametryExportu(p.volby), data, info);
        zapisovac.SetFilePath(info.m_soubor, false, 0);
        ASSERT_EQ(zapsat(zapisovac), 1);
        EXPECT_EQ(precistExport(slozka.file(QStringLiteral("A.TXT"))), p.bajty) << p.volby;
    }
    // A port: lines end with CR LF, a line feed inside a text goes out as it is, the last
    // page ends with a form feed.
    const QString port = slozka.file(QStringLiteral("lp0"));
    zapsatExportSoubor(port, {});
    CBoExportTxtInfo info(7, 0, 1);
    ASSERT_EQ(info.SetTarget(CBoExportTxtInfo::kLpt1, {}, {}, 0, 0), 0);
    info.SetPortDevice(CBoExportTxtInfo::kLpt1, port);
    ZkusebniZapisovac zapisovac(parametryExportu(0x0040), data, info);
    zapisovac.SetFilePath(QStringLiteral("A.TXT"), false, 0);
    ASSERT_EQ(zapsat(zapisovac), 1);
    // After the printer's ESC @, ESC 2, ESC P.
    EXPECT_EQ(precistExport(port), QByteArray("\x1B\x40\x1B\x32\x1B\x50"
                                              "Zlutoucky\f\rA\r\nB\r\n\r\nx\ny\r\nZlutoucky\f\r"));
}

TEST(CBoExportTxtTest, ALineWithALineFeedOrFormFeedAnywhereIsWrittenAsItsText)
{
    // Only page 1 is chosen. The line feed (the tenth character) becomes CR LF as in any text;
    // the form feed (the fifteenth) stays, and the page it starts is left out, with the line
    // end held before it.
    ZapisStranek zapis(QStringLiteral("1"));
    ZkusebniZapisovac& zapisovac = zapis.zapisovac;
    EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] {
        zapisovac.WriteRadekTextu(u"ab");
        zapisovac.WriteRadekTextu(u"0123456789\nabcdefghij");
        zapisovac.WriteRadekTextu(u"0123456789abcd\fpage");
        zapisovac.WriteRadekTextu(u"on page two");
    }),
              1);
    EXPECT_EQ(zapis.soubor(), QByteArray("ab\r\n0123456789\r\nabcdefghij\r\n0123456789abcd\fpage"));
}

// A line's bytes are made as its line feeds and form feeds are looked for, sixteen characters
// at a time, then eight, and the last few one by one (a line of a page left out is only
// searched: four at a time from four characters on): a line feed or a form feed at every place
// of a line of 3, 6 or 30 characters makes it a text, in each code page, with every page or
// with only the second, where the first page's lines are left out and a form feed starts the
// second.
TEST(CBoExportTxtTest, ALineFeedOrFormFeedAtAnyPlaceOfALineMakesItAText)
{
    struct Volba
    {
        qint32 volby;
        QByteArray radek; // "Žluťoučký za rok 2010|abcdefgh"
        QByteArray ab;
        QByteArray cd;
    };
    const Volba volby[] = {
        {0x0000, QByteArray("\x8E\x6C\x75\x9D\x6F\x75\xE8\x6B\xFD za rok 2010|abcdefgh"), "ab",
         "cd"},
        {0x0060, QByteArray("\x92\x6C\x75\x9F\x6F\x75\x87\x6B\x98 za rok 2010|abcdefgh"), "ab",
         "cd"},
        {0x8040, QByteArray("ZLUTOUCKY ZA ROK 2010|ABCDEFGH"), "AB", "CD"},
    };
    const QString radek = QStringLiteral("Žluťoučký za rok 2010|abcdefgh");
    ASSERT_EQ(radek.size(), 30);
    TempFolder slozka;
    CDBSestavy data;
    for (const Volba& v : volby) {
        ASSERT_EQ(v.radek.size(), radek.size());
        // Its first 3 or 6 characters, or all 30, for each way of looking.
        for (const qsizetype delka : {qsizetype(3), qsizetype(6), radek.size()}) {
            for (const QChar konec : {QChar(u'\n'), QChar(u'\f')}) {
                for (qsizetype misto = 0; misto < delka; ++misto) {
                    SCOPED_TRACE(testing::Message() << v.volby << ' ' << int(konec.unicode()) << ' '
                                                    << delka << ' ' << misto);
                    QString text = radek.left(delka);
                    text[misto] = konec;
                    const bool novaStrana = konec == u'\f';
                    for (const char* stranky : {"", "2"}) {
                        CBoExportTxtInfo info =
                            souborovyCilExportu(slozka, QString::fromLatin1(stranky));
                        ZkusebniZapisovac zapisovac(parametryExportu(v.volby), data, info);
                        zapisovac.SetFilePath(info.m_soubor, false, 0);
                        int strana = 0;
                        ASSERT_EQ(zapisovac.ZapisVystup([&] {
                            zapisovac.WriteRadekTextu(u"ab");
                            zapisovac.WriteRadekTextu(text);
                            zapisovac.WriteRadekTextu(u"cd");
                            strana = zapisovac.GetStrana();
                        }),
                                  1);
                        EXPECT_EQ(strana, novaStrana ? 2 : 1);
                        QByteArray ocekavane;
                        if (*stranky == '\0') {
                            ocekavane = v.radek.left(delka);
                            ocekavane.replace(misto, 1, novaStrana ? "\f" : "\r\n");
                            ocekavane = v.ab + "\r\n" + ocekavane + "\r\n" + v.cd + "\r\n";
                        } else if (novaStrana) {
                            // The held line end and "cd" are the second page's.
                            ocekavane = "\r\n" + v.cd + "\r\n";
                        }
                        EXPECT_EQ(precistExport(slozka.file(QStringLiteral("A.TXT"))), ocekavane)
                            << stranky;
                    }
                }
            }
        }
    }
}

TEST(CBoExportTxtTest, AFailedExportLeavesTheOldFileAndNoTemporaryFile)
{
    TempFolder slozka;
    CDBSestavy data;
    const QString cesta = slozka.file(QStringLiteral("A.TXT"));
    zapsatExportSoubor(cesta, "old\r\n");
    CBoExportTxtInfo info = souborovyCilExportu(slozka);
    ZkusebniZapisovac zapisovac(parametryExportu(0), data, info);
    zapisovac.SetFilePath(info.m_soubor, false, 0);
    zapisovac.m_chyba = QStringLiteral("Export se nezdařil.");
    EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] {
        zapisovac.WriteLine(QStringLiteral("new"));
        zapisovac.WriteText(CBoExportTxt::FormatFixedCode(QStringLiteral("12345"), 2, 3,
                                                          QStringLiteral("řádek 2")));
    }),
              0);
    EXPECT_EQ(precistExport(cesta), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("A.TXT")});
    EXPECT_TRUE(zapisovac.m_chyba.startsWith(QStringLiteral("Export se nezdařil.\nExport nelze")));
    EXPECT_TRUE(zapisovac.m_chyba.endsWith(QStringLiteral("(řádek 2).")));
    // A file of several megabytes goes to the disk in parts while it is written: broken off,
    // it leaves the old file and no temporary file all the same; finished (below), every line.
    // 100 000 lines of 60 characters and CR LF: 6 200 000 bytes.
    const auto zapsatDlouhy = [&zapisovac](bool prerusit) {
        return zapisovac.ZapisVystup([&] {
            for (int i = 0; i < 100000; ++i)
                zapisovac.WriteLine(QString(60, u'x'));
            if (prerusit)
                throw CBoExportChyba(QStringLiteral("přerušeno"));
        });
    };
    EXPECT_EQ(zapsatDlouhy(true), 0);
    EXPECT_EQ(precistExport(cesta), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("A.TXT")});

    // The overwrite question: declined keeps the old file, accepted replaces it.
    QStringList otazky;
    bool odpoved = false;
    zapisovac.SetOverwriteQuestion([&](const QString& otazka) {
        otazky << otazka;
        return odpoved;
    });
    EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] { zapisovac.WriteLine("new"); }), 0);
    EXPECT_EQ(precistExport(cesta), QByteArray("old\r\n"));
    odpoved = true;
    EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] { zapisovac.WriteLine("new"); }), 1);
    EXPECT_EQ(precistExport(cesta), QByteArray("new\r\n"));
    EXPECT_EQ(otazky, QStringList(2, QStringLiteral("Export do souboru\nSoubor již existuje, "
                                                    "chcete jej přepsat?")));
    EXPECT_EQ(zapsatDlouhy(false), 1);
    QByteArray dlouhy;
    for (int i = 0; i < 100000; ++i)
        dlouhy += QByteArray(60, 'x') + "\r\n";
    EXPECT_EQ(precistExport(cesta), dlouhy);

    // A folder that is not there is reported, never swapped for another one.
    CBoExportTxtInfo chybi(7, 0, 1);
    chybi.SetSettings(CBoExportTxtInfo::kSoubor, QStringLiteral("A.TXT"),
                      slozka.file(QStringLiteral("chybi")), -1, -1, {}, {}, {}, {});
    ZkusebniZapisovac bezSlozky(parametryExportu(0), data, chybi);
    bezSlozky.SetFilePath(chybi.m_soubor, false, 0);
    EXPECT_EQ(bezSlozky.ZapisVystup([&bezSlozky] { bezSlozky.WriteLine("x"); }), 0);
    EXPECT_TRUE(bezSlozky.m_chyba.contains(QStringLiteral("\nNelze otevřít soubor ") +
                                           slozka.file(QStringLiteral("chybi/A.TXT"))))
        << bezSlozky.m_chyba.toStdString();
}

// A file the clerk's export would replace that nobody may change (the file system's immutable
// flag, which root feels too) is refused when the output opens, naming the file and why: the
// clerk is not asked to replace what cannot be replaced, and the file stays byte for byte.
TEST(CBoExportTxtTest, AFileThatCannotBeReplacedIsRefusedUnasked)
{
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("mzdy únor.txt"));
    ASSERT_NO_FATAL_FAILURE(zapsatExportSoubor(cesta, "clerk\r\n"));
    ZapisJmena zapis(slozka, QStringLiteral("mzdy únor.txt"));
    int vysledek = -1;
    {
        const NemennySoubor nemenny(cesta);
        if (!nemenny.IsValid())
            GTEST_SKIP() << "no file can be made immutable here";
        vysledek = zapis.Zapsat();
    }
    EXPECT_EQ(vysledek, 0);
    EXPECT_TRUE(zapis.zapisovac.m_chyba.contains(QStringLiteral("Soubor ") + cesta +
                                                 QStringLiteral(" nelze přepsat (chyba: ")))
        << zapis.zapisovac.m_chyba.toStdString();
    EXPECT_EQ(zapis.otazky, QStringList());
    EXPECT_EQ(precistExport(cesta), QByteArray("clerk\r\n"));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("mzdy únor.txt")});
}

// The clerk exports into the data set's folder and types the name of its database, which a run
// has open: the question to replace it is not asked, as the open connection would go on writing
// into a file nobody reads again. The export fails naming the file, which stays the database.
TEST(CBoExportTxtTest, TheDatabaseOfAnOpenDataSetIsRefusedUnasked)
{
    TempFolder slozka;
    const QString databaze = slozka.file(QStringLiteral("zulpas.db"));
    CreateDataSetDatabase(databaze);
    CDaoRelaceBehu beh;
    ASSERT_TRUE(beh.Zahajit(databaze, QStringLiteral("0A1B-2C")));
    ZapisJmena zapis(slozka, QStringLiteral("zulpas.db"));
    EXPECT_EQ(zapis.Zapsat(), 0);
    EXPECT_TRUE(zapis.zapisovac.m_chyba.contains(
        QStringLiteral("Soubor ") + databaze + QStringLiteral(" je databáze otevřené datové sady")))
        << zapis.zapisovac.m_chyba.toStdString();
    EXPECT_EQ(zapis.otazky, QStringList());
    EXPECT_TRUE(precistExport(databaze).startsWith(QByteArray("SQLite format 3", 16)));
    beh.Ukoncit();
}

// The export's file holds names, birth numbers and amounts: under the usual umask it is its
// owner's alone, an earlier file readable to others included. A link under its name, one that
// leads nowhere or to a file of the clerk's, is refused with its message: the link stays and
// what it leads to is neither changed nor made.
TEST(CBoExportTxtTest, TheFileIsItsOwnersAloneAndALinkUnderItsNameIsRefused)
{
    const UmaskScope umask;
    struct Pripad
    {
        const char* nazev;
        bool stary;
        bool odkaz;
    };
    for (const Pripad& pripad :
         {Pripad{"new file", false, false}, Pripad{"earlier file 0644", true, false},
          Pripad{"dangling link", false, true}, Pripad{"link to the clerk's file", true, true}}) {
        SCOPED_TRACE(pripad.nazev);
        TempFolder slozka;
        CDBSestavy data;
        const QString cesta = slozka.file(QStringLiteral("A.TXT"));
        const QString cizi = slozka.file(QStringLiteral("mzdy.xls"));
        const QString stary = pripad.odkaz ? cizi : cesta;
        if (pripad.stary) {
            ASSERT_NO_FATAL_FAILURE(zapsatExportSoubor(stary, "clerk\r\n"));
            ASSERT_EQ(fileMode(stary), 0644);
        }
        if (pripad.odkaz) {
            ASSERT_TRUE(QFile::link(cizi, cesta));
        }
        CBoExportTxtInfo info = souborovyCilExportu(slozka);
        ZkusebniZapisovac zapisovac(parametryExportu(0), data, info);
        zapisovac.SetFilePath(info.m_soubor, false, 0);
        const int vysledek = zapisovac.ZapisVystup(
            [&zapisovac] { zapisovac.WriteLine(QStringLiteral("8505050004")); });
        if (pripad.odkaz) {
            EXPECT_EQ(vysledek, 0);
            EXPECT_TRUE(zapisovac.m_chyba.contains(
                QStringLiteral("Soubor ") + cesta +
                QStringLiteral(" je symbolický odkaz; nelze jej přepsat.")))
                << zapisovac.m_chyba.toStdString();
            EXPECT_TRUE(QFileInfo(cesta).isSymLink());
            EXPECT_EQ(QFileInfo::exists(cizi), pripad.stary);
            if (pripad.stary) {
                EXPECT_EQ(precistExport(cizi), QByteArray("clerk\r\n"));
            }
        } else {
            EXPECT_EQ(vysledek, 1) << zapisovac.m_chyba.toStdString();
            EXPECT_EQ(precistExport(cesta), QByteArray("8505050004\r\n"));
            EXPECT_EQ(fileMode(cesta), 0600);
        }
        EXPECT_EQ(QDir(slozka.path())
                      .entryList(QDir::Files | QDir::Hidden | QDir::System)
                      .filter(QStringLiteral(".A.TXT")),
                  QStringList());
    }
}

TEST(CBoExportTxtTest, FieldsHoldLabelAndValueOrMarkTheOverflow)
{
    CDBSestavy data;
    CBoExportTxtInfo info(7, 0, 1);
    ZkusebniZapisovac zapisovac(parametryExportu(0), data, info);
    struct Pripad
    {
        const char* popis;
        const char* hodnota;
        int sirka;
        int sirkaHodnoty;
        bool zalomit;
        const char* pole;
    };
    const Pripad pripady[] = {
        {"Mzda", "1 000,00", 20, 0, false, "Mzda        1 000,00"},
        {"Mzda", "12", 10, 4, false, "Mzda    12"},
        {"Dlouhý popis pole", " ", 8, 0, false, "Dlouhý  "}, // too long: cut before the value
        {"Popis", " ", 5, 0, false, "Popis"},
        {" ", "12345", 5, 0, false, "12345"},
        {"Popis", "1234", 5, 0, false, " 1234"}, // the label gives way to the value
        {"Náhrada, dovolená", "12", 12, 0, true, "Náhrada   12"},
        {"Náhrada dovolená", "12", 12, 0, true, "Náhrada   12"},
        {"Náhrada dovolená", "12", 12, 0, false, "Náhrada d 12"},
        {"Mzda\tzá", "1", 10, 0, false, "Mzda zá  1"},
        // Tabs further on, among the first eight characters and past them: 18 + 2 + 10 = 30.
        {"Dovolená za\tčerven", "1234567\t89", 30, 0, false, "Dovolená za červen  1234567 89"},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(zapisovac.FormatField(QString::fromUtf8(p.popis), QString::fromUtf8(p.hodnota),
                                        p.sirka, p.sirkaHodnoty, p.zalomit),
                  QString::fromUtf8(p.pole))
            << p.popis;
    }
    // A null label or value (a column without a text) is an empty one: blanks, no overflow.
    EXPECT_EQ(zapisovac.FormatField(QString(), QString(), 4, 0, false), QStringLiteral("    "));
    EXPECT_EQ(zapisovac.FormatField(QStringLiteral("Mzda"), QString(), 6, 0, false),
              QStringLiteral("Mzda  "));
    EXPECT_EQ(zapisovac.FormatField(QString(), QStringLiteral("12"), 4, 0, false),
              QStringLiteral("  12"));
    EXPECT_TRUE(zapisovac.GetPreteceni().empty());
    EXPECT_EQ(
        zapisovac.FormatField(QStringLiteral("Mzda"), QStringLiteral("123456789"), 5, 0, false),
        QStringLiteral("#####"));
    EXPECT_EQ(
        zapisovac.FormatField(QStringLiteral("Mzda"), QStringLiteral("1234567|"), 5, 0, false),
        QStringLiteral("####|"));
    const std::vector<std::pair<QString, QString>> preteceni = {
        {QString(), QStringLiteral("123456789\n#####")},
        {QString(), QStringLiteral("1234567\n#####")},
    };
    EXPECT_EQ(zapisovac.GetPreteceni(), preteceni);
}

// A field's label and value are searched for tabs by their length: one by one below four
// characters, four at a time up to seven, eight at a time past that with the last eight
// overlapping. A tab at every place of a label and of a value of every length from 1 to 20
// shows as a blank, in a field wide enough for both, and the field stays as wide as asked.
TEST(CBoExportTxtTest, ATabAtAnyPlaceOfALabelOrValueOfAnyLengthIsABlank)
{
    CDBSestavy data;
    CBoExportTxtInfo info(7, 0, 1);
    ZkusebniZapisovac zapisovac(parametryExportu(0), data, info);
    const QString popis = QStringLiteral("Abcdefghijklmnopqrst");
    const QString hodnota = QStringLiteral("12345678901234567890");
    constexpr int kSirka = 45;
    for (qsizetype delka = 1; delka <= popis.size(); ++delka) {
        for (qsizetype misto = 0; misto < delka; ++misto) {
            SCOPED_TRACE(testing::Message() << delka << ' ' << misto);
            QString sTabem = popis.left(delka);
            sTabem[misto] = u'\t';
            QString ocekavane = popis.left(delka);
            ocekavane[misto] = u' ';
            EXPECT_EQ(zapisovac.FormatField(sTabem, QStringLiteral("7"), kSirka, 0, false),
                      ocekavane + QString(kSirka - delka - 1, u' ') + u'7');
            sTabem = hodnota.left(delka);
            sTabem[misto] = u'\t';
            ocekavane = hodnota.left(delka);
            ocekavane[misto] = u' ';
            EXPECT_EQ(zapisovac.FormatField(QStringLiteral("Mzda"), sTabem, kSirka, 0, false),
                      QStringLiteral("Mzda") + QString(kSirka - 4 - delka, u' ') + ocekavane);
        }
        // Without a tab both stay as they are.
        EXPECT_EQ(zapisovac.FormatField(popis.left(delka), hodnota.left(delka), kSirka, 0, false),
                  popis.left(delka) + QString(kSirka - 2 * delka, u' ') + hodnota.left(delka));
    }
    EXPECT_TRUE(zapisovac.GetPreteceni().empty());
}

// A value given with its ending character apart is laid out as the text of the two: the same
// field and the same values that did not fit, for labels and values of every kind (empty, a
// blank, a tab, too long), an ending that is a blank, the frame's bar or a tab, every layout of
// the widths, and a value that lies in the line itself.
TEST(CBoExportTxtTest, AValueWithItsEndingApartIsLaidOutAsTheTextOfBoth)
{
    CDBSestavy data;
    CBoExportTxtInfo info(7, 0, 1);
    ZkusebniZapisovac sKoncem(parametryExportu(0), data, info);
    ZkusebniZapisovac celek(parametryExportu(0), data, info);
    // The same fields in a line of its own room, which starts small and grows inside a field.
    ZkusebniZapisovac vRadkuSKoncem(parametryExportu(0), data, info);
    ZkusebniZapisovac vRadku(parametryExportu(0), data, info);
    ZkusebniZapisovac cisty(parametryExportu(0), data, info);
    const char* const popisy[] = {"", " ", "Mzda", "Náhrada, dovolená", "Mzda\tzá", "Kč"};
    const char* const hodnoty[] = {"", " ", "1", "1 000", "1234567890123", "12\t3", "9|"};
    const char16_t konce[] = {u' ', u'|', u'\t'};
    for (const char* popisText : popisy) {
        for (const char* hodnotaText : hodnoty) {
            for (const char16_t konec : konce) {
                for (const int sirka : {-1, 0, 1, 2, 3, 4, 5, 7, 8, 12, 20}) {
                    for (const int sirkaHodnoty : {0, 3, 7, -1}) {
                        for (const bool zalomit : {false, true}) {
                            const QString popis = QString::fromUtf8(popisText);
                            const QString hodnota = QString::fromUtf8(hodnotaText);
                            SCOPED_TRACE(testing::Message()
                                         << popisText << '/' << hodnotaText << '/' << int(konec)
                                         << '/' << sirka << '/' << sirkaHodnoty << '/' << zalomit);
                            QString radek = QStringLiteral("|x");
                            QString ocekavany = radek;
                            sKoncem.FormatFieldDo(radek, popis, {hodnota, konec}, sirka,
                                                  sirkaHodnoty, zalomit);
                            celek.FormatFieldDo(ocekavany, popis, QString(hodnota + QChar(konec)),
                                                sirka, sirkaHodnoty, zalomit);
                            EXPECT_EQ(radek, ocekavany);
                            RadekTextu vlastni;
                            vlastni.Znovu(u"|x");
                            vRadkuSKoncem.FormatFieldDo(vlastni, popis, {hodnota, konec}, sirka,
                                                        sirkaHodnoty, zalomit);
                            EXPECT_EQ(vlastni.Text().toString(), ocekavany);
                            vlastni.Znovu(u"|x");
                            vRadku.FormatFieldDo(vlastni, popis, QString(hodnota + QChar(konec)),
                                                 sirka, sirkaHodnoty, zalomit);
                            EXPECT_EQ(vlastni.Text().toString(), ocekavany);
                            // Texts without a tab and apart from the line, said to be so: the
                            // same field without looking.
                            if (popis.contains(u'\t') || hodnota.contains(u'\t') || konec == u'\t')
                                continue;
                            vlastni.Znovu(u"|x");
                            cisty.FormatFieldDo(vlastni, popis, {hodnota, konec}, sirka,
                                                sirkaHodnoty, zalomit, true);
                            EXPECT_EQ(vlastni.Text().toString(), ocekavany);
                            vlastni.Znovu(u"|x");
                            cisty.FormatFieldDo(vlastni, popis, QString(hodnota + QChar(konec)),
                                                sirka, sirkaHodnoty, zalomit, true);
                            EXPECT_EQ(vlastni.Text().toString(), ocekavany);
                        }
                    }
                }
            }
        }
    }
    EXPECT_FALSE(celek.GetPreteceni().empty());
    EXPECT_EQ(sKoncem.GetPreteceni(), celek.GetPreteceni());
    EXPECT_EQ(vRadkuSKoncem.GetPreteceni(), celek.GetPreteceni());
    EXPECT_EQ(vRadku.GetPreteceni(), celek.GetPreteceni());
    // The value a part of the line being made.
    QString radek = QStringLiteral("|12\t4");
    radek.reserve(64);
    QString ocekavany = radek;
    sKoncem.FormatFieldDo(radek, QStringLiteral("A"), {QStringView(radek).sliced(1), u'|'}, 10, 0,
                          false);
    celek.FormatFieldDo(ocekavany, QStringLiteral("A"), QStringLiteral("12\t4|"), 10, 0, false);
    EXPECT_EQ(radek, ocekavany);
    EXPECT_EQ(radek, QStringLiteral("|12\t4A    12 4|"));
    // The same in a line of its own room, once with a tab and once without one, the line
    // growing for the field past the room the value lies in.
    RadekTextu vlastni;
    vlastni.Znovu(u"|12\t4");
    vRadkuSKoncem.FormatFieldDo(vlastni, QStringLiteral("A"), {vlastni.Text().sliced(1), u'|'}, 10,
                                0, false);
    EXPECT_EQ(vlastni.Text().toString(), QStringLiteral("|12\t4A    12 4|"));
    vlastni.Znovu(u"|1234");
    vRadku.FormatFieldDo(vlastni, QStringLiteral("A"), vlastni.Text().sliced(1), 200, 0, false);
    EXPECT_EQ(vlastni.Text().toString(), QString(u"|1234A" + QString(195, u' ') + u"1234"));
}

TEST(CBoExportTxtTest, TheChecksumAddsEveryByteIntoSixteenBits)
{
    TempFolder slozka;
    CDBSestavy data;
    // 300 bytes of 0xFF: 300 * 255 = 76500, less 65536 gives 10964; beyond one read block too.
    const QString cesta = slozka.file(QStringLiteral("M.KPC"));
    zapsatExportSoubor(cesta, QByteArray(6000, '\x01') + QByteArray(300, '\xFF'));
    CBoExportTxtInfo info = souborovyCilExportu(slozka);
    const ZkusebniZapisovac zapisovac(parametryExportu(0), data, info);
    EXPECT_EQ(zapisovac.GetFileChecksum(cesta), (6000 + 76500) % 65536);
    EXPECT_EQ(zapisovac.GetFileChecksum(slozka.file(QStringLiteral("zadny"))), 0);
}

TEST(CBoExportTxtTest, EachPrinterPortWritesToTheDeviceOfTheMachinesSettings)
{
    TempFolder slozka;
    const QString zarizeni = slozka.file(QStringLiteral("usb-lp"));
    {
        platform::SettingsStore nastaveni(platform::SettingsScope::Machine);
        ASSERT_TRUE(nastaveni.setText(QStringLiteral("Settings\\Tiskarny"), QStringLiteral("LPT2"),
                                      zarizeni));
        ASSERT_TRUE(nastaveni.flush());
    }
    dukaz::ExportOkno okno;
    CBoExportTxtInfo info = NastaveniBehu(okno, 12, CAoSestParam(), 2, true, true, true);
    EXPECT_EQ(info.m_cil, CBoExportTxtInfo::kLpt1);
    EXPECT_EQ(info.GetPortDevice(), QStringLiteral("/dev/lp0"));
    info.SetTarget(CBoExportTxtInfo::kLpt2, {}, {}, 0, 1);
    EXPECT_EQ(info.GetPortDevice(), zarizeni);

    zapsatExportSoubor(zarizeni, {});
    CDBSestavy data;
    ZkusebniZapisovac zapisovac(parametryExportu(0), data, info);
    zapisovac.SetFilePath(QString(), false, 0);
    EXPECT_EQ(zapisovac.ZapisVystup([&zapisovac] { zapisovac.WriteLine(QStringLiteral("A")); }), 1);
    // ESC @, ESC 2, then ESC g for 100 characters a line.
    EXPECT_EQ(precistExport(zarizeni), QByteArray("\x1B\x40\x1B\x32\x1B\x67"
                                                  "A\f\r"));
    platform::SettingsStore nastaveni(platform::SettingsScope::Machine);
    nastaveni.removeValue(QStringLiteral("Settings\\Tiskarny"), QStringLiteral("LPT2"));
    nastaveni.flush();
}
