// The employer's certificates for the health insurers and of the social insurance bases, made
// by their report sources from the March 2010 the program computed and stored, printed into a
// PDF file and read back with pdftotext.

#include "../reports/ZdrPojFixture.h"
#include "PotvrzeniTisk.h"
#include "reports/CBoSestPotvrzPojisteni.h"
#include "reports/CBoZdrojPotvrzPojisteni.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstZPTisk = 78;
constexpr quint16 kLstSPTisk = 77;

class PotvrzPojisteniTiskTest : public ZdrPojFixture
{
protected:
    void SetUp() override
    {
        ZdrPojFixture::SetUp();
        pojistovny();
    }

    QString tisknoutPojisteni(quint16 kodLst, const TempFolder& slozka)
    {
        const QString cesta = slozka.file(QStringLiteral("potvrzeni.pdf"));
        m_vytisknuto = TisknoutPotvrzeni(*m_stav, m_sestavy, kodLst, cesta);
        return cesta;
    }

    int m_vytisknuto = 0;
};

TEST_F(PotvrzPojisteniTiskTest, EachEmployeesSheetNamesHisInsurerWithTheBaseAndThePremium)
{
    // March 2010: Novák 20 000 at the insurer 111 with the premium 4.5 % = 900; Albu 30 000 at
    // 207, 1 350. Albu's sheet first (sort texts in Czech order); Albu has no insured person's
    // number, so his birth number is printed.
    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    pojistenec({"Albu", "Maria", "8552150011", 30000, kZpOzp, "", true});
    definice(kLstZPTisk, CBoZdrojPotvrzZP::kKodData);
    spustit({kLstZPTisk});
    TempFolder slozka;
    const QString cesta = tisknoutPojisteni(kLstZPTisk, slozka);
    EXPECT_EQ(m_vytisknuto, 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString albu = PdfTextStrany(cesta, 1);
    const QString novak = PdfTextStrany(cesta, 2);
    for (const QString& text : {albu, novak})
        for (const char* hledany :
             {"POTVRZENI ZAMESTNAVATELE", "Potvrzeni se vydava pro:",
              "A) Kod a nazev zdravotni pojistovny:", "B) Kod a nazev zdravotni pojistovny:",
              "zdravotni pojisteni zaplacene zamestnancem za kalendarni rok", "2010",
              "cini vyse uvedene castky.", "Datum:", "Razitko a podpis"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                                   << text.toStdString();
    for (const char* hledany : {"Maria Albu", "8552150011", "(207) Oborova", "30 000", "1 350"})
        EXPECT_TRUE(albu.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << albu.toStdString();
    for (const char* hledany : {"Jan Novak", "8001011234", "(111) Vseobecna", "20 000", "900"})
        EXPECT_TRUE(novak.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                                << novak.toStdString();
    // Section B without an insurer shows 0 twice.
    EXPECT_TRUE(novak.contains(QStringLiteral("B1"))) << novak.toStdString();
}

TEST_F(PotvrzPojisteniTiskTest, FiveCertificatesOfTheSocialBasesFillThreePages)
{
    // Five employees of 20 000 each in March 2010: the social-insurance base 20 000 each, two
    // certificates a page, the third page with one.
    const char* jmena[] = {"Adam", "Bedřich", "Cyril", "David", "Emil"};
    const char* cisla[] = {"8001011234", "8002021235", "8003031236", "8004041237", "8005051238"};
    for (int i = 0; i < 5; ++i)
        pojistenec({"Novák", jmena[i], cisla[i], 20000, kZpVzp, cisla[i], false});
    definice(kLstSPTisk, CBoZdrojPotvrzSP::kKodData);
    spustit({kLstSPTisk});
    TempFolder slozka;
    const QString cesta = tisknoutPojisteni(kLstSPTisk, slozka);
    EXPECT_EQ(m_vytisknuto, 3);
    ASSERT_EQ(PdfPocetStran(cesta), 3);
    for (int strana = 1; strana <= 3; ++strana) {
        const QString text = PdfTextStrany(cesta, strana);
        const int ocekavano = strana < 3 ? 2 : 1;
        EXPECT_EQ(text.count(QStringLiteral("POTVRZENI ZAMESTNAVATELE")), ocekavano)
            << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("20 000")), ocekavano) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("cini vyse uvedenou castku.")), ocekavano);
        EXPECT_TRUE(text.contains(QStringLiteral("Nehodici se skrtnete")));
    }
    EXPECT_TRUE(PdfTextStrany(cesta, 1).contains(QStringLiteral("Adam Novak")));
    EXPECT_TRUE(PdfTextStrany(cesta, 1).contains(QStringLiteral("Bedrich Novak")));
    EXPECT_TRUE(PdfTextStrany(cesta, 3).contains(QStringLiteral("Emil Novak")));
}

TEST(CBoSestPotvrzSPZaklad, TheBaseIsCappedAtTheYearsMaximum)
{
    struct Pripad
    {
        qint64 zaklad;
        int rok;
        qint64 tisk;
    };
    const Pripad pripady[] = {
        {1200000, 2009, 1130640}, {1200000, 2010, 1200000}, {1707048, 2010, 1707048},
        {1800000, 2011, 1781280}, {1100000, 2008, 1034880}, {1100000, 2007, 1100000},
        {240000, 2009, 240000},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(CBoSestPotvrzSP::GetZakladRoku(p.zaklad, p.rok), p.tisk)
            << p.zaklad << " " << p.rok;
}

} // namespace
