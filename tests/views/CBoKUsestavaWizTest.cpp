// The user-report controller without a window, on a firm made by the new-firm set-up: saving
// and reading a definition back, its checks, and its definition file written and read back.

#include "views/CBoKUsestavaWiz.h"

#include "../forms/SloupecFixture.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "support/KontextTestu.h"
#include "support/TempFolder.h"
#include "tests/app/ZaznamPrubehu.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kKod = 3001;
constexpr quint16 kJinyKod = 3002;

class UsestavaTest : public SloupecTest
{
protected:
    void SetUp() override
    {
        SloupecTest::SetUp();
        // The data layer answers for the user the period state has logged in.
        DataServicesTest::firma.uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetId();
    }
    // Columns: a report value with every field set, and a column showing "Prémie celkem".
    void naplnit(CBoKUsestavaWiz& wiz)
    {
        wiz.m_nazev = QStringLiteral("Mzdy | prémie");
        wiz.m_druh = 2;
        wiz.m_typ = 1;
        wiz.m_oddelovac = 4;
        wiz.m_vytvoritSoubor = true;
        wiz.m_exportHlavicky = true;
        wiz.m_mesiceRozlozene = true;
        wiz.m_sloupce.Add(CAoUSestSloupec(3, 0x80000810u, 7, kVypocetKc, 1, 12, 14,
                                          QStringLiteral("Hrubá mzda"), QStringLiteral("Kč"), 1, 2,
                                          3, QStringLiteral("a"), QStringLiteral("n")));
        wiz.m_sloupce.Add(CAoUSestSloupec(2, 0, premie, -12001, 2, 10, 0, QStringLiteral("Prémie"),
                                          {}, 0, 0, 0, {}, {}));
    }
    static QString cist(const QString& cesta)
    {
        QFile f(cesta);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<none>");
        return platform::decode(f.readAll(), platform::CodePage::Windows1250);
    }
    static void zapsat(const QString& cesta, const QString& text)
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::encode(text, platform::CodePage::Windows1250));
    }
    CAoParamKontextDDX param = ParamKontextu(casovyStav);
    TempFolder slozka;
};

TEST_F(UsestavaTest, SavedDefinitionReadsBackWithItsFlagsAndColumns)
{
    CBoKUsestavaWiz wiz(nullptr, 0, param);
    wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    naplnit(wiz);
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    // Bits 0, 1, 2: create file, column headings, months spread.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT informace FROM SESTAVY_LST WHERE kod_lst = 3001")).toInt(), 7);
    EXPECT_EQ(Value(QStringLiteral("SELECT typ_lst FROM SESTAVY_LST WHERE kod_lst = 3001")).toInt(),
              4);

    CBoKUsestavaWiz znovu(nullptr, 0, param);
    znovu.Load(kKod | (1u << 16), CBoKUsestavaWiz::kSkupinaUzivatelske);
    EXPECT_TRUE(znovu.IsExistujici());
    EXPECT_EQ(znovu.m_nazev, wiz.m_nazev);
    EXPECT_EQ(znovu.m_druh, 2);
    EXPECT_EQ(znovu.m_typ, 1);
    EXPECT_EQ(znovu.m_oddelovac, 4);
    EXPECT_TRUE(znovu.m_vytvoritSoubor && znovu.m_exportHlavicky && znovu.m_mesiceRozlozene);
    EXPECT_TRUE(znovu.m_sloupce.IsEqual(wiz.m_sloupce));

    // One column less and period kind 1, which has no months to spread: bit 2 goes.
    znovu.m_sloupce.RemovePoradi(1);
    znovu.m_druh = 1;
    ASSERT_EQ(znovu.Save(0), 0);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT informace FROM SESTAVY_LST WHERE kod_lst = 3001")).toInt(), 3);
    EXPECT_EQ(Pocet(QStringLiteral("SESTAVY_UZIV"), QStringLiteral("kod_lst = 3001")), 1);
}

