#include "views/UzivCiselnikSoubor.h"

#include "KonfFixture.h"
#include "common/CAoVeta.h"
#include "db/CDaoZulpasDataCasti.h"
#include "platform/CodePage.h"
#include "views/SeznamImport.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Counts the writes of an import instead of making them.
class PocitadloZapisu : public CAoUzivCiselnikZapis
{
public:
    void InsertUzivCiselnik(const CAoUzivCiselnik& p) override { vlozene.push_back(p.GetKod()); }
    void UpdateUzivCiselnik(const CAoUzivCiselnik& p) override { zmenene.push_back(p.GetKod()); }
    void DeleteUzivCiselnik(const CAoUzivCiselnik& p) override { smazane.push_back(p.GetKod()); }
    std::vector<int> vlozene, zmenene, smazane;
};

class KcSouborTest : public KonfTest
{
protected:
    // Reads the file text into a working copy of the cache.
    SeznamImportVysledek nacist(const QByteArray& obsah, CBoUzivCiselnikImport& import)
    {
        return ImportovatSeznam(soubor(QStringLiteral("KC122026.TXT"), obsah), import, false);
    }

    const CAoUzivCiselnik* najit(const CAoUzivCiselnikList& list, int kod)
    {
        for (const CAoUzivCiselnik& p : list)
            if (p.GetKod() == kod)
                return &p;
        return nullptr;
    }

