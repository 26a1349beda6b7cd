// The payroll documents of a month in the running program: the clerk types Adam Absolon's
// salary of January 2010 into his wage list, picks the documents in "Výběr sestav", creates
// them for the whole firm and exports them to PDF, which is read back.
//
// January 2010 by hand: 20 000 Kč; social insurance 6.5 % = 1 300, health insurance 4.5 % =
// 900; the tax base 20 000 + 25 % + 9 % = 26 800, the advance 15 % = 4 020 less the
// taxpayer's relief 2 070 = 1 950; net 20 000 - 1 300 - 900 - 1 950 = 15 850. Bílý and Černý
// have no wage entered.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "common/Transliterace.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKSrazkaSrPpg.h"
#include "views/CUiVPraxeView.h"
#include "views/CUiVSestavView.h"

#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace urednik;

constexpr int kFormulareSestavy = 44145;
constexpr quint16 kPotvrzeniListku = 33;
constexpr quint16 kListinaZaloh = 20;
constexpr quint16 kMimoradneZalohy = 21;
constexpr int kMesicniSestavy = 44146;
constexpr quint16 kRekapitulacePracovnici = 54;
constexpr quint16 kPrehledPraxe = 49;
constexpr quint16 kRekapitulaceJednotky = 56;
constexpr quint16 kVyplatniListky = 12;
constexpr quint16 kVyplatniListina = 16;
// The amount field of the advance's sheet.
constexpr int kIdZaloha = 4175;

class VyplatniDokladyOknoTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    QStringList vytvoritAExportovat(int pohled, quint16 kod)
    {
        CUiVSestavView* view = vyberSestav(okno(), pohled);
        if (!view)
            return {};
        vytvoritSestavu(view, kod);
        m_nahled = nahlednoutSestavu(view, kod, &m_pocitadlo);
        return exportovatSestavu(view, kod, m_folder.file(QStringLiteral("doklad-%1.PDF").arg(kod)),
                                 m_zpravy);
    }

    // The preview's pages as many as the exported file's, its counter saying so.
    void nahledJakoSoubor(const QStringList& strany) const
    {
        EXPECT_EQ(m_nahled, strany.size());
        EXPECT_EQ(m_pocitadlo, QStringLiteral(" z %1").arg(strany.size()));
    }

    static void obsahuje(const QString& text, const char* hledany)
    {
        EXPECT_TRUE(text.contains(RemoveDiakritika(QString::fromUtf8(hledany))))
            << hledany << "\n"
            << text.toStdString();
    }

    int m_nahled = -1;
    QString m_pocitadlo;
};

// The receipt list of the pay slips: one page for the firm's one department ("Utvar1"), its
// title and period, the header with the columns and a row with the personal number, the name
// and the department of the employee whose slip was made; Bílý and Černý, whose January
// nobody computed, have no slip to sign for.
TEST_F(VyplatniDokladyOknoTest, TheReceiptListOfThePaySlipsNamesTheEmployeesPaid)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    const QStringList strany = vytvoritAExportovat(kFormulareSestavy, kPotvrzeniListku);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(strany);
    obsahuje(strany[0], "Potvrzení o převzetí výplatního lístku Za období:Leden 2010");
    // The department's title below the page's header, above its column heads.
    obsahuje(strany[0], "Útvar - Utvar1 Os.číslo Jméno pracovníka Podpis 101 Absolon Adam Utvar1");
    EXPECT_FALSE(strany[0].contains(QStringLiteral("Bily"))) << strany[0].toStdString();
    EXPECT_FALSE(strany[0].contains(QStringLiteral("Cerny"))) << strany[0].toStdString();
}

