// The payroll recapitulation of a month the payroll engine computed and stored, made by its
// report source and printed into a PDF file, read back with pdftotext.

#include "../reports/VyplatniceFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/Transliterace.h"
#include "payroll/core/CAoStavKonfig.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestRekap.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/SestavyVyplatnic.h"
#include "reports/stores/CAoRekapitRadek.h"
#include "reports/stores/CDBSestavyRekapit.h"
#include "support/PdfText.h"
#include "support/RozvrzeniFormulare.h"
#include "support/TempFolder.h"
#include "ui/CUiSestavyTisk.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString bezDiakritikyRekap(const char* text)
{
    return RemoveDiakritika(QString::fromUtf8(text));
}

// Prints a recapitulation of the last run into a PDF file.
class RekapitulaceTisk : public VyplatniceFixture
{
protected:
    // The clerk's settings of a list code with the print options added; none without them.
    std::optional<CAoSestParam> parametry(quint16 kodLst, qint32 volby)
    {
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        const CAoSestParam* nalezeny = m_stav->FindUzivNastaveni(kodLst);
        EXPECT_NE(nalezeny, nullptr);
        if (!nalezeny)
            return std::nullopt;
        CAoSestParam param = *nalezeny;
        param.tisknout |= volby;
        return param;
    }

    // Prints the recapitulation of a list code (5 unless given) into a PDF file with the print
    // options added; its path.
    QString tisknout(const TempFolder& slozka, qint32 volby, quint16 kodLst = 5)
    {
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyVyplatnic(tovarna, &m_sestavy);
        CZulpasSestavy sestavy([&](quint16 kod, const CAoSestParam& param) {
            return tovarna.CreateSestava(kod, param);
        });
        const std::optional<CAoSestParam> param = parametry(kodLst, volby);
        if (!param)
            return {};
        sestavy.AddSestava(kodLst, *param);
        const QString cesta = slozka.file(QStringLiteral("rekapitulace.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cesta);
        CUiSestavyTisk tisk(sestavy);
        tisk.OnPrint(printer);
        m_vytisknuto = tisk.VytisknutoStran();
        tisk.OnEndPrinting(false);
        return cesta;
    }

    // The report of a list code made by the report factory with the clerk's settings and the
    // print options added; none without the settings.
    std::unique_ptr<CBoSestava> vytvorit(quint16 kodLst, qint32 volby)
    {
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyVyplatnic(tovarna, &m_sestavy);
        const std::optional<CAoSestParam> param = parametry(kodLst, volby);
        if (!param)
            return {};
        return tovarna.CreateSestava(kodLst, *param);
    }

    // The texts of the stored rows of block 0 that are not header lines, in their order.
    QStringList radkyBloku(quint16 kodLst)
    {
        std::vector<CAoRekapitRadek> ulozene;
        CDBSestavyRekapit(m_sestavy).ReadRekapit(kodLst, ulozene);
        QStringList radky;
        for (const CAoRekapitRadek& r : ulozene)
            if (r.skupina == 0 && (r.kod < 0 || r.kod > 4))
                radky << r.text;
        return radky;
    }

    int m_vytisknuto = 0;
};

class RekapitulaceTiskTest : public RekapitulaceTisk
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        sql(QStringLiteral("INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], "
                           "[uzivatel_id], [personal_id], [prohlizet_id], [omezproh_id], "
                           "[referzp_id]) VALUES (1, 6, 'Administrativa', 7, 0, 0, 0, 0)"));
        datumyVyplat();
        CAoOrganizace urad;
        urad.nazev = QStringLiteral("Finanční úřad Praha 1");
        urad.misto = QStringLiteral("Praha");
        const qint32 id =
            m_data.InsertOrganizace(1, false, false, urad, 0, CAoAdresa(), CAoBankSpojeni());
        ASSERT_NE(id, 0);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().fin_urad = id;
        zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
        const qint32 adamek = zamestnanec({"Adámek", "Jan", "101", 30000, 3});
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(stroj.OpenPracovnik(adamek), 0);
        for (CBoMzdaS& p : stroj.GetPracMes()->m_zarazeni) {
            if (p.kod == 6100)
                p.hodnota = p.sazba = 6;
        }
        ASSERT_TRUE(stroj.SavePracovnik());
        stroj.ClosePracovnik();
    }
};