    QByteArray log(const SeznamImportVysledek& v)
    {
        QFile f(v.logCesta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST(SeznamImportRadekTest, FieldsAreSplitAtSeparatorsWithEscapesKept)
{
    // A key, two separators, the digit 3 and a closing separator: three fields.
    EXPECT_EQ(RozdelitVetu(u"@270||3|", false), (QStringList{"@270", "", "3"}));
    EXPECT_EQ(RozdelitVetu(u"|@270|3|", false), (QStringList{"@270", "3"}));
    EXPECT_EQ(RozdelitVetu(u"", false), QStringList());
    // White space only: no record when fields are trimmed, a key of blanks when not.
    EXPECT_EQ(RozdelitVetu(u"   ", true), QStringList());
    EXPECT_EQ(RozdelitVetu(u"   ", false), QStringList{"   "});
    EXPECT_EQ(RozdelitVetu(u"@280|| a b |x|", true), (QStringList{"@280", "", "a b", "x"}));
    // A field with nothing between its separators is null; one of blanks, trimmed, is an empty
    // text; a field with an escape loses the blanks written around it, never an escaped
    // character (an escaped line end at its edge stays, as the text it was written from had it).
    const QStringList prazdna = RozdelitVetu(u"@1||  |\\n a\\| |  b\\n\\\\  ", true);
    ASSERT_EQ(prazdna, (QStringList{"@1", "", "", "\n a|", "b\n\\"}));
    EXPECT_TRUE(prazdna[1].isNull());
    EXPECT_FALSE(prazdna[2].isNull());
    EXPECT_TRUE(RozdelitVetu(u"@1||x", false)[1].isNull());
    const QString text = QStringLiteral("a|b\\c\r\nd");
    EXPECT_EQ(RozdelitVetu(QStringLiteral("@1||%1|").arg(EscapeVetaPole(text)), false),
              (QStringList{"@1", "", text}));
    // An escaped separator right after a leading one, an escape as the last character (kept as
    // it stands), escaped line ends between plain runs, a line feed ending a field.
    EXPECT_EQ(RozdelitVetu(u"|\\|x", false), QStringList{"|x"});
    EXPECT_EQ(RozdelitVetu(u"a|b\\", false), (QStringList{"a", "b\\"}));
    EXPECT_EQ(RozdelitVetu(u"ab\\ncd\\rx|e\nf", false), (QStringList{"ab\ncd\rx", "e", "f"}));
    // Trimmed, an empty field stays null and one of blanks becomes an empty text; one-character
    // fields and an escaped separator among them, a field cut to one character.
    const QStringList pole = RozdelitVetu(u"@7||#| 0 |  |\\|#|12|a", true);
    EXPECT_EQ(pole, (QStringList{"@7", "", "#", "0", "", "|#", "12", "a"}));
    ASSERT_EQ(pole.size(), 8);
    EXPECT_TRUE(pole[1].isNull());
    EXPECT_FALSE(pole[4].isNull());
    // A field of one blank or tab: an empty text trimmed, the character itself untrimmed.
    const QStringList mezery = RozdelitVetu(u"@1| |\t|x", true);
    EXPECT_EQ(mezery, (QStringList{"@1", "", "", "x"}));
    ASSERT_EQ(mezery.size(), 4);
    EXPECT_FALSE(mezery[1].isNull());
    EXPECT_FALSE(mezery[2].isNull());
    EXPECT_EQ(RozdelitVetu(u"@1| |\t", false), (QStringList{"@1", " ", "\t"}));
    EXPECT_EQ(CisloVety({"@271"}), 271);
    EXPECT_EQ(CisloVety({"271"}), 0);
    EXPECT_EQ(LogCesta(QStringLiteral("/tmp/a/KC122026.TXT")), "/tmp/a/KC122026.log");
}

// A file of many lines split on threads: every line comes back at its place, its CR cut, with
// the fields the one-thread split gives. Each line carries its number, so a chunk joined at the
// wrong place or a line lost at a chunk's edge shows; 30 011 lines make up to seven uneven
// chunks of at least 4 096. Lines moved in come back the same, and a list passed as it is keeps
// its lines; so does the whole file's text split into its lines, and a text passed as it is
// stays whole.
TEST(SeznamImportRadekTest, ManyLinesSplitOnThreadsComeBackInTheirOrder)
{
    constexpr int kRadku = 30011;
    const auto vstup = [] {
        QStringList radky;
        radky.reserve(kRadku);
        for (int i = 0; i < kRadku; ++i) {
            switch (i % 6) {
            case 0: // escapes, a null field, blanks trimmed, a CR LF end
                radky.append(QStringLiteral("@7||%1|a\\|b|  x  ||c\\\\d\r").arg(i));
                break;
            case 1: // a plain record without a CR
                radky.append(QStringLiteral("@99|%1|#|0").arg(i));
                break;
            case 2: // blanks only: no fields
                radky.append(QStringLiteral("   \r"));
                break;
            case 3: // an escaped line end and a backslash ending the line
                radky.append(QStringLiteral("@2|%1|x\\ny|z\\").arg(i));
                break;
            case 4: // two CRs: only the last is the line end's
                radky.append(QStringLiteral("@3|%1|y\r\r").arg(i));
                break;
            default: // an empty line
                radky.append(QString());
            }
        }
        return radky;
    };
    const QStringList radky = vstup();
    const auto ocekavane = [](int i) -> RozdelenyRadek {
        const QString n = QString::number(i);
        switch (i % 6) {
        case 0:
            return {QStringLiteral("@7||%1|a\\|b|  x  ||c\\\\d").arg(i),
                    {"@7", "", n, "a|b", "x", "", "c\\d"}};
        case 1:
            return {QStringLiteral("@99|%1|#|0").arg(i), {"@99", n, "#", "0"}};
        case 2:
            return {QStringLiteral("   "), {}};
        case 3:
            return {QStringLiteral("@2|%1|x\\ny|z\\").arg(i), {"@2", n, "x\ny", "z\\"}};
        case 4:
            return {QStringLiteral("@3|%1|y\r").arg(i), {"@3", n, "y"}};
        default:
            return {QString(), {}};
        }
    };
    const auto zkontrolovat = [&](const std::vector<RozdelenyRadek>& rozdelene, int vlakna) {
        ASSERT_EQ(rozdelene.size(), size_t(kRadku)) << vlakna;
        int chyb = 0;
        for (int i = 0; i < kRadku && chyb < 5; ++i) {
            const RozdelenyRadek cekany = ocekavane(i);
            const RozdelenyRadek& radek = rozdelene[size_t(i)];
            if (radek.radek.constData()[radek.radek.size()] != u'\0') {
                ++chyb;
                ADD_FAILURE() << "threads " << vlakna << ", line " << i << ": no end";
            }
            if (radek.radek != cekany.radek || radek.pole != cekany.pole ||
                radek.pole != RozdelitVetu(radek.radek, true)) {
                ++chyb;
                ADD_FAILURE() << "threads " << vlakna << ", line " << i << ": "
                              << radek.radek.toStdString();
            }
            // Each field's text ends where it does, as any text does: read as a C string (the
            // code page writers, the database's binding) it holds nothing of the next field.
            for (const QString& pole : radek.pole)
                if (!pole.isEmpty() && pole.constData()[pole.size()] != u'\0') {
                    ++chyb;
                    ADD_FAILURE() << "threads " << vlakna << ", line " << i << ": no end after "
                                  << pole.toStdString();
                }
        }
        // The null field between two separators stays null on every thread.
        EXPECT_TRUE(rozdelene[size_t(kRadku - 1) / 6 * 6].pole[1].isNull()) << vlakna;
        // A field changed changes no other field of its line, nor the same field of the result.
        RozdelenyRadek zmeneny = rozdelene.front();
        zmeneny.pole[3].append(QStringLiteral("!!"));
        zmeneny.pole[3][0] = u'A';
        EXPECT_EQ(zmeneny.pole, QStringList({"@7", "", "0", "A|b!!", "x", "", "c\\d"})) << vlakna;
        EXPECT_EQ(rozdelene.front().pole, ocekavane(0).pole) << vlakna;
    };
    for (const int vlakna : {1, 2, 3, 4, 7, 0}) {
        zkontrolovat(RozdelitRadky(radky, true, vlakna), vlakna);
        EXPECT_EQ(radky, vstup()) << vlakna;
        // Lines no other list shares, as a file's are.
        zkontrolovat(RozdelitRadky(vstup(), true, vlakna), vlakna);
        const QString text = radky.join(u'\n');
        zkontrolovat(RozdelitText(text, true, vlakna), vlakna);
        EXPECT_EQ(text, radky.join(u'\n')) << vlakna;
        zkontrolovat(RozdelitText(radky.join(u'\n'), true, vlakna), vlakna);
    }
    // The edges of a text: its first and last line, empty ones, a CR without its LF.
    const std::vector<std::pair<QString, QStringList>> okraje = {
        {QString(), {""}},    {"\n", {"", ""}},
        {"\r\n\r", {"", ""}}, {"@1|a\r\r\n\n@2|b", {"@1|a\r", "", "@2|b"}},
        {"\r\r", {"\r"}},
    };
    for (const auto& [text, cekane] : okraje) {
        const std::vector<RozdelenyRadek> rozdelene = RozdelitText(text, true);
        QStringList radky;
        for (const RozdelenyRadek& r : rozdelene) {
            radky.append(r.radek);
            EXPECT_FALSE(r.radek.isNull()) << text.toStdString();
            EXPECT_EQ(r.pole, RozdelitVetu(r.radek, true)) << text.toStdString();
        }
        EXPECT_EQ(radky, cekane) << text.toStdString();
    }
}

TEST(SeznamImportRadekTest, AnExchangeFileSplitsAsItsLinesDoOneByOne)
{
    // The program's own file (the mark first) reads "\|", "\\" and "\n" back; another system's
    // file keeps its backslashes as text. Blanks around a field go (a no-break space too); an empty
    // field between two separators stays, one blank after the last does not.
    const QString radky =
        QStringLiteral("@1| a\\|b |\\\\|x\\ny|\r\n@2|||c\n|7\r\n@3|   \n9\n@4|p\\q|\u00a0\u00e9\t");
    const QString znacka = QString::fromUtf16(kZnackaVymeny);
    const std::vector<QStringList> sEscape = {
        {znacka},
        {"@1", "a|b", "\\", "x\ny"},
        {"@2", "", "", "c"},
        {"", "7"},
        {"@3"},
        {"9"},
        {"@4", "p\\q", QStringLiteral("\u00e9")},
    };
    const std::vector<QStringList> bezEscape = {
        {"@1", "a\\", "b", "\\\\", "x\\ny"},      {"@2", "", "", "c"}, {"", "7"}, {"@3"}, {"9"},
        {"@4", "p\\q", QStringLiteral("\u00e9")},
    };
    // Repeated past a few thousand lines, so that the split also runs on threads.
    constexpr int kOpakovani = 2000;
    for (const bool sZnackou : {true, false}) {
        const std::vector<QStringList>& cekane = sZnackou ? sEscape : bezEscape;
        QString text = sZnackou ? znacka + QStringLiteral("\r\n") : QString();
        for (int i = 0; i < kOpakovani; ++i)
            text += radky + u'\n';
        text.chop(1);
        for (const int vlakna : {1, 3}) {
            const std::vector<RozdelenyRadek> rozdelene = RozdelitTextVymeny(text, vlakna);
            const size_t naOpakovani = cekane.size() - (sZnackou ? 1 : 0);
            ASSERT_EQ(rozdelene.size(), naOpakovani * kOpakovani + (sZnackou ? 1 : 0));
            int chyb = 0;
            for (size_t i = 0; i < rozdelene.size() && chyb < 5; ++i) {
                const RozdelenyRadek& radek = rozdelene[i];
                const size_t vzor =
                    sZnackou ? (i == 0 ? 0 : 1 + (i - 1) % naOpakovani) : i % naOpakovani;
                bool spravne = radek.pole == cekane[vzor] &&
                               radek.pole == RozdelitVetuVymeny(radek.radek, sZnackou);
                // Each field ends where its text does, and none is null.
                for (const QString& pole : radek.pole)
                    spravne = spravne && !pole.isNull() && pole.constData()[pole.size()] == u'\0';
                if (!spravne) {
                    ++chyb;
                    ADD_FAILURE() << sZnackou << " threads " << vlakna << ", line " << i << ": "
                                  << radek.radek.toStdString();
                }
            }
            // A field changed changes no other field of its line.
            RozdelenyRadek zmeneny = rozdelene[sZnackou ? 1 : 0];
            zmeneny.pole[1][0] = u'Z';
            zmeneny.pole[1].append(QStringLiteral("!!"));
            QStringList cekany = cekane[sZnackou ? 1 : 0];
            cekany[1] = u'Z' + cekany[1].mid(1) + QStringLiteral("!!");
            EXPECT_EQ(zmeneny.pole, cekany);
            EXPECT_EQ(rozdelene[sZnackou ? 1 : 0].pole, cekane[sZnackou ? 1 : 0]);
        }
    }
}

TEST_F(KcSouborTest, AnExportedFileReadBackUnchangedWritesNothing)
{
    const CAoUzivCiselnikList cache = NacistUzivCiselniky(DataCelek(data));
    ASSERT_FALSE(cache.empty());
    const QString text = FormatKcSoubor(cache, -1);
    // One header per list with items, one item record per item.
    EXPECT_EQ(text.count(QStringLiteral("@271||")), int(cache.size()));
    EXPECT_TRUE(text.startsWith(QStringLiteral("@270||%1|\r\n").arg(cache.front().GetDruh())));
    const QString cesta = KcSouborCesta(slozka.path(), 3, 2026);
    EXPECT_TRUE(cesta.endsWith(QStringLiteral("/KC032026.TXT")));
    ASSERT_TRUE(ZapsatKcSoubor(cesta, text));

    CBoUzivCiselnikImport import(cache);
    const SeznamImportVysledek v = ImportovatSeznam(cesta, import, false);
    EXPECT_EQ(v.stav, SeznamImportVysledek::kHotovo);
    EXPECT_TRUE(log(v).isEmpty());
    PocitadloZapisu zapis;
    import.Ulozit(zapis);
    EXPECT_TRUE(zapis.vlozene.empty());
    EXPECT_TRUE(zapis.zmenene.empty());
    EXPECT_TRUE(zapis.smazane.empty());
}

TEST_F(KcSouborTest, OneListIsExportedWithItsHeaderAndItemZero)
{
    // List 13 (family status) holds the built-in items 0 to 5.
    const QString text = FormatKcSoubor(NacistUzivCiselniky(DataCelek(data)), 13);
    const QStringList radky = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 7);
    EXPECT_EQ(radky[0], "@270||13|");
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("@271||13|0|")));
    EXPECT_TRUE(radky[6].startsWith(QStringLiteral("@271||13|5|")));
    // A list without items gives no records.
    EXPECT_TRUE(FormatKcSoubor(NacistUzivCiselniky(DataCelek(data)), 200).isEmpty());
}