// The advances' payout list with the denominations: the advance of 5 000 Kč typed into
// Absolon's list of deductions (code 4000, paid in cash) is his row; the cash takes one
// banknote of 5 000 (of 1, 2, 5, ... 2 000, 5 000), in the department's count and in the count
// of all departments.
TEST_F(VyplatniDokladyOknoTest, TheAdvancesPayoutListCountsTheBanknotes)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
    ASSERT_NE(srazky, nullptr);
    ASSERT_TRUE(vlozitKodem(srazky, QStringLiteral("4000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKSrazkaPsh*>(w))
            return false;
        psat(w, kIdZaloha, QStringLiteral("5000"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    const QStringList strany = vytvoritAExportovat(kFormulareSestavy, kListinaZaloh);
    // The department's block with its count on the first page, the count of all departments
    // on a page of its own.
    ASSERT_EQ(strany.size(), 2) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(strany);
    // The department's title stands below the page's header, above its column heads.
    obsahuje(strany[0], "Výplatní listina záloh s výčetkou Za období:Leden 2010 Útvar - Utvar1 "
                        "Os.číslo Jméno pracovníka Útvar - Částka Podpis");
    obsahuje(strany[0], "101 Absolon Adam Utvar1 5 000");
    // Pieces, denomination, amount: one banknote of 5 000, none of the others.
    obsahuje(strany[0], "Výčetka platidel počet kusů platidlo Kč 1 5 000 5 000 0 2 000 0");
    obsahuje(strany[0], "0 1 0 Souhrn za útvar Utvar1 5 000");
    obsahuje(strany[1], "1 5 000 5 000 0 2 000 0");
    obsahuje(strany[1], "Souhrn za všechny útvary 5 000");
}

// The overview of the extraordinary advances: the advance of 2 000 Kč with its own payout date
// of 15 January 2010 (code 4002) typed into Absolon's list of deductions is his row, with the
// date in place of the department; the list ends with its total.
TEST_F(VyplatniDokladyOknoTest, TheExtraordinaryAdvancesShowTheirPayoutDates)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
    ASSERT_NE(srazky, nullptr);
    ASSERT_TRUE(vlozitKodem(srazky, QStringLiteral("4002"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKSrazkaPsh*>(w))
            return false;
        psat(w, kIdZaloha, QStringLiteral("2000"));
        psat(w, CUiKSrazkaSrPpg::kIdDatumVyplaty, QStringLiteral("15.01.2010"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QStringList strany = vytvoritAExportovat(kFormulareSestavy, kMimoradneZalohy);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(strany);
    obsahuje(strany[0], "Přehled mimořádných záloh Za období:Leden 2010");
    obsahuje(strany[0], "Os.číslo Jméno pracovníka Datum Částka Podpis "
                        "101 Absolon Adam 15. 1.2010 2 000 Celkem 2 000");
    // No group blocks and no denominations.
    EXPECT_FALSE(strany[0].contains(QStringLiteral("Vycetka"))) << strany[0].toStdString();
}

// The recapitulation for the financial accounts by employees: a column for each of the three
// employees of the firm, headed by personal number, surname, first name and titles (the full
// name stands in no header row), and the column of totals, "Celkem". Only Absolon's January
// was computed: the base 20 000, his social insurance 6.5 % = 1 300 and the employer's 25 % =
// 5 000, together 6 300; his health insurance 4.5 % = 900 and the employer's 9 % = 1 800,
// together 2 700; the advance 1 950 and the pay-out 15 850; Bílý and Černý show 0, but all
// three count in the headcount, 1 each, 3 together. The rows fill more than the 65 lines of a
// portrait page, so the header rows stand again on the second page.
TEST_F(VyplatniDokladyOknoTest, TheRecapitulationByEmployeesHasAColumnForEachEmployee)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    const QStringList strany = vytvoritAExportovat(kMesicniSestavy, kRekapitulacePracovnici);
    ASSERT_EQ(strany.size(), 2) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(strany);
    for (const QString& strana : strany) {
        // pdftotext loses the ligature of "fi" in "finanční".
        obsahuje(strana, "účtárnu - pracovníci");
        obsahuje(strana, "Za období:Leden 2010");
        obsahuje(strana, "Osobní číslo 101 102 103 Celkem Příjmení Absolon Bílý Černý");
        obsahuje(strana, "Jméno Adam Bedřich Cyril Tituly");
        EXPECT_FALSE(strana.contains(QStringLiteral("Jmeno, prijmeni"))) << strana.toStdString();
    }
    const QString text = strany.join(u' ');
    for (const char* radek :
         {"Základní plat 20 000 0 0 20 000", "Vyměřovací základ nem.poj. 20 000 0 0 20 000",
          "Nemoc.poj.za pracovníky 1 300 0 0 1 300", "Nemoc.poj.za zam./tele 5 000 0 0 5 000",
          "Pojistné celkem 6 300 0 0 6 300", "Vyměřovací základ pojištění 20 000 0 0 20 000",
          "Pojistné za pracovníky 900 0 0 900", "Pojistné za zam/tele 1 800 0 0 1 800",
          "Pojistné celkem 2 700 0 0 2 700", "Zal. daně odvod 1 950 0 0 1 950",
          "Částka k výplatě 15 850 0 0 15 850", "Prům.evid.počet - fyz. 1,000 1,000 1,000 3,000"})
        obsahuje(text, radek);
}

// The record of counted practice: Absolon's relation gets two periods typed into the practice
// form, all of 2000 at Pila Brno counted by half ("1/2 jiná praxe") and all of 2001 in the
// firm itself, counted whole (the form's own choice, "vlastní org."). By hand: 2000 has 366
// days, 1 year and 1 day, of which half, 183, counts; 2001 has 365, 1 year, all counted.
// Together 731 days (2 years 1 day), 548 counted (1 year 183 days); the recapitulation lists
// the kinds in the order of their codes, the half first. One page, for the one relation with
// practice; Bílý and Černý have none.
TEST_F(VyplatniDokladyOknoTest, TheRecordOfCountedPracticeTotalsThePeriodsByKind)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiVPraxeView::kView));
    ASSERT_NO_FATAL_FAILURE(vlozitPraxi(QStringLiteral("Pila Brno"), QStringLiteral("1.1.2000"),
                                        QStringLiteral("31.12.2000"),
                                        QStringLiteral("1/2 jiná praxe")));
    ASSERT_NO_FATAL_FAILURE(vlozitPraxi(QStringLiteral("Mlýn Tišnov"), QStringLiteral("1.1.2001"),
                                        QStringLiteral("31.12.2001"), QString()));
    const QStringList strany = vytvoritAExportovat(kFormulareSestavy, kPrehledPraxe);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(strany);
    // pdftotext reads the spaced headings "P R A X E" and "C E L K E M" without their spaces,
    // and the " - " between the dates against the first date.
    for (const char* text :
         {"Přehled výpočtu započítané praxe Za období:Leden 2010", "101 Adam Absolon",
          "praxe (roky / dny): vzdělání: 0/0 1 / 183", "PRAXE ZAPOČTENO ZHODNOCENÍ DOBY",
          "01.01.2000- 31.12.2000 1/2 jiná praxe 366 1 1 183 0 183",
          "01.01.2001- 31.12.2001 vlastní org. 365 1 0 365 1 0", "CELKEM 731 2 1 548 1 183",
          "REKAPITULACE celkem roků dnů 1/2 jiná praxe 183 0 183 vlastní org. 365 1 0"})
        obsahuje(strany[0], text);
    EXPECT_FALSE(strany[0].contains(QStringLiteral("Pro vzdelani"))) << strany[0].toStdString();
}

// The recapitulation by accounting units: a column per combination of the grouping levels, by
// default the job order and then the cost centre, one header row each with its caption. No
// employee of the firm has a job order or a cost centre, so all three share one column,
// "<nezadáno>" on both rows, beside the totals, "Celkem" on the first row only; its figures are
// Absolon's alone (as in the recapitulation by employees), the headcount all three's.
TEST_F(VyplatniDokladyOknoTest, TheRecapitulationByAccountingUnitsHeadsAColumnPerLevel)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    const QStringList strany = vytvoritAExportovat(kMesicniSestavy, kRekapitulaceJednotky);
    ASSERT_FALSE(strany.isEmpty()) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(strany);
    for (const QString& strana : strany) {
        obsahuje(strana, "účtárnu - účetní jednotky");
        // The column's caption is cut to the column's width: its beginning is read, the two
        // header rows below the page header and above the first row.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("TISK Nazev zakazky <nezadan\\S* Celkem "
                                                      "Nazev strediska <nezadan\\S* \\S"))
                        .match(strana)
                        .hasMatch())
            << strana.toStdString();
    }
    const QString text = strany.join(u' ');
    for (const char* radek :
         {"Vyměřovací základ nem.poj. 20 000 20 000", "Nemoc.poj.za pracovníky 1 300 1 300",
          "Nemoc.poj.za zam./tele 5 000 5 000", "Pojistné za pracovníky 900 900",
          "Pojistné za zam/tele 1 800 1 800", "Zal. daně odvod 1 950 1 950",
          "Částka k výplatě 15 850 15 850", "Prům.evid.počet - fyz. 3,000 3,000"})
        obsahuje(text, radek);
}

