// The P1-04 statistics as spreadsheet files, from the rows the statistics store keeps for a
// run: every statement line a row, every facility a column, values of thousandths with three
// decimals and a decimal comma; the section IV file when tariff rows exist.

#include "export/spreadsheet/CBoExportP104XLS.h"

#include "SestavyExportTest.h"
#include "XlsSoubor.h"
#include "db/recordsets/ZsestP104.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyP104.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr quint16 kLstP104Xls = 75;

class CBoExportP104XLSTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        m_sestavy.SetSlozkaTisku(m_slozka.path());
    }

    std::unique_ptr<CBoExport> zapisovac(CBoExportTxtInfo& info)
    {
        CAoSestParam param;
        param.kod_data = 49;
        param.popis = QStringLiteral("Výkaz P 1-04\nza čtvrtletí");
        param.obdobiOd = CAoObdobi(1, 2010);
        param.obdobiDo = CAoObdobi(3, 2010);
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(CBoExportDruh::P104XLS, kLstP104Xls, param, m_sestavy, info);
    }

    void zapsat(const std::vector<CAoP104Radek>& radky, const std::vector<CAoP104TarRadek>& tarify)
    {
        m_stav->AddTransRef();
        CDBSestavyP104(m_sestavy).WriteP104(radky, tarify);
        m_stav->CommitTrans();
    }

    static void nastavit(CAoP104Radek& r, quint16 radek, qint32 hodnota)
    {
        const auto& kody = CAoP104Radek::Kody();
        r.hodnoty[std::size_t(std::find(kody.begin(), kody.end(), radek) - kody.begin())] = hodnota;
    }

    QStringList soubory() const { return QDir(m_slozka.path()).entryList(QDir::Files, QDir::Name); }
};

CBoExportTxtInfo p104XlsNastaveni()
{
    return CBoExportTxtInfo(kLstP104Xls, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
}

// The statement lines of the form in ascending order, as the form numbers them.
QList<int> p104XlsRadky()
{
    QList<int> radky;
    const int rozsahy[][2] = {{101, 114}, {116, 124}, {126, 128}, {130, 133}, {201, 206},
                              {301, 309}, {311, 326}, {328, 335}, {338, 343}, {350, 356},
                              {501, 517}, {520, 521}, {601, 604}};
    for (const auto& r : rozsahy)
        for (int i = r[0]; i <= r[1]; ++i)
            radky << i;
    return radky;
}

// The title block: no organisation text, so the report's name alone at the right end of 80.
QStringList p104XlsTitul()
{
    return {QString(68, QLatin1Char(' ')) + QStringLiteral("Výkaz P 1-04"),
            QStringLiteral("Za období: Leden - Březen 2010"), QString()};
}

} // namespace

TEST_F(CBoExportP104XLSTest, EveryStatementLineIsARowAndEveryFacilityAColumn)
{
    // Written in the other order: the names order the columns.
    CAoP104Radek zakladni;
    zakladni.druh_zar = 2;
    zakladni.nazev_zar = QStringLiteral("Základní\tškola");
    nastavit(zakladni, 101, -500);
    nastavit(zakladni, 201, 1234);
    CAoP104Radek materska;
    materska.druh_zar = 1;
    materska.nazev_zar = QStringLiteral("Mateřská škola");
    nastavit(materska, 201, 2000);
    nastavit(materska, 604, 1);
    zapsat({zakladni, materska}, {});

    CBoExportTxtInfo info = p104XlsNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    EXPECT_EQ(info.m_soubor, QStringLiteral("P1-04.XLS"));
    EXPECT_EQ(zapis->m_titul, QStringLiteral("Export sestavy <Výkaz P 1-04> do souboru"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(zapis->m_cesta, m_slozka.file(QStringLiteral("P1-04.XLS")));
    // Without tariff rows there is no section IV file.
    EXPECT_EQ(soubory(), QStringList{QStringLiteral("P1-04.XLS")});

    // The tab in the name became a blank; 0 is written "0", -500 thousandths "-0,500".
    QStringList radky = p104XlsTitul();
    radky << QStringLiteral("Číslo řádku\tMateřská škola\tZákladní škola");
    const std::map<int, QString> hodnoty{{101, QStringLiteral("0\t-0,500")},
                                         {201, QStringLiteral("2,000\t1,234")},
                                         {604, QStringLiteral("0,001\t0")}};
    for (const int radek : p104XlsRadky()) {
        const auto it = hodnoty.find(radek);
        radky << QString::number(radek) + QLatin1Char('\t') +
                     (it == hodnoty.end() ? QStringLiteral("0\t0") : it->second);
    }
    EXPECT_EQ(radky.size(), 3 + 1 + 105);
    EXPECT_EQ(readFile(zapis->m_cesta), souborXls(radky));
}

TEST_F(CBoExportP104XLSTest, TariffRowsMakeTheSectionFourFile)
{
    CAoP104Radek skola;
    skola.nazev_zar = QStringLiteral("Škola");
    nastavit(skola, 101, 1000);
    std::vector<CAoP104TarRadek> tarify(2);
    tarify[0].radek = 418;
    tarify[0].stupne[2] = 2500;
    tarify[1].radek = 401;
    tarify[1].stupne[0] = 1000;
    tarify[1].stupne[11] = 250;
    // Grades above 12 are not in the file.
    tarify[1].stupne[12] = 7000;
    zapsat({skola}, tarify);

    CBoExportTxtInfo info = p104XlsNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    // The driver names the first file.
    EXPECT_EQ(zapis->m_cesta, m_slozka.file(QStringLiteral("P1-04.XLS")));
    EXPECT_EQ(soubory(),
              (QStringList{QStringLiteral("P1-04.XLS"), QStringLiteral("P1-04_Oddil_IV.XLS")}));

    QStringList radky = p104XlsTitul();
    radky << QStringLiteral("Číslo řádku\tStupeň 1.\tStupeň 2.\tStupeň 3.\tStupeň 4.\tStupeň "
                            "5.\tStupeň 6.\tStupeň 7.\tStupeň 8.\tStupeň 9.\tStupeň 10.\tStupeň "
                            "11.\tStupeň 12.")
          << QStringLiteral("401\t1,000\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0,250")
          << QStringLiteral("418\t0\t0\t2,500\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("P1-04_Oddil_IV.XLS"))), souborXls(radky));
}

TEST_F(CBoExportP104XLSTest, WithoutFacilitiesNothingIsWritten)
{
    CBoExportTxtInfo info = p104XlsNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
    EXPECT_EQ(zapis->m_chyba,
              QStringLiteral("Export čtvrtletního výkazu (MŠMT) P 1-04 nebyl vytvořen.\n\"V "
                             "databázi nejsou pro export žádná data.\""));
    EXPECT_TRUE(soubory().isEmpty());
}

TEST(CBoExportP104XLSNazev, TheSectionFourFileCarriesItsSuffixBeforeTheExtension)
{
    EXPECT_EQ(CBoExportP104XLS::NazevOddilu(QStringLiteral("P1-04.XLS")),
              QStringLiteral("P1-04_Oddil_IV.XLS"));
    EXPECT_EQ(CBoExportP104XLS::NazevOddilu(QStringLiteral("P1-04-A_1.XLS")),
              QStringLiteral("P1-04-A_1_Oddil_IV.XLS"));
    // A name without an extension gets the suffix at its end.
    EXPECT_EQ(CBoExportP104XLS::NazevOddilu(QStringLiteral("Statistika")),
              QStringLiteral("Statistika_Oddil_IV"));
}
