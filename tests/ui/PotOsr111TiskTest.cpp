// The answer to a court's inquiry about earnings printed into a PDF file and read back with
// pdftotext: a month the program computed and stored, and longer runs of months as the source
// stores them.

#include "PotvrzeniTisk.h"
#include "common/CAoObdobiInline.h"
#include "reports/CBoSestPotOsr111.h"
#include "reports/CBoZdrojPotOsr111.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

namespace {

using Radek = CAoPotOsr111Mesic;
constexpr quint16 kLstOsr111Tisk = 102;

class PotOsr111TiskTest : public PotvrzeniTiskFixture
{
protected:
    // An answer as the source hands it to its store: the months from `od` on, month i with the
    // net wage `ciste[i]` (also its basic wage) and the longer-period components `delsi[i]`.
    static CAoPotOsr111Zapis zapis(qint32 pracovnik, const char* jmeno, CAoObdobi od,
                                   const std::vector<qint32>& ciste,
                                   const std::vector<qint32>& delsi)
    {
        CAoPotOsr111Zapis z;
        z.hlava.pracovnik_id = pracovnik;
        z.hlava.uplne_jmeno = QString::fromUtf8(jmeno);
        z.trideni = z.hlava.uplne_jmeno;
        for (std::size_t i = 0; i < ciste.size(); ++i, od.Next()) {
            Radek r(od);
            r.hodnoty[Radek::kZakladni] = ciste[i];
            r.hodnoty[Radek::kCistaMzda] = ciste[i];
            r.hodnoty[Radek::kDelsiNezMesic] = delsi[i];
            z.mesice.push_back(r);
        }
        return z;
    }
};

TEST_F(PotOsr111TiskTest, TheComputedMarchPrintsItsRowsTheNetWageAndItsAverage)
{
    // March 2010 by hand (as the source's test): 23 days worked, wage 20 000, gross total
    // 20 000, tax 4 020 - 2 070 = 1 950, social 1 300, health 900, net 20 000 - 1 950 - 1 300
    // - 900 = 15 850, the average of the one month 15 850; the maintenance 3 000 in row 20.
    // Nothing paid for a longer period: three placeholders in row 17.
    definuj(3008, 100, 0, CAoObdobi(3, 2010));
    odchazejici();
    definiceTexty(kLstOsr111Tisk, CBoZdrojPotOsr111::kKodData, QString(),
                  QStringLiteral("\nPavel Krátký\n\n\n602 111 222\n\n"));
    spustitPotvrzeni(kLstOsr111Tisk, nullptr);
    TempFolder slozka;
    const QString cesta = tisknout(kLstOsr111Tisk, slozka);
    EXPECT_EQ(m_vytisknuto, 1);
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString text = PdfTextStrany(cesta, 1);
    for (const char* hledany :
         {"Petr Dvorak", "Potvrzeni zamestnavatele", "1. Mesic a rok 3/2010",
          "2. Pocet odpracovanych dnu 23", "5. Zakladni hruba mzda (plat) vcetne 20 000",
          "12. Zaloha na dan z prijmu fyzickych osob 1 950",
          "14. Pojistne na verejne zdravotni pojisteni 900", "10+11-12-13-14", "15 850",
          "20. Ostatni srazky ze mzdy 3 000", "Kc", "... ... ... ... . Kc", "Razitko a podpis",
          "(O.s.r. c.111a dotaz u zamestnavatele o vydelku a prijmech pro ucely urceni "
          "vyzivneho bez zahlavi druha strana)"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << text.toStdString();
    }
    // Row 13 carries the social insurance 1 300, row 10 the gross total 20 000.
    EXPECT_TRUE(text.contains(QStringLiteral("1 300"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("20 000")), 2) << text.toStdString();
    // The average of row 16 beside its label.
    EXPECT_TRUE(text.contains(QStringLiteral("mesice cinni 15 850 Kc"))) << text.toStdString();
    // Three placeholders of row 17.
    EXPECT_EQ(text.count(QStringLiteral("... ... ... ... .")), 3) << text.toStdString();
}

TEST_F(PotOsr111TiskTest, OnlyTheLastSixMonthsAreShownButRowSeventeenCountsThemAll)
{
    // July 2009 to February 2010, the period in use March 2010. Shown: September 2009 to
    // February 2010 with net wages 10 000 x 5 and 10 003: (50 000 + 10 003) / 6 = 10 000.5,
    // rounded 10 001 (July and August, 50 000 each, stay out). Row 17: July 1 000 (not
    // shown, counted), December 2 000, January 500: all 3 500, the previous year 2009 3 000,
    // this year 500.
    definice(kLstOsr111Tisk, CBoZdrojPotOsr111::kKodData);
    // A run over nobody gives the report its period; the rows then come as the source writes
    // them.
    spustitPotvrzeni(kLstOsr111Tisk, nullptr);
    CDBSestavyPotvrzeni uloziste(m_sestavy);
    uloziste.InsertPotOsr111(CBoZdrojPotOsr111::kKodData,
                             zapis(501, "Jana Malá", CAoObdobi(7, 2009),
                                   {50000, 50000, 10000, 10000, 10000, 10000, 10000, 10003},
                                   {1000, 0, 0, 0, 0, 2000, 500, 0}));
    // An average of 2 / 6 (below 1) and a negative longer-period sum print placeholders.
    uloziste.InsertPotOsr111(
        CBoZdrojPotOsr111::kKodData,
        zapis(502, "Karel Bílý", CAoObdobi(9, 2009), {0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, -400}));
    TempFolder slozka;
    const QString cesta = tisknout(kLstOsr111Tisk, slozka);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    // Pages by the sort texts in Czech order: Jana Malá before Karel Bílý.
    const QString mala = PdfTextStrany(cesta, 1);
    EXPECT_TRUE(mala.contains(QStringLiteral("Jana Mala"))) << mala.toStdString();
    EXPECT_TRUE(mala.contains(QStringLiteral("Mesic a rok 9/2009 10/2009 11/2009 12/2009 1/2010 "
                                             "2/2010")))
        << mala.toStdString();
    EXPECT_FALSE(mala.contains(QStringLiteral("7/2009")));
    EXPECT_FALSE(mala.contains(QStringLiteral("8/2009")));
    EXPECT_FALSE(mala.contains(QStringLiteral("50 000")));
    for (const char* hledany : {"mesice cinni 10 001 Kc", "delsi nez jeden mesic", "3 500 Kc",
                                "uplynuly rok 3 000 Kc", "dosud vyplaceno 500 Kc"})
        EXPECT_TRUE(mala.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << mala.toStdString();
    const QString bily = PdfTextStrany(cesta, 2);
    EXPECT_TRUE(bily.contains(QStringLiteral("Karel Bily"))) << bily.toStdString();
    // The average and all three sums of row 17 are placeholders.
    EXPECT_EQ(bily.count(QStringLiteral("... ... ... ... .")), 4) << bily.toStdString();
}

TEST(CBoSestPotOsr111Prumer, HalfACrownRoundsUpAndOnlyTheShownMonthsCount)
{
    struct Pripad
    {
        std::vector<qint32> ciste;
        qint32 prumer;
    };
    const Pripad pripady[] = {
        {{}, 0},
        {{0, 0, 0, 0, 0, 3}, 1},             // 3 / 6 = 0.5
        {{0, 0, 0, 0, 0, 2}, 0},             // 2 / 6 = 0.33
        {{9000, 9000, 1, 1, 1, 1, 1, 4}, 2}, // the last six: 9 / 6 = 1.5
        {{-100, -200}, -150},
        {{-1, -2}, -2}, // -1.5 away from zero
    };
    for (const Pripad& p : pripady) {
        std::vector<Radek> mesice;
        CAoObdobi o(1, 2009);
        for (const qint32 c : p.ciste) {
            Radek r(o);
            r.hodnoty[Radek::kCistaMzda] = c;
            mesice.push_back(r);
            o.Next();
        }
        EXPECT_EQ(CBoSestPotOsr111::GetPrumer(mesice), p.prumer) << p.ciste.size();
    }
}

} // namespace
