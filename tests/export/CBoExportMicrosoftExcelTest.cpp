// User reports as workbooks, one per employee, read back from the .xlsx packages: each data
// row from its second cell on at the cell its column definition names, texts or numbers by
// the definition's label.

#include "export/spreadsheet/CBoExportMicrosoftExcel.h"

#include "SestavyExportTest.h"
#include "XlsxBunky.h"
#include "common/CAoUSestSloupec.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "export/CAoZipBalik.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "platform/PrivateFolder.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "support/FileBytes.h"
#include "support/LinkWatcher.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

constexpr quint16 kExcelSestava = 5001;
// A text label (kind 1) and a number label (kind 2).
constexpr qint32 kExcelTextove = 12001;
constexpr qint32 kExcelCiselne = 12181;

class CBoExportMicrosoftExcelTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        m_data.InsertSestavaLst(1, kExcelSestava, kExcelSestava, 4, QStringLiteral("Mzdy"),
                                QString(), QString(), 0, 0, 0, 0, 0);
        m_data.InsertSestavaULst(1, 7, kExcelSestava, 0, 0, 0, QString(), QString(), QString());
        definice(1, kExcelTextove, QStringLiteral("B2"));
        definice(2, kExcelCiselne, QStringLiteral("C5"));
    }

    void definice(quint8 poradi, qint32 navesti, const QString& bunka)
    {
        CAoUSestSloupec s;
        s.poradi = poradi;
        s.navesti_id = navesti;
        s.sirka = 30;
        s.text_xmlattr = bunka;
        m_data.InsertSestavaSloupec(kExcelSestava, s);
    }

    // The heading of four columns, then each employee's data rows.
    void radky(const std::vector<std::tuple<qint32, QString, QStringList>>& data)
    {
        CDBSestavyUzivSest uziv(m_sestavy);
        uziv.BeginUzivSest(kExcelSestava);
        CAoUzivSestRadek nadpis;
        nadpis.kod_lst = kExcelSestava;
        nadpis.typ_radku = CAoUzivSestRadek::kNadpis;
        nadpis.texty = {QStringLiteral("Číslo"), QStringLiteral("A"), QStringLiteral("B"),
                        QStringLiteral("C")};
        uziv.AddUzivSestRadek(nadpis);
        for (const auto& [pracovnik, jmeno, texty] : data) {
            CAoUzivSestRadek r;
            r.kod_lst = kExcelSestava;
            r.pracovnik_id = pracovnik;
            r.uplne_jmeno = jmeno;
            r.texty = texty;
            uziv.AddUzivSestRadek(r);
        }
        uziv.EndUzivSest();
        CDBSestavyUzivSest(m_sestavy).SetUzivSestKrajniCisla(kExcelSestava, 1000);
        CDBSestavyUzivSest(m_sestavy).RenumberUzivSestAbs(kExcelSestava);
    }

    std::unique_ptr<CBoExport> zapisovac(CBoExportTxtInfo& info, const QString& nastaveni = {},
                                         const QString& slozka = {})
    {
        CAoSestParam param;
        param.popis = QStringLiteral("Mzdy\nPopis");
        param.typ_lst = 4;
        param.lst_param = nastaveni;
        CBoExportZapisovaceZakladni zapisovace(slozka.isEmpty() ? m_slozka.path() : slozka);
        return zapisovace.Vytvor(CBoExportDruh::MicrosoftExcel, kExcelSestava, param, m_sestavy,
                                 info);
    }

    QString soubor(const QString& nazev) const { return m_slozka.file(nazev); }
    QStringList soubory() const { return QDir(m_slozka.path()).entryList(QDir::Files, QDir::Name); }
};

CBoExportTxtInfo excelNastaveni()
{
    return CBoExportTxtInfo(kExcelSestava, 4, 1, {}, [](CBoExportTxtInfo&) { return true; });
}

const QString kNovakova = QStringLiteral("Mzdy-Export-5001-(Nováková_Ing_J.12).xlsx");
const QString kDvorak = QStringLiteral("Mzdy-Export-5001-(Dvořák_Petr.7).xlsx");

} // namespace

