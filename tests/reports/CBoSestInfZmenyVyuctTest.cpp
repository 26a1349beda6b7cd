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
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestPotvrzZdanPrij.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "support/RozvrzeniFormulare.h"
#include "support/TempFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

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

// The pages as the printer gets them, against the layout: under the common header the bold
// 9-point column captions on the line 0 of the body ("Osobní číslo" right-aligned at 650, the
// others from 0, 700 and 900), and each message in 9 points 5 mm below the one before, the
// first 6 mm below the captions: 32 to a page, so the 32nd at -60 - 31 * 50 = -1610 and the 33rd
// at the top of the second page.
TEST_F(InfZmenyVyuctTest, ThePagesAgainstTheirLayout)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    zpravy(17, 33, QStringLiteral("Změna sazby %1"));
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyDanovychDokladu(tovarna, &m_sestavy);
    const auto sestava = tovarna.CreateSestava(17, CAoSestParam());
    ASSERT_NE(sestava, nullptr);
    const QByteArray datum = FormatDatum(InitDatum(2010, 3, 1)).toUtf8();
    const std::vector<Text> hlavicka = {
        {"Osobní číslo", 650, 0, R, 9, true},
        {"Jméno pracovníka", 0, 0, L, 9, true},
        {"Změna od", 700, 0, L, 9, true},
        {"Popis změny", 900, 0, L, 9, true},
    };
    struct Strana
    {
        int cislo;
        std::vector<Text> radky;
    };
    const std::vector<Strana> strany = {
        {1,
         {{"100", 650, -60, R, 9, false},
          {"Zaměstnanec 10", 0, -60, L, 9, false},
          {datum.constData(), 700, -60, L, 9, false},
          {"Změna sazby 0", 900, -60, L, 9, false},
          {"101", 650, -110, R, 9, false},
          {"Změna sazby 1", 900, -110, L, 9, false},
          {"131", 650, -1610, R, 9, false},
          {"Zaměstnanec 41", 0, -1610, L, 9, false},
          {"Změna sazby 31", 900, -1610, L, 9, false}}},
        {2,
         {{"132", 650, -60, R, 9, false},
          {"Zaměstnanec 42", 0, -60, L, 9, false},
          {datum.constData(), 700, -60, L, 9, false},
          {"Změna sazby 32", 900, -60, L, 9, false}}},
    };
    for (const Strana& strana : strany) {
        SCOPED_TRACE(strana.cislo);
        CAoTiskInfo info;
        const std::vector<CAoTistenyText> texty =
            rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
                sestava->SetPrint(&device);
                ASSERT_EQ(sestava->PreparePages(1), 2);
                info.m_nCurPage = strana.cislo;
                info.m_right = 1900;
                info.m_bottom = -2770;
                sestava->DrawPage(info);
                sestava->SetPrint(nullptr);
            });
        // The body's top-left corner under the common header.
        std::vector<Text> tabulka = hlavicka;
        tabulka.insert(tabulka.end(), strana.radky.begin(), strana.radky.end());
        rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
        const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    }
}

} // namespace