TEST_F(UsestavaTest, ReportLockIsHeldWhileTheDefinitionIsOpenByAUserWithTheReportRight)
{
    // The desktop data set keeps no row for this kind; the run marks what it holds.
    const auto zamceno = [&] {
        return casovyStav.HasSemafor(CBoCasovyStav::kSemaforSestavy) ? 1 : 0;
    };
    const quint8 prava = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetPrava();
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(prava & ~0x04);
    {
        CBoKUsestavaWiz wiz(nullptr, 0, param);
        wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
        EXPECT_EQ(zamceno(), 0);
    }
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(prava | 0x04);
    CBoKUsestavaWiz wiz(nullptr, 0, param);
    wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    EXPECT_EQ(zamceno(), 1);
    naplnit(wiz);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(zamceno(), 0);
    wiz.Load(kKod | (1u << 16), CBoKUsestavaWiz::kSkupinaUzivatelske);
    EXPECT_EQ(zamceno(), 1);
    wiz.ClearResults();
    EXPECT_EQ(zamceno(), 0);
    EXPECT_TRUE(wiz.m_nazev.isEmpty());
}

// Columns: 1 "Číslo řádku" (firm), 2 a relation value (12011, group 4), 3 an item value (13000,
// group 4096), 4 an item setting (13010, group 8192).
TEST_F(UsestavaTest, ATypeChangeRemovesTheColumnsTheNewTypeCannotShowWhenConfirmed)
{
    struct Pripad
    {
        quint8 stary, novy;
        bool ano;
        int otazka; // 0 none asked
        quint8 typ;
        const char* sloupce;
    };
    const Pripad pripady[] = {
        {2, 1, false, 6800, 2, "1 2 3 4"},
        {2, 1, true, 6800, 1, "1 3 4"},
        {3, 1, true, 6801, 1, "1 2"},
        {7, 2, false, 6801, 7, "1 2 3 4"},
        // Between item-level types, and from type 1, nothing is asked.
        {3, 6, false, 0, 6, "1 2 3 4"},
        {1, 3, false, 0, 3, "1 2 3 4"},
    };
    for (const Pripad& p : pripady) {
        CBoKUsestavaWiz wiz(nullptr, 0, param);
        wiz.m_typ = p.stary;
        quint8 poradi = 0;
        for (const qint32 id : {kCisloRadku, 12011, 13000, 13010}) {
            ++poradi;
            wiz.m_sloupce.Add(sloupec(poradi, QString::number(poradi), id));
        }
        int otazka = 0;
        wiz.OnTypeChanged(p.novy, [&](int kod) {
            otazka = kod;
            return p.ano;
        });
        EXPECT_EQ(otazka, p.otazka) << int(p.stary) << "->" << int(p.novy);
        EXPECT_EQ(wiz.m_typ, p.typ) << int(p.stary) << "->" << int(p.novy);
        QStringList nadpisy;
        for (const CAoUSestSloupec& s : wiz.m_sloupce)
            nadpisy << s.text_nadpisu;
        EXPECT_EQ(nadpisy.join(u' '), QString::fromLatin1(p.sloupce));
        // The columns left are numbered 1..n again.
        for (std::size_t i = 0; i < wiz.m_sloupce.GetSize(); ++i)
            EXPECT_EQ(wiz.m_sloupce[i].poradi, i + 1);
        EXPECT_EQ(wiz.IsSloupceZmeneny(), nadpisy.size() < 4);
    }
}

TEST_F(UsestavaTest, ChecksTheHeaderAndTheSqlStatement)
{
    struct Pripad
    {
        quint8 skupina;
        const char* nazev;
        quint8 druh;
        quint8 typ;
        const char* sql;
        int kod;
    };
    const Pripad pripady[] = {
        {4, "", 2, 1, "", CBoKUsestavaWiz::kChybaNazev},
        {4, "A", 0, 1, "", CBoKUsestavaWiz::kChybaObdobi},
        {4, "A", 2, 0, "", CBoKUsestavaWiz::kChybaTyp},
        {4, "A", 2, 1, "", 0},
        // The SQL group needs no period, but a statement.
        {6, "A", 0, 4, "", CBoKUsestavaWiz::kChybaSqlChybi},
        {6, "A", 0, 4, "SELECT a", CBoKUsestavaWiz::kChybaSqlSyntaxe},
        // Forbidden words count inside longer words too.
        {6, "A", 0, 4, "select UPDATED from T", CBoKUsestavaWiz::kChybaSqlSyntaxe},
        {6, "A", 0, 4, "SELECT a FROM t; drop table t", CBoKUsestavaWiz::kChybaSqlSyntaxe},
        {6, "A", 0, 4, "select a from t", 0},
    };
    for (const Pripad& p : pripady) {
        CBoKUsestavaWiz wiz(nullptr, 0, param);
        wiz.InitNew(kKod, p.skupina);
        wiz.m_nazev = QString::fromUtf8(p.nazev);
        wiz.m_druh = p.druh;
        wiz.m_typ = p.typ;
        wiz.m_sql = QString::fromUtf8(p.sql);
        EXPECT_EQ(wiz.Validate(0), p.kod) << p.nazev << "/" << p.sql;
    }
    CBoKUsestavaWiz cteni(nullptr, 0, param);
    cteni.SetReadOnly(true);
    EXPECT_EQ(cteni.Validate(0), 0);
    EXPECT_EQ(cteni.Save(0), 0);
    EXPECT_EQ(Pocet(QStringLiteral("SESTAVY_LST"), QStringLiteral("kod_lst = 0")), 0);
}

