// The attachment to a sickness-benefit claim printed as the report view prints it: the claim
// source's run over a March 2010 the program computed (a sickness from 22 March 2010), the
// report of kind 83 from the user's definition, into a PDF file read back with pdftotext.

#include "../reports/NemocnyFixture.h"
#include "TiskDoPdf.h"
#include "common/DatumInline.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojZadostNem.h"
#include "reports/CZulpasSestavy.h"
#include "reports/SestavyZdrPoj.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstZadostTisk = 83;

using ZadostNemTiskTest = NemocnyFixture;

} // namespace

TEST_F(ZadostNemTiskTest, TheReportViewPrintsTheFrontAndTheBackOfTheClaim)
{
    definice(kLstZadostTisk, CBoZdrojZadostNem::kKodData);
    nemocny("Nováková", {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true)});
    spustit({kLstZadostTisk});

    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyZdrPoj(tovarna, &m_sestavy);
    CZulpasSestavy sestavy(
        [&](quint16 kod, const CAoSestParam& param) { return tovarna.CreateSestava(kod, param); });
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    const CAoSestParam* param = m_stav->FindUzivNastaveni(kLstZadostTisk);
    ASSERT_NE(param, nullptr);
    sestavy.AddSestava(kLstZadostTisk, *param);
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("zadost.pdf"));
    EXPECT_EQ(TisknoutDoPdf(sestavy, cesta), 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString predni = PdfTextStrany(cesta, 1);
    for (const char* text : {"Priloha k zadosti o:", "Novakova", "Jan", "8 0 0 1 0 1 1 2 3 4",
                             "CSSZ - 89 621 3", "I/2010"})
        EXPECT_TRUE(predni.contains(QString::fromUtf8(text))) << text << "\n"
                                                              << predni.toStdString();
    const QString zadni = PdfTextStrany(cesta, 2);
    EXPECT_TRUE(zadni.contains(QStringLiteral("Kontaktni pracovnik zamestnavatele")))
        << zadni.toStdString();
    EXPECT_TRUE(zadni.contains(QStringLiteral("Poucen"))) << zadni.toStdString();
}
