// The income confirmation with a yearly income table: the March 2010 the program computed and
// stored summed into its year by the report source, and employees of several table lines
// packed into half pages, printed into a PDF file and read back with pdftotext.

#include "PotvrzeniTisk.h"
#include "reports/CBoSestPrijmySSPnbu.h"
#include "reports/CBoZdrojPrijmySSPnbu.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstNbu = 47;

using PrijmySSPnbuTiskTest = PotvrzeniTiskFixture;

TEST_F(PrijmySSPnbuTiskTest, TheComputedMonthIsTheLineOfItsYear)
{
    // March 2010: gross 20 000, net 20 000 - 1 950 - 1 300 - 900 = 15 850, no benefits, no
    // compensation, nothing in foreign currency (a struck cell).
    const qint32 id = odchazejici();
    definiceTexty(kLstNbu, CBoZdrojPrijmySSPnbu::kKodData, QStringLiteral("\n1.4.2010\n"),
                  QString());
    spustitPotvrzeni(kLstNbu, nullptr);
    std::vector<CAoPrijemSSPRadek> radky;
    CDBSestavyPrijemSSP(m_sestavy).LoadPrijemSSP(kLstNbu, radky);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].pracovnik_id, id);
    EXPECT_EQ(radky[0].rok, 2010);
    EXPECT_EQ(radky[0].prijem_hrmes, 20000);
    EXPECT_EQ(radky[0].prijem_cistmes, 15850);
    EXPECT_EQ(radky[0].dnp_pohyblive, 0);
    EXPECT_EQ(radky[0].nahrzp, 0);
    EXPECT_EQ(radky[0].pomer[0], QString());
    TempFolder slozka;
    const QString cesta = tisknout(kLstNbu, slozka);
    EXPECT_EQ(m_vytisknuto, 1);
    const QString text = PdfTextStrany(cesta, 1);
    for (const char* hledany :
         {"dne 1.4.2010", "Jmeno: Dvorak Petr", "Rodne cislo: 700101/1234",
          "Obdobi Hruby prijem Cisty prijem Nemoc.davky Nahrady za PN Nahrady ve valute",
          "2010 20 000 15 850 0 0", "Za mzdove oddeleni:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << text.toStdString();
}

TEST_F(PrijmySSPnbuTiskTest, AnEmployeeOfMoreThanTenLinesTakesAWholePage)
{
    // Three employees of 3, 4 and 11 lines of foreign-currency compensation: the first two
    // share page 1 (upper and lower half), the third fills page 2 and signs a line lower. (The
    // table's column keeps 50 characters of the texts: the countries are short.)
    definiceTexty(kLstNbu, CBoZdrojPrijmySSPnbu::kKodData, QString(), QString());
    std::vector<CAoPrijemSSPRadek> radky;
    const char* jmena[] = {"Adam Jan", "Bílý Karel", "Černý Petr"};
    const int radku[] = {3, 4, 11};
    for (int i = 0; i < 3; ++i) {
        CAoPrijemSSPRadek r;
        r.pracovnik_id = 100 + i;
        r.rok = 2009;
        r.prijem_hrmes = 300000;
        r.uplne_jmeno = QString::fromUtf8(jmena[i]);
        for (int k = 0; k < radku[i]; ++k)
            r.pomer[0] += QStringLiteral("A\t%1\t").arg(k);
        radky.push_back(r);
    }
    CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(kLstNbu, radky);
    TempFolder slozka;
    const QString cesta = tisknout(kLstNbu, slozka);
    EXPECT_EQ(m_vytisknuto, 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString prvni = PdfTextStrany(cesta, 1);
    EXPECT_TRUE(prvni.contains(QStringLiteral("Adam Jan"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QStringLiteral("Bily Karel"))) << prvni.toStdString();
    EXPECT_EQ(prvni.count(QStringLiteral("Za mzdove oddeleni:")), 2) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QStringLiteral("0 A 1 A 2 A Za mzdove"))) << prvni.toStdString();
    const QString druha = PdfTextStrany(cesta, 2);
    EXPECT_TRUE(druha.contains(QStringLiteral("Cerny Petr")));
    EXPECT_TRUE(druha.contains(QStringLiteral("9 A 10 A Za mzdove oddeleni:")))
        << druha.toStdString();
    EXPECT_EQ(CBoSestPrijmySSPnbu::GetPocetRadku(radky[2]), 11);
    EXPECT_EQ(CBoSestPrijmySSPnbu::GetPocetRadku(CAoPrijemSSPRadek()), 1);
}

} // namespace