TEST_F(CBoExportMicrosoftExcelTest, EachEmployeeGetsAWorkbookOfHisOwnRows)
{
    radky({{12,
            QStringLiteral("Nováková Ing. J."),
            {QStringLiteral("1"), QStringLiteral("Mzda"), QStringLiteral("Útvar 1"), QString()}},
           {12,
            QStringLiteral("Nováková Ing. J."),
            {QStringLiteral("2"), QStringLiteral("1 234,50"), QStringLiteral("-2"),
             QStringLiteral("abc")}},
           {7,
            QStringLiteral("Dvořák Petr"),
            {QStringLiteral("1"), QStringLiteral("Prémie"), QString(), QString()}},
           {7,
            QStringLiteral("Dvořák Petr"),
            {QStringLiteral("2"), QStringLiteral("31.12.2009"), QString(), QString()}}});
    CBoExportTxtInfo info = excelNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    EXPECT_EQ(info.m_soubor, QStringLiteral("Mzdy-Export-5001.xlsx"));
    EXPECT_EQ(zapis->m_titul, QStringLiteral("Export sešitu <Mzdy> do souboru."));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    // The driver names the workbooks' folder.
    EXPECT_EQ(zapis->m_cesta, m_slozka.path() + QLatin1Char('/'));
    EXPECT_EQ(soubory(), (QStringList{kDvorak, kNovakova}));

    // Row 1 as texts from B2 on; row 2 as numbers from C5 on ("1 234,50" is 1234.5, a text
    // that is no number 0); the first text of a row is never written.
    const XlsxList novakova = xlsxList(soubor(kNovakova));
    EXPECT_EQ(novakova.nazev, QStringLiteral("HODNOTY"));
    const std::map<QString, QString> bunky{{QStringLiteral("B2"), QStringLiteral("Mzda")},
                                           {QStringLiteral("C2"), QStringLiteral("Útvar 1")},
                                           {QStringLiteral("C5"), QStringLiteral("n:1234.5")},
                                           {QStringLiteral("D5"), QStringLiteral("n:-2")},
                                           {QStringLiteral("E5"), QStringLiteral("n:0")}};
    EXPECT_EQ(novakova.bunky, bunky);
    // A new workbook per employee: nothing of Nováková's is left in Dvořák's; an empty
    // number cell is 0.
    const std::map<QString, QString> dvorak{{QStringLiteral("B2"), QStringLiteral("Prémie")},
                                            {QStringLiteral("C5"), QStringLiteral("n:0")},
                                            {QStringLiteral("D5"), QStringLiteral("n:0")},
                                            {QStringLiteral("E5"), QStringLiteral("n:0")}};
    EXPECT_EQ(xlsxList(soubor(kDvorak)).bunky, dvorak);
}

// A folder standing under Nováková's workbook name stops the run at her: Dvořák's workbook,
// written before (employees go by their numbers, 7 before 12), stays, and the message says the
// export was not finished, how many workbooks stay where, and from which one on none was
// written.
TEST_F(CBoExportMicrosoftExcelTest, AFailedWorkbookKeepsTheOnesBeforeAndSaysHowMany)
{
    radky({{12, QStringLiteral("Nováková Ing. J."), {QStringLiteral("1"), QStringLiteral("A")}},
           {7, QStringLiteral("Dvořák Petr"), {QStringLiteral("1"), QStringLiteral("B")}}});
    ASSERT_TRUE(QDir(m_slozka.path()).mkdir(kNovakova));
    CBoExportTxtInfo info = excelNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    static_cast<CBoExportMicrosoftExcel&>(*zapis).SetOtazkaPrepsat(
        [](const QString&) { return CBoExportMicrosoftExcel::Odpoved::Ano; });
    EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
    EXPECT_EQ(xlsxList(soubor(kDvorak)).bunky.at(QStringLiteral("B2")), QStringLiteral("B"));
    const QStringList radky = zapis->m_chyba.split(u'\n');
    ASSERT_GE(radky.size(), 3) << zapis->m_chyba.toStdString();
    EXPECT_EQ(radky.front(), QStringLiteral("Export sešitu <Mzdy> nebyl dokončen."));
    // The cause names the workbook that failed.
    EXPECT_TRUE(radky[1].contains(kNovakova)) << radky[1].toStdString();
    EXPECT_EQ(radky.back(),
              QStringLiteral("Dokumenty zapsané před chybou zůstaly uloženy ve složce %1: 1. "
                             "Dokument %2 a další po něm zapsány nebyly.")
                  .arg(QDir::toNativeSeparators(m_slozka.path()), kNovakova));
}