// The other monthly recapitulations for the financial accounts, one unit each: the unit's
// caption over its column and the totals'. All three are in the department Utvar1; no employee has
// a cost centre, job order, activity, division or funding source, so all three share the column
// "<nezadáno>", and all three work in the Czech Republic, the one country's column (its name cut to
// the column); Absolon's figures alone, twice (the column and the totals): social insurance 1 300
// and 5 000, health insurance 900 and 1 800, the advance 1 950, paid out 15 850.
TEST_F(VyplatniDokladyOknoTest, TheMonthlyRecapitulationsByUnitHeadTheirColumnsByTheUnit)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    const struct
    {
        quint16 kod;
        const char* nazev;
        const char* hlavicka;
    } kDruhy[] = {{5, "účtárnu - útvary", "Název útvaru Utvar1 Celkem"},
                  {6, "účtárnu - střediska", "Název střediska <nezadan"},
                  {7, "účtárnu - zakázky", "Název zakázky <nezadan"},
                  {8, "účtárnu - činnosti", "Název činnosti <nezadan"},
                  {51, "účtárnu - divize", "Název divize <nezadan"},
                  {60, "účtárnu - zdroje", "Název zdroje <nezadan"},
                  {62, "účtárnu - země", "Název země Česká rep"}};
    for (const auto& druh : kDruhy) {
        SCOPED_TRACE(druh.kod);
        const QStringList strany = vytvoritAExportovat(kMesicniSestavy, druh.kod);
        ASSERT_FALSE(strany.isEmpty()) << m_zpravy.join(u'|').toStdString();
        nahledJakoSoubor(strany);
        for (const QString& strana : strany) {
            obsahuje(strana, druh.nazev);
            obsahuje(strana, druh.hlavicka);
        }
        const QString text = strany.join(u' ');
        for (const char* radek :
             {"Nemoc.poj.za pracovníky 1 300 1 300", "Nemoc.poj.za zam./tele 5 000 5 000",
              "Pojistné za pracovníky 900 900", "Pojistné za zam/tele 1 800 1 800",
              "Zal. daně odvod 1 950 1 950", "Částka k výplatě 15 850 15 850",
              "Prům.evid.počet - fyz. 3,000 3,000"})
            obsahuje(text, radek);
    }
}

