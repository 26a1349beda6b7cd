// The printed transcript of a clearing (KPC) payment medium, from the orders of a payment run
// laid out by the clearing writer, read back from the PDF.

#include "PlatebniMediumTest.h"
#include "export/text/CBoSestOpisCNBFS2.h"
#include "export/text/CBoSestOpisPM.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PdfStrany.h"
#include "reports/PrvkyStrany.h"
#include "support/RozvrzeniFormulare.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The firm's own account 2000145399 at 0800 and a KPC medium of "Firma s.r.o." at 0800.
class CBoSestOpisCNBTest : public PlatebniMediumTest
{
protected:
    void SetUp() override
    {
        PlatebniMediumTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(firmaSUctem(QStringLiteral("2000145399")));
        kpcMedium();
    }

    std::unique_ptr<CBoSestava> vytvor()
    {
        const CAoSestParam param = parametryMedia(3, m_medium);
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyOpisuPM(tovarna, &m_sestavy, m_slozka.path());
        RegisterSestavyOpisuCNB(tovarna, &m_sestavy, m_slozka.path());
        EXPECT_EQ(tovarna.VyberTridu(250, param), QStringLiteral("CBoSestOpisCNB"));
        return tovarna.CreateSestava(250, param);
    }
};

using prvky::textNa;

TEST_F(CBoSestOpisCNBTest, ADataFileGetsItsNumberedRecordsSignaturesAndThenItsCoverSheet)
{
    triPlatby();
    const std::unique_ptr<CBoSestava> s = vytvor();
    ASSERT_NE(dynamic_cast<CBoSestOpisCNB*>(s.get()), nullptr);
    // One data file: its records page and its cover sheet on a page of its own.
    ASSERT_EQ(s->PreparePages(1), 2);
    const auto& p = s->Definice().GetStrana(0).Prvky();
    EXPECT_EQ(textNa(p, -1, 0, -50), QStringLiteral("OTISK KOMPATIBILNÍHO MÉDIA"));
    EXPECT_EQ(textNa(p, -1, 900, -50), QStringLiteral("DATUM PŘEDÁNÍ: 12/03/09"));
    EXPECT_EQ(textNa(p, -1, 0, -150), QStringLiteral("ČÍSLO KOMITENTA: 2000145399"));
    EXPECT_EQ(textNa(p, -1, 1000, -150), QStringLiteral("ZKRÁCENÝ NÁZEV: Firma s.r.o."));
    EXPECT_EQ(textNa(p, -1, 250, -300), QStringLiteral("PŘÍKAZCE"));
    // Records from line 7, numbered from 0000; the writer's fields from column 1 on.
    EXPECT_EQ(textNa(p, -1, 0, -350), QStringLiteral("0000"));
    EXPECT_EQ(textNa(p, -1, 80, -350), QStringLiteral("SSSPPB=300001"));
    EXPECT_EQ(textNa(p, -1, 80, -400), QStringLiteral("HSK"));
    EXPECT_EQ(textNa(p, -2, 1050, -400), QStringLiteral("24550,00"));
    EXPECT_EQ(textNa(p, -1, 0, -450), QStringLiteral("0002"));
    EXPECT_EQ(textNa(p, -1, 500, -450), QStringLiteral("19-2000145399"));
    EXPECT_EQ(textNa(p, -2, 1050, -450), QStringLiteral("1500,00"));
    // Seven records on lines 7 to 13; the signatures on line 20.
    EXPECT_EQ(textNa(p, -1, 0, -1000), QStringLiteral("Podpis  : .........................."));
    EXPECT_EQ(textNa(p, -1, 915, -1000), QStringLiteral("Razítko : .........................."));
    // The cover sheet: no heading, one line a line from line 1 at x = 0; its sixth line the
    // firm's account, the medium being at the firm's own bank.
    const auto& k = s->Definice().GetStrana(1).Prvky();
    EXPECT_EQ(textNa(k, -1, 0, -50 * 6),
              QStringLiteral("Základní číslo účtu:          2000145399"));

    const QStringList strany = dukaz::PdfStrany(*s, 2);
    for (const char* text : {"OTISK KOMPATIBILNÍHO MÉDIA", "ZKRÁCENÝ NÁZEV: Firma s.r.o.",
                             "SSSPPB=300001", "22740,00", "310,00", "POLOŽEK= 0004", "Podpis"})
        EXPECT_TRUE(strany[0].contains(dukaz::bez(text))) << text << "\n"
                                                          << strany[0].toStdString();
    EXPECT_TRUE(strany[1].contains(dukaz::bez("Základní číslo účtu:"))) << strany[1].toStdString();
    EXPECT_FALSE(strany[1].contains(dukaz::bez("OTISK KOMPATIBILNÍHO MÉDIA")));
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(ulozene().soubor_next, 300);
}