// Another user of a shared folder who replaces every new name there by a link gets nothing of
// the workbooks and their birth numbers: the library writes them in a private folder of the
// program's own, from where each is moved onto its name whole. An export that could not
// write says so.
TEST_F(CBoExportMicrosoftExcelTest, AWatcherOfASharedFolderGetsNothingOfTheWorkbooks)
{
    radky({{12,
            QStringLiteral("Nováková Ing. J."),
            {QStringLiteral("1"), QStringLiteral("855101/1234"), QString(), QString()}},
           {7,
            QStringLiteral("Dvořák Petr"),
            {QStringLiteral("1"), QStringLiteral("790312/4321"), QString(), QString()}}});
    LinkWatcher cizi;
    ASSERT_TRUE(cizi.IsValid());
    m_sestavy.SetSlozkaTisku(cizi.Slozka());
    for (int i = 0; i < 5; ++i) {
        CBoExportTxtInfo info = excelNastaveni();
        const std::unique_ptr<CBoExport> zapis = zapisovac(info, {}, cizi.Slozka());
        if (zapis->ExportTxt(false, nullptr) != 1) {
            EXPECT_FALSE(zapis->m_chyba.isEmpty());
        }
    }
    cizi.Zastavit();
    EXPECT_GT(cizi.Nahrazeno(), 0);
    EXPECT_EQ(cizi.Ziskane(), QStringList());
}