// A link planted under the log's name is refused before a record is read: the link stays and
// the file it leads to keeps its text.
TEST_F(KcSouborTest, ALinkPlantedUnderTheLogsNameIsRefused)
{
    const QString cizi = soubor(QStringLiteral("cizi.txt"), "cizi data\n");
    const QString logCesta = slozka.filePath(QStringLiteral("KC122026.log"));
    ASSERT_TRUE(QFile::link(cizi, logCesta));
    CBoUzivCiselnikImport import(NacistUzivCiselniky(DataCelek(data)));
    const SeznamImportVysledek v = nacist("@999||1|\r\n", import);
    EXPECT_EQ(v.stav, SeznamImportVysledek::kNelzeOtevrit);
    EXPECT_EQ(v.chybaCesta, logCesta);
    QFile f(cizi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "cizi data\n");
    EXPECT_TRUE(QFileInfo(logCesta).isSymLink());
}

TEST_F(KcSouborTest, FaultyRecordsAreLoggedAndEndTheReading)
{
    struct Pripad
    {
        QByteArray radek;
        QByteArray logText;
    };
    // 270 expects 3 fields: 4 give +1; 271 expects at least 7: 6 give 0 (fields - 6).
    const Pripad pripady[] = {
        {"@270||13|x|", ">>>Error:   \tChybný počet parametrů v řádce (1)!\r\n"
                        ">>>Error:   \t@270||13|x|\r\n"},
        {"@271||13|1|a|b|", ">>>Error:   \tChybný počet parametrů v řádce (0)!\r\n"
                            ">>>Error:   \t@271||13|1|a|b|\r\n"},
        {"@999||1|", ">>>Error:   \tNeznámý typ sekce!\r\n>>>Error:   \t@999||1|\r\n"},
        // Fields are not trimmed here: a line of blanks is a record without a key.
        {"   ", ">>>Error:   \tNeznámý typ sekce!\r\n>>>Error:   \t   \r\n"},
    };
    for (const Pripad& p : pripady) {
        CBoUzivCiselnikImport import(NacistUzivCiselniky(DataCelek(data)));
        const SeznamImportVysledek v =
            nacist("@270||13|\r\n" + p.radek + "\r\n@270||2|\r\n", import);
        EXPECT_EQ(v.stav, SeznamImportVysledek::kChybaRadku) << p.radek.constData();
        EXPECT_EQ(log(v),
                  platform::encode(QString::fromUtf8(p.logText), platform::CodePage::Windows1250))
            << p.radek.constData();
        // The reading ended at the faulty line: list 2 (read after it) was not emptied.
        EXPECT_NE(najit(import.GetPracovni(), 2 * 256 + 1), nullptr);
    }
}