TEST_F(CBoSestOpisCNBTest, NoOrdersGiveNoPages)
{
    m_platby.FinishPlatby(0, 0);
    const std::unique_ptr<CBoSestava> s = vytvor();
    EXPECT_EQ(s->PreparePages(1), 0);
}

// The records page and the cover sheet drawn through the print device as the printer gets them,
// from the corner of the body the page header leaves (12 mm from the left, 15 mm from the top):
// the heading with the client's name at 1000, the captions and the numbered records with
// fields 1 to 3 at 80, 250 and 500, the signatures, and the cover sheet's lines at 0, all in
// Courier New bold 9 point.
TEST_F(CBoSestOpisCNBTest, TheRecordsAndTheCoverSheetStandWhereAndInTheFontOfTheirLayout)
{
    triPlatby();
    const std::unique_ptr<CBoSestava> s = vytvor();
    ASSERT_EQ(s->PreparePages(1), 2);
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<Text> tabulky[2] = {
        {
            {"OTISK KOMPATIBILNÍHO MÉDIA", 0, -50, L, 9, true, false, kPevny},
            {"DATUM PŘEDÁNÍ: 12/03/09", 900, -50, L, 9, true, false, kPevny},
            {"STRANA:  1", 1830, -50, R, 9, true, false, kPevny},
            {"ČÍSLO KOMITENTA: 2000145399", 0, -150, L, 9, true, false, kPevny},
            {"ZKRÁCENÝ NÁZEV: Firma s.r.o.", 1000, -150, L, 9, true, false, kPevny},
            {"CCC", 0, -300, L, 9, true, false, kPevny},
            {"PŘÍKAZCE", 250, -300, L, 9, true, false, kPevny},
            {"ČÁSTKA", 1050, -300, R, 9, true, false, kPevny},
            {"SPLATNOST", 1250, -300, R, 9, true, false, kPevny},
            {"0000", 0, -350, L, 9, true, false, kPevny},
            {"SSSPPB=300001", 80, -350, L, 9, true, false, kPevny},
            {"HSK", 80, -400, L, 9, true, false, kPevny},
            {"24550,00", 1050, -400, R, 9, true, false, kPevny},
            {"0002", 0, -450, L, 9, true, false, kPevny},
            {"19-2000145399", 500, -450, L, 9, true, false, kPevny},
            {"1500,00", 1050, -450, R, 9, true, false, kPevny},
            {"Podpis  : ..........................", 0, -1000, L, 9, true, false, kPevny},
            {"Razítko : ..........................", 915, -1000, L, 9, true, false, kPevny},
        },
        {
            {"Základní číslo účtu:          2000145399", 0, -300, L, 9, true, false, kPevny},
        },
    };
    for (int strana = 1; strana <= 2; ++strana) {
        SCOPED_TRACE(strana);
        const QStringList rozdily =
            rozvrzeni_formulare::RozdilyStrany(*s, strana, tabulky[strana - 1], 120, -150);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    }
}

} // namespace
