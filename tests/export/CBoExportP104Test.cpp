// The P1-04 statistics files: P_1-04.TXT from what the statistics source wrote for a month the
// program computed, and the part IV tariff file, each compared with bytes worked out by hand.
//
// The month is the one of the source's own tests (P104Fixture): the March 2010 salaries of
// Novák (20 000, group A, list 1) and Bartoš (30 000, group B, list 5) in facility kind 0.
// The source keeps crowns and thousandths of a full-time person; the file shows every value
// divided by 1000 with three decimals and a decimal comma: 50 000 crowns -> 50,000, two
// people -> 2,000.

#include "export/text/CBoExportP104.h"

#include "../reports/ExportZaznam.h"
#include "../reports/P104Fixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataCasti.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/ExportBeh.h"
#include "reports/stores/CDBSestavyP104.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstP104Export = 49;

class CBoExportP104Test : public P104Fixture
{
protected:
    void SetUp() override
    {
        P104Fixture::SetUp();
        // The employer's own organisation with its six-digit number.
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Škola"),
                                  QStringLiteral("Škola Líšeň"), QString(),
                                  QStringLiteral("123456"), QString(), 512);
        const CAoAdresa sidlo(0, 512, QStringLiteral("Brno"), QString(), 5, 1,
                              QStringLiteral("Nádražní"), 0, QChar(), QStringLiteral("602 00"),
                              QString(), false, 1);
        ASSERT_NE(m_data.InsertOrganizace(1, true, false, firma, 0, sidlo, CAoBankSpojeni()), 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        // Opening the firm again loads its items anew.
        definujSlozkyBrezna();
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetInfStat104(kPlat, 0x20 | 0x1);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_sestavy.SetSlozkaTisku(m_slozka.path());
    }

    std::unique_ptr<CBoExport> zapisovac(CBoExportTxtInfo& info, const QString& text = {})
    {
        CAoSestParam param;
        param.kod_data = CBoZdrojP104::kKodData;
        param.popis = QStringLiteral("Výkaz P 1-04\nza čtvrtletí");
        param.obdobiOd = CAoObdobi(1, 2010);
        param.obdobiDo = CAoObdobi(3, 2010);
        param.vytvor_txt = text;
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(CBoExportDruh::P104, kLstP104Export, param, m_sestavy, info);
    }

    static QByteArray obsah(const QString& cesta)
    {
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly)) << cesta.toStdString();
        return soubor.readAll();
    }

    QStringList soubory() const { return QDir(m_slozka.path()).entryList(QDir::Files, QDir::Name); }

    TempFolder m_slozka;
};

CBoExportTxtInfo p104Nastaveni()
{
    return CBoExportTxtInfo(kLstP104Export, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
}

// The 23 quoted texts of an establishment line of March 2010 of employer 00123456, with a TAB
// after each.
QByteArray p104Hlavicka(const QByteArray& nazev)
{
    return "\"4340\"\t\"10\"\t\"03\"\t\"00123456\"\t"
           "\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t"
           "\"N\"\t\"\"\t\"01\"\t\"01\"\t"
           "\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"" +
           nazev + "\"\t";
}

} // namespace

TEST_F(CBoExportP104Test, TheComputedMonthBecomesTheEstablishmentLine)
{
    definice(kLstP104Export, CBoZdrojP104::kKodData);
    spustit({kLstP104Export});
    CBoExportTxtInfo info = p104Nastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    EXPECT_EQ(info.m_soubor, QStringLiteral("P_1-04.TXT"));
    EXPECT_EQ(zapis->m_titul, QStringLiteral("Export sestavy <Výkaz P 1-04> do souboru"));
    // The driver's progress window takes the writer's own caption.
    dukaz::ExportOkno okno;
    OtevritPrubeh(okno, *zapis, CAoSestParam(), true);
    EXPECT_EQ(okno.tituly,
              QStringList{QStringLiteral("Čekejte, probíhá export výkazu za zařízení do souboru")});
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(zapis->m_cesta, m_slozka.file(QStringLiteral("P_1-04.TXT")));
    // No tariff rows outside September: one file.
    EXPECT_EQ(soubory(), QStringList{QStringLiteral("P_1-04.TXT")});

    // The 127 numbers in the file's order, by group; "0" for a value of nothing and for the
    // places the form has no row in the table for.
    const QByteArray cisla[] = {
        // r0102 to r0114: both people, 103 = both groups, 104 and 105 none, 106 both;
        // salaries in 107, 108, 109 and 111
        "2,000\t2,000\t0\t0\t2,000\t50,000\t50,000\t50,000\t0\t50,000\t0\t0\t0",
        "0",                         // in place of r0115
        "0\t0\t0\t0\t0\t0\t0\t0\t0", // r0116 to r0124: no bonus, overtime or other costs
        "0",                         // r0125
        "0\t0\t0",                   // r0126 to r0128
        "0\t0\t0\t0\t0",             // r0201 to r0205: no other source
        // r0302 to r0309: group A, Novák
        "1,000\t20,000\t20,000\t0\t20,000\t0\t0\t0",
        "0",                   // r0310
        "0\t0\t1,000\t20,000", // r0311, r0312, r0340, r0341
        // r0313 to r0326: list 1 (Novák), then group B (Bartoš)
        "1,000\t20,000\t0\t0\t0\t0\t1,000\t30,000\t30,000\t0\t30,000\t0\t0\t0",
        "0",                         // r0327
        "0\t0\t1,000\t30,000",       // r0328, r0329, r0342, r0343
        "1,000\t30,000\t0\t0\t0\t0", // r0330 to r0335: list 5, Bartoš
        "0\t0",                      // r0338, r0339
        "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0", // nineteen places
        // r0501 to r0517: staff totals, groups A and B
        "2,000\t2,000\t50,000\t1,000\t20,000\t1,000\t20,000\t0\t0\t0\t0\t1,000\t30,000\t0\t0\t0\t"
        "50,000",
        "2,000\t0\t0\t0",      // r0601 to r0604: the personal bonus's headcount
        "0",                   // after r0604
        "0\t0\t0\t0",          // r0130 to r0133
        "0\t0\t0\t0\t0\t0\t0", // r0350 to r0356
        "0\t0",                // r0520, r0521
        "0"};                  // r0206
    QByteArray ocekavany = p104Hlavicka(QByteArray());
    for (const QByteArray& c : cisla)
        ocekavany += c + (&c == &cisla[std::size(cisla) - 1] ? "\r\n" : "\t");
    const QByteArray soubor = obsah(zapis->m_cesta);
    EXPECT_EQ(soubor, ocekavany);
    // 150 fields: 149 TABs in the one line.
    EXPECT_EQ(soubor.count('\t'), 149);
}