// Six columns a page: one block of more rows than the 65 lines of a portrait page, so two
// pages, each with the department caption and the column names; the wage component with
// 30 000, 20 000 and 50 000, the tax office's title line, its advance after the relief
// (3 960 + 1 950 = 5 910), the employer's social insurance 25 % (7 500 + 5 000) and the
// payouts 22 740 + 9 850.
TEST_F(RekapitulaceTiskTest, OneBlockPrintsEveryRowWithItsCaptionAndValues)
{
    definice(5, 3);
    spustit({5});
    TempFolder slozka;
    const QString cesta = tisknout(slozka, 0);
    EXPECT_EQ(m_vytisknuto, 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString druha = PdfTextStrany(cesta, 2);
    EXPECT_TRUE(druha.contains(bezDiakritikyRekap("Název útvaru Administrativa Výroba Celkem")))
        << druha.toStdString();
    const QString text = PdfTextStrany(cesta, 1) + QLatin1Char(' ') + druha;
    const auto obsahuje = [&](const char* hledany) {
        EXPECT_TRUE(text.contains(bezDiakritikyRekap(hledany))) << hledany << "\n"
                                                                << text.toStdString();
    };
    // A column name too wide for its column in the bold face prints whole in the narrow one.
    obsahuje("Název útvaru Administrativa Výroba Celkem");
    obsahuje("30 000 20 000 50 000");
    obsahuje("Finanční úřad Praha 1, Praha");
    obsahuje("3 960 1 950 5 910");
    obsahuje("22 740 9 850 32 590");
    obsahuje("Zál.daně/po slevě(sníž.) 3 960 1 950 5 910");
    obsahuje("Výplata na účet 22 740 0 22 740");
    obsahuje("Výplaty v hotovosti 0 9 850 9 850");
    obsahuje("Srážky celkem 0 0 0");
    obsahuje("7 500 5 000 12 500");
    // The worked time as hours and minutes, 184 h each.
    obsahuje("184:00 184:00 368:00");
    // The head count in thousandths with three decimals.
    obsahuje("1,000 1,000 2,000");
    // The tax office's block comes before the payouts.
    const qsizetype urad = text.indexOf(bezDiakritikyRekap("Finanční úřad Praha 1"));
    const qsizetype vyplaty = text.indexOf(QStringLiteral("22 740 9 850 32 590"));
    EXPECT_LT(urad, vyplaty);
}

// The first page of a block drawn through the print device as the printer gets it, from the
// body's corner that the page header leaves (12 mm from the left, 15 mm from the top): the
// header line in 9 point bold, its caption at 0 and the column names right-aligned at the
// right edges of the columns, 500 + i x w with w = (1830 - 500) / 6 = 221 (721, 942, 1163);
// the rows in 9 point on the lines 4 mm apart that follow it in their stored order, the
// values right-aligned at the same edges and a title line's text at 0.
TEST_F(RekapitulaceTiskTest, TheFirstPageStandsWhereAndInTheFontsOfItsLayout)
{
    definice(5, 3);
    spustit({5});
    // The line of each row of block 0 on the first page: the header line takes line 0.
    const QStringList radky = radkyBloku(5);
    const int mzda = int(radky.indexOf(QStringLiteral("30000\n20000\n50000"))) + 1;
    const int urad =
        int(radky.indexOf(QRegularExpression(QStringLiteral("Finanční úřad Praha 1.*")))) + 1;
    ASSERT_GT(mzda, 0);
    ASSERT_GT(urad, 0);
    ASSERT_LT(urad, 65);
    const std::unique_ptr<CBoSestava> s = vytvorit(5, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->PreparePages(1), 2);
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::NakreslitStranu(*s, 1);
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    std::vector<Text> tabulka = {
        {"Název útvaru", 0, 0, L, 9, true},
        {"Administrativa", 721, 0, R, 9, true, false, kDoMista},
        {"Výroba", 942, 0, R, 9, true},
        {"Celkem", 1163, 0, R, 9, true},
        {"30 000", 721, -40 * mzda, R, 9, false},
        {"20 000", 942, -40 * mzda, R, 9, false},
        {"50 000", 1163, -40 * mzda, R, 9, false},
        {"Finanční úřad Praha 1, Praha", 0, -40 * urad, L, 9, false},
    };
    rozvrzeni_formulare::Posunout(tabulka, 120, -150);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The name wider than its column keeps its size in the narrow face where that fits.
    bool nakreslen = false;
    for (const CAoTistenyText& t : texty) {
        if (t.text == QStringLiteral("Administrativa")) {
            nakreslen = true;
            EXPECT_TRUE(rozvrzeni_formulare::uzkyFont(t)) << t.rodina.toStdString();
            EXPECT_GE(t.body, 8.0);
        }
    }
    EXPECT_TRUE(nakreslen);
}

// One column a page: a block of two pages per column (Administrativa, Výroba, Celkem) and,
// with the summary option, the last two pages of the total column alone, its values the
// firm's.
TEST_F(RekapitulaceTiskTest, BlocksOfOneColumnAndTheSummaryPage)
{
    definice(5, 3, QStringLiteral("0\n0\n0\n1\n"));
    spustit({5});
    TempFolder slozka;
    const QString cesta = tisknout(slozka, 0x100);
    EXPECT_EQ(m_vytisknuto, 8);
    ASSERT_EQ(PdfPocetStran(cesta), 8);
    const auto bloku = [&](int strana) -> QString {
        return PdfTextStrany(cesta, strana) + QLatin1Char(' ') + PdfTextStrany(cesta, strana + 1);
    };
    const QString prvni = bloku(1);
    const QString druha = bloku(3);
    const QString treti = bloku(5);
    const QString souhrn = bloku(7);
    EXPECT_TRUE(prvni.contains(bezDiakritikyRekap("Název útvaru Administrativa")))
        << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QStringLiteral("30 000"))) << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(QStringLiteral("50 000"))) << prvni.toStdString();
    EXPECT_TRUE(druha.contains(bezDiakritikyRekap("Název útvaru Výroba"))) << druha.toStdString();
    EXPECT_TRUE(treti.contains(bezDiakritikyRekap("Název útvaru Celkem"))) << treti.toStdString();
    EXPECT_TRUE(treti.contains(QStringLiteral("50 000"))) << treti.toStdString();
    EXPECT_TRUE(souhrn.contains(bezDiakritikyRekap("Název útvaru Celkem"))) << souhrn.toStdString();
    EXPECT_TRUE(souhrn.contains(QStringLiteral("32 590"))) << souhrn.toStdString();
    EXPECT_TRUE(souhrn.contains(bezDiakritikyRekap("Výplata na účet 22 740")))
        << souhrn.toStdString();
    EXPECT_FALSE(souhrn.contains(QStringLiteral("30 000"))) << souhrn.toStdString();
}

