#include "export/text/CBoUSExportTxt.h"

#include "SestavyExportTest.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "support/FileBytes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kUzivSestava = 5001;

// A user report of firm 1 and user 7 whose definition, columns and rows are written through
// the data layer as the report editor and the user-report source write them.
class CBoUSExportTxtTest : public SestavyExportTest
{
protected:
    static CAoUSestSloupec sloupec(quint8 poradi, quint32 info, qint16 sirkaExp = 0,
                                   const QString& obsah = {}, qint32 navesti = 12181)
    {
        CAoUSestSloupec s;
        s.poradi = poradi;
        s.navesti_id = navesti;
        s.info = info;
        s.sirka = 30;
        s.sirka_exp = sirkaExp;
        s.text_obsahu = obsah;
        return s;
    }

    void definice(quint16 informace, quint16 oddelovac, const std::vector<CAoUSestSloupec>& sloupce)
    {
        m_data.InsertSestavaLst(1, kUzivSestava, kUzivSestava, 4, QStringLiteral("Mzdy za rok"),
                                QString(), QString(), 0, 0, 0, informace, oddelovac);
        m_data.InsertSestavaULst(1, 7, kUzivSestava, 0, 0, 0, QString(), QString(), QString());
        for (const CAoUSestSloupec& s : sloupce)
            m_data.InsertSestavaSloupec(kUzivSestava, s);
    }

    // The rows in the order given: the heading first, then data and totals.
    void radky(const std::vector<std::pair<quint8, QStringList>>& radky)
    {
        CDBSestavyUzivSest uziv(m_sestavy);
        uziv.BeginUzivSest(kUzivSestava);
        for (const auto& [typ, texty] : radky) {
            CAoUzivSestRadek r;
            r.kod_lst = kUzivSestava;
            r.typ_radku = typ;
            r.texty = texty;
            uziv.AddUzivSestRadek(r);
        }
        uziv.EndUzivSest();
        CDBSestavyUzivSest(m_sestavy).SetUzivSestKrajniCisla(kUzivSestava, 1000);
        CDBSestavyUzivSest(m_sestavy).RenumberUzivSestAbs(kUzivSestava);
    }

    // Exports the report with the options through the writer the driver makes; the file's
    // bytes, empty when none was written.
    QByteArray export_(quint16 volby, int* vysledek = nullptr, QString* chyba = nullptr)
    {
        CAoSestParam param;
        param.popis = QStringLiteral("Mzdy za rok\nPopis");
        param.vytvor_txt = QStringLiteral("Útvar 1");
        param.typ_lst = 4;
        param.tisknout = volby;
        CBoExportTxtInfo info(kUzivSestava, 4, 1, QString(),
                              [](CBoExportTxtInfo&) { return true; });
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        const std::unique_ptr<CBoExport> zapisovac =
            zapisovace.Vytvor(CBoExportDruh::USExportTxt, kUzivSestava, param, m_sestavy, info);
        EXPECT_NE(zapisovac, nullptr);
        if (!zapisovac)
            return {};
        const int r = zapisovac->ExportTxt(false, nullptr);
        if (vysledek)
            *vysledek = r;
        if (chyba)
            *chyba = zapisovac->m_chyba;
        m_cesta = zapisovac->m_cesta;
        return readFile(m_slozka.file(QStringLiteral("Mzdy_za_rok-Útvar_1.TXT")));
    }

    // Three columns, ";" between them, the last one ends the line, the second in quotes.
    void triSloupce(quint16 informace)
    {
        definice(informace, 2,
                 {sloupec(1, 0), sloupec(2, CBoUSExportTxt::kUvozovky),
                  sloupec(3, CBoUSExportTxt::kKonecRadku)});
    }

    QString m_cesta;
};

} // namespace

TEST_F(CBoUSExportTxtTest, RowsAreSeparatedCellsEndedWhereTheColumnEndsTheLine)
{
    triSloupce(0x2);
    radky({{CAoUzivSestRadek::kNadpis, {"X", "Y", "Z"}},
           {CAoUzivSestRadek::kData, {"A", "B", "C"}},
           {CAoUzivSestRadek::kData, {"Nováková", "", "1 500,00"}}});
    int vysledek = 0;
    // The heading row of information bit 0x2, then the rows in Windows-1250 with CR LF;
    // "á" is byte E1.
    EXPECT_EQ(export_(0, &vysledek),
              QByteArray("X;\"Y\";Z\r\nA;\"B\";C\r\nNov\xE1kov\xE1;\"\";1 500,00\r\n"));
    EXPECT_EQ(vysledek, 1);
    EXPECT_EQ(m_cesta, m_slozka.file(QStringLiteral("Mzdy_za_rok-Útvar_1.TXT")));
}

