// The discounts of August 2009 in the monthly overview's XML for the social security
// administration, from the rows that the overview's source wrote over the months the program
// computed and closed (the firm of 2008 to 2010: Adam 20 000 Kč at office 50, Bílá 15 000 Kč
// and Černý 30 000 Kč at office 60; Dvořák left in June).
//
// By hand, the rules of 2009 (employer 25 %, employee 6.5 %; the monthly discount 3.3 % of what
// the base lacks to 27 100 Kč, rounded up; the extraordinary discounts of January to July
// claimed in August, seven times the same):
//   Praha-západ: 20 000 -> 5 000 + 1 300 = 6 300; one employee with a discount, 235 Kč;
//     6 300 - 235 - 7 x 235 (1 645) = 4 420; no benefits, so 4 420 is also the difference.
//   Kladno: 45 000 -> 11 250 + 975 + 1 950 = 14 175; one with a discount (Bílá), 400 Kč;
//     14 175 - 400 - 7 x 400 (2 800) = 10 975.

#include "../reports/PojistenciLetFixture.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "common/DatumInline.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoZdrojPrehlSocp.h"
#include "support/TempFolder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstPvpojSlevy = 41;

using PrehlSocpXmlSlevyTest = PojistenciLetFixture;

TEST_F(PrehlSocpXmlSlevyTest, AugustCarriesEachOfficesMonthlyDiscountAndSubtractsBoth)
{
    definice(kLstPvpojSlevy, CBoZdrojPrehlSocp::kKodData);
    spustitV(kLstPvpojSlevy, CAoObdobi(8, 2009));
    CAoSestParam param;
    param.kod_data = CBoZdrojPrehlSocp::kKodData;
    param.obdobiOd = param.obdobiDo = CAoObdobi(8, 2009);
    param.lst_param = QStringLiteral("0");
    param.vyuct_dat = InitDatum(2009, 9, 12);
    TempFolder slozka;
    CBoExportZapisovaceZakladni zapisovace(slozka.path(), QStringLiteral("http://example.cz"));
    const ZapisXml z =
        zapsatXml(zapisovace, CBoExportDruh::PrehlSocpXML, kLstPvpojSlevy, param, m_sestavy);
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    const QStringList casti = castiDokumentu(obsahXml(z.cesta));
    const struct
    {
        const char* prvek;
        const char* praha;
        const char* kladno;
    } ocekavani[] = {
        {"mesic", "8", "8"},
        {"uhrnVymerovacichZakladu", "20000", "45000"},
        {"uhrnPojistneho", "6300", "14175"},
        {"pojistneCelkem", "6300", "14175"},
        {"slevyPocetZamestnancu", "1", "1"},
        {"slevyVyse", "235", "400"},
        {"rozdilPojistneSlevy", "4420", "10975"},
        {"uhrnVyplacenychDavek", "0", "0"},
        {"rozdilPojistneSlevyDavky", "4420", "10975"},
    };
    for (const auto& o : ocekavani) {
        EXPECT_EQ(hodnotaPrvku(casti, o.prvek, 0), QString::fromLatin1(o.praha)) << o.prvek;
        EXPECT_EQ(hodnotaPrvku(casti, o.prvek, 1), QString::fromLatin1(o.kladno)) << o.prvek;
    }
}

} // namespace
