#include "forms/CBoPmediaNastaveni.h"

#include "forms/CBoKPmediaWiz.h"
#include "platform/CodePage.h"
#include "support/TempFolder.h"
#include "tests/app/ZaznamPrubehu.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

CAoVetnaPolozka pmNastPolozka(quint8 skupina, quint8 poradi, const QString& format,
                              const QString& nadpis)
{
    CAoVetnaPolozka p;
    p.Set(0, skupina, poradi, 1500, 3, 12, 20, 2, format, nadpis, CAoVetnaPolozka::kPlatebniMedium);
    return p;
}

void pmNastMedium(CBoKPmediaWiz& wiz)
{
    wiz.SetTypMedia(1);
    wiz.m_oddelovac = 2;
    wiz.m_rezimPredani = 2;
    wiz.m_pocetDnu = 3;
    CAoPlatebniMedium& m = wiz.m_medium;
    m.nazev = "BANKA";
    m.exp_cesta = "/data/kb";
    m.soubor1 = "TXT";
    m.mena = "CZK";
    m.info_medium = 33;
    m.pol_cis1 = 2;
    m.soubor_start = 1;
    m.soubor_stop = 9;
    m.soubor_next = 4;
    m.ustav = "0100";
    m.soubor2 = "PLAT";
    wiz.m_detail.Add(pmNastPolozka(2, 1, "a b", "Castka"));
    wiz.m_detail.Add(pmNastPolozka(2, 2, " x", "Ucet"));
    wiz.m_hlavicka.Add(pmNastPolozka(1, 1, {}, "Hlava"));
}

TEST(PmediaNastaveniTest, RecordsAreWrittenInFileOrderWithBlanksAsHashes)
{
    CBoKPmediaWiz wiz(nullptr, 0, {});
    pmNastMedium(wiz);
    const QStringList z = CBoPmediaNastaveni::Zaznamy(wiz);
    // Medium, two body items, one header item: 220, 222, 222, 221.
    ASSERT_EQ(z.size(), 4);
    // Fields 2-31: name, folder, extension, format 1, separator 2, branch, client, code,
    // mode 2, 3 days, info 33, part codes 2 0 0, texts, file codes 0 0 0, texts, 1 9 4, CZK,
    // 0100, reserved, PLAT.
    EXPECT_EQ(z[0], "@220||BANKA|/data/kb|TXT|1|2||||2|3|33|2|0|0||||0|0|0||||1|9|4|CZK|0100||"
                    "PLAT|");
    // Title, order, format with "#", kind 3, group, label, info, widths, format code.
    EXPECT_EQ(z[1], "@222||Castka|1|a#b|3|2|1500|3|12|20|2|");
    EXPECT_EQ(z[2], "@222||Ucet|2|#x|3|2|1500|3|12|20|2|");
    EXPECT_EQ(z[3], "@221||Hlava|1||3|1|1500|3|12|20|2|");
}

// A medium's settings exported under a name the clerk gave the extension ".log": read back, the
// file is its own log's name, so nothing is read (-1, the file cannot be opened) and the file
// keeps its bytes rather than being replaced by the log.
TEST(PmediaNastaveniTest, AFileNamedAsItsOwnLogIsNotReplacedByTheLog)
{
    TempFolder folder;
    CBoKPmediaWiz zdroj(nullptr, 0, {});
    pmNastMedium(zdroj);
    const QString cesta = QDir(folder.path()).filePath("BANKA.log");
    ASSERT_TRUE(CBoPmediaNastaveni::Export(zdroj, cesta));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    f.close();
    ASSERT_FALSE(obsah.isEmpty());

    CBoKPmediaWiz cil(nullptr, 0, {});
    EXPECT_EQ(CBoPmediaNastaveni::Import(cesta, cil, folder.path()), -1);
    EXPECT_TRUE(cil.m_detail.IsEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), obsah);
}

