// A user-defined report as XML whose shape its columns give, from a definition, columns and
// rows written through the data layer as the report editor and the user-report source write
// them.

#include "export/xml/CBoUSExportXML.h"

#include "SestavyExportTest.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CBoStavStat.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "support/FileBytes.h"
#include "support/NemennySoubor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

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
        CDBSestavyUzivSest uziv(m_sestavy);
        uziv.BeginUzivSest(m_kod);
        for (const auto& [typ, texty] : radky) {
            CAoUzivSestRadek r;
            r.kod_lst = m_kod;
            r.typ_radku = typ;
            r.texty = texty;
            uziv.AddUzivSestRadek(r);
        }
        uziv.EndUzivSest();
        CDBSestavyUzivSest(m_sestavy).SetUzivSestKrajniCisla(m_kod, 1000);
        CDBSestavyUzivSest(m_sestavy).RenumberUzivSestAbs(m_kod);
    }

    ZapisXml exportovat(
        quint16 volby = 0, CBoExportTxtInfo::Dialog dialog = [](CBoExportTxtInfo&) { return true; })
    {
        CAoSestParam p;
        p.popis = QStringLiteral("Stat ISPV\nPopis");
        p.vytvor_txt = QStringLiteral("Úsek A");
        p.typ_lst = 4;
        p.tisknout = volby;
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapsatXml(zapisovace, CBoExportDruh::USExportXML, m_kod, p, m_sestavy,
                         std::move(dialog));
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

    // The clerk chooses the third printer port; a file stands for its device. The document
    // goes there and no file is written.
    const QString zarizeni = m_slozka.file(QStringLiteral("lp2"));
    ASSERT_TRUE(QFile::remove(m_slozka.file(QStringLiteral("Stat_ISPV-Úsek_A.XML"))));
    {
        QFile port(zarizeni);
        ASSERT_TRUE(port.open(QIODevice::WriteOnly));
    }
    z = exportovat(0, [&zarizeni](CBoExportTxtInfo& info) {
        info.m_cil = CBoExportTxtInfo::kLpt3;
        info.SetPortDevice(CBoExportTxtInfo::kLpt3, zarizeni);
        return true;
    });
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(z.cesta, QStringLiteral("LPT3"));
    EXPECT_EQ(z.uspech, QStringLiteral("Export uživatelské sestavy byl vytvořen do souboru:"));
    EXPECT_EQ(castiDokumentu(obsahXml(zarizeni)), ocekavano);
    EXPECT_EQ(soubory(), QStringList{QStringLiteral("lp2")});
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
    EXPECT_TRUE(soubory().isEmpty());
}

// The clerk types the name of a file that stands in the folder and that nobody may change (the
// file system's immutable flag, which root feels too): the export fails naming the file and
// why, and the file stays byte for byte as it was, nothing beside it.
TEST_F(CBoUSExportXMLTest, AFileThatCannotBeReplacedIsRefusedAndStaysAsItWas)
{
    definice({{CBoUSExportXML::kXmlRoot, "Export", ""}, {kHodnota, "Jmeno", "Export", kElement}});
    radky({{CAoUzivSestRadek::kData, {"", "", "Novák"}}});
    const QString cesta = m_slozka.file(QStringLiteral("vykaz.xml"));
    ASSERT_TRUE(writeWholeFile(cesta, "<Export>leden</Export>\n"));
    ZapisXml z;
    {
        const NemennySoubor nemenny(cesta);
        if (!nemenny.IsValid())
            GTEST_SKIP() << "no file can be made immutable here";
        z = exportovat(0, [](CBoExportTxtInfo& i) {
            // What the dialog's confirmation does with the name typed over the offered one.
            CBoExportTxtInfo nove(i.KodLst(), i.TypLst(), 0);
            EXPECT_EQ(nove.SetSettings(i.m_cil, QStringLiteral("vykaz.xml"), i.GetFolder(), -1, -1,
                                       {}, {}, {}, {}),
                      0);
            i.PrevzitNastaveni(nove);
            return true;
        });
    }
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_TRUE(z.chyba.contains(QStringLiteral("Soubor ") + cesta +
                                 QStringLiteral(" nelze přepsat (chyba: ")))
        << z.chyba.toStdString();
    EXPECT_EQ(readFile(cesta), QByteArray("<Export>leden</Export>\n"));
    EXPECT_EQ(QDir(m_slozka.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("vykaz.xml")});
}

