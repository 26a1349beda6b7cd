// The employment certificate of an employee who left on 31 March 2010, made by its report
// source from the month the program computed and stored, printed into a PDF file through the
// print device and read back with pdftotext.

#include "PotvrzeniTisk.h"
#include "common/Transliterace.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestPotvrzObdobi.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>
#include <map>

namespace {

QString bezDiakritiky(const char* text)
{
    return RemoveDiakritika(QString::fromUtf8(text));
}

const char* const kRejstrik = "C 4321 vedená u Krajského soudu v Brně";

class Potvrz313TiskTest : public PotvrzeniTiskFixture
{
protected:
    // The firm's entry in the commercial register, as its firm form stores it.
    void zapisVRejstriku()
    {
        m_stav->SetFirmaTexty(QStringLiteral("Firma"), QString::fromUtf8(kRejstrik), 0);
    }
};

// Every option ticked (an empty parameter list): both pages.
TEST_F(Potvrz313TiskTest, BothPagesCarryTheEmploymentTheIncapacityAndTheDeductions)
{
    odchazejici();
    zapisVRejstriku();
    definiceTexty(76, 76, QString(), QStringLiteral("\nPavel Krátký\n\n\n602 111 222\n"));
    spustitPotvrzeni(76, nullptr);
    TempFolder slozka;
    const QString cesta = tisknout(76, slozka);
    EXPECT_EQ(m_vytisknuto, 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);

    const QString prvni = PdfTextStrany(cesta, 1);
    for (const char* text :
         {"POTVRZENI O ZAMESTNANI", "Pan/pani: Petr Dvorak", "1. 1.2005", "31. 3.2010",
          "v pracovnim pomeru", "Pracovni pomer byl skoncen zamestnavatelem", "Soustruznik",
          "V poslednich 380 dnech"}) {
        EXPECT_TRUE(prvni.contains(QString::fromUtf8(text))) << text << "\n" << prvni.toStdString();
    }
    // The birth number one character per box.
    EXPECT_TRUE(prvni.contains(QStringLiteral("7 0 0 1 0 1 1 2 3 4"))) << prvni.toStdString();
    // The register entry under the employer's name.
    EXPECT_TRUE(prvni.contains(bezDiakritiky(kRejstrik))) << prvni.toStdString();
    // One incapacity: 17 March to 10 April 2009, 25 days, also the total.
    EXPECT_TRUE(prvni.contains(QStringLiteral("17. 3.2009 10. 4.2009 25 Nemoc")))
        << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QStringLiteral("celkem dnu 25"))) << prvni.toStdString();

    const QString druha = PdfTextStrany(cesta, 2);
    // Maintenance: current 3 000, no arrears (struck), the 3 000 deducted in March, to the
    // mother, by the court's decision (the amounts sit in the middle of their row, below the
    // texts' first lines); the loan: 4 000 left, 1 000 a month, 1 000 repaid.
    EXPECT_TRUE(druha.contains(bezDiakritiky(
        "1. 3.2010 Výživné Marie Dvořáková Rozsudek OS Praha 3000 3000 12 C 34/2008")))
        << druha.toStdString();
    EXPECT_TRUE(druha.contains(bezDiakritiky("Půjčka 4000 1000 1000"))) << druha.toStdString();
    // The employer's contact from the free texts with the telephone joined.
    EXPECT_TRUE(druha.contains(bezDiakritiky("Pavel Krátký, 602 111 222"))) << druha.toStdString();
}

// The loan had 700 deducted before March: "Splaceno" is the 1 000 of March and the 700
// together, 1 700, counted once.
TEST_F(Potvrz313TiskTest, TheRepaidColumnCountsWhatWasDeductedBeforeOnce)
{
    m_pujckaDrive = 700;
    odchazejici();
    definiceTexty(76, 76, QStringLiteral("0\n0\n"), QString());
    spustitPotvrzeni(76, nullptr);
    TempFolder slozka;
    const QString cesta = tisknout(76, slozka);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString druha = PdfTextStrany(cesta, 2);
    EXPECT_TRUE(druha.contains(bezDiakritiky("Půjčka 4000 1000 1700"))) << druha.toStdString();
}

