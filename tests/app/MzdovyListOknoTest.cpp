// The annual payroll sheet in the running program: the firm of three on 20 000 a month whose
// January to March the clerk closed; "Mzdový list" created from the yearly report list for the
// whole firm (January to the last closed month) and exported to PDF, which is read back.
//
// Each month by hand (2010): social insurance 6.5 % of 20 000 = 1 300, health insurance 4.5 %
// = 900; the advance 15 % of 26 800 = 4 020 less the relief 2 070 = 1 950; net 15 850. Three
// months and their total: 60 000, 3 900, 2 700, 12 060, -6 210, 5 850 and 47 550.

#include "UzavreneMesiceFixture.h"
#include "VyberSestav.h"
#include "common/Transliterace.h"
#include "views/CUiVSestavView.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr int kRocniSestavy = 44147;
constexpr quint16 kMzdovyList = 18;
constexpr quint16 kRocniRekapitulaceUtvary = 50;

class MzdovyListOknoTest : public UzavreneMesiceFixture
{
protected:
    static void obsahujeText(const QString& text, const char* hledany)
    {
        EXPECT_TRUE(text.contains(RemoveDiakritika(QString::fromUtf8(hledany))))
            << hledany << "\n"
            << text.toStdString();
    }

    // The created report previewed from its row: as many pages as the exported file, the
    // preview's counter saying so.
    void nahledJakoSoubor(quint16 kod, const QStringList& strany)
    {
        auto* view = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
        ASSERT_NE(view, nullptr);
        QString pocitadlo;
        EXPECT_EQ(urednik::nahlednoutSestavu(view, kod, &pocitadlo), strany.size());
        EXPECT_EQ(pocitadlo, QStringLiteral(" z %1").arg(strany.size()));
    }
};

// Every employee has his pages, in the order of their personal numbers: the first part
// (personal block, relations, the relief of January to March, 3 x 2 070 = 6 210) on a page of
// its own, then the month tables of January to March with the total; the employer's premiums
// 25 % + 9 % = 5 000 + 1 800 a month and the super-gross wage 26 800.
TEST_F(MzdovyListOknoTest, ThePayrollSheetOfTheClosedMonthsForTheWholeFirm)
{
    const QStringList strany = vytvoritAExportovat(kMzdovyList, {}, kRocniSestavy);
    ASSERT_EQ(strany.size(), 9) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(kMzdovyList, strany);
    const char* const jmena[] = {"101 Absolon Adam", "102 Bílý Bedřich", "103 Černý Cyril"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(jmena[i]);
        const QString prvni = strany[3 * i];
        const QString tabulky = strany[3 * i + 1] + u'\n' + strany[3 * i + 2];
        obsahujeText(prvni, "Mzdový list Za období:Leden - Březen 2010");
        obsahujeText(prvni, jmena[i]);
        obsahujeText(prvni, "ZÁKLADNÍ ÚDAJE");
        obsahujeText(prvni, "1-3 6 210 Celkem 6 210");
        obsahujeText(strany[3 * i + 1], jmena[i]);
        obsahujeText(tabulky, "Leden Únor Březen Duben Květen Červen Červenec Srpen Září Říjen "
                              "Listopad Prosinec Celkem");
        obsahujeText(tabulky, "Základní plat 20 000 20 000 20 000 60 000");
        obsahujeText(tabulky, "Sociální pojištění 1 300 1 300 1 300 3 900");
        obsahujeText(tabulky, "Zdravotní pojištění 900 900 900 2 700");
        obsahujeText(tabulky, "Částka odp.soc.poj. 5 000 5 000 5 000 15 000");
        obsahujeText(tabulky, "Částka odp.zdr.poj. 1 800 1 800 1 800 5 400");
        obsahujeText(tabulky, "Superhrubá mzda 26 800 26 800 26 800 80 400");
        obsahujeText(tabulky, "Daň 4 020 4 020 4 020 12 060");
        obsahujeText(tabulky, "-2 070 -2 070 -2 070 -6 210");
        obsahujeText(tabulky, "Sražená záloha 1 950 1 950 1 950 5 850");
        obsahujeText(tabulky, "Částka k výplatě 15 850 15 850 15 850 47 550");
        obsahujeText(tabulky, "Čistá mzda 15 850 15 850 15 850 47 550");
    }
}