TEST_F(KcSouborTest, ATextLongerThanItsColumnOrAByteUnknownToTheCodePageRefusesTheFile)
{
    const QByteArray dlouhy(256, 'K');
    const QByteArray nejdelsi(255, 'K');
    const struct
    {
        QByteArray radek;
        bool prijat;
    } pripady[] = {
        {"@271||13|1|text|stat|0|" + nejdelsi + "|", true},
        {"@271||13|1|text|stat|0|" + dlouhy + "|", false},
        {"@271||13|1|" + dlouhy + "|stat|0||", false},
        {"@271||13|1|text|" + dlouhy + "|0||", false},
        {"@271||13|1|te\x81xt|stat|0||", false},
        {"@271||13|1|text|stat|0|k\x90"
         "d|",
         false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.radek.left(40).constData());
        CBoUzivCiselnikImport import(NacistUzivCiselniky(DataCelek(data)));
        const SeznamImportVysledek v = nacist("@270||13|\r\n" + p.radek + "\r\n", import);
        if (p.prijat) {
            EXPECT_EQ(v.stav, SeznamImportVysledek::kHotovo);
            continue;
        }
        EXPECT_EQ(v.stav, SeznamImportVysledek::kChybaRadku);
        const QString text = platform::decode(log(v), platform::CodePage::Windows1250);
        const QStringList radky = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(radky.size(), 2) << text.toStdString();
        EXPECT_TRUE(radky[0].startsWith(QStringLiteral(">>>Error:   \t"))) << text.toStdString();
        EXPECT_GT(radky[0].size(), 20) << text.toStdString();
        EXPECT_TRUE(radky[1].startsWith(QStringLiteral(">>>Error:   \t@271||13|1|")))
            << text.toStdString();
    }
}