// The pay slips of the whole firm: every employee with a month has his slip, two to a page in
// the order of the personal numbers; Absolon's with gross 20 000 and net 15 850 (see the head
// of this file) and Bílý's on the first page, Černý's on the second. Bílý and Černý, whose
// January nobody computed, have empty slips: no gross wage, nothing paid out.
TEST_F(VyplatniDokladyOknoTest, ThePaySlipsOfTheFirmStandTwoToAPage)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    const QStringList strany = vytvoritAExportovat(kFormulareSestavy, kVyplatniListky);
    ASSERT_EQ(strany.size(), 2) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(strany);
    // Each slip's title names the employees' department (no cost centre is assigned).
    EXPECT_EQ(strany[0].count(QStringLiteral("Vyplatni listek Utvar1 Leden 2010")), 2);
    EXPECT_EQ(strany[1].count(QStringLiteral("Vyplatni listek Utvar1 Leden 2010")), 1);
    const qsizetype bily = strany[0].indexOf(QStringLiteral("102 Bily Bedrich"));
    ASSERT_GT(bily, 0) << strany[0].toStdString();
    const QString absolon = strany[0].left(bily);
    obsahuje(absolon, "101 Absolon Adam");
    obsahuje(absolon, "Hrubá mzda 20 000 Čistá mzda 15 850");
    obsahuje(absolon, "Sociální pojištění 20 000 1 300 Zdravotní pojištění 20 000 900");
    obsahuje(absolon, "Hotovost-Osobně 15 850");
    obsahuje(strany[0].mid(bily), "Hrubá mzda Čistá mzda Fond");
    obsahuje(strany[1], "103 Černý Cyril");
    obsahuje(strany[1], "Hrubá mzda Čistá mzda Fond");
}

// The payout list of the month with the denominations: Absolon's 15 850 in cash takes, from
// the largest banknote of 5 000 down, 3 x 5 000 = 15 000, then 500, 200, 100 and 50 once each,
// none of 2 000 and 1 000; the department's count and the count of all departments.
TEST_F(VyplatniDokladyOknoTest, ThePayoutListCountsTheBanknotesOfTheNetPay)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    const QStringList strany = vytvoritAExportovat(kFormulareSestavy, kVyplatniListina);
    ASSERT_EQ(strany.size(), 2) << m_zpravy.join(u'|').toStdString();
    nahledJakoSoubor(strany);
    obsahuje(strany[0], "Výplatní listina s výčetkou Za období:Leden 2010");
    // The department's title below the page's header, above its column heads.
    obsahuje(strany[0], "Útvar - Utvar1 Os.číslo Jméno pracovníka");
    obsahuje(strany[0], "101 Absolon Adam Utvar1 15 850");
    // Pieces, denomination, amount.
    const char* const zbytek = "0 2 000 0 0 1 000 0 1 500 500 1 200 200 1 100 100 1 50 50 0 20 0";
    const QString vycetka = QStringLiteral("3 5 000 15 000 ") + QString::fromUtf8(zbytek);
    obsahuje(strany[0], vycetka.toUtf8().constData());
    obsahuje(strany[0], "Souhrn za útvar Utvar1 15 850");
    // The count of all departments below the page's header, its figures together.
    obsahuje(strany[1], (QStringLiteral("Výčetka platidel počet kusů platidlo Kč ") + vycetka)
                            .toUtf8()
                            .constData());
    obsahuje(strany[1], "Souhrn za všechny útvary 15 850");
    EXPECT_FALSE(strany[0].contains(QStringLiteral("Bily"))) << strany[0].toStdString();
}

} // namespace
