// A user-defined report as XML whose shape its columns give, from a definition, columns and
// rows written through the data layer as the report editor and the user-report source write
// them.

#include "export/xml/CBoUSExportXML.h"

#include "SestavyExportTest.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "db/CDaoZulpasData.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CAoUzivSestRadek.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kUzivXml = 5002;
constexpr qint32 kHodnota = 12181;
constexpr quint32 kElement = 0x80000;
constexpr quint32 kSoucet = 0x2;
constexpr quint32 kPevnaDelka = 0x8;
constexpr quint32 kZarovnaniVpravo = 1u << 6;
constexpr quint32 kNeukladatSloupec = 0x800;

class CBoUSExportXMLTest : public SestavyExportTest
{
protected:
    struct Sloupec
    {
        qint32 navesti;
        const char* nazev;
        const char* uzel;
        quint32 info = 0;
        qint16 sirkaExp = 0;
        const char* obsah = "";
    };

    void definice(const std::vector<Sloupec>& sloupce)
    {
        m_data.InsertSestavaLst(1, m_kod, m_kod, 4, QStringLiteral("Stat ISPV"), QString(),
                                QString(), 0, 0, 0, 0, 0);
        m_data.InsertSestavaULst(1, 7, m_kod, 0, 0, 0, QString(), QString(), QString());
        quint8 poradi = 0;
        for (const Sloupec& s : sloupce) {
            CAoUSestSloupec c;
            c.poradi = ++poradi;
            c.navesti_id = s.navesti;
            c.info = s.info;
            c.sirka = 30;
            c.sirka_exp = s.sirkaExp;
            c.text_obsahu = QString::fromUtf8(s.obsah);
            c.text_xmlattr = QString::fromUtf8(s.nazev);
            c.text_xmlnode = QString::fromUtf8(s.uzel);
            m_data.InsertSestavaSloupec(m_kod, c);
        }
    }

    void radky(const std::vector<std::pair<quint8, QStringList>>& radky)
    {
        m_sestavy.BeginUzivSest(m_kod);
        for (const auto& [typ, texty] : radky) {
            CAoUzivSestRadek r;
            r.kod_lst = m_kod;
            r.typ_radku = typ;
            r.texty = texty;
            m_sestavy.AddUzivSestRadek(r);
        }
        m_sestavy.EndUzivSest();
        m_sestavy.SetUzivSestKrajniCisla(m_kod, 1000);
        m_sestavy.RenumberUzivSestAbs(m_kod);
    }

    ZapisXml exportovat(quint16 volby = 0)
    {
        CAoSestParam p;
        p.popis = QStringLiteral("Stat ISPV\nPopis");
        p.vytvor_txt = QStringLiteral("Úsek A");
        p.typ_lst = 4;
        p.tisknout = volby;
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapsatXml(zapisovace, CBoExportDruh::USExportXML, m_kod, p, m_sestavy);
    }

    QStringList soubory() const { return QDir(m_slozka.path()).entryList(QDir::Files); }
    QStringList casti() const
    {
        return castiDokumentu(obsahXml(m_slozka.file(QStringLiteral("Stat_ISPV-Úsek_A.XML"))));
    }

    quint16 m_kod = kUzivXml;
};

} // namespace

// The root, the row element under it and the row's element and attribute: a row element per
// data row, each child on a line of its own. The row element's own column may stand after its
// children: the first child creates it.
TEST_F(CBoUSExportXMLTest, ARowElementPerDataRowUnderTheRoot)
{
    const QStringList ocekavano{QStringLiteral("<?xml 1.0|windows-1250?>"),
                                QStringLiteral("<Export>"),
                                QStringLiteral("<Radek Id=1>"),
                                QStringLiteral("<Jmeno>"),
                                QStringLiteral("#Novák"),
                                QStringLiteral("</Jmeno>"),
                                QStringLiteral("#n"),
                                QStringLiteral("</Radek>"),
                                QStringLiteral("#n"),
                                QStringLiteral("<Radek Id=2>"),
                                QStringLiteral("<Jmeno>"),
                                QStringLiteral("#Dvořák"),
                                QStringLiteral("</Jmeno>"),
                                QStringLiteral("#n"),
                                QStringLiteral("</Radek>"),
                                QStringLiteral("#n"),
                                QStringLiteral("</Export>")};
    definice({{CBoUSExportXML::kXmlRoot, "Export", ""},
              {CBoUSExportXML::kXmlRow, "Radek", "Export"},
              {kHodnota, "Jmeno", "Radek", kElement},
              {kHodnota, "Id", "Radek"}});
    radky({{CAoUzivSestRadek::kData, {"", "", "Novák", "1"}},
           {CAoUzivSestRadek::kData, {"", "", "Dvořák", "2"}}});
    ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(z.cesta, m_slozka.file(QStringLiteral("Stat_ISPV-Úsek_A.XML")));
    EXPECT_EQ(casti(), ocekavano);

    ++m_kod;
    definice({{CBoUSExportXML::kXmlRoot, "Export", ""},
              {kHodnota, "Jmeno", "Radek", kElement},
              {kHodnota, "Id", "Radek"},
              {CBoUSExportXML::kXmlRow, "Radek", "Export"}});
    radky({{CAoUzivSestRadek::kData, {"", "Novák", "1", ""}},
           {CAoUzivSestRadek::kData, {"", "Dvořák", "2", ""}}});
    z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(casti(), ocekavano);
}