TEST_F(KcSouborTest, ItemsMatchByNumberOrTextAndNeverReplaceAnotherId)
{
    CBoUzivCiselnikImport import(NacistUzivCiselniky(DataCelek(data)));
    const QByteArray obsah =
        // "#" in field 4: numbered after the highest item (5), so item 6 = 13 x 256 + 6 = 3334.
        "@271||13|#|nový stav|77||N|\r\n"
        // The same text again updates that item instead of adding one.
        "@271||13|#|nový stav|78||M|\r\n"
        // Item number 300 never matches; 300 modulo 256 = 44, 13 x 256 + 44 = 3372.
        "@271||13|300|čtyřicátý čtvrtý|1|0||\r\n"
        "@271||13|300|jiný|2|0||\r\n"
        // Blanks around a text are kept.
        "@271||13|2| mezery |3|1|V|\r\n";
    const SeznamImportVysledek v =
        nacist(platform::encode(QString::fromUtf8(obsah), platform::CodePage::Windows1250), import);
    ASSERT_EQ(v.stav, SeznamImportVysledek::kHotovo);
    const CAoUzivCiselnik* sesta = najit(import.GetPracovni(), 3334);
    ASSERT_NE(sesta, nullptr);
    EXPECT_EQ(sesta->GetStat(), "78");
    EXPECT_EQ(sesta->GetVkod(), "M");
    EXPECT_EQ(najit(import.GetPracovni(), 3335), nullptr);
    const CAoUzivCiselnik* ctyricata = najit(import.GetPracovni(), 3372);
    ASSERT_NE(ctyricata, nullptr);
    EXPECT_EQ(ctyricata->GetNazev(), QStringLiteral("čtyřicátý čtvrtý"));
    const CAoUzivCiselnik* druha = najit(import.GetPracovni(), 13 * 256 + 2);
    ASSERT_NE(druha, nullptr);
    EXPECT_EQ(druha->GetNazev(), " mezery ");
    EXPECT_EQ(druha->GetZruseno(), 1);

    PocitadloZapisu zapis;
    import.Ulozit(zapis);
    EXPECT_EQ(zapis.vlozene, (std::vector<int>{3334, 3372}));
    EXPECT_EQ(zapis.zmenene, (std::vector<int>{13 * 256 + 2}));
    EXPECT_TRUE(zapis.smazane.empty());
}

