// The printed transcript of an FS2 payment medium, from the orders of a payment run laid out by
// the FS2 writer, read back from the PDF.

#include "export/text/CBoSestOpisCNBFS2.h"

#include "PlatebniMediumTest.h"
#include "export/text/CBoSestOpisPM.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PdfStrany.h"
#include "reports/PrvkyStrany.h"
#include "support/RozvrzeniFormulare.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The firm's own account 19-2000145399 at 0800 and an FS2 medium of client "AB".
class CBoSestOpisCNBFS2Test : public PlatebniMediumTest
{
protected:
    void SetUp() override
    {
        PlatebniMediumTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(firmaSUctem(QStringLiteral("2000145399")));
        CAoPlatebniMedium m = ulozene();
        m.soub_txt1 = QStringLiteral("AB__");
        m.mena = QStringLiteral("CZK");
        m.SetInfoMedium(7, 0);
        m_data.UpdatePlatebniMedium(m);
    }

    std::unique_ptr<CBoSestava> vytvor(qint32 tisknout = 0)
    {
        const CAoSestParam param = parametryMedia(3, m_medium, tisknout);
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyOpisuPM(tovarna, &m_sestavy, m_slozka.path());
        RegisterSestavyOpisuCNB(tovarna, &m_sestavy, m_slozka.path());
        EXPECT_EQ(tovarna.VyberTridu(250, param), QStringLiteral("CBoSestOpisCNBFS2"));
        return tovarna.CreateSestava(250, param);
    }
};

using prvky::textNa;

TEST_F(CBoSestOpisCNBFS2Test, TheRecordsStandInNineColumnsUnderTheHeadingAndAboveTheSignatures)
{
    triPlatby();
    const std::unique_ptr<CBoSestava> s = vytvor();
    ASSERT_NE(dynamic_cast<CBoSestOpisCNBFS2*>(s.get()), nullptr);
    ASSERT_EQ(s->PreparePages(1), 1);
    const auto& p = s->Definice().GetStrana(0).Prvky();
    // Line 1: title, the hand-over day (the report's second date, 12 March 2009) and the page.
    EXPECT_EQ(textNa(p, -1, 0, -50), QStringLiteral("OTISK KOMPATIBILNÍHO MÉDIA"));
    EXPECT_EQ(textNa(p, -1, 900, -50), QStringLiteral("DATUM PŘEDÁNÍ: 12/03/09"));
    EXPECT_EQ(textNa(p, -2, 1830, -50), QStringLiteral("STRANA:  1"));
    // Line 3: the firm's account right-aligned in ten places.
    EXPECT_EQ(textNa(p, -1, 0, -150), QStringLiteral("ČÍSLO KOMITENTA: 2000145399"));
    // Line 6 the captions, from line 7 the records: "HSO SSS=300" whole in column 0, then the
    // first order with payer at 150, payee at 420 and the amount ending at 1050.
    EXPECT_EQ(textNa(p, -1, 150, -300), QStringLiteral("PŘÍKAZCE"));
    EXPECT_EQ(textNa(p, -2, 1050, -300), QStringLiteral("ČÁSTKA"));
    EXPECT_EQ(textNa(p, -1, 0, -350), QStringLiteral("HSO SSS=300"));
    EXPECT_EQ(textNa(p, -1, 0, -400), QStringLiteral("POL"));
    EXPECT_EQ(textNa(p, -1, 60, -400), QStringLiteral("001"));
    EXPECT_EQ(textNa(p, -1, 420, -400), QStringLiteral("19-2000145399/0800"));
    EXPECT_EQ(textNa(p, -2, 1050, -400), QStringLiteral("1500,00"));
    EXPECT_EQ(textNa(p, -2, 1250, -400), QStringLiteral("15.03.09"));
    EXPECT_EQ(textNa(p, -1, 1280, -400), QStringLiteral("1234567"));
    // Five records on lines 7 to 11; the signatures seven lines below, on line 18.
    EXPECT_EQ(textNa(p, -1, 0, -900), QStringLiteral("Podpis  : .........................."));
    EXPECT_EQ(textNa(p, -1, 915, -900), QStringLiteral("Razítko : .........................."));

    const QStringList strany = dukaz::PdfStrany(*s, 1);
    for (const char* text :
         {"OTISK KOMPATIBILNÍHO MÉDIA", "DATUM PŘEDÁNÍ: 12/03/09", "ČÍSLO KOMITENTA: 2000145399",
          "PŘÍKAZCE", "PŘÍJEMCE", "SPLATNOST", "HSO SSS=300", "19-2000145399/0800", "1500,00",
          "22740,00", "310,00", "POLOŽEK= 0003", "ČÁSTKA=24550,00", "Razítko"})
        EXPECT_TRUE(strany[0].contains(dukaz::bez(text))) << text << "\n"
                                                          << strany[0].toStdString();
    // Nothing was written and the block counter stayed.
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(ulozene().soubor_next, 300);
}

