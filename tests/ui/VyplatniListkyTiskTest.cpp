// The pay slips of a month that the payroll engine computed and stored, made by their report
// source and printed into a PDF file, read back with pdftotext.

#include "../reports/VyplatniceFixture.h"
#include "TiskDoPdf.h"
#include "common/CAoAdresa.h"
#include "common/Transliterace.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/SestavyVyplatnic.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

QString bezListky(const char* text)
{
    return RemoveDiakritika(QString::fromUtf8(text));
}

class VyplatniListkyTiskTest : public VyplatniceFixture
{
protected:
    // Prints the pay slips of the last run into a PDF file; its path.
    QString tisknout(const TempFolder& slozka)
    {
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyVyplatnic(tovarna, &m_sestavy);
        CZulpasSestavy sestavy([&](quint16 kod, const CAoSestParam& param) {
            return tovarna.CreateSestava(kod, param);
        });
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        const CAoSestParam* param = m_stav->FindUzivNastaveni(12);
        EXPECT_NE(param, nullptr);
        if (!param)
            return {};
        sestavy.AddSestava(12, *param);
        const QString cesta = slozka.file(QStringLiteral("listky.pdf"));
        m_vytisknuto = TisknoutDoPdf(sestavy, cesta);
        return cesta;
    }

    int m_vytisknuto = 0;
};

// The built-in parameters: both slips on one page, Adámková's (30 000, net 22 740 to her bank
// account) above Černý's (20 000, net 15 850 in cash).
TEST_F(VyplatniListkyTiskTest, TwoSlipsShareThePageInTheOrderOfTheNames)
{
    datumyVyplat();
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    zamestnanec({"Adámková", "Eva", "101", 30000, 3});
    definice(12, 8,
             QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n0\n0\n1\n27\n30\n27\n"));
    spustit({12});
    TempFolder slozka;
    const QString cesta = tisknout(slozka);
    EXPECT_EQ(m_vytisknuto, 1);
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString text = PdfTextStrany(cesta, 1);
    const qsizetype adamkova = text.indexOf(bezListky("Adámková"));
    const qsizetype cerny = text.indexOf(bezListky("Černý"));
    ASSERT_GE(adamkova, 0) << text.toStdString();
    ASSERT_GT(cerny, adamkova) << text.toStdString();
    const qsizetype mzdaA = text.indexOf(QStringLiteral("22 740"), adamkova);
    EXPECT_GT(mzdaA, adamkova) << text.toStdString();
    EXPECT_LT(mzdaA, cerny) << text.toStdString();
    EXPECT_GT(text.indexOf(QStringLiteral("15 850"), cerny), cerny) << text.toStdString();
}

// The window-envelope layout: one slip a page, each page with the addressee and the permanent
// address of its employee in the window block above the slip, which starts at row 16.
TEST_F(VyplatniListkyTiskTest, TheEnvelopeLayoutPrintsTheAddressOnEachSlipsPage)
{
    datumyVyplat();
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    zamestnanec({"Adámková", "Eva", "101", 30000, 3});
    CAoAdresa adresa;
    adresa.Set(512, QStringLiteral("Brno"), QString(), 12, 1, QStringLiteral("Dlouhá"), 0, QChar(),
               QStringLiteral("60200"), QString(), true);
    m_stav->AddTransRef();
    ASSERT_NE(m_data.InsertAdresaPrac(1, cerny, adresa), 0);
    m_stav->CommitTrans();
    definice(12, 8,
             QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n0\n2\n16\n27\n30\n27\n"));
    spustit({12});
    TempFolder slozka;
    const QString cesta = tisknout(slozka);
    EXPECT_EQ(m_vytisknuto, 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString prvni = PdfTextStrany(cesta, 1);
    const QString druha = PdfTextStrany(cesta, 2);
    EXPECT_TRUE(prvni.contains(bezListky("Adámková"))) << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(bezListky("Černý"))) << prvni.toStdString();
    EXPECT_TRUE(druha.contains(bezListky("Černý"))) << druha.toStdString();
    // The addressee and the three lines of the address block, before the slip itself.
    const qsizetype blok = druha.indexOf(bezListky("Černý Petr Dlouhá 12 Brno 602 00"));
    EXPECT_GE(blok, 0) << druha.toStdString();
    EXPECT_LT(blok, druha.indexOf(bezListky("Výplatní lístek"))) << druha.toStdString();
}

} // namespace