TEST_F(KcSouborTest, AHeaderWithoutItemsRemovesTheWholeList)
{
    CBoUzivCiselnikImport import(NacistUzivCiselniky(DataCelek(data)));
    ASSERT_EQ(nacist("\r\n@270||13|\r\n\r\n", import).stav, SeznamImportVysledek::kHotovo);
    PocitadloZapisu zapis;
    import.Ulozit(zapis);
    // Items 0 to 5 of list 13: 3328 to 3333.
    EXPECT_EQ(zapis.smazane, (std::vector<int>{3328, 3329, 3330, 3331, 3332, 3333}));
    EXPECT_TRUE(zapis.vlozene.empty());
}

// Separators, line breaks, and a "%" before a digit (which a format would take for a place of
// its own and fill with the next field) come back as they were typed, the cancelled flag too.
TEST_F(KcSouborTest, TextsWithSeparatorsAndLineBreaksComeBackEqual)
{
    CAoUzivCiselnikList list;
    list.push_back(CAoUzivCiselnik(14, 14 * 256 + 1, QStringLiteral("a|b"),
                                   QStringLiteral("první\r\ndruhý \\ řádek"), QStringLiteral("|"),
                                   0));
    list.push_back(CAoUzivCiselnik(14, 14 * 256 + 2, QStringLiteral("%2"), QStringLiteral("1%0"),
                                   QStringLiteral("%7%1"), 1));
    CBoUzivCiselnikImport import{CAoUzivCiselnikList()};
    ASSERT_EQ(
        nacist(platform::encode(FormatKcSoubor(list, -1), platform::CodePage::Windows1250), import)
            .stav,
        SeznamImportVysledek::kHotovo);
    ASSERT_EQ(import.GetPracovni().size(), 2u);
    EXPECT_TRUE(import.GetPracovni().front() == list.front());
    EXPECT_TRUE(import.GetPracovni().back() == list.back());
    EXPECT_TRUE(FormatKcSoubor(list, -1).contains(QStringLiteral("@271||14|2|1%0|%2|1|%7%1|")));
}