TEST_F(UsestavaTest, SqlStatementIsStoredWithoutQuotesInFourPieces)
{
    CBoKUsestavaWiz wiz(nullptr, 0, param);
    wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaSql);
    EXPECT_EQ(wiz.m_typ, 4);
    EXPECT_EQ(wiz.m_druh, 15);
    wiz.m_nazev = QStringLiteral("Dotaz");
    // 17 + 1003 = 1020 characters after the quotes go; the text rides in bound values, so its
    // "%", ";" and "--" reach the table as they are.
    const QString zbytek = QStringLiteral("%;--").repeated(250) + QStringLiteral("xyz");
    wiz.m_sql = QStringLiteral("SELECT 'a' FROM \"T\" ") + zbytek;
    ASSERT_EQ(wiz.Validate(0), 0);
    EXPECT_EQ(wiz.m_sql, QStringLiteral("SELECT a FROM T ") + zbytek);
    ASSERT_EQ(wiz.m_sql.size(), 16 + 1003);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT typ_lst FROM SESTAVY_LST WHERE kod_lst = 3001")).toInt(),
              5);
    EXPECT_EQ(Value(QStringLiteral("SELECT length(lst_param) FROM SESTAVY_ULST WHERE kod_lst = "
                                   "3001 AND uzivatel_id = %1")
                        .arg(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetId()))
                  .toInt(),
              255);

    CBoKUsestavaWiz znovu(nullptr, 0, param);
    znovu.Load(kKod | (1u << 16), CBoKUsestavaWiz::kSkupinaSql);
    EXPECT_EQ(znovu.m_sql, wiz.m_sql);
    EXPECT_EQ(Pocet(QStringLiteral("SESTAVY_LST"), QStringLiteral("kod_lst = 3001")), 1);
}