namespace {

// The salary-statistics layouts, from a firm with its seat and statistics settings of 2010 and
// a clerk with her telephone; the writer made directly to give it a clock and schema hosts.
class CBoUSExportXMLStrukturaTest : public CBoUSExportXMLTest
{
protected:
    void SetUp() override
    {
        CBoUSExportXMLTest::SetUp();
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QStringLiteral("Brno"),
                                  QStringLiteral("4567"), QString(), 512);
        CAoAdresa sidlo(0, 512, QStringLiteral("Brno"), QString(), 12, 1, QStringLiteral("Dlouhá"),
                        3, QChar(), QStringLiteral("60200"), QString(), false, 1);
        ASSERT_NE(m_data.InsertOrganizace(1, true, false, firma, 0, sidlo, CAoBankSpojeni()), 0);
        CAoStavStat::Texty texty;
        texty.stat_nuts = QStringLiteral("CZ0627");
        texty.stat_okec = QStringLiteral("25110");
        CBoCasovyStav::ProgramovyStav()->GetStavStat().SetTexts(true, 2010, texty);
        m_stav->CommitTrans();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetHodnoty();
        uzivatel.uplne_jmeno = QStringLiteral("Jana Veselá");
        uzivatel.uzivemail = QStringLiteral("vesela@firma.cz");
        uzivatel.telefon = QStringLiteral("602 123/456");
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    ZapisXml exportovatStrukturu(int mesicOd = 1, int mesicDo = 3)
    {
        CAoSestParam p;
        p.popis = QStringLiteral("Stat ISPV\nPopis");
        p.vytvor_txt = QStringLiteral("Úsek A");
        p.typ_lst = 4;
        p.obdobiOd = CAoObdobi(quint8(mesicOd), 2010);
        p.obdobiDo = CAoObdobi(quint8(mesicDo), 2010);
        CBoExportTxtInfo info(m_kod, 4, 1, {}, [](CBoExportTxtInfo&) { return true; });
        CBoUSExportXML w(m_kod, p, m_sestavy, info, m_slozka.path());
        w.SetHostySchemat(QStringLiteral("http://mf.example"),
                          QStringLiteral("http://ispv.example"));
        w.SetHodiny([] { return QDateTime(QDate(2011, 1, 15), QTime(10, 20, 30)); });
        ZapisXml z;
        z.vysledek = w.ExportXml(false, nullptr);
        z.chyba = w.m_chyba;
        return z;
    }
};

} // namespace