TEST(PmediaNastaveniTest, AFileReadsBackIntoTheControllerAndStopsAtAFaultyLine)
{
    TempFolder folder;
    CBoKPmediaWiz zdroj(nullptr, 0, {});
    pmNastMedium(zdroj);
    const QString cesta = CBoPmediaNastaveni::CestaSouboru(folder.path(), zdroj.m_medium.nazev);
    ASSERT_TRUE(cesta.endsWith("/BANKA.TXT"));
    ASSERT_TRUE(CBoPmediaNastaveni::Export(zdroj, cesta));

    // A saved medium keeps its id; the imported items carry it; a clean import leaves an
    // empty log.
    CBoKPmediaWiz cil(nullptr, 0, {});
    cil.m_medium.pmedium_id = 7;
    cil.m_detail.Add(pmNastPolozka(2, 1, {}, "Stara"));
    ASSERT_EQ(CBoPmediaNastaveni::Import(cesta, cil, folder.path()), 0);
    EXPECT_EQ(cil.m_medium.pmedium_id, 7);
    // The folder the file names ("/data/kb") is put inside the archive folder; the rest
    // comes back as written.
    EXPECT_EQ(cil.m_medium.exp_cesta, QDir(folder.path()).filePath("data/kb"));
    cil.m_medium.exp_cesta = zdroj.m_medium.exp_cesta;
    EXPECT_EQ(CBoPmediaNastaveni::Zaznamy(cil), CBoPmediaNastaveni::Zaznamy(zdroj));
    ASSERT_EQ(cil.m_detail.GetSize(), 2u);
    EXPECT_EQ(cil.m_detail[0].m_lMediumId, 7);
    EXPECT_EQ(cil.m_detail[1].m_sText, " x");
    QFile log(CBoPmediaNastaveni::CestaLogu(cesta));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.size(), 0);
    log.close();

    // A body item of 11 fields: logged with the difference -1, then the line; the lines after
    // it are not read, the one before it stays applied.
    QFile vadny(cesta);
    ASSERT_TRUE(vadny.open(QIODevice::WriteOnly));
    vadny.write("@221||Prvni|1||3|1|0|0|0|0|0|\r\n\r\n@222||X|1||3|2|0|0|0|0|\r\n"
                "@223||Pozde|1||3|3|0|0|0|0|0|\r\n");
    vadny.close();
    CBoKPmediaWiz druhy(nullptr, 0, {});
    EXPECT_EQ(CBoPmediaNastaveni::Import(cesta, druhy, folder.path()),
              CBoPmediaNastaveni::kChybaImport);
    EXPECT_EQ(druhy.m_hlavicka.GetSize(), 1u);
    EXPECT_TRUE(druhy.m_pata.IsEmpty());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(platform::decode(log.readAll(), platform::CodePage::Windows1250),
              QStringLiteral(">>>Error:   \tChybný počet parametrů v řádce (-1)!\r\n"
                             ">>>Error:   \t@222||X|1||3|2|0|0|0|0|\r\n"));
}

TEST(PmediaNastaveniTest, ExportAndImportShowEachRecordInTheProgress)
{
    TempFolder folder;
    CBoKPmediaWiz zdroj(nullptr, 0, {});
    pmNastMedium(zdroj);
    const QString cesta = CBoPmediaNastaveni::CestaSouboru(folder.path(), zdroj.m_medium.nazev);
    QStringList zaznam;
    ZaznamPrubehu prubeh(zaznam);
    ASSERT_TRUE(CBoPmediaNastaveni::Export(zdroj, cesta, &prubeh));
    // Four records (220, 222, 222, 221): the range 0 to 4, the medium's name before its
    // record, each item's heading before its own, a step after each.
    EXPECT_EQ(zaznam, QStringList({"range 0 4", "msg BANKA", "step", "msg Castka", "step",
                                   "msg Ucet", "step", "msg Hlava", "step"}));

    // Five lines (the blank one and the empty end counted): an accepted record shows its name,
    // the blank line only steps, the line of a wrong count empties the message and the
    // reading stops after it.
    QFile vadny(cesta);
    ASSERT_TRUE(vadny.open(QIODevice::WriteOnly));
    vadny.write("@221||Prvni|1||3|1|0|0|0|0|0|\r\n\r\n@222||X|1||3|2|0|0|0|0|\r\n"
                "@223||Pozde|1||3|3|0|0|0|0|0|\r\n");
    vadny.close();
    zaznam.clear();
    CBoKPmediaWiz cil(nullptr, 0, {});
    EXPECT_EQ(CBoPmediaNastaveni::Import(cesta, cil, folder.path(), &prubeh),
              CBoPmediaNastaveni::kChybaImport);
    EXPECT_EQ(zaznam, QStringList({"range 0 5", QStringLiteral("msg Importuje se - Prvni"), "step",
                                   "step", "msg ", "step"}));
}