// The birth number's boxes: short ticks only inside the year, month and day pairs, long ones
// after the day and between the four digits that follow.
TEST_F(Potvrz313TiskTest, TheBirthNumberBoxesAreMarkedByShortAndLongTicks)
{
    odchazejici();
    definiceTexty(76, 76, QString(), QString());
    spustitPotvrzeni(76, nullptr);
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyPotvrzeni(tovarna, &m_sestavy);
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    const CAoSestParam* param = m_stav->FindUzivNastaveni(76);
    ASSERT_NE(param, nullptr);
    std::unique_ptr<CBoSestava> sestava = tovarna.CreateSestava(76, *param);
    auto* formular = dynamic_cast<CBoSestPotvrzObdobi*>(sestava.get());
    ASSERT_NE(formular, nullptr);
    ASSERT_EQ(formular->PreparePages(1), 2);
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    formular->DrawPage(info);
    const CAoSestStrana* strana = formular->FindCachedStrana(1);
    ASSERT_NE(strana, nullptr);
    // The cell spans x 1560 to 1920 with its bottom edge at y -700.
    std::map<int, int> rysky;
    for (const CAoSestPrvek& p : strana->Prvky())
        if (p.Kind() == -4 && p.A() == 0 && p.X() > 1560 && p.X() < 1920 && p.Y() - p.B() == -700)
            rysky[p.X() - 1560] = p.B();
    const std::map<int, int> ocekavane = {{40, 30},  {75, 60},  {110, 30}, {145, 60}, {180, 30},
                                          {215, 60}, {250, 60}, {285, 60}, {320, 60}};
    EXPECT_EQ(rysky, ocekavane);
}

// Only page 2 ticked off ("1" in line 1), the incapacity block and the register entry left out
// ("1" in lines 2 and 8).
TEST_F(Potvrz313TiskTest, TheOptionsLeaveOutThePageTheIncapacityBlockAndTheRegisterEntry)
{
    odchazejici();
    zapisVRejstriku();
    definice(76, 76, QStringLiteral("0\n1\n1\n0\n0\n0\n0\n0\n1\n"));
    spustitPotvrzeni(76, nullptr);
    TempFolder slozka;
    const QString cesta = tisknout(76, slozka);
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString prvni = PdfTextStrany(cesta, 1);
    EXPECT_TRUE(prvni.contains(QStringLiteral("POTVRZENI O ZAMESTNANI"))) << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(QStringLiteral("380 dnech"))) << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(QStringLiteral("Vyzivne"))) << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(QStringLiteral("Krajskeho soudu"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QStringLiteral("Pan/pani: Petr Dvorak"))) << prvni.toStdString();
}

// The attachment prints the certificate's rows of the same run: the incapacity always; the
// identity number left out ("1" in line 3) takes its cell with it; the register entry ticked.
TEST_F(Potvrz313TiskTest, TheAttachmentListsTheIncapacityOfTheCertificate)
{
    odchazejici();
    zapisVRejstriku();
    definice(76, 76);
    definice(79, 76, QStringLiteral("0\n1\n1\n1\n"));
    spustitPotvrzeni(76, nullptr);
    TempFolder slozka;
    const QString cesta = tisknout(79, slozka);
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString text = PdfTextStrany(cesta, 1);
    for (const char* hledany :
         {"PRILOHA K POTVRZENI O ZAMESTNANI", "Pan/pani: Petr Dvorak", "Datum Pocet dnu",
          "17. 3.2009 10. 4.2009 25 Nemoc", "celkem dnu 25", "Rodne cislo: 7 0 0 1 0 1 1 2 3 4",
          "C 4321 vedena u Krajskeho soudu v Brne"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Cislo OP"))) << text.toStdString();
}

} // namespace