// A folder whose disk is full keeps the workbook there as it was, and the export says that the
// disk is full and where.
TEST_F(CBoExportMicrosoftExcelTest, AFullDiskKeepsTheEarlierWorkbookAndSaysSo)
{
    radky({{12,
            QStringLiteral("Nováková Ing. J."),
            {QStringLiteral("1"), QString(QStringLiteral("Mzda ")).repeated(4000), QString(),
             QString()}}});
    const QString slozka = m_slozka.file(QStringLiteral("plny"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    SmallDisk disk(slozka, 64);
    if (!disk.IsValid())
        GTEST_SKIP() << "no small disk can be mounted here";
    const QString drivejsi = QDir(slozka).filePath(kNovakova);
    {
        QFile f(drivejsi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("drivejsi");
    }
    ASSERT_TRUE(disk.LeaveFree(0));
    m_sestavy.SetSlozkaTisku(slozka);
    CBoExportTxtInfo info = excelNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info, {}, slozka);
    EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(zapis->m_chyba.contains(platform::DiskFullText(slozka)))
        << zapis->m_chyba.toStdString();
    EXPECT_EQ(readFile(drivejsi), "drivejsi");
    EXPECT_EQ(QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{kNovakova});
}

TEST_F(CBoExportMicrosoftExcelTest, ExistingWorkbooksAreReplacedOrKeptAsTheClerkAnswers)
{
    radky({{12, QStringLiteral("Nováková Ing. J."), {QStringLiteral("1"), QStringLiteral("A")}},
           {12, QStringLiteral("Nováková Ing. J."), {QStringLiteral("2"), QStringLiteral("5")}},
           {7, QStringLiteral("Dvořák Petr"), {QStringLiteral("1"), QStringLiteral("B")}},
           {7, QStringLiteral("Dvořák Petr"), {QStringLiteral("2"), QStringLiteral("6")}}});
    for (const QString& nazev : {kDvorak, kNovakova}) {
        QFile stary(soubor(nazev));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary");
    }
    using O = CBoExportMicrosoftExcel::Odpoved;
    {
        // "Ne všem" at the first: none is asked again, none saved, so the export failed.
        CBoExportTxtInfo info = excelNastaveni();
        const std::unique_ptr<CBoExport> zapis = zapisovac(info);
        int otazek = 0;
        static_cast<CBoExportMicrosoftExcel&>(*zapis).SetOtazkaPrepsat([&](const QString& text) {
            ++otazek;
            EXPECT_EQ(text, QStringLiteral("Soubor %1\njiž existuje, chcete jej přepsat?")
                                .arg(soubor(kDvorak)));
            return O::NeVsem;
        });
        EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
        EXPECT_EQ(otazek, 1);
        EXPECT_EQ(zapis->m_chyba, QStringLiteral("Export sešitu <Mzdy> nebyl proveden."));
        EXPECT_EQ(readFile(soubor(kNovakova)), QByteArray("stary"));
    }
    {
        // "Ano všem": both replaced after one question.
        CBoExportTxtInfo info = excelNastaveni();
        const std::unique_ptr<CBoExport> zapis = zapisovac(info);
        int otazek = 0;
        static_cast<CBoExportMicrosoftExcel&>(*zapis).SetOtazkaPrepsat([&](const QString&) {
            ++otazek;
            return O::AnoVsem;
        });
        ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
        EXPECT_EQ(otazek, 1);
        EXPECT_EQ(xlsxList(soubor(kNovakova)).bunky.at(QStringLiteral("B2")), QStringLiteral("A"));
        EXPECT_EQ(xlsxList(soubor(kDvorak)).bunky.at(QStringLiteral("C5")), QStringLiteral("n:6"));
    }
    {
        // The program's dialog answers by its button codes: "Ne" (2) asks again for the next.
        CBoExportTxtInfo info = excelNastaveni();
        CAoSestParam param;
        param.popis = QStringLiteral("Mzdy");
        param.typ_lst = 4;
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        int otazek = 0;
        zapisovace.SetOtazkaPrepsatSesit([&](const QString&) {
            ++otazek;
            return 2;
        });
        const std::unique_ptr<CBoExport> zapis =
            zapisovace.Vytvor(CBoExportDruh::MicrosoftExcel, kExcelSestava, param, m_sestavy, info);
        EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
        EXPECT_EQ(otazek, 2);
        EXPECT_EQ(CBoExportMicrosoftExcel::OdpovedZKodu(6), O::AnoVsem);
        EXPECT_EQ(CBoExportMicrosoftExcel::OdpovedZKodu(7), O::NeVsem);
        EXPECT_EQ(CBoExportMicrosoftExcel::OdpovedZKodu(1), O::Ano);
    }
    // No temporary workbook is left behind.
    EXPECT_EQ(soubory(), (QStringList{kDvorak, kNovakova}));
}

TEST_F(CBoExportMicrosoftExcelTest, ATemplateOrAReportWithoutDataRowsWritesNothing)
{
    radky({{12, QStringLiteral("Nováková"), {QStringLiteral("1"), QStringLiteral("A")}}});
    {
        CBoExportTxtInfo info = excelNastaveni();
        const std::unique_ptr<CBoExport> zapis =
            zapisovac(info, QStringLiteral("/vzory/Listek 2010.xls\n\nData"));
        // The name still comes from the template; a binary template cannot be filled.
        EXPECT_EQ(info.m_soubor, QStringLiteral("Listek_2010-Export-5001.xlsx"));
        EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
        EXPECT_EQ(zapis->m_chyba,
                  QStringLiteral("Export sešitu <Mzdy> nebyl proveden.\nVzorový sešit "
                                 "/vzory/Listek 2010.xls je ve starém binárním formátu .xls, "
                                 "který program neumí vyplnit. Uložte vzor jako sešit .xlsx a "
                                 "uveďte jej v definici sestavy."));
    }
    EXPECT_TRUE(soubory().isEmpty());
    // Without data rows no workbook is saved: the export failed.
    CDBSestavyUzivSest(m_sestavy).DeleteUzivSest(kExcelSestava);
    CBoExportTxtInfo info = excelNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
    EXPECT_EQ(zapis->m_chyba, QStringLiteral("Export sešitu <Mzdy> nebyl proveden."));
    EXPECT_TRUE(soubory().isEmpty());
}

namespace {

// The parts of a package by name, as they unpack.
std::map<QString, QByteArray> excelCasti(const QString& cesta)
{
    std::map<QString, QByteArray> casti;
    zip_t* archiv = zip_open(QFile::encodeName(cesta).constData(), ZIP_RDONLY, nullptr);
    if (!archiv)
        return casti;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archiv, 0); ++i) {
        const char* nazev = zip_get_name(archiv, zip_uint64_t(i), 0);
        casti[QString::fromUtf8(nazev)] = xlsxCast(archiv, nazev);
    }
    zip_discard(archiv);
    return casti;
}

// A clerk's template: a first sheet "Úvod" with a heading, and a sheet "Data" with a styled
// caption in B2, a formula in D5 and a note in A9, below the cells the report fills.
QString excelVzor(const QString& slozka)
{
    const QString cesta = slozka + QStringLiteral("/Vzor listku.xlsx");
    lxw_workbook* sesit = workbook_new(QFile::encodeName(cesta).constData());
    lxw_worksheet* uvod = workbook_add_worksheet(sesit, "Úvod");
    worksheet_write_string(uvod, 0, 0, "Výplatní lístek", nullptr);
    lxw_worksheet* data = workbook_add_worksheet(sesit, "Data");
    lxw_format* tucne = workbook_add_format(sesit);
    format_set_bold(tucne);
    worksheet_write_string(data, 1, 1, "popisek", tucne);
    worksheet_write_string(data, 1, 2, "starý text", nullptr);
    worksheet_write_formula(data, 4, 3, "=1+1", nullptr);
    worksheet_write_string(data, 8, 0, "Poznámka", nullptr);
    EXPECT_EQ(workbook_close(sesit), LXW_NO_ERROR);
    return cesta;
}

} // namespace