// The settings file of the medium of pmNastMedium, exported into the folder: its path and bytes.
void pmNastExport(const TempFolder& folder, QString& cesta, QByteArray& obsah)
{
    CBoKPmediaWiz zdroj(nullptr, 0, {});
    pmNastMedium(zdroj);
    cesta = CBoPmediaNastaveni::CestaSouboru(folder.path(), zdroj.m_medium.nazev);
    ASSERT_TRUE(CBoPmediaNastaveni::Export(zdroj, cesta));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    obsah = soubor.readAll();
}

// The medium record of an exported file with field `cislo` set to each of `hodnoty` in turn:
// each is refused with `zprava` and its line in the import log, and nothing of the record is
// taken.
void pmNastOdmitnuto(int cislo, const QString& puvodni, std::initializer_list<const char*> hodnoty,
                     const QString& zprava)
{
    TempFolder folder;
    QString cesta;
    QByteArray obsah;
    ASSERT_NO_FATAL_FAILURE(pmNastExport(folder, cesta, obsah));
    QFile soubor(cesta);
    const QString text = platform::decode(obsah, platform::CodePage::Windows1250);
    const QString radek = text.section(QStringLiteral("\r\n"), 0, 0);
    QStringList pole = radek.split(u'|');
    ASSERT_EQ(pole.value(cislo), puvodni);
    for (const char* hodnota : hodnoty) {
        SCOPED_TRACE(hodnota);
        pole[cislo] = QString::fromLatin1(hodnota);
        const QString vadny = pole.join(u'|');
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(platform::encode(QString(vadny + QStringLiteral("\r\n")),
                                      platform::CodePage::Windows1250));
        soubor.close();

        CBoKPmediaWiz cil(nullptr, 0, {});
        cil.SetTypMedia(3);
        EXPECT_EQ(CBoPmediaNastaveni::Import(cesta, cil, folder.path()),
                  CBoPmediaNastaveni::kChybaImport);
        // Nothing of the record was taken.
        EXPECT_TRUE(cil.m_medium.nazev.isEmpty());
        EXPECT_EQ(cil.m_typMedia, 3);
        EXPECT_EQ(cil.m_oddelovac, 1);
        QFile log(CBoPmediaNastaveni::CestaLogu(cesta));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_EQ(platform::decode(log.readAll(), platform::CodePage::Windows1250),
                  QStringLiteral(">>>Error:   \t") + zprava + QStringLiteral("\r\n>>>Error:   \t") +
                      vadny + QStringLiteral("\r\n"));
    }
}

// The format field (the fourth after the key) of the medium record.
TEST(PmediaNastaveniTest, AFormatOutsideThoseOfferedIsRefusedWithItsLine)
{
    pmNastOdmitnuto(5, QStringLiteral("1"), {"5535", "0", "8", "16"},
                    QStringLiteral("Není vybraný formát!"));
}

// The separator field (the fifth after the key): the information word keeps four bits of it,
// so 16 or 32 would come back as 0 and 17 as 1; a code the form does not offer is refused as
// the format is.
TEST(PmediaNastaveniTest, ASeparatorOutsideThoseOfferedIsRefusedWithItsLine)
{
    pmNastOdmitnuto(6, QStringLiteral("2"), {"16", "32", "17", "0", "7", "256"},
                    QStringLiteral("Není vybraný oddělovač položek!"));
}

TEST(PmediaNastaveniTest, ANameWithAByteUnknownToTheCodePageIsRefusedWithItsLine)
{
    TempFolder folder;
    QString cesta;
    QByteArray obsah;
    ASSERT_NO_FATAL_FAILURE(pmNastExport(folder, cesta, obsah));
    QFile soubor(cesta);
    // The medium's name "BANKA" with 0x81 (no character in Windows-1250) in it; a body item's
    // heading with 0x83.
    ASSERT_TRUE(obsah.contains("||BANKA|"));
    for (const auto& [hledany, vadny] :
         {std::pair<QByteArray, QByteArray>{"||BANKA|", "||BAN\x81KA|"},
          std::pair<QByteArray, QByteArray>{"@222||", "@222||\x83"}}) {
        SCOPED_TRACE(vadny.constData());
        QByteArray zmeneny = obsah;
        zmeneny.replace(hledany, vadny);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(zmeneny);
        soubor.close();
        CBoKPmediaWiz cil(nullptr, 0, {});
        EXPECT_EQ(CBoPmediaNastaveni::Import(cesta, cil, folder.path()),
                  CBoPmediaNastaveni::kChybaImport);
        QFile log(CBoPmediaNastaveni::CestaLogu(cesta));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(platform::decode(log.readAll(), platform::CodePage::Windows1250)
                        .startsWith(QStringLiteral(">>>Error:   \tŘádek obsahuje bajt, který "
                                                   "kódová stránka Windows-1250 nezná!\r\n")));
        for (const CAoVetnaPolozka& p : cil.m_detail)
            EXPECT_FALSE(p.m_sNadpis.contains(QChar(QChar::ReplacementCharacter)));
        EXPECT_FALSE(cil.m_medium.nazev.contains(QChar(QChar::ReplacementCharacter)));
    }
}

