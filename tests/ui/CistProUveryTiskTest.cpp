// The confirmation of the average net monthly earnings for a loan, made by its report source
// from the month the program computed and stored, printed into a PDF file and read back with
// pdftotext.

#include "PotvrzeniTisk.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoZdrojCistMProUvery.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

namespace {

// The clerk chooses March 2010 in the period dialog.
class VolbaBreznaUvery : public IVolbaObdobi
{
public:
    int Zvolit(const std::vector<CAoObdobi>&, const QString&, quint16, CAoObdobi& od, CAoObdobi& po,
               bool, bool) override
    {
        od = po = CAoObdobi(3, 2010);
        return 1;
    }
};

using CistProUveryTiskTest = PotvrzeniTiskFixture;

TEST_F(CistProUveryTiskTest, FourConfirmationsFillTwoPagesWithTheAverageAndThePeriod)
{
    // Four employees of 20 000 in March 2010: 15 850 net each (20 000 - 1 300 social - 900
    // health - 1 950 tax), no variable components, no sickness; three confirmations a page,
    // also with the option line "1" (the net wage with the sickness benefits, the same here),
    // which would print two income confirmations a page.
    for (const char* c : {"1", "2", "3", "4"})
        zamestnanec({.prijmeni = "Novák", .jmeno = c, .osobniCislo = c});
    for (const char* parametry : {"", "1\n"}) {
        SCOPED_TRACE(parametry);
        definiceTexty(27, CBoZdrojCistMProUvery::kKodData, QString::fromLatin1(parametry),
                      QString());
        VolbaBreznaUvery volba;
        CBoZdrojeTovarna tovarna;
        RegisterZdrojCistMProUvery(tovarna, &volba);
        spustitZTovarny(27, tovarna);
        TempFolder slozka;
        m_vytisknuto = 0;
        const QString cesta = tisknout(27, slozka);
        EXPECT_EQ(m_vytisknuto, 2);
        ASSERT_EQ(PdfPocetStran(cesta), 2);
        const QString prvni = PdfTextStrany(cesta, 1);
        EXPECT_EQ(prvni.count(QStringLiteral("POTVRZENI O PRUMERNEM CISTEM VYDELKU")), 3)
            << prvni.toStdString();
        for (const char* hledany :
             {"Priloha k zadosti o pujcku, uver", "Novak", "Jmeno:", "rozhodnem obdobi", "15 850",
              "Z toho pohyblive slozky (hrube):", "Zuctovani provedl:",
              "( 1. 3.2010 - 31. 3.2010 ) cinil: 15 850", "OBDOBI: Brezen 2010"})
            EXPECT_TRUE(prvni.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                                    << prvni.toStdString();
        const QString druha = PdfTextStrany(cesta, 2);
        EXPECT_EQ(druha.count(QStringLiteral("POTVRZENI O PRUMERNEM CISTEM VYDELKU")), 1);
        EXPECT_TRUE(druha.contains(QStringLiteral("15 850")));
    }
}

} // namespace