// The template is filled into the sheet the report names, each employee's copy from the
// template as it was; the other sheet and every part not filled stay byte for byte.
TEST_F(CBoExportMicrosoftExcelTest, ATemplateWorkbookIsFilledAndKeepsItsOtherParts)
{
    radky({{12,
            QStringLiteral("Nováková"),
            {QStringLiteral("1"), QStringLiteral("Mzda"), QString(), QStringLiteral("x")}},
           {12,
            QStringLiteral("Nováková"),
            {QStringLiteral("2"), QStringLiteral("1 234,50"), QStringLiteral("7"), QString()}},
           {7, QStringLiteral("Dvořák"), {QStringLiteral("1"), QStringLiteral("Prémie")}}});
    const QString vzor = excelVzor(m_slozka.path());
    const std::map<QString, QByteArray> puvodni = excelCasti(vzor);
    ASSERT_TRUE(puvodni.count(QStringLiteral("xl/worksheets/sheet2.xml")));
    CBoExportTxtInfo info = excelNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info, vzor + QStringLiteral("\n\ndata"));
    EXPECT_EQ(info.m_soubor, QStringLiteral("Vzor_listku-Export-5001.xlsx"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    const QString novakova = soubor(QStringLiteral("Vzor_listku-Export-5001-(Nováková.12).xlsx"));
    const QString dvorak = soubor(QStringLiteral("Vzor_listku-Export-5001-(Dvořák.7).xlsx"));

    // Row 1 (texts) from B2: "Mzda" over the caption, the empty text empties C2, "x" in D2;
    // row 2 (numbers) from C5: 1234.5, 7 over the formula, the empty text 0 in E5. A9 stays.
    const std::map<QString, QString> bunky{{QStringLiteral("A9"), QStringLiteral("Poznámka")},
                                           {QStringLiteral("B2"), QStringLiteral("Mzda")},
                                           {QStringLiteral("C5"), QStringLiteral("n:1234.5")},
                                           {QStringLiteral("D2"), QStringLiteral("x")},
                                           {QStringLiteral("D5"), QStringLiteral("n:7")},
                                           {QStringLiteral("E5"), QStringLiteral("n:0")}};
    EXPECT_EQ(xlsxList(novakova, "xl/worksheets/sheet2.xml").bunky, bunky);
    // Dvořák has only the first row, so his copy keeps the template's formula in D5 (its
    // value 0 as written): Nováková's 7 is not in it. His empty texts empty C2 and D2.
    const std::map<QString, QString> jeho{{QStringLiteral("A9"), QStringLiteral("Poznámka")},
                                          {QStringLiteral("B2"), QStringLiteral("Prémie")},
                                          {QStringLiteral("D5"), QStringLiteral("n:0")}};
    EXPECT_EQ(xlsxList(dvorak, "xl/worksheets/sheet2.xml").bunky, jeho);
    EXPECT_TRUE(excelCasti(dvorak).at(QStringLiteral("xl/worksheets/sheet2.xml")).contains("<f>"));
    // In Nováková's the caption keeps its bold style and the cells stay in column order; the
    // overwritten formula is gone.
    const QByteArray list = excelCasti(novakova).at(QStringLiteral("xl/worksheets/sheet2.xml"));
    static const QRegularExpression poradi(QStringLiteral(
        "<row [^>]*r=\"2\"[^>]*><c [^>]*r=\"B2\"[^>]*><is><t [^>]*>Mzda</t></is></c><c "
        "[^>]*r=\"C2\"[^>]*/><c [^>]*r=\"D2\""));
    EXPECT_TRUE(poradi.match(QString::fromUtf8(list)).hasMatch()) << list.toStdString();
    static const QRegularExpression styl(
        QStringLiteral("<c [^>]*\\bs=\"1\"[^>]*r=\"B2\"|<c [^>]*r=\"B2\"[^>]*\\bs=\"1\""));
    EXPECT_TRUE(styl.match(QString::fromUtf8(list)).hasMatch());
    EXPECT_FALSE(list.contains("<f>"));
    std::map<QString, QByteArray> ostatni = excelCasti(novakova);
    ostatni.erase(QStringLiteral("xl/worksheets/sheet2.xml"));
    std::map<QString, QByteArray> ocekavane = puvodni;
    ocekavane.erase(QStringLiteral("xl/worksheets/sheet2.xml"));
    EXPECT_EQ(ostatni, ocekavane);
}

// A filled template replaces a workbook of the same name the clerk agreed to overwrite, and no
// temporary package is left beside it.
TEST_F(CBoExportMicrosoftExcelTest, AFilledTemplateReplacesTheWorkbookThereWhenTheClerkAgrees)
{
    radky({{7, QStringLiteral("Dvořák"), {QStringLiteral("1"), QStringLiteral("Prémie")}}});
    const QString vzor = excelVzor(m_slozka.path());
    const QString nazev = QStringLiteral("Vzor_listku-Export-5001-(Dvořák.7).xlsx");
    {
        QFile stary(soubor(nazev));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary");
    }
    const QStringList pred = soubory();
    CBoExportTxtInfo info = excelNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info, vzor + QStringLiteral("\n\ndata"));
    int otazek = 0;
    static_cast<CBoExportMicrosoftExcel&>(*zapis).SetOtazkaPrepsat([&](const QString&) {
        ++otazek;
        return CBoExportMicrosoftExcel::Odpoved::Ano;
    });
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(otazek, 1);
    EXPECT_EQ(xlsxList(soubor(nazev), "xl/worksheets/sheet2.xml").bunky.at(QStringLiteral("B2")),
              QStringLiteral("Prémie"));
    EXPECT_EQ(soubory(), pred);
}

