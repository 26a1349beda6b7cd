// The labour office's confirmation of an employee who left on 31 March 2010, made by its
// report source from the month the program computed and stored, printed into a PDF file and
// read back with pdftotext.

#include "PotvrzeniTisk.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestPotvrzObdobi.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

namespace {

using PotvUPTiskTest = PotvrzeniTiskFixture;

TEST_F(PotvUPTiskTest, TheFormCarriesTheEmploymentThePeriodTheEarningsAndTheReason)
{
    // The fixed average of 120.00 Kč an hour: 16 443 Kč net a month (worked in
    // CBoZdrojPotvUPTest); the ending code 1563 chosen for reason row 3.
    odchazejici(12000);
    definiceTexty(95, 95, QStringLiteral("7\n7\n7\n7\n7\n7\n1563\n"),
                  QStringLiteral("Pavel Krátký\n\n\n602 111 222\n\nmzdová účetní\n"));
    VolbyZapListTest volby;
    volby.m_volby = CAoVolbyZapList{CAoObdobi(3, 2010), CAoObdobi(3, 2010), false, {}};
    spustitPotvrzeni(95, &volby);
    TempFolder slozka;
    const QString cesta = tisknout(95, slozka);
    EXPECT_EQ(m_vytisknuto, 1);
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString text = PdfTextStrany(cesta, 1);
    for (const char* hledany :
         {"Urceno pro urad prace", "Petr Dvorak", "trvalo od", "1. 1.2005", "do 31. 3.2010",
          "od 1. 1.2005 do: 31. 3.2010", "Kc 16 443", "sestnacttisic ctyrista ctyricet tri",
          "Pavel Kratky, mzdova ucetni"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << text.toStdString();
    }
}

// The first reason's continuation: "zvlášť hrubým způsobem" in the heading's underlined font,
// the parenthesis after it in 12-point italics without the underline.
TEST_F(PotvUPTiskTest, OnlyTheHeadingFontOfTheFirstReasonIsUnderlined)
{
    odchazejici(12000);
    definiceTexty(95, 95, QString(), QString());
    VolbyZapListTest volby;
    volby.m_volby = CAoVolbyZapList{CAoObdobi(3, 2010), CAoObdobi(3, 2010), false, {}};
    spustitPotvrzeni(95, &volby);
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyPotvrzeni(tovarna, &m_sestavy);
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    const CAoSestParam* param = m_stav->FindUzivNastaveni(95);
    ASSERT_NE(param, nullptr);
    std::unique_ptr<CBoSestava> sestava = tovarna.CreateSestava(95, *param);
    auto* formular = dynamic_cast<CBoSestPotvrzObdobi*>(sestava.get());
    ASSERT_NE(formular, nullptr);
    ASSERT_EQ(formular->PreparePages(1), 1);
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    formular->DrawPage(info);
    const CAoSestStrana* strana = formular->FindCachedStrana(1);
    ASSERT_NE(strana, nullptr);
    int nalezeno = 0;
    for (const CAoSestPrvek& p : strana->Prvky()) {
        if (p.Kind() != -17 || !p.Text().startsWith(QStringLiteral("vykonávané práci")))
            continue;
        ++nalezeno;
        // The "@" font in the low half, the "#" font in the high half.
        EXPECT_EQ(p.B() & 0xFFFF, 268 | 0x2000);
        EXPECT_EQ((p.B() >> 16) & 0xFFFF, 4108);
    }
    EXPECT_EQ(nalezeno, 1);
}

} // namespace