TEST(PmediaNastaveniTest, ShortMediumRecordsUnknownRecordsAndUnsafeNames)
{
    CBoKPmediaWiz wiz(nullptr, 0, {});
    int rozdil = 0;
    // 29 fields: bank code and stem empty; empty interval fields give -1.
    EXPECT_EQ(CBoPmediaNastaveni::CtiRadek("@220||N|/d|TXT|4|1||||1|0|0|0|0|0||||0|0|0|||||||CZK|",
                                           wiz, rozdil),
              0);
    EXPECT_EQ(wiz.m_medium.ustav, "");
    EXPECT_EQ(wiz.m_medium.soubor_start, -1);
    EXPECT_EQ(wiz.m_medium.soubor_next, -1);
    EXPECT_EQ(wiz.Validate(0), 0);
    EXPECT_EQ(CBoPmediaNastaveni::CtiRadek("@224||A|", wiz, rozdil),
              CBoPmediaNastaveni::kChybaSekce);
    EXPECT_EQ(CBoPmediaNastaveni::CtiRadek("@220||A|B|", wiz, rozdil),
              CBoPmediaNastaveni::kChybaPocet);
    // 4 fields against 29.
    EXPECT_EQ(rozdil, -25);
    // A name that would leave the folder stays inside it, as every settings file's; no folder
    // gives no path.
    EXPECT_EQ(CBoPmediaNastaveni::CestaSouboru("/a", "../x"), "/a/_._x.TXT");
    EXPECT_EQ(CBoPmediaNastaveni::CestaSouboru("/a", ".."), "/a/__.TXT");
    EXPECT_EQ(CBoPmediaNastaveni::CestaSouboru("/a", "A/B"), "/a/A_B.TXT");
    EXPECT_EQ(CBoPmediaNastaveni::CestaSouboru("", "BANKA"), "");
    EXPECT_EQ(CBoPmediaNastaveni::CestaSouboru("/a/", "BANKA"), "/a/BANKA.TXT");
}

} // namespace

TEST(PmediaNastaveniTest, AGroupOfTwoHundredFiftyFiveItemsTakesNoFurtherItem)
{
    TempFolder folder;
    const QString cesta = QDir(folder.path()).filePath("PLNA.TXT");
    // 256 header items, each placed first (order 1): every insert numbers the items behind it
    // one up, so a 256th would wrap the last one's 8-bit order number from 255 to 0.
    QByteArray text;
    for (int i = 0; i < 256; ++i)
        text += QByteArray("@221||P") + QByteArray::number(i) + "|1||3|1|0|0|0|0|0|\r\n";
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(text);
    soubor.close();

    CBoKPmediaWiz cil(nullptr, 0, {});
    EXPECT_EQ(CBoPmediaNastaveni::Import(cesta, cil, folder.path()),
              CBoPmediaNastaveni::kChybaImport);
    // The first 255 are in, numbered 1 to 255 without a wrap: the last read (P254) first.
    ASSERT_EQ(cil.m_hlavicka.GetSize(), 255u);
    EXPECT_EQ(cil.m_hlavicka[0].m_sNadpis, "P254");
    EXPECT_EQ(cil.m_hlavicka[0].poradi, 1);
    EXPECT_EQ(cil.m_hlavicka[254].m_sNadpis, "P0");
    EXPECT_EQ(cil.m_hlavicka[254].poradi, 255);
    QFile log(CBoPmediaNastaveni::CestaLogu(cesta));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(platform::decode(log.readAll(), platform::CodePage::Windows1250)
                    .startsWith(QStringLiteral(
                        ">>>Error:   \tSkupina už má 255 položek, další položku nelze přidat!")));
}
