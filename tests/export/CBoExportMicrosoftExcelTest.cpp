// User reports as workbooks, one per employee, read back from the .xlsx packages: each data
// row from its second cell on at the cell its column definition names, texts or numbers by
// the definition's label.

#include "export/spreadsheet/CBoExportMicrosoftExcel.h"

#include "SestavyExportTest.h"
#include "XlsxBunky.h"
#include "common/CAoUSestSloupec.h"
#include "db/CDaoZulpasData.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CAoUzivSestRadek.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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

    std::unique_ptr<CBoExport> zapisovac(CBoExportTxtInfo& info, const QString& nastaveni = {})
    {
        CAoSestParam param;
        param.popis = QStringLiteral("Mzdy\nPopis");
        param.typ_lst = 4;
        param.lst_param = nastaveni;
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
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
        // The name still comes from the template.
        EXPECT_EQ(info.m_soubor, QStringLiteral("Listek_2010-Export-5001.xlsx"));
        EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
        EXPECT_TRUE(zapis->m_chyba.startsWith(
            QStringLiteral("Export sešitu <Mzdy> nebyl proveden.\nSestava předepisuje vzorový "
                           "sešit /vzory/Listek 2010.xls")));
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