// The import of a KC file into the open firm, as the code-list window's import runs it,
// without the window.
class KcImportTest : public KcSouborTest
{
protected:
    int polozek(int ciselnik)
    {
        return Pocet(
            "UZIV_CISELNIK",
            QStringLiteral("firma_id = %1 AND uzc_kod / 256 = %2").arg(kFirma).arg(ciselnik));
    }
    QString text(int kod)
    {
        return Value(QStringLiteral("SELECT uzc_text FROM UZIV_CISELNIK WHERE firma_id = %1 AND "
                                    "uzc_kod = %2")
                         .arg(kFirma)
                         .arg(kod))
            .toString();
    }
    QString kc(const QString& nazev, const QString& obsah)
    {
        return soubor(nazev, platform::encode(obsah, platform::CodePage::Windows1250));
    }
};

TEST_F(KcImportTest, AFileReplacesTheListAndTheCachedItemsFollow)
{
    ASSERT_EQ(polozek(13), 6);
    const KcImportVysledek v = ImportovatKcSoubor(
        CBoFormKontext(casovyStav),
        kc(QStringLiteral("KC122026.TXT"),
           QStringLiteral("@270||13|\r\n@271||13|0|nic|0|0||\r\n@271||13|1|vdaná|1|0||\r\n")));
    EXPECT_EQ(v.stav, KcImportVysledek::kUlozeno);
    // Items 2 to 5 of list 13 went with the header, 0 and 1 took the file's texts.
    EXPECT_EQ(polozek(13), 2);
    EXPECT_EQ(text(13 * 256 + 1), QStringLiteral("vdaná"));
    // The cache the lists and pickers read holds the stored items.
    EXPECT_EQ(data.GetUzivCiselnikText(kFirma, 13 * 256 + 1), QStringLiteral("vdaná"));
    EXPECT_TRUE(data.GetUzivCiselnikText(kFirma, 13 * 256 + 2).isEmpty());
}

TEST_F(KcImportTest, AFileThatCannotBeTakenStoresNothingAndSaysWhy)
{
    const QString chybny =
        kc(QStringLiteral("chyba.txt"), QStringLiteral("@270||13|\r\n@270||13|x|\r\n"));
    const QString prazdny = kc(QStringLiteral("prazdny.txt"), QStringLiteral("\r\n\r\n"));
    const QString chybi = slozka.filePath(QStringLiteral("chybi.txt"));
    const struct
    {
        QString vstup;
        KcImportVysledek::Stav stav;
        QString cesta;
    } pripady[] = {
        {chybny, KcImportVysledek::kChybaRadku, slozka.filePath(QStringLiteral("chyba.log"))},
        {prazdny, KcImportVysledek::kZadneVety, prazdny},
        {chybi, KcImportVysledek::kNelzeOtevrit, chybi},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.vstup.toStdString());
        const KcImportVysledek v = ImportovatKcSoubor(CBoFormKontext(casovyStav), p.vstup);
        EXPECT_EQ(v.stav, p.stav);
        EXPECT_EQ(v.cesta, p.cesta);
        EXPECT_EQ(polozek(13), 6);
    }
}

