// The overview of the settlement of financial means printed from the rows its store writes,
// into a PDF file read back with pdftotext.

#include "PotvrzeniTisk.h"
#include "reports/SestavyVyplatnic.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehVyuctFin.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

namespace {

class PrehVyuctFinTiskTest : public PotvrzeniTiskFixture
{
protected:
    QString tisknoutPrehled(const TempFolder& slozka)
    {
        definice(99, 99);
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyVyplatnic(tovarna, &m_sestavy);
        CZulpasSestavy sestavy([&](quint16 kod, const CAoSestParam& param) {
            return tovarna.CreateSestava(kod, param);
        });
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        const CAoSestParam* param = m_stav->FindUzivNastaveni(99);
        EXPECT_NE(param, nullptr);
        if (!param)
            return {};
        sestavy.AddSestava(99, *param);
        const QString cesta = slozka.file(QStringLiteral("prehled.pdf"));
        m_vytisknuto = TisknoutDoPdf(sestavy, cesta);
        return cesta;
    }
};

// Thirteen units ("Útvar 1" to "Útvar 13", descriptor 100) under the header line "Útvar", 70
// body rows (portrait: 63 counted rows a page, so rows 1-64 and 65-70), the first the wages
// 1000 with January 100 x n and February 1 for unit n. The units are ordered by their
// texts: 1, 10, 11, 12, 13, 2 on the first column page, 3 to 8 on the second, 9 on the third;
// 3 x 2 pages and the 2 totals pages make 8. The wages of the first page's units: 101, 1 001,
// 1 101, 1 201, 1 301, 201; the total 100 x (1 + ... + 13) + 13 = 9 113 under "Celkem".
TEST_F(PrehVyuctFinTiskTest, UnitsSixToAPageByTheirTextsThenTheTotals)
{
    CDBSestavyPrehVyuctFin prehled(m_sestavy);
    prehled.BeginPrehVyuctFin(99);
    prehled.InsertPrehVyuctFinRadek(99, 1, 0, 100, QStringLiteral("Útvar"), 200, 0);
    prehled.InsertPrehVyuctFinRadek(99, 1, 1, 1000, QStringLiteral("Mzdy"), 0, 2);
    for (qint32 i = 2; i <= 70; ++i)
        prehled.InsertPrehVyuctFinRadek(99, 1, i, 1000 + i, QStringLiteral("Položka %1").arg(i), 0,
                                        2);
    for (qint16 n = 1; n <= 13; ++n) {
        prehled.InsertPrehVyuctFinText(99, 1, 0, 100, n, QStringLiteral("Útvar %1").arg(n), 0);
        prehled.InsertPrehVyuctFinHodnota(99, 1, 5, 1, 1000, n, 100 * n);
        prehled.InsertPrehVyuctFinHodnota(99, 1, 5, 2, 1000, n, 1);
    }
    prehled.ClosePrehVyuctFin();
    TempFolder slozka;
    const QString cesta = tisknoutPrehled(slozka);
    EXPECT_EQ(m_vytisknuto, 8);
    ASSERT_EQ(PdfPocetStran(cesta), 8);
    const auto strana = [&](int n) { return PdfTextStrany(cesta, n); };
    const QString prvni = strana(1);
    EXPECT_TRUE(
        prvni.contains(QStringLiteral("Utvar Utvar 1 Utvar 10 Utvar 11 Utvar 12 Utvar 13 Utvar 2")))
        << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QStringLiteral("Mzdy 101 1 001 1 101 1 201 1 301 201")))
        << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QStringLiteral("Polozka 64")) &&
                !prvni.contains(QStringLiteral("Polozka 65")))
        << prvni.toStdString();
    // The second row page of the same units: the header again, rows 65 to 70.
    EXPECT_TRUE(strana(2).contains(QStringLiteral("Utvar 13 Utvar 2 Polozka 65")))
        << strana(2).toStdString();
    EXPECT_TRUE(
        strana(3).contains(QStringLiteral("Utvar 3 Utvar 4 Utvar 5 Utvar 6 Utvar 7 Utvar 8")))
        << strana(3).toStdString();
    EXPECT_TRUE(strana(5).contains(QStringLiteral("Utvar Utvar 9 Mzdy 901 ")))
        << strana(5).toStdString();
    EXPECT_TRUE(strana(7).contains(QStringLiteral("Utvar Celkem Mzdy 9 113")))
        << strana(7).toStdString();
    EXPECT_TRUE(strana(8).contains(QStringLiteral("Celkem Polozka 65 0")))
        << strana(8).toStdString();
}

} // namespace
