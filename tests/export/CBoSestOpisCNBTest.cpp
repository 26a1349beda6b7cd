// The printed transcript of a clearing (KPC) payment medium, from the orders of a payment run
// laid out by the clearing writer, read back from the PDF.

#include "PlatebniMediumTest.h"
#include "export/text/CBoSestOpisCNBFS2.h"
#include "export/text/CBoSestOpisPM.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PdfStrany.h"
#include "reports/PrvkyStrany.h"

#include <QStringList>
#include <gtest/gtest.h>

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

} // namespace