// ISPV 2009 with two employees: the header written at the first data row (the root's
// attributes, the parameters, both identification numbers, the sender and the economic
// subject with the LAU 1 code of its NUTS code CZ0627), a column's value in the subject, and
// an employee element per row. The subject's "ico" is the entry that the zamestnanci's "ico"
// shares, so its line break stands in "zamestnanci".
TEST_F(CBoUSExportXMLStrukturaTest, TheIspv2009LayoutFromTheFirstDataRow)
{
    definice({{CBoUSExportXML::kXmlIspv2009, "", ""},
              {kHodnota, "idzam", "zamestnanec", kElement},
              {kHodnota, "mzda", "zamestnanec", kElement},
              {kHodnota, "pocfyzq", "ekonomickySubjekt", kElement}});
    radky({{CAoUzivSestRadek::kData, {"", "101", "20000", "3"}},
           {CAoUzivSestRadek::kData, {"", "102", "30000", "3"}}});
    const ZapisXml z = exportovatStrukturu();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    QStringList c{QStringLiteral("<?xml 1.0|windows-1250?>"),
                  QStringLiteral("<ispv struktura=2009 verze=1 podverze=1 "
                                 "xmlns=http://ispv.example/ispv2009/schema/1>"),
                  QStringLiteral("<parametry desTeckaCarka=.>"),
                  QStringLiteral("</parametry>"),
                  QStringLiteral("#n"),
                  QStringLiteral("<zamestnavatel ico=00004567>"),
                  QStringLiteral("<ekonomickySubjekt>")};
    const auto prvek = [&c](const char* nazev, const QString& text, bool zalomeni = true) {
        c << QStringLiteral("<%1>").arg(QLatin1String(nazev)) << QLatin1Char('#') + text
          << QStringLiteral("</%1>").arg(QLatin1String(nazev));
        if (zalomeni)
            c << QStringLiteral("#n");
    };
    prvek("ico", QStringLiteral("00004567"), false);
    prvek("nazev", QStringLiteral("Firma s.r.o."));
    prvek("ulicecp", QStringLiteral("Dlouhá 12"));
    prvek("misto", QStringLiteral("Brno"));
    prvek("psc", QStringLiteral("60200"));
    prvek("lau1", QStringLiteral("CZ0647"));
    prvek("pocfyzq", QStringLiteral("3"));
    c << QStringLiteral("</ekonomickySubjekt>") << QStringLiteral("#n")
      << QStringLiteral("</zamestnavatel>") << QStringLiteral("#n")
      << QStringLiteral("<zamestnanci ico=00004567>") << QStringLiteral("#n");
    for (const auto& [id, mzda] : {std::pair{"101", "20000"}, std::pair{"102", "30000"}}) {
        c << QStringLiteral("<zamestnanec>");
        prvek("idzam", QLatin1String(id));
        prvek("mzda", QLatin1String(mzda));
        c << QStringLiteral("</zamestnanec>") << QStringLiteral("#n");
    }
    c << QStringLiteral("</zamestnanci>") << QStringLiteral("#n") << QStringLiteral("<odesilatel>");
    prvek("firma", QStringLiteral("Firma s.r.o."));
    prvek("jmeno", QStringLiteral("Jana Veselá"));
    prvek("email", QStringLiteral("vesela@firma.cz"));
    prvek("telefon", QStringLiteral("TE602123456"));
    prvek("zprava", QStringLiteral("2011-01-15T10:20:30"));
    c << QStringLiteral("</odesilatel>") << QStringLiteral("#n") << QStringLiteral("</ispv>");
    EXPECT_EQ(casti(), c);
}

// The ISP layout's period of months, a clash of the ISP and ISPV roots.
TEST_F(CBoUSExportXMLStrukturaTest, TheIspMonthsAndTwoLayoutsThatClash)
{
    definice({{CBoUSExportXML::kXmlIsp, "", ""}, {kHodnota, "AA0126", "zamestnanec", kElement}});
    radky({{CAoUzivSestRadek::kData, {"", "1"}}});
    for (const auto& [od, po, mesice] : {std::tuple{1, 3, "1-3"}, std::tuple{0, 0, "1-1"},
                                         std::tuple{11, 14, "11-12"}, std::tuple{5, 3, "5-5"}}) {
        SCOPED_TRACE(mesice);
        ASSERT_EQ(exportovatStrukturu(od, po).vysledek, 1);
        const QStringList c = casti();
        const qsizetype i = c.indexOf(QStringLiteral("<AA0226>"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(c.value(i + 1), QLatin1Char('#') + QLatin1String(mesice));
        EXPECT_EQ(c.value(1),
                  QStringLiteral("<ISP verze=1.6 xmlns=http://mf.example/schemas/2004/ISP/1.6/>"));
    }
    ++m_kod;
    definice({{CBoUSExportXML::kXmlIsp, "", ""}, {CBoUSExportXML::kXmlIspv, "", ""}});
    radky({{CAoUzivSestRadek::kData, {"", ""}}});
    const ZapisXml z = exportovatStrukturu();
    EXPECT_EQ(z.vysledek, 0);
    // The ISPV layout took over the names both layouts have ("zamestnavatel"), so the first
    // root reached is its own.
    EXPECT_TRUE(z.chyba.contains(QStringLiteral("„ispv“ a „ISP“"))) << z.chyba.toStdString();
}