// The document part from the first data row (a sum column's element left for the total row),
// a row left out by its filter column, values cut, padded, trimmed and prefixed as their
// columns ask, a column that is not stored skipped in the rows' cells, and a summary row left
// out without the option of summary rows.
TEST_F(CBoUSExportXMLTest, TheColumnsShapeAndFormatEveryValue)
{
    definice({{CBoUSExportXML::kXmlRoot, "Vypis", ""},
              {kHodnota, "Firma", "Vypis", kElement},
              {kHodnota, "Celkem", "Vypis", kElement | kSoucet},
              {kHodnota, "Skryty", "zam", kNeukladatSloupec},
              {CBoUSExportXML::kXmlRow, "zam", "Vypis"},
              {kHodnota, "Obec", "zam"},
              {kHodnota, "kod", "zam", 0, 3},
              {kHodnota, "pevna", "zam", kPevnaDelka | kZarovnaniVpravo, 8},
              {kHodnota, "xml.exclude", "zam"},
              {kHodnota, "Jmeno", "zam", kElement, 0, "Jm: "}});
    radky({{CAoUzivSestRadek::kData,
            {"", "Firma s.r.o.", "100", "", "Praha ", "Praha", "Praha ", "1", "Novák"}},
           {CAoUzivSestRadek::kData,
            {"", "Jiná", "200", "", "Brno ", "Brno", "Brno ", "0", "Dvořák"}},
           {CAoUzivSestRadek::kSkupina, {"", "", "300", "", "Souhrn", "", "", "0", ""}},
           {CAoUzivSestRadek::kCelkem, {"", "", "300", "", "", "", "", "", ""}}});
    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    // Novák's row is filtered out, but the document part it wrote stays; "Brno " loses its
    // trailing blank, "pevna" is "Brno " right-aligned in eight.
    EXPECT_EQ(
        casti(),
        (QStringList{QStringLiteral("<?xml 1.0|windows-1250?>"), QStringLiteral("<Vypis>"),
                     QStringLiteral("<Firma>"), QStringLiteral("#Firma s.r.o."),
                     QStringLiteral("</Firma>"), QStringLiteral("#n"), QStringLiteral("<Celkem>"),
                     QStringLiteral("#300"), QStringLiteral("</Celkem>"), QStringLiteral("#n"),
                     QStringLiteral("<zam Obec=Brno kod=Brn pevna=   Brno>"),
                     QStringLiteral("<Jmeno>"), QStringLiteral("#Jm: Dvořák"),
                     QStringLiteral("</Jmeno>"), QStringLiteral("#n"), QStringLiteral("</zam>"),
                     QStringLiteral("#n"), QStringLiteral("</Vypis>")}));

    // With the option of summary rows the summary row is a row element too.
    ASSERT_EQ(exportovat(0x400).vysledek, 1);
    EXPECT_EQ(casti().filter(QStringLiteral("<zam ")).size(), 2);
}

TEST_F(CBoUSExportXMLTest, WhatCannotBeWrittenWritesNoFileAndSaysWhy)
{
    const QString chyba = QStringLiteral("Export Uživatelské sestavy nebyl vytvořen");
    // No row of the report.
    definice({{CBoUSExportXML::kXmlRoot, "Export", ""}, {kHodnota, "Jmeno", "Export", kElement}});
    ZapisXml z = exportovat();
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_EQ(z.chyba,
              chyba + QStringLiteral("\nDatabáze neobsahuje žádná data pro vytvoření exportu."));
    // No root: nothing reaches a document.
    ++m_kod;
    definice({{kHodnota, "Jmeno", "Radek", kElement}});
    radky({{CAoUzivSestRadek::kData, {"Novák"}}});
    z = exportovat();
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_EQ(z.chyba, chyba);
    // Two roots.
    ++m_kod;
    definice({{CBoUSExportXML::kXmlRoot, "A", ""},
              {CBoUSExportXML::kXmlRoot, "B", ""},
              {kHodnota, "x", "A", kElement},
              {kHodnota, "y", "B", kElement}});
    radky({{CAoUzivSestRadek::kData, {"", "", "1", "2"}}});
    z = exportovat();
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_TRUE(z.chyba.startsWith(chyba + QStringLiteral("\n"))) << z.chyba.toStdString();
    EXPECT_TRUE(z.chyba.contains(QStringLiteral("„A“ a „B“"))) << z.chyba.toStdString();
    // A salary-statistics layout, not written yet, is refused in words.
    ++m_kod;
    definice({{CBoUSExportXML::kXmlIspv, "", ""}});
    radky({{CAoUzivSestRadek::kData, {""}}});
    z = exportovat();
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_TRUE(z.chyba.contains(QStringLiteral("ISPV"))) << z.chyba.toStdString();
    EXPECT_TRUE(soubory().isEmpty());
}