// Without a sheet name the values go to a new sheet "HODNOTY" after the template's; a sheet
// name the template lacks is refused before any workbook is written.
TEST_F(CBoExportMicrosoftExcelTest, ATemplateGetsANewSheetOrRefusesAMissingOne)
{
    radky({{12, QStringLiteral("Nováková"), {QStringLiteral("1"), QStringLiteral("Mzda")}},
           {12, QStringLiteral("Nováková"), {QStringLiteral("2"), QStringLiteral("5")}}});
    const QString vzor = excelVzor(m_slozka.path());
    const std::map<QString, QByteArray> puvodni = excelCasti(vzor);
    {
        CBoExportTxtInfo info = excelNastaveni();
        const std::unique_ptr<CBoExport> zapis = zapisovac(info, vzor + QStringLiteral("\n\nMzdy"));
        EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
        EXPECT_EQ(zapis->m_chyba, QStringLiteral("Export sešitu <Mzdy> nebyl proveden.\nList Mzdy "
                                                 "ve vzorovém sešitu %1 není.")
                                      .arg(vzor));
        EXPECT_EQ(soubory(), QStringList{QStringLiteral("Vzor listku.xlsx")});
    }
    {
        // A named sheet whose part is no XML is told before any workbook is written.
        const QString vadny = m_slozka.file(QStringLiteral("vadny.xlsx"));
        CAoZipBalik balik;
        QString chyba;
        ASSERT_TRUE(balik.Load(vzor, chyba)) << chyba.toStdString();
        balik.SetPart(QStringLiteral("xl/worksheets/sheet2.xml"), "<worksheet");
        ASSERT_TRUE(balik.Save(vadny, chyba)) << chyba.toStdString();
        CBoExportTxtInfo info = excelNastaveni();
        const std::unique_ptr<CBoExport> zapis =
            zapisovac(info, vadny + QStringLiteral("\n\nData"));
        EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
        EXPECT_EQ(zapis->m_chyba, QStringLiteral("Export sešitu <Mzdy> nebyl proveden.\nVzorový "
                                                 "sešit %1 nelze přečíst: xl/worksheets/sheet2.xml")
                                      .arg(vadny));
        EXPECT_EQ(soubory(),
                  (QStringList{QStringLiteral("Vzor listku.xlsx"), QStringLiteral("vadny.xlsx")}));
    }
    CBoExportTxtInfo info = excelNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info, vzor);
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    const QString cesta = soubor(QStringLiteral("Vzor_listku-Export-5001-(Nováková.12).xlsx"));
    // The heading has four captions: three values a row, a number row's empty ones 0.
    const std::map<QString, QString> bunky{{QStringLiteral("B2"), QStringLiteral("Mzda")},
                                           {QStringLiteral("C5"), QStringLiteral("n:5")},
                                           {QStringLiteral("D5"), QStringLiteral("n:0")},
                                           {QStringLiteral("E5"), QStringLiteral("n:0")}};
    EXPECT_EQ(xlsxList(cesta, "xl/worksheets/sheet3.xml").bunky, bunky);
    // The workbook lists the new sheet third, under a relationship and a content type of its
    // own; both template sheets are as they were.
    const std::map<QString, QByteArray> casti = excelCasti(cesta);
    const QString sesit = QString::fromUtf8(casti.at(QStringLiteral("xl/workbook.xml")));
    const auto poradi = [&](const char* nazev) {
        return sesit.indexOf(QStringLiteral("name=\"%1\"").arg(QString::fromUtf8(nazev)));
    };
    EXPECT_LT(poradi("Úvod"), poradi("Data"));
    EXPECT_LT(poradi("Data"), poradi("HODNOTY"));
    EXPECT_TRUE(casti.at(QStringLiteral("xl/_rels/workbook.xml.rels"))
                    .contains("Target=\"worksheets/sheet3.xml\""));
    EXPECT_TRUE(casti.at(QStringLiteral("[Content_Types].xml"))
                    .contains("PartName=\"/xl/worksheets/sheet3.xml\""));
    for (const char* nazev : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                              "xl/styles.xml", "xl/sharedStrings.xml"})
        EXPECT_EQ(casti.at(QString::fromUtf8(nazev)), puvodni.at(QString::fromUtf8(nazev)))
            << nazev;
}