// The yearly recapitulation for the financial accounts by departments: the firm's one
// department, Utvar1, and the totals beside it, over the closed months. By hand: 3 employees x
// 3 months x 20 000 = 180 000; their social insurance 9 x 1 300 = 11 700 and the employer's
// 25 % = 45 000, together 56 700; health insurance 9 x 900 = 8 100 and the employer's 9 % =
// 16 200, together 24 300; the tax 9 x 4 020 = 36 180 less the reliefs 9 x 2 070 = 18 630,
// the advances 9 x 1 950 = 17 550; paid out 9 x 15 850 = 142 650.
TEST_F(MzdovyListOknoTest, TheYearlyRecapitulationByDepartmentsSumsTheClosedMonths)
{
    const QStringList strany = vytvoritAExportovat(kRocniRekapitulaceUtvary, {}, kRocniSestavy);
    ASSERT_FALSE(strany.isEmpty()) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(kRocniRekapitulaceUtvary, strany);
    for (const QString& strana : strany) {
        obsahujeText(strana, "Roční rekapitulace mezd pro");
        obsahujeText(strana, "Název útvaru Utvar1 Celkem");
    }
    const QString text = strany.join(u' ');
    obsahujeText(text, "Za období:Leden - Březen 2010");
    for (const char* radek :
         {"Mzdy a náhrady celkem v měs. 180 000 180 000", "Daň zálohová 36 180 36 180",
          "Měs.sleva na dani(sníž.) -18 630 -18 630", "Vyměřovací základ nem.poj. 180 000 180 000",
          "Nemoc.poj.za pracovníky 11 700 11 700", "Nemoc.poj.za zam./tele 45 000 45 000",
          "Pojistné celkem 56 700 56 700", "Vyměřovací základ pojištění 180 000 180 000",
          "Pojistné za pracovníky 8 100 8 100", "Pojistné za zam/tele 16 200 16 200",
          "Pojistné celkem 24 300 24 300", "Zal. daně odvod 17 550 17 550",
          "Částka k výplatě 142 650 142 650"})
        obsahujeText(text, radek);
}

// The other yearly recapitulations for the financial accounts: the unit's caption over the
// column, the same sums of the closed months as by departments (no employee has a cost
// centre, division, activity, job order or funding source, so all three share "<nezadáno>";
// all three work in the Czech Republic, the one country's column).
// By employees each of the three has a column of his own: 3 x 20 000 = 60 000, social
// insurance 3 x 1 300 = 3 900, and the totals as above.
TEST_F(MzdovyListOknoTest, TheYearlyRecapitulationsByUnitSumTheClosedMonths)
{
    const struct
    {
        quint16 kod;
        const char* nazev;
        const char* hlavicka;
        const char* zaklad;
        const char* socialni;
    } kDruhy[] = {
        {52, "účtárnu - střediska", "Název střediska <nezadan",
         "Vyměřovací základ nem.poj. 180 000 180 000", "Nemoc.poj.za pracovníky 11 700 11 700"},
        {53, "účtárnu - divize", "Název divize <nezadan",
         "Vyměřovací základ nem.poj. 180 000 180 000", "Nemoc.poj.za pracovníky 11 700 11 700"},
        {58, "účtárnu - činnosti", "Název činnosti <nezadan",
         "Vyměřovací základ nem.poj. 180 000 180 000", "Nemoc.poj.za pracovníky 11 700 11 700"},
        {59, "účtárnu - zakázky", "Název zakázky <nezadan",
         "Vyměřovací základ nem.poj. 180 000 180 000", "Nemoc.poj.za pracovníky 11 700 11 700"},
        {61, "účtárnu - zdroje", "Název zdroje <nezadan",
         "Vyměřovací základ nem.poj. 180 000 180 000", "Nemoc.poj.za pracovníky 11 700 11 700"},
        {57, "účtárnu - účetní jednotky", "Název zakázky <nezadan",
         "Vyměřovací základ nem.poj. 180 000 180 000", "Nemoc.poj.za pracovníky 11 700 11 700"},
        {63, "účtárnu - země", "Název země Česká rep", "Vyměřovací základ nem.poj. 180 000 180 000",
         "Nemoc.poj.za pracovníky 11 700 11 700"},
        {55, "účtárnu - pracovníci", "Osobní číslo 101 102 103 Celkem",
         "Vyměřovací základ nem.poj. 60 000 60 000 60 000 180 000",
         "Nemoc.poj.za pracovníky 3 900 3 900 3 900 11 700"}};
    for (const auto& druh : kDruhy) {
        SCOPED_TRACE(druh.kod);
        const QStringList strany = vytvoritAExportovat(druh.kod, {}, kRocniSestavy);
        ASSERT_FALSE(strany.isEmpty()) << m_zpravy.join(u'|').toStdString();
        nahledJakoSoubor(druh.kod, strany);
        for (const QString& strana : strany) {
            obsahujeText(strana, "Roční rekapitulace mezd pro");
            obsahujeText(strana, druh.nazev);
            obsahujeText(strana, druh.hlavicka);
        }
        const QString text = strany.join(u' ');
        obsahujeText(text, "Za období:Leden - Březen 2010");
        obsahujeText(text, druh.zaklad);
        obsahujeText(text, druh.socialni);
    }
}

} // namespace