// A file the clerk chose with the extension ".log" bears its own log's name: the import takes
// nothing from it and says that the log cannot be made, and the file keeps its bytes (the log
// written in its place would have replaced it).
TEST_F(KcImportTest, AFileNamedAsItsOwnLogIsNotReplacedByTheLog)
{
    const QByteArray obsah =
        platform::encode(QStringLiteral("@270||13|\r\n@271||13|0|nic|0|0||\r\n@999||1|\r\n"),
                         platform::CodePage::Windows1250);
    const QString vstup = soubor(QStringLiteral("ciselniky.log"), obsah);
    const KcImportVysledek v = ImportovatKcSoubor(CBoFormKontext(casovyStav), vstup);
    EXPECT_EQ(v.stav, KcImportVysledek::kNelzeOtevrit);
    EXPECT_EQ(v.cesta, vstup);
    EXPECT_EQ(polozek(13), 6);
    QFile f(vstup);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), obsah);
}

TEST_F(KcImportTest, AWriteTheDatabaseRefusesLeavesNothingOfTheFile)
{
    const QString puvodni = text(13 * 256 + 1);
    ASSERT_FALSE(puvodni.isEmpty());
    // The database refuses the whole write when it commits: a change of item 3 leaves a row
    // that breaks a deferred foreign key.
    Exec(QStringLiteral("CREATE TABLE cil (id INTEGER PRIMARY KEY)"));
    Exec(QStringLiteral("CREATE TABLE odkaz (cil_id INTEGER REFERENCES cil (id) DEFERRABLE "
                        "INITIALLY DEFERRED)"));
    Exec(QStringLiteral("CREATE TRIGGER odmitnout AFTER UPDATE ON UZIV_CISELNIK WHEN "
                        "OLD.uzc_kod = %1 BEGIN INSERT INTO odkaz VALUES (1); END")
             .arg(13 * 256 + 3));
    const KcImportVysledek v = ImportovatKcSoubor(
        CBoFormKontext(casovyStav),
        kc(QStringLiteral("KC122026.TXT"), QStringLiteral("@270||13|\r\n@271||13|1|jiný|1|0||\r\n"
                                                          "@271||13|3|jiný tři|1|0||\r\n")));
    EXPECT_EQ(v.stav, KcImportVysledek::kChybaDat);
    EXPECT_FALSE(v.chyba.isEmpty());
    EXPECT_EQ(polozek(13), 6);
    EXPECT_EQ(text(13 * 256 + 1), puvodni);
    EXPECT_EQ(data.GetUzivCiselnikText(kFirma, 13 * 256 + 1), puvodni);
}

TEST_F(KcImportTest, AnExportedListComesBackUnchanged)
{
    const QString cesta = slozka.filePath(QStringLiteral("KC122026.TXT"));
    ASSERT_TRUE(ExportovatKcSoubor(CBoFormKontext(casovyStav), cesta, 13));
    ASSERT_EQ(ImportovatKcSoubor(CBoFormKontext(casovyStav),
                                 kc(QStringLiteral("jeden.txt"),
                                    QStringLiteral("@270||13|\r\n@271||13|0|nic|0|0||\r\n")))
                  .stav,
              KcImportVysledek::kUlozeno);
    ASSERT_EQ(polozek(13), 1);
    EXPECT_EQ(ImportovatKcSoubor(CBoFormKontext(casovyStav), cesta).stav,
              KcImportVysledek::kUlozeno);
    EXPECT_EQ(polozek(13), 6);
    EXPECT_FALSE(ExportovatKcSoubor(CBoFormKontext(casovyStav),
                                    slozka.filePath(QStringLiteral("chybi/KC.TXT")), 13));
}

} // namespace