TEST_F(UsestavaTest, ExportedDefinitionImportsBackEqualWithAnEmptyLog)
{
    CBoKUsestavaWiz wiz(nullptr, 0, param);
    wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    naplnit(wiz);
    const QString cesta = CBoKUsestavaWiz::ExportCesta(slozka.path(), wiz.m_nazev);
    // The bar of the name cannot stand in a file name.
    EXPECT_EQ(cesta, slozka.path() + QStringLiteral("/Mzdy _ prémie.TXT"));
    // The one file-name rule: no hidden file, blanks at the ends go, a name of blanks or of
    // dots alone names no file of its own.
    EXPECT_EQ(CBoKUsestavaWiz::ExportCesta(slozka.path(), QStringLiteral(".Mzdy ")),
              slozka.path() + QStringLiteral("/_Mzdy.TXT"));
    EXPECT_EQ(CBoKUsestavaWiz::ExportCesta(slozka.path(), QStringLiteral("..")),
              slozka.path() + QStringLiteral("/__.TXT"));
    EXPECT_EQ(CBoKUsestavaWiz::ExportCesta(slozka.path(), QStringLiteral("   ")), QString());
    EXPECT_EQ(CBoKUsestavaWiz::ExportCesta(QString(), wiz.m_nazev), QString());
    ASSERT_TRUE(wiz.ExportText(cesta));
    const QString text = cist(cesta);
    // The label first, then the header (name escaped, months spread in field 6), then columns
    // with the label column naming its label.
    EXPECT_TRUE(text.startsWith(QStringLiteral("@280||Prémie celkem||\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("@200||Mzdy \\| prémie|2|1|4|1|1|1|\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("@201||Hrubá mzda|Kč|1|12203|7|3|-2147481584|12|14|1|2|3|a|n|\r\n")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("@201||Prémie||2|-12001|Prémie celkem|2|0|10|0|0|0|0|||\r\n")))
        << text.toStdString();

    CBoKUsestavaWiz import(nullptr, 0, param);
    import.InitNew(kJinyKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    int otazky = 0;
    const SeznamImportVysledek vysledek = import.ImportText(cesta, [&] {
        ++otazky;
        return true;
    });
    EXPECT_EQ(vysledek.stav, SeznamImportVysledek::kHotovo);
    EXPECT_EQ(otazky, 1);
    EXPECT_EQ(cist(vysledek.logCesta), QString());
    EXPECT_EQ(import.m_nazev, wiz.m_nazev);
    EXPECT_EQ(import.m_druh, 2);
    EXPECT_EQ(import.m_typ, 1);
    EXPECT_EQ(import.m_oddelovac, 4);
    EXPECT_TRUE(import.m_vytvoritSoubor && import.m_exportHlavicky && import.m_mesiceRozlozene);
    EXPECT_TRUE(import.m_sloupce.IsEqual(wiz.m_sloupce));
    // The firm had the label already: it was matched by name, not added again.
    EXPECT_EQ(Pocet(QStringLiteral("NAVESTI_UZIV"), QStringLiteral("nazev = 'Prémie celkem'")), 1);
    // Nothing of the definition is stored until it is saved.
    EXPECT_EQ(Pocet(QStringLiteral("SESTAVY_LST"), QStringLiteral("kod_lst = 3002")), 0);
}

// A "%" before a digit in the report's name or in a column's texts is the clerk's text, not a
// place of the line's format: it comes back as typed and the numbers after it keep theirs.
TEST_F(UsestavaTest, APercentBeforeADigitInItsTextsComesBackAsTyped)
{
    CBoKUsestavaWiz wiz(nullptr, 0, param);
    wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    naplnit(wiz);
    wiz.m_nazev = QStringLiteral("Mzdy 1%0 %3");
    wiz.m_sloupce.Add(CAoUSestSloupec(4, 0, 9, 12303, 3, 8, 5, QStringLiteral("Podíl %1"),
                                      QStringLiteral("%9%"), 0, 0, 0, QStringLiteral("%2"),
                                      QStringLiteral("x%6")));
    const QString cesta = slozka.filePath(QStringLiteral("procenta.txt"));
    ASSERT_TRUE(wiz.ExportText(cesta));
    const QString text = cist(cesta);
    EXPECT_TRUE(text.contains(QStringLiteral("@200||Mzdy 1%0 %3|2|1|4|1|1|1|\r\n")))
        << text.toStdString();
    CBoKUsestavaWiz import(nullptr, 0, param);
    import.InitNew(kJinyKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    ASSERT_EQ(import.ImportText(cesta, [] { return true; }).stav, SeznamImportVysledek::kHotovo);
    EXPECT_EQ(import.m_nazev, wiz.m_nazev);
    EXPECT_EQ(import.m_oddelovac, 4);
    EXPECT_TRUE(import.m_sloupce.IsEqual(wiz.m_sloupce));
}

TEST_F(UsestavaTest, ANegativeShortColumnIdKeepsItsValueThroughImportSaveAndExport)
{
    CBoKUsestavaWiz wiz(nullptr, 0, param);
    wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    naplnit(wiz);
    const QString cesta = slozka.filePath(QStringLiteral("kratke.txt"));
    ASSERT_TRUE(wiz.ExportText(cesta));
    QString text = cist(cesta);
    ASSERT_TRUE(text.contains(QStringLiteral("|-12001|Prémie celkem|")));
    // The label column of the file with the id -120 in place of -12001.
    text.replace(QStringLiteral("|-12001|Prémie celkem|"), QStringLiteral("|-120|Prémie celkem|"));
    zapsat(cesta, text);

    const auto idSloupce = [](const CBoKUsestavaWiz& w) {
        for (std::size_t i = 0; i < w.m_sloupce.GetSize(); ++i)
            if (w.m_sloupce[i].text_nadpisu == QStringLiteral("Prémie"))
                return w.m_sloupce[i].navesti_id;
        return qint32(0);
    };
    CBoKUsestavaWiz import(nullptr, 0, param);
    import.InitNew(kJinyKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    ASSERT_EQ(import.ImportText(cesta, [] { return true; }).stav, SeznamImportVysledek::kHotovo);
    EXPECT_EQ(idSloupce(import), -120);
    ASSERT_EQ(import.Validate(0), 0);
    ASSERT_EQ(import.Save(0), 0);

    // Read back, exported and imported again: still -120, never 11880 or 23880.
    CBoKUsestavaWiz znovu(nullptr, 0, param);
    znovu.Load(kJinyKod | (1u << 16), CBoKUsestavaWiz::kSkupinaUzivatelske);
    EXPECT_EQ(idSloupce(znovu), -120);
    const QString druha = slozka.filePath(QStringLiteral("znovu.txt"));
    ASSERT_TRUE(znovu.ExportText(druha));
    EXPECT_TRUE(cist(druha).contains(QStringLiteral("|-120|Prémie celkem|")))
        << cist(druha).toStdString();
    CBoKUsestavaWiz zpet(nullptr, 0, param);
    zpet.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    ASSERT_EQ(zpet.ImportText(druha, [] { return true; }).stav, SeznamImportVysledek::kHotovo);
    EXPECT_EQ(idSloupce(zpet), -120);
}

TEST_F(UsestavaTest, FaultyLineStopsTheImportWithItsMessageInTheLog)
{
    const QString hlavicka = QStringLiteral("@200||Nová|2|1|1|0|0|0|\r\n");
    struct Pripad
    {
        QString text;
        int kod;
        QString argument;
        QString nazev;       // the header's name when the header came before the faulty line
        std::size_t sloupcu; // columns taken before the faulty line
    };
    const Pripad pripady[] = {
        // Ten fields: one more than the header has.
        {QStringLiteral("@200||Nová|2|1|1|0|0|0|9|\r\n"), 15474, QStringLiteral("(1)"), {}, 0},
        // Fifteen fields: the attribute without its node.
        {hlavicka + QStringLiteral("@201||A||1|12193|0|2|0|10|0|0|0|0|x|\r\n"), 15474,
         QStringLiteral("(0)"), QStringLiteral("Nová"), 0},
        // The firm has "Náhrady celkem", but the file has no label record of it.
        {hlavicka + QStringLiteral("@201||A||1|12193|0|2|0|10|0|\r\n@201||B||2|-12001|Náhrady "
                                   "celkem|2|0|10|0|\r\n"),
         16030, QString(), QStringLiteral("Nová"), 1},
        // A filter item one field short.
        {hlavicka + QStringLiteral("@202||1|1|0|0|1|0|0|100|0|\r\n"), 15474, QStringLiteral("(-1)"),
         QStringLiteral("Nová"), 0},
        // A label of the lower range is not taken by this import.
        {QStringLiteral("@290||Mzda||\r\n") + hlavicka, 15475, QString(), {}, 0},
    };
    for (const Pripad& p : pripady) {
        const QString cesta = slozka.filePath(QStringLiteral("vadna.txt"));
        zapsat(cesta, p.text);
        CBoKUsestavaWiz wiz(nullptr, 0, param);
        wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
        const SeznamImportVysledek vysledek = wiz.ImportText(cesta, [] { return true; });
        EXPECT_EQ(vysledek.stav, SeznamImportVysledek::kChybaRadku) << p.kod;
        EXPECT_EQ(vysledek.logCesta, slozka.filePath(QStringLiteral("vadna.log")));
        const QString log = cist(vysledek.logCesta);
        EXPECT_TRUE(log.startsWith(QStringLiteral(">>>Error:   \t"))) << log.toStdString();
        QString zprava = platform::tr(p.kod);
        if (!p.argument.isEmpty())
            zprava.replace(QStringLiteral("(%s)"), p.argument);
        EXPECT_TRUE(log.contains(zprava)) << log.toStdString();
        // The lines before the faulty one were taken, nothing after it.
        EXPECT_EQ(wiz.m_sloupce.GetSize(), p.sloupcu) << p.kod;
        EXPECT_EQ(wiz.m_nazev, p.nazev) << p.kod;
    }
}

// A file whose last line is faulty has brought the lines before it into the definition open in
// the form, and the label it carries stays stored in the firm: the clerk, told of the fault,
// decides whether to save. A column naming a label the firm has but the file lacks is found
// only once the file's labels are stored.
TEST_F(UsestavaTest, AFaultyLineKeepsWhatTheLinesBeforeItBrought)
{
    const QString zacatek = QStringLiteral("@280||Odměny navíc||\r\n"
                                           "@200||Z souboru|3|3|1|0|0|0|\r\n"
                                           "@201||Odměny||1|-12001|Odměny navíc|2|0|10|0|\r\n"
                                           "@202||1|1|0|0|1|0|0|100|0|0|\r\n");
    const QString konce[] = {
        // One field short.
        QStringLiteral("@201||Krátký||2|12193|0|2|0|\r\n"),
        // "Náhrady celkem" is the firm's label, but the file does not carry it.
        QStringLiteral("@201||Náhrady||2|-12001|Náhrady celkem|2|0|10|0|\r\n"),
    };
    for (const QString& konec : konce) {
        const QString cesta = slozka.filePath(QStringLiteral("posledni.txt"));
        zapsat(cesta, zacatek + konec);
        CBoKUsestavaWiz wiz(nullptr, 0, param);
        wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
        naplnit(wiz);
        int otazek = 0;
        const SeznamImportVysledek vysledek = wiz.ImportText(cesta, [&] {
            ++otazek;
            return true;
        });
        EXPECT_EQ(vysledek.stav, SeznamImportVysledek::kChybaRadku) << konec.toStdString();
        // The label question comes before the first label record.
        EXPECT_EQ(otazek, 1) << konec.toStdString();
        EXPECT_EQ(wiz.m_nazev, QStringLiteral("Z souboru"));
        EXPECT_EQ(wiz.m_druh, 3);
        EXPECT_EQ(wiz.m_typ, 3);
        EXPECT_EQ(wiz.m_oddelovac, 1);
        ASSERT_EQ(wiz.m_sloupce.GetSize(), 1u) << konec.toStdString();
        EXPECT_EQ(wiz.m_sloupce[0].text_nadpisu, QStringLiteral("Odměny"));
        EXPECT_EQ(wiz.GetFiltr(1).GetSize(), 1u) << konec.toStdString();
        EXPECT_EQ(Pocet(QStringLiteral("NAVESTI_UZIV"), QStringLiteral("nazev = 'Odměny navíc'")),
                  1)
            << konec.toStdString();
        // The column shows the label stored from the file.
        EXPECT_EQ(Pocet(QStringLiteral("NAVESTI_UZIV"),
                        QStringLiteral("nazev = 'Odměny navíc' AND kod_navesti = %1")
                            .arg(wiz.m_sloupce[0].kod_detail)),
                  1)
            << konec.toStdString();
    }
}

// An item-level report carries its stored item filter, code items before insurance items,
// the progress window stepping through every record; the filter read from the file is written
// under the importing definition's code when it is saved.
TEST_F(UsestavaTest, ItemFilterTravelsWithAnItemLevelReport)
{
    CBoKUsestavaWiz wiz(nullptr, 0, param);
    wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    naplnit(wiz);
    wiz.m_typ = 3;
    ASSERT_EQ(wiz.Save(0), 0);
    Ulozit([&] {
        // Type 2: social and health insurance of the employee (1 + 4); type 1: code 100.
        data.InsertSestavaFiltr(firma, CAoFiltrPolozka(kKod, 1, 2, 0, 0, 0, 0, 0, 0, 5, 0));
        data.InsertSestavaFiltr(firma, CAoFiltrPolozka(kKod, 1, 1, 1, 0, 0, 100, 0, 0, 0, 0));
    });
    const QString cesta = slozka.filePath(QStringLiteral("polozky.txt"));
    QStringList zaznam;
    ZaznamPrubehu prubeh(zaznam);
    ASSERT_TRUE(wiz.ExportText(cesta, &prubeh));
    // One step per record: the header, two columns, two filter items (2 + 2 + 1 = 5).
    EXPECT_EQ(zaznam, (QStringList{QStringLiteral("range 0 5"), QStringLiteral("msg Mzdy | prémie"),
                                   QStringLiteral("step"), QStringLiteral("msg Hrubá mzda"),
                                   QStringLiteral("step"), QStringLiteral("msg Prémie"),
                                   QStringLiteral("step"), QStringLiteral("msg Filtry"),
                                   QStringLiteral("step"), QStringLiteral("msg Filtry"),
                                   QStringLiteral("step")}));
    EXPECT_TRUE(cist(cesta).endsWith(QStringLiteral("@202||1|1|0|0|1|0|0|100|0|0|\r\n"
                                                    "@202||1|2|0|0|0|0|5|0|0|0|\r\n")))
        << cist(cesta).toStdString();

    CBoKUsestavaWiz import(nullptr, 0, param);
    import.InitNew(kJinyKod, CBoKUsestavaWiz::kSkupinaUzivatelske);
    ASSERT_EQ(import.ImportText(cesta, [] { return true; }).stav, SeznamImportVysledek::kHotovo);
    ASSERT_EQ(import.GetFiltr(1).GetSize(), 1u);
    ASSERT_EQ(import.GetFiltr(2).GetSize(), 1u);
    EXPECT_EQ(import.GetFiltr(1)[0].kod_polozky, 100);
    ASSERT_EQ(import.Save(0), 0);
    EXPECT_TRUE(import.GetFiltr(1).IsEmpty() && import.GetFiltr(2).IsEmpty());
    EXPECT_EQ(Pocet(QStringLiteral("SESTAVY_FILTR"), QStringLiteral("kod_lst = 3002")), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT zapocty FROM SESTAVY_FILTR WHERE kod_lst = 3002 AND "
                                   "typ_filtru = 2"))
                  .toInt(),
              5);
    EXPECT_EQ(Value(QStringLiteral("SELECT kod_polozky FROM SESTAVY_FILTR WHERE kod_lst = 3002 "
                                   "AND typ_filtru = 1"))
                  .toInt(),
              100);
}

TEST_F(UsestavaTest, ShortHeaderAndShortColumnsReadTheMissingFieldsAsZero)
{
    const QString cesta = slozka.filePath(QStringLiteral("kratka.txt"));
    zapsat(cesta, QStringLiteral("@200||Krátká|3|2|5|SELECT a\r\n"
                                 "@201||A|B|1|193|4|2|16|10|8|5|6|7|\r\n"));
    CBoKUsestavaWiz wiz(nullptr, 0, param);
    wiz.InitNew(kKod, CBoKUsestavaWiz::kSkupinaSql);
    wiz.m_vytvoritSoubor = wiz.m_exportHlavicky = true;
    ASSERT_EQ(wiz.ImportText(cesta, {}).stav, SeznamImportVysledek::kHotovo);
    EXPECT_EQ(wiz.m_sql, QStringLiteral("SELECT a"));
    EXPECT_FALSE(wiz.m_vytvoritSoubor);
    EXPECT_FALSE(wiz.m_exportHlavicky);
    ASSERT_EQ(wiz.m_sloupce.GetSize(), 1u);
    const CAoUSestSloupec& s = wiz.m_sloupce[0];
    // 193 is below 12000: the id of the old numbering, 193 + 12000.
    EXPECT_EQ(s.navesti_id, 12193);
    EXPECT_EQ(s.kod_detail, 4);
    EXPECT_EQ(s.hod_mesic, 5);
    EXPECT_EQ(s.hod_oprava, 6);
    EXPECT_EQ(s.hod_seznam, 7);
    EXPECT_TRUE(s.text_xmlattr.isEmpty() && s.text_xmlnode.isEmpty());

    // Line breaks of a statement are written as blanks, on one line.
    wiz.m_sql = QStringLiteral("SELECT a\r\nFROM t");
    EXPECT_TRUE(wiz.FormatText().contains(QStringLiteral("|SELECT a  FROM t|0|0|\r\n")))
        << wiz.FormatText().toStdString();
}

} // namespace