// The page drawn through the print device as the printer gets it, from the corner of the body
// the page header leaves (12 mm from the left, 15 mm from the top): the heading, the captions,
// a record's nine columns (fields 1 to 3 at 60, 150 and 420, the amount and the due date
// right-aligned at 1050 and 1250) and the signatures, all in Courier New bold 9 point.
TEST_F(CBoSestOpisCNBFS2Test, ThePageStandsWhereAndInTheFontOfItsLayout)
{
    triPlatby();
    const std::unique_ptr<CBoSestava> s = vytvor();
    ASSERT_EQ(s->PreparePages(1), 1);
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    std::vector<Text> tabulka = {
        {"OTISK KOMPATIBILNÍHO MÉDIA", 0, -50, L, 9, true, false, kPevny},
        {"DATUM PŘEDÁNÍ: 12/03/09", 900, -50, L, 9, true, false, kPevny},
        {"STRANA:  1", 1830, -50, R, 9, true, false, kPevny},
        {"ČÍSLO KOMITENTA: 2000145399", 0, -150, L, 9, true, false, kPevny},
        {"CCC", 0, -300, L, 9, true, false, kPevny},
        {"PŘÍKAZCE", 150, -300, L, 9, true, false, kPevny},
        {"PŘÍJEMCE", 420, -300, L, 9, true, false, kPevny},
        {"ČÁSTKA", 1050, -300, R, 9, true, false, kPevny},
        {"SPLATNOST", 1250, -300, R, 9, true, false, kPevny},
        {"VSY", 1280, -300, L, 9, true, false, kPevny},
        {"KSY", 1480, -300, L, 9, true, false, kPevny},
        {"SSY", 1670, -300, L, 9, true, false, kPevny},
        {"POL", 0, -400, L, 9, true, false, kPevny},
        {"001", 60, -400, L, 9, true, false, kPevny},
        {"19-2000145399/0800", 420, -400, L, 9, true, false, kPevny},
        {"1500,00", 1050, -400, R, 9, true, false, kPevny},
        {"15.03.09", 1250, -400, R, 9, true, false, kPevny},
        {"1234567", 1280, -400, L, 9, true, false, kPevny},
        {"Podpis  : ..........................", 0, -900, L, 9, true, false, kPevny},
        {"Razítko : ..........................", 915, -900, L, 9, true, false, kPevny},
    };
    const QStringList rozdily = rozvrzeni_formulare::RozdilyStrany(*s, 1, tabulka, 120, -150);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

TEST_F(CBoSestOpisCNBFS2Test, AnOverflowRepeatsTheHeadingButNotTheCaptions)
{
    for (int i = 1; i <= 40; ++i)
        platba(5000 + i, 100, QStringLiteral("2000145399"), QString::number(i));
    m_platby.FinishPlatby(0, 0);
    // Landscape: 31 lines. Page 1: captions on 6, records on 7 to 31 (25: the block header
    // and 24 orders). Page 2: the heading, then order 25 on line 6.
    const std::unique_ptr<CBoSestava> s = vytvor(0x80);
    ASSERT_EQ(s->PreparePages(1), 2);
    const auto& p1 = s->Definice().GetStrana(0).Prvky();
    EXPECT_EQ(textNa(p1, -1, 60, -50 * 31), QStringLiteral("024"));
    const auto& p2 = s->Definice().GetStrana(1).Prvky();
    EXPECT_EQ(textNa(p2, -2, 2700, -50), QStringLiteral("STRANA:  2"));
    EXPECT_EQ(textNa(p2, -1, 60, -300), QStringLiteral("025"));
    EXPECT_EQ(textNa(p2, -1, 150, -300), QString("2000145399"));
}

TEST_F(CBoSestOpisCNBFS2Test, WithoutOrdersTheHeadingCaptionsAndSignaturesStillPrint)
{
    m_platby.FinishPlatby(0, 0);
    const std::unique_ptr<CBoSestava> s = vytvor();
    ASSERT_EQ(s->PreparePages(1), 1);
    const auto& p = s->Definice().GetStrana(0).Prvky();
    EXPECT_EQ(textNa(p, -1, 150, -300), QStringLiteral("PŘÍKAZCE"));
    // No records: the signatures stand seven lines below the captions, on line 13.
    EXPECT_EQ(textNa(p, -1, 0, -650), QStringLiteral("Podpis  : .........................."));
    EXPECT_TRUE(soubory().isEmpty());
}

} // namespace
