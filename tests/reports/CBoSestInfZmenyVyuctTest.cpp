// The information on changes of the settlement: the messages the program's message writer
// recorded, 32 lines a page, of the report's own kind, printed to a PDF file and read back.

#include "reports/CBoSestInfZmenyVyuct.h"

#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "SestavyFirmyFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoSestPotvrzZdanPrij.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class InfZmenyVyuctTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // `pocet` messages of the list kind, the employees named so that their order is known.
    void zpravy(quint16 kodLst, int pocet, const QString& text)
    {
        m_data.BeginVyuctZmeny(kodLst, 13, false);
        for (int i = 0; i < pocet; ++i)
            m_data.AddVyuctZmenaPrac(kodLst, i + 1, QStringLiteral("Zaměstnanec %1").arg(i + 10),
                                     QString::number(100 + i), text.arg(i), InitDatum(2010, 3, 1));
        m_data.EndVyuctZmeny(13);
    }

    CDBSestavy m_sestavy;
};

TEST_F(InfZmenyVyuctTest, ThirtyThreeMessagesMakeTwoPagesOfTheirOwnKind)
{
    zpravy(17, 33, QStringLiteral("Změna sazby %1"));
    zpravy(37, 1, QStringLiteral("Hromadná změna %1"));
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyDanovychDokladu(tovarna, &m_sestavy);
    const auto sestava = tovarna.CreateSestava(17, CAoSestParam());
    auto* zmeny = dynamic_cast<CBoSestInfZmenyVyuct*>(sestava.get());
    ASSERT_NE(zmeny, nullptr);
    ASSERT_EQ(zmeny->PreparePages(1), 2);
    EXPECT_EQ(zmeny->Definice().GetStrana(0).CountPrvky(-1), 3 * 32);
    EXPECT_EQ(zmeny->Definice().GetStrana(1).CountPrvky(-1), 3);

    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("zmeny.pdf"));
    prvky::TisknoutPdf(*zmeny, cesta, 2);
    EXPECT_EQ(dukaz::pocetStranPdf(cesta), 2);
    const QString prvni = dukaz::textStrany(cesta, 1);
    EXPECT_TRUE(prvni.contains(dukaz::bez("Popis změny"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(dukaz::bez("Zaměstnanec 10 100 1. 3.2010 Změna sazby 0")))
        << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(dukaz::bez("Hromadná")));
    // By the names: "Zaměstnanec 42" last, alone on the second page.
    EXPECT_TRUE(dukaz::textStrany(cesta, 2).contains(dukaz::bez("Zaměstnanec 42")));

    const auto hromadne = tovarna.CreateSestava(37, CAoSestParam());
    EXPECT_EQ(hromadne->PreparePages(1), 1);
}

} // namespace