// One employee's recapitulation by employees on landscape pages: 79 rows, of which four header
// lines (personal number, surname, first name, titles) that every page repeats, so each page
// of 41 lines takes 37 of the other 75 rows: three pages, the last with the last row, the
// head count on the last day (one person in thousandths).
class RekapitulacePracovnikuTiskTest : public RekapitulaceTisk
{
};

TEST_F(RekapitulacePracovnikuTiskTest, PagesWithSeveralHeaderLinesPrintEveryRow)
{
    datumyVyplat();
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    definice(54, 54);
    spustit({54});
    TempFolder slozka;
    const QString cesta = tisknout(slozka, 0x80, 54);
    ASSERT_EQ(PdfPocetStran(cesta), 3);
    for (int strana = 1; strana <= 3; ++strana) {
        const QString text = PdfTextStrany(cesta, strana);
        EXPECT_TRUE(text.contains(bezDiakritikyRekap("Osobní číslo 103"))) << text.toStdString();
    }
    const QString posledni = PdfTextStrany(cesta, 3);
    EXPECT_TRUE(posledni.contains(bezDiakritikyRekap("Evid.stav k posl.dni - fyz. 1,000 1,000")))
        << posledni.toStdString();
}

// A landscape page of the recapitulation by employees drawn through the print device as the
// printer gets it, from the body's corner the page header leaves on a landscape sheet (10 mm
// from the left, 20 mm from the top): the four header lines in 9 point bold, each caption at 0
// and the column's name right-aligned at the column's right edge, 500 + w with w = (2710 -
// 500) / 6 = 368 (868); the rows in 9 point from line 4, the wage right-aligned at 868 and the
// total column's at 1236.
TEST_F(RekapitulacePracovnikuTiskTest, ALandscapePageStandsWhereAndInTheFontsOfItsLayout)
{
    datumyVyplat();
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    definice(54, 54);
    spustit({54});
    // The rows from line 4, below the four header lines.
    const int mzda = int(radkyBloku(54).indexOf(QStringLiteral("20000\n20000"))) + 4;
    ASSERT_GT(mzda, 3);
    ASSERT_LT(mzda, 41);
    const std::unique_ptr<CBoSestava> s = vytvorit(54, 0x80);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->PreparePages(1), 3);
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<Text> tabulka = {
        {"Osobní číslo", 0, 0, L, 9, true},
        {"103", 868, 0, R, 9, true},
        {"Příjmení", 0, -40, L, 9, true},
        {"Černý", 868, -40, R, 9, true},
        {"Jméno", 0, -80, L, 9, true},
        {"Petr", 868, -80, R, 9, true},
        {"20 000", 868, -40 * mzda, R, 9, false},
        {"20 000", 1236, -40 * mzda, R, 9, false},
    };
    const QStringList rozdily = rozvrzeni_formulare::RozdilyStrany(*s, 1, tabulka, 100, -200, true);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The summary keeps the line code and the last value, and the caption of a currency row.
TEST(CBoSestRekapSouhrn, TheSummaryKeepsTheLastValue)
{
    EXPECT_EQ(CBoSestRekap::ZkratNaSouhrn(1000, QStringLiteral("3\n30000\n20000\n50000")),
              QStringLiteral("3\n50000"));
    EXPECT_EQ(CBoSestRekap::ZkratNaSouhrn(12005, QStringLiteral("0\nEUR\n10\n20")),
              QStringLiteral("0\nEUR\n20"));
    EXPECT_EQ(CBoSestRekap::GetHlavickaTextId(54, 2, {}), 9702);
    EXPECT_EQ(CBoSestRekap::GetHlavickaTextId(56, 1, {101, 110}), 7049);
    EXPECT_EQ(CBoSestRekap::GetHlavickaTextId(56, 2, {101, 110}), 0);
}

} // namespace