TEST_F(CBoUSExportTxtTest, WithoutTheHeadingBitTheHeadingRowIsLeftOut)
{
    triSloupce(0);
    radky(
        {{CAoUzivSestRadek::kNadpis, {"X", "Y", "Z"}}, {CAoUzivSestRadek::kData, {"A", "B", "C"}}});
    EXPECT_EQ(export_(0), QByteArray("A;\"B\";C\r\n"));
}

TEST_F(CBoUSExportTxtTest, TheItemValueLayoutPutsEachValueOnALineAfterItsHeading)
{
    triSloupce(0x2);
    radky(
        {{CAoUzivSestRadek::kNadpis, {"X", "Y", "Z"}}, {CAoUzivSestRadek::kData, {"A", "B", "C"}}});
    // Each value keeps its column's separator or line end, and the line ends after it; the
    // heading is quoted as its column is.
    EXPECT_EQ(export_(0x700), QByteArray("X;A;\r\n\"Y\";\"B\";\r\nZ;C\r\n\r\n"));
}

TEST_F(CBoUSExportTxtTest, TotalRowsFollowTheOptionAndTheSumColumn)
{
    // No sum column: the total rows of type 2 are written with option 0x400, those of type 3
    // never.
    triSloupce(0);
    radky({{CAoUzivSestRadek::kData, {"A", "B", "C"}},
           {CAoUzivSestRadek::kSkupina, {"S2", "", "10"}},
           {CAoUzivSestRadek::kSkupinaStrana, {"S3", "", "20"}}});
    EXPECT_EQ(export_(0), QByteArray("A;\"B\";C\r\n"));
    EXPECT_EQ(export_(0x400), QByteArray("A;\"B\";C\r\nS2;\"\";10\r\n"));
}

TEST_F(CBoUSExportTxtTest, ASumColumnWritesTheTotalsOfType3)
{
    definice(0, 4,
             {sloupec(1, 0), sloupec(2, CBoUSExportTxt::kSoucet | CBoUSExportTxt::kKonecRadku),
              // Not exported: its text does not reach the file.
              sloupec(3, CBoUSExportTxt::kNeexportovat)});
    radky({{CAoUzivSestRadek::kData, {"A", "7", "x"}},
           {CAoUzivSestRadek::kSkupina, {"S2", "10", "x"}},
           {CAoUzivSestRadek::kSkupinaStrana, {"S3", "20", "x"}}});
    EXPECT_EQ(export_(0x400), QByteArray("A\t7\r\nS3\t20\r\n"));
}

TEST_F(CBoUSExportTxtTest, FixedWidthCellsAndContentTexts)
{
    // Mode 1 (info bits 6-9) in 6 characters, mode 2 zero-padded with a blank-padded heading,
    // a content text before the value, none before a constant text column, and a plain width
    // that cuts; no separator (code 0).
    definice(0x2, 0,
             {sloupec(1, CBoUSExportTxt::kPevnaSirka | (1u << 6), 6),
              sloupec(2, CBoUSExportTxt::kPevnaSirka | (2u << 6), 6),
              sloupec(3, 0, 0, QStringLiteral("Kč:")),
              sloupec(4, 0, 0, QStringLiteral("K"), CBoUSExportTxt::kTextovaKonstanta),
              sloupec(5, CBoUSExportTxt::kKonecRadku, 3)});
    radky({{CAoUzivSestRadek::kNadpis, {"Os", "Mzda", "Měna", "T", "Poznámka"}},
           {CAoUzivSestRadek::kData, {"12", "12", "CZK", "pevný", "abcdef"}}});
    EXPECT_EQ(export_(0), QByteArray("    Os  MzdaM\xECnaTPoz\r\n"
                                     "    12000012K\xE8:CZKpevn\xFD"
                                     "abc\r\n"));
}

TEST_F(CBoUSExportTxtTest, AReportWithoutRowsWritesNoFileAndSaysWhy)
{
    triSloupce(0);
    int vysledek = 1;
    QString chyba;
    EXPECT_EQ(export_(0, &vysledek, &chyba), QByteArray());
    EXPECT_EQ(vysledek, 0);
    EXPECT_FALSE(QFile::exists(m_slozka.file(QStringLiteral("Mzdy_za_rok-Útvar_1.TXT"))));
    EXPECT_EQ(chyba, QStringLiteral("Export Uživatelské sestavy nebyl vytvořen\nDatabáze "
                                    "neobsahuje žádná data pro vytvoření exportu."));
}