TEST(CBoExportMicrosoftExcelBunky, CellNamesNumbersAndEmployeePaths)
{
    int r = -1;
    int s = -1;
    EXPECT_TRUE(CBoExportMicrosoftExcel::CellToRowCol(QStringLiteral("B3"), r, s));
    EXPECT_EQ(std::pair(r, s), std::pair(2, 1));
    EXPECT_TRUE(CBoExportMicrosoftExcel::CellToRowCol(QStringLiteral("$AA$10"), r, s));
    EXPECT_EQ(std::pair(r, s), std::pair(9, 26));
    for (const char* spatne : {"", "B", "3", "B0", "XFE1", "Hodnoty!B3"})
        EXPECT_FALSE(CBoExportMicrosoftExcel::CellToRowCol(QString::fromLatin1(spatne), r, s))
            << spatne;
    EXPECT_EQ(CBoExportMicrosoftExcel::ToNumber(QStringLiteral("1 234,50")), 1234.5);
    EXPECT_EQ(CBoExportMicrosoftExcel::ToNumber(QStringLiteral("-0.25")), -0.25);
    EXPECT_EQ(CBoExportMicrosoftExcel::ToNumber(QString()), 0.0);
    EXPECT_EQ(CBoExportMicrosoftExcel::BuildEmployeePath(QStringLiteral("/d/Mzdy-Export-12.xlsx"),
                                                         QStringLiteral("A B"), 4711),
              QStringLiteral("/d/Mzdy-Export-12-(A_B.4711).xlsx"));
    // An empty full name gives the plain name; a name cannot leave the folder.
    EXPECT_EQ(CBoExportMicrosoftExcel::BuildEmployeePath(QStringLiteral("/d/M.xlsx"), QString(), 1),
              QStringLiteral("/d/M.xlsx"));
    EXPECT_FALSE(CBoExportMicrosoftExcel::BuildEmployeePath(QStringLiteral("/d/M.xlsx"),
                                                            QStringLiteral("../../x"), 1)
                     .contains(QStringLiteral("/../")));
}