// The tariff rows a September run writes, stored as the statistics store keeps them; the
// establishment's name goes out in Windows-1250.
TEST_F(CBoExportP104Test, TariffRowsMakeThePartFourFile)
{
    CAoP104Radek skola;
    skola.druh_zar = 3;
    skola.nazev_zar = QStringLiteral("Mateřská škola");
    skola.hodnoty[0] = 1500; // r0201: 1,500
    skola.hodnoty[1] = -2;   // r0202: -0,002
    std::vector<CAoP104TarRadek> tarify(5);
    tarify[0].radek = 401; // section 01, row 01
    tarify[0].stupne[0] = 1000;
    tarify[0].stupne[11] = 250;
    tarify[1].radek = 418; // section 02, row 01
    tarify[1].stupne[2] = 2500;
    tarify[2].radek = 402; // grades 13 to 16 only: skipped
    tarify[2].stupne[12] = 1000;
    tarify[3].radek = 403; // a sum of nothing: skipped
    tarify[3].stupne[0] = 1000;
    tarify[3].stupne[1] = -1000;
    tarify[4].radek = 404; // a negative sum: skipped
    tarify[4].stupne[0] = -1;
    m_stav->AddTransRef();
    CDBSestavyP104(m_sestavy).WriteP104({skola}, tarify);
    m_stav->CommitTrans();

    CBoExportTxtInfo info = p104Nastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    // The driver shows the first file.
    EXPECT_EQ(zapis->m_cesta, m_slozka.file(QStringLiteral("P_1-04.TXT")));
    EXPECT_EQ(soubory(),
              (QStringList{QStringLiteral("P_1-04.TXT"), QStringLiteral("P_1-04_Oddil_IV.TXT")}));

    // r0201 to r0205 stand at fields 51 to 55 (the 23 texts and 27 numbers before them),
    // r0206 last.
    QByteArray radek = p104Hlavicka("Mate\xf8sk\xe1 \x9akola");
    for (int i = 0; i < 27; ++i)
        radek += "0\t";
    radek += "1,500\t-0,002\t0\t0\t0\t";
    for (int i = 0; i < 127 - 27 - 5 - 1; ++i)
        radek += "0\t";
    radek += "0\r\n";
    EXPECT_EQ(obsah(m_slozka.file(QStringLiteral("P_1-04.TXT"))), radek);

    const QByteArray tarifni =
        "\"00123456\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"01\"\t\"01\"\t\"\"\t\"01\"\t"
        "1,000\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0,250\r\n"
        "\"00123456\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"02\"\t\"01\"\t\"\"\t\"18\"\t"
        "0\t0\t2,500\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
    EXPECT_EQ(obsah(m_slozka.file(QStringLiteral("P_1-04_Oddil_IV.TXT"))), tarifni);
}

// Only tariff rows: the first file is written empty; the part IV name follows the settings'
// name, also one typed in lower case (then ".TXT" is not found and is appended).
TEST_F(CBoExportP104Test, OnlyTariffRowsAndTheNamesOfThePartFile)
{
    std::vector<CAoP104TarRadek> tarify(1);
    tarify[0].radek = 417;
    tarify[0].stupne[0] = 1;
    m_stav->AddTransRef();
    CDBSestavyP104(m_sestavy).WriteP104({}, tarify);
    m_stav->CommitTrans();

    CBoExportTxtInfo info = p104Nastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    info.m_soubor = QStringLiteral("p_1-04.txt");
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(soubory(), (QStringList{QStringLiteral("p_1-04.txt"),
                                      QStringLiteral("p_1-04_Oddil_IV.txt.TXT")}));
    EXPECT_EQ(obsah(m_slozka.file(QStringLiteral("p_1-04.txt"))), QByteArray());
    // Row 417 is the last of section 01.
    EXPECT_EQ(
        obsah(m_slozka.file(QStringLiteral("p_1-04_Oddil_IV.txt.TXT"))),
        QByteArray("\"00123456\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"01\"\t\"17\"\t\"\"\t\"17\"\t"
                   "0,001\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"));

    CBoExportTxtInfo jiny = p104Nastaveni();
    auto p104 = std::unique_ptr<CBoExport>(zapisovac(jiny, QStringLiteral("Praha 4")));
    EXPECT_EQ(jiny.m_soubor, QStringLiteral("P_1-04-Praha_4.TXT"));
}

TEST_F(CBoExportP104Test, NothingToExportWritesNoFile)
{
    CBoExportTxtInfo info = p104Nastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
    EXPECT_EQ(zapis->m_chyba,
              QStringLiteral("Export čtvrtletního výkazu (MŠMT) P 1-04 nebyl vytvořen.\n"
                             "\"V databázi nejsou pro export žádná data.\""));
    EXPECT_TRUE(soubory().isEmpty());
}
