// The payout list of a month that the payroll engine computed and stored, made by its report
// source and printed into a PDF file, read back with pdftotext.

#include "../reports/VyplatniceFixture.h"
#include "common/Transliterace.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/SestavyVyplatnic.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "ui/CUiSestavyTisk.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace {

QString bez(const char* text)
{
    return RemoveDiakritika(QString::fromUtf8(text));
}

class VyplatniListinaTiskTest : public VyplatniceFixture
{
};

// Adámková 15 850 and Černý 9 850 (15 850 less his advances of 5 000 and 1 000) paid in cash,
// Bartoš's payout in cash of 2 000: 27 700 in the department "Výroba", counted as 4 x 5 000,
// 3 x 2 000, 2 x 500, 2 x 200, 2 x 100 and 2 x 50.
TEST_F(VyplatniListinaTiskTest, CashPayoutListPrintsItsGroupAndTheWholeCount)
{
    hotovostniVyplatyBrezna();

    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyVyplatnic(tovarna, &m_sestavy);
    CZulpasSestavy sestavy(
        [&](quint16 kod, const CAoSestParam& param) { return tovarna.CreateSestava(kod, param); });
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    const CAoSestParam* param = m_stav->FindUzivNastaveni(16);
    ASSERT_NE(param, nullptr);
    sestavy.AddSestava(16, *param);

    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("listina.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(cesta);
    CUiSestavyTisk tisk(sestavy);
    tisk.OnPrint(printer);
    EXPECT_EQ(tisk.VytisknutoStran(), 2);
    tisk.OnEndPrinting(false);
    ASSERT_EQ(PdfPocetStran(cesta), 2);

    const QString prvni = PdfTextStrany(cesta, 1);
    for (const char* text :
         {"Utvar - Vyroba", "101 Adámková Eva Výroba 15 850", "102 Bartoš Jan Výroba 2 000",
          "103 Černý Petr Výroba 9 850", "Výčetka platidel počet kusů platidlo Kč",
          "4 5 000 20 000", "3 2 000 6 000", "2 50 100", "Souhrn za útvar Výroba 27 700"})
        EXPECT_TRUE(prvni.contains(bez(text))) << text << "\n" << prvni.toStdString();
    const QString druha = PdfTextStrany(cesta, 2);
    EXPECT_TRUE(druha.contains(bez("Souhrn za všechny útvary 27 700"))) << druha.toStdString();
    EXPECT_FALSE(druha.contains(bez("Adámková")));
}

} // namespace
